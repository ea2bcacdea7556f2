#pragma once
// The dialog "Statusverwaltung": the project's status table in a grid, where the user edits
// texts and colours, adds user statuses, restores the eight standard statuses and removes all
// user statuses; defects whose status goes lose it (status 0).
#include <QDialog>

class QPushButton;
class WOXProject;
class WOXSqlTableModel;
class WOXTableView;

class WOXStatusDialog : public QDialog
{
    Q_OBJECT
public:
    WOXStatusDialog(WOXProject *project, QWidget *parent = nullptr);

    // Columns, widths, the id order and the stored geometry; called by the opener.
    void loadStatusTable();
    WOXTableView *grid() const { return m_grid; }

public slots:
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void restoreDefaultStatuses();
    void removeUserStatuses();
    void storeAndClose();
    void slotScroll2Row(int row, int column);
    void slotReselectRows(int firstRow, int count);
    void saveResizedSizes(int logicalIndex, int oldSize, int newSize);
    void slotAddStatus();
    void slotColorEditor(const QModelIndex &index);
    void slotSaveSelectionBeforeSorting(int logicalIndex, Qt::SortOrder order);
    void slotRestoreSelectionAfterSorting(int logicalIndex);

private:
    void fitColumns();
    void focusFirstRow();
    void storeGeometry();

    WOXProject *m_project;
    WOXSqlTableModel *m_statusModel;
    int m_selectedIdBeforeSort = -1;
    bool m_helpTipShown = false;
    WOXTableView *m_grid;
    QPushButton *m_pbDefaultStatus;
    QPushButton *m_pbRemoveUserStatus;
    QPushButton *m_pbClose;
};
