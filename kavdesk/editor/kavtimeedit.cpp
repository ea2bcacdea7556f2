#include "kavtimeedit.h"

#include "covxtimevalidator.h"
#include "kavfieldbutton.h"
#include "kavtimepickerwidget.h"

#include <QCursor>
#include <QToolButton>

namespace {
const QString TimeFormat = QStringLiteral("hh:mm");
}

KAVTimeEdit::KAVTimeEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_validator(new COvxTimeValidator(this))
{
    setValidator(m_validator);
    m_pickerButton = createFieldButton(this);
    connect(m_pickerButton, &QToolButton::clicked, this, &KAVTimeEdit::on_tb_timePicker_clicked);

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
    QString input = text();
    int pos = 0;
    if (input.isEmpty() || m_validator->validate(input, pos) != QValidator::Acceptable)
        return fallback;
    const int colon = input.indexOf(QLatin1Char(':'));
    const int hour = (colon < 0 ? input : input.left(colon)).toInt();
    const QString minutePart = colon < 0 ? QString() : input.mid(colon + 1);
    const int minute = minutePart.isEmpty() ? 0 : minutePart.toInt();
    const QTime result(hour, minute, 0, 0);
    setText(result.toString(TimeFormat));
    return result;
}

void KAVTimeEdit::setTime(const QTime &time)
{
    clear();
    if (time.isValid() && !(time.hour() == 0 && time.minute() == 0))
        setText(time.toString(TimeFormat));
}

void KAVTimeEdit::on_tb_timePicker_clicked(bool checked)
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
