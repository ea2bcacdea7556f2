// The table importers: the rows of one exchange report copied into the category models of the
// new report under new ids, the pictures and the dictation inserted into the diary. One
// description per table drives the copy; nothing here is submitted or reverted (the report
// import does that for the whole report).
#include "kavreportsynchronisation.h"

#include "kavdocument.h"
#include "kavtableids.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

#include <functional>

using RowCopyModelGetter = KAVSqlTableModel *(KAVDocumentModels::*)(int);

struct KAVReportSynchronisation::RowCopy {
    RowCopy(const char *table, const char *query, const char *written, const char *emptyTexts)
        : table(table)
        , query(query)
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
    const char *query;
    // Columns written besides entry_id, space separated.
    const char *written;
    // Columns whose null becomes an empty text.
    const char *emptyTexts;
    // One model, or the models by the row's type.
    ModelGetter model = nullptr;
    QList<TypedModel> typedModels;
    // Further values bound to the query besides :entryId.
    QVariantMap binds;
    // Changes the field map before the append.
    std::function<void(QHash<QString, QVariant> &fields, const QSqlRecord &row)> adjust;
    // After a successful append: the id of the new row.
    std::function<void(int id, const QSqlRecord &exchangeRow)> appended;
    // Rows written straight into the table are numbered 1, 2, 3 ... per model (pos), in the
    // order of the query, as the report import numbers the rows of the models.
    bool numberPositions = false;
};

namespace {
const QString EntryIdField = QStringLiteral("entry_id");
const QString IdField = QStringLiteral("id");
const QString TypeField = QStringLiteral("type");

QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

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

int KAVReportSynchronisation::copyExchangeRows(const RowCopy &copy, int newId, int exchangeId,
                                               QSqlDatabase exchangeDb, const QString &filePath)
{
    QString error;
    QSqlQuery *query = m_exchangeQueries.prepared(exchangeDb, QString::fromLatin1(copy.query), &error);
    if (query) {
        query->bindValue(QStringLiteral(":entryId"), exchangeId);
        for (auto it = copy.binds.constBegin(); it != copy.binds.constEnd(); ++it)
            query->bindValue(it.key(), it.value());
        if (!query->exec())
            error = query->lastError().text();
        else if (!query->isActive())
            return 0;
    }
    if (!query || !error.isEmpty()) {
        box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
            tr("Die Tabelle '%1' der Datei\n%2\n konnte nicht importiert werden.\n%3")
                .arg(QString::fromLatin1(copy.table), filePath, error));
        return -1;
    }

    const QStringList written = words(copy.written);
    const QStringList emptyTexts = words(copy.emptyTexts);
    QVector<QSqlRecord> rows;
    while (query->next())
        rows.append(query->record());
    // Rows written straight into their table take their ids as one block of its generator, in
    // the order a row at a time would have drawn them.
    int nextRowId = 0;
    if (m_rowsIntoTables && !rows.isEmpty()) {
        nextRowId = document->ids().drawTableIds(QString::fromLatin1(copy.table), rows.size());
        if (nextRowId <= 0)
            return -1;
    }
    // The columns written, as found in the query's rows, and whether an empty one becomes "".
    QVector<int> columns;
    QVector<bool> emptyText;
    if (!rows.isEmpty()) {
        for (const QString &column : written) {
            columns.append(rows.first().indexOf(column));
            emptyText.append(emptyTexts.contains(column));
        }
    }
    int count = 0;
    QHash<int, int> positions; // rows written straight per table kind
    for (const QSqlRecord &row : qAsConst(rows)) {
        RowCopyModelGetter getter = copy.model;
        if (!getter) {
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
            QVariant value = row.value(columns.at(i));
            if (value.isNull() && emptyText.at(i))
                value = QStringLiteral("");
            fields.insert(written.at(i), value);
        }
        if (copy.adjust)
            copy.adjust(fields, row);
        int rowId = 0;
        if (m_rowsIntoTables) {
            // The models of a new report are not in use: the row goes straight into its table.
            const int kind = tableKindOf(getter);
            if (copy.numberPositions)
                fields.insert(QStringLiteral("pos"), ++positions[kind]);
            rowId = kind < 0 ? 0 : document->models().insertEntryRow(kind, fields, nextRowId++);
            if (rowId <= 0)
                return -1;
        } else {
            KAVSqlTableModel *model = (document->models().*getter)(newId);
            const int newRow = model->appendRow(fields);
            if (newRow < 0)
                return -1;
            rowId = model->valueAt(newRow, IdField, Qt::EditRole).toInt();
        }
        if (copy.appended)
            copy.appended(rowId, row);
        ++count;
    }
    return count;
}

int KAVReportSynchronisation::importAttendees(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                              const QString &filePath)
{
    RowCopy copy{"entry_attendee", "SELECT id, company_id, comment, pos FROM entry_attendee WHERE entry_id = :entryId;",
                 "company_id comment pos", "comment"};
    copy.model = &KAVDocumentModels::modelEntryAttendee;
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importWorkforce(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                              const QString &filePath, WorkforcePairs &pairs)
{
    pairs.clear();
    RowCopy copy{"entry_workforce",
                 "SELECT id, company_id, comment, person_count, person_type, man_hours, pos FROM entry_workforce "
                 "WHERE entry_id = :entryId;",
                 "company_id comment person_count person_type man_hours pos", "comment person_type"};
    copy.model = &KAVDocumentModels::modelEntryWorkforce;
    copy.appended = [&pairs](int id, const QSqlRecord &exchangeRow) {
        pairs.append(qMakePair(id, exchangeRow.value(IdField).toInt()));
    };
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importTimeRecording(int newWorkforceId, int exchangeWorkforceId, int newId,
                                                  int exchangeId, QSqlDatabase exchangeDb, const QString &filePath)
{
    RowCopy copy{"entry_time_recording",
                 "SELECT id, person_count, person_type, time_from, time_to, breaks, hours, pos FROM "
                 "entry_time_recording WHERE workforce_id = :workforceId AND entry_id = :entryId;",
                 "person_count person_type time_from time_to breaks hours pos", "person_type"};
    copy.model = &KAVDocumentModels::modelEntryTimeRecording;
    copy.binds.insert(QStringLiteral(":workforceId"), exchangeWorkforceId);
    copy.adjust = [newWorkforceId](QHash<QString, QVariant> &fields, const QSqlRecord &) {
        fields.insert(QStringLiteral("workforce_id"), newWorkforceId);
    };
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importProgress(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                             const QString &filePath, int &delays, int &obstructions,
                                             int &acceptances, IdMap &deficiencyIds, int *lastDeficiencyPos)
{
    delays = obstructions = acceptances = 0;
    deficiencyIds.clear();
    int lastPos = 0;
    RowCopy copy{"entry_progress",
                 "SELECT id, type, description, company_id, date, roomname, roombook_number, pos, image_cnt FROM "
                 "entry_progress WHERE entry_id = :entryId;",
                 "type roomname roombook_number description company_id date pos image_cnt",
                 "description roomname roombook_number"};
    copy.typedModels = {{1, &KAVDocumentModels::modelEntryDelay},
                        {2, &KAVDocumentModels::modelEntryObstruction},
                        {3, &KAVDocumentModels::modelEntryAcceptance},
                        {4, &KAVDocumentModels::modelEntryDfcy}};
    copy.appended = [&](int id, const QSqlRecord &exchangeRow) {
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
            lastPos = qMax(lastPos, exchangeRow.value(QStringLiteral("pos")).toInt());
            break;
        }
    };
    const int result = copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath) < 0 ? -1 : 0;
    if (lastDeficiencyPos)
        *lastDeficiencyPos = lastPos;
    return result;
}

int KAVReportSynchronisation::importTasks(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                          const QString &filePath, int &directives, int &auxiliaryServices)
{
    directives = auxiliaryServices = 0;
    RowCopy copy{"entry_task", "SELECT id, type, description, company_id, pos FROM entry_task WHERE entry_id = :entryId;",
                 "type description company_id pos", "description"};
    copy.typedModels = {{1, &KAVDocumentModels::modelEntryDirective}, {2, &KAVDocumentModels::modelEntryAuxiliaryservice}};
    copy.appended = [&](int, const QSqlRecord &exchangeRow) {
        ++(exchangeRow.value(TypeField).toInt() == 1 ? directives : auxiliaryServices);
    };
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath) < 0 ? -1 : 0;
}

int KAVReportSynchronisation::importPhotos(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                           const QString &filePath, const IdMap &imageIds,
                                           const IdMap &deficiencyIds, int photoCounts[5])
{
    for (int i = 0; i < 5; ++i)
        photoCounts[i] = 0;
    // In the order of their positions, so that the positions renumbered afterwards keep it.
    RowCopy copy{"entry_photo",
                 "SELECT id, pos, type, photo_image_id, company_id, caption, comment, date, relation_id FROM "
                 "entry_photo WHERE entry_id = :entryId ORDER BY pos, id;",
                 "pos type photo_image_id caption comment company_id date relation_id", "caption comment"};
    copy.typedModels = {{1, &KAVDocumentModels::modelEntryPhoto1},
                        {2, &KAVDocumentModels::modelEntryPhoto2},
                        {3, &KAVDocumentModels::modelEntryPhoto3},
                        {4, &KAVDocumentModels::modelEntryPhoto4},
                        {5, &KAVDocumentModels::modelEntryPhoto5}};
    copy.adjust = [&](QHash<QString, QVariant> &fields, const QSqlRecord &row) {
        fields.insert(QStringLiteral("photo_image_id"), translated(imageIds, row.value(QStringLiteral("photo_image_id"))));
        fields.insert(QStringLiteral("relation_id"), translated(deficiencyIds, row.value(QStringLiteral("relation_id"))));
    };
    copy.appended = [&](int, const QSqlRecord &exchangeRow) {
        ++photoCounts[exchangeRow.value(TypeField).toInt() - 1];
    };
    copy.numberPositions = true;
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath) < 0 ? -1 : 0;
}

int KAVReportSynchronisation::importConstructionMeasures(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                                         const QString &filePath)
{
    RowCopy copy{"entry_constructionmeasure",
                 "SELECT id, description, timefrom, timeto, company_id, location, kks, pos FROM "
                 "entry_constructionmeasure WHERE entry_id = :entryId;",
                 "description timefrom timeto location kks company_id pos", "description"};
    copy.model = &KAVDocumentModels::modelEntryConstructionmeasure;
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importConstructionMaterial(bool replacing, int newId, int exchangeId,
                                                         QSqlDatabase exchangeDb, const QString &filePath)
{
    RowCopy copy{"entry_constructionmaterial",
                 "SELECT id, material, quantity, unit, process, company_id, material_temperature, conditions, "
                 "workflow, note, document, pos FROM entry_constructionmaterial WHERE entry_id = :entryId;",
                 "material quantity unit process company_id material_temperature conditions workflow note document pos",
                 "material process conditions workflow note"};
    copy.model = &KAVDocumentModels::modelEntryConstructionmaterial;
    // Attached documents do not travel in exchange files: a new report starts without names.
    if (!replacing)
        copy.adjust = [](QHash<QString, QVariant> &fields, const QSqlRecord &) {
            fields.insert(QStringLiteral("document"), QStringLiteral(""));
        };
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importScheduledDeliveries(bool replacing, int newId, int exchangeId,
                                                        QSqlDatabase exchangeDb, const QString &filePath)
{
    RowCopy copy{"entry_scheduleddelivery",
                 "SELECT id, deliverynumber, deliveryindex, deliverydate, company_id, comment, document, pos FROM "
                 "entry_scheduleddelivery WHERE entry_id = :entryId;",
                 "deliverynumber deliveryindex deliverydate company_id comment document pos",
                 "deliverynumber deliveryindex comment"};
    copy.model = &KAVDocumentModels::modelEntryScheduleddelivery;
    if (!replacing)
        copy.adjust = [](QHash<QString, QVariant> &fields, const QSqlRecord &) {
            fields.insert(QStringLiteral("document"), QStringLiteral(""));
        };
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importTelephoneNotices(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                                     const QString &filePath)
{
    RowCopy copy{"entry_telephone_notice",
                 "SELECT id, description, company_id, time, pos FROM entry_telephone_notice WHERE entry_id = :entryId;",
                 "description company_id time pos", "description"};
    copy.model = &KAVDocumentModels::modelEntryTelephoneNotice;
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importConcerns(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                             const QString &filePath)
{
    RowCopy copy{"entry_concern", "SELECT id, description, company_id, pos FROM entry_concern WHERE entry_id = :entryId;",
                 "description company_id pos", "description"};
    copy.model = &KAVDocumentModels::modelEntryConcern;
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importEquipment(int newId, int exchangeId, QSqlDatabase exchangeDb,
                                              const QString &filePath)
{
    RowCopy copy{"entry_equipment",
                 "SELECT id, equipment, operating_zone, company_id, entry_time, exit_time, operating_time, downtime, "
                 "downtime_reasons, comment, pos FROM entry_equipment WHERE entry_id = :entryId;",
                 "equipment operating_zone company_id entry_time exit_time operating_time downtime downtime_reasons "
                 "comment pos",
                 "equipment operating_zone downtime_reasons comment"};
    copy.model = &KAVDocumentModels::modelEntryEquipment;
    return copyExchangeRows(copy, newId, exchangeId, exchangeDb, filePath);
}

int KAVReportSynchronisation::importImages(int exchangeId, QSqlDatabase exchangeDb, const QString &filePath,
                                           IdMap &imageIds)
{
    imageIds.clear();
    QString error;
    QSqlQuery *found = m_exchangeQueries.prepared(
        exchangeDb,
        QStringLiteral("SELECT image.id, image.image, image.image_ct, image.image_width, image.image_height, "
                       "image.thumbnail, image.thumbnail_ct, image.thumbnail_width, image.thumbnail_height FROM image, "
                       "entry_photo ON image.id=entry_photo.photo_image_id WHERE entry_photo.entry_id = :entryId;"),
        &error);
    if (found) {
        found->bindValue(QStringLiteral(":entryId"), exchangeId);
        if (!found->exec())
            error = found->lastError().text();
    }
    if (!found || !error.isEmpty()) {
        box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
            tr("Die Tabelle '%1' der Datei\n%2\n konnte nicht importiert werden.\n%3")
                .arg(QStringLiteral("image"), filePath, error));
        return -1;
    }
    QSqlQuery &query = *found;
    QSqlQuery insert(document->connection());
    insert.prepare(QStringLiteral(
        "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, thumbnail_width, "
        "thumbnail_height) VALUES (:image, :image_ct, :image_width, :image_height, :thumbnail, :thumbnail_ct, "
        ":thumbnail_width, :thumbnail_height)"));
    while (query.next()) {
        const int id = query.value(QStringLiteral("id")).toInt();
        // A picture that two photos show is inserted once.
        if (imageIds.contains(id))
            continue;
        for (const char *name : {"image", "thumbnail"}) {
            const QString field = QString::fromLatin1(name);
            const QVariant bytes = query.value(field);
            insert.bindValue(QLatin1Char(':') + field, bytes.isNull() ? QByteArray("") : bytes.toByteArray());
            const QVariant contentType = query.value(field + QStringLiteral("_ct"));
            insert.bindValue(QLatin1Char(':') + field + QStringLiteral("_ct"),
                             contentType.isNull() ? QVariant(QVariant::String) : contentType);
            insert.bindValue(QLatin1Char(':') + field + QStringLiteral("_width"), query.value(field + QStringLiteral("_width")));
            insert.bindValue(QLatin1Char(':') + field + QStringLiteral("_height"),
                             query.value(field + QStringLiteral("_height")));
        }
        if (!insert.exec()) {
            box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
                tr("Die Tabelle '%1' der Datei\n%2\n konnte nicht importiert werden.\n%3")
                    .arg(QStringLiteral("image"), filePath, insert.lastError().text()));
            return -1;
        }
        imageIds.insert(id, insert.lastInsertId().toInt());
    }
    return 0;
}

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
    const QVariant recording = query.value(QStringLiteral("recording"));
    const QDate date = query.value(QStringLiteral("recording_date")).toDate();
    const QTime time = query.value(QStringLiteral("recording_time")).toTime();
    QSqlQuery insert(document->connection());
    insert.prepare(QStringLiteral("INSERT INTO audio (recording, recording_date, recording_time, recording_status) "
                                  "VALUES (:recording, :recording_date, :recording_time, :recording_status)"));
    insert.bindValue(QStringLiteral(":recording"), recording.isNull() ? QByteArray("") : recording.toByteArray());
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
