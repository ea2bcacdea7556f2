#pragma once
// Builders for small fixture files made by code.
#include <QByteArray>
#include <QProcess>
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

// PRAGMA quick_check of an SQLite file on its own read-only connection, the rows joined.
QString quickCheck(const QString &path);
// Names of the files in the folder, sorted, without SQLite journals.
QStringList filesIn(const QString &folder);
// Overwrites the b-tree header of the table's root page; the file's header and other tables
// stay readable.
bool damageTable(const QString &path, const QString &table);

// An APP1 segment with an EXIF block whose IFD 0 holds only the Orientation entry.
QByteArray exifSegment(int orientation, bool bigEndian = false);
// The JPEG with the EXIF segment right after its start marker.
QByteArray withExif(const QByteArray &jpeg, const QByteArray &segment);

// Reads the process's output until a line equal to line (trimmed) comes; false when the
// process ends or 30 s pass first.
bool waitForLine(QProcess &process, const QByteArray &line);

} // namespace ovxtest
