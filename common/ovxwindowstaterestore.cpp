#include "ovxwindowstaterestore.h"

#include "ovxsqlerror.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QSettings>
#include <QSet>
#include <QWidget>

#include <algorithm>

namespace ovx {

namespace {
const QString MarkGroup = QStringLiteral("RestoringLayout/");

// Coordinates and sizes beyond what a widget can take are damage.
constexpr qint64 LargestCoordinate = 16777215;
// Nested dock areas deeper than any window lays out are damage (and each level is a call).
constexpr int DeepestDockNesting = 32;
// Names of docks and tool bars, in bytes of UTF-16.
constexpr quint32 LongestName = 4096;
// Sections of a header: far beyond any table of the programs.
constexpr quint32 MostSections = 1000000;

// Reads the big-endian values of a QDataStream from the bytes, refusing to run past their end.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_ok && m_pos == m_bytes.size(); }
    qint64 left() const { return m_ok ? m_bytes.size() - m_pos : 0; }

    quint8 u8() { return quint8(take(1)); }
    quint16 u16() { return quint16(take(2)); }
    quint32 u32() { return quint32(take(4)); }
    qint32 i32() { return qint32(quint32(take(4))); }

    // A coordinate or size within the range a widget takes.
    qint32 coordinate()
    {
        const qint32 value = i32();
        if (value < -LargestCoordinate || value > LargestCoordinate)
            fail();
        return value;
    }
    // An int from the set given.
    qint32 oneOf(std::initializer_list<qint32> values)
    {
        const qint32 value = i32();
        if (std::find(values.begin(), values.end(), value) == values.end())
            fail();
        return value;
    }
    // A QString of at most the bytes given (a null string has the length 0xffffffff).
    void string(quint32 longest)
    {
        const quint32 size = u32();
        if (size == 0xffffffffu)
            return;
        if (size % 2 != 0 || size > longest)
            fail();
        skip(size);
    }
    // A count of items of at least the bytes given each, that the bytes left can hold.
    quint32 count(int bytesEach, quint32 most)
    {
        const quint32 value = u32();
        if (value > most || qint64(value) * bytesEach > left())
            fail();
        return m_ok ? value : 0;
    }
    void skip(qint64 size)
    {
        if (!m_ok || size > left())
            fail();
        else
            m_pos += int(size);
    }
    void fail() { m_ok = false; }
    // Fails unless the condition holds; the reader's state.
    bool require(bool condition)
    {
        if (!condition)
            fail();
        return m_ok;
    }

private:
    quint64 take(int size)
    {
        if (!m_ok || m_pos + size > m_bytes.size()) {
            m_ok = false;
            return 0;
        }
        quint64 value = 0;
        for (int i = 0; i < size; ++i)
            value = (value << 8) | quint8(m_bytes.at(m_pos + i));
        m_pos += size;
        return value;
    }

    const QByteArray &m_bytes;
    int m_pos = 0;
    bool m_ok = true;
};

// QWidget::saveGeometry: magic, version 1-3, frame and normal geometry, screen, the maximized
// and full-screen bytes, from 2 on the screen's width, from 3 on the geometry.
bool wellFormedGeometry(const QByteArray &bytes)
{
    Reader in(bytes);
    if (!in.require(in.u32() == 0x1D9D0CBu))
        return false;
    const quint16 major = in.u16();
    in.u16();
    if (!in.require(major >= 1 && major <= 3))
        return false;
    const auto rect = [&in] {
        for (int i = 0; i < 4; ++i)
            in.coordinate();
    };
    rect();
    rect();
    const qint32 screen = in.i32();
    in.require(screen >= -1 && screen < 1024);
    in.u8();
    in.u8();
    if (major >= 2)
        in.require(in.i32() >= 0);
    if (major >= 3)
        rect();
    return in.atEnd();
}

// The markers of a main window's state.
enum : quint8 {
    ToolBarMarker = 0xfe,
    ToolBarMarkerEx = 0xfc,
    DockAreasMarker = 0xfd,
    FloatingTabsMarker = 0xf9,
    SequenceMarker = 0xfc,
    TabMarker = 0xfa,
    WidgetMarker = 0xfb,
};

// One dock area (a sequence or tabs) with its items, nested areas within.
bool dockArea(Reader &in, int depth)
{
    if (!in.require(depth <= DeepestDockNesting))
        return false;
    const quint8 marker = in.u8();
    if (!in.require(marker == SequenceMarker || marker == TabMarker))
        return false;
    const qint32 current = marker == TabMarker ? in.i32() : -1;
    const quint8 orientation = in.u8();
    in.require(orientation == Qt::Horizontal || orientation == Qt::Vertical);
    // Each item: its marker and four ints at least.
    const quint32 items = in.count(17, 100000);
    in.require(current >= -1 && current < qint64(items));
    for (quint32 i = 0; i < items && in.ok(); ++i) {
        const quint8 kind = in.u8();
        if (kind == WidgetMarker) {
            in.string(LongestName);
            const quint8 flags = in.u8();
            in.require(flags <= 3);
            // A floating dock's geometry; else its place and size in the area and two ints
            // nobody reads.
            const int used = flags & 2 ? 4 : 2;
            for (int j = 0; j < used; ++j)
                in.coordinate();
            for (int j = used; j < 4; ++j)
                in.i32();
        } else if (kind == SequenceMarker) {
            in.coordinate();
            in.coordinate();
            in.i32();
            in.i32();
            dockArea(in, depth + 1);
        } else {
            in.fail();
        }
    }
    return in.ok();
}

// The four dock areas of the window that hold docks, the central widget's size and the corners.
bool dockAreas(Reader &in)
{
    const quint32 areas = in.count(9, 4);
    QSet<qint32> seen;
    for (quint32 i = 0; i < areas && in.ok(); ++i) {
        const qint32 area = in.i32();
        if (!in.require(area >= 0 && area < 4 && !seen.contains(area)))
            return false;
        seen.insert(area);
        in.coordinate();
        in.coordinate();
        dockArea(in, 0);
    }
    in.coordinate();
    in.coordinate();
    for (int corner = 0; corner < 4; ++corner)
        in.oneOf({Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea, Qt::TopDockWidgetArea, Qt::BottomDockWidgetArea});
    return in.ok();
}

// The lines of tool bars, each in one of the four areas; the newer form has one more int.
bool toolBars(Reader &in, bool extended)
{
    const quint32 lines = in.count(8, 100000);
    for (quint32 line = 0; line < lines && in.ok(); ++line) {
        const qint32 area = in.i32();
        in.require(area >= 0 && area < 4);
        const quint32 bars = in.count(extended ? 17 : 13, 100000);
        for (quint32 bar = 0; bar < bars && in.ok(); ++bar) {
            in.string(LongestName);
            in.require(in.u8() <= 3);
            in.coordinate();
            in.coordinate();
            in.u32();
            if (extended)
                in.u32();
        }
    }
    return in.ok();
}

// QMainWindow::saveState: marker, version, then the dock areas, floating tabbed docks and tool
// bars, each behind its marker; the dock areas and the tool bars are always there.
bool wellFormedWindowState(const QByteArray &bytes, int version)
{
    Reader in(bytes);
    if (!in.require(in.i32() == 0xff && in.i32() == version))
        return false;
    bool docks = false;
    bool bars = false;
    while (in.ok() && !in.atEnd()) {
        const quint8 marker = in.u8();
        if (marker == DockAreasMarker && !docks) {
            docks = true;
            dockAreas(in);
        } else if (marker == FloatingTabsMarker) {
            for (int i = 0; i < 4; ++i)
                in.coordinate();
            dockArea(in, 0);
        } else if ((marker == ToolBarMarker || marker == ToolBarMarkerEx) && !bars) {
            bars = true;
            toolBars(in, marker == ToolBarMarkerEx);
        } else {
            in.fail();
        }
    }
    // Qt writes both the dock areas and the tool bars.
    return in.atEnd() && docks && bars;
}

// QHeaderView::saveState: marker, version 0, then the header's own data; sections are given
// as visual and logical orders (both empty or both the same permutation), hidden bits,
// hidden sizes, the whole length (the sum of the sections' sizes) and one item per section.
bool wellFormedHeaderState(const QByteArray &bytes)
{
    Reader in(bytes);
    if (!in.require(in.i32() == 0xff && in.i32() == 0))
        return false;
    in.oneOf({Qt::Horizontal, Qt::Vertical});
    in.oneOf({Qt::AscendingOrder, Qt::DescendingOrder});
    const qint32 sortSection = in.i32();
    in.require(sortSection >= -1);
    in.u8();
    QVector<qint32> visual(int(in.count(4, MostSections)));
    for (qint32 &index : visual)
        index = in.i32();
    QVector<qint32> logical(int(in.count(4, MostSections)));
    for (qint32 &index : logical)
        index = in.i32();
    const quint32 hiddenBits = in.u32();
    in.require(hiddenBits <= MostSections);
    in.skip((qint64(hiddenBits) + 7) / 8);
    const quint32 hiddenSizes = in.count(8, MostSections);
    QVector<qint32> hiddenKeys;
    for (quint32 i = 0; i < hiddenSizes && in.ok(); ++i) {
        hiddenKeys.append(in.i32());
        in.require(in.coordinate() >= 0);
    }
    const qint64 length = in.i32();
    in.require(length >= 0);
    in.i32(); // the section count of old states; the items below count
    for (int i = 0; i < 5; ++i)
        in.u8();
    in.require(in.i32() >= 0); // stretched sections
    in.require(in.i32() >= 0); // sections sized to their contents
    in.require(in.coordinate() >= -1); // default section size
    in.require(in.coordinate() >= -1); // minimum section size (-1: the style's)
    const qint32 alignment = in.i32();
    in.require(alignment >= 0 && alignment <= int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask));
    in.oneOf({QHeaderView::Interactive, QHeaderView::Stretch, QHeaderView::Fixed, QHeaderView::ResizeToContents});
    // Each item: size, the number of sections it stands for (1 since Qt 5), resize mode.
    const quint32 items = in.count(12, MostSections);
    qint64 sections = 0;
    qint64 sum = 0;
    for (quint32 i = 0; i < items && in.ok(); ++i) {
        const qint32 size = in.coordinate();
        const qint32 span = in.i32();
        in.require(size >= 0 && span >= 1 && span <= qint32(MostSections));
        in.oneOf({QHeaderView::Interactive, QHeaderView::Stretch, QHeaderView::Fixed, QHeaderView::ResizeToContents});
        sections += span;
        sum += span > 1 ? size / span * span : size;
        in.require(sections <= MostSections);
    }
    if (!in.ok() || sum != length)
        return false;
    // The orders are empty or inverse permutations of the sections.
    if (!in.require(visual.size() == logical.size() && (visual.isEmpty() || visual.size() == sections)))
        return false;
    for (int i = 0; i < visual.size(); ++i) {
        const qint32 v = visual.at(i);
        if (!in.require(v >= 0 && v < logical.size() && logical.at(v) == i))
            return false;
    }
    if (!in.require(hiddenBits == 0 || hiddenBits == sections))
        return false;
    for (const qint32 key : qAsConst(hiddenKeys))
        if (!in.require(key >= 0 && key < sections))
            return false;
    // Newer states end in the precision of sizing to contents, whether the default size was
    // set and the last section's size.
    if (in.atEnd())
        return true;
    in.i32();
    in.u8();
    in.require(in.coordinate() >= 0);
    return in.atEnd();
}

QString kindName(StoredLayout kind)
{
    switch (kind) {
    case StoredLayout::Geometry:
        return QStringLiteral("geometry");
    case StoredLayout::WindowState:
        return QStringLiteral("window state");
    case StoredLayout::HeaderState:
        return QStringLiteral("header state");
    }
    return QString();
}
} // namespace

bool isWellFormedLayout(StoredLayout kind, const QByteArray &bytes, int version)
{
    switch (kind) {
    case StoredLayout::Geometry:
        return wellFormedGeometry(bytes);
    case StoredLayout::WindowState:
        return wellFormedWindowState(bytes, version);
    case StoredLayout::HeaderState:
        return wellFormedHeaderState(bytes);
    }
    return false;
}

bool restoreStoredLayout(const QString &key, StoredLayout kind, int version,
                         const std::function<bool(const QByteArray &bytes)> &apply)
{
    QSettings settings;
    const QString mark = MarkGroup + key;
    if (settings.contains(mark)) {
        settings.remove(key);
        settings.remove(mark);
        settings.sync();
        qCWarning(ovxDiagnostics).noquote() << "The stored" << kindName(kind) << key
                                            << "ended the last start and is not used.";
        return false;
    }
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return false;
    const QByteArray bytes = value.toByteArray();
    if (bytes.isEmpty())
        return false;
    if (!isWellFormedLayout(kind, bytes, version)) {
        settings.remove(key);
        settings.sync();
        qCWarning(ovxDiagnostics).noquote() << "The stored" << kindName(kind) << key << "is damaged and is not used.";
        return false;
    }
    settings.setValue(mark, true);
    settings.sync();
    const bool restored = apply(bytes);
    settings.remove(mark);
    settings.sync();
    return restored;
}

bool restoreStoredGeometry(QWidget *widget, const QString &key)
{
    return restoreStoredLayout(key, StoredLayout::Geometry, 0,
                               [widget](const QByteArray &bytes) { return widget->restoreGeometry(bytes); });
}

bool restoreStoredState(QMainWindow *window, const QString &key, int version)
{
    return restoreStoredLayout(key, StoredLayout::WindowState, version, [window, version](const QByteArray &bytes) {
        return window->restoreState(bytes, version);
    });
}

bool restoreStoredState(QHeaderView *header, const QString &key)
{
    return restoreStoredLayout(key, StoredLayout::HeaderState, 0,
                               [header](const QByteArray &bytes) { return header->restoreState(bytes); });
}

} // namespace ovx
