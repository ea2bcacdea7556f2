#pragma once
// The SQL error reporter (ovxsqlerror.h) and the settings class with checked reads and writes.
#include "ovxsqlerror.h"

#include <QSettings>
#include <QSqlError>
#include <QString>
#include <QVariant>

// QSettings in the native store with checked reads and writes.
class COvxSettings : public QSettings
{
    Q_OBJECT
public:
    using QSettings::QSettings;

    // False (and value invalid) when the key is missing or the store reports an error.
    bool readSetting(const QString &key, QVariant &value);
    bool writeSetting(const QString &key, const QVariant &value);
};
