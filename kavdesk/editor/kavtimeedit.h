#pragma once
// The one time-of-day field of the diary: "hh:mm" text (or hours and minutes typed as digits,
// "0730") checked by COvxTimeValidator, with a button inside its right end that opens
// KAVTimePickerWidget. Midnight stands for an empty time. Digits that are no time ("73" on the
// way to "730", "2400") stay in the field and show red; reading such a text warns that the value
// is invalid and gives the time the field last showed or read, so that a digit too many never
// turns into another time.
#include <QLineEdit>
#include <QTime>

class COvxTimeValidator;
class KAVTimePickerWidget;
class QToolButton;

class KAVTimeEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QTime time READ time WRITE setTime DESIGNABLE true SCRIPTABLE true STORED true USER false)
public:
    explicit KAVTimeEdit(QWidget *parent = nullptr);

    // The time in the text, rewritten as "hh:mm"; 00:00:10 for an empty text. A text that is no
    // time queues the warning, stays as it is and gives the time last shown or read (00:00:10
    // when that was none).
    QTime time();
    // As time(), but an invalid time for an empty text and where time() gives 00:00:10.
    QTime timeOrInvalid();
    // Shows "hh:mm"; an invalid time and any time with hour and minute 0 show an empty field.
    void setTime(const QTime &time);
    // The text is not empty and no time ("73" on the way to "730").
    bool isUnfinished() const;
    // Never narrower than a time "hh:mm" whole beside the picker button.
    QSize minimumSizeHint() const override;

public slots:
    void togglePicker(bool checked);
    void slot_timePickerWidgetOK(const QTime &time);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QTime readTime(const QTime &fallback);
    void markUnfinished();
    void queueWarning();

    COvxTimeValidator *m_validator;
    QToolButton *m_pickerButton;
    KAVTimePickerWidget *m_picker;
    // The time the field last showed or read; invalid for an empty field.
    QTime m_accepted;
    bool m_warningQueued = false;
    // The text last warned about; cleared when the text changes.
    QString m_warnedText;
};
