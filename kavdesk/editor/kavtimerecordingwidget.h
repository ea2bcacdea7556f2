#pragma once
// The time recording of one workforce row of a report: a grid of its groups of persons with
// count, kind, working time, breaks and man-hours (computed from the times, or typed), the total
// under it, OK and Cancel. OK keeps the rows pending in the report's time-recording model, to be
// written or discarded with the report and its workforce rows, and leaves the results (persons,
// man-hours, kinds) for the caller; Cancel and closing put the rows back as they were before the
// dialog, after asking. The grid shows the report's time-recording model through a filter on
// the workforce row, in the order of pos.
#include "kavsqltablemodel.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

#include <memory>

class KAVDocument;
class KAVTableView;
class QSortFilterProxyModel;
namespace Ui {
class KAVTimeRecordingWidgetClass;
}

class KAVTimeRecordingWidget : public QDialog
{
    Q_OBJECT
public:
    explicit KAVTimeRecordingWidget(QWidget *parent = nullptr);
    ~KAVTimeRecordingWidget() override;

    void setDocument(KAVDocument *document) { m_document = document; }
    void setModel(KAVSqlTableModel *model) { m_model = model; }
    void setEntryId(int entryId) { m_entryId = entryId; }
    void setWorkforceId(int workforceId) { m_workforceId = workforceId; }
    // The report is finished: the rows are shown read-only and only OK is offered (also set
    // when the report's row says so).
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // Sets the dialog up for its report and workforce row and runs it modally (through the
    // dialog seam); 1 for OK, 0 for Cancel, closing or a missing document or report.
    int run();
    // The set-up of run without running; false without a document or report.
    bool prepare();

    // Results, valid after OK.
    int personCount() const { return m_personCount; }
    double totalHours() const { return m_totalHours; }
    bool hasValidTotal() const { return m_totalValid; }
    QString personTypes() const { return m_personTypes; }
    bool isModified() const { return m_modified; }
    bool isReadOnly() const { return m_readOnly; }
    KAVTableView *tableView() const;

public slots:
    // A time or the breaks of a row were edited (cleared: the time was emptied).
    void slotUpdateHours(const QModelIndex &index, bool cleared);
    // The hours of a row were typed.
    void slotHoursChangedByUser(const QModelIndex &index);
    void slotCalculateTotalHours();
    void dataChangedHandler(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void slotRowCountChanged(int oldCount, int newCount);
    void slot_addButtonClicked();
    void slot_removeButtonClicked();
    void saveResizedSizes(int logicalIndex, int oldSize, int newSize);
    // Drops every change not written (after asking when there are any) and closes.
    void reject() override;

private slots:
    // OK: keeps the rows (pending until the report is written) and their totals.
    void takeRows();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The model row of an index of the grid or of the model; -1 for another row.
    int modelRow(const QModelIndex &index) const;
    // Puts the workforce row's time recording back as it was when the dialog was set up.
    void restoreRows();
    void showNormalState();
    void storeSizes();
    void applySizes();
    bool restoreSettings();
    void saveSettings();
    void fitColumns();

    std::unique_ptr<Ui::KAVTimeRecordingWidgetClass> ui;
    KAVDocument *m_document = nullptr;
    KAVSqlTableModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    // The pending rows of the workforce row before the dialog; whether they are to be put back.
    QVector<KAVSqlTableModel::PendingRow> m_rowsBefore;
    bool m_restorePending = false;
    int m_entryId = 0;
    int m_workforceId = 0;
    bool m_readOnly = false;
    bool m_modified = false;
    int m_personCount = 0;
    double m_totalHours = 0.0;
    bool m_totalValid = false;
    QString m_personTypes;
    bool m_rulesPending = false;
    QList<int> m_columnWidths;
    QList<int> m_rowHeights;
};
