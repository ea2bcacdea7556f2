// Exports both company lists for the Pocket PC: five lines for each company (type, company,
// last name, list number, empty line).

function exportCompanies() {
    var path = gui.api.getSaveFileName2(tr(CompanyListFilter), tr("Firmenliste.txt"));
    if (path === "")
        return;
    var lines = [];
    var lists = [document.modelCompany1(), document.modelCompany2()];
    for (var i = 0; i < lists.length; ++i) {
        var model = lists[i];
        forEachRow(model, function (row) {
            lines.push(textOf(model.data(row, "type")), textOf(model.data(row, "company")),
                       textOf(model.data(row, "lastname")), String(i + 1), "");
        });
    }
    if (writeTextFile(path, lines.join("\n") + (lines.length ? "\n" : "")))
        gui.api.information(tr("Export"), tr("Die Firmenliste wurde exportiert."), gui.flags.Ok);
}

exportCompanies();
