#pragma once
// The main window's form: every action, menu and submenu in order, the tool bar, the status
// bar and the central widget, with object names, German source texts, tool tips and icons.
// Built in code from tables; texts are translated in the context "KAVMainWindowClass".
#include <QList>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;
class QWidget;

class KAVMainWindowForm
{
public:
    // Creates the actions, the central widget, the menu bar with its menus, the tool bar and
    // the status bar, fills menus and tool bar, then sets the texts. The window and its command
    // groups connect the actions themselves.
    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);

    // Every action, in the order of the table below.
    QList<QAction *> actions() const;

    // Every action, in the order of the menus; the last four appear only on the tool bar.
    QAction *actionFileNew = nullptr;
    QAction *actionFileOpen = nullptr;
    QAction *actionFileRecentPlaceholder = nullptr;
    QAction *actionOpenDemoProject = nullptr;
    QAction *actionSyncFilePlaceholder = nullptr;
    QAction *actionFileSave = nullptr;
    QAction *actionFileSaveAs = nullptr;
    QAction *actionCompactDB = nullptr;
    QAction *actionImagesExport = nullptr;
    QAction *actionDictationManager = nullptr;
    QAction *actionDataExport = nullptr;
    QAction *actionFileExit = nullptr;
    QAction *actionFilePreviewEntry = nullptr;
    QAction *actionFilePrintEntries = nullptr;
    QAction *actionFilePrintEmptyEntry = nullptr;
    QAction *actionProjektdatenblatt = nullptr;
    QAction *actionEigene_Berichte = nullptr;
    QAction *actionFilePrintCompanyList = nullptr;
    QAction *actionTimeRecording = nullptr;
    QAction *actionMangelListe = nullptr;
    QAction *actionDelayList = nullptr;
    QAction *actionObstructionList = nullptr;
    QAction *actionMeasureList = nullptr;
    QAction *actionDirectiveList = nullptr;
    QAction *actionAuxiliaryServiceList = nullptr;
    QAction *actionMaterialList = nullptr;
    QAction *actionDeliveryList = nullptr;
    QAction *actionEquipment = nullptr;
    QAction *actionSelectCloud = nullptr;
    QAction *actionStartCloudSync = nullptr;
    QAction *actionStopCloudSync = nullptr;
    QAction *actionSyncNewCloudFile = nullptr;
    QAction *actionShowCloudSyncFiles = nullptr;
    QAction *actionCloudSyncShortHelpMobile = nullptr;
    QAction *actionCloudSyncShortHelpNotebook = nullptr;
    QAction *actionExchangeReport = nullptr;
    QAction *actionEntryImportPocketPC = nullptr;
    QAction *actionEntryExportPocketPC = nullptr;
    QAction *actionEntryExportPocketPCCompany = nullptr;
    QAction *actionExportDatabaseByEmail = nullptr;
    QAction *actionExportDatabaseBySdCard = nullptr;
    QAction *actionExportDatabaseByUSB = nullptr;
    QAction *actionExportMasterDataByEmail = nullptr;
    QAction *actionExportMasterDataBySdCard = nullptr;
    QAction *actionExportMasterDataByUSB = nullptr;
    QAction *actionSettingsProjectData = nullptr;
    QAction *actionSettingsCompanyList = nullptr;
    QAction *actionImportExternalCompanies = nullptr;
    QAction *actionEntryImportTextCompany = nullptr;
    QAction *actionEntryExportTextCompany = nullptr;
    QAction *actionSettingsProjectLogo = nullptr;
    QAction *actionSettingsChangeUID = nullptr;
    QAction *actionExportMasterData = nullptr;
    QAction *actionEntryNew = nullptr;
    QAction *actionEntryCopy = nullptr;
    QAction *actionEntryDelete = nullptr;
    QAction *actionEntryInsert = nullptr;
    QAction *actionExchangeReport_2 = nullptr;
    QAction *actionSettingsSearch = nullptr;
    QAction *actionEntryAlterNumber = nullptr;
    QAction *actionEntryChangeUID = nullptr;
    QAction *actionEntrySendAsEmail = nullptr;
    QAction *actionFormatCompany = nullptr;
    QAction *actionFotos_verkleinern = nullptr;
    QAction *actionSettingsSketchSize = nullptr;
    QAction *actionSettingsLanguage = nullptr;
    QAction *actionPrintoutSettings = nullptr;
    QAction *actionSchriftarten = nullptr;
    QAction *actionDrucktexte = nullptr;
    QAction *actionVorschlagtexte = nullptr;
    QAction *actionBerichte_bearbeiten = nullptr;
    QAction *actionNumberOfBackups = nullptr;
    QAction *actionFileSizeWarning = nullptr;
    QAction *actionStartSpellChecking = nullptr;
    QAction *actionExportImportSettings = nullptr;
    QAction *actionViewToolbar = nullptr;
    QAction *actionViewStatusbar = nullptr;
    QAction *actionViewEntryList = nullptr;
    QAction *actionEntrySearchByDate = nullptr;
    QAction *actionViewPhotoAlbum = nullptr;
    QAction *actionUploadPhotoAlbum = nullptr;
    QAction *actionHelpHints = nullptr;
    QAction *actionShowWelcomePage = nullptr;
    QAction *actionHelpShowHelp = nullptr;
    QAction *actionUpdateTest = nullptr;
    QAction *actionHelpInfoDialog = nullptr;
    QAction *actionFilePDFCurEntry = nullptr;
    QAction *actionFilePrintCurEntry = nullptr;
    QAction *actionToolbarPrintCompanyList = nullptr;
    QAction *actionStartSpellCheckerDialog = nullptr;

    // The menu bar's menus, then the submenus.
    QMenu *menuFile = nullptr;
    QMenu *menuDrucken = nullptr;
    QMenu *menuSynchronisation = nullptr;
    QMenu *menuMasterData = nullptr;
    QMenu *menuEntry = nullptr;
    QMenu *menuSettings = nullptr;
    QMenu *menuView = nullptr;
    QMenu *menuHelp = nullptr;
    QMenu *menuFileRecent = nullptr;
    QMenu *menuSyncFiles = nullptr;
    QMenu *menuCloudSynchronisation = nullptr;
    QMenu *menuManuelle_Synchronisation = nullptr;
    QMenu *menuExportReport = nullptr;
    QMenu *menuExportMasterData = nullptr;
    QMenu *menuFirmenliste_Im_Export = nullptr;

    QWidget *centralWidget = nullptr;
    QWidget *widgetBackground = nullptr;
    QWidget *widgetEntry = nullptr;
    QMenuBar *menuBar = nullptr;
    QToolBar *mainToolBar = nullptr;
    QStatusBar *statusBar = nullptr;
};
