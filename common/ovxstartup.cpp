#include "ovxstartup.h"

#include "asker.h"
#include "dialogrunner.h"
#include "ovxupdatetest.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QTimer>
#include <QTranslator>

namespace {
const char *const ExitCodesVariable = "OVX_TEST_EXIT_CODES";
const char *const StartLogVariable = "OVX_TEST_START_LOG";
const char *const AnswerAllVariable = "OVX_TEST_ANSWER_ALL";
} // namespace

void ovxApplyTestAnswers()
{
    if (qEnvironmentVariableIsEmpty(AnswerAllVariable))
        return;
    static ovx::FirstButtonAsker asker;
    ovx::Asker::setInstance(&asker);
    ovx::setDialogRunner([](QDialog *dialog) {
        dialog->accept();
        return dialog->result();
    });
}

QString ovxVersionFromBuildDate(const QString &buildDate)
{
    static const QStringList months = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                       QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                       QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                       QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    const int month = months.indexOf(buildDate.left(3)) + 1;
    if (month == 0 || buildDate.size() < 11)
        return QStringLiteral("unknown");
    QString day = buildDate.mid(4, 2);
    day.replace(QLatin1Char(' '), QLatin1Char('0'));
    return buildDate.mid(7, 4) + QLatin1Char('-') + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) +
           QLatin1Char('-') + day;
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
        m_process->waitForFinished(3000);
    }
    delete m_process;
}

bool ovxRestartProgram(const QStringList &arguments)
{
    QSettings().sync();
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments.mid(1));
}

void ovxApplyTestStartHook(const QStringList &arguments)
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
