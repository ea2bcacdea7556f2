/*
 * Connects the shell's service interface to the concrete widgets of the report editor.
 * kavWireReportEditor stores the provider and the factories; through the provider the shell then
 * gets the list, the calendar and the form. placeReportEditor swaps the form into the window and
 * links it to the document and, if the window already holds one, to the report list, so the list
 * has to exist before the form is placed.
 */
#include "kaveditorwiring.h"

#include "kavcelleditordelegate.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kaventrydatewidget.h"
#include "kaventryreportactions.h"
#include "kaventrylistwidget.h"
#include "kaventrywidget.h"
#include "kavfilelineedit.h"
#include "kavhelpcommands.h"
#include "kavmainwindow.h"
#include "kavservices.h"
#include "kavtimerecordingwidget.h"
#include "kavvelmorastart.h"
#include "launcher.h"

#include <QFrame>
#include <QLayout>
#include <QScrollArea>

KAVEntryListView *KAVReportEditorProvider::createEntryList(QWidget *parent)
{
    return new KAVEntryListWidget(parent);
}

KAVEntryDateView *KAVReportEditorProvider::createEntryDate(QWidget *parent)
{
    return new KAVEntryDateWidget(parent);
}

// The report form takes the place of the window's widgetEntry and follows its document.
KAVReportEditorPort *KAVReportEditorProvider::placeReportEditor(KAVMainWindow *window)
{
    // Both are read before the swap: the scroll area becomes a child of the placeholder's parent,
    // and that parent's layout knows the position to fill.
    QWidget *placeholder = window->form().widgetEntry;
    QWidget *area = placeholder ? placeholder->parentWidget() : nullptr;
    // Where the window is narrower than the form needs (a small screen with the report list
    // beside it), the form scrolls in its place instead of widening the window past the screen.
    auto *scroll = new QScrollArea(area);
    scroll->setObjectName(QStringLiteral("widgetEntryArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Created without a parent because setWidget below makes the scroll area its owner.
    auto *editor = new KAVEntryWidget;
    editor->setObjectName(QStringLiteral("widgetEntry"));
    scroll->setWidget(editor);
    if (area && area->layout()) {
        // replaceWidget hands back the layout item that held the placeholder, and the caller owns
        // it. The item does not own its widget, so the placeholder is deleted separately.
        delete area->layout()->replaceWidget(placeholder, scroll);
        delete placeholder;
    }
    // The window's form pointer still names the placeholder until this line; code that reads
    // widgetEntry later has to reach the new form.
    window->form().widgetEntry = editor;
    editor->setMainWindow(window);

    KAVDocument *document = window->document();
    QObject::connect(document, &KAVDocument::documentOpened, editor, &KAVEntryWidget::slotDocumentOpened);
    QObject::connect(document, &KAVDocument::documentClosed, editor, &KAVEntryWidget::slotDocumentClosed);
    QObject::connect(window, &KAVMainWindow::rehighlightAllSpellCheckerWidgets, editor,
                     &KAVEntryWidget::slot_rehighlight);
    if (auto *list = window->findChild<KAVEntryListWidget *>())
        list->connectReportEditor(editor);
    QObject::connect(editor, &KAVEntryWidget::doOpenHelp, window->helpCommands(), &KAVHelpCommands::openTabHelp);
    editor->updateGui();
    return editor;
}

// The time recording of a workforce row; its results when it was confirmed.
bool KAVReportEditorProvider::runTimeRecording(QWidget *parent, KAVDocument *document, int workforceId, int entryId,
                                               bool readOnly, KAVTimeRecordingResult *result)
{
    KAVTimeRecordingWidget dialog(parent);
    dialog.setWorkforceId(workforceId);
    dialog.setEntryId(entryId);
    dialog.setDocument(document);
    dialog.setModel(document->models().modelEntryTimeRecording(entryId));
    dialog.setReadOnly(readOnly);
    // The result is written only after acceptance, so a cancelled dialog leaves the caller's
    // values as they were.
    if (dialog.run() != QDialog::Accepted)
        return false;
    result->personCount = dialog.personCount();
    result->hasValidTotal = dialog.hasValidTotal();
    result->totalHours = dialog.totalHours();
    result->personType = dialog.personTypes();
    return true;
}

void KAVReportEditorProvider::startVelmora(QWidget *parent, KAVDocument *document)
{
    KavVelmoraStart::start(parent, document, *ovx::Launcher::instance());
}

void kavWireReportEditor()
{
    // Static because the services keep only its address, which has to stay valid after this
    // function returns.
    static KAVReportEditorProvider provider;
    kavServices().reportEditor = &provider;
    KAVEntryWidget::setReportCommandsFactory(
        [](KAVEntryWidget *form) -> KAVEntryReportCommands * { return new KAVEntryReportActions(form); });
    const KAVFileField::Maker fileFields = [](QWidget *parent, bool readOnly, KAVDocument *document, int entryId,
                                              const QString &tableName, int recordId) -> QWidget * {
        auto *field = new KAVFileLineEdit(parent, readOnly);
        field->setRecord(document, entryId, tableName, recordId);
        return field;
    };
    // fileFields is captured by value, since the factory can be called after this function has
    // returned and its local variable is gone.
    KAVItemDelegate::setFactory([fileFields](int tabNumber, QObject *parent) -> KAVItemDelegate * {
        return new KAVCellEditorDelegate(tabNumber, fileFields, parent);
    });
}
