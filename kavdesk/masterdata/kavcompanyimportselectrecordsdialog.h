#pragma once
// Third step of the address-file import: the records to import with their assigned fields, one
// target per record (the persons, the trades and firms, or none), then both lists in one go.
// "Zurück" returns to the column assignment. The target column is edited with a combo box
// opened on the cell, so a file of any size fills the table at once.
#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>

class KAVDocument;

namespace Ui {
class KAVCompanyImportSelectRecordsDialog;
}

class KAVCompanyImportSelectRecordsDialog : public QDialog
{
    Q_OBJECT
public:
    KAVCompanyImportSelectRecordsDialog(KAVDocument *document, const QMap<int, int> &fieldMap,
                                        const QList<QStringList> &records, int firstRecord, QWidget *parent = nullptr);
    ~KAVCompanyImportSelectRecordsDialog() override;

    // The dialog was left with "Zurück".
    bool backFlag() const { return m_back; }
    // The target of a table row: 0 none, 1 the persons, 2 the trades and firms.
    int target(int row) const;
    void setTarget(int row, int entry);

private slots:
    void slot_pbSelectAll2Company1_clicked();
    void slot_pbSelectAll2Company2_clicked();
    void slot_pbClearSelection_clicked();
    void slot_pbBack_clicked();
    void slot_pbImport_clicked();
    void slot_pbCancel_clicked();

private:
    void setAllTargets(int entry);

    std::unique_ptr<Ui::KAVCompanyImportSelectRecordsDialog> ui;
    KAVDocument *m_document;
    QMap<int, int> m_fieldMap;
    QList<QStringList> m_records;
    int m_firstRecord;
    bool m_back = false;
    int m_rowCount;
};
