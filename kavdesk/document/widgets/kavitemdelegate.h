#pragma once
// The cell editor of a grid: which editor each column gets (the editor kind), the tab that
// holds the grid, and the signals of edited hours and times. createFor builds it on a table
// model with the model's kinds; the report editor supplies the editors themselves
// by installing a factory that makes its subclass.
#include <QAbstractItemView>
#include <QMap>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

#include "kavcelleditorkinds.h"

class KAVSqlTableModel;

class KAVItemDelegate : public QStyledItemDelegate, public KAVCellEditorKinds
{
    Q_OBJECT
public:
    // Builds the delegate on the parent (the table model); starts with no editor kinds and
    // with editing allowed, and clears the values that all cell editors share.
    KAVItemDelegate(int tabNumber, QObject *parent);

    // The grid the delegate serves; set by its creator right after construction.
    QAbstractItemView *view() const { return m_view; }
    void setView(QAbstractItemView *view) { m_view = view; }
    int tabNumber() const { return m_tabNumber; }
    // Read-only (a finished report): no cell of the grid takes an edit. Subclasses that make
    // editors of their own ask isReadOnly before they make one.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // While read-only: no editor, and no check box changes its state.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Stores the editor kind of a column, replacing an earlier one.
    void setColumnEditor(int column, int editorKind);
    // The same for the model's column of the field (-1 for an unknown field, no cell).
    void setColumnEditorByName(KAVSqlTableModel *model, const QString &fieldName, int editorKind);
    // The kind of a column, 0 when none was set; the whole map.
    int columnEditor(int column) const { return m_columnEditors.value(column); }
    const QMap<int, int> &columnEditors() const { return m_columnEditors; }

    // Values that all cell editors share (a text and an object); cleared by every new delegate.
    static QString sharedText();
    static void setSharedText(const QString &text);
    static QObject *sharedObject();
    static void setSharedObject(QObject *object);

    // The maker of cell editors: the report editor installs one that builds its subclass;
    // without one, create builds this class.
    using Factory = std::function<KAVItemDelegate *(int tabNumber, QObject *parent)>;
    static void setFactory(Factory factory);
    static KAVItemDelegate *create(int tabNumber, QObject *parent);
    // The cell editor of a grid showing the model, owned by the model, with the model's editor
    // kind of every column (KAVSqlTableModel::cellEditorKinds) and its hours and times signals
    // passed to the model.
    static KAVItemDelegate *createFor(KAVSqlTableModel *model, QAbstractItemView *view, int tabNumber, bool readOnly);

signals:
    void hoursChangedByUser(const QModelIndex &index);
    void timeRecordingTimeChangedByUser(const QModelIndex &index, bool isTime);

private:
    int m_tabNumber;
    QPointer<QAbstractItemView> m_view;
    QMap<int, int> m_columnEditors;
    bool m_readOnly = false;
};
