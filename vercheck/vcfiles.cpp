#include "vcfiles.h"

#include "privatetemp.h"
#include "regularfile.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vercheck {

namespace {
// The largest list read; the program's lists hold a few lines.
constexpr qint64 MostListBytes = 1024 * 1024;
} // namespace

std::optional<QByteArray> read_whole_file(const QString &path)
{
    // Only a regular file within the bound; the program's lists hold a few lines.
    QByteArray bytes;
    if (!ovx::readRegularFile(path, &bytes, nullptr, ovx::FollowLinks::Yes, MostListBytes))
        return std::nullopt;
    return bytes;
}

Lines split_lines(const QByteArray &text, char separator, int maximum)
{
    Lines lines;
    int start = 0;
    for (;;) {
        const int sep = text.indexOf(separator, start);
        const int end = sep < 0 ? text.size() : sep;
        int lineEnd = end;
        if (sep >= 0 && separator == '\n' && lineEnd > start && text.at(lineEnd - 1) == '\r')
            --lineEnd;
        lines << text.mid(start, lineEnd - start);
        if (sep < 0 || lines.size() >= maximum)
            return lines;
        start = sep + 1;
    }
}

QByteArray entry_name(const QByteArray &line)
{
    const int colon = line.indexOf(':');
    return colon < 0 ? line : line.left(colon);
}

bool entry_name_equals(const QByteArray &a, const QByteArray &b)
{
    return entry_name(a) == entry_name(b);
}

int find_entry(const Lines &lines, int count, const QByteArray &name)
{
    const int n = qMin(count, lines.size());
    for (int i = 0; i < n; ++i) {
        if (entry_name_equals(lines.at(i), name))
            return i;
    }
    return -1;
}

std::optional<QByteArray> entry_value(const QByteArray &line)
{
    const int colon = line.indexOf(':');
    if (colon < 0)
        return std::nullopt;
    return line.mid(colon + 1);
}

FolderResult create_folder(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return QDir().mkdir(path) ? FolderCreated : FolderFailed;
    if (info.isDir())
        return FolderExists;
    return info.exists() ? FolderIsFile : FolderFailed;
}

bool write_data_file(const QString &path, const QByteArray &bytes)
{
    // The user's own files, private like the settings: made 0600 first (also one an older run
    // left readable), and the save keeps a file's permissions.
    if (QFileInfo(path).absoluteDir().exists())
        ovx::makePrivateFile(path);
    return ovx::saveWholeFile(path, bytes);
}

bool says_no_messages(const QString &path)
{
    const std::optional<QByteArray> text = read_whole_file(path);
    return text && text->contains("no messages");
}

} // namespace vercheck
