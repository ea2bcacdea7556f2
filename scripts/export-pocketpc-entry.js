// Exports the report task.entry_id into an exchange file for the Pocket PC.

function exportReport(entryId) {
    var all = document.modelEntryAll();
    var row = all.rowById(entryId);
    if (row < 0) {
        gui.api.warning(tr("Export"), tr("Der Bautagesbericht wurde nicht gefunden."), gui.flags.Ok);
        return;
    }
    var report = { format: ExchangeFormat, version: ExchangeVersion, number: textOf(all.data(row, "number")),
                   fields: {}, categories: {}, workforce: [] };
    for (var f = 0; f < ReportFields.length; ++f)
        report.fields[ReportFields[f]] = all.data(row, ReportFields[f]);
    for (var c = 0; c < ExchangeCategories.length; ++c) {
        var category = ExchangeCategories[c];
        var model = document[category.model](entryId);
        var rows = [];
        forEachRow(model, function (r) {
            var values = {};
            for (var k = 0; k < category.fields.length; ++k) {
                var field = category.fields[k];
                values[field] = field === "company_id" ? companyName(model.data(r, field)) : model.data(r, field);
            }
            rows.push(values);
        });
        report.categories[category.name] = rows;
    }
    var workforce = document.modelEntryWorkforce(entryId);
    var times = document.modelEntryTimeRecording(entryId);
    forEachRow(workforce, function (r) {
        var id = workforce.data(r, "id");
        var groups = [];
        forEachRow(times, function (t) {
            if (times.data(t, "workforce_id") === id && groups.length < 3)
                groups.push({ count: times.data(t, "person_count"), type: textOf(times.data(t, "person_type")) });
        });
        if (groups.length === 0)
            groups.push({ count: workforce.data(r, "person_count"), type: textOf(workforce.data(r, "person_type")) });
        report.workforce.push({ company: companyName(workforce.data(r, "company_id")),
                                comment: textOf(workforce.data(r, "comment")), groups: groups });
    });
    var path = gui.api.getSaveFileName2(tr(ReportFilter), tr("Bericht %1.ppc").replace("%1", report.number));
    if (path === "")
        return;
    if (writeTextFile(path, JSON.stringify(report, null, 1)))
        gui.api.information(tr("Export"), tr("Der Bautagesbericht wurde exportiert."), gui.flags.Ok);
}

exportReport(task.entry_id);
