#pragma once
// The process's private temporary folder (mode 0700) and exclusive creation of temporary
// files inside it, in place of predictable names in the shared temporary folder; and files
// kept private to the user wherever they live (settings).
#include <QString>

namespace ovx {

// Absolute path of the private folder, created on first use; empty when it cannot be made.
QString privateTempDir();

// Creates a new empty file with the given name inside the private folder, failing when it
// exists already. The name must be a plain file name. Returns the absolute path or empty.
QString createPrivateTempFile(const QString &fileName);

// Makes path a file only its owner may read and write (0600): created empty, with its folder,
// when missing. Writers that keep a file's permissions (QSettings, QSaveFile, rename) then
// keep it private. False when it could not be made so.
bool makePrivateFile(const QString &path);

} // namespace ovx
