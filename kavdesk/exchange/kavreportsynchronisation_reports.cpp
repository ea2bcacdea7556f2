// The report import: every report of an exchange file is matched with the diary by its stamp
// (author and creation time), then added, replaced or left out. The reports of one file are
// written in one transaction of the diary, each behind a savepoint: a report's row, its
// category rows, pictures and dictation go in together or not at all, and a report that fails
// or is cancelled leaves the diary as it was before it.
#include "kavreportsynchronisation.h"

#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavdocumentsdb.h"
#include "kavreportnumber.h"
#include "kavsqltablemodel.h"
#include "ovxsqlerror.h"
#include "ovxsqlite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <iterator>

namespace {
const QString IdField = QStringLiteral("id");
const QString NumberField = QStringLiteral("number");
const QString LockedField = QStringLiteral("locked");
const QString UserIdField = QStringLiteral("user_id");
const QString CreationField = QStringLiteral("creation_date");
const QString ImportVersionField = QStringLiteral("import_version");
const QString AudioField = QStringLiteral("progress_audio_id");
const QString DocumentField = QStringLiteral("document");
const QString PosField = QStringLiteral("pos");
const QString PhotoImageField = QStringLiteral("photo_image_id");
constexpr int ProjectRowId = 1;
const QString ReportSavepoint = QStringLiteral("exchange_report");

// Ties of the date are broken by the start time and the id, so that the order is always the same.
const QString EntryQuery = QStringLiteral(
    "SELECT id, locked, persistent_document, persistent_document_ct, number, inspection_date, inspection_time_from, "
    "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, "
    "progress, deficiencies, tests, interventions, special_incidents, construction_material_sample, notice, "
    "print_notice, print_telephone_notice, progress_audio_id, user_id, creation_date, exported_by_app FROM entry "
    "ORDER BY inspection_date, inspection_time_from, id");

const char *const TextColumns[] = {"number",   "env_weather1", "env_weather2", "env_weather3",    "env_temperature",
                                   "env_humidity", "progress", "deficiencies", "tests", "interventions",
                                   "special_incidents", "notice", "user_id"};
const char *const ZeroColumns[] = {"construction_material_sample", "print_notice", "print_telephone_notice",
                                   "progress_audio_id"};

// The category models of a report in the order they are written.
using ModelGetter = KAVSqlTableModel *(KAVDocumentModels::*)(int);
const ModelGetter SubmitOrder[] = {
    &KAVDocumentModels::modelEntryAttendee,         &KAVDocumentModels::modelEntryWorkforce,
    &KAVDocumentModels::modelEntryTimeRecording,    &KAVDocumentModels::modelEntryDelay,
    &KAVDocumentModels::modelEntryDfcy,             &KAVDocumentModels::modelEntryObstruction,
    &KAVDocumentModels::modelEntryAcceptance,       &KAVDocumentModels::modelEntryPhoto1,
    &KAVDocumentModels::modelEntryPhoto2,           &KAVDocumentModels::modelEntryPhoto3,
    &KAVDocumentModels::modelEntryPhoto4,           &KAVDocumentModels::modelEntryPhoto5,
    &KAVDocumentModels::modelEntryDirective,        &KAVDocumentModels::modelEntryAuxiliaryservice,
    &KAVDocumentModels::modelEntryConstructionmeasure, &KAVDocumentModels::modelEntryConstructionmaterial,
    &KAVDocumentModels::modelEntryScheduleddelivery, &KAVDocumentModels::modelEntryTelephoneNotice,
    &KAVDocumentModels::modelEntryConcern,          &KAVDocumentModels::modelEntryEquipment,
};
const ModelGetter PhotoModels[] = {&KAVDocumentModels::modelEntryPhoto1, &KAVDocumentModels::modelEntryPhoto2,
                                   &KAVDocumentModels::modelEntryPhoto3, &KAVDocumentModels::modelEntryPhoto4,
                                   &KAVDocumentModels::modelEntryPhoto5};

QDateTime dateTimeOf(const QVariant &value)
{
    return KAVStampedReports::dateTimeOf(value);
}

// The value of the leading digits after white space and a sign, as the renumbering compares it.
int leadingValue(const QString &text, int *digitsEnd)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    const int start = i;
    while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
        ++i;
    *digitsEnd = i;
    return i > start ? text.mid(start, i - start).left(9).toInt() : 0;
}
} // namespace

struct KAVReportSynchronisation::ReportTurn {
    QHash<QString, QVariant> values; // the report row as written (without id)
    int exchangeId = 0;
    QString number;
    QString userId;
    QDateTime creation;
    QDate inspectionDate;
    QTime inspectionTimeFrom;
    int exchangeAudioId = 0;
    QDateTime exchangeCreation;

    bool replacing = false;
    int localId = -1;
    QString localNumber;
    bool askRename = false;
    int highestNumber = -1;
    int highestId = -1;

    int newId = -1;
    int newRow = -1;
    bool rowWritten = false;
    QString writtenNumber;
    int newAudioId = 0;
    IdMap imageIds;
    IdMap deficiencyIds;
};

bool KAVReportSynchronisation::importReports(QSqlDatabase exchangeDb, const QString &filePath, int totalReports,
                                             int reportsBefore, int *reportsInFile, const QDateTime &exchangeCreation)
{
    *reportsInFile = 0;
    QSqlQuery query(exchangeDb);
    query.setForwardOnly(true);
    KAVAllEntryTableModel *reports = document->models().modelEntryAll();
    if (!query.exec(EntryQuery) || !reports) {
        box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
            tr("Die Datei\n%1\n enthält keinen gültigen Bericht.\n%2").arg(filePath, query.lastError().text()));
        return true;
    }
    if (!query.isActive())
        return false;

    // The reports of the file are written in one transaction of the diary, each behind a
    // savepoint: a report that fails or is cancelled is taken back alone. The models keep what
    // was written as pending rows and read the file once the transaction ended.
    if (!document->transactions().begin()) {
        document->transactions().rollback();
        box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
            tr("Die Änderungen konnten nicht in die Datei geschrieben werden."));
        return true;
    }
    reports->holdDateUpdates(true);
    carryHighestReport(true);
    QList<KAVSqlTableModel *> written;
    QList<int> newReports;
    QSet<int> writtenIds;
    QSet<int> alreadyThere;
    // Indexes into m_results.
    QList<int> importedHere;
    QList<QPair<int, QList<DocumentRemap>>> relinks;
    bool transactionLost = false;
    QHash<QString, QString> richTexts;

    const auto record = [&](const QString &number, const QString &newNumber, const QString &userId, bool replaced,
                            KAVReportSynchronisationResult::Status status, const QString &reason = QString()) {
        m_results.append({filePath, number, newNumber, userId, replaced, status, reason});
        return m_results.size() - 1;
    };

    const int resultsBefore = m_results.size();
    while (query.next()) {
        if (cancelRequested() || m_fileDamaged)
            break;
        ++*reportsInFile;
        setProgressValue(reportsBefore + *reportsInFile - 1);
        setProgressText(tr("Baubericht %1 von %2 wird importiert ...").arg(*reportsInFile + reportsBefore).arg(totalReports));

        const QSqlRecord row = query.record();
        if (row.value(LockedField).toInt() != 0)
            continue;

        ReportTurn turn;
        turn.exchangeCreation = exchangeCreation;
        turn.exchangeId = row.value(IdField).toInt();
        for (int column = 0; column < row.count(); ++column)
            turn.values.insert(row.fieldName(column), row.value(column));
        turn.values.remove(IdField);
        for (const char *column : TextColumns) {
            const QString name = QString::fromLatin1(column);
            if (turn.values.value(name).isNull())
                turn.values.insert(name, QStringLiteral(""));
        }
        for (const char *column : ZeroColumns) {
            const QString name = QString::fromLatin1(column);
            if (turn.values.value(name).isNull())
                turn.values.insert(name, 0);
        }
        for (const QString &name : KAVDocumentModels::richTextFields())
            turn.values.insert(name, KAVDocumentModels::richTextOf(turn.values.value(name).toString(), richTexts));
        turn.inspectionDate = row.value(QStringLiteral("inspection_date")).toDate();
        turn.inspectionTimeFrom = row.value(QStringLiteral("inspection_time_from")).toTime();
        turn.values.insert(QStringLiteral("inspection_date"),
                           turn.inspectionDate.isValid() ? QVariant(turn.inspectionDate) : QVariant(QVariant::Date));
        turn.values.insert(QStringLiteral("inspection_time_from"), turn.inspectionTimeFrom.isValid()
                                                                       ? QVariant(turn.inspectionTimeFrom)
                                                                       : QVariant(QVariant::Time));
        for (const char *column : {"inspection_time_to", "env_time"}) {
            const QString name = QString::fromLatin1(column);
            const QTime time = row.value(name).toTime();
            turn.values.insert(name, time.isValid() ? QVariant(time) : QVariant(QVariant::Time));
        }
        turn.creation = dateTimeOf(row.value(CreationField));
        turn.values.insert(CreationField, turn.creation.isValid() ? QVariant(turn.creation) : QVariant(QVariant::DateTime));
        turn.values.insert(LockedField, 0);
        turn.values.insert(QStringLiteral("exported_by_app"), 0);
        turn.values.insert(ImportVersionField, exchangeCreation);
        turn.number = turn.values.value(NumberField).toString();
        // The diary stores no draft mark; the sender's, in its language, stays out.
        turn.values.insert(NumberField, KavReportNumber::withoutDraftMark(turn.number));
        turn.userId = turn.values.value(UserIdField).toString();
        turn.exchangeAudioId = turn.values.value(AudioField).toInt();

        int localRow = -1;
        turn.localId = findLocalReport(turn.exchangeId, turn.userId, turn.creation, &localRow);
        // Without a stamp and without a diary report of its id: a report this file brought in
        // before (kept after a crash, a cancel or "Später speichern" and imported again) is
        // there already and comes in no second time.
        if (!turn.creation.isValid() && turn.localId <= 0) {
            const int earlier = findReportImportedBefore(turn.values, exchangeCreation, writtenIds + alreadyThere);
            if (earlier > 0) {
                alreadyThere.insert(earlier);
                record(reports->valueById(earlier, NumberField, Qt::EditRole).toString(), QString(), turn.userId, false,
                       KAVReportSynchronisationResult::Status::SkippedAlreadyImported);
                continue;
            }
        }
        // Deleted in the diary: only a report that came from the diary (which gives none a
        // creation time) and whose id the diary has given out before.
        if (!turn.creation.isValid()) {
            QSqlQuery counter(document->connection());
            if (counter.exec(QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE id_table = 'entry'"))
                && counter.next() && counter.value(1).toInt() >= turn.exchangeId && reports->rowById(turn.exchangeId) < 0) {
                record(turn.number, QString(), QString(), false, KAVReportSynchronisationResult::Status::SkippedDeleted);
                continue;
            }
        }
        obsoleteImageIds.clear();
        obsoleteAudioIds.clear();
        documentRemaps.clear();

        turn.replacing = turn.localId > 0;
        if (turn.replacing) {
            turn.localNumber = reports->valueAt(localRow, NumberField).toString();
            if (!isNewerImportVersion(turn.localId, exchangeCreation)) {
                record(turn.localNumber, QString(), turn.userId, false, KAVReportSynchronisationResult::Status::SkippedNewerVersion);
                continue;
            }
            if (reports->valueAt(localRow, LockedField, Qt::EditRole).toBool()) {
                record(turn.localNumber, QString(), turn.userId, false, KAVReportSynchronisationResult::Status::SkippedClosed);
                continue;
            }
            // A report that this file wrote before is changed from what the file holds now.
            if (writtenIds.contains(turn.localId))
                refreshWrittenModels(written, newReports);
        }
        int highestRow = -1;
        turn.askRename = isNewerThanLastReport(turn.number, turn.inspectionDate, turn.inspectionTimeFrom,
                                               &turn.highestNumber, &highestRow);
        turn.highestId = highestRow >= 0 ? reports->valueAt(highestRow, IdField, Qt::EditRole).toInt() : -1;
        // Widening the numbers changes every report row, the ones written before too.
        if (!turn.replacing && !written.isEmpty()
            && !KavReportNumber::wideningSteps(qMax(0, turn.highestNumber), document->numbers().entryNumberDigitCount(0)).isEmpty())
            refreshWrittenModels(written, newReports);

        m_reportRefusal.clear();
        bool ok = document->transactions().setSavepoint(ReportSavepoint);
        const bool savepointSet = ok;
        ok = ok && writeReport(turn, exchangeDb, filePath);
        if (ok && !turn.replacing && turn.askRename)
            askRenumber(turn);
        if (ok && cancelRequested())
            ok = false;
        QList<KAVSqlTableModel *> models;
        if (ok) {
            models << reports;
            if (!turn.replacing)
                models << document->models().modelKav();
            // A new report's rows went straight into the tables; a replaced one's are in its models.
            for (int i = 0; turn.replacing && i < int(std::size(SubmitOrder)); ++i) {
                KAVSqlTableModel *model = (document->models().*SubmitOrder[i])(turn.newId);
                if (model->isDirty())
                    models << model;
            }
        }
        for (KAVSqlTableModel *model : qAsConst(models)) {
            if (ok && !model->writePendingRows())
                ok = false;
        }
        for (int i = 0; ok && i < obsoleteImageIds.size(); ++i) {
            QSqlQuery remove(document->connection());
            remove.prepare(QStringLiteral("DELETE FROM image WHERE id = :id"));
            remove.bindValue(QStringLiteral(":id"), obsoleteImageIds.at(i));
            ok = remove.exec();
        }
        for (int i = 0; ok && i < obsoleteAudioIds.size(); ++i) {
            QSqlQuery remove(document->connection());
            remove.prepare(QStringLiteral("DELETE FROM audio WHERE id = :id"));
            remove.bindValue(QStringLiteral(":id"), obsoleteAudioIds.at(i));
            ok = remove.exec();
        }
        ok = ok && document->transactions().releaseSavepoint(ReportSavepoint);
        if (!ok) {
            // The statement that failed was the last one; going back would replace its message.
            const QString reason =
                m_reportRefusal.isEmpty() ? ovx::lastFailure(document->connection()) : m_reportRefusal;
            if (!savepointSet || !document->transactions().rollbackToSavepoint(ReportSavepoint)) {
                // Without a savepoint to go back to, nothing of the file's transaction can stay.
                transactionLost = true;
                document->transactions().rollback();
            }
            reloadReportModels(turn.replacing ? turn.localId : -1);
            if (m_cancelled)
                break;
            if (!turn.rowWritten)
                record(turn.number, turn.replacing ? turn.localNumber : QString(), turn.userId, turn.replacing,
                       KAVReportSynchronisationResult::Status::DatabaseError, reason);
            else
                record(turn.number, turn.writtenNumber, turn.userId, false, KAVReportSynchronisationResult::Status::DatabaseError, reason);
            if (transactionLost)
                break;
            continue;
        }
        for (KAVSqlTableModel *model : qAsConst(models)) {
            model->keepWrittenRows();
            if (!written.contains(model) && (turn.replacing || model == reports || model == document->models().modelKav()))
                written << model;
        }
        if (!turn.replacing)
            newReports << turn.newId;
        writtenIds.insert(turn.newId);
        // The row written stays where it was put unless the model was read again meanwhile.
        const int newRow = reports->valueAt(turn.newRow, IdField, Qt::EditRole).toInt() == turn.newId
                               ? turn.newRow
                               : reports->rowById(turn.newId);
        if (!turn.replacing)
            noteAppendedReport(newRow);
        importedHere << record(turn.number, reports->valueAt(newRow, NumberField).toString(), turn.userId, false,
                               KAVReportSynchronisationResult::Status::Imported);
        if (turn.replacing)
            relinks.append(qMakePair(turn.newId, documentRemaps));
    }

    // The file's check ran beside the run: nothing of a damaged file is kept, nor reported as met.
    const bool damaged = !fileIntact();
    bool committed = false;
    QString commitFailure;
    if (!transactionLost && damaged) {
        document->transactions().rollback();
    } else if (!transactionLost) {
        committed = document->transactions().end();
        commitFailure = committed ? QString() : ovx::lastFailure(document->connection());
        if (!committed && document->transactions().depth() == 0)
            QSqlQuery(document->connection()).exec(QStringLiteral("ROLLBACK TRANSACTION"));
    }
    if (!committed) {
        for (const int index : qAsConst(importedHere)) {
            m_results[index].status = KAVReportSynchronisationResult::Status::DatabaseError;
            m_results[index].reason = commitFailure;
        }
        relinks.clear();
        reloadReportModels(-1);
    }
    if (damaged) {
        m_results.erase(m_results.begin() + resultsBefore, m_results.end());
        importedHere.clear();
    }
    refreshWrittenModels(written, newReports, committed);
    carryHighestReport(false);
    reports->holdDateUpdates(false);
    for (const auto &relink : qAsConst(relinks)) {
        documentRemaps = relink.second;
        relinkDocuments(relink.first);
    }
    documentRemaps.clear();
    setProgressValue(reportsBefore + *reportsInFile);
    return damaged;
}

void KAVReportSynchronisation::refreshWrittenModels(QList<KAVSqlTableModel *> &written, QList<int> &newReports,
                                                    bool committed)
{
    for (KAVSqlTableModel *model : qAsConst(written)) {
        // After the commit the rows written are the file's: they count as read without
        // reading every report again.
        if (committed)
            model->settleKeptRows();
        else
            model->select();
        model->fetchAll();
    }
    written.clear();
    for (const int entryId : qAsConst(newReports))
        document->models().dropEntryModels(entryId);
    newReports.clear();
}

bool KAVReportSynchronisation::writeReport(ReportTurn &turn, QSqlDatabase exchangeDb, const QString &filePath)
{
    KAVAllEntryTableModel *reports = document->models().modelEntryAll();
    if (turn.replacing)
        removeReplacedReport(turn);

    // The number width: widened before the number after 999 or 9999 could be needed. A new
    // report needs a number; a replaced one keeps its own, even at the highest number.
    const int highest = qMax(0, turn.highestNumber);
    if (!turn.replacing && KavReportNumber::exceedsLimit(highest)) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Critical;
        request.title = tr("Bauberichtnummer ungültig ");
        request.text = tr("Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.\n"
                          "Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.");
        ask(request);
        return false;
    }
    // The notice names the report being imported, with the number it gets in the wider diary.
    for (const int width : KavReportNumber::wideningSteps(highest, document->numbers().entryNumberDigitCount(0)))
        document->numbers().widenEntryNumbers(
            width, KavReportNumber::widened(turn.values.value(NumberField).toString(), width));
    // A new report's number takes the width of a widened diary, as every number in it has.
    const int width = document->numbers().entryNumberDigitCount(0);
    if (!turn.replacing && width > KavReportNumber::MinWidth)
        turn.values.insert(NumberField, KavReportNumber::widened(turn.values.value(NumberField).toString(), width));

    if (turn.replacing) {
        turn.newId = turn.localId;
        turn.newRow = reports->rowById(turn.localId);
        bool ok = turn.newRow >= 0;
        for (auto it = turn.values.constBegin(); ok && it != turn.values.constEnd(); ++it) {
            if (it.key() != NumberField)
                ok = reports->setValueAt(turn.newRow, it.key(), it.value());
        }
        if (!ok)
            return false;
    } else {
        turn.newRow = reports->appendRow(turn.values);
        if (turn.newRow < 0)
            return false;
        turn.newId = reports->valueAt(turn.newRow, IdField, Qt::EditRole).toInt();
        if (turn.newId <= 0)
            return false;
        document->models().modelKav()->setValueById(ProjectRowId, QStringLiteral("entrycounter"), turn.newId);
    }
    turn.rowWritten = true;
    turn.writtenNumber = reports->valueAt(turn.newRow, NumberField).toString();
    return copyReportRows(turn, exchangeDb, filePath);
}

bool KAVReportSynchronisation::copyReportRows(ReportTurn &turn, QSqlDatabase exchangeDb, const QString &filePath)
{
    // The rows of a new report go straight into the tables (its models, which no view shows,
    // are not built); a replaced report's rows go through its models, which hold its removals.
    m_rowsIntoTables = !turn.replacing;
    const bool ok = copyReportRowsInto(turn, exchangeDb, filePath);
    m_rowsIntoTables = false;
    return ok;
}

bool KAVReportSynchronisation::copyReportRowsInto(ReportTurn &turn, QSqlDatabase exchangeDb, const QString &filePath)
{
    KAVAllEntryTableModel *reports = document->models().modelEntryAll();
    const int newId = turn.newId;
    const int exchangeId = turn.exchangeId;
    if (turn.exchangeAudioId > 0) {
        turn.newAudioId = importAudio(turn.exchangeAudioId, exchangeDb, filePath);
        if (turn.newAudioId <= 0 || !reports->setValueAt(turn.newRow, AudioField, turn.newAudioId))
            return false;
    }
    if (cancelRequested() || importAttendees(newId, exchangeId, exchangeDb, filePath) < 0)
        return false;
    WorkforcePairs pairs;
    if (importWorkforce(newId, exchangeId, exchangeDb, filePath, pairs) < 0)
        return false;
    bool timesOk = true;
    for (const auto &pair : qAsConst(pairs)) {
        if (importTimeRecording(pair.first, pair.second, newId, exchangeId, exchangeDb, filePath) < 0)
            timesOk = false;
    }
    int delays = 0, obstructions = 0, acceptances = 0, directives = 0, auxiliaries = 0;
    int photoCounts[5];
    if (!timesOk || cancelRequested()
        || importProgress(newId, exchangeId, exchangeDb, filePath, delays, obstructions, acceptances,
                          turn.deficiencyIds) != 0
        || importImages(exchangeId, exchangeDb, filePath, turn.imageIds) != 0 || cancelRequested()
        || importPhotos(newId, exchangeId, exchangeDb, filePath, turn.imageIds, turn.deficiencyIds, photoCounts) != 0
        || importTasks(newId, exchangeId, exchangeDb, filePath, directives, auxiliaries) != 0
        || importConstructionMeasures(newId, exchangeId, exchangeDb, filePath) < 0
        || importConstructionMaterial(turn.replacing, newId, exchangeId, exchangeDb, filePath) < 0
        || importScheduledDeliveries(turn.replacing, newId, exchangeId, exchangeDb, filePath) < 0
        || importTelephoneNotices(newId, exchangeId, exchangeDb, filePath) < 0
        || importConcerns(newId, exchangeId, exchangeDb, filePath) < 0
        || importEquipment(newId, exchangeId, exchangeDb, filePath) < 0)
        return false;

    // The photos of each category are numbered 1, 2, 3 ... in their order (rows written straight
    // into the table were numbered so).
    for (int i = 0; turn.replacing && i < int(std::size(PhotoModels)); ++i) {
        const ModelGetter getter = PhotoModels[i];
        KAVSqlTableModel *photos = (document->models().*getter)(newId);
        int pos = 0;
        for (int row = 0; row < photos->rowCount(); ++row) {
            if (photos->isPendingRemoval(row))
                continue;
            ++pos;
            if (photos->valueAt(row, PosField, Qt::EditRole).toInt() != pos && !photos->setValueAt(row, PosField, pos))
                return false;
        }
    }
    return true;
}

void KAVReportSynchronisation::removeReplacedReport(ReportTurn &turn)
{
    const int localId = turn.localId;
    // Attached documents of the report, to be linked to its new rows afterwards.
    documentRemaps.clear();
    for (const ModelGetter getter : {&KAVDocumentModels::modelEntryConstructionmaterial, &KAVDocumentModels::modelEntryScheduleddelivery}) {
        KAVSqlTableModel *model = (document->models().*getter)(localId);
        model->fetchAll();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString name = model->valueAt(row, DocumentField).toString();
            if (!name.isEmpty())
                documentRemaps.append({localId, model->valueAt(row, IdField, Qt::EditRole).toInt(), model->tableName(), name});
        }
    }
    for (const ModelGetter getter : SubmitOrder) {
        KAVSqlTableModel *model = (document->models().*getter)(localId);
        model->fetchAll();
        bool photos = false;
        for (const ModelGetter photoGetter : PhotoModels)
            photos = photos || photoGetter == getter;
        if (!photos) {
            if (model->rowCount() > 0)
                model->removeRows(0, model->rowCount());
            continue;
        }
        for (int row = model->rowCount() - 1; row >= 0; --row) {
            const int imageId = model->valueAt(row, PhotoImageField, Qt::EditRole).toInt();
            // A picture that a photo of another report shows stays.
            QSqlQuery users(document->connection());
            users.prepare(QStringLiteral("SELECT count(*) FROM entry_photo WHERE photo_image_id = :image AND entry_id <> :entry"));
            users.bindValue(QStringLiteral(":image"), imageId);
            users.bindValue(QStringLiteral(":entry"), localId);
            const bool usedElsewhere = !users.exec() || !users.next() || users.value(0).toInt() > 0;
            model->removeRows(row, 1);
            if (imageId > 0 && !usedElsewhere && !obsoleteImageIds.contains(imageId))
                obsoleteImageIds.append(imageId);
        }
    }
    const int audioId = document->models().modelEntryAll()->valueById(localId, AudioField, Qt::EditRole).toInt();
    if (audioId > 0)
        obsoleteAudioIds.append(audioId);
}

void KAVReportSynchronisation::reloadReportModels(int entryId)
{
    const auto reload = [](KAVSqlTableModel *model) {
        if (!model)
            return;
        model->revertAll();
        model->select();
        model->fetchAll();
    };
    reload(document->models().modelEntryAll());
    reload(document->models().modelKav());
    if (entryId > 0) {
        for (const ModelGetter getter : SubmitOrder)
            reload((document->models().*getter)(entryId));
    }
}

void KAVReportSynchronisation::askRenumber(ReportTurn &turn)
{
    KAVAllEntryTableModel *reports = document->models().modelEntryAll();
    const int highestRow = reports->rowById(turn.highestId);
    if (highestRow < 0)
        return;
    const QString newNumber =
        KavReportNumber::padded(turn.highestNumber + 1, qMax(1, document->numbers().entryNumberDigitCount(highestRow)));
    bool rename = false;
    if (renumberForAll) {
        rename = renumberAnswer;
    } else {
        renumberForAll = false;
        ovx::Message request;
        request.icon = ovx::BoxIcon::Question;
        request.title = tr("Baubericht-Synchronisation");
        request.text = tr("Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten "
                          "Bauberichts-Nummer: %2.\nSoll er fortlaufend nummeriert und in %3 umbenannt werden?")
                           .arg(trimReportNumber(turn.number), document->numbers().entryNumberText(highestRow), newNumber);
        request.buttons = ovx::BoxButton::None;
        request.customButtons = QStringList{tr("Baubericht umbenennen"), tr("Nein")};
        request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
        request.defaultCustomButton = 0;
        request.checkBoxText = tr("Alle weiteren genauso behandeln");
        const ovx::Reply answer = ask(request);
        slotRenameCheckboxStateChanged(answer.checkBoxChecked ? Qt::Checked : Qt::Unchecked);
        rename = answer.customButton == 0;
        if (renumberForAll)
            renumberAnswer = rename;
    }
    if (!rename)
        return;
    reports->setValueAt(turn.newRow, NumberField, newNumber);
    document->numbers().updateEntryDraftMark(turn.newRow);
}

int KAVReportSynchronisation::findLocalReport(int exchangeId, const QString &userId, const QDateTime &creationDate,
                                              int *row)
{
    *row = -1;
    KAVAllEntryTableModel *reports = document->models().modelEntryAll();
    if (!reports)
        return -1;
    if (creationDate.isValid()) {
        // A stamped report matches the first diary report of the same author and creation time.
        *row = m_stampedReports.firstRow(reports, userId, creationDate);
        return *row < 0 ? -1 : reports->cellValue(*row, reports->fieldIndex(IdField)).toInt();
    }
    // An unstamped one matches by id a diary report that carries no stamp either.
    reports->fetchAll();
    const int userColumn = reports->fieldIndex(UserIdField);
    const int creationColumn = reports->fieldIndex(CreationField);
    const int idColumn = reports->fieldIndex(IdField);
    const int rows = reports->rowCount();
    for (int r = 0; r < rows; ++r) {
        const int id = reports->cellValue(r, idColumn).toInt();
        if (id != exchangeId)
            continue;
        const QString rowUser = reports->cellValue(r, userColumn).toString();
        const bool stamped = !rowUser.isEmpty() && dateTimeOf(reports->cellValue(r, creationColumn)).isValid();
        if (!stamped) {
            *row = r;
            return id;
        }
    }
    return -1;
}

int KAVReportSynchronisation::findReportImportedBefore(const QHash<QString, QVariant> &values,
                                                       const QDateTime &exchangeCreation, const QSet<int> &skipped)
{
    KAVAllEntryTableModel *reports = document->models().modelEntryAll();
    if (!reports || !exchangeCreation.isValid())
        return -1;
    reports->fetchAll();
    const auto dateOf = [](const QVariant &value) {
        return value.userType() == QMetaType::QDate ? value.toDate()
                                                     : QDate::fromString(value.toString().trimmed().left(10), Qt::ISODate);
    };
    const auto timeOf = [](const QVariant &value) {
        return value.userType() == QMetaType::QTime ? value.toTime()
                                                     : QTime::fromString(value.toString().trimmed(), Qt::ISODateWithMs);
    };
    const int importColumn = reports->fieldIndex(ImportVersionField);
    const int creationColumn = reports->fieldIndex(CreationField);
    const int idColumn = reports->fieldIndex(IdField);
    const int rows = reports->rowCount();
    for (int r = 0; r < rows; ++r) {
        if (dateTimeOf(reports->cellValue(r, importColumn)) != exchangeCreation
            || dateTimeOf(reports->cellValue(r, creationColumn)).isValid())
            continue;
        const int id = reports->cellValue(r, idColumn).toInt();
        if (skipped.contains(id))
            continue;
        const auto value = [reports, r](const char *field) {
            return reports->valueAt(r, QString::fromLatin1(field), Qt::EditRole);
        };
        bool same = dateOf(value("inspection_date")) == dateOf(values.value(QStringLiteral("inspection_date")));
        for (const char *field : {"inspection_time_from", "inspection_time_to", "env_time"})
            same = same && timeOf(value(field)) == timeOf(values.value(QString::fromLatin1(field)));
        // The number may have been renumbered on the way in; the author is empty on both sides.
        // The deficiencies text is compared as the diary keeps it once opened again.
        for (const char *field : TextColumns) {
            if (qstrcmp(field, "number") != 0 && qstrcmp(field, "user_id") != 0 && qstrcmp(field, "deficiencies") != 0)
                same = same && value(field).toString() == values.value(QString::fromLatin1(field)).toString();
        }
        for (const char *field : {"construction_material_sample", "print_notice", "print_telephone_notice"})
            same = same && value(field).toInt() == values.value(QString::fromLatin1(field)).toInt();
        if (same && hasDeficienciesText(id, value("deficiencies").toString(),
                                        values.value(QStringLiteral("deficiencies")).toString()))
            return id;
    }
    return -1;
}

bool KAVReportSynchronisation::hasDeficienciesText(int entryId, const QString &stored, const QString &imported)
{
    if (stored == imported)
        return true;
    // Opening a diary moves the text into a defect of its report and empties the field.
    if (!stored.isEmpty() || imported.isEmpty())
        return false;
    QSqlQuery query(document->connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT 1 FROM entry_progress WHERE entry_id = :id AND type = 4 AND description = :text "
                                 "LIMIT 1"));
    query.bindValue(QStringLiteral(":id"), entryId);
    query.bindValue(QStringLiteral(":text"), imported);
    return query.exec() && query.next();
}

bool KAVReportSynchronisation::isNewerImportVersion(int localId, const QDateTime &exchangeCreation)
{
    const QDateTime imported = dateTimeOf(document->models().modelEntryAll()->valueById(localId, ImportVersionField, Qt::EditRole));
    return !(imported.isValid() && exchangeCreation < imported);
}

bool KAVReportSynchronisation::isNewerThanLastReport(const QString &number, const QDate &inspectionDate,
                                                     const QTime &inspectionTimeFrom, int *highestNumber,
                                                     int *highestRow)
{
    QChar highestLetter;
    KAVAllEntryTableModel *reports = document->models().modelEntryAll();
    // The carried report holds only while its row still bears the number it was found with.
    bool carried = m_carryHighest && m_highest.known && reports;
    if (carried && m_highest.row < 0) {
        reports->fetchAll();
        carried = reports->rowCount() == 0;
    } else if (carried) {
        const QString stored = m_highest.row < reports->rowCount()
                                   ? reports->valueAt(m_highest.row, NumberField).toString()
                                   : QString();
        carried = !stored.isNull() && KavReportNumber::value(stored) == m_highest.number
                  && KavReportNumber::indexLetter(stored) == m_highest.letter;
    }
    if (carried) {
        *highestRow = m_highest.row;
        *highestNumber = m_highest.number;
        highestLetter = m_highest.letter;
    } else {
        *highestRow = document->numbers().highestEntry(*highestNumber, highestLetter);
        if (*highestRow < 0)
            *highestNumber = -1;
        if (m_carryHighest && reports)
            m_highest = HighestReport{true, *highestRow, *highestNumber, highestLetter};
    }
    int digitsEnd = 0;
    const int n = leadingValue(number, &digitsEnd);
    if (n > *highestNumber)
        return false;
    if (n == *highestNumber) {
        const QChar importedLetter = digitsEnd < number.size() && number.at(digitsEnd).isLetter() ? number.at(digitsEnd)
                                                                                               : QChar();
        if (highestLetter.isNull() && !importedLetter.isNull())
            return false;
        if (!highestLetter.isNull() && !importedLetter.isNull() && highestLetter < importedLetter)
            return false;
    }
    if (*highestRow < 0)
        return false;
    const QDate highestDate = reports->valueAt(*highestRow, QStringLiteral("inspection_date"), Qt::EditRole).toDate();
    const QTime highestTime = reports->valueAt(*highestRow, QStringLiteral("inspection_time_from"), Qt::EditRole).toTime();
    // A null date or time counts as earlier than every other.
    const auto dateLess = [](const QDate &a, const QDate &b) { return !b.isValid() ? false : (!a.isValid() || a < b); };
    const auto timeLess = [](const QTime &a, const QTime &b) { return !b.isValid() ? false : (!a.isValid() || a < b); };
    if (dateLess(highestDate, inspectionDate))
        return true;
    if (dateLess(inspectionDate, highestDate))
        return false;
    return !timeLess(inspectionTimeFrom, highestTime);
}

void KAVReportSynchronisation::carryHighestReport(bool on)
{
    for (const QMetaObject::Connection &connection : qAsConst(m_highestConnections))
        QObject::disconnect(connection);
    m_highestConnections.clear();
    m_highest = HighestReport();
    m_carryHighest = false;
    KAVAllEntryTableModel *reports = document->models().modelEntryAll();
    if (!on || !reports)
        return;
    m_carryHighest = true;
    const auto forget = [this]() { m_highest = HighestReport(); };
    m_highestConnections << connect(reports, &QAbstractItemModel::modelReset, this, forget);
    m_highestConnections << connect(reports, &QAbstractItemModel::layoutChanged, this, forget);
    m_highestConnections << connect(reports, &QAbstractItemModel::rowsRemoved, this, forget);
    m_highestConnections << connect(reports, &QAbstractItemModel::rowsMoved, this, forget);
    // Rows added anywhere but at the end change the rows after them.
    m_highestConnections << connect(reports, &QAbstractItemModel::rowsInserted, this,
                                    [this, reports](const QModelIndex &, int, int last) {
                                        if (last + 1 != reports->rowCount())
                                            m_highest = HighestReport();
                                    });
}

void KAVReportSynchronisation::noteAppendedReport(int row)
{
    KAVAllEntryTableModel *reports = document->models().modelEntryAll();
    if (!m_carryHighest || !m_highest.known || !reports)
        return;
    // Only a row behind every other one can be taken on as the scan would take it.
    if (row < 0 || row + 1 != reports->rowCount() || row <= m_highest.row) {
        m_highest = HighestReport();
        return;
    }
    const QString number = reports->valueAt(row, NumberField).toString();
    const int value = KavReportNumber::value(number);
    const QChar letter = KavReportNumber::indexLetter(number);
    if (value > m_highest.number
        || (value == m_highest.number && !letter.isNull() && (m_highest.letter.isNull() || m_highest.letter < letter))) {
        m_highest.row = row;
        m_highest.number = value;
        m_highest.letter = letter;
    }
}

void KAVReportSynchronisation::relinkDocuments(int newId)
{
    const QString path = KavDocuments::documentsPath(document->filepath());
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    KavDocuments::Connection connection(path);
    if (!connection.isOpen())
        return;
    QSqlDatabase db = connection.database();
    const auto report = [this](const QSqlQuery &query) {
        if (query.lastError().type() != QSqlError::NoError)
            ovx::warning(userPort(), QCoreApplication::translate("OvxSqlError", "Datenbankfehler"),
                         databaseErrorText(tr("Die Dokumente des importierten Berichts konnten nicht zugeordnet "
                                              "werden."),
                                           query.lastError()));
    };
    const auto run = [&](const QString &sql, const QVariantMap &values) {
        QSqlQuery query(db);
        query.prepare(sql);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            query.bindValue(it.key(), it.value());
        query.exec();
        report(query);
        return query;
    };
    const auto modelRowWith = [&](const QString &table, int entryId, const QString &documentName) -> int {
        KAVSqlTableModel *model = table == QLatin1String("entry_constructionmaterial")
                                      ? document->models().modelEntryConstructionmaterial(entryId)
                                      : document->models().modelEntryScheduleddelivery(entryId);
        model->fetchAll();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->valueAt(row, DocumentField).toString() == documentName
                && model->valueAt(row, QStringLiteral("entry_id"), Qt::EditRole).toInt() == newId)
                return model->valueAt(row, IdField, Qt::EditRole).toInt();
        }
        return -1;
    };
    const QVariantMap deleted{{QStringLiteral(":status1"), KavDocuments::SavedDeleted},
                              {QStringLiteral(":status2"), KavDocuments::AddedDeleted}};
    run(QStringLiteral("UPDATE documents SET orig_record_id = record_id, orig_entry_id = entry_id WHERE (status = "
                       ":status1 OR status = :status2) AND orig_record_id = -1 AND orig_entry_id = -1;"),
        deleted);
    {
        QSqlQuery rows = run(QStringLiteral("SELECT id, entry_id, tablename, documentname, record_id FROM documents "
                                            "WHERE status = :status1 OR status = :status2;"),
                             deleted);
        QList<QVariantList> found;
        while (rows.next())
            found.append({rows.value(0), rows.value(1), rows.value(2), rows.value(3)});
        for (const QVariantList &documentRow : qAsConst(found)) {
            const QString table = documentRow.at(2).toString();
            // Only these two tables have attached documents.
            if (table != QLatin1String("entry_constructionmaterial") && table != QLatin1String("entry_scheduleddelivery"))
                continue;
            const int rowId = modelRowWith(table, documentRow.at(1).toInt(), documentRow.at(3).toString());
            if (rowId > -1 && newId > -1)
                run(QStringLiteral("UPDATE documents SET record_id = :newid, entry_id = :newentryId, status = :status "
                                   "WHERE id = :id;"),
                    {{QStringLiteral(":newid"), rowId},
                     {QStringLiteral(":newentryId"), newId},
                     {QStringLiteral(":status"), KavDocuments::Saved},
                     {QStringLiteral(":id"), documentRow.at(0)}});
        }
    }
    for (const DocumentRemap &remap : qAsConst(documentRemaps)) {
        const QVariantMap keys{{QStringLiteral(":tablename"), remap.tableName},
                               {QStringLiteral(":id"), remap.rowId},
                               {QStringLiteral(":entryId"), remap.entryId},
                               {QStringLiteral(":documentname"), remap.documentName}};
        run(QStringLiteral("UPDATE documents SET orig_record_id = record_id, orig_entry_id = entry_id WHERE tablename = "
                           ":tablename AND record_id = :id AND entry_id = :entryId AND documentname = :documentname "
                           "AND orig_record_id = -1 AND orig_entry_id = -1;"),
            keys);
        const int rowId = modelRowWith(remap.tableName, remap.entryId, remap.documentName);
        if (rowId >= 0 && newId >= 0) {
            QVariantMap values = keys;
            values.insert(QStringLiteral(":newid"), rowId);
            values.insert(QStringLiteral(":newentryId"), newId);
            run(QStringLiteral("UPDATE documents SET record_id = :newid, entry_id = :newentryId WHERE tablename = "
                               ":tablename AND record_id = :id AND entry_id = :entryId AND documentname = :documentname;"),
                values);
        } else {
            KavDocuments::setDocumentStatus(db, remap.tableName, remap.rowId, KavDocuments::SavedDeleted);
        }
    }
    // A name that no documents row holds is no attached document: the row loses it.
    for (const ModelGetter getter : {&KAVDocumentModels::modelEntryConstructionmaterial, &KAVDocumentModels::modelEntryScheduleddelivery}) {
        KAVSqlTableModel *model = (document->models().*getter)(newId);
        model->fetchAll();
        bool changed = false;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString name = model->valueAt(row, DocumentField).toString();
            if (name.isEmpty())
                continue;
            QSqlQuery query = run(QStringLiteral("SELECT id FROM documents WHERE tablename = :tablename AND record_id = "
                                                 ":recorId AND documentname = :documentname;"),
                                  {{QStringLiteral(":tablename"), model->tableName()},
                                   {QStringLiteral(":recorId"), model->valueAt(row, IdField, Qt::EditRole)},
                                   {QStringLiteral(":documentname"), name}});
            if (query.isActive() && !query.next()) {
                model->setValueAt(row, DocumentField, QStringLiteral(""));
                changed = true;
            }
        }
        if (changed)
            model->submitAllFetched();
    }
}
