#pragma once
// The update checker's text files: whole-file reads, line splitting, "name:version" lookups and
// the folder and file operations of its data folder. Texts are bytes (Windows-1252).
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace vercheck {

using Lines = QList<QByteArray>;

// The file's bytes, or nothing when it cannot be opened.
std::optional<QByteArray> read_whole_file(const QString &path);

// Splits at the separator; with "\n" a "\r" before it goes too. At most `maximum` lines: when
// the maximum is reached at a separator the rest is dropped. An empty text gives one empty line,
// a text ending with the separator an empty last line.
Lines split_lines(const QByteArray &text, char separator, int maximum);

// The name of a line is its text up to the first ":" (or its end); names compare byte for byte.
QByteArray entry_name(const QByteArray &line);
bool entry_name_equals(const QByteArray &a, const QByteArray &b);
// Index of the first of the first `count` lines named `name`, else -1.
int find_entry(const Lines &lines, int count, const QByteArray &name);
// The text after the first ":", or nothing when the line has none.
std::optional<QByteArray> entry_value(const QByteArray &line);

// Creates the last level of `path`.
enum FolderResult { FolderCreated = 0, FolderExists = 1, FolderIsFile = 2, FolderFailed = 3 };
FolderResult create_folder(const QString &path);

// Replaces a file through a temporary file in its folder; false when that fails.
bool write_data_file(const QString &path, const QByteArray &bytes);
// True when the file exists and its text holds "no messages".
bool says_no_messages(const QString &path);

} // namespace vercheck
