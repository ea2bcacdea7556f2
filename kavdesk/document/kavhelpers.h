#pragma once
// The SQL error reporter (ovxsqlerror.h), the settings class with checked reads and writes,
// and the size of new sketches.
#include "ovxsqlerror.h"

#include <QSettings>
#include <QSize>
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

// The size of new sketches from "sketch/width" and "sketch/height" (800 x 600 by default), each
// edge kept between KavConst::MinSketchEdge and KavConst::MaxSketchEdge.
QSize kavSketchSize();
