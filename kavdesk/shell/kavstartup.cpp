#include "kavstartup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSplashScreen>
#include <QSqlDatabase>
#include <QTimer>
#include <QTranslator>

namespace {
const QList<KAVLanguage> &languageTable()
{
    static const QList<KAVLanguage> table = {
        {31, QLocale::English, QLocale::UnitedKingdom, QStringLiteral("en"), QString(),
         QStringLiteral("../Dictionaries/kav_EN"), QStringLiteral("kav_userDict_EN.txt")},
        {42, QLocale::German, QLocale::Germany, QStringLiteral("de"), QString(),
         QStringLiteral("../Dictionaries/kav_DE"), QStringLiteral("kav_userDict_DE.txt")},
        {51, QLocale::English, QLocale::UnitedStates, QStringLiteral("usa"), QString(),
         QStringLiteral("../Dictionaries/kav_USA"), QStringLiteral("kav_userDict_USA.txt")},
        {53, QLocale::German, QLocale::Germany, QStringLiteral("de"), QStringLiteral("_user"),
         QStringLiteral("../Dictionaries/kav_DE"), QStringLiteral("kav_userDict_DE.txt")},
        {54, QLocale::Spanish, QLocale::Spain, QStringLiteral("es"), QStringLiteral("_user"),
         QStringLiteral("../Dictionaries/kav_ES"), QStringLiteral("kav_userDict_ES.txt")},
        {55, QLocale::English, QLocale::UnitedKingdom, QStringLiteral("en"), QStringLiteral("_user"),
         QStringLiteral("../Dictionaries/kav_EN"), QStringLiteral("kav_userDict_EN.txt")},
        {111, QLocale::Spanish, QLocale::Spain, QStringLiteral("es"), QString(),
         QStringLiteral("../Dictionaries/kav_ES"), QStringLiteral("kav_userDict_ES.txt")},
    };
    return table;
}

const QString LanguageKey = QStringLiteral("language");
const QString ReopenKey = QStringLiteral("file/reopenFilename");

KAVStartDocument namedPath(const QString &path)
{
    KAVStartDocument start;
    start.named = true;
    start.path = path;
    // The exchange-file suffix counts only in lower case; "QKZ" opens as a diary.
    start.kind = QStringLiteral(".") + QFileInfo(path).suffix() == QLatin1String(".qkz") ? KAVStartDocument::ExchangeFile
                                                                                        : KAVStartDocument::Diary;
    return start;
}

const char *const ExitCodesVariable = "OVX_TEST_EXIT_CODES";
const char *const StartLogVariable = "OVX_TEST_START_LOG";
} // namespace

bool kavIsLanguageCode(int code)
{
    for (const KAVLanguage &row : languageTable())
        if (row.code == code)
            return true;
    return false;
}

KAVLanguage kavLanguage(int code)
{
    for (const KAVLanguage &row : languageTable())
        if (row.code == code)
            return row;
    return languageTable().first();
}

int kavReadLanguageSetting()
{
    QSettings settings;
    const int code = settings.value(LanguageKey, int(QLocale::system().language())).toInt();
    if (kavIsLanguageCode(code))
        return code;
    settings.setValue(LanguageKey, 31);
    return 31;
}

QList<KAVTranslatorFile> kavTranslatorFiles(const KAVLanguage &language, const QString &programDir)
{
    const QString translations = QDir::cleanPath(programDir + QStringLiteral("/../Translations"));
    const QString ncreport = QDir::cleanPath(programDir + QStringLiteral("/../NCreport/i18n"));
    const QString locale = language.locale().name();
    return {
        {QStringLiteral("qt_") + locale, translations, false},
        {QStringLiteral("qtBase_") + locale, translations, false},
        {QStringLiteral("ncreport_") + language.translation, ncreport, true},
        {QStringLiteral("kav_") + language.translation + language.suffix, translations, true},
    };
}

void kavInstallTranslators(const KAVLanguage &language, const QString &programDir)
{
    for (const KAVTranslatorFile &file : kavTranslatorFiles(language, programDir)) {
        auto *translator = new QTranslator(qApp);
        if (translator->load(file.fileName, file.folder) || file.installAlways)
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

void kavApplyLanguage(const KAVLanguage &language, const QString &programDir)
{
    QLocale::setDefault(language.locale());
    kavInstallTranslators(language, programDir);
}

KAVStartDocument kavStartDocumentFromArguments(const QStringList &arguments)
{
    const QString fileOption = QStringLiteral("-file");
    // One argument names the file, unless it is "-file" with nothing after it.
    if (arguments.size() == 2 && arguments.at(1) != fileOption)
        return namedPath(arguments.at(1));
    for (int i = 0; i + 1 < arguments.size(); ++i)
        if (arguments.at(i) == fileOption)
            return namedPath(arguments.at(i + 1));
    return KAVStartDocument();
}

KAVStartDocument kavTakeStartDocument(const QStringList &arguments)
{
    QSettings settings;
    if (!settings.contains(ReopenKey))
        return kavStartDocumentFromArguments(arguments);
    const QString path = settings.value(ReopenKey).toString();
    settings.remove(ReopenKey);
    settings.sync();
    KAVStartDocument start;
    start.named = true;
    if (!path.isEmpty()) {
        start.kind = KAVStartDocument::Diary;
        start.path = path;
    }
    return start;
}

void kavShowSplash(QSplashScreen &splash)
{
    splash.setWindowFlags(splash.windowFlags() | Qt::WindowStaysOnTopHint);
    splash.show();
    splash.showMessage(QStringLiteral("<p style=\"font-size:18pt; font-weight:600; color:#ffffff;\">%1</p>")
                           .arg(QStringLiteral("Ostrand")),
                       Qt::AlignCenter, Qt::white);
    QTimer::singleShot(4000, &splash, &QWidget::close);
}

float kavComputeDisplayScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? float(screen->logicalDotsPerInchX() / 96.0) : 1.0f;
}

bool kavHasSqliteDriver()
{
    return QSqlDatabase::drivers().contains(QStringLiteral("QSQLITE"));
}

KAVSilentUpdateCheck::KAVSilentUpdateCheck(const QString &programDir)
    : m_process(new QProcess)
{
    m_process->setProgram(QDir(programDir).absoluteFilePath(QStringLiteral("vercheck")));
    m_process->setArguments({QStringLiteral("-s")});
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    m_process->start();
}

KAVSilentUpdateCheck::~KAVSilentUpdateCheck()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    delete m_process;
}

bool kavRestartProgram(const QStringList &arguments)
{
    QSettings().sync();
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments.mid(1));
}

void kavApplyTestStartHook(const QStringList &arguments)
{
    const QString log = qEnvironmentVariable(StartLogVariable);
    if (!log.isEmpty()) {
        QFile file(log);
        if (file.open(QIODevice::Append))
            file.write(QJsonDocument(QJsonArray::fromStringList(arguments.mid(1))).toJson(QJsonDocument::Compact) +
                       '\n');
    }
    QStringList codes = qEnvironmentVariable(ExitCodesVariable).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (codes.isEmpty())
        return;
    const int code = codes.takeFirst().toInt();
    if (codes.isEmpty())
        qunsetenv(ExitCodesVariable);
    else
        qputenv(ExitCodesVariable, codes.join(QLatin1Char(',')).toLocal8Bit());
    QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
}
