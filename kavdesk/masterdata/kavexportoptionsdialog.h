#pragma once
// The text export of the company lists: which lists, which fields in which order, and the
// separator; OK stores the choice in "exportoptions_companylist", asks for the file and writes it.
#include <QDialog>
#include <QList>

#include <memory>

class KAVDocument;

namespace Ui {
class KavExportoptionsDialogClass;
}

class KAVExportoptionsDialog : public QDialog
{
    Q_OBJECT
public:
    KAVExportoptionsDialog(KAVDocument *document, QWidget *parent = nullptr);
    ~KAVExportoptionsDialog() override;

    // Asks for the file and writes the chosen lists; true when a file was written.
    bool exportCompanyList();

private slots:
    void on_add_clicked();
    void on_substract_clicked();
    void on_up_clicked();
    void on_down_clicked();
    void on_ok_clicked();
    void on_cancel_clicked();
    void on_listWidgetAvail_itemDoubleClicked();
    void on_listWidgetSelected_itemDoubleClicked();

private:
    std::unique_ptr<Ui::KavExportoptionsDialogClass> ui;
    KAVDocument *m_document;
    QChar m_separator = QLatin1Char(';');
    int m_lists = 3;
    QStringList m_columns;
};
