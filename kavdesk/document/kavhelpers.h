#pragma once
// The SQL error reporter, the settings class with checked reads and writes, the size of new
// sketches, the file sizes the program shows and safe names for exported files.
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

// A file size as the program shows it: "%1 MB" in whole megabytes of 1,024,000 bytes, below one
// megabyte "%1 KB" in whole kilobytes of 1,024 bytes.
QString kavFileSizeText(qint64 bytes);
// True when the shown size went down: from MB to KB, or a smaller number in the same unit.
bool kavFileSizeTextShrank(qint64 bytesBefore, qint64 bytesAfter);

// A name (or a part of one) for an exported file: every character that a file name cannot hold
// on any system, and "..", replaced by "_", so that the name stays in the folder it is put in.
QString kavSafeFileName(const QString &name);
