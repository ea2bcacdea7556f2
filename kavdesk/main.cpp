// kavdesk, the construction diary program: the start in its fixed order, the event loop and
// the restart after a language change.
#include "messageboxport.h"
#include "windowport.h"
#include "completerlists.h"
#include "kavconstants.h"
#include "kavmainwindow.h"
#include "kavprogramwiring.h"
#include "kavshellglobals.h"
#include "kavservices.h"
#include "kavspellingservice.h"
#include "kavstartup.h"
#include "myproxystyle.h"
#include "ovxendrequests.h"
#include "ovxstartup.h"

#include "privatetemp.h"
#ifdef OVX_TEST_HOOKS
#include "ovxtesthooks.h"
#endif

#include <QApplication>
#include <QSettings>
#include <QDir>
#include <QSplashScreen>

int main(int argc, char *argv[])
{
    ovxPrepareProcess();
    kavInitResources();
    QApplication app(argc, argv);
    app.setStyle(new MyProxyStyle);
    // Every message, question and progress of the program in real boxes and dialogs.
    ovx::MessageBoxPort userPort;
    ovx::UserPort::setInstance(&userPort);
    kavSetDisplayScale(kavComputeDisplayScale());
    const QString programDir = QCoreApplication::applicationDirPath();
    QCoreApplication::addLibraryPath(QDir::cleanPath(programDir + QStringLiteral("/./plugins")));

    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tarvelo.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand"));
    // The settings are the user's own: private before the first value is written.
    ovx::makePrivateFile(QSettings().fileName());
    // Private temporary folders that killed runs left behind.
    ovx::removeStalePrivateTempDirs();

    const KAVLanguage language = kavLanguage(kavReadLanguageSetting());
    kavApplyLanguage(language, programDir);

    QSplashScreen splash(QPixmap(KavConst::SplashResource));
    kavShowSplash(splash);

    kavWireProgram(programDir);
    KAVSpellingService *spelling = kavServices().spelling;
    if (spelling)
        spelling->setUp();

    if (!kavHasSqliteDriver()) {
        ovx::critical(nullptr, QCoreApplication::translate("Main", "Fehler"),
                      QCoreApplication::translate("Main", "Ihre QT-Installation unterstützt SQLITE nicht. Bitte "
                                                          "kontaktieren Sie den Softwarehersteller."));
        return 0;
    }

    KAVMainWindow window;
    kavSetMainWindow(&window);
    window.restoreWindowSettings();
    window.show();
    // Logout and kill end the program as the window decides, not in the middle of its work.
    OvxEndRequests endRequests;
    QObject::connect(&endRequests, &OvxEndRequests::requested, &window, &KAVMainWindow::endOnRequest);
    // The splash keeps its four seconds over the main window.
    splash.raise();
    // Started once the window is there, so that what it shows comes in front of it.
    const KAVSilentUpdateCheck updateCheck(programDir);
    // The display-scaling notice concerns Windows builds only; on Linux there is none.

#ifdef OVX_TEST_HOOKS
    ovxApplyTestAnswers();
    ovxApplyTestStops();
#endif
    window.openStartDocument(kavTakeStartDocument(QCoreApplication::arguments()));
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);

    if (spelling)
        spelling->reportProblems();
    ensureTimeRecordingPersonsList();

#ifdef OVX_TEST_HOOKS
    ovxApplyTestStartHook(QCoreApplication::arguments());
#endif
    const int exitCode = app.exec();
    if (exitCode == KavRestartExitCode)
        kavRestartProgram(QCoreApplication::arguments());
    kavSetMainWindow(nullptr);
    return exitCode;
}
