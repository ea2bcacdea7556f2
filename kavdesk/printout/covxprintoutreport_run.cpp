// The print run of the daily report: per report a counting pass and a drawing pass over the
// sections in their fixed order, and the temporary PDF opened in the viewer.
#include "covxprintoutreport.h"

#include "covxtexts.h"
#include "opener.h"
#include "ovxprintsupport.h"
#include "privatetemp.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTime>
#include <QTimer>

// Feeds the ids in report_ids through one QPainter, which paints on the preview page or on the
// printer object. print prepares the output, lays out the page, measures the spacing and then
// calls render_report twice per id. render_report fetches the data section by section and hands it
// to the drawing methods, which share cursor_y, drawing and section_printed with it. In printer
// mode print calls itself to write a temporary PDF, and a timer object opens that file shortly
// afterwards and then deletes itself.
PDFReaderTimer::PDFReaderTimer(const QString &path)
    : QObject(nullptr)
    , m_path(path)
{
}

void PDFReaderTimer::sl_openPDF()
{
    ovx::Opener::instance()->openFile(m_path);
    // The object has no parent that would free it, so it disposes of itself. deleteLater leaves
    // the deletion to the event loop, after this slot has returned.
    deleteLater();
}

// Shortens a stored ISO time to hours and minutes, so 07:30:00 becomes 07:30. Null, blank and
// unreadable values give an empty string, so the caller can't tell them apart.
QString COvxPrintoutReport::format_stored_time(const QVariant &value)
{
    if (value.isNull())
        return QString();
    const QString text = value.toString().trimmed();
    const QTime time = QTime::fromString(text, Qt::ISODate);
    return text.isEmpty() || !time.isValid() ? QString() : time.toString(QStringLiteral("hh:mm"));
}

// Derives the spacing from the box of a sample text in the body font, so the gaps follow the font.
// It reads content_width, so the page layout has to be prepared first. A box of 25 by 40 and a
// content width of 1000 give gap 25, half_gap 12, line_spacing 40, half_spacing 20 and
// caption_width 200.
void COvxPrintoutReport::measure_metrics(QPainter &painter)
{
    painter.save();
    painter.setFont(body_font);
    const QRect xy = single_line_text_rect(painter, QStringLiteral("Xy"));
    painter.restore();
    gap = xy.width();
    line_spacing = xy.height();
    half_gap = gap >> 1;
    half_spacing = line_spacing >> 1;
    caption_width = int(content_width * 0.2);
}

// Translates the caller's choice into a print mode. The PDF case alone passes ask as true; the
// viewer case leaves the switch and ends in the printer mode below.
void COvxPrintoutReport::print(KAVReportOutput output, const QString &filePath, const QString &defaultFolder)
{
    // The viewer's output is the printer mode's temporary PDF.
    switch (output) {
    case KAVReportOutput::PdfFile:
        print(ovx::PrintOutput::PdfFile, filePath, true, defaultFolder);
        return;
    case KAVReportOutput::Preview:
        print(ovx::PrintOutput::Preview, filePath, false, defaultFolder);
        return;
    case KAVReportOutput::Viewer:
        break;
    }
    print(ovx::PrintOutput::Printer, filePath, false, defaultFolder);
}

void COvxPrintoutReport::print(ovx::PrintOutput output, const QString &filePath, bool ask, const QString &defaultFolder)
{
    // Returning before any output is prepared keeps an empty list from producing an empty
    // document.
    if (report_ids.isEmpty())
        return;
    if (output == ovx::PrintOutput::Printer) {
        const QString folder = ovx::privateTempDir();
        if (folder.isEmpty())
            return;
        const QString path = folder + tr("/Ostrand.pdf");
        // The nested call runs in PDF mode and so doesn't enter this branch again. It clears
        // pdf_file at its start, so a path left over from an earlier run can't satisfy the
        // comparison that follows.
        print(ovx::PrintOutput::PdfFile, path, false, defaultFolder);
        // Opened only when this run wrote it completely.
        if (pdf_file == path && QFileInfo(path).size() > 0) {
            auto *opener = new PDFReaderTimer(path);
            // The opener is also the context object of the timer, and the slot needs a running
            // event loop. The delay lets print return first.
            QTimer::singleShot(100, opener, &PDFReaderTimer::sl_openPDF);
        }
        return;
    }
    pdf_file.clear();
    if (!prepare_output(output, defaultFolder, filePath, ask, PdfFolder::Report))
        return;
    QPainter painter;
    const bool started = output == ovx::PrintOutput::Preview ? painter.begin(&preview_page) : painter.begin(printer);
    if (!started) {
        // An empty pdf_file tells the printer branch, if that made this call, that there is
        // nothing to open.
        pdf_file.clear();
        finish_output(false);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPen pen = painter.pen();
    pen.setColor(Qt::black);
    pen.setWidth(2);
    painter.setPen(pen);
    prepare_page_layout(painter);
    measure_metrics(painter);
    for (int i = 0; i < report_ids.size(); ++i) {
        current_report_id = report_ids.at(i);
        // The first pass finds the number of pages, which has to be known before the second pass
        // draws them. Both passes must break at the same places, so no layout decision may depend
        // on drawing.
        drawing = false;
        render_report(painter);
        page_count = page_number;
        drawing = true;
        render_report(painter);
        // Reports are parted by a new page; after the last one it would leave an empty page at the
        // end.
        if (i < report_ids.size() - 1)
            new_page(painter);
    }
    painter.end();
    // The notices gathered during the drawing passes are shown once the painter has ended, so one
    // message covers the whole run.
    tellFitNotices();
    finish_output();
}

bool COvxPrintoutReport::render_report(QPainter &painter)
{
    COvxTexts *texts = COvxTexts::instance();
    const int id = current_report_id;
    COvxPhotoIdentMap photos[5];
    // The photos are read up front because both the section captions and the photo pages at the
    // end use them. Category n is stored at index n - 1.
    get_photo_idents(id, photos);
    page_number = 1;
    if (drawing)
        draw_page_header(painter);
    draw_report_head(painter, content_top);
    // This sum is the top of the body area. walkTableRow compares with the same sum to recognise a
    // part that already stands at the top, so the two have to change together.
    cursor_y = head_height + line_spacing + content_top;

    auto captionOf = [&](int index, const QString &sub = QString()) {
        COvxTextBlockList caption{COvxTextBlock(texts->text(index))};
        if (!sub.isEmpty())
            caption << COvxTextBlock(sub, small_font);
        return caption;
    };
    // Raises the flag but doesn't lower it, so an empty section can't hide one printed earlier in
    // its group.
    auto printed = [&](bool done) {
        if (done)
            section_printed = true;
    };
    // A group in which nothing was printed gets no line, and the reset lets the next group start
    // afresh.
    auto endGroup = [&] {
        if (section_printed)
            draw_separator_line(painter);
        section_printed = false;
    };

    // Group 1: weather.
    section_printed = false;
    {
        COvxSectionColumn weather;
        get_weather(id, weather);
        printed(draw_one_column_section(painter, captionOf(0), weather));
    }
    endGroup();

    // Group 2: attendees and workforce.
    {
        COvxSectionColumn persons, comments;
        get_attendee(id, persons, comments);
        printed(drawTwoColumnSection(painter, captionOf(6), persons, comments, 0));
        QList<COvxSectionColumn> workforce;
        double hours = 0.0;
        const int count = get_workforce(id, workforce, hours);
        COvxTextBlockList caption = captionOf(7);
        if (count > 0)
            caption << COvxTextBlock(texts->text(8).arg(count), small_font);
        if (hours > 0.0)
            caption << COvxTextBlock(texts->text(50).arg(QLocale().toString(hours, 'f', 2)), small_font);
        printed(drawWorkforceTable(painter, caption, workforce));
    }
    endGroup();

    // Group 3: progress, special incidents, acceptances.
    {
        COvxSectionColumn progress, incidents, companies, descriptions;
        get_progress(id, progress);
        printed(draw_rich_text_section(painter, captionOf(9, get_photo_reference(photos[0], 1)), progress));
        get_incidents(id, incidents);
        printed(draw_rich_text_section(painter, captionOf(24), incidents));
        get_acceptance(id, companies, descriptions);
        printed(drawTwoColumnSection(painter, captionOf(13), companies, descriptions, 0));
    }
    endGroup();

    // Group 4: defects, delays, obstructions.
    {
        COvxSectionColumn a, b, c;
        get_defects(id, a, b, c);
        // The result isn't passed to printed, because drawThreeColumnSection sets section_printed
        // itself.
        drawThreeColumnSection(painter, texts->text(15), get_photo_reference(photos[1], 2), a, b, c, 0.2, 0.6, 0.2);
        COvxSectionColumn d, e, f;
        get_advantage(id, d, e, f);
        drawThreeColumnSection(painter, texts->text(11), QString(), d, e, f, 0.2, 0.6, 0.2);
        COvxSectionColumn g, h, k;
        get_invalidities(id, g, h, k);
        drawThreeColumnSection(painter, texts->text(12), get_photo_reference(photos[2], 3), g, h, k, 0.2, 0.6, 0.2);
    }
    endGroup();

    // Group 5: important construction measures, directives, interventions.
    {
        COvxSectionColumn companies, times;
        get_measures(id, companies, times);
        // Type 2 fits the right column to its content, type 1, used for the concerns below, fits
        // the left one, and type 0 makes both equally wide.
        printed(drawTwoColumnSection(painter, captionOf(21, get_photo_reference(photos[3], 4)), companies, times, 2));
        COvxSectionColumn taskCompanies, taskDescriptions;
        get_tasks(id, 1, taskCompanies, taskDescriptions);
        printed(drawTwoColumnSection(painter, captionOf(18), taskCompanies, taskDescriptions, 0));
        COvxSectionColumn interventions;
        get_interventions(id, interventions);
        printed(draw_rich_text_section(painter, captionOf(23), interventions));
    }
    endGroup();

    // Group 6: auxiliary services, concerns, tests, telephone notes, other notes.
    {
        COvxSectionColumn serviceCompanies, serviceDescriptions;
        get_tasks(id, 2, serviceCompanies, serviceDescriptions);
        printed(drawTwoColumnSection(painter, captionOf(19), serviceCompanies, serviceDescriptions, 0));
        COvxSectionColumn concernCompanies, concernDescriptions;
        get_concerns(id, concernCompanies, concernDescriptions);
        printed(drawTwoColumnSection(painter, captionOf(49), concernCompanies, concernDescriptions, 1));
        COvxSectionColumn tests;
        get_tests(id, tests);
        printed(draw_rich_text_section(painter, captionOf(22), tests));
        // Without its print status a note section is neither loaded nor drawn, so display_empty
        // has no effect on it.
        if (get_printStatus4TelephoneNotice(id)) {
            COvxSectionColumn a, b, c;
            get_telephone_notice(id, a, b, c);
            drawThreeColumnSection(painter, texts->text(48), QString(), a, b, c, 0.42, 0.42, 0.16);
        }
        if (get_printStatus4Notice(id)) {
            COvxSectionColumn notice;
            get_notice(id, notice);
            printed(draw_rich_text_section(painter, captionOf(47), notice));
        }
    }
    endGroup();

    // Group 7: materials and test specimens.
    {
        COvxSectionColumn materials, sample;
        get_materials(id, materials);
        printed(draw_one_column_section(painter, captionOf(25, get_photo_reference(photos[4], 5)), materials));
        get_sample(id, sample);
        printed(draw_one_column_section(painter, captionOf(30), sample));
    }
    endGroup();

    // Group 8: plans and documents.
    {
        COvxSectionColumn a, b, c;
        get_documents(id, a, b, c);
        drawThreeColumnSection(painter, texts->text(32), QString(), a, b, c, 0.15, 0.15, 0.7);
    }
    endGroup();

    // Equipment, with the summed times under its caption; no separator after it.
    {
        COvxSectionColumn a, b, c;
        int operating = 0;
        int downtime = 0;
        get_equipment(id, a, b, c, operating, downtime);
        // Hours are not padded and minutes take two digits, so 125 minutes read 2:05.
        auto clock = [](int minutes) {
            return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
        };
        QString summary;
        if (operating > 0)
            summary = texts->text(65) + clock(operating) + QLatin1Char(' ') + tr("Stunden");
        // The line break is added only when the operating time stands above it; a downtime alone
        // starts on the first line.
        if (downtime > 0) {
            if (!summary.isEmpty())
                summary += QLatin1Char('\n');
            summary += texts->text(66) + clock(downtime) + QLatin1Char(' ') + tr("Stunden");
        }
        drawEquipmentTable(painter, captionOf(59, summary), a, b, c);
    }

    // Categories 1 to 5 use the photo lists 0 to 4 and the texts 77 to 81.
    for (int category = 1; category <= 5; ++category)
        print_photo_section(painter, photos[category - 1], texts->text(76 + category));

    // No page break follows the last page of the report within this method, so its footer is drawn
    // here.
    if (drawing)
        draw_page_footer(painter);
    return true;
}
