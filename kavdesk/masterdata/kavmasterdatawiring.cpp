#include "kavmasterdatawiring.h"

#include "covxprojectlogodialog.h"
#include "dialogrunner.h"
#include "kavcompanylistexport.h"
#include "kavdocument.h"
#include "kavexportoptionsdialog.h"
#include "kavimportselectdialog.h"
#include "kavlistcommands.h"
#include "kaventrywidget.h"
#include "kavmainwindow.h"
#include "kavprojectdatawidget.h"
#include "kavservices.h"

#include <QAction>

// The project data dialog follows the window's document, its spell checking and, after a new
// project name, the report form's title; its "Drucken" on the company lists runs the window's
// company-list printout when the program has one.
KAVProjectDataView *KAVMasterDataProvider::createProjectData(KAVMainWindow *window)
{
    auto *dialog = new KAVProjectDataWidget(window);
    KAVDocument *document = window->document();
    QObject::connect(document, &KAVDocument::documentOpened, dialog, &KAVProjectDataWidget::slotDocumentOpened);
    QObject::connect(document, &KAVDocument::documentClosed, dialog, &KAVProjectDataWidget::slotDocumentClosed);
    QObject::connect(window, &KAVMainWindow::rehighlightAllSpellCheckerWidgets, dialog,
                     &KAVProjectDataWidget::slot_rehighlight);
    if (auto *form = qobject_cast<KAVEntryWidget *>(window->form().widgetEntry))
        QObject::connect(dialog, &KAVProjectDataWidget::si_updateEntryWidget, form, &KAVEntryWidget::updateGui);
    if (kavServices().lists)
        QObject::connect(dialog, &KAVProjectDataWidget::si_printCompanyList, window->form().actionFilePrintCompanyList,
                         &QAction::trigger);
    // "Drucken" on the project data shows the data sheet once the report templates are wired.
    if (kavServices().dataExport)
        QObject::connect(dialog, &KAVProjectDataWidget::si_printProjectdata, window->listCommands(),
                         &KAVListCommands::previewProjectDataSheet);
    if (document->isValid())
        dialog->slotDocumentOpened(document);
    return dialog;
}

void KAVMasterDataProvider::runProjectLogos(QWidget *parent, KAVDocument *document)
{
    // The print configuration's logo folder; without the printout the one in the settings.
    static KAVSettingsLogoFolder settingsFolder;
    KAVLogoFolder &folder = kavServices().printing ? kavServices().printing->logoFolder() : settingsFolder;
    COvxProjectLogoDialog dialog(*document, folder, parent);
    ovx::execDialog(&dialog);
}

bool KAVMasterDataProvider::importCompaniesFromDiary(QWidget *parent, KAVDocument *document)
{
    return kavImportCompaniesFromDiary(parent, document);
}

bool KAVMasterDataProvider::importAddressFile(QWidget *parent, KAVDocument *document)
{
    return kavImportAddressFile(parent, document);
}

void KAVMasterDataProvider::exportCompanyList(KAVDocument *document)
{
    KAVExportoptionsDialog dialog(document);
    ovx::execDialog(&dialog);
}

bool KAVMasterDataProvider::exportCompanyListToMobile(QWidget *parent, KAVDocument *document)
{
    return ::exportCompanyListToMobile(parent, document);
}

void kavWireMasterData()
{
    static KAVMasterDataProvider provider;
    kavServices().masterData = &provider;
}
