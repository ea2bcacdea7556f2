#pragma once
// The one date field of the diary: day, month and year separated by full stops, with a button
// that opens a calendar. A text that is no date is refused: reading it warns "Format-Fehler"
// and gives the date the field last held, so a typing mistake never overwrites a stored date.
#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QToolButton;

class KAVDateEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate)
public:
    explicit KAVDateEdit(QWidget *parent = nullptr);

    // The date of the text. An empty or mistyped text queues the format warning, stays as it is
    // and gives the date last shown or read (null only when the field never held one).
    QDate date();
    // As date(), but an empty text gives the null date without a warning.
    QDate optionalDate();
    // The cell editor's name of optionalDate().
    QDate dateOrNull() { return optionalDate(); }
    // Shows the date in the display format (a null date as today).
    void setDate(const QDate &date);

    // The date a text stands for: two-digit years are 2000 to 2099, and a date with a year
    // of fewer than four digits is no date. Null when the text is no date.
    static QDate parseDate(const QString &text);
    // The translated display format; it always writes a four-digit year.
    static QString displayFormat();

public slots:
    void showFormatWarning();
    void takeClickedDate(const QDate &date);
    void togglePopup(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QDate readDate(bool emptyIsNull);
    void queueFormatWarning();
    static void warnFormat(QWidget *parent);

    QCalendarWidget *m_calendar;
    QToolButton *m_popupButton;
    // The date the field last showed or read; what a refused text gives.
    QDate m_accepted;
    bool m_warningQueued = false;
};
