#include "ovxworkingcopy.h"

#include "durablefile.h"
#include "identity.h"
#include "ovxdocfiles.h"
#include "ovxdocstore.h"
#include "userport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstring>

namespace OvxWorkingCopy {

namespace {
const QString LockProbeConnection = QStringLiteral("OVXLOCK");
const QString RecoverConnection = QStringLiteral("OVXRECOVER");
const QString CheckConnection = QStringLiteral("OVXDOCUMENTCHECK");

// SQLite's own word that another connection holds the file: busy or locked. Every other
// failure of a write means that the file is no database SQLite can use.
bool isHeldError(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 5 /* SQLITE_BUSY */ || code == 6 /* SQLITE_LOCKED */);
}

// SQLite reads the copy's side files as it would the document's: a journal is rolled back, a
// log taken in and folded into the file. Then the copy stands alone.
bool recoverCopy(const QString &copy)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), RecoverConnection);
        db.setDatabaseName(copy);
        if (db.open()) {
            QSqlQuery query(db);
            // A log is read without shared memory, from the log file alone.
            ok = query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")) &&
                 query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next();
            query.finish();
            // The copy is worked on with a rollback journal, like every document of the programs;
            // leaving the log mode folds the log into the file.
            QSqlQuery mode(db);
            ok = ok && mode.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) && mode.next() &&
                 mode.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(RecoverConnection);
    return ok && OvxDocFiles::existingSideFiles(copy).filter(QStringLiteral("-wal")).isEmpty();
}

// A database file whose header names the write-ahead log (file format versions 2): read-only
// connections cannot read it without the log's shared memory.
bool isLogModeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.startsWith("SQLite format 3") && header.at(18) == 2 && header.at(19) == 2;
}
} // namespace

QString resolvedPath(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.canonicalFilePath() : path;
}

namespace {
// Journal or log files beside a document with something in them for SQLite to apply.
QStringList sideFilesWithContent(const QString &path)
{
    QStringList sides;
    for (const QString &side : OvxDocFiles::existingSideFiles(path))
        if (!side.endsWith(QLatin1String("-shm")) && QFileInfo(side).size() > 0)
            sides << side;
    return sides;
}
} // namespace

bool standsAlone(const QString &path)
{
    return sideFilesWithContent(path).isEmpty() && !isLogModeFile(path);
}

DocumentCheck::~DocumentCheck()
{
    release();
    if (m_thread.joinable())
        m_thread.join();
}

bool DocumentCheck::start(const QString &path)
{
    if (m_thread.joinable() || !standsAlone(path))
        return false;
    std::promise<bool> locked;
    std::future<bool> lockedFuture = locked.get_future();
    std::promise<QString> checked;
    m_result = checked.get_future();
    m_release = std::promise<void>();
    m_released = false;
    m_thread = std::thread([path, locked = std::move(locked), checked = std::move(checked),
                            released = m_release.get_future()]() mutable {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), CheckConnection);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            bool held = false;
            if (db.open()) {
                // The exclusive mode keeps the shared lock of the first read until the close.
                QSqlQuery query(db);
                held = query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")) &&
                       query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next();
            }
            locked.set_value(held);
            checked.set_value(held ? OvxDocStore::integrityCheck(db) : QString());
            if (held)
                released.wait();
            db.close();
        }
        QSqlDatabase::removeDatabase(CheckConnection);
    });
    m_started = lockedFuture.get();
    if (!m_started) {
        release();
        m_thread.join();
    }
    return m_started;
}

QString DocumentCheck::result()
{
    if (m_result.valid())
        m_resultText = m_result.get();
    return m_resultText;
}

void DocumentCheck::release()
{
    if (m_thread.joinable() && !m_released) {
        m_released = true;
        m_release.set_value();
    }
}

bool copyDocument(const QString &source, const QString &target, bool startWriting, QString *errorText)
{
    OvxDocFiles::removeSideFiles(target);
    const QStringList sides = sideFilesWithContent(source);
    bool ok = startWriting ? ovx::copyFileContentStartWriting(source, target, errorText)
                           : ovx::copyFileContent(source, target, false, errorText);
    for (const QString &side : qAsConst(sides))
        ok = ok && ovx::copyFileContent(side, target + side.mid(source.size()), false, errorText);
    if (ok && (!sides.isEmpty() || isLogModeFile(target)))
        ok = recoverCopy(target);
    if (ok)
        ok = OvxDocFiles::removeSideFiles(target);
    return ok;
}

QString makeFreshCopy(const QString &path, const QString &workingCopy, bool startWriting, QString *errorText)
{
    OvxDocFiles::removeSideFiles(workingCopy);
    const QString fresh = ovx::createFileBeside(workingCopy, errorText);
    if (fresh.isEmpty())
        return QString();
    if (copyDocument(path, fresh, startWriting, errorText))
        return fresh;
    QFile::remove(fresh);
    OvxDocFiles::removeSideFiles(fresh);
    return QString();
}

bool nameFreshCopy(const QString &fresh, const QString &workingCopy, bool flush)
{
    return (!flush || ovx::syncFile(fresh)) && ovx::renameNoReplace(fresh, workingCopy);
}

Probe probe(const QString &workingCopy, QString *failure)
{
    if (!QFileInfo(workingCopy).isFile())
        return Probe::Damaged;
    Probe result = Probe::Intact;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), LockProbeConnection);
        db.setDatabaseName(workingCopy);
        // No waiting for a lock: a working copy held by a running program is reported at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (!db.open()) {
            if (failure)
                *failure = db.lastError().text();
            result = Probe::OpenFailed;
        } else {
            QSqlError error;
            switch (OvxDocStore::probeWrite(db, &error)) {
            case OvxDocStore::ProbeResult::InsertFailed:
                result = isHeldError(error) ? Probe::Held : Probe::Damaged;
                break;
            case OvxDocStore::ProbeResult::DeleteFailed:
                if (failure)
                    *failure = error.text();
                result = Probe::DeleteFailed;
                break;
            case OvxDocStore::ProbeResult::Written:
                if (OvxDocStore::integrityCheck(db) != QLatin1String("ok"))
                    result = Probe::Damaged;
                break;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(LockProbeConnection);
    return result;
}

bool mayHoldChanges(const QString &workingCopy, const QString &document)
{
    // A journal or log beside the document changes what SQLite reads from it: its bytes alone
    // are not what a copy of it holds.
    if (!standsAlone(document))
        return true;
    QFile copy(workingCopy);
    QFile original(document);
    if (!copy.open(QIODevice::ReadOnly) || !original.open(QIODevice::ReadOnly) || copy.size() != original.size())
        return true;
    constexpr qint64 BlockSize = 1 << 20;
    QByteArray copyBlock(int(BlockSize), Qt::Uninitialized);
    QByteArray originalBlock(int(BlockSize), Qt::Uninitialized);
    for (;;) {
        const qint64 copyRead = copy.read(copyBlock.data(), BlockSize);
        const qint64 originalRead = original.read(originalBlock.data(), BlockSize);
        if (copyRead < 0 || copyRead != originalRead)
            return true;
        if (copyRead == 0)
            return false;
        if (std::memcmp(copyBlock.constData(), originalBlock.constData(), size_t(copyRead)) != 0)
            return true;
    }
}

LeftoverCheck checkLeftover(const QString &workingCopy, const QString &lockFile, const QString &document)
{
    LeftoverCheck check;
    switch (probe(workingCopy, &check.failure)) {
    case Probe::OpenFailed:
    case Probe::DeleteFailed:
        check.kind = Leftover::Failed;
        return check;
    case Probe::Held:
        check.kind = Leftover::Held;
        return check;
    case Probe::Damaged:
        check.kind = Leftover::Damaged;
        return check;
    case Probe::Intact:
        break;
    }
    // No lock file, or a pending mark (the open that made the copy ended before the copy was on
    // the disk): no one claims the copy. It goes only when it holds nothing the document lacks;
    // else it is work to recover, whoever's it was. The probe has rolled back what SQLite left
    // unfinished in it: its bytes are what it holds.
    if (!QFile::exists(lockFile) || OvxDocFiles::isPendingLockFile(lockFile)) {
        check.kind = mayHoldChanges(workingCopy, document) ? Leftover::Reopen : Leftover::Unowned;
        return check;
    }
    check.kind = Leftover::Reopen;
    QStringList lines;
    if (OvxDocFiles::readLockFile(lockFile, &lines) && lines.size() >= 2) {
        // The names as the lock file was written with them.
        const QString user = ovx::userName();
        const QString computer = ovx::computerName();
        if (!user.isEmpty() && !computer.isEmpty() && (lines.at(0) != user || lines.at(1) != computer)) {
            check.kind = Leftover::Foreign;
            check.holder = lines;
        }
    }
    return check;
}

void reportHeld(ovx::UserPort &port, const QString &workingCopy, const QString &lockFile)
{
    QStringList lines;
    const bool readable = QFileInfo(workingCopy).isFile() && probe(workingCopy) == Probe::Held &&
                          OvxDocFiles::readLockFile(lockFile, &lines);
    while (lines.size() < 4)
        lines << QString();
    const auto text = [](const char *source) { return QCoreApplication::translate("OvxWorkingCopy", source); };
    if (readable)
        ovx::critical(port, text(QT_TRANSLATE_NOOP("OvxWorkingCopy", "Datenbank in Bearbeitung")),
                      text(QT_TRANSLATE_NOOP("OvxWorkingCopy", "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: "
                           "%1\nComputer: %2\nseit dem %3 %4 Uhr."))
                          .arg(lines.at(0), lines.at(1), lines.at(2), lines.at(3)));
    else
        ovx::critical(port, text(QT_TRANSLATE_NOOP("OvxWorkingCopy", "Datenbank in Bearbeitung")),
                      text(QT_TRANSLATE_NOOP("OvxWorkingCopy", "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.")));
}

bool moveAside(const QString &workingCopy, const QString &aside)
{
    if (!ovx::renameNoReplace(workingCopy, aside))
        return false;
    // What SQLite kept beside it belongs to it under its new name.
    for (const QString &side : OvxDocFiles::existingSideFiles(workingCopy))
        ovx::renameNoReplace(side, aside + side.mid(workingCopy.size()));
    OvxDocFiles::removeSideFiles(workingCopy);
    return true;
}

} // namespace OvxWorkingCopy
