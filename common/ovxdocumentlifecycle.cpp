#include "ovxdocumentlifecycle.h"

#include "durablefile.h"
#include "ovxdates.h"
#include "ovxdocfiles.h"
#include "ovxdocstore.h"
#include "ovxhelpers.h"
#include "ovxsqlerror.h"
#include "ovxsqlite.h"
#include "ovxstorednumber.h"
#include "ovxoutputfile.h"
#include "ovxworkingcopy.h"
#include "userport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>

#include <cerrno>
#include <unistd.h>

OvxDocumentKind::~OvxDocumentKind() = default;

namespace {
const QString VersionTestConnection = QStringLiteral("VERSIONTEST");
constexpr int DefaultBackups = 5;
// The most backups the dialogs offer.
constexpr int MostBackups = 25;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A message with the system's reason for a failed file operation on a line of its own.
QString withReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : text + QStringLiteral("\n\n") + reason;
}

OvxDocumentLifecycle::WritableCheck &writableCheck()
{
    static OvxDocumentLifecycle::WritableCheck check;
    return check;
}

// Writes on the connection are no longer flushed to the disk; the previous level of PRAGMA
// synchronous for resumeFlushing.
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

} // namespace

OvxDocumentLifecycle::OvxDocumentLifecycle(OvxDocumentKind *kind)
    : m_kind(kind)
{
}

OvxDocumentLifecycle::~OvxDocumentLifecycle()
{
    closeFlushGate();
}

// Before the first change is committed to a working copy whose lock file is still marked
// pending, the copy's flush is waited for: a crash after that commit finds the lock file
// confirmed and reopens the working copy with the change, instead of discarding it as a copy
// that never reached the disk. The commit's own sync writes the same pages, so the wait costs
// next to nothing.
void OvxDocumentLifecycle::openFlushGate()
{
    QSqlDatabase db = m_kind->connection();
    m_flushGateConnection = db.connectionName();
    ovx::setCommitHook(
        db, [](void *lifecycle) { return static_cast<OvxDocumentLifecycle *>(lifecycle)->passFlushGate() ? 0 : 1; },
        this);
}

OvxDocumentLifecycle::PendingLock::~PendingLock()
{
    if (fd >= 0)
        ::close(fd);
}

bool OvxDocumentLifecycle::passFlushGate()
{
    m_workingCopyFlush.wait();
    if (!m_pendingLock || m_pendingLock->confirmed)
        return true;
    // The flush or the mark's removal failed: once more. A change committed while the lock file
    // still marks the copy pending would be discarded with it after a crash: it is refused.
    if (m_pendingLock->flushed || ovx::syncFile(m_workingCopy))
        m_pendingLock->confirmed = OvxDocFiles::confirmLockFile(m_pendingLock->fd);
    return m_pendingLock->confirmed;
}

void OvxDocumentLifecycle::settlePendingLock()
{
    if (m_pendingLock && !m_pendingLock->confirmed && (m_pendingLock->flushed || ovx::syncFile(m_workingCopy)))
        OvxDocFiles::confirmLockFile(m_pendingLock->fd);
    m_pendingLock.reset();
}

void OvxDocumentLifecycle::closeFlushGate()
{
    if (m_flushGateConnection.isEmpty() || !QSqlDatabase::contains(m_flushGateConnection))
        return;
    ovx::setCommitHook(QSqlDatabase::database(m_flushGateConnection, false), nullptr, nullptr);
    m_flushGateConnection.clear();
}

ovx::UserPort &OvxDocumentLifecycle::port() const
{
    return m_kind->userPort();
}

namespace {
OvxDocumentLifecycle::StepHook &stepHook()
{
    static OvxDocumentLifecycle::StepHook hook;
    return hook;
}
} // namespace

void OvxDocumentLifecycle::setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

void OvxDocumentLifecycle::passStep(const char *step)
{
    if (stepHook())
        stepHook()(step);
}

void OvxDocumentLifecycle::setWritableCheck(WritableCheck check)
{
    writableCheck() = std::move(check);
}

bool OvxDocumentLifecycle::isWritable(const QString &path)
{
    const WritableCheck &check = writableCheck();
    return check ? check(path) : QFileInfo(path).isWritable();
}

bool OvxDocumentLifecycle::isNewerVersion(const QString &version, const QString &ownVersion)
{
    bool ok[4] = {false, false, false, false};
    const int major = version.section(QLatin1Char('.'), 0, 0).toInt(&ok[0]);
    const int minor = version.section(QLatin1Char('.'), 1, 1).toInt(&ok[1]);
    const int ownMajor = ownVersion.section(QLatin1Char('.'), 0, 0).toInt(&ok[2]);
    const int ownMinor = ownVersion.section(QLatin1Char('.'), 1, 1).toInt(&ok[3]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return false;
    return major > ownMajor || (major == ownMajor && minor > ownMinor);
}

QString OvxDocumentLifecycle::withExtension(const QString &path, const QString &extension)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
        return path;
    // A name ending in a point takes the extension after it.
    return path.endsWith(QLatin1Char('.')) ? path + extension : path + QLatin1Char('.') + extension;
}

QString OvxDocumentLifecycle::saveNameProposal(QString name, const QString &oldPath, const QString &fallback,
                                               const QString &extension)
{
    // A name, not a path: separators and the names of folders do not make one.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name = name.trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = oldPath.isEmpty() ? fallback : QFileInfo(oldPath).completeBaseName();
    if (name.isEmpty())
        return oldPath;
    // A long name is shortened so that the working copy and the backups beside the file (up to
    // ".workingcopy.<8 hex digits>.tmp-journal") still make names the disk takes.
    QString proposal = withExtension(name, extension);
    const int point = proposal.size() - extension.size() - 1;
    proposal = ovx::fittedFileName(QString(), proposal.left(point), proposal.mid(point), ovx::LongestFileNameBytes - 40);
    return oldPath.isEmpty() ? proposal : QFileInfo(oldPath).dir().filePath(proposal);
}

void OvxDocumentLifecycle::markCreated(const QString &workingFile)
{
    m_valid = true;
    m_new = true;
    m_saved = false;
    m_sample = false;
    m_saveFailed = false;
    m_filePath = QStringLiteral("");
    m_workingCopy = workingFile;
    m_lockFilePath = QStringLiteral("");
}

void OvxDocumentLifecycle::markOpened(const QString &path, const QString &workingCopy)
{
    m_valid = true;
    m_new = false;
    m_saved = false;
    m_saveFailed = false;
    m_filePath = path;
    m_workingCopy = workingCopy;
}

// ---- Opening -----------------------------------------------------------------------------

bool OvxDocumentLifecycle::open(const QString &requestedPath, bool &reportFailure)
{
    reportFailure = true;
    if (m_valid)
        return false;
    ovx::UserPort &port = this->port();
    if (!QFile::exists(requestedPath)) {
        ovx::critical(port, tr("Dateifehler"), tr("Die Datei\n%1\nexistiert nicht.").arg(native(requestedPath)));
        m_kind->fileMissing(requestedPath);
        reportFailure = false;
        return false;
    }
    // SQLite would wait for ever on a FIFO or fail on a folder: only a regular file is a document.
    if (!QFileInfo(requestedPath).isFile()) {
        ovx::critical(port, tr("Dateifehler"),
                      tr("Die Datei\n%1\nist keine gewöhnliche Datei und kann nicht geöffnet werden.")
                          .arg(native(requestedPath)));
        reportFailure = false;
        return false;
    }
    if (OvxDocFiles::readDenied(requestedPath)) {
        ovx::critical(port, tr("Dateifehler"),
                      tr("Die Datei\n%1\nkann nicht gelesen werden: Sie haben keine Leserechte für diese Datei.")
                          .arg(native(requestedPath)));
        reportFailure = false;
        return false;
    }
    // A link leads to the real file: its working copy, lock file, backups and the saved file
    // live beside it, whatever name it was opened by.
    const QString path = OvxWorkingCopy::resolvedPath(requestedPath);
    setWaitCursor();
    const bool opened = openFile(path, reportFailure);
    if (!opened) {
        // Every step of opening, the kind's among them, has told why it failed: one box.
        reportFailure = false;
        m_fileLock.release();
        m_lockFilePath = QStringLiteral("");
    }
    restoreCursor();
    return opened;
}

QStringList OvxDocumentLifecycle::filesBeside(const QString &path) const
{
    QStringList files = OvxDocFiles::withSideFiles(path).mid(1);
    files << m_kind->lockFilePath(path);
    for (const QString &database : {OvxDocFiles::workingCopyPath(path), m_kind->companionPath(path)}) {
        if (database.isEmpty())
            continue;
        files << database;
        for (const QString &suffix : OvxDocFiles::sideFileSuffixes())
            files << database + suffix;
    }
    return files;
}

QString OvxDocumentLifecycle::notRegularFileText(const QString &path, const QString &blocked)
{
    return tr("Die Datei\n%1\nwird nicht geöffnet: unter dem Namen\n%2\nsteht neben ihr keine gewöhnliche Datei, "
              "sondern eine Verknüpfung, ein Ordner oder ein Gerät. Das Programm schreibt nicht dorthin. Entfernen "
              "Sie es oder geben Sie ihm einen anderen Namen und öffnen Sie die Datei dann erneut.")
        .arg(native(path), native(blocked));
}

bool OvxDocumentLifecycle::refuseNotRegular(const QString &path, const QStringList &names, bool &reportFailure)
{
    const QString blocked = OvxDocFiles::firstNonRegular(names);
    if (blocked.isEmpty())
        return false;
    restoreCursor();
    ovx::critical(port(), tr("Datei öffnen"), notRegularFileText(path, blocked));
    reportFailure = false;
    return true;
}

bool OvxDocumentLifecycle::openFile(const QString &path, bool &reportFailure)
{
    m_lockFilePath = m_kind->lockFilePath(path);
    QString workingCopy = OvxDocFiles::workingCopyPath(path);

    // SQLite reads the document's own journal and log at its first look at the file (the sample
    // test is one, the check of the file another): a FIFO there would hold it for good, a link
    // lead it into another file. Nothing opens the file then.
    if (refuseNotRegular(path, OvxDocFiles::withSideFiles(path).mid(1), reportFailure))
        return false;
    ovx::UserPort &port = this->port();
    bool sample = false;
    if (!m_kind->readSampleMark(path, &sample))
        return false;
    if (sample) {
        m_lockFilePath = QStringLiteral("");
        workingCopy = QStringLiteral("");
    }
    // The lock on the file itself catches a program that holds it under another name.
    const ovx::FileLock::Result lock = sample ? ovx::FileLock::Result::Unavailable : m_fileLock.lock(path);
    if (lock == ovx::FileLock::Result::HeldElsewhere) {
        restoreCursor();
        OvxWorkingCopy::reportHeld(port, workingCopy, m_lockFilePath);
        reportFailure = false;
        return false;
    }
    // Opening writes the lock file, the working copy and the attached documents beside the file
    // (and SQLite their side files): a link planted at one of those names would lead the writes
    // into another file, a FIFO or device would hang them. Nothing is opened then.
    if (!sample && refuseNotRegular(path, filesBeside(path), reportFailure))
        return false;
    const bool leftover = !sample && (QFile::exists(workingCopy) || QFileInfo(workingCopy).isSymLink());
    if (leftover && checkLeftover(path, workingCopy, reportFailure) == Leftover::Failed)
        return false;
    const bool recovered = !sample && QFile::exists(workingCopy);
    // A lock file without a working copy is a lost run's whose copy is gone (kept aside by an
    // open killed before it was done, deleted): the changes the run made beside the file go
    // before it opens afresh, so that no save takes them for the document's own.
    if (!sample && !leftover && OvxDocFiles::nameState(m_lockFilePath) == OvxDocFiles::NameState::RegularFile)
        m_kind->discardLostRun(path);
    // What a killed save or open left beside the documents of this folder goes.
    if (lock == ovx::FileLock::Result::Locked)
        removeLeftoverTemporaryFiles(path, m_kind->companionPath(path));

    // A file that stands alone, held by this program, is checked on a thread of its own while it
    // is copied.
    OvxWorkingCopy::DocumentCheck documentCheck;
    if (recovered) {
        tell(m_kind->text(OvxDocumentKind::Text::Recovered));
    } else {
        // The checks read the fresh copy: it holds the file together with what SQLite keeps
        // beside it, so a file with a journal or log is read as SQLite would read it.
        if (sample || lock == ovx::FileLock::Result::Locked)
            documentCheck.start(path);
        QString reason;
        workingCopy = sample ? makePrivateCopy(path, &reason) : makeWorkingCopy(path, workingCopy, &reason);
        documentCheck.release();
        if (workingCopy.isEmpty()) {
            reportCopyFailure(reason);
            return false;
        }
    }
    // A damaged file opened anyway, with the newest intact backup and the number of backups.
    bool openedDamaged = false;
    QString backup;
    int backupCount = 0;
    // A working copy of this open goes again when the open ends early.
    const auto dropFreshCopy = [&] {
        if (!recovered) {
            QFile::remove(workingCopy);
            OvxDocFiles::removeSideFiles(workingCopy);
        }
    };

    if (!m_kind->readSampleMark(workingCopy, &sample)) {
        dropFreshCopy();
        return false;
    }
    if (!recovered) {
        // Only the sample document may be worked on outside its folder.
        if (QFileInfo(workingCopy).absolutePath() != QFileInfo(path).absolutePath() && !sample) {
            dropFreshCopy();
            reportCopyFailure(QString());
            return false;
        }
        // The check of the file holds for its copy when the copy has all of its bytes.
        const bool sameBytes = QFileInfo(workingCopy).size() == QFileInfo(path).size();
        switch (checkFile(path, workingCopy, sameBytes ? &documentCheck : nullptr)) {
        case FileState::Failed:
            dropFreshCopy();
            return false;
        case FileState::Foreign:
            dropFreshCopy();
            restoreCursor();
            ovx::critical(port, tr("Datei öffnen"), m_kind->text(OvxDocumentKind::Text::NotOwnKind).arg(native(path)));
            reportFailure = false;
            return false;
        case FileState::Newer:
            dropFreshCopy();
            restoreCursor();
            ovx::critical(port, tr("Datei öffnen"),
                          tr("Die Datei kann nicht geöffnet werden, da sie mit einer neueren Programmversion "
                             "erstellt wurde."));
            reportFailure = false;
            return false;
        case FileState::Damaged: {
            restoreCursor();
            switch (askAboutDamagedFile(path, backup, &backupCount)) {
            case DamagedChoice::Restore:
                dropFreshCopy();
                m_fileLock.release();
                return restoreAndReopen(path, backup, reportFailure);
            case DamagedChoice::Cancel:
                dropFreshCopy();
                reportFailure = false;
                return false;
            case DamagedChoice::OpenDamaged:
                openedDamaged = true;
                setWaitCursor();
                break;
            }
            break;
        }
        case FileState::Intact:
            break;
        }
    }

    // A copy that takes the working copy's name before it is on the disk goes with a lock file
    // that marks it pending, on the disk first: a crash meanwhile leaves a copy that the next
    // open discards. The disk writes it while the document is open, then the mark goes. Where no
    // such lock file can be written, the copy is flushed before it takes the name.
    const bool namesProcess = m_kind->lockFileNamesProcess();
    int lockDescriptor = -1;
    const bool pending = !recovered && !m_lockFilePath.isEmpty() &&
                         OvxDocFiles::writePendingLockFile(m_lockFilePath, namesProcess, path, &lockDescriptor);
    const auto pendingLock = pending ? std::make_shared<PendingLock>(lockDescriptor) : nullptr;
    if (!recovered && !sample) {
        const QString named = OvxDocFiles::workingCopyPath(path);
        if (!OvxWorkingCopy::nameFreshCopy(workingCopy, named, !pending)) {
            dropFreshCopy();
            if (pending)
                QFile::remove(m_lockFilePath);
            reportCopyFailure(QString());
            return false;
        }
        workingCopy = named;
    }
    if (!isWritable(workingCopy))
        QFile::setPermissions(workingCopy,
                              QFile::permissions(workingCopy) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!sample && !isWritable(path)) {
        restoreCursor();
        ovx::warning(port, tr("Datei-Warnung"),
                     tr("Sie haben keine Schreibrechte für die Datei %1.\nWenn Sie die Datei speichern wollen, "
                        "können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.\nWählen Sie "
                        "hierzu im Menü 'Datei' den Menüpunkt 'Speichern unter'.")
                         .arg(native(path)));
        setWaitCursor();
    }
    QSqlError error;
    const Attach attached = attach(workingCopy, error);
    if (attached != Attach::Ok) {
        restoreCursor();
        ovx::WithoutWindow alone(port);
        showDatabaseError(alone, tr("Die Working Copy des Dokuments konnte nicht geöffnet werden."), error);
        abandonOpen(path, workingCopy, !recovered);
        return false;
    }
    if (!pending && !m_lockFilePath.isEmpty())
        OvxDocFiles::writeLockFile(m_lockFilePath, namesProcess, path);
    // What opening writes into a working copy it made follows from the file, and the next open
    // writes it again if it is lost; a flush would only wait for the copy just made. A recovered
    // working copy holds unsaved work and is flushed as always.
    const int flushing = recovered ? -1 : suspendFlushing(m_kind->connection());

    m_sample = sample;
    m_filePath = path;
    m_workingCopy = workingCopy;
    if (!m_kind->setUp(path, recovered)) {
        m_valid = false;
        abandonOpen(path, workingCopy, !recovered);
        return false;
    }
    if (openedDamaged) {
        // What the damage cost is known only now: the user chooses again, knowing it.
        const QString unreadable = m_kind->unreadableContents();
        if (!unreadable.isEmpty()) {
            restoreCursor();
            const DamagedChoice choice = askAfterDamagedOpen(unreadable, backup, backupCount);
            if (choice != DamagedChoice::OpenDamaged) {
                dropSetUpOpen(workingCopy);
                if (choice == DamagedChoice::Cancel) {
                    reportFailure = false;
                    return false;
                }
                m_fileLock.release();
                return restoreAndReopen(path, backup, reportFailure);
            }
            setWaitCursor();
        }
    }
    markOpened(path, workingCopy);
    if (flushing >= 0)
        resumeFlushing(m_kind->connection(), flushing);
    // The copy and what opening wrote into it reach the disk while the user works.
    if (pending) {
        m_pendingLock = pendingLock;
        m_workingCopyFlush.start(workingCopy, [pendingLock] {
            pendingLock->flushed = true;
            pendingLock->confirmed = OvxDocFiles::confirmLockFile(pendingLock->fd);
        });
        openFlushGate();
    }
    // The backup the first save writes over is read while the disk writes the copy.
    if (!sample && isWritable(path))
        OvxDocStore::readAheadFirstSaveBackup(path, configuredBackups(m_kind->backupsKey(), DefaultBackups));
    restoreCursor();
    m_kind->announceOpened(recovered);
    return true;
}

OvxDocumentLifecycle::Leftover OvxDocumentLifecycle::checkLeftover(const QString &path, const QString &workingCopy,
                                                                   bool &reportFailure)
{
    const OvxWorkingCopy::LeftoverCheck check = OvxWorkingCopy::checkLeftover(workingCopy, m_lockFilePath, path);
    // SQLite writes nothing into a copy in a folder that takes no file (its journal), and the
    // copy cannot be moved aside there either: whatever it holds waits where it is.
    const QString folder = QFileInfo(workingCopy).absolutePath();
    if ((check.kind == OvxWorkingCopy::Leftover::Failed || check.kind == OvxWorkingCopy::Leftover::Damaged)
        && !takesFiles(folder, workingCopy)) {
        restoreCursor();
        ovx::warning(port(), tr("Datei öffnen"),
                     tr("In den Ordner\n%1\nkann nicht geschrieben werden. Die Working Copy der letzten Bearbeitung\n"
                        "%2\nmit den Änderungen, die noch nicht gespeichert sind, bleibt dort erhalten und wartet auf "
                        "das nächste Öffnen der Datei, wenn in den Ordner wieder geschrieben werden kann. Die Datei "
                        "wird jetzt nicht geöffnet.")
                         .arg(native(folder), native(workingCopy)));
        reportFailure = false;
        return Leftover::Failed;
    }
    switch (check.kind) {
    case OvxWorkingCopy::Leftover::Failed: {
        restoreCursor();
        ovx::WithoutWindow alone(port());
        ovx::warning(alone, tr("Datenbankfehler"), check.failure);
        return Leftover::Failed;
    }
    case OvxWorkingCopy::Leftover::Held:
        restoreCursor();
        OvxWorkingCopy::reportHeld(port(), workingCopy, m_lockFilePath);
        reportFailure = false;
        return Leftover::Failed;
    case OvxWorkingCopy::Leftover::Damaged: {
        // The lost run's changes beside the file go; its working copy is kept under another name.
        m_kind->discardLostRun(path);
        const QString aside = setAside(path, workingCopy, QStringLiteral("WORKINGCOPY-ERROR"));
        if (aside.isEmpty())
            return Leftover::Failed;
        tell(tr("Die Working Copy der letzten Bearbeitung ist beschädigt. Sie wurde umbenannt in\n%1\nDie Datei "
                "wird im zuletzt gespeicherten Stand geöffnet.")
                 .arg(native(aside)));
        return Leftover::OpenFresh;
    }
    case OvxWorkingCopy::Leftover::Reopen:
        return Leftover::Reopen;
    case OvxWorkingCopy::Leftover::Foreign:
        if (m_kind->keepsForeignWork()) {
            // Another user's unsaved work is kept under a name of its own, not deleted.
            const QString aside = keepForeignWorkAside(path, workingCopy);
            if (aside.isEmpty())
                return Leftover::Failed;
            tell(m_kind->text(OvxDocumentKind::Text::ForeignWorkKept)
                     .arg(check.holder.value(0), check.holder.value(1), native(aside)));
            return Leftover::OpenFresh;
        }
        break;
    case OvxWorkingCopy::Leftover::Unowned:
        break;
    }
    // The lost run's changes go, with what it added beside the file.
    m_kind->discardLostRun(path);
    if (!removeOrWarn(workingCopy) || (QFile::exists(m_lockFilePath) && !removeOrWarn(m_lockFilePath)))
        return Leftover::Failed;
    OvxDocFiles::removeSideFiles(workingCopy);
    return Leftover::OpenFresh;
}

// Whether a new file can be made beside path in its folder, tried (the rights a test run as root
// keeps for the check of access(2) are not those of the file system); only a refusal for lack of
// rights or a read-only file system says no.
bool OvxDocumentLifecycle::takesFiles(const QString &folder, const QString &path)
{
    if (writableCheck())
        return isWritable(folder);
    int error = 0;
    const QString probe = ovx::createFileBeside(path, nullptr, nullptr, &error);
    if (!probe.isEmpty()) {
        QFile::remove(probe);
        return true;
    }
    return error != EACCES && error != EPERM && error != EROFS;
}

// A leftover working copy (with its side files) under the file's first free name with the
// marker, its lock file removed; that name, or empty (told) on a failure.
QString OvxDocumentLifecycle::setAside(const QString &path, const QString &workingCopy, const QString &marker)
{
    const QString aside = OvxDocFiles::freeDamagedName(path, marker);
    if (!OvxWorkingCopy::moveAside(workingCopy, aside)) {
        restoreCursor();
        ovx::warning(port(), tr("Dateifehler"),
                     tr("Umbenennen der Datei\n%1\n fehlgeschlagen.").arg(native(workingCopy)));
        return QString();
    }
    return removeOrWarn(m_lockFilePath) ? aside : QString();
}

// The lost run's changes beside the document are written complete under the free name's
// companion first; the rename of the working copy to that name then keeps both in one step. A
// kill before the rename leaves the run where it was for the next open to keep (at most with a
// complete copy of its companion under the name, which the next open passes by); a kill after
// it leaves the run's lock file, whose removal comes last, beside no working copy: the next open
// then discards the run's changes beside the document.
QString OvxDocumentLifecycle::keepForeignWorkAside(const QString &path, const QString &workingCopy)
{
    const QString aside = OvxDocFiles::freeDamagedName(path, QStringLiteral("RECOVERED"), [this](const QString &name) {
        return m_kind->companionPath(name);
    });
    m_kind->keepLostRunAside(path, aside);
    passStep("documents kept");
    if (!OvxWorkingCopy::moveAside(workingCopy, aside)) {
        // What was written for it goes again: nothing stood there before.
        const QString companion = m_kind->companionPath(aside);
        if (!companion.isEmpty()) {
            QFile::remove(companion);
            OvxDocFiles::removeSideFiles(companion);
        }
        restoreCursor();
        ovx::warning(port(), tr("Dateifehler"),
                     tr("Umbenennen der Datei\n%1\n fehlgeschlagen.").arg(native(workingCopy)));
        return QString();
    }
    passStep("copy kept");
    m_kind->discardLostRun(path);
    passStep("documents reset");
    if (!removeOrWarn(m_lockFilePath))
        return QString();
    passStep("lock removed");
    return aside;
}

// Deletes a file that must go; false (and the message) when it stays.
bool OvxDocumentLifecycle::removeOrWarn(const QString &path)
{
    if (QFile::remove(path) || !QFile::exists(path))
        return true;
    restoreCursor();
    ovx::warning(port(), tr("Dateifehler"), tr("Löschen der Datei\n%1\n fehlgeschlagen.").arg(native(path)));
    return false;
}

void OvxDocumentLifecycle::tell(const QString &text)
{
    restoreCursor();
    ovx::information(port(), tr("Datei öffnen"), text);
    setWaitCursor();
}

void OvxDocumentLifecycle::reportCopyFailure(const QString &reason)
{
    restoreCursor();
    ovx::critical(port(), tr("Dateifehler"),
                  withReason(tr("Die Working Copy Datei konnte nicht erstellt werden."), reason));
}

OvxDocumentLifecycle::FileState OvxDocumentLifecycle::checkFile(const QString &path, const QString &copy,
                                                                OvxWorkingCopy::DocumentCheck *check)
{
    FileState state = FileState::Intact;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), VersionTestConnection);
        db.setDatabaseName(copy);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (!db.open()) {
            restoreCursor();
            ovx::WithoutWindow alone(port());
            ovx::warning(alone, tr("Datenbankfehler"), db.lastError().text());
            state = FileState::Failed;
        } else {
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            // A file SQLite cannot read as a database, or one of another kind, is not opened.
            QStringList tables;
            bool readable = query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
            while (readable && query.next())
                tables << query.value(0).toString();
            // A list of tables cut short by a damaged page tells nothing about the kind.
            readable = readable && !query.lastError().isValid();
            if (readable && !m_kind->isOwnKind(tables)) {
                state = FileState::Foreign;
            } else if (readable) {
                query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :key"));
                query.bindValue(QStringLiteral(":key"), QStringLiteral("fileversion"));
                if (query.exec() && query.next() &&
                    isNewerVersion(query.value(0).toString(), m_kind->formatVersion()))
                    state = FileState::Newer;
            }
            query.finish();
            if (state == FileState::Intact &&
                (check && check->isStarted() ? check->result() : OvxDocStore::integrityCheck(db)) !=
                    QLatin1String("ok"))
                state = readable || wasOwnDocument(path, copy) ? FileState::Damaged : FileState::Foreign;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(VersionTestConnection);
    return state;
}

bool OvxDocumentLifecycle::wasOwnDocument(const QString &path, const QString &copy) const
{
    // Backups of its own beside it: the user gets the offer to restore one.
    if (OvxDocStore::hasBackups(path, configuredBackups(m_kind->backupsKey(), 8)))
        return true;
    // A SQLite file named as a document, or whose first pages still hold the definitions of
    // the program's tables.
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(1 << 20);
    if (!start.startsWith(QByteArray("SQLite format 3", 16)))
        return false;
    if (QFileInfo(path).suffix().compare(m_kind->extension(), Qt::CaseInsensitive) == 0)
        return true;
    static const QRegularExpression definition(QStringLiteral("CREATE TABLE ([A-Za-z_][A-Za-z0-9_]*)"));
    QStringList tables;
    QRegularExpressionMatchIterator found = definition.globalMatch(QString::fromLatin1(start));
    while (found.hasNext())
        tables << found.next().captured(1);
    return !tables.isEmpty() && m_kind->isOwnKind(tables);
}

OvxDocumentLifecycle::DamagedChoice OvxDocumentLifecycle::askAboutDamagedFile(const QString &path, QString &backup,
                                                                              int *backupCount)
{
    int count = 0;
    backup = findNewestIntactBackup(path, configuredBackups(m_kind->backupsKey(), 8), &count);
    *backupCount = count;
    return askDamagedChoice(m_kind->text(OvxDocumentKind::Text::Damaged), backup, count);
}

OvxDocumentLifecycle::DamagedChoice OvxDocumentLifecycle::askAfterDamagedOpen(const QString &unreadable,
                                                                               const QString &backup, int backupCount)
{
    return askDamagedChoice(unreadable + QStringLiteral("\n\n"), backup, backupCount);
}

// The damaged-file question after its lead text: restore the newest intact backup where there is
// one, open the damaged file, or cancel (Escape and the close box cancel).
OvxDocumentLifecycle::DamagedChoice OvxDocumentLifecycle::askDamagedChoice(const QString &lead, const QString &backup,
                                                                            int backupCount)
{
    const QString openDamaged = tr("Beschädigte Datei öffnen");
    const QString cancel = tr("Abbrechen");
    const QString title = tr("Beschädigte Datenbank-Datei");
    if (!backup.isEmpty()) {
        const QString text = lead + tr("Das neueste unbeschädigte Backup stammt vom %1.\nSoll dieses Backup "
                                       "wiederhergestellt werden (empfohlen)?")
                                        .arg(ovx::shortDateText(QFileInfo(backup).lastModified().date()));
        switch (ovx::askWithButtons(port(), ovx::BoxIcon::Critical, title, text,
                                    {tr("Backup wiederherstellen"), openDamaged, cancel},
                                    {ovx::BoxRole::Accept, ovx::BoxRole::Destructive, ovx::BoxRole::Reject},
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
    const QString text = lead + m_kind->text(backupCount == 0 ? OvxDocumentKind::Text::NoBackup
                                                              : OvxDocumentKind::Text::BackupsDamaged);
    return ovx::askWithButtons(port(), ovx::BoxIcon::Critical, title, text, {cancel, openDamaged},
                               {ovx::BoxRole::Reject, ovx::BoxRole::Destructive}, QString(), 0)
                       .customButton == 1
               ? DamagedChoice::OpenDamaged
               : DamagedChoice::Cancel;
}

void OvxDocumentLifecycle::dropSetUpOpen(const QString &workingCopy)
{
    m_valid = false;
    m_kind->tearDown(false);
    m_kind->closeConnection();
    QFile::remove(workingCopy);
    OvxDocFiles::removeSideFiles(workingCopy);
    if (!m_lockFilePath.isEmpty())
        QFile::remove(m_lockFilePath);
}

bool OvxDocumentLifecycle::restoreAndReopen(const QString &path, const QString &backup, bool &reportFailure)
{
    QString damagedName;
    QString errorText;
    if (restoreBackup(path, backup, damagedName, errorText) != ovx::RestoreResult::Restored) {
        ovx::information(port(), tr("Backup wiederherstellen"),
                         tr("Die Datei konnte nicht wiederhergestellt werden.\n") + errorText);
        return false;
    }
    ovx::information(port(), tr("Backup wiederherstellen"),
                     tr("Die Datei wurde erfolgreich wiederhergestellt und wird jetzt geöffnet.\nDie beschädigte "
                        "Datei wurde umbenannt in %2.")
                         .arg(native(damagedName)));
    return openFile(path, reportFailure);
}

// The copy of the file that becomes its working copy, created here and nowhere else: under a
// temporary name beside the working copy's (opening names it once it is complete, so that a
// program killed meanwhile leaves no partial working copy), or a private temporary file where
// the folder takes no file (opening keeps it only for the sample document). Empty when none
// could be made, with the system's reason.
QString OvxDocumentLifecycle::makeWorkingCopy(const QString &path, const QString &workingCopy, QString *errorText)
{
    const QString folder = QFileInfo(workingCopy).absolutePath();
    // Only the sample document is worked on elsewhere: a folder that takes no file ends the open.
    if (!isWritable(folder)) {
        *errorText = tr("Der Ordner\n%1\nist schreibgeschützt. Kopieren Sie die Datei zum Bearbeiten in einen Ordner, "
                        "in dem Sie schreiben dürfen.")
                         .arg(native(folder));
        return QString();
    }
    // Not flushed while opening (see the pending lock file): written as fast as it is read.
    const QString fresh = OvxWorkingCopy::makeFreshCopy(path, workingCopy, false, errorText);
    if (!fresh.isEmpty())
        return fresh;
    QString otherReason;
    const QString copy = makePrivateCopy(path, &otherReason);
    if (copy.isEmpty() && errorText->isEmpty())
        *errorText = otherReason;
    return copy;
}

QString OvxDocumentLifecycle::makePrivateCopy(const QString &path, QString *errorText)
{
    const QString temporary = m_kind->privateCopyName();
    if (temporary.isEmpty())
        return QString();
    if (OvxWorkingCopy::copyDocument(path, temporary, true, errorText))
        return temporary;
    QFile::remove(temporary);
    OvxDocFiles::removeSideFiles(temporary);
    return QString();
}

// After a failure past the working copy: nothing of this open stays in the way of the next.
// A working copy left by a lost run keeps its unsaved work and its lock file.
void OvxDocumentLifecycle::abandonOpen(const QString &path, const QString &workingCopy, bool madeByThisOpen)
{
    m_kind->tearDown(false);
    m_kind->closeConnection();
    if (!madeByThisOpen)
        return;
    QFile::remove(workingCopy);
    OvxDocFiles::removeSideFiles(workingCopy);
    if (!m_lockFilePath.isEmpty())
        QFile::remove(m_lockFilePath);
    m_kind->discardLostRun(path);
}

// The connection on the working copy, its write lock taken by a dummy row that the exclusive
// mode keeps until the close; error tells why not.
OvxDocumentLifecycle::Attach OvxDocumentLifecycle::attach(const QString &workingCopy, QSqlError &error)
{
    if (!m_kind->openConnection(workingCopy)) {
        error = m_kind->connection().lastError();
        m_kind->closeConnection();
        return Attach::OpenFailed;
    }
    if (OvxDocStore::probeWrite(m_kind->connection(), &error) == OvxDocStore::ProbeResult::Written)
        return Attach::Ok;
    m_kind->closeConnection();
    return Attach::LockFailed;
}

bool OvxDocumentLifecycle::reopen(bool clearNew)
{
    QSqlError error;
    if (attach(m_workingCopy, error) != Attach::Ok) {
        ovx::critical(port(), tr("Datenbankfehler"), error.text());
        return false;
    }
    m_valid = true;
    if (clearNew)
        m_new = false;
    m_kind->announceReopened();
    return true;
}

// ---- Backups -------------------------------------------------------------------------------

int OvxDocumentLifecycle::configuredBackups(const QString &key, int defaultValue)
{
    return ovx::storedNumber(key, {0, MostBackups}, defaultValue);
}

QString OvxDocumentLifecycle::findNewestIntactBackup(const QString &path, int configuredBackups, int *count)
{
    return OvxDocStore::findNewestIntactBackup(path, configuredBackups, count);
}

ovx::RestoreResult OvxDocumentLifecycle::restoreBackup(const QString &path, const QString &backup,
                                                       QString &movedAsideTo, QString &errorText)
{
    movedAsideTo.clear();
    errorText.clear();
    if (path.isEmpty())
        return ovx::RestoreResult::EmptyPath;
    if (!QFile::exists(path))
        return ovx::RestoreResult::MissingFile;
    setWaitCursor();
    QString reason;
    const OvxDocStore::RestoreResult result = OvxDocStore::restoreBackup(path, backup, &movedAsideTo, &reason);
    if (result == OvxDocStore::MoveAsideFailed)
        errorText = withReason(tr("Die Datei %1 konnte nicht in %2 umbenannt werden.")
                                   .arg(QFileInfo(path).fileName(), QFileInfo(movedAsideTo).fileName()),
                               reason);
    else if (result == OvxDocStore::CopyFailed)
        errorText = withReason(tr("Fehler beim Kopieren der Backup-Datei %1.").arg(QFileInfo(backup).fileName()),
                               reason);
    restoreCursor();
    switch (result) {
    case OvxDocStore::Restored:
        return ovx::RestoreResult::Restored;
    case OvxDocStore::EmptyPath:
        return ovx::RestoreResult::EmptyPath;
    case OvxDocStore::MissingFile:
        return ovx::RestoreResult::MissingFile;
    case OvxDocStore::MoveAsideFailed:
        return ovx::RestoreResult::MoveAsideFailed;
    case OvxDocStore::CopyFailed:
        break;
    }
    return ovx::RestoreResult::CopyFailed;
}

// ---- Saving --------------------------------------------------------------------------------

bool OvxDocumentLifecycle::isReservedTarget(const QString &path) const
{
    for (const QString &own : {m_workingCopy, m_lockFilePath,
                               m_filePath.isEmpty() ? QString() : m_kind->companionPath(m_filePath)})
        if (OvxDocFiles::isSameFile(path, own))
            return true;
    const QString name = QFileInfo(path).fileName();
    const QString companion = m_kind->companionPath(QStringLiteral("x.") + m_kind->extension());
    for (const QString &suffix : {QStringLiteral(".workingcopy"), QStringLiteral(".udf"),
                                  companion.isEmpty() ? QString() : QLatin1Char('.') + QFileInfo(companion).suffix()})
        if (!suffix.isEmpty() && name.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    return false;
}

ovx::SaveResult OvxDocumentLifecycle::save(const QString &requestedPath)
{
    if (!m_valid)
        return ovx::SaveResult::Failed;
    ovx::UserPort &port = this->port();
    if (const ovx::SaveResult checked = m_kind->checkSave(); checked != ovx::SaveResult::Saved)
        return checked;
    // The own file under a "new" name is a plain save; its companion stays in place. A link as
    // the target leads to its file, which is replaced in its own folder.
    const QString target = QFileInfo(requestedPath).isSymLink() && QFileInfo::exists(requestedPath)
                               ? QFileInfo(requestedPath).canonicalFilePath()
                               : requestedPath;
    const QString newPath = OvxDocFiles::isSameFile(target, m_filePath) ? QString() : target;
    if (newPath.isEmpty() && m_filePath.isEmpty()) {
        ovx::critical(port, tr("interner Fehler"), tr("Dateiname fehlt."));
        return ovx::SaveResult::Failed;
    }
    // A file or folder renamed, moved or deleted meanwhile is gone, not write-protected.
    if (newPath.isEmpty() && !QFileInfo::exists(m_filePath)) {
        const QString folder = QFileInfo(m_filePath).absolutePath();
        ovx::warning(port, tr("Speicher-Fehler"),
                     (QFileInfo(folder).isDir()
                          ? tr("Die Datei\n%1\nkann nicht gespeichert werden: es gibt sie in ihrem Ordner nicht mehr "
                               "(sie wurde umbenannt, verschoben oder gelöscht).")
                                .arg(native(m_filePath))
                          : tr("Die Datei\n%1\nkann nicht gespeichert werden: ihren Ordner\n%2\ngibt es nicht mehr "
                               "(er wurde umbenannt, verschoben oder gelöscht).")
                                .arg(native(m_filePath), native(folder)))
                         + tr("\nIhre Änderungen bleiben erhalten. Wählen Sie im Menü 'Datei' den Menüpunkt "
                              "'Speichern unter', um sie unter einem Namen zu speichern."));
        return ovx::SaveResult::Cancelled;
    }
    if (newPath.isEmpty() && !isWritable(m_filePath)) {
        ovx::warning(port, tr("Speicher-Fehler"),
                     tr("Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.\nWählen Sie "
                        "im Menü 'Datei' den Menüpunkt 'Speichern unter',\num die Datei unter einem anderen Namen oder "
                        "in einen anderen Ordner zu speichern.\n")
                         .arg(native(m_filePath)));
        return ovx::SaveResult::Cancelled;
    }
    if (!newPath.isEmpty()) {
        if (isReservedTarget(newPath)) {
            ovx::critical(port, tr("Speichern unter"),
                          m_kind->text(OvxDocumentKind::Text::ReservedTarget).arg(native(newPath)));
            return ovx::SaveResult::Cancelled;
        }
        // The files that go with the new name are written there as beside an opened file.
        const QString blocked = OvxDocFiles::firstNonRegular(filesBeside(newPath));
        if (!blocked.isEmpty()) {
            ovx::critical(port, tr("Speichern unter"),
                          tr("Die Datei\n%1\nwird nicht gespeichert: unter dem Namen\n%2\nsteht neben ihr keine "
                             "gewöhnliche Datei, sondern eine Verknüpfung, ein Ordner oder ein Gerät. Das Programm "
                             "schreibt nicht dorthin. Wählen Sie einen anderen Namen oder Ordner.")
                              .arg(native(newPath), native(blocked)));
            return ovx::SaveResult::Cancelled;
        }
        // A document open elsewhere keeps its file: the other program saves its working copy
        // over it.
        if (QFile::exists(OvxDocFiles::workingCopyPath(newPath)) || QFile::exists(m_kind->lockFilePath(newPath)) ||
            ovx::FileLock::isHeldElsewhere(newPath)) {
            ovx::critical(port, tr("Datenbank in Bearbeitung"),
                          tr("Die Datei\n%1\nkann nicht überschrieben werden, da sie in Bearbeitung ist.")
                              .arg(native(newPath)));
            return ovx::SaveResult::Cancelled;
        }
    }
    if (const ovx::SaveResult confirmed = m_kind->confirmSave(); confirmed != ovx::SaveResult::Saved)
        return confirmed;

    // What a failed save must not let go: the work not yet in the file.
    m_unsavedWork = m_saveFailed || m_changes.isChanged();
    m_valid = false;
    m_kind->tearDown(true);
    // A transaction still open is committed; one that cannot be leaves the file as it was.
    // The handle goes before the connection is closed, which would find it still in use.
    bool commitFailed = false;
    QString commitFailure;
    {
        QSqlDatabase db = m_kind->connection();
        commitFailed = ovx::inTransaction(db) && !db.commit();
        if (commitFailed) {
            commitFailure = db.lastError().text();
            db.rollback();
        }
    }
    closeFlushGate();
    m_kind->closeConnection();
    // The open's flush of the working copy is done before saving moves its lock file.
    m_workingCopyFlush.finish();
    settlePendingLock();
    if (commitFailed)
        return failSave(withReason(tr("Die letzten Änderungen konnten nicht in die Working Copy geschrieben werden. "
                                      "Die Datei\n%1\nwurde nicht gespeichert.")
                                       .arg(native(newPath.isEmpty() ? m_filePath : newPath)),
                                   commitFailure),
                        true);

    const ovx::SaveResult written = newPath.isEmpty() ? saveToOwnFile() : saveUnderNewName(newPath);
    return written == ovx::SaveResult::Saved ? finishSave() : written;
}

ovx::SaveResult OvxDocumentLifecycle::saveToOwnFile()
{
    const QString path = m_filePath;
    const QString workingCopy = m_workingCopy;
    setWaitCursor();
    if (m_fileLock.isLocked())
        removeLeftoverTemporaryFiles(path, m_kind->companionPath(path));
    // The first save since opening or creating shifts every backup by one; later saves replace
    // only the newest. The previous file keeps its own name until the new one takes it.
    QString reason;
    // A backup that cannot be kept or moved fails the save: that is told with the failure, once.
    QString backupFailure;
    const auto warn = [&reason, &backupFailure](OvxDocStore::BackupStep step, const QString &file) {
        if (!backupFailure.isEmpty())
            return;
        const QString text = step == OvxDocStore::BackupStep::RemoveOldest
                                 ? tr("Löschen der Backup-Datei\n%1\n fehlgeschlagen.")
                                 : tr("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen.");
        if (step == OvxDocStore::BackupStep::NotRegular)
            backupFailure = withReason(text.arg(native(file)),
                                       tr("An ihrer Stelle steht keine gewöhnliche Datei, sondern ein Ordner, eine "
                                          "Verknüpfung oder ein Gerät. Entfernen Sie es dort oder geben Sie ihm einen "
                                          "anderen Namen, dann kann gespeichert werden."));
        else
            backupFailure = withReason(text.arg(native(file)), reason);
    };
    switch (OvxDocStore::writeOver(workingCopy, path, configuredBackups(m_kind->backupsKey(), DefaultBackups), !m_saved, warn, &reason)) {
    case OvxDocStore::WriteResult::Written:
        break;
    case OvxDocStore::WriteResult::BackupFailed:
        return failSave(backupFailure, false, true);
    case OvxDocStore::WriteResult::CopyFailed:
        return failSave(withReason(tr("Kopieren der Datei\n%1\n fehlgeschlagen.").arg(native(workingCopy)), reason),
                        false, true);
    }
    // The lock follows the document to its new file.
    m_fileLock.lock(path);
    restoreCursor();
    return ovx::SaveResult::Saved;
}

ovx::SaveResult OvxDocumentLifecycle::saveUnderNewName(const QString &target)
{
    const QString oldPath = m_filePath;
    const QString workingCopyFailed = tr("Fehler beim Kopieren der Working Copy Datei.");
    // The companion of the new file is complete beside its name before anything is replaced.
    QString stagedCompanion;
    if (!m_kind->stageCompanion(oldPath, target, &stagedCompanion))
        return failSave(QString(), true);
    const auto dropStaged = [&stagedCompanion] {
        if (!stagedCompanion.isEmpty())
            QFile::remove(stagedCompanion);
    };
    // Save as makes no backups; the target is the old file or the complete copy at every moment.
    QString reason;
    if (OvxDocStore::writeOver(m_workingCopy, target, 0, false, {}, &reason) != OvxDocStore::WriteResult::Written) {
        dropStaged();
        return failSave(withReason(workingCopyFailed, reason), true, true);
    }
    const QString companion = m_kind->companionPath(target);
    if (!stagedCompanion.isEmpty() &&
        (!OvxDocFiles::moveSideFilesAside(companion) || !ovx::replaceFile(stagedCompanion, companion, &reason))) {
        dropStaged();
        m_filePath = target;
        return failSave(withReason(tr("Fehler beim Kopieren der Dokumente Datenbank."), reason), true);
    }
    m_filePath = target;
    m_fileLock.lock(target);
    m_kind->leftOldFile(oldPath);

    const QString workingCopy = OvxDocFiles::workingCopyPath(target);
    if (!QFile::rename(m_workingCopy, workingCopy))
        return failSave(workingCopyFailed, true);
    m_workingCopy = workingCopy;
    if (!m_lockFilePath.isEmpty()) {
        const QString lockFile = m_kind->lockFilePath(target);
        if (!QFile::rename(m_lockFilePath, lockFile))
            return failSave(tr("Fehler beim Kopieren der User Data Datei."), true);
        m_lockFilePath = lockFile;
        OvxDocFiles::takePermissions(lockFile, target);
    }
    return ovx::SaveResult::Saved;
}

// After a failed write: the working copy open again as it was, so that the document is shown
// while the user reads why, then one message; the save failed. Work that was not in the file
// stays unsaved until a save succeeds.
ovx::SaveResult OvxDocumentLifecycle::failSave(const QString &message, bool critical, bool fileUnchanged)
{
    // Only the save in place shows the wait cursor.
    if (!critical)
        restoreCursor();
    QSqlError error;
    const bool reopened = attach(m_workingCopy, error) == Attach::Ok;
    if (reopened) {
        m_valid = true;
        m_kind->announceReopened();
        m_saveFailed = m_unsavedWork;
        // Whatever the listeners did with it on the reopen.
        m_changes.set(m_unsavedWork);
    }
    QString text = message;
    if (reopened && fileUnchanged && !text.isEmpty()) {
        text += QStringLiteral("\n\n")
                + (m_filePath.isEmpty() ? tr("Ihre Änderungen bleiben erhalten, sind aber noch nicht gespeichert.")
                                        : tr("Die Datei\n%1\nist unverändert. Ihre Änderungen bleiben erhalten, sind "
                                             "aber noch nicht gespeichert.")
                                              .arg(native(m_filePath)));
    } else if (!reopened) {
        text = withReason(text.isEmpty() ? tr("Das Dokument konnte nicht gespeichert werden.") : text,
                          tr("Die Working Copy konnte danach nicht wieder geöffnet werden: %1").arg(error.text()));
        critical = true;
    }
    if (!text.isEmpty()) {
        if (critical)
            ovx::critical(port(), tr("Dateifehler"), text);
        else
            ovx::warning(port(), tr("Dateifehler"), text);
    }
    return ovx::SaveResult::Failed;
}

ovx::SaveResult OvxDocumentLifecycle::finishSave()
{
    const ovx::SaveResult committed = m_kind->afterWrite();
    QSqlError error;
    if (attach(m_workingCopy, error) != Attach::Ok) {
        // The file is saved; the working copy and the lock file stay for the next open.
        ovx::critical(port(), tr("Datenbankfehler"), error.text());
        return ovx::SaveResult::Failed;
    }
    if (m_lockFilePath.isEmpty()) {
        m_lockFilePath = m_kind->lockFilePath(m_filePath);
        OvxDocFiles::writeLockFile(m_lockFilePath, m_kind->lockFileNamesProcess(), m_filePath);
    }
    m_valid = true;
    m_new = false;
    m_saved = true;
    m_saveFailed = false;
    m_kind->announceReopened();
    m_changes.clear();
    return m_kind->afterSave(committed);
}

// ---- Closing -------------------------------------------------------------------------------

void OvxDocumentLifecycle::endConnection()
{
    m_valid = false;
    m_kind->tearDown(true);
    closeFlushGate();
    m_kind->closeConnection();
    m_workingCopyFlush.finish();
    settlePendingLock();
}

bool OvxDocumentLifecycle::close()
{
    if (!m_valid)
        return false;
    endConnection();
    m_saveFailed = false;

    const QString workingCopy = m_workingCopy;
    if (!QFile::remove(workingCopy) && QFile::exists(workingCopy)) {
        // The lock file stays with it, so the next open takes it for a leftover of this user.
        m_fileLock.release();
        ovx::warning(port(), tr("Dateifehler"), tr("Löschen der Datei\n%1\n fehlgeschlagen.").arg(native(workingCopy)));
        return false;
    }
    OvxDocFiles::removeSideFiles(workingCopy);
    if (!m_lockFilePath.isEmpty())
        QFile::remove(m_lockFilePath);
    m_fileLock.release();
    m_lockFilePath = QStringLiteral("");
    m_kind->afterClose();
    return true;
}

bool OvxDocumentLifecycle::closeForRecovery()
{
    if (!m_valid)
        return false;
    endConnection();
    m_saveFailed = false;
    m_fileLock.release();
    m_lockFilePath = QStringLiteral("");
    return true;
}

OvxDocumentLifecycle::KeepChoice OvxDocumentLifecycle::askToKeepWork(ovx::UserPort &port, const QString &title,
                                                                     const QString &file, const QString &failure,
                                                                     const QString &note)
{
    const bool keep = !file.isEmpty();
    QString text = failure.isEmpty() ? tr("Das Speichern ist fehlgeschlagen: Ihre Änderungen sind noch nicht "
                                          "gespeichert.")
                                     : failure;
    QStringList buttons;
    QList<ovx::BoxRole> roles;
    if (keep) {
        text += tr("\n\n„Behalten“ verwirft nichts: die Arbeitskopie mit allen ungespeicherten "
                   "Änderungen bleibt erhalten und wird beim nächsten Öffnen der Datei\n%1\nwiederhergestellt.")
                    .arg(native(file));
        if (!note.isEmpty())
            text += QLatin1Char(' ') + note;
        buttons << tr("Behalten");
        roles << ovx::BoxRole::Accept;
    }
    buttons << tr("Verwerfen") << tr("Abbrechen");
    roles << ovx::BoxRole::Destructive << ovx::BoxRole::Reject;
    int chosen = ovx::askWithButtons(port, ovx::BoxIcon::Warning, title, text, buttons, roles).customButton;
    if (!keep && chosen >= 0)
        ++chosen;
    switch (chosen) {
    case 0:
        return KeepChoice::Keep;
    case 1:
        return KeepChoice::Discard;
    default:
        return KeepChoice::Cancel;
    }
}

// ---- Leftovers of killed runs ---------------------------------------------------------------

void OvxDocumentLifecycle::removeLeftoverTemporaryFiles(const QString &path, const QString &companionPath)
{
    // A backup a killed save took but had not yet written into is a backup still.
    OvxDocStore::restoreDroppedBackups(path);
    for (const QString &file : OvxDocFiles::leftoverTemporaryFiles(path, companionPath))
        QFile::remove(file);
}
