#include "ovxhelpers.h"

#include "userport.h"

#include <QGuiApplication>
#include <QScreen>

// Draws the changed cursor. The user's clicks and keys wait for the event loop the work returns
// to: run here, they would act in the middle of the work (a dialog opened while a document is
// being saved and put away for the write).
static void showCursorChange()
{
    ovx::letWindowsDraw();
}

static void pushUnlessOnTop(const QCursor &cursor)
{
    const QCursor *top = QGuiApplication::overrideCursor();
    if (!top || top->shape() != cursor.shape())
        QGuiApplication::setOverrideCursor(cursor);
}

void setOverrideCursorShape(const QCursor &cursor)
{
    pushUnlessOnTop(cursor);
    showCursorChange();
}

void setWaitCursor()
{
    setOverrideCursorShape(QCursor(Qt::WaitCursor));
}

void restoreCursor()
{
    QGuiApplication::restoreOverrideCursor();
    showCursorChange();
}

QSize availableScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

QPoint centredPosition(const QSize &available, const QSize &widget)
{
    // Arithmetic shift: rounds towards minus infinity.
    return QPoint((available.width() - widget.width()) >> 1, (available.height() - widget.height()) >> 1);
}

QSize percentOfSize(const QSize &available, int widthPercent, int heightPercent)
{
    return QSize(int((widthPercent * available.width()) * 0.01), int((heightPercent * available.height()) * 0.01));
}

QStringList intListToStringList(const QList<int> &list)
{
    QStringList out;
    out.reserve(list.size());
    for (int v : list)
        out << QString::number(v);
    return out;
}

QList<int> stringListToIntList(const QStringList &list)
{
    QList<int> out;
    out.reserve(list.size());
    for (const QString &s : list)
        out << s.toInt();
    return out;
}
