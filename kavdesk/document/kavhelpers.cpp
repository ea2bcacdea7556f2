#include "kavhelpers.h"

#include "asker.h"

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
