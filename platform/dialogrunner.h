#pragma once
// Modal dialogs of our own run through one seam, so tests drive them without exec().
#include <functional>

class QColor;
class QDialog;
class QString;
class QWidget;

namespace ovx {

using DialogRunner = std::function<int(QDialog *)>;

// Runs the dialog modally (QDialog::exec) or through the runner a test installed.
int execDialog(QDialog *dialog);
// The same for a dialog whose own exec override prepares the run: modal runs the base class's
// exec when no runner is installed.
int execDialog(QDialog *dialog, const std::function<int()> &modal);
// The standard colour chooser with that title (an empty one keeps Qt's own, in the program's
// language), run through execDialog; an invalid colour when it was cancelled.
QColor chooseColor(QWidget *parent, const QColor &initial, const QString &title);
// Replaces exec() for every dialog run through execDialog; an empty runner restores exec().
void setDialogRunner(DialogRunner runner);

} // namespace ovx
