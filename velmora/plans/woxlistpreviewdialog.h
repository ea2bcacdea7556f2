#pragma once
// Ground of the dialogs that list rows of a project table beside a preview of the selected
// row's picture (plans, photos of a defect): the table's set-up, the selection kept across a
// sort, column widths fitted to the table, the rows chosen for an operation, the help tool
// tips of the table and the preview, and the geometry kept in the settings.
#include "ovxcolumnwidth.h"

#include <QDialog>
#include <QList>
#include <QString>

class QGraphicsView;
class WOXProject;
class WOXSqlTableModel;
class WOXTableView;

class WOXListPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    WOXTableView *table() const { return m_table; }
    QGraphicsView *preview() const { return m_preview; }

public slots:
    // Takes the current widths while the user drags a header section.
    void saveResizedSizes(int logicalIndex, int oldSize, int newSize);
    // Makes the row current and selected, centred, and clears the preview.
    void slotScroll2Row(int row, int col);
    void slotSaveSelectionBeforeSorting(int logicalIndex, Qt::SortOrder order);
    void slotRestoreSelectionAfterSorting(int logicalIndex);
    // Selects rows row ... row + cnt - 1 and shows the first one's picture.
    virtual void slotReselectRows(int row, int cnt) = 0;
    // The removal of the selected rows, which the remove button and the Delete key start: asks
    // (askRowRemoval), then from the last row up removes each record with what belongs to it
    // (removeRecord), the model written after each, and shows the remembered row again.
    void removeSelectedRows();

protected:
    WOXListPreviewDialog(WOXProject *project, WOXSqlTableModel *model, const QString &geometryKey, QWidget *parent);

    // Binds the table and the preview of the form: model, header, editing, selection, the
    // connections and the event filters; tableHelp and previewHelp are the help texts, shown
    // once per entry of the pointer (the table's only when tableTipOnce is set).
    void setUpTableAndPreview(WOXTableView *table, QGraphicsView *preview, int tableHelp, int previewHelp,
                              bool tableTipOnce);
    // Hides every column but the given ones; the stored widths, else the width rules of
    // (field, rule, width).
    struct WidthRule {
        const char *field;
        ovx::ColumnWidth rule;
        int width;
    };
    void showColumns(const QList<WidthRule> &rules);
    void restoreStoredGeometry();
    // The distinct rows of the selection, ascending.
    QList<int> selectedRows() const;
    // The ids of those rows, from the last row up, for a removal that keeps the rows above.
    QList<int> idsFromLastRow(const QList<int> &rows) const;
    // Asks to remove the chosen rows: one text for a single row, one with %1 for several.
    bool confirmRemoval(int count, const QString &oneTitle, const QString &oneText, const QString &manyTitle,
                        const QString &manyText);
    // Makes the row current, selected and shown, with the focus on its second column.
    void showRow(int row);
    // After a removal: the model written, the remembered row current, then the first row shown.
    void showFirstRowAfterRemoval(int rememberedRow);
    // Scales the column widths to the table's width, once it was painted.
    void fitColumns();
    // Makes the row current and selected and centres it.
    void focusRow(int row);
    // Back to normal size, geometry stored, model submitted; column widths too when asked.
    void storeOnClose(bool withColumnWidths);
    // Rows row ... row + cnt - 1 selected.
    void selectRows(int row, int cnt);

    virtual void clearPreview() = 0;
    // Whether the chosen rows go (the question of the removal).
    virtual bool askRowRemoval(const QList<int> &rows) = 0;
    // Removes what belongs to the row's record before the row goes; false keeps the row.
    virtual bool removeRecord(int row) = 0;
    // After the removal, before the remembered row is shown.
    virtual void rowsRemoved() = 0;

    // The close box stores the geometry and writes the model; Delete removes.
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    WOXProject *m_project;
    WOXSqlTableModel *m_model;

private:
    QString m_geometryKey;
    WOXTableView *m_table = nullptr;
    QGraphicsView *m_preview = nullptr;
    int m_tableHelp = -1;
    bool m_tableTipOnce = false;
    int m_previewHelp = -1;
    bool m_tableTipShown = false;
    bool m_previewTipShown = false;
    QList<int> m_savedSelection;
};
