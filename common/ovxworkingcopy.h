#pragma once
// What both programs do alike when they open a document through its working copy: the real
// file behind a link, the copy made under a temporary name beside the working copy and named
// only once it is complete on the disk, and the checks of a working copy an earlier run left
// behind. Messages are the callers' (reportHeld tells through the port it is given): these
// functions only tell what they found. Only Qt Core here.
#include <QString>
#include <QStringList>

#include <future>
#include <thread>

namespace ovx {
class UserPort;
}

namespace OvxWorkingCopy {

// The file a path names: a symbolic link resolved to its target, any other path unchanged. The
// working copy, the lock file and the backups then stay beside the real file.
QString resolvedPath(const QString &path);

// Copies a document into target together with what SQLite keeps beside it, so that the copy
// reads as SQLite would read the document: a journal is rolled back, a log is folded in; the
// copy then stands alone and takes the document's permission bits. With startWriting its
// writing to the disk is started as it goes (a flush right after finds little left), else left
// to the system (the copy is as fast as the reading). False on any failure, with the system's
// reason in *errorText when a file operation failed.
bool copyDocument(const QString &source, const QString &target, bool startWriting = true,
                  QString *errorText = nullptr);

// True when nothing beside the document changes what SQLite reads from it (no journal or log
// with content, no log mode in its header): a plain copy of its bytes then reads the same.
bool standsAlone(const QString &path);

// The integrity check of a document that stands alone, run read-only on a thread of its own
// while its working copy is made, which then holds the same bytes. The check holds SQLite's
// shared lock on the document from start() until release(), so that no SQLite writer changes
// the file while it is copied. The result is OvxDocStore::integrityCheck's ("ok" for an intact
// file); the destructor releases the lock and waits for the thread.
class DocumentCheck
{
public:
    DocumentCheck() = default;
    DocumentCheck(const DocumentCheck &) = delete;
    DocumentCheck &operator=(const DocumentCheck &) = delete;
    ~DocumentCheck();
    // Returns once the check holds the lock; false (and nothing running) when the document does
    // not stand alone or the lock could not be had.
    bool start(const QString &path);
    bool isStarted() const { return m_started; }
    // Waits for the check.
    QString result();
    // Lets go of the lock (once the copy is made); the check goes on until it is done.
    void release();

private:
    std::thread m_thread;
    std::promise<void> m_release;
    std::future<QString> m_result;
    QString m_resultText;
    bool m_started = false;
    bool m_released = false;
};

// A copy of the document under a fresh temporary name beside the working copy (side files
// under the working copy's own name are removed first, they belong to no file); empty when none
// could be made (with the system's reason in *errorText).
QString makeFreshCopy(const QString &path, const QString &workingCopy, bool startWriting = true,
                      QString *errorText = nullptr);

// Gives a fresh copy the working copy's name, with flush once it is flushed to the disk (without,
// the caller's lock file marks it pending), never replacing a file of that name; false when that
// failed (the fresh copy is then still there).
bool nameFreshCopy(const QString &fresh, const QString &workingCopy, bool flush = true);

// A working copy found beside a document: held by a running program, damaged (anything SQLite
// cannot write or check, also a copy cut short by a crash), intact, or one that could not be
// tested. Nothing waits for a lock.
enum class Probe { Held, Damaged, Intact, OpenFailed, DeleteFailed };
Probe probe(const QString &workingCopy, QString *failure = nullptr);

// What a leftover working copy is, from the probe and the lock file beside the document.
enum class Leftover {
    Failed,  // it could not be tested (failure holds the error text)
    Held,    // a running program holds it
    Damaged, // no usable copy: to be kept aside under another name
    Reopen,  // this user's on this computer (or a lock file that names no one, or a copy that holds
             // what the document lacks beside a missing or pending lock file): unsaved work to open
    Unowned, // no lock file, or one that marks the copy pending, and nothing the document lacks
    Foreign  // another user's or computer's (holder holds the lock file's lines)
};
struct LeftoverCheck {
    Leftover kind = Leftover::Failed;
    QString failure;
    QStringList holder;
};
LeftoverCheck checkLeftover(const QString &workingCopy, const QString &lockFile, const QString &document);

// Whether an intact working copy may hold something its document lacks: false only when the
// document stands alone and the copy has the same bytes (an open that made the copy and wrote
// nothing into it leaves it so). The sizes decide first; the bytes are then compared in one
// pass over both files that stops at the first difference (a written copy differs in its
// header's change counter, in the first block read).
bool mayHoldChanges(const QString &workingCopy, const QString &document);

// The critical box "Datenbank in Bearbeitung" about a document another program holds, through
// the port: with the lock file's lines (user, computer, date, time) when its working copy is
// held and the lock file can be read, else without them.
void reportHeld(ovx::UserPort &port, const QString &workingCopy, const QString &lockFile);

// Moves a leftover working copy and its side files aside to the name aside, at which nothing
// stands, nor at its side files (OvxDocFiles::freeDamagedName); false when the copy could not be
// moved (it then stays where it was).
bool moveAside(const QString &workingCopy, const QString &aside);

} // namespace OvxWorkingCopy
