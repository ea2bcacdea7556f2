#pragma once
// The progress window of a diary import: the project's progress dialog with a button
// "Abbrechen" below the step line. The window is modal for the whole program while the import
// runs; the import asks wasCancelled() whenever it lets the event loop run and then undoes
// everything it did.
#include "woxprogressdialog.h"

class QPushButton;

class WOXImportProgressDialog : public WOXProgressDialog
{
    Q_OBJECT
public:
    WOXImportProgressDialog(QWidget *parent, const QString &description, const QString &stepText, int minimum,
                            int maximum, int value);

    bool wasCancelled() const { return m_cancelled; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void reject() override;

private:
    void cancel();

    QPushButton *m_cancel;
    bool m_cancelled = false;
};
