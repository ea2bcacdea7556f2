/*
 * Holds one table of the document as an editable model whose cells are addressed by field name and
 * by row number or row id. Searches and counts first load all rows, since the base class reads
 * them in blocks. Saving can go in three steps: writePendingRows writes the pending rows but
 * leaves them pending in the model, keepWrittenRows remembers them as written, and settleKeptRows
 * brings the model back in line with the file. The set of touched rows spares the first and last
 * step a scan of the whole table. Pending rows can also be recorded and put back by pendingRows
 * and restorePendingRows. Successful inserts and updates mark the document as changed.
 */
#include "kavsqltablemodel.h"

#include "ovxsqlerror.h"

#include "kavdocument.h"
#include "kavdocumenttransactions.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtGlobal>

#include <algorithm>
#include <numeric>

namespace {
const QString IdField = QStringLiteral("id");
const QString PosField = QStringLiteral("pos");
const QString CompanyIdField = QStringLiteral("company_id");
const QString RelationIdField = QStringLiteral("relation_id");

bool runStatement(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    return query.exec(statement);
}

// Largest value of an int field over all rows, at least 0.
int maxOfField(const KAVSqlTableModel *model, const QString &field)
{
    // Only loaded rows are seen, so callers run fetchAll first. Null counts as 0: the values 3,
    // null and 7 give 7, and an empty table gives 0.
    int result = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        result = qMax(result, model->valueAt(row, field, Qt::DisplayRole).toInt());
    return result;
}

// An int field equals the value; a null field equals nothing.
bool fieldEquals(const KAVSqlTableModel *model, int row, const QString &field, int value)
{
    // A null converts to 0, so without the null test a search for 0 would also find the rows that
    // have no value.
    const QVariant v = model->valueAt(row, field, Qt::EditRole);
    return !v.isNull() && v.toInt() == value;
}
} // namespace

KAVSqlTableModel::KAVSqlTableModel(int tableKind, QObject *parent, QSqlDatabase db)
    : OvxSqlTableModel(parent, db)
    , m_document(qobject_cast<KAVDocument *>(parent))
    , m_tableKind(tableKind)
{
    // The translated name of the kind serves as object name; a kind that kindName does not list
    // leaves it empty.
    setObjectName(kindName(tableKind));
}

QString KAVSqlTableModel::kindName(int tableKind)
{
    switch (tableKind) {
    case KindWorkforce: return tr("Bau-Besetzung");
    case KindDelays: return tr("Verzüge");
    case KindObstructions: return tr("Behinderungen");
    case KindDefects: return tr("Mängel");
    case KindAcceptances: return tr("Abnahmen");
    case KindPhotosProgress: return tr("Bilder Leistungsstand");
    case KindPhotosDefects: return tr("Bilder Mängel");
    case KindPhotosObstructions: return tr("Bilder Behinderungen");
    case KindDirectives: return tr("Weisungen");
    case KindAuxiliaryServices: return tr("Zusatzleistungen");
    case KindConstructionMeasures: return tr("Baumaßnahmen");
    case KindConstructionMaterials: return tr("Baustoffe");
    case KindScheduledDeliveries: return tr("Übergaben");
    case KindMeta: return tr("Meta");
    case KindKav: return tr("KAV");
    case KindAddresslist: return tr("Addressliste");
    case KindCompany1: return tr("Firma1");
    case KindCompany2: return tr("Firma2");
    case KindAddresslistItem: return tr("AddresslistEintrag");
    case KindAttendees: return tr("Person");
    case KindTelephoneNotices: return tr("Telefon-Notizen");
    case KindConcerns: return tr("Bedenkenanmeldungen");
    case KindTimeRecording: return tr("Zeiterfassung");
    case KindEquipment: return tr("Geräte und Maschinen");
    case KindPhotosMeasures: return tr("Bilder Baumaßnahmen");
    case KindPhotosMaterials: return tr("Bilder Baustoffe");
    default: return QString();
    }
}

void KAVSqlTableModel::fetchAll()
{
    // One fetchMore call reads just one block, hence the loop. Until it has run, rowCount() and
    // all row loops cover only the rows loaded so far.
    while (canFetchMore(QModelIndex()))
        fetchMore(QModelIndex());
}

QModelIndex KAVSqlTableModel::cellIndex(int row, int column) const
{
    return index(row, column, QModelIndex());
}

QModelIndex KAVSqlTableModel::fieldCellIndex(int row, const QString &fieldName) const
{
    // An unknown field has the index -1, which leads to an invalid model index and not to some
    // other column.
    return cellIndex(row, fieldIndex(fieldName));
}

QModelIndex KAVSqlTableModel::fieldCellIndexById(int id, const QString &fieldName)
{
    const int row = rowById(id);
    // An id that is not found gives an invalid index, which valueById and setValueById pass on to
    // data and setData.
    return row < 0 ? QModelIndex() : fieldCellIndex(row, fieldName);
}

QVariant KAVSqlTableModel::valueAt(int row, const QString &fieldName, int role) const
{
    return data(fieldCellIndex(row, fieldName), role);
}

QVariant KAVSqlTableModel::valueById(int id, const QString &fieldName, int role)
{
    return data(fieldCellIndexById(id, fieldName), role);
}

bool KAVSqlTableModel::setValueAt(int row, const QString &fieldName, const QVariant &value, int role)
{
    return setData(fieldCellIndex(row, fieldName), value, role);
}

bool KAVSqlTableModel::setValueById(int id, const QString &fieldName, const QVariant &value, int role)
{
    return setData(fieldCellIndexById(id, fieldName), value, role);
}

int KAVSqlTableModel::rowById(int id)
{
    fetchAll();
    // The column is looked up once before the loop; valueAt would search the field name again for
    // each row. A table without an id column has no row to find.
    const int column = fieldIndex(IdField);
    if (column < 0)
        return -1;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (cellValue(row, column, Qt::DisplayRole).toInt() == id)
            return row;
    }
    return -1;
}

int KAVSqlTableModel::rowByFirstColumn(int value)
{
    fetchAll();
    for (int row = 0; row < rowCount(); ++row) {
        // Compares the first column whatever its name is, which suits tables whose key is not
        // called id.
        if (record(row).value(0).toInt() == value)
            return row;
    }
    return -1;
}

int KAVSqlTableModel::appendRow(const QHash<QString, QVariant> &fields)
{
    // The new row goes to rowCount(), which is the true end of the table only once all rows are
    // loaded.
    fetchAll();
    const int row = rowCount();
    if (!insertRow(row))
        return -1;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        // Values go through setData and so through its conversions; the row stays a pending one,
        // whereas insertRowNow writes to the table at once.
        if (!setData(fieldCellIndex(row, it.key()), it.value(), Qt::EditRole))
            return -1;
    }
    fetchAll();
    return row;
}

// Writes a row straight into the table without a pending row in the model. Where ids come from the
// generator, the fields must include a non-zero id, as insertRowIntoTable refuses the row
// otherwise.
bool KAVSqlTableModel::insertRowNow(const QHash<QString, QVariant> &fields)
{
    QSqlRecord values = record();
    // Columns not marked as generated are left out of the INSERT, so the database fills those the
    // caller did not name with their defaults. The mark is set again below for each named one.
    for (int i = 0; i < values.count(); ++i)
        values.setGenerated(i, false);
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        const int column = values.indexOf(it.key());
        if (column < 0) {
            setLastError(QSqlError(QString(), tr("Unbekannte Spalte %1.").arg(it.key()), QSqlError::StatementError));
            return false;
        }
        // setData is bypassed here, so the conversion to the stored form has to be made
        // explicitly.
        values.setValue(column, toStoredValue(it.value(), columnKind(column)));
        values.setGenerated(column, true);
    }
    if (!insertRowIntoTable(values))
        return false;
    // A select discards pending changes. With changes pending the model is not read again, and the
    // new row shows up with a later select.
    if (!isDirty())
        select();
    return true;
}

bool KAVSqlTableModel::isRemovalPending(int row) const
{
    // The base class marks such a row "!" in the vertical header.
    return headerData(row, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("!");
}

// Gives 0 for a table without a pos column. The result is kept in m_maxPos, where -1 means not
// known, and is counted anew on each call if countingEachTime() asks for it.
int KAVSqlTableModel::maxPos()
{
    fetchAll();
    if (fieldIndex(PosField) < 0)
        return 0;
    if (m_maxPos < 0 || countingEachTime())
        m_maxPos = maxOfField(this, PosField);
    return m_maxPos;
}

int KAVSqlTableModel::maxId()
{
    fetchAll();
    // Read from the model and not from the file, so ids of rows not yet written count too. Nothing
    // is cached.
    return maxOfField(this, IdField);
}

bool KAVSqlTableModel::submitAllFetched()
{
    // After a successful submit the base class selects again and holds just the first block of
    // rows, so the rows are fetched a second time below.
    fetchAll();
    if (!submitAll()) {
        qCDebug(ovxDiagnostics, "SQL-Error: %s", lastError().text().toLocal8Bit().constData());
        return false;
    }
    fetchAll();
    return true;
}

bool KAVSqlTableModel::isPendingInsert(int row) const
{
    // The base class shows "*" in the vertical header for a row not yet inserted. It is asked
    // directly, so an overridden header text cannot hide the mark.
    return QSqlTableModel::headerData(row, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("*");
}

bool KAVSqlTableModel::isPendingRemoval(int row) const
{
    return QSqlTableModel::headerData(row, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("!");
}

bool KAVSqlTableModel::hasPendingChange(int row) const
{
    // The range test belongs here because hasPendingChangeAt does none; loops that already stay
    // within the rows call that one and save a rowCount() per row.
    if (row < 0 || row >= rowCount())
        return false;
    return hasPendingChangeAt(row);
}

bool KAVSqlTableModel::hasPendingChangeAt(int row) const
{
    const int columns = columnCount();
    for (int column = 0; column < columns; ++column) {
        // createIndex skips the bounds check of index(), so the row must be a valid one.
        if (isDirty(createIndex(row, column)))
            return true;
    }
    return false;
}

QSqlRecord KAVSqlTableModel::pendingRecord(int row) const
{
    // The base class's record carries the generated flags of the pending row; the values are
    // taken as stored, not in their read form.
    QSqlRecord values = QSqlTableModel::record(row);
    for (int column = 0; column < values.count(); ++column)
        values.setValue(column, QSqlTableModel::data(index(row, column), Qt::EditRole));
    return values;
}

KAVSqlTableModel::RowFilter KAVSqlTableModel::rowsWhere(const QString &fieldName, int value) const
{
    // The filter holds a pointer to this model and must not be used after the model is gone. Rows
    // where the field is null never match.
    return [this, fieldName, value](int row) { return fieldEquals(this, row, fieldName, value); };
}

// Records the unsaved inserts, removals and changes of the rows the filter accepts, in row order,
// in a form that restorePendingRows can replay after the model has been read again.
QVector<KAVSqlTableModel::PendingRow> KAVSqlTableModel::pendingRows(const RowFilter &belongs)
{
    fetchAll();
    QVector<PendingRow> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (!belongs(row))
            continue;
        // The order of the tests matters: inserted and removed rows have pending cells as well and
        // would count as changed if that were asked first.
        PendingRow pending;
        if (isPendingInsert(row))
            pending.state = PendingRow::Inserted;
        else if (isPendingRemoval(row))
            pending.state = PendingRow::Removed;
        else if (hasPendingChange(row))
            pending.state = PendingRow::Changed;
        else
            continue;
        // Row numbers may differ after a new read, so changed and removed rows are found again by
        // their id.
        pending.id = valueAt(row, IdField, Qt::EditRole).toInt();
        pending.values = pendingRecord(row);
        pending.linkedCleanup = hasLinkedCleanup(pending.id);
        rows.append(pending);
    }
    return rows;
}

// Brings the rows accepted by the filter back to a recorded state: their present pending changes
// are reverted first, then the recorded ones are replayed. Pending changes of other rows stay.
void KAVSqlTableModel::restorePendingRows(const QVector<PendingRow> &rows, const RowFilter &belongs)
{
    // The recorded values go past setData: the largest pos is looked for again.
    m_maxPos = -1;
    fetchAll();
    // Reverting a pending insert takes the row out and moves up those behind it. Going backwards
    // leaves the numbers of the rows still to be visited unchanged.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (belongs(row) && (isPendingInsert(row) || isPendingRemoval(row) || hasPendingChange(row)))
            revertRow(row);
    }
    // Recorded values are stored values: they go past the conversions of setData.
    const auto putBack = [this](int row, const QSqlRecord &values) {
        for (int column = 0; column < values.count(); ++column) {
            // Only columns that were pending in the recorded row are set; setting the others would
            // make them pending too and write them needlessly.
            if (values.isGenerated(column)) {
                // The direct call of the base class passes by this class's own setData, so the row
                // is noted by hand; writePendingRows might otherwise not look at it.
                noteTouchedRows(row);
                QSqlTableModel::setData(index(row, column), values.value(column), Qt::EditRole);
            }
        }
    };
    for (const PendingRow &pending : rows) {
        if (pending.state == PendingRow::Inserted) {
            // A recorded insert has no row in the file to return to, so it becomes a new row at
            // the end, which keeps the recorded order among the inserts.
            if (insertRows(rowCount(), 1))
                putBack(rowCount() - 1, pending.values);
            continue;
        }
        const int row = rowById(pending.id);
        // The row no longer exists, so there is nothing left to change or remove.
        if (row < 0)
            continue;
        if (pending.state == PendingRow::Changed) {
            putBack(row, pending.values);
        } else {
            // The cleanup was recorded with the removal and is scheduled while the row is not yet
            // marked as removed.
            if (pending.linkedCleanup)
                scheduleLinkedCleanup(row);
            removeRows(row, 1);
        }
    }
    // Forgotten once more, so that a maximum taken while the rows were still being put back does
    // not remain.
    m_maxPos = -1;
    fetchAll();
}

void KAVSqlTableModel::noteTouchedRows(int first, int count)
{
    // Negative row numbers are cut off: first -1 with count 3 notes rows 0 and 1. Noting a row
    // twice has no effect, since it is a set.
    for (int row = qMax(0, first); row < first + count; ++row)
        m_touchedRows.insert(row);
}

void KAVSqlTableModel::forgetTouchedRows()
{
    // From here on the set is complete, and writePendingRows and settleKeptRows may rely on it in
    // place of looking at each row.
    m_touchedRows.clear();
    m_touchedRowsKnown = true;
}

// Writes the pending rows to the table but, unlike submitAll, leaves them pending in the model, so
// they are still there if the surrounding transaction is rolled back. Stops at the first row that
// fails. On success m_writtenRows holds the rows written by this run.
bool KAVSqlTableModel::writePendingRows()
{
    fetchAll();
    // An error left from earlier would otherwise pass for the reason of a failure in this run.
    setLastError(QSqlError());
    m_writtenRows.clear();
    const int rowTotal = rowCount();
    // In row order, as a scan over every row would write them.
    QVector<int> rows;
    // Touched rows may include some without a pending change, which are sorted out below. When the
    // set is not known to be complete, all rows are looked at.
    if (m_touchedRowsKnown) {
        rows.reserve(m_touchedRows.size());
        for (const int row : qAsConst(m_touchedRows)) {
            if (row < rowTotal)
                rows.append(row);
        }
        std::sort(rows.begin(), rows.end());
    } else {
        rows.resize(rowTotal);
        std::iota(rows.begin(), rows.end(), 0);
    }
    for (const int row : qAsConst(rows)) {
        // A row without a pending cell (most rows of a large table) has nothing to write; a
        // pending insert or removal has every cell pending.
        if (!hasPendingChangeAt(row))
            continue;
        const QString mark = QSqlTableModel::headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
        const bool insert = mark == QLatin1String("*");
        const bool removal = mark == QLatin1String("!");
        // Such a row was already inserted or deleted by an earlier run and is still marked in the
        // model; doing it again would insert it twice or delete a row that is gone. A changed row
        // is not skipped, as an update can be repeated.
        if ((insert || removal) && m_keptRows.contains(row))
            continue;
        bool ok = true;
        if (insert)
            ok = insertRowIntoTable(pendingRecord(row));
        else if (removal)
            ok = deleteRowFromTable(row);
        else
            ok = updateRowInTable(row, pendingRecord(row));
        if (!ok) {
            // Callers take the reason from lastError(), so a failure without one gets a general
            // message naming the table.
            if (!lastError().isValid())
                setLastError(QSqlError(QString(), tr("Eine Zeile der Tabelle %1 konnte nicht geschrieben werden.")
                                                      .arg(tableName()),
                                       QSqlError::StatementError));
            qCDebug(ovxDiagnostics, "SQL-Error: %s", lastError().text().toLocal8Bit().constData());
            // The run counts as failed as a whole: none of its rows may get into m_keptRows
            // through keepWrittenRows.
            m_writtenRows.clear();
            return false;
        }
        m_writtenRows.insert(row);
    }
    return true;
}

void KAVSqlTableModel::keepWrittenRows()
{
    // To be called once the rows of the last writePendingRows are to count as written. They add up
    // over several runs until settleKeptRows clears them.
    m_keptRows.unite(m_writtenRows);
    m_writtenRows.clear();
}

// Makes the model show the written state. If the pending rows are few and all of them were kept,
// just these are read back; in any other case the whole table is selected again.
bool KAVSqlTableModel::settleKeptRows()
{
    fetchAll();
    const int idColumn = fieldIndex(IdField);
    // Reading single rows back is right only if each row keeps its place. A filter or a sort order
    // could move or drop a row, moved rows or linked cleanups change more than the touched ones,
    // and selecting the row again needs the id column.
    bool settle = !m_keptRows.isEmpty() && m_touchedRowsKnown && !m_rowsMoved && m_linkedCleanups.isEmpty()
                  && idColumn >= 0 && filter().isEmpty() && orderByClause().isEmpty();
    // rowCount() counts the pending inserts each time: taken once.
    const int total = rowCount();
    QVector<int> rows;
    if (settle) {
        rows.reserve(m_touchedRows.size());
        for (const int row : qAsConst(m_touchedRows)) {
            if (row >= total || !hasPendingChangeAt(row))
                continue;
            // A pending row that was not kept is not in the file, yet the short way would mark it
            // as written. A removal shifts the rows behind it. Both call for the full read.
            if (!m_keptRows.contains(row) || isPendingRemoval(row)) {
                settle = false;
                break;
            }
            rows.append(row);
        }
        std::sort(rows.begin(), rows.end());
        // A row read back alone costs about ten rows of a read of the whole table.
        settle = settle && rows.size() * 10 <= total;
    }
    // New rows stand behind the rows read; a read gives them there when their ids follow.
    const int readRows = QSqlQueryModel::rowCount();
    bool hasLast = readRows > 0;
    qint64 lastId = hasLast ? cellValue(readRows - 1, idColumn, Qt::EditRole).toLongLong() : 0;
    for (int i = 0; settle && i < rows.size(); ++i) {
        if (!isPendingInsert(rows.at(i)))
            continue;
        const QVariant id = cellValue(rows.at(i), idColumn, Qt::EditRole);
        // The ids of new rows must rise beyond the last one read: after 40, the ids 41 and 43
        // pass, while 43 followed by 41 does not, because a full read would put them in another
        // order than the model has.
        settle = rows.at(i) >= readRows && !id.isNull() && (!hasLast || id.toLongLong() > lastId);
        lastId = id.toLongLong();
        hasLast = true;
    }
    if (!settle)
        return select();
    // The base class's submit marks every pending row as written; with m_settling its writers
    // and its closing select do nothing. Each row is then read back from the file alone.
    m_settling = true;
    bool ok = QSqlTableModel::submitAll();
    m_settling = false;
    // The values are fetched from the file again, so what the database itself filled in or altered
    // is shown too.
    for (int i = 0; ok && i < rows.size(); ++i)
        ok = selectRow(rows.at(i));
    // One row that cannot be read back makes the model doubtful, so the whole table is read after
    // all.
    if (!ok)
        return select();
    // Nothing is pending any more, so the notes on written, kept and touched rows start afresh.
    m_writtenRows.clear();
    m_keptRows.clear();
    forgetTouchedRows();
    return true;
}

// Runs the work in an exclusive transaction and commits if it returns true. A failed work or
// commit is rolled back and gives false. With the document's bracket open, the work just runs and
// its result is returned.
bool KAVSqlTableModel::inOneTransaction(const std::function<bool()> &work)
{
    // Inside an open bracket of the document the outer transaction decides.
    const bool own = !m_document || m_document->transactions().depth() == 0;
    // Remembered before the work starts, as the writers mark the document as changed with each row
    // they write.
    const bool changed = m_document && m_document->changes().isChanged();
    const QSqlDatabase db = database();
    bool ok = !own || runStatement(db, QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
    ok = ok && work();
    if (own && ok)
        ok = runStatement(db, QStringLiteral("COMMIT TRANSACTION"));
    if (!ok && own) {
        runStatement(db, QStringLiteral("ROLLBACK TRANSACTION"));
        // What was written is taken back, and so are its marks.
        if (m_document)
            m_document->changes().set(changed);
    }
    return ok;
}

void KAVSqlTableModel::setColumnKind(const QString &fieldName, int kind)
{
    // The kind is filed under the column number, so the table's columns must be known before this
    // is called. The field name is kept beside it under the same number.
    const int column = fieldIndex(fieldName);
    m_columnKinds.insert(column, kind);
    m_columnFieldNames.insert(column, fieldName);
}

void KAVSqlTableModel::setColumnLookup(const QString &fieldName, int code)
{
    m_columnLookups.insert(fieldIndex(fieldName), code);
}

bool KAVSqlTableModel::setFieldHeader(const QString &fieldName, Qt::Orientation orientation, const QVariant &value,
                                      int role)
{
    return setHeaderData(fieldIndex(fieldName), orientation, value, role);
}

bool KAVSqlTableModel::hasCompanyIdOfKindInt() const
{
    const int column = fieldIndex(CompanyIdField);
    // A column without a kind yields 0 here, which is not QVariant::Int, so the field must both
    // exist and have been given the int kind.
    return column >= 0 && m_columnKinds.value(column) == QVariant::Int;
}

// Adds the company ids used in this table to the map, each with -1 for "no replacement yet". The
// map can be passed through several tables: ids already in it keep their entry. Ids below 1 stand
// for no company and are left out.
void KAVSqlTableModel::collectCompanyIds(QMap<int, int> &ids)
{
    if (!hasCompanyIdOfKindInt())
        return;
    fetchAll();
    for (int row = 0; row < rowCount(); ++row) {
        const int id = valueAt(row, CompanyIdField, Qt::EditRole).toInt();
        if (id >= 1 && !ids.contains(id))
            ids.insert(id, -1);
    }
}

void KAVSqlTableModel::replaceCompanyId(const QMap<int, int> &ids)
{
    if (!hasCompanyIdOfKindInt())
        return;
    fetchAll();
    for (int row = 0; row < rowCount(); ++row) {
        const int id = valueAt(row, CompanyIdField, Qt::EditRole).toInt();
        // With the map 3 to 12 and 5 to -1, a row with company 3 gets 12, while rows with 5, or
        // with an id that is not in the map, stay as they are. Each row is looked at once, so a
        // replacement is not replaced again.
        const int replacement = ids.value(id, -1);
        if (id >= 1 && replacement != -1)
            setValueAt(row, CompanyIdField, replacement, Qt::EditRole);
    }
    // The new ids are written at once here; clearRelation and setCompanyOfRelatedRows leave the
    // submit to their caller.
    submitAllFetched();
}

void KAVSqlTableModel::clearRelation(int id)
{
    fetchAll();
    for (int row = 0; row < rowCount(); ++row) {
        // Rows pointing to the id get -1 and not null, the value for no relation. Rows whose
        // relation is null are not touched.
        if (fieldEquals(this, row, RelationIdField, id))
            setValueAt(row, RelationIdField, -1, Qt::EditRole);
    }
}

void KAVSqlTableModel::setCompanyOfRelatedRows(int relationId, int companyId, int exceptedRow)
{
    fetchAll();
    for (int row = 0; row < rowCount(); ++row) {
        // The excepted row keeps its company. Rows count from 0, so -1 excepts none.
        if (row != exceptedRow && fieldEquals(this, row, RelationIdField, relationId))
            setValueAt(row, CompanyIdField, companyId, Qt::EditRole);
    }
}

void KAVSqlTableModel::slotHoursChangedByUser(const QModelIndex &index)
{
    emit hoursChangedByUser(index);
}

void KAVSqlTableModel::slotTimeRecordingTimeChangedByUser(const QModelIndex &index, bool isTime)
{
    emit timeRecordingTimeChangedByUser(index, isTime);
}

bool KAVSqlTableModel::insertRowIntoTable(const QSqlRecord &values)
{
    // While settling, the row is already in the file; the base class is told it was written so
    // that it clears the pending mark.
    if (m_settling)
        return true;
    if (m_idFromGenerator) {
        const int idColumn = values.indexOf(IdField);
        // A null or 0 id means that the generator delivered none. The row is refused with an error
        // of its own here, before the database could assign an id the model knows nothing of.
        if (idColumn >= 0 && (values.isNull(idColumn) || values.value(idColumn).toInt() == 0)) {
            setLastError(QSqlError(QString(), tr("Für die neue Zeile konnte keine Id vergeben werden."),
                                   QSqlError::StatementError));
            return false;
        }
    }
    return markWritten(QSqlTableModel::insertRowIntoTable(values));
}

bool KAVSqlTableModel::updateRowInTable(int row, const QSqlRecord &values)
{
    // While settling, the short circuit reports success without writing and without marking the
    // document.
    return m_settling || markWritten(QSqlTableModel::updateRowInTable(row, values));
}

bool KAVSqlTableModel::markWritten(bool written)
{
    // Only a write that succeeded marks the document as changed. The result is passed through, so
    // the writers can return this call directly.
    if (written && m_document)
        m_document->changes().mark();
    return written;
}
