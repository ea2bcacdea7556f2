#pragma once
// "Einstellungen speichern/laden": saves the user's settings into a settings exchange file,
// loads one, or restores one of the automatic settings backups.
#include <QDialog>

class QRadioButton;

class KAVExchangeSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KAVExchangeSettingsDialog(QWidget *parent);

    // Asks for the file name and writes the file; a failed write is told. False when nothing
    // was written.
    bool askSaveFileName();

public slots:
    // Runs the chosen option; the dialog closes only when it succeeded.
    void accept_clicked();

private:
    QRadioButton *m_save;
    QRadioButton *m_load;
    QRadioButton *m_restore;
};
