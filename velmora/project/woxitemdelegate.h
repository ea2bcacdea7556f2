#pragma once
// The cell editors of the grids over project tables. The table model gives each column that
// needs one an editor kind; the kind picks the editor (a line, a line with word completion, a
// date field, or none), how the cell fills it and how the value goes back. Every change also
// marks the edited row for the update import from the diary ("ostrel_data_modified" for defects
// and photos, "modified" for companies) and sets the project-modified flag (companies: the
// project's company-list-changed flag). It paints shaded cells and the photo count.
#include <QAbstractItemView>
#include <QMap>
#include <QPointer>
#include <QStyledItemDelegate>

class QLineEdit;
class QSqlTableModel;
class WOXSqlTableModel;

// The word completion of kind-2 cells (WOXCompleterLineEdit with a WOXCompleter); the word
// completion installs it. Without one such cells get a plain line edit.
class WOXCellCompletion
{
public:
    virtual ~WOXCellCompletion();
    // A line edit, child of parent, with the word list of that table and column.
    virtual QLineEdit *createEditor(QWidget *parent, const QString &tableTitle, int tableNumber,
                                    const QString &columnTitle, int columnNumber) = 0;
    // Adds a written text to the editor's word list.
    virtual void appendEntry(QLineEdit *editor, const QString &text) = 0;
    // Whether the editor's completion pop-up is open.
    virtual bool isPopupOpen(QLineEdit *editor) const = 0;

    static WOXCellCompletion *instance();
    // Not owned; nullptr removes it.
    static void setInstance(WOXCellCompletion *completion);
};

class WOXItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum EditorKind {
        TextLine = 1,
        CompleterLine = 2,
        Date = 4,
        PhotoCount = 5,
        CompanyText = 6,
        ImportedDate = 7,
        ImportedText = 8,
        Shaded = 9
    };

    // The parent is the table model that made the delegate.
    explicit WOXItemDelegate(QObject *parent = nullptr);

    QAbstractItemView *view() const { return m_view; }
    void setView(QAbstractItemView *view) { m_view = view; }

    void setColumnEditor(int column, int kind);
    void setColumnEditorByName(QSqlTableModel *model, const QString &field, int kind);
    int columnEditor(int column) const { return m_columnKinds.value(column, 0); }

    // The project table behind a model: the model itself or the source of a proxy; else null.
    static WOXSqlTableModel *tableModelOf(const QAbstractItemModel *model);
    // The row of the index in that table model (a proxy row mapped to its source row).
    static int tableRowOf(const QModelIndex &index);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

public slots:
    void slotCommitAndCloseEditor();

protected:
    bool eventFilter(QObject *editor, QEvent *event) override;

private:
    // The kind of the index's column when a table model stands behind it; 0 otherwise.
    int kindOf(const QModelIndex &index) const;
    // After a value of the index changed: the row mark, and the project-modified flag or, for
    // company text, the project's company-list-changed flag.
    void noteChange(const QModelIndex &index, int kind) const;

    QPointer<QAbstractItemView> m_view;
    QMap<int, int> m_columnKinds;
};
