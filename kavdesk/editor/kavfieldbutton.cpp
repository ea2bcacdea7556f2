/*
 * Makes the small icon button inside a line edit and places it; placeFieldButton() must be called
 * again whenever the field changes its size.
 */
#include "kavfieldbutton.h"

#include <QLineEdit>
#include <QToolButton>

QToolButton *createFieldButton(QLineEdit *field)
{
    auto *button = new QToolButton(field);
    button->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-completerbutton.png")));
    button->setIconSize(QSize(8, 8));
    button->setCursor(Qt::ArrowCursor);
    button->show();
    return button;
}

void placeFieldButton(QToolButton *button, const QLineEdit *field)
{
    button->resize(FieldButtonWidth, field->height() - 2);
    // In a field 100 wide the button starts at 85 and ends at 99.
    button->move(field->width() - FieldButtonWidth - 1, 1);
}
