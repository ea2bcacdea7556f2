// The main window: actions, menus and tool bar, the central area with the defect table and the
// plan preview, the captions, closing and resizing.
#include "woxmainwindow.h"

#include "windowport.h"
#include "windowtitle.h"
#include "kavcompleter.h"
#include "kavspellchecker.h"
#include "kavspellcheckercompletertextedit.h"
#include "myproxystyle.h"
#include "ovxrecentfileswriter.h"
#include "woxbuiltinservices.h"
#include "woxgraphicsviewzoom.h"
#include "woxkeys.h"
#include "woxmainwindowhost.h"
#include "woxplangraphicsview.h"
#include "woxproject.h"
#include "woxresources.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxtooltips.h"
#include "woxservices.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHelpEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QToolTip>

namespace {
// Joined with the bare file names that buildActions and the menus use, so those names must exist
// below this resource path.
const QString IconFolder = QStringLiteral(":/WOXMainWindow/Resources/");

// The commands the window carries out itself.
const QStringList &ownCommands()
{
    // Compared as plain strings with the object names given in buildActions. A name that is
    // spelled differently there, or is missing from this list and the two lists below, leaves its
    // action disabled.
    static const QStringList names{
        QStringLiteral("actionCreateFile"),        QStringLiteral("actionOpenFile"),
        QStringLiteral("actionSaveFile"),          QStringLiteral("actionFileSaveAs"),
        QStringLiteral("actionCompactDB"),         QStringLiteral("actionTooltipHelp"),
        QStringLiteral("actionStartSpellChecking"), QStringLiteral("actionSettingsLanguage"),
        QStringLiteral("actionUpdateTest"),        QStringLiteral("actionProgramInfoDialog"),
        QStringLiteral("actionAddDefect"),         QStringLiteral("actionSettingsCompleter"),
        QStringLiteral("actionPrintDefectListShort"), QStringLiteral("actionPrintDefectListLong"),
        QStringLiteral("actionPrintPreview"),
        QStringLiteral("actionStandardMarker"),    QStringLiteral("actionEditPlanTable")};
    return names;
}

// The commands that open another subsystem's dialog or import, and whether it is wired in.
bool hookedCommandAvailable(const QString &name)
{
    // The lists are built once, but the services are asked at each call, so the answer follows the
    // pointers as they stand at that moment.
    static const QStringList masterData{
        QStringLiteral("actionStandardMarkerText"),    QStringLiteral("actionEditStatusTable"),
        QStringLiteral("actionSettingsPlanSize"),      QStringLiteral("actionSettingsImageSize"),
        QStringLiteral("actionEditProjectData"),       QStringLiteral("actionEditCompanyTable"),
        QStringLiteral("actionEditCompanyFormat"),     QStringLiteral("actionEditLogos"),
        QStringLiteral("actionImportVelmoraCompanies"), QStringLiteral("actionImportOstrelCompanies"),
        QStringLiteral("actionImportCSVCompanies")};
    // The switches choose what an open imports: without the import they would promise it.
    static const QStringList imports{
        QStringLiteral("actionInitialDataImport"), QStringLiteral("actionUpdateDataImport"),
        QStringLiteral("actionAutomaticNewRecordsImport"), QStringLiteral("actionAutomaticUpdateImport"),
        QStringLiteral("actionImportFromApp")};
    // The two groups depend on different services: master data can be available while the imports
    // are not, and the other way round.
    if (masterData.contains(name))
        return woxServices().masterData != nullptr;
    // A name found in neither list ends here as false, even when both services exist.
    return imports.contains(name) && woxServices().imports != nullptr;
}

} // namespace

// The window keeps ownership; callers borrow the pointer, which is valid no longer than the
// window.
WOXWindowHost *WOXMainWindow::windowHost() const
{
    return m_windowHost.get();
}

// A host set from elsewhere takes precedence over the built-in one. The window owns only the
// built-in host, so the other one must stay alive for as long as it is set.
WOXDefectHost *WOXMainWindow::defectHost() const
{
    return m_otherDefectHost ? m_otherDefectHost : m_defectHost.get();
}

// The single test for enabling an action: addAction uses it when the action is created, and
// updateAutomaticImportActions when an action becomes visible again.
bool WOXMainWindow::isCommandAvailable(const QString &objectName)
{
    return ownCommands().contains(objectName) || hookedCommandAvailable(objectName);
}

// Linear in the height: 600 gives 0.09 and 1200 gives 0.18. The cast comes before the division, so
// heights below 600 are not cut to zero.
double WOXMainWindow::markerScaleForPlanHeight(int height)
{
    return double(height) / 600.0 * 0.09;
}

// The order of the steps matters. The settings are read before the widgets exist, because
// buildCentralArea takes the button's caption from m_defectTableFormat. buildActions fills the
// pointers that buildMenus places. The project is created before the title is set, because
// updateWindowTitle uses it without a null check.
WOXMainWindow::WOXMainWindow(QWidget *parent)
    : QMainWindow(parent),
      m_windowHost(std::make_unique<WOXMainWindowHost>(this)),
      m_defectHost(std::make_unique<WOXBuiltInDefectHost>(this))
{
    // Comes before the first icon is loaded from a resource path.
    woxInitResources();
    setObjectName(QStringLiteral("WOXMainWindowClass"));
    QSettings settings;
    m_recentFiles = settings.value(WoxKeys::RecentFileList).toStringList();
    // Only a stored 2 selects format 2. A missing value, another number or text that is no number
    // (toInt then yields 0) gives format 1.
    m_defectTableFormat = settings.value(WoxKeys::DefectTableFormat, 1).toInt() == 2 ? 2 : 1;
    WOXTableView::setDefectTableFormat(m_defectTableFormat);
    setHelpToolTipsActive(settings.value(WoxKeys::TooltipHelpActive, true).toBool());
    resize(1013, 571);
    setMinimumSize(750, 300);
    setWindowIcon(QIcon(QStringLiteral(":/WOXDatabase/Velmora.ico")));

    buildActions();
    buildMenus();
    buildCentralArea();
    connect(m_formatButton, &QPushButton::clicked, this, &WOXMainWindow::switchDefectTableFormat);
    connect(m_fitButton, &QPushButton::clicked, this, &WOXMainWindow::fitPlanToWindow);
    connect(m_zoomInfoButton, &QPushButton::clicked, this, &WOXMainWindow::showZoomInfo);

    m_project = new WOXProject(this);
    m_project->setWindowHost(m_windowHost.get());
    // The callback reads m_project each time the writer calls it, so the project must exist before
    // the writer can ask.
    m_recentFilesWriter = new OvxRecentFilesWriter(
        WoxKeys::RecentFileList, [this] { return m_project->isFlushingWorkingCopy(); }, this);
    connect(m_project, &WOXProject::projectOpened, this, &WOXMainWindow::slotProjectOpened);
    connect(m_project, &WOXProject::projectClosed, this, &WOXMainWindow::slotProjectClosed);
    // Needs the menu from buildMenus and the list read from the settings above.
    updateRecentFileMenu();
    updateSpellCheckAction();

    connect(m_defectTable, &WOXTableView::signalAddButtonClicked, this,
            &WOXMainWindow::slotDefectTableAddButtonClicked);
    connect(m_defectTable, &WOXTableView::doubleClicked, this, &WOXMainWindow::slotOpenDefectEditor);
    connect(m_defectTable, &WOXTableView::viewportWidthChanged, this, &WOXMainWindow::refitShortColumns);
    connect(m_defectTable->horizontalHeader(), &QHeaderView::sectionResized, this,
            &WOXMainWindow::defectColumnResized);
    connect(m_defectTable, &WOXTableView::signalCopyButtonClicked, this,
            &WOXMainWindow::slotDefectTableCopyButtonClicked);
    connect(m_defectTable, &WOXTableView::signalDeleteButtonClicked, this,
            &WOXMainWindow::slotDefectTableDeleteButtonClicked);
    // On a header click Qt emits sortIndicatorChanged before sectionClicked. The selection slot
    // for saving is therefore tied to the first signal and the one for restoring to the second.
    connect(m_defectTable->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &WOXMainWindow::slotSaveSelectionBeforeSorting);
    connect(m_defectTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &WOXMainWindow::slotRestoreSelectionAfterSorting);
    // Help texts once per entry of the mouse, double clicks on the preview.
    for (QWidget *watched : {static_cast<QWidget *>(m_defectTable), m_defectTable->viewport(),
                             static_cast<QWidget *>(m_preview), m_preview->viewport(),
                             static_cast<QWidget *>(m_noPlanLabel)})
        watched->installEventFilter(this);

    clearPlanPreview();
    // At the start the preview holds no plan that could be fitted.
    m_fitButton->setEnabled(false);
    // Sets the caption, icon and tip of the help switch before applyHelpTooltips distributes the
    // tips to the tool bar buttons.
    updateTooltipAction();
    applyHelpTooltips();
    updateWindowTitle();
}

WOXMainWindow::~WOXMainWindow()
{
    // Written while the project is still alive, because the writer's callback asks it whether it
    // is flushing.
    m_recentFilesWriter->writePending();
    // The project (a child) outlives the host.
    m_project->setWindowHost(nullptr);
    // The project's models go before the table that shows one of them.
    m_defectTable->setModel(nullptr);
}

// Creates one action and registers it everywhere it is needed: its signal, its place in
// m_actionOrder and, for a helpText of 0 or more, its entry in m_helpTexts. The command is
// connected even if it is unavailable; the disabled state is what keeps the user from triggering
// it.
QAction *WOXMainWindow::addAction(const QString &name, const QString &text, const QString &icon, int helpText,
                                  void (WOXMainWindow::*command)())
{
    auto *action = new QAction(text, this);
    connect(action, &QAction::triggered, this, command);
    action->setObjectName(name);
    if (!icon.isEmpty())
        action->setIcon(QIcon(IconFolder + icon));
    // Availability is decided by the object name, so a new action needs its name in one of the
    // lists at the top.
    action->setEnabled(isCommandAvailable(name));
    m_actionOrder << action;
    if (helpText >= 0)
        m_helpTexts.insert(action, helpText);
    return action;
}

// Fills m_commands, which buildMenus and the update methods use without null checks, so it has to
// run before them. The number in each call is the id of the help text that applyHelpTooltips
// fetches from WOXTooltips.
void WOXMainWindow::buildActions()
{
    m_commands.actionCreateFile = addAction(QStringLiteral("actionCreateFile"), tr("Neu"), QStringLiteral("datei-neu.ico"), 0, &WOXMainWindow::createFile);
    m_commands.actionOpenFile = addAction(QStringLiteral("actionOpenFile"), tr("Öffnen"), QStringLiteral("datei-öffnen.ico"), 1, &WOXMainWindow::openFile);
    m_commands.actionSaveFile = addAction(QStringLiteral("actionSaveFile"), tr("Speichern"), QStringLiteral("datei-speichern.ico"), 3, &WOXMainWindow::saveFile);
    m_commands.actionFileSaveAs = addAction(QStringLiteral("actionFileSaveAs"), tr("Speichern unter"), QStringLiteral("datei-speichern-als.ico"), 4, &WOXMainWindow::saveFileAs);
    m_commands.actionEditPlanTable = addAction(QStringLiteral("actionEditPlanTable"), tr("Pläne"), QStringLiteral("icon-plan-info-dialog.ico"), 18, &WOXMainWindow::editPlans);
    // This caption is only a start value; updateSpellCheckAction replaces it at the end of the
    // constructor's set-up according to the state of the checker.
    m_commands.actionStartSpellChecking = addAction(QStringLiteral("actionStartSpellChecking"), tr("Rechtschreibprüfung aus"),
              QStringLiteral("icon-spellchecker.ico"), 30, &WOXMainWindow::switchSpellChecking);
    m_commands.actionSettingsPlanSize = addAction(QStringLiteral("actionSettingsPlanSize"), tr("Plangröße"), QStringLiteral("icon-plan-settings.ico"), 28, &WOXMainWindow::editPlanSize);
    m_commands.actionSettingsImageSize = addAction(QStringLiteral("actionSettingsImageSize"), tr("Fotogröße"), QStringLiteral("icon-foto-settings.ico"), 29, &WOXMainWindow::editPhotoSize);
    m_commands.actionEditStatusTable = addAction(QStringLiteral("actionEditStatusTable"), tr("Status"), QStringLiteral("icon-status-editor.ico"), 19, &WOXMainWindow::editStatuses);
    m_commands.actionSettingsCompleter = addAction(QStringLiteral("actionSettingsCompleter"), tr("Texte ändern - Eingabe"),
              QStringLiteral("icon-completer.ico"), 27, &WOXMainWindow::editCompleterTexts);
    m_commands.actionSettingsLanguage = addAction(QStringLiteral("actionSettingsLanguage"), tr("Sprache wählen"),
                                                  QStringLiteral("icon-sprache.ico"), 26, &WOXMainWindow::chooseLanguage);
    // The action still gets its place in the settings menu, but Qt leaves a hidden action out of
    // the display.
    m_commands.actionSettingsLanguage->setVisible(false);
    m_commands.actionEditProjectData = addAction(QStringLiteral("actionEditProjectData"), tr("Projektdaten bearbeiten"),
              QStringLiteral("icon-projektdaten.ico"), 20, &WOXMainWindow::editProjectData);
    m_commands.actionEditCompanyTable = addAction(QStringLiteral("actionEditCompanyTable"), tr("Firmenliste bearbeiten"),
              QStringLiteral("icon-firmenliste.ico"), 21, &WOXMainWindow::editCompanies);
    m_commands.actionEditCompanyFormat = addAction(QStringLiteral("actionEditCompanyFormat"), tr("Firmendaten Ausgabeformat"),
              QStringLiteral("icon-firmenformat.ico"), 25, &WOXMainWindow::editCompanyFormat);
    m_commands.actionAddDefect = addAction(QStringLiteral("actionAddDefect"), tr("Mangel hinzufügen"), QStringLiteral("icon-add-defect.ico"), 17, &WOXMainWindow::addDefect);
    m_commands.actionStandardMarker = addAction(QStringLiteral("actionStandardMarker"), tr("Standardmarker"), QStringLiteral("icon-markereditor.ico"), 23, &WOXMainWindow::editStandardMarker);
    m_commands.actionStandardMarkerText = addAction(QStringLiteral("actionStandardMarkerText"), tr("Mängeltexte im Plan"),
              QStringLiteral("icon-einstellungen-markertext.ico"), 24, &WOXMainWindow::editMarkerTextFormat);
    m_commands.actionCompactDB = addAction(QStringLiteral("actionCompactDB"), tr("Datenbank bereinigen"), QStringLiteral("icon-datei-datenbank.ico"), 5, &WOXMainWindow::compactDatabase);
    m_commands.actionPrintDefectListShort = addAction(QStringLiteral("actionPrintDefectListShort"), tr("Mängelliste kompakt"),
              QStringLiteral("icon-liste-drucken.ico"), 14, &WOXMainWindow::printDefectListShort);
    m_commands.actionPrintDefectListLong = addAction(QStringLiteral("actionPrintDefectListLong"), tr("Mängelliste detailliert"),
              QStringLiteral("icon-liste drucken lang.ico"), 15, &WOXMainWindow::printDefectListLong);
    m_commands.actionEditLogos = addAction(QStringLiteral("actionEditLogos"), tr("Logo hinzufügen / bearbeiten"), QStringLiteral("icon-logo-dialog.ico"),
              22, &WOXMainWindow::editLogos);
    m_commands.actionInitialDataImport = addAction(QStringLiteral("actionInitialDataImport"), tr("Mängel und Firmen aus einem Ostrand importieren"),
              QStringLiteral("icon-datenimport-initial-import.ico"), 6, &WOXMainWindow::importInitialData);
    m_commands.actionAutomaticNewRecordsImport = addAction(QStringLiteral("actionAutomaticNewRecordsImport"),
              tr("Automatischen Import neuer Mängel und Firmen einschalten"),
              QStringLiteral("icon-datenimport-automatisch-ein.ico"), 8, &WOXMainWindow::switchAutomaticNewRecordsImport);
    m_commands.actionAutomaticUpdateImport = addAction(QStringLiteral("actionAutomaticUpdateImport"),
              tr("Automatischen Import und Aktualisierung vorhandener Mängel und Firmen einschalten"),
              QStringLiteral("icon-datenimport-automatisch-ein.ico"), 9, &WOXMainWindow::switchAutomaticUpdateImport);
    m_commands.actionImportVelmoraCompanies = addAction(QStringLiteral("actionImportVelmoraCompanies"), tr("Import von Firmen aus anderer Fendrix-Datei"),
              QStringLiteral("icon-companyimport-vq.ico"), 11, &WOXMainWindow::importVelmoraCompanies);
    m_commands.actionImportOstrelCompanies = addAction(QStringLiteral("actionImportOstrelCompanies"), tr("Import von Firmen aus Tarvelo Ostrand"),
              QStringLiteral("icon-companyimport-oq.ico"), 12, &WOXMainWindow::importOstrelCompanies);
    m_commands.actionImportCSVCompanies = addAction(QStringLiteral("actionImportCSVCompanies"), tr("Import von Firmen aus externer Adress-Datei"),
              QStringLiteral("icon-companyimport-cvs.ico"), 13, &WOXMainWindow::importCsvCompanies);
    m_commands.actionUpdateDataImport = addAction(QStringLiteral("actionUpdateDataImport"), tr("Mängel und Firmen aus dem Ostrand aktualisieren"),
              QStringLiteral("icon-datenimport-update-import.ico"), 7, &WOXMainWindow::importDataUpdate);
    // The id -1 keeps the switch out of m_helpTexts: its tip changes with the state and is set by
    // updateTooltipAction and applyHelpTooltips.
    m_commands.actionTooltipHelp = addAction(QStringLiteral("actionTooltipHelp"), tr("Hilfetexte einschalten"), QStringLiteral("icon-help.ico"), -1, &WOXMainWindow::switchHelpTooltips);
    m_commands.actionProgramInfoDialog = addAction(QStringLiteral("actionProgramInfoDialog"), tr("Info über Fendrix"), QStringLiteral("icon-programminfo.ico"),
              33, &WOXMainWindow::showProgramInfo);
    m_commands.actionPrintPreview = addAction(QStringLiteral("actionPrintPreview"), tr("Druckvorschau"), QStringLiteral("icon-druckvorschau.ico"), 16, &WOXMainWindow::showPrintPreview);
    m_commands.actionImportFromApp = addAction(QStringLiteral("actionImportFromApp"), tr("Mängel und Firmen aus der Tarvelo App importieren\n"),
              QStringLiteral("icon-app-import.ico"), 10, &WOXMainWindow::importFromApp);
    m_commands.actionUpdateTest = addAction(QStringLiteral("actionUpdateTest"), tr("Auf Updates prüfen"),
              QStringLiteral("icon-printpreview-refresh.ico"), 35, &WOXMainWindow::checkForUpdates);
    // These tips differ from the captions. While the help texts are on, applyHelpTooltips
    // overwrites them for the actions that have an entry in m_helpTexts.
    m_commands.actionEditPlanTable->setToolTip(tr("Planverwaltung öffnen"));
    m_commands.actionEditStatusTable->setIconText(tr("Statusverwaltung öffnen"));
    m_commands.actionEditStatusTable->setToolTip(tr("Statusverwaltung öffnen"));
    m_commands.actionAddDefect->setToolTip(tr("neue Mängel"));
    m_commands.actionImportFromApp->setToolTip(tr("Importiert Mängel aus der Tarvelo App"));
}

// Places the actions from buildActions in the menus and the tool bar. Both hold the same QAction
// objects, so a later change of text, icon, visibility or enabled state shows in both places
// without further work.
void WOXMainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // Keeps the bar inside the window on platforms that would otherwise move it to a global menu
    // bar.
    bar->setNativeMenuBar(false);
    const auto menu = [bar](const QString &name, const QString &title) {
        QMenu *m = bar->addMenu(title);
        m->setObjectName(name);
        return m;
    };
    // A null entry stands for a separator.
    const auto add = [](QMenu *m, std::initializer_list<QAction *> entries) {
        // The entries appear in the order given. Because null means a separator, an action that
        // has not been created cannot be told from one and would be drawn as a line.
        for (QAction *entry : entries) {
            if (!entry)
                m->addSeparator();
            else
                m->addAction(entry);
        }
    };
    const Commands &c = m_commands;
    QMenu *file = menu(QStringLiteral("menuFile"), tr("Datei"));
    add(file, {c.actionCreateFile, c.actionOpenFile});
    // The submenu is inserted between two calls of add, which puts it directly below the open
    // command. Its entries come later from updateRecentFileMenu.
    m_recentMenu = file->addMenu(QIcon(IconFolder + QStringLiteral("datei-recent.ico")), tr("Vorherige Dateien..."));
    m_recentMenu->setObjectName(QStringLiteral("menuFileRecent"));
    // The leading null separates the recent files from the save commands.
    add(file, {nullptr, c.actionSaveFile, c.actionFileSaveAs, nullptr, c.actionCompactDB});
    add(menu(QStringLiteral("menuPrint"), tr("Drucken")),
        {c.actionPrintDefectListShort, c.actionPrintDefectListLong, c.actionPrintPreview});
    add(menu(QStringLiteral("menuDataImport"), tr("Datenimport")),
        {c.actionInitialDataImport, c.actionUpdateDataImport, nullptr, c.actionAutomaticNewRecordsImport,
         c.actionAutomaticUpdateImport, nullptr, c.actionImportFromApp, nullptr, c.actionImportVelmoraCompanies,
         c.actionImportOstrelCompanies, c.actionImportCSVCompanies});
    add(menu(QStringLiteral("menuTables"), tr("Bearbeiten")), {c.actionAddDefect, c.actionEditPlanTable});
    add(menu(QStringLiteral("menuMasterData"), tr("Stammdaten")),
        {c.actionEditProjectData, c.actionEditCompanyTable, c.actionEditLogos});
    add(menu(QStringLiteral("menuSettings"), tr("Einstellungen")),
        {c.actionEditStatusTable, c.actionStandardMarker, c.actionStandardMarkerText, nullptr, c.actionEditCompanyFormat,
         c.actionSettingsLanguage, c.actionSettingsCompleter, nullptr, c.actionSettingsPlanSize, c.actionSettingsImageSize,
         nullptr, c.actionStartSpellChecking});
    add(menu(QStringLiteral("menuHelp"), tr("Hilfe")),
        {c.actionTooltipHelp, nullptr, c.actionUpdateTest, nullptr, c.actionProgramInfoDialog});

    auto *tools = new QToolBar(tr("Symbolleiste"), this);
    m_toolBar = tools;
    tools->setObjectName(QStringLiteral("mainToolBar"));
    // The tool bar can be docked at the top edge only.
    tools->setAllowedAreas(Qt::TopToolBarArea);
    tools->setIconSize(QSize(32, 32));
    addToolBar(Qt::TopToolBarArea, tools);
    // A selection of the menu commands, with null again standing for a separator. The buttons Qt
    // creates here are the ones applyHelpTooltips looks up through widgetForAction.
    for (QAction *entry : std::initializer_list<QAction *>{
             c.actionCreateFile, c.actionOpenFile, c.actionSaveFile, nullptr, c.actionPrintDefectListShort,
          c.actionPrintDefectListLong, c.actionPrintPreview, nullptr, c.actionEditCompanyTable, c.actionEditProjectData,
          c.actionEditLogos, nullptr, c.actionAddDefect, c.actionUpdateDataImport, c.actionInitialDataImport,
          c.actionImportFromApp, nullptr, c.actionEditPlanTable, c.actionEditStatusTable, c.actionStandardMarker,
          c.actionStandardMarkerText, c.actionSettingsCompleter, nullptr, c.actionTooltipHelp}) {
        if (!entry)
            tools->addSeparator();
        else
            tools->addAction(entry);
    }
    statusBar()->setObjectName(QStringLiteral("statusbar"));
    // Called once both bars hold their entries.
    styleMainWindowBars(bar, tools);
}

// Lays out a grid of two columns: the project's header across both in row 0, the table and the
// preview side by side in row 1, and their buttons below in row 3. It needs m_defectTableFormat to
// be set already and leaves the signal connections to the constructor.
void WOXMainWindow::buildCentralArea()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto *grid = new QGridLayout(central);
    m_projectHeader = new QLabel(central);
    m_projectHeader->setObjectName(QStringLiteral("lblProjectHeader"));
    // The project's name is text, whatever it holds.
    m_projectHeader->setTextFormat(Qt::PlainText);
    m_projectHeader->setFixedHeight(40);
    QFont headerFont = m_projectHeader->font();
    headerFont.setPointSize(11);
    m_projectHeader->setFont(headerFont);
    grid->addWidget(m_projectHeader, 0, 0, 1, 2);

    m_defectTable = new WOXTableView(central);
    m_defectTable->setObjectName(QStringLiteral("tvDefects"));
    m_defectTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells are not edited in place; the constructor connects a double click to
    // slotOpenDefectEditor instead.
    m_defectTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_defectTable->setAddButtonVisible(true);
    m_defectTable->setCopyButtonVisible(false);
    grid->addWidget(m_defectTable, 1, 0);

    m_preview = new WOXPlanGraphicsView(central);
    m_preview->setObjectName(QStringLiteral("gvPlan"));
    m_preview->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_preview->setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    // The scene is a member of the window, and a QGraphicsView does not take ownership of the
    // scene it shows.
    m_preview->setScene(&m_previewScene);
    m_preview->setPlanScene(&m_previewScene);
    new WOXGraphicsViewZoom(m_preview);
    grid->addWidget(m_preview, 1, 1);
    // A child of the preview but in no layout, so nothing sizes it automatically. fitPlanHintLabel
    // does that by hand whenever the preview changes its size.
    m_noPlanLabel = new QLabel(tr("Dieser Mangel ist in keinem Plan verortet.\nMit einem Doppelklick in dieses "
                                  "Fenster können Sie dem Mangel einen Plan zuordnen.\nMit einem Doppelklick auf "
                                  "einen Mangel können Sie diesen Mangel bearbeiten.\n"),
                               m_preview);
    m_noPlanLabel->setObjectName(QStringLiteral("noPlanLabel"));
    m_noPlanLabel->setAlignment(Qt::AlignCenter);
    m_noPlanLabel->setWordWrap(true);

    auto *left = new QHBoxLayout;
    m_formatButton = new QPushButton(central);
    m_formatButton->setObjectName(QStringLiteral("pbDefectTableDisplayFormat"));
    // The caption names what a click will do, not the present state: format 2 shows the columns,
    // so the button offers to hide them.
    m_formatButton->setText(m_defectTableFormat == 2 ? tr("Spalten ausblenden") : tr("Alle Spalten einblenden"));
    left->addWidget(m_formatButton);
    left->addStretch();
    grid->addLayout(left, 3, 0);
    auto *right = new QHBoxLayout;
    m_fitButton = new QPushButton(tr("An Fenstergröße anpassen"), central);
    m_fitButton->setObjectName(QStringLiteral("pbShowTotalPlan"));
    m_fitButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_zoomInfoButton = new QPushButton(central);
    m_zoomInfoButton->setObjectName(QStringLiteral("pbZoomInfo"));
    m_zoomInfoButton->setFixedSize(16, 16);
    m_zoomInfoButton->setFlat(true);
    m_zoomInfoButton->setIcon(QIcon(IconFolder + QStringLiteral("icon-zoom.png")));
    right->addWidget(m_fitButton);
    right->addWidget(m_zoomInfoButton);
    right->addStretch();
    grid->addLayout(right, 3, 1);
    // Kept because adjustPreviewSizes reads the row's minimum width as the lower limit for the
    // preview.
    m_previewButtonRow = right;
    // The table takes the room the preview leaves; the preview's column is as wide as the preview.
    grid->setColumnStretch(0, 1);
    setCentralWidget(central);
}

// Reads the stored setting, not the running state that helpToolTipsActive returns. A setting never
// written counts as switched on.
bool WOXMainWindow::settingsTooltipHelpActive() const
{
    return QSettings().value(WoxKeys::TooltipHelpActive, true).toBool();
}

// Brings the tips of menus, tool bar, table, preview and buttons in line with the present state.
// It can be repeated at will and has to run again after changes to tool bar actions, because Qt
// then copies the action's own tip back onto its button.
void WOXMainWindow::applyHelpTooltips()
{
    const bool on = helpToolTipsActive();
    // Taken from the stored setting, so the setting has to be written before this method runs.
    // Text 32 belongs to the state on, text 31 to off.
    const QString helpText = WOXTooltips::instance()->text(settingsTooltipHelpActive() ? 32 : 31);
    // A QMenu shows the tips of its actions only when told to. The search goes through nested
    // children too and so reaches the submenu of recent files.
    for (QMenu *menu : menuBar()->findChildren<QMenu *>())
        menu->setToolTipsVisible(on);
    QAction *help = m_commands.actionTooltipHelp;
    // Nothing is cleared on the actions when help is off. They keep their last text, while the
    // menus stop showing tips and the buttons below get an empty one.
    if (on) {
        for (auto it = m_helpTexts.constBegin(); it != m_helpTexts.constEnd(); ++it)
            it.key()->setToolTip(WOXTooltips::instance()->text(it.value()));
        help->setToolTip(helpText);
    }
    // With -1 Qt derives the display time from the length of the text.
    m_toolBar->setToolTipDuration(-1);
    // Runs after the actions have their texts, for two reasons: the buttons copy those texts, and
    // a change to an action would overwrite a tip set on its button earlier.
    for (QAction *action : m_toolBar->actions()) {
        QWidget *button = m_toolBar->widgetForAction(action);
        // Separators need no tip, and widgetForAction returns null for an action without a widget
        // in the bar.
        if (!button || action->isSeparator())
            continue;
        // The switch keeps its tip even when help is off, so that the user can still learn how to
        // turn it on.
        if (action == help)
            button->setToolTip(helpText);
        else
            button->setToolTip(on ? action->toolTip() : QString());
    }
    // For the table and the preview, eventFilter intercepts the tip events and shows the same
    // texts, 36 and 37, itself.
    m_defectTable->setToolTip(on ? WOXTooltips::instance()->text(36) : QString());
    m_preview->setToolTip(on ? WOXTooltips::instance()->text(37) : QString());
    m_formatButton->setToolTip(on ? WOXTooltips::instance()->text(38) : QString());
    m_fitButton->setToolTip(on ? WOXTooltips::instance()->text(39) : QString());
}

void WOXMainWindow::updateTooltipAction()
{
    QAction *help = m_commands.actionTooltipHelp;
    const bool on = helpToolTipsActive();
    // Caption and icon show what the next click does: while help is on, they offer to switch it
    // off.
    help->setText(on ? tr("Hilfetexte ausschalten") : tr("Hilfetexte einschalten"));
    help->setIcon(QIcon(IconFolder + (on ? QStringLiteral("icon-help-off.ico") : QStringLiteral("icon-help.ico"))));
    help->setToolTip(WOXTooltips::instance()->text(on ? 32 : 31));
}

// Flips the running state first, then stores it, then refreshes the display. applyHelpTooltips
// reads both the state and the setting, so storing later would give the switch the tip of the old
// state. For example, from on to off both become false and the tip is text 31.
void WOXMainWindow::switchHelpTooltips()
{
    setHelpToolTipsActive(!helpToolTipsActive());
    QSettings().setValue(WoxKeys::TooltipHelpActive, helpToolTipsActive());
    updateTooltipAction();
    applyHelpTooltips();
    // The entries for recent files get their tip when they are created, so the menu is built anew.
    updateRecentFileMenu();
}

// Offers to switch off only when a checker exists and is active; without a checker the caption
// offers to switch on.
void WOXMainWindow::updateSpellCheckAction()
{
    QAction *spelling = m_commands.actionStartSpellChecking;
    spelling->setText(spellChecker && spellChecker->isActive() ? tr("Rechtschreibprüfung aus")
                                                               : tr("Rechtschreibprüfung ein"));
}

void WOXMainWindow::switchSpellChecking()
{
    // Without a checker the user gets a message and the stored setting stays as it was.
    if (!spellChecker) {
        ovx::critical(this, tr("Fehler"), tr("Das Modul Rechtschreibprüfung ist nicht geladen!"));
        updateSpellCheckAction();
        return;
    }
    spellChecker->setActive(!spellChecker->isActive());
    // Stores the state the checker reports after the change, not the one that was asked for.
    QSettings().setValue(WoxKeys::SpellCheckerActive, spellChecker->isActive());
    updateSpellCheckAction();
    // Reaches the text fields registered through connectSpellCheckField, so that they renew their
    // marks at once.
    emit rehighlightAllSpellCheckerWidgets();
}

// Shows a tip once per visit of the mouse. The flag belongs to the caller and is passed by
// reference: entering the widget sets it to false, the first tip event shows the text and sets it
// to true, and further events only hide the text. Returning true stops the event, so Qt's own tip
// does not appear as well.
bool WOXMainWindow::helpTipEvent(QEvent *event, int text, bool &shown)
{
    if (shown || !helpToolTipsActive()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The cast holds because eventFilter calls this method for events of type ToolTip only, which
    // Qt delivers as QHelpEvent.
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), WOXTooltips::instance()->text(text));
    shown = true;
    return true;
}

// Handles events of the table and the preview before the widgets see them. Returning true ends an
// event here, false passes it on to the widget. The viewports are watched as well, because a
// scroll area receives its mouse events there.
bool WOXMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool table = watched == m_defectTable || watched == m_defectTable->viewport();
    const bool preview = watched == m_preview || watched == m_preview->viewport() || watched == m_noPlanLabel;
    // Objects other than these two views, their viewports and the hint label are left to the base
    // class.
    if (!table && !preview)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // Seen where it happens; what the label or the viewport leave reaches the view itself.
        if (watched == m_preview->viewport() || watched == m_noPlanLabel)
            planPreviewDoubleClicked();
        return false;
    case QEvent::Resize:
        // The hint covers the preview.
        if (watched == m_preview)
            fitPlanHintLabel();
        return false;
    // Only entering the view itself allows a new tip. An Enter event of the viewport alone passes
    // through without resetting the flag.
    case QEvent::Enter:
        if (watched == m_defectTable) {
            m_tableTipShown = false;
            return true;
        }
        if (watched == m_preview) {
            m_previewTipShown = false;
            return true;
        }
        return false;
    case QEvent::ToolTip:
        // The table and the preview have separate flags, so a tip shown for one does not suppress
        // the other's.
        return table ? helpTipEvent(event, 36, m_tableTipShown) : helpTipEvent(event, 37, m_previewTipShown);
    default:
        return false;
    }
}

// Three cases, tested in this order: no valid project gives the program's name, a new project a
// fixed text, and any other the file name without its folder. Validity comes first, so the path is
// read only from a valid project that is not new.
void WOXMainWindow::updateWindowTitle()
{
    if (!m_project->isValid())
        setWindowTitle(tr("Tarvelo Fendrix"));
    else if (m_project->isNewProject())
        setWindowTitle(tr("Neues Fendrix-Projekt"));
    else
        setWindowTitle(ovx::windowTitleText(tr("Fendrix-Projekt - %0").arg(QFileInfo(m_project->filepath()).fileName())));
}

void WOXMainWindow::updateProjectLabel()
{
    // Without a project or its model the method returns and the header keeps its present text.
    WOXSqlTableModel *model = m_project ? m_project->models().projectModel() : nullptr;
    if (!model)
        return;
    // The name is read from the first row of the project table.
    m_projectHeader->setText(tr("Projekt:") + QLatin1Char(' ') + model->fieldData(0, QStringLiteral("projectname")).toString());
}

// Rebuilds the whole submenu from m_recentFiles. clear also deletes the old entries the menu owns,
// and their connections go with them, so repeated calls do not pile up.
void WOXMainWindow::updateRecentFileMenu()
{
    m_recentMenu->clear();
    for (const QString &path : qAsConst(m_recentFiles)) {
        QAction *entry = m_recentMenu->addAction(QIcon(IconFolder + QStringLiteral("datei-recent.ico")),
                                                 QFileInfo(path).fileName());
        // The caption shows only the file name; the full path travels in the action's data. Two
        // files of the same name in different folders look alike but stay distinct this way.
        entry->setData(path);
        entry->setToolTip(helpToolTipsActive() ? WOXTooltips::instance()->text(2) : QString());
        connect(entry, &QAction::triggered, this, &WOXMainWindow::slot_actionRecentFile_triggered);
    }
}

// Decides which import commands are shown, and with which caption and icon, from the project's
// meta table and its automatic import mode. A project without a link gets the initial import only;
// a linked one gets the update and the automatic switches.
void WOXMainWindow::updateAutomaticImportActions()
{
    // Stays false when there is no meta model, which leads to the same display as a project
    // without a link.
    bool linked = false;
    if (WOXSqlTableModel *meta = m_project->models().metaModel()) {
        // An SQL model may load its rows in portions and counts only those loaded, so the key
        // could otherwise be overlooked in a longer table.
        fetchAllRows(meta);
        // Looks only for the presence of the key; its value is not checked. The loop ends at the
        // first match.
        for (int row = 0; row < meta->rowCount() && !linked; ++row)
            linked = meta->fieldData(row, QStringLiteral("key"), Qt::DisplayRole).toString()
                     == QLatin1String("ostrelDatabasePath");
    }
    QAction *initial = m_commands.actionInitialDataImport;
    QAction *update = m_commands.actionUpdateDataImport;
    QAction *newRecords = m_commands.actionAutomaticNewRecordsImport;
    QAction *updates = m_commands.actionAutomaticUpdateImport;
    // The initial import and the update exclude each other: exactly one of the two is visible.
    initial->setVisible(!linked);
    update->setVisible(linked);
    newRecords->setVisible(linked);
    updates->setVisible(linked);
    const QIcon on(IconFolder + QStringLiteral("icon-datenimport-automatisch-ein.ico"));
    const QIcon off(IconFolder + QStringLiteral("icon-datenimport-automatisch-aus.ico"));
    const WOXAutomaticImport automatic = m_project->meta().automaticImport();
    // Traced for a linked project: mode Updates hides the switch for new records and lets the
    // other one switch off. Mode NewRecords shows both, with only the first offering to switch
    // off. In any other mode both offer to switch on. As with the captions, the icon stands for
    // what a click does.
    if (automatic == WOXAutomaticImport::Updates) {
        // Has to follow the setVisible call above, which would show the switch again.
        newRecords->setVisible(false);
        updates->setText(tr("Automatischen Import und Aktualisierung vorhandener Mängel und Firmen ausschalten"));
        updates->setIcon(off);
    } else {
        const bool newOn = automatic == WOXAutomaticImport::NewRecords;
        newRecords->setText(newOn ? tr("Automatischen Import neuer Mängel und Firmen ausschalten")
                                      : tr("Automatischen Import neuer Mängel und Firmen einschalten"));
        newRecords->setIcon(newOn ? off : on);
        updates->setText(tr("Automatischen Import und Aktualisierung vorhandener Mängel und Firmen einschalten"));
        updates->setIcon(on);
    }
    // A hidden action is disabled: visible again, it takes its availability back.
    for (QAction *action : {initial, update, newRecords, updates})
        if (action->isVisible())
            action->setEnabled(isCommandAvailable(action->objectName()));
    // The changes of text, icon and visibility made Qt refresh the tool bar buttons with the tips
    // of their actions, so the proper tips are set once more.
    applyHelpTooltips();
}

// The project is closed first because that step can fail. Then the event is ignored, the window
// stays open and neither the geometry nor the column widths are stored.
void WOXMainWindow::closeEvent(QCloseEvent *event)
{
    if (!closeProject(true)) {
        event->ignore();
        return;
    }
    // Pending changes to the recent files are written after the project is closed, so changes made
    // while closing are included.
    m_recentFilesWriter->writePending();
    QSettings settings;
    settings.setValue(WoxKeys::Geometry, saveGeometry());
    // The 0 is a version number: restoreState accepts the stored state only when it is called with
    // the same number.
    settings.setValue(WoxKeys::WindowState, saveState(0));
    m_defectTable->saveColumnWidths();
    QMainWindow::closeEvent(event);
}

// Whether the plan is seen whole has to be found out before anything changes size, since the
// resizing itself can make scroll bars appear or vanish. Visible scroll bars are taken as a sign
// that the user has zoomed in, and that view is left alone.
void WOXMainWindow::resizeEvent(QResizeEvent *event)
{
    // A plan seen whole (not zoomed into) is fitted again once the preview has its new size.
    const bool fitted = !m_previewPixmap.isNull() && !m_preview->horizontalScrollBar()->isVisible()
                        && !m_preview->verticalScrollBar()->isVisible();
    QMainWindow::resizeEvent(event);
    adjustPreviewSizes();
    if (fitted) {
        m_preview->fitInView(m_previewScene.itemsBoundingRect(), Qt::KeepAspectRatio);
        // The fitted view counts as factor 1.0, so zooming starts afresh from it.
        m_preview->setZoomFactor(1.0);
    }
}

// The preview gets half of the width less 24 pixels in format 1 and 15 percent of it in format 2.
// A window 1013 wide leaves 989, which gives 494 or 148 after cutting the fraction. The minimum
// width of the button row replaces a smaller result.
void WOXMainWindow::adjustPreviewSizes()
{
    // Never narrower than the buttons below it, which share its column.
    const int previewWidth = qMax(int((width() - 24) * (m_defectTableFormat == 2 ? 0.15 : 0.5)),
                                  m_previewButtonRow->minimumSize().width());
    // Equal minimum and maximum fix the width, so the layout gives all remaining room to the
    // table.
    m_preview->setMinimumWidth(previewWidth);
    m_preview->setMaximumWidth(previewWidth);
    // The preview takes its width now, so that the label and any fitting measure it as shown.
    if (QLayout *layout = isVisible() && centralWidget() ? centralWidget()->layout() : nullptr)
        layout->activate();
    fitPlanHintLabel();
}

// Sets the width anew and shows the whole plan in any case. Unlike resizeEvent it does not ask
// whether the user had zoomed in, so an enlarged view is lost.
void WOXMainWindow::updatePlanPreviewWidth()
{
    adjustPreviewSizes();
    if (!m_previewPixmap.isNull())
        m_preview->fitInView(m_previewScene.sceneRect(), Qt::KeepAspectRatio);
    // Reset even when no plan is shown, so the next one does not inherit an old factor.
    m_preview->setZoomFactor(1.0);
}

// Leaves a border of 2 pixels on every side: a preview of 300 by 400 gives a label of 296 by 396
// at position (2, 2). eventFilter calls this when the preview is resized, adjustPreviewSizes after
// setting its width.
void WOXMainWindow::fitPlanHintLabel()
{
    const QSize label = m_preview->size() - QSize(4, 4);
    m_noPlanLabel->setMinimumSize(label);
    m_noPlanLabel->setMaximumSize(label);
    m_noPlanLabel->setGeometry(QRect(QPoint(2, 2), label));
}

// Makes a text field follow the spell checking switch. Qt drops the connection when the field or
// the window is destroyed, so no counterpart is needed. Register a field once only: a second call
// adds a second connection, and the slot would run twice for each switch.
void WOXMainWindow::connectSpellCheckField(KAVSpellCheckerCompleterTextEdit *field)
{
    connect(this, &WOXMainWindow::rehighlightAllSpellCheckerWidgets, field,
            &KAVSpellCheckerCompleterTextEdit::slot_rehighlight);
}
