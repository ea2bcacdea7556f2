// Writing an edited cell back into the model, by editor kind, with the rules that ride on it.
// Only the cell's own model is written; nothing is submitted here, the owner of the models
// (the report form, the time recording, the project data) writes them with its own save.
#include "kavcelleditordelegate.h"

#include "windowport.h"
#include "covxcompanycombobox.h"
#include "kavcellkinds.h"
#include "kavcellrules.h"
#include "kavcompleter.h"
#include "kavcompleterlineedit.h"
#include "kavdateedit.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumentmodels.h"
#include "kavfilefield.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavsqltablemodel.h"
#include "kavtexteditcombobox.h"
#include "kavtimeedit.h"

#include <QSpinBox>
#include <QSqlField>
#include <QSqlRecord>

using namespace cellkinds;

namespace {
const QString IdField = QStringLiteral("id");
const QString EntryIdField = QStringLiteral("entry_id");
const QString ImageCountField = QStringLiteral("image_cnt");
const QString TimeFromField = QStringLiteral("time_from");
const QString TimeToField = QStringLiteral("time_to");
const QString BreaksField = QStringLiteral("breaks");
const QString EntryTimeField = QStringLiteral("entry_time");
const QString ExitTimeField = QStringLiteral("exit_time");
const QString OperatingTimeField = QStringLiteral("operating_time");
const QString DowntimeField = QStringLiteral("downtime");
// Upper limit of the kinds setModelData writes itself. A kind numbered above it gets Qt's plain
// write, so adding one there means raising this limit before a branch for it can be reached.
constexpr int LastKind = KAVItemDelegate::CompanyField;

// Keeps null apart from zero: a cell holding 0 is not empty. writeDecimal relies on this to tell a
// cleared number from a stored 0.
bool isEmpty(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

// The editor's word list learns the text written.
void learn(QWidget *editor, const QString &text)
{
    // The program's own line edit is asked first. An ordinary QLineEdit learns only when its
    // completer is a KAVCompleter, and an editor without a word list is passed over silently.
    if (auto *line = qobject_cast<KAVCompleterLineEdit *>(editor)) {
        if (line->completer())
            line->completer()->appendEntry(text);
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        if (auto *completer = qobject_cast<KAVCompleter *>(line->completer()))
            completer->appendEntry(text);
    } else if (auto *edit = qobject_cast<KAVCompleterTextEdit *>(editor)) {
        if (edit->completer())
            edit->completer()->appendEntry(text);
    }
}

// Callers return right after this without calling setData, so the cell keeps its old value.
void warnInvalidValue()
{
    ovx::warning(nullptr, KAVCellEditorDelegate::tr("Warnung"),
                 KAVCellEditorDelegate::tr("Sie haben eine ungültigen Wert eingegeben."), ovx::BoxButton::Ok);
}
} // namespace

void KAVCellEditorDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    KAVSqlTableModel *table = sourceTableModel(model);
    const int kind = kindOf(index);
    // The writers called below use the source table without checking it for null; this test is
    // their guarantee. Kind 0, a column without a kind, also takes Qt's plain write.
    if (kind < 1 || kind > LastKind || !table) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Digits that are no time are refused, not read as another time; the cell keeps its value.
    if (auto *time = qobject_cast<KAVTimeEdit *>(editor); time && time->isUnfinished()) {
        warnInvalidValue();
        return;
    }
    // The order of the branches matters: single kinds such as DefectDescription, TimeRecordingTime
    // and the equipment times stand before the group tests isText and isTime. A new special case
    // belongs above any group test that would accept it.
    if (isChooser(kind)) {
        writeCompany(editor, model, index, kind);
    } else if (isCompleterLine(kind)) {
        auto *edit = qobject_cast<QLineEdit *>(editor);
        if (!edit)
            return;
        // The word list learns the same stored form that goes into the cell, not the raw input.
        // Unlike writeText, this branch writes even when the text is unchanged.
        const QString text = KavCellRules::storedText(edit->text());
        model->setData(index, text, Qt::EditRole);
        learn(edit, text);
    } else if (kind == DefectDescription) {
        writeDefectDescription(editor, model, index);
    } else if (isText(kind)) {
        writeText(qobject_cast<QTextEdit *>(editor), model, index);
    } else if (isDate(kind)) {
        writeDate(editor, model, index, kind);
    } else if (kind == TimeRecordingTime) {
        writeTimeRecordingTime(editor, model, index);
    } else if (kind == EquipmentEntryTime || kind == EquipmentExitTime) {
        writeEquipmentTime(editor, model, index, kind == EquipmentEntryTime);
    } else if (isTime(kind)) {
        // The remaining time kinds have no rule tied to other columns of the row, so the time goes
        // straight into the cell.
        if (auto *edit = qobject_cast<KAVTimeEdit *>(editor))
            model->setData(index, edit->time(), Qt::EditRole);
    } else if (kind == DecimalLine || kind == HoursLine) {
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            writeDecimal(edit, model, index, kind == HoursLine);
    } else if (kind == BreakMinutes) {
        writeBreaks(editor, model, index);
    } else if (isDuration(kind)) {
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            writeHoursMinutes(edit, model, index, kind == OperatingTime);
    } else if (kind == DefectOfPhoto) {
        writePhotoDefect(editor, model, index);
    } else if (kind == DocumentFile || kind == DocumentFileReadOnly) {
        writeFileField(editor, model, index);
    } else {
        if (kind == CompanyField) {
            const auto *edit = qobject_cast<QLineEdit *>(editor);
            // The comparison has to run before the write below; afterwards the cell would already
            // hold the new text and no edit would be noticed. Merely passing through the cell sets
            // no mark.
            if (edit && table->document() && edit->text() != index.data(Qt::EditRole).toString())
                table->document()->marks().setCompanyListsEdited();
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void KAVCellEditorDelegate::writeText(QTextEdit *edit, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (!edit)
        return;
    // A null cell reads as an empty string in the comparison, so leaving an empty editor does not
    // turn null into an empty text. The word list learns the text even when nothing is written.
    const QString text = KavCellRules::storedText(edit->toPlainText());
    // Passing through a cell leaves it as it was.
    if (text != index.data(Qt::EditRole).toString())
        model->setData(index, text, Qt::EditRole);
    learn(edit, text);
}

void KAVCellEditorDelegate::writeDecimal(QLineEdit *edit, QAbstractItemModel *model, const QModelIndex &index,
                                         bool hours) const
{
    const QString text = edit->text();
    // The test compares what the editor showed, not the numbers, so digits that the shown form
    // leaves out are not lost by passing through the cell. A null cell with empty text also
    // returns, while emptying a cell that holds 0 goes on and stores null.
    const QVariant old = index.data(Qt::EditRole);
    const QLocale locale;
    // The editor showed the old value in this form: leaving it so changes nothing.
    if (isEmpty(old) ? text.isEmpty() : text == KavCellRules::decimalText(old.toDouble(), locale))
        return;
    // Stays an invalid QVariant for empty text, so a cleared number is stored as null and not as
    // 0.
    QVariant value;
    if (!text.isEmpty()) {
        double number = 0;
        if (!KavCellRules::parseDecimal(text, locale, &number)) {
            warnInvalidValue();
            return;
        }
        value = number;
    }
    // The signal for hours follows the write, so a receiver reading the model finds the new value.
    // Unchanged or unreadable input has returned earlier and sends none. The cast is needed
    // because setModelData, and so this method, is const.
    model->setData(index, value, Qt::EditRole);
    if (hours)
        emit const_cast<KAVCellEditorDelegate *>(this)->hoursChangedByUser(index);
}

// Callers ask this before their first write, so a refusal leaves the whole row as it was.
bool KAVCellEditorDelegate::breaksFit(QWidget *editor, const QTime &from, const QTime &to, int breaks) const
{
    if (!KavCellRules::breaksExceedWorkingTime(from, to, breaks))
        return true;
    ovx::warning(editor, tr("Warnung"), tr("Die Pausen dürfen nicht länger als die Arbeitszeit sein."),
                 ovx::BoxButton::Ok);
    return false;
}

// Both values are minutes and describe the row as it would be after the write: the caller passes
// the new value for one side and the stored value for the other.
bool KAVCellEditorDelegate::downtimeFits(QWidget *editor, int operatingMinutes, int downtimeMinutes) const
{
    if (!KavCellRules::downtimeExceedsOperatingTime(operatingMinutes, downtimeMinutes))
        return true;
    ovx::warning(editor, tr("Warnung"), tr("Der Stillstand darf nicht länger als die Einsatzzeit sein."),
                 ovx::BoxButton::Ok);
    return false;
}

void KAVCellEditorDelegate::writeBreaks(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *spin = qobject_cast<QSpinBox *>(editor);
    if (!spin)
        return;
    KAVSqlTableModel *table = sourceTableModel(model);
    const int row = sourceRow(index);
    const int breaks = spin->value();
    // The new breaks are checked against the two times already stored in the row;
    // writeTimeRecordingTime makes the same check from the other side.
    if (!breaksFit(editor, table->valueAt(row, TimeFromField, Qt::EditRole).toTime(),
                   table->valueAt(row, TimeToField, Qt::EditRole).toTime(), breaks))
        return;
    // No breaks are stored as null: 0 in the spin box clears the cell, 30 stores 30. The false in
    // the signal says that no time was emptied.
    model->setData(index, breaks == 0 ? QVariant() : QVariant(breaks), Qt::EditRole);
    emit const_cast<KAVCellEditorDelegate *>(this)->timeRecordingTimeChangedByUser(index, false);
}

void KAVCellEditorDelegate::writeTimeRecordingTime(QWidget *editor, QAbstractItemModel *model,
                                                   const QModelIndex &index) const
{
    auto *edit = qobject_cast<KAVTimeEdit *>(editor);
    if (!edit)
        return;
    KAVSqlTableModel *table = sourceTableModel(model);
    const int row = sourceRow(index);
    // Has to be read before setData, which replaces the old value that the signal decision below
    // depends on.
    const bool oldEmpty = !index.data(Qt::EditRole).toTime().isValid();
    const QTime time = edit->timeOrInvalid();
    const bool newEmpty = !time.isValid();
    if (!newEmpty) {
        // The field name of the column tells which end is being edited; the other end comes from
        // the row. With 08:00 stored in time_from, typing 16:00 into time_to checks the breaks
        // against 08:00 to 16:00. An emptied time skips the check.
        const bool from = table->columnFieldNames().value(index.column()) == TimeFromField;
        const QTime other = table->valueAt(row, from ? TimeToField : TimeFromField, Qt::EditRole).toTime();
        const int breaks = table->valueAt(row, BreaksField, Qt::EditRole).toInt();
        if (!breaksFit(editor, from ? time : other, from ? other : time, breaks))
            return;
    }
    model->setData(index, time, Qt::EditRole);
    // An empty cell left empty sends no signal. In the other cases the second argument tells the
    // receiver whether the time was cleared.
    if (oldEmpty && newEmpty)
        return;
    emit const_cast<KAVCellEditorDelegate *>(this)->timeRecordingTimeChangedByUser(index, newEmpty);
}

void KAVCellEditorDelegate::writeEquipmentTime(QWidget *editor, QAbstractItemModel *model,
                                               const QModelIndex &index, bool entryTime) const
{
    auto *edit = qobject_cast<KAVTimeEdit *>(editor);
    if (!edit)
        return;
    const QTime old = index.data(Qt::EditRole).toTime();
    const QTime time = edit->timeOrInvalid();
    // Passing through an unchanged time must stop here; going on would compute the operating time
    // again and overwrite the stored one. Two null times also count as equal.
    if (old == time)
        return;
    KAVSqlTableModel *table = sourceTableModel(model);
    const int row = sourceRow(index);
    const QTime other = table->valueAt(row, entryTime ? ExitTimeField : EntryTimeField, Qt::EditRole).toTime();
    // Clearing one time clears nothing else.
    if (!time.isValid() || !other.isValid()) {
        // This also covers the first of the two times to be entered: without its partner there is
        // no span to compute, so the operating time stays as it is.
        model->setData(index, time, Qt::EditRole);
        return;
    }
    // The entry time always goes first, whichever cell is edited: typing exit 10:30 with entry
    // 08:00 stored asks for the minutes from 08:00 to 10:30.
    const int operating =
        entryTime ? KavCellRules::minutesBetween(time, other) : KavCellRules::minutesBetween(other, time);
    // The stored downtime is held against the new span before either column is written, so a
    // refusal changes neither the time nor the operating time.
    if (!downtimeFits(editor, operating, table->valueAt(row, DowntimeField, Qt::EditRole).toInt()))
        return;
    model->setData(index, time, Qt::EditRole);
    table->setValueAt(row, OperatingTimeField, operating);
}

void KAVCellEditorDelegate::writeHoursMinutes(QLineEdit *edit, QAbstractItemModel *model, const QModelIndex &index,
                                              bool operatingTime) const
{
    // A null duration reads as 0, so the comparisons with minutes below treat an empty cell and a
    // zero duration alike.
    const int old = index.data(Qt::EditRole).toInt();
    const QString text = edit->text();
    int minutes = 0;
    if (text.isEmpty()) {
        model->setData(index, QVariant(), Qt::EditRole);
    } else {
        if (!KavCellRules::parseHoursMinutes(text, &minutes)) {
            warnInvalidValue();
            return;
        }
        const KAVSqlTableModel *table = sourceTableModel(model);
        const int row = sourceRow(index);
        // One side is the typed value, the other comes from the row. Typing 120 minutes of
        // operating time beside a stored downtime of 30 checks 120 against 30; typing a downtime
        // checks it against the stored operating time.
        const int operating = operatingTime ? minutes : table->valueAt(row, OperatingTimeField, Qt::EditRole).toInt();
        const int downtime = operatingTime ? table->valueAt(row, DowntimeField, Qt::EditRole).toInt() : minutes;
        if (minutes != old && !downtimeFits(edit, operating, downtime))
            return;
        if (minutes != old)
            model->setData(index, minutes, Qt::EditRole);
    }
    // A typed operating time replaces the one computed from the times.
    if (operatingTime && minutes != old) {
        KAVSqlTableModel *table = sourceTableModel(model);
        const int row = sourceRow(index);
        // Changing 90 to 120 clears both times, since they no longer lead to the stored duration.
        // Emptying the cell does so too: minutes stays 0 and differs from 90. Editing a downtime
        // never gets here.
        table->setValueAt(row, EntryTimeField, QVariant());
        table->setValueAt(row, ExitTimeField, QVariant());
    }
}

void KAVCellEditorDelegate::writeDate(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index,
                                      int kind) const
{
    auto *edit = qobject_cast<KAVDateEdit *>(editor);
    if (!edit)
        return;
    // A column that may be empty takes an emptied date; the others keep their date.
    const KAVSqlTableModel *table = sourceTableModel(model);
    // ProgressDateEdit may be emptied whatever the table says. For other kinds the field must be
    // reported as optional; an unknown status counts as required. The view's column number is used
    // directly as the position in the table's record.
    const bool optional = kind == ProgressDateEdit
                          || table->record().field(index.column()).requiredStatus() == QSqlField::Optional;
    model->setData(index, optional ? edit->dateOrNull() : edit->date(), Qt::EditRole);
}

void KAVCellEditorDelegate::writeCompany(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index,
                                         int kind) const
{
    auto *chooser = qobject_cast<COvxCompanyComboBox *>(editor);
    if (!chooser)
        return;
    const int current = chooser->currentIndex();
    // No choice, or "Neu..." left current: the cell keeps its value.
    if (current <= 0)
        return;
    // Only real companies get this far. The id -1 of item 0 would otherwise be stored as a
    // company.
    const QVariant id = chooser->itemData(current);
    KAVSqlTableModel *table = sourceTableModel(model);
    // The carry-over runs only for a changed company and before the cell is written, so the row
    // still holds the old company while the photos or the defect are brought into line.
    if (id.toInt() != index.data(Qt::EditRole).toInt()) {
        if (kind == DefectPhotoCompanyChooser)
            KavCellRules::carryPhotoCompanyToDefect(table->document(), table, sourceRow(index), id.toInt());
        else if (kind == DefectCompanyChooser)
            KavCellRules::carryDefectCompanyToPhotos(table->document(), table, sourceRow(index), id.toInt());
    }
    model->setData(index, id, Qt::EditRole);
}

void KAVCellEditorDelegate::writeDefectDescription(QWidget *editor, QAbstractItemModel *model,
                                                   const QModelIndex &index) const
{
    auto *edit = qobject_cast<KAVSpellCheckerCompleterTextEdit *>(editor);
    if (!edit)
        return;
    KAVSqlTableModel *table = sourceTableModel(model);
    const int row = sourceRow(index);
    // The raw input is kept beside its stored form because a refused description is shown again
    // exactly as typed.
    const QString typed = edit->toPlainText();
    const QString text = KavCellRules::storedText(typed);
    const QString old = index.data(Qt::EditRole).toString();
    if (text.trimmed().isEmpty()) {
        // An emptied defect lets its photos go.
        KAVDocument *document = table->document();
        if (!old.trimmed().isEmpty() && document) {
            // The photos are looked up through the report id in the defect's own row, then
            // released by the defect's id. This happens only when the description had text before;
            // a defect that was already empty releases nothing.
            KAVSqlTableModel *photos =
                document->models().modelEntryPhoto2(table->valueAt(row, EntryIdField, Qt::EditRole).toInt());
            if (photos) {
                photos->clearRelation(table->valueAt(row, IdField, Qt::EditRole).toInt());
                // Keeps the count shown in the defect's row in step with the released photos. The
                // empty description itself is written by the common lines at the end.
                table->setValueAt(row, ImageCountField, 0);
            }
        }
    } else if (text != old && KavCellRules::isDuplicateDefect(table, text, row)) {
        // Refused before anything is written; the editor opens again with the typed text.
        ovx::warning(editor, tr("Mängeltabelle"),
                     tr("Es existiert bereits ein Mangel mit dieser Beschreibung.\nBitte ändern Sie die Beschreibung."),
                     ovx::BoxButton::Ok);
        // The refusal is recorded before openEditor is emitted, because a directly connected
        // receiver may reopen the editor during the emit and then needs the typed text. The return
        // skips both the write and the word list.
        m_refusal.model = model;
        m_refusal.index = index;
        m_refusal.text = typed;
        emit edit->openEditor(index);
        return;
    }
    // Any accepted description, an empty one included, ends a pending refusal, so its text cannot
    // return in a later editor.
    clearRefusal();
    model->setData(index, text, Qt::EditRole);
    learn(edit, text);
}

void KAVCellEditorDelegate::writePhotoDefect(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    auto *chooser = qobject_cast<KAVTextEditComboBox *>(editor);
    if (!chooser)
        return;
    KAVSqlTableModel *table = sourceTableModel(model);
    const int chosen = chooser->currentId();
    const QString typed = chooser->text();
    // The chosen id, the typed text and the text the cell showed so far go in together, because
    // the user may pick a defect as well as edit its text. The id that comes back is what the
    // photo stores.
    const int relation = KavCellRules::assignPhotoDefect(table->document(), table, sourceRow(index), chosen, typed,
                                                         index.data(Qt::DisplayRole).toString());
    model->setData(index, relation, Qt::EditRole);
    // When a defect was chosen but its text emptied, the chooser drops the selection too and does
    // not go on reporting the old id.
    if (chosen != -1 && typed.isEmpty())
        chooser->setCurrentId(-1);
}

void KAVCellEditorDelegate::writeFileField(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *field = dynamic_cast<KAVFileField *>(editor);
    // The write also requires that the cell's model is the table model itself; behind a proxy
    // nothing is written, even though the source table is found.
    const KAVSqlTableModel *table = sourceTableModel(model);
    if (!field || !table->document() || !qobject_cast<KAVSqlTableModel *>(model))
        return;
    // Only an inserted or removed document changes the cell. In any other state the stored file
    // name stays untouched.
    const int state = field->changeState();
    if (state != KAVFileField::DocumentInserted && state != KAVFileField::DocumentRemoved)
        return;
    model->setData(index, field->fileName(), Qt::EditRole);
    // Reset after the write, so a further commit from the same editor does not write the same
    // change again.
    field->resetChangeState();
}
