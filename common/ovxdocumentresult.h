#pragma once
// How a save, an open or a restore of a document ended, for both programs: the document's own save and
// every command that saves or opens on the user's behalf.

namespace ovx {

enum class SaveResult {
    Saved,     // written (or, where a command may decide so, nothing needed saving)
    Cancelled, // refused or cancelled after telling the user why
    Failed     // failed after a message, or no document open
};

enum class OpenResult {
    Opened,
    Cancelled, // cancelled by the user; the document open before stays
    Failed     // told; the document open before may be closed
};

// How putting a backup in the place of a damaged file ended.
enum class RestoreResult {
    Restored,
    EmptyPath,       // no file named
    MissingFile,     // no such file
    MoveAsideFailed, // the damaged file could not be moved aside
    CopyFailed       // the backup could not be copied; the damaged file is in its place
};

} // namespace ovx
