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

private slots:
    // OK: hands back the time chosen.
    void takeTime();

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
