/*
 * Assembles the main window and decides which of its commands are enabled. The constructor builds
 * in a fixed order, as later steps use earlier ones: form, docks, document, command groups, report
 * editor, photo managers, lifecycle, then dialogs and command states. Document signals come back
 * to the slots here, which renew the title, the report commands and the calendar. Optional
 * subsystems come from kavServices(); where one is absent, its pointer stays null and the code
 * tests it. The destructor undoes the links by hand, because the document outlives the window's
 * members.
 */
#include "kavmainwindow.h"
#include "ovxwindowstaterestore.h"

#include "windowport.h"
#include "kavallentrytablemodel.h"
#include "kavcloudcommands.h"
#include "kavcloudfolders.h"
#include "kavcloudsync.h"
#include "kavdropboxauthorizationdialog.h"
#include "completerlists.h"
#include "completerstore.h"
#include "kavcompanyformat.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentlifecycle.h"
#include "kavexchangecommands.h"
#include "kavexchangehost.h"
#include "kavhelpcommands.h"
#include "kavlistcommands.h"
#include "kavmobilecommands.h"
#include "kavreportcommands.h"
#include "kavmasterdatacommands.h"
#include "kavoutputcommands.h"
#include "kavautosync.h"
#include "kavexchangesync.h"
#include "kavwindowsynchost.h"
#include "kavphotomanagers.h"
#include "kavphotoservice.h"
#include "kavreporteditorport.h"
#include "kavdocumentservice.h"
#include "kavmasterdataservice.h"
#include "kavreporteditorservice.h"
#include "kavservices.h"
#include "kavsettingscommands.h"
#include "kavspellingservice.h"
#include "ovxdates.h"
#include "ovxrecentfileswriter.h"
#include "ovxwindowstate.h"
#include "kavsqltablemodel.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

namespace {
const QString RecentFilesKey = QStringLiteral("recentFileList");

// Never returns null, so the window uses m_sync untested. The document service may supply its own
// synchronisation; without one KAVAutoSync works through the window's host. The raw pointer from
// the service becomes the caller's to delete.
std::unique_ptr<KAVCloudSync> createCloudSync(KAVAutoSyncHost &host)
{
    KAVDocumentService *documents = kavServices().documents;
    KAVCloudSync *sync = documents ? documents->createCloudSync() : nullptr;
    if (!sync)
        sync = new KAVAutoSync(host);
    return std::unique_ptr<KAVCloudSync>(sync);
}
} // namespace

QStringList KAVMainWindow::availableCommands()
{
    return {QStringLiteral("actionFileExit"),        QStringLiteral("actionFotos_verkleinern"),
            QStringLiteral("actionNumberOfBackups"), QStringLiteral("actionFileSizeWarning"),
            QStringLiteral("actionViewToolbar"),     QStringLiteral("actionViewStatusbar"),
            QStringLiteral("actionViewEntryList"),   QStringLiteral("actionEntrySearchByDate"),
            QStringLiteral("actionSettingsSearch"),
            QStringLiteral("actionVorschlagtexte"),
            // Language, tips, help, update test and spell checking.
            QStringLiteral("actionSettingsLanguage"), QStringLiteral("actionHelpHints"),
            QStringLiteral("actionShowWelcomePage"), QStringLiteral("actionHelpShowHelp"),
            QStringLiteral("actionUpdateTest"), QStringLiteral("actionHelpInfoDialog"),
            QStringLiteral("actionStartSpellCheckerDialog"), QStringLiteral("actionStartSpellChecking"),
            // Settings exchange and the synchronisation guides.
            QStringLiteral("actionExportImportSettings"), QStringLiteral("actionCloudSyncShortHelpMobile"),
            QStringLiteral("actionCloudSyncShortHelpNotebook")};
}

QStringList KAVMainWindow::documentCommands()
{
    return {QStringLiteral("actionFileNew"),    QStringLiteral("actionFileOpen"),
            QStringLiteral("actionFileSave"),   QStringLiteral("actionFileSaveAs"),
            QStringLiteral("actionCompactDB"), QStringLiteral("actionOpenDemoProject")};
}

// The members in the initialiser list depend on one another: the port comes before the host, the
// host before the synchronisation, and that before the controller. C++ follows the order of
// declaration in the class, so reordering these members in the header would break the chain.
KAVMainWindow::KAVMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_windowPort(std::make_unique<ovx::WindowPort>(this))
    , m_syncHost(std::make_unique<KAVWindowSyncHost>(this, *m_windowPort))
    , m_sync(createCloudSync(*m_syncHost))
    , m_controller(this, m_sync.get())
{
    // Every company cell and chooser shows its rows in the stored output formats.
    loadCompanyOutputFormats();
    // The writer asks this before storing the list; m_document is still null here and is set
    // further down, hence the test.
    m_recentFilesWriter = new OvxRecentFilesWriter(
        RecentFilesKey, [this] { return m_document && m_document->isFlushingWorkingCopy(); }, this);
    QSettings settings;
    m_recentFiles = settings.value(RecentFilesKey).toStringList();
    m_dropboxAuthorizer = std::make_unique<KAVDropboxDialogAuthorizer>(this);
    m_cloud = new KAVCloudFolders(*m_windowPort, this);
    m_cloud->setAuthorizer(m_dropboxAuthorizer.get());
    if (!m_sync->syncFiles().isEmpty())
        m_cloud->defaultToDropbox();

    m_form.setupUi(this);
    m_form.actionBerichte_bearbeiten->setVisible(false);
    for (QAction *action : {m_form.actionStartCloudSync, m_form.actionStopCloudSync, m_form.actionSyncNewCloudFile,
                            m_form.actionShowCloudSyncFiles})
        action->setVisible(activeCloud() != 0);
    const std::pair<QAction *, void (KAVMainWindow::*)()> windowCommands[] = {
        {m_form.actionFileNew, &KAVMainWindow::newFile},
        {m_form.actionFileOpen, &KAVMainWindow::openFile},
        {m_form.actionFileSave, &KAVMainWindow::saveFile},
        {m_form.actionFileSaveAs, &KAVMainWindow::saveFileAs},
        {m_form.actionFileExit, &KAVMainWindow::exitProgram},
        {m_form.actionOpenDemoProject, &KAVMainWindow::openSampleProject},
        {m_form.actionCompactDB, &KAVMainWindow::compactDiary},
        {m_form.actionViewToolbar, &KAVMainWindow::toggleToolbar},
        {m_form.actionViewStatusbar, &KAVMainWindow::toggleStatusbar},
        {m_form.actionViewEntryList, &KAVMainWindow::toggleReportList},
        {m_form.actionEntrySearchByDate, &KAVMainWindow::toggleReportCalendar},
        {m_form.actionSettingsSearch, &KAVMainWindow::showSearch},
    };
    for (const auto &command : windowCommands)
        connect(command.first, &QAction::triggered, this, command.second);

    createDocks();

    m_document = new KAVDocument(*m_windowPort, this);
    // Qt calls slots in the order of their connection, so the window renews its title and command
    // states before the docks, wired next, and the report editor, placed later, react.
    connect(m_document, &KAVDocument::documentOpened, this, &KAVMainWindow::slotDocumentOpened);
    connect(m_document, &KAVDocument::documentClosed, this, &KAVMainWindow::slotDocumentClosed);
    connect(m_document, &KAVDocument::checkForSubmit, this, &KAVMainWindow::slotCheckForSubmit);
    wireEntryDocks();
    // isCommandAvailable uses the command groups untested, so all it asks, with the master data
    // group below, must exist before applyCommandStates runs or a diary is opened.
    m_listCommands = new KAVListCommands(this);
    m_cloudCommands = new KAVCloudCommands(this);
    m_exchangeCommands = new KAVExchangeCommands(this);
    m_mobileCommands = new KAVMobileCommands(this);
    m_reportCommands = new KAVReportCommands(this);
    m_outputCommands = new KAVOutputCommands(this);
    m_helpCommands = new KAVHelpCommands(this);
    // After the report list: a newly opened diary's reports are sorted by the list before the
    // report editor goes to the first of them.
    const KAVServices &services = kavServices();
    if (services.reportEditor)
        m_reportEditor = services.reportEditor->placeReportEditor(this);
    wireReportListCommands();
    m_masterDataCommands = new KAVMasterDataCommands(this);
    m_reportCommands->createMailDialog(m_entryList);
    if (services.photos)
        m_photos.reset(services.photos->createPhotoManagers(this));
    new KAVSettingsCommands(this, m_photos.get());
    if (services.documents)
        m_lifecycle.reset(services.documents->createLifecycle(m_document));
    m_controller.setDocument(m_lifecycle.get());
    m_helpCommands->createDialogs();
    applyCommandStates();
    if (m_lifecycle)
        newDocument(false);
    updateWindowTitle();

    m_clock = new QTimer(this);
    // Renews the clock every 1000 ms; any other status message is therefore overwritten within
    // about a second.
    connect(m_clock, &QTimer::timeout, this, &KAVMainWindow::updateStatusBar);
    m_clock->start(1000);

    updateRecentFilesMenu();
    updateSyncFilesMenu();
    const KAVSpellingService *spelling = services.spelling;
    // The text names what a click will do: "aus" while checking is active, "ein" otherwise and
    // also without a spelling service.
    m_form.actionStartSpellChecking->setText(spelling && spelling->isActive() ? tr("Rechtschreibprüfung aus") : tr("Rechtschreibprüfung ein"));
    // The word-list editor registers the fields again before it loads and after it saves, and
    // so does a settings load: while a main window is registered.
    kavCompleterProfile().setFields(this);
    setUpCompleterFields();

    m_sync->syncAllFiles();
    m_sync->removeMissingManualSyncFiles();
    if (m_reportEditor)
        m_reportEditor->setSynchButtonVisible(false);
}

KAVMainWindow::~KAVMainWindow()
{
    // Stores a list still held back by a flush, whose latest entries would otherwise be lost with
    // the window.
    m_recentFilesWriter->writePending();
    // The profile keeps a pointer to this window; left in place, the next settings load would call
    // into a destroyed object.
    kavCompleterProfile().setFields(nullptr);
    // The controller, the lifecycle and the photo managers go before the document they point to.
    m_photos.reset();
    // The controller lets go of the lifecycle before it is deleted, so it never holds a dangling
    // pointer.
    m_controller.setDocument(nullptr);
    m_lifecycle.reset();
    // The document, a child, outlives the window's port: from now on it speaks through a port over
    // no window.
    static ovx::WindowPort withoutWindow;
    // The port is static because the document is deleted in the base class's destructor, after the
    // locals here and the window's members are gone.
    m_document->setUserPort(withoutWindow);
}

// Starts from the form's actions, not from the lists, so an action that no list names gets
// disabled. Whether the report shown is finished plays no part here; updateReportCommands adds
// that.
void KAVMainWindow::applyCommandStates()
{
    for (QAction *action : m_form.actions())
        action->setEnabled(isCommandAvailable(action->objectName()));
}

// A union of lists, tested until one matches: actionFileExit is found in the first and no group is
// asked, while actionMangelListe comes from the list commands once kavServices().lists is set. The
// list commands rebuild their names on each call, so the answer follows the present state.
bool KAVMainWindow::isCommandAvailable(const QString &name) const
{
    return availableCommands().contains(name) || (m_lifecycle && documentCommands().contains(name))
           || (m_reportCommands->isReady() && KAVReportCommands::names().contains(name))
           || m_reportCommands->mailCommands().contains(name) || m_outputCommands->commands().contains(name)
           || m_listCommands->commands().contains(name) || m_masterDataCommands->commands().contains(name)
           || m_helpCommands->commands().contains(name) || m_exchangeCommands->commands().contains(name)
           || m_mobileCommands->commands().contains(name) || name == QLatin1String("actionSelectCloud")
           || m_cloudCommands->commands().contains(name)
           // The photo management's commands.
           || (name == QLatin1String("actionSettingsSketchSize") && kavServices().photos)
           || (name == QLatin1String("actionImagesExport") && m_photos);
}

void KAVMainWindow::setUpCompleterFields()
{
    refreshCompleterRegistrations(this);
    const QList<KAVSqlTableModel *> models = findChildren<KAVSqlTableModel *>();
    for (KAVSqlTableModel *model : models)
        registerCompleterColumns(model->tableKind(), model->objectName(),
                                 [model](const QString &field, int *column, QString *title) {
                                     *column = model->fieldIndex(field);
                                     // A negative index means the model lacks the field. The
                                     // column has been overwritten by then and the title has not,
                                     // so callers must go by the result.
                                     if (*column < 0)
                                         return false;
                                     *title = model->headerData(*column, Qt::Horizontal).toString();
                                     return true;
                                 });
}

// Narrows isCommandAvailable: with a finished report the draft-only actions are disabled though
// available, and the others stay as they are.
void KAVMainWindow::updateReportCommands()
{
    for (QAction *action : KAVReportCommands::actions(m_form))
        action->setEnabled(isCommandAvailable(action->objectName())
                           && !(m_shownReportFinished && KAVReportCommands::isDraftOnly(m_form, action)));
}

void KAVMainWindow::restoreWindowSettings()
{
    // Size first, so that the docks are laid out in a window of the restored size. The docks must
    // exist by now, as Qt matches them to the stored state by object name.
    ovx::restoreStoredGeometry(this, QStringLiteral("MainWindow/geometry"));
    ovx::restoreStoredState(this, QStringLiteral("MainWindow/windowState"), 0);
    // The search panel starts hidden, as its command stores nothing: the state above may hold
    // it shown from the last session, where it came up behind the window with its entry on.
    m_dockSearch->hide();
}

void KAVMainWindow::slotDocumentOpened(KAVDocument *document)
{
    updateWindowTitle();
    updateReportCommands();
    // The calendar draws the dates of the reports in bold, and follows their changes.
    KAVAllEntryTableModel *reports = document ? document->models().modelEntryAll() : nullptr;
    if (m_entryDate && reports) {
        // The slot runs at each opening and may meet the same model again; without the unique
        // connection the calendar would then be called several times per change.
        connect(reports, &KAVAllEntryTableModel::reportDatesChanged, m_entryDate, &KAVEntryDateView::setAvailableDates,
                Qt::UniqueConnection);
        reports->updateDates();
    }
}

void KAVMainWindow::slotDocumentClosed(KAVDocument *)
{
    updateWindowTitle();
    // Otherwise a finished last report would keep the draft-only commands disabled when the next
    // diary opens.
    m_shownReportFinished = false;
    // The document may still count as open while it tells its listeners.
    for (QAction *action : KAVReportCommands::actions(m_form))
        action->setEnabled(false);
}

void KAVMainWindow::slotCheckForSubmit()
{
    askForSubmit();
}

void KAVMainWindow::refreshEntryWidget()
{
    showFirstReport();
}

void KAVMainWindow::updateWindowTitle()
{
    setWindowTitle(KAVDocumentController::windowTitle(m_lifecycle.get()));
}

void KAVMainWindow::updateStatusBar()
{
    statusBar()->showMessage(ovx::shortDateTimeText(QDateTime::currentDateTime()));
}

void KAVMainWindow::exitProgram()
{
    // Goes through closeEvent like the window's own close button, so whatever that decides applies
    // here too; quitting the application directly could bypass it.
    close();
}

int KAVMainWindow::currentEntryRow() const
{
    return m_reportEditor ? m_reportEditor->currentRow() : -1;
}

int KAVMainWindow::defectPhotoEntryId() const
{
    return m_photos ? m_photos->shownEntryId() : 0;
}

QString KAVMainWindow::documentPath() const
{
    // Empty both without a lifecycle and while it is not valid. The language dialog's restart
    // callback asks this to learn which diary to reopen.
    return m_lifecycle && m_lifecycle->isValid() ? m_lifecycle->filepath() : QString();
}

QString KAVMainWindow::programFolder() const
{
    // Setting an empty folder goes back to the executable's.
    return m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
}
