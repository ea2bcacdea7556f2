// Runs one registered test class (the first argument) or all of them, inside a private
// sandbox: HOME, the XDG folders and the settings paths point into a temporary folder.
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace ovxtest {
QMap<QString, Factory> &registry();

namespace {
// The port of a test that installed none: a box nobody expected fails the test instead of
// waiting for a click that never comes. It answers as the recorded boxes do.
class UnexpectedBoxes : public RecordedBoxes
{
public:
    ovx::Reply ask(const ovx::Message &message) override
    {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box \"%1\": %2").arg(message.title, message.text)),
                     __FILE__, __LINE__);
        return RecordedBoxes::ask(message);
    }
};
} // namespace
} // namespace ovxtest

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir sandbox(QDir::tempPath() + QStringLiteral("/ovxtest-XXXXXX"));
    if (!sandbox.isValid()) {
        std::fprintf(stderr, "cannot create the test sandbox\n");
        return 2;
    }
    const QString root = sandbox.path();
    for (const char *sub : {"home", "config", "data", "cache", "runtime", "work"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("OVX_TEST_SANDBOX", QFile::encodeName(root));
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    qputenv("TMPDIR", QFile::encodeName(root + QStringLiteral("/work")));
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root + QStringLiteral("/config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root + QStringLiteral("/config"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, root + QStringLiteral("/config-system"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, root + QStringLiteral("/config-system"));

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand"));

    // The process-wide port, as the programs install theirs.
    ovxtest::UnexpectedBoxes unexpectedBoxes;
    // No test waits while a notice is read.
    ovx::setNoticePause(0);
    const auto &tests = ovxtest::registry();
    if (argc >= 2 && argv[1][0] != '-') {
        const QString name = QString::fromLocal8Bit(argv[1]);
        const auto it = tests.constFind(name);
        if (it == tests.constEnd()) {
            std::fprintf(stderr, "unknown test class %s\n", argv[1]);
            return 2;
        }
        QScopedPointer<QObject> obj(it.value()());
        return QTest::qExec(obj.data(), argc - 1, argv + 1);
    }
    int failed = 0;
    for (auto it = tests.constBegin(); it != tests.constEnd(); ++it) {
        QScopedPointer<QObject> obj(it.value()());
        failed += QTest::qExec(obj.data(), argc, argv);
    }
    return failed;
}
