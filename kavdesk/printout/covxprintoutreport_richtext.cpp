// The rich-text sections of the daily report: the editor's HTML restyled to the body font and
// drawn in page-sized slices that end at paragraph ends.
#include "covxprintoutreport.h"
#include "ovxtextdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <QTextLayout>
#include <QUrl>

namespace {
// A report's text laid out as every text of the programs is (it loads only the pictures the text
// carries), and printed with the printouts' one link rule.
class ReportTextDocument : public OvxTextDocument
{
public:
    using OvxTextDocument::OvxTextDocument;

    // Pictures the text does not carry are taken out of it: a placeholder has no place on paper.
    void removeForeignImages()
    {
        QList<QPair<int, int>> ranges;
        for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.isValid() && fragment.charFormat().isImageFormat()
                    && !isCarriedResource(QUrl(fragment.charFormat().toImageFormat().name())))
                    ranges.prepend({fragment.position(), fragment.length()});
            }
        }
        for (const auto &range : qAsConst(ranges)) {
            QTextCursor cursor(this);
            cursor.setPosition(range.first);
            cursor.setPosition(range.first + range.second, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    }
};

// Replaces the value of every "keyword" declaration (up to the next ";") by the value.
QString replaceDeclarations(const QString &html, const QString &keyword, const QString &value)
{
    QString result;
    int from = 0;
    while (true) {
        const int at = html.indexOf(keyword, from);
        if (at < 0)
            break;
        const int valueStart = at + keyword.size();
        const int end = html.indexOf(QLatin1Char(';'), valueStart);
        result += html.mid(from, valueStart - from) + value;
        if (end < 0) {
            from = html.size();
            break;
        }
        from = end;
    }
    return result + html.mid(from);
}

QString removeDeclarations(const QString &html, const QString &keyword)
{
    QString result;
    int from = 0;
    while (true) {
        const int at = html.indexOf(keyword, from);
        if (at < 0)
            break;
        const int end = html.indexOf(QLatin1Char(';'), at);
        result += html.mid(from, at - from);
        if (end < 0) {
            from = html.size();
            break;
        }
        from = end + 1;
    }
    return result + html.mid(from);
}

// Turns every paragraph taller than the height into one paragraph a line, with the same lines:
// the drawing then slices the text at paragraph ends only, and a slice never repeats a line of
// the one before (the document layout also draws a line above its clip). Paragraphs in tables
// stay as they are.
void splitTallParagraphs(QTextDocument *document, int height)
{
    QList<int> cuts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout || layout->lineCount() < 2 || QTextCursor(block).currentTable()
            || document->documentLayout()->blockBoundingRect(block).height() <= height)
            continue;
        for (int i = 1; i < layout->lineCount(); ++i)
            cuts << block.position() + layout->lineAt(i).textStart();
    }
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (int i = cuts.size() - 1; i >= 0; --i) {
        cursor.setPosition(cuts.at(i));
        QTextBlockFormat format = cursor.blockFormat();
        QTextBlockFormat first = format;
        first.setBottomMargin(0);
        cursor.setBlockFormat(first);
        QTextBlockFormat next = format;
        next.setTopMargin(0);
        next.setTextIndent(0);
        QTextList *list = cursor.currentList();
        cursor.insertBlock(next, cursor.charFormat());
        // A list item's continuation is no item of its own: it keeps the item's indentation.
        if (list) {
            list->remove(cursor.block());
            QTextBlockFormat plain = cursor.blockFormat();
            plain.setIndent(format.indent() + list->format().indent());
            cursor.setBlockFormat(plain);
        }
    }
    cursor.endEditBlock();
}

// The text laid out at the width; a picture in it takes at most the width and, with a line of
// the font to spare, the height a fresh page holds (a line taller than a page could only be
// sliced a row a page).
std::unique_ptr<QTextDocument> buildDocument(QPainter &painter, const QFont &font, const QString &html, int width,
                                             int pageRoom, int splitTallerThan = 0)
{
    auto document = std::make_unique<ReportTextDocument>();
    document->setDefaultFont(font);
    document->documentLayout()->setPaintDevice(painter.device());
    const int line = QFontMetrics(font, painter.device()).height();
    document->setPictureRoom(QSizeF(qMax(1, width), qMax(1, pageRoom - 2 * line)));
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(QFontMetrics(font, painter.device()).horizontalAdvance(QString(12, QLatin1Char(' '))));
    document->setDefaultTextOption(option);
    document->setDocumentMargin(0);
    document->setHtml(html);
    document->removeForeignImages();
    ovx::keepPrintableLinks(*document);
    document->setTextWidth(width);
    if (splitTallerThan > 0)
        splitTallParagraphs(document.get(), splitTallerThan);
    return document;
}

QRectF blockRect(QTextDocument *document, const QTextBlock &block)
{
    return document->documentLayout()->blockBoundingRect(block);
}
} // namespace

QString COvxPrintoutReport::restyle_rich_text(const QString &html)
{
    const QFontInfo info(body_font);
    QString style = QStringLiteral("normal");
    if (info.style() == QFont::StyleItalic)
        style = QStringLiteral("italic");
    else if (info.style() == QFont::StyleOblique)
        style = QStringLiteral("oblique");
    // The size is the body font's own: the font engine behind QFontInfo may have been made for
    // another size of the same pixel height on another device (a reduced table on the page).
    const QString size = QString::number(body_font.pointSizeF() > 0 ? body_font.pointSizeF() : info.pointSizeF());
    QString text = html;
    const QString bodyStyle = QStringLiteral("body style");
    const int at = text.indexOf(bodyStyle);
    if (at >= 0) {
        const int close = text.indexOf(QLatin1Char('>'), at + bodyStyle.size());
        const QString attribute = QStringLiteral("=\"font-family:'%1'; font-size:%2pt; font-weight:%3; font-style:%4;\"")
                                      .arg(info.family())
                                      .arg(size)
                                      .arg(info.weight())
                                      .arg(style);
        text = text.left(at + bodyStyle.size()) + attribute + (close >= 0 ? text.mid(close) : QString());
    }
    text = replaceDeclarations(text, QStringLiteral("font-family:"), QStringLiteral("'%1'").arg(info.family()));
    text = replaceDeclarations(text, QStringLiteral("font-size:"), QStringLiteral("%1pt").arg(size));
    text = removeDeclarations(text, QStringLiteral("line-height:"));
    return text;
}

bool COvxPrintoutReport::rich_text_fits(QPainter &painter, const COvxSectionColumn &column)
{
    if (column.isEmpty() || column.first().isEmpty())
        return true;
    auto document = buildDocument(painter, body_font, restyle_rich_text(column.first().first().text),
                                  content_width - gap - caption_width, fresh_page_room() - 2);
    const QTextBlock first = document->begin();
    if (!first.isValid())
        return true;
    const QRectF r = blockRect(document.get(), first);
    const int room = page_bottom - cursor_y;
    if (r.height() <= room)
        return true;
    // A first paragraph that no page holds is cut into slices anyway: it starts here when its
    // first two lines fit.
    const QTextLayout *layout = first.layout();
    if (r.height() > fresh_page_room() - 2 && layout && layout->lineCount() >= 2)
        return layout->position().y() + layout->lineAt(1).rect().bottom() <= room;
    return false;
}

bool COvxPrintoutReport::draw_rich_text_section(QPainter &painter, const COvxTextBlockList &caption,
                                                const COvxSectionColumn &column)
{
    const int n = column.size();
    if ((n == 0 || is_table_empty(column)) && !display_empty)
        return false;
    if (n > 0 && !column.first().isEmpty()) {
        const QString plain = ovx::fragmentOfHtml(column.first().first().text).toPlainText();
        if (plain.trimmed().isEmpty() && !display_empty)
            return false;
    }
    const int hc = measure_text_blocks(painter, caption_font, caption_width, caption).height();
    if (!rich_text_fits(painter, column) || cursor_y + hc - 1 > page_bottom)
        break_page(painter);
    const int captionEnd = cursor_y + hc - 1 + line_spacing;
    draw_caption(painter, caption);
    page_broken = false;
    painter.setFont(body_font);
    const int x = left_margin + caption_width + gap;
    const int w = content_width - gap - caption_width;
    for (const COvxTextBlockList &cell : column) {
        if (cell.isEmpty())
            continue;
        const int freshSlice = fresh_page_room() - 2;
        auto document = buildDocument(painter, body_font, restyle_rich_text(cell.first().text), w, freshSlice, freshSlice);
        const int docH = int(document->size().height() + 0.999);
        // The height of the slice from document row top that ends at a paragraph end, and the
        // paragraph the next slice starts with (invalid when none is left). A paragraph that
        // starts the slice and does not fit moves to the next page; one that no page holds (in
        // a table) is cut after its last line that fits. A slice ends where the next one's
        // first line begins (a paragraph may share a row with the one before it).
        auto fitSlice = [&](QTextBlock from, int top, int height, QTextBlock &after) {
            double lastBottom = -1;
            for (QTextBlock block = from; block.isValid(); block = block.next()) {
                const QRectF r = blockRect(document.get(), block);
                if (r.bottom() - top > height) {
                    after = block;
                    if (lastBottom >= 0)
                        return qMax(1, int(qMin(lastBottom, r.top()) - top));
                    if (r.height() <= freshSlice)
                        return 1;
                    double cut = -1;
                    const QTextLayout *layout = block.layout();
                    for (int i = 0; layout && i < layout->lineCount(); ++i) {
                        const QTextLine line = layout->lineAt(i);
                        const double y = layout->position().y();
                        double end = y + line.rect().bottom();
                        if (i + 1 < layout->lineCount())
                            end = qMin(end, y + layout->lineAt(i + 1).rect().top());
                        if (y + line.rect().bottom() - top <= height)
                            cut = end;
                    }
                    return cut > top + 1 ? int(cut - top) : 1;
                }
                lastBottom = r.bottom();
            }
            after = QTextBlock();
            return height;
        };
        int offset = 0;
        QTextBlock after;
        int height = fitSlice(document->begin(), 0, page_bottom - cursor_y - 1, after);
        while (true) {
            height = qMax(1, height);
            // A slice of a row or two holds no line.
            if (drawing && height > 2) {
                painter.save();
                painter.translate(x, cursor_y - offset);
                // The layout draws every paragraph that touches its clip: only the paragraphs
                // that begin in the slice are drawn, each whole (the row below the slice may
                // hold the last one's lowest pixels); the one that ends in its first row
                // belongs to the slice before.
                painter.setClipRect(QRect(0, offset, w, height + 1));
                QAbstractTextDocumentLayout::PaintContext context;
                context.clip = QRectF(0, offset + 1, w, height - 1.5);
                context.palette.setColor(QPalette::Text, Qt::black);
                document->documentLayout()->draw(&painter, context);
                painter.restore();
            }
            cursor_y += qMin(docH - offset, height);
            offset += height;
            if (offset >= docH || !after.isValid())
                break;
            break_page(painter);
            painter.setFont(body_font);
            height = fitSlice(after, offset, page_bottom - cursor_y - 1, after);
        }
        cursor_y += line_spacing;
    }
    if (!page_broken && cursor_y < captionEnd)
        cursor_y = captionEnd;
    return true;
}
