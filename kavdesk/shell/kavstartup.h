#pragma once
// The steps of kavdesk's start that need no window: the language table and the translators it
// selects, the document named by a pending restart or the command line, the silent update check
// and the restart after a language change.
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class QProcess;
class QSplashScreen;

// The event loop's exit code that starts the program again.
constexpr int KavRestartExitCode = 1000;

// One row of the language table.
struct KAVLanguage {
    int code = 31;
    QLocale::Language language = QLocale::English;
    QLocale::Country country = QLocale::UnitedKingdom;
    QString translation;     // "en", "de", "usa", "es"
    QString suffix;          // empty, or "_user" for a user-made translation
    QString dictionaryBase;  // relative to the program folder, without extension
    QString userWordList;    // file name inside the word-list folder

    QLocale locale() const { return QLocale(language, country); }
};

bool kavIsLanguageCode(int code);
// The row of a code; a code outside the table gives the row of 31.
KAVLanguage kavLanguage(int code);
// "language" from the settings (default: the system's language); a code outside the table is
// written back as 31 and returned as 31.
int kavReadLanguageSetting();

struct KAVTranslatorFile {
    QString fileName;
    QString folder;
    bool installAlways;  // installed even when it did not load
};
// "qt_" and "qtBase_" with the locale name, "ncreport_" and "kav_" with the translation name.
QList<KAVTranslatorFile> kavTranslatorFiles(const KAVLanguage &language, const QString &programDir);
// Loads the translators as children of the application and installs them.
void kavInstallTranslators(const KAVLanguage &language, const QString &programDir);
// The program's language throughout: the default locale (dates, numbers, month names of the
// calendar) and the translators, Qt's own among them (buttons, file dialogs).
void kavApplyLanguage(const KAVLanguage &language, const QString &programDir);

// The document to open at start.
struct KAVStartDocument {
    enum Kind { None, Diary, ExchangeFile };
    Kind kind = None;
    QString path;
    // A restart or the command line named a document (also when opening it fails or the
    // restart left no name); then neither welcome page nor tip follows.
    bool named = false;
};
// From the arguments, the program's path first.
KAVStartDocument kavStartDocumentFromArguments(const QStringList &arguments);
// "file/reopenFilename" wins over the arguments and is removed from the settings.
KAVStartDocument kavTakeStartDocument(const QStringList &arguments);

// The splash picture with the product name, closed by itself after 4000 ms.
void kavShowSplash(QSplashScreen &splash);
// Horizontal logical DPI of the primary screen divided by 96.
float kavComputeDisplayScale();
bool kavHasSqliteDriver();
// The silent update check "vercheck -s" beside the program, a child process that ends with
// kavdesk. Nothing waits for it or reads its result.
class KAVSilentUpdateCheck
{
public:
    explicit KAVSilentUpdateCheck(const QString &programDir);
    ~KAVSilentUpdateCheck();
    KAVSilentUpdateCheck(const KAVSilentUpdateCheck &) = delete;
    KAVSilentUpdateCheck &operator=(const KAVSilentUpdateCheck &) = delete;

private:
    QProcess *m_process;
};
// The program again, detached, with the same arguments, after the settings were written.
bool kavRestartProgram(const QStringList &arguments);

// Test-only: OVX_TEST_START_LOG names a file to which every start appends its arguments (a
// JSON array, one line); OVX_TEST_EXIT_CODES ("1000,0") ends the event loop at once with its
// first code and leaves the rest for the restarted program. Nothing happens without them.
void kavApplyTestStartHook(const QStringList &arguments);
