// The main window's side of the document's lifecycle: the file commands, the dialogs the
// decisions ask through, the close of the window and the recent and synchronised file lists.
#include "kavallentrytablemodel.h"
#include "kavcloudsync.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavexchangecommands.h"
#include "ovxfiledialogs.h"
#include "kavfilesizedialog.h"
#include "kavhelpcommands.h"
#include "kavmainwindow.h"
#include "kavreporteditorservice.h"
#include "kavreporteditorport.h"
#include "kavstartup.h"
#include "kavtableview.h"
#include "ovxrecentfileswriter.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>

// Hands the file commands to the controller and does the window's own share of a document's life:
// closing, file dialogs, the position in the report editor, and the menus of recent and
// synchronised files. storeReportView() and restoreReportView() are a pair joined by the kept
// report id and sort, so the first has to run before the models are read anew and the second
// after. The report editor and the entry list may be absent, and the functions that use them test
// for that. Both file menus are rebuilt whole from their lists, and their entries lead back to the
// controller through one slot.
bool KAVMainWindow::newDocument(bool hideSyncButton)
{
    return m_controller.newDocument(hideSyncButton);
}

ovx::OpenResult KAVMainWindow::openDocument(const QString &path, bool fromFileList, bool skipSaveQuestion)
{
    return m_controller.openDocument(path, fromFileList, skipSaveQuestion);
}

ovx::SaveResult KAVMainWindow::saveDocument(bool saveAs, bool explicitSave)
{
    return m_controller.saveDocument(saveAs, explicitSave);
}

bool KAVMainWindow::closeDocument(bool askFirst)
{
    return m_controller.closeDocument(askFirst);
}

void KAVMainWindow::openStartDocument(const KAVStartDocument &start)
{
    switch (start.kind) {
    case KAVStartDocument::Diary:
        openDocument(start.path, false, true);
        break;
    case KAVStartDocument::ExchangeFile:
        // The import starts only once a new document could be made, and it gets start.path as the
        // file already chosen.
        if (newDocument(true))
            m_exchangeCommands->importExchangeFileDialog(start.path);
        break;
    case KAVStartDocument::None:
        break;
    }
    // Decided apart from the kind and from the result above: a start with named set gets no start
    // page, even when its document could not be opened.
    if (!start.named)
        m_helpCommands->scheduleStartPage();
}

void KAVMainWindow::newFile()
{
    m_controller.fileNew();
}

void KAVMainWindow::openFile()
{
    m_controller.fileOpen();
}

void KAVMainWindow::saveFile()
{
    m_controller.fileSave();
}

void KAVMainWindow::saveFileAs()
{
    m_controller.fileSaveAs();
}

void KAVMainWindow::endOnRequest()
{
    // Has to come before close(), because close() delivers the close event at once and
    // closeEvent() then runs closeDocument(true).
    m_controller.leaveUnsavedWorkForRecovery();
    close();
}

void KAVMainWindow::closeEvent(QCloseEvent *event)
{
    // A refused close ends here, before anything is written or torn down, so the window stays
    // fully usable.
    if (!m_controller.closeDocument(true)) {
        event->ignore();
        return;
    }
    m_recentFilesWriter->writePending();
    QSettings settings;
    // Geometry and state are taken while the entry list's dock still exists; after the delete
    // below, saveState() could no longer record its place. The 0 is the state's version, and
    // restoreState() accepts the data only when given the same number.
    settings.setValue(QStringLiteral("MainWindow/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("MainWindow/windowState"), saveState(0));
    m_controller.finishWindowClose();
    delete m_dockEntryList;
    // Both pointers are cleared with the dock, since storeReportView() and restoreReportView()
    // test m_entryList before they search it for the table.
    m_dockEntryList = nullptr;
    m_entryList = nullptr;
    QMainWindow::closeEvent(event);
}

QString KAVMainWindow::askOpenFileName(const QString &caption, const QString &filter, ovx::FolderPurpose purpose)
{
    return ovx::chooseOpenFile(this, caption, QString(), filter, purpose);
}

QString KAVMainWindow::askSaveFileName(const QString &caption, const QString &name, const QString &filter,
                                       ovx::FolderPurpose purpose)
{
    return ovx::chooseSaveFile(this, caption, name, filter, purpose);
}

KAVFileSizeAnswer KAVMainWindow::showFileSizeNotice(const QString &text)
{
    KAVFileSizeDialog dialog(this, text);
    // The return value of exec() is not used; the answer is read from the dialog afterwards, while
    // it still exists on the stack.
    dialog.exec();
    KAVFileSizeAnswer answer;
    answer.dontShowAgain = dialog.isDontShowAgainChecked();
    answer.ok = dialog.wasOkClicked();
    return answer;
}

// The report editor in widgetEntry settles, reports its row and navigates.
bool KAVMainWindow::askForSubmit()
{
    // Without an editor there are no edits to submit, so the answer is true and the caller may go
    // on.
    return !m_reportEditor || m_reportEditor->actionAskForSubmit();
}

int KAVMainWindow::currentReportRow()
{
    // Rows count from 0, so -1 stands for no editor; storeReportView() relies on this when it
    // tests row >= 0.
    return m_reportEditor ? m_reportEditor->currentRow() : -1;
}

void KAVMainWindow::gotoReport(int row)
{
    if (m_reportEditor)
        m_reportEditor->actionGoto(row, -1);
}

void KAVMainWindow::askMasterDataExport(bool companyOrderChanged, bool reportsClosed)
{
    m_exchangeCommands->askMasterDataExport(companyOrderChanged, reportsClosed);
}

void KAVMainWindow::exportMasterData()
{
    m_exchangeCommands->exportMasterDataToNewFile();
}

void KAVMainWindow::storeReportView()
{
    // Both values are reset first, so that a call without a document, row or list leaves "nothing
    // kept" and not the report of an earlier call.
    m_keptReportId = 0;
    m_keptListSortColumn = -1;
    KAVAllEntryTableModel *reports = documentIsOpen() ? m_document->models().modelEntryAll() : nullptr;
    // The row only serves to find the id. Rows change with sorting and reading anew: a report with
    // id 17 in row 4 may come back in row 0, and rowById(17) still finds it.
    const int row = currentReportRow();
    if (reports && row >= 0)
        m_keptReportId = reports->valueAt(row, QStringLiteral("id"), Qt::EditRole).toInt();
    if (KAVTableView *list = m_entryList ? m_entryList->findChild<KAVTableView *>() : nullptr) {
        m_keptListSortColumn = list->horizontalHeader()->sortIndicatorSection();
        m_keptListSortOrder = list->horizontalHeader()->sortIndicatorOrder();
    }
}

void KAVMainWindow::restoreReportView()
{
    KAVAllEntryTableModel *reports = documentIsOpen() ? m_document->models().modelEntryAll() : nullptr;
    if (!reports || !m_reportEditor)
        return;
    // What the list and the editor told each other about rows of the models read anew goes
    // first: a row told later would stand for another report.
    QCoreApplication::sendPostedEvents();
    // The list's sort first: it orders the rows the report is looked up in. The model is
    // sorted here, not through the list, which would make its own current report shown.
    KAVTableView *list = m_entryList ? m_entryList->findChild<KAVTableView *>() : nullptr;
    QHeaderView *header = list ? list->horizontalHeader() : nullptr;
    // A kept column of -1 means that no list was there when the view was stored. The upper bound
    // guards against a model that now has fewer columns, and a header that already shows the kept
    // sort needs no second sorting.
    if (header && m_keptListSortColumn >= 0 && m_keptListSortColumn < reports->columnCount()
        && (header->sortIndicatorSection() != m_keptListSortColumn || header->sortIndicatorOrder() != m_keptListSortOrder)) {
        {
            // setSortIndicator() signals the change, and a sortable view answers that by sorting,
            // which is what has to be avoided here. The inner block ends the blocking before the
            // model is sorted.
            const QSignalBlocker blocker(header);
            header->setSortIndicator(m_keptListSortColumn, m_keptListSortOrder);
        }
        reports->sort(m_keptListSortColumn, m_keptListSortOrder);
    }
    // All rows are loaded before the lookup, so that a report further down is not missed. It comes
    // after the sort so that the row found is the final one.
    reports->fetchAll();
    const int row = m_keptReportId > 0 ? reports->rowById(m_keptReportId) : -1;
    // Covers both a view without a kept report (id 0) and a kept report that the model no longer
    // has.
    if (row < 0) {
        showFirstReport();
        return;
    }
    gotoReport(row);
    if (m_reportEditor)
        m_reportEditor->selectRowInLists(row);
}

void KAVMainWindow::showFirstReport()
{
    if (!m_reportEditor)
        return;
    m_reportEditor->actionToFirst();
    m_reportEditor->updateGui();
}

void KAVMainWindow::setCloudSyncState(bool synchronised)
{
    // Without an available synchronisation both actions keep the state they have. Otherwise
    // exactly one of the two is enabled.
    if (!m_sync->isAvailable())
        return;
    m_form.actionStartCloudSync->setEnabled(!synchronised);
    m_form.actionStopCloudSync->setEnabled(synchronised);
}

void KAVMainWindow::documentStateChanged()
{
    updateWindowTitle();
    updateReportCommands();
    if (m_reportEditor)
        m_reportEditor->updateGui();
}

void KAVMainWindow::addRecentFile(const QString &path)
{
    // The absolute path is the key of the list, so a file opened once by a relative and once by
    // its full path gets one entry. Removing before prepending moves a known file to the front: A,
    // B, C becomes C, A, B when C is added.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_recentFiles.removeAll(absolute);
    m_recentFiles.prepend(absolute);
    m_recentFilesWriter->write(m_recentFiles);
    updateRecentFilesMenu();
}

void KAVMainWindow::removeRecentFile(const QString &path)
{
    // Has to build the path the same way as addRecentFile(), or the entry would not be found.
    m_recentFiles.removeAll(QFileInfo(path).absoluteFilePath());
    m_recentFilesWriter->write(m_recentFiles);
    updateRecentFilesMenu();
}

void KAVMainWindow::addFileAction(QMenu *menu, const QString &path, const QString &icon, void (KAVMainWindow::*slot)())
{
    QAction *action = menu->addAction(QIcon(QStringLiteral(":/KAVMainWindow/Resources/") + icon),
                                      QFileInfo(path).fileName());
    // The menu shows only the file name, so the full path travels in the action's data, where the
    // slot reads it. Two files of the same name in different folders look alike but open
    // correctly.
    action->setData(path);
    // Opening a file needs the document store.
    action->setEnabled(m_lifecycle != nullptr);
    connect(action, &QAction::triggered, this, slot);
}

void KAVMainWindow::updateRecentFilesMenu()
{
    QMenu *menu = m_form.menuFileRecent;
    // clear() also deletes the actions that belong to the menu, and their connections go with
    // them, so repeated rebuilding does not pile up entries.
    menu->clear();
    for (const QString &path : qAsConst(m_recentFiles))
        addFileAction(menu, path, QStringLiteral("1 Datei/03-datei-recent.ico"), &KAVMainWindow::slot_actionRecentFile_triggered);
}

void KAVMainWindow::updateSyncFilesMenu()
{
    QMenu *menu = m_form.menuSyncFiles;
    menu->clear();
    const QStringList automatic = m_sync->syncFiles();
    const QStringList manual = m_sync->manualSyncFiles();
    // With both lists empty, the entry that leads to this submenu is hidden as well.
    menu->menuAction()->setVisible(!automatic.isEmpty() || !manual.isEmpty());
    for (const QString &path : automatic)
        addFileAction(menu, path, QStringLiteral("3 Synch/01-synchronisieren-auto.ico"),
                      &KAVMainWindow::slot_actionSyncFile_triggered);
    for (const QString &path : manual)
        addFileAction(menu, path, QStringLiteral("3 Synch/02-synchronisieren-manuell.ico"),
                      &KAVMainWindow::slot_actionSyncFile_triggered);
}

void KAVMainWindow::slot_actionRecentFile_triggered()
{
    // sender() is set only while a signal is being handled; on a plain call the cast gives null
    // and nothing happens.
    if (auto *action = qobject_cast<QAction *>(sender()))
        m_controller.openFromFileList(action->data().toString(), true);
}

void KAVMainWindow::slot_actionSyncFile_triggered()
{
    // A direct call keeps sender() valid, because it still runs inside the signal's delivery to
    // this same object.
    slot_actionRecentFile_triggered();
}
