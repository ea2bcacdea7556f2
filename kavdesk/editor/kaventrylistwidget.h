#pragma once
// The content of the report-list dock: every report of the open diary, newest number first.
// The row that becomes current is shown by the report editor (connectReportEditor), moves the
// calendar to the report's date and tells the main window whether the report is finished. A
// right click opens a pie menu of seven commands for the current report; the list hands each
// command on as a signal, and offers only the commands whose signal someone receives.
#include "kavreporteditorservice.h"

#include <QDate>
#include <QWidget>

#include <memory>

class KAVAllEntryTableModel;
class KAVEntryWidget;
class KAVTableView;
namespace Ui {
class KAVEntryListWidgetClass;
}
class KAVDocument;
class OvxPieMenu;

class KAVEntryListWidget : public KAVEntryListView
{
    Q_OBJECT
public:
    // The pie menu's items, in their order.
    enum PieItem {
        PieAlterNumber = 0,
        PiePrint,
        PiePdf,
        PieCopy,
        PieDelete,
        PieMail,
        PieChangeUID,
        PieItemCount
    };

    explicit KAVEntryListWidget(QWidget *parent = nullptr);
    ~KAVEntryListWidget() override;

    KAVTableView *tableView() const;
    OvxPieMenu *pieMenu() const { return m_pieMenu; }
    KAVAllEntryTableModel *reportModel() const { return m_model; }
    // The report editor shows the report of the row that becomes current, with the grid layouts
    // of the report left and entered; the list selects the rows the editor names and follows the
    // report it shows.
    void connectReportEditor(KAVEntryWidget *editor);

    // Its signals (the pie commands, the date and the finished state of the current report)
    // are KAVEntryListView's.
public slots:
    void slotDocumentOpened(KAVDocument *document) override;
    void slotDocumentClosed(KAVDocument *document) override;
    // Shows the author column while at least one report has an author.
    void slotShowUserIds(KAVDocument *document) override;
    // The report editor shows another report (also after finishing, a new report, a copy or a
    // jump from the calendar): tells whether it is finished, as a change of the list's row does.
    void slot_entryWidget_currentRowChanged(int row);
    void rowChanged(const QModelIndex &actIndex, const QModelIndex &prevIndex);

signals:
    // A change of the current report, always in this order: the id of the report left (0 for
    // none), the row to show, the id of the report entered.
    void reportLeft(int reportId);
    void reportChosen(int row);
    void reportEntered(int reportId);

private slots:
    // The list's own table moved its current row: the current report's finished state.
    void tableRowChanged(int current, int previous);
    void announceClickedFirstRow(const QModelIndex &index);
    // Writing the reports reads them again, which leaves the table without a current row; the
    // report that was current stays current, so that the next click or arrow key changes it.
    void rememberCurrentRow();
    void restoreCurrentRow();
    void display_piemenu(const QModelIndex &index);
    void slotEntryAlterNumber();
    void slotEntryPrint();
    void slotEntryPdf();
    void slotEntryCopy();
    void slotEntryDelete();
    void slotEntryMail();
    void slotEntryChangeUID();

private:
    // Shows number, inspection date and (with authors) the author, with their widths.
    void showColumns(bool authors);
    void moveAuthorAfterNumber();
    QVariant reportId(int row) const;
    bool isLocked(int row) const;
    // reportLeft, reportChosen, the new date, reportEntered; always in this order.
    void announceReportChange(const QVariant &leftReportId, int gotoRow);
    void emitPieCommand(int item);
    void emitPieSignal(int item, int row);
    // Someone carries out the item's command.
    bool isPieCommandReceived(int item) const;

    std::unique_ptr<Ui::KAVEntryListWidgetClass> ui;
    KAVAllEntryTableModel *m_model = nullptr;
    OvxPieMenu *m_pieMenu = nullptr;
    int m_pieRow = -1;
    int m_currentRow = -1;
    int m_previousRow = -1;
    int m_reportBeforeReset = 0;
    bool m_rowChangePending = false;
};
