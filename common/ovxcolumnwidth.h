#pragma once
// How the width rule of a grid column reads its value, in both programs' grids: a width in
// pixels, the header's minimum section size (the value unused), or a percentage of the width
// the other visible columns leave. And the one way both programs share a width among columns.

#include <QMap>

namespace ovx {

enum class ColumnWidth { Fixed, HeaderMinimum, ShareOfRest };

// available divided among the columns (keys) by their weights, each part at least its least
// width: a column whose part falls short takes its least width and the others divide what is
// left anew. The parts together are available, or more where the least widths need it.
QMap<int, int> shareWidths(const QMap<int, int> &weights, const QMap<int, int> &least, int available);

} // namespace ovx
