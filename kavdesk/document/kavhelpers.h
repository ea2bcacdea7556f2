#pragma once
// The SQL error reporter, the settings class with checked reads and writes, and the size of
// new sketches.
#include <QSettings>
#include <QSize>
#include <QSqlError>
#include <QString>
#include <QVariant>

// Shows the driver text, the database text when it differs, and the caller's class name,
// function name and line, each on its own line, in a critical box with an empty title.
// An invalid error shows nothing. Line -1 means no line.
void reportSqlError(const QSqlError &error, const QString &className, const QString &functionName, int line);

// The text that reportSqlError shows; empty when nothing is shown.
QString sqlErrorReportText(const QSqlError &error, const QString &className, const QString &functionName,
                           int line);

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
