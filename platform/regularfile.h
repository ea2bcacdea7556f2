#pragma once
// Files that the data names (a report's loose documents, photos, plans, logos, attached
// documents, templates, address files) are read only when a regular file stands at the name.
// A FIFO would block the open, or the first read, for as long as nobody writes into it; a
// device such as /dev/zero or /dev/random gives bytes without end; a folder or a socket gives
// none. The file is opened without blocking and checked on the open descriptor (fstat), so
// that nothing can be put in its place between the check and the reading; only then is it
// handed out as a QFile for reading.
//
//     QString reason;
//     const std::unique_ptr<QFile> file = ovx::openRegularFile(path, &reason);
//     if (!file)
//         refused << path + QStringLiteral(": ") + reason;   // said in the run's one box
#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace ovx {

// Whether a symbolic link at the name itself is followed to the file it points to. Links are
// followed where the user chose the file; not where the name was found in a folder that
// others may write.
enum class FollowLinks { Yes, No };

// The open file for reading, positioned at its start; nullptr when nothing, or something other
// than a regular file, stands at path, or it cannot be opened. *reason then says why in plain
// words ("ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)."), without the path.
std::unique_ptr<QFile> openRegularFile(const QString &path, QString *reason = nullptr,
                                       FollowLinks follow = FollowLinks::Yes);

// The whole content of the regular file at path, as above. With mostBytes >= 0 a larger file is
// refused before a byte is read. False with *reason on any failure; *bytes is then unchanged.
bool readRegularFile(const QString &path, QByteArray *bytes, QString *reason = nullptr,
                     FollowLinks follow = FollowLinks::Yes, qint64 mostBytes = -1);

// Whether a file may be written at path without reaching anything else: nothing stands at the
// name, or a regular file (not a link to one). Otherwise false, and *reason says what stands
// there in the words of openRegularFile.
bool isRegularOrAbsent(const QString &path, QString *reason = nullptr);

} // namespace ovx
