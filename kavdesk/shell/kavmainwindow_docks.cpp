// The docks around the report editor and the view commands that show and hide them, the report
// list's pie commands and the calendar's jump, and the box for script errors.
#include "kavmainwindow.h"

#include "windowport.h"
#include "kavdocument.h"
#include "kavdocumentlifecycle.h"
#include "kavreporteditorport.h"
#include "kavoutputcommands.h"
#include "kavreportcommands.h"
#include "kavsearchwidget.h"
#include "kavprintingservice.h"
#include "kavreporteditorservice.h"
#include "kavscriptservice.h"
#include "kavservices.h"
#include "ovxhelpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

namespace {
// The docks are built first and wired afterwards: createDocks fills the members for the list,
// calendar, preview and search, and wireEntryDocks and wireReportListCommands connect whichever of
// them exist. The list and the calendar remember their visibility under the two keys here, which
// are read at setup and written by the toggles and the close slots. The search and the preview
// start hidden and have no such setting. Clicks in the calendar or the search come back to slots
// that first have the shown report submitted.
const QString EntryListKey = QStringLiteral("MainWindow/showDockWidgetEntryList");
const QString EntryDateKey = QStringLiteral("MainWindow/showDockWidgetEntryDate");
} // namespace

// The content function receives the dock as parent and may return null, which puts a placeholder
// in its place, so a dock always has a widget. The window owns the dock and the dock its content;
// nobody else deletes them.
QDockWidget *KAVMainWindow::createDock(const QString &objectName, const QString &title, Qt::DockWidgetArea area,
                                       QDockWidget::DockWidgetFeatures features,
                                       const std::function<QWidget *(QWidget *)> &content)
{
    auto *dock = new QDockWidget(title, this);
    dock->setObjectName(objectName);
    dock->setFeatures(features);
    QWidget *widget = content(dock);
    if (!widget) {
        // Until its subsystem is there, an empty area wide enough for the title.
        widget = new QWidget(dock);
        widget->setObjectName(objectName + QStringLiteral("Contents"));
        widget->setMinimumWidth(200);
    }
    dock->setWidget(widget);
    addDockWidget(area, dock);
    return dock;
}

void KAVMainWindow::createDocks()
{
    const KAVServices &services = kavServices();
    const QDockWidget::DockWidgetFeatures floating =
        QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;
    KAVReportEditorService *editor = services.reportEditor;
    m_dockEntryList = createDock(QStringLiteral("dockWidgetEntryList"), tr("Bautagesberichte"), Qt::RightDockWidgetArea,
                                 QDockWidget::DockWidgetClosable, [this, editor](QWidget *parent) -> QWidget * {
                                     // Without the service m_entryList is passed on as it stands;
                                     // if it is null, createDock shows the placeholder, and the
                                     // wiring methods leave out the list's connections.
                                     if (editor)
                                         m_entryList = editor->createEntryList(parent);
                                     return m_entryList;
                                 });
    m_dockEntryDate = createDock(QStringLiteral("dockWidgetEntryDate"), tr("Bauberichts-Kalender"),
                                 Qt::RightDockWidgetArea, QDockWidget::DockWidgetClosable,
                                 [this, editor](QWidget *parent) -> QWidget * {
                                     if (editor)
                                         m_entryDate = editor->createEntryDate(parent);
                                     return m_entryDate;
                                 });
    KAVPrintingService *printing = services.printing;
    m_dockPrintPreview = createDock(QStringLiteral("dockWidgetPrintPreview"), tr("Druck-Ansicht"),
                                    Qt::LeftDockWidgetArea, floating, [this, printing](QWidget *parent) -> QWidget * {
                                        if (printing)
                                            m_printPreview = printing->createPreview(parent);
                                        return m_printPreview;
                                    });
    m_dockSearch = createDock(QStringLiteral("dockWidgetSearch"), tr("Volltextsuche"), Qt::LeftDockWidgetArea, floating,
                              [](QWidget *parent) -> QWidget * { return new KAVSearchWidget(parent); });
    // The function above always creates a KAVSearchWidget, so the cast finds it, and m_search can
    // be used without a null check from here on.
    m_search = qobject_cast<KAVSearchWidget *>(m_dockSearch->widget());
    m_search->setBeforeSearch([this] { askForSubmit(); });
    // Both docks are set floating before they are hidden, so they open as windows of their own
    // when first shown.
    for (QDockWidget *dock : {m_dockPrintPreview, m_dockSearch}) {
        dock->setFloating(true);
        dock->hide();
    }
    // One flag serves both right docks: the first of them that the user closes shows its hint, and
    // the other then closes without one.
    m_closingHintPending = true;
    setUpRightDock(m_dockEntryList, EntryListKey, &KAVMainWindow::slot_dockEntryListCloseButtonClicked,
                   &KAVMainWindow::slot_dockEntryListViewActionTriggered);
    setUpRightDock(m_dockEntryDate, EntryDateKey, &KAVMainWindow::slot_dockEntryDateCloseButtonClicked,
                   &KAVMainWindow::slot_dockEntryDateViewActionTriggered);
}

// A key not stored yet counts as true, so both docks are open at the first start. Closing by the
// setting comes before the connections, which is why it neither shows the hint nor writes the
// setting.
void KAVMainWindow::setUpRightDock(QDockWidget *dock, const QString &key, void (KAVMainWindow::*closeSlot)(),
                                   void (KAVMainWindow::*toggleSlot)(bool))
{
    // Closed right away by its setting, without a hint.
    if (!QSettings().value(key, true).toBool())
        dock->close();
    // This is the name Qt gives the close button inside a QDockWidget. The button closes the dock
    // by itself; the slot adds the hint and the setting. If no such button is found, only this
    // connection is left out.
    if (auto *button = dock->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton")))
        connect(button, &QAbstractButton::clicked, this, closeSlot);
    // triggered is sent when the user picks the action, not when code shows or hides the dock. A
    // connection to toggled would also react to toggleDock and bring up the hint there.
    connect(dock->toggleViewAction(), &QAction::triggered, this, toggleSlot);
}

// Has to run after createDocks, since m_search is used unchecked. The list and the calendar may be
// missing, and the link from the list's date to the calendar needs both.
void KAVMainWindow::wireEntryDocks()
{
    connect(m_document, &KAVDocument::documentOpened, m_search, &KAVSearchWidget::slotDocumentOpened);
    connect(m_document, &KAVDocument::documentClosed, m_search, &KAVSearchWidget::slotDocumentClosed);
    connect(m_search, &KAVSearchWidget::entryClicked, this, &KAVMainWindow::slot_dockWidgetSearch_entryClicked);
    if (m_entryList) {
        connect(m_document, &KAVDocument::documentOpened, m_entryList, &KAVEntryListView::slotDocumentOpened);
        connect(m_document, &KAVDocument::documentClosed, m_entryList, &KAVEntryListView::slotDocumentClosed);
        connect(m_document, &KAVDocument::showUserIds, m_entryList, &KAVEntryListView::slotShowUserIds);
        connect(m_entryList, &KAVEntryListView::rowChangedToLockedEntry, this,
                &KAVMainWindow::slot_dockWidgetEntryList_doEntryDisableDelete);
        connect(m_entryList, &KAVEntryListView::rowChangedToUnlockedEntry, this,
                &KAVMainWindow::slot_dockWidgetEntryList_doEntryEnableDelete);
    }
    if (m_entryList && m_entryDate)
        connect(m_entryList, &KAVEntryListView::dateSelected, m_entryDate, &KAVEntryDateView::slot_dateSelected);
    if (m_entryDate)
        connect(m_entryDate, &KAVEntryDateView::dateSelected, this,
                &KAVMainWindow::slot_dockWidgetEntryDate_dateSelected);
}

void KAVMainWindow::wireReportListCommands()
{
    // The list offers only the commands someone carries out: these four need the report
    // editor's commands on whole reports, printing and PDF the report printout as well; mail is
    // connected with the mail dialog.
    if (!m_entryList || !m_reportCommands->hasReportCommands())
        return;
    connect(m_entryList, &KAVEntryListView::doEntryAllAlterNumber, m_reportCommands,
            &KAVReportCommands::alterListReportNumber);
    connect(m_entryList, &KAVEntryListView::doEntryAllCopy, m_reportCommands, &KAVReportCommands::copyListReport);
    connect(m_entryList, &KAVEntryListView::doEntryAllDelete, m_reportCommands, &KAVReportCommands::deleteListReport);
    connect(m_entryList, &KAVEntryListView::doEntryAllChangeUID, m_reportCommands,
            &KAVReportCommands::changeListReportAuthor);
    if (kavServices().printing) {
        connect(m_entryList, &KAVEntryListView::doEntryAllPrint, m_outputCommands,
                &KAVOutputCommands::printListReport);
        connect(m_entryList, &KAVEntryListView::doEntryAllPdf, m_outputCommands, &KAVOutputCommands::pdfListReport);
    }
}

// The lifecycle decides when there is one; otherwise the document is asked directly.
bool KAVMainWindow::documentIsOpen() const
{
    return m_lifecycle ? m_lifecycle->isValid() : m_document->isValid();
}

void KAVMainWindow::toggleToolbar()
{
    // isHidden tells whether the bar itself was hidden, whereas isVisible would also be false
    // while the whole window is not shown.
    m_form.mainToolBar->setVisible(m_form.mainToolBar->isHidden());
}

void KAVMainWindow::toggleStatusbar()
{
    m_form.statusBar->setVisible(m_form.statusBar->isHidden());
}

// The new state is taken before the change and used for both the dock and the setting, so the two
// cannot differ. No hint appears on this way, as the close slots are not involved.
void KAVMainWindow::toggleDock(QDockWidget *dock, const QString &key)
{
    const bool show = dock->isHidden();
    dock->setVisible(show);
    QSettings().setValue(key, show);
}

void KAVMainWindow::toggleReportList()
{
    toggleDock(m_dockEntryList, EntryListKey);
}

void KAVMainWindow::toggleReportCalendar()
{
    toggleDock(m_dockEntryDate, EntryDateKey);
}

void KAVMainWindow::showClosingHint(const QString &title, const QString &text)
{
    if (!m_closingHintPending)
        return;
    // Cleared before the box opens, so that closing the other dock meanwhile cannot bring up a
    // second hint.
    m_closingHintPending = false;
    ovx::information(this, title, text, ovx::BoxButton::Ok);
}

void KAVMainWindow::slot_dockEntryListCloseButtonClicked()
{
    // The close button takes the same path as unticking the dock in the context menu, so hint and
    // setting are handled in one place.
    slot_dockEntryListViewActionTriggered(false);
}

void KAVMainWindow::slot_dockEntryDateCloseButtonClicked()
{
    slot_dockEntryDateViewActionTriggered(false);
}

void KAVMainWindow::slot_dockEntryListViewActionTriggered(bool visible)
{
    if (!visible)
        showClosingHint(tr("Bautagesberichte wieder einschalten"),
                        tr("Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die "
                           "Symbolleiste oder die Menüleiste wieder einschalten."));
    // Stored for showing as well as for hiding; setUpRightDock reads it when the docks are next
    // created.
    QSettings().setValue(EntryListKey, visible);
}

void KAVMainWindow::slot_dockEntryDateViewActionTriggered(bool visible)
{
    if (!visible)
        showClosingHint(tr("Bauberichts-Kalender wieder einschalten"),
                        tr("Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die Symbolleiste "
                           "oder die Menüleiste wieder einschalten."));
    QSettings().setValue(EntryDateKey, visible);
}

// valid is the answer to the calendar and is written only once the jump has been tried. When no
// document is open, there is no report editor or the report could not be submitted, it keeps the
// value the caller gave it.
void KAVMainWindow::slot_dockWidgetEntryDate_dateSelected(const QDate &date, bool &valid)
{
    if (!documentIsOpen() || !m_reportEditor)
        return;
    // A report that could not be written stays shown.
    if (!m_reportEditor->actionAskForSubmit())
        return;
    valid = m_reportEditor->actionGotoDate(date);
}

void KAVMainWindow::slot_dockWidgetEntryList_doEntryDisableDelete()
{
    // Set before updateReportCommands, so that the commands are worked out for the row now
    // selected; the slot for unlocked reports mirrors this.
    m_shownReportFinished = true;
    updateReportCommands();
}

void KAVMainWindow::slot_dockWidgetEntryList_doEntryEnableDelete()
{
    m_shownReportFinished = false;
    updateReportCommands();
}

void KAVMainWindow::slot_scriptEnv_scriptErrorOccurred(const QString &file, int linenumber, const QString &message)
{
    ovx::critical(this, tr("Fehler"),
                  tr("Fehler in Datei %1 Zeile %2!\n\nNachricht:\n%3").arg(file, QString::number(linenumber), message),
                  ovx::BoxButton::Ok);
}

void KAVMainWindow::showSearch()
{
    m_dockSearch->setVisible(m_dockSearch->isHidden());
}

// The hit is rendered by the script service into preview pages, with the search text and its
// options passed along. Both conditions are tested before the wait cursor is set, so the early
// return has nothing to restore.
void KAVMainWindow::slot_dockWidgetSearch_entryClicked(int entry_id, const QString &text, bool caseSensitive,
                                                       bool wholeWord)
{
    KAVScriptService *scripts = kavServices().scripts;
    if (!scripts || !documentIsOpen())
        return;
    askForSubmit();
    setWaitCursor();
    const QStringList pages = scripts->previewSearchHit(this, m_document, entry_id, text, caseSensitive, wholeWord);
    // The dock is shown even without a printing service; it then holds only the placeholder and
    // the pages are dropped.
    m_dockPrintPreview->show();
    if (m_printPreview)
        m_printPreview->setPages(pages);
    restoreCursor();
}
