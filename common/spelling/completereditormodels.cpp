/*
 * Supplies the data behind the word-list dialog and the cell editor for its words. CompleterModel
 * shows the infos as a two-column table of label and check box, and a CompleterStringListModel
 * holds the words of one list. Ticking a box or changing a word sets a changed flag, which the
 * dialog reads to decide what to store. CompleterDelegate moves text between a word model and a
 * multi-line editor.
 */
#include "completereditormodels.h"

#include "completerlists.h"
#include "ovxdatatextedit.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTextEdit>

CompleterInfo::CompleterInfo(int regIdx_, const QString &tableGroup_, const QString &columnGroup_, bool simple_,
                             bool enabled_, const QStringList &values_, QObject *parent)
    : QObject(parent)
    , regIdx(regIdx_)
    , tableGroup(tableGroup_)
    , columnGroup(columnGroup_)
    , enabled(enabled_)
    , simple(simple_)
    , values(values_)
{
}

CompleterModel::CompleterModel(const CompleterProfile &profile, QObject *parent)
    : QAbstractTableModel(parent)
    , m_profile(&profile)
{
}

// Takes over the given infos, which must be new objects: those held so far are deleted, so
// pointers obtained earlier from infos() or info() become invalid. The reset signals make attached
// views drop their indexes.
void CompleterModel::setInfos(const QList<CompleterInfo *> &infos)
{
    beginResetModel();
    for (CompleterInfo *info : qAsConst(m_infos)) {
        // Deleted separately because the dialog makes the word model a child of this model, not of
        // the info; null is fine here.
        delete info->wordModel;
        delete info;
    }
    m_infos = infos;
    endResetModel();
}

// Takes a row of this model, not of a sorted proxy.
void CompleterModel::refreshEnabled(int row)
{
    const QModelIndex cell = index(row, 1);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
}

int CompleterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_infos.size();
}

int CompleterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant CompleterModel::data(const QModelIndex &index, int role) const
{
    // value() gives null for a row outside the list, including the -1 of an invalid index.
    const CompleterInfo *info = m_infos.value(index.row());
    if (!index.isValid() || !info)
        return QVariant();
    if (role == RegIdxRole)
        return m_profile->registrationIndex ? QVariant(info->regIdx) : QVariant(info->tableGroup);
    // The label grows with what is known: a simple list "Baustoffe" shows just that name without
    // registration indexes. With them, the tab title comes first, as in "title - Baustoffe -
    // Einheit".
    if (role == Qt::DisplayRole && index.column() == 0) {
        if (!m_profile->registrationIndex)
            return info->simple ? info->tableGroup : QStringLiteral("%1 - %2").arg(info->tableGroup, info->columnGroup);
        if (info->simple)
            return QStringLiteral("%1 - %2").arg(reportTabTitle(info->regIdx), info->tableGroup);
        return QStringLiteral("%1 - %2 - %3").arg(reportTabTitle(info->regIdx), info->tableGroup, info->columnGroup);
    }
    if (role == Qt::CheckStateRole && index.column() == 1)
        return info->enabled ? Qt::Checked : Qt::Unchecked;
    return QVariant();
}

QVariant CompleterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Feld");
    if (section == 1)
        return tr("Aktiv");
    return QVariant();
}

Qt::ItemFlags CompleterModel::flags(const QModelIndex &index) const
{
    if (index.column() == 1)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// Accepts the check box column alone. Qt::Unchecked (0) becomes false and Qt::Checked (2) true.
// The flag is set without comparing, so switching a list off and on again still counts as a
// change.
bool CompleterModel::setData(const QModelIndex &index, const QVariant &value, int)
{
    CompleterInfo *info = m_infos.value(index.row());
    if (!index.isValid() || index.column() != 1 || !info)
        return false;
    info->enabled = value.toBool();
    info->changed = true;
    emit dataChanged(index, index);
    return true;
}

CompleterStringListModel::CompleterStringListModel(const QStringList &words, QObject *parent)
    : QStringListModel(words, parent)
{
    // Connected after the base class has taken the initial words, so filling the model does not
    // mark it as changed.
    connect(this, &QAbstractItemModel::dataChanged, this, &CompleterStringListModel::sl_dataChanged);
}

void CompleterStringListModel::sl_dataChanged()
{
    changed = true;
}

// The editor must be a QTextEdit, because the methods below cast to it without checking.
QWidget *CompleterDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return new OvxDataTextEdit(parent);
}

void CompleterDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = static_cast<QTextEdit *>(editor);
    edit->setPlainText(index.data(Qt::EditRole).toString());
    // With all text selected, typing replaces it, which suits the placeholder of a new entry.
    edit->selectAll();
}

// Takes plain text explicitly, since the user property the base class would read is HTML for a
// QTextEdit.
void CompleterDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    model->setData(index, static_cast<QTextEdit *>(editor)->toPlainText(), Qt::EditRole);
}

void CompleterDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &) const
{
    QRect rect = option.rect;
    // Cell rectangles are in viewport coordinates, so a 300-pixel entry at the top of a 120-pixel
    // viewport gets a 120-pixel editor.
    if (auto *view = qobject_cast<QAbstractItemView *>(parent()))
        rect = rect.intersected(QRect(QPoint(0, 0), view->viewport()->size()));
    // Applied after the clipping, so a cell cut down to 10 pixels still gets an editor of 24.
    if (rect.height() < 24)
        rect.setHeight(24);
    editor->setGeometry(rect);
}

bool CompleterDelegate::eventFilter(QObject *editor, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return false;   // a new line, not the end of editing
    }
    // Other keys keep their usual meaning, such as Escape to cancel the edit.
    return QItemDelegate::eventFilter(editor, event);
}
