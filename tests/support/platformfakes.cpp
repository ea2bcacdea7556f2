/*
 * Each object puts itself in the place of the real service when it is built, notes the requests it
 * gets and answers from what the test set, and its destructor takes it out again.
 */
#include "platformfakes.h"

namespace ovxtest {

UrlRecordingOpener::UrlRecordingOpener()
{
    ovx::Opener::setInstance(this);
}

UrlRecordingOpener::~UrlRecordingOpener()
{
    ovx::Opener::setInstance(nullptr);
}

bool UrlRecordingOpener::openFile(const QString &path)
{
    return openUrl(QUrl::fromLocalFile(path));
}

bool UrlRecordingOpener::openUrl(const QUrl &url)
{
    urls << url;
    // Files and folders arrive here too, so each of them takes one queued result.
    return results.isEmpty() ? true : results.takeFirst();
}

bool UrlRecordingOpener::showInFolder(const QString &path)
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
    // The chooser captures this, so it must not outlast the object.
    ovx::setFileChooser(ovx::FileChooser());
}

} // namespace ovxtest
