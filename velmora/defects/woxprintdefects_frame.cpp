// The page frame of the defect list printout and its measures: the project row, the sizes that
// follow from the resolution, the bands of the page, the label boxes of the list pages and the
// text operations of every page layout.
#include "woxprintdefects.h"

#include "ovxprintsupport.h"
#include "woxhelpers.h"
#include "woxprinttexts.h"
#include "woxproject.h"
#include "ovxerrorboxes.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {
} // namespace

void WOXPrintDefects::initPageInfo()
{
    // The footer texts are emptied before the query, so that none from an earlier rendering
    // survive when it fails or the table has no row.
    for (QString &footer : footer_texts)
        footer.clear();
    QSqlQuery query(m_project->connection());
    if (query.exec(QStringLiteral("SELECT * FROM wox")) && query.next()) {
        int logoId = 0;
        int logo2Id = 0;
        take_frame_row(query.record(), &logoId, &logo2Id);
        if (logoId != 0)
            readImage(logoId, m_logo1Source);
        if (logo2Id != 0)
            readImage(logo2Id, m_logo2Source);
        logo1 = m_logo1Source;
        logo2 = m_logo2Source;
        separate_logo_alignments();
    }
    reportSqlError(ovx::printDataNotRead(), query.lastError());
}

void WOXPrintDefects::readImage(int imageId, QImage &image)
{
    reportSqlError(ovx::printDataNotRead(), read_image(m_project->connection(), imageId, image));
}

void WOXPrintDefects::initResolutionSizes(int resolution)
{
    m_resolution = resolution;
    // Whole device pixels per point of 1/72 inch. At 600 dpi m_D is 8, which gives cell padding of
    // 16 across and 8 down and a frame pen of 4. At 96 dpi m_D is 1 and half of it truncates to 0,
    // so the pen is held at 1.
    m_D = resolution / 72;
    // Millimetres to device pixels by the inches in a millimetre: 20 mm at 600 dpi become 472.
    logo_print_height = int(logo_print_height_mm * (resolution * 0.03937007874015748));
    m_px = int(m_D * 2.0);
    m_py = m_D;
    m_pw = qMax(1, int(m_D * 0.5));
}

void WOXPrintDefects::computePageLayout(QPainter &painter)
{
    // The title line is measured on the list's title; the annexes keep its height.
    const QString pageTitle = title;
    // The list's title takes the place of the current one while layout_frame runs, and the logos
    // start again from the sources as read, so that a repeated layout does not work on logos
    // already scaled.
    title = m_listTitle;
    logo1 = m_logo1Source;
    logo2 = m_logo2Source;
    layout_frame(painter, QSize(content_width, m_pageHeight), m_resolution);
    title = pageTitle;
}

void WOXPrintDefects::measureLabels(QPainter &painter, WOXDefectListLayout layout)
{
    painter.save();
    WOXPrintTexts *texts = WOXPrintTexts::instance();
    QFont titleFont = m_bodyBoldFont;
    if (layout == WOXDefectListLayout::Detailed)
        titleFont.setPointSizeF(titleFont.pointSizeF() + 2);
    painter.setFont(titleFont);
    // Box 0 has room for a number of four digits. In the detailed list it is measured in the
    // heading's larger font, and paintDetailedSection takes the heading's height from it.
    m_labels[0] = measured(painter, texts->text(4) + QStringLiteral(" 9999: "));
    painter.setFont(m_bodyBoldFont);
    // Pairs of box index and text number. The lists draw by the same pairs, so changing a text
    // here alone would put it into a box measured for another.
    const int both[][2] = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {7, 23}, {8, 24}, {9, 25}, {10, 26},
                           {11, 19}, {12, 9}, {13, 10}, {14, 11}};
    for (const auto &label : both)
        m_labels[label[0]] = measured(painter, texts->text(label[1]));
    if (layout == WOXDefectListLayout::Detailed) {
        m_labels[5] = measured(painter, texts->text(28));
        m_labels[6] = measured(painter, texts->text(22));
    }
    painter.restore();
}

void WOXPrintDefects::paintHeaderTexts(QPainter &painter, int y)
{
    draw_headline_cells(painter, y);
}

void WOXPrintDefects::paintTitle(QPainter &painter)
{
    draw_title(painter);
}

void WOXPrintDefects::paintLogo(QPainter &painter, const QImage &logo, int alignment)
{
    draw_logo(painter, logo, alignment);
}

void WOXPrintDefects::paintPageFooter(QPainter &painter)
{
    draw_footer_texts(painter);
}

void WOXPrintDefects::paintPageNumberLine(QPainter &painter)
{
    WOXPrintTexts *texts = WOXPrintTexts::instance();
    draw_page_line_texts(painter, texts->text(0), with_page_numbers(texts->text(1)), QString());
}

void WOXPrintDefects::clipToPage(QPainter &painter)
{
    ovx::clipToPage(painter, QSize(content_width, frame_height));
}

QImage WOXPrintDefects::scaledToFit(int width, int height, const QImage &image)
{
    return scale_image(width, height, image);
}

QString WOXPrintDefects::dateWithDayName(const QString &isoDate)
{
    return format_date_with_weekday(isoDate);
}

QRect WOXPrintDefects::measured(QPainter &painter, const QString &text) const
{
    // The font is part of the key, as labels are measured in bold and values in the body font.
    // Callers must set the painter's font first.
    const QPair<QFont, QString> key(painter.font(), text);
    const auto known = m_measuredLines.constFind(key);
    if (known != m_measuredLines.constEnd())
        return known.value();
    const QRect bounds = ovx::singleLineBounds(painter, text);
    m_measuredLines.insert(key, bounds);
    return bounds;
}

void WOXPrintDefects::drawTextInRect(QPainter &painter, const QRect &rect, const QString &text, int flags)
{
    ovx::drawClippedText(painter, rect, text, flags);
}

void WOXPrintDefects::drawSingleLine(QPainter &painter, const QRect &rect, const QString &text)
{
    ovx::drawClippedText(painter, rect, text, SingleLineFlags);
}

QStringList WOXPrintDefects::wrapTextToWidth(QPainter &painter, int width, const QString &text)
{
    // Splitting at word boundaries keeps blanks and punctuation as pieces of their own, so the
    // wrapped lines lose nothing of the text but its line breaks.
    static const QRegularExpression wordBoundary(QStringLiteral("\\b"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
    QStringList lines;
    if (text.isEmpty())
        return lines;
    QString current;
    for (const QString &piece : text.split(wordBoundary)) {
        if (piece.contains(QLatin1Char('\n'))) {
            // A line break ends the line being built. Empty parts are skipped, so two breaks in a
            // row between two words give two lines with no blank one between them.
            const QStringList parts = piece.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (!parts.isEmpty())
                current += parts.first();
            lines << current;
            current.clear();
            for (int i = 1; i < parts.size(); ++i)
                lines << parts.at(i);
            continue;
        }
        // A piece wider than the line is not cut but gets a line of its own.
        if (measured(painter, piece).width() > width) {
            if (!current.isEmpty())
                lines << current;
            current.clear();
            lines << piece;
            continue;
        }
        const QString candidate = current + piece;
        if (measured(painter, candidate).width() <= width) {
            current = candidate;
        } else {
            lines << current;
            current = piece;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

QString WOXPrintDefects::elideFirstLine(QPainter &painter, int width, const QString &text)
{
    QString line = wrapTextToWidth(painter, width, text).value(0, QStringLiteral(" "));
    // Characters leave the end until the rest, box 15 and 2 pixels fit: a width of 200 and a box
    // of 18 leave 180 for the line. The ellipsis is added even when nothing was cut, so callers
    // check first that the text is too wide.
    while (!line.isEmpty() && measured(painter, line).width() + m_labels[15].width() + 2 > width)
        line.chop(1);
    return line + m_ellipsis;
}
