#include "woxpagesurvey.h"

#include "regularfile.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QVector>

#include <limits>
#include <memory>

namespace {
constexpr uchar InteriorTablePage = 5;
constexpr uchar LeafTablePage = 13;
constexpr int InteriorHeader = 12;
constexpr int LeafHeader = 8;
// Deeper than any tree of a file SQLite can make: a longer path runs in a circle.
constexpr int MaxDepth = 40;
constexpr qint64 Unbounded = std::numeric_limits<qint64>::max();

quint32 be16(const uchar *p)
{
    return (quint32(p[0]) << 8) | p[1];
}

quint32 be32(const uchar *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

// A SQLite varint at p; false when it runs past end.
bool readVarint(const uchar *p, const uchar *end, qint64 *value)
{
    quint64 v = 0;
    for (int i = 0; i < 9; ++i) {
        if (p + i >= end)
            return false;
        if (i == 8) {
            *value = qint64((v << 8) | p[i]);
            return true;
        }
        v = (v << 7) | (p[i] & 0x7f);
        if (!(p[i] & 0x80)) {
            *value = qint64(v);
            return true;
        }
    }
    return false;
}

class PageFile
{
public:
    bool open(const QString &path)
    {
        std::unique_ptr<QFile> file = ovx::openRegularFile(path);
        if (!file)
            return false;
        m_file.swap(file);
        const QByteArray header = m_file->read(100);
        if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3", 16)))
            return false;
        const auto *h = reinterpret_cast<const uchar *>(header.constData());
        quint32 size = be16(h + 16);
        if (size == 1)
            size = 65536;
        if (size < 512 || size > 65536 || (size & (size - 1)) != 0 || h[20] >= size - 480)
            return false;
        m_pageSize = size;
        m_usable = size - h[20];
        // A file cut short has only its whole pages.
        m_pageCount = quint32(qMin<qint64>(m_file->size() / size, std::numeric_limits<quint32>::max()));
        m_firstFreeTrunk = be32(h + 32);
        return m_pageCount > 0;
    }
    bool read(quint32 page, QByteArray *data)
    {
        if (page < 1 || page > m_pageCount || !m_file->seek(qint64(page - 1) * m_pageSize))
            return false;
        *data = m_file->read(m_pageSize);
        return data->size() == int(m_pageSize);
    }
    int firstByte(quint32 page)
    {
        char byte = 0;
        if (!m_file->seek(qint64(page - 1) * m_pageSize) || !m_file->getChar(&byte))
            return -1;
        return uchar(byte);
    }
    quint32 pageCount() const { return m_pageCount; }
    quint32 usable() const { return m_usable; }
    quint32 firstFreeTrunk() const { return m_firstFreeTrunk; }

private:
    std::unique_ptr<QFile> m_file;
    quint32 m_pageSize = 0;
    quint32 m_usable = 0;
    quint32 m_pageCount = 0;
    quint32 m_firstFreeTrunk = 0;
};

// A page of a table b-tree with its cell pointers checked; the offsets of its cells.
struct TreePage {
    uchar type = 0;
    QVector<quint32> cells;
    quint32 rightChild = 0;
};

bool parseTreePage(const QByteArray &data, quint32 page, quint32 usable, TreePage *parsed)
{
    const auto *d = reinterpret_cast<const uchar *>(data.constData());
    const quint32 start = page == 1 ? 100 : 0;
    const uchar type = d[start];
    if (type != InteriorTablePage && type != LeafTablePage)
        return false;
    const quint32 header = type == InteriorTablePage ? InteriorHeader : LeafHeader;
    const quint32 count = be16(d + start + 3);
    const quint32 pointers = start + header;
    if (pointers + 2 * count > usable)
        return false;
    parsed->type = type;
    parsed->cells.clear();
    parsed->cells.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        const quint32 offset = be16(d + pointers + 2 * i);
        if (offset < pointers + 2 * count || offset >= usable)
            return false;
        parsed->cells << offset;
    }
    parsed->rightChild = type == InteriorTablePage ? be32(d + start + 8) : 0;
    return true;
}

// The end of the varint at p (at most nine bytes), or nullptr when it runs past end.
const uchar *skipVarint(const uchar *p, const uchar *end)
{
    for (int i = 0; i < 9; ++i, ++p) {
        if (p >= end)
            return nullptr;
        if (i == 8 || !(*p & 0x80))
            return p + 1;
    }
    return nullptr;
}

// The row ids of a leaf's cells in order, and the number of columns of its first row (0 when
// its record header cannot be read); false when a cell cannot be read.
bool leafRowIds(const QByteArray &data, quint32 usable, const TreePage &leaf, QVector<qint64> *ids, int *columns = nullptr)
{
    const auto *d = reinterpret_cast<const uchar *>(data.constData());
    const uchar *end = d + usable;
    ids->clear();
    if (columns)
        *columns = 0;
    for (quint32 offset : leaf.cells) {
        qint64 id = 0;
        const uchar *p = skipVarint(d + offset, end);
        if (!p || !readVarint(p, end, &id))
            return false;
        if (columns && ids->isEmpty()) {
            // The record: its header's size, then one serial type for each column.
            const uchar *record = skipVarint(p, end);
            qint64 headerSize = 0;
            if (record && readVarint(record, end, &headerSize) && headerSize > 0 && headerSize <= end - record) {
                const uchar *headerEnd = record + headerSize;
                int count = 0;
                for (const uchar *type = skipVarint(record, end); type && type < headerEnd; type = skipVarint(type, headerEnd))
                    ++count;
                *columns = count;
            }
        }
        *ids << id;
    }
    return true;
}

struct DamagedRange {
    QString table;
    qint64 low;  // rows with low < id <= high
    qint64 high; // Unbounded for the last part of a tree
    qint64 orphanRows = 0;
};

struct OrphanLeaf {
    qint64 first;
    qint64 last;
    qint64 rows;
    int columns;
};

class Walker
{
public:
    explicit Walker(PageFile &file) : m_file(file) {}

    void walk(const QString &table, quint32 page, qint64 low, qint64 high, int depth, WOXPageSurvey::Table &counts)
    {
        QByteArray data;
        TreePage parsed;
        if (depth > MaxDepth || m_reached.contains(page) || !m_file.read(page, &data)
            || !parseTreePage(data, page, m_file.usable(), &parsed)) {
            m_damaged.append({table, low, high});
            return;
        }
        m_reached.insert(page);
        if (parsed.type == LeafTablePage) {
            QVector<qint64> ids;
            bool readable = leafRowIds(data, m_file.usable(), parsed, &ids);
            for (int i = 0; readable && i < ids.size(); ++i)
                readable = ids.at(i) > low && ids.at(i) <= high && (i == 0 || ids.at(i) > ids.at(i - 1));
            if (readable)
                counts.reached += ids.size();
            else
                counts.lost += parsed.cells.size();
            return;
        }
        // Every child and key checked before any is followed: a page with one wrong entry tells
        // nothing reliable about the others.
        const auto *d = reinterpret_cast<const uchar *>(data.constData());
        const uchar *end = d + m_file.usable();
        QVector<QPair<quint32, qint64>> children;
        qint64 previous = low;
        for (quint32 offset : qAsConst(parsed.cells)) {
            qint64 key = 0;
            const quint32 child = offset + 4 < m_file.usable() ? be32(d + offset) : 0;
            if (child < 2 || child > m_file.pageCount() || !readVarint(d + offset + 4, end, &key) || key <= previous
                || key > high) {
                m_damaged.append({table, low, high});
                return;
            }
            children.append({child, key});
            previous = key;
        }
        if (parsed.rightChild < 2 || parsed.rightChild > m_file.pageCount()) {
            m_damaged.append({table, low, high});
            return;
        }
        previous = low;
        for (const auto &child : qAsConst(children)) {
            walk(table, child.first, previous, child.second, depth + 1, counts);
            previous = child.second;
        }
        walk(table, parsed.rightChild, previous, high, depth + 1, counts);
    }

    void markFreePages()
    {
        QByteArray data;
        quint32 trunk = m_file.firstFreeTrunk();
        for (quint32 steps = 0; trunk != 0 && steps < m_file.pageCount(); ++steps) {
            if (m_free.contains(trunk) || !m_file.read(trunk, &data))
                return;
            m_free.insert(trunk);
            const auto *d = reinterpret_cast<const uchar *>(data.constData());
            const quint32 leaves = be32(d + 4);
            if (leaves > m_file.usable() / 4 - 2)
                return;
            for (quint32 i = 0; i < leaves; ++i)
                m_free.insert(be32(d + 8 + 4 * i));
            trunk = be32(d);
        }
    }

    // Leaves of tables that no tree reaches and that are not free.
    QVector<OrphanLeaf> orphanLeaves()
    {
        QVector<OrphanLeaf> orphans;
        QByteArray data;
        TreePage parsed;
        QVector<qint64> ids;
        int columns = 0;
        for (quint32 page = 2; page <= m_file.pageCount(); ++page) {
            if (m_reached.contains(page) || m_free.contains(page) || m_file.firstByte(page) != LeafTablePage)
                continue;
            if (!m_file.read(page, &data) || !parseTreePage(data, page, m_file.usable(), &parsed)
                || !leafRowIds(data, m_file.usable(), parsed, &ids, &columns) || ids.isEmpty())
                continue;
            bool ordered = true;
            for (int i = 1; ordered && i < ids.size(); ++i)
                ordered = ids.at(i) > ids.at(i - 1);
            if (ordered)
                orphans.append({ids.first(), ids.last(), ids.size(), columns});
        }
        return orphans;
    }

    QVector<DamagedRange> &damaged() { return m_damaged; }

private:
    PageFile &m_file;
    QSet<quint32> m_reached;
    QSet<quint32> m_free;
    QVector<DamagedRange> m_damaged;
};
} // namespace

bool WOXPageSurvey::survey(const QString &path, const QHash<QString, int> &roots,
                           const QHash<QString, qint64> &highestIds, const QHash<QString, int> &columnCounts)
{
    m_tables.clear();
    PageFile file;
    if (!file.open(path))
        return false;
    Walker walker(file);
    walker.walk(QStringLiteral("sqlite_master"), 1, std::numeric_limits<qint64>::min(), Unbounded, 0,
                m_tables[QStringLiteral("sqlite_master")]);
    for (auto it = roots.constBegin(); it != roots.constEnd(); ++it) {
        Table &counts = m_tables[it.key()];
        if (it.value() >= 2)
            walker.walk(it.key(), quint32(it.value()), std::numeric_limits<qint64>::min(), Unbounded, 0, counts);
        else
            walker.damaged().append({it.key(), std::numeric_limits<qint64>::min(), Unbounded});
    }
    if (walker.damaged().isEmpty())
        return true;

    // The last part of a tree ends at the highest id the table handed out; ids start at 1.
    QVector<DamagedRange> &damaged = walker.damaged();
    for (DamagedRange &range : damaged) {
        const auto highest = highestIds.constFind(range.table);
        if (highest != highestIds.constEnd() && range.high == Unbounded)
            range.high = highest.value();
        range.low = qMax<qint64>(range.low, 0);
    }
    walker.markFreePages();
    for (const OrphanLeaf &orphan : walker.orphanLeaves()) {
        // The damaged part whose ids it fits, of the table whose rows have its number of columns
        // (rows written before a column was added have fewer); a leaf that fits two equally well
        // belongs to neither for sure.
        DamagedRange *owner = nullptr;
        int best = std::numeric_limits<int>::max();
        bool tie = false;
        for (DamagedRange &range : damaged) {
            if (orphan.first <= range.low || orphan.last > range.high)
                continue;
            const int columns = columnCounts.value(range.table, -1);
            const int missing = columns < 0 ? 0 : columns - orphan.columns;
            if (missing < 0)
                continue;
            if (missing < best) {
                owner = &range;
                best = missing;
                tie = false;
            } else if (missing == best) {
                tie = true;
            }
        }
        if (owner && !tie)
            owner->orphanRows += orphan.rows;
    }
    // No file holds more rows than cells fit on its pages (a cell takes at least six bytes).
    const qint64 mostRows = qint64(file.pageCount()) * (file.usable() / 6 + 1);
    for (const DamagedRange &range : qAsConst(damaged)) {
        Table &counts = m_tables[range.table];
        if (range.orphanRows > 0)
            counts.lost += range.orphanRows;
        else if (range.high != Unbounded && range.high > range.low && range.high - range.low <= mostRows)
            counts.lost += range.high - range.low;
        else
            counts.lostUnknown = true;
    }
    return true;
}
