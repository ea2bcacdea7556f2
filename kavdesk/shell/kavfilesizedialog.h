#pragma once
// The notice shown when an opened diary is larger than the set size, with the choice not to
// show it again for this file. OK asks for the follow-up file.
#include <QDialog>

class QCheckBox;

class KAVFileSizeDialog : public QDialog
{
    Q_OBJECT
public:
    KAVFileSizeDialog(QWidget *parent, const QString &message);

    // Both stay false until a button closed the dialog.
    bool isDontShowAgainChecked() const { return m_dontShowAgain; }
    bool wasOkClicked() const { return m_okClicked; }

public slots:
    void ok_clicked();
    void cancel_clicked();

private:
    QCheckBox *m_checkBox = nullptr;
    bool m_dontShowAgain = false;
    bool m_okClicked = false;
};
