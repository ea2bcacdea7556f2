#pragma once
// The SQL error reporter (ovxsqlerror.h), the settings class with checked reads and writes, the
// size of new sketches, the file sizes the program shows and safe names for exported files.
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

// A file size as the program shows it: "%1 MB" in whole megabytes of 1,024,000 bytes, below one
// megabyte "%1 KB" in whole kilobytes of 1,024 bytes.
QString kavFileSizeText(qint64 bytes);
// True when the shown size went down: from MB to KB, or a smaller number in the same unit.
bool kavFileSizeTextShrank(qint64 bytesBefore, qint64 bytesAfter);

// A name (or a part of one) for an exported file: every character that a file name cannot hold
// on any system, and "..", replaced by "_", so that the name stays in the folder it is put in.
QString kavSafeFileName(const QString &name);
