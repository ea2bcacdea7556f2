#include "keypresseater.h"

#include "filechooser.h"
#include "kavuserinput.h"
#include "ovxwindowstate.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>

namespace {
int g_ignoredDepth = 0;

bool canEditDiary(const QWidget *widget)
{
    if (qobject_cast<const QMenu *>(widget) || qobject_cast<const QMenuBar *>(widget))
        return false;
    const QWidget *window = widget->window();
    // The colour and font pickers only choose; whoever applies their choice marks it.
    if (qobject_cast<const QMessageBox *>(window) || ovx::isFileDialog(window)
        || qobject_cast<const QProgressDialog *>(window) || qobject_cast<const QColorDialog *>(window)
        || qobject_cast<const QFontDialog *>(window))
        return false;
    return !isNoDocumentInput(widget);
}

// The widget a key delivered to the receiver was typed into: the widget a popup serves (a
// completer's list hands its keys to the field it completes, also while it closes), the focus
// widget when the key passes on to its parents or goes to another popup, else the receiver.
const QWidget *typedInto(const QWidget *receiver)
{
    if (qobject_cast<const QMenu *>(receiver))
        return receiver;
    const QWidget *window = receiver->window();
    const bool popup = window->windowType() == Qt::Popup;
    if (popup && window->focusProxy())
        return window->focusProxy();
    const QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == receiver || receiver->isAncestorOf(focus) || popup))
        return focus;
    return receiver;
}
} // namespace

bool KeyPressEater::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Escape closes or cancels; it writes nothing anywhere.
        if (static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Escape)
            return false;
        // Judged at the widgets it is delivered to, not at their window on the way there.
        const auto *widget = qobject_cast<const QWidget *>(watched);
        if (widget && !KAVKeyInputIgnored::active() && canEditDiary(typedInto(widget)))
            setUserInputModified(true);
        return false;
    }
    return QObject::eventFilter(watched, event);
}

KAVKeyInputIgnored::KAVKeyInputIgnored()
{
    ++g_ignoredDepth;
}

KAVKeyInputIgnored::~KAVKeyInputIgnored()
{
    --g_ignoredDepth;
}

bool KAVKeyInputIgnored::active()
{
    return g_ignoredDepth > 0;
}
