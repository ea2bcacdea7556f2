// Runs the real program as a child: the test-only start hook ends its event loop at once with
// the exit code 1000, and the program must start itself again with the same arguments.
#include "diaryfixture.h"
#include "fixtures.h"
#include "ovxtest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>

#include <cerrno>
#include <cstring>

namespace {
QList<QStringList> loggedStarts(const QString &log)
{
    QList<QStringList> starts;
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return starts;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        QStringList arguments;
        for (const QJsonValue &value : QJsonDocument::fromJson(line).array())
            arguments << value.toString();
        starts << arguments;
    }
    return starts;
}

// Runs the program with the start hook until it ends; false when it does not.
bool runProgram(QProcess &process, const QString &log, const QString &exitCodes, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OVX_TEST_START_LOG"), log);
    environment.insert(QStringLiteral("OVX_TEST_EXIT_CODES"), exitCodes);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(ovxtest::buildDir() + QStringLiteral("/testbin/kavdesk"), arguments);
    return process.waitForFinished(60000);
}
} // namespace

class TestRestart : public QObject
{
    Q_OBJECT
private slots:
    void exitCode1000StartsTheProgramAgain()
    {
        const QString program = ovxtest::buildDir() + QStringLiteral("/testbin/kavdesk");
        QVERIFY2(QFile::exists(program), qPrintable(program));
        const QString log = ovxtest::freshDir() + QStringLiteral("/starts.log");
        const QStringList arguments{QStringLiteral("-x"), QStringLiteral("zwei Wörter"), QStringLiteral("'$HOME'")};

        QProcess process;
        QVERIFY(runProgram(process, log, QStringLiteral("1000,0"), arguments));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // The process status keeps the low byte of 1000.
        QCOMPARE(process.exitCode(), 1000 & 0xff);

        // The restarted program is detached; it logs its start and ends with 0 at once.
        QTRY_COMPARE_WITH_TIMEOUT(loggedStarts(log).size(), 2, 60000);
        const QList<QStringList> starts = loggedStarts(log);
        QCOMPARE(starts.at(0), arguments);
        QCOMPARE(starts.at(1), arguments);
    }

    void otherExitCodesEndTheProgram()
    {
        const QString log = ovxtest::freshDir() + QStringLiteral("/starts.log");
        QProcess process;
        QVERIFY(runProgram(process, log, QStringLiteral("3"), QStringList()));
        QCOMPARE(process.exitCode(), 3);
        QTest::qWait(500);
        QCOMPARE(loggedStarts(log).size(), 1);
    }

    // The programs a user starts read none of the variables through which tests steer them;
    // only those built for the tests do.
    void shippedProgramsHaveNoTestHooks()
    {
        for (const char *name : {"kavdesk", "velmora"}) {
            const QByteArray shipped = ovxtest::readFile(ovxtest::buildDir() + QStringLiteral("/bin/") + name);
            const QByteArray tested = ovxtest::readFile(ovxtest::buildDir() + QStringLiteral("/testbin/") + name);
            QVERIFY2(!shipped.isEmpty() && !tested.isEmpty(), name);
            for (const char *variable : {"OVX_TEST_ANSWER_ALL", "OVX_TEST_EXIT_CODES", "OVX_TEST_START_LOG"}) {
                QVERIFY2(!shipped.contains(variable), variable);
                QVERIFY2(tested.contains(variable), variable);
            }
        }
    }

    // A diary larger than the file-size limit of the process: its working copy cannot be
    // written, which the program says with the reason, and it ends normally, leaving no part of
    // the copy beside the diary (the limit's signal used to end it at once).
    void fileSizeLimitFailsTheWriteWithItsReason()
    {
        ovxtest::DiaryFixture diary("limit");
        QVERIFY(diary.insert("image", {{"id", 1}, {"image", QByteArray(400 * 1024, 'x')}, {"image_ct", "image/jpeg"}}) > 0);
        diary.close();
        const QStringList before = ovxtest::filesIn(diary.dir());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OVX_TEST_ANSWER_ALL"), QStringLiteral("1"));
        environment.insert(QStringLiteral("OVX_TEST_EXIT_CODES"), QStringLiteral("0"));
        environment.insert(QStringLiteral("OVX_TEST_START_LOG"), ovxtest::freshDir() + QStringLiteral("/starts.log"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("prlimit"), {QStringLiteral("--fsize=%1").arg(150 * 1024), QStringLiteral("--"),
                                                   ovxtest::buildDir() + QStringLiteral("/testbin/kavdesk"), diary.path()});
        QVERIFY(process.waitForStarted());
        QVERIFY(process.waitForFinished(60000));
        const QString said = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(said.contains(QString::fromUtf8(strerror(EFBIG))), qPrintable(said));
        QCOMPARE(ovxtest::filesIn(diary.dir()), before);
    }

    // The start gives the time recording's list of persons its factory words.
    void startWritesTheTimeRecordingPersons()
    {
        ovxtest::clearSettings();
        QSettings().setValue(QStringLiteral("language"), 42);
        QSettings().sync();
        const QString log = ovxtest::freshDir() + QStringLiteral("/starts.log");
        QProcess process;
        QVERIFY(runProgram(process, log, QStringLiteral("0"), QStringList()));
        QSettings settings;
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("completer_42/Zeiterfassung/Personen/values/size")).toInt(), 6);
        QCOMPARE(settings.value(QStringLiteral("completer_42/Zeiterfassung/Personen/values/1/centry")).toString(),
                 QStringLiteral("Personen"));
    }
};

OVX_TEST_CLASS(TestRestart)
#include "tst_restart.moc"
