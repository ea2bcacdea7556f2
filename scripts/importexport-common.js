// What the Pocket PC exchange shares: the exchange file (UTF-8 JSON text, extension "ppc"),
// the report fields and categories it carries, and companies carried by their names.

var ExchangeFormat = "ostrand-pocketpc";
var ExchangeVersion = 1;
var ReportFilter = QT_TR_NOOP("Pocket PC Bericht (*.ppc)");
var CompanyListFilter = QT_TR_NOOP("Pocket PC Firmenliste (*.txt)");

var ReportFields = ["inspection_date", "inspection_time_from", "inspection_time_to", "env_time", "env_weather1",
                    "env_weather2", "env_weather3", "env_temperature", "env_humidity", "progress", "deficiencies",
                    "tests", "interventions", "special_incidents", "construction_material_sample", "notice", "user_id"];

// The categories with their model getter, append operation and fields (company_id travels as
// the company's name).
var ExchangeCategories = [
    { name: "attendee", model: "modelEntryAttendee", append: "appendEntryAttendee", fields: ["company_id", "comment"] },
    { name: "acceptance", model: "modelEntryAcceptance", append: "appendEntryAcceptance",
      fields: ["description", "company_id", "date"] },
    { name: "defect", model: "modelEntryDfcy", append: "appendEntryDfcy",
      fields: ["roomname", "roombook_number", "description", "company_id", "date"] },
    { name: "obstruction", model: "modelEntryObstruction", append: "appendEntryObstruction",
      fields: ["description", "company_id", "date"] },
    { name: "delay", model: "modelEntryDelay", append: "appendEntryDelay", fields: ["description", "company_id", "date"] },
    { name: "concern", model: "modelEntryConcern", append: "appendEntryConcern", fields: ["description", "company_id"] },
    { name: "directive", model: "modelEntryDirective", append: "appendEntryDirective", fields: ["description", "company_id"] },
    { name: "auxiliaryservice", model: "modelEntryAuxiliaryservice", append: "appendEntryAuxiliaryservice",
      fields: ["description", "company_id"] },
    { name: "telephonenotice", model: "modelEntryTelephoneNotice", append: "appendEntryTelephoneNotice",
      fields: ["description", "company_id", "time"] },
    { name: "constructionmeasure", model: "modelEntryConstructionmeasure", append: "appendEntryConstructionmeasure",
      fields: ["description", "timefrom", "timeto", "company_id"] },
    { name: "equipment", model: "modelEntryEquipment", append: "appendEntryEquipment",
      fields: ["equipment", "operating_zone", "company_id", "operating_time", "downtime", "downtime_reasons", "comment"] }
];

// The name a company id travels under: its company, else its last name.
function companyName(id) {
    if (id === null || id === undefined || Number(id) <= 0)
        return "";
    var lists = [document.modelCompany1(), document.modelCompany2()];
    for (var i = 0; i < lists.length; ++i) {
        var row = lists[i].rowById(Number(id));
        if (row >= 0)
            return trimmed(lists[i].data(row, "company")) || trimmed(lists[i].data(row, "lastname"));
    }
    return "";
}

// The id of the first company of either list with that name; null when there is none.
function companyIdByName(name) {
    name = trimmed(name);
    if (name === "")
        return null;
    var lists = [document.modelCompany1(), document.modelCompany2()];
    for (var i = 0; i < lists.length; ++i) {
        var found = null;
        forEachRow(lists[i], function (row) {
            if (found === null && (trimmed(lists[i].data(row, "company")) === name ||
                                   trimmed(lists[i].data(row, "lastname")) === name))
                found = lists[i].data(row, "id");
        });
        if (found !== null)
            return found;
    }
    return null;
}

function writeTextFile(path, text) {
    var stream = io.api.openFileStream(path, io.flags.WriteOnly + io.flags.Truncate + io.flags.Text);
    if (!stream) {
        gui.api.critical(tr("Fehler"), tr("Die Datei %1 kann nicht geschrieben werden.").replace("%1", path), gui.flags.Ok);
        return false;
    }
    stream.write(text);
    stream.flush();
    return true;
}

function readTextFile(path) {
    var stream = io.api.openFileStream(path, io.flags.ReadOnly + io.flags.Text);
    if (!stream) {
        gui.api.critical(tr("Fehler"), tr("Die Datei %1 kann nicht gelesen werden.").replace("%1", path), gui.flags.Ok);
        return null;
    }
    return stream.readAll();
}
