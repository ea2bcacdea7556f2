#pragma once
// "Ausgabe wählen": whether a list goes to the printer or into a PDF file and, for lists with
// two halves, whether the halves are separated by a page break (remembered in
// OutputSelectDialog/checkboxState).
#include <QDialog>

class QCheckBox;
class QPushButton;

class KAVOutputSelectDialog : public QDialog
{
    Q_OBJECT
public:
    KAVOutputSelectDialog(const QIcon &windowIcon, bool showCheckBox, QWidget *parent);

    // 0 printer, 1 PDF file; read after an accepted run.
    int outputChoice = 0;
    bool separateLists() const;

    QPushButton *printButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QCheckBox *checkBox = nullptr;

private slots:
    void btnPrint_clicked();
    void btnPdfOutput_clicked();

private:
    void choose(int choice);
};
