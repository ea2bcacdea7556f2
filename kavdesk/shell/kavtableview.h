#pragma once
// The one grid widget of kavdesk: a table view over a KAVSqlTableModel (directly or through a
// proxy model) with add, remove and enlarge buttons beside its scroll bar, a hint over an empty
// table, column widths from per-column rules, what the report list and the report editor tell
// their grids (select a row, follow the editable state, keep column widths and row heights per
// report) and the mouse hooks of the report editor's grids. The owner adds rows; the view only asks for them.
// Topics: kavtableview.cpp (construction, events, mouse, rows), kavtableview_layout.cpp
// (row heights, width rules, geometry per report), kavtableview_commands.cpp (remove,
// enlarge, sort, drag).
#include "ovxcolumnwidth.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QTableView>

#include <functional>

class KAVSqlTableModel;
class QDrag;
class QLabel;
class QToolButton;

class KAVTableView : public QTableView
{
    Q_OBJECT
public:
    struct WidthRule {
        ovx::ColumnWidth mode = ovx::ColumnWidth::HeaderMinimum;
        int value = 0;
    };

    explicit KAVTableView(QWidget *parent = nullptr);
    ~KAVTableView() override;

    // Installs the model's cell editor (tab index from the enclosing tab widget; 1 for the time
    // recording) and clears the width rules.
    void setModel(QAbstractItemModel *model) override;
    // The table model under the view: its model, or the source of its proxy model; else null.
    KAVSqlTableModel *tableModel() const;
    // The table name of the table model; empty without one.
    QString tableName() const;

    void hideAllColumns();
    // Field names that the table model lacks are ignored.
    void setColumnHiddenByName(const QString &field, bool hidden);
    // Stores the rule of the field's column; it applies with adjustColumnWidths or the first
    // paint. A field the model lacks stores the rule under column -1, which never applies.
    void setColumnWidthByName(const QString &field, ovx::ColumnWidth mode, int value);
    void adjustColumnWidths();
    // The width the view takes beside its columns (header, scroll bar, frame, margin).
    int widthBesideColumns() const;
    // A company list's width rules: the stored pixel widths of type to email
    // ("Geometries/ProjectData/Company1ColumnWidths" or "...Company2ColumnWidths"), else, also
    // for a stored list with fewer than eleven entries, 10 % of the rest for company and 9 % for
    // each other column, every column at least as wide as its header and its values (the list
    // scrolls sideways where the view is narrower), shared again whenever the view's width
    // changes. Nothing for a view of another table.
    void applyCompanyRules();
    // The list's key holds stored widths.
    bool hasStoredCompanyWidths() const;
    const QMap<int, WidthRule> &widthRules() const { return m_widthRules; }
    void setWidthRules(const QMap<int, WidthRule> &rules) { m_widthRules = rules; }
    // The field's column; -1 without a table model.
    int columnIndex(const char *field) const;

    // All three buttons and the cell editor's editable flag.
    void setButtonsEnabled(bool enabled);
    void setAddButtonVisible(bool visible);
    void setRemoveButtonVisible(bool visible);
    void setEnlargeButtonVisible(bool visible);
    // False: the remove button only emits signalButtonDeleteClicked (the enlarged copy).
    void setRemovesRowsItself(bool removes) { m_removesRowsItself = removes; }
    bool removesRowsItself() const { return m_removesRowsItself; }
    // Cleared by the owner when it points the view at another report; saving the geometry of a
    // report needs a paint since then.
    void setGeometryValid(bool valid) { m_geometryValid = valid; }
    // Makes row current and selected (column 4 of the table model), without emitting
    // currentRowChanged; the view takes the keyboard focus whenever the row is there.
    void selectRowById(int row);
    // The same without taking the focus: a row that stays current while the model is read again.
    void keepRowCurrent(int row);
    // Stores the column widths and row heights under a report's id, once the view was painted;
    // restoring sets those stored for it, when there are any.
    void saveLayoutOfReport(int reportId);
    void restoreLayoutOfReport(int reportId);
    void setSortIndicator(int column, Qt::SortOrder order);
    // Enables sorting as QTableView does, but a change of the sort indicator sorts through
    // sortByColumn (beforeSorting, submit, re-selection) instead of sorting the model directly.
    void setSortingEnabled(bool enable);
    // Sets the sort indicator and sorts as a click on the header does.
    void sortByColumn(int column, Qt::SortOrder order);

    // Row height at a display scale: 17 pixels strictly between 0.9 and 1.1, else the whole
    // part of scale x 17 + 2.
    static int rowHeightForScale(float scale);
    // Section sizes that the rules give the visible columns (hidden[i] for column i): fixed
    // columns their width, columns with mode 1 or without a rule the minimum section size, then
    // every mode-2 column its percentage of what those left of available (truncated).
    static QMap<int, int> ruledWidths(const QVector<bool> &hidden, const QMap<int, WidthRule> &rules, int available,
                                      int minimumSection);

    // Runs a drag the view started; tests replace it. Returns the action the drop took.
    using DragRunner = std::function<Qt::DropAction(QDrag *drag, Qt::DropActions supported, Qt::DropAction preferred)>;
    static void setDragRunner(DragRunner runner);

    using QTableView::edit;

signals:
    // The current index moved to another row (-1: none), not when selectRowById moved it.
    void currentRowChanged(int current, int previous);
    void right_mouse_btn_signal(const QModelIndex &index);
    void mouseClick4TimeRecording(int row, int workforceID, int entryID);
    // The second argument carries the defect's id.
    void mouseClick4DeficienyImageDialog(int row, int workforceID, int entryID);
    void signalButtonAddClicked();
    void signalButtonDeleteClicked();
    void beforeSorting();

public slots:
    void slotButtonAddClicked();
    // Asks, removes the first selected row with its linked data (pending until the owner
    // submits) and emits signalButtonDeleteClicked.
    void slotButtonDeleteClicked();
    void slotSetItemFocus(int row, int col);
    bool eventFilter(QObject *obj, QEvent *event) override;

protected slots:
    void slotButtonBigviewClicked();
    // The header's sort indicator changes once sorting is enabled: submits, sorts and keeps
    // the current record selected.
    void sortByColumn(int column);
    virtual void rowCountChanged(int oldCount, int newCount);
    void slotHideMsgLabel();
    // Shows the rows in the display order of the table model (rows moved by a pending drop).
    void followRowOrder();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // A cell that opens a dialog (the workforce's person counts and man-hours: the time
    // recording; a defect's photo count: its photos) opens it on a click, Return, Enter or F2
    // only. A typed key starts nothing there: the cell takes no typed input and says so in a
    // tool tip, so that no key is lost to a dialog that comes up in between.
    void keyPressEvent(QKeyEvent *event) override;
    // Such a cell has no editor.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    // The model carries out a dropped move itself; after the drag nothing is cleared or removed.
    void startDrag(Qt::DropActions supportedActions) override;

private:
    enum class CellDialog { None, TimeRecording, DefectPhotos };
    CellDialog cellDialog(const QModelIndex &index) const;
    void openCellDialog(const QModelIndex &index);
    QToolButton *createButton(const QString &icon, const QString &toolTip);
    void centreHintLabel(int width);
    void updateHintLabel();
    void applyFirstPaintWidths();
    // The ruled widths with the sharing columns' parts given anew: their shares of what the
    // others leave of available, each at least its header's and its values' width.
    QMap<int, int> wholeValueWidths(const QMap<int, int> &ruled, int available) const;
    void saveGeometryOf(int reportId);
    void restoreGeometryOf(int reportId);
    // The documents database of the row could not be opened: told to the user, false.
    bool documentsDatabaseOpens(KAVSqlTableModel *model);
    void storeCompanySort(KAVSqlTableModel *model, int column);
    static bool isCurrentDefectModel(KAVSqlTableModel *model);

    QToolButton *m_addButton = nullptr;
    QToolButton *m_removeButton = nullptr;
    QToolButton *m_enlargeButton = nullptr;
    bool m_removesRowsItself = true;
    QMap<int, WidthRule> m_widthRules;
    // The shares of the rules go to columns at least as wide as their headers and values.
    bool m_valuesWhole = false;
    // The cell editor the view's current model made for it; the next model's replaces it.
    QPointer<QAbstractItemDelegate> m_ownDelegate;
    bool m_selectionInProgress = false;
    bool m_firstPaintDone = false;
    bool m_geometryValid = false;
    QHash<int, QHash<int, int>> m_rowHeights;
    QHash<int, QHash<int, int>> m_columnWidths;
    QLabel *m_hintLabel = nullptr;
    // The table model the view shows directly, whose row order it follows.
    QPointer<KAVSqlTableModel> m_orderModel;
};
