#pragma once
// Second step of the address-file import: one table row per file column with the shown
// record's text and a chooser of the company field it fills (each field belongs to one column
// only), browsing through the records, and the import of every record from the chosen first
// line as a new company, texts cut to the column widths.
#include <QComboBox>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <QVector>

class QLabel;
class QPushButton;
class QTableWidget;
class WOXCompanyImportFieldAssignDialog;
class WOXProject;

// The field chooser of one file column; a choice wins over the same choice elsewhere when the
// focus leaves it, and a field already taken shows blue.
class WOXCompanyImportFieldAssignComboBox : public QComboBox
{
    Q_OBJECT
public:
    WOXCompanyImportFieldAssignComboBox(QTableWidget *table, WOXCompanyImportFieldAssignDialog *dialog);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QTableWidget *m_table;
    WOXCompanyImportFieldAssignDialog *m_dialog;
};

class WOXCompanyImportFieldAssignDialog : public QDialog
{
    Q_OBJECT
public:
    // The company fields in the order of the chooser's items 1 to 11.
    struct Field {
        const char *column;
        int width;
    };
    static const Field &field(int item);
    static constexpr int FieldCount = 11;

    WOXCompanyImportFieldAssignDialog(WOXProject *project, const QList<QStringList> &records, int columnCount,
                                      int firstRecord, QWidget *parent = nullptr);

    WOXCompanyImportFieldAssignComboBox *chooser(int column) const;
    int currentRecord() const { return m_currentRecord; }
    bool isAssigned(int item) const { return m_assigned.value(item); }

    // The chooser's choice made unique: every other chooser at the same item goes back to none.
    void claimItem(WOXCompanyImportFieldAssignComboBox *owner);
    // The assigned flags from the choosers, and the item colours in every list.
    void updateAssignedFlags();

private slots:
    void slot_pbFirstRecord_clicked();
    void slot_pbNextRecord_clicked();
    void slot_pbPrevRecord_clicked();
    void slot_pbImport_clicked();
    void slot_pbCancel_clicked();

private:
    void showRecord(int index);
    void setHelpToolTips();

    WOXProject *m_project;
    QList<QStringList> m_records;
    int m_columnCount;
    int m_firstRecord;
    int m_currentRecord = 0;
    QString m_recordLabelFormat;
    QVector<bool> m_assigned;
    QLabel *m_lblActRowIdx;
    QTableWidget *m_table;
    QPushButton *m_pbFirstRecord;
    QPushButton *m_pbPrevRecord;
    QPushButton *m_pbNextRecord;
    QPushButton *m_pbImport;
    QPushButton *m_pbCancel;
};
