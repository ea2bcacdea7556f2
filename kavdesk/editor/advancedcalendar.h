#pragma once
// The month calendar of the calendar dock: every date that has a report is drawn bold, the
// selected date red on grey, weekends red, days of the neighbouring months lighter.
#include <QCalendarWidget>
#include <QColor>
#include <QList>

class AdvancedCalendar : public QCalendarWidget
{
    Q_OBJECT
public:
    // How one day cell is drawn; an invalid background means none is painted.
    struct CellStyle {
        bool bold = false;
        QColor text;
        QColor background;
    };

    explicit AdvancedCalendar(QWidget *parent = nullptr);

    QList<QDate> availableDates() const { return m_availableDates; }
    // The look of a day cell: shownMonth is the month the calendar shows (its year is not
    // compared), hasReport whether a report has that date, selected whether it is selected.
    static CellStyle cellStyle(const QDate &date, int shownMonth, bool hasReport, bool selected);

public slots:
    // The dates drawn bold; the calendar is drawn again every time.
    void setAvailableDates(const QList<QDate> &dateList);

protected:
    void paintCell(QPainter *painter, const QRect &rect, const QDate &date) const override;

private:
    QList<QDate> m_availableDates;
};
