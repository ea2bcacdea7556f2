#pragma once
// Second step of the address-file import: one row per file column with the shown record's text
// and a combo box that assigns it a company field (each field to one column only), browsing
// through the records, and the target: the persons, the trades and firms, or both lists chosen
// record by record in the third step.
#include <QComboBox>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>

class KAVDocument;
class QTableWidget;

namespace Ui {
class KAVCompanyImportSelectDialog;
}

class KAVCompanyImportSelectDialog;

// The assignment combo box of one file column: its choice wins over the same choice elsewhere
// when the focus leaves it.
class KAVCompanyImportSelectComboBox : public QComboBox
{
    Q_OBJECT
public:
    KAVCompanyImportSelectComboBox(QTableWidget *table, KAVCompanyImportSelectDialog *dialog, int row);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QTableWidget *m_table;
    KAVCompanyImportSelectDialog *m_dialog;
};

class KAVCompanyImportSelectDialog : public QDialog
{
    Q_OBJECT
public:
    enum Target { PersonsList = 1, TradesList = 2, BothLists = 3 };

    KAVCompanyImportSelectDialog(KAVDocument *document, const QList<QStringList> &records, int columnCount,
                                 int firstRecord, QWidget *parent = nullptr);
    ~KAVCompanyImportSelectDialog() override;

    int target() const { return m_target; }
    int shownRecord() const { return m_shownRecord; }
    // The combo box of a file column.
    KAVCompanyImportSelectComboBox *comboBox(int column) const;
    // Field number -> file column of every assigned column (a later row wins).
    QMap<int, int> fieldMap() const;

    // Kept unique: every other combo box showing the entry goes back to "nicht zuordnen".
    void claimEntry(KAVCompanyImportSelectComboBox *owner);
    // The entries chosen in some combo box, and their colour in every list.
    void updateAssignedFields();
    bool isEntryAssigned(int entry) const { return m_assigned.value(entry); }

private slots:
    void slot_pbFirstRecord_clicked();
    void slot_pbNextRecord_clicked();
    void slot_pbPrevRecord_clicked();
    void slot_pbCancel_clicked();
    void slot_pbImport_clicked();
    void slot_rbCompany1_clicked();
    void slot_rbCompany2_clicked();
    void slot_rbAssignRecords_clicked();

private:
    void showRecord(int record);
    void fillFieldCombos();
    void relabelTypeEntry();
    void setTarget(int target, const QString &importText);
    void updateFieldColors();

    std::unique_ptr<Ui::KAVCompanyImportSelectDialog> ui;
    KAVDocument *m_document;
    QList<QStringList> m_records;
    int m_columnCount;
    int m_firstRecord;
    int m_shownRecord = 0;
    QString m_recordLabel;
    int m_target = TradesList;
    QMap<int, bool> m_assigned;
};
