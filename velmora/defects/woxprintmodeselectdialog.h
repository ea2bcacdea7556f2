#pragma once
// "Druckformat wählen": picks the compact or the detailed defect list and opens its print
// preview at once, with the filter, sort and print options stored last, without showing the
// filter dialog.
#include "woxdefecthost.h"

#include <QDialog>

class QPushButton;
class WOXProject;

class WOXPrintModeSelectDialog : public QDialog
{
    Q_OBJECT
public:
    WOXPrintModeSelectDialog(WOXProject *project, QWidget *parent = nullptr);

    void updateHelpTooltips();

private slots:
    void pbPrintModeShort_clicked();
    void pbPrintModeLong_clicked();

private:
    void preview(WOXDefectListLayout layout);

    WOXProject *m_project;
    QPushButton *m_cancel;
    QPushButton *m_short;
    QPushButton *m_long;
};
