// The table importers: the rows of one exchange report copied into the report tables of the
// diary under new ids, as the report's category models would store them, the pictures and the
// dictation inserted into the diary. One description per table drives the copy. During a run of
// reports the rows of each table are read once for the whole file, in the order of its reports
// (ReportRowCursor), and each report takes its own as it comes; outside a run a report's rows are
// read from the whole table. Nothing here is committed or taken back (the report import does
// that for the whole report).
#include "kavreportsynchronisation.h"

#include "kavexchangerow.h"

#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "ovxidgenerator.h"
#include "kavtableids.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"

#include <QSqlError>
#include <QSet>
#include <QSqlQuery>
#include <QVector>

#include <climits>
#include <functional>

using RowCopyModelGetter = KAVSqlTableModel *(KAVDocumentModels::*)(int);

// Describes how the rows of one report table are copied; copyExchangeRows carries it out. The
// three texts are held as bare pointers, and two static caches use their addresses as keys, so
// they must be string literals that live as long as the program. Either model is set, or
// typedModels is filled for tables whose rows carry a type.
struct KAVReportSynchronisation::RowCopy {
    RowCopy(const char *table, const char *written, const char *emptyTexts)
        : table(table)
        , written(written)
        , emptyTexts(emptyTexts)
    {
    }
    using ModelGetter = RowCopyModelGetter;
    // The model of a type code; a code outside the table's has none.
    struct TypedModel {
        int type;
        ModelGetter model;
    };
    const char *table;
    // Columns written besides entry_id, space separated.
    const char *written;
    // Columns whose null becomes an empty text.
    const char *emptyTexts;
    // One model, or the models by the row's type.
    ModelGetter model = nullptr;
    // Searched only when model is null. The type codes of one table must differ, since the search
    // does not stop at its first match.
    QList<TypedModel> typedModels;
    // The rows of one workforce row of the report only (its id in the file; -1: all rows).
    int workforceId = -1;
    // Changes the field map before the append.
    std::function<void(QHash<QString, QVariant> &fields, const KAVExchangeRow &row)> adjust;
    // After a successful append: the id of the new row.
    std::function<void(int id, const KAVExchangeRow &exchangeRow)> appended;
    // The rows are numbered 1, 2, 3 ... per model (pos), in the order read.
    bool numberPositions = false;
};

namespace {
const QString EntryIdField = QStringLiteral("entry_id");

// What is read of each report table of the file: the columns (after entry_id), and the order of
// a report's rows when it is not the order of the table's rows.
const struct TableRead {
    // Each column that a RowCopy writes must also be listed here, because copyExchangeRows looks
    // up its position in the rows read. The separator is a comma and one space, which readColumns
    // splits on. For the time recording, workforce_id has to stay second, as takeReportRows reads
    // it by position.
    const char *table;
    const char *columns;
    const char *order;
} TableReads[] = {
    {"entry_attendee", "id, company_id, comment, pos", nullptr},
    {"entry_workforce", "id, company_id, comment, person_count, person_type, man_hours, pos", nullptr},
    {"entry_time_recording", "id, workforce_id, person_count, person_type, time_from, time_to, breaks, hours, pos",
     nullptr},
    {"entry_progress", "id, type, description, company_id, date, roomname, roombook_number, pos, image_cnt", nullptr},
    {"entry_task", "id, type, description, company_id, pos", nullptr},
    // In the order of their positions, so that the positions numbered anew keep it.
    {"entry_photo", "id, pos, type, photo_image_id, company_id, caption, comment, date, relation_id", "t.pos, t.id"},
    {"entry_constructionmeasure", "id, description, timefrom, timeto, company_id, location, kks, pos", nullptr},
    {"entry_constructionmaterial",
     "id, material, quantity, unit, process, company_id, material_temperature, conditions, workflow, note, document, pos",
     nullptr},
    {"entry_scheduleddelivery", "id, deliverynumber, deliveryindex, deliverydate, company_id, comment, document, pos",
     nullptr},
    {"entry_telephone_notice", "id, description, company_id, time, pos", nullptr},
    {"entry_concern", "id, description, company_id, pos", nullptr},
    {"entry_equipment",
     "id, equipment, operating_zone, company_id, entry_time, exit_time, operating_time, downtime, downtime_reasons, "
     "comment, pos",
     nullptr},
};
const QString TimeRecordingTable = QStringLiteral("entry_time_recording");
// The name of the cursor over the pictures of the photos. It shares a map with the cursors named
// after tables, and the leading # keeps it apart from them.
const QString PhotoPictures = QStringLiteral("#pictures");

// Null for a table that is not listed, which readReportRows turns into an error.
const TableRead *tableRead(const QString &table)
{
    for (const TableRead &read : TableReads) {
        if (table == QLatin1String(read.table))
            return &read;
    }
    return nullptr;
}

// The columns read (after the report's id, and the workforce row's for the time recording).
QString readColumns(const TableRead &read)
{
    // The report's id comes first in each query, since takeReportRows tells the reports apart by
    // column 0. The columns "id, pos" become "t.entry_id, t.id, t.pos".
    QStringList columns{QStringLiteral("t.entry_id")};
    for (const QString &column : QString::fromLatin1(read.columns).split(QStringLiteral(", ")))
        columns << QStringLiteral("t.") + column;
    return columns.join(QStringLiteral(", "));
}
const QString IdField = QStringLiteral("id");
const QString TypeField = QStringLiteral("type");

// The table kind of the model a getter gives; -1 for none.
int tableKindOf(RowCopyModelGetter getter)
{
    const struct {
        RowCopyModelGetter getter;
        int kind;
    } kinds[] = {
        {&KAVDocumentModels::modelEntryAttendee, KAVSqlTableModel::KindAttendees},
        {&KAVDocumentModels::modelEntryWorkforce, KAVSqlTableModel::KindWorkforce},
        {&KAVDocumentModels::modelEntryTimeRecording, KAVSqlTableModel::KindTimeRecording},
        {&KAVDocumentModels::modelEntryDelay, KAVSqlTableModel::KindDelays},
        {&KAVDocumentModels::modelEntryObstruction, KAVSqlTableModel::KindObstructions},
        {&KAVDocumentModels::modelEntryDfcy, KAVSqlTableModel::KindDefects},
        {&KAVDocumentModels::modelEntryAcceptance, KAVSqlTableModel::KindAcceptances},
        {&KAVDocumentModels::modelEntryPhoto1, KAVSqlTableModel::KindPhotosProgress},
        {&KAVDocumentModels::modelEntryPhoto2, KAVSqlTableModel::KindPhotosDefects},
        {&KAVDocumentModels::modelEntryPhoto3, KAVSqlTableModel::KindPhotosObstructions},
        {&KAVDocumentModels::modelEntryPhoto4, KAVSqlTableModel::KindPhotosMeasures},
        {&KAVDocumentModels::modelEntryPhoto5, KAVSqlTableModel::KindPhotosMaterials},
        {&KAVDocumentModels::modelEntryDirective, KAVSqlTableModel::KindDirectives},
        {&KAVDocumentModels::modelEntryAuxiliaryservice, KAVSqlTableModel::KindAuxiliaryServices},
        {&KAVDocumentModels::modelEntryTelephoneNotice, KAVSqlTableModel::KindTelephoneNotices},
        {&KAVDocumentModels::modelEntryConcern, KAVSqlTableModel::KindConcerns},
        {&KAVDocumentModels::modelEntryConstructionmeasure, KAVSqlTableModel::KindConstructionMeasures},
        {&KAVDocumentModels::modelEntryConstructionmaterial, KAVSqlTableModel::KindConstructionMaterials},
        {&KAVDocumentModels::modelEntryScheduleddelivery, KAVSqlTableModel::KindScheduledDeliveries},
        {&KAVDocumentModels::modelEntryEquipment, KAVSqlTableModel::KindEquipment},
    };
    for (const auto &entry : kinds) {
        if (entry.getter == getter)
            return entry.kind;
    }
    return -1;
}

// An id translated through a map; 0 when the map does not hold it.
int translated(const QHash<int, int> &map, const QVariant &id)
{
    return id.isNull() ? 0 : map.value(id.toInt(), 0);
}
} // namespace

// Copies the rows of one report and returns how many were written, or -1 at the first failure.
// Rows written before a failure stay in the table until the caller takes the whole report back.
// Unknown types and missing person counts leave their reason in m_reportRefusal, whereas a failed
// read shows its own box.
int KAVReportSynchronisation::copyExchangeRows(const RowCopy &copy, int newId, int exchangeId,
                                               QSqlDatabase exchangeDb, const QString &filePath)
{
    QString error;
    const QString table = QString::fromLatin1(copy.table);
    QVector<KAVExchangeRow> rows;
    if (!readReportRows(table, exchangeId, copy.workforceId, exchangeDb, rows, &error)) {
        box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
            tr("Die Tabelle '%1' der Datei\n%2\n konnte nicht importiert werden.\n%3").arg(table, filePath, error));
        return -1;
    }
    // The lists of the importers' own texts, split once.
    static QHash<const char *, QStringList> split;
    // The cache is keyed by the address of the text, not its content. It is a plain static without
    // a lock, so the function has to stay on one thread.
    const auto words = [](const char *text) {
        auto found = split.constFind(text);
        if (found == split.constEnd())
            found = split.insert(text, QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        return found.value();
    };
    const QStringList written = words(copy.written);
    const QStringList emptyTexts = words(copy.emptyTexts);
    // Rows written straight into their table take their ids as one block of its generator, in
    // the order a row at a time would have drawn them.
    int nextRowId = 0;
    // An empty table is left out, because drawIds answers 0 for a count below 1 and that would
    // look like a failure. For 3 rows and a first id of 41, the rows below take 41, 42 and 43.
    if (!rows.isEmpty()) {
        nextRowId = drawIds(table, rows.size());
        if (nextRowId <= 0)
            return -1;
    }
    // The columns written, as found in the query's rows (whose columns each table reads in one
    // order), and whether an empty one becomes "".
    struct Columns {
        // Both lists run parallel to the written columns, so index i means the same column in all
        // three.
        QVector<int> positions;
        QVector<bool> emptyText;
    };
    static QHash<const char *, Columns> known;
    auto columns = known.constFind(copy.written);
    // Positions can be found only from a real row, so a table that is empty the first time is
    // looked up on a later call. Without rows the iterator may point at the end, but the loop that
    // uses it does not run then. The entry stays for the life of the program and depends on the
    // column order of the table's query staying the same.
    if (columns == known.constEnd() && !rows.isEmpty()) {
        Columns found;
        for (const QString &column : written) {
            found.positions.append(rows.first().indexOf(column));
            found.emptyText.append(emptyTexts.contains(column));
        }
        columns = known.insert(copy.written, found);
    }
    int count = 0;
    QHash<int, int> positions; // rows numbered per table kind
    for (const KAVExchangeRow &row : qAsConst(rows)) {
        RowCopyModelGetter getter = copy.model;
        if (!getter) {
            // A type that is null or not a number becomes 0, which none of the typed tables here
            // uses, so such a row is refused like any other unknown type.
            const int type = row.value(TypeField).toInt();
            for (const RowCopy::TypedModel &typed : copy.typedModels) {
                if (typed.type == type)
                    getter = typed.model;
            }
            // A type outside the table's codes fails the report, with the reason for its result line.
            if (!getter) {
                m_reportRefusal = tr("Der Bericht enthält einen Eintrag unbekannter Art (%1) in der Tabelle %2.")
                                      .arg(row.value(TypeField).toString(), QString::fromLatin1(copy.table));
                return -1;
            }
        }
        QHash<QString, QVariant> fields;
        fields.insert(EntryIdField, newId);
        for (int i = 0; i < written.size(); ++i) {
            // A null becomes an empty text only in the columns named in emptyTexts. Elsewhere it
            // stays null, so a missing time or quantity remains distinguishable from a given one.
            QVariant value = row.value(columns->positions.at(i));
            if (value.isNull() && columns->emptyText.at(i))
                value = QStringLiteral("");
            fields.insert(written.at(i), value);
        }
        // Runs after the values of the file are in the map, so it can replace them or add columns
        // that are not in the written list, such as workforce_id.
        if (copy.adjust)
            copy.adjust(fields, row);
        // The diary needs a person count on every workforce and time row: one missing is named.
        const auto personCount = fields.constFind(QStringLiteral("person_count"));
        // Tables without this column are not affected, because the field is then missing from the
        // map altogether.
        if (personCount != fields.constEnd() && personCount.value().isNull()) {
            m_reportRefusal = tr("Im Bericht fehlt die Angabe „%1“.").arg(tr("Anzahl der Personen"));
            return -1;
        }
        const int kind = tableKindOf(getter);
        // Overrides the position from the file. Numbering is kept per kind: rows of types 1, 2, 1
        // get the positions 1, 1, 2.
        if (copy.numberPositions)
            fields.insert(QStringLiteral("pos"), ++positions[kind]);
        // A getter without a kind gives 0 and fails just like a refused write. The id is taken
        // from the block drawn above, one further for each row.
        const int rowId = kind < 0 ? 0 : writeEntryRow(kind, table, fields, nextRowId++);
        if (rowId <= 0)
            return -1;
        // Called only for rows that were really written, so the counts and id maps built by the
        // importers hold no failed row.
        if (copy.appended)
            copy.appended(rowId, row);
        ++count;
    }
    return count;
}

int KAVReportSynchronisation::importAttendees(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                              const QString &filePath)
{
    // In this and the following importers, the second text names the columns written and the third
    // those whose null becomes an empty text.
    RowCopy copy{"entry_attendee",
                 "company_id comment pos", "comment"};
    copy.model = &KAVDocumentModels::modelEntryAttendee;
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

// Besides copying the rows, it collects pairs of new id and file id in the order read.
// importTimeRecording needs one such pair per call, so this must run first. After a failure the
// list may be partly filled.
int KAVReportSynchronisation::importWorkforce(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                              const QString &filePath, WorkforcePairs &pairs)
{
    pairs.clear();
    RowCopy copy{"entry_workforce",
                 "company_id comment person_count person_type man_hours pos", "comment person_type"};
    copy.model = &KAVDocumentModels::modelEntryWorkforce;
    // The file's id is read from the exchange row, since the field map of the new row does not
    // carry it.
    copy.appended = [&pairs](int id, const KAVExchangeRow &exchangeRow) {
        pairs.append(qMakePair(id, exchangeRow.value(IdField).toInt()));
    };
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

// Copies the times of a single workforce row, so it is called once per pair from importWorkforce.
// During a run the calls must follow the order of those pairs: the cursor only moves forward and
// stops at rows of another workforce row.
int KAVReportSynchronisation::importTimeRecording(int newWorkforceId, int exchangeWorkforceId, int newId,
                                                  int exchangeId, QSqlDatabase exchangeDb, const QString &filePath)
{
    RowCopy copy{"entry_time_recording",
                 "person_count person_type time_from time_to breaks hours pos", "person_type"};
    copy.model = &KAVDocumentModels::modelEntryTimeRecording;
    copy.workforceId = exchangeWorkforceId;
    // The file's workforce_id means nothing in the diary. It is therefore not among the written
    // columns and is set here to the id of the new row.
    copy.adjust = [newWorkforceId](QHash<QString, QVariant> &fields, const KAVExchangeRow &) {
        fields.insert(QStringLiteral("workforce_id"), newWorkforceId);
    };
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

// Splits one table of the file over four models by type, counts three of them and records the
// deficiencies in a map from file id to new id. That map is needed by importPhotos, so this has to
// run before it. Returns 0 or -1, not the number of rows.
int KAVReportSynchronisation::importProgress(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                             const QString &filePath, int &delays, int &obstructions,
                                             int &acceptances, IdMap &deficiencyIds, int *lastDeficiencyPos)
{
    delays = obstructions = acceptances = 0;
    deficiencyIds.clear();
    int lastPos = 0;
    RowCopy copy{"entry_progress",
                 "type roomname roombook_number description company_id date pos image_cnt",
                 "description roomname roombook_number"};
    copy.typedModels = {{1, &KAVDocumentModels::modelEntryDelay},
                        {2, &KAVDocumentModels::modelEntryObstruction},
                        {3, &KAVDocumentModels::modelEntryAcceptance},
                        {4, &KAVDocumentModels::modelEntryDfcy}};
    // copyExchangeRows has already refused types other than 1 to 4 when this runs, so the default
    // branch sees type 4 only.
    copy.appended = [&](int id, const KAVExchangeRow &exchangeRow) {
        switch (exchangeRow.value(TypeField).toInt()) {
        case 1:
            ++delays;
            break;
        case 2:
            ++obstructions;
            break;
        case 3:
            ++acceptances;
            break;
        default:
            deficiencyIds.insert(exchangeRow.value(IdField).toInt(), id);
            // The highest position given in the file, not the number of rows: deficiencies at 2
            // and 5 give 5. It stays 0 when the report has none.
            lastPos = qMax(lastPos, exchangeRow.value(QStringLiteral("pos")).toInt());
            break;
        }
    };
    const int result = copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath) < 0 ? -1 : 0;
    // The argument is optional. It is filled even after a failure, with what had been seen until
    // then.
    if (lastDeficiencyPos)
        *lastDeficiencyPos = lastPos;
    return result;
}

int KAVReportSynchronisation::importTasks(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                          const QString &filePath, int &directives, int &auxiliaryServices)
{
    directives = auxiliaryServices = 0;
    RowCopy copy{"entry_task",
                 "type description company_id pos", "description"};
    copy.typedModels = {{1, &KAVDocumentModels::modelEntryDirective}, {2, &KAVDocumentModels::modelEntryAuxiliaryservice}};
    copy.appended = [&](int, const KAVExchangeRow &exchangeRow) {
        // The conditional picks which counter is raised. Type 1 goes to the directives, and the
        // only other type that gets this far is 2.
        ++(exchangeRow.value(TypeField).toInt() == 1 ? directives : auxiliaryServices);
    };
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath) < 0 ? -1 : 0;
}

// Copies the photos and points them at the pictures and deficiencies already stored in the diary.
// imageIds comes from importImages and deficiencyIds from importProgress, so both must have run
// for this report. An id missing from its map is written as 0.
int KAVReportSynchronisation::importPhotos(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                           const QString &filePath, const IdMap &imageIds,
                                           const IdMap &deficiencyIds, int photoCounts[5])
{
    for (int i = 0; i < 5; ++i)
        photoCounts[i] = 0;
    // In the order of their positions, so that the positions renumbered afterwards keep it.
    RowCopy copy{"entry_photo",
                 "pos type photo_image_id caption comment company_id date relation_id", "caption comment"};
    copy.typedModels = {{1, &KAVDocumentModels::modelEntryPhoto1},
                        {2, &KAVDocumentModels::modelEntryPhoto2},
                        {3, &KAVDocumentModels::modelEntryPhoto3},
                        {4, &KAVDocumentModels::modelEntryPhoto4},
                        {5, &KAVDocumentModels::modelEntryPhoto5}};
    // Both columns hold ids of the exchange file, which could belong to quite different rows in
    // the diary.
    copy.adjust = [&](QHash<QString, QVariant> &fields, const KAVExchangeRow &row) {
        fields.insert(QStringLiteral("photo_image_id"), translated(imageIds, row.value(QStringLiteral("photo_image_id"))));
        fields.insert(QStringLiteral("relation_id"), translated(deficiencyIds, row.value(QStringLiteral("relation_id"))));
    };
    copy.appended = [&](int, const KAVExchangeRow &exchangeRow) {
        // The index cannot leave the array, since only types 1 to 5 have a model and reach this
        // call. A photo of type 3 raises photoCounts[2].
        ++photoCounts[exchangeRow.value(TypeField).toInt() - 1];
    };
    // Closes gaps in the numbering: three photos of one type at positions 2, 5 and 9 become 1, 2
    // and 3. This works because the rows arrive sorted by position, then id.
    copy.numberPositions = true;
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath) < 0 ? -1 : 0;
}

int KAVReportSynchronisation::importConstructionMeasures(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                                         const QString &filePath)
{
    // Only the description is turned from null into an empty text. Missing times, location and kks
    // stay null.
    RowCopy copy{"entry_constructionmeasure",
                 "description timefrom timeto location kks company_id pos", "description"};
    copy.model = &KAVDocumentModels::modelEntryConstructionmeasure;
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importConstructionMaterial(bool replacing, int newId, int exchangeId,
                                                         QSqlDatabase exchangeDb, const QString &filePath)
{
    RowCopy copy{"entry_constructionmaterial",
                 "material quantity unit process company_id material_temperature conditions workflow note document pos",
                 "material process conditions workflow note"};
    copy.model = &KAVDocumentModels::modelEntryConstructionmaterial;
    // Attached documents do not travel in exchange files: a new report starts without names.
    if (!replacing)
        copy.adjust = [](QHash<QString, QVariant> &fields, const KAVExchangeRow &) {
            fields.insert(QStringLiteral("document"), QStringLiteral(""));
        };
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importScheduledDeliveries(bool replacing, int newId, int exchangeId,
                                                        QSqlDatabase exchangeDb, const QString &filePath)
{
    RowCopy copy{"entry_scheduleddelivery",
                 "deliverynumber deliveryindex deliverydate company_id comment document pos",
                 "deliverynumber deliveryindex comment"};
    copy.model = &KAVDocumentModels::modelEntryScheduleddelivery;
    // The same rule as for the construction material: unless a report is replaced, the document
    // name is emptied.
    if (!replacing)
        copy.adjust = [](QHash<QString, QVariant> &fields, const KAVExchangeRow &) {
            fields.insert(QStringLiteral("document"), QStringLiteral(""));
        };
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importTelephoneNotices(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                                     const QString &filePath)
{
    // The time is not among the empty texts, so a notice without one keeps a null there.
    RowCopy copy{"entry_telephone_notice",
                 "description company_id time pos", "description"};
    copy.model = &KAVDocumentModels::modelEntryTelephoneNotice;
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importConcerns(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                             const QString &filePath)
{
    // The rows keep the position they have in the file; only the photos are numbered anew.
    RowCopy copy{"entry_concern",
                 "description company_id pos", "description"};
    copy.model = &KAVDocumentModels::modelEntryConcern;
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importEquipment(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                              const QString &filePath)
{
    // The four text columns are filled with an empty text when missing. Entry and exit time,
    // operating time and downtime keep their null.
    RowCopy copy{"entry_equipment",
                 "equipment operating_zone company_id entry_time exit_time operating_time downtime downtime_reasons "
                 "comment pos",
                 "equipment operating_zone downtime_reasons comment"};
    copy.model = &KAVDocumentModels::modelEntryEquipment;
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

// Inserts the pictures that the report's photos refer to and maps their file ids to the new ids
// for importPhotos. Pictures that no photo of the report uses are not copied. Returns 0 on
// success, also when there are no photos, and -1 after showing an error.
int KAVReportSynchronisation::importImages(int exchangeId, QSqlDatabase exchangeDb, const QString &filePath,
                                           IdMap &imageIds)
{
    imageIds.clear();
    // Shows the message and returns -1, so that each failing step can end the function in one
    // statement.
    const auto failed = [this, &filePath](const QString &error) {
        box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
            tr("Die Tabelle '%1' der Datei\n%2\n konnte nicht importiert werden.\n%3")
                .arg(QStringLiteral("image"), filePath, error));
        return -1;
    };
    // The pictures of the report's photos, in the order of the photos.
    QString error;
    QVector<KAVExchangeRow> photos;
    // A run of reports has a cursor with the photos of the whole file. Outside a run the photos
    // are queried for this report alone, with the same two columns, so the loop below works on
    // either.
    const auto cursor = m_cursors.find(PhotoPictures);
    if (cursor != m_cursors.end()) {
        if (!takeReportRows(*cursor->second, exchangeId, -1, photos, &error))
            return failed(error);
    } else {
        QSqlQuery *query = m_exchangeQueries.prepared(
            exchangeDb,
            QStringLiteral("SELECT t.entry_id, t.photo_image_id FROM main.entry_photo t WHERE t.entry_id = :entryId "
                           "ORDER BY t.rowid"),
            &error);
        if (!query)
            return failed(error);
        query->bindValue(QStringLiteral(":entryId"), exchangeId);
        if (!query->exec())
            return failed(query->lastError().text());
        const QStringList columns = KAVExchangeRow::columnsOf(*query);
        while (query->next())
            photos.append(KAVExchangeRow(*query, columns));
        // Ends the statement's read, so that it does not keep the exchange file busy and can be
        // executed again for another report.
        query->finish();
    }
    if (photos.isEmpty())
        return 0;
    // Both statements are prepared once and bound anew for each picture, which also means that
    // only one picture is fetched at a time.
    QSqlQuery *picture = m_exchangeQueries.prepared(
        exchangeDb,
        QStringLiteral("SELECT id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, thumbnail_width, "
                       "thumbnail_height FROM main.image WHERE id = :id"),
        &error);
    QSqlQuery *insert = diaryStatement(QStringLiteral(
        "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, thumbnail_width, "
        "thumbnail_height) VALUES (:image, :image_ct, :image_width, :image_height, :thumbnail, :thumbnail_ct, "
        ":thumbnail_width, :thumbnail_height)"));
    // error is filled only when preparing the read failed. For the diary's statement a general
    // text takes its place.
    if (!picture || !insert)
        return failed(picture ? tr("Die Anweisung konnte nicht vorbereitet werden.") : error);
    for (const KAVExchangeRow &photo : qAsConst(photos)) {
        const QVariant shown = photo.value(1);
        // A picture that two photos show is inserted once; a photo without its picture has none.
        if (shown.isNull() || imageIds.contains(shown.toInt()))
            continue;
        picture->bindValue(QStringLiteral(":id"), shown);
        if (!picture->exec())
            return failed(picture->lastError().text());
        // A photo may name a picture that the file does not hold. This is no error: the id stays
        // out of the map and importPhotos writes 0 for it. The statement is finished before going
        // on so that it can be bound again.
        if (!picture->next()) {
            picture->finish();
            continue;
        }
        const int id = picture->value(0).toInt();
        // Each pass binds four of the eight values, for example :image, :image_ct, :image_width
        // and :image_height from the columns of the same names.
        for (const char *name : {"image", "thumbnail"}) {
            const QString field = QString::fromLatin1(name);
            const QVariant bytes = picture->value(field);
            // A null byte array would be bound as NULL. QByteArray("") is empty but not null, so
            // the column gets an empty blob.
            insert->bindValue(QLatin1Char(':') + field, bytes.isNull() ? QByteArray("") : bytes.toByteArray());
            const QVariant contentType = picture->value(field + QStringLiteral("_ct"));
            insert->bindValue(QLatin1Char(':') + field + QStringLiteral("_ct"),
                              contentType.isNull() ? QVariant(QVariant::String) : contentType);
            insert->bindValue(QLatin1Char(':') + field + QStringLiteral("_width"),
                              picture->value(field + QStringLiteral("_width")));
            insert->bindValue(QLatin1Char(':') + field + QStringLiteral("_height"),
                              picture->value(field + QStringLiteral("_height")));
        }
        picture->finish();
        const bool inserted = insert->exec();
        // The new id and the error text are read before finish, because finishing the query makes
        // it inactive and clears its last error.
        const int newId = insert->lastInsertId().toInt();
        const QString insertError = inserted ? QString() : insert->lastError().text();
        insert->finish();
        if (!inserted)
            return failed(insertError);
        imageIds.insert(id, newId);
    }
    // Outside a transaction nothing drops the statement later.
    if (document->transactions().depth() == 0)
        document->transactions().statements().clear();
    return 0;
}

// Returns the id of the new dictation, 0 when none could be read from the file, and -1 when the
// insert failed. Only the last case shows a message, so a caller has to tell 0 from -1.
int KAVReportSynchronisation::importAudio(int exchangeAudioId, QSqlDatabase exchangeDb, const QString &filePath)
{
    QSqlQuery query(exchangeDb);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT id, recording, recording_date, recording_time, recording_status FROM "
                                      "audio WHERE id = :audioId;")))
        return 0;
    query.bindValue(QStringLiteral(":audioId"), exchangeAudioId);
    if (!query.exec() || !query.isActive() || !query.next())
        return 0;
    // The values are taken from the query by name, and the query stays on its row until the end,
    // since the status is still read from it further down.
    const QVariant recording = query.value(QStringLiteral("recording"));
    const QDate date = query.value(QStringLiteral("recording_date")).toDate();
    const QTime time = query.value(QStringLiteral("recording_time")).toTime();
    QSqlQuery insert(document->connection());
    insert.prepare(QStringLiteral("INSERT INTO audio (recording, recording_date, recording_time, recording_status) "
                                  "VALUES (:recording, :recording_date, :recording_time, :recording_status)"));
    insert.bindValue(QStringLiteral(":recording"), recording.isNull() ? QByteArray("") : recording.toByteArray());
    // An invalid date or time is bound as a null of its type, so a missing recording time does not
    // end up as some default value.
    insert.bindValue(QStringLiteral(":recording_date"), date.isValid() ? QVariant(date) : QVariant(QVariant::Date));
    insert.bindValue(QStringLiteral(":recording_time"), time.isValid() ? QVariant(time) : QVariant(QVariant::Time));
    insert.bindValue(QStringLiteral(":recording_status"), query.value(QStringLiteral("recording_status")));
    if (!insert.exec()) {
        box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
            tr("Die Tabelle '%1' der Datei\n%2\n konnte nicht importiert werden.\n%3")
                .arg(QStringLiteral("audio"), filePath, insert.lastError().text()));
        return -1;
    }
    return insert.lastInsertId().toInt();
}

// Opens one forward cursor per report table over the whole file, all sorted by the same order of
// reports. takeReportRows then walks through them report by report. It works only if the reports
// are imported in that very order. On false, error holds the reason, and the cursors opened so far
// remain until closeReportRowCursors.
bool KAVReportSynchronisation::openReportRowCursors(QSqlDatabase exchangeDb, QString *error)
{
    // Removes the cursors and the list of met reports left from an earlier file, whose ids could
    // otherwise match reports of this one.
    closeReportRowCursors();
    // The order of the run's reports (the report query's), then the order of a report's rows.
    const QString reportOrder = QStringLiteral("e.inspection_date, e.inspection_time_from, e.id");
    // A table without rows gets a cursor that has ended, without its query: preparing and
    // starting one costs more than the rows of a small file. Asked of all tables at once; when
    // that fails, every table's query runs and tells what is wrong.
    QSet<QString> empty;
    {
        // Builds one SELECT with an EXISTS column per table, in the order of TableReads. The
        // reading loop below relies on that order to match columns to tables.
        QStringList probes;
        for (const TableRead &read : TableReads)
            probes << QStringLiteral("EXISTS (SELECT 1 FROM main.%1)").arg(QString::fromLatin1(read.table));
        QSqlQuery probe(exchangeDb);
        probe.setForwardOnly(true);
        if (probe.exec(QStringLiteral("SELECT ") + probes.join(QStringLiteral(", "))) && probe.next()) {
            int column = 0;
            for (const TableRead &read : TableReads) {
                if (!probe.value(column++).toBool())
                    empty.insert(QString::fromLatin1(read.table));
            }
        }
    }
    // Creates one cursor and stores it under its name. The table is passed separately because the
    // picture cursor has a name of its own but is empty exactly when entry_photo is.
    const auto open = [&](const QString &name, const QString &sql, const QString &table) {
        auto cursor = std::make_unique<ReportRowCursor>(exchangeDb);
        cursor->query.setForwardOnly(true);
        if (empty.contains(table)) {
            // takeReportRows returns no rows and no error for an ended cursor, so an empty table
            // needs no special case there.
            cursor->ended = true;
            m_cursors.emplace(name, std::move(cursor));
            return true;
        }
        if (!cursor->query.exec(sql)) {
            *error = cursor->query.lastError().text();
            return false;
        }
        cursor->columns = KAVExchangeRow::columnsOf(cursor->query);
        m_cursors.emplace(name, std::move(cursor));
        return true;
    };
    for (const TableRead &read : TableReads) {
        const QString table = QString::fromLatin1(read.table);
        // A time recording belongs to a workforce row of its own report, in that row's order.
        const bool times = table == TimeRecordingTable;
        // The join with entry supplies the sort columns and drops rows whose report does not
        // exist. For the time recording the second join also drops rows whose workforce row
        // belongs to another report, and sorting by w.rowid first matches the order in which
        // importWorkforce lists its pairs.
        const QString sql =
            QStringLiteral("SELECT %1 FROM main.%2 t %3JOIN main.entry e ON e.id = t.entry_id ORDER BY %4, %5")
                .arg(readColumns(read), table,
                     times ? QStringLiteral("JOIN main.entry_workforce w ON w.id = t.workforce_id AND w.entry_id = "
                                            "t.entry_id ")
                           : QString(),
                     reportOrder,
                     times ? QStringLiteral("w.rowid, t.rowid")
                           : (read.order ? QString::fromLatin1(read.order) : QStringLiteral("t.rowid")));
        if (!open(table, sql, table))
            return false;
    }
    // The pictures of each report's photos, the picture itself read when the report needs it.
    return open(PhotoPictures, QStringLiteral("SELECT t.entry_id, t.photo_image_id FROM main.entry_photo t JOIN main.entry "
                                              "e ON e.id = t.entry_id ORDER BY %1, t.rowid")
                                   .arg(reportOrder),
                QStringLiteral("entry_photo"));
}

void KAVReportSynchronisation::closeReportRowCursors()
{
    // Destroys the cursors together with their queries. This must happen before the exchange
    // connection is closed, since each query still reads from it.
    m_cursors.clear();
    m_reportsMet.clear();
}

// Appends the rows of one report from a cursor that only moves forward. A row that belongs to a
// later request is left standing with atRow set, and the next call starts with it. With rows of
// the reports 4, 4 and 7, asking for 4 gives two rows and stops at 7; asking for 7 then takes that
// row without calling next.
bool KAVReportSynchronisation::takeReportRows(ReportRowCursor &cursor, int exchangeId, int workforceId,
                                              QVector<KAVExchangeRow> &rows, QString *error)
{
    while (!cursor.ended) {
        if (!cursor.atRow) {
            // next also returns false on an error, so the last error decides whether the rows were
            // simply used up. The cursor counts as ended either way.
            if (!cursor.query.next()) {
                cursor.ended = true;
                if (cursor.query.lastError().type() != QSqlError::NoError) {
                    *error = cursor.query.lastError().text();
                    return false;
                }
                break;
            }
            cursor.atRow = true;
        }
        const int entryId = cursor.query.value(0).toInt();
        // Column 2 is workforce_id for the time recording, the only table for which a workforce id
        // is passed; readColumns puts entry_id and id before it. Other callers pass -1, and the
        // column is then not looked at.
        if (entryId == exchangeId) {
            // The rows of another workforce row of the report wait for their turn.
            if (workforceId >= 0 && cursor.query.value(2).toInt() != workforceId)
                break;
            rows.append(KAVExchangeRow(cursor.query, cursor.columns));
            // The row has been used, so the next turn of the loop fetches a new one.
            cursor.atRow = false;
            continue;
        }
        // Rows of a report met before (left out, or failed before it took them) are passed over;
        // a later report's rows wait for it.
        if (!m_reportsMet.contains(entryId))
            break;
        // Reached only for a report listed in m_reportsMet. A skipped report must therefore be
        // entered there, or its rows would hold up the cursor for the reports after it.
        cursor.atRow = false;
    }
    return true;
}

// Gets the rows of one report in either of two ways, with the same columns in the same order, so
// that the positions remembered by copyExchangeRows fit both. rows is appended to, not cleared. A
// workforceId of -1 means no filter.
bool KAVReportSynchronisation::readReportRows(const QString &table, int exchangeId, int workforceId,
                                              QSqlDatabase exchangeDb, QVector<KAVExchangeRow> &rows, QString *error)
{
    const auto cursor = m_cursors.find(table);
    if (cursor != m_cursors.end())
        return takeReportRows(*cursor->second, exchangeId, workforceId, rows, error);
    // Outside a run: the report's rows from the whole table.
    const TableRead *read = tableRead(table);
    if (!read) {
        *error = tr("Unbekannte Tabelle.");
        return false;
    }
    // The ids are bound and not written into the text, so the statement reads the same for each
    // report of a table.
    QString sql = QStringLiteral("SELECT %1 FROM main.%2 t WHERE t.entry_id = :entryId").arg(readColumns(*read), table);
    if (workforceId >= 0)
        sql += QStringLiteral(" AND t.workforce_id = :workforceId");
    sql += QStringLiteral(" ORDER BY ") + (read->order ? QString::fromLatin1(read->order) : QStringLiteral("t.rowid"));
    QSqlQuery *query = m_exchangeQueries.prepared(exchangeDb, sql, error);
    if (!query)
        return false;
    query->bindValue(QStringLiteral(":entryId"), exchangeId);
    // The same condition as for the clause above, so that a value is bound only when its
    // placeholder exists.
    if (workforceId >= 0)
        query->bindValue(QStringLiteral(":workforceId"), workforceId);
    if (!query->exec()) {
        *error = query->lastError().text();
        return false;
    }
    const QStringList columns = KAVExchangeRow::columnsOf(*query);
    while (query->next())
        rows.append(KAVExchangeRow(*query, columns));
    // Releases the statement once the rows are copied, so that no read stays open on the exchange
    // file.
    query->finish();
    return true;
}

// Returns the first of count consecutive ids for a table, or 0 when none can be given. While
// m_holdIds is set, the counter is kept in m_nextIds and the diary's copy stays behind until
// storeHeldIds, which therefore has to run before the commit.
int KAVReportSynchronisation::drawIds(const QString &table, int count)
{
    if (!m_holdIds)
        return document->ids().drawTableIds(table, count);
    if (count < 1)
        return 0;
    // While a run holds the counters, each is read once and written once before the commit.
    auto next = m_nextIds.find(table);
    if (next == m_nextIds.end()) {
        // Only the first request for a table reads its counter from the diary. Later ones continue
        // from the number held in memory.
        const int first = OvxIdGenerator::nextId(document->connection(), table, &document->transactions().statements());
        if (first <= 0)
            return 0;
        next = m_nextIds.insert(table, first);
    }
    const int id = next.value();
    // Tests for overflow by subtracting, since id + count itself could already exceed the range of
    // int.
    if (id > INT_MAX - count)
        return 0;
    // With 100 held and 3 ids wanted, the caller gets 100 to 102 and 103 is held for the next
    // request.
    next.value() = id + count;
    m_idsDrawn.insert(table);
    return id;
}

// Writes the counters of the tables that drew ids since the last call and returns false at the
// first that fails. The held numbers themselves stay, so drawing can go on afterwards.
bool KAVReportSynchronisation::storeHeldIds()
{
    for (const QString &table : qAsConst(m_idsDrawn)) {
        // The held number is the next free id, while the stored counter is the last one used,
        // hence the minus 1: a held 103 is stored as 102.
        if (!OvxIdGenerator::storeCounter(document->connection(), table, m_nextIds.value(table) - 1,
                                          &document->transactions().statements()))
            return false;
    }
    // Emptied only after all counters were written, so after a failure the tables are still known
    // as not yet stored.
    m_idsDrawn.clear();
    return true;
}
