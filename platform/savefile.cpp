#include "savefile.h"

#include "regularfile.h"

#include <QSaveFile>

namespace ovx {

bool saveWholeFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes a link's target; only a regular file (or nothing) at the name is replaced.
    if (!isRegularOrAbsent(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ovx
