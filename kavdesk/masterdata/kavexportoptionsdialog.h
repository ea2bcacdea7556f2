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
    // The current field moved into the export, out of it, up or down in its order.
    void addField();
    void removeField();
    void moveFieldUp();
    void moveFieldDown();
    void takeOptions();

private:
    std::unique_ptr<Ui::KavExportoptionsDialogClass> ui;
    KAVDocument *m_document;
    QChar m_separator = QLatin1Char(';');
    int m_lists = 3;
    QStringList m_columns;
};
