/*
 * Shows two lines of text with a progress bar between them, and changes only when its caller calls
 * a setter. The bar's range and value, the step text and the look of the step line are independent
 * of each other, so the caller keeps them in step.
 */
#include "woxprogressdialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QVBoxLayout>

WOXProgressDialog::WOXProgressDialog(QWidget *parent, const QString &description, const QString &stepText,
                                     int minimum, int maximum, int value)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("WOXProgressDialog"));
    resize(400, 103);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("lblDescription"));
    layout->addWidget(m_description);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    layout->addWidget(m_bar);
    m_step = new QLabel(this);
    m_step->setObjectName(QStringLiteral("lblProgressBar"));
    m_step->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_step);

    // Through setTitle, so that the window title is set along with the label.
    setTitle(description);
    m_step->setText(stepText);
    // The range first, so that a value outside the bar's default range is kept.
    m_bar->setRange(minimum, maximum);
    m_bar->setValue(value);
}

void WOXProgressDialog::setTitle(const QString &text)
{
    m_description->setText(text);
    // Where the window is named (the task bar, the window list), it is named by what it shows.
    setWindowTitle(text);
}

void WOXProgressDialog::setStepText(const QString &text)
{
    m_step->setText(text);
}

void WOXProgressDialog::setMinimum(int minimum)
{
    m_bar->setMinimum(minimum);
}

void WOXProgressDialog::setMaximum(int maximum)
{
    m_bar->setMaximum(maximum);
}

// QProgressBar ignores a value outside its range: with 0 to 100, 150 leaves the bar where it was.
// Raise the maximum first.
void WOXProgressDialog::setValue(int value)
{
    m_bar->setValue(value);
}

// The look stays until markStepDone; a new step text does not reset it.
void WOXProgressDialog::markStepActive()
{
    m_step->setStyleSheet(QStringLiteral("font-weight: bold; color: blue"));
}

void WOXProgressDialog::markStepDone()
{
    m_step->setStyleSheet(QStringLiteral("font-weight: normal; color: black"));
}
