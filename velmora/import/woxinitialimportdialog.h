#pragma once
// The confirmation before the initial import of a diary document; it also asks whether the
// project shall import automatically whenever it is opened (new records only, or updates too).
#include "woxprojectmeta.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class WOXInitialImportDialog : public QDialog
{
    Q_OBJECT
public:
    WOXInitialImportDialog(const QString &text, QWidget *parent);

    QCheckBox *automaticImportCheckBox() const { return m_automatic; }
    QCheckBox *updateImportCheckBox() const { return m_updates; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    // The automatic import the choice stands for; off when neither box is ticked (the stored
    // choice then stays).
    WOXAutomaticImport chosenImport() const;

private slots:
    void slotAutomaticImportStateChanged(int state);

private:
    QLabel *m_label;
    QCheckBox *m_automatic;
    QCheckBox *m_updates;
    QPushButton *m_cancel;
    QPushButton *m_ok;
};
