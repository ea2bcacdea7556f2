/*
 * Sets up a report printout's fonts and output target and turns stored ISO texts into the wording
 * printed in the sections. Output is prepared in a fixed order, mode first, then printer, then
 * target, and a failure is passed on as false. The formatting helpers are static and keep no
 * state; they answer a missing or unreadable value with an empty string.
 */
#include "covxprintoutreport.h"

#include <QDate>
#include <QTime>

COvxPrintoutReport::COvxPrintoutReport(QObject *parent, const QSqlDatabase &db, const QList<int> &reportIds)
    : COvxPrintout(parent, db, QString())
    , report_ids(reportIds)
{
    caption_font = body_font;
    caption_font.setWeight(QFont::Bold);
    small_font = body_font;
    small_font.setPointSizeF(body_font.pointSizeF() - 2);
    signature_line = true;
}

bool COvxPrintoutReport::prepare_output(ovx::PrintOutput output, const QString &defaultFolder, const QString &filePath,
                                        bool ask, PdfFolder remembered)
{
    set_output_mode(output);
    if (!create_printer())
        return false;
    if (output == ovx::PrintOutput::PdfFile)
        return choose_pdf_file(filePath, ask, remembered, defaultFolder);
    return setup_output(filePath, ask);
}

bool COvxPrintoutReport::is_table_empty(const COvxSectionColumn &column)
{
    for (const COvxTextBlockList &cell : column) {
        for (const COvxTextBlock &block : cell) {
            // One block with a visible character is enough to make the column count as filled;
            // blocks of spaces or line breaks alone do not.
            if (!block.text.trimmed().isEmpty())
                return false;
        }
    }
    return true;
}

QString COvxPrintoutReport::format_removal_deadline(const QString &isoDate)
{
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    if (isoDate.isEmpty() || !date.isValid())
        return QString();
    return tr("Beseitigung bis: ") + format_date(date);
}

QString COvxPrintoutReport::format_recovery_deadline(const QString &isoDate)
{
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    if (isoDate.isEmpty() || !date.isValid())
        return QString();
    return tr("Aufarbeitung bis: ") + format_date(date);
}

QString COvxPrintoutReport::format_time(const QString &isoTime)
{
    const QTime time = QTime::fromString(isoTime, Qt::ISODate);
    // A time in the first minute of the day counts as not set, whatever its seconds: "00:00:30"
    // gives an empty text, "07:30:00" gives "07:30".
    if (!time.isValid() || (time.hour() == 0 && time.minute() == 0))
        return QString();
    return time.toString(QStringLiteral("hh:mm"));
}
