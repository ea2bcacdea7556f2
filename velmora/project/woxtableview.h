#pragma once
// The grid of a project table: add, delete and copy buttons in the scroll-bar area, the hint
// "Doppelklick für neue Zeile" over an empty table, column widths kept in the settings per
// table, width rules, the selection kept across submits, and a delete that takes the dependent
// records along. Rows are told apart by their id: the selection kept across a submit and the
// delete question follow the record, not the row it stood in.
#include "ovxcolumnwidth.h"

#include <QMap>
#include <QModelIndex>
#include <QPair>
#include <QTableView>

class QLabel;
class QToolButton;
class WOXProject;
class WOXSqlTableModel;

class WOXTableView : public QTableView
{
    Q_OBJECT
public:
    explicit WOXTableView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    WOXSqlTableModel *sqlTableModel() const;

    void setAddButtonVisible(bool visible);
    void setDeleteButtonVisible(bool visible);
    void setCopyButtonVisible(bool visible);

    void hideAllColumns();
    void setColumnHiddenByName(const QString &field, bool hidden);
    // Width rule of a column; its width read as the rule says.
    void setColumnWidthByName(const QString &field, ovx::ColumnWidth rule, int width);
    // Fixed columns at their width (numbers and dates never below fittingWidth, headers whole),
    // the others sharing the rest, their headers whole as far as the rest has room, and their
    // values whole too where the rest has room for all of them (always, with
    // setValuesAlwaysWhole: the grid then scrolls sideways).
    void applyWidthRules();
    // Whether applyWidthRules is setting the widths (the sections' resizes are then no user's).
    bool applyingWidthRules() const { return m_applyingRules; }
    void setValuesAlwaysWhole(bool whole) { m_valuesAlwaysWhole = whole; }
    // The width the column's widest value needs as its cells draw it (the rows shown).
    int valuesWidth(int column) const;
    // The least width of a column of dates or defect numbers: every value whole, also of rows
    // not there yet; 0 for other columns (their texts are cut where room is short).
    int fittingWidth(int column) const;
    // The header's own width of a column.
    int headerWidth(int column) const;
    // Widths of the columns in the proportions given (0: hidden) over the available width, but
    // no column of numbers or dates below fittingWidth; with headersWhole no header cut while all
    // fit whole.
    QList<int> fittedWidths(const QList<int> &proportions, int available, bool headersWhole) const;
    // Set by the owner after it changed the width rules; the next paint applies them.
    bool columnRulesChanged = false;

    QList<int> columnList() const { return m_columnWidthList; }
    void setColumnList(const QList<int> &widths);
    void setupColumns();
    void applyColumnWidths();
    // "TableView/<table>/ColumnWidths"; for the defect table the key of the main window's format.
    QString columnWidthsKey() const;
    void saveColumnWidths();
    void restoreColumnWidths();
    bool firstPaintDone() const { return m_firstPaintDone; }

    void selectRowAndFocus(int row);
    // The id of the record a row of the grid shows (through a sort proxy), -1 for none.
    int idOfRow(int viewRow) const;
    // The grid row that shows the record with that id, -1 for none.
    int viewRowOfId(int id) const;

    // The defect table format the width key of table defect follows (1 short, 2 long).
    static void setDefectTableFormat(int format);
    static int defectTableFormat();

public slots:
    void slotAddButtonClicked();
    void slotDeleteButtonClicked();
    void slotCopyButtonClicked();
    void slotHideMsgLabel();
    void slotSetItemFocus(int row, int column);
    void slotStoreSelection();
    void slotResetSelection();

signals:
    void signalAddButtonClicked();
    void signalDeleteButtonClicked();
    void signalCopyButtonClicked();
    void mouseClickOnStatusColorField(const QModelIndex &index);
    // The area that shows the columns got another width (the table was resized, or its
    // vertical header came or went).
    void viewportWidthChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void placeHint();
    int m_viewportWidth = -1;
    bool m_applyingRules = false;
    bool m_valuesAlwaysWhole = false;
    // The text of the delete question for the chosen row of that table.
    QString deleteQuestion(WOXSqlTableModel *table, int sourceRow) const;
    // A company by its shown text, with the number of its defects and what becomes of them.
    QString companyDeleteQuestion(WOXProject *project, WOXSqlTableModel *companies, int sourceRow) const;

    QToolButton *m_addButton;
    QToolButton *m_deleteButton;
    QToolButton *m_copyButton;
    QLabel *m_hint;
    // Across a submit: the ids of the selected rows and of the current one, with their rows for
    // a grid without ids and for a record the submit removed (its neighbour takes its place).
    QList<int> m_storedRows;
    QList<int> m_storedIds;
    int m_storedCurrentId = -1;
    QModelIndex m_storedCurrentIndex;
    bool m_selectingByProgram = false;
    bool m_firstPaintDone = false;
    QList<int> m_columnWidthList;
    QMap<int, QPair<ovx::ColumnWidth, int>> m_widthRules;
};
