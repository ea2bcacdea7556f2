/*
 * Builds the main window's actions, menus, tool bar, status bar and central area from constant
 * tables. setupUi creates an object for each row, stores it in the form's field through a member
 * pointer and notes it by object name; a second pass then fills menus and tool bar from lists of
 * those names. Texts are set in retranslateUi alone, which setupUi calls near its end and which
 * can run again for another language. setupUi has to come first, because the other methods follow
 * the pointers it stores. A new action needs a field, a table row and its name in an entry list
 * before it can be seen.
 */
#include "kavmainwindowform.h"

#include "myproxystyle.h"
#include "ovxwidgethelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Must equal the context written in each QT_TRANSLATE_NOOP of the tables. The translation tools
// file the strings under that literal, while the lookup at run time uses this constant; if they
// differ, the source text is shown.
const char *const Context = "KAVMainWindowClass";
// Put in front of each icon path of the tables: "8 Hilfe/01-hilfe-tipps.ico" becomes
// ":/KAVMainWindow/Resources/8 Hilfe/01-hilfe-tipps.ico". The paths must match the resource names
// exactly, blanks and unusual spellings included.
const QString IconPrefix = QStringLiteral(":/KAVMainWindow/Resources/");
// Family for the status bar and for some of the menus. Where the system does not have it, Qt picks
// a substitute.
const char *const MenuFont = "MS Shell Dlg 2";

// One row describes one action. Rows are filled by position, so a field added in the middle shifts
// the values of every existing row. The strings are literals and are never freed.
struct ActionSpec {
    // Says which field of the form receives the action, so one loop can fill all the named fields.
    // If two rows name the same field, the later action replaces the earlier one and the intended
    // field stays unset.
    QAction *KAVMainWindowForm::*member;
    // Becomes the object name and is the key by which menus and tool bar find the action. It must
    // be unique, plain Latin-1 and without blanks, because the entry lists are split at blanks.
    // The window's command lists use the same strings, so renaming an action means changing those
    // as well.
    const char *name;
    // Source text in German, marked for translation but stored untranslated, so that it can be
    // looked up anew for each language. It may not be null, since it also stands in for a missing
    // icon text.
    const char *text;
    // With no tip of its own the action gets an empty one, and Qt then offers the action's text as
    // the tip of its tool button.
    const char *toolTip;   // nullptr: none
    // Path below IconPrefix, read as UTF-8 because some file names contain umlauts, such as
    // "02-datei-öffnen.ico". The two placeholder actions have null here and get no icon.
    const char *icon;
    // Set only for actionEntryInsert, whose menu text is "Nachtragen" and whose icon text is
    // "Einfügen".
    const char *iconText;  // nullptr: the text
};

// Every action of the form, in the order of the menus; the last four appear only on the tool bar.
const ActionSpec Actions[] = {
    {&KAVMainWindowForm::actionFileNew, "actionFileNew", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Neu"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Erstellt ein neues Ostrand"), "1 Datei/01-datei-neu.ico", nullptr},
    {&KAVMainWindowForm::actionFileOpen, "actionFileOpen", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Öffnen"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Öffnet ein bestehendes Ostrand "), "1 Datei/02-datei-öffnen.ico", nullptr},
    {&KAVMainWindowForm::actionFileRecentPlaceholder, "actionFileRecentPlaceholder", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Platzhalter"), nullptr, nullptr, nullptr},
    {&KAVMainWindowForm::actionOpenDemoProject, "actionOpenDemoProject", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Musterprojekt öffnen"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Öffnet das Musterprojekt"), "1 Datei/04-datei-muster.ico", nullptr},
    {&KAVMainWindowForm::actionSyncFilePlaceholder, "actionSyncFilePlaceholder", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Platzhalter"), nullptr, nullptr, nullptr},
    {&KAVMainWindowForm::actionFileSave, "actionFileSave", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Speichern"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Speichert das aktive Ostrand"), "1 Datei/06-datei-speichern.ico", nullptr},
    {&KAVMainWindowForm::actionFileSaveAs, "actionFileSaveAs", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Speichern unter"), nullptr,
     "1 Datei/07-datei-speichern-als.ico", nullptr},
    {&KAVMainWindowForm::actionCompactDB, "actionCompactDB", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Datenbank bereinigen"), nullptr,
     "1 Datei/08-datei-datenbank.ico", nullptr},
    {&KAVMainWindowForm::actionImagesExport, "actionImagesExport", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Bilder exportieren"), nullptr,
     "1 Datei/09-datei-bildexport.ico", nullptr},
    {&KAVMainWindowForm::actionDictationManager, "actionDictationManager", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Diktate verwalten"), nullptr,
     "1 Datei/10-datei-diktate.ico", nullptr},
    {&KAVMainWindowForm::actionDataExport, "actionDataExport", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Tabellen exportieren"), nullptr,
     "6 Einstellungen/07-einstellungen-texte-druck.ico", nullptr},
    {&KAVMainWindowForm::actionFileExit, "actionFileExit", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Beenden"), nullptr, "1 Datei/11-datei-beenden.ico",
     nullptr},

    {&KAVMainWindowForm::actionFilePreviewEntry, "actionFilePreviewEntry", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Seitenansicht Baubericht"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Zeigt die Seitenansicht"), "2 Drucken/01-drucken-seitenvorchau.ico",
     nullptr},
    {&KAVMainWindowForm::actionFilePrintEntries, "actionFilePrintEntries", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Baubericht"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Druckt mehrere oder alle Bautagesberichte"),
     "2 Drucken/02-drucken-baubericht.ico", nullptr},
    {&KAVMainWindowForm::actionFilePrintEmptyEntry, "actionFilePrintEmptyEntry", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Leeres Formblatt"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Druckt ein leeres Formblatt"), "2 Drucken/03-drucken-leer.ico", nullptr},
    {&KAVMainWindowForm::actionProjektdatenblatt, "actionProjektdatenblatt", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Projektdatenblatt"), nullptr,
     "2 Drucken/04-drucken-projektdaten.ico", nullptr},
    {&KAVMainWindowForm::actionEigene_Berichte, "actionEigene_Berichte", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Eigene Berichte..."), nullptr,
     "icon-ansicht-bautagesberichte.png", nullptr},
    {&KAVMainWindowForm::actionFilePrintCompanyList, "actionFilePrintCompanyList", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Firmenliste"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Druckt die Firmenliste"), "2 Drucken/05-drucken-firmen.ico", nullptr},
    {&KAVMainWindowForm::actionTimeRecording, "actionTimeRecording", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Baubesetzung Stundenlisten"), nullptr,
     "2 Drucken/06-drucken-listen.ico", nullptr},
    {&KAVMainWindowForm::actionMangelListe, "actionMangelListe", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Mängelliste"), nullptr,
     "2 Drucken/06-drucken-listen.ico", nullptr},
    {&KAVMainWindowForm::actionDelayList, "actionDelayList", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Verzüge"), nullptr, "2 Drucken/06-drucken-listen.ico",
     nullptr},
    {&KAVMainWindowForm::actionObstructionList, "actionObstructionList", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Behinderungen"), nullptr,
     "2 Drucken/06-drucken-listen.ico", nullptr},
    {&KAVMainWindowForm::actionMeasureList, "actionMeasureList", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Wichtige Baumaßnahmen"), nullptr,
     "2 Drucken/06-drucken-listen.ico", nullptr},
    {&KAVMainWindowForm::actionDirectiveList, "actionDirectiveList", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Weisungen"), nullptr,
     "2 Drucken/06-drucken-listen.ico", nullptr},
    {&KAVMainWindowForm::actionAuxiliaryServiceList, "actionAuxiliaryServiceList", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Zusatzleistungen"), nullptr,
     "2 Drucken/06-drucken-listen.ico", nullptr},
    {&KAVMainWindowForm::actionMaterialList, "actionMaterialList", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Baustoffe"), nullptr,
     "2 Drucken/06-drucken-listen.ico", nullptr},
    {&KAVMainWindowForm::actionDeliveryList, "actionDeliveryList", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Pläne und Dokumente"), nullptr,
     "2 Drucken/06-drucken-listen.ico", nullptr},
    {&KAVMainWindowForm::actionEquipment, "actionEquipment", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Geräteeinsatz"), nullptr,
     "2 Drucken/06-drucken-listen.ico", nullptr},

    {&KAVMainWindowForm::actionSelectCloud, "actionSelectCloud", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Cloud auswählen"), nullptr,
     "3 Synch/01-synchronisieren-auto.ico", nullptr},
    {&KAVMainWindowForm::actionStartCloudSync, "actionStartCloudSync",
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Für geöffnetes Ostrand Cloud-Synchronisation einschalten"), nullptr,
     "3 Synch/01-synchronisieren-auto.ico", nullptr},
    {&KAVMainWindowForm::actionStopCloudSync, "actionStopCloudSync",
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Für geöffnetes Ostrand Cloud-Synchronisation ausschalten"), nullptr,
     "3 Synch/01-synchronisieren-auto.ico", nullptr},
    {&KAVMainWindowForm::actionSyncNewCloudFile, "actionSyncNewCloudFile",
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Erst-Import eines Ostrands von anderem Gerät per Cloud"), nullptr,
     "3 Synch/05-synchronisieren-erstimport.ico", nullptr},
    {&KAVMainWindowForm::actionShowCloudSyncFiles, "actionShowCloudSyncFiles",
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Liste der Dateien mit eingeschalteter Synchronisation anzeigen"),
     nullptr, "3 Synch/06-synchronisieren-liste.ico", nullptr},
    {&KAVMainWindowForm::actionCloudSyncShortHelpMobile, "actionCloudSyncShortHelpMobile",
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Wie synchronisiere ich Rarovoriv mit einem Mobilgerät?"), nullptr,
     "3 Synch/07-synchronisieren-hilfe.ico", nullptr},
    {&KAVMainWindowForm::actionCloudSyncShortHelpNotebook, "actionCloudSyncShortHelpNotebook",
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Wie synchronisiere ich Rarovoriv mit einem Notebook?"), nullptr,
     "3 Synch/07-synchronisieren-hilfe.ico", nullptr},
    {&KAVMainWindowForm::actionExchangeReport, "actionExchangeReport", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Import von Bauberichten"), nullptr,
     "3 Synch/08-synchronisieren-berichtimport.ico", nullptr},
    {&KAVMainWindowForm::actionEntryImportPocketPC, "actionEntryImportPocketPC", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Baubericht aus Pocket PC"), nullptr,
     "3 Synch/08-synchronisieren-berichtimport.ico", nullptr},
    {&KAVMainWindowForm::actionEntryExportPocketPC, "actionEntryExportPocketPC", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Baubericht für Pocket PC"), nullptr,
     "3 Synch/09-synchronisieren-ostrandexport.ico", nullptr},
    {&KAVMainWindowForm::actionEntryExportPocketPCCompany, "actionEntryExportPocketPCCompany", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Firmenliste für Pocket PC"), nullptr,
     "4 Stammdaten/03-stammdaten-firmenexport.ico", nullptr},
    {&KAVMainWindowForm::actionExportDatabaseByEmail, "actionExportDatabaseByEmail", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Email"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Export des Ostrands für die Synchronisation per Email"),
     "3 Synch/11-synchronisieren-email.ico", nullptr},
    {&KAVMainWindowForm::actionExportDatabaseBySdCard, "actionExportDatabaseBySdCard", QT_TRANSLATE_NOOP("KAVMainWindowClass", "SD-Karte"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Export des Ostrands für die Synchronisation mit SD-Karte"),
     "3 Synch/12-synchronisieren-sd.ico", nullptr},
    {&KAVMainWindowForm::actionExportDatabaseByUSB, "actionExportDatabaseByUSB", QT_TRANSLATE_NOOP("KAVMainWindowClass", "USB"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Export des Ostrands für die Synchronisation über USB-Kabel"),
     "3 Synch/13-synchronisieren-usb.ico", nullptr},
    {&KAVMainWindowForm::actionExportMasterDataByEmail, "actionExportMasterDataByEmail", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Email"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Export der Stammdaten für die Synchronisation per Email"),
     "3 Synch/11-synchronisieren-email.ico", nullptr},
    {&KAVMainWindowForm::actionExportMasterDataBySdCard, "actionExportMasterDataBySdCard", QT_TRANSLATE_NOOP("KAVMainWindowClass", "SD-Karte"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Export der Stammdaten für die Synchronisation mit SD-Karte"),
     "3 Synch/12-synchronisieren-sd.ico", nullptr},
    {&KAVMainWindowForm::actionExportMasterDataByUSB, "actionExportMasterDataByUSB", QT_TRANSLATE_NOOP("KAVMainWindowClass", "USB"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Export der Stammdaten für die Synchronisation über USB-Kabel"),
     "3 Synch/13-synchronisieren-usb.ico", nullptr},

    {&KAVMainWindowForm::actionSettingsProjectData, "actionSettingsProjectData", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Projektdaten bearbeiten"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Öffnet die Projektdaten zur Bearbeitung"),
     "4 Stammdaten/01-stammdaten-projektdaten.ico", nullptr},
    {&KAVMainWindowForm::actionSettingsCompanyList, "actionSettingsCompanyList", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Firmenliste bearbeiten"), nullptr,
     "4 Stammdaten/02-stammdaten-firmenliste.ico", nullptr},
    {&KAVMainWindowForm::actionImportExternalCompanies, "actionImportExternalCompanies", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Import aus externer Adress-Datei"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Import externer Adressdaten in die Firmenliste"),
     "4 Stammdaten/04-stammdaten-firmenimport-ex.ico", nullptr},
    {&KAVMainWindowForm::actionEntryImportTextCompany, "actionEntryImportTextCompany", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Import aus anderem Ostrand"), nullptr,
     "4 Stammdaten/05-stammdaten-firmenimport-ovx.ico", nullptr},
    {&KAVMainWindowForm::actionEntryExportTextCompany, "actionEntryExportTextCompany", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Export"), nullptr,
     "4 Stammdaten/06-stammdaten-firmenexport.ico", nullptr},
    {&KAVMainWindowForm::actionSettingsProjectLogo, "actionSettingsProjectLogo", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Logo hinzufügen / bearbeiten"), nullptr,
     "4 Stammdaten/07-stammdaten-logo.ico", nullptr},
    {&KAVMainWindowForm::actionSettingsChangeUID, "actionSettingsChangeUID", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Benutzer-ID des aktuellen Autors"), nullptr,
     "4 Stammdaten/08-stammdaten-benutzer-id.ico", nullptr},
    {&KAVMainWindowForm::actionExportMasterData, "actionExportMasterData", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Stammdaten in neue Datei kopieren"), nullptr,
     "4 Stammdaten/09-stammdaten-in -datei.ico", nullptr},

    {&KAVMainWindowForm::actionEntryNew, "actionEntryNew", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Neu"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Erstellt einen neuen Bautagesbericht"),
     "5 Baubericht/01-baubericht-neu.ico", nullptr},
    {&KAVMainWindowForm::actionEntryCopy, "actionEntryCopy", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Kopieren"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Kopiert einen bestehenden Bautagesbericht"),
     "5 Baubericht/02-baubericht-kopieren.ico", nullptr},
    {&KAVMainWindowForm::actionEntryDelete, "actionEntryDelete", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Löschen"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Löscht einen bestehenden Bautagesbericht"),
     "5 Baubericht/03-baubericht-löschen.ico", nullptr},
    {&KAVMainWindowForm::actionEntryInsert, "actionEntryInsert", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Nachtragen"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Fügt einen neuen Bautagesbericht ein"),
     "5 Baubericht/04-baubericht-nachtragen.ico", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Einfügen")},
    {&KAVMainWindowForm::actionExchangeReport_2, "actionExchangeReport_2", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Importieren"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Importiert Bautagesberichte aus einer Synchronisationsdatei"),
     "5 Baubericht/05-baubericht-import.ico", nullptr},
    {&KAVMainWindowForm::actionSettingsSearch, "actionSettingsSearch", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Suchen"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Startet die Suchfunktion"), "5 Baubericht/06-baubericht-suchen.ico",
     nullptr},
    {&KAVMainWindowForm::actionEntryAlterNumber, "actionEntryAlterNumber", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Nummer ändern"), nullptr,
     "5 Baubericht/07-baubericht-nummer.ico", nullptr},
    {&KAVMainWindowForm::actionEntryChangeUID, "actionEntryChangeUID", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Autor ändern"), nullptr,
     "5 Baubericht/08-stammdaten-autor.ico", nullptr},
    {&KAVMainWindowForm::actionEntrySendAsEmail, "actionEntrySendAsEmail", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Per E-Mail versenden"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Emailversand des aktuellen Bautagesberichtes"),
     "5 Baubericht/09-baubericht-email.ico", nullptr},

    {&KAVMainWindowForm::actionFormatCompany, "actionFormatCompany", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Firmendaten Ausgabeformat"), nullptr,
     "6 Einstellungen/01-einstellungen-firmenformat.ico", nullptr},
    {&KAVMainWindowForm::actionFotos_verkleinern, "actionFotos_verkleinern", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Bildgröße Fotos einstellen"), nullptr,
     "6 Einstellungen/02-einstellungen-foto.ico", nullptr},
    {&KAVMainWindowForm::actionSettingsSketchSize, "actionSettingsSketchSize", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Bildgröße Skizzen einstellen"), nullptr,
     "6 Einstellungen/03-einstellungen-zeichnungen.ico", nullptr},
    {&KAVMainWindowForm::actionSettingsLanguage, "actionSettingsLanguage", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Sprache wählen"), nullptr,
     "6 Einstellungen/04-einstellungen-sptache.ico", nullptr},
    {&KAVMainWindowForm::actionPrintoutSettings, "actionPrintoutSettings", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Druckeinstellungen"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Druckeinstellungen"), "6 Einstellungen/05-einstellungen-drucken.ico",
     nullptr},
    {&KAVMainWindowForm::actionSchriftarten, "actionSchriftarten", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Schriftarten ändern"), nullptr,
     "6 Einstellungen/06-einstellungen-schriftarten.ico", nullptr},
    {&KAVMainWindowForm::actionDrucktexte, "actionDrucktexte", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Texte ändern - Druck"), nullptr,
     "6 Einstellungen/07-einstellungen-texte-druck.ico", nullptr},
    {&KAVMainWindowForm::actionVorschlagtexte, "actionVorschlagtexte", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Texte ändern - Eingabe"), nullptr,
     "6 Einstellungen/08-einstellungen-texte-input.ico", nullptr},
    {&KAVMainWindowForm::actionBerichte_bearbeiten, "actionBerichte_bearbeiten", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Eigene Berichte erstellen"), nullptr,
     "icon-ansicht-bautagesberichte.png", nullptr},
    {&KAVMainWindowForm::actionNumberOfBackups, "actionNumberOfBackups", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Datensicherung Backups"), nullptr,
     "6 Einstellungen/09-einstellungen-texte-backup.ico", nullptr},
    {&KAVMainWindowForm::actionFileSizeWarning, "actionFileSizeWarning", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Stammdaten Export"), nullptr,
     "6 Einstellungen/10-einstellungen-stammdaten.ico", nullptr},
    {&KAVMainWindowForm::actionStartSpellChecking, "actionStartSpellChecking", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Rechtschreibprüfung aus"), nullptr,
     "6 Einstellungen/11-einstellungen-rechtschreib.ico", nullptr},
    {&KAVMainWindowForm::actionExportImportSettings, "actionExportImportSettings", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Einstellungen sichern/laden"), nullptr,
     "6 Einstellungen/12-einstellungen-sichern-laden.ico", nullptr},

    {&KAVMainWindowForm::actionViewToolbar, "actionViewToolbar", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Symbolleiste"), nullptr,
     "7 Ansicht/01-ansicht-symbolleiste.ico", nullptr},
    {&KAVMainWindowForm::actionViewStatusbar, "actionViewStatusbar", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Statusleiste"), nullptr,
     "7 Ansicht/02-ansicht-status.ico", nullptr},
    {&KAVMainWindowForm::actionViewEntryList, "actionViewEntryList", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Bautagesberichte"), nullptr,
     "7 Ansicht/03-ansicht-bauberichte.ico", nullptr},
    {&KAVMainWindowForm::actionEntrySearchByDate, "actionEntrySearchByDate", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Bauberichts-Kalender"), nullptr,
     "7 Ansicht/04-ansicht-kalender.ico", nullptr},
    {&KAVMainWindowForm::actionViewPhotoAlbum, "actionViewPhotoAlbum", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Fotoalbum öffnen"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Öffnet das Fotoalbum"), "7 Ansicht/05-ansicht-fotoalbum.ico", nullptr},
    {&KAVMainWindowForm::actionUploadPhotoAlbum, "actionUploadPhotoAlbum", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Fotoalbum hochladen"), nullptr,
     "7 Ansicht/06-ansicht-fotoalbum-hochladen.ico", nullptr},

    {&KAVMainWindowForm::actionHelpHints, "actionHelpHints", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Tips und Tricks"), nullptr,
     "8 Hilfe/01-hilfe-tipps.ico", nullptr},
    {&KAVMainWindowForm::actionShowWelcomePage, "actionShowWelcomePage", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Starthilfe"), nullptr,
     "8 Hilfe/02-hilfe-starthilfe.ico", nullptr},
    {&KAVMainWindowForm::actionHelpShowHelp, "actionHelpShowHelp", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Hilfe"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Startet die Ostrand Hilfe"), "8 Hilfe/03-hilfe-hilfe.ico", nullptr},
    {&KAVMainWindowForm::actionUpdateTest, "actionUpdateTest", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Auf Updates prüfen"), nullptr,
     "8 Hilfe/05-hilfe-update.ico", nullptr},
    {&KAVMainWindowForm::actionHelpInfoDialog, "actionHelpInfoDialog", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Info über Ostrand"), nullptr,
     "8 Hilfe/07-hilfe-info.ico", nullptr},

    {&KAVMainWindowForm::actionFilePDFCurEntry, "actionFilePDFCurEntry", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Aktuellen Bautagesbericht"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "PDF-Datei vom aktuellen Bautagesbericht"),
     "2 Drucken/toolbar-drucken-pdf.ico", nullptr},
    {&KAVMainWindowForm::actionFilePrintCurEntry, "actionFilePrintCurEntry", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Aktuellen Bautagesbericht"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Druckt den aktuellen Bautagesbericht"),
     "2 Drucken/toolbar-drucken-baubericht.ico", nullptr},
    {&KAVMainWindowForm::actionToolbarPrintCompanyList, "actionToolbarPrintCompanyList", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Firmenliste"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Druckt die Firmenliste"), "2 Drucken/05-drucken-firmen.ico", nullptr},
    {&KAVMainWindowForm::actionStartSpellCheckerDialog, "actionStartSpellCheckerDialog", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Rechtschreibung prüfen"),
     QT_TRANSLATE_NOOP("KAVMainWindowClass", "Rechtschreibung prüfen"), "icon-einstellungen-rechtschreibung.png",
     nullptr},
};

// One row describes one menu together with its contents. As with the actions, the values are given
// by position, and the order of the rows matters: it decides which menus reach the menu bar.
struct MenuSpec {
    // Field of the form that receives the menu. The fill pass reads it back through the same
    // pointer, so each row needs its own.
    QMenu *KAVMainWindowForm::*member;
    // Object name and at the same time the key by which another menu's entry list includes this
    // one as a submenu. In those lists menu names are looked up before action names, so the two
    // tables must not share a name.
    const char *name;
    // Source text, translated in retranslateUi like the action texts. Blanks at the end belong to
    // the lookup key, so trimming one here would lose its translation.
    const char *title;
    // The menus of the menu bar have none; the submenus each have one, shown beside their entry in
    // the parent menu.
    const char *icon;     // nullptr: none
    // Names are separated by blanks and shown in the order given. A submenu may be named before
    // its own row, as menuFile does with menuFileRecent, because all menus exist before any is
    // filled. A literal continued on the next line needs its blank at the end, or two names would
    // run together into one that is not found.
    const char *entries;  // object names of actions and submenus, "-" for a separator
};

// The menu bar's menus first, in their order, then the submenus.
const MenuSpec Menus[] = {
    {&KAVMainWindowForm::menuFile, "menuFile", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Datei"), nullptr,
     "actionFileNew actionFileOpen menuFileRecent actionOpenDemoProject menuSyncFiles - actionFileSave "
     "actionFileSaveAs - actionCompactDB - actionImagesExport actionDictationManager actionDataExport - "
     "actionFileExit"},
    {&KAVMainWindowForm::menuDrucken, "menuDrucken", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Drucken"), nullptr,
     "actionFilePreviewEntry actionFilePrintEntries actionFilePrintEmptyEntry - actionProjektdatenblatt "
     "actionEigene_Berichte actionFilePrintCompanyList - actionTimeRecording actionMangelListe actionDelayList actionObstructionList "
     "actionMeasureList actionDirectiveList actionAuxiliaryServiceList actionMaterialList actionDeliveryList "
     "actionEquipment"},
    {&KAVMainWindowForm::menuSynchronisation, "menuSynchronisation", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Synchronisation"), nullptr,
     "menuCloudSynchronisation menuManuelle_Synchronisation"},
    {&KAVMainWindowForm::menuMasterData, "menuMasterData", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Stammdaten"), nullptr,
     "actionSettingsProjectData actionSettingsCompanyList menuFirmenliste_Im_Export actionSettingsProjectLogo "
     "actionSettingsChangeUID actionExportMasterData"},
    {&KAVMainWindowForm::menuEntry, "menuEntry", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Baubericht"), nullptr,
     "actionEntryNew actionEntryCopy actionEntryDelete actionEntryInsert actionExchangeReport_2 - "
     "actionSettingsSearch actionEntryAlterNumber actionEntryChangeUID - actionEntrySendAsEmail"},
    {&KAVMainWindowForm::menuSettings, "menuSettings", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Einstellungen"), nullptr,
     "actionFormatCompany actionFotos_verkleinern actionSettingsSketchSize actionSettingsLanguage "
     "actionPrintoutSettings actionSchriftarten actionDrucktexte actionVorschlagtexte actionBerichte_bearbeiten "
     "actionNumberOfBackups actionFileSizeWarning - actionStartSpellChecking - actionExportImportSettings"},
    {&KAVMainWindowForm::menuView, "menuView", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Ansicht"), nullptr,
     "actionViewToolbar actionViewStatusbar actionViewEntryList actionEntrySearchByDate - actionViewPhotoAlbum "
     "actionUploadPhotoAlbum"},
    {&KAVMainWindowForm::menuHelp, "menuHelp", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Hilfe"), nullptr,
     "actionHelpHints actionShowWelcomePage - actionHelpShowHelp - actionUpdateTest - actionHelpInfoDialog"},

    {&KAVMainWindowForm::menuFileRecent, "menuFileRecent", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Vorherige Dateien..."), "1 Datei/03-datei-recent.ico",
     "actionFileRecentPlaceholder"},
    {&KAVMainWindowForm::menuSyncFiles, "menuSyncFiles", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Synchronisierte Dateien..."),
     "1 Datei/05-datei-synchdateien.ico", "actionSyncFilePlaceholder"},
    {&KAVMainWindowForm::menuCloudSynchronisation, "menuCloudSynchronisation", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Automatisch"),
     "3 Synch/01-synchronisieren-auto.ico",
     "actionSelectCloud - actionStartCloudSync actionStopCloudSync actionSyncNewCloudFile actionShowCloudSyncFiles - "
     "actionCloudSyncShortHelpMobile actionCloudSyncShortHelpNotebook"},
    {&KAVMainWindowForm::menuManuelle_Synchronisation, "menuManuelle_Synchronisation", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Manuell"),
     "3 Synch/02-synchronisieren-manuell.ico",
     "actionExchangeReport menuExportReport menuExportMasterData - actionEntryImportPocketPC actionEntryExportPocketPC "
     "actionEntryExportPocketPCCompany"},
    {&KAVMainWindowForm::menuExportReport, "menuExportReport", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Export des Ostrands "),
     "3 Synch/09-synchronisieren-ostrandexport.ico",
     "actionExportDatabaseByEmail actionExportDatabaseBySdCard actionExportDatabaseByUSB"},
    {&KAVMainWindowForm::menuExportMasterData, "menuExportMasterData", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Export der Stammdaten "),
     "3 Synch/10-synchronisieren-stammdatenexport.ico",
     "actionExportMasterDataByEmail actionExportMasterDataBySdCard actionExportMasterDataByUSB"},
    {&KAVMainWindowForm::menuFirmenliste_Im_Export, "menuFirmenliste_Im_Export", QT_TRANSLATE_NOOP("KAVMainWindowClass", "Firmen Im-/Export"),
     "4 Stammdaten/03-stammdaten-firmenexport.ico",
     "actionImportExternalCompanies actionEntryImportTextCompany actionEntryExportTextCompany"},
};
// Number of leading rows of Menus that go into the menu bar, from menuFile at index 0 to menuHelp
// at index 7. It has to grow with each menu added to that group: with a ninth one and the value
// still 8, the last of them would not appear in the bar.
constexpr int MenuBarMenus = 8;

// Same notation as the menu entries, but only action names and "-" work here, since the tool bar
// pass does not look up menus. Many of these actions also sit in a menu. It is the same object in
// both places, so disabling it or changing its text shows in both.
const char *const ToolBarEntries =
    "actionFileNew actionFileOpen actionFileSave - actionFilePreviewEntry actionFilePDFCurEntry "
    "actionFilePrintEntries actionFilePrintCurEntry actionFilePrintEmptyEntry actionToolbarPrintCompanyList - "
    "actionSettingsCompanyList actionSettingsProjectData actionSettingsProjectLogo - actionEntryNew actionEntryCopy "
    "actionEntryDelete actionEntryInsert actionExchangeReport_2 actionEntrySendAsEmail actionSettingsSearch - "
    "actionViewPhotoAlbum actionUploadPhotoAlbum actionImagesExport - actionStartSpellCheckerDialog "
    "actionHelpShowHelp";

// Looks a stored source text up in the installed translations. Without a match Qt returns the
// source text, so an untranslated entry appears in German. The result is a copy for the language
// of this moment, which is why retranslateUi has to fetch it again after a change.
QString translated(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

QIcon resourceIcon(const char *file)
{
    QIcon icon;
    // The empty size leaves it to Qt to use the sizes the file offers. Adding a path that does not
    // exist raises no error here; the entry just appears without a picture, so a mistyped path in
    // a table is noticed only on screen.
    icon.addFile(IconPrefix + QString::fromUtf8(file), QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

QStringList entryNames(const char *entries)
{
    // Skipping empty parts lets a doubled or trailing blank between literals pass without
    // producing an empty name. "menuA - actionB" gives the three parts "menuA", "-" and "actionB".
    return QString::fromLatin1(entries).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void setMenuFont(QWidget *widget)
{
    // Starts from the widget's own font and replaces only the family, so size and weight stay as
    // the style set them.
    QFont font = widget->font();
    font.setFamily(QString::fromLatin1(MenuFont));
    widget->setFont(font);
}
} // namespace

// Creates the whole form on the given window in an order that matters: actions first, then the
// central area, the empty menus and bars, then their entries, and finally texts and styling. It is
// meant for one call per form, since a second would create another set of objects and overwrite
// the pointers. The objects get the window or one of its children as parent and are deleted with
// it; the form's fields only point to them.
void KAVMainWindowForm::setupUi(QMainWindow *window)
{
    // A name given by the caller is kept; only a window without one gets the default.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("KAVMainWindowClass"));
    // No minimum of its own: the window is at least as large as its layout needs (the report
    // form and the docks with their lists whole), and grows when the docks need more. It starts
    // no larger than the screen.
    resizeWithinScreen(window, 1130, 610);
    window->setWindowIcon(resourceIcon("icon-programm.ico"));
    // Lets docks be split and nested within one dock area instead of standing in a single row or
    // column.
    window->setDockNestingEnabled(true);

    // The tables below lay out menus and tool bar by object name.
    QHash<QString, QAction *> actionsByName;
    // Both lookup tables are needed only while the entry lists are resolved, so they end with this
    // function. Later access goes through the form's fields.
    QHash<QString, QMenu *> menusByName;
    // Creates the actions without any text; until retranslateUi has run they are known only by
    // name and icon. Creating all of them before the bars means that each name in an entry list
    // can be found.
    for (const ActionSpec &spec : Actions) {
        auto *action = new QAction(window);
        action->setObjectName(QString::fromLatin1(spec.name));
        // The path must not be null, as the prefix alone would be no image file.
        if (spec.icon)
            action->setIcon(resourceIcon(spec.icon));
        // Fills the field named in the row, for example actionFileNew for the first one.
        this->*spec.member = action;
        // A second row with the same name would replace the first here, and every list would then
        // show the later action.
        actionsByName.insert(action->objectName(), action);
    }

    // The central area is nested: centralWidget holds widgetBackground, which holds widgetEntry.
    // The two layouts keep them at full size when the window is resized.
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    auto *hboxLayout = new QHBoxLayout(centralWidget);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    // Without spacing and margins the background widget fills the central area to its edges.
    hboxLayout->setSpacing(0);
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    widgetBackground = new QWidget(centralWidget);
    widgetBackground->setObjectName(QStringLiteral("widgetBackground"));
    // Makes the widget paint its background from its palette, which a plain child widget leaves to
    // its parent.
    widgetBackground->setAutoFillBackground(true);
    auto *vboxLayout = new QVBoxLayout(widgetBackground);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    vboxLayout->setSpacing(6);
    // Only the top margin is fixed, at 9; the other three keep the values of the current style.
    // That is why the margins are read first and written back as a whole.
    QMargins margins = vboxLayout->contentsMargins();
    margins.setTop(9);
    vboxLayout->setContentsMargins(margins);
    // The report editor takes this place; until then an empty area of its size.
    widgetEntry = new QWidget(widgetBackground);
    widgetEntry->setObjectName(QStringLiteral("widgetEntry"));
    // This minimum passes up through the layouts, so it is part of the smallest size the window
    // can take: 870 by 340 plus margins, bars and docks.
    widgetEntry->setMinimumSize(QSize(870, 340));
    vboxLayout->addWidget(widgetEntry);
    hboxLayout->addWidget(widgetBackground);
    // The window takes ownership of the central widget, and with it of everything placed inside.
    window->setCentralWidget(centralWidget);

    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // Only a starting value, as the main window's layout places the menu bar itself once it is
    // set.
    menuBar->setGeometry(QRect(0, 0, 1130, 21));
    // Creates all 15 menus empty. They are filled in a separate pass further down, because a menu
    // can list a submenu whose row comes later.
    for (const MenuSpec &spec : Menus) {
        // Submenus too have the menu bar as parent. That settles only who deletes them; where a
        // menu appears is decided by the place its menuAction is added to.
        auto *menu = new QMenu(menuBar);
        menu->setObjectName(QString::fromLatin1(spec.name));
        if (spec.icon)
            menu->setIcon(resourceIcon(spec.icon));
        this->*spec.member = menu;
        // The key for submenu entries; like an action name it has to be unique, or the later menu
        // hides the earlier one.
        menusByName.insert(menu->objectName(), menu);
    }
    // Must follow the loop that creates the menus, since the fields are unset before it. The menus
    // not named here keep the font they have from the style.
    for (QMenu *menu : {menuFileRecent, menuSyncFiles, menuSettings, menuHelp, menuView, menuDrucken})
        setMenuFont(menu);
    // A QMenu does not show the tips of its actions unless told to. The setting holds for this
    // menu alone and is not passed on to its submenus.
    menuManuelle_Synchronisation->setToolTipsVisible(true);
    menuExportReport->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    window->setMenuBar(menuBar);

    mainToolBar = new QToolBar(window);
    // QMainWindow identifies tool bars by object name when it saves and restores their layout, so
    // a new name would lose a stored position.
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setOrientation(Qt::Horizontal);
    mainToolBar->setIconSize(QSize(32, 32));
    // The buttons show no text, so the user has only the picture and the tool tip. An action
    // without a tip of its own, such as actionSettingsCompanyList, shows its text there.
    mainToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);

    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    setMenuFont(statusBar);
    window->setStatusBar(statusBar);

    // Second pass over the menus, now that every name can be resolved. The two sizes give the
    // number of rows, so a menu added to the table is filled without a change here.
    for (int i = 0; i < int(sizeof(Menus) / sizeof(Menus[0])); ++i) {
        // Reads back the pointer that the first pass stored for this row.
        QMenu *menu = this->*Menus[i].member;
        // Indexes 0 to 7 go into the bar in table order. Later rows become visible only where
        // another menu lists them.
        if (i < MenuBarMenus)
            menuBar->addAction(menu->menuAction());
        // Each part is tried as a separator, then as a submenu, then as an action. A name found in
        // neither table yields a null pointer, for which Qt prints a warning and adds nothing, so
        // a misspelt entry is simply absent from the menu.
        for (const QString &entry : entryNames(Menus[i].entries)) {
            if (entry == QLatin1String("-"))
                menu->addSeparator();
            else if (QMenu *submenu = menusByName.value(entry))
                menu->addAction(submenu->menuAction());
            else
                menu->addAction(actionsByName.value(entry));
        }
    }
    // Works like the menu pass but without the submenu step: a menu's name here would find no
    // action and add no button.
    for (const QString &entry : entryNames(ToolBarEntries)) {
        if (entry == QLatin1String("-"))
            mainToolBar->addSeparator();
        else
            mainToolBar->addAction(actionsByName.value(entry));
    }

    // Runs once all actions, menus and the tool bar exist, because it goes through every one of
    // them without a null check.
    retranslateUi(window);
    // Comes last, so the styling receives both bars complete with entries and texts.
    styleMainWindowBars(menuBar, mainToolBar);
}

// Sets every text of the form from the tables in the language now installed, and can be called
// again after the language changes. It overwrites whatever was set in the meantime: a window title
// with project data or an action text changed while running has to be set again afterwards.
void KAVMainWindowForm::retranslateUi(QMainWindow *window)
{
    // The literal is marked here as well because translated receives only a pointer, from which
    // the translation tools could not collect the string.
    window->setWindowTitle(translated(QT_TRANSLATE_NOOP("KAVMainWindowClass", "Ostrand")));
    for (const ActionSpec &spec : Actions) {
        QAction *action = this->*spec.member;
        action->setText(translated(spec.text));
        // Set explicitly for each action, so that a repeated call also replaces the icon text of
        // the former language. Without its own icon text the action takes its normal text.
        action->setIconText(translated(spec.iconText ? spec.iconText : spec.text));
        // The empty string removes an earlier tip instead of leaving it in the old language.
        action->setToolTip(spec.toolTip ? translated(spec.toolTip) : QString());
        // Leaves the status tip empty, so pointing at an action brings no description of it into
        // the status bar.
        action->setStatusTip(QString());
    }
    // The title is also the text of the menu's own action, so this names the entry in the menu bar
    // or parent menu too.
    for (const MenuSpec &spec : Menus)
        (this->*spec.member)->setTitle(translated(spec.title));
    // This title is never drawn on the docked bar; Qt uses it in the window's context menu for
    // showing and hiding bars, and as the caption when the bar floats.
    mainToolBar->setWindowTitle(translated(QT_TRANSLATE_NOOP("KAVMainWindowClass", "Symbolleiste")));
}

// Gives all actions in table order, including the placeholders and those found only on the tool
// bar, but not the actions of the menus themselves. Valid only after setupUi, which fills the
// fields read here. The window still owns the actions, so the caller must not delete them.
QList<QAction *> KAVMainWindowForm::actions() const
{
    QList<QAction *> all;
    for (const ActionSpec &spec : Actions)
        all << this->*spec.member;
    return all;
}
