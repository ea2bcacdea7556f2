// Temporary files of the document: "ovx_temp." names, created exclusively in the process's
// private temporary folder so that no other user can take or predict them.
#include "kavtempfiles.h"
#include "regularfile.h"

#include "privatetemp.h"

#include <QFile>
#include <QRandomGenerator>
#include <chrono>
#include <cstdlib>

namespace {
// A free name turns up at once but for a clash of tick and random number; the bound only
// stops a folder that refuses every file.
constexpr int MaxAttempts = 100;

// Milliseconds of the monotonic clock, which counts from system start.
qint64 ticks()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QString candidateName(const QString &suffix)
{
    QString name = QStringLiteral("ovx_temp.%1.%2")
                       .arg(ticks())
                       .arg(QRandomGenerator::global()->bounded(RAND_MAX));
    if (!suffix.isNull())
        name += QLatin1Char('.') + suffix;
    return name;
}
} // namespace

KAVTempFiles::~KAVTempFiles()
{
    for (const QString &path : qAsConst(m_kept))
        QFile::remove(path);
    removeHanded();
}

QString KAVTempFiles::create(const QString &suffix)
{
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const QString path = ovx::createPrivateTempFile(candidateName(suffix));
        if (!path.isEmpty())
            return path;
        if (ovx::privateTempDir().isEmpty())
            break;
    }
    return QString();
}

QString KAVTempFiles::createKept(const QString &suffix)
{
    const QString path = create(suffix);
    if (!path.isEmpty())
        m_kept.append(path);
    return path;
}

void KAVTempFiles::removeLater(const QString &path)
{
    m_handed.append(path);
}

void KAVTempFiles::removeHanded()
{
    for (const QString &path : qAsConst(m_handed))
        QFile::remove(path);
}

int KAVTempFiles::read(const QString &path, QByteArray &data, QString *reason)
{
    return ovx::readRegularFile(path, &data, reason) ? 0 : -1;
}
