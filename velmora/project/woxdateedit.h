#pragma once
// Velmora's one-line date field: a date in the system's short format with four digits of the
// year (two typed digits are read as 2000 to 2099), or one picked from a calendar that a small
// button inside the field opens. A text that is no date is answered once with "Format-Fehler"
// and removed when the field loses the focus, so that nothing wrong is written. The field is as
// wide as the widest date of the language needs beside the button, and no text runs under it.
#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QToolButton;

class WOXDateEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate)
public:
    explicit WOXDateEdit(QWidget *parent = nullptr);

    // The text read as a date; invalid for an empty or unreadable text (the latter also queues
    // the warning, once until it was shown).
    QDate date();
    // A valid date replaces the text; an invalid one leaves it.
    void setDate(const QDate &date);
    // The field emptied an unreadable text when it lost the focus, and nothing was typed or set
    // since: whoever takes the field's value keeps the old one.
    bool refusedInput() const { return m_refused; }
    QCalendarWidget *calendarWidget() const { return m_calendar; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the calendar opens: 1 with its top-left corner at the mouse pointer, 2 with its
    // bottom edge at the pointer.
    int popupPlacement = 1;

public slots:
    void showFormatWarning();
    void takeCalendarDate(const QDate &date);
    void showCalendar(bool checked = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void queueFormatWarning();
    static void warnFormat(QWidget *parent);

    QCalendarWidget *m_calendar;
    QToolButton *m_popupButton;
    bool m_warningQueued = false;
    bool m_refused = false;
};
