#include "dialogrunner.h"

#include <QDialog>

namespace ovx {

namespace {
DialogRunner &runner()
{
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

void setDialogRunner(DialogRunner r)
{
    runner() = std::move(r);
}

} // namespace ovx
