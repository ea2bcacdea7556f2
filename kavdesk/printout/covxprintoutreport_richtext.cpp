// The rich-text sections of the daily report: the editor's HTML restyled to the body font and
// drawn in page-sized slices that end at paragraph ends.
#include "covxprintoutreport.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QUrl>

namespace {
bool isEmbeddedResource(const QString &name)
{
    const QString scheme = QUrl(name).scheme().toLower();
    return scheme == QLatin1String("data") || scheme == QLatin1String("qrc") || name.startsWith(QLatin1Char(':'));
}

// A report's HTML may name images; only embedded (data:) and compiled-in (qrc:) resources are
// loaded, never a file of the computer.
class ReportTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

    // Images that name anything else are taken out of the text (the text layout would load
    // them from the disk by their name).
    void removeForeignImages()
    {
        QList<QPair<int, int>> ranges;
        for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.isValid() && fragment.charFormat().isImageFormat()
                    && !isEmbeddedResource(fragment.charFormat().toImageFormat().name()))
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

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (isEmbeddedResource(name.toString()))
            return QTextDocument::loadResource(type, name);
        return QVariant();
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

std::unique_ptr<QTextDocument> buildDocument(QPainter &painter, const QFont &font, const QString &html, int width)
{
    auto document = std::make_unique<ReportTextDocument>();
    document->setDefaultFont(font);
    document->documentLayout()->setPaintDevice(painter.device());
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(QFontMetrics(font, painter.device()).horizontalAdvance(QString(12, QLatin1Char(' '))));
    document->setDefaultTextOption(option);
    document->setDocumentMargin(0);
    document->setHtml(html);
    document->removeForeignImages();
    document->setTextWidth(width);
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
                                  content_width - gap - caption_width);
    const QTextBlock first = document->begin();
    if (!first.isValid())
        return true;
    return blockRect(document.get(), first).height() <= page_bottom - cursor_y;
}

bool COvxPrintoutReport::draw_rich_text_section(QPainter &painter, const COvxTextBlockList &caption,
                                                const COvxSectionColumn &column)
{
    const int n = column.size();
    if ((n == 0 || is_table_empty(column)) && !display_empty)
        return false;
    if (n > 0 && !column.first().isEmpty()) {
        const QString plain = QTextDocumentFragment::fromHtml(column.first().first().text).toPlainText();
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
        auto document = buildDocument(painter, body_font, restyle_rich_text(cell.first().text), w);
        const int docH = int(document->size().height() + 0.999);
        // The height of the slice from document row top that ends at a paragraph end, and the
        // paragraph the next slice starts with (invalid when none is left).
        auto fitSlice = [&](QTextBlock from, int top, int height, bool freshPage, QTextBlock &after) {
            double lastBottom = -1;
            for (QTextBlock block = from; block.isValid(); block = block.next()) {
                const QRectF r = blockRect(document.get(), block);
                if (r.bottom() - top > height) {
                    after = block;
                    if (lastBottom >= 0)
                        return int(lastBottom - top + 1);
                    if (!freshPage)
                        return 1;
                    // A paragraph taller than a whole page is cut after its last line that
                    // fits and goes on on the next page.
                    double cut = -1;
                    QTextLayout *layout = block.layout();
                    for (int i = 0; layout && i < layout->lineCount(); ++i) {
                        const double bottom = r.top() + layout->lineAt(i).rect().bottom();
                        if (bottom - top <= height)
                            cut = bottom;
                    }
                    return cut > top ? int(cut - top + 1) : height;
                }
                lastBottom = r.bottom();
            }
            after = QTextBlock();
            return height;
        };
        int offset = 0;
        QTextBlock after;
        int height = fitSlice(document->begin(), 0, page_bottom - cursor_y - 1, false, after);
        while (true) {
            height = qMax(1, height);
            if (drawing) {
                painter.save();
                painter.translate(x, cursor_y - offset);
                const QRect slice(0, offset, w, height);
                painter.setClipRect(slice);
                QAbstractTextDocumentLayout::PaintContext context;
                context.clip = slice;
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
            height = fitSlice(after, offset, page_bottom - cursor_y - 1, true, after);
        }
        cursor_y += line_spacing;
    }
    if (!page_broken && cursor_y < captionEnd)
        cursor_y = captionEnd;
    return true;
}
