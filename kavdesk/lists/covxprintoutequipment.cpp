/*
 * Prints the equipment list of a diary and, if asked, a table of totals per firm and equipment.
 * print() drives it: the records are read once into three parallel columns, the widths are
 * measured, and the layout then runs twice, first to count the pages and then to draw them. The
 * same index in the three columns is one printed row, so whatever is appended to one must be
 * matched in the others. The layout methods share cursor_y, page_number, title and drawing, and
 * both passes have to take the same path or the page count goes wrong.
 */
#include "covxprintoutequipment.h"

#include "windowport.h"
#include "covxtexts.h"
#include "kavhelpers.h"
#include "ovxerrorboxes.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString CompanyColumns = QStringLiteral(
    "company.type, company.firstname, company.lastname, company.company, company.street, company.plz, "
    "company.city, company.telephone, company.telefax, company.mobile, company.email");
// The outer brackets matter: conditions() appends further AND terms, and without the brackets
// those terms would bind to the NOT EXISTS half alone. A company_id that points to no company row
// counts as no firm.
const QString NoFirm = QStringLiteral(
    "(entry_equipment.company_id IS NULL OR NOT EXISTS (SELECT * FROM company where "
    "company.id=entry_equipment.company_id))");
constexpr int LeftTop = Qt::AlignLeft | Qt::AlignTop;

bool bit(const QBitArray &bits, int i)
{
    return bits.size() > i && bits.testBit(i);
}

QString text(int n)
{
    return COvxTexts::instance()->text(n);
}

bool allBlank(const COvxSectionColumn &a, const COvxSectionColumn &b, const COvxSectionColumn &c)
{
    return COvxPrintoutReport::is_table_empty(a) && COvxPrintoutReport::is_table_empty(b)
           && COvxPrintoutReport::is_table_empty(c);
}

bool blankRow(const COvxTextBlockList &a, const COvxTextBlockList &b, const COvxTextBlockList &c)
{
    for (const COvxTextBlockList *cell : {&a, &b, &c}) {
        for (const COvxTextBlock &block : *cell) {
            if (!block.text.isEmpty())
                return false;
        }
    }
    return true;
}
} // namespace

// The title stays empty here; print() sets it at the start of each pass.
COvxPrintoutEquipment::COvxPrintoutEquipment(QObject *parent, const QSqlDatabase &db, int entry,
                                             const QList<int> &reportIds)
    : COvxListPrintout(parent, db, reportIds, QString())
    , entryId(entry)
{
}

// The sign is put in by the pattern because whole hours would lose it: -5 / 60 is 0, yet the
// result has to read "-0:05". 125 minutes give "2:05", the remainder being padded to two digits.
QString COvxPrintoutEquipment::formatDuration(int minutes)
{
    const int m = qAbs(minutes);
    const QString pattern = minutes < 0 ? QStringLiteral("-%1:%2") : QStringLiteral("%1:%2");
    return pattern.arg(m / 60).arg(m % 60, 2, 10, QLatin1Char('0'));
}

QString COvxPrintoutEquipment::formatTimeOfDay(const QString &timeText)
{
    return format_time(timeText);
}

QString COvxPrintoutEquipment::hoursLine(const QString &caption, int minutes)
{
    return caption + formatDuration(minutes) + QLatin1Char(' ') + tr("Stunden");
}

// Returns terms that begin with AND, so the statement needs a WHERE condition already. The current
// report takes precedence: with bit 0 set the date range is ignored. Reversed dates are exchanged
// in the caller's variables, since bind() must receive them in the same order; call this first.
QString COvxPrintoutEquipment::conditions(bool withFirm, const QBitArray &flags, bool dateFilterOn, QDate &fromDate,
                                          QDate &toDate, const QList<int> &companyIds) const
{
    QString sql;
    // The firm filter is left off the query for entries without a firm, so picking firms does not
    // hide them.
    if (withFirm && bit(flags, 2))
        sql += companyFilterClause(QStringLiteral(" AND "), QStringLiteral("entry_equipment"), companyIds);
    if (bit(flags, 0)) {
        sql += QStringLiteral(" AND entry_equipment.entry_id=:entry_id");
    } else if (dateFilterOn) {
        if (toDate < fromDate)
            std::swap(fromDate, toDate);
        sql += QStringLiteral(" AND entry.inspection_date BETWEEN :fromDate AND :toDate");
    }
    return sql;
}

// Follows the same branches as conditions(); a change to one needs the same change in the other,
// or placeholders and bound values no longer match. Call it after prepare().
void COvxPrintoutEquipment::bind(QSqlQuery &query, const QBitArray &flags, bool dateFilterOn, const QDate &fromDate,
                                 const QDate &toDate) const
{
    if (bit(flags, 0)) {
        query.bindValue(QStringLiteral(":entry_id"), entryId);
    } else if (dateFilterOn) {
        query.bindValue(QStringLiteral(":fromDate"), fromDate.toString(Qt::ISODate));
        query.bindValue(QStringLiteral(":toDate"), toDate.toString(Qt::ISODate));
    }
}

// Fills the columns in two passes, first the records with a firm, then those without one if bit 1
// of flags is set. On a failed query it returns false, and the columns may hold part of the data.
bool COvxPrintoutEquipment::getEquipmentData(COvxSectionColumn &col1, COvxSectionColumn &col2,
                                             COvxSectionColumn &col3, const QBitArray &flags,
                                             const QBitArray &sortBits, bool dateFilterOn, QDate fromDate,
                                             QDate toDate, const QList<int> &companyIds)
{
    // The direction is appended after the last sort key and so applies to the date alone;
    // equipment and firm stay ascending.
    const QString direction = bit(sortBits, 1) ? QStringLiteral("ASC") : QStringLiteral("DESC");
    for (int pass = 0; pass < 2; ++pass) {
        const bool withFirm = pass == 0;
        if (!withFirm && !bit(flags, 1))
            break;
        QString sql = withFirm
                          ? QStringLiteral("SELECT entry_equipment.id, entry_equipment.equipment, "
                                           "entry_equipment.operating_zone, entry_equipment.company_id, "
                                           "entry_equipment.entry_time, entry_equipment.exit_time, "
                                           "entry_equipment.operating_time, entry_equipment.downtime, "
                                           "entry_equipment.downtime_reasons, entry_equipment.comment, %1, "
                                           "entry.inspection_date FROM entry_equipment,entry,company ON "
                                           "entry.id=entry_equipment.entry_id WHERE company.id = "
                                           "entry_equipment.company_id")
                                .arg(CompanyColumns)
                          : QStringLiteral("SELECT entry_equipment.id, entry_equipment.equipment, "
                                           "entry_equipment.operating_zone, entry_equipment.entry_time, "
                                           "entry_equipment.exit_time, entry_equipment.operating_time, "
                                           "entry_equipment.downtime, entry_equipment.downtime_reasons, "
                                           "entry_equipment.comment, entry.inspection_date FROM entry_equipment,entry "
                                           "ON entry.id=entry_equipment.entry_id WHERE %1")
                                .arg(NoFirm);
        sql += conditions(withFirm, flags, dateFilterOn, fromDate, toDate, companyIds);
        // Equipment and firm must lead the order, because groups are recognised by comparing a
        // record with the one before it. Sorted by date first, one machine could break up into
        // many groups.
        sql += withFirm ? QStringLiteral(" ORDER BY entry_equipment.equipment, company.company, entry.inspection_date ")
                        : QStringLiteral(" ORDER BY entry_equipment.equipment, entry.inspection_date ");
        sql += direction;
        QSqlQuery query(database());
        if (query.prepare(sql)) {
            bind(query, flags, dateFilterOn, fromDate, toDate);
            if (query.exec()) {
                QString groupEquipment;
                QString groupFirm;
                QString previousZone;
                int rowsInGroup = 0;
                int operatingSum = 0;
                int downtimeSum = 0;
                // Writes the subtotal of a finished group, but not for a single record or a group
                // without any hours. Two records with 480 and 240 minutes of operation and 60 and
                // 0 of downtime give 1:00, 12:00 and 11:00.
                auto closeGroup = [&] {
                    if (rowsInGroup > 1 && (operatingSum > 0 || downtimeSum > 0)) {
                        // This empty row is what drawEquipmentTable() turns into the line above
                        // the subtotal.
                        col1 << COvxTextBlockList();
                        col2 << COvxTextBlockList();
                        col3 << COvxTextBlockList();
                        col1 << COvxTextBlockList{COvxTextBlock(text(69))};
                        col2 << COvxTextBlockList{COvxTextBlock(hoursLine(text(62), downtimeSum)),
                                                  COvxTextBlock(hoursLine(text(63), operatingSum)),
                                                  COvxTextBlock(hoursLine(text(67), operatingSum - downtimeSum))};
                        col3 << COvxTextBlockList{COvxTextBlock(QString())};
                    }
                };
                bool first = true;
                while (query.next()) {
                    const QString equipment = query.value(QStringLiteral("equipment")).toString().trimmed();
                    const QString zone = query.value(QStringLiteral("operating_zone")).toString().trimmed();
                    const QString firm =
                        withFirm ? query.value(QStringLiteral("company")).toString().trimmed() : QString();
                    const int operating = query.value(QStringLiteral("operating_time")).toInt();
                    const int downtime = query.value(QStringLiteral("downtime")).toInt();
                    const QString reasons = query.value(QStringLiteral("downtime_reasons")).toString().trimmed();
                    const QString note = query.value(QStringLiteral("comment")).toString().trimmed();
                    const QString date = format_date_with_weekday(
                        query.value(QStringLiteral("inspection_date")).toString().trimmed());
                    const QString arrival = formatTimeOfDay(query.value(QStringLiteral("entry_time")).toString());
                    const QString departure = formatTimeOfDay(query.value(QStringLiteral("exit_time")).toString());
                    const bool newGroup = first || equipment != groupEquipment || firm != groupFirm;
                    if (newGroup) {
                        if (!first)
                            closeGroup();
                        groupEquipment = equipment;
                        groupFirm = firm;
                        rowsInGroup = 0;
                        operatingSum = downtimeSum = 0;
                        COvxTextBlockList head{COvxTextBlock(equipment, caption_font)};
                        if (withFirm)
                            head << COvxTextBlock(companyText(query, 1, true));
                        head << COvxTextBlock(zone, small_font);
                        col1 << head;
                    } else if (zone != previousZone) {
                        // The zone is compared with the record directly above, so a group with the
                        // zones A, B, A names all three.
                        col1 << COvxTextBlockList{COvxTextBlock(zone, small_font)};
                    } else {
                        col1 << COvxTextBlockList();
                    }
                    first = false;
                    previousZone = zone;
                    ++rowsInGroup;
                    operatingSum += operating;
                    downtimeSum += downtime;

                    // One block holds all these lines. Arrival 07:00, departure 16:00, 480 minutes
                    // of operation and 60 of downtime give a line with both times, then 1:00, 8:00
                    // and 7:00.
                    QString hours;
                    if (!arrival.isEmpty())
                        hours = text(60).arg(arrival);
                    if (!hours.isEmpty())
                        hours += QLatin1Char(' ');
                    if (!departure.isEmpty())
                        hours += text(61).arg(departure);
                    if (!arrival.isEmpty() || !departure.isEmpty())
                        hours += QLatin1Char('\n');
                    if (downtime > 0)
                        hours += hoursLine(text(62), downtime) + QLatin1Char('\n');
                    // Also runs for downtime without operating time: 30 minutes of downtime alone
                    // give 0:00 and then -0:30, the negative case of formatDuration().
                    if (operating > 0 || downtime > 0)
                        hours += hoursLine(text(63), operating) + QLatin1Char('\n')
                                 + hoursLine(text(67), operating - downtime);
                    col2 << COvxTextBlockList{COvxTextBlock(date), COvxTextBlock(hours)};

                    COvxTextBlockList remarks;
                    const bool timed = operating > 0 || downtime > 0;
                    if (!reasons.isEmpty()) {
                        // The empty blocks are counted against column 2: one for the date and,
                        // with an arrival, one more for the line of times, which puts the reasons
                        // after them.
                        if (!arrival.isEmpty())
                            remarks << COvxTextBlock(QString()) << COvxTextBlock(QString());
                        else if (timed)
                            remarks << COvxTextBlock(QString());
                        remarks << COvxTextBlock(text(64).arg(reasons));
                    }
                    if (!note.isEmpty()) {
                        // The reasons already brought their empty blocks along, so the note adds
                        // one just when it stands alone.
                        if (reasons.isEmpty() && (!arrival.isEmpty() || timed))
                            remarks << COvxTextBlock(QString());
                        remarks << COvxTextBlock(text(68) + note);
                    }
                    col3 << remarks;
                }
                if (!first)
                    closeGroup();
            }
        }
        // A failed prepare() skips exec(), and lastError() then holds the prepare error, so this
        // one place serves both failures.
        reportSqlError(ovx::printDataNotRead(), query.lastError());
        if (failed(query))
            return false;
    }
    return true;
}

// Builds one total per pair of firm and equipment, with the entries without a firm last. This
// relies on an order that starts with the firm, unlike that of getEquipmentData(), since a record
// is compared with the last total alone.
bool COvxPrintoutEquipment::getEquipmentCompanyData(const QBitArray &flags, const QBitArray &sortBits,
                                                    bool dateFilterOn, QDate fromDate, QDate toDate,
                                                    const QList<int> &companyIds, QList<COvxEquipmentTotal> &totals)
{
    const QString direction = bit(sortBits, 1) ? QStringLiteral("ASC") : QStringLiteral("DESC");
    for (int pass = 0; pass < 2; ++pass) {
        const bool withFirm = pass == 0;
        if (!withFirm && !bit(flags, 1))
            break;
        QString sql = withFirm ? QStringLiteral("SELECT entry_equipment.id, entry_equipment.equipment, "
                                                "entry_equipment.company_id, entry_equipment.operating_time, "
                                                "entry_equipment.downtime, company.company, entry.inspection_date FROM "
                                                "entry_equipment,entry,company ON entry.id=entry_equipment.entry_id "
                                                "WHERE company.id = entry_equipment.company_id")
                               : QStringLiteral("SELECT entry_equipment.id, entry_equipment.equipment, "
                                                "entry_equipment.operating_time, entry_equipment.downtime, "
                                                "entry.inspection_date FROM entry_equipment,entry ON "
                                                "entry.id=entry_equipment.entry_id WHERE ")
                                     + NoFirm;
        sql += conditions(withFirm, flags, dateFilterOn, fromDate, toDate, companyIds);
        sql += withFirm ? QStringLiteral(" ORDER BY company.company, entry_equipment.equipment, entry.inspection_date ")
                        : QStringLiteral(" ORDER BY entry_equipment.equipment, entry.inspection_date ");
        sql += direction;
        QSqlQuery query(database());
        if (query.prepare(sql)) {
            bind(query, flags, dateFilterOn, fromDate, toDate);
            if (query.exec()) {
                bool first = true;
                while (query.next()) {
                    const QString equipment = query.value(QStringLiteral("equipment")).toString().trimmed();
                    const QString firm =
                        withFirm ? query.value(QStringLiteral("company")).toString().trimmed() : QString();
                    const int operating = query.value(QStringLiteral("operating_time")).toInt();
                    const int downtime = query.value(QStringLiteral("downtime")).toInt();
                    const QDate date = QDate::fromString(
                        query.value(QStringLiteral("inspection_date")).toString().trimmed(), Qt::ISODate);
                    // first is set anew in each pass. It keeps last() from being called on an
                    // empty list, and it makes the pass without firms open a total of its own even
                    // when the previous one has an empty firm name and the same equipment.
                    if (first || totals.last().company != firm || totals.last().equipment != equipment) {
                        COvxEquipmentTotal total;
                        total.companyId = withFirm ? query.value(QStringLiteral("company_id")).toInt() : 0;
                        total.company = firm;
                        total.equipment = equipment;
                        total.operatingMinutes = operating;
                        total.workingMinutes = operating - downtime;
                        total.firstDate = total.lastDate = date;
                        totals << total;
                    } else {
                        COvxEquipmentTotal &total = totals.last();
                        // Compared both ways because the dates may arrive ascending or descending,
                        // depending on the sort direction.
                        if (date < total.firstDate)
                            total.firstDate = date;
                        if (date > total.lastDate)
                            total.lastDate = date;
                        total.operatingMinutes += operating;
                        total.workingMinutes += operating - downtime;
                    }
                    first = false;
                }
            }
        }
        reportSqlError(ovx::printDataNotRead(), query.lastError());
        if (failed(query))
            return false;
    }
    return true;
}

// Returns true just when the output was finished; a refused output, a failed query and an empty
// list all give false. companyListOutput is read but not changed.
bool COvxPrintoutEquipment::print(ovx::PrintOutput output, const QBitArray &flags, const QBitArray &sortBits,
                                  bool dateFilterOn, QDate fromDate, QDate toDate, const QList<int> &companyIds,
                                  int &companyListOutput, const QString &defaultPdfName, const QString &folder)
{
    if (!prepare_output(output, folder, defaultPdfName, true, PdfFolder::List))
        return false;
    QPainter painter(printer);
    prepareListPage(painter);
    measure_metrics(painter);
    COvxSectionColumn col1, col2, col3;
    // A failed statement was reported; the printout stops instead of printing part of the list.
    if (!getEquipmentData(col1, col2, col3, flags, sortBits, dateFilterOn, fromDate, toDate, companyIds)) {
        discardOutput(painter);
        return false;
    }
    if (allBlank(col1, col2, col3)) {
        discardOutput(painter);
        ovx::information(nullptr, tr("Geräteeinsatz drucken"),
                         tr("Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!"), ovx::BoxButton::Ok);
        return false;
    }
    int width1 = 0, width2 = 0, width3 = 0;
    // Measured once for both passes; different widths would wrap differently and move the page
    // breaks.
    computeColumnWidths(painter, col1, col2, col3, width1, width2, width3);
    // The first pass moves through the whole layout with drawing off, so page_count is known
    // before page one is drawn.
    for (int pass = 0; pass < 2; ++pass) {
        // drawTotals() leaves its own title behind, so the title is set again in each pass.
        title = text(70);
        drawing = pass == 1;
        drawEquipmentTable(painter, col1, col2, col3, width1, width2, width3);
        // Has to run in both passes, as the totals take at least one page that page_count must
        // include.
        if (companyListOutput != 0)
            drawTotals(painter, flags, sortBits, dateFilterOn, fromDate, toDate, companyIds);
        // The last page's footer; every earlier page got its own at its page break.
        if (drawing)
            draw_page_footer(painter);
        if (pass == 0)
            page_count = page_number;
    }
    // The painter has to end before the output is finished, because a PDF file is complete only
    // then.
    painter.end();
    finish_output();
    return true;
}

// Gives the first two columns the width their text needs up to a limit and the third the rest.
// With content_width 1020 and gap 20, W is 1000 and limit1 316; a first column 200 wide makes
// limit2 375, and a second 300 wide leaves 450 for the third.
void COvxPrintoutEquipment::computeColumnWidths(QPainter &painter, const COvxSectionColumn &col1,
                                                const COvxSectionColumn &col2, const COvxSectionColumn &col3,
                                                int &width1, int &width2, int &width3)
{
    Q_UNUSED(col3)
    auto widest = [&](const COvxSectionColumn &column, int limit) {
        int w = 0;
        for (const COvxTextBlockList &cell : column)
            w = qMax(w, measure_text_blocks(painter, body_font, limit, cell).width());
        return w;
    };
    const int W = content_width - gap;
    const int limit1 = int((W - 2.5 * gap) / 3);
    width1 = qMin(limit1, widest(col1, limit1));
    const int limit2 = int((W - width1 - 2.5 * gap) * 0.5);
    width2 = qMin(limit2, widest(col2, limit2));
    width3 = int(W - width2 - width1 - 2.5 * gap);
}

bool COvxPrintoutEquipment::drawEquipmentTable(QPainter &painter, const COvxSectionColumn &col1,
                                               const COvxSectionColumn &col2, const COvxSectionColumn &col3,
                                               int width1, int width2, int width3)
{
    page_number = 1;
    if (drawing)
        draw_page_header(painter);
    drawListTitle(painter, content_top);
    cursor_y = content_top + title_block_height + line_spacing;
    // One gap before the first column, one before the second and half a gap before the third make
    // up the 2.5 gaps that computeColumnWidths() subtracts. Change them together, or the third
    // column leaves its space.
    const int x1 = left_margin + gap;
    const int x2 = x1 + width1 + gap;
    const int x3 = int(x2 + width2 + gap * 0.5);
    const int wrap = LeftTop | Qt::TextWordWrap;
    // Without word wrap the lines of hours in column 2 stay whole; line breaks in the text still
    // apply.
    const int noClip = LeftTop | Qt::TextDontClip;
    const int rows = qMax(col1.size(), qMax(col2.size(), col3.size()));
    for (int i = 0; i < rows; ++i) {
        const COvxTextBlockList a = col1.value(i);
        const COvxTextBlockList b = col2.value(i);
        const COvxTextBlockList c = col3.value(i);
        const int h = qMax(draw_text_blocks(painter, body_font, width1, a, wrap).height(),
                           qMax(draw_text_blocks(painter, body_font, width2, b, noClip).height(),
                                draw_text_blocks(painter, body_font, width3, c, wrap).height()));
        // A row of height h covers cursor_y to cursor_y + h - 1: at 700 with height 100 it still
        // fits a page_bottom of 799.
        if (cursor_y + h - 1 > page_bottom)
            newListPage(painter);
        if (blankRow(a, b, c)) {
            if (drawing) {
                clip_to_page(painter);
                // The line goes into the space left under the previous row and uses no height of
                // its own. With that row ending at 500 and a line_spacing of 20, cursor_y is 520
                // and the line lies at 504.
                const int y = int(cursor_y - 0.8 * line_spacing);
                painter.drawLine(x1 + 5, y, x3 + width3 - 5, y);
            }
            continue;
        }
        // Read after the page break above, which may have moved cursor_y; all three cells start at
        // this height.
        const int y = cursor_y;
        int bottom = y;
        if (!a.isEmpty())
            bottom = qMax(bottom, draw_text_blocks_paged(painter, body_font, QPoint(x1, y), width1, a, -1,
                                                         wrap | Qt::TextExpandTabs, false));
        if (!b.isEmpty())
            bottom = qMax(bottom, draw_text_blocks_paged(painter, body_font, QPoint(x2, y), width2, b, -1, noClip,
                                                         false));
        if (!c.isEmpty())
            bottom = qMax(bottom, draw_text_blocks_paged(painter, body_font, QPoint(x3, y), width3, c, -1, wrap,
                                                         false));
        cursor_y = bottom + line_spacing;
    }
    return true;
}

// Reads the totals again in each pass and starts them on a new page, with the title changed before
// that page begins.
void COvxPrintoutEquipment::drawTotals(QPainter &painter, const QBitArray &flags, const QBitArray &sortBits,
                                       bool dateFilterOn, const QDate &fromDate, const QDate &toDate,
                                       const QList<int> &companyIds)
{
    QList<COvxEquipmentTotal> totals;
    getEquipmentCompanyData(flags, sortBits, dateFilterOn, fromDate, toDate, companyIds, totals);
    title = text(71);
    newListPage(painter);
    COvxSectionColumn col1, col2, col3;
    for (const COvxEquipmentTotal &total : qAsConst(totals)) {
        col1 << COvxTextBlockList{COvxTextBlock(total.companyId == 0 ? QString() : total.company),
                                  COvxTextBlock(total.equipment)};
        const QString first = format_date_with_weekday(total.firstDate.toString(Qt::ISODate));
        const QString last = format_date_with_weekday(total.lastDate.toString(Qt::ISODate));
        // A single day uses the text with one date, a longer period the one with two. replace()
        // fills the markers by their number, so any other marker in the text stays as it is.
        const QString period = total.firstDate == total.lastDate
                                   ? text(54).replace(QStringLiteral("%2"), first)
                                   : text(55).replace(QStringLiteral("%2"), first).replace(QStringLiteral("%3"), last);
        col2 << COvxTextBlockList{COvxTextBlock(period)};
        COvxTextBlockList hours;
        // The total does not hold the downtime itself; it is the difference, so 720 operating and
        // 660 working minutes give 1:00. The line is left out when there was none.
        if (total.workingMinutes < total.operatingMinutes)
            hours << COvxTextBlock(hoursLine(tr("Stillstand: "), total.operatingMinutes - total.workingMinutes));
        hours << COvxTextBlock(hoursLine(tr("Einsatzzeiten: "), total.operatingMinutes))
              << COvxTextBlock(hoursLine(tr("Leistungszeiten: "), total.workingMinutes));
        col3 << hours;
    }
    drawTotalsTable(painter, col1, col2, col3);
}

void COvxPrintoutEquipment::drawTotalsTable(QPainter &painter, const COvxSectionColumn &col1,
                                            const COvxSectionColumn &col2, const COvxSectionColumn &col3)
{
    drawTotalsColumns(painter, col1, col2, col3);
}
