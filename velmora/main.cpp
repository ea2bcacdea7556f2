// Velmora, the defect-tracking program: the start in its fixed order, the event loop and the
// restart after a language change.
#include "messageboxport.h"
#include "windowport.h"
#include "kavspellcheckerstartup.h"
#include "myproxystyle.h"
#include "ovxendrequests.h"
#include "ovxinstall.h"
#include "ovxraiseserver.h"
#include "ovxstartup.h"
#include "ovxwindowstate.h"
#include "ovxwindowstaterestore.h"
#include "privatetemp.h"
#ifdef OVX_TEST_HOOKS
#include "ovxtesthooks.h"
#endif
#include "woxkeys.h"
#include "woxmainwindow.h"
#include "woxostreldataimport.h"
#include "woxmasterdatawiring.h"
#include "woxproject.h"
#include "woxresources.h"
#include "woxservices.h"
#include "woxstartup.h"

#include <QApplication>
#include <QSettings>

namespace {
QString mainText(const char *text)
{
    return QCoreApplication::translate("Main", text);
}

// Opens what the start names: the project of a language restart, or the command line's.
// False when start-up ends here (connect mode 102 whose project did not open).
bool openStartProject(WOXMainWindow &window, const WOXStartRequest &request)
{
    switch (request.kind) {
    case WOXStartRequest::Nothing:
        return true;
    case WOXStartRequest::BadParameters:
        ovx::warning(&window, QStringLiteral("Info"), request.errorText);
        return true;
    case WOXStartRequest::Open:
    case WOXStartRequest::OpenLinked:
        window.openStartProject(request.path);
        return true;
    case WOXStartRequest::OpenAndImport:
        if (window.openStartProject(request.path) != ovx::OpenResult::Opened)
            return false;
        WOXOstrelDataImport(window.project(), &window).initialImport(WOXOstrelDataImport::DiarySource, request.diary);
        return true;
    case WOXStartRequest::CreateAndImport:
        // The diary's defects go into a new project saved under the name the diary program chose.
        if (!window.newProject() || window.project()->saveProject(request.path) != ovx::SaveResult::Saved)
            return true;
        window.addRecentFile(request.path);
        window.updateWindowTitle();
        WOXOstrelDataImport(window.project(), &window).initialImport(WOXOstrelDataImport::DiarySource, request.diary);
        return true;
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    ovxPrepareProcess();
    woxInitResources();
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/WOXDatabase/Velmora.ico")));
    app.setStyle(new MyProxyStyle);
    // Every message, question and progress of the program in real boxes and dialogs.
    ovx::MessageBoxPort userPort;
    ovx::UserPort::setInstance(&userPort);
    const QString programDir = QCoreApplication::applicationDirPath();

    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tarvelo.example"));
    QCoreApplication::setApplicationName(OvxInstall::velmoraApplicationName());
    // The settings are the user's own: private before the first value is written.
    ovx::makePrivateFile(QSettings().fileName());
    // Private temporary folders that killed runs left behind.
    ovx::removeStalePrivateTempDirs();
    QSettings().setValue(QStringLiteral("Messages/showFilterUncheckMsgOnce"), true);

    const WOXLanguage language = woxLanguage(woxReadLanguageSetting());
    woxApplyLanguage(language, programDir);
    const SpellCheckerStartup spelling = setupSpellChecker(SpellCheckerProfile::velmora(), programDir);

    if (!ovxHasSqliteDriver()) {
        ovx::critical(nullptr, mainText(QT_TRANSLATE_NOOP("Main", "Fehler")),
                      mainText(QT_TRANSLATE_NOOP("Main", "Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den "
                               "Softwarehersteller.")));
        return 0;
    }

    woxServices().imports = woxImportService();
    woxServices().masterData = woxWireMasterData();
    WOXMainWindow window;
    setOvxMainWindow(&window);
    window.startWithNewProject();
    window.grabPreviewGestures({Qt::PanGesture, Qt::PinchGesture});
    ovx::restoreStoredGeometry(&window, WoxKeys::Geometry);
    ovx::restoreStoredState(&window, WoxKeys::WindowState, 0);
    window.show();
    // Logout and kill end the program as the window decides, not in the middle of its work.
    OvxEndRequests endRequests;
    QObject::connect(&endRequests, &OvxEndRequests::requested, &window, &WOXMainWindow::endOnRequest);
    // The diary program brings this window to the front instead of starting a second Velmora.
    const OvxRaiseServer raiseServer(&window, OvxInstall::velmoraRaisePrefix());

    const OvxSilentUpdateCheck updateCheck(programDir, {QStringLiteral("-s"), QStringLiteral("-vq")});
    // The display-scaling notice concerns Windows builds only; on Linux there is none.

#ifdef OVX_TEST_HOOKS
    ovxApplyTestAnswers();
    ovxApplyTestStops();
#endif
    if (!openStartProject(window, woxTakeStartRequest(QCoreApplication::arguments()))) {
        setOvxMainWindow(nullptr);
        return 0;
    }
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);
    reportSpellCheckerStartup(spelling);

#ifdef OVX_TEST_HOOKS
    ovxApplyTestStartHook(QCoreApplication::arguments());
#endif
    const int exitCode = app.exec();
    if (exitCode == OvxRestartExitCode)
        ovxRestartProgram(QCoreApplication::arguments());
    setOvxMainWindow(nullptr);
    return exitCode;
}
