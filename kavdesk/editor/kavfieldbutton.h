#pragma once
// The small pop-up button inside the right end of the time and date fields.
class QLineEdit;
class QToolButton;

// The button's width; a field keeps its text clear of it.
constexpr int FieldButtonWidth = 14;

// Creates the shown button as a child of the field: pop-up arrow icon at 8 x 8, arrow cursor.
QToolButton *createFieldButton(QLineEdit *field);
// Places the button 14 pixels wide and 2 less high than the field, 1 pixel from its top and right.
void placeFieldButton(QToolButton *button, const QLineEdit *field);
