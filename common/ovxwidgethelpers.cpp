#include "ovxwidgethelpers.h"

#include "ovxhelpers.h"

#include <QCursor>
#include <QWidget>

void beginBusy(QWidget *widget)
{
    if (widget)
        widget->setUpdatesEnabled(false);
    setOverrideCursorShape(QCursor(Qt::WaitCursor));
}

void endBusy(QWidget *widget)
{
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
    if (centre)
        centerOnScreen(widget);
}

void resizeWidthToScreen(QWidget *widget, int widthPercent, bool centre)
{
    const QSize size = percentOfSize(availableScreenSize(), widthPercent, 0);
    widget->resize(size.width(), widget->height());
    if (centre)
        centerOnScreen(widget);
}
