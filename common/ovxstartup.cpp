/*
 * Holds helpers for the start and restart of a program. ovxPrepareProcess has to run before the
 * first database opens, while the display scale, the translators and the restart need the
 * application object. OvxSilentUpdateCheck ties vercheck to its own lifetime: the constructor
 * starts it without waiting, and the destructor kills it if it still runs.
 */
#include "ovxstartup.h"

#include "ovxsqlite.h"
#include "ovxupdatetest.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QTranslator>

#include <csignal>

QString ovxVersionFromBuildDate(const QString &buildDate)
{
    static const QStringList months = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                       QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                       QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                       QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    // indexOf gives -1 for an unknown month, which the + 1 turns into 0; "Aug" is at index 7 and
    // gives 8.
    const int month = months.indexOf(buildDate.left(3)) + 1;
    if (month == 0 || buildDate.size() < 11)
        return QStringLiteral("unknown");
    // The day is padded with a blank in the build date: " 2" becomes "02".
    QString day = buildDate.mid(4, 2);
    day.replace(QLatin1Char(' '), QLatin1Char('0'));
    return buildDate.mid(7, 4) + QLatin1Char('-') + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) +
           QLatin1Char('-') + day;
}

void ovxPrepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
    // The result may be ignored: on false SQLite merely goes on keeping its statistics.
    ovx::configureSqlite();
}

float ovxComputeDisplayScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? float(screen->logicalDotsPerInchX() / 96.0) : 1.0f;
}

bool ovxHasSqliteDriver()
{
    return QSqlDatabase::drivers().contains(QStringLiteral("QSQLITE"));
}

void ovxInstallTranslators(const QList<OvxTranslatorFile> &files)
{
    for (const OvxTranslatorFile &file : files) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        // Qt asks the translator installed last first, so later files in the list take precedence.
        if (translator->load(file.fileName, file.folder) || file.installAlways)
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

OvxSilentUpdateCheck::OvxSilentUpdateCheck(const QString &programDir, const QStringList &arguments)
    : m_process(new QProcess)
{
    // Without a real server every start would only tell that the check failed.
    const QString host = OvxUpdateTest::versionListHost(programDir);
    // A null host does not hold the check back. After this return the process stays NotRunning,
    // and the destructor only deletes it.
    if (!host.isNull() && OvxUpdateTest::isPlaceholderServer(host))
        return;
    m_process->setProgram(QDir(programDir).absoluteFilePath(QStringLiteral("vercheck")));
    m_process->setArguments(arguments);
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    m_process->start();
}

OvxSilentUpdateCheck::~OvxSilentUpdateCheck()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        // Gives the killed process time to end before its QProcess is deleted, but holds up the
        // exit for three seconds at most.
        m_process->waitForFinished(3000);
    }
    delete m_process;
}

bool ovxRestartProgram(const QStringList &arguments)
{
    // Written out first, because the new process may read the settings while this one still runs.
    QSettings().sync();
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments.mid(1));
}
