#pragma once
// What the files of KAVAutoSync share: paths as the user reads them and the wait cursor while
// files are copied.
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QString>

namespace kavautosync {

inline QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The wait cursor while files are copied, restored when it goes.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace kavautosync
