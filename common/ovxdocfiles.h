#pragma once
// The files around an open document of either program, derived from the document's path:
// the working copy, the lock file that names who holds it, the numbered backups and the name
// under which a damaged file is moved aside. Velmora reads the same names and lock files.
#include <QString>
#include <QStringList>

namespace OvxDocFiles {

// The path followed by ".workingcopy".
QString workingCopyPath(const QString &path);
// The path with its suffix replaced by "udf" (a path without a suffix gets "udf" appended).
QString lockFilePath(const QString &path);
// Writes the four lines user, computer, date (short format of the default locale) and time
// "hh:mm", and with withProcessId a fifth with this process's id, UTF-8, replacing what the
// file held; false when it cannot be written.
bool writeLockFile(const QString &lockPath, bool withProcessId = false);
// Up to four lines of a lock file, stopping at the first missing one; false when the file is
// missing or cannot be read.
bool readLockFile(const QString &lockPath, QStringList *lines);

// Backup index 0 is "<path>.bak", 1 to 9 "<path>.0<i>.bak", 10 and more "<path>.<i>.bak".
QString backupPath(const QString &path, int index);
// The first name that does not exist of "<base>ERROR.<suffix>", "<base>ERROR.01.<suffix>", ...,
// where base is the path without its final suffix (the point stays).
QString freeDamagedName(const QString &path);
// The same with another word in place of "ERROR" (a working copy set aside as "RECOVERED").
QString freeAsideName(const QString &path, const QString &word);

// A new, empty file "<prefix>.<milliseconds since system start>.<random>[.<suffix>]" created
// exclusively in the process's private temporary folder; empty when none could be made.
QString createTempFile(const QString &prefix, const QString &suffix);

} // namespace OvxDocFiles
