// Cells as the grids show and edit them: typed values, lookups, photo tool tips, the camera
// icon, row colours, item flags and the editor kind of every column.
#include "kavsqltablemodel.h"

#include "kavcelleditorkinds.h"
#include "kavcompanyformat.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavdocumentshell.h"

#include <QBuffer>
#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace {
// Turns stored cells into what a grid shows and turns edits back into stored values. Reading goes
// through data(), which answers some roles itself and otherwise takes the base value and passes it
// to lookupDisplay() or toReadValue(). Writing goes through setData(), which converts the value,
// skips NULL over NULL and keeps m_keptRows and m_maxPos in step with the change. The editor map
// comes from cellEditorKinds(), which also sets m_editableDelegate; flags() needs that before it
// offers tick boxes, so a grid asks for its kinds first. Column kinds and lookup codes steer
// reading, writing and the choice of editor alike.
const QString TypeField = QStringLiteral("type");
const QString EntryProgress = QStringLiteral("entry_progress");
const QString EntryPhoto = QStringLiteral("entry_photo");
const QString CameraIcon = QStringLiteral(":/KAVMainWindow/Resources/icon-camera.png");
// The type of defect rows in entry_progress.
constexpr int DefectType = 4;
// Separator of the company names in cells.
const QString CellSeparator = QStringLiteral("  ");
// An empty text, as opposed to an invalid value (an empty cell).
const QString EmptyText = QStringLiteral("");

// Lookup codes.
enum Lookup {
    // The numbers matter: displayedByLookup() compares against the highest code, so a new code
    // above 11 shows its raw stored value until that bound is moved too.
    LookupPerson = 1,
    LookupCompany = 2,
    LookupCompanyFormat2 = 3,
    LookupBlank = 4,
    LookupPersonOrCompany = 5,
    LookupLocation = 6,
    LookupNote = 7,
    LookupMinutes = 8,
    LookupDefect = 9,
    LookupDefectPhotoCompany = 10,
    LookupDefectCompany = 11,
};

// Editor kinds of named fields, by table; the word-list kinds of entry_task and
// entry_progress depend on the category number and are set in code.
struct FieldEditor {
    // Both names are compared or converted as Latin-1, and the pointers are only kept, so they
    // must point to text that lives as long as the program, as string literals do.
    const char *table;
    const char *field;
    int kind;
};

// editorKinds() applies these entries last, so an entry here replaces a kind derived from the
// column's type, its lookup code or the category. If a field were listed twice for a table, the
// later entry would win.
const FieldEditor FieldEditors[] = {
    {"entry_attendee", "comment", KAVCellEditorKinds::AttendeeCommentText},
    {"entry_workforce", "comment", KAVCellEditorKinds::WorkforceCommentText},
    {"entry_workforce", "person_count", KAVCellEditorKinds::ReadOnlyLine},
    {"entry_workforce", "person_type", KAVCellEditorKinds::ReadOnlyLine},
    {"entry_workforce", "man_hours", KAVCellEditorKinds::ReadOnlyLine},
    {"entry_constructionmeasure", "description", KAVCellEditorKinds::MeasureText},
    {"entry_constructionmaterial", "material", KAVCellEditorKinds::MaterialText},
    {"entry_constructionmaterial", "quantity", KAVCellEditorKinds::DecimalLine},
    {"entry_constructionmaterial", "unit", KAVCellEditorKinds::MaterialUnit},
    {"entry_constructionmaterial", "process", KAVCellEditorKinds::MaterialProcess},
    {"entry_constructionmaterial", "note", KAVCellEditorKinds::MaterialNote},
    {"entry_constructionmaterial", "conditions", KAVCellEditorKinds::MaterialConditions},
    {"entry_constructionmaterial", "workflow", KAVCellEditorKinds::MaterialWorkflow},
    {"entry_constructionmaterial", "document", KAVCellEditorKinds::DocumentFile},
    {"entry_scheduleddelivery", "document", KAVCellEditorKinds::DocumentFile},
    {"entry_scheduleddelivery", "deliverynumber", KAVCellEditorKinds::DeliveryNumber},
    {"entry_scheduleddelivery", "deliveryindex", KAVCellEditorKinds::DeliveryIndex},
    {"entry_scheduleddelivery", "comment", KAVCellEditorKinds::DeliveryComment},
    {"entry_photo", "comment", KAVCellEditorKinds::PhotoComment},
    {"entry_photo", "relation_id", KAVCellEditorKinds::DefectOfPhoto},
    {"entry_telephone_notice", "description", KAVCellEditorKinds::TelephoneNoticeText},
    {"entry_concern", "description", KAVCellEditorKinds::ConcernText},
    {"entry_time_recording", "person_count", KAVCellEditorKinds::SpinBox},
    {"entry_time_recording", "person_type", KAVCellEditorKinds::TimeRecordingPersonType},
    {"entry_time_recording", "time_from", KAVCellEditorKinds::TimeRecordingTime},
    {"entry_time_recording", "time_to", KAVCellEditorKinds::TimeRecordingTime},
    {"entry_time_recording", "breaks", KAVCellEditorKinds::BreakMinutes},
    {"entry_time_recording", "hours", KAVCellEditorKinds::HoursLine},
    {"entry_equipment", "equipment", KAVCellEditorKinds::EquipmentText},
    {"entry_equipment", "operating_zone", KAVCellEditorKinds::EquipmentText},
    {"entry_equipment", "downtime_reasons", KAVCellEditorKinds::EquipmentText},
    {"entry_equipment", "comment", KAVCellEditorKinds::EquipmentText},
    {"entry_equipment", "entry_time", KAVCellEditorKinds::EquipmentEntryTime},
    {"entry_equipment", "exit_time", KAVCellEditorKinds::EquipmentExitTime},
    {"entry_equipment", "operating_time", KAVCellEditorKinds::OperatingTime},
    {"entry_equipment", "downtime", KAVCellEditorKinds::Downtime},
    {"company", "type", KAVCellEditorKinds::CompanyField},
    {"company", "firstname", KAVCellEditorKinds::CompanyField},
    {"company", "lastname", KAVCellEditorKinds::CompanyField},
    {"company", "company", KAVCellEditorKinds::CompanyField},
    {"company", "street", KAVCellEditorKinds::CompanyField},
    {"company", "plz", KAVCellEditorKinds::CompanyField},
    {"company", "city", KAVCellEditorKinds::CompanyField},
    {"company", "telephone", KAVCellEditorKinds::CompanyField},
    {"company", "telefax", KAVCellEditorKinds::CompanyField},
    {"company", "mobile", KAVCellEditorKinds::CompanyField},
    {"company", "email", KAVCellEditorKinds::CompanyField},
};

// Word-list editor of the texts of entry_progress by category number.
int progressTextEditor(int category)
{
    // The number is the model's m_category, not the type stored in a row: defects are category 2
    // here, while their rows in entry_progress carry type 4 (DefectType).
    switch (category) {
    case 1: return KAVCellEditorKinds::ObstructionText;
    case 2: return KAVCellEditorKinds::DefectText;
    case 3: return KAVCellEditorKinds::DelayText;
    case 4: return KAVCellEditorKinds::AcceptanceText;
    default: return KAVCellEditorKinds::DescriptionText;
    }
}

int taskTextEditor(int category)
{
    switch (category) {
    case 5: return KAVCellEditorKinds::AuxiliaryServiceText;
    case 6: return KAVCellEditorKinds::DirectiveText;
    default: return KAVCellEditorKinds::DescriptionText;
    }
}

// The codes whose display role the lookup gives; the others show the stored value.
bool displayedByLookup(int code)
{
    // Codes 6 and 7 only choose an editor, so their cells show the stored text. Code 8 passes and
    // shows minutes; code 0 stands for a column without a lookup.
    return code != 0 && code != LookupLocation && code != LookupNote && code <= LookupDefectCompany;
}

// Editor kind of a lookup code; -1 for the codes that set none.
int lookupEditor(int code)
{
    // LookupMinutes and LookupDefect reach the default. Their columns keep the kind from the
    // column type, or get one from FieldEditors.
    switch (code) {
    case LookupPerson: return KAVCellEditorKinds::PersonChooser;
    case LookupCompany: return KAVCellEditorKinds::CompanyChooser;
    case LookupCompanyFormat2: return KAVCellEditorKinds::CompanyChooserFormat2;
    case LookupBlank: return KAVCellEditorKinds::NoEditor;
    case LookupPersonOrCompany: return KAVCellEditorKinds::PersonOrCompanyChooser;
    case LookupLocation: return KAVCellEditorKinds::MeasureLocation;
    case LookupNote: return KAVCellEditorKinds::MeasureNote;
    case LookupDefectPhotoCompany: return KAVCellEditorKinds::DefectPhotoCompanyChooser;
    case LookupDefectCompany: return KAVCellEditorKinds::DefectCompanyChooser;
    default: return -1;
    }
}
} // namespace

// The roles in the switch either return at once or break out to the base class value below. Only
// the display and edit roles are converted there.
QVariant KAVSqlTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QSqlTableModel::data(index, role);
    const int column = index.column();
    switch (role) {
    case Qt::DecorationRole:
        // The type is read from the same row, so within one entry_progress grid the icon appears
        // only on defect rows.
        if (tableName() == EntryProgress && column == fieldIndex(QStringLiteral("image_cnt"))
            && valueAt(index.row(), TypeField, Qt::EditRole).toInt() == DefectType)
            return QIcon(CameraIcon);
        break;
    case Qt::ToolTipRole:
        if (tableName() == EntryPhoto)
            return photoToolTip(index.row());
        break;
    case Qt::TextAlignmentRole:
        if (columnKind(column) == QVariant::Double)
            return int(Qt::AlignRight);
        break;
    case Qt::BackgroundRole: {
        // The row colour follows the text of the vertical header, where QSqlTableModel puts * on a
        // row waiting to be inserted and ! on one waiting to be removed. Code that changes these
        // marks must therefore also announce dataChanged for the cells, as insertRows() and
        // removeRows() do, or the old colour stays on screen.
        const QString mark = headerData(index.row(), Qt::Vertical, Qt::DisplayRole).toString();
        if (mark == QLatin1String("*"))
            return QColor(120, 255, 120);
        if (mark == QLatin1String("!"))
            return QColor(255, 120, 120);
        break;
    }
    case Qt::CheckStateRole:
        // Reads through the edit role so that the stored form is converted first. The box has two
        // states only; a value that does not convert to true shows as unchecked.
        if (columnKind(column) == QVariant::Bool)
            return int(data(index, Qt::EditRole).toBool() ? Qt::Checked : Qt::Unchecked);
        break;
    default:
        break;
    }
    const QVariant v = QSqlTableModel::data(index, role);
    const int lookup = columnLookup(column);
    // The lookup gets the unconverted base value, usually an id, and only for display. The edit
    // role skips this branch, so an editor receives the id and not the company name.
    if (role == Qt::DisplayRole && displayedByLookup(lookup))
        return lookupDisplay(lookup, v);
    if (role == Qt::EditRole || role == Qt::DisplayRole)
        return toReadValue(v, columnKind(column));
    return v;
}

// Looks the id up in another model of the same document. Without a document both lists are null
// and the row is -1, and the formatters are called with just that. A NULL value becomes id 0.
QVariant KAVSqlTableModel::lookupDisplay(int code, const QVariant &value) const
{
    KAVSqlTableModel *people = m_document ? m_document->models().modelCompany1() : nullptr;
    KAVSqlTableModel *companies = m_document ? m_document->models().modelCompany2() : nullptr;
    const int id = value.toInt();
    const auto rowIn = [id](KAVSqlTableModel *list) { return list ? list->rowById(id) : -1; };
    switch (code) {
    case LookupPerson:
        return formatCompanyOutput2FromRecord(people, rowIn(people), CellSeparator);
    case LookupPersonOrCompany: {
        // The people list is asked first, so an id found in both lists shows the person. The
        // company list answers only when no person has the id.
        const int person = rowIn(people);
        if (person >= 0)
            return formatCompanyOutput2FromRecord(people, person, CellSeparator);
        return formatCompanyOutput2FromRecord(companies, rowIn(companies), CellSeparator);
    }
    // These three codes show the same text; they differ only in the chooser that lookupEditor()
    // gives them.
    case LookupCompany:
    case LookupDefectPhotoCompany:
    case LookupDefectCompany:
        return formatCompanyOutput1FromRecord(companies, rowIn(companies), CellSeparator);
    case LookupCompanyFormat2:
        return formatCompanyOutput2FromRecord(companies, rowIn(companies), CellSeparator);
    case LookupBlank:
        return EmptyText;
    case LookupMinutes:
        // Zero, NULL and text that is no number leave the cell empty, while 30 shows as "30 min".
        if (id == 0)
            return QVariant();
        return value.toString() + tr(" min");
    case LookupDefect: {
        // The defects of the report whose defect photos the main window shows.
        const KAVDocumentShell *shell = m_document ? m_document->shell() : nullptr;
        // A non-zero id implies a shell and so a document, which is why m_document is used below
        // without another check.
        const int entryId = shell ? shell->defectPhotoEntryId() : 0;
        if (entryId == 0)
            return EmptyText;
        KAVSqlTableModel *defects = m_document->models().modelEntryDfcy(entryId);
        // A missing list gives -1 just as an unknown id does, so defects is only dereferenced once
        // a row was found.
        const int row = rowIn(defects);
        return row < 0 ? EmptyText : defects->valueAt(row, QStringLiteral("description"), Qt::EditRole).toString();
    }
    default:
        return EmptyText;
    }
}

QVariant KAVSqlTableModel::photoToolTip(int row) const
{
    if (!m_document)
        return EmptyText;
    // The tip shows the thumbnail read within its edge and written anew, never the stored bytes;
    // a row without a thumbnail has no tip, one whose thumbnail cannot be read says why.
    const int imageId = valueAt(row, QStringLiteral("photo_image_id"), Qt::EditRole).toInt();
    // Used only when the pixmap is null; the stored bytes are then checked just to tell a missing
    // thumbnail from an unreadable one.
    QString reason;
    const QPixmap thumbnail = m_document->images().thumbnailPixmap(imageId, &reason);
    if (thumbnail.isNull())
        return m_document->images().thumbnailData(imageId).isEmpty() ? EmptyText : QVariant(reason);
    // The picture is embedded in the tip as base64 text, so the rich text needs no file or
    // resource to load it from.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    thumbnail.save(&buffer, "JPG", -1);
    return QByteArray("<img src=\"data:image/jpg;base64,") + jpeg.toBase64() + QByteArray("\"/>");
}

// Order matters here: the conversion comes before the NULL comparison, and that comes before the
// kept row is released, so an edit that changes nothing leaves m_keptRows as it was.
bool KAVSqlTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int kind = index.isValid() ? columnKind(index.column()) : 0;
    if (index.isValid())
        noteTouchedRows(index.row());
    // A view sends the check state as a number. Qt::Checked becomes true, any other state false,
    // and the result is written under the edit role because that is where the column's value
    // lives.
    if (role == Qt::CheckStateRole && kind == QVariant::Bool)
        return QSqlTableModel::setData(index, value.toInt() == Qt::Checked, Qt::EditRole);
    QVariant stored = value;
    if (role == Qt::EditRole || role == Qt::DisplayRole)
        stored = toStoredValue(value, kind);
    // NULL over NULL is no change, whatever kind either NULL was read or converted as (the base
    // class compares the kinds too): the row stays as it is and nothing is written for it. A
    // new row takes every value it is given.
    if (role == Qt::EditRole && index.isValid() && stored.isNull() && !isPendingInsert(index.row())
        && !isPendingRemoval(index.row()) && QSqlTableModel::data(index, Qt::EditRole).isNull())
        return true;
    // A kept row that changes is written again: a change stores it, an insert fails loudly.
    if (!m_keptRows.isEmpty() && index.isValid())
        m_keptRows.remove(index.row());
    // The largest pos kept: a larger one takes its place, a smaller one in its row loses it.
    const bool posCell = m_maxPos >= 0 && index.isValid() && index.column() == fieldIndex(QStringLiteral("pos"));
    // Read before the write, since afterwards the old pos is gone and it could not be told whether
    // this row held the largest one.
    const int posBefore = posCell ? data(index, Qt::DisplayRole).toInt() : 0;
    const bool ok = QSqlTableModel::setData(index, stored, role);
    if (posCell) {
        // The cell is read back instead of trusting the given value, so a refused write leaves the
        // maximum alone. With m_maxPos 7, setting a row from 2 to 9 makes it 9, and from 2 to 5
        // keeps 7. Setting the row with 7 to 3 makes it -1, meaning unknown, because another row
        // may now hold the largest pos.
        const int pos = data(index, Qt::DisplayRole).toInt();
        if (pos >= m_maxPos)
            m_maxPos = pos;
        else if (posBefore >= m_maxPos)
            m_maxPos = -1;
    }
    fetchAll();
    return ok;
}

Qt::ItemFlags KAVSqlTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QSqlTableModel::flags(index);
    if (index.isValid()) {
        // m_editableDelegate is set by cellEditorKinds(), so the boxes of a grid opened read-only
        // show their state but cannot be ticked.
        if (m_editableDelegate && columnKind(index.column()) == QVariant::Bool)
            result |= Qt::ItemIsUserCheckable;
        // Dropping is added for valid cells only, which fits dropTarget(): it refuses a drop that
        // does not land on a row of this model.
        if (tableName() == EntryPhoto || isRowDropTable(tableName()))
            result |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    }
    return result | Qt::ItemIsDragEnabled;
}

QMap<int, int> KAVSqlTableModel::cellEditorKinds(bool readOnly)
{
    // Remembered for flags(), which has no other way to know how the grid was opened. This is why
    // the method is not const.
    m_editableDelegate = !readOnly;
    return readOnly ? readOnlyEditorKinds() : editorKinds();
}

// Built in layers, from general to specific: column type, lookup code, category, named field.
// QMap::insert replaces an existing key, so a later layer wins and the order of the blocks must
// stay.
QMap<int, int> KAVSqlTableModel::editorKinds() const
{
    QMap<int, int> kinds;
    for (auto it = m_columnKinds.constBegin(); it != m_columnKinds.constEnd(); ++it) {
        if (it.value() == QVariant::Bool)
            kinds.insert(it.key(), KAVCellEditorKinds::CheckBox);
        else if (it.value() == QVariant::Date)
            kinds.insert(it.key(), KAVCellEditorKinds::DateEdit);
        else if (it.value() == QVariant::Time)
            kinds.insert(it.key(), KAVCellEditorKinds::TimeEdit);
    }
    for (auto it = m_columnLookups.constBegin(); it != m_columnLookups.constEnd(); ++it) {
        // A code without an editor must not be inserted, or -1 would overwrite the kind just set
        // from the column type.
        const int kind = lookupEditor(it.value());
        if (kind >= 0)
            kinds.insert(it.key(), kind);
    }

    const QString table = tableName();
    // fieldIndex() gives -1 for a field the model lacks. The kind then lands under key -1, which
    // is no column, and the real columns keep theirs.
    const auto set = [this, &kinds](const char *field, int kind) {
        kinds.insert(fieldIndex(QString::fromLatin1(field)), kind);
    };
    if (table == QLatin1String("entry_task")) {
        set("description", taskTextEditor(m_category));
    } else if (table == EntryProgress) {
        // In category 2 the room fields get DefectText while the description gets its own kind,
        // DefectDescription. In category 3 all three get DelayText.
        const int words = progressTextEditor(m_category);
        set("roomname", words);
        set("roombook_number", words);
        set("description", m_category == 2 ? int(KAVCellEditorKinds::DefectDescription) : words);
        set("date", KAVCellEditorKinds::ProgressDateEdit);
        set("image_cnt", KAVCellEditorKinds::ImageCount);
    }
    for (const FieldEditor &editor : FieldEditors) {
        if (table == QLatin1String(editor.table))
            set(editor.field, editor.kind);
    }
    return kinds;
}

QMap<int, int> KAVSqlTableModel::readOnlyEditorKinds() const
{
    // Starts by shutting every column that has a type or a lookup code, then reopens a few. The
    // exceptions must come last, since they replace the NoEditor entries. A column in neither map
    // gets no entry at all.
    QMap<int, int> kinds;
    for (auto it = m_columnKinds.constBegin(); it != m_columnKinds.constEnd(); ++it)
        kinds.insert(it.key(), KAVCellEditorKinds::NoEditor);
    for (auto it = m_columnLookups.constBegin(); it != m_columnLookups.constEnd(); ++it)
        kinds.insert(it.key(), KAVCellEditorKinds::NoEditor);
    const QString table = tableName();
    if (table == QLatin1String("entry_scheduleddelivery") || table == QLatin1String("entry_constructionmaterial")) {
        // Replaces the DocumentFile kind of the editable grid, so the document column still has an
        // editor kind of its own when the grid is read-only.
        kinds.insert(fieldIndex(QStringLiteral("document")), KAVCellEditorKinds::DocumentFileReadOnly);
    } else if (table == QLatin1String("entry")) {
        // These two columns keep a line editor even in a read-only grid, unlike the other typed
        // columns of the table.
        kinds.insert(fieldIndex(QStringLiteral("number")), KAVCellEditorKinds::LineEdit);
        kinds.insert(fieldIndex(QStringLiteral("inspection_date")), KAVCellEditorKinds::LineEdit);
    }
    return kinds;
}
