#pragma once
// What the main window's command groups share: the window they act for, its document and report
// editor. Each group connects the form's actions to its commands in its constructor.
#include <QAction>
#include <QObject>
#include <QString>

class KAVDocument;
class KAVMainWindow;
class KAVReportEditorPort;

namespace ovx {
class UserPort;
}

class KAVWindowCommands : public QObject
{
public:
    explicit KAVWindowCommands(KAVMainWindow *window);

protected:
    KAVMainWindow *window() const { return m_window; }
    // The window's port: the commands ask and tell through it.
    ovx::UserPort &userPort() const;
    KAVDocument *document() const;
    // Null without a report editor.
    KAVReportEditorPort *reportEditor() const;
    bool documentIsOpen() const;
    // The report editor's edits submitted; false when the report could not be written.
    bool askForSubmit() const;
    // The report editor's edits submitted first: whether the diary holds work its file lacks
    // (true also when they could not be written: they wait to be saved).
    bool diaryChanged() const;
    // The row of the report shown; -1 for none.
    int currentReportRow() const;
    // After the report editor submitted its edits: the id of the current report, -1 without an
    // open diary or a current report.
    int submittedCurrentReportId() const;
    // The project name (column name of the kav row 1); the absolute folder of the diary file
    // (empty for a new diary).
    QString projectName() const;
    QString diaryFolder() const;

private:
    KAVMainWindow *m_window;
};
