#pragma once
// Process-wide GUI helpers of both programs without widgets: the wait cursor, the screen's
// available size, and integer/string list conversions for settings values. The widget forms
// (busy widget, sizing and centring of windows) are in ovxwidgethelpers.h.
#include <QCursor>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QStringList>

// Pushes the wait cursor unless it is on top already; does not nest. The cursor functions draw
// the change at once but leave the user's input for later, when the work is done.
void setWaitCursor();
// Pushes the cursor unless the override cursor on top has the same shape.
void setOverrideCursorShape(const QCursor &cursor);
// Pops one override cursor (nothing on an empty stack).
void restoreCursor();

// Size of the available area of the primary screen.
QSize availableScreenSize();
// Position that centres a widget of the given size in the available area, measured from the
// desktop origin (negative when the widget is larger).
QPoint centredPosition(const QSize &available, const QSize &widget);
// Size that takes the given percentages of the available area.
QSize percentOfSize(const QSize &available, int widthPercent, int heightPercent);

QStringList intListToStringList(const QList<int> &list);
// A string that is no number gives 0 and is kept.
QList<int> stringListToIntList(const QStringList &list);
