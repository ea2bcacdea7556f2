#pragma once
// A real main window for one test, and saved projects to open in it.
#include "ovxwindowstate.h"
#include "ovxtest.h"
#include "filechooser.h"
#include "woxmainwindow.h"
#include "woxproject.h"
#include "woximportservice.h"
#include "woxmasterdataservice.h"
#include "woxservices.h"

#include <memory>

namespace {
// The master-data and import services of a test: each call noted as a text, with the project
// it was given.
struct RecordingServices : WOXMasterDataService, WOXImportService {
    QStringList calls;
    WOXProject *seen = nullptr;
    void note(const QString &text, WOXProject *project)
    {
        calls << text;
        seen = project;
    }
    void runMarkerTextFormatDialog(QWidget *) override { note(QStringLiteral("marker text"), nullptr); }
    void runStatusDialog(QWidget *, WOXProject *p) override { note(QStringLiteral("statuses"), p); }
    void runImageSizeDialog(QWidget *, WOXProject *p, WOXPictureKind kind) override
    {
        note(QStringLiteral("size %1").arg(int(kind)), p);
    }
    void runMasterDataDialog(QWidget *, WOXProject *p, WOXMasterDataTab tab) override
    {
        note(QStringLiteral("master %1").arg(int(tab)), p);
    }
    void runLogoDialog(QWidget *, WOXProject *p) override { note(QStringLiteral("logos"), p); }
    void runCompanyImportDatabase(QWidget *, WOXProject *p, WOXCompanySource source) override
    {
        note(QString::number(int(source)), p);
    }
    void runCompanyImportFile(QWidget *, WOXProject *p) override { note(QStringLiteral("file"), p); }
    void runInitialImport(QWidget *, WOXProject *p) override { note(QStringLiteral("first import"), p); }
    // The menu's update import; an opening project's is noted as "automatic ...".
    void runUpdateImport(QWidget *, WOXProject *p, bool onlyNew, bool fromMenu) override
    {
        const QString kind = onlyNew ? QStringLiteral("only new") : QStringLiteral("updates");
        note(fromMenu ? kind : QStringLiteral("automatic ") + kind, p);
    }
    void runImportFromAppDialog(QWidget *, WOXProject *p) override { note(QStringLiteral("app"), p); }
};

// A main window for one test, registered as the process's main window; the services, when
// given, are registered before.
struct Window {
    explicit Window(RecordingServices *services = nullptr)
    {
        woxServices() = {services, services};
        window = std::make_unique<WOXMainWindow>();
        setOvxMainWindow(window.get());
        window->startWithNewProject();
    }
    ~Window()
    {
        window->closeProject(false);
        ovx::setFileChooser({});
        setOvxMainWindow(nullptr);
        window.reset();
        woxServices() = {};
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
