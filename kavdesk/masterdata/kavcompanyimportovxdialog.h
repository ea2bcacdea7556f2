#pragma once
// Persons and trades/firms from the company lists of another diary file: the file is read once,
// read-only, into two check tables, and the checked rows are appended to the open diary's lists.
#include "ovxcompanyimportresult.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>

class KAVDocument;
class QTableWidget;

namespace Ui {
class KAVCompanyImportOvxDialog;
}

class KAVCompanyImportOvxDialog : public QDialog
{
    Q_OBJECT
public:
    KAVCompanyImportOvxDialog(KAVDocument *document, QWidget *parent = nullptr);
    ~KAVCompanyImportOvxDialog() override;

    // Reads both lists of the diary file and shows them.
    ovx::CompanyImportResult openImportDatabase(const QString &fileName);

    // True (the default): the import writes both lists in one transaction. False: the rows stay
    // pending in the lists for the caller to write.

    QTableWidget *personsTable() const;
    QTableWidget *companiesTable() const;

private slots:
    void slot_pbSelectAllPersons_clicked();
    void slot_pbClearPersonSelection_clicked();
    void slot_pbSelectAllCompanies_clicked();
    void slot_pbClearCompanySelection_clicked();
    void slot_pbImport_clicked();
    void slot_pbCancel_clicked();

private:
    // False after the user declined to read a diary that someone else has open.
    bool acceptLockFile(const QString &fileName);
    bool checkCompanyTable(const QString &connection);
    bool readCompanyList(const QString &connection, int category, QList<QStringList> &rows);
    void fillTable(QTableWidget *table, const QList<QStringList> &rows, bool persons);
    static void setAllChecked(QTableWidget *table, bool checked);
    static QList<int> checkedRows(QTableWidget *table);

    std::unique_ptr<Ui::KAVCompanyImportOvxDialog> ui;
    KAVDocument *m_document;
    QList<QStringList> m_persons;
    QList<QStringList> m_companies;
    bool m_noPosColumn = false;
};
