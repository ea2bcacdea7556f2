#include "kavhelpers.h"

#include "asker.h"
#include "kavconstants.h"

bool COvxSettings::readSetting(const QString &key, QVariant &value)
{
    value = QVariant();
    if (!contains(key))
        return false;
    value = QSettings::value(key);
    return status() == QSettings::NoError;
}

bool COvxSettings::writeSetting(const QString &key, const QVariant &value)
{
    setValue(key, value);
    return status() == QSettings::NoError;
}

QSize kavSketchSize()
{
    const QSettings settings;
    const int width = settings.value(KavKeys::SketchWidth, KavConst::DefaultSketchWidth).toInt();
    const int height = settings.value(KavKeys::SketchHeight, KavConst::DefaultSketchHeight).toInt();
    return QSize(qBound(KavConst::MinSketchEdge, width, KavConst::MaxSketchEdge),
                 qBound(KavConst::MinSketchEdge, height, KavConst::MaxSketchEdge));
}
