/*
 * Prints the workforce of the selected reports, with persons, working times, breaks and man-hours
 * per entry, and on request a closing list of hours per firm. print first collects the reports,
 * then measures the column widths over their data, then runs the same layout twice: once without
 * drawing to count the pages, once to draw them. The measuring and both passes query the database
 * again, so they share the selection through members and not the rows. cursor_y carries the
 * vertical position from one block to the next, and m_failed gathers statement errors that make
 * print discard the output.
 */
#include "covxprintouttimerecording.h"

#include "windowport.h"
#include "covxtexts.h"
#include "kavhelpers.h"
#include "ovxprintsupport.h"
#include "ovxerrorboxes.h"

#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>

namespace {
constexpr int LeftTop = Qt::AlignLeft | Qt::AlignTop;

// A position beyond the end of the array reads as not set, so callers may pass short or empty
// arrays; testBit alone must not be called with such an index.
bool bit(const QBitArray &bits, int i)
{
    return bits.size() > i && bits.testBit(i);
}

QString text(int n)
{
    return COvxTexts::instance()->text(n);
}

// Only the firm column wraps. The others run on past their rectangle without clipping, so they
// depend on measureReports having widened them to their longest text.
int cellFlags(int column)
{
    switch (column) {
    case 0:
        return LeftTop | Qt::TextExpandTabs | Qt::TextWordWrap;
    case 1:
        return Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip;
    case 2:
        return LeftTop | Qt::TextDontClip;
    case 3:
        return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;
    case 4:
        return Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip;
    default:
        return Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip;
    }
}

// A cell without blocks counts as blank, and so does one whose blocks hold only white space, such
// as the empty placeholders getTimeRecordingData adds.
bool blankCell(const COvxTextBlockList &cell)
{
    for (const COvxTextBlock &block : cell) {
        if (!block.text.trimmed().isEmpty())
            return false;
    }
    return true;
}
} // namespace

COvxPrintoutTimeRecording::COvxPrintoutTimeRecording(QObject *parent, const QSqlDatabase &db, int entryId,
                                                     const QList<int> &reportIds)
    : COvxListPrintout(parent, db, reportIds, QString())
    , currentEntryId(entryId)
{
}

// Uses the default locale with two decimals: 7.5 reads "7,50 Mannstunden" under a German locale.
QString COvxPrintoutTimeRecording::hourText(double hours)
{
    return tr("%1 Mannstunden").arg(QLocale().toString(hours, 'f', 2));
}

QString COvxPrintoutTimeRecording::clockTimeText(const QString &value)
{
    return format_time(value);
}

// Looks at firm, count, type and time range only; breaks and hours do not keep a report in the
// list. With fewer than four columns it judges those present, and an empty list counts as blank.
bool COvxPrintoutTimeRecording::firstFourBlank(const QList<COvxSectionColumn> &columns)
{
    for (int k = 0; k < 4 && k < columns.size(); ++k) {
        if (!is_table_empty(columns.at(k)))
            return false;
    }
    return true;
}

// Appends to reports, so the caller clears the list first. Selection bit 0 narrows the run to the
// current entry and wins over the date range; with neither, all entries are taken. Sort bit 1
// chooses ascending dates, otherwise the newest report comes first.
void COvxPrintoutTimeRecording::getEntries2Print(const QBitArray &selection, const QBitArray &sort, bool dateRange,
                                                 QDate fromDate, QDate toDate, QList<ReportRef> &reports)
{
    QString sql = QStringLiteral("SELECT id, inspection_date FROM entry");
    if (bit(selection, 0)) {
        sql += QStringLiteral(" WHERE id=:id");
    } else if (dateRange) {
        // BETWEEN matches nothing when its first bound is the larger one, so reversed dates are
        // exchanged. The parameters are copies; the caller's dates stay as they were.
        if (fromDate > toDate)
            std::swap(fromDate, toDate);
        sql += QStringLiteral(" WHERE entry.inspection_date BETWEEN :fromDate AND :toDate");
    }
    sql += bit(sort, 1) ? QStringLiteral(" ORDER BY inspection_date ASC") : QStringLiteral(" ORDER BY inspection_date DESC");
    QSqlQuery query(database());
    if (query.prepare(sql)) {
        // The bindings follow the same branches as the conditions above; a placeholder and its
        // value have to be added or removed together.
        if (bit(selection, 0)) {
            query.bindValue(QStringLiteral(":id"), currentEntryId);
        } else if (dateRange) {
            query.bindValue(QStringLiteral(":fromDate"), fromDate.toString(Qt::ISODate));
            query.bindValue(QStringLiteral(":toDate"), toDate.toString(Qt::ISODate));
        }
        if (query.exec()) {
            while (query.next())
                reports << ReportRef{query.value(0).toInt(),
                                     format_date_with_weekday(query.value(1).toString().trimmed())};
        }
    }
    // Stands outside the nested conditions so that a failed prepare is reported as well as a
    // failed exec.
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    // Once set, the flag stays set until the next print run, so a later successful statement
    // cannot hide an earlier failure.
    m_failed = m_failed || failed(query);
}

// Builds one table row per workforce entry, each cell holding one line per time recording. The
// firm cell is added when an entry starts; the other five are gathered in open and added when the
// next entry starts or the rows end. Returns the number of persons and sets hours to the sum, both
// over the rows not skipped.
int COvxPrintoutTimeRecording::getTimeRecordingData(int entryId, QList<COvxSectionColumn> &columns,
                                                    const QBitArray &selection, const QList<int> &companyIds,
                                                    double &hours)
{
    // Done before the query, so callers can index six columns even when the statement fails.
    while (columns.size() < 6)
        columns << COvxSectionColumn();
    hours = 0.0;
    int persons = 0;
    QString sql = QStringLiteral(
        "SELECT entry_workforce.id, entry_workforce.comment, entry_workforce.person_count, entry_workforce.man_hours, "
        "entry_workforce.company_id AS workforceCompanyID, company.id AS companyCompanyID, company.type, "
        "company.firstname, company.lastname, company.company, company.street, company.plz, company.city, "
        "company.telephone, company.telefax, company.mobile, company.email, entry_time_recording.person_count AS "
        "tr_person_count, entry_time_recording.person_type, entry_time_recording.time_from, "
        "entry_time_recording.time_to, entry_time_recording.breaks, entry_time_recording.hours FROM entry_workforce "
        "LEFT JOIN entry_time_recording ON entry_time_recording.workforce_id=entry_workforce.id LEFT JOIN company ON "
        "company.id=entry_workforce.company_id WHERE entry_workforce.entry_id=:entry_id");
    if (bit(selection, 2))
        sql += companyFilterClause(QStringLiteral(" AND "), QStringLiteral("entry_workforce"), companyIds);
    // Entries are told apart only by comparing an id with that of the row before, so the rows of
    // one entry must arrive together. The second key keeps its recordings in a fixed order.
    sql += QStringLiteral(" ORDER BY entry_workforce.id, entry_time_recording.id ASC");
    QSqlQuery query(database());
    if (query.prepare(sql)) {
        query.bindValue(QStringLiteral(":entry_id"), entryId);
        if (query.exec()) {
            COvxTextBlockList open[5];
            int sumPersons = 0;
            double sumHours = 0.0;
            bool taken = false;
            int previousId = 0;
            // Adds a blank line and a sum line to the count, type and hours cells: recordings of 2
            // and 3 persons end in 5. drawWorkforceTable places its sum rule in that blank line.
            // Entries with neither persons nor hours get no sum, and the sums restart for the next
            // entry.
            auto closeEntry = [&] {
                if (sumPersons > 0 || sumHours > 0) {
                    open[0] << COvxTextBlock() << COvxTextBlock(sumPersons > 0 ? QString::number(sumPersons) : QString());
                    open[1] << COvxTextBlock()
                            << COvxTextBlock(sumPersons > 0 ? tr("Personen", "after a count", sumPersons) : QString());
                    open[4] << COvxTextBlock() << COvxTextBlock(sumHours > 0 ? hourText(sumHours) : QString());
                }
                sumPersons = 0;
                sumHours = 0.0;
            };
            while (query.next()) {
                const bool noWorkforceFirm = query.value(QStringLiteral("workforceCompanyID")).isNull();
                const bool noFirm = query.value(QStringLiteral("companyCompanyID")).isNull();
                // Without selection bit 1, rows lacking a firm are dropped here, before they are
                // counted, so the totals in the report heading leave them out too.
                if (!bit(selection, 1) && (noWorkforceFirm || noFirm))
                    continue;
                const int id = query.value(QStringLiteral("id")).toInt();
                const QString comment = query.value(QStringLiteral("comment")).toString().trimmed();
                const int count = query.value(QStringLiteral("tr_person_count")).toInt();
                QString type = query.value(QStringLiteral("person_type")).toString().trimmed();
                const double h = query.value(QStringLiteral("hours")).toDouble();
                const int workforceFirm = query.value(QStringLiteral("workforceCompanyID")).toInt();
                const int firm = query.value(QStringLiteral("companyCompanyID")).toInt();
                const QString from = clockTimeText(query.value(QStringLiteral("time_from")).toString());
                const QString to = clockTimeText(query.value(QStringLiteral("time_to")).toString());
                const int breaks = query.value(QStringLiteral("breaks")).toInt();
                const QString firmText = workforceFirm != 0 && firm != 0 ? companyText(query, 1, true) : text(57);
                persons += count;
                hours += h;
                // Has to run before the block below moves the open cells into the columns;
                // afterwards the sum would land in the next entry's cells.
                if (taken && id != previousId)
                    closeEntry();
                if (!taken || id != previousId) {
                    // From here until the next flush the firm column is one cell ahead of the
                    // other five.
                    columns[0] << COvxTextBlockList{COvxTextBlock(firmText), COvxTextBlock(comment, small_font)};
                    if (taken) {
                        for (int k = 0; k < 5; ++k) {
                            columns[k + 1] << open[k];
                            open[k].clear();
                        }
                    }
                }
                taken = true;
                previousId = id;
                // Keeps the text within 25 characters: one of 26 becomes its first 22 plus three
                // dots. Its column does not wrap, so the length decides the width.
                if (type.size() > 25)
                    type = type.left(22) + QStringLiteral("...");
                // A range needs both times. If either is missing the cell stays empty, and the
                // break is left out with it.
                const QString range = !from.isEmpty() && !to.isEmpty()
                                          ? from + QLatin1Char('-') + to + QLatin1Char(' ') + text(4)
                                          : QString();
                // Missing values still add an empty block, so that each recording takes one block
                // in all five cells and they keep the same order of lines.
                open[0] << COvxTextBlock(count > 0 ? QString::number(count) : QString());
                open[1] << COvxTextBlock(type);
                open[2] << COvxTextBlock(range, small_font);
                open[3] << COvxTextBlock(!range.isEmpty() && breaks > 0
                                             ? QStringLiteral("(- %1 %2)").arg(breaks).arg(tr("min"))
                                             : QString(),
                                         small_font);
                open[4] << COvxTextBlock(h > 0.0 ? hourText(h) : QString());
                sumPersons += count;
                sumHours += h;
            }
            // The last entry has no following row to close it, so its sum is added here and its
            // cells are moved below.
            if (taken)
                closeEntry();
            // This also runs when no row was taken and then gives columns 1 to 5 one empty cell
            // each, so a number of cells alone does not show that there is data.
            for (int k = 0; k < 5; ++k)
                columns[k + 1] << open[k];
        }
    }
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    m_failed = m_failed || failed(query);
    return persons;
}

// Yields an invalid date when the entry is not found, the statement fails or the text is not an
// ISO date; callers have to test isValid.
QDate COvxPrintoutTimeRecording::getInspectionDate(int entryId)
{
    QSqlQuery query(database());
    QDate date;
    if (query.prepare(QStringLiteral("SELECT inspection_date FROM entry WHERE id=:id"))) {
        query.bindValue(QStringLiteral(":id"), entryId);
        if (query.exec() && query.next())
            date = QDate::fromString(query.value(0).toString().trimmed(), Qt::ISODate);
    }
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    return date;
}

// Sums the hours per firm by merging neighbouring rows with the same trimmed name, which works
// only because the statement sorts by that name. A record keeps the id of its first row; rows
// without a firm have id 0 and an empty name.
void COvxPrintoutTimeRecording::getTimeRecordingCompanyData(const QBitArray &selection, bool dateRange,
                                                            QDate fromDate, QDate toDate,
                                                            const QList<int> &companyIds,
                                                            QList<CompanyHours> &records)
{
    QString sql = QStringLiteral(
        "SELECT entry_workforce.entry_id, company.id, company.company, entry_time_recording.hours FROM entry INNER "
        "JOIN entry_workforce ON entry.id=entry_workforce.entry_id LEFT JOIN entry_time_recording ON "
        "entry_time_recording.workforce_id=entry_workforce.id LEFT JOIN company ON "
        "company.id=entry_workforce.company_id");
    // Remembers whether a condition already stands, because the firm filter must be joined with
    // AND after one but start with WHERE when all entries are taken.
    bool where = false;
    if (bit(selection, 0)) {
        sql += QStringLiteral(" WHERE entry.id=:id");
        where = true;
    } else if (dateRange) {
        if (fromDate > toDate)
            std::swap(fromDate, toDate);
        sql += QStringLiteral(" WHERE entry.inspection_date BETWEEN :fromDate AND :toDate");
        where = true;
    }
    if (bit(selection, 2))
        sql += companyFilterClause(where ? QStringLiteral(" AND ") : QStringLiteral(" WHERE "),
                                   QStringLiteral("entry_workforce"), companyIds);
    sql += QStringLiteral(" ORDER BY company.company ASC");
    QSqlQuery query(database());
    if (query.prepare(sql)) {
        if (bit(selection, 0)) {
            query.bindValue(QStringLiteral(":id"), currentEntryId);
        } else if (dateRange) {
            query.bindValue(QStringLiteral(":fromDate"), fromDate.toString(Qt::ISODate));
            query.bindValue(QStringLiteral(":toDate"), toDate.toString(Qt::ISODate));
        }
        if (query.exec()) {
            bool first = true;
            while (query.next()) {
                if (!bit(selection, 1) && query.value(1).isNull())
                    continue;
                const int entryId = query.value(0).toInt();
                const int companyId = query.value(1).toInt();
                const QString name = query.value(2).toString().trimmed();
                const double hours = query.value(3).toDouble();
                const QDate date = getInspectionDate(entryId);
                // The flag guards records.last(), which must not be called on an empty list.
                if (first || records.last().company != name) {
                    records << CompanyHours{companyId, name, hours, date, date};
                } else {
                    CompanyHours &record = records.last();
                    record.hours += hours;
                    // An invalid date sorts before valid ones and would otherwise become the start
                    // of the period. A record that began with an invalid date takes the first
                    // valid one for both ends: reports of the 5th, the 3rd and the 9th give 3rd to
                    // 9th.
                    if (date.isValid() && (!record.firstDate.isValid() || date < record.firstDate))
                        record.firstDate = date;
                    if (date.isValid() && (!record.lastDate.isValid() || date > record.lastDate))
                        record.lastDate = date;
                }
                first = false;
            }
        }
    }
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    m_failed = m_failed || failed(query);
}

// Returns true only after the output was finished. The reports are fetched before prepare_output,
// so a failed statement or an empty selection ends the run before any output is opened.
bool COvxPrintoutTimeRecording::print(bool pdf, const QBitArray &selection, const QBitArray &sort, bool dateRange,
                                      QDate fromDate, QDate toDate, const QList<int> &companyIds,
                                      int companyListOutput, const QString &pdfName, const QString &folder)
{
    m_reports.clear();
    m_failed = false;
    getEntries2Print(selection, sort, dateRange, fromDate, toDate, m_reports);
    if (m_failed)
        return false;
    if (m_reports.isEmpty()) {
        ovx::information(nullptr, tr("Baubesetzung drucken"), tr("Der ausgewählte Datumsbereich enthält keine Berichte!"),
                         ovx::BoxButton::Ok);
        return false;
    }
    // Kept as members because measureReports, printReport and printCompanyHours repeat the queries
    // with the same selection.
    m_selection = selection;
    m_dateRange = dateRange;
    m_from = fromDate;
    m_to = toDate;
    m_companyIds = companyIds;
    if (!prepare_output(pdf ? ovx::PrintOutput::PdfFile : ovx::PrintOutput::Printer, folder, pdfName, true, PdfFolder::List))
        return false;
    QPainter painter(printer);
    prepareListPage(painter);
    measure_metrics(painter);
    // Least widths; measureReports only ever enlarges them. Column 0 is not measured and takes
    // what remains.
    widths[1] = 30;
    widths[2] = 100;
    widths[3] = 100;
    widths[4] = 70;
    widths[5] = 150;
    measureReports(painter);
    // A failed statement was reported; the printout stops instead of printing part of the list.
    if (m_failed) {
        discardOutput(painter);
        return false;
    }
    // The 3.2 gaps are the spaces between columns in drawWorkforceTable: 1 + 0.5 + 1 + 0.2 + 0.5.
    // With a content width of 2000, a gap of 20 and the least widths, 2000 - 20 - 450 - 64 leaves
    // 1466, and column 5 ends exactly at the right edge. Change both places together.
    widths[0] = int((content_width - gap - widths[1] - widths[2] - widths[3] - widths[4] - widths[5]) - 3.2 * gap);
    // The first pass only counts, so that page_count is known when the second draws. Both must
    // move cursor_y and break pages alike; only the painting itself may depend on drawing.
    for (int pass = 0; pass < 2; ++pass) {
        // Set in each pass because printCompanyHours replaces the title, and the second pass would
        // otherwise start with the firm list's one.
        title = text(51);
        drawing = pass == 1;
        printReports(painter);
        if (companyListOutput != 0)
            printCompanyHours(painter);
        // The last page's footer; every earlier page got its own at its page break.
        if (drawing)
            draw_page_footer(painter);
        if (pass == 0)
            page_count = page_number;
        if (m_failed) {
            discardOutput(painter);
            return false;
        }
    }
    painter.end();
    finish_output();
    return true;
}

// Measures against nearly the full content width, not the column's own, so a long text can widen
// its column. Reports whose first four columns are blank do not count towards the widths.
void COvxPrintoutTimeRecording::measureReports(QPainter &painter)
{
    const QRect rect(0, 0, content_width - gap, page_bottom);
    for (const ReportRef &report : qAsConst(m_reports)) {
        QList<COvxSectionColumn> columns;
        double hours = 0;
        getTimeRecordingData(report.id, columns, m_selection, m_companyIds, hours);
        if (firstFourBlank(columns))
            continue;
        for (int k = 1; k < 6; ++k) {
            for (const COvxTextBlockList &cell : columns.at(k))
                widths[k] = qMax(widths[k], measure_text_blocks_in_rect(painter, body_font, rect, cell).width());
        }
    }
}

void COvxPrintoutTimeRecording::printReports(QPainter &painter)
{
    if (m_reports.isEmpty())
        return;
    // Restarts the numbering in each pass, so the drawn pages get the same numbers as the counted
    // ones.
    page_number = 1;
    if (drawing)
        draw_page_header(painter);
    drawListTitle(painter, content_top);
    cursor_y = content_top + title_block_height + line_spacing;
    for (const ReportRef &report : qAsConst(m_reports))
        printReport(painter, report);
}

void COvxPrintoutTimeRecording::printReport(QPainter &painter, const ReportRef &report)
{
    QList<COvxSectionColumn> columns;
    double hours = 0;
    const int persons = getTimeRecordingData(report.id, columns, m_selection, m_companyIds, hours);
    // Returns before cursor_y moves, so a skipped report leaves no gap.
    if (firstFourBlank(columns) && !display_empty)
        return;
    QFont heading = body_font;
    heading.setWeight(75);
    heading.setPointSizeF(body_font.pointSizeF() + 1);
    // The two leading line breaks set the heading off from the table above and are part of the
    // height measured below.
    COvxTextBlockList blocks{COvxTextBlock(QStringLiteral("\n\n") + text(52).arg(report.date))};
    if (persons > 0)
        blocks << COvxTextBlock(text(8).arg(persons), small_font);
    if (hours > 0.0)
        blocks << COvxTextBlock(text(50).arg(QLocale().toString(hours, 'f', 2)), small_font);
    const int height = measure_text_blocks(painter, heading, content_width, blocks).height();
    // The heading stays with the first row of its table: both go to the next page when the row
    // would not fit below the heading (unless the page holds nothing else yet).
    int firstRow = 0;
    for (int k = 0; k < 6 && !(firstFourBlank(columns) && !display_empty); ++k) {
        if (!columns.at(k).isEmpty())
            firstRow = qMax(firstRow, draw_text_blocks(painter, body_font, widths[k], columns.at(k).first(),
                                                       cellFlags(k)).height());
    }
    // Just below the title nothing else is on the page yet, and a break there would leave a page
    // with only its title. Example: page_bottom 2800, cursor 2600, heading 120, spacing 10, first
    // row 90. The heading ends at 2719, but the row would reach 2818, so both move on.
    const int pageTop = content_top + title_block_height + line_spacing;
    if (cursor_y + height - 1 > page_bottom
        || (firstRow > 0 && cursor_y > pageTop && cursor_y + height - 1 + line_spacing + firstRow - 1 > page_bottom))
        newListPage(painter);
    const int top = cursor_y;
    draw_text_blocks_paged(painter, heading, QPoint(left_margin, top), content_width, blocks, -1,
                           LeftTop | Qt::TextExpandTabs | Qt::TextWordWrap, false);
    cursor_y = qMax(cursor_y, top + height - 1 + line_spacing);
    // This is the font the painter carries when drawWorkforceTable asks for its line height.
    painter.setFont(heading);
    drawWorkforceTable(painter, columns);
}

// Draws row by row, moving whole rows to a new page when they do not fit. Horizontal lines are
// drawn as rows finish, while the vertical rules wait until the extent of the rows on a page is
// known.
void COvxPrintoutTimeRecording::drawWorkforceTable(QPainter &painter, const QList<COvxSectionColumn> &columns)
{
    int rows = 0;
    for (const COvxSectionColumn &column : columns)
        rows = qMax(rows, column.size());
    if (firstFourBlank(columns) && !display_empty)
        return;
    page_broken = false;
    if (rows == 0)
        return;
    int x[6];
    x[0] = left_margin + gap;
    x[1] = x[0] + widths[0] + gap;
    x[2] = int(x[1] + widths[1] + 0.5 * gap);
    x[3] = x[2] + widths[2] + gap;
    x[4] = int(x[3] + widths[3] + 0.2 * gap);
    x[5] = int(x[4] + widths[4] + 0.5 * gap);
    int partTop = cursor_y;
    int lastBottom = cursor_y;
    // Rows drawn on the current page; the column rules of a page without rows are left out.
    int rowsOnPage = 0;
    const int L = ovx::lineHeight(painter);
    // One rule separates the firm from the persons, the other the persons from the times. Both
    // reach half a spacing below the last row.
    auto rules = [&](int top, int bottom) {
        clip_to_page(painter);
        painter.drawLine(x[1] - half_gap, top, x[1] - half_gap, bottom + half_spacing);
        painter.drawLine(x[3] - half_gap, top, x[3] - half_gap, bottom + half_spacing);
    };
    for (int r = 0; r < rows; ++r) {
        int height = 0;
        // The tallest cell decides the row. value(r) gives an empty cell for a column with fewer
        // rows, where at(r) would be out of range.
        for (int k = 0; k < 6; ++k)
            height = qMax(height,
                          draw_text_blocks(painter, body_font, widths[k], columns.at(k).value(r), cellFlags(k)).height());
        if (cursor_y - 1 + height > page_bottom) {
            // The rules of the page being left must be drawn before newListPage, since afterwards
            // painting goes to the next page.
            if (drawing && rowsOnPage > 0)
                rules(partTop, lastBottom);
            newListPage(painter);
            partTop = lastBottom = cursor_y;
            rowsOnPage = 0;
        }
        ++rowsOnPage;
        int bottoms[6];
        for (int k = 0; k < 6; ++k) {
            const COvxTextBlockList cell = columns.at(k).value(r);
            // Needed in both passes, because the bottoms move cursor_y. An empty cell reports the
            // row's top and so does not affect the maximum.
            bottoms[k] = cell.isEmpty() ? cursor_y
                                        : draw_text_blocks_paged(painter, body_font, QPoint(x[k], cursor_y), widths[k],
                                                                 cell, -1, cellFlags(k), k == 3 || k == 4);
        }
        if (drawing) {
            const COvxTextBlockList c2 = columns.at(1).value(r);
            const COvxTextBlockList c3 = columns.at(2).value(r);
            const COvxTextBlockList c6 = columns.at(5).value(r);
            clip_to_page(painter);
            // A cell one line deep gets no sum rule. With L at 40, a recording, a blank line and a
            // sum are 120 deep, and the rule lies 60 above the bottom, in the middle of the blank
            // line. It spans the count and type columns.
            if ((!blankCell(c2) && bottoms[1] - cursor_y > 1.5 * L)
                || (!blankCell(c2) && !blankCell(c3) && bottoms[2] - cursor_y > 1.5 * L)) {
                const int y = int(bottoms[1] - 1.5 * L);
                painter.drawLine(x[1] + 5, y, x[2] + widths[2] - 5, y);
            }
            if (!blankCell(c6) && bottoms[5] - cursor_y > 1.5 * L) {
                const int y = int(bottoms[5] - 1.5 * L);
                painter.drawLine(x[5] + 5, y, x[5] + widths[5] - 5, y);
            }
        }
        int bottom = cursor_y;
        for (int b : bottoms)
            bottom = qMax(bottom, b);
        cursor_y = lastBottom = bottom;
        // The line lies halfway in the spacing between two rows, so the last row gets none.
        if (drawing && r < rows - 1) {
            clip_to_page(painter);
            painter.drawLine(x[0], cursor_y + half_spacing, x[0] + content_width - gap - 1, cursor_y + half_spacing);
        }
        cursor_y += line_spacing;
    }
    if (drawing && rowsOnPage > 0)
        rules(partTop, lastBottom);
}

void COvxPrintoutTimeRecording::printCompanyHours(QPainter &painter)
{
    QList<CompanyHours> records;
    getTimeRecordingCompanyData(m_selection, m_dateRange, m_from, m_to, m_companyIds, records);
    // Set before newListPage, so the firm list's title is already in place when its first page
    // begins.
    title = text(53);
    newListPage(painter);
    COvxSectionColumn c1, c2, c3;
    for (const CompanyHours &record : qAsConst(records)) {
        const QString first = format_date_with_weekday(record.firstDate.toString(Qt::ISODate));
        const QString last = format_date_with_weekday(record.lastDate.toString(Qt::ISODate));
        // Id 0 marks the hours recorded without a firm and gets a fixed text instead of a name.
        c1 << COvxTextBlockList{COvxTextBlock(record.companyId == 0 ? text(57) : record.company)};
        // A firm present on a single day is given one date, otherwise the first and last date of
        // its period.
        c2 << COvxTextBlockList{COvxTextBlock(record.firstDate == record.lastDate ? text(54).arg(first)
                                                                                  : text(55).arg(first, last))};
        c3 << COvxTextBlockList{COvxTextBlock(record.hours == 0.0 ? text(58)
                                                                  : text(56).arg(QLocale().toString(record.hours, 'f', 2)))};
    }
    drawCompanyHoursTable(painter, c1, c2, c3);
}

void COvxPrintoutTimeRecording::drawCompanyHoursTable(QPainter &painter, const COvxSectionColumn &c1,
                                                      const COvxSectionColumn &c2, const COvxSectionColumn &c3)
{
    // Reached in the counting pass as well, so the pages of the firm list are included in
    // page_count.
    drawTotalsColumns(painter, c1, c2, c3);
}
