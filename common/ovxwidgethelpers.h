#pragma once
// Widget helpers of both programs: a widget kept from painting while busy work runs, and
// windows sized and centred by the screen's available area.
class QWidget;

// Disables the widget's updates and shows the wait cursor; endBusy undoes both.
void beginBusy(QWidget *widget);
void endBusy(QWidget *widget);

void centerOnScreen(QWidget *widget);
void resizeToScreen(QWidget *widget, int widthPercent, int heightPercent, bool centre);
void resizeWidthToScreen(QWidget *widget, int widthPercent, bool centre);
