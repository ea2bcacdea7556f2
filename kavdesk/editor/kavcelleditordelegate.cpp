/*
 * Makes, fills and places the cell editors of the report grids and decides from keys and focus
 * when an edit is committed, given up or refused. createEditor finds the table model behind the
 * index, and the column's kind selects the editor; setEditorData then recognises the editor mostly
 * by its class, so the two have to change together. eventFilter ends an edit through commitData
 * and closeEditor, in that order. m_refusal keeps the text of a refused cell, so that an editor
 * filled for that cell gets it back.
 */
#include "kavcelleditordelegate.h"

#include "covxcompanycombobox.h"
#include "kavcellkinds.h"
#include "kavcellrules.h"
#include "kavcompanyformat.h"
#include "kavcompleter.h"
#include "kavcompleterlineedit.h"
#include "kavdateedit.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavfilefield.h"
#include "kavmainwindow.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavsqltablemodel.h"
#include "kavtexteditcombobox.h"
#include "kavtimeedit.h"
#include "ovxdates.h"
#include "ovxwindowstate.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDoubleValidator>
#include <QKeyEvent>
#include <QPalette>
#include <QRegExpValidator>
#include <QSpinBox>
#include <QTimer>

#include <limits>

namespace {
const QString IdField = QStringLiteral("id");
const QString EntryIdField = QStringLiteral("entry_id");
const QString PosField = QStringLiteral("pos");
const QString CategoryField = QStringLiteral("category");
const QString DescriptionField = QStringLiteral("description");
const QString Blank = QStringLiteral(" ");
// What a duration field takes: digits and a colon, so that no typed digit is dropped; text that
// is no "h:mm" shows red and is refused when written.
const QString DurationShape = QStringLiteral("[0-9]*:?[0-9]*");
// Rows of a photo grid below this position show the chooser's help tool tip.
constexpr int HelpTooltipRows = 6;
// How long a company chooser that lost the focus waits before it commits and closes.
constexpr int ChooserFocusDelay = 500;
constexpr int PersonList = 1;
constexpr int CompanyList = 2;
} // namespace

KAVFileField::~KAVFileField() = default;

using namespace cellkinds;

KAVCellEditorDelegate::KAVCellEditorDelegate(int tabNumber, KAVFileField::Maker fileFields, QObject *parent)
    : KAVItemDelegate(tabNumber, parent)
    , m_fileFields(std::move(fileFields))
{
}

// Sees through one proxy at most: the table itself or the source of a proxy is accepted, while a
// proxy on a proxy gives null. The const_cast is needed because an index hands out its model as
// const.
KAVSqlTableModel *KAVCellEditorDelegate::sourceTableModel(const QAbstractItemModel *model)
{
    if (auto *table = qobject_cast<KAVSqlTableModel *>(const_cast<QAbstractItemModel *>(model)))
        return table;
    if (auto *proxy = qobject_cast<const QAbstractProxyModel *>(model))
        return qobject_cast<KAVSqlTableModel *>(proxy->sourceModel());
    return nullptr;
}

// Rows are mapped because a proxy may sort or filter: row 0 of the grid can be row 7 of the table.
// Columns are used unmapped, for kinds as for field names, so a proxy has to keep the table's
// column order.
int KAVCellEditorDelegate::sourceRow(const QModelIndex &index)
{
    if (auto *proxy = qobject_cast<const QAbstractProxyModel *>(index.model()))
        return proxy->mapToSource(index).row();
    return index.row();
}

// 0 stands for no kind. The validity test matters because an invalid index has column -1, under
// which setColumnEditorByName files the kind of an unknown field.
int KAVCellEditorDelegate::kindOf(const QModelIndex &index) const
{
    return index.isValid() ? columnEditor(index.column()) : 0;
}

bool KAVCellEditorDelegate::refusalPending() const
{
    return m_refusal.model && m_refusal.index.isValid();
}

bool KAVCellEditorDelegate::isRefusedCell(const QModelIndex &index) const
{
    return refusalPending() && index.isValid() && index.model() == m_refusal.model.data()
           && index.row() == m_refusal.index.row() && index.column() == m_refusal.index.column();
}

void KAVCellEditorDelegate::clearRefusal() const
{
    m_refusal = Refusal();
}

// "Neu..." has to stay at index 0, since the chooser's slots test for that index. For both lists
// the order is "Neu...", persons, companies, which fits createEntry: it puts a new person at
// position 1 and a new company at the end.
void KAVCellEditorDelegate::fillCompanyChooser(KAVDocument *document, COvxCompanyComboBox *chooser, int kind)
{
    chooser->addItem(QIcon(), COvxCompanyComboBox::tr("Neu..."), -1);
    if (!document)
        return;
    QList<int> lists{CompanyList};
    if (kind == PersonChooser)
        lists = {PersonList};
    else if (kind == PersonOrCompanyChooser)
        lists = {PersonList, CompanyList};
    const bool format1 = kind == CompanyChooser || kind == DefectPhotoCompanyChooser || kind == DefectCompanyChooser;
    for (const int list : lists) {
        KAVSqlTableModel *model = list == PersonList ? document->models().modelCompany1() : document->models().modelCompany2();
        if (!model)
            continue;
        // rowCount of an SQL model may cover just the rows read so far, so the rest is read first.
        model->fetchAll();
        for (int row = 0; row < model->rowCount(); ++row) {
            // Archived copies kept for finished reports are no choice.
            if (model->valueAt(row, CategoryField, Qt::EditRole).toInt() < 0)
                continue;
            const QString text = format1 ? formatCompanyOutput1FromRecord(model, row, Blank)
                                         : formatCompanyOutput2FromRecord(model, row, Blank);
            // The id goes into the user role, where setEditorData looks for the cell's value; a
            // row without text would be a blank entry and is left out.
            if (!text.isEmpty())
                chooser->addItem(QIcon(), text, model->valueAt(row, IdField, Qt::EditRole).toInt());
        }
    }
}

// Defects without a description are skipped, and without a model the chooser stays empty.
void KAVCellEditorDelegate::fillDefectChooser(KAVDocument *document, KAVTextEditComboBox *chooser)
{
    KAVSqlTableModel *defects = KavCellRules::shownDefects(document);
    if (!defects)
        return;
    defects->fetchAll();
    for (int row = 0; row < defects->rowCount(); ++row) {
        const QString description = defects->valueAt(row, DescriptionField, Qt::EditRole).toString();
        if (!description.isEmpty())
            chooser->addItem(description, defects->valueAt(row, IdField, Qt::EditRole).toInt());
    }
}

QWidget *KAVCellEditorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    // The read-only test comes first and is made here, since a finished report still opens
    // document fields, which the base class's createEditor would refuse. A cell without a kind or
    // a table model falls back to Qt's editor; null means that the cell opens nothing.
    KAVSqlTableModel *table = sourceTableModel(index.model());
    const int kind = kindOf(index);
    // A finished report: document cells open read-only, nothing else opens.
    if (isReadOnly()) {
        if (table && (kind == DocumentFile || kind == DocumentFileReadOnly))
            return createFileField(parent, true, index, table);
        return nullptr;
    }
    if (kind > 0 && table)
        return createKindEditor(kind, parent, option, index, table);
    return createDefaultEditor(parent, option, index, table);
}

// Needs a non-null table, which createEditor ensures. Groups of kinds are tested by predicate
// first, single kinds by the switch after them, so a new kind that falls into a group does not
// reach the switch.
QWidget *KAVCellEditorDelegate::createKindEditor(int kind, QWidget *parent, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index, KAVSqlTableModel *table) const
{
    if (isChooser(kind)) {
        auto *chooser = new COvxCompanyComboBox(parent);
        chooser->setEditorKind(kind);
        chooser->setDocument(table->document());
        chooser->setFrame(false);
        chooser->setFocusPolicy(Qt::StrongFocus);
        // Filled before the view shows the chooser, because its showEvent opens the list at once.
        fillCompanyChooser(table->document(), chooser, kind);
        return chooser;
    }
    if (isCompleterLine(kind))
        return createCompleterLineEdit(parent, index, table);
    if (isText(kind)) {
        auto *edit = static_cast<KAVSpellCheckerCompleterTextEdit *>(createCompleterTextEdit(parent, index, table));
        if (kind == DefectDescription) {
            edit->setTableName(table->tableName());
            edit->setColumnName(table->columnFieldNames().value(index.column()));
            // Queued, so that the grid opens the requested cell after this editor has finished the
            // event it is in, not in the middle of it.
            if (QAbstractItemView *grid = view())
                connect(edit, &KAVSpellCheckerCompleterTextEdit::openEditor, grid,
                        qOverload<const QModelIndex &>(&QAbstractItemView::edit), Qt::QueuedConnection);
        }
        return edit;
    }
    if (isDate(kind)) {
        auto *edit = new KAVDateEdit(parent);
        edit->setFrame(false);
        edit->setFocusPolicy(Qt::StrongFocus);
        return edit;
    }
    if (isTime(kind)) {
        auto *edit = new KAVTimeEdit(parent);
        edit->setFrame(false);
        edit->setFocusPolicy(Qt::StrongFocus);
        return edit;
    }
    switch (kind) {
    case SpinBox:
    case BreakMinutes: {
        auto *spin = new QSpinBox(parent);
        spin->setFrame(false);
        spin->setFocusPolicy(Qt::StrongFocus);
        spin->setRange(0, std::numeric_limits<int>::max());
        if (kind == BreakMinutes) {
            spin->setSingleStep(5);
            spin->setSuffix(tr(" min"));
            spin->setAlignment(Qt::AlignRight);
            spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        }
        return spin;
    }
    case ReadOnlyLine: {
        auto *edit = new QLineEdit(parent);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::StrongFocus);
        return edit;
    }
    case DecimalLine:
    case HoursLine: {
        auto *edit = new QLineEdit(parent);
        edit->setAlignment(Qt::AlignRight);
        // At least 0, with up to two decimals. The validator reads by the default locale, and
        // setEditorData writes by it too, so both use the same decimal separator.
        edit->setValidator(new QDoubleValidator(0, std::numeric_limits<double>::max(), 2, edit));
        return edit;
    }
    case OperatingTime:
    case Downtime: {
        auto *edit = new QLineEdit(parent);
        edit->setAlignment(Qt::AlignCenter);
        edit->setValidator(new QRegExpValidator(QRegExp(DurationShape), edit));
        // Runs on every change, also when setEditorData fills the field. An empty text is not
        // marked, and a corrected one gets the application's text colour back.
        connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
            int minutes = 0;
            const bool noDuration = !text.isEmpty() && !KavCellRules::parseHoursMinutes(text, &minutes);
            QPalette colours = edit->palette();
            colours.setColor(QPalette::Text, noDuration ? QColor(Qt::red) : QApplication::palette(edit).color(QPalette::Text));
            edit->setPalette(colours);
        });
        return edit;
    }
    case DefectOfPhoto: {
        const int row = sourceRow(index);
        // Uses the stored pos, not the row number: pos 5 still gets the tool tip, 6 does not, and
        // an empty pos reads as 0 and gets it.
        auto *chooser =
            new KAVTextEditComboBox(parent, table->valueAt(row, PosField, Qt::EditRole).toInt() < HelpTooltipRows);
        chooser->setFocusPolicy(Qt::StrongFocus);
        chooser->setDocument(table->document());
        fillDefectChooser(table->document(), chooser);
        return chooser;
    }
    case DocumentFile:
        return createFileField(parent, false, index, table);
    case DocumentFileReadOnly:
        return createFileField(parent, true, index, table);
    case NoEditor:
    case ImageCount:
        return nullptr;
    default:
        // Check boxes, company table cells and kinds without an editor of their own.
        return createDefaultEditor(parent, option, index, table);
    }
}

QWidget *KAVCellEditorDelegate::createCompleterLineEdit(QWidget *parent, const QModelIndex &index,
                                                        KAVSqlTableModel *table) const
{
    auto *edit = new KAVCompleterLineEdit(parent);
    const bool workforce = table->objectName() == KAVSqlTableModel::kindName(KAVSqlTableModel::KindWorkforce);
    const QString header = index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    // The workforce table passes 1 in place of the tab number, so its completer gets the same
    // number in every tab. The edit owns the completer, which is deleted with it.
    edit->setCompleter(new KAVCompleter(workforce ? 1 : tabNumber(), table->objectName(), table->tableKind(), header,
                                        index.column(), edit));
    return edit;
}

QWidget *KAVCellEditorDelegate::createCompleterTextEdit(QWidget *parent, const QModelIndex &index,
                                                        KAVSqlTableModel *table) const
{
    auto *edit = new KAVSpellCheckerCompleterTextEdit(parent);
    // eventFilter asks the edit for this index to tell whether its cell was refused.
    edit->setModelIndex(index);
    const QString header = index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    edit->setCompleter(
        new KAVCompleter(tabNumber(), table->objectName(), table->tableKind(), header, index.column(), edit));
    if (auto *window = qobject_cast<KAVMainWindow *>(ovxMainWindow()))
        connect(window, &KAVMainWindow::rehighlightAllSpellCheckerWidgets, edit,
                &KAVSpellCheckerCompleterTextEdit::slot_rehighlight);
    return edit;
}

QWidget *KAVCellEditorDelegate::createFileField(QWidget *parent, bool readOnly, const QModelIndex &index,
                                                KAVSqlTableModel *table) const
{
    if (!m_fileFields)
        return nullptr;
    const int row = sourceRow(index);
    return m_fileFields(parent, readOnly, table->document(), table->valueAt(row, EntryIdField, Qt::EditRole).toInt(),
                 table->tableName(), table->valueAt(row, IdField, Qt::EditRole).toInt());
}

QWidget *KAVCellEditorDelegate::createDefaultEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                    const QModelIndex &index, KAVSqlTableModel *table) const
{
    // Calls Qt's version directly, past the read-only test of KAVItemDelegate, which createEditor
    // has already made. Just a line edit on a table model gets a completer; it goes by field name,
    // or by the column number as text, such as "4", where the column has no name.
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (edit && table) {
        const int column = index.column();
        const QString field = table->columnFieldNames().value(column, QString::number(column));
        edit->setCompleter(new KAVCompleter(tabNumber(), table->tableName(), table->tableKind(), field, column, edit));
    }
    return editor;
}

// Editors with a class of their own are told by that class; the kind decides just for plain line
// edits and spin boxes, whose class alone does not say how the value is to be shown. What matches
// neither goes to Qt's own filling.
void KAVCellEditorDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int kind = kindOf(index);
    const QVariant value = index.data(Qt::EditRole);
    if (auto *chooser = qobject_cast<COvxCompanyComboBox *>(editor)) {
        // findData gives -1 for a value that no item carries, which leaves the chooser without a
        // current item.
        chooser->setCurrentIndex(chooser->findData(value));
        return;
    }
    if (auto *edit = qobject_cast<KAVSpellCheckerCompleterTextEdit *>(editor)) {
        edit->setPlainText(isRefusedCell(index) ? m_refusal.text : KavCellRules::collapseSpaces(value.toString()));
        return;
    }
    if (auto *date = qobject_cast<KAVDateEdit *>(editor)) {
        // An empty cell stays empty, so that closing the editor keeps it so.
        if (value.toDate().isValid())
            date->setDate(value.toDate());
        else
            date->clear();
        return;
    }
    if (auto *time = qobject_cast<KAVTimeEdit *>(editor)) {
        time->setTime(value.toTime());
        return;
    }
    if (auto *chooser = qobject_cast<KAVTextEditComboBox *>(editor)) {
        chooser->setCurrentId(value.toInt());
        return;
    }
    if (auto *line = qobject_cast<KAVCompleterLineEdit *>(editor)) {
        line->setText(value.toString());
        return;
    }
    switch (kind) {
    case DecimalLine:
    case HoursLine:
        if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            edit->setText(value.isNull() || !value.isValid() ? QString()
                                                             : KavCellRules::decimalText(value.toDouble(), QLocale()));
            return;
        }
        break;
    case BreakMinutes:
        if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            // clear empties the shown text, so a missing break does not look like one of 0
            // minutes.
            if (value.isNull() || !value.isValid())
                spin->clear();
            else
                spin->setValue(value.toInt());
            return;
        }
        break;
    case OperatingTime:
    case Downtime:
        if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            edit->setText(KavCellRules::hoursMinutesText(value.toInt()));
            return;
        }
        break;
    default:
        break;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void KAVCellEditorDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    const int kind = kindOf(index);
    if (isText(kind)) {
        // The geometry rule needs the visible area as well as the cell: the viewport's size, else
        // the parent widget's, else the cell's own.
        const QWidget *viewport = view() ? view()->viewport() : editor->parentWidget();
        const QSize area = viewport ? viewport->size() : option.rect.size();
        editor->setGeometry(KavCellRules::textEditorGeometry(option.rect, area));
        return;
    }
    if (auto *chooser = qobject_cast<KAVTextEditComboBox *>(editor)) {
        const QRect rect = KavCellRules::defectChooserGeometry(option.rect);
        chooser->setGeometry(rect);
        chooser->resizeTextPart(rect.width(), rect.height());
        chooser->resizeList(2 * rect.width(), 2 * rect.height());
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

bool KAVCellEditorDelegate::eventFilter(QObject *object, QEvent *event)
{
    // The tests run from special to general, and their order counts: true swallows the event,
    // false lets the editor have it without Qt's own commit and close handling, and what reaches
    // the last line gets Qt's usual treatment.
    auto *editor = qobject_cast<QWidget *>(object);
    if (!editor)
        return QStyledItemDelegate::eventFilter(object, event);

    // A document field with a dialog of its own open is neither committed nor closed.
    if (const auto *field = dynamic_cast<KAVFileField *>(editor)) {
        if (field->isBusy() && event->type() != QEvent::Paint)
            return false;
    }
    const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
    // Digits that are no time: Qt would neither commit them nor say a word on Tab, Return or
    // leaving the cell. The cell refuses them with its message and keeps its time.
    if (auto *time = qobject_cast<KAVTimeEdit *>(editor); time && time->isUnfinished()) {
        const bool finishing = key && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab
                                       || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
        // Focus inside the editor's own child widgets is no leaving. When no widget of the
        // application has the focus, the loop below does not run and leaving stays true.
        bool leaving = event->type() == QEvent::FocusOut;
        // The picker is the field's own.
        for (QWidget *w = QApplication::focusWidget(); leaving && w; w = w->parentWidget())
            leaving = w != editor;
        if (finishing || leaving) {
            // The refusal message can take the focus and send another FocusOut here before
            // commitData returns; the guard swallows that one, so the refusal is handled once.
            if (m_refusingTime == editor)
                return true;
            m_refusingTime = editor;
            emit commitData(editor);
            m_refusingTime = nullptr;
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    // Return starts a new line of a text; the keypad's Enter commits.
    if (key && key->key() == Qt::Key_Return && editor->inherits("QTextEdit"))
        return false;
    if (key && key->key() == Qt::Key_Enter && editor->inherits("QTextEdit")) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }
    if (key && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Escape)) {
        // Has to stand before the general Tab branch, which would commit the refused text again.
        // Escape clears the refusal and goes on to Qt, which closes the editor without committing.
        auto *text = qobject_cast<KAVSpellCheckerCompleterTextEdit *>(editor);
        if (text && isRefusedCell(text->modelIndex())) {
            // The refused description must be changed or given up with Escape.
            if (key->key() == Qt::Key_Tab)
                return true;
            clearRefusal();
        }
    }
    // Qt leaves Tab to a text edit; in a cell it commits and moves on.
    if (key && key->key() == Qt::Key_Tab && editor->inherits("QTextEdit")) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
        return true;
    }
    if (event->type() == QEvent::FocusOut && qobject_cast<COvxCompanyComboBox *>(editor)) {
        // The chooser's own list or "Neu..." dialog takes the focus for a while.
        QTimer::singleShot(ChooserFocusDelay, editor, [this, editor] {
            // The dialog for a new entry is a child of the chooser, so the walk up from the focus
            // finds the chooser and it stays open. The timer has the editor as its context, so
            // nothing runs if the editor is destroyed within the delay.
            for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
                if (w == editor)
                    return;
            }
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        });
        // Qt's handling would commit and close as soon as the focus is lost.
        return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// Doubles and dates follow the application's default locale, not the locale passed in.
// setEditorData uses the same one for decimals, so a number looks alike in the cell and in its
// editor.
QString KAVCellEditorDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    if (value.userType() == QMetaType::Double)
        return KavCellRules::decimalText(value.toDouble(), QLocale());
    if (value.userType() == QMetaType::QDate)
        return ovx::shortDateText(value.toDate(), QLocale());
    return QStyledItemDelegate::displayText(value, locale);
}
