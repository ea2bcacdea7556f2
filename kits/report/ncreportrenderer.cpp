/*
 * Turns a report definition and its data into positioned texts and rules, measured in dots of one
 * paint device. layout must run first: it measures header and footer, derives the body area
 * between them and fills m_pages with the body. Drawing a page or listing its texts then lays
 * header and footer out again with the real page numbers, which are known only after the body is
 * placed. Body, header and footer share the same recursive placing code, steered by a cursor that
 * says whether pages may break. Detail items set the current row in the shared data object while
 * they are placed.
 */
#include "ncreportrenderer.h"

#include "ncreportdata.h"
#include "ncreportdefinition.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {
// Gaps in millimetres: after a paragraph, after a field row, around a rule, between the body
// and the header or footer.
constexpr double ParagraphGap = 1.0;
constexpr double FieldGap = 0.8;
constexpr double RuleGap = 1.0;
constexpr double BlockGap = 3.0;
// The page numbers a header or footer is measured with.
constexpr int MeasuredPageNumber = 888;
} // namespace

// Definition and data are kept as references and must outlive the renderer.
NCReportRenderer::NCReportRenderer(const NCReportDefinition &definition, NCReportData &data, const QString &language)
    : m_definition(definition)
    , m_data(data)
    , m_language(language)
{
}

int NCReportRenderer::layout(QPaintDevice *device)
{
    // Kept because headers and footers are broken into lines again at drawing time; the device
    // must live until then.
    m_device = device;
    m_dotsPerMmX = device->logicalDpiX() / 25.4;
    m_dotsPerMmY = device->logicalDpiY() / 25.4;
    const QSizeF page = m_definition.pageSizeMillimetres();
    const QMarginsF &margins = m_definition.margins;
    m_left = margins.left() * m_dotsPerMmX;
    // At least 10 dots, so margins wider than the page still leave a positive width. A4 portrait
    // with side margins of 20 and 15 mm leaves 175 mm.
    m_width = std::max(10.0, (page.width() - margins.left() - margins.right()) * m_dotsPerMmX);
    m_headerTop = margins.top() * m_dotsPerMmY;
    double headerHeight = 0;
    // Only the height is wanted here. Three-digit numbers reserve the width that real page numbers
    // up to 999 take up, so a line that wraps for them is normally already counted.
    block(m_definition.pageHeader, 0, MeasuredPageNumber, MeasuredPageNumber, &headerHeight);
    double footerHeight = 0;
    block(m_definition.pageFooter, 0, MeasuredPageNumber, MeasuredPageNumber, &footerHeight);
    const double gap = BlockGap * m_dotsPerMmY;
    m_bodyTop = m_headerTop + headerHeight + (headerHeight > 0 ? gap : 0);
    // The footer grows upwards from the bottom margin. On a page 297 mm high with a 15 mm margin,
    // a 10 mm footer starts at 272 mm and the body ends 3 mm above it, at 269.
    m_footerTop = (page.height() - margins.bottom()) * m_dotsPerMmY - footerHeight;
    m_bodyBottom = m_footerTop - (footerHeight > 0 ? gap : 0);

    m_pages.clear();
    m_pages.append(Page());
    // The first page exists before anything is placed, so an empty body still gives one page. Page
    // number and count are 0, as the count is not known yet.
    Cursor cursor{&m_pages.last(), m_bodyTop, m_bodyBottom, true, 0, 0};
    place(m_definition.body, cursor);
    return m_pages.size();
}

QFont NCReportRenderer::fontOf(const NCReportItem &item) const
{
    QFont font(m_definition.fontFamily);
    font.setPointSizeF(item.size > 0 ? item.size : m_definition.fontSize);
    font.setBold(item.bold);
    font.setItalic(item.italic);
    return font;
}

QVector<NCReportRenderer::LineBox> NCReportRenderer::breakLines(const QString &text, const QFont &font, double width,
                                                                Qt::Alignment align) const
{
    QString laid = text;
    // QTextLayout breaks lines at the line separator character, not at a newline.
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, font, m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QVector<LineBox> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = laid.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        const double natural = line.naturalTextWidth();
        double x = 0;
        // Lines are later drawn from a plain baseline point, so alignment has to become an x
        // offset here. The offset is cut off at 0 below, which keeps an overwide line from
        // starting left of its column.
        if (align & Qt::AlignRight)
            x = width - natural;
        else if (align & Qt::AlignHCenter)
            x = (width - natural) / 2;
        lines.append({std::max(0.0, x), line.ascent(), line.height(), part});
    }
    layout.endLayout();
    return lines;
}

void NCReportRenderer::makeRoom(Cursor &cursor, double height)
{
    // The last condition keeps a row taller than the whole body from leaving an empty page behind:
    // it is placed at the top and runs over. With the bottom at 1000, a row of 30 at y 980 moves
    // to a new page.
    if (!cursor.breaks || cursor.y + height <= cursor.bottom || cursor.y <= m_bodyTop)
        return;
    m_pages.append(Page());
    // Appending may move the pages in memory, so the cursor must take the new address; older Page
    // pointers are no longer valid.
    cursor.page = &m_pages.last();
    cursor.y = m_bodyTop;
}

void NCReportRenderer::place(const QVector<NCReportItem> &items, Cursor &cursor)
{
    for (const NCReportItem &item : items) {
        // Tested at placing time, so inside a detail the condition is decided anew for each row.
        if (!m_data.isVisible(item.visible))
            continue;
        switch (item.kind) {
        case NCReportItem::Text: {
            const QString text = m_data.fill(item.text.text(m_language), cursor.pageNumber, cursor.pages);
            // An empty text takes neither a line nor the gap after it.
            if (text.isEmpty())
                break;
            const QFont font = fontOf(item);
            for (const LineBox &line : breakLines(text, font, m_width, item.align)) {
                // Room is made line by line, so a long paragraph may continue on the next page.
                makeRoom(cursor, line.height);
                cursor.page->texts.append({QPointF(m_left + line.x, cursor.y + line.ascent), line.text, font});
                cursor.y += line.height;
            }
            // The gap may push y past the bottom; the next row's makeRoom then starts the new
            // page.
            cursor.y += ParagraphGap * m_dotsPerMmY;
            break;
        }
        case NCReportItem::Field: {
            const QString caption = m_data.fill(item.text.text(m_language), cursor.pageNumber, cursor.pages);
            QStringList valueLines;
            // An address whose second of three lines comes out empty is set as two lines, without
            // a hole.
            for (const QString &line : m_data.fill(item.value, cursor.pageNumber, cursor.pages).split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    valueLines << line.trimmed();
            // The caption column takes at most half the width: 100 mm on a 175 mm body becomes
            // 87.5. The caption text breaks 2 mm earlier to stay clear of the value.
            const double captionWidth = std::min(m_definition.captionWidth * m_dotsPerMmX, m_width / 2);
            const double columnGap = 2 * m_dotsPerMmX;
            QFont captionFont = fontOf(item);
            captionFont.setBold(true);
            const QFont valueFont = fontOf(item);
            const QVector<LineBox> captions = breakLines(caption, captionFont, captionWidth - columnGap, Qt::AlignLeft);
            const QVector<LineBox> values =
                breakLines(valueLines.join(QLatin1Char('\n')), valueFont, m_width - captionWidth, item.align);
            // Caption and value advance together: one caption line beside three value lines makes
            // three rows, and a page break can fall between rows.
            const int rows = std::max(captions.size(), values.size());
            for (int row = 0; row < rows; ++row) {
                const double height = std::max(row < captions.size() ? captions[row].height : 0.0,
                                               row < values.size() ? values[row].height : 0.0);
                // The larger ascent serves both sides, so caption and value share a baseline
                // although their fonts differ.
                const double ascent = std::max(row < captions.size() ? captions[row].ascent : 0.0,
                                               row < values.size() ? values[row].ascent : 0.0);
                makeRoom(cursor, height);
                if (row < captions.size() && !captions[row].text.isEmpty())
                    cursor.page->texts.append(
                        {QPointF(m_left + captions[row].x, cursor.y + ascent), captions[row].text, captionFont});
                if (row < values.size() && !values[row].text.isEmpty())
                    cursor.page->texts.append({QPointF(m_left + captionWidth + values[row].x, cursor.y + ascent),
                                               values[row].text, valueFont});
                cursor.y += height;
            }
            cursor.y += FieldGap * m_dotsPerMmY;
            break;
        }
        case NCReportItem::Line: {
            // At least one dot, so a rule without a height still shows. The pen is centred on its
            // line, hence y lies half the thickness down.
            const double thickness = std::max(1.0, item.height * m_dotsPerMmY);
            const double gap = RuleGap * m_dotsPerMmY;
            makeRoom(cursor, thickness + gap);
            const double y = cursor.y + thickness / 2;
            cursor.page->rules.append({QLineF(m_left, y, m_left + m_width, y), thickness});
            cursor.y += thickness + gap;
            break;
        }
        case NCReportItem::Space:
            cursor.y += item.height * m_dotsPerMmY;
            // If the space ran past the bottom, the next page starts at the body top and the rest
            // of the space is dropped.
            makeRoom(cursor, 0);
            break;
        case NCReportItem::Detail: {
            const NCReportTable *table = m_data.table(item.source);
            for (int row = 0; table && row < table->rows.size(); ++row) {
                m_data.setCurrentRow(item.source, row);
                // The nested items move the same cursor, so a page may break within one row's
                // items.
                place(item.items, cursor);
            }
            // Also reached when the source has no table; texts that follow no longer see a detail
            // row.
            m_data.clearCurrentRow(item.source);
            break;
        }
        }
    }
}

NCReportRenderer::Page NCReportRenderer::block(const QVector<NCReportItem> &items, double y, int pageNumber,
                                               int pages, double *height)
{
    Page page;
    // The bottom of 0 is never compared because breaks is false. The height reported includes the
    // gap after the last item.
    Cursor cursor{&page, y, 0, false, pageNumber, pages};
    place(items, cursor);
    if (height)
        *height = cursor.y - y;
    return page;
}

void NCReportRenderer::draw(QPainter &painter, const Page &page)
{
    for (const Rule &rule : page.rules) {
        painter.setPen(QPen(Qt::black, rule.width));
        painter.drawLine(rule.line);
    }
    painter.setPen(Qt::black);
    for (const TextLine &line : page.texts) {
        painter.setFont(line.font);
        painter.drawText(line.baseline, line.text);
    }
}

void NCReportRenderer::drawPage(QPainter &painter, int index)
{
    if (index < 0 || index >= m_pages.size())
        return;
    painter.save();
    // Numbers shown to the reader start at 1, the index at 0.
    draw(painter, block(m_definition.pageHeader, m_headerTop, index + 1, m_pages.size()));
    draw(painter, m_pages.at(index));
    draw(painter, block(m_definition.pageFooter, m_footerTop, index + 1, m_pages.size()));
    painter.restore();
}

QStringList NCReportRenderer::pageTexts(int index)
{
    QStringList texts;
    if (index < 0 || index >= m_pages.size())
        return texts;
    // Gives one string per placed line, so a wrapped paragraph yields several, and a field's
    // caption and value come separately.
    for (const Page &page : {block(m_definition.pageHeader, m_headerTop, index + 1, m_pages.size()),
                             m_pages.at(index),
                             block(m_definition.pageFooter, m_footerTop, index + 1, m_pages.size())})
        for (const TextLine &line : page.texts)
            texts << line.text;
    return texts;
}
