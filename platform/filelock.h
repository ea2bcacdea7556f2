#pragma once
// An advisory lock on a file itself (flock), held through an open descriptor: it holds for
// every name of the file (links, other paths) and goes with the process.
#include <QString>

namespace ovx {

class FileLock
{
public:
    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    enum class Result { Locked, HeldElsewhere, Unavailable };
    // Takes the exclusive lock on the file without waiting, giving up one held before.
    // HeldElsewhere: another descriptor holds it (another program, or another open of this
    // one); Unavailable: the file cannot be opened or its file system has no such locks.
    Result lock(const QString &path);
    void release();
    bool isLocked() const { return m_fd >= 0; }

    // True when another descriptor holds the lock on the file; false also when it cannot tell.
    static bool isHeldElsewhere(const QString &path);

private:
    int m_fd = -1;
};

} // namespace ovx
