#pragma once
// Widget helpers of both programs: a widget kept from painting while busy work runs, windows
// sized and centred by the screen's available area, a small window wide enough for its title,
// and the sizing of a table of rows to tick.
class QTableWidget;
class QWidget;

// Disables the widget's updates and shows the wait cursor; endBusy undoes both.
void beginBusy(QWidget *widget);
void endBusy(QWidget *widget);

void centerOnScreen(QWidget *widget);
void resizeToScreen(QWidget *widget, int widthPercent, int heightPercent, bool centre);
void resizeWidthToScreen(QWidget *widget, int widthPercent, bool centre);
// Gives a window its start size, but no larger than the screen's available area.
void resizeWithinScreen(QWidget *widget, int width, int height);
// Raises a window's minimum size to what its layout needs and its size to that minimum, no
// further than the screen's available area: a fixed minimum chosen for the German texts must not
// squeeze a translated row of buttons. Called once the layout holds every widget.
void keepLayoutWhole(QWidget *window);

// The least width at which a title bar shows the window's title whole: the title in the bold
// window font, with room for the window icon and the title bar's buttons.
int titleBarWidth(const QWidget *window);
// Raises the window's minimum width to titleBarWidth (a narrow dialog would show its title cut).
void fitWindowTitle(QWidget *window);

// A table of rows to tick (a check box in a cell widget and a line of text in each cell) is
// sized once its rows are in, not measured over every row at each change: before the fill its
// columns are set to be sized by hand (the last one stretched) and its rows to one height; after
// it the columns take the width of their contents and every row the height of the first.
void prepareTickTable(QTableWidget *table);
void sizeTickTable(QTableWidget *table);
