#pragma once
// The process's private temporary folder (mode 0700) and exclusive creation of temporary
// files inside it, in place of predictable names in the shared temporary folder; and files
// kept private to the user wherever they live (settings).
#include <QString>

namespace ovx {

// Absolute path of the private folder, created on first use; empty when it cannot be made.
// The process holds a lock inside it while it lives.
QString privateTempDir();

// Removes the private folders ("ovx-XXXXXX" in the system's temporary folder) that runs of this
// user left behind when they were killed: those whose lock no live process holds and in which
// nothing changed for a minute, and those without a lock (made before folders had one) in
// which nothing changed for a day. Returns how many were removed. Called at start.
int removeStalePrivateTempDirs();

// Creates a new empty file with the given name inside the private folder, failing when it
// exists already. The name must be a plain file name. Returns the absolute path or empty.
QString createPrivateTempFile(const QString &fileName);

// Makes path a file only its owner may read and write (0600): created empty, with its folder,
// when missing. Writers that keep a file's permissions (QSettings, QSaveFile, rename) then
// keep it private. False when it could not be made so.
bool makePrivateFile(const QString &path);

} // namespace ovx
