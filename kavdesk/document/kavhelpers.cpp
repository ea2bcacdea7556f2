/*
 * Reads and writes settings with a success result, limits the stored sketch size to its range, and
 * turns byte counts into the rounded sizes that are shown and compared.
 */
#include "kavhelpers.h"

#include "kavconstants.h"
#include "ovxoutputfile.h"

bool COvxSettings::readSetting(const QString &key, QVariant &value)
{
    value = QVariant();
    if (!contains(key))
        return false;
    value = QSettings::value(key);
    // QSettings keeps the first error it met, so an earlier failure on this object also gives
    // false here.
    return status() == QSettings::NoError;
}

bool COvxSettings::writeSetting(const QString &key, const QVariant &value)
{
    setValue(key, value);
    return status() == QSettings::NoError;
}

QSize kavSketchSize()
{
    return QSize(ovx::storedNumber(KavKeys::SketchWidth, KavConst::SketchEdgeRange, KavConst::DefaultSketchWidth),
                 ovx::storedNumber(KavKeys::SketchHeight, KavConst::SketchEdgeRange, KavConst::DefaultSketchHeight));
}

namespace {
constexpr qint64 ProgramMB = 1024000;
constexpr qint64 KB = 1024;

// The number shown and whether it counts kilobytes.
qint64 shownSize(qint64 bytes, bool *inKB)
{
    // Both divisions round down: 1,023,999 bytes give 0 MB and so show as 999 KB, while 1,024,000
    // bytes show as 1 MB.
    const qint64 megabytes = bytes / ProgramMB;
    *inKB = megabytes == 0;
    return *inKB ? bytes / KB : megabytes;
}
} // namespace

QString kavFileSizeText(qint64 bytes)
{
    bool inKB = false;
    const qint64 number = shownSize(bytes, &inKB);
    return (inKB ? QStringLiteral("%1 KB") : QStringLiteral("%1 MB")).arg(number);
}

bool kavFileSizeTextShrank(qint64 bytesBefore, qint64 bytesAfter)
{
    bool beforeInKB = false;
    bool afterInKB = false;
    const qint64 before = shownSize(bytesBefore, &beforeInKB);
    const qint64 after = shownSize(bytesAfter, &afterInKB);
    // The unit decides first, so 1 MB to 999 KB counts as smaller. 5,100,000 to 4,200,000 bytes
    // does not, as both show 4 MB.
    return (afterInKB && !beforeInKB) || (afterInKB == beforeInKB && after < before);
}

QString kavSafeFileName(const QString &name)
{
    return ovx::safeFileName(name);
}
