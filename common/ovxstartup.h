#pragma once
// The steps of a program's start that both Qt programs share: the display scale, the SQLite
// driver check, the silent update check beside the program, the restart after a language
// change and the translators.
#include <QList>
#include <QString>
#include <QStringList>

class QProcess;

// The event loop's exit code that starts the program again.
constexpr int OvxRestartExitCode = 1000;

// The version text of a build date in the compiler's form ("Aug  2 2021" gives "2021-08-02");
// "unknown" when the month is none of the twelve abbreviations.
QString ovxVersionFromBuildDate(const QString &buildDate);

// The process set up, first thing in main(): a write beyond its file-size limit fails with
// EFBIG, reported as any failed write, instead of ending the program by SIGXFSZ with its working
// copies left behind; SQLite is configured before the first database opens
// (ovx::configureSqlite).
void ovxPrepareProcess();

// Horizontal logical DPI of the primary screen divided by 96.
float ovxComputeDisplayScale();
bool ovxHasSqliteDriver();

// A translation a program loads at start.
struct OvxTranslatorFile {
    QString fileName;
    QString folder;
    bool installAlways;  // installed even when it did not load
};
// Loads the translators as children of the application and installs them.
void ovxInstallTranslators(const QList<OvxTranslatorFile> &files);

// vercheck beside the program, started by its absolute path with the arguments; a child
// process that ends with the program. Nothing waits for it or reads its result. Not started
// while its version list names the placeholder server (config.txt).
class OvxSilentUpdateCheck
{
public:
    OvxSilentUpdateCheck(const QString &programDir, const QStringList &arguments);
    ~OvxSilentUpdateCheck();
    OvxSilentUpdateCheck(const OvxSilentUpdateCheck &) = delete;
    OvxSilentUpdateCheck &operator=(const OvxSilentUpdateCheck &) = delete;

private:
    QProcess *m_process;
};

// The program again, detached, with the same arguments, after the settings were written.
bool ovxRestartProgram(const QStringList &arguments);
