#pragma once
// The content of the calendar dock: a month calendar with the report dates in bold. A clicked
// date asks the main window for its report; without one the selection goes back to the date of
// the report shown. The calendar follows the report list's current report.
#include "kavreporteditorservice.h"

#include <QDate>
#include <QWidget>

#include <memory>

class AdvancedCalendar;
namespace Ui {
class KAVEntryDateWidgetClass;
}

class KAVEntryDateWidget : public KAVEntryDateView
{
    Q_OBJECT
public:
    explicit KAVEntryDateWidget(QWidget *parent = nullptr);
    ~KAVEntryDateWidget() override;

    AdvancedCalendar *calendar() const;
    // The date of the report last shown (today at construction).
    QDate storedDate() const { return m_storedDate; }
    // The date to select after a click on a date without a report: the stored date when it is
    // valid, lies in the month shown and in the clicked date's year; else the clicked date.
    static QDate dateAfterClickWithoutReport(const QDate &clicked, const QDate &stored, int shownMonth);

    // Its signal dateSelected (a clicked date) is KAVEntryDateView's.
public slots:
    void setAvailableDates(const QList<QDate> &dateList) override;
    // Selects the date of the report that became current and stores it.
    void slot_dateSelected(const QDate &date) override;

private slots:
    void selectClickedDate(QDate date);

private:
    std::unique_ptr<Ui::KAVEntryDateWidgetClass> ui;
    QDate m_storedDate;
};
