#pragma once
// What a grid's cell needs to show its text whole: the width its delegate asks for the cell's
// text, and the grid line beside it, as a table measures the columns it fits to their contents.
#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace ovxtest {

inline int cellWidthNeeded(const QTableView *view, const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.font = view->font();
    option.fontMetrics = QFontMetrics(option.font);
    return view->itemDelegate(index)->sizeHint(option, index).width() + (view->showGrid() ? 1 : 0);
}

} // namespace ovxtest
