// Opening a diary: a working copy left by an earlier run (reopened, discarded or refused), the
// tests on the file itself (sample, version, integrity with the offer of the newest intact
// backup), the working copy under an exclusive lock with the lock file, then the schema
// upgrade, the loose documents, the models and the data repairs.
#include "kavdocument.h"

#include "asker.h"
#include "durablefile.h"
#include "identity.h"
#include "kavdocumentshell.h"
#include "kavuserinput.h"
#include "ovxdocfiles.h"
#include "ovxdates.h"
#include "ovxdocstore.h"
#include "ovxhelpers.h"
#include "ovxworkingcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QSqlQuery>

namespace {
const QString SampleTestConnection = QStringLiteral("DEMOTEST");
const QString VersionTestConnection = QStringLiteral("VERSIONTEST");
const QString FormatVersion = QStringLiteral("0.4");
const QString ExclusiveLocking = QStringLiteral("PRAGMA locking_mode = EXCLUSIVE");
constexpr int SampleMark = 42;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A short-lived connection on the document's handle.
QSqlDatabase &addTestConnection(const QString &name, const QString &path, const QString &options)
{
    QSqlDatabase &db = KAVDocument::database();
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(options);
    return db;
}

void dropTestConnection(const QString &name)
{
    QSqlDatabase &db = KAVDocument::database();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

// A version text is newer than the program's when both parts of both versions are numbers
// and it is greater; anything else counts as not newer.
bool isNewerVersion(const QString &version)
{
    bool ok[4] = {false, false, false, false};
    const int major = version.section(QLatin1Char('.'), 0, 0).toInt(&ok[0]);
    const int minor = version.section(QLatin1Char('.'), 1, 1).toInt(&ok[1]);
    const int ownMajor = FormatVersion.section(QLatin1Char('.'), 0, 0).toInt(&ok[2]);
    const int ownMinor = FormatVersion.section(QLatin1Char('.'), 1, 1).toInt(&ok[3]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return false;
    return major > ownMajor || (major == ownMajor && minor > ownMinor);
}

// Writes on the connection are no longer flushed to the disk; returns the previous level of
// PRAGMA synchronous for resumeFlushing.
int suspendFlushing(QSqlDatabase db)
{
    QSqlQuery query(db);
    const int level = query.exec(QStringLiteral("PRAGMA synchronous")) && query.next() ? query.value(0).toInt() : 2;
    query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    return level;
}

void resumeFlushing(QSqlDatabase db, int level)
{
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = %1").arg(level));
}

// The write probe that takes SQLite's write lock without writing anything.
OvxDocStore::ProbeResult writeDummyRow(QSqlDatabase db, QSqlError *error)
{
    return OvxDocStore::probeWrite(db, error);
}

KAVDocument::WritableCheck &writableCheck()
{
    static KAVDocument::WritableCheck check;
    return check;
}
} // namespace

void KAVDocument::setWritableCheck(WritableCheck check)
{
    writableCheck() = std::move(check);
}

bool KAVDocument::isWritable(const QString &path)
{
    const WritableCheck &check = writableCheck();
    return check ? check(path) : QFileInfo(path).isWritable();
}

bool KAVDocument::open(const QString &requestedPath, bool &reportFailure)
{
    reportFailure = true;
    if (m_valid)
        return false;
    m_structureExtended = false;
    // The version of the diary opened before must not steer the repairs of this one.
    m_fileVersion.clear();
    m_purgePending = false;
    resetMasterDataChanged();
    QWidget *window = mainWindow();

    if (!QFile::exists(requestedPath)) {
        ovx::critical(window, tr("Dateifehler"), tr("Die Datei\n%1\nexistiert nicht.").arg(native(requestedPath)));
        if (m_shell)
            m_shell->removeRecentFile(requestedPath);
        reportFailure = false;
        return false;
    }
    // SQLite would wait for ever on a FIFO or fail on a folder: only a regular file is a diary.
    if (!QFileInfo(requestedPath).isFile()) {
        ovx::critical(window, tr("Dateifehler"),
                      tr("Die Datei\n%1\nist keine gewöhnliche Datei und kann nicht geöffnet werden.")
                          .arg(native(requestedPath)));
        reportFailure = false;
        return false;
    }
    // A link leads to the real file: its working copy, lock file, backups and the saved file
    // live beside it, whatever name it was opened by.
    const QString filePath = OvxWorkingCopy::resolvedPath(requestedPath);

    m_filesToDelete.clear();
    m_lockFilePath = OvxDocFiles::lockFilePath(filePath);
    setWaitCursor();
    QString workingCopy = OvxDocFiles::workingCopyPath(filePath);
    // Every failure below lets go of the diary again.
    auto releaseOnFailure = qScopeGuard([this] {
        if (!m_valid)
            m_diaryLock.release();
    });

    // The sample diary is only looked at and never saved: it is worked on in a private
    // temporary copy, with no working copy, lock file or lock beside it, so that it opens from a
    // read-only folder and for several users at once.
    if (!readSampleMark(filePath))
        return false;
    const bool sample = m_sample;
    if (sample) {
        m_lockFilePath = QStringLiteral("");
        workingCopy = QStringLiteral("");
    }

    // The lock on the file itself catches a program that holds it under another name.
    const ovx::FileLock::Result lock = sample ? ovx::FileLock::Result::Unavailable : m_diaryLock.lock(filePath);
    if (lock == ovx::FileLock::Result::HeldElsewhere) {
        reportHeldDiary(workingCopy);
        reportFailure = false;
        return false;
    }

    if (!sample && (QFile::exists(workingCopy) || QFileInfo(workingCopy).isSymLink()) &&
        checkLeftoverWorkingCopy(filePath, workingCopy, reportFailure) == Leftover::Failed)
        return false;
    const bool recovered = QFile::exists(workingCopy);
    // A diary that stands alone, held by this program, is checked on a thread of its own while
    // it is copied.
    OvxWorkingCopy::DocumentCheck documentCheck;
    if (lock == ovx::FileLock::Result::Locked)
        removeLeftoverTemporaryFiles(filePath);
    if (recovered) {
        restoreCursor();
        ovx::information(window, tr("Datei öffnen"),
                         tr("Die letzte Bearbeitung der Ostrand-Datei wurde nicht ordnungsgemäß abgeschlossen.\nDer "
                            "letzte Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand "
                            "behalten wollen."));
        setWaitCursor();
    } else {
        // The tests below read the fresh copy: it holds the diary together with what SQLite
        // keeps beside it, so a diary with a journal or log is read as SQLite would read it.
        // Only a diary with nothing beside it is checked itself, while it is copied.
        if (sample || lock == ovx::FileLock::Result::Locked)
            documentCheck.start(filePath);
        workingCopy = sample ? makeTemporaryCopy(filePath) : makeWorkingCopy(filePath, workingCopy);
        documentCheck.release();
        if (workingCopy.isEmpty()) {
            restoreCursor();
            ovx::critical(window, tr("Dateifehler"), tr("Die Working Copy Datei konnte nicht erstellt werden."));
            return false;
        }
    }
    // A working copy of this open goes again when the open ends early.
    auto dropFreshCopy = [&] {
        if (!recovered) {
            QFile::remove(workingCopy);
            OvxDocFiles::removeSideFiles(workingCopy);
        }
    };

    if (!readSampleMark(workingCopy)) {
        dropFreshCopy();
        return false;
    }
    if (!recovered) {
        // Only the sample diary may be worked on outside its folder.
        if (QFileInfo(workingCopy).absolutePath() != QFileInfo(filePath).absolutePath() && !m_sample) {
            dropFreshCopy();
            restoreCursor();
            ovx::critical(window, tr("Dateifehler"), tr("Die Working Copy Datei konnte nicht erstellt werden."));
            return false;
        }
        // The check of the diary holds for its copy when the copy has all of its bytes.
        const bool sameBytes = !workingCopy.isEmpty() && QFileInfo(workingCopy).size() == QFileInfo(filePath).size();
        const FileState state = checkFile(workingCopy, sameBytes ? &documentCheck : nullptr);
        if (state == FileState::Failed) {
            dropFreshCopy();
            return false;
        }
        if (state == FileState::Damaged) {
            restoreCursor();
            QString backup;
            switch (askAboutDamagedFile(filePath, backup)) {
            case DamagedChoice::Restore:
                dropFreshCopy();
                m_diaryLock.release();
                return restoreAndReopen(filePath, backup, reportFailure);
            case DamagedChoice::Cancel:
                dropFreshCopy();
                reportFailure = false;
                return false;
            case DamagedChoice::OpenDamaged:
                setWaitCursor();
                break;
            }
        }
        if (state == FileState::Newer) {
            dropFreshCopy();
            restoreCursor();
            ovx::critical(window, tr("Datei öffnen"),
                          tr("Die Datei kann nicht geöffnet werden, da sie mit einer neueren Programmversion "
                             "erstellt wurde."));
            reportFailure = false;
            return false;
        }
    }

    // A copy that takes the working copy's name before it is on the disk goes with a lock file
    // that marks it pending, on the disk first: a crash meanwhile leaves a copy that the next
    // open discards. The disk writes it while the diary is open, then the mark goes. Where no
    // such lock file can be written, the copy is flushed before it takes the name.
    const bool pending = !recovered && !m_lockFilePath.isEmpty() && OvxDocFiles::writePendingLockFile(m_lockFilePath);
    if (!recovered && QFileInfo(workingCopy).absolutePath() == QFileInfo(filePath).absolutePath()) {
        const QString named = OvxDocFiles::workingCopyPath(filePath);
        if (!OvxWorkingCopy::nameFreshCopy(workingCopy, named, !pending)) {
            dropFreshCopy();
            if (pending)
                QFile::remove(m_lockFilePath);
            restoreCursor();
            ovx::critical(window, tr("Dateifehler"), tr("Die Working Copy Datei konnte nicht erstellt werden."));
            return false;
        }
        workingCopy = named;
    }
    if (!isWritable(workingCopy))
        QFile::setPermissions(workingCopy,
                              QFile::permissions(workingCopy) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!sample && !isWritable(filePath)) {
        restoreCursor();
        ovx::warning(window, tr("Datei-Warnung"),
                     tr("Sie haben keine Schreibrechte für die Datei %1.\nWenn Sie die Datei speichern wollen, "
                        "können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.\nWählen Sie "
                        "hierzu im Menü 'Datei' den Menüpunkt 'Speichern unter'.")
                         .arg(native(filePath)));
        setWaitCursor();
    }
    QSqlError error;
    switch (attachWorkingCopy(workingCopy, error)) {
    case Attach::Ok:
        break;
    case Attach::OpenFailed:
        restoreCursor();
        ovx::warning(nullptr, tr("Datenbankfehler"), error.text());
        abandonOpen(filePath, workingCopy, !recovered);
        return false;
    case Attach::LockFailed:
        restoreCursor();
        ovx::warning(nullptr, QStringLiteral("SQL Error"), error.text());
        abandonOpen(filePath, workingCopy, !recovered);
        return false;
    }
    if (!pending && !m_lockFilePath.isEmpty())
        OvxDocFiles::writeLockFile(m_lockFilePath);
    // What opening writes into a working copy it made follows from the diary file, and the next
    // open writes it again if it is lost; a flush would only wait for the copy just made. A
    // recovered working copy holds unsaved work and is flushed as always.
    const int flushing = recovered ? -1 : suspendFlushing(database());

    const QHash<QString, QHash<QString, QString>> schemas = tableSchemas();
    for (const char *table : {"kav", "entry_photo", "entry_scheduleddelivery"}) {
        if (!schemas.contains(QString::fromLatin1(table))) {
            restoreCursor();
            ovx::warning(nullptr, tr("Datenbankfehler"), tr("Tabelle %1 fehlt").arg(QString::fromLatin1(table)));
            abandonOpen(filePath, workingCopy, !recovered);
            return false;
        }
    }
    bool moved = false;
    // Both turn the wait cursor off and tell the user themselves.
    if (!upgradeSchema(filePath, schemas) || !moveLooseDocuments(filePath, moved)) {
        abandonOpen(filePath, workingCopy, !recovered);
        return false;
    }

    setupMasterModels();
    markOpened(filePath, workingCopy);
    if (!createImageFolder()) {
        restoreCursor();
        ovx::warning(window, tr("Dateifehler"),
                     tr("Der Ordner für die Bilddateien des Dokuments konnte nicht angelegt werden.\nBilder können "
                        "nicht als Dateien bereitgestellt werden."));
        setWaitCursor();
    }
    fileVersion();
    setUserInputModified(moved);
    documentsChanged = false;
    // A failed repair is rolled back and reported; the diary is usable without it.
    repairData();
    if (flushing >= 0)
        resumeFlushing(database(), flushing);
    // The copy and what opening wrote into it reach the disk while the user works.
    if (pending) {
        const QString lockFile = m_lockFilePath;
        m_workingCopyFlush.start(workingCopy, [lockFile] { OvxDocFiles::confirmLockFile(lockFile); });
    }

    restoreCursor();
    if (m_shell)
        m_shell->setSynchButtonVisible(m_shell->isSyncFile(filePath));
    if (olderVersionNoticeDue())
        ovx::warning(window, tr("Datei-Warnung"),
                     tr("Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nWenn Sie "
                        "das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.\nSie können das "
                        "Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.\n"));
    emit documentOpened(this);
    return true;
}

KAVDocument::Leftover KAVDocument::checkLeftoverWorkingCopy(const QString &filePath, const QString &workingCopy,
                                                            bool &reportFailure)
{
    const OvxWorkingCopy::LeftoverCheck check = OvxWorkingCopy::checkLeftover(workingCopy, m_lockFilePath);
    switch (check.kind) {
    case OvxWorkingCopy::Leftover::Failed:
        restoreCursor();
        ovx::warning(nullptr, tr("Datenbankfehler"), check.failure);
        return Leftover::Failed;
    case OvxWorkingCopy::Leftover::Held:
        reportHeldDiary(workingCopy);
        reportFailure = false;
        return Leftover::Failed;
    case OvxWorkingCopy::Leftover::Damaged:
        // The lost run's document changes go; its working copy is kept under another name.
        resetDocumentsStatus(filePath);
        if (!moveDamagedWorkingCopyAside(filePath, workingCopy) || !removeAfterFailure(m_lockFilePath))
            return Leftover::Failed;
        return Leftover::OpenFresh;
    case OvxWorkingCopy::Leftover::Reopen:
        return Leftover::Reopen;
    case OvxWorkingCopy::Leftover::Unowned:
    case OvxWorkingCopy::Leftover::Foreign:
        break;
    }
    // The lost run's changes go, with what it added to the attached-documents database.
    resetDocumentsStatus(filePath);
    if (!removeAfterFailure(workingCopy) ||
        (QFile::exists(m_lockFilePath) && !removeAfterFailure(m_lockFilePath)))
        return Leftover::Failed;
    OvxDocFiles::removeSideFiles(workingCopy);
    return Leftover::OpenFresh;
}

void KAVDocument::reportHeldDiary(const QString &workingCopy)
{
    restoreCursor();
    OvxWorkingCopy::reportHeld(mainWindow(), workingCopy, m_lockFilePath);
}

bool KAVDocument::moveDamagedWorkingCopyAside(const QString &filePath, const QString &workingCopy)
{
    const QString aside = OvxWorkingCopy::moveAside(filePath, workingCopy, QStringLiteral("WORKINGCOPY-ERROR"));
    if (aside.isEmpty()) {
        restoreCursor();
        ovx::warning(mainWindow(), tr("Dateifehler"),
                     tr("Umbenennen der Datei\n%1\n fehlgeschlagen.").arg(native(workingCopy)));
        return false;
    }
    restoreCursor();
    ovx::information(mainWindow(), tr("Datei öffnen"),
                     tr("Die Working Copy der letzten Bearbeitung ist beschädigt. Sie wurde umbenannt in\n%1\nDie "
                        "Datei wird im zuletzt gespeicherten Stand geöffnet.")
                         .arg(native(aside)));
    setWaitCursor();
    return true;
}

void KAVDocument::removeLeftoverTemporaryFiles(const QString &filePath)
{
    for (const QString &path : OvxDocFiles::leftoverTemporaryFiles(filePath, documentsPath(filePath)))
        QFile::remove(path);
}

// Deletes a file that must go; false (and the message) when it stays.
bool KAVDocument::removeAfterFailure(const QString &path)
{
    if (QFile::remove(path) || !QFile::exists(path))
        return true;
    restoreCursor();
    ovx::warning(mainWindow(), tr("Dateifehler"), tr("Löschen der Datei\n%1\n fehlgeschlagen.").arg(native(path)));
    return false;
}

bool KAVDocument::readSampleMark(const QString &filePath)
{
    m_sample = false;
    QSqlDatabase &db = addTestConnection(SampleTestConnection, filePath, QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        restoreCursor();
        ovx::warning(nullptr, tr("Datenbankfehler"), db.lastError().text());
        dropTestConnection(SampleTestConnection);
        return false;
    }
    {
        QSqlQuery query(db);
        query.exec(ExclusiveLocking);
        query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :key"));
        query.bindValue(QStringLiteral(":key"), QStringLiteral("isdp"));
        if (query.exec() && query.next()) {
            bool ok = false;
            m_sample = query.value(0).toInt(&ok) == SampleMark && ok;
        }
    }
    dropTestConnection(SampleTestConnection);
    return true;
}

KAVDocument::FileState KAVDocument::checkFile(const QString &filePath, OvxWorkingCopy::DocumentCheck *check)
{
    QSqlDatabase &db = addTestConnection(VersionTestConnection, filePath, QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        restoreCursor();
        ovx::warning(nullptr, tr("Datenbankfehler"), db.lastError().text());
        dropTestConnection(VersionTestConnection);
        return FileState::Failed;
    }
    FileState state = FileState::Intact;
    {
        QSqlQuery query(db);
        query.exec(ExclusiveLocking);
        if (query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'fileversion'")) && query.next() &&
            isNewerVersion(query.value(0).toString()))
            state = FileState::Newer;
    }
    if (state != FileState::Newer &&
        (check && check->isStarted() ? check->result() : integrityCheck(db)) != QLatin1String("ok"))
        state = FileState::Damaged;
    dropTestConnection(VersionTestConnection);
    return state;
}

KAVDocument::DamagedChoice KAVDocument::askAboutDamagedFile(const QString &filePath, QString &backup)
{
    int count = 0;
    backup = findNewestIntactBackup(filePath, &count);
    const QString damaged = tr("Die interne Struktur der Datenbank ist beschädigt.\nWenn Sie mit dieser Datenbank "
                               "weiterarbeiten, drohen Datenverluste!\n");
    const QString openDamaged = tr("Beschädigte Datei öffnen");
    const QString cancel = tr("Abbrechen");
    const QString title = tr("Beschädigte Datenbank-Datei");
    // Escape and closing the box cancel: the damaged file is opened only when chosen.
    if (!backup.isEmpty()) {
        const QString text = damaged + tr("Das neueste unbeschädigte Backup stammt vom %1.\nSoll dieses Backup "
                                          "wiederhergestellt werden (empfohlen)?")
                                           .arg(ovx::shortDateText(QFileInfo(backup).lastModified().date()));
        switch (ovx::askWithButtons(QMessageBox::Critical, mainWindow(), title, text,
                                    {tr("Backup wiederherstellen"), openDamaged, cancel},
                                    {QMessageBox::AcceptRole, QMessageBox::DestructiveRole, QMessageBox::RejectRole},
                                    QString(), 0)
                    .customButton) {
        case 0:
            return DamagedChoice::Restore;
        case 1:
            return DamagedChoice::OpenDamaged;
        default:
            return DamagedChoice::Cancel;
        }
    }
    const QString advice = tr("Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder "
                              "her.\nAnsonsten öffnen Sie die beschädigte Datei, kopieren die Stammdaten in eine neue "
                              "Datei und arbeiten mit dieser Datei weiter.");
    const QString text = damaged +
                         (count == 0 ? tr("Es existieren keine Backup-Dateien. ")
                                     : tr("Die Backup-Dateien sind ebenfalls beschädigt. ")) +
                         advice;
    return ovx::askWithButtons(QMessageBox::Critical, mainWindow(), title, text, {cancel, openDamaged},
                               {QMessageBox::RejectRole, QMessageBox::DestructiveRole}, QString(), 0)
                       .customButton == 1
               ? DamagedChoice::OpenDamaged
               : DamagedChoice::Cancel;
}

bool KAVDocument::restoreAndReopen(const QString &filePath, const QString &backup, bool &reportFailure)
{
    QString damagedName;
    QString errorText;
    if (restoreBackup(filePath, backup, damagedName, errorText) != 0) {
        ovx::information(mainWindow(), tr("Backup wiederherstellen"),
                         tr("Die Datei konnte nicht wiederhegestellt werden.\n") + errorText);
        return false;
    }
    ovx::information(mainWindow(), tr("Backup wiederherstellen"),
                     tr("Die Datei wurde erfolgreich wiederhergestellt und wird jetzt geöffnet.\nDie beschädigte "
                        "Datei wurde umbenannt in %2.")
                         .arg(native(damagedName)));
    return open(filePath, reportFailure);
}

// The copy of the diary that becomes its working copy, created here and nowhere else: under a
// temporary name beside the working copy's (opening names it once it is complete, so that a
// program killed meanwhile leaves no partial working copy), or a temporary file where the
// folder takes no file (opening keeps it only for the sample diary). Empty when none could be
// made.
QString KAVDocument::makeWorkingCopy(const QString &filePath, const QString &workingCopy)
{
    if (isWritable(QFileInfo(workingCopy).absolutePath())) {
        // Not flushed while opening (see the pending lock file): written as fast as it is read.
        const QString fresh = OvxWorkingCopy::makeFreshCopy(filePath, workingCopy, false);
        if (!fresh.isEmpty())
            return fresh;
    }
    return makeTemporaryCopy(filePath);
}

QString KAVDocument::makeTemporaryCopy(const QString &filePath)
{
    const QString temporary = freeTempFile(QStringLiteral("qk2"));
    if (temporary.isEmpty())
        return QString();
    if (OvxWorkingCopy::copyDocument(filePath, temporary))
        return temporary;
    QFile::remove(temporary);
    OvxDocFiles::removeSideFiles(temporary);
    return QString();
}

// After a failure past the working copy: nothing of this open stays in the way of the next.
// A working copy left by a lost run keeps its unsaved work and its lock file.
void KAVDocument::abandonOpen(const QString &filePath, const QString &workingCopy, bool madeByThisOpen)
{
    releaseModels();
    if (QSqlDatabase::contains(ConnectionName))
        closeDocumentConnection();
    if (!madeByThisOpen)
        return;
    QFile::remove(workingCopy);
    OvxDocFiles::removeSideFiles(workingCopy);
    QFile::remove(m_lockFilePath);
    resetDocumentsStatus(filePath);
}

KAVDocument::Attach KAVDocument::attachWorkingCopy(const QString &workingCopy, QSqlError &error)
{
    if (!openDocumentConnection(workingCopy)) {
        error = database().lastError();
        closeDocumentConnection();
        return Attach::OpenFailed;
    }
    // The dummy row takes SQLite's write lock, which the exclusive mode keeps until close.
    const bool locked = writeDummyRow(database(), &error) == OvxDocStore::ProbeResult::Written;
    if (locked)
        return Attach::Ok;
    closeDocumentConnection();
    return Attach::LockFailed;
}

bool KAVDocument::reattach(bool clearNew)
{
    QSqlError error;
    if (attachWorkingCopy(m_filepathWorkingCopy, error) != Attach::Ok) {
        ovx::critical(mainWindow(), tr("Datenbankfehler"), error.text());
        return false;
    }
    m_valid = true;
    if (clearNew)
        m_new = false;
    setupMasterModels();
    emit documentOpened(this);
    return true;
}

bool KAVDocument::openMainConnection()
{
    return reattach(true);
}
