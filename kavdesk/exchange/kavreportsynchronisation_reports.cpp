// The report import: every report of an exchange file is matched with the diary by its stamp
// (author and creation time), then added, replaced or left out. The reports of one file are
// written in one transaction of the diary, each behind a savepoint: a report's row, its
// category rows, pictures and dictation go in together or not at all, and a report that fails
// or is cancelled leaves the diary as it was before it, but for the numbers widened for it
// under their notice. Every row goes straight into its table by a statement prepared once;
// what a report must be checked against (its diary report, the file's earlier reports, the
// highest number) is looked up in an index of the diary's reports kept along the run, and the
// rows of one report in either file through keys by report. The id counters are written once
// before the commit; the models read the diary again once, when the run ended.
#include "kavreportsynchronisation.h"

#include "kavexchangerow.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavdocumentsdb.h"
#include "kavreportnumber.h"
#include "kavsqltablemodel.h"
#include "ovxdates.h"
#include "ovxsqlerror.h"
#include "ovxsqlite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include <iterator>

namespace {
const QString IdField = QStringLiteral("id");
const QString EntryIdField = QStringLiteral("entry_id");
const QString NumberField = QStringLiteral("number");
const QString LockedField = QStringLiteral("locked");
const QString UserIdField = QStringLiteral("user_id");
const QString CreationField = QStringLiteral("creation_date");
const QString ImportVersionField = QStringLiteral("import_version");
const QString AudioField = QStringLiteral("progress_audio_id");
const QString DocumentField = QStringLiteral("document");
const QString PhotoImageField = QStringLiteral("photo_image_id");
const QString DeficienciesField = QStringLiteral("deficiencies");
const QString DateField = QStringLiteral("inspection_date");
const QString TimeFromField = QStringLiteral("inspection_time_from");
constexpr int ProjectRowId = 1;
const QString ReportSavepoint = QStringLiteral("exchange_report");
const QString PhotoTable = QStringLiteral("entry_photo");
const QString MaterialTable = QStringLiteral("entry_constructionmaterial");
const QString DeliveryTable = QStringLiteral("entry_scheduleddelivery");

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

// The rows of a report in the diary's report tables, each with the condition of the rows the
// report's category models hold (a row of another type belongs to none and stays).
const struct {
    const char *table;
    const char *kinds;
} ReportTables[] = {
    {"entry_attendee", nullptr},
    {"entry_workforce", nullptr},
    {"entry_time_recording", nullptr},
    {"entry_progress", "type IN (1, 2, 3, 4)"},
    {"entry_photo", "type IN (1, 2, 3, 4, 5)"},
    {"entry_task", "type IN (1, 2)"},
    {"entry_constructionmeasure", nullptr},
    {"entry_constructionmaterial", nullptr},
    {"entry_scheduleddelivery", nullptr},
    {"entry_telephone_notice", nullptr},
    {"entry_concern", nullptr},
    {"entry_equipment", nullptr},
};

// The category models of a report.
using ModelGetter = KAVSqlTableModel *(KAVDocumentModels::*)(int);
const ModelGetter CategoryModels[] = {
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

QDateTime dateTimeOf(const QVariant &value)
{
    return KAVDiaryReports::dateTimeOf(value);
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
    KAVExchangeRow exchangeRow;      // the report row as the file holds it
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
    bool rowWritten = false;
    QString writtenNumber;
    int newAudioId = 0;
    IdMap imageIds;
    IdMap deficiencyIds;
};

bool KAVReportSynchronisation::readReport(ReportTurn &turn, const KAVExchangeRow &row,
                                          KAVDocumentModels::RichTexts &richTexts) const
{
    turn.exchangeRow = row;
    // The file's values by column name, looked up in them from here on (not in the row, which
    // finds a name by comparing it with every column's).
    turn.values.reserve(row.count() + 4);
    for (int column = 0; column < row.count(); ++column)
        turn.values.insert(row.fieldName(column), row.value(column));
    const QVariant locked = turn.values.value(LockedField);
    turn.exchangeId = turn.values.take(IdField).toInt();
    for (const char *column : TextColumns) {
        const QString name = QString::fromLatin1(column);
        auto value = turn.values.find(name);
        if (value == turn.values.end())
            turn.values.insert(name, QStringLiteral(""));
        else if (value->isNull())
            *value = QStringLiteral("");
    }
    for (const char *column : ZeroColumns) {
        const QString name = QString::fromLatin1(column);
        auto value = turn.values.find(name);
        if (value == turn.values.end())
            turn.values.insert(name, 0);
        else if (value->isNull())
            *value = 0;
    }
    for (const QString &name : KAVDocumentModels::richTextFields()) {
        QVariant &value = turn.values[name];
        value = richTexts.of(value.toString());
    }
    QVariant &date = turn.values[DateField];
    turn.inspectionDate = date.toDate();
    date = turn.inspectionDate.isValid() ? QVariant(turn.inspectionDate) : QVariant(QVariant::Date);
    for (const QString &name : {TimeFromField, QStringLiteral("inspection_time_to"), QStringLiteral("env_time")}) {
        QVariant &value = turn.values[name];
        const QTime time = value.toTime();
        if (name == TimeFromField)
            turn.inspectionTimeFrom = time;
        value = time.isValid() ? QVariant(time) : QVariant(QVariant::Time);
    }
    QVariant &creation = turn.values[CreationField];
    turn.creation = dateTimeOf(creation);
    creation = turn.creation.isValid() ? QVariant(turn.creation) : QVariant(QVariant::DateTime);
    turn.values.insert(LockedField, 0);
    turn.values.insert(QStringLiteral("exported_by_app"), 0);
    turn.values.insert(ImportVersionField, turn.exchangeCreation);
    turn.number = turn.values.value(NumberField).toString();
    // The diary stores no draft mark; the sender's, in its language, stays out.
    turn.values.insert(NumberField, KavReportNumber::withoutDraftMark(turn.number));
    turn.userId = turn.values.value(UserIdField).toString();
    turn.exchangeAudioId = turn.values.value(AudioField).toInt();
    return locked.toInt() == 0;
}

QSqlQuery *KAVReportSynchronisation::diaryStatement(const QString &sql)
{
    return document->transactions().statements().prepared(document->connection(), sql);
}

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
    // savepoint: a report that fails or is cancelled is taken back alone. What the user left
    // pending in the report list and the project row is written with them, as the models are
    // read again from the diary at the end.
    const auto writePending = [](KAVSqlTableModel *model) { return !model || !model->isDirty() || model->writePendingRows(); };
    // Rows the list held pending are written with the run: the list then reads every row again.
    const bool listWasPending = reports->isDirty();
    m_numbersWidenedTo = 0;
    if (!document->transactions().begin() || !writePending(reports) || !writePending(document->models().modelKav())
        || !m_diaryReports.read(document->connection())) {
        document->transactions().rollback();
        box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
            tr("Die Änderungen konnten nicht in die Datei geschrieben werden."));
        return true;
    }
    // The rows of every report table of the file are read once, in the order of its reports.
    QString cursorError;
    if (!openReportRowCursors(exchangeDb, &cursorError)) {
        closeReportRowCursors();
        document->transactions().rollback();
        box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
            tr("Die Datei\n%1\n enthält keinen gültigen Bericht.\n%2").arg(filePath, cursorError));
        return true;
    }
    m_holdIds = true;
    m_nextIds.clear();
    m_idsDrawn.clear();
    reports->holdDateUpdates(true);
    QSet<int> writtenIds;
    QSet<int> alreadyThere;
    QList<int> replacedIds;
    bool wroteAny = false;
    // Indexes into m_results.
    QList<int> importedHere;
    QList<QPair<int, QList<DocumentRemap>>> relinks;
    bool transactionLost = false;
    // Why the file's transaction was lost, for the reports it took with it.
    QString lostBecause;
    // The id of the last new report written, the project row's count of reports.
    int lastNewId = 0;
    KAVDocumentModels::RichTexts richTexts(KAVDocumentModels::TextSource::ExchangeFile);

    const auto record = [&](const QString &number, const QString &newNumber, const QString &userId, bool replaced,
                            KAVReportSynchronisationResult::Status status, const QString &reason = QString()) {
        m_results.append({filePath, number, newNumber, userId, replaced, status, reason});
        return m_results.size() - 1;
    };

    // The import version the run's reports get, as the diary reads it back.
    const QDateTime importVersion = dateTimeOf(KAVSqlTableModel::toReadValue(
        KAVSqlTableModel::toStoredValue(exchangeCreation, QVariant::DateTime), QVariant::DateTime));
    const int resultsBefore = m_results.size();
    const QStringList reportColumns = KAVExchangeRow::columnsOf(query);
    while (query.next()) {
        if (cancelRequested() || m_fileDamaged)
            break;
        ++*reportsInFile;
        reportProgress(reportsBefore + *reportsInFile - 1,
                       tr("Baubericht %1 von %2 wird importiert ...").arg(*reportsInFile + reportsBefore).arg(totalReports));

        ReportTurn turn;
        turn.exchangeCreation = exchangeCreation;
        m_reportsMet.insert(query.value(0).toInt());
        if (!readReport(turn, KAVExchangeRow(query, reportColumns), richTexts))
            continue;

        turn.localId = findLocalReport(turn.exchangeId, turn.userId, turn.creation);
        // Without a stamp and without a diary report of its id: a report this file brought in
        // before (kept after a crash, a cancel or "Später speichern" and imported again) is
        // there already and comes in no second time.
        if (!turn.creation.isValid() && turn.localId <= 0) {
            const int earlier = findReportImportedBefore(turn.values, exchangeCreation, writtenIds + alreadyThere);
            if (earlier > 0) {
                alreadyThere.insert(earlier);
                record(m_diaryReports.byId(earlier)->number, QString(), turn.userId, false,
                       KAVReportSynchronisationResult::Status::SkippedAlreadyImported);
                continue;
            }
        }
        // Deleted in the diary: only a report that came from the diary (which gives none a
        // creation time) and whose id the diary has given out before.
        if (!turn.creation.isValid() && deletedInDiary(turn.exchangeId)) {
            record(turn.number, QString(), QString(), false, KAVReportSynchronisationResult::Status::SkippedDeleted);
            continue;
        }
        obsoleteImageIds.clear();
        obsoleteAudioIds.clear();
        documentRemaps.clear();

        turn.replacing = turn.localId > 0;
        if (turn.replacing) {
            const KAVDiaryReports::Report *local = m_diaryReports.byId(turn.localId);
            turn.localNumber = local->number;
            if (!isNewerImportVersion(turn.localId, exchangeCreation)) {
                record(turn.localNumber, QString(), turn.userId, false, KAVReportSynchronisationResult::Status::SkippedNewerVersion);
                continue;
            }
            if (local->locked) {
                record(turn.localNumber, QString(), turn.userId, false, KAVReportSynchronisationResult::Status::SkippedClosed);
                continue;
            }
            // The keys of the diary's rows by report, made once before the first replacement,
            // outside its savepoint.
            if (!m_diaryKeys)
                m_diaryKeys = std::make_unique<KAVReportRowKeys>(QStringLiteral("kav_import_keys_"),
                                                                 document->transactions().statements());
            for (const auto &table : ReportTables)
                m_diaryKeys->ensure(document->connection(), QString::fromLatin1(table.table));
            m_diaryKeys->ensure(document->connection(), PhotoTable, PhotoImageField);
        }
        turn.askRename = isNewerThanLastReport(turn.number, turn.inspectionDate, turn.inspectionTimeFrom,
                                               &turn.highestNumber, &turn.highestId);

        // The numbers are widened before the report's savepoint and stay widened, as the report
        // editor's widening writes them at once, under the notice that said so: the savepoint
        // then keeps no copy of every report's page. Numbers widened half-way cannot stay, and
        // without a savepoint nothing of the file's transaction does.
        if (!widenBeforeReport(turn)) {
            lostBecause = failureInWords(turn.number);
            transactionLost = true;
            document->transactions().rollback();
            record(turn.number, turn.replacing ? turn.localNumber : QString(), turn.userId, turn.replacing,
                   KAVReportSynchronisationResult::Status::DatabaseError, lostBecause);
            break;
        }
        m_reportRefusal.clear();
        const QHash<QString, int> idsBefore = m_nextIds;
        const QSet<QString> drawnBefore = m_idsDrawn;
        bool ok = document->transactions().setSavepoint(ReportSavepoint);
        const bool savepointSet = ok;
        ok = ok && writeReport(turn, exchangeDb, filePath);
        if (ok && !turn.replacing && turn.askRename)
            ok = askRenumber(turn);
        if (ok && cancelRequested())
            ok = false;
        for (int i = 0; ok && i < obsoleteImageIds.size(); ++i) {
            QSqlQuery *remove = diaryStatement(QStringLiteral("DELETE FROM image WHERE id = ?"));
            remove->bindValue(0, obsoleteImageIds.at(i));
            ok = remove->exec();
            remove->finish();
        }
        for (int i = 0; ok && i < obsoleteAudioIds.size(); ++i) {
            QSqlQuery *remove = diaryStatement(QStringLiteral("DELETE FROM audio WHERE id = ?"));
            remove->bindValue(0, obsoleteAudioIds.at(i));
            ok = remove->exec();
            remove->finish();
        }
        ok = ok && document->transactions().releaseSavepoint(ReportSavepoint);
        if (!ok) {
            // The statement that failed was the last one; going back would replace its message.
            // A cancel is no failure: nothing failed to tell, in a box or in the log.
            const QString reason = !m_reportRefusal.isEmpty() ? m_reportRefusal
                                   : m_cancelled             ? QString()
                                                             : failureInWords(turn.number);
            if (!savepointSet || !document->transactions().rollbackToSavepoint(ReportSavepoint)) {
                // Without a savepoint to go back to, nothing of the file's transaction can stay.
                transactionLost = true;
                lostBecause = reason;
                document->transactions().rollback();
            }
            // The ids drawn for the report are back as they were.
            m_nextIds = idsBefore;
            m_idsDrawn = drawnBefore;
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
        // The report as it now stands in the diary, for the reports that follow.
        KAVDiaryReports::Report written;
        written.id = turn.newId;
        written.number = turn.writtenNumber;
        written.userId = turn.userId;
        written.creation = turn.creation;
        written.importVersion = importVersion;
        written.date = turn.inspectionDate;
        written.timeFrom = turn.inspectionTimeFrom;
        m_diaryReports.put(written);
        wroteAny = true;
        if (!turn.replacing)
            lastNewId = turn.newId;
        writtenIds.insert(turn.newId);
        if (turn.replacing) {
            replacedIds << turn.newId;
            relinks.append(qMakePair(turn.newId, documentRemaps));
        }
        importedHere << record(turn.number, turn.writtenNumber, turn.userId, false,
                               KAVReportSynchronisationResult::Status::Imported);
    }

    query.finish();
    closeReportRowCursors();

    // The file's check ran beside the run: nothing of a damaged file is kept, nor reported as met.
    const bool damaged = !fileIntact();
    bool committed = false;
    QString commitFailure = lostBecause;
    if (!transactionLost && damaged) {
        document->transactions().rollback();
    } else if (!transactionLost) {
        // The id counters and the project row's count of reports as the reports written left
        // them, once for the run: while it ran, it drew its ids from the counters it held.
        const bool stored = storeHeldIds() && storeEntryCounter(lastNewId);
        committed = stored && document->transactions().end();
        if (!committed)
            commitFailure = failureInWords(QString());
        if (!stored)
            document->transactions().rollback();
        else if (!committed && document->transactions().depth() == 0)
            QSqlQuery(document->connection()).exec(QStringLiteral("ROLLBACK TRANSACTION"));
    }
    m_holdIds = false;
    if (!committed) {
        for (const int index : qAsConst(importedHere)) {
            m_results[index].status = KAVReportSynchronisationResult::Status::DatabaseError;
            m_results[index].reason = commitFailure;
        }
        relinks.clear();
        // The keys went with the transaction.
        if (m_diaryKeys)
            m_diaryKeys->forgetAll();
    }
    if (damaged) {
        m_results.erase(m_results.begin() + resultsBefore, m_results.end());
        importedHere.clear();
    }
    for (const auto &relink : qAsConst(relinks)) {
        documentRemaps = relink.second;
        relinkDocuments(relink.first);
    }
    documentRemaps.clear();
    if (m_diaryKeys) {
        document->transactions().statements().clear();
        m_diaryKeys->clear(document->connection());
        m_diaryKeys.reset();
    }
    // The models show the diary as the run left it, read again once (numbers widened for a
    // report that then failed stay widened with the run); after a rollback they still show the
    // diary as it was.
    if (committed && (wroteAny || m_numbersWidenedTo > 0))
        readModelsAgain(replacedIds, replacedIds.isEmpty() && !listWasPending);
    reports->holdDateUpdates(false);
    if (wroteAny && committed)
        QTimer::singleShot(0, reports, &KAVAllEntryTableModel::updateDates);
    flushProgress();
    setProgressValue(reportsBefore + *reportsInFile);
    return damaged;
}

void KAVReportSynchronisation::readModelsAgain(const QList<int> &entryIds, bool reportsOnlyAdded)
{
    const auto reload = [](KAVSqlTableModel *model) {
        if (!model)
            return;
        model->revertAll();
        model->select();
        model->fetchAll();
    };
    if (KAVAllEntryTableModel *reports = document->models().modelEntryAll(); reports && reportsOnlyAdded) {
        KAVSqlTableModel::FieldChange widening;
        if (const int width = m_numbersWidenedTo; width > 0) {
            widening.field = NumberField;
            widening.changed = [width](const QVariant &number) {
                return QVariant(KavReportNumber::widened(number.toString(), width));
            };
        }
        reports->selectAppendedRows(widening);
        reports->fetchAll();
    } else {
        reload(reports);
    }
    reload(document->models().modelKav());
    // A replaced report's models exist when a view shows it; those of new reports do not.
    const QList<int> inUse = document->models().entryIdsInUse();
    for (const int entryId : entryIds) {
        if (!inUse.contains(entryId))
            continue;
        for (const ModelGetter getter : CategoryModels)
            reload((document->models().*getter)(entryId));
    }
}
QString KAVReportSynchronisation::invalidReportValue(const ReportTurn &turn) const
{
    // What the diary requires of every report and the file may hold wrong: the date, the times.
    const QString date = turn.exchangeRow.value(QStringLiteral("inspection_date")).toString().trimmed();
    if (!turn.inspectionDate.isValid())
        return date.isEmpty() ? tr("Der Bericht hat kein Datum.") : tr("Der Bericht hat kein gültiges Datum („%1“).").arg(date);
    const struct {
        const char *field;
        const char *label;
    } times[] = {{"inspection_time_from", QT_TR_NOOP("Uhrzeit von")},
                 {"inspection_time_to", QT_TR_NOOP("Uhrzeit bis")},
                 {"env_time", QT_TR_NOOP("Uhrzeit der Messung")}};
    for (const auto &time : times) {
        const QString name = QString::fromLatin1(time.field);
        if (turn.values.value(name).toTime().isValid())
            continue;
        const QString stored = turn.exchangeRow.value(name).toString().trimmed();
        return stored.isEmpty() ? tr("Im Bericht fehlt die Angabe „%1“.").arg(tr(time.label))
                                : tr("Im Bericht ist die Angabe „%1“ ungültig („%2“).").arg(tr(time.label), stored);
    }
    return QString();
}

QString KAVReportSynchronisation::failureInWords(const QString &number) const
{
    // SQLite's own text is for the log; the user reads what kind of failure it was.
    const QSqlDatabase db = document->connection();
    const QString failure = ovx::lastFailureWithReason(db);
    qCWarning(ovxDiagnostics, "Exchange import, report %s: %s", qPrintable(number),
              qPrintable(failure.isEmpty() ? QStringLiteral("unknown failure") : failure));
    switch (ovx::lastFailureKind(db)) {
    case ovx::FailureKind::Value:
        return tr("Der Bericht enthält einen Wert, den das Ostrand nicht annehmen kann (eine fehlende oder "
                  "ungültige Angabe).");
    case ovx::FailureKind::DiskFull:
        return tr("Der Bericht konnte nicht geschrieben werden, da der Datenträger voll ist.");
    case ovx::FailureKind::File:
        return tr("Der Bericht konnte nicht geschrieben werden, da die Ostrand-Datei nicht beschrieben werden "
                  "konnte.");
    default:
        return tr("Der Bericht konnte nicht in das Ostrand geschrieben werden.");
    }
}


bool KAVReportSynchronisation::storeEntryCounter(int entryId)
{
    if (entryId <= 0)
        return true;
    QSqlQuery *counter = diaryStatement(QStringLiteral("UPDATE kav SET entrycounter = ? WHERE id = ?"));
    if (!counter)
        return false;
    counter->bindValue(0, entryId);
    counter->bindValue(1, ProjectRowId);
    const bool ok = counter->exec();
    counter->finish();
    return ok;
}

bool KAVReportSynchronisation::widenBeforeReport(ReportTurn &turn)
{
    // The number width: widened before the number after 999 or 9999 could be needed, for a
    // report that is going to be written. Every report of the diary, those of this run too,
    // changes its number: in the report table by id and in the index alike; the report list
    // reads them once the run ended.
    if (!invalidReportValue(turn).isEmpty())
        return true;
    const QList<int> widths = KavReportNumber::wideningSteps(
        qMax(0, turn.highestNumber), KavReportNumber::prefixLength(m_diaryReports.firstNumber()));
    for (const int width : widths) {
        if (!document->numbers().widenStoredNumbers(
                width, KavReportNumber::widened(turn.values.value(NumberField).toString(), width)))
            return false;
        m_diaryReports.widenNumbers(width);
        m_numbersWidenedTo = width;
    }
    if (!widths.isEmpty() && turn.replacing)
        turn.localNumber = m_diaryReports.byId(turn.localId)->number;
    return true;
}

bool KAVReportSynchronisation::writeReport(ReportTurn &turn, QSqlDatabase exchangeDb, const QString &filePath)
{
    m_reportRefusal = invalidReportValue(turn);
    if (!m_reportRefusal.isEmpty()) {
        qCWarning(ovxDiagnostics, "Exchange import, report %s refused: %s", qPrintable(turn.number),
                  qPrintable(m_reportRefusal));
        return false;
    }
    if (turn.replacing && !removeReplacedReport(turn))
        return false;

    // A new report needs a number; a replaced one keeps its own, even at the highest number.
    if (!turn.replacing && KavReportNumber::exceedsLimit(qMax(0, turn.highestNumber))) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Critical;
        request.title = tr("Bauberichtnummer ungültig ");
        request.text = tr("Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.\n"
                          "Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.");
        ask(request);
        return false;
    }
    // A new report's number takes the width of a widened diary, as every number in it has.
    const int width = KavReportNumber::prefixLength(m_diaryReports.firstNumber());
    if (!turn.replacing && width > KavReportNumber::MinWidth)
        turn.values.insert(NumberField, KavReportNumber::widened(turn.values.value(NumberField).toString(), width));

    // The deficiencies text goes into a defect of the report (importDeficienciesText).
    QHash<QString, QVariant> row = turn.values;
    row.insert(DeficienciesField, QStringLiteral(""));
    if (turn.replacing) {
        turn.newId = turn.localId;
        // A replaced report keeps its number.
        row.remove(NumberField);
        if (!document->models().updateTableRow(KAVSqlTableModel::KindEntryAll, turn.newId, row))
            return false;
        turn.writtenNumber = turn.localNumber;
    } else {
        // The project row's count of reports follows once the run ended.
        const int id = drawIds(QStringLiteral("entry"), 1);
        turn.newId = id > 0 ? document->models().insertTableRow(KAVSqlTableModel::KindEntryAll, row, id) : 0;
        if (turn.newId <= 0)
            return false;
        turn.writtenNumber = row.value(NumberField).toString();
    }
    turn.rowWritten = true;
    return copyReportRows(turn, exchangeDb, filePath);
}

bool KAVReportSynchronisation::copyReportRows(ReportTurn &turn, QSqlDatabase exchangeDb, const QString &filePath)
{
    const int newId = turn.newId;
    const int exchangeId = turn.exchangeId;
    if (turn.exchangeAudioId > 0) {
        turn.newAudioId = importAudio(turn.exchangeAudioId, exchangeDb, filePath);
        if (turn.newAudioId <= 0
            || !document->models().updateTableRow(KAVSqlTableModel::KindEntryAll, newId, {{AudioField, turn.newAudioId}}))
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
    int lastDeficiencyPos = 0;
    return timesOk && !cancelRequested()
           && importProgress(newId, exchangeId, exchangeDb, filePath, delays, obstructions, acceptances,
                             turn.deficiencyIds, &lastDeficiencyPos) == 0
           && importDeficienciesText(turn, lastDeficiencyPos)
           && importImages(exchangeId, exchangeDb, filePath, turn.imageIds) == 0 && !cancelRequested()
           && importPhotos(newId, exchangeId, exchangeDb, filePath, turn.imageIds, turn.deficiencyIds, photoCounts) == 0
           && importTasks(newId, exchangeId, exchangeDb, filePath, directives, auxiliaries) == 0
           && importConstructionMeasures(newId, exchangeId, exchangeDb, filePath) >= 0
           && importConstructionMaterial(turn.replacing, newId, exchangeId, exchangeDb, filePath) >= 0
           && importScheduledDeliveries(turn.replacing, newId, exchangeId, exchangeDb, filePath) >= 0
           && importTelephoneNotices(newId, exchangeId, exchangeDb, filePath) >= 0
           && importConcerns(newId, exchangeId, exchangeDb, filePath) >= 0
           && importEquipment(newId, exchangeId, exchangeDb, filePath) >= 0;
}

bool KAVReportSynchronisation::importDeficienciesText(ReportTurn &turn, int lastDeficiencyPos)
{
    // As opening a diary does with such a text: a defect of its own behind the report's others,
    // without company or date.
    const QString text = turn.values.value(DeficienciesField).toString();
    if (text.isEmpty())
        return true;
    const QHash<QString, QVariant> fields{{EntryIdField, turn.newId},
                                          {QStringLiteral("type"), 4},
                                          {QStringLiteral("roomname"), QStringLiteral("")},
                                          {QStringLiteral("roombook_number"), QStringLiteral("")},
                                          {QStringLiteral("description"), text},
                                          {QStringLiteral("company_id"), QVariant(QVariant::Int)},
                                          {QStringLiteral("date"), QVariant(QVariant::Date)},
                                          {QStringLiteral("pos"), lastDeficiencyPos + 1},
                                          {QStringLiteral("image_cnt"), 0}};
    return writeEntryRow(KAVSqlTableModel::KindDefects, QStringLiteral("entry_progress"), fields) > 0;
}

int KAVReportSynchronisation::writeEntryRow(int tableKind, const QString &table, const QHash<QString, QVariant> &fields,
                                            int id)
{
    const int drawn = id > 0 ? id : drawIds(table, 1);
    const int written = drawn > 0 ? document->models().insertEntryRow(tableKind, fields, drawn) : 0;
    if (written <= 0 || !m_diaryKeys)
        return written;
    return m_diaryKeys->noteRow(document->connection(), table, written, fields) ? written : 0;
}

bool KAVReportSynchronisation::removeReplacedReport(ReportTurn &turn)
{
    const int localId = turn.localId;
    QSqlDatabase db = document->connection();
    const auto select = [this, localId](const QString &sql) -> QSqlQuery * {
        QSqlQuery *query = diaryStatement(sql);
        if (query) {
            query->bindValue(QStringLiteral(":entryId"), localId);
            if (!query->exec())
                return nullptr;
        }
        return query;
    };
    // Attached documents of the report, to be linked to its new rows afterwards.
    documentRemaps.clear();
    for (const QString &table : {MaterialTable, DeliveryTable}) {
        const KAVReportRowKeys::Rows named = m_diaryKeys->rows(table, QStringLiteral("t"));
        QSqlQuery *rows = select(QStringLiteral("SELECT t.id, t.document FROM %1 WHERE %2 ORDER BY t.pos, t.id")
                                     .arg(named.from, named.where));
        if (!rows)
            return false;
        while (rows->next()) {
            const QString name = rows->value(1).toString();
            if (!name.isEmpty())
                documentRemaps.append({localId, rows->value(0).toInt(), table, name});
        }
        rows->finish();
    }
    // Its pictures go once the report is replaced, unless a photo of another report shows them.
    {
        const KAVReportRowKeys::Rows shown = m_diaryKeys->rows(PhotoTable, QStringLiteral("t"));
        QSqlQuery *photos = select(QStringLiteral("SELECT DISTINCT t.photo_image_id FROM %1 WHERE %2 AND t.type IN (1, 2, "
                                                  "3, 4, 5) AND t.photo_image_id > 0")
                                       .arg(shown.from, shown.where));
        if (!photos)
            return false;
        QList<int> imageIds;
        while (photos->next())
            imageIds << photos->value(0).toInt();
        photos->finish();
        for (const int imageId : qAsConst(imageIds)) {
            QSqlQuery *users = diaryStatement(QStringLiteral("SELECT count(*) FROM main.entry_photo t WHERE %1 AND "
                                                             "t.entry_id <> :entry")
                                                  .arg(m_diaryKeys->rowsWhere(PhotoTable, QStringLiteral("t"),
                                                                              PhotoImageField, QStringLiteral(":image"))));
            if (!users)
                return false;
            users->bindValue(QStringLiteral(":image"), imageId);
            users->bindValue(QStringLiteral(":entry"), localId);
            const bool usedElsewhere = !users->exec() || !users->next() || users->value(0).toInt() > 0;
            users->finish();
            if (!usedElsewhere && !obsoleteImageIds.contains(imageId))
                obsoleteImageIds.append(imageId);
        }
    }
    // The report's rows, of the kinds its category models hold.
    for (const auto &tableRows : ReportTables) {
        const QString table = QString::fromLatin1(tableRows.table);
        const QString kinds = tableRows.kinds ? QStringLiteral("t.") + QString::fromLatin1(tableRows.kinds) : QString();
        QSqlQuery *remove = diaryStatement(QStringLiteral("DELETE FROM main.%1 AS t WHERE %2%3")
                                               .arg(table, m_diaryKeys->rowsWhere(table, QStringLiteral("t")),
                                                    kinds.isEmpty() ? QString() : QStringLiteral(" AND ") + kinds));
        if (!remove)
            return false;
        remove->bindValue(QStringLiteral(":entryId"), localId);
        const bool removed = remove->exec();
        remove->finish();
        if (!removed || !m_diaryKeys->forgetDeleted(db, table, localId))
            return false;
    }
    const QVariant audioId = diaryReport(localId).value(AudioField);
    if (audioId.toInt() > 0)
        obsoleteAudioIds.append(audioId.toInt());
    return true;
}

bool KAVReportSynchronisation::askRenumber(ReportTurn &turn)
{
    const KAVDiaryReports::Report *highestReport = m_diaryReports.byId(turn.highestId);
    if (!highestReport)
        return true;
    const QString newNumber =
        KavReportNumber::padded(turn.highestNumber + 1, qMax(1, KavReportNumber::prefixLength(highestReport->number)));
    bool rename = false;
    if (renumberForAll) {
        rename = renumberAnswer;
    } else {
        renumberForAll = false;
        ovx::Message request;
        request.icon = ovx::BoxIcon::Question;
        request.title = tr("Baubericht-Synchronisation");
        const QString number = trimReportNumber(turn.number).trimmed();
        // A report without a number is named by its date.
        request.text = number.isEmpty()
                           ? tr("Der importierte Baubericht vom %1 hat keine Nummer und ist neuer als der Baubericht "
                                "mit der höchsten Bauberichts-Nummer: %2.\nSoll er fortlaufend nummeriert werden und "
                                "die Nummer %3 erhalten?")
                                 .arg(ovx::shortDateText(turn.inspectionDate),
                                      KavReportNumber::numberText(highestReport->number), newNumber)
                           : tr("Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten "
                                "Bauberichts-Nummer: %2.\nSoll er fortlaufend nummeriert und in %3 umbenannt werden?")
                                 .arg(number, KavReportNumber::numberText(highestReport->number), newNumber);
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
        return true;
    // The diary stores the number without a draft mark; the new one has none.
    const QString stored = KavReportNumber::withoutDraftMark(newNumber);
    if (!document->models().updateTableRow(KAVSqlTableModel::KindEntryAll, turn.newId, {{NumberField, stored}}))
        return false;
    turn.writtenNumber = stored;
    return true;
}

int KAVReportSynchronisation::findLocalReport(int exchangeId, const QString &userId, const QDateTime &creationDate)
{
    // A stamped report matches the first diary report of the same author and creation time.
    if (creationDate.isValid()) {
        const KAVDiaryReports::Report *stamped = m_diaryReports.byStamp(userId, creationDate);
        return stamped ? stamped->id : -1;
    }
    // An unstamped one matches by id a diary report that carries no stamp either.
    const KAVDiaryReports::Report *report = m_diaryReports.byId(exchangeId);
    if (!report || (!report->userId.isEmpty() && report->creation.isValid()))
        return -1;
    return report->id;
}

QHash<QString, QVariant> KAVReportSynchronisation::diaryReport(int id)
{
    QHash<QString, QVariant> values;
    KAVAllEntryTableModel *reports = document->models().modelEntryAll();
    QSqlQuery *query = diaryStatement(QStringLiteral("SELECT * FROM entry WHERE id = ?"));
    if (!reports || !query)
        return values;
    query->bindValue(0, id);
    if (query->exec() && query->next()) {
        const QSqlRecord row = query->record();
        for (int column = 0; column < row.count(); ++column) {
            const QString name = row.fieldName(column);
            values.insert(name, KAVSqlTableModel::toReadValue(row.value(column), reports->columnKind(reports->fieldIndex(name))));
        }
    }
    query->finish();
    return values;
}

int KAVReportSynchronisation::findReportImportedBefore(const QHash<QString, QVariant> &values,
                                                       const QDateTime &exchangeCreation, const QSet<int> &skipped)
{
    const auto dateOf = [](const QVariant &value) {
        return value.userType() == QMetaType::QDate ? value.toDate()
                                                     : QDate::fromString(value.toString().trimmed().left(10), Qt::ISODate);
    };
    const auto timeOf = [](const QVariant &value) {
        return value.userType() == QMetaType::QTime ? value.toTime()
                                                     : QTime::fromString(value.toString().trimmed(), Qt::ISODateWithMs);
    };
    // The reports without creation time that this very file brought in, in the diary's order.
    for (const int id : m_diaryReports.importedFrom(exchangeCreation)) {
        if (skipped.contains(id))
            continue;
        const QHash<QString, QVariant> stored = diaryReport(id);
        const auto value = [&stored](const char *field) { return stored.value(QString::fromLatin1(field)); };
        bool same = dateOf(value("inspection_date")) == dateOf(values.value(DateField));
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
        if (same && hasDeficienciesText(id, value("deficiencies").toString(), values.value(DeficienciesField).toString()))
            return id;
    }
    return -1;
}

bool KAVReportSynchronisation::hasDeficienciesText(int entryId, const QString &stored, const QString &imported)
{
    if (stored == imported)
        return true;
    // The import and the opening of a diary move the text into a defect of its report and empty
    // the field.
    if (!stored.isEmpty() || imported.isEmpty())
        return false;
    const QString table = QStringLiteral("entry_progress");
    if (!m_diaryKeys)
        m_diaryKeys = std::make_unique<KAVReportRowKeys>(QStringLiteral("kav_import_keys_"),
                                                         document->transactions().statements());
    m_diaryKeys->ensure(document->connection(), table);
    const KAVReportRowKeys::Rows defects = m_diaryKeys->rows(table, QStringLiteral("t"));
    QSqlQuery *query = diaryStatement(QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND t.type = 4 AND t.description = :text "
                                                     "LIMIT 1")
                                          .arg(defects.from, defects.where));
    if (!query)
        return false;
    query->bindValue(QStringLiteral(":entryId"), entryId);
    query->bindValue(QStringLiteral(":text"), imported);
    const bool found = query->exec() && query->next();
    query->finish();
    return found;
}

bool KAVReportSynchronisation::deletedInDiary(int exchangeId)
{
    if (m_diaryReports.byId(exchangeId))
        return false;
    // The ids the run drew count as given out.
    const auto held = m_nextIds.constFind(QStringLiteral("entry"));
    if (m_holdIds && held != m_nextIds.constEnd())
        return held.value() - 1 >= exchangeId;
    QSqlQuery *counter =
        diaryStatement(QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE id_table = 'entry'"));
    if (!counter)
        return false;
    const bool deleted = counter->exec() && counter->next() && counter->value(1).toInt() >= exchangeId;
    counter->finish();
    return deleted;
}

bool KAVReportSynchronisation::isNewerImportVersion(int localId, const QDateTime &exchangeCreation)
{
    const KAVDiaryReports::Report *local = m_diaryReports.byId(localId);
    return !(local && local->importVersion.isValid()
             && KAVDiaryReports::clockOf(exchangeCreation) < KAVDiaryReports::clockOf(local->importVersion));
}

bool KAVReportSynchronisation::isNewerThanLastReport(const QString &number, const QDate &inspectionDate,
                                                     const QTime &inspectionTimeFrom, int *highestNumber,
                                                     int *highestId)
{
    const KAVDiaryReports::Report *highestReport = m_diaryReports.highest();
    *highestId = highestReport ? highestReport->id : -1;
    *highestNumber = highestReport ? KavReportNumber::value(highestReport->number) : -1;
    const QChar highestLetter = highestReport ? KavReportNumber::indexLetter(highestReport->number) : QChar();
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
    if (!highestReport)
        return false;
    // A null date or time counts as earlier than every other.
    const auto dateLess = [](const QDate &a, const QDate &b) { return !b.isValid() ? false : (!a.isValid() || a < b); };
    const auto timeLess = [](const QTime &a, const QTime &b) { return !b.isValid() ? false : (!a.isValid() || a < b); };
    if (dateLess(highestReport->date, inspectionDate))
        return true;
    if (dateLess(inspectionDate, highestReport->date))
        return false;
    return !timeLess(inspectionTimeFrom, highestReport->timeFrom);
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
    const auto run = [&](QSqlDatabase on, const QString &sql, const QVariantMap &values) {
        QSqlQuery query(on);
        query.prepare(sql);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            query.bindValue(it.key(), it.value());
        query.exec();
        report(query);
        return query;
    };
    // The keys of the run are there while it links the documents of its replaced reports.
    const auto rowsOf = [this](const QString &table) {
        const KAVReportRowKeys::Rows rows = m_diaryKeys ? m_diaryKeys->rows(table, QStringLiteral("t"))
                                                        : KAVReportRowKeys::Rows{QStringLiteral("main.") + table
                                                                                     + QStringLiteral(" t"),
                                                                                 QStringLiteral("t.entry_id = :entryId"),
                                                                                 QString()};
        return rows.from + QStringLiteral(" WHERE ") + rows.where;
    };
    // The first row of the report (in the order its model shows them) that names the document.
    const auto rowWith = [&](const QString &table, int entryId, const QString &documentName) -> int {
        if (entryId != newId)
            return -1;
        QSqlQuery found = run(document->connection(),
                              QStringLiteral("SELECT t.id FROM %1 AND t.document = :name ORDER BY t.pos LIMIT 1")
                                  .arg(rowsOf(table)),
                              {{QStringLiteral(":entryId"), entryId}, {QStringLiteral(":name"), documentName}});
        return found.next() ? found.value(0).toInt() : -1;
    };
    const QVariantMap deleted{{QStringLiteral(":status1"), KavDocuments::SavedDeleted},
                              {QStringLiteral(":status2"), KavDocuments::AddedDeleted}};
    run(db,
        QStringLiteral("UPDATE documents SET orig_record_id = record_id, orig_entry_id = entry_id WHERE (status = "
                       ":status1 OR status = :status2) AND orig_record_id = -1 AND orig_entry_id = -1;"),
        deleted);
    {
        QSqlQuery rows = run(db,
                             QStringLiteral("SELECT id, entry_id, tablename, documentname, record_id FROM documents "
                                            "WHERE status = :status1 OR status = :status2;"),
                             deleted);
        QList<QVariantList> found;
        while (rows.next())
            found.append({rows.value(0), rows.value(1), rows.value(2), rows.value(3)});
        for (const QVariantList &documentRow : qAsConst(found)) {
            const QString table = documentRow.at(2).toString();
            // Only these two tables have attached documents.
            if (table != MaterialTable && table != DeliveryTable)
                continue;
            const int rowId = rowWith(table, documentRow.at(1).toInt(), documentRow.at(3).toString());
            if (rowId > -1 && newId > -1)
                run(db,
                    QStringLiteral("UPDATE documents SET record_id = :newid, entry_id = :newentryId, status = :status "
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
        run(db,
            QStringLiteral("UPDATE documents SET orig_record_id = record_id, orig_entry_id = entry_id WHERE tablename = "
                           ":tablename AND record_id = :id AND entry_id = :entryId AND documentname = :documentname "
                           "AND orig_record_id = -1 AND orig_entry_id = -1;"),
            keys);
        const int rowId = rowWith(remap.tableName, remap.entryId, remap.documentName);
        if (rowId >= 0 && newId >= 0) {
            QVariantMap values = keys;
            values.insert(QStringLiteral(":newid"), rowId);
            values.insert(QStringLiteral(":newentryId"), newId);
            run(db,
                QStringLiteral("UPDATE documents SET record_id = :newid, entry_id = :newentryId WHERE tablename = "
                               ":tablename AND record_id = :id AND entry_id = :entryId AND documentname = :documentname;"),
                values);
        } else {
            KavDocuments::setDocumentStatus(db, remap.tableName, remap.rowId, KavDocuments::SavedDeleted, userPort());
        }
    }
    // A name that no documents row holds is no attached document: the row loses it.
    for (const QString &table : {MaterialTable, DeliveryTable}) {
        QList<QPair<int, QString>> named;
        {
            QSqlQuery rows = run(document->connection(),
                                 QStringLiteral("SELECT t.id, t.document FROM %1 AND t.document <> '' ORDER BY t.pos")
                                     .arg(rowsOf(table)),
                                 {{QStringLiteral(":entryId"), newId}});
            while (rows.next())
                named.append(qMakePair(rows.value(0).toInt(), rows.value(1).toString()));
        }
        for (const auto &row : qAsConst(named)) {
            QSqlQuery query = run(db,
                                  QStringLiteral("SELECT id FROM documents WHERE tablename = :tablename AND record_id = "
                                                 ":recorId AND documentname = :documentname;"),
                                  {{QStringLiteral(":tablename"), table},
                                   {QStringLiteral(":recorId"), row.first},
                                   {QStringLiteral(":documentname"), row.second}});
            if (query.isActive() && !query.next())
                run(document->connection(), QStringLiteral("UPDATE main.%1 SET document = '' WHERE id = :id").arg(table),
                    {{QStringLiteral(":id"), row.first}});
        }
    }
}
