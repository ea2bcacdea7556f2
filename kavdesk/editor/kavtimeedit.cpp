#include "kavtimeedit.h"

#include "covxtimevalidator.h"
#include "kavfieldbutton.h"
#include "kavtimepickerwidget.h"

#include <QApplication>
#include <QCursor>
#include <QPalette>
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
    return readTime(QTime(0, 0, 10));
}

QTime KAVTimeEdit::timeOrInvalid()
{
    return readTime(QTime());
}

QTime KAVTimeEdit::readTime(const QTime &fallback)
{
    const QTime result = COvxTimeValidator::timeOf(text());
    if (!result.isValid())
        return fallback;
    setText(result.toString(TimeFormat));
    return result;
}

bool KAVTimeEdit::isUnfinished() const
{
    return !text().isEmpty() && !COvxTimeValidator::timeOf(text()).isValid();
}

void KAVTimeEdit::markUnfinished()
{
    // Digits that are no time yet ("73") are shown in red rather than read as another time.
    QPalette colours = palette();
    colours.setColor(QPalette::Text, isUnfinished() ? QColor(Qt::red) : QApplication::palette(this).color(QPalette::Text));
    setPalette(colours);
}

void KAVTimeEdit::setTime(const QTime &time)
{
    clear();
    if (time.isValid() && !(time.hour() == 0 && time.minute() == 0))
        setText(time.toString(TimeFormat));
}

void KAVTimeEdit::togglePicker(bool checked)
{
    Q_UNUSED(checked)
    m_picker->setTime(time());
    m_picker->move(QCursor::pos());
    m_picker->show();
    m_picker->activateWindow();
}

void KAVTimeEdit::slot_timePickerWidgetOK(const QTime &time)
{
    if (time.isValid())
        setTime(time);
    m_picker->hide();
}

void KAVTimeEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeFieldButton(m_pickerButton, this);
}
