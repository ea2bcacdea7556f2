// Imports a report from a Pocket PC exchange file as a new report of the open diary.

function importReport() {
    var path = gui.api.getOpenFileName(tr(ReportFilter));
    if (path === "")
        return;
    var text = readTextFile(path);
    if (text === null)
        return;
    var report;
    try {
        report = JSON.parse(text);
    } catch (e) {
        report = null;
    }
    if (!report || report.format !== ExchangeFormat || report.version !== ExchangeVersion) {
        gui.api.critical(tr("Import"), tr("Die Datei %1 ist keine Pocket-PC-Austauschdatei dieser Version.")
                                           .replace("%1", path), gui.flags.Ok);
        return;
    }
    document.beginTransaction();
    var all = document.modelEntryAll();
    var row = document.appendEntry();
    if (row < 0) {
        document.endTransaction();
        return;
    }
    for (var f = 0; f < ReportFields.length; ++f) {
        var field = ReportFields[f];
        if (report.fields[field] !== undefined && report.fields[field] !== null)
            all.setData(row, field, report.fields[field]);
    }
    var entryId = all.data(row, "id");
    var ok = all.submitAll();
    var models = [];
    for (var c = 0; ok && c < ExchangeCategories.length; ++c) {
        var category = ExchangeCategories[c];
        var rows = report.categories[category.name] || [];
        var model = document[category.model](entryId);
        for (var i = 0; i < rows.length; ++i) {
            var r = document[category.append](entryId);
            if (r < 0)
                continue;
            for (var k = 0; k < category.fields.length; ++k) {
                var name = category.fields[k];
                var value = rows[i][name];
                if (name === "company_id")
                    value = companyIdByName(value);
                if (value !== undefined && value !== null)
                    model.setData(r, name, value);
            }
        }
        models.push(model);
    }
    var workforce = document.modelEntryWorkforce(entryId);
    var people = report.workforce || [];
    for (var w = 0; ok && w < people.length; ++w) {
        var wr = document.appendEntryWorkforce(entryId);
        if (wr < 0)
            continue;
        workforce.setData(wr, "company_id", companyIdByName(people[w].company));
        workforce.setData(wr, "comment", textOf(people[w].comment));
        ok = workforce.submitAll();
        wr = workforce.rowById(workforce.data(wr, "id"));
        var g = people[w].groups || [];
        var count = function (k) { return g[k] ? Number(g[k].count) || 0 : 0; };
        var type = function (k) { return g[k] ? textOf(g[k].type) : ""; };
        document.setTimeRecordingData4PocketPcImport(entryId, wr, count(0), type(0), count(1), type(1), count(2), type(2));
    }
    models.push(workforce);
    models.push(document.modelEntryTimeRecording(entryId));
    for (var m = 0; ok && m < models.length; ++m)
        ok = models[m].submitAll();
    document.endTransaction();
    if (ok)
        gui.api.information(tr("Import"), tr("Der Bautagesbericht wurde importiert."), gui.flags.Ok);
    else
        gui.api.critical(tr("Import"), tr("Der Bautagesbericht konnte nicht vollständig gespeichert werden."), gui.flags.Ok);
}

importReport();
