/*
 * Sends modal dialogs through the installed runner or, while that is empty, through their normal
 * exec, and returns the result code; the colour chooser takes the same path.
 */
#include "dialogrunner.h"

#include <QColorDialog>
#include <QDialog>

namespace ovx {

namespace {
DialogRunner &runner()
{
    // Created on first use, so it is ready however early a runner is set.
    static DialogRunner r;
    return r;
}
} // namespace

int execDialog(QDialog *dialog)
{
    if (runner())
        return runner()(dialog);
    return dialog->exec();
}

int execDialog(QDialog *dialog, const std::function<int()> &modal)
{
    if (runner())
        return runner()(dialog);
    return modal();
}

QColor chooseColor(QWidget *parent, const QColor &initial, const QString &title)
{
    QColorDialog dialog(initial, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (execDialog(&dialog) != QDialog::Accepted)
        return QColor();
    return dialog.currentColor();
}

void setDialogRunner(DialogRunner r)
{
    runner() = std::move(r);
}

} // namespace ovx
