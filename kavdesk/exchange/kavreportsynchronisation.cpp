/*
 * Opens exchange files as SQLite connections, checks their version, diary name, structure and
 * creation time, and runs the progress display and message boxes of an import. The checks of
 * version, name and structure tell a refusal through box(), which goes through ask() and so waits
 * for the running file check first. reportProgress() stores value and text, flushProgress() shows
 * them, and cancelRequested() looks for a cancel; they share the progress box and two timers.
 * showProgress() resets that state and has to come before them in a run.
 */
#include "kavreportsynchronisation.h"

#include "kavdocument.h"
#include "kavdocumentmeta.h"
#include "kavexchangefilecheck.h"
#include "kavexchangehost.h"
#include "kavreportnumber.h"
#include "ovxdocfiles.h"
#include "ovxhelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSet>

KAVExchangeHost::~KAVExchangeHost() = default;

// The default for a host that offers no file choice; the engine's own chooseExportFile() gives the
// same empty text when it has no host.
QString KAVExchangeHost::chooseExportFile(const QString &, const QString &, const QString &)
{
    return QString();
}

// False counts as not sent, so a host that does not override this never claims a mail was handed
// over.
bool KAVExchangeHost::sendSynchronisationMail(KAVDocument *, const QString &, KAVSyncMailContent)
{
    return false;
}

const QString KAVReportSynchronisation::ExchangeConnection = QStringLiteral("REPORT_EXCHANGE_DB");
const QString KAVReportSynchronisation::MasterDataConnection = QStringLiteral("MD_EXCHANGE_DB");
const QString KAVReportSynchronisation::DocumentsConnection = QStringLiteral("DOCUMENTS");
const QString KAVReportSynchronisation::ExchangeSchema =
    QStringLiteral(":/KAVDatabase/Resources/exchangeDB_create.sql");
const QString KAVReportSynchronisation::MasterDataSchema =
    QStringLiteral(":/KAVDatabase/Resources/masterdataDB_create.sql");
const QString KAVReportSynchronisation::ExchangeFileVersion = QStringLiteral("0.2");

namespace {
// The tables and columns the import reads of an exchange file.
const struct {
    const char *table;
    // Lower case and parted by single spaces: checkStructure() splits at every space and looks the
    // names up among lower-cased ones, so a capital letter or a double space here would refuse
    // every file.
    const char *columns;
} ExchangeTables[] = {
    {"meta", "key value"},
    {"image", "id image image_ct image_width image_height thumbnail thumbnail_ct thumbnail_width thumbnail_height"},
    {"entry",
     "id locked persistent_document persistent_document_ct number inspection_date inspection_time_from "
     "inspection_time_to env_time env_weather1 env_weather2 env_weather3 env_temperature env_humidity progress "
     "deficiencies tests interventions special_incidents construction_material_sample notice print_notice "
     "print_telephone_notice progress_audio_id user_id creation_date exported_by_app"},
    {"entry_attendee", "id entry_id company_id comment pos"},
    {"entry_workforce", "id entry_id company_id comment person_count person_type man_hours pos"},
    {"entry_time_recording", "id entry_id workforce_id person_count person_type time_from time_to breaks hours pos"},
    {"entry_progress", "id entry_id type description company_id date roomname roombook_number pos image_cnt"},
    {"entry_photo", "id entry_id pos type photo_image_id caption comment company_id date relation_id"},
    {"entry_task", "id entry_id type description company_id pos"},
    {"entry_constructionmeasure", "id entry_id description timefrom timeto company_id location kks pos"},
    {"entry_constructionmaterial",
     "id entry_id material quantity unit process company_id material_temperature conditions workflow note "
     "document pos"},
    {"entry_scheduleddelivery", "id entry_id deliverynumber deliveryindex deliverydate company_id comment document pos"},
    {"entry_telephone_notice", "id entry_id description company_id time pos"},
    {"entry_concern", "id entry_id description company_id pos"},
    {"entry_equipment",
     "id entry_id equipment operating_zone company_id entry_time exit_time operating_time downtime "
     "downtime_reasons comment pos"},
    {"audio", "id recording recording_date recording_time recording_status"},
    {"kav", "id name createdate headline_left headline_center headline_right footer_left footer_center footer_right"},
    {"company",
     "id category type firstname lastname company street plz city telephone telefax mobile email pos"},
};

// The value of a meta key of the exchange file; null when the query fails or there is no row.
QString metaValue(QSqlDatabase db, const QString &key)
{
    // The version and name checks ask for isEmpty(), so to them a missing key and an empty value
    // are the same.
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :key")))
        return QString();
    query.bindValue(QStringLiteral(":key"), key);
    if (!query.exec() || !query.next())
        return QString();
    return query.value(QStringLiteral("value")).toString();
}

// The first two dot-separated parts as numbers; false when either is none.
bool versionParts(const QString &version, int &major, int &minor)
{
    // "0.2" gives 0 and 2, "1.10.3" gives 1 and 10 with the third part ignored. "2" returns false
    // and leaves major and minor untouched, so callers set them beforehand.
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return false;
    bool okMajor = false;
    bool okMinor = false;
    major = parts.at(0).toInt(&okMajor);
    minor = parts.at(1).toInt(&okMinor);
    return okMajor && okMinor;
}
} // namespace

KAVReportSynchronisation::KAVReportSynchronisation(KAVDocument *document, QObject *parent)
    : QObject(parent)
    , document(document)
{
}

KAVReportSynchronisation::~KAVReportSynchronisation()
{
    clearResults();
}

void KAVReportSynchronisation::clearResults()
{
    m_results.clear();
}

ovx::UserPort &KAVReportSynchronisation::userPort() const
{
    // Asked anew at each call, so a host set later with setHost() takes effect at once.
    return m_host ? m_host->userPort() : document->userPort();
}

QString KAVReportSynchronisation::chooseExportFile(const QString &caption, const QString &proposal,
                                                   const QString &filter)
{
    return m_host ? m_host->chooseExportFile(caption, proposal, filter) : QString();
}

QStringList KAVReportSynchronisation::pendingExchangeFiles(const QString &diaryPath, const QString &folder)
{
    if (diaryPath.isEmpty() || folder.isEmpty())
        return QStringList();
    // completeBaseName() drops only the last suffix: Site.A.xyz gives Site.A. Each question mark
    // stands for exactly one character, so names with a shorter or longer middle part do not
    // match.
    const QString pattern = QFileInfo(diaryPath).completeBaseName() + QStringLiteral(".") + QString(19, QLatin1Char('?'))
                            + QStringLiteral(".qkz");
    QDir dir(folder);
    return dir.entryList(QStringList{pattern}, QDir::Files | QDir::Hidden, QDir::Name);
}

QString KAVReportSynchronisation::trimReportNumber(const QString &number)
{
    // A negative length leaves the number alone, and the size test also keeps at(digits) within
    // the text. With a length of 3, "012ab" becomes "012a", "012 x" becomes "012", and "012a"
    // stays whole.
    const int digits = KavReportNumber::prefixLength(number);
    if (digits < 0 || number.size() <= digits + 1)
        return number;
    return number.left(number.at(digits).isSpace() ? digits : digits + 1);
}

bool KAVReportSynchronisation::openExchangeFile(const QString &connectionName, const QString &filePath,
                                                QString *error)
{
    // Registered before the checks, so the caller can end with closeExchangeFile() whether this
    // succeeds or not.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    // A file that is not there must not be created by the open.
    if (!QFileInfo(filePath).isFile()) {
        if (error)
            *error = QCoreApplication::translate("KAVReportSynchronisation", "Die Datei existiert nicht.");
        return false;
    }
    if (const QString refusal = OvxDocFiles::databaseRefusal(filePath); !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    db.setDatabaseName(filePath);
    // Connect options count only when the connection is opened, so they are set before open().
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // SQLite reads the file's content only at the first query, so a file that is no database can
    // still open here; metaValue() then finds nothing and checkFileVersion() refuses it.
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    // Triggers and views of a file from outside never run with the program's rights.
    query.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
    // In this mode the lock taken by the first read is kept until the connection closes, so no
    // other SQLite connection can change the file between the checks and the import.
    query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    return true;
}

void KAVReportSynchronisation::closeExchangeFile(const QString &connectionName)
{
    {
        // The handle lives in its own block because removeDatabase() must not find a copy still in
        // use; queries on the connection have to be gone too. The argument false keeps a closed
        // connection from being opened just to close it.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

bool KAVReportSynchronisation::fileIntact()
{
    // Damage sticks: once it is found, the check is not asked again. Without a check the last
    // finding stands.
    if (m_fileCheck && !m_fileDamaged && !m_fileCheck->intact())
        m_fileDamaged = true;
    return !m_fileDamaged;
}

ovx::Reply KAVReportSynchronisation::ask(const ovx::Message &request)
{
    // The reply returned here is default-constructed and no choice of the user's.
    if (m_fileCheck && !fileIntact())
        return ovx::Reply();
    // Remembered so that the wait cursor is put back only when it was taken off, which keeps the
    // two calls paired.
    const bool waiting = QGuiApplication::overrideCursor() != nullptr;
    if (waiting)
        restoreCursor();
    const ovx::Reply answer = userPort().ask(request);
    if (waiting)
        setWaitCursor();
    return answer;
}

ovx::BoxButton KAVReportSynchronisation::box(ovx::BoxIcon icon, const QString &title, const QString &text)
{
    ovx::Message request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    return ask(request).button;
}

bool KAVReportSynchronisation::checkFileVersion(QSqlDatabase db, const QString &filePath)
{
    const QString version = metaValue(db, QStringLiteral("fileversion"));
    if (version.isEmpty()) {
        box(ovx::BoxIcon::Warning, tr("Synchronisationsfehler"),
            tr("Die Datei \n%1\nkann nicht importiert werden, da sie keine gültige Austauschdatei ist.").arg(filePath));
        return false;
    }
    int major = 0, minor = 0, requiredMajor = 0, requiredMinor = 0;
    // The result can go unread, as the constant "0.2" always parses, to 0 and 2.
    versionParts(ExchangeFileVersion, requiredMajor, requiredMinor);
    // A version without numeric parts is neither newer nor older.
    if (!versionParts(version, major, minor))
        return true;
    // Compared as numbers, part by part: "0.3", "0.10" and "1.0" are newer than "0.2", "0.1" is
    // older, and "0.2.5" passes as equal.
    const bool newer = major > requiredMajor || (major == requiredMajor && minor > requiredMinor);
    const bool older = major < requiredMajor || (major == requiredMajor && minor < requiredMinor);
    if (newer) {
        box(ovx::BoxIcon::Warning, tr("Synchronisationsfehler"),
            tr("Das Format der Austauschdatei \n%1\nist mit dieser Version der Ostrand Software nicht kompatibel.\n"
               "Für den Import ist ein Update der Ostrand Software erforderlich.")
                .arg(filePath));
        return false;
    }
    if (older) {
        box(ovx::BoxIcon::Warning, tr("Synchronisationsfehler"),
            tr("Das Format der Austauschdatei \n%1\nist mit dieser Version der Ostrand Software nicht kompatibel.\n"
               "Die Austauschdatei wurde mit einer älteren Version der Ostrand Software erstellt.")
                .arg(filePath));
        return false;
    }
    return true;
}

bool KAVReportSynchronisation::checkDatabaseName(QSqlDatabase db, const QString &expectedName, const QString &filePath)
{
    const QString name = metaValue(db, QStringLiteral("database"));
    if (name.isEmpty()) {
        box(ovx::BoxIcon::Warning, tr("Synchronisationsfehler"),
            tr("Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.").arg(filePath));
        return false;
    }
    // The comparison is exact, including case. The message names the diary the file was made for,
    // and path and name go into one arg() call, so a %2 inside the path is not replaced.
    if (name != expectedName) {
        box(ovx::BoxIcon::Warning, tr("Synchronisationsfehler"),
            tr("Die Datei %1 kann nur in das Ostrand %2 importiert werden.\n\nBitte beachten Sie, dass "
               "Ostrand-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt werden dürfen.")
                .arg(filePath, name));
        return false;
    }
    return true;
}

bool KAVReportSynchronisation::checkStructure(QSqlDatabase db, const QString &filePath)
{
    // The columns of each table by one statement prepared once; names compare without regard
    // to case, as SQLite's do.
    QSqlQuery columns(db);
    columns.setForwardOnly(true);
    bool ok = columns.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    QSet<QString> names;
    for (const auto &table : ExchangeTables) {
        if (!ok)
            break;
        columns.bindValue(0, QString::fromLatin1(table.table));
        ok = columns.exec();
        names.clear();
        // A missing table is no error here but gives no rows, so its first expected column is the
        // one that fails. Additional columns in the file do no harm.
        while (ok && columns.next())
            names.insert(columns.value(0).toString().toLower());
        // Ends the current result before the next table's name is bound.
        columns.finish();
        for (const QString &column : QString::fromLatin1(table.columns).split(QLatin1Char(' '))) {
            if (!names.contains(column)) {
                ok = false;
                // Leaves only the loop over the columns; the test of ok at the top of the outer
                // loop ends the rest.
                break;
            }
        }
    }
    if (!ok)
        box(ovx::BoxIcon::Warning, tr("Synchronisationsfehler"),
            tr("Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.").arg(filePath));
    return ok;
}

bool KAVReportSynchronisation::creationTimeOfFile(QSqlDatabase db, QDateTime &creation)
{
    // Cleared first, so a file without the key does not leave an earlier file's time with the
    // caller.
    creation = QDateTime();
    const QString value = metaValue(db, QStringLiteral("creationDateTime"));
    if (value.isNull())
        return false;
    creation = QDateTime::fromString(value, Qt::ISODate);
    return creation.isValid();
}

KAVReportSynchronisation::CreationCheck KAVReportSynchronisation::exchangeCreationTime(QSqlDatabase db,
                                                                                      QDateTime &creation)
{
    if (!creationTimeOfFile(db, creation))
        return CreationCheck::Invalid;
    const QDateTime imported = document->meta().masterDataImportVersion();
    // A diary without a valid import time has nothing newer to protect, so a file with a valid
    // time is accepted.
    if (!imported.isValid())
        return CreationCheck::Importable;
    // Equal times stay importable, so the same file can be imported again: with 12:00 in the
    // diary, a file of 12:00 passes and one of 11:59 gives DiaryNewer.
    return creation < imported ? CreationCheck::DiaryNewer : CreationCheck::Importable;
}

QString KAVReportSynchronisation::mailRecipientsOfFile()
{
    QSqlQuery query(document->connection());
    if (!query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :key")))
        return QString();
    query.bindValue(QStringLiteral(":key"), QStringLiteral("synchronisationMailRecipients"));
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

void KAVReportSynchronisation::slotRenameCheckboxStateChanged(int state)
{
    // Only the full check mark counts; a partly checked state clears the flag.
    renumberForAll = state == Qt::Checked;
}

int KAVReportSynchronisation::countRows(QSqlDatabase db, const QString &sql)
{
    // Takes the first column of the first row. A failed query looks the same as a count of zero,
    // so the result cannot serve as a check of the file.
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next())
        return 0;
    return query.value(0).toInt();
}

void KAVReportSynchronisation::showProgress(const QString &title, const QString &icon, const QString &text,
                                            int maximum)
{
    // The former box is destroyed before the new one starts, and the cancel flag is cleared, so
    // wasCancelled() speaks of this run from here on.
    m_progress.reset();
    m_cancelled = false;
    m_progressTotal = maximum;
    // The total keeps the number asked for while the box's range never becomes empty: for 0
    // reports the total is 0 and the range 0 to 1.
    m_progressMaximum = qMax(1, maximum);
    ovx::ProgressRequest request;
    request.title = title;
    request.windowIcon = icon;
    request.cancelText = tr("Abbrechen");
    request.maximum = m_progressMaximum;
    request.applicationModal = true;
    request.autoClose = false;
    request.autoReset = false;
    request.closeButton = false;
    m_progress = userPort().startProgress(request);
    m_progress->show();
    // Invalid timers count as run out, so the first reportProgress() is shown and the first
    // cancelRequested() runs events without waiting. Dropping the pending mark keeps a former
    // run's text out of the new box.
    m_progressShown.invalidate();
    m_eventsRun.invalidate();
    m_progressPending = false;
    setProgressText(text);
}

void KAVReportSynchronisation::reportProgress(int value, const QString &text)
{
    emit progressTextChanged(text);
    // Only the latest value and text are kept. With reports at 0, 40 and 90 ms the first is shown
    // and the 90 ms one replaces the 40 ms one; it appears with the next report after the
    // interval, or through flushProgress() if none follows.
    m_pendingValue = value;
    m_pendingText = text;
    m_progressPending = true;
    // Shown a few times a second: painting the box for every report of a large file would cost
    // more than the reports.
    if (m_progressShown.isValid() && m_progressShown.elapsed() < ProgressIntervalMs)
        return;
    flushProgress();
}

void KAVReportSynchronisation::flushProgress()
{
    if (!m_progressPending)
        return;
    // Cleared before letProgressAnswer(), so that a call arriving from there finds nothing left to
    // show.
    m_progressPending = false;
    setProgressValue(m_pendingValue);
    if (m_progress)
        m_progress->setLabelText(m_pendingText);
    letProgressAnswer();
    // Cancel has just had its chance, so cancelRequested() need not run events again for the next
    // interval. Both timers start after the drawing, whose own time therefore does not use up the
    // interval.
    m_eventsRun.start();
    m_progressShown.start();
}

void KAVReportSynchronisation::setProgressText(const QString &text)
{
    // Goes round the interval of reportProgress() and is shown at once; a text still waiting there
    // is neither shown nor dropped.
    if (m_progress)
        m_progress->setLabelText(text);
    emit progressTextChanged(text);
    letProgressAnswer();
}

void KAVReportSynchronisation::letProgressAnswer()
{
    // Without a box there is no Cancel to answer, but the windows are still drawn during long
    // work.
    if (m_progress)
        m_progress->letCancelThrough();
    else
        ovx::letWindowsDraw();
}

void KAVReportSynchronisation::setProgressValue(int value)
{
    // Held to the range: with a maximum of 10, the value 12 is shown as 10.
    if (m_progress)
        m_progress->setValue(qMin(value, m_progressMaximum));
}

void KAVReportSynchronisation::setProgressMaximum(int maximum)
{
    // Changes only the range of the box; m_progressTotal keeps the count given to showProgress().
    m_progressMaximum = qMax(1, maximum);
    if (m_progress)
        m_progress->setRange(0, m_progressMaximum);
}

void KAVReportSynchronisation::hideProgress()
{
    // Destroying the object ends the display. m_cancelled is left as it is, so the outcome of the
    // run can still be asked for afterwards.
    m_progress.reset();
}

bool KAVReportSynchronisation::cancelRequested()
{
    if (!m_cancelled) {
        // Often enough that Cancel answers at once, seldom enough to cost nothing.
        if (!m_eventsRun.isValid() || m_eventsRun.elapsed() >= EventsIntervalMs) {
            // Until a timer has been started this runs at the first call, later at most once per
            // EventsIntervalMs.
            letProgressAnswer();
            m_eventsRun.start();
        }
        // Read at every call, even when no events were run here, so a cancel that came in through
        // flushProgress() is noticed at once. Without a box the answer is false.
        m_cancelled = m_progress && m_progress->wasCanceled();
    }
    return m_cancelled;
}
