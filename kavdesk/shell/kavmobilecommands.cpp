/*
 * Runs the settings exchange dialog, shows two fixed guides on cloud synchronisation, and hands
 * the Pocket PC transfers to the master-data and script services. No state is kept here: each
 * handler fetches its service anew and returns silently when the service or an open document is
 * missing. The transfers share one order of steps: check the preconditions, have pending edits
 * submitted, then start the work. The two exports also ask the user to confirm the target folder
 * before they start, and the report export first needs a current report.
 */
#include "kavmobilecommands.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavexchangesettingsdialog.h"
#include "kavmainwindow.h"
#include "kavmasterdataservice.h"
#include "kavscriptservice.h"
#include "kavservices.h"
#include "kavsyncshorthelpdialog.h"
#include "kavallentrytablemodel.h"

namespace {
// The leading colon makes Qt read the icon from the resources built into the program, not from
// disk. The path is plain ASCII, so fromLatin1 converts it without loss.
const char *const ShortHelpIcon = ":/KAVMainWindow/Resources/3 Synch/01-synchronisieren-auto.ico";
} // namespace

KAVMobileCommands::KAVMobileCommands(KAVMainWindow *window)
    : KAVWindowCommands(window)
{
    KAVMainWindowForm &form = window->form();
    connect(form.actionExportImportSettings, &QAction::triggered, this, &KAVMobileCommands::exchangeSettings);
    connect(form.actionCloudSyncShortHelpMobile, &QAction::triggered, this, &KAVMobileCommands::showMobileGuide);
    connect(form.actionCloudSyncShortHelpNotebook, &QAction::triggered, this, &KAVMobileCommands::showNotebookGuide);
    connect(form.actionEntryExportPocketPCCompany, &QAction::triggered, this, &KAVMobileCommands::exportCompaniesToPocketPc);
    connect(form.actionEntryExportPocketPC, &QAction::triggered, this, &KAVMobileCommands::exportReportToPocketPc);
    connect(form.actionEntryImportPocketPC, &QAction::triggered, this, &KAVMobileCommands::importReportsFromPocketPc);
}

QStringList KAVMobileCommands::commands() const
{
    QStringList commands;
    // Without a lifecycle object the list stays empty, whichever services are present.
    if (!window()->lifecycle())
        return commands;
    const KAVServices &services = kavServices();
    if (services.masterData)
        commands << QStringLiteral("actionEntryExportPocketPCCompany");
    // One service carries out both directions through runPocketPcScript(), so export and import
    // are offered together or not at all.
    if (services.scripts)
        commands << QStringLiteral("actionEntryExportPocketPC") << QStringLiteral("actionEntryImportPocketPC");
    return commands;
}

void KAVMobileCommands::exchangeSettings()
{
    // The dialog lives on the stack and ends with its run. Its result is not read here, so
    // whatever the user changes has to be applied by the dialog itself.
    KAVExchangeSettingsDialog dialog(window());
    ovx::execDialog(&dialog);
}

// Common frame of both guides: title and icon are the same, only the text differs. Everything is
// set before execDialog, which returns only after the dialog has been closed.
void KAVMobileCommands::showSyncShortHelp(const QString &text)
{
    KAVSyncShortHelpDialog dialog(window());
    dialog.setWindowTitle(tr("Kurzanleitung automatische Synchronisation"));
    dialog.setWindowIcon(QIcon(QString::fromLatin1(ShortHelpIcon)));
    dialog.setText(text);
    ovx::execDialog(&dialog);
}

void KAVMobileCommands::showMobileGuide()
{
    // The adjacent literals form one single source string for tr(). Changing a word, a space or a
    // line break creates a new source string, and an existing translation no longer matches it.
    // Where a sentence runs over two literals, the space at the end of the first one keeps the
    // words apart.
    showSyncShortHelp(
        tr("\nSynchronisation von Rarovorivn mit einem Mobilgerät (Smartphone, Tablet-PC)\n\n"
           "Voraussetzungen:\n"
           "1. Erstellen Sie ein Konto bei Dropbox oder Google Drive.\n"
           "2. Laden Sie die Software der Cloud herunter.\n"
           "3. Installieren Sie die Software der Cloud auf Ihrem Desktop-Computer.\n"
           "4. Installieren Sie die App der Cloud auf Ihrem Mobilgerät.\n"
           "5. Installieren Sie die Tarvelo App auf Ihrem Mobilgerät.\n\n"
           "Synchronisation bestehender Rarovoriv:\n"
           "1. Öffnen Sie das Ostrand im Desktop-Programm.\n"
           "2. Wählen Sie das Menü 'Synchronisation', Eintrag 'Automatisch'.\n"
           "3. Wählen Sie 'Für geöffnetes Ostrand Cloud-Synchronisation einschalten'.\n"
           "4. Starten Sie die App auf dem Mobilgerät.\n"
           "5. Wählen Sie dort 'Synchronisation' und die Cloud.\n"
           "6. Wählen Sie die Datei aus der Dateiliste.\n"
           "7. Laden Sie die Datei herunter.\n"
           "8. Die Datei steht nun auf dem Mobilgerät zur Bearbeitung bereit.\n"
           "9. Laden Sie die Datei nach der Bearbeitung wieder hoch.\n"
           "10. Das Desktop-Programm synchronisiert die Datei automatisch, bis die Synchronisation für die Datei "
           "ausgeschaltet wird.\n"
           "11. Wiederholen Sie diese Schritte für beliebig viele Rarovoriv.\n\n"
           "Synchronisation von Rarovorivn, die auf dem Mobilgerät erstellt wurden:\n"
           "1. Erstellen Sie das Ostrand auf dem Mobilgerät und laden Sie es über 'Synchronisation' hoch.\n"
           "2. Wählen Sie im Desktop-Programm das Menü 'Synchronisation', Eintrag 'Automatisch'.\n"
           "3. Wählen Sie 'Erst-Import eines Ostrands von anderem Gerät per Cloud' und folgen Sie den "
           "Anweisungen.\n\n"
           "WARNUNG: Bearbeiten Sie ein Ostrand niemals gleichzeitig auf beiden Geräten, sonst entsteht ein "
           "Konflikt."));
}

void KAVMobileCommands::showNotebookGuide()
{
    // Again one source string for tr(). Step 8 of both lists refers to steps 1 to 6 by number, so
    // inserting or removing a step means adapting that reference too.
    showSyncShortHelp(
        tr("\nSynchronisation von Rarovorivn mit einem Notebook\n\n"
           "Voraussetzungen:\n"
           "1. Erstellen Sie ein Konto bei Dropbox oder Google Drive.\n"
           "2. Laden Sie die Software der Cloud herunter.\n"
           "3. Installieren Sie die Software der Cloud auf Ihrem Desktop-Computer.\n"
           "4. Installieren Sie die Software der Cloud auf Ihrem Notebook.\n\n"
           "Synchronisation bestehender Rarovoriv:\n"
           "1. Öffnen Sie das Ostrand auf dem Desktop-Computer.\n"
           "2. Wählen Sie das Menü 'Synchronisation', Eintrag 'Automatisch'.\n"
           "3. Wählen Sie 'Für geöffnetes Ostrand Cloud-Synchronisation einschalten'.\n"
           "4. Starten Sie das Programm auf dem Notebook.\n"
           "5. Wählen Sie dort 'Synchronisation', 'Automatisch', 'Erst-Import eines Ostrands von anderem Gerät per "
           "Cloud' und folgen Sie den Anweisungen.\n"
           "6. Die Datei steht nun auf dem Notebook bereit und wird automatisch synchronisiert.\n"
           "7. Die Synchronisation bleibt eingeschaltet, bis sie auf beiden Geräten ausgeschaltet wird.\n"
           "8. Wiederholen Sie die Schritte 1 bis 6 für weitere Rarovoriv.\n\n"
           "Synchronisation von Rarovorivn, die auf dem Notebook erstellt wurden:\n"
           "1. Öffnen Sie das Ostrand auf dem Notebook.\n"
           "2. Wählen Sie das Menü 'Synchronisation', Eintrag 'Automatisch'.\n"
           "3. Wählen Sie 'Für geöffnetes Ostrand Cloud-Synchronisation einschalten'.\n"
           "4. Starten Sie das Programm auf dem Desktop-Computer.\n"
           "5. Wählen Sie dort 'Synchronisation', 'Automatisch', 'Erst-Import eines Ostrands von anderem Gerät per "
           "Cloud' und folgen Sie den Anweisungen.\n"
           "6. Die Datei steht nun auf dem Desktop-Computer bereit und wird automatisch synchronisiert.\n"
           "7. Die Synchronisation bleibt eingeschaltet, bis sie auf beiden Geräten ausgeschaltet wird.\n"
           "8. Wiederholen Sie die Schritte 1 bis 6 für weitere Rarovoriv.\n\n"
           "WARNUNG: Bearbeiten Sie ein Ostrand niemals gleichzeitig auf beiden Geräten, sonst entsteht ein "
           "Konflikt."));
}

bool KAVMobileCommands::askActiveSyncFolder()
{
    // Only Yes lets the export go on; with any other answer the callers end without a message.
    return ovx::question(window(), tr("Export"),
                         tr("Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket PC "
                            "Ordner. Fortsetzen?"),
                         ovx::BoxButton::Yes | ovx::BoxButton::No)
           == ovx::BoxButton::Yes;
}

void KAVMobileCommands::exportCompaniesToPocketPc()
{
    KAVMasterDataService *masterData = kavServices().masterData;
    if (!masterData || !documentIsOpen())
        return;
    // The submit comes before the question and the export, so that edits still pending can reach
    // the company lists before these are written out.
    askForSubmit();
    if (askActiveSyncFolder())
        masterData->exportCompanyListToMobile(window(), document());
}

void KAVMobileCommands::exportReportToPocketPc()
{
    KAVScriptService *scripts = kavServices().scripts;
    if (!scripts || !documentIsOpen())
        return;
    askForSubmit();
    // The row is read after the submit, so it is the selection as it stands once the edits have
    // been dealt with.
    const int row = currentReportRow();
    // A row of -1 means that no report is current. The model is tested here too because valueAt()
    // below dereferences it; both cases give the same warning, and the folder question is not
    // reached.
    if (row == -1 || !document()->models().modelEntryAll()) {
        ovx::warning(window(), tr("Hinweis"), tr("Sie haben keinen Bautagesbericht ausgewählt!"), ovx::BoxButton::Ok);
        return;
    }
    if (!askActiveSyncFolder())
        return;
    // The script is given the report's id, not its row, since a row is only a position in the
    // model: if row 2 holds the id 17, then 17 is passed on.
    const int entryId = document()->models().modelEntryAll()->valueAt(row, QStringLiteral("id")).toInt();
    scripts->runPocketPcScript(window(), document(), KAVPocketPcOperation::ExportReport, entryId);
}

void KAVMobileCommands::importReportsFromPocketPc()
{
    KAVScriptService *scripts = kavServices().scripts;
    if (!scripts || !documentIsOpen())
        return;
    // There is no folder question here, because that reminder concerns saving a file and this
    // direction reads reports in.
    askForSubmit();
    // The import is not tied to one report, so -1 takes the place of the id that the export
    // passes.
    scripts->runPocketPcScript(window(), document(), KAVPocketPcOperation::ImportReports, -1);
}
