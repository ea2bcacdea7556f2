/*
 * Sizes and places widgets by the available screen area, which is asked for at each call, so a
 * window follows the screen as it is then. The busy pair brackets long work and the tick table
 * pair brackets the filling of a table. No state is kept here; everything is set on the widget
 * passed in.
 */
#include "ovxwidgethelpers.h"

#include "ovxhelpers.h"

#include <QCursor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QWidget>

void beginBusy(QWidget *widget)
{
    // Without a widget only the cursor changes.
    if (widget)
        widget->setUpdatesEnabled(false);
    setOverrideCursorShape(QCursor(Qt::WaitCursor));
}

void endBusy(QWidget *widget)
{
    // Updates are a flag, not a count: with nested pairs on one widget the inner endBusy already
    // turns painting on again.
    if (widget)
        widget->setUpdatesEnabled(true);
    restoreCursor();
}

void centerOnScreen(QWidget *widget)
{
    widget->move(centredPosition(availableScreenSize(), widget->size()));
}

void resizeToScreen(QWidget *widget, int widthPercent, int heightPercent, bool centre)
{
    widget->resize(percentOfSize(availableScreenSize(), widthPercent, heightPercent));
    // Centring comes last because it reads the widget's new size.
    if (centre)
        centerOnScreen(widget);
}

void resizeWidthToScreen(QWidget *widget, int widthPercent, bool centre)
{
    // Only the width of the result is used; the widget keeps its height.
    const QSize size = percentOfSize(availableScreenSize(), widthPercent, 0);
    widget->resize(size.width(), widget->height());
    if (centre)
        centerOnScreen(widget);
}

void resizeWithinScreen(QWidget *widget, int width, int height)
{
    const QSize available = availableScreenSize();
    if (available.isValid())
        widget->resize(qMin(width, available.width()), qMin(height, available.height()));
    else
        widget->resize(width, height);
}

void keepLayoutWhole(QWidget *window)
{
    // Takes the larger value in each direction: a minimum of 300 x 200 and a hint of 420 x 180
    // give 420 x 200.
    QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    const QSize available = availableScreenSize();
    if (available.isValid())
        least = least.boundedTo(available);
    window->setMinimumSize(least);
    window->resize(window->size().expandedTo(least));
}

int titleBarWidth(const QWidget *window)
{
    QFont font = window->font();
    font.setBold(true);
    const int title = QFontMetrics(font).horizontalAdvance(window->windowTitle());
    // A title bar is about as high as its icon and buttons are wide: the icon on the left, and
    // up to three buttons on the right, with a margin on either side.
    const int bar = qMax(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window),
                         QFontMetrics(font).height() + 8);
    // With a title of 200 pixels and a bar of 30 this gives 200 + 120 + 16 = 336.
    return title + 4 * bar + 2 * 8;
}

void fitWindowTitle(QWidget *window)
{
    window->setMinimumWidth(qMax(window->minimumWidth(), titleBarWidth(window)));
}

void prepareTickTable(QTableWidget *table)
{
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void sizeTickTable(QTableWidget *table)
{
    if (table->rowCount() > 0) {
        // A line of text as the header gives it, or a cell widget if that is higher.
        int height = table->verticalHeader()->sectionSizeHint(0);
        for (int column = 0; column < table->columnCount(); ++column) {
            if (const QWidget *cell = table->cellWidget(0, column))
                height = qMax(height, cell->sizeHint().height());
        }
        // Reaches every row because prepareTickTable made them Fixed, and such rows follow the
        // default size.
        table->verticalHeader()->setDefaultSectionSize(height);
    }
    table->resizeColumnsToContents();
}
