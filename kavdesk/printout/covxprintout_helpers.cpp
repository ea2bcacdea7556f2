// Text helpers of kavdesk's printouts: word splitting and the photo captions of text blocks.
#include "covxprintout.h"

#include "ovxprintsupport.h"

#include <QPainter>

QStringList COvxPrintout::split_text_to_width(QPainter &painter, int width, const QString &text)
{
    return ovx::splitToWidth(painter, width, text);
}

namespace {
QStringList textsOf(const COvxTextBlockList &blocks)
{
    QStringList texts;
    for (const COvxTextBlock &block : blocks)
        texts.append(block.text);
    return texts;
}
} // namespace

QString COvxPrintout::join_lines(const COvxTextBlockList &lines)
{
    return join_caption_lines(textsOf(lines));
}

QString COvxPrintout::compose_photo_caption(const COvxTextBlockList &parts, bool colonAfterTitle)
{
    return compose_caption(textsOf(parts), colonAfterTitle);
}

QString COvxPrintout::compose_photo_caption_compact(const COvxTextBlockList &parts)
{
    // The positional form below reads parts 0 to 4, so a shorter list is joined line by line
    // instead; parts after the fifth are not used.
    if (parts.size() < 5)
        return join_lines(parts);
    const QString &p1 = parts.at(0).text;
    const QString &p2 = parts.at(1).text;
    const QString &p3 = parts.at(2).text;
    const QString &p4 = parts.at(3).text;
    const QString &p5 = parts.at(4).text;
    // The comma is set only when the second of a pair has text: the parts "A", "", "C", "D", "E"
    // become the lines "A", "C, D" and "E".
    const QString first = p2.isEmpty() ? p1 : p1 + QStringLiteral(", ") + p2;
    const QString second = p4.isEmpty() ? p3 : p3 + QStringLiteral(", ") + p4;
    // Trimming removes line breaks left at the ends by empty parts, but an empty second line
    // between two filled ones stays as a blank line.
    return (first + QLatin1Char('\n') + second + QLatin1Char('\n') + p5).trimmed();
}
