/*
 * Couples a line edit with a calendar window and turns its text into a date. Typed text is parsed
 * when date() is called and again when the focus leaves, where an unreadable text is removed and
 * m_refused set. A calendar click goes through setDate, which writes the text and clears that
 * flag. Both checks report bad input through one queued warning, which appears only after control
 * has returned to the event loop.
 */
#include "woxdateedit.h"

#include "windowport.h"
#include "ovxdates.h"
#include "woxsqltablemodel.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolButton>

namespace {
// The pop-up button at the right end: its width and its distance from the border.
constexpr int ButtonWidth = 14;
constexpr int ButtonGap = 1;
}

WOXDateEdit::WOXDateEdit(QWidget *parent) : QLineEdit(parent)
{
    m_popupButton = new QToolButton(this);
    m_popupButton->setObjectName(QStringLiteral("toolButtonPopup"));
    m_popupButton->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-completerbutton.png")));
    m_popupButton->setIconSize(QSize(8, 8));
    m_popupButton->setCursor(Qt::ArrowCursor);
    m_popupButton->show();
    connect(m_popupButton, &QToolButton::clicked, this, &WOXDateEdit::showCalendar);
    // Keeps the text out of the 14 pixels of the button and the 1 pixel gap, 15 in all.
    setTextMargins(0, 0, ButtonWidth + ButtonGap, 0);

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calendarWidget"));
    // The window flags make this child a separate top-level window, while the field still owns and
    // deletes it.
    m_calendar->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    m_calendar->setWindowTitle(toolTip().isEmpty() ? tr("Datum auswählen") : toolTip());
    m_calendar->installEventFilter(this);
    m_calendar->hide();
    connect(m_calendar, &QCalendarWidget::clicked, this, &WOXDateEdit::takeCalendarDate);
    // textEdited reports user input only, not setText() or clear(). That is why setDate resets the
    // flag itself, and why emptying the field in focusOutEvent does not.
    connect(this, &QLineEdit::textEdited, this, [this] { m_refused = false; });
}

QDate WOXDateEdit::date()
{
    const QString typed = text().trimmed();
    if (typed.isEmpty())
        return QDate();
    const QDate value = WOXSqlTableModel::parseShortDate(typed);
    // Reading the date can therefore bring up a message, but it leaves the text and m_refused as
    // they are; only losing the focus removes the text.
    if (!value.isValid())
        queueFormatWarning();
    return value;
}

void WOXDateEdit::setDate(const QDate &value)
{
    if (value.isValid()) {
        setText(WOXSqlTableModel::shortDateText(value));
        m_refused = false;
    }
}

void WOXDateEdit::queueFormatWarning()
{
    // Several reads of the same bad text before the event loop runs again share one message.
    if (m_warningQueued)
        return;
    m_warningQueued = true;
    // A cell editor may be gone when the warning comes: its window then holds the box.
    QPointer<WOXDateEdit> field(this);
    QPointer<QWidget> window(this->window());
    // The application is the context object, not the field: with the field as context, the call
    // would be dropped once the field is destroyed. That is also why warnFormat is static.
    QTimer::singleShot(0, qApp, [field, window] {
        if (field)
            field->showFormatWarning();
        else
            warnFormat(window);
    });
}

void WOXDateEdit::showFormatWarning()
{
    m_warningQueued = false;
    warnFormat(this);
}

void WOXDateEdit::warnFormat(QWidget *parent)
{
    ovx::warning(parent, tr("Format-Fehler"),
                 tr("Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!"));
}

void WOXDateEdit::takeCalendarDate(const QDate &value)
{
    setDate(value);
    m_calendar->hide();
}

void WOXDateEdit::showCalendar(bool)
{
    // Must come before the move, since placement 2 subtracts the calendar's height: a pointer at y
    // 500 and a height of 200 put the top edge at 300.
    m_calendar->resize(m_calendar->sizeHint());
    const QPoint pointer = QCursor::pos();
    m_calendar->move(popupPlacement == 2 ? QPoint(pointer.x(), pointer.y() - m_calendar->height()) : pointer);
    QDate shown = date();
    // An empty or unreadable text opens the calendar at today. Selecting the day here does not
    // emit clicked, so the text stays unchanged until the user picks a day.
    if (!shown.isValid())
        shown = QDate::currentDate();
    m_calendar->setSelectedDate(shown);
    m_calendar->setSelectionMode(QCalendarWidget::SingleSelection);
    m_calendar->show();
    // The calendar closes on WindowDeactivate, which reaches it only after it has been the active
    // window.
    m_calendar->activateWindow();
}

bool WOXDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_calendar && event->type() == QEvent::WindowDeactivate && !m_calendar->isHidden())
        m_calendar->hide();
    // The event is only observed; returning true would keep it from the calendar.
    return false;
}

void WOXDateEdit::focusOutEvent(QFocusEvent *event)
{
    // An empty field is accepted as having no date and causes neither a warning nor a refusal.
    if (!text().trimmed().isEmpty() && !WOXSqlTableModel::parseShortDate(text().trimmed()).isValid()) {
        queueFormatWarning();
        clear();
        m_refused = true;
    }
    // Comes last because the base class can emit editingFinished here: its receivers then find the
    // text already emptied and refusedInput() true.
    QLineEdit::focusOutEvent(event);
}

void WOXDateEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    m_popupButton->resize(ButtonWidth, height() - 2);
    // In a field 100 pixels wide the button starts at 100 - 14 - 1 = 85. One pixel stays free
    // above and below it.
    m_popupButton->move(width() - m_popupButton->width() - ButtonGap, 1);
}

QSize WOXDateEdit::sizeHint() const
{
    // Applies the style's font first, as the widths below are measured with it.
    ensurePolished();
    // The widest day and month of the language's form, the text margins (with the button) and
    // the frame, as QLineEdit measures its own hint.
    QString widest;
    for (const QDate &date : {QDate(2088, 12, 28), QDate(2000, 10, 10), QDate(2044, 11, 24)}) {
        const QString text = ovx::shortDateText(date);
        if (fontMetrics().horizontalAdvance(text) > fontMetrics().horizontalAdvance(widest))
            widest = text;
    }
    const QMargins margins = textMargins() + contentsMargins();
    // Two pixels on each side and one for the cursor. A date 70 pixels wide then needs 70 + 5 + 15
    // = 90 before the frame, if the contents margins are zero.
    const int cursorAndMargins = 2 * 2 + 1;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize text(fontMetrics().horizontalAdvance(widest) + cursorAndMargins + margins.left() + margins.right(),
                     QLineEdit::sizeHint().height());
    const QSize framed = style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
    return QSize(framed.width(), QLineEdit::sizeHint().height());
}

QSize WOXDateEdit::minimumSizeHint() const
{
    // The same width as the size hint, so that a layout does not squeeze the field until the date
    // is cut off.
    return QSize(sizeHint().width(), QLineEdit::minimumSizeHint().height());
}
