#include "platformfakes.h"

namespace ovxtest {

RecordingOpener::RecordingOpener()
{
    ovx::Opener::setInstance(this);
}

RecordingOpener::~RecordingOpener()
{
    ovx::Opener::setInstance(nullptr);
}

bool RecordingOpener::openFile(const QString &path)
{
    return openUrl(QUrl::fromLocalFile(path));
}

bool RecordingOpener::openUrl(const QUrl &url)
{
    urls << url;
    return results.isEmpty() ? true : results.takeFirst();
}

bool RecordingOpener::showInFolder(const QString &path)
{
    return openFile(path);
}

RecordingLauncher::RecordingLauncher()
{
    ovx::Launcher::setInstance(this);
}

RecordingLauncher::~RecordingLauncher()
{
    ovx::Launcher::setInstance(nullptr);
}

bool RecordingLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    starts << (QStringList{program} + arguments);
    return result;
}

ScriptedFileChooser::ScriptedFileChooser()
{
    ovx::setFileChooser([this](const ovx::FileChoice &choice) {
        asked << choice;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });
}

ScriptedFileChooser::~ScriptedFileChooser()
{
    ovx::setFileChooser(ovx::FileChooser());
}

} // namespace ovxtest
