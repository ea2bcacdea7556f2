/*
 * A line edit for a date that can be typed or picked from a popup calendar. Typed text is parsed
 * only when the date is read, and m_accepted keeps the last good date as the answer for text that
 * cannot be parsed. Picking a day goes through setDate, which updates m_accepted and the text
 * together. Warnings about bad text are queued for the event loop, so a read returns before its
 * message appears.
 */
#include "kavdateedit.h"

#include "windowport.h"
#include "kavfieldbutton.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {
const QString FourDigitDisplayFormat = QStringLiteral("dd.MM.yyyy");
}

KAVDateEdit::KAVDateEdit(QWidget *parent)
    : QLineEdit(parent)
{
    m_popupButton = createFieldButton(this);
    m_popupButton->setObjectName(QStringLiteral("toolButtonPopup"));
    connect(m_popupButton, &QToolButton::clicked, this, &KAVDateEdit::togglePopup);

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calendarWidget"));
    // The Tool flag makes the calendar a window of its own, although the field stays its parent
    // and owner.
    m_calendar->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    m_calendar->setWindowTitle(toolTip().isEmpty() ? tr("Datum auswählen") : toolTip());
    m_calendar->installEventFilter(this);
    connect(m_calendar, &QCalendarWidget::clicked, this, &KAVDateEdit::takeClickedDate);
}

QString KAVDateEdit::displayFormat()
{
    const QString format = tr("dd.MM.yyyy", "Lang-Format zum Generieren eines Datum-Strings");
    // A translated format without a four-digit year is rejected because the text is parsed again
    // later: 1985 shown as "85" would come back as 2085.
    return format.contains(QLatin1String("yyyy")) ? format : FourDigitDisplayFormat;
}

QDate KAVDateEdit::parseDate(const QString &text)
{
    QDate date = QDate::fromString(text, tr("d.M.yy", "Kurz-Format zum Parsen eines Datum-Strings"));
    // Qt reads a two-digit year as 19xx, so "5.3.24" gives 1924 and is moved to 2024. This must
    // precede the four-digit attempt, or a typed 1985 would be moved as well.
    if (date.isValid() && date.year() < 2000)
        date = date.addYears(100);
    if (!date.isValid())
        date = QDate::fromString(text, tr("d.M.yyyy", "Lang-Format zum Parsen eines Datum-Strings"));
    if (date.isValid() && date.year() < 1000)
        return QDate();
    return date;
}

QDate KAVDateEdit::date()
{
    return readDate(false);
}

QDate KAVDateEdit::optionalDate()
{
    return readDate(true);
}

QDate KAVDateEdit::readDate(bool emptyIsNull)
{
    // Only optionalDate accepts an empty field; for date() it is a format error that yields the
    // last accepted date.
    if (emptyIsNull && text().isEmpty()) {
        m_accepted = QDate();
        return m_accepted;
    }
    const QDate date = parseDate(text());
    if (!date.isValid()) {
        queueFormatWarning();
        return m_accepted;
    }
    m_accepted = date;
    return date;
}

void KAVDateEdit::setDate(const QDate &date)
{
    // An invalid date becomes today, so this call cannot empty the field.
    m_accepted = date.isValid() ? date : QDate::currentDate();
    setText(m_accepted.toString(displayFormat()));
}

void KAVDateEdit::queueFormatWarning()
{
    // One warning for all the reads of one operation.
    if (m_warningQueued)
        return;
    m_warningQueued = true;
    // A cell editor is gone by then; its window still takes the warning.
    QPointer<KAVDateEdit> field(this);
    QPointer<QWidget> window(this->window());
    // The application is the context object, because a timer bound to the field would be dropped
    // with it. The guarded pointers turn null when their widgets are destroyed.
    QTimer::singleShot(0, qApp, [field, window] {
        if (field) {
            // Cleared before the message opens, so a later bad read can queue another.
            field->m_warningQueued = false;
            field->showFormatWarning();
        } else {
            warnFormat(window);
        }
    });
}

void KAVDateEdit::showFormatWarning()
{
    warnFormat(this);
}

void KAVDateEdit::warnFormat(QWidget *parent)
{
    ovx::warning(parent, tr("Format-Fehler"),
                 tr("Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!"),
                 ovx::BoxButton::Ok);
}

void KAVDateEdit::togglePopup(bool checked)
{
    Q_UNUSED(checked)
    // The calendar replaces whatever the text holds, so it opens without a warning.
    QDate selected = parseDate(text());
    if (!selected.isValid())
        selected = m_accepted.isValid() ? m_accepted : QDate::currentDate();
    m_calendar->move(QCursor::pos());
    m_calendar->resize(m_calendar->sizeHint());
    m_calendar->setSelectedDate(selected);
    m_calendar->setSelectionMode(QCalendarWidget::SingleSelection);
    m_calendar->show();
    m_calendar->activateWindow();
}

void KAVDateEdit::takeClickedDate(const QDate &date)
{
    setDate(date);
    m_calendar->hide();
}

bool KAVDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    // Clicking elsewhere closes the popup; the visibility test skips a deactivation that arrives
    // once it is already hidden.
    if (watched == m_calendar && event->type() == QEvent::WindowDeactivate && m_calendar->isVisible())
        m_calendar->hide();
    return QLineEdit::eventFilter(watched, event);
}

void KAVDateEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeFieldButton(m_popupButton, this);
}
