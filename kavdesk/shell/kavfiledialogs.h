#pragma once
// The suffix of a name chosen in a file dialog.
#include <QString>

class QWidget;

// The chosen path with "." and the suffix appended unless it has that suffix (in any case, or
// as written); when a regular file of the appended name exists the user is asked whether to
// replace it: empty if not.
QString fileDialogPathWithSuffix(QWidget *parent, const QString &title, const QString &path, const QString &suffix,
                                 Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
