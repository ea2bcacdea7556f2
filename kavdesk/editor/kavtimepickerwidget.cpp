/*
 * Lets the user pick a time from two groups of buttons and emits it with okClicked(). setTime()
 * just stores the time; showEvent() turns the matching buttons on and rounds the stored minute to
 * the one shown, so setTime() has to come before show(). chooseHour() keeps the window open, while
 * chooseMinute() ends in takeTime(), as OK does. m_time carries the choice between these steps.
 */
#include "kavtimepickerwidget.h"

#include "kavtimeedit.h"
#include "ui_kavtimepickerwidget.h"


KAVTimePickerWidget::KAVTimePickerWidget(KAVTimeEdit *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::KAVTimePickerWidgetClass)
{
    ui->setupUi(this);
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &KAVTimePickerWidget::takeTime);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &KAVTimePickerWidget::reject);
    // The list index is the hour. The form must hold pb_hour0 to pb_hour23, as the loops below use
    // the found pointers without a check.
    for (int hour = 0; hour < 24; ++hour)
        m_hourButtons << findChild<QPushButton *>(QStringLiteral("pb_hour%1").arg(hour));
    // Minute names have two digits, pb_time00 to pb_time55, and the list index is the minute
    // divided by 5.
    for (int minute = 0; minute < 60; minute += 5)
        m_minuteButtons << ui->frame->findChild<QPushButton *>(QStringLiteral("pb_time%1").arg(minute, 2, 10, QLatin1Char('0')));

    for (QPushButton *button : m_hourButtons + m_minuteButtons) {
        button->setFlat(true);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setStyleSheet(QStringLiteral(":checked { background-color: blue; \tcolor: white;}"));
    }
    // Each button chooses its hour, or its minute.
    for (int hour = 0; hour < 24; ++hour)
        connect(m_hourButtons.at(hour), &QPushButton::clicked, this, [this, hour] { chooseHour(hour); });
    for (int minute = 0; minute < 60; minute += 5)
        connect(m_minuteButtons.at(minute / 5), &QPushButton::clicked, this, [this, minute] { chooseMinute(minute); });
}

KAVTimePickerWidget::~KAVTimePickerWidget()
{
    delete ui;
}

void KAVTimePickerWidget::setTime(const QTime &time)
{
    if (time.isValid())
        m_time = time;
}

int KAVTimePickerWidget::nearestMinuteButton(int minute)
{
    if (minute < 0 || minute > 57)
        return -1;
    // Integer division rounds to the nearest five: 12 gives 14 / 5 * 5 = 10, 13 gives 15 and 57
    // gives 55. 58 would give 60, which has no button.
    return (minute + 2) / 5 * 5;
}

QPushButton *KAVTimePickerWidget::hourButton(int hour) const
{
    return m_hourButtons.value(hour);
}

QPushButton *KAVTimePickerWidget::minuteButton(int minute) const
{
    // The sign is tested first because -1 / 5 is 0 in C++ and would pick the button of minute 0.
    return minute < 0 ? nullptr : m_minuteButtons.value(minute / 5);
}

void KAVTimePickerWidget::turnOn(const QList<QPushButton *> &group, QPushButton *button)
{
    // An auto-exclusive button that is on cannot be turned off while it is exclusive.
    for (QPushButton *b : group) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    if (button)
        button->setChecked(true);
}

void KAVTimePickerWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_time.isValid())
        return;
    turnOn(m_hourButtons, hourButton(m_time.hour()));
    const int minute = nearestMinuteButton(m_time.minute());
    turnOn(m_minuteButtons, minuteButton(minute));
    // Stored as shown, so OK returns what the buttons say: 07:33 becomes 07:35. 07:58 turns no
    // minute button on and stays 07:58.
    if (minute >= 0)
        m_time = QTime(m_time.hour(), minute, 0, 0);
}

void KAVTimePickerWidget::chooseHour(int hour)
{
    turnOn(m_hourButtons, hourButton(hour));
    m_time = QTime(hour, m_time.isValid() ? m_time.minute() : 0, 0, 0);
}

void KAVTimePickerWidget::chooseMinute(int minute)
{
    // A minute chosen before any hour belongs to hour 0. The minute button needs no turnOn(), as
    // the window closes now and showEvent() sets both groups next time.
    m_time = QTime(m_time.isValid() ? m_time.hour() : 0, minute, 0, 0);
    takeTime();
}

void KAVTimePickerWidget::takeTime()
{
    emit okClicked(m_time);
    accept();
}
