#pragma once
// The one time-of-day field of the diary: "hh:mm" text (or hours and minutes typed as digits,
// "0730") checked by COvxTimeValidator, with a button inside its right end that opens
// KAVTimePickerWidget. Midnight stands for an empty time; digits that are no time yet show red.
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

    // The time in the text, rewritten as "hh:mm"; 00:00:10 for an empty or unacceptable text.
    QTime time();
    // As time(), but an invalid time for an empty or unacceptable text.
    QTime timeOrInvalid();
    // Shows "hh:mm"; an invalid time and any time with hour and minute 0 show an empty field.
    void setTime(const QTime &time);
    // The text is not empty and no time ("73" on the way to "730").
    bool isUnfinished() const;

public slots:
    void togglePicker(bool checked);
    void slot_timePickerWidgetOK(const QTime &time);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QTime readTime(const QTime &fallback);
    void markUnfinished();

    COvxTimeValidator *m_validator;
    QToolButton *m_pickerButton;
    KAVTimePickerWidget *m_picker;
};
