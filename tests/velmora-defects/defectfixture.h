#pragma once
// Ground for the tests of Velmora's defect records: German settings and locale, a main window
// with a new project, defects, companies, statuses and plans made through the project's own
// appends, and the doors of the defect dialogs reset after each test.
#include "woxbuiltinservices.h"
#include "woxmainwindow.h"

#include <QString>
#include <QVariantMap>

class WOXProject;

namespace woxdefecttest {

// Fresh settings, language 42 and the German locale for the whole test.
void startGerman();
// Removes the dialog runner and the file chooser.
void resetServices();

// A main window with a new untitled project, registered as the process's main window.
struct Window {
    Window();
    ~Window();
    WOXProject *project() const { return window.project(); }
    // The host the window gives the defect dialogs (a test's while one lives).
    WOXDefectHost *host() const { return window.defectHost(); }
    WOXMainWindow window;
};

// A host of the defect dialogs for one test: this build's dialogs but for the methods a test
// overrides; the host the window gives them while it lives.
struct TestHost : WOXBuiltInDefectHost {
    explicit TestHost(Window &w) : WOXBuiltInDefectHost(&w.window), m_window(w.window) { m_window.setDefectHost(this); }
    ~TestHost() override
    {
        if (m_window.defectHost() == this)
            m_window.setDefectHost(nullptr);
    }
    TestHost(const TestHost &) = delete;
    TestHost &operator=(const TestHost &) = delete;

private:
    WOXMainWindow &m_window;
};

// A new defect with the given fields (edit role), submitted; its id.
int addDefect(WOXProject *project, const QVariantMap &fields = QVariantMap());
// A company (firm and trade), submitted; its id.
int addCompany(WOXProject *project, const QString &company, const QString &type = QString());
// A user status, submitted; its id.
int addStatus(WOXProject *project, const QString &name, int reductionOption);
// A plan picture of the given size stored with a plan_info row, submitted; the plan_info id.
int addPlan(WOXProject *project, const QString &name, const QString &index = QString(), int width = 300, int height = 200);
// The plan id of a plan_info row.
int planOf(WOXProject *project, int planInfoId);
// A marker and a marker text of the defect on that plan, submitted.
void addMarker(WOXProject *project, int defectId, int planInfoId);
// Number of marker rows of the defect in the working copy.
int storedMarkers(int defectId);
// A value of the defect's row as stored in the working copy.
QVariant storedValue(int defectId, const QString &field);

} // namespace woxdefecttest
