// Text and image helpers of the printouts: clipped drawing, measuring, word splitting, photo
// captions, cropping and scaling, date texts.
#include "covxprintout.h"

#include "ovxprintsupport.h"

#include <QDate>
#include <QLocale>
#include <QPainter>

void COvxPrintout::draw_cell_text(QPainter &painter, const QRect &rect, const QString &text, int flags)
{
    const int halfX = single_line_text_rect(painter, QStringLiteral("X")).width() / 2;
    painter.setClipRect(rect.adjusted(0, 0, halfX, 0), Qt::ReplaceClip);
    painter.drawText(rect, flags, text);
}

void COvxPrintout::draw_single_line_text(QPainter &painter, const QRect &rect, const QString &text)
{
    draw_cell_text(painter, rect, text, SingleLineFlags);
}

QRect COvxPrintout::text_rect(QPainter &painter, const QRect &rect, const QString &text, int flags)
{
    return painter.boundingRect(rect, flags, text);
}

QRect COvxPrintout::single_line_text_rect(QPainter &painter, const QString &text)
{
    return ovx::singleLineBounds(painter, text);
}

QStringList COvxPrintout::split_text_to_width(QPainter &painter, int width, const QString &text)
{
    QStringList lines;
    QString current;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        if (single_line_text_rect(painter, word).width() > width) {
            if (!current.isEmpty())
                lines.append(current);
            lines.append(word);
            current.clear();
            continue;
        }
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (single_line_text_rect(painter, candidate).width() > width) {
            lines.append(current);
            current = word;
        } else {
            current = candidate;
        }
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

QString COvxPrintout::join_lines(const COvxTextBlockList &lines)
{
    QStringList texts;
    for (const COvxTextBlock &block : lines)
        texts.append(block.text);
    return texts.join(QLatin1Char('\n')).trimmed();
}

QString COvxPrintout::compose_photo_caption(const COvxTextBlockList &parts, int mode)
{
    if (parts.size() < 5)
        return join_lines(parts);
    const QString &p1 = parts.at(0).text;
    const QString &p2 = parts.at(1).text;
    const QString &p3 = parts.at(2).text;
    const QString &p4 = parts.at(3).text;
    const QString &p5 = parts.at(4).text;
    QString text = p1;
    if (!p2.isEmpty() && !p1.isEmpty()) {
        if (mode == 1)
            text += QLatin1Char(':');
        text += QLatin1Char(' ');
    }
    text += p2 + QLatin1Char('\n') + QLatin1Char('$');
    if (!p3.isEmpty())
        text += p3 + QLatin1Char('\n');
    text += p4;
    if (!p5.isEmpty())
        text += QStringLiteral(", ") + p5;
    return text.trimmed();
}

QString COvxPrintout::compose_photo_caption_compact(const COvxTextBlockList &parts)
{
    if (parts.size() < 5)
        return join_lines(parts);
    const QString &p1 = parts.at(0).text;
    const QString &p2 = parts.at(1).text;
    const QString &p3 = parts.at(2).text;
    const QString &p4 = parts.at(3).text;
    const QString &p5 = parts.at(4).text;
    const QString first = p2.isEmpty() ? p1 : p1 + QStringLiteral(", ") + p2;
    const QString second = p4.isEmpty() ? p3 : p3 + QStringLiteral(", ") + p4;
    return (first + QLatin1Char('\n') + second + QLatin1Char('\n') + p5).trimmed();
}

QImage COvxPrintout::crop_image(const QImage &image)
{
    if (image.isNull() || image.width() > image.height() || double(image.height()) / image.width() <= 1.34)
        return image;
    const int target = int(image.width() / 3.0 * 4);
    if (target > image.height())
        return image;
    return image.copy(0, (image.height() - target) / 2, image.width(), target);
}

QImage COvxPrintout::scale_image(int width, int height, const QImage &image)
{
    return ovx::scaledToFit(image, width, height);
}

QString COvxPrintout::format_date(const QDate &date)
{
    const QLocale locale;
    switch (locale.language()) {
    case QLocale::Spanish:
        return locale.toString(date, QStringLiteral("dd/MM/yyyy"));
    case QLocale::German:
        return locale.toString(date, QStringLiteral("dd.MM.yyyy"));
    default:
        return locale.toString(date, QLocale::ShortFormat);
    }
}

QString COvxPrintout::format_date_with_weekday(const QString &isoDate)
{
    if (isoDate.isEmpty())
        return QString();
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    if (!date.isValid())
        return QString();
    return QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ") + format_date(date);
}
