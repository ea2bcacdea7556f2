#pragma once
// Widget helpers of both programs: a widget kept from painting while busy work runs, windows
// sized and centred by the screen's available area, and a small window wide enough for its title.
class QWidget;

// Disables the widget's updates and shows the wait cursor; endBusy undoes both.
void beginBusy(QWidget *widget);
void endBusy(QWidget *widget);

void centerOnScreen(QWidget *widget);
void resizeToScreen(QWidget *widget, int widthPercent, int heightPercent, bool centre);
void resizeWidthToScreen(QWidget *widget, int widthPercent, bool centre);

// The least width at which a title bar shows the window's title whole: the title in the bold
// window font, with room for the window icon and the title bar's buttons.
int titleBarWidth(const QWidget *window);
// Raises the window's minimum width to titleBarWidth (a narrow dialog would show its title cut).
void fitWindowTitle(QWidget *window);
