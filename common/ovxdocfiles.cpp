#include "ovxdocfiles.h"

#include "identity.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>
#include <QTime>

namespace OvxDocFiles {

namespace {
QString unknown()
{
    return QCoreApplication::translate("OvxDocFiles", "unbekannt");
}
} // namespace

QString workingCopyPath(const QString &path)
{
    return path + QStringLiteral(".workingcopy");
}

QString lockFilePath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    return path.left(path.size() - suffix.size()) + QStringLiteral("udf");
}

bool writeLockFile(const QString &lockPath)
{
    QString user = ovx::userName();
    if (user.isEmpty())
        user = unknown();
    QString computer = ovx::computerName();
    if (computer.isEmpty())
        computer = unknown();
    const QStringList lines{user, computer, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat),
                            QTime::currentTime().toString(QStringLiteral("hh:mm"))};
    // Written without a flush to the disk: a flush here would wait for the whole working copy
    // that was just written beside it.
    QFile file(lockPath);
    const QByteArray bytes = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

bool readLockFile(const QString &lockPath, QStringList *lines)
{
    lines->clear();
    if (!QFileInfo(lockPath).isFile())
        return false;
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    while (lines->size() < 4 && !stream.atEnd())
        *lines << stream.readLine();
    return true;
}

QString backupPath(const QString &path, int index)
{
    if (index == 0)
        return QStringLiteral("%1.bak").arg(path);
    if (index < 10)
        return QStringLiteral("%1.0%2.bak").arg(path, QString::number(index));
    return QStringLiteral("%1.%2.bak").arg(path, QString::number(index));
}

QString freeDamagedName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    const QString base = path.left(path.size() - suffix.size());
    QString name = base + QStringLiteral("ERROR.") + suffix;
    for (int k = 1; QFileInfo::exists(name); ++k)
        name = QString::fromLatin1(k < 10 ? "%1ERROR.0%2.%3" : "%1ERROR.%2.%3").arg(base, QString::number(k), suffix);
    return name;
}

} // namespace OvxDocFiles
