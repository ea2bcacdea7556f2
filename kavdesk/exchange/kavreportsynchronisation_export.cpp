// The master-data file for the mobile app and the exports of the master data and of the whole
// diary into a folder or for a device on the USB cable. Every file that takes the place of
// another is written beside it under a temporary name first and renamed when complete.
#include "kavreportsynchronisation.h"

#include "kavdocument.h"
#include "kavtempfiles.h"
#include "kaveditmarks.h"
#include "kavdocumentsdb.h"
#include "kavexchangehost.h"
#include "kavfollowupdiary.h"
#include "kavschema.h"
#include "opener.h"
#include "ovxhelpers.h"
#include "ovxoutputfile.h"
#include "ovxsqlerror.h"
#include "privatetemp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace {
const QString SdIcon = QStringLiteral(":/KAVMainWindow/Resources/3 Synch/12-synchronisieren-sd.ico");
const QString UsbIcon = QStringLiteral(":/KAVMainWindow/Resources/3 Synch/13-synchronisieren-usb.ico");
// Both SD card exports read and write this one settings key, so a folder chosen for the master
// data is also proposed for the whole diary.
const QString SdCardKey = QStringLiteral("manualSynch/sdCardExportDir");

void sqlError(ovx::UserPort &port, const QSqlError &error)
{
    ovx::warning(port, QCoreApplication::translate("OvxSqlError", "Datenbankfehler"),
                 databaseErrorText(KAVReportSynchronisation::tr("Die Austauschdatei konnte nicht geschrieben werden."),
                                   error));
}
} // namespace

// The name is bound as a value, not pasted into the statement, so a quote in a file name cannot
// break the SQL. The row belongs to the transaction that buildMasterDataFile has open and only
// lasts once that commits. A failure is shown here, so the caller just returns false.
bool KAVReportSynchronisation::writeDatabaseNameMeta(QSqlDatabase db, const QString &name) const
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO meta (KEY, VALUE) VALUES('database', :databasename);"));
    query.bindValue(QStringLiteral(":databasename"), name);
    query.exec();
    if (query.lastError().type() == QSqlError::NoError)
        return true;
    sqlError(userPort(), query.lastError());
    return false;
}

// Fills the database behind db in two transactions, first the schema, then the rows, so the tables
// are committed before the first row goes in. Any false return leaves the second transaction
// uncommitted or never started, and writeMasterDataFileAt then does not put the file in place. SQL
// failures in this method are shown at once and are not handed back to the caller as text.
bool KAVReportSynchronisation::buildMasterDataFile(QSqlDatabase db)
{
    const auto notCreated = [this]() {
        box(ovx::BoxIcon::Critical, tr("Fehler"), tr("Export-Datenbank konnte nicht erstellt werden!"));
        return false;
    };
    if (!db.open() || !db.transaction())
        return notCreated();
    // In this mode SQLite keeps its file locks after a commit until the connection closes, so the
    // lock carries over from the schema transaction to the row transaction.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    QSqlError error;
    const KavSchema::ScriptResult schema = KavSchema::runScript(db, MasterDataSchema, &error);
    if (schema == KavSchema::ScriptResult::ResourceMissing)
        return notCreated();
    // Two failures meet here: the script reports its own through error, a failed commit leaves its
    // error on the connection. The box below picks whichever applies. A missing script resource
    // has no SQL error to show and was dealt with above.
    if (schema != KavSchema::ScriptResult::Ok || !db.commit()) {
        sqlError(userPort(), schema != KavSchema::ScriptResult::Ok ? error : db.lastError());
        return false;
    }

    // The rows come from the connection of the open document, not from the diary file on disk.
    // This is why the callers save pending master data changes first.
    QSqlDatabase source = document->connection();
    if (!db.transaction())
        return notCreated();
    if (!writeFileVersionMeta(db, userPort()) || !writeDatabaseNameMeta(db, QFileInfo(document->filepath()).fileName()))
        return false;
    if (!KAVFollowUpDiary::copyTableRows(source, db, QStringLiteral("company"), QString(), userPort()))
        return notCreated();
    // Each pair is tied together by names: every column of the SELECT needs a placeholder of the
    // same name in the INSERT, because the loop below binds by field name. A column added to one
    // side must be added to the other. From entry only rows with locked other than 0 are taken,
    // reduced to id, user and creation date.
    const struct {
        const char *select;
        const char *insert;
    } copies[] = {
        {"SELECT id, name, headline_left, headline_center, headline_right, footer_left, footer_center, footer_right, "
         "createdate FROM kav",
         "INSERT INTO kav (id, name, headline_left, headline_center, headline_right, footer_left, footer_center, "
         "footer_right, createdate) VALUES (:id, :name, :headline_left, :headline_center, :headline_right, "
         ":footer_left, :footer_center, :footer_right, :createdate)"},
        {"SELECT id, user_id, creation_date FROM entry WHERE locked != 0",
         "INSERT INTO locked_reports (id, user_id, creation_date) VALUES (:id, :user_id, :creation_date)"},
    };
    for (const auto &copy : copies) {
        QSqlQuery select(source);
        // The rows are walked once from first to last, so the driver need not keep those already
        // read.
        select.setForwardOnly(true);
        if (!select.exec(QString::fromLatin1(copy.select)))
            continue;
        QSqlQuery insert(db);
        if (!insert.prepare(QString::fromLatin1(copy.insert))) {
            sqlError(userPort(), insert.lastError());
            return false;
        }
        while (select.next()) {
            const QSqlRecord row = select.record();
            // The field name with a colon in front gives the placeholder, so creation_date is
            // bound to :creation_date. The INSERT is prepared once per table, and each row
            // overwrites all values of the row before.
            for (int i = 0; i < row.count(); ++i)
                insert.bindValue(QLatin1Char(':') + row.fieldName(i), row.value(i));
            if (!insert.exec()) {
                sqlError(userPort(), insert.lastError());
                return false;
            }
        }
    }
    if (!db.commit()) {
        sqlError(userPort(), db.lastError());
        return false;
    }
    return true;
}

// Returns true only when the file was built and has taken the place of target. On false, an empty
// reason means that building failed and buildMasterDataFile has dealt with the messages; a filled
// one means that opening or replacing the output file failed and nobody has been told yet.
bool KAVReportSynchronisation::writeMasterDataFileAt(const QString &target, QString *reason)
{
    // Callers may pass null for reason; the local string then takes the text, and the code below
    // can write to it without asking.
    QString ignored;
    if (!reason)
        reason = &ignored;
    reason->clear();
    // The previous file stays until the new one is complete.
    ovx::OutputFile file(target);
    if (!file.open()) {
        *reason = file.errorString();
        return false;
    }
    bool built = false;
    {
        // The handle lives in its own block because Qt requires every QSqlDatabase copy to be gone
        // before removeDatabase is called. Closing it also lets go of the temporary file before
        // commit puts it in place.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), MasterDataConnection);
        db.setDatabaseName(file.temporaryPath());
        built = buildMasterDataFile(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(MasterDataConnection);
    if (!built)
        return false;
    if (file.commit())
        return true;
    *reason = file.errorString();
    return false;
}

void KAVReportSynchronisation::tellMasterDataNotWritten(const QString &reason)
{
    QString text = tr("Der Stammdaten-Export konnte nicht durchgeführt werden!");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    box(ovx::BoxIcon::Critical, tr("Fehler"), text);
}

// Tries the remembered folder, then the documents folder, then the home directory. A remembered
// folder on a card that is no longer inserted fails the isDir test, so the dialog opens in the
// documents folder instead.
QString KAVReportSynchronisation::sdCardExportFolder() const
{
    QString folder = QSettings().value(SdCardKey).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return folder;
}

// The gate before every manual export; false means that nothing may be exported. The order
// matters: the path checks and the switch to manual synchronisation need the file name that a new
// diary only gets by being saved. Without a host only a diary that is already stored and needs no
// saving gets through.
bool KAVReportSynchronisation::prepareExport(bool writeCheck, bool pathCheck, bool saveFirst)
{
    const QString path = document->filepath();
    if (writeCheck && !path.isEmpty() && !KAVDocument::isWritable(path)) {
        box(ovx::BoxIcon::Warning, tr("Stammdaten Export"),
            tr("Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,\nda Sie für die Datei \n%1\n "
               "keine Schreibrechte besitzen.")
                .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // The window saves: an unsaved diary gets its name there, a diary with changes is saved.
    if (document->isNew()) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Question;
        request.title = tr("Neues Ostrand");
        request.text = tr("Das Ostrand wurde noch nicht gespeichert.\nSie müssen das Dokument vor dem Export speichern.");
        request.buttons = ovx::BoxButtons(ovx::BoxButton::Save) | ovx::BoxButton::Cancel;
        // Four things must hold to go on: the user chose to save, there is a host, it reports
        // success, and the document is no longer new. The last is asked of the document itself.
        if (ask(request).button != ovx::BoxButton::Save || !m_host || m_host->saveDocument(false, true) != ovx::SaveResult::Saved
            || document->isNew())
            return false;
    }
    // The path is read afresh, as the one fetched at the top may date from before the diary was
    // saved under its name.
    if (pathCheck && document->filepath().isEmpty()) {
        box(ovx::BoxIcon::Critical, tr("Fehler"), tr("Die Ostrand-Datei wurde nicht gefunden!"));
        return false;
    }
    if (saveFirst && (!m_host || m_host->saveDocument(false, true) != ovx::SaveResult::Saved))
        return false;
    return !m_host || m_host->switchToManualSync(document->filepath());
}

void KAVReportSynchronisation::exportMasterDataToDevice(Device device)
{
    // Only changes that concern the master data file force a save here; the diary exports ask for
    // any change instead.
    const bool changed = document->marks().masterDataChanged() || document->marks().companyOrderChanged()
                         || document->marks().lockedReportArchived();
    if (!prepareExport(false, false, changed))
        return;
    // The marks are cleared only after a successful export, so after a cancelled or failed one the
    // master data still counts as changed.
    if (device == Device::SdCard ? exportMasterDataToSdCard() : exportMasterDataToUsb())
        document->marks().clear();
}

void KAVReportSynchronisation::exportMasterDataByMail()
{
    const bool changed = document->marks().masterDataChanged() || document->marks().companyOrderChanged()
                         || document->marks().lockedReportArchived();
    if (!prepareExport(true, false, changed))
        return;
    if (mailMasterData(document->filepath()))
        document->marks().clear();
}

void KAVReportSynchronisation::exportDatabaseByMail()
{
    // The diary file itself is sent, so it must have a path and any pending change must be saved
    // first.
    if (!prepareExport(true, true, document->changes().isChanged()))
        return;
    if (m_host && m_host->sendSynchronisationMail(document, document->filepath(), KAVSyncMailContent::Diary))
        document->marks().clear();
}

bool KAVReportSynchronisation::mailMasterData(const QString &diaryPath)
{
    const QString folder = ovx::privateTempDir();
    if (folder.isEmpty()) {
        box(ovx::BoxIcon::Critical, tr("Fehler"), tr("Der Stammdaten-Export konnte nicht durchgeführt werden!"));
        return false;
    }
    // Only the last suffix is dropped: team.2.qk2 becomes team.2.qkm.
    const QString tmp =
        QDir::toNativeSeparators(folder + QLatin1Char('/') + QFileInfo(diaryPath).completeBaseName() + QStringLiteral(".qkm"));
    if (QFile::exists(tmp) && !QFile::remove(tmp)) {
        box(ovx::BoxIcon::Warning, tr("Stammdaten Export"),
            tr("Der Stammdaten Export kann nicht durchgeführt werden.\nDie temporäre Export-Datei \n%1\nexistiert "
               "bereits und kann nicht gelöscht werden.")
                .arg(tmp));
        return false;
    }
    setWaitCursor();
    QString reason;
    const bool written = writeMasterDataFileAt(tmp, &reason);
    restoreCursor();
    if (!written) {
        tellMasterDataNotWritten(reason);
        return false;
    }
    // Registered before the mail is attempted, so the file is also on the list when sending fails
    // or there is no host.
    document->tempFiles().removeLater(tmp);
    return m_host && m_host->sendSynchronisationMail(document, tmp, KAVSyncMailContent::MasterData);
}

// Returns an empty string when the user cancels. The folder is remembered as soon as it is chosen,
// whether or not the export then succeeds.
QString KAVReportSynchronisation::chooseSdCardTarget(const QString &fileName, const QString &filter)
{
    const QString proposal = QDir::toNativeSeparators(sdCardExportFolder() + QLatin1Char('/') + fileName);
    const QString chosen = chooseExportFile(tr("Export-Ordner wählen"), proposal, filter);
    if (!chosen.isEmpty())
        QSettings().setValue(SdCardKey, QFileInfo(chosen).absolutePath());
    return chosen;
}

bool KAVReportSynchronisation::writeMasterDataExport(const QString &target)
{
    setWaitCursor();
    QString reason;
    const bool written = writeMasterDataFileAt(target, &reason);
    // The cursor goes back to normal before the message box opens, so the user does not face it
    // with a wait cursor.
    restoreCursor();
    if (!written)
        tellMasterDataNotWritten(reason);
    return written;
}

void KAVReportSynchronisation::tellExported(const QString &title, const QString &text, const QString &icon)
{
    ovx::Message request;
    request.icon = ovx::BoxIcon::Information;
    request.title = title;
    request.text = text;
    request.windowIcon = icon;
    ask(request);
}

// The program does not write to the device. It tells the user what to do and, after that message,
// shows the file in its folder.
void KAVReportSynchronisation::handToUsbDevice(const QString &text, const QString &path)
{
    tellExported(tr("Datenbank-Export"), text, UsbIcon);
    ovx::Opener::instance()->showInFolder(path);
}

// False covers both a cancelled dialog, which stays silent, and a failed write, which
// writeMasterDataExport has already reported.
bool KAVReportSynchronisation::exportMasterDataToSdCard()
{
    const QString chosen = chooseSdCardTarget(QFileInfo(document->filepath()).completeBaseName() + QStringLiteral(".qkm"),
                                              tr("Austauschdatei (*.qkm)"));
    if (chosen.isEmpty() || !writeMasterDataExport(chosen))
        return false;
    tellExported(tr("Stammdaten-Export"), tr("Der Stammdaten-Export wurde erfolgreich durchgeführt."), SdIcon);
    return true;
}

// Asks for no target: the file goes beside the diary, so notes.qk2 gets a notes.qkm in the same
// folder and an earlier one there is replaced.
bool KAVReportSynchronisation::exportMasterDataToUsb()
{
    const QFileInfo diary(document->filepath());
    const QString name = diary.completeBaseName() + QStringLiteral(".qkm");
    const QString target = QDir::toNativeSeparators(diary.absolutePath() + QLatin1Char('/') + name);
    if (!writeMasterDataExport(target))
        return false;
    handToUsbDevice(tr("Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei %1 auf das "
                       "Gerät.")
                        .arg(name),
                    target);
    return true;
}

void KAVReportSynchronisation::exportDatabaseToDevice(Device device)
{
    if (!prepareExport(false, true, document->changes().isChanged()))
        return;
    if (device == Device::SdCard ? exportDatabaseToSdCard() : exportDatabaseToUsb())
        document->marks().clear();
}

bool KAVReportSynchronisation::exportDatabaseToSdCard()
{
    const QString diary = document->filepath();
    const QString chosen = chooseSdCardTarget(QFileInfo(diary).fileName(), tr("Ostrand (*.qk2)"));
    if (chosen.isEmpty())
        return false;
    // The diary itself, its working copy, lock file and documents are no export targets.
    const QFileInfo target(chosen);
    // The canonical paths also catch a link that leads to the diary under another name. The exists
    // test comes first because Qt gives an empty canonical path for a file that does not exist.
    if (document->isReservedTarget(chosen)
        || (target.exists() && target.canonicalFilePath() == QFileInfo(diary).canonicalFilePath())) {
        box(ovx::BoxIcon::Critical, tr("Fehler"), tr("Sie können nicht in die Originaldatei exportieren!"));
        return false;
    }
    setWaitCursor();
    QString error;
    const bool copied = ovx::copyToOutputFile(diary, chosen, &error);
    restoreCursor();
    if (!copied) {
        box(ovx::BoxIcon::Critical, tr("Fehler"),
            tr("Das Ostrand konnte nicht in den Export-Ordner kopiert werden.\n%1").arg(error));
        return false;
    }
    tellExported(tr("Datenbank-Export"), tr("Das Ostrand wurde erfolgreich in den Export-Ordner kopiert."), SdIcon);
    return true;
}

// Nothing is written, so this always succeeds and the caller clears the marks. The text asks the
// user to copy the diary, whereas the master data file, made just for the export, is to be moved.
bool KAVReportSynchronisation::exportDatabaseToUsb()
{
    const QString diary = QDir::toNativeSeparators(document->filepath());
    handToUsbDevice(
        tr("Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei %1 auf das Gerät.")
            .arg(QFileInfo(diary).fileName()),
        diary);
    return true;
}

// Writes the master data file into the cloud folder under the diary's base name. A message appears
// only when a reason came back; with an empty one buildMasterDataFile has already dealt with the
// failure, and a second box would repeat it.
void KAVReportSynchronisation::refreshCloudMasterDataFile(const QString &diaryPath, const QString &cloudFolder)
{
    const QString target = QDir::toNativeSeparators(cloudFolder + QLatin1Char('/') + QFileInfo(diaryPath).completeBaseName()
                                                    + QStringLiteral(".qkm"));
    QString reason;
    if (writeMasterDataFileAt(target, &reason))
        document->marks().clear();
    else if (!reason.isEmpty())
        tellMasterDataNotWritten(reason);
}
