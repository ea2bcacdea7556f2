// The company list: persons, then trades and companies, each as a table.

var out = M.createOutputLayout("body");
out.createText("f1", "black", tr("Firmenliste") + "\n");

function printCompanies(title, model) {
    if (!model || model.rowCount() === 0)
        return;
    sectionTitle(out, title);
    var t = table(out, [20, 28, 24, 28], [tr("Gewerk / Funktion"), tr("Firma / Name"), tr("Telefon / Mobil"),
                                            tr("Anschrift / E-Mail")]);
    forEachRow(model, function (row) {
        var name = trimmed(textOf(model.data(row, "company")) + "\n" +
                           trimmed(textOf(model.data(row, "firstname")) + " " + textOf(model.data(row, "lastname"))));
        var phone = trimmed(textOf(model.data(row, "telephone")) + "\n" + textOf(model.data(row, "mobile")));
        var address = trimmed(textOf(model.data(row, "street")) + "\n" +
                              trimmed(textOf(model.data(row, "plz")) + " " + textOf(model.data(row, "city"))) + "\n" +
                              textOf(model.data(row, "email")));
        tableRow(t, [model.data(row, "type"), name, phone, address]);
    });
}

printCompanies(tr("Personen"), document.modelCompany1());
printCompanies(tr("Gewerke und Firmen"), document.modelCompany2());
