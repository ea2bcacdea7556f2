/*
 * Presents one database table as an editable Qt model and translates between what is stored and
 * what views show. Columns are described by field name in three collections, for value type,
 * display kind and background colour; data(), setData() and the delegate setup consult them. Ids
 * that point to companies, statuses or plans become text through the sibling models of the owning
 * project, which find rows by a cached map from id to row. submitChanges writes pending edits, and
 * the overridden insert, update and delete steps report each written row to the project. The
 * columns must be registered before a delegate is created, because it takes over the types known
 * at that moment.
 */
#include "woxsqltablemodel.h"

#include "ovxdates.h"
#include "ovxsqlite.h"
#include "ovxtextdocument.h"
#include "woxhelpers.h"
#include "woxitemdelegate.h"
#include "woxproject.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QIcon>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

namespace {
const QString IdField = QStringLiteral("id");
const QString PosField = QStringLiteral("pos");
} // namespace

// Needed because QSqlQueryModel reads SQLite results in batches of 255 and rowCount() counts only
// rows read so far: for 600 records it says 255, then 510, then 600. Searches and appends would
// otherwise miss the rest.
void fetchAllRows(QSqlTableModel *model)
{
    while (model->canFetchMore())
        model->fetchMore();
}

WOXSqlTableModel::WOXSqlTableModel(int tableKind, QObject *project, QSqlDatabase db)
    : OvxSqlTableModel(project, db), m_kind(tableKind), m_project(project)
{
    setObjectName(kindName(tableKind));
    // Descriptions sort by the text they show, in the locale's order.
    ovx::installShownTextOrder(db);
    // Every signal that can shift rows drops the map from ids to rows; rowOfId rebuilds it at its
    // next call.
    const auto forget = [this] { m_rowsOfIdsValid = false; };
    connect(this, &QAbstractItemModel::modelReset, this, forget);
    connect(this, &QAbstractItemModel::rowsInserted, this, forget);
    connect(this, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(this, &QAbstractItemModel::rowsMoved, this, forget);
    connect(this, &QAbstractItemModel::layoutChanged, this, forget);
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                // An edit harms the map only if it touches the id column: with id in column 0, a
                // change in columns 3 to 5 keeps it. Without an id field the index is -1 and the
                // test fails.
                const int column = fieldIndex(IdField);
                if (column >= topLeft.column() && column <= bottomRight.column())
                    m_rowsOfIdsValid = false;
            });
}

// Unknown numbers give an empty string. The constructor uses the result as object name, and since
// it passes through tr(), that name depends on the language installed at that time.
QString WOXSqlTableModel::kindName(int tableKind)
{
    switch (tableKind) {
    case 0:
        return tr("Meta");
    case 1:
        return tr("WOX");
    case 2:
        return tr("Mängel");
    case 3:
        return tr("Pläne");
    case 4:
        return tr("Fotos");
    case 8:
        return tr("Mail-Addresslisten");
    case 9:
        return tr("Firmen");
    case 10:
        return tr("Mail-Addressen");
    default:
        return QString();
    }
}

// Gives an invalid QVariant for an unknown field or a row out of range. Rows not yet fetched count
// as out of range, so callers that need all of them call fetchAllRows first.
QVariant WOXSqlTableModel::fieldData(int row, const QString &field, int role) const
{
    const int column = fieldIndex(field);
    if (row < 0 || row >= rowCount() || column < 0)
        return QVariant();
    return data(index(row, column), role);
}

bool WOXSqlTableModel::setFieldData(int row, const QString &field, const QVariant &value, int role)
{
    const int column = fieldIndex(field);
    if (row < 0 || row >= rowCount() || column < 0)
        return false;
    return setData(index(row, column), value, role);
}

// Returns the new row's number, or -1 with the row reverted, so no half-filled record stays
// behind. It does not submit; that is left to the caller.
int WOXSqlTableModel::appendRecord(const QVariantMap &fields)
{
    // Without this, rowCount() could name a place in the middle of the table and not its end.
    fetchAllRows(this);
    const int row = rowCount();
    if (!insertRows(row, 1))
        return -1;
    const QVariant drawn = fieldData(row, IdField);
    // Where ids are drawn on insertion, a null or 0 means that none was obtained, and the row is
    // given up. An id passed in by the caller makes the check unnecessary.
    if (m_drawsIds && !fields.contains(IdField) && (drawn.isNull() || drawn.toInt() == 0)) {
        revertRow(row);
        return -1;
    }
    // A field name the table does not have makes setFieldData return false, so a single misspelt
    // key rejects the whole record.
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        if (!setFieldData(row, it.key(), it.value(), Qt::EditRole)) {
            revertRow(row);
            return -1;
        }
    }
    return row;
}

bool WOXSqlTableModel::submitChanges(bool withSignals)
{
    // The two signals bracket the write; afterSubmit follows on failure too, so a listener that
    // pauses something before can rely on resuming it.
    if (withSignals)
        emit beforeSubmit();
    fetchAllRows(this);
    const bool ok = submitAll();
    // A successful submitAll selects the table anew, which brings back only the first batch, so
    // the rest is fetched again.
    fetchAllRows(this);
    if (!ok)
        qDebug("SQL-Error: %s\n", qPrintable(lastError().text()));
    if (withSignals)
        emit afterSubmit();
    return ok;
}

// Qt calls this and the next two overrides for each row it writes while submitting. They leave the
// SQL to the base class and add only the report to the project.
bool WOXSqlTableModel::insertRowIntoTable(const QSqlRecord &values)
{
    return markWritten(QSqlTableModel::insertRowIntoTable(values), values);
}

bool WOXSqlTableModel::updateRowInTable(int row, const QSqlRecord &values)
{
    return markWritten(QSqlTableModel::updateRowInTable(row, values), values);
}

bool WOXSqlTableModel::deleteRowFromTable(int row)
{
    // Copied before the deletion, because afterwards the row's values may no longer be readable
    // and the project could not be told which record went.
    const QSqlRecord values = record(row);
    return markWritten(QSqlTableModel::deleteRowFromTable(row), values);
}

// Passes the result through unchanged, so the overrides can return it directly. A failed write
// marks nothing, and neither does a model whose owner is not a WOXProject.
bool WOXSqlTableModel::markWritten(bool written, const QSqlRecord &row)
{
    auto *project = qobject_cast<WOXProject *>(m_project);
    if (written && project)
        project->markWritten(tableName(), row);
    return written;
}

int WOXSqlTableModel::rowOfId(int id)
{
    // Comes before the look at the map: fetching may insert rows, which makes the map invalid.
    fetchAllRows(this);
    const int column = fieldIndex(IdField);
    if (column < 0)
        return -1;
    if (!m_rowsOfIdsValid) {
        m_rowsOfIds.clear();
        for (int row = 0; row < rowCount(); ++row) {
            const QVariant value = data(index(row, column), Qt::EditRole);
            // Null ids are skipped, as toInt() would file them under 0, and the first row wins for
            // a repeated id. Ids 7, 3, null, 7 give 7 at row 0 and 3 at row 1.
            if (!value.isNull() && !m_rowsOfIds.contains(value.toInt()))
                m_rowsOfIds.insert(value.toInt(), row);
        }
        m_rowsOfIdsValid = true;
    }
    return m_rowsOfIds.value(id, -1);
}

// Gives an invalid index if either the id or the field is unknown, so callers can test isValid()
// alone.
QModelIndex WOXSqlTableModel::indexOfId(int id, const QString &field)
{
    const int row = rowOfId(id);
    const int column = fieldIndex(field);
    if (row < 0 || column < 0)
        return QModelIndex();
    return index(row, column);
}

int WOXSqlTableModel::maxPos()
{
    fetchAllRows(this);
    const int column = fieldIndex(PosField);
    if (column < 0)
        return 0;
    // Starting at 0 makes 0 the answer for an empty table and for positions that are null or
    // negative.
    int largest = 0;
    for (int row = 0; row < rowCount(); ++row)
        largest = qMax(largest, data(index(row, column), Qt::EditRole).toInt());
    return largest;
}

// Keyed by name, so the setting does not depend on the order of columns in the table. The last
// parameter is ignored.
void WOXSqlTableModel::registerColumn(const QString &field, int valueType, int /*variantType*/)
{
    m_valueTypes.insert(field, valueType);
}

int WOXSqlTableModel::valueTypeOfColumn(int column) const
{
    return m_valueTypes.value(record().fieldName(column), 0);
}

// Setting KindNone switches the special display off again, since data() treats it like a field
// without an entry.
void WOXSqlTableModel::setColumnFlag(const QString &field, int displayKind)
{
    m_flags.insert(field, displayKind);
}

int WOXSqlTableModel::columnFlagOfColumn(int column) const
{
    return m_flags.value(record().fieldName(column), KindNone);
}

void WOXSqlTableModel::setBackgroundColumn(const QString &field, int on)
{
    if (on)
        m_backgroundColumns.insert(field);
    else
        m_backgroundColumns.remove(field);
}

bool WOXSqlTableModel::setHeaderDataByName(const QString &field, Qt::Orientation orientation, const QVariant &value,
                                           int role)
{
    const int column = fieldIndex(field);
    return column >= 0 && setHeaderData(column, orientation, value, role);
}

WOXItemDelegate *WOXSqlTableModel::createItemDelegate(QAbstractItemView *view)
{
    auto *delegate = new WOXItemDelegate(this);
    delegate->setView(view);
    // First pass: editors that follow from the registered type, whatever the table.
    for (auto it = m_valueTypes.constBegin(); it != m_valueTypes.constEnd(); ++it) {
        if (it.value() == TypeBool)
            delegate->setColumnEditorByName(this, it.key(), WOXItemDelegate::Shaded);
        else if (it.value() == TypeDate)
            delegate->setColumnEditorByName(this, it.key(), WOXItemDelegate::Date);
    }
    struct TableKinds {
        const char *table;
        QStringList fields;
        int kind;
    };
    // Second pass, by table name. It runs after the first, so for a field named in both, such as
    // the date of photo_info when registered as TypeDate, the call made here is the later one.
    const QList<TableKinds> kinds{
        {"plan_info", {QStringLiteral("plan_name"), QStringLiteral("plan_index")}, WOXItemDelegate::CompleterLine},
        {"plan_info", {QStringLiteral("date")}, WOXItemDelegate::Date},
        {"defect", {QStringLiteral("image_cnt")}, WOXItemDelegate::PhotoCount},
        {"photo_info", {QStringLiteral("caption")}, WOXItemDelegate::ImportedText},
        {"photo_info", {QStringLiteral("comment")}, WOXItemDelegate::CompleterLine},
        {"photo_info", {QStringLiteral("date")}, WOXItemDelegate::ImportedDate},
        {"status", {QStringLiteral("status")}, WOXItemDelegate::TextLine},
        {"status", {QStringLiteral("type")}, WOXItemDelegate::Shaded},
        {"company",
         {QStringLiteral("type"), QStringLiteral("firstname"), QStringLiteral("lastname"), QStringLiteral("company"),
          QStringLiteral("street"), QStringLiteral("plz"), QStringLiteral("city"), QStringLiteral("telephone"),
          QStringLiteral("telefax"), QStringLiteral("mobile"), QStringLiteral("email")},
         WOXItemDelegate::CompanyText},
    };
    // Does not stop at the first match, because a table can have several entries, as plan_info and
    // photo_info do.
    for (const TableKinds &entry : kinds)
        if (tableName() == QLatin1String(entry.table))
            for (const QString &field : entry.fields)
                delegate->setColumnEditorByName(this, field, entry.kind);
    return delegate;
}

QDate WOXSqlTableModel::dateOfValue(const QVariant &value)
{
    if (value.type() == QVariant::Date || value.type() == QVariant::DateTime)
        return value.toDate();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return QDate();
    // Ten characters cover the day of an ISO date with or without a time: "2024-03-05T14:30:00"
    // gives 5 March 2024. Text such as "05.03.2024" fails here and goes whole to parseShortDate.
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    return date.isValid() ? date : parseShortDate(text);
}

QDate WOXSqlTableModel::parseShortDate(const QString &text)
{
    // The program language's short form, as it is shown; a two-digit year also reads.
    return ovx::parseShortDate(text);
}

QString WOXSqlTableModel::shortDateText(const QDate &date)
{
    // Shown with four digits of the year, so that what is read back is the same day.
    return ovx::shortDateText(date);
}

QString WOXSqlTableModel::storedDateText(const QString &stored)
{
    const QDate date = dateOfValue(stored);
    // Text that cannot be read as a date is handed back as it stands, so the user still sees what
    // is stored.
    return date.isValid() ? shortDateText(date) : stored;
}

void WOXSqlTableModel::setSort(int column, Qt::SortOrder order)
{
    // Remembered here because the base class keeps its sort column and order private, and
    // orderByClause needs both. The new order takes effect with the next select.
    m_sortColumn = column;
    m_sortOrder = order;
    QSqlTableModel::setSort(column, order);
}

QString WOXSqlTableModel::orderByClause() const
{
    // Without a sort column the name stays empty, and the base class builds the clause, as it does
    // for all columns that are not descriptions.
    const QString field = m_sortColumn >= 0 ? record().fieldName(m_sortColumn) : QString();
    if (field.isEmpty() || columnFlag(field) != KindDescription)
        return QSqlTableModel::orderByClause();
    // A description is a rich-text document: it sorts by the text it shows, in the locale's
    // order without regard to case; equal texts by their records' ids.
    const QSqlDriver *driver = database().driver();
    const QString direction = m_sortOrder == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    // The function and the collation are not part of SQLite; the constructor's
    // installShownTextOrder call has to provide them on this connection before a select uses the
    // clause.
    QString clause = QStringLiteral("ORDER BY ovx_shown_text(%1.%2) COLLATE ovx_locale%3")
                         .arg(driver->escapeIdentifier(tableName(), QSqlDriver::TableName),
                              driver->escapeIdentifier(field, QSqlDriver::FieldName), direction);
    // The id follows the same direction as the text, so descending order is the exact reverse of
    // ascending even among equal texts.
    if (record().indexOf(IdField) >= 0)
        clause += QStringLiteral(", %1.%2%3")
                      .arg(driver->escapeIdentifier(tableName(), QSqlDriver::TableName),
                           driver->escapeIdentifier(IdField, QSqlDriver::FieldName), direction);
    return clause;
}

QString WOXSqlTableModel::displayText(int kind, const QModelIndex &index) const
{
    // Taken from the base class to get the raw value; data() would already convert a column
    // registered as a date.
    const QVariant stored = QSqlTableModel::data(index, Qt::EditRole);
    auto *owner = qobject_cast<WOXProject *>(m_project);
    switch (kind) {
    case KindCompany: {
        WOXSqlTableModel *companies = owner ? owner->models().companyModel() : nullptr;
        if (!companies || stored.isNull())
            return QString();
        // Looks the stored id up in the other table's model; an id without a record there shows as
        // empty text. The same pattern serves statuses and plans below.
        const int row = companies->rowOfId(stored.toInt());
        return row < 0 ? QString() : companyDisplayText(companies, row, QStringLiteral("  "));
    }
    case KindDescription:
        return ovx::shownText(stored.toString());
    case KindDate:
        return shortDateText(dateOfValue(stored));
    case KindStatus: {
        WOXSqlTableModel *statuses = owner ? owner->models().statusModel() : nullptr;
        if (!statuses || stored.isNull())
            return QString();
        const int row = statuses->rowOfId(stored.toInt());
        if (row < 0)
            return QString();
        QString text = statuses->fieldData(row, QStringLiteral("status")).toString();
        // Here owner cannot be null, since statuses came from it. The reduction is read at this
        // index's row, which presumes that the index belongs to the defect model.
        WOXSqlTableModel *defects = owner->models().defectModel();
        if (defects && defects->fieldData(index.row(), QStringLiteral("reduction")).toInt() != 0)
            text += tr(" - mit Minderung");
        return text;
    }
    case KindStatusType:
        return stored.toInt() == 1 ? tr("Standardstatus") : stored.toInt() == 2 ? tr("Benutzerstatus") : QString();
    case KindPlan: {
        WOXSqlTableModel *plans = owner ? owner->models().planInfoModel() : nullptr;
        if (!plans || stored.isNull())
            return QString();
        const int row = plans->rowOfId(stored.toInt());
        return row < 0 ? QString() : plans->fieldData(row, QStringLiteral("plan_name")).toString();
    }
    default:
        return QString();
    }
}

QString WOXSqlTableModel::thumbnailToolTip(const QModelIndex &index) const
{
    auto *owner = qobject_cast<WOXProject *>(m_project);
    if (!owner)
        return QString();
    // The tip shows the thumbnail read within its edge and written anew, never the stored bytes
    // (the tip's label would decode them whole); a row without a thumbnail has no tip, one whose
    // thumbnail cannot be read says why.
    const bool photo = tableName() == QLatin1String("photo_info");
    const int id = fieldData(index.row(), photo ? QStringLiteral("image_id") : QStringLiteral("plan_id")).toInt();
    WOXProjectImages &images = owner->images();
    QString reason;
    const QPixmap thumbnail = photo ? images.readImageThumbnailPixmap(id, &reason) : images.readPlanThumbnailPixmap(id, &reason);
    if (thumbnail.isNull()) {
        // Read only to tell the two failures apart: no bytes means there is no thumbnail, while
        // bytes that gave no picture lead to the reason.
        const QByteArray stored = photo ? images.readImageThumbnail(id) : images.readPlanThumbnail(id);
        return stored.isEmpty() ? QString() : reason;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !thumbnail.save(&buffer, "JPG"))
        return QString();
    // The picture travels inside the markup as base64, so the tip needs no file and no resource.
    return QStringLiteral("<img src=\"data:image/jpg;base64,") + QString::fromLatin1(jpeg.toBase64())
           + QStringLiteral("\"/>");
}

QVariant WOXSqlTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const QString field = record().fieldName(index.column());
    const int type = m_valueTypes.value(field, 0);
    // A case that returns replaces the base class's answer; one that breaks falls through to it at
    // the end.
    switch (role) {
    case Qt::DecorationRole:
        if (field == QLatin1String("image_cnt") && tableName() == QLatin1String("defect"))
            return QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-camera.png"));
        break;
    case Qt::ToolTipRole:
        if (tableName() == QLatin1String("photo_info") || tableName() == QLatin1String("plan_info"))
            return thumbnailToolTip(index);
        break;
    case Qt::BackgroundRole: {
        // The row's own colour comes first. An empty or unreadable colour name is not valid and
        // leaves the choice to the row marks below.
        if (m_backgroundColumns.contains(field)) {
            const QColor colour(QSqlTableModel::data(index, Qt::EditRole).toString());
            if (colour.isValid())
                return colour;
        }
        // QSqlTableModel labels inserted rows "*" and deleted ones "!" in the vertical header
        // until they are submitted; these show green and red.
        const QString mark = headerData(index.row(), Qt::Vertical).toString();
        if (mark == QLatin1String("*"))
            return QColor(120, 255, 120);
        if (mark == QLatin1String("!"))
            return QColor(255, 120, 120);
        break;
    }
    case Qt::TextAlignmentRole:
        if (type == TypeReal)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Qt::CheckStateRole:
        if (type == TypeBool)
            return QSqlTableModel::data(index, Qt::EditRole).toInt() != 0 ? Qt::Checked : Qt::Unchecked;
        break;
    case Qt::DisplayRole: {
        // The display kind is asked before the value type, so a flagged date column is shown by
        // displayText.
        const int kind = m_flags.value(field, KindNone);
        if (kind != KindNone)
            return displayText(kind, index);
        // An empty display value keeps the stored 0 or 1 from appearing beside the check box.
        if (type == TypeBool)
            return QVariant();
        if (type == TypeDate)
            return shortDateText(dateOfValue(QSqlTableModel::data(index, Qt::EditRole)));
        break;
    }
    case Qt::EditRole:
        // Dates are stored as ISO text and given to editors as dates.
        if (type == TypeDate) {
            const QDate date = dateOfValue(QSqlTableModel::data(index, Qt::EditRole));
            // A missing date still goes out as a null value of type Date, so that an editor chosen
            // by the variant's type is a date editor.
            return date.isValid() ? QVariant(date) : QVariant(QVariant::Date);
        }
        break;
    default:
        break;
    }
    return QSqlTableModel::data(index, role);
}

bool WOXSqlTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    const int type = valueTypeOfColumn(index.column());
    // Qt::Checked is 2 but 1 is stored; unchecked and partially checked both become 0. It goes on
    // as EditRole, the role under which the base class accepts values.
    if (role == Qt::CheckStateRole && type == TypeBool)
        return QSqlTableModel::setData(index, value.toInt() == Qt::Checked ? 1 : 0, Qt::EditRole);
    if ((role == Qt::EditRole || role == Qt::DisplayRole) && type == TypeDate) {
        // A date travels as ISO text; empty text or no date stores NULL.
        const QDate date = dateOfValue(value);
        // "05.03.2024" typed by the user is stored as "2024-03-05", a form whose plain text order
        // is also the order of days.
        return QSqlTableModel::setData(index, date.isValid() ? QVariant(date.toString(Qt::ISODate))
                                                             : QVariant(QVariant::String),
                                       Qt::EditRole);
    }
    return QSqlTableModel::setData(index, value, role);
}

Qt::ItemFlags WOXSqlTableModel::flags(const QModelIndex &index) const
{
    if (index.isValid() && valueTypeOfColumn(index.column()) == TypeBool)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
    return QSqlTableModel::flags(index);
}
