#pragma once
// A folder held through a descriptor from the moment it is taken: whether its name still leads
// to it (a file manager or sync client may rename, move or delete it meanwhile), and where it is
// now.
#include <QString>

namespace ovx {

class HeldFolder
{
public:
    explicit HeldFolder(const QString &path);
    ~HeldFolder();
    HeldFolder(const HeldFolder &) = delete;
    HeldFolder &operator=(const HeldFolder &) = delete;

    QString path() const { return m_path; }
    // The path no longer leads to the folder taken: it was renamed, moved or deleted. False
    // when that cannot be told (the folder could not be taken, or is out of reach for now).
    bool isMoved() const;
    // Where the folder is now; empty when it was deleted or cannot be told.
    QString currentPath() const;

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace ovx
