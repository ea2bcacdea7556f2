#pragma once
// An opener that records the files and addresses it is asked to open instead of opening them;
// installed while it lives.
#include "opener.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace ovxtest {

class RecordingOpener : public ovx::Opener
{
public:
    RecordingOpener() { ovx::Opener::setInstance(this); }
    ~RecordingOpener() override { ovx::Opener::setInstance(nullptr); }
    bool openFile(const QString &path) override
    {
        opened << path;
        return true;
    }
    bool openUrl(const QUrl &url) override
    {
        urls << url;
        return true;
    }
    bool showInFolder(const QString &path) override
    {
        shown << path;
        return true;
    }
    QStringList opened;
    QStringList shown;
    QList<QUrl> urls;
};

} // namespace ovxtest
