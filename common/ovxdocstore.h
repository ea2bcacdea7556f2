#pragma once
// What both programs do alike with a document file kept beside its working copy: the integrity
// check, the search for the newest intact backup and the restore from it, the backup kept of
// the previous file and the atomic write of the working copy over the document. Messages are
// the callers': these functions only tell what went wrong.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <functional>

namespace OvxDocStore {

// "ok" for an intact file: PRAGMA quick_check's rows joined. When the check gives no row, a
// write probe (the meta row "dummy", inserted and deleted) decides: its error text, or an
// empty text when it worked.
QString integrityCheck(QSqlDatabase db);

enum class ProbeResult { Written, InsertFailed, DeleteFailed };
// Inserts and deletes the meta row "dummy" in a transaction that is then rolled back: it tells
// whether the file takes a write and takes SQLite's write lock (which the exclusive locking
// mode keeps until the connection closes), while nothing reaches the file and no program
// killed in between leaves the row behind. *error holds the failed statement's error.
ProbeResult probeWrite(QSqlDatabase db, QSqlError *error);

// The newest backup (index 0 first) that opens read-only and passes the integrity check, among
// the first max(configuredBackups, 8) names; empty when none. *count is the number of backup
// files that exist among them.
QString findNewestIntactBackup(const QString &path, int configuredBackups, int *count);
// Whether one of the backup names that search looks at exists.
bool hasBackups(const QString &path, int configuredBackups);

enum RestoreResult { Restored = 0, EmptyPath = 1, MissingFile = 2, MoveAsideFailed = 3, CopyFailed = 4 };
// Puts a copy of the backup in the place of the damaged file, which keeps its content under
// the first free "ERROR" name (*movedAsideTo). The copy is complete and flushed before the
// damaged file leaves its place; on a failure both stay as they were.
// *errorText, when given, takes the system's reason for a failed file operation.
RestoreResult restoreBackup(const QString &path, const QString &backup, QString *movedAsideTo,
                            QString *errorText = nullptr);

// A step of keeping the previous file as a backup that failed, with the file concerned.
// NotRegular: something other than a regular file (a folder, a link, a device) stands at a
// backup's name; the save does not begin.
enum class BackupStep { RemoveOldest, Rename, KeepNewest, NotRegular };
using BackupWarning = std::function<void(BackupStep step, const QString &path)>;

// Keeps the file as backup 0 before a save replaces it. With rotate, first every backup moves
// up by one: into the first of the `backups` names that holds nothing, else the oldest is
// removed; a failure there warns and ends it (false) before any backup is replaced. The
// file then gets backup 0's name as a second name (a hard link, or a flushed copy where the
// file system has none) and keeps its own. A file with a journal or log beside it is copied
// with them applied instead, so that every backup is a complete document by itself. False when backup 0 could not be made (warned);
// the file must not be replaced then. A missing file needs no backup.
bool keepAsNewestBackup(const QString &path, int backups, bool rotate, const BackupWarning &warn,
                        QString *errorText = nullptr);

// Called by writeOver once the dropped backup has left its name for one that keeps it (see
// restoreDroppedBackups), before anything else of the save: the new backup, the new content
// written into the dropped backup's file. A test child stops there to be killed at that moment.
// None by default; an empty function removes it.
void setDroppedBackupTakenHook(std::function<void(const QString &held)> hook);

// The backups of path that a save dropped and was killed before writing into (see writeOver):
// each goes back to its own name when that is free and it passes the integrity check, else it
// is deleted. Only while the document is held by the caller (its lock on the file).
void restoreDroppedBackups(const QString &path);

// Starts reading into memory, off the calling thread, the backup whose file the first save after
// opening target takes for the new content (see writeOver): that save then compares the new
// pages with it in memory instead of reading it from the disk.
void readAheadFirstSaveBackup(const QString &target, int backups);

enum class WriteResult { Written, CopyFailed, BackupFailed };
// Writes source over target at once: the bytes go to a fresh file beside target, are flushed
// to the disk, the previous target is kept as backup (backups >= 1, see keepAsNewestBackup),
// SQLite side files of the old target are moved aside and the fresh file is renamed over
// target. The fresh file is the file of the backup that this drops (the oldest when rotating,
// else backup 0) when it has no other name: it leaves its name first, as a deleted backup
// would, kept under a name of its own until its file is written into, and without rotating the
// previous target takes backup 0's name right before that. At every moment target is the old file or the complete new one; with no
// backups the old one is never removed before that.
// *errorText, when given, takes the system's reason for a failed write.
WriteResult writeOver(const QString &source, const QString &target, int backups, bool rotate,
                      const BackupWarning &warn, QString *errorText = nullptr);

} // namespace OvxDocStore
