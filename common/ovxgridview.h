#pragma once
// The set-up both programs give their grids (KAVTableView, WOXTableView): scroll bars, header
// sections, one selected cell edited on any trigger, rows of one height, and the grey hint over
// an empty grid.
class QLabel;
class QString;
class QTableView;

void ovxSetUpGridView(QTableView *view, int rowHeight);
// The hint over the grid with the caller's text, centred and wrapped; the grid watches its
// events (the caller's eventFilter).
QLabel *ovxAddEmptyGridHint(QTableView *view, const QString &text);
