/*
 * Looks up the window's user port, document and report editor afresh on each call, so a command
 * works on the diary that is open now. The queries for changes, the current report, the project
 * name and the diary folder build on these lookups; the first two let the report editor submit its
 * edits before they answer.
 */
#include "kavwindowcommands.h"

#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "ovxdocumentchanges.h"
#include "kavmainwindow.h"
#include "kavreporteditorport.h"
#include "kavsqltablemodel.h"

#include <QFileInfo>

KAVWindowCommands::KAVWindowCommands(KAVMainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

ovx::UserPort &KAVWindowCommands::userPort() const
{
    return m_window->userPort();
}

KAVDocument *KAVWindowCommands::document() const
{
    return m_window->document();
}

KAVReportEditorPort *KAVWindowCommands::reportEditor() const
{
    return m_window->reportEditor();
}

bool KAVWindowCommands::documentIsOpen() const
{
    return m_window->documentIsOpen();
}

bool KAVWindowCommands::askForSubmit() const
{
    // Without a report editor there is nothing to submit, which counts as success.
    return !reportEditor() || reportEditor()->actionAskForSubmit();
}

bool KAVWindowCommands::diaryChanged() const
{
    const bool submitted = askForSubmit();
    return !submitted || (document() && document()->changes().isChanged());
}

int KAVWindowCommands::currentReportRow() const
{
    return reportEditor() ? reportEditor()->currentRow() : -1;
}

int KAVWindowCommands::submittedCurrentReportId() const
{
    if (!documentIsOpen() || !document()->models().modelEntryAll())
        return -1;
    // The row is read only after the submit. A failed submit does not stop the lookup.
    if (reportEditor())
        reportEditor()->actionAskForSubmit();
    const int row = currentReportRow();
    if (row == -1)
        return -1;
    return document()->models().modelEntryAll()->valueAt(row, QStringLiteral("id")).toInt();
}

QString KAVWindowCommands::projectName() const
{
    KAVSqlTableModel *kav = document() ? document()->models().modelKav() : nullptr;
    return kav ? kav->valueById(1, QStringLiteral("name")).toString() : QString();
}

QString KAVWindowCommands::diaryFolder() const
{
    // Call this only with a document.
    return document()->filepath().isEmpty() ? QString() : QFileInfo(document()->filepath()).absolutePath();
}
