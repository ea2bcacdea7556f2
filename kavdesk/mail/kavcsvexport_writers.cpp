// The thirteen writers: each one's table, type condition, company format, sort positions, row
// cells and file columns.
#include "kavcsvexport.h"

// Runs a numbered CSV export: kavRunCsvExport picks a writer class, runWriter builds it for the
// length of one call and unpacks the options into writeData2File, and the writer passes them to
// exportRows in the shared base KAVCDataExport. The writers hold no logic of their own; what sets
// them apart is the constant spec that each hands to the base on construction. Inside a spec, the
// sort positions and the file columns both point at row cells by position, counted from 0, so a
// cell that is inserted or moved shifts numbers in two other places. The switch numbers form a
// contract with the export dialog, which sends the same numbers.
const KAVCsvWriterSpec &KAVCDataExport4Acceptances::spec()
{
    // The five numbers after the table name are the type, the company format and three sort
    // positions. Here 3, 1, 3, -1, 1 means type 3, format 1, then cell 3 (InspectionDate) for the
    // date order, no second date, and cell 1 (Company) for the company order. A column's number
    // works the same way: "Baubericht" holds 2 and so shows the ReportNumber cell. Company,
    // ReportNumber and InspectionDate cells carry nullptr instead of a field name, so their value
    // has to be found by kind.
    static const KAVCsvWriterSpec spec{
        "KAVCDataExport4Acceptances",
        QT_TRANSLATE_NOOP("KAVCDataExport4Acceptances", "Datenexport der Tabelle 'Abnahmen'"),
        "entry_progress", 3, 1, 3, -1, 1,
        {{KAVCsvCellKind::Text, "description"},
         {KAVCsvCellKind::Company, nullptr},
         {KAVCsvCellKind::ReportNumber, nullptr},
         {KAVCsvCellKind::InspectionDate, nullptr}},
        {{QT_TRANSLATE_NOOP("KAVCDataExport4Acceptances", "Baubericht"), 2},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Acceptances", "Erfassungsdatum"), 3},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Acceptances", "Beschreibung"), 0},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Acceptances", "Firma"), 1}}};
    // The static is built on the first call and lives until the program ends, so a reference to it
    // stays valid after the writer that asked for it is gone.
    return spec;
}

// spec() is called here before the base and the object itself are built. That works because it
// touches only its own static; it must not start to read members.
KAVCDataExport4Acceptances::KAVCDataExport4Acceptances(QObject *parent, const QSqlDatabase &db, int entryId)
    : KAVCDataExport(parent, db, entryId, spec())
{
}

// The filter carries three bits set by the dialog: 0 for the current report only, 1 for rows
// without a company, 2 for the chosen companies. The sort flags carry two: 0 for the first key and
// 1 for ascending order. The result is whatever exportRows returns.
bool KAVCDataExport4Acceptances::writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                                                const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                                                QString proposedFileName)
{
    // The braces are filled by position, so the order must follow the fields of the receiving
    // type. Some slips would still compile: fromDate and toDate have the same type, and so do
    // filter and sortFlags.
    return exportRows({filter, dateFilter, fromDate, toDate, companyIds, sortMode, sortFlags, proposedFileName});
}

// The company cell comes first here and is headed "Anwesende Person", so the third sort position
// is 0 where most writers have 1: the order by company name is then the order by attendee. The
// type is -1, as with every table in these specs that only one writer reads.
const KAVCsvWriterSpec &KAVCDataExport4Attendees::spec()
{
    // The quoted class name, given as the first value, is also the context in each
    // QT_TRANSLATE_NOOP. The macro only marks a text for the translation tools and leaves the
    // literal as it is; the lookup at run time must use the same context, or the German source
    // text comes out. Renaming one means renaming all of them, and the translation files too.
    static const KAVCsvWriterSpec spec{
        "KAVCDataExport4Attendees",
        QT_TRANSLATE_NOOP("KAVCDataExport4Attendees", "Datenexport der Tabelle 'Anwesende Personen'"),
        "entry_attendee", -1, 2, 3, -1, 0,
        {{KAVCsvCellKind::Company, nullptr},
         {KAVCsvCellKind::Text, "comment"},
         {KAVCsvCellKind::ReportNumber, nullptr},
         {KAVCsvCellKind::InspectionDate, nullptr}},
        {{QT_TRANSLATE_NOOP("KAVCDataExport4Attendees", "Baubericht"), 2},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Attendees", "Erfassungsdatum"), 3},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Attendees", "Anwesende Person"), 0},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Attendees", "Kommentar"), 1}}};
    return spec;
}

KAVCDataExport4Attendees::KAVCDataExport4Attendees(QObject *parent, const QSqlDatabase &db, int entryId)
    : KAVCDataExport(parent, db, entryId, spec())
{
}

bool KAVCDataExport4Attendees::writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                                              const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                                              QString proposedFileName)
{
    return exportRows({filter, dateFilter, fromDate, toDate, companyIds, sortMode, sortFlags, proposedFileName});
}

// Shares the table entry_task with the Directives writer. Both have the same cells, columns,
// company format and sort positions, so the type number alone keeps their rows apart: 2 here, 1
// there.
const KAVCsvWriterSpec &KAVCDataExport4AuxiliaryServices::spec()
{
    // Cells and columns are in different orders on purpose of the index: the file starts with
    // cells 2 and 3, report number and date, and then goes back to 0 and 1 for the description and
    // the company.
    static const KAVCsvWriterSpec spec{
        "KAVCDataExport4AuxiliaryServices",
        QT_TRANSLATE_NOOP("KAVCDataExport4AuxiliaryServices", "Datenexport der Tabelle 'Zusatzleistungen'"),
        "entry_task", 2, 2, 3, -1, 1,
        {{KAVCsvCellKind::Text, "description"},
         {KAVCsvCellKind::Company, nullptr},
         {KAVCsvCellKind::ReportNumber, nullptr},
         {KAVCsvCellKind::InspectionDate, nullptr}},
        {{QT_TRANSLATE_NOOP("KAVCDataExport4AuxiliaryServices", "Baubericht"), 2},
         {QT_TRANSLATE_NOOP("KAVCDataExport4AuxiliaryServices", "Erfassungsdatum"), 3},
         {QT_TRANSLATE_NOOP("KAVCDataExport4AuxiliaryServices", "Beschreibung"), 0},
         {QT_TRANSLATE_NOOP("KAVCDataExport4AuxiliaryServices", "Firma"), 1}}};
    return spec;
}

KAVCDataExport4AuxiliaryServices::KAVCDataExport4AuxiliaryServices(QObject *parent, const QSqlDatabase &db, int entryId)
    : KAVCDataExport(parent, db, entryId, spec())
{
}

bool KAVCDataExport4AuxiliaryServices::writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate,
                                                      QDate toDate, const QList<int> &companyIds, int sortMode,
                                                      const QBitArray &sortFlags, QString proposedFileName)
{
    return exportRows({filter, dateFilter, fromDate, toDate, companyIds, sortMode, sortFlags, proposedFileName});
}

// Has the same cell layout, company format and sort positions as the Acceptances writer, but reads
// a table of its own, so the type is -1 instead of a number that selects rows.
const KAVCsvWriterSpec &KAVCDataExport4Concerns::spec()
{
    static const KAVCsvWriterSpec spec{
        "KAVCDataExport4Concerns",
        QT_TRANSLATE_NOOP("KAVCDataExport4Concerns", "Datenexport der Tabelle 'Bedenkenanmeldungen'"),
        "entry_concern", -1, 1, 3, -1, 1,
        {{KAVCsvCellKind::Text, "description"},
         {KAVCsvCellKind::Company, nullptr},
         {KAVCsvCellKind::ReportNumber, nullptr},
         {KAVCsvCellKind::InspectionDate, nullptr}},
        {{QT_TRANSLATE_NOOP("KAVCDataExport4Concerns", "Baubericht"), 2},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Concerns", "Erfassungsdatum"), 3},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Concerns", "Beschreibung"), 0},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Concerns", "Firma"), 1}}};
    return spec;
}

KAVCDataExport4Concerns::KAVCDataExport4Concerns(QObject *parent, const QSqlDatabase &db, int entryId)
    : KAVCDataExport(parent, db, entryId, spec())
{
}

bool KAVCDataExport4Concerns::writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                                             const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                                             QString proposedFileName)
{
    return exportRows({filter, dateFilter, fromDate, toDate, companyIds, sortMode, sortFlags, proposedFileName});
}

// One of the four writers on entry_progress, which are told apart by type: 1 delays, 2
// obstructions, 3 acceptances and 4 deficiencies. Two room cells stand before the company here,
// which moves the company to 3, the report number to 4 and the inspection date to 5. The second
// date, the cell "date" at 6, is a sort key as well, so the sort positions read 5, 6, 3.
const KAVCsvWriterSpec &KAVCDataExport4Deficiencies::spec()
{
    // The umlauts in these literals are part of the translation key. Qt reads such source texts as
    // UTF-8, so the file must stay saved in that encoding, or the title would be garbled and its
    // translation would no longer be found.
    static const KAVCsvWriterSpec spec{
        "KAVCDataExport4Deficiencies",
        QT_TRANSLATE_NOOP("KAVCDataExport4Deficiencies", "Datenexport der Tabelle 'Mängel'"),
        "entry_progress", 4, 2, 5, 6, 3,
        {{KAVCsvCellKind::Text, "description"},
         {KAVCsvCellKind::Text, "roomname"},
         {KAVCsvCellKind::Text, "roombook_number"},
         {KAVCsvCellKind::Company, nullptr},
         {KAVCsvCellKind::ReportNumber, nullptr},
         {KAVCsvCellKind::InspectionDate, nullptr},
         {KAVCsvCellKind::Date, "date"},
         {KAVCsvCellKind::ImageCount, "image_cnt"}},
        {{QT_TRANSLATE_NOOP("KAVCDataExport4Deficiencies", "Baubericht"), 4},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deficiencies", "Erfassungsdatum"), 5},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deficiencies", "Beschreibung"), 0},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deficiencies", "Raumname"), 1},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deficiencies", "Raumbuch-Nr."), 2},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deficiencies", "Firma"), 3},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deficiencies", "Beseitigung"), 6},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deficiencies", "Bilderanzahl"), 7}}};
    return spec;
}

KAVCDataExport4Deficiencies::KAVCDataExport4Deficiencies(QObject *parent, const QSqlDatabase &db, int entryId)
    : KAVCDataExport(parent, db, entryId, spec())
{
}

bool KAVCDataExport4Deficiencies::writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                                                 const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                                                 QString proposedFileName)
{
    return exportRows({filter, dateFilter, fromDate, toDate, companyIds, sortMode, sortFlags, proposedFileName});
}

// The "date" cell is added at the end, at 4, so the cells before it keep the positions of the
// plain four-cell layout. It serves twice: as the last file column, "Aufarbeitung", and as the
// second sort position. A second position other than -1 must go together with the dialog offering
// a second date key for this category.
const KAVCsvWriterSpec &KAVCDataExport4Delays::spec()
{
    // Traced through, the numbers 1, 1, 3, 4, 1 give type 1, company format 1, order by inspection
    // date on cell 3, order by the other date on cell 4 and order by company on cell 1.
    static const KAVCsvWriterSpec spec{"KAVCDataExport4Delays",
                                       QT_TRANSLATE_NOOP("KAVCDataExport4Delays", "Datenexport der Tabelle 'Verzüge'"),
                                       "entry_progress",
                                       1,
                                       1,
                                       3,
                                       4,
                                       1,
                                       {{KAVCsvCellKind::Text, "description"},
                                        {KAVCsvCellKind::Company, nullptr},
                                        {KAVCsvCellKind::ReportNumber, nullptr},
                                        {KAVCsvCellKind::InspectionDate, nullptr},
                                        {KAVCsvCellKind::Date, "date"}},
                                       {{QT_TRANSLATE_NOOP("KAVCDataExport4Delays", "Baubericht"), 2},
                                        {QT_TRANSLATE_NOOP("KAVCDataExport4Delays", "Erfassungsdatum"), 3},
                                        {QT_TRANSLATE_NOOP("KAVCDataExport4Delays", "Beschreibung"), 0},
                                        {QT_TRANSLATE_NOOP("KAVCDataExport4Delays", "Firma"), 1},
                                        {QT_TRANSLATE_NOOP("KAVCDataExport4Delays", "Aufarbeitung"), 4}}};
    return spec;
}

KAVCDataExport4Delays::KAVCDataExport4Delays(QObject *parent, const QSqlDatabase &db, int entryId)
    : KAVCDataExport(parent, db, entryId, spec())
{
}

bool KAVCDataExport4Delays::writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                                           const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                                           QString proposedFileName)
{
    return exportRows({filter, dateFilter, fromDate, toDate, companyIds, sortMode, sortFlags, proposedFileName});
}

// Shows why columns refer to cells by number: the file order is 2, 3, 0, 4, 5, 1, 6, 7. The
// company cell is second in the row but sixth in the file, under "Eingegangen bei", while the sort
// position for the company still names cell 1. The columns can be rearranged without touching the
// sort positions.
const KAVCsvWriterSpec &KAVCDataExport4Deliveries::spec()
{
    // "deliverydate" is a Date cell, yet the second sort position stays -1, so this date is only
    // written out. Offering it as a sort key would take 5 in that place and a matching change in
    // the dialog's hasSecondKey and labelSortKeys.
    static const KAVCsvWriterSpec spec{
        "KAVCDataExport4Deliveries",
        QT_TRANSLATE_NOOP("KAVCDataExport4Deliveries", "Datenexport der Tabelle 'Pläne und Dokumente'"),
        "entry_scheduleddelivery", -1, 2, 3, -1, 1,
        {{KAVCsvCellKind::Text, "deliverynumber"},
         {KAVCsvCellKind::Company, nullptr},
         {KAVCsvCellKind::ReportNumber, nullptr},
         {KAVCsvCellKind::InspectionDate, nullptr},
         {KAVCsvCellKind::Text, "deliveryindex"},
         {KAVCsvCellKind::Date, "deliverydate"},
         {KAVCsvCellKind::Text, "comment"},
         {KAVCsvCellKind::Text, "document"}},
        {{QT_TRANSLATE_NOOP("KAVCDataExport4Deliveries", "Baubericht"), 2},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deliveries", "Erfassungsdatum"), 3},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deliveries", "Nummer"), 0},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deliveries", "Index"), 4},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deliveries", "Datum"), 5},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deliveries", "Eingegangen bei"), 1},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deliveries", "Kommentar"), 6},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Deliveries", "Dokument"), 7}}};
    return spec;
}

KAVCDataExport4Deliveries::KAVCDataExport4Deliveries(QObject *parent, const QSqlDatabase &db, int entryId)
    : KAVCDataExport(parent, db, entryId, spec())
{
}

bool KAVCDataExport4Deliveries::writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                                               const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                                               QString proposedFileName)
{
    return exportRows({filter, dateFilter, fromDate, toDate, companyIds, sortMode, sortFlags, proposedFileName});
}

// Reads the rows of type 1 from entry_task; the AuxiliaryServices writer takes type 2 from the
// same table. A change to the fields read from that table concerns both specs.
const KAVCsvWriterSpec &KAVCDataExport4Directives::spec()
{
    static const KAVCsvWriterSpec spec{
        "KAVCDataExport4Directives",
        QT_TRANSLATE_NOOP("KAVCDataExport4Directives", "Datenexport der Tabelle 'Weisungen'"),
        "entry_task", 1, 2, 3, -1, 1,
        {{KAVCsvCellKind::Text, "description"},
         {KAVCsvCellKind::Company, nullptr},
         {KAVCsvCellKind::ReportNumber, nullptr},
         {KAVCsvCellKind::InspectionDate, nullptr}},
        {{QT_TRANSLATE_NOOP("KAVCDataExport4Directives", "Baubericht"), 2},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Directives", "Erfassungsdatum"), 3},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Directives", "Beschreibung"), 0},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Directives", "Firma"), 1}}};
    return spec;
}

KAVCDataExport4Directives::KAVCDataExport4Directives(QObject *parent, const QSqlDatabase &db, int entryId)
    : KAVCDataExport(parent, db, entryId, spec())
{
}

bool KAVCDataExport4Directives::writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                                               const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                                               QString proposedFileName)
{
    return exportRows({filter, dateFilter, fromDate, toDate, companyIds, sortMode, sortFlags, proposedFileName});
}

// The first four cells follow the common order, description-like text, company, report number,
// inspection date, and the further ones are appended, so the sort positions stay 3, -1, 1. In the
// file "Firma" comes fifth, after "Einsatzbereich", because its column entry holds 1 and stands
// behind the one that holds 4.
const KAVCsvWriterSpec &KAVCDataExport4Equipment::spec()
{
    // Times of day and lengths of time use different cell kinds: entry_time and exit_time are
    // Time, operating_time and downtime are Duration. The kind must fit what the field stores,
    // since it is the only thing in the spec that tells the two apart.
    static const KAVCsvWriterSpec spec{
        "KAVCDataExport4Equipment",
        QT_TRANSLATE_NOOP("KAVCDataExport4Equipment", "Datenexport der Tabelle 'Geräte und Maschinen'"),
        "entry_equipment", -1, 1, 3, -1, 1,
        {{KAVCsvCellKind::Text, "equipment"},
         {KAVCsvCellKind::Company, nullptr},
         {KAVCsvCellKind::ReportNumber, nullptr},
         {KAVCsvCellKind::InspectionDate, nullptr},
         {KAVCsvCellKind::Text, "operating_zone"},
         {KAVCsvCellKind::Time, "entry_time"},
         {KAVCsvCellKind::Time, "exit_time"},
         {KAVCsvCellKind::Duration, "operating_time"},
         {KAVCsvCellKind::Duration, "downtime"},
         {KAVCsvCellKind::Text, "downtime_reasons"},
         {KAVCsvCellKind::Text, "comment"}},
        {{QT_TRANSLATE_NOOP("KAVCDataExport4Equipment", "Baubericht"), 2},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Equipment", "Erfassungsdatum"), 3},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Equipment", "Gerät"), 0},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Equipment", "Einsatzbereich"), 4},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Equipment", "Firma"), 1},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Equipment", "Zugang"), 5},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Equipment", "Abgang"), 6},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Equipment", "Einsatzzeit"), 7},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Equipment", "Stillstand"), 8},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Equipment", "Stillstandsgründe"), 9},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Equipment", "Notiz"), 10}}};
    return spec;
}

KAVCDataExport4Equipment::KAVCDataExport4Equipment(QObject *parent, const QSqlDatabase &db, int entryId)
    : KAVCDataExport(parent, db, entryId, spec())
{
}

bool KAVCDataExport4Equipment::writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                                              const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                                              QString proposedFileName)
{
    return exportRows({filter, dateFilter, fromDate, toDate, companyIds, sortMode, sortFlags, proposedFileName});
}

// The widest row, with twelve cells at positions 0 to 11, each used by exactly one column. The
// amount and its unit are separate cells, 4 and 5, and land in neighbouring columns "Menge" and
// "Einheit".
const KAVCsvWriterSpec &KAVCDataExport4Material::spec()
{
    // The temperature is declared as Text, not as a number, although its heading is "°C"; only
    // "quantity" uses the Quantity kind. The heading itself is marked for translation like the
    // others.
    static const KAVCsvWriterSpec spec{
        "KAVCDataExport4Material",
        QT_TRANSLATE_NOOP("KAVCDataExport4Material", "Datenexport der Tabelle 'Baustoffe'"),
        "entry_constructionmaterial", -1, 1, 3, -1, 1,
        {{KAVCsvCellKind::Text, "material"},
         {KAVCsvCellKind::Company, nullptr},
         {KAVCsvCellKind::ReportNumber, nullptr},
         {KAVCsvCellKind::InspectionDate, nullptr},
         {KAVCsvCellKind::Quantity, "quantity"},
         {KAVCsvCellKind::Text, "unit"},
         {KAVCsvCellKind::Text, "process"},
         {KAVCsvCellKind::Text, "material_temperature"},
         {KAVCsvCellKind::Text, "conditions"},
         {KAVCsvCellKind::Text, "workflow"},
         {KAVCsvCellKind::Text, "note"},
         {KAVCsvCellKind::Text, "document"}},
        {{QT_TRANSLATE_NOOP("KAVCDataExport4Material", "Baubericht"), 2},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Material", "Erfassungsdatum"), 3},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Material", "Baustoff"), 0},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Material", "Menge"), 4},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Material", "Einheit"), 5},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Material", "Vorgang"), 6},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Material", "Firma"), 1},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Material", "°C"), 7},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Material", "Verarbeitung"), 8},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Material", "Arbeitsablauf"), 9},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Material", "Memo"), 10},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Material", "Dokument"), 11}}};
    return spec;
}

KAVCDataExport4Material::KAVCDataExport4Material(QObject *parent, const QSqlDatabase &db, int entryId)
    : KAVCDataExport(parent, db, entryId, spec())
{
}

bool KAVCDataExport4Material::writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                                             const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                                             QString proposedFileName)
{
    return exportRows({filter, dateFilter, fromDate, toDate, companyIds, sortMode, sortFlags, proposedFileName});
}

// The company, report number and inspection date come last here, at 5, 6 and 7, so this spec
// cannot take over the 3, -1, 1 of its neighbours and has 7, -1, 5 instead. In the file, "Firma"
// (cell 5) stands before "Ort" (cell 3).
const KAVCsvWriterSpec &KAVCDataExport4Measures::spec()
{
    static const KAVCsvWriterSpec spec{
        "KAVCDataExport4Measures",
        QT_TRANSLATE_NOOP("KAVCDataExport4Measures", "Datenexport der Tabelle 'Wichtige Baumaßnahmen'"),
        "entry_constructionmeasure", -1, 1, 7, -1, 5,
        {{KAVCsvCellKind::Text, "description"},
         {KAVCsvCellKind::Time, "timefrom"},
         {KAVCsvCellKind::Time, "timeto"},
         {KAVCsvCellKind::Text, "location"},
         {KAVCsvCellKind::Text, "kks"},
         {KAVCsvCellKind::Company, nullptr},
         {KAVCsvCellKind::ReportNumber, nullptr},
         {KAVCsvCellKind::InspectionDate, nullptr}},
        {{QT_TRANSLATE_NOOP("KAVCDataExport4Measures", "Baubericht"), 6},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Measures", "Erfassungsdatum"), 7},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Measures", "Beschreibung"), 0},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Measures", "Von (Uhrzeit)"), 1},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Measures", "Bis (Uhrzeit)"), 2},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Measures", "Firma"), 5},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Measures", "Ort"), 3},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Measures", "Notiz"), 4}}};
    return spec;
}

KAVCDataExport4Measures::KAVCDataExport4Measures(QObject *parent, const QSqlDatabase &db, int entryId)
    : KAVCDataExport(parent, db, entryId, spec())
{
}

bool KAVCDataExport4Measures::writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                                             const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                                             QString proposedFileName)
{
    return exportRows({filter, dateFilter, fromDate, toDate, companyIds, sortMode, sortFlags, proposedFileName});
}

// Mirrors the Delays spec cell for cell; the differences are type 2 instead of 1 and the heading
// "Beseitigung" for the date in cell 4. That date is also the second sort position.
const KAVCsvWriterSpec &KAVCDataExport4Obstructions::spec()
{
    static const KAVCsvWriterSpec spec{
        "KAVCDataExport4Obstructions",
        QT_TRANSLATE_NOOP("KAVCDataExport4Obstructions", "Datenexport der Tabelle 'Behinderungen'"),
        "entry_progress", 2, 1, 3, 4, 1,
        {{KAVCsvCellKind::Text, "description"},
         {KAVCsvCellKind::Company, nullptr},
         {KAVCsvCellKind::ReportNumber, nullptr},
         {KAVCsvCellKind::InspectionDate, nullptr},
         {KAVCsvCellKind::Date, "date"}},
        {{QT_TRANSLATE_NOOP("KAVCDataExport4Obstructions", "Baubericht"), 2},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Obstructions", "Erfassungsdatum"), 3},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Obstructions", "Beschreibung"), 0},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Obstructions", "Firma"), 1},
         {QT_TRANSLATE_NOOP("KAVCDataExport4Obstructions", "Beseitigung"), 4}}};
    return spec;
}

KAVCDataExport4Obstructions::KAVCDataExport4Obstructions(QObject *parent, const QSqlDatabase &db, int entryId)
    : KAVCDataExport(parent, db, entryId, spec())
{
}

bool KAVCDataExport4Obstructions::writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                                                 const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                                                 QString proposedFileName)
{
    return exportRows({filter, dateFilter, fromDate, toDate, companyIds, sortMode, sortFlags, proposedFileName});
}

// The time of the call sits at 2, between the company and the report number, which pushes the
// report number to 3 and the inspection date to 4. The date sort position is therefore 4, while
// the company stays at 1. In the file the time is moved to the end as "Uhrzeit".
const KAVCsvWriterSpec &KAVCDataExport4TelephoneNotices::spec()
{
    // "time" is a Time cell and no sort position points to it, so no sort mode names it as its
    // key.
    static const KAVCsvWriterSpec spec{
        "KAVCDataExport4TelephoneNotices",
        QT_TRANSLATE_NOOP("KAVCDataExport4TelephoneNotices", "Datenexport der Tabelle 'Telefonnotizen'"),
        "entry_telephone_notice", -1, 2, 4, -1, 1,
        {{KAVCsvCellKind::Text, "description"},
         {KAVCsvCellKind::Company, nullptr},
         {KAVCsvCellKind::Time, "time"},
         {KAVCsvCellKind::ReportNumber, nullptr},
         {KAVCsvCellKind::InspectionDate, nullptr}},
        {{QT_TRANSLATE_NOOP("KAVCDataExport4TelephoneNotices", "Baubericht"), 3},
         {QT_TRANSLATE_NOOP("KAVCDataExport4TelephoneNotices", "Erfassungsdatum"), 4},
         {QT_TRANSLATE_NOOP("KAVCDataExport4TelephoneNotices", "Beschreibung"), 0},
         {QT_TRANSLATE_NOOP("KAVCDataExport4TelephoneNotices", "Firma"), 1},
         {QT_TRANSLATE_NOOP("KAVCDataExport4TelephoneNotices", "Uhrzeit"), 2}}};
    return spec;
}

KAVCDataExport4TelephoneNotices::KAVCDataExport4TelephoneNotices(QObject *parent, const QSqlDatabase &db, int entryId)
    : KAVCDataExport(parent, db, entryId, spec())
{
}

bool KAVCDataExport4TelephoneNotices::writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate,
                                                     QDate toDate, const QList<int> &companyIds, int sortMode,
                                                     const QBitArray &sortFlags, QString proposedFileName)
{
    return exportRows({filter, dateFilter, fromDate, toDate, companyIds, sortMode, sortFlags, proposedFileName});
}

namespace
{
// Every writer used with this template needs the constructor (parent, db, entryId) and a
// writeData2File with this parameter order; a class that lacks either fails to compile at its case
// in the switch below.
template <typename Writer>
bool runWriter(QObject *parent, const QSqlDatabase &db, int entryId, const KAVCDataExport::Options &o)
{
    // The writer lives on the stack and is destroyed when this function returns, so the export has
    // to be finished inside writeData2File and nothing may keep a pointer to the writer.
    Writer writer(parent, db, entryId);
    // The options are taken apart here only to be put together again in the writer's call of
    // exportRows. A new option therefore has to be added to this call and to the signature and
    // body of every writer.
    return writer.writeData2File(o.filter, o.dateFilter, o.fromDate, o.toDate, o.companyIds, o.sortMode, o.sortFlags,
                                 o.proposedFileName);
}
} // namespace

// Returns the writer's own result. An unknown number also gives false, so the caller can't tell a
// wrong category from an export that returned false.
bool kavRunCsvExport(int category, QObject *parent, const QSqlDatabase &db, int entryId,
                     const KAVCDataExport::Options &options)
{
    // The numbers follow the dialog's Categories table, not the order of the classes above: 2 is
    // Deficiencies there as well as here, although Deficiencies is the fifth class. The dialog
    // also stores the number in its settings, so renumbering would make a saved choice mean
    // another table.
    switch (category) {
    case 0:
        return runWriter<KAVCDataExport4Acceptances>(parent, db, entryId, options);
    case 1:
        return runWriter<KAVCDataExport4Attendees>(parent, db, entryId, options);
    case 2:
        return runWriter<KAVCDataExport4Deficiencies>(parent, db, entryId, options);
    case 3:
        return runWriter<KAVCDataExport4Delays>(parent, db, entryId, options);
    case 4:
        return runWriter<KAVCDataExport4Obstructions>(parent, db, entryId, options);
    case 5:
        return runWriter<KAVCDataExport4Measures>(parent, db, entryId, options);
    case 6:
        return runWriter<KAVCDataExport4Directives>(parent, db, entryId, options);
    case 7:
        return runWriter<KAVCDataExport4AuxiliaryServices>(parent, db, entryId, options);
    case 8:
        return runWriter<KAVCDataExport4TelephoneNotices>(parent, db, entryId, options);
    case 9:
        return runWriter<KAVCDataExport4Concerns>(parent, db, entryId, options);
    case 10:
        return runWriter<KAVCDataExport4Material>(parent, db, entryId, options);
    case 11:
        return runWriter<KAVCDataExport4Deliveries>(parent, db, entryId, options);
    case 12:
        return runWriter<KAVCDataExport4Equipment>(parent, db, entryId, options);
    // Reached for a negative number or one above 12; no writer is built and the database isn't
    // touched.
    default:
        return false;
    }
}
