/*
 * Creates the main window's five photo managers, one for each category from 1 to 5, and keeps them
 * in step with the diary and the report shown. Signals of the document tell a manager that a diary
 * was opened or closed, and the report editor tells it which row is current. The editor's display
 * signals open the manager of the category as a dialog. The managers are kept in a list in
 * category order, so category 1 stands at index 0, and they live until this object is destroyed.
 */
#include "kavmainwindowphotos.h"

#include "dialogrunner.h"
#include "kavdocument.h"
#include "kaventrywidget.h"
#include "kavimagemanagerwidget.h"
#include "kavmainwindow.h"
#include "kavphotoexport.h"

#include <QCoreApplication>
#include <QLabel>

KAVMainWindowPhotos::KAVMainWindowPhotos(KAVMainWindow *window)
    : m_window(window)
{
    // In the order of the categories: the title for category 2 is at index 1.
    const QStringList titles{QCoreApplication::translate("KAVMainWindow", "Bilder Leistungsstand"),
                             QCoreApplication::translate("KAVMainWindow", "Bilder Mängel"),
                             QCoreApplication::translate("KAVMainWindow", "Bilder Behinderungen"),
                             QCoreApplication::translate("KAVMainWindow", "Bilder Wichtige Baumaßnahmen"),
                             QCoreApplication::translate("KAVMainWindow", "Bilder Baustoffe")};
    // If the form's widget is not the expected editor, this is null; the managers then follow just
    // the document's signals.
    auto *editor = qobject_cast<KAVEntryWidget *>(window->form().widgetEntry);
    KAVDocument *document = window->document();
    for (int category = 1; category <= 5; ++category) {
        auto *manager = new KAVImageManagerWidget(category, window);
        manager->setObjectName(QStringLiteral("imageManager%1").arg(category));
        manager->setWindowTitle(titles.at(category - 1));
        m_managers.append(manager);
        // The report editor may show the diary's first report before the manager has the
        // diary; the manager then follows the report shown.
        QObject::connect(document, &KAVDocument::documentOpened, manager, [manager, window](KAVDocument *opened) {
            manager->slotDocumentOpened(opened);
            manager->slot_entryWidget_currentRowChanged(window->currentEntryRow());
        });
        QObject::connect(document, &KAVDocument::documentClosed, manager, &KAVImageManagerWidget::slotDocumentClosed);
        if (editor)
            QObject::connect(editor, &KAVEntryWidget::currentRowChanged, manager,
                             &KAVImageManagerWidget::slot_entryWidget_currentRowChanged);
    }
    if (editor) {
        QObject::connect(editor, &KAVEntryWidget::displayPhotos1, window, [this](int row) { displayPhotos(1, row); });
        QObject::connect(editor, &KAVEntryWidget::displayPhotos2, window, [this](int row) { displayPhotos(2, row); });
        QObject::connect(editor, &KAVEntryWidget::displayPhotos3, window, [this](int row) { displayPhotos(3, row); });
        QObject::connect(editor, &KAVEntryWidget::displayPhotos4, window, [this](int row) { displayPhotos(4, row); });
        QObject::connect(editor, &KAVEntryWidget::displayPhotos5, window, [this](int row) { displayPhotos(5, row); });
    }
    // A diary open already (the window starts with a new one) and the report shown.
    if (document->isValid()) {
        for (KAVImageManagerWidget *manager : m_managers) {
            manager->slotDocumentOpened(document);
            manager->slot_entryWidget_currentRowChanged(window->currentEntryRow());
        }
    }
    // Comes last, when the managers already know the diary and the report.
    if (editor)
        editor->updateGui();
}

KAVMainWindowPhotos::~KAVMainWindowPhotos()
{
    qDeleteAll(m_managers);
}

// Taken from the manager of category 2. The managers are all given the same current row, so one of
// them can answer for the rest; without managers the result is 0.
int KAVMainWindowPhotos::shownEntryId() const
{
    return m_managers.isEmpty() ? 0 : m_managers.at(1)->entryId();
}

void KAVMainWindowPhotos::displayPhotos(int category, int row)
{
    KAVImageManagerWidget *manager = this->manager(category);
    if (!manager)
        return;
    // A row of -1 stands for no particular row: the manager opens with its drag hint showing.
    // Other rows are passed to the manager before it opens, so the dialog starts out with them.
    if (row == -1)
        manager->dragHint()->show();
    else
        manager->setPhotoCategory(row);
    // The manager itself is the dialog. It is reused for the next call and not deleted on closing.
    ovx::execDialog(manager);
}

void KAVMainWindowPhotos::exportImages()
{
    kavExportImages(m_window, m_window->document());
}
