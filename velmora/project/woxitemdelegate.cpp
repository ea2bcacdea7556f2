/*
 * Edits and paints the cells of grids over project tables, directly or through one proxy model. An
 * index is first mapped to its table cell, whose column gives the editor kind; that kind then
 * steers creating, filling and reading back the editor. Edits that change a value, and check box
 * toggles, end in noteChange(), which sets the project's flags and the row mark. Plain and date
 * editors finish through slotCommitAndCloseEditor(), completer editors through eventFilter(),
 * because their pop-up may hold the focus while editing goes on.
 */
#include "woxitemdelegate.h"

#include "woxdateedit.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {
// Returns a reference to the pointer, so that the getter and the setter share one variable; it is
// null until a completion is installed.
WOXCellCompletion *&completionRef()
{
    static WOXCellCompletion *completion = nullptr;
    return completion;
}

// Set only on editors made by the completion. A CompleterLine cell may also hold a plain line, so
// the kind alone does not tell whether the completion knows the editor.
const char *const CompleterCellProperty = "woxCompleterCell";

// The index in the project table behind the index's model.
QModelIndex tableIndex(const QModelIndex &index)
{
    // Only one proxy level is looked through. Anything else gives an invalid index, whose row of
    // -1 callers use as "no table row".
    if (qobject_cast<const WOXSqlTableModel *>(index.model()))
        return index;
    if (auto *proxy = qobject_cast<const QAbstractProxyModel *>(index.model()))
        if (qobject_cast<const WOXSqlTableModel *>(proxy->sourceModel()))
            return proxy->mapToSource(index);
    return QModelIndex();
}

// The column that marks a row the user changed: defects and photos "ostrel_data_modified",
// companies "modified"; empty for other tables.
QString rowMarkField(const WOXSqlTableModel *table)
{
    // The column itself is enough for the first mark, while "modified" counts only in the company
    // table.
    if (table->fieldIndex(QStringLiteral("ostrel_data_modified")) >= 0)
        return QStringLiteral("ostrel_data_modified");
    if (table->tableName() == QLatin1String("company") && table->fieldIndex(QStringLiteral("modified")) >= 0)
        return QStringLiteral("modified");
    return QString();
}
} // namespace

WOXCellCompletion::~WOXCellCompletion() = default;

WOXCellCompletion *WOXCellCompletion::instance()
{
    return completionRef();
}

void WOXCellCompletion::setInstance(WOXCellCompletion *completion)
{
    completionRef() = completion;
}

WOXItemDelegate::WOXItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void WOXItemDelegate::setColumnEditor(int column, int kind)
{
    m_columnKinds.insert(column, kind);
}

void WOXItemDelegate::setColumnEditorByName(QSqlTableModel *model, const QString &field, int kind)
{
    // A null model or an unknown field gives -1 and leaves the kinds unchanged.
    const int column = model ? model->fieldIndex(field) : -1;
    if (column >= 0)
        setColumnEditor(column, kind);
}

WOXSqlTableModel *WOXItemDelegate::tableModelOf(const QAbstractItemModel *model)
{
    // The const is cast away because an index hands out its model as const, while marking a row
    // has to write to it.
    if (auto *table = qobject_cast<const WOXSqlTableModel *>(model))
        return const_cast<WOXSqlTableModel *>(table);
    if (auto *proxy = qobject_cast<const QAbstractProxyModel *>(model))
        return qobject_cast<WOXSqlTableModel *>(proxy->sourceModel());
    return nullptr;
}

int WOXItemDelegate::tableRowOf(const QModelIndex &index)
{
    return tableIndex(index).row();
}

int WOXItemDelegate::kindOf(const QModelIndex &index) const
{
    const QModelIndex cell = tableIndex(index);
    // Kinds are keyed by the table's columns, not the proxy's, so a proxy that rearranges columns
    // still finds the right editor.
    return cell.isValid() ? m_columnKinds.value(cell.column(), 0) : 0;
}

QWidget *WOXItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    auto *self = const_cast<WOXItemDelegate *>(this);
    const int kind = kindOf(index);
    const auto plainLine = [self](QWidget *owner) {
        auto *line = new QLineEdit(owner);
        line->setFrame(false);
        line->setFocusPolicy(Qt::StrongFocus);
        connect(line, &QLineEdit::editingFinished, self, &WOXItemDelegate::slotCommitAndCloseEditor);
        return line;
    };
    switch (kind) {
    case TextLine:
    case CompanyText:
    case ImportedText:
        return plainLine(parent);
    case CompleterLine: {
        WOXCellCompletion *completion = WOXCellCompletion::instance();
        // The plain line lacks the completer property, so it ends through editingFinished like
        // other text cells.
        if (!completion)
            return plainLine(parent);
        // Not null here: a kind other than 0 is found only when a table model stands behind the
        // index.
        WOXSqlTableModel *table = tableModelOf(index.model());
        const int column = tableIndex(index).column();
        QLineEdit *line = completion->createEditor(parent, table->objectName(), table->tableKind(),
                                                   table->headerData(column, Qt::Horizontal).toString(), column);
        // Editing ends through the event filter, which leaves the open pop-up alone.
        line->setProperty(CompleterCellProperty, true);
        return line;
    }
    case Date:
    case ImportedDate: {
        auto *field = new WOXDateEdit(parent);
        field->setFrame(false);
        field->setFocusPolicy(Qt::StrongFocus);
        connect(field, &QLineEdit::editingFinished, self, &WOXItemDelegate::slotCommitAndCloseEditor);
        return field;
    }
    case PhotoCount:
    case Shaded:
        // Without an editor the view does not open the cell for editing.
        return nullptr;
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void WOXItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int kind = kindOf(index);
    const QVariant value = index.data(Qt::EditRole);
    switch (kind) {
    case TextLine:
    case CompleterLine:
    case ImportedText:
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setText(value.toString());
            return;
        }
        break;
    case Date:
    case ImportedDate:
        // The field shows the short format; the model hands dates as dates.
        if (auto *field = qobject_cast<WOXDateEdit *>(editor)) {
            const QDate date = WOXSqlTableModel::dateOfValue(value);
            if (date.isValid())
                field->setDate(date);
            else
                field->clear();
            return;
        }
        break;
    // CompanyText also comes here: the base class fills its line edit through the editor's user
    // property.
    default:
        break;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void WOXItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const int kind = kindOf(index);
    // Read before anything is written, since afterwards the index would show the new value and no
    // change could be found.
    const QVariant old = index.data(Qt::EditRole);
    switch (kind) {
    case TextLine:
    case CompleterLine:
    case CompanyText:
    case ImportedText:
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            const QString text = line->text();
            model->setData(index, text, Qt::EditRole);
            // The text is written in any case, but only a real difference marks the row and the
            // project.
            if (text != old.toString())
                noteChange(index, kind);
            // Only an editor made by the completion may go back to it, which the property tells.
            if (kind == CompleterLine && line->property(CompleterCellProperty).toBool()
                && WOXCellCompletion::instance())
                WOXCellCompletion::instance()->appendEntry(line, text);
            return;
        }
        break;
    case Date:
    case ImportedDate:
        if (auto *field = qobject_cast<WOXDateEdit *>(editor)) {
            // A mistyped date is refused (the field warns): the cell keeps its value.
            if (field->refusedInput())
                return;
            // Tells an emptied field from an unreadable one: both give an invalid date, but only
            // the emptied one may clear the cell.
            const bool typed = !field->text().trimmed().isEmpty();
            const QDate date = field->date();
            if (typed && !date.isValid())
                return;
            // An unchanged date is not written again, so that a stored text the field cannot
            // show stays as it is.
            if (date == WOXSqlTableModel::dateOfValue(old))
                return;
            // Emptying a cell that held a valid date arrives here with an invalid date and stores
            // a null date.
            model->setData(index, date.isValid() ? QVariant(date) : QVariant(QVariant::Date), Qt::EditRole);
            noteChange(index, kind);
            return;
        }
        break;
    default:
        break;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
    // The base class does not report whether it changed anything, so the value is compared again.
    if (index.data(Qt::EditRole) != old)
        noteChange(index, kind);
}

bool WOXItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    // Check boxes are toggled here without an editor and so never reach setModelData(). A cell
    // without a check box has an invalid state before and is passed over.
    const QVariant before = index.data(Qt::CheckStateRole);
    const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
    if (handled && before.isValid() && index.data(Qt::CheckStateRole) != before)
        noteChange(index, kindOf(index));
    return handled;
}

void WOXItemDelegate::noteChange(const QModelIndex &index, int kind) const
{
    WOXSqlTableModel *table = tableModelOf(index.model());
    if (!table)
        return;
    // The project flags depend on the table belonging to a WOXProject; the row mark below is set
    // in either case.
    if (auto *project = qobject_cast<WOXProject *>(table->project())) {
        if (kind == CompanyText)
            project->records().setCompanyListChanged();
        else
            project->changes().mark();
    }
    const QString mark = rowMarkField(table);
    const int row = tableRowOf(index);
    // A row already marked 1 is not written again.
    if (!mark.isEmpty() && row >= 0 && table->fieldData(row, mark).toInt() != 1)
        table->setFieldData(row, mark, 1);
}

void WOXItemDelegate::slotCommitAndCloseEditor()
{
    // The editor is known only as the sender of the signal; a direct call finds none and does
    // nothing.
    auto *editor = qobject_cast<QLineEdit *>(sender());
    if (!editor)
        return;
    // Picking a date in the calendar takes the focus from the field: it stays open meanwhile.
    if (auto *field = qobject_cast<WOXDateEdit *>(editor))
        if (field->calendarWidget()->isVisible())
            return;
    // Commit comes first, because closing lets the view dispose of the editor and its text.
    emit commitData(editor);
    emit closeEditor(editor);
}

bool WOXItemDelegate::eventFilter(QObject *editor, QEvent *event)
{
    // While the completion pop-up is open, keys and focus changes belong to it.
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (line && line->property(CompleterCellProperty).toBool() && event->type() != QEvent::Paint
        && WOXCellCompletion::instance() && WOXCellCompletion::instance()->isPopupOpen(line))
        return false;
    // Return ends the cell's editing here: committed at once and kept from the dialog, whose
    // default button would otherwise close it before a queued commit.
    if (line && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit commitData(line);
            // The hint makes the view call submit() on its model after closing.
            emit closeEditor(line, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

void WOXItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem topLeft(option);
    topLeft.displayAlignment = Qt::AlignLeft | Qt::AlignTop;
    switch (kindOf(index)) {
    case Shaded:
        painter->save();
        // Filled before the base class paints, so that text and selection lie on top of the
        // shading.
        painter->fillRect(option.rect, option.palette.brush(option.palette.currentColorGroup(), QPalette::Midlight));
        painter->restore();
        QStyledItemDelegate::paint(painter, topLeft, index);
        return;
    case PhotoCount: {
        WOXSqlTableModel *table = tableModelOf(index.model());
        if (table && table->fieldData(tableRowOf(index), QStringLiteral("image_cnt")).toInt() == 0) {
            // No photos: background and selection only.
            QStyleOptionViewItem empty(option);
            // Fills in the text and icon from the model, so both must be cleared after it. The
            // style then draws directly, because the base paint() would run this step again and
            // bring them back.
            initStyleOption(&empty, index);
            empty.text.clear();
            empty.icon = QIcon();
            empty.features &= ~QStyleOptionViewItem::HasDecoration;
            empty.decorationSize = QSize(0, 0);
            QStyle *style = empty.widget ? empty.widget->style() : QApplication::style();
            style->drawControl(QStyle::CE_ItemViewItem, &empty, painter, empty.widget);
            return;
        }
        // The count stands centred at the top of the cell, with its small icon to the right.
        QStyleOptionViewItem counted(option);
        counted.displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
        counted.decorationPosition = QStyleOptionViewItem::Right;
        counted.decorationAlignment = Qt::AlignHCenter | Qt::AlignTop;
        counted.decorationSize = QSize(12, 12);
        QStyledItemDelegate::paint(painter, counted, index);
        return;
    }
    default:
        QStyledItemDelegate::paint(painter, topLeft, index);
    }
}
