#pragma once
// Replacing a file's whole content safely: the bytes go to a temporary file in the same
// folder, which takes the file's place only when everything was written.
#include <QByteArray>
#include <QString>

namespace ovx {

// False (the old file, if any, left as it was) when the file cannot be written, or when
// something other than a regular file (a link, a folder, a FIFO, a device) stands at the name.
bool saveWholeFile(const QString &path, const QByteArray &bytes);

} // namespace ovx
