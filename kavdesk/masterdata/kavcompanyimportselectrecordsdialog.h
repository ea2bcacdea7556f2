#pragma once
// Third step of the address-file import: the records to import with their assigned fields, one
// target per record (the persons, the trades and firms, or none), then both lists in one go.
// "Zurück" returns to the column assignment.
#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>

class KAVDocument;
class QComboBox;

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

    void setWritesLists(bool writes) { m_writesLists = writes; }
    // The dialog was left with "Zurück".
    bool backFlag() const { return m_back; }
    // The target combo box of a table row.
    QComboBox *targetBox(int row) const;

private slots:
    void slot_pbSelectAll2Company1_clicked();
    void slot_pbSelectAll2Company2_clicked();
    void slot_pbClearSelection_clicked();
    void slot_pbBack_clicked();
    void slot_pbImport_clicked();
    void slot_pbCancel_clicked();
    void slot_comboboxIndex_changed(int index);

private:
    void setAllTargets(int entry);

    std::unique_ptr<Ui::KAVCompanyImportSelectRecordsDialog> ui;
    KAVDocument *m_document;
    QMap<int, int> m_fieldMap;
    QList<QStringList> m_records;
    int m_firstRecord;
    bool m_back = false;
    int m_rowCount;
    bool m_writesLists = true;
};
