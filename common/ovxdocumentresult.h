#pragma once
// How a save or an open of a document ended, for both programs: the document's own save and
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

} // namespace ovx
