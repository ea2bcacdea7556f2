// The reports of task.entry_ids as pages: head data, texts, the rows of every category and
// the photos with their captions. Page numbers count per report; hits of a search are marked
// by the engine in every flowing text.

// The categories of rows: title, model getter and the columns (heading, field; company
// fields are shown as the company's line). Titles and headings are translated when printed.
var Categories = [
    { title: QT_TR_NOOP("Anwesende"), model: "modelEntryAttendee",
      columns: [[QT_TR_NOOP("Firma / Person"), "company_id"], [QT_TR_NOOP("Bemerkung"), "comment"]] },
    { title: QT_TR_NOOP("Baubesetzung"), model: "modelEntryWorkforce",
      columns: [[QT_TR_NOOP("Firma"), "company_id"], [QT_TR_NOOP("Anzahl"), "person_count"],
                [QT_TR_NOOP("Personal"), "person_type"], [QT_TR_NOOP("Stunden"), "man_hours"],
                [QT_TR_NOOP("Bemerkung"), "comment"]] },
    { title: QT_TR_NOOP("Abnahmen"), model: "modelEntryAcceptance",
      columns: [[QT_TR_NOOP("Beschreibung"), "description"], [QT_TR_NOOP("Firma"), "company_id"]] },
    { title: QT_TR_NOOP("Mängel"), model: "modelEntryDfcy",
      columns: [[QT_TR_NOOP("Raum"), "roomname"], [QT_TR_NOOP("Raumbuch-Nr."), "roombook_number"],
                [QT_TR_NOOP("Beschreibung"), "description"], [QT_TR_NOOP("Firma"), "company_id"],
                [QT_TR_NOOP("Frist"), "date"]] },
    { title: QT_TR_NOOP("Behinderungen"), model: "modelEntryObstruction",
      columns: [[QT_TR_NOOP("Beschreibung"), "description"], [QT_TR_NOOP("Firma"), "company_id"],
                [QT_TR_NOOP("Datum"), "date"]] },
    { title: QT_TR_NOOP("Verzüge"), model: "modelEntryDelay",
      columns: [[QT_TR_NOOP("Beschreibung"), "description"], [QT_TR_NOOP("Firma"), "company_id"],
                [QT_TR_NOOP("Datum"), "date"]] },
    { title: QT_TR_NOOP("Bedenken"), model: "modelEntryConcern",
      columns: [[QT_TR_NOOP("Beschreibung"), "description"], [QT_TR_NOOP("Firma"), "company_id"]] },
    { title: QT_TR_NOOP("Wichtige Baumaßnahmen"), model: "modelEntryConstructionmeasure",
      columns: [[QT_TR_NOOP("Beschreibung"), "description"], [QT_TR_NOOP("von"), "timefrom"],
                [QT_TR_NOOP("bis"), "timeto"], [QT_TR_NOOP("Firma"), "company_id"]] },
    { title: QT_TR_NOOP("Weisungen"), model: "modelEntryDirective",
      columns: [[QT_TR_NOOP("Beschreibung"), "description"], [QT_TR_NOOP("Firma"), "company_id"]] },
    { title: QT_TR_NOOP("Zusatzleistungen"), model: "modelEntryAuxiliaryservice",
      columns: [[QT_TR_NOOP("Beschreibung"), "description"], [QT_TR_NOOP("Firma"), "company_id"]] },
    { title: QT_TR_NOOP("Telefonnotizen"), model: "modelEntryTelephoneNotice",
      columns: [[QT_TR_NOOP("Notiz"), "description"], [QT_TR_NOOP("Firma"), "company_id"],
                [QT_TR_NOOP("Zeit"), "time"]] },
    { title: QT_TR_NOOP("Baustoffe"), model: "modelEntryConstructionmaterial",
      columns: [[QT_TR_NOOP("Material"), "material"], [QT_TR_NOOP("Menge"), "quantity"],
                [QT_TR_NOOP("Einheit"), "unit"], [QT_TR_NOOP("Verarbeitung"), "process"],
                [QT_TR_NOOP("Firma"), "company_id"], [QT_TR_NOOP("Arbeitsablauf"), "workflow"],
                [QT_TR_NOOP("Bemerkung"), "note"]] },
    { title: QT_TR_NOOP("Pläne und Dokumente"), model: "modelEntryScheduleddelivery",
      columns: [[QT_TR_NOOP("Nummer"), "deliverynumber"], [QT_TR_NOOP("Index"), "deliveryindex"],
                [QT_TR_NOOP("Datum"), "deliverydate"], [QT_TR_NOOP("Firma"), "company_id"],
                [QT_TR_NOOP("Bemerkung"), "comment"]] },
    { title: QT_TR_NOOP("Geräte und Maschinen"), model: "modelEntryEquipment",
      columns: [[QT_TR_NOOP("Gerät"), "equipment"], [QT_TR_NOOP("Einsatzbereich"), "operating_zone"],
                [QT_TR_NOOP("Firma"), "company_id"], [QT_TR_NOOP("Betriebszeit"), "operating_time"],
                [QT_TR_NOOP("Stillstand"), "downtime"], [QT_TR_NOOP("Bemerkung"), "comment"]] }
];

function cellText(model, row, field) {
    var value = model.data(row, field);
    if (field === "company_id")
        return companyText(value);
    if (/date$/.test(field))
        return dateText(value);
    if (/^time|time$|from$|to$/.test(field))
        return timeText(value);
    return textOf(value);
}

function printCategory(out, entryId, category) {
    var model = document[category.model](entryId);
    if (!model || model.rowCount() === 0)
        return;
    sectionTitle(out, tr(category.title));
    var widths = [];
    var heads = [];
    for (var c = 0; c < category.columns.length; ++c) {
        widths.push(Math.floor(100 / category.columns.length));
        heads.push(tr(category.columns[c][0]));
    }
    var t = table(out, widths, heads);
    forEachRow(model, function (row) {
        var cells = [];
        for (var c = 0; c < category.columns.length; ++c)
            cells.push(cellText(model, row, category.columns[c][1]));
        tableRow(t, cells);
    });
}

function printText(out, title, value) {
    var text = trimmed(value);
    if (text === "")
        return;
    sectionTitle(out, title);
    out.createText("f2", "black", text + "\n");
}

function printPhotos(out, entryId) {
    var photos = reportPhotos(entryId, "", "");
    if (photos.length === 0)
        return;
    sectionTitle(out, tr("Fotos"));
    var t = table(out, [50, 50], null);
    for (var i = 0; i < photos.length; ++i) {
        if (i % 2 === 0)
            t.addRow();
        var column = i % 2;
        var path = document.getImagePath(photos[i].imageId);
        if (path !== "")
            t.createExternalImage(column, F.POSITION_CENTER, F.FITTING_AUTO, [F.UNIT_PERCENT, 90], [F.UNIT_PERCENT, 0], path);
        t.createNewSpace(column);
        var lines = [photos[i].category];
        if (photos[i].caption !== "")
            lines.push(photos[i].caption);
        if (photos[i].comment !== "")
            lines.push(photos[i].comment);
        t.createText(column, "f5", "black", lines.join("\n"));
    }
}

// The time of the weather reading as "hh:mm"; empty when it was never set: midnight is the time
// fields' empty time, and a report of an older diary that still holds its creation time in the
// reading time and both inspection times alike was never given one.
function measurementTime(all, row) {
    var time = timeText(all.data(row, "env_time"));
    if (time === "" || time === "00:00")
        return "";
    if (time === timeText(all.data(row, "inspection_time_from")) && time === timeText(all.data(row, "inspection_time_to")))
        return "";
    return time;
}

function printReport(entryId) {
    var all = document.modelEntryAll();
    var row = all.rowById(entryId);
    if (row < 0)
        return;
    var out = M.createOutputLayout("body");
    out.setResetPageNumber(true);
    out.createText("f1", "black", tr("Bautagesbericht Nr. %1").replace("%1", document.entryNumberWithUserId(row)) + "\n");
    out.createSpace(F.POSITION_LEFT, Full, [F.UNIT_MILLIMETRE, 2]);
    out.createNewSpace();
    var head = table(out, [25, 25, 25, 25], null);
    tableRow(head, [tr("Datum"), dateText(all.data(row, "inspection_date")), tr("Autor"), textOf(all.data(row, "user_id"))]);
    tableRow(head, [tr("Begehung von"), timeText(all.data(row, "inspection_time_from")), tr("bis"),
                    timeText(all.data(row, "inspection_time_to"))]);
    var weather = [all.data(row, "env_weather1"), all.data(row, "env_weather2"), all.data(row, "env_weather3")];
    var shown = [];
    for (var w = 0; w < weather.length; ++w)
        if (trimmed(weather[w]) !== "")
            shown.push(trimmed(weather[w]));
    var time = measurementTime(all, row);
    tableRow(head, [tr("Wetter") + (time !== "" ? " (" + time + ")" : ""), shown.join(", "),
                    tr("Temperatur / Feuchte"), textOf(all.data(row, "env_temperature")) + " / " +
                    textOf(all.data(row, "env_humidity"))]);

    printText(out, tr("Bautenstand"), all.data(row, "progress"));
    printText(out, tr("Besondere Vorkommnisse"), all.data(row, "special_incidents"));
    printText(out, tr("Störungen"), all.data(row, "deficiencies"));
    printText(out, tr("Prüfungen / Messungen"), all.data(row, "tests"));
    printText(out, tr("Vermerke"), all.data(row, "notice"));
    printText(out, tr("Eingriffe in den Bauablauf"), all.data(row, "interventions"));
    if (all.data(row, "construction_material_sample") === true || Number(all.data(row, "construction_material_sample")) === 1)
        printText(out, tr("Probekörper"), tr("Probekörper"));
    for (var c = 0; c < Categories.length; ++c)
        printCategory(out, entryId, Categories[c]);
    printPhotos(out, entryId);
}

for (var i = 0; i < task.entry_ids.length; ++i)
    printReport(task.entry_ids[i]);
