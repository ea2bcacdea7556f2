#pragma once
// The small window of KAVTimeEdit with a button for each hour and each fifth minute: an hour
// click chooses the hour, a minute click chooses the minute and hands the time out.
#include <QDialog>
#include <QTime>

class KAVTimeEdit;
class QPushButton;
namespace Ui {
class KAVTimePickerWidgetClass;
}

class KAVTimePickerWidget : public QDialog
{
    Q_OBJECT
public:
    explicit KAVTimePickerWidget(KAVTimeEdit *parent);
    ~KAVTimePickerWidget() override;

    // Stores a valid time; an invalid one leaves the stored time.
    void setTime(const QTime &time);

    // The minute of the five-minute button nearest to a minute, -1 for 58 and 59.
    static int nearestMinuteButton(int minute);

signals:
    void okClicked(const QTime &time);

public slots:
    void slot_hour0_clicked() { chooseHour(0); }
    void slot_hour1_clicked() { chooseHour(1); }
    void slot_hour2_clicked() { chooseHour(2); }
    void slot_hour3_clicked() { chooseHour(3); }
    void slot_hour4_clicked() { chooseHour(4); }
    void slot_hour5_clicked() { chooseHour(5); }
    void slot_hour6_clicked() { chooseHour(6); }
    void slot_hour7_clicked() { chooseHour(7); }
    void slot_hour8_clicked() { chooseHour(8); }
    void slot_hour9_clicked() { chooseHour(9); }
    void slot_hour10_clicked() { chooseHour(10); }
    void slot_hour11_clicked() { chooseHour(11); }
    void slot_hour12_clicked() { chooseHour(12); }
    void slot_hour13_clicked() { chooseHour(13); }
    void slot_hour14_clicked() { chooseHour(14); }
    void slot_hour15_clicked() { chooseHour(15); }
    void slot_hour16_clicked() { chooseHour(16); }
    void slot_hour17_clicked() { chooseHour(17); }
    void slot_hour18_clicked() { chooseHour(18); }
    void slot_hour19_clicked() { chooseHour(19); }
    void slot_hour20_clicked() { chooseHour(20); }
    void slot_hour21_clicked() { chooseHour(21); }
    void slot_hour22_clicked() { chooseHour(22); }
    void slot_hour23_clicked() { chooseHour(23); }
    void slot_time00_clicked() { chooseMinute(0); }
    void slot_time05_clicked() { chooseMinute(5); }
    void slot_time10_clicked() { chooseMinute(10); }
    void slot_time15_clicked() { chooseMinute(15); }
    void slot_time20_clicked() { chooseMinute(20); }
    void slot_time25_clicked() { chooseMinute(25); }
    void slot_time30_clicked() { chooseMinute(30); }
    void slot_time35_clicked() { chooseMinute(35); }
    void slot_time40_clicked() { chooseMinute(40); }
    void slot_time45_clicked() { chooseMinute(45); }
    void slot_time50_clicked() { chooseMinute(50); }
    void slot_time55_clicked() { chooseMinute(55); }

private slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void chooseHour(int hour);
    void chooseMinute(int minute);
    QPushButton *hourButton(int hour) const;
    QPushButton *minuteButton(int minute) const;
    // Turns every hour button (or every minute button) off, then the given one on (none for null).
    void turnOn(const QList<QPushButton *> &group, QPushButton *button);

    Ui::KAVTimePickerWidgetClass *ui;
    QList<QPushButton *> m_hourButtons;
    QList<QPushButton *> m_minuteButtons;
    QTime m_time;
};
