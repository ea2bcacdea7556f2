/*
 * Configures a table view that the caller owns and lays a text label over it; nothing is kept
 * between calls, and the two functions can be used independently.
 */
#include "ovxgridview.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

void ovxSetUpGridView(QTableView *view, int rowHeight)
{
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->horizontalHeader()->setHighlightSections(false);
    // A column dragged down to its minimum width passes the rest of the drag on to the columns
    // after it.
    view->horizontalHeader()->setCascadingSectionResizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers include the change of the current cell, so merely moving to an editable cell
    // opens its editor.
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Minimum and default height are the same value, so a row cannot be dragged lower than
    // rowHeight.
    view->verticalHeader()->setMinimumSectionSize(rowHeight);
    view->verticalHeader()->setDefaultSectionSize(rowHeight);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QLabel *ovxAddEmptyGridHint(QTableView *view, const QString &text)
{
    // The view is the parent and deletes the label. No layout holds it, so placing it and keeping
    // its size in step with the view is left to the caller.
    auto *hint = new QLabel(text, view);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setMargin(20);
    hint->setStyleSheet(QStringLiteral("QLabel {color:rgb(154,152,150);}"));
    hint->installEventFilter(view);
    return hint;
}
