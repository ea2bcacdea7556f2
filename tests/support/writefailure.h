#pragma once
// The write-failure harness of the lifecycle tests: a child program works on a document while
// writes beyond a size limit fail (as on a full disk). The failed write leaves the document and
// its folder as they were and tells the system's reason; with room again the program goes on.
#include "fixtures.h"

#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>

namespace ovxtest {

// what: "open", "save" or "saveas" (to target); message: the start of what the user is told;
// filesMeanwhile: the folder's files while the child waits after the failure; contentOf: the
// meta key "content" of a file. Fails the current test on any difference.
inline void checkWriteFailure(const QString &program, const QString &what, const QString &path,
                              const QString &target, const QString &message, const QStringList &filesMeanwhile,
                              const std::function<QString(const QString &)> &contentOf)
{
    const QByteArray before = readFile(path);
    QVERIFY(before.size() > 4 * 65536);
    QProcess child;
    child.start(program, {QStringLiteral("limit"), QStringLiteral("65536"), what, path, target});
    QVERIFY(child.waitForStarted());
    QVERIFY(waitForLine(child, "failed"));
    // Nothing of the failed write is left, and the document is as it was.
    QCOMPARE(readFile(path), before);
    QCOMPARE(filesIn(QFileInfo(path).absolutePath()), filesMeanwhile);
    const QString told = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(told.contains(message), qPrintable(told));
    QVERIFY2(told.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(told));

    child.write("\n");
    QVERIFY(waitForLine(child, "again"));
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    if (what == QLatin1String("save"))
        QCOMPARE(contentOf(path), QStringLiteral("round 1"));
    else
        QCOMPARE(readFile(path), before);
    if (what == QLatin1String("saveas"))
        QCOMPARE(contentOf(target), QStringLiteral("round 1"));
}

} // namespace ovxtest
