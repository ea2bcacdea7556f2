// Cells as the grids show and edit them: typed values, lookups, photo tool tips, the camera
// icon, row colours, item flags and the editor kind of every column.
#include "kavsqltablemodel.h"

#include "kavcompanyformat.h"
#include "kavdocument.h"
#include "kavdocumentshell.h"
#include "kavitemdelegate.h"

#include <QBuffer>
#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace {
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
    const char *table;
    const char *field;
    int kind;
};

const FieldEditor FieldEditors[] = {
    {"entry_attendee", "comment", KAVItemDelegate::AttendeeCommentText},
    {"entry_workforce", "comment", KAVItemDelegate::WorkforceCommentText},
    {"entry_workforce", "person_count", KAVItemDelegate::ReadOnlyLine},
    {"entry_workforce", "person_type", KAVItemDelegate::ReadOnlyLine},
    {"entry_workforce", "man_hours", KAVItemDelegate::ReadOnlyLine},
    {"entry_constructionmeasure", "description", KAVItemDelegate::MeasureText},
    {"entry_constructionmaterial", "material", KAVItemDelegate::MaterialText},
    {"entry_constructionmaterial", "quantity", KAVItemDelegate::DecimalLine},
    {"entry_constructionmaterial", "unit", KAVItemDelegate::MaterialUnit},
    {"entry_constructionmaterial", "process", KAVItemDelegate::MaterialProcess},
    {"entry_constructionmaterial", "note", KAVItemDelegate::MaterialNote},
    {"entry_constructionmaterial", "conditions", KAVItemDelegate::MaterialConditions},
    {"entry_constructionmaterial", "workflow", KAVItemDelegate::MaterialWorkflow},
    {"entry_constructionmaterial", "document", KAVItemDelegate::DocumentFile},
    {"entry_scheduleddelivery", "document", KAVItemDelegate::DocumentFile},
    {"entry_scheduleddelivery", "deliverynumber", KAVItemDelegate::DeliveryNumber},
    {"entry_scheduleddelivery", "deliveryindex", KAVItemDelegate::DeliveryIndex},
    {"entry_scheduleddelivery", "comment", KAVItemDelegate::DeliveryComment},
    {"entry_photo", "comment", KAVItemDelegate::PhotoComment},
    {"entry_photo", "relation_id", KAVItemDelegate::DefectOfPhoto},
    {"entry_telephone_notice", "description", KAVItemDelegate::TelephoneNoticeText},
    {"entry_concern", "description", KAVItemDelegate::ConcernText},
    {"entry_time_recording", "person_count", KAVItemDelegate::SpinBox},
    {"entry_time_recording", "person_type", KAVItemDelegate::TimeRecordingPersonType},
    {"entry_time_recording", "time_from", KAVItemDelegate::TimeRecordingTime},
    {"entry_time_recording", "time_to", KAVItemDelegate::TimeRecordingTime},
    {"entry_time_recording", "breaks", KAVItemDelegate::BreakMinutes},
    {"entry_time_recording", "hours", KAVItemDelegate::HoursLine},
    {"entry_equipment", "equipment", KAVItemDelegate::EquipmentText},
    {"entry_equipment", "operating_zone", KAVItemDelegate::EquipmentText},
    {"entry_equipment", "downtime_reasons", KAVItemDelegate::EquipmentText},
    {"entry_equipment", "comment", KAVItemDelegate::EquipmentText},
    {"entry_equipment", "entry_time", KAVItemDelegate::EquipmentEntryTime},
    {"entry_equipment", "exit_time", KAVItemDelegate::EquipmentExitTime},
    {"entry_equipment", "operating_time", KAVItemDelegate::OperatingTime},
    {"entry_equipment", "downtime", KAVItemDelegate::Downtime},
    {"company", "type", KAVItemDelegate::CompanyField},
    {"company", "firstname", KAVItemDelegate::CompanyField},
    {"company", "lastname", KAVItemDelegate::CompanyField},
    {"company", "company", KAVItemDelegate::CompanyField},
    {"company", "street", KAVItemDelegate::CompanyField},
    {"company", "plz", KAVItemDelegate::CompanyField},
    {"company", "city", KAVItemDelegate::CompanyField},
    {"company", "telephone", KAVItemDelegate::CompanyField},
    {"company", "telefax", KAVItemDelegate::CompanyField},
    {"company", "mobile", KAVItemDelegate::CompanyField},
    {"company", "email", KAVItemDelegate::CompanyField},
};

// Word-list editor of the texts of entry_progress by category number.
int progressTextEditor(int category)
{
    switch (category) {
    case 1: return KAVItemDelegate::ObstructionText;
    case 2: return KAVItemDelegate::DefectText;
    case 3: return KAVItemDelegate::DelayText;
    case 4: return KAVItemDelegate::AcceptanceText;
    default: return KAVItemDelegate::DescriptionText;
    }
}

int taskTextEditor(int category)
{
    switch (category) {
    case 5: return KAVItemDelegate::AuxiliaryServiceText;
    case 6: return KAVItemDelegate::DirectiveText;
    default: return KAVItemDelegate::DescriptionText;
    }
}

// The codes whose display role the lookup gives; the others show the stored value.
bool displayedByLookup(int code)
{
    return code != 0 && code != LookupLocation && code != LookupNote && code <= LookupDefectCompany;
}

// Editor kind of a lookup code; -1 for the codes that set none.
int lookupEditor(int code)
{
    switch (code) {
    case LookupPerson: return KAVItemDelegate::PersonChooser;
    case LookupCompany: return KAVItemDelegate::CompanyChooser;
    case LookupCompanyFormat2: return KAVItemDelegate::CompanyChooserFormat2;
    case LookupBlank: return KAVItemDelegate::NoEditor;
    case LookupPersonOrCompany: return KAVItemDelegate::PersonOrCompanyChooser;
    case LookupLocation: return KAVItemDelegate::MeasureLocation;
    case LookupNote: return KAVItemDelegate::MeasureNote;
    case LookupDefectPhotoCompany: return KAVItemDelegate::DefectPhotoCompanyChooser;
    case LookupDefectCompany: return KAVItemDelegate::DefectCompanyChooser;
    default: return -1;
    }
}
} // namespace

QVariant KAVSqlTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QSqlTableModel::data(index, role);
    const int column = index.column();
    switch (role) {
    case Qt::DecorationRole:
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
        const QString mark = headerData(index.row(), Qt::Vertical, Qt::DisplayRole).toString();
        if (mark == QLatin1String("*"))
            return QColor(120, 255, 120);
        if (mark == QLatin1String("!"))
            return QColor(255, 120, 120);
        break;
    }
    case Qt::CheckStateRole:
        if (columnKind(column) == QVariant::Bool)
            return int(data(index, Qt::EditRole).toBool() ? Qt::Checked : Qt::Unchecked);
        break;
    default:
        break;
    }
    const QVariant v = QSqlTableModel::data(index, role);
    const int lookup = columnLookup(column);
    if (role == Qt::DisplayRole && displayedByLookup(lookup))
        return lookupDisplay(lookup, v);
    if (role == Qt::EditRole || role == Qt::DisplayRole)
        return toReadValue(v, columnKind(column));
    return v;
}

QVariant KAVSqlTableModel::lookupDisplay(int code, const QVariant &value) const
{
    KAVSqlTableModel *people = m_document ? m_document->modelCompany1() : nullptr;
    KAVSqlTableModel *companies = m_document ? m_document->modelCompany2() : nullptr;
    const int id = value.toInt();
    const auto rowIn = [id](KAVSqlTableModel *list) { return list ? list->rowById(id) : -1; };
    switch (code) {
    case LookupPerson:
        return formatCompanyOutput2FromRecord(people, rowIn(people), CellSeparator);
    case LookupPersonOrCompany: {
        const int person = rowIn(people);
        if (person >= 0)
            return formatCompanyOutput2FromRecord(people, person, CellSeparator);
        return formatCompanyOutput2FromRecord(companies, rowIn(companies), CellSeparator);
    }
    case LookupCompany:
    case LookupDefectPhotoCompany:
    case LookupDefectCompany:
        return formatCompanyOutput1FromRecord(companies, rowIn(companies), CellSeparator);
    case LookupCompanyFormat2:
        return formatCompanyOutput2FromRecord(companies, rowIn(companies), CellSeparator);
    case LookupBlank:
        return EmptyText;
    case LookupMinutes:
        if (id == 0)
            return QVariant();
        return value.toString() + tr(" min");
    case LookupDefect: {
        // The defects of the report whose defect photos the main window shows.
        const KAVDocumentShell *shell = m_document ? m_document->shell() : nullptr;
        const int entryId = shell ? shell->defectPhotoEntryId() : 0;
        if (entryId == 0)
            return EmptyText;
        KAVSqlTableModel *defects = m_document->modelEntryDfcy(entryId);
        const int row = rowIn(defects);
        return row < 0 ? EmptyText : defects->valueAt(row, QStringLiteral("description"), Qt::EditRole).toString();
    }
    default:
        return EmptyText;
    }
}

QVariant KAVSqlTableModel::photoToolTip(int row) const
{
    const QPixmap thumbnail = m_document
                                  ? m_document->thumbnailPixmap(valueAt(row, QStringLiteral("photo_image_id"),
                                                                        Qt::EditRole).toInt())
                                  : QPixmap();
    if (thumbnail.isNull())
        return EmptyText;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    thumbnail.save(&buffer, "JPG", -1);
    return QByteArray("<img src=\"data:image/jpg;base64,") + jpeg.toBase64() + QByteArray("\"/>");
}

bool KAVSqlTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int kind = index.isValid() ? columnKind(index.column()) : 0;
    if (index.isValid())
        noteTouchedRows(index.row());
    if (role == Qt::CheckStateRole && kind == QVariant::Bool)
        return QSqlTableModel::setData(index, value.toInt() == Qt::Checked, Qt::EditRole);
    QVariant stored = value;
    if (role == Qt::EditRole || role == Qt::DisplayRole)
        stored = toStoredValue(value, kind);
    // A kept row that changes is written again: a change stores it, an insert fails loudly.
    if (!m_keptRows.isEmpty() && index.isValid())
        m_keptRows.remove(index.row());
    const bool ok = QSqlTableModel::setData(index, stored, role);
    fetchAll();
    return ok;
}

Qt::ItemFlags KAVSqlTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QSqlTableModel::flags(index);
    if (index.isValid()) {
        if (m_editableDelegate && columnKind(index.column()) == QVariant::Bool)
            result |= Qt::ItemIsUserCheckable;
        if (tableName() == EntryPhoto || isRowDropTable(tableName()))
            result |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    }
    return result | Qt::ItemIsDragEnabled;
}

KAVItemDelegate *KAVSqlTableModel::createItemDelegate(QAbstractItemView *view, int tabNumber, bool readOnly)
{
    KAVItemDelegate *delegate = KAVItemDelegate::create(tabNumber, this);
    delegate->setView(view);
    connect(delegate, &KAVItemDelegate::hoursChangedByUser, this, &KAVSqlTableModel::slotHoursChangedByUser);
    connect(delegate, &KAVItemDelegate::timeRecordingTimeChangedByUser, this,
            &KAVSqlTableModel::slotTimeRecordingTimeChangedByUser);
    m_editableDelegate = !readOnly;
    if (readOnly)
        setupReadOnlyEditors(delegate);
    else
        setupEditorKinds(delegate);
    return delegate;
}

void KAVSqlTableModel::setupEditorKinds(KAVItemDelegate *delegate)
{
    for (auto it = m_columnKinds.constBegin(); it != m_columnKinds.constEnd(); ++it) {
        if (it.value() == QVariant::Bool)
            delegate->setColumnEditor(it.key(), KAVItemDelegate::CheckBox);
        else if (it.value() == QVariant::Date)
            delegate->setColumnEditor(it.key(), KAVItemDelegate::DateEdit);
        else if (it.value() == QVariant::Time)
            delegate->setColumnEditor(it.key(), KAVItemDelegate::TimeEdit);
    }
    for (auto it = m_columnLookups.constBegin(); it != m_columnLookups.constEnd(); ++it) {
        const int kind = lookupEditor(it.value());
        if (kind >= 0)
            delegate->setColumnEditor(it.key(), kind);
    }

    const QString table = tableName();
    const auto set = [this, delegate](const char *field, int kind) {
        delegate->setColumnEditorByName(this, QString::fromLatin1(field), kind);
    };
    if (table == QLatin1String("entry_task")) {
        set("description", taskTextEditor(m_category));
    } else if (table == EntryProgress) {
        const int words = progressTextEditor(m_category);
        set("roomname", words);
        set("roombook_number", words);
        set("description", m_category == 2 ? int(KAVItemDelegate::DefectDescription) : words);
        set("date", KAVItemDelegate::ProgressDateEdit);
        set("image_cnt", KAVItemDelegate::ImageCount);
    }
    for (const FieldEditor &editor : FieldEditors) {
        if (table == QLatin1String(editor.table))
            set(editor.field, editor.kind);
    }
}

void KAVSqlTableModel::setupReadOnlyEditors(KAVItemDelegate *delegate)
{
    for (auto it = m_columnKinds.constBegin(); it != m_columnKinds.constEnd(); ++it)
        delegate->setColumnEditor(it.key(), KAVItemDelegate::NoEditor);
    for (auto it = m_columnLookups.constBegin(); it != m_columnLookups.constEnd(); ++it)
        delegate->setColumnEditor(it.key(), KAVItemDelegate::NoEditor);
    const QString table = tableName();
    if (table == QLatin1String("entry_scheduleddelivery") || table == QLatin1String("entry_constructionmaterial")) {
        delegate->setColumnEditorByName(this, QStringLiteral("document"), KAVItemDelegate::DocumentFileReadOnly);
    } else if (table == QLatin1String("entry")) {
        delegate->setColumnEditorByName(this, QStringLiteral("number"), KAVItemDelegate::LineEdit);
        delegate->setColumnEditorByName(this, QStringLiteral("inspection_date"), KAVItemDelegate::LineEdit);
    }
}
