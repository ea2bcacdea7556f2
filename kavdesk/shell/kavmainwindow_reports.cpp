// The main window's report commands: each forwards to the report editor, which carries out
// the commands on whole reports once their part of the editor is there.
#include "kavmainwindow.h"

#include "kavreporteditorport.h"

// The names of the seven commands handled below, spelt as in the form's action table.
QStringList KAVMainWindow::reportCommands()
{
    return {QStringLiteral("actionEntryNew"),    QStringLiteral("actionEntryInsert"),
            QStringLiteral("actionEntryCopy"),   QStringLiteral("actionEntryDelete"),
            QStringLiteral("actionEntryAlterNumber"), QStringLiteral("actionEntryChangeUID"),
            QStringLiteral("actionSettingsChangeUID")};
}

// False without an editor, and also while the editor does not offer these commands.
bool KAVMainWindow::hasReportCommands() const
{
    return m_reportEditor && m_reportEditor->hasReportCommands();
}

// Guard of each handler below. A true result means that m_reportEditor is set, which is why they
// use it without a further test.
bool KAVMainWindow::reportCommandReady() const
{
    return hasReportCommands() && documentIsOpen();
}

// New, insert, copy and delete first ask the editor to submit the open report. A false answer ends
// the command before anything is created or removed.
void KAVMainWindow::on_actionEntryNew_triggered()
{
    if (!reportCommandReady())
        return;
    if (!m_reportEditor->actionAskForSubmit())
        return;
    m_reportEditor->actionNew();
}

void KAVMainWindow::on_actionEntryInsert_triggered()
{
    if (!reportCommandReady())
        return;
    if (!m_reportEditor->actionAskForSubmit())
        return;
    m_reportEditor->actionInsert();
}

void KAVMainWindow::on_actionEntryCopy_triggered()
{
    if (!reportCommandReady())
        return;
    if (!m_reportEditor->actionAskForSubmit())
        return;
    m_reportEditor->actionCopy();
}

void KAVMainWindow::on_actionEntryDelete_triggered()
{
    if (!reportCommandReady())
        return;
    if (!m_reportEditor->actionAskForSubmit())
        return;
    m_reportEditor->actionDelete();
}

// Unlike the four commands above, the number and user id commands call the editor without asking
// for a submit here.
void KAVMainWindow::on_actionEntryAlterNumber_triggered()
{
    if (!reportCommandReady())
        return;
    m_reportEditor->actionAlterNumber();
    // The title is refreshed whatever the command's outcome.
    updateWindowTitle();
}

void KAVMainWindow::on_actionEntryChangeUID_triggered()
{
    if (!reportCommandReady())
        return;
    m_reportEditor->actionEntryChangeUID();
    updateWindowTitle();
}

void KAVMainWindow::on_actionSettingsChangeUID_triggered()
{
    if (!reportCommandReady())
        return;
    m_reportEditor->actionSettingsChangeUID();
    updateWindowTitle();
}
