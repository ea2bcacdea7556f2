/*
 * Paints the day cells of a month calendar by itself, without the base class's painting. paintCell
 * gathers the facts about a day, cellStyle turns them into weight and colours without touching any
 * state, and setAvailableDates replaces the dates and has the cells painted again.
 */
#include "advancedcalendar.h"

#include <QPainter>

namespace {
constexpr int BoldWeight = 75;
} // namespace

AdvancedCalendar::AdvancedCalendar(QWidget *parent)
    : QCalendarWidget(parent)
{
}

AdvancedCalendar::CellStyle AdvancedCalendar::cellStyle(const QDate &date, int shownMonth, bool hasReport,
                                                         bool selected)
{
    const bool weekend = date.dayOfWeek() >= 6;
    const bool shown = date.month() == shownMonth;
    const QColor red(Qt::red);
    CellStyle style;
    style.bold = hasReport;
    // Selection wins over the other colour cases, yet bold stays as set above, so a selected day
    // without a report is red on grey in normal weight.
    if (selected) {
        style.text = red;
        style.background = QColor(Qt::lightGray).lighter(115);
    } else if (hasReport && shown) {
        style.text = weekend ? red : QColor(Qt::black);
    } else if (hasReport) {
        style.text = weekend ? red.lighter(140) : QColor(Qt::gray).lighter(105);
    } else if (shown) {
        // Red is already at full brightness, so lighter() washes it out instead: 150 gives a paler
        // red here than 140 above.
        style.text = weekend ? red.lighter(150) : QColor(Qt::gray).lighter(120);
    } else {
        style.text = QColor(Qt::lightGray);
    }
    return style;
}

void AdvancedCalendar::setAvailableDates(const QList<QDate> &dateList)
{
    if (dateList != m_availableDates)
        m_availableDates = dateList;
    setGridVisible(false);
    updateCells();
}

void AdvancedCalendar::paintCell(QPainter *painter, const QRect &rect, const QDate &date) const
{
    const CellStyle style = cellStyle(date, monthShown(), m_availableDates.contains(date), date == selectedDate());
    painter->save();
    if (style.bold) {
        QFont font;
        font.setWeight(BoldWeight);
        painter->setFont(font);
    }
    if (style.background.isValid())
        painter->fillRect(rect, style.background);
    painter->setPen(style.text);
    painter->drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(date.day()));
    painter->restore();
}
