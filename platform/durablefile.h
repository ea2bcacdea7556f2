#pragma once
// File operations for replacing a user's file without a moment in which it is missing or half
// written: the new content goes to a fresh file beside the target, is flushed to the disk and
// then takes the target's place in one rename.
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

namespace ovx {

// A new, empty file of a fresh name beside path ("<path>.<8 hex digits>.tmp"), created
// exclusively with mode 0600; empty on failure, with the reason in *errorText and the system's
// error number in *errorNumber. With descriptor the file stays open for writing, its descriptor
// in *descriptor (the caller closes it).
QString createFileBeside(const QString &path, QString *errorText = nullptr, int *descriptor = nullptr,
                         int *errorNumber = nullptr);

// Copies the bytes of source into target (created or truncated; a link at its name is not
// followed, and anything but a regular file there fails the copy); target takes the permission
// bits of source. With sync the target is flushed to the disk (fsync) before the call
// returns. False on any read or write failure.
bool copyFileContent(const QString &source, const QString &target, bool sync, QString *errorText = nullptr);

// Copies the bytes of source over those of the existing regular file target (not followed if
// a link), which is then cut to source's size, takes source's permission bits and is flushed to
// the disk: the file's blocks take the new bytes, none is freed and taken again. Pages that
// already hold their new bytes (target an older version of the same document) are compared,
// not written. False on any failure; target then holds a mix.
bool overwriteFileContent(const QString &source, const QString &target, QString *errorText = nullptr);

// copyFileContent whose writing to the disk is started but not waited for: a later syncFile
// finds little left to do, and the caller works meanwhile.
bool copyFileContentStartWriting(const QString &source, const QString &target, QString *errorText = nullptr);

// Puts source in the place of target in one step, replacing an existing target (rename(2)
// on the same file system), then flushes the folder. With takePermissions source first gets
// the permissions of an existing target. False when the rename failed; both files are then as
// they were.
bool replaceFile(const QString &source, const QString &target, QString *errorText = nullptr,
                 bool takePermissions = true);

// replaceFile without takePermissions, for a target whose old content is not wanted: the old
// file keeps a temporary name ("<target>.<8 hex digits>.tmp") until the rename is done and
// its blocks are then freed off the calling thread (freeing a large file can take long). A
// program killed before leaves that temporary file behind.
bool replaceFileFreeingLater(const QString &source, const QString &target, QString *errorText = nullptr);

// Starts reading the file into memory off the calling thread and returns at once: a hint for a
// file that is read soon (nothing waits for it, nothing happens when it cannot be opened).
void readAheadInBackground(const QString &path);

// A second name for an existing file (a hard link); false where the file system has none or
// newName exists.
bool linkFile(const QString &existing, const QString &newName);

// Flushes a folder's entries (new names, renames, removals) to the disk.
bool syncFolder(const QString &folder);

// Flushes a file's content to the disk.
bool syncFile(const QString &path);

// A flush of a file to the disk on a thread of its own, followed there by a step that may only
// come after it (run only when the flush succeeded). The file is opened when the flush starts,
// so later renames do not matter, and stays open until finish(): closing any descriptor of a
// file drops every POSIX lock the process holds on it, SQLite's among them.
class BackgroundFlush
{
public:
    BackgroundFlush() = default;
    ~BackgroundFlush() { finish(); }
    BackgroundFlush(const BackgroundFlush &) = delete;
    BackgroundFlush &operator=(const BackgroundFlush &) = delete;

    // Finishes a flush started before, then starts this one; false (nothing runs) when the
    // file cannot be opened.
    bool start(const QString &path, std::function<void()> afterFlush);
    // Waits for the flush and its step, then closes the file: for when no lock on it is held
    // any more.
    void finish();
    // Waits for the flush and its step; the file stays open.
    void wait();
    // True from start() until the flush and its step are done.
    bool isRunning() const { return m_running.load(); }
    // Called on the flush's thread before it flushes; a test child stands in a slow disk with
    // it. None by default; an empty function removes it.
    static void setBeforeFlushHook(std::function<void()> hook);

private:
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    int m_fd = -1;
};

// Renames source to target only when target does not exist (in one step where the file system
// allows), then flushes the folder; false when target exists or the rename failed.
bool renameNoReplace(const QString &source, const QString &target);

} // namespace ovx
