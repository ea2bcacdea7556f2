#pragma once
// Builders for small fixture files made by code.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ovxtest {

// Writes bytes to a file, creating its folder; false on failure.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Creates an SQLite file and runs the statements on it (each one statement, no trailing
// semicolon needed); false and a warning on failure.
bool createSqliteFile(const QString &path, const QStringList &statements);
// Runs statements on an existing SQLite file.
bool execSql(const QString &path, const QStringList &statements);
// Runs one query and returns the first column of every row.
QStringList queryColumn(const QString &path, const QString &sql);

// The JPEG with an EXIF block right after its start marker, as cameras write it: IFD 0 with the
// Orientation (0 leaves it out) and, for a non-empty text, the EXIF directory with
// DateTimeOriginal ("yyyy:MM:dd hh:mm:ss").
QByteArray jpegWithExif(const QByteArray &jpeg, int orientation, const QString &dateTimeOriginal = QString(),
                        bool bigEndian = false);

} // namespace ovxtest
