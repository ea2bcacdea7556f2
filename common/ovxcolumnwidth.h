#pragma once
// How the width rule of a grid column reads its value, in both programs' grids: a width in
// pixels, the header's minimum section size (the value unused), or a percentage of the width
// the other visible columns leave.

namespace ovx {

enum class ColumnWidth { Fixed, HeaderMinimum, ShareOfRest };

} // namespace ovx
