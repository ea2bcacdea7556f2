/*
 * Keeps the calendar's selection in step with the report shown. A new date arrives from outside
 * through slot_dateSelected or from a click, which is first offered through dateSelected; if it is
 * not accepted, dateAfterClickWithoutReport picks the selection from m_storedDate and the click.
 */
#include "kaventrydatewidget.h"

#include "ui_kaventrydatewidget.h"

KAVEntryDateWidget::KAVEntryDateWidget(QWidget *parent)
    : KAVEntryDateView(parent)
    , ui(std::make_unique<Ui::KAVEntryDateWidgetClass>())
    , m_storedDate(QDate::currentDate())
{
    ui->setupUi(this);
    connect(ui->calendarWidget, &QCalendarWidget::clicked, this, &KAVEntryDateWidget::selectClickedDate);
}

KAVEntryDateWidget::~KAVEntryDateWidget() = default;

AdvancedCalendar *KAVEntryDateWidget::calendar() const
{
    return ui->calendarWidget;
}

QDate KAVEntryDateWidget::dateAfterClickWithoutReport(const QDate &clicked, const QDate &stored, int shownMonth)
{
    // Stored 10 May 2024 with May shown: a click on 12 May 2024 gives 10 May. With June shown, the
    // clicked date stands.
    if (stored.isValid() && stored.month() == shownMonth && stored.year() == clicked.year())
        return stored;
    return clicked;
}

void KAVEntryDateWidget::setAvailableDates(const QList<QDate> &dateList)
{
    ui->calendarWidget->setAvailableDates(dateList);
}

void KAVEntryDateWidget::slot_dateSelected(const QDate &date)
{
    ui->calendarWidget->setSelectedDate(date);
    m_storedDate = date;
}

void KAVEntryDateWidget::selectClickedDate(QDate date)
{
    // A receiver answers through valid before emit returns, so it needs a direct connection;
    // without an answer it stays false.
    bool valid = false;
    emit dateSelected(date, valid);
    if (valid) {
        m_storedDate = date;
        return;
    }
    ui->calendarWidget->setSelectedDate(
        dateAfterClickWithoutReport(date, m_storedDate, ui->calendarWidget->monthShown()));
}
