#pragma once
// Opens files, folders and web pages in the desktop's programs (in place of ShellExecute).
#include <QString>
#include <QUrl>

namespace ovx {

class Opener
{
public:
    virtual ~Opener();
    // Opens a local file or folder with the desktop's program for it.
    virtual bool openFile(const QString &path) = 0;
    // Opens a URL (web page, mailto:, file:).
    virtual bool openUrl(const QUrl &url) = 0;
    // Shows a file selected in the file manager, or opens its folder.
    virtual bool showInFolder(const QString &path) = 0;

    // The process-wide opener; the desktop one unless replaced.
    static Opener *instance();
    // Replaces the opener (not owned); nullptr restores the default.
    static void setInstance(Opener *opener);
};

// QDesktopServices and the freedesktop file-manager interface.
class DesktopOpener : public Opener
{
public:
    bool openFile(const QString &path) override;
    bool openUrl(const QUrl &url) override;
    bool showInFolder(const QString &path) override;
};

// Programs, scripts and launchers that the desktop might run instead of show, by the name's
// suffix.
bool isExecutableType(const QString &name);

} // namespace ovx
