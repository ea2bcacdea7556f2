#include "ovxwindowstate.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {
QPointer<QWidget> g_mainWindow;
const char NoDocumentInput[] = "ovxNoDocumentInput";
} // namespace

QWidget *ovxMainWindow()
{
    return g_mainWindow.data();
}

void setOvxMainWindow(QWidget *window)
{
    g_mainWindow = window;
}

void setNoDocumentInput(QWidget *area)
{
    area->setProperty(NoDocumentInput, true);
}

bool isNoDocumentInput(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->property(NoDocumentInput).toBool())
            return true;
    }
    return false;
}
