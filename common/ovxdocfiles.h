#pragma once
// The files around an open document of either program, derived from the document's path:
// the working copy, the lock file that names who holds it, the numbered backups and the name
// under which a damaged file is moved aside. Velmora reads the same names and lock files.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace OvxDocFiles {

// The path followed by ".workingcopy".
QString workingCopyPath(const QString &path);
// The path with its suffix replaced by "udf" (a path without a suffix gets "udf" appended).
QString lockFilePath(const QString &path);
// What stands at a name, looked at without following a link: nothing, a regular file, or
// something else (a link, a folder, a FIFO, a device, a socket).
enum class NameState { Missing, RegularFile, Other };
NameState nameState(const QString &path);
// The first of the paths at which something other than a regular file stands; empty when none.
QString firstNonRegular(const QStringList &paths);

// Every file below is written without following a link at its name, and only when it is a
// regular file (or missing and then made one).
// Writes the four lines user, computer, date (ovx::shortDateText, four-digit year) and time
// "hh:mm", and with withProcessId a fifth with this process's id, UTF-8, replacing what the
// file held; the file takes the permission bits of the document (private without one). False
// when it cannot be written.
bool writeLockFile(const QString &lockPath, bool withProcessId = false, const QString &documentPath = QString());
// A lock file written while the working copy it guards is not yet known to be on the disk: the
// lines of writeLockFile and one more, the pending mark, flushed to the disk at once. The
// working copy found with such a lock file after a crash may be cut short and holds no work of
// its own.
// With descriptor the file stays open, its descriptor there (the caller closes it): the mark
// can then be dropped through it wherever the file has moved since (its folder renamed).
bool writePendingLockFile(const QString &lockPath, bool withProcessId = false,
                          const QString &documentPath = QString(), int *descriptor = nullptr);
// Drops the pending mark once the working copy is on the disk; false when the file holds none.
bool confirmLockFile(const QString &lockPath);
// The same through a descriptor of the lock file open for reading and writing.
bool confirmLockFile(int descriptor);
// The file takes the read and write bits of the document beside it.
void takePermissions(const QString &path, const QString &documentPath);
// The lock file carries the pending mark.
bool isPendingLockFile(const QString &lockPath);
// Up to maxLines lines of a lock file (four, or five with Velmora's process id), stopping at the
// first missing one; false when the file is missing or cannot be read.
bool readLockFile(const QString &lockPath, QStringList *lines, int maxLines = 4);

// The file's modification time in whole seconds (local time); invalid when the file is missing.
// The synchronisation compares file times in this form, as the clouds keep no fractions.
QDateTime modifiedSeconds(const QString &path);

// Backup index 0 is "<path>.bak", 1 to 9 "<path>.0<i>.bak", 10 and more "<path>.<i>.bak".
QString backupPath(const QString &path, int index);
// The first name of "<base>ERROR.<suffix>", "<base>ERROR.01.<suffix>", ..., where base is the
// path without its final suffix (the point stays), at which nothing stands, nor at its side
// files (so that SQLite applies nothing foreign to the file put there, nor waits on it), nor,
// with companionOf, at the name's companion and its side files. Another marker may take the
// place of "ERROR".
QString freeDamagedName(const QString &path, const QString &marker = QStringLiteral("ERROR"),
                        const std::function<QString(const QString &name)> &companionOf = {});

// The files SQLite keeps beside a database: "-journal", "-wal" and "-shm" after its path.
QStringList sideFileSuffixes();
// The database's path followed by the paths of its side files.
QStringList withSideFiles(const QString &path);
// Why the database at path must not be opened with SQLite, in plain words naming the file at
// fault; empty when it may. SQLite reads a journal or log beside a database as part of it at
// its first look, read-only too: a FIFO there holds it for good, a link leads it into another
// file, a folder breaks it. The file is a regular file (a link leads to one; SQLite then reads
// the side files beside that, which are looked at too), each side file missing or a regular
// file met under its own name. A missing file is the caller's to refuse or create.
QString databaseRefusal(const QString &path);
// Those of them that exist as regular files beside path.
QStringList existingSideFiles(const QString &path);
// Deletes the side files beside path; false when one stays.
bool removeSideFiles(const QString &path);
// Moves the side files beside path to free names "<side file>.stale", "<side file>.stale.01",
// ..., so that SQLite applies none of them to another file of that name. False when one
// could not be moved (it is then still in place).
bool moveSideFilesAside(const QString &path);

// Temporary files that saving, opening, restoring or synchronising make beside documents and
// that a program killed in between leaves behind, in the folder of path: "<name>.<8 hex
// digits>.tmp" (or the "<name>.<6 letters and digits>.tmp" of earlier versions' copies; with
// SQLite's side files) of a diary, a project or an attached-documents database, their working
// copies and backups, and of path itself and its companion (the attached documents). Those of
// other documents are named only when no program holds that document (its lock on the file
// itself) and they were not changed in the last two minutes.
QStringList leftoverTemporaryFiles(const QString &path, const QString &companionPath = QString());
// The same temporary files of any document in a folder that only receives copies (the cloud
// folder), which no running program holds locked and which were not changed in the last two
// minutes: what copies cut short left there.
QStringList leftoverCopies(const QString &folder);

// Whether opening the file for reading is refused for lack of rights (its own or its folder's).
bool readDenied(const QString &path);

// Both name one file: the same absolute path, or the same file once links are resolved.
bool isSameFile(const QString &a, const QString &b);

// A new, empty file "<prefix>.<milliseconds since system start>.<random>[.<suffix>]" created
// exclusively in the process's private temporary folder; empty when none could be made.
QString createTempFile(const QString &prefix, const QString &suffix);

} // namespace OvxDocFiles
