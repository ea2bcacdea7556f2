#pragma once
// A real main window for one test, and saved projects to open in it.
#include "ovxstate.h"
#include "ovxwindowstate.h"
#include "ovxtest.h"
#include "filechooser.h"
#include "woxmainwindow.h"
#include "woxproject.h"
#include "woxwindowhooks.h"

#include <memory>

namespace {
// A main window for one test, registered as the process's main window; hooks are set before.
struct Window {
    explicit Window(const WOXWindowHooks &hooks = WOXWindowHooks())
    {
        woxWindowHooks() = hooks;
        window = std::make_unique<WOXMainWindow>();
        setOvxMainWindow(window.get());
        window->startWithNewProject();
    }
    ~Window()
    {
        setUserInputModified(false);
        window->closeProject(false);
        ovx::setFileChooser({});
        setOvxMainWindow(nullptr);
        window.reset();
        woxWindowHooks() = WOXWindowHooks();
    }
    WOXMainWindow *operator->() const { return window.get(); }
    std::unique_ptr<WOXMainWindow> window;
};

// A new project saved under the name in a fresh folder, closed again; empty on a failure.
[[maybe_unused]] QString savedProject(const QString &name)
{
    const QString path = ovxtest::freshDir() + "/" + name;
    WOXProject project;
    if (!project.createProject() || project.saveProject(path) != ovx::SaveResult::Saved || !project.closeProject())
        return QString();
    return path;
}
} // namespace
