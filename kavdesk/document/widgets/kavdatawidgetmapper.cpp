/*
 * Ties widgets to the columns of one model row and carries values both ways. Choosing a row fills
 * the widgets, and a change reported by the model refills the affected columns. Submitting, or
 * leaving a mapped widget under the AutoSubmit policy, writes the row back. After each fill the
 * widget's own reading of the value is remembered, so that only fields that differ from it are
 * written. Replacing a model drops its mappings, so the order is model, mappings, then current
 * row.
 */
#include "kavdatawidgetmapper.h"

#include "ovxtextdocument.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMetaProperty>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <optional>

namespace {
const QByteArray HtmlProperty = QByteArrayLiteral("html");
// Stands for the html of an editor inside the mapped widget, not for a property of the widget
// itself.
const QByteArray RichTextProperty = QByteArrayLiteral("richtext");

// One lookup shared by all mappers, built at first use.
KAVDataWidgetMapper::EditorLookup &editorLookup()
{
    static KAVDataWidgetMapper::EditorLookup lookup;
    return lookup;
}

// The inner editor of a rich-text widget; null when it has none.
QTextEdit *richTextEditor(QWidget *widget)
{
    // The registered lookup goes first; without one, or when it finds nothing, the first text edit
    // below the widget is taken.
    if (editorLookup()) {
        if (QTextEdit *editor = editorLookup()(widget))
            return editor;
    }
    return widget->findChild<QTextEdit *>();
}

// Where the user was in a text edit: cursor, selection and scroll position.
struct TextPlace {
    int position = 0;
    int anchor = 0;
    bool selection = false;
    int scroll = 0;

    explicit TextPlace(const QTextEdit *edit)
    {
        const QTextCursor cursor = edit->textCursor();
        position = cursor.position();
        anchor = cursor.anchor();
        selection = cursor.hasSelection();
        scroll = edit->verticalScrollBar()->value();
    }

    void restore(QTextEdit *edit) const
    {
        // The character count includes the closing paragraph mark, so the last valid position is
        // one less. For "abc" the count is 4 and the end 3; a saved position of 10 becomes 3.
        const int end = qMax(0, edit->document()->characterCount() - 1);
        QTextCursor cursor(edit->document());
        if (selection) {
            // Anchor first, then position: this keeps the direction in which the user selected.
            cursor.setPosition(qMin(anchor, end));
            cursor.setPosition(qMin(position, end), QTextCursor::KeepAnchor);
        } else {
            cursor.setPosition(qMin(position, end));
        }
        edit->setTextCursor(cursor);
        // Comes last, because setting the cursor can scroll the view.
        edit->verticalScrollBar()->setValue(scroll);
    }
};
} // namespace

KAVDataWidgetMapper::KAVDataWidgetMapper(QObject *parent)
    : QObject(parent)
{
}

void KAVDataWidgetMapper::setRichTextEditorLookup(EditorLookup lookup)
{
    editorLookup() = std::move(lookup);
}

void KAVDataWidgetMapper::setModel(KAVSqlTableModel *model)
{
    if (m_model) {
        disconnect(m_model, &QAbstractItemModel::dataChanged, this, &KAVDataWidgetMapper::slot_model_dataChanged);
        clearMapping();
    }
    m_model = model;
    if (m_model)
        connect(m_model, &QAbstractItemModel::dataChanged, this, &KAVDataWidgetMapper::slot_model_dataChanged);
}

void KAVDataWidgetMapper::addMapping(QWidget *widget, int column, const QByteArray &propertyName)
{
    m_widgets.insert(column, widget);
    m_propertyNames.insert(column, propertyName);
    // A value remembered for the column's former widget must not make the new one look untouched.
    m_filledValues.remove(column);
    if (widget)
        widget->installEventFilter(this);
}

void KAVDataWidgetMapper::clearMapping()
{
    for (const QPointer<QWidget> &widget : qAsConst(m_widgets)) {
        if (widget)
            widget->removeEventFilter(this);
    }
    m_widgets.clear();
    m_propertyNames.clear();
    m_filledValues.clear();
}

int KAVDataWidgetMapper::currentRow()
{
    if (m_currentRow >= 0 && m_model) {
        // The model loads rows in portions; all are fetched so that rowCount covers the whole
        // table.
        m_model->fetchAll();
        if (m_currentRow < m_model->rowCount())
            return m_currentRow;
    }
    // A row that no longer exists is forgotten for good: later calls give -1 until setCurrentRow
    // succeeds.
    m_currentRow = -1;
    return -1;
}

bool KAVDataWidgetMapper::setCurrentRow(int row)
{
    if (m_model) {
        m_model->fetchAll();
        if (row >= 0 && row < m_model->rowCount()) {
            m_currentRow = row;
            // -1 for both bounds means every mapped column. The signal follows the fill, so its
            // receivers find the widgets up to date.
            readRow(row, -1, -1);
            emit currentRowChanged(row);
            return true;
        }
    }
    m_currentRow = -1;
    clearWidgets();
    return false;
}

bool KAVDataWidgetMapper::submit()
{
    const int row = currentRow();
    if (row < 0) {
        clearWidgets();
        return false;
    }
    return writeRow(row);
}

void KAVDataWidgetMapper::slot_model_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const int row = currentRow();
    // Only the changed columns are refilled: a change of columns 2 to 4 leaves an unsaved edit in
    // column 5 alone.
    if (row >= 0 && row >= topLeft.row() && row <= bottomRight.row())
        readRow(row, topLeft.column(), bottomRight.column());
}

bool KAVDataWidgetMapper::eventFilter(QObject *watched, QEvent *event)
{
    // A popup such as a context menu takes the focus only for a while, so that does not count as
    // leaving the field.
    if (event->type() == QEvent::FocusOut && m_submitPolicy == QDataWidgetMapper::AutoSubmit
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && watched->isWidgetType()) {
        for (const QPointer<QWidget> &widget : qAsConst(m_widgets)) {
            if (widget == watched) {
                // Writes the whole row, not just the widget that was left; without a current row
                // writeRow does nothing.
                writeRow(currentRow());
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

bool KAVDataWidgetMapper::readRow(int row, int firstColumn, int lastColumn)
{
    if (row < 0 || !m_model)
        return false;
    m_model->fetchAll();
    if (row >= m_model->rowCount())
        return false;
    for (auto it = m_widgets.constBegin(); it != m_widgets.constEnd(); ++it) {
        const int column = it.key();
        if (!it.value() || (firstColumn >= 0 && column < firstColumn) || (lastColumn >= 0 && column > lastColumn))
            continue;
        const QByteArray propertyName = m_propertyNames.value(column);
        setWidgetValue(it.value(), propertyName, m_model->data(m_model->cellIndex(row, column), Qt::EditRole));
        // Read back from the widget, not taken from the model, because a widget may reshape a
        // value: a text edit given "abc" returns a complete HTML document. Comparing that with the
        // model would make an untouched field look edited.
        m_filledValues.insert(column, widgetValue(it.value(), propertyName));
    }
    return true;
}

bool KAVDataWidgetMapper::writeRow(int row)
{
    if (row < 0 || !m_model)
        return false;
    m_model->fetchAll();
    if (row >= m_model->rowCount())
        return false;
    // The model's dataChanged refills the written column at once, so the maps are copied.
    const QMap<int, QPointer<QWidget>> widgets = m_widgets;
    for (auto it = widgets.constBegin(); it != widgets.constEnd(); ++it) {
        QWidget *widget = it.value();
        if (!widget || !m_model)
            continue;
        const QByteArray propertyName = m_propertyNames.value(it.key());
        const QModelIndex index = m_model->cellIndex(row, it.key());
        QVariant value = widgetValue(widget, propertyName);
        // Untouched since it was filled: the stored value stays, whatever the widget makes of it.
        const auto filled = m_filledValues.constFind(it.key());
        if (filled != m_filledValues.constEnd() && filled.value() == value)
            continue;
        // Setting an equal value would only mark the row as changed.
        if (value == m_model->data(index, Qt::EditRole))
            continue;
        QTextEdit *edit = nullptr;
        // setData can lead through dataChanged to readRow, which sets the html anew and resets
        // cursor and scrolling. The place is therefore taken before the write and restored after
        // it.
        std::optional<TextPlace> place;
        if (propertyName == HtmlProperty) {
            edit = qobject_cast<QTextEdit *>(widget);
            if (edit)
                place.emplace(edit);
            // An edit that holds only formatting is stored as an empty text.
            if (ovx::plainTextOfHtml(value.toString()).isEmpty())
                value = QString(QLatin1String(""));
        }
        m_model->setData(index, value, Qt::EditRole);
        if (place)
            place->restore(edit);
    }
    // True means that the row existed; the results of setData do not enter into it.
    return true;
}

void KAVDataWidgetMapper::clearWidgets()
{
    for (auto it = m_widgets.constBegin(); it != m_widgets.constEnd(); ++it) {
        if (!it.value())
            continue;
        const QByteArray propertyName = m_propertyNames.value(it.key());
        setWidgetValue(it.value(), propertyName, emptyValue(it.value(), propertyName));
    }
    // Without a row there is no filled value to compare with.
    m_filledValues.clear();
}

QVariant KAVDataWidgetMapper::emptyValue(QWidget *widget, const QByteArray &propertyName) const
{
    // The type comes from the property's declaration: reading a field to learn it could make
    // the field react (a date field warns about an empty text).
    if (propertyName == RichTextProperty)
        return QVariant(QVariant::String);
    const int index = widget->metaObject()->indexOfProperty(propertyName.constData());
    // A property that is not declared in the class may be a dynamic one, whose type only its
    // current value can tell.
    if (index < 0)
        return QVariant(widget->property(propertyName.constData()).userType(), nullptr);
    return QVariant(widget->metaObject()->property(index).userType(), nullptr);
}

QVariant KAVDataWidgetMapper::widgetValue(QWidget *widget, const QByteArray &propertyName) const
{
    if (propertyName == RichTextProperty) {
        QTextEdit *editor = richTextEditor(widget);
        // Without an inner editor the result is an invalid value.
        return editor ? editor->property(HtmlProperty.constData()) : QVariant();
    }
    return widget->property(propertyName.constData());
}

void KAVDataWidgetMapper::setWidgetValue(QWidget *widget, const QByteArray &propertyName, const QVariant &value)
{
    if (propertyName == RichTextProperty) {
        if (QTextEdit *editor = richTextEditor(widget))
            editor->setProperty(HtmlProperty.constData(), value);
        // Returns even when no editor was found; the value is then dropped rather than set on the
        // outer widget.
        return;
    }
    widget->setProperty(propertyName.constData(), value);
}
