#pragma once
// Stand-ins for the desktop that record what the program asks of it: the opener of files and web
// pages, the starter of other programs, and the file dialogs, answered from a queue. Each
// installs itself for its lifetime.
#include "filechooser.h"
#include "launcher.h"
#include "opener.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace ovxtest {

// Records every file, folder and address it is asked to open as an address (urls) and answers
// from results; installed while it lives. (recordingopener.h keeps files and folders apart.)
class UrlRecordingOpener : public ovx::Opener
{
public:
    UrlRecordingOpener();
    ~UrlRecordingOpener() override;
    bool openFile(const QString &path) override;
    bool openUrl(const QUrl &url) override;
    bool showInFolder(const QString &path) override;

    QList<QUrl> urls;
    // Results of the next openUrl calls; true when empty.
    QList<bool> results;
};

class RecordingLauncher : public ovx::Launcher
{
public:
    RecordingLauncher();
    ~RecordingLauncher() override;
    bool startDetached(const QString &program, const QStringList &arguments) override;

    // "program" followed by its arguments, one entry per start.
    QList<QStringList> starts;
    bool result = true;
};

class ScriptedFileChooser
{
public:
    ScriptedFileChooser();
    ~ScriptedFileChooser();
    ScriptedFileChooser(const ScriptedFileChooser &) = delete;
    ScriptedFileChooser &operator=(const ScriptedFileChooser &) = delete;

    // Answers of the next dialogs in turn; an empty queue cancels.
    QStringList answers;
    QList<ovx::FileChoice> asked;
};

} // namespace ovxtest
