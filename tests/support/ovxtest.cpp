/*
 * Keeps test factories by class name and hands out folders below the sandbox, whose root is read
 * from OVX_TEST_SANDBOX at each call and must be set before freshDir or clearSettings delete
 * anything.
 */
#include "ovxtest.h"

#include <QDir>
#include <QMap>
#include <QSettings>
#include <QUuid>

namespace ovxtest {

QMap<QString, Factory> &registry()
{
    // Built at first use, so registrars that run before main can fill it whichever source file
    // starts first.
    static QMap<QString, Factory> map;
    return map;
}

void registerTestClass(const char *name, Factory factory)
{
    registry().insert(QString::fromLatin1(name), std::move(factory));
}

QString sandboxRoot()
{
    return qEnvironmentVariable("OVX_TEST_SANDBOX");
}

QString freshDir(const QString &name)
{
    const QString base = sandboxRoot() + QStringLiteral("/work/");
    const QString path = base + (name.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : name);
    // What an earlier call with this name left is removed.
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

void clearSettings()
{
    const QStringList dirs = {sandboxRoot() + QStringLiteral("/config")};
    for (const QString &d : dirs) {
        QDir dir(d);
        dir.removeRecursively();
        QDir().mkpath(d);
    }
    // Drop what QSettings caches in memory for the organisation/application in use.
    QSettings().clear();
    QSettings().sync();
}

QString sourceDir()
{
    return qEnvironmentVariable("OVX_SOURCE_DIR");
}

QString buildDir()
{
    return qEnvironmentVariable("OVX_BUILD_DIR");
}

} // namespace ovxtest
