#pragma once
// Ground for the tests of Velmora's master data and settings dialogs: a main window with a new
// project, registered as the process's main window, with the commands of the master-data
// wiring; dialogs run through the dialog seam by a handler the test gives.
#include "dialogrunner.h"
#include "woxmainwindow.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace woxtest {

// Registers the program's master-data commands (before a window is built).
struct WiredCommands {
    WiredCommands();
};

class Window
{
    WiredCommands m_wired;

public:
    Window();
    ~Window();
    WOXMainWindow window;
    WOXProject *project() const { return window.project(); }
    // Triggers the main window's action of that object name.
    void trigger(const QString &action);
};

// Runs every dialog of the seam through the handler; returns its result. The destructor
// restores the real exec().
class DialogScript
{
public:
    explicit DialogScript(std::function<int(QDialog *)> handler);
    ~DialogScript();
    QStringList seen; // class names of the dialogs run
};

// One column of the open project's working copy, with bound values.
QVariantList column(const QString &sql, const QVariantList &values = {});
// Runs a statement on the open project's working copy.
bool exec(const QString &sql, const QVariantList &values = {});

// The row ids of new defects with the given status ids, written at once.
QList<int> addDefects(WOXProject *project, const QList<int> &statusIds);

} // namespace woxtest
