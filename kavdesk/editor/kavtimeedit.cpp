/*
 * Turns typed text into a time and back, with a picker window as a second way in. time() and
 * timeOrInvalid() both go through readTime() and differ in the fallback they pass. m_accepted, set
 * by reading and by setTime(), is what an unreadable text falls back to. A change of the text runs
 * markUnfinished(), which recolours it and forgets the last warning. togglePicker() fills and
 * opens the picker, which answers through slot_timePickerWidgetOK().
 */
#include "kavtimeedit.h"

#include "covxtimevalidator.h"
#include "kavfieldbutton.h"
#include "kavtimepickerwidget.h"
#include "windowport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolButton>

namespace {
const QString TimeFormat = QStringLiteral("hh:mm");
}

KAVTimeEdit::KAVTimeEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_validator(new COvxTimeValidator(this))
{
    setValidator(m_validator);
    connect(this, &QLineEdit::textChanged, this, &KAVTimeEdit::markUnfinished);
    m_pickerButton = createFieldButton(this);
    connect(m_pickerButton, &QToolButton::clicked, this, &KAVTimeEdit::togglePicker);

    m_picker = new KAVTimePickerWidget(this);
    m_picker->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    m_picker->setWindowTitle(toolTip().isEmpty() ? tr("Uhrzeit auswählen") : toolTip());
    connect(m_picker, &KAVTimePickerWidget::okClicked, this, &KAVTimeEdit::slot_timePickerWidgetOK);
}

QTime KAVTimeEdit::time()
{
    // Ten seconds past midnight still has hour and minute 0, so setTime() shows it as empty, yet
    // it differs from an exact 00:00.
    return readTime(QTime(0, 0, 10));
}

QTime KAVTimeEdit::timeOrInvalid()
{
    return readTime(QTime());
}

QTime KAVTimeEdit::readTime(const QTime &fallback)
{
    if (text().isEmpty()) {
        // Forgotten here, so that an unreadable text typed later does not bring back a time from
        // before the field was emptied.
        m_accepted = QTime();
        return fallback;
    }
    const QTime result = COvxTimeValidator::timeOf(text());
    if (!result.isValid()) {
        queueWarning();
        return m_accepted.isValid() ? m_accepted : fallback;
    }
    m_accepted = result;
    // Rewriting "0730" as "07:30" changes the text, so markUnfinished() runs again from within
    // this call.
    setText(result.toString(TimeFormat));
    return result;
}

void KAVTimeEdit::queueWarning()
{
    // One warning per typed text: leaving the field and then saving read it twice.
    if (m_warningQueued || text() == m_warnedText)
        return;
    m_warningQueued = true;
    m_warnedText = text();
    QPointer<KAVTimeEdit> field(this);
    QPointer<QWidget> window(this->window());
    // The zero timer lets the reading caller finish before the message opens. qApp is the context,
    // so the warning still comes when the field is deleted first; its window then serves as parent
    // if that still exists.
    QTimer::singleShot(0, qApp, [field, window] {
        if (field)
            field->m_warningQueued = false;
        // The message of the cells that refuse a value.
        ovx::warning(field ? static_cast<QWidget *>(field) : window.data(),
                     QCoreApplication::translate("KAVCellEditorDelegate", "Warnung"),
                     QCoreApplication::translate("KAVCellEditorDelegate", "Sie haben eine ungültigen Wert eingegeben."),
                     ovx::BoxButton::Ok);
    });
}

bool KAVTimeEdit::isUnfinished() const
{
    return !text().isEmpty() && !COvxTimeValidator::timeOf(text()).isValid();
}

void KAVTimeEdit::markUnfinished()
{
    m_warnedText.clear();
    // Digits that are no time yet ("73") are shown in red rather than read as another time.
    QPalette colours = palette();
    colours.setColor(QPalette::Text, isUnfinished() ? QColor(Qt::red) : QApplication::palette(this).color(QPalette::Text));
    setPalette(colours);
}

void KAVTimeEdit::setTime(const QTime &time)
{
    // The field is emptied first, so an invalid time or midnight needs no further step. Seconds
    // are dropped from m_accepted to match what is shown: 07:30:45 is kept as 07:30.
    clear();
    m_accepted = QTime();
    if (time.isValid() && !(time.hour() == 0 && time.minute() == 0)) {
        m_accepted = QTime(time.hour(), time.minute());
        setText(time.toString(TimeFormat));
    }
}

void KAVTimeEdit::togglePicker(bool checked)
{
    Q_UNUSED(checked)
    // The picker replaces whatever the text holds, so it opens without a warning.
    QTime shown = COvxTimeValidator::timeOf(text());
    if (shown.isValid())
        setText(shown.toString(TimeFormat));
    else if (!text().isEmpty())
        shown = m_accepted;
    // With "73" in the field the picker starts at the last accepted time; with an empty field or
    // no such time it starts at hour 0, minute 0.
    m_picker->setTime(shown.isValid() ? shown : QTime(0, 0, 10));
    m_picker->move(QCursor::pos());
    m_picker->show();
    m_picker->activateWindow();
}

void KAVTimeEdit::slot_timePickerWidgetOK(const QTime &time)
{
    // The picker can hand out an invalid time when none was set or chosen; the field then keeps
    // its text.
    if (time.isValid())
        setTime(time);
    m_picker->hide();
}

QSize KAVTimeEdit::minimumSizeHint() const
{
    QSize least = QLineEdit::minimumSizeHint();
    // As QLineEdit measures its text: two pixels of margin on either side and the cursor.
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int inner = fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 2 * 2 + 1 + text.left() + text.right()
                      + contents.left() + contents.right() + FieldButtonWidth + 1;
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The style adds its frame around the inner width, and the larger of this and QLineEdit's own
    // minimum wins.
    least.setWidth(qMax(least.width(),
                        style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, least.height()), this).width()));
    return least;
}

void KAVTimeEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // The button is placed by hand at the new size, after QLineEdit has handled the event.
    placeFieldButton(m_pickerButton, this);
}
