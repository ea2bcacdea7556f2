#pragma once
// A button inside a dialog whose work needs what the dialog holds pending written first (a
// company import, a printout of the stored data): the dialog's Cancel can no longer take the
// changes back afterwards, so the user is asked before they are written.
#include <QCoreApplication>

class QWidget;

class OvxPendingChanges
{
    Q_DECLARE_TR_FUNCTIONS(OvxPendingChanges)
public:
    enum class Use { Import, Print };
    // Asks over the dialog whether its pending changes may be written now for the use; true on
    // Yes, false on No or when the box was closed (nothing may be written then).
    static bool agreeToWrite(QWidget *dialog, Use use);
};
