/*
 * Builds a diary file in code, then a main window wired for report editing, and opens the file in
 * the window's own document. The constructor fixes that order, and its window stays registered
 * through kavSetMainWindow until the destructor takes it back.
 */
#include "windowdiary.h"
#include "actionnamed.h"

#include "kavdocument.h"
#include "kaveditorwiring.h"
#include "kaventrywidget.h"
#include "kavmainwindow.h"
#include "kavshellglobals.h"
#include "kavwiring.h"
#include "reportactionsfixture.h"

#include <QCoreApplication>

namespace editortest {

WindowDiary::WindowDiary(const std::function<void(ovxtest::DiaryFixture &)> &fill)
{
    diary.insert("kav", {{"id", 1}, {"name", "Halle"}});
    fill(diary);
    diary.close();
    installReportActions();
    kavWireSubsystems(QCoreApplication::applicationDirPath());
    kavWireReportEditor();
    window = std::make_unique<KAVMainWindow>();
    kavSetMainWindow(window.get());
    // Null if the form's widget has another type, which isValid then reports.
    form = qobject_cast<KAVEntryWidget *>(window->form().widgetEntry);
    doc = window->document();
    opened = window->openDocument(diary.path(), false, true) == ovx::OpenResult::Opened;
}

WindowDiary::~WindowDiary()
{
    // Closed while the window is still registered; the pointer is cleared before the member window
    // is destroyed.
    window->closeDocument(false);
    kavSetMainWindow(nullptr);
}

bool WindowDiary::isValid() const
{
    return form && opened && doc->isValid();
}

QAction *WindowDiary::action(const char *name) const
{
    return ovxtest::actionNamed(window->form().actions(), name);
}

} // namespace editortest
