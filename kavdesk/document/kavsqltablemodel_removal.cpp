// Removing a row with the data linked to it: the clean-up is scheduled when the row is removed
// and runs when the removal is submitted, in the same transaction.
#include "kavsqltablemodel.h"

#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentsdb.h"
#include "userport.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString IdField = QStringLiteral("id");
const QString EntryIdField = QStringLiteral("entry_id");
const QString EntryWorkforce = QStringLiteral("entry_workforce");
const QString EntryProgress = QStringLiteral("entry_progress");
const QString EntryScheduledDelivery = QStringLiteral("entry_scheduleddelivery");
const QString EntryConstructionMaterial = QStringLiteral("entry_constructionmaterial");

bool hasDocuments(const QString &table)
{
    return table == EntryScheduledDelivery || table == EntryConstructionMaterial;
}

// Defect photos are the photos of type 2 of a report.
constexpr int DefectPhotoType = 2;

// Runs a statement of the clean-up with bound values; its error is kept when it fails.
bool runCleanup(QSqlDatabase db, const QString &sql, const QVariantMap &values, QSqlError &error)
{
    QSqlQuery query(db);
    if (query.prepare(sql)) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            query.bindValue(it.key(), it.value());
        if (query.exec())
            return true;
    }
    error = query.lastError();
    return false;
}

// A linked model shows what the clean-up wrote; one with pending edits keeps them and is read
// again by whoever writes them.
void showCleanup(KAVSqlTableModel *linked)
{
    if (linked && !linked->isDirty()) {
        linked->select();
        linked->fetchAll();
    }
}

// Marks the documents of the record deleted in the attached-documents database.
bool markDocumentsDeleted(const QString &path, const QString &table, int recordId, ovx::UserPort &port)
{
    KavDocuments::Connection connection(path);
    if (!connection.isOpen()) {
        ovx::critical(port, KAVSqlTableModel::tr("Datenbankfehler Dokumente-Datenbank"),
                      connection.lastError().text());
        return false;
    }
    return KavDocuments::setDocumentStatus(connection.database(), table, recordId, KavDocuments::SavedDeleted,
                                           port) == 0;
}
} // namespace

void KAVSqlTableModel::scheduleLinkedCleanup(int row)
{
    const QString table = tableName();
    const QVariant id = valueAt(row, IdField, Qt::EditRole);
    if (id.isNull() || (table != EntryWorkforce && table != EntryProgress && !hasDocuments(table)))
        return;
    m_linkedCleanups.insert(id.toInt(), valueAt(row, EntryIdField, Qt::EditRole).toInt());
}

void KAVSqlTableModel::dropLinkedPendingRows(int row)
{
    // A workforce row that was never written takes its pending time recording with it: nothing
    // would remove those rows from the file once they were written.
    if (!m_document || tableName() != EntryWorkforce)
        return;
    const int id = valueAt(row, IdField, Qt::EditRole).toInt();
    KAVSqlTableModel *timeRecording =
        m_document->models().modelEntryTimeRecording(valueAt(row, EntryIdField, Qt::EditRole).toInt());
    if (!timeRecording)
        return;
    timeRecording->restorePendingRows({}, timeRecording->rowsWhere(QStringLiteral("workforce_id"), id));
}

QString KAVSqlTableModel::linkedDocumentsPath() const
{
    if (!m_document || !hasDocuments(tableName()))
        return QString();
    const QString path = KavDocuments::documentsPath(m_document->filepath());
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

bool KAVSqlTableModel::select()
{
    if (m_settling)
        return true;
    // Selecting drops every pending removal, and with it what was scheduled for it.
    forgetPendingNotes();
    const Recount recount(this);
    const bool ok = OvxSqlTableModel::select();
    if (ok)
        forgetTouchedRows();
    return ok;
}

void KAVSqlTableModel::clear()
{
    forgetPendingNotes();
    const Recount recount(this);
    OvxSqlTableModel::clear();
    forgetTouchedRows();
}

bool KAVSqlTableModel::selectRow(int row)
{
    // The row is read again as the file holds it (its pos too); the pending inserts stay.
    m_maxPos = -1;
    return QSqlTableModel::selectRow(row);
}

void KAVSqlTableModel::setTable(const QString &tableName)
{
    const Recount recount(this);
    OvxSqlTableModel::setTable(tableName);
}

void KAVSqlTableModel::forgetPendingNotes()
{
    m_linkedCleanups.clear();
    m_rowsMoved = false;
    m_writtenRows.clear();
    m_keptRows.clear();
}

void KAVSqlTableModel::revertRow(int row)
{
    const QVariant id = valueAt(row, IdField, Qt::EditRole);
    // A reverted insert moves the rows after it: no row counts as written any more.
    m_writtenRows.clear();
    m_keptRows.clear();
    // A reverted insert leaves the model; the rows after it move up.
    if (isPendingInsert(row))
        m_touchedRowsKnown = false;
    // The reverted values go past setData: the largest pos is looked for again.
    m_maxPos = -1;
    OvxSqlTableModel::revertRow(row);
    if (!id.isNull())
        m_linkedCleanups.remove(id.toInt());
}

bool KAVSqlTableModel::deleteRowFromTable(int row)
{
    // Settling never takes a removal: one that slipped in is refused, and the rows are read.
    if (m_settling)
        return false;
    const QVariant idValue = valueAt(row, IdField, Qt::EditRole);
    if (idValue.isNull() || !m_linkedCleanups.contains(idValue.toInt()))
        return markWritten(QSqlTableModel::deleteRowFromTable(row));
    const int id = idValue.toInt();
    const int entryId = m_linkedCleanups.value(id);
    // The scheduled clean-up stays until the rows are read again: a removal written in a
    // transaction that is rolled back later is still pending, and so is its clean-up.
    const bool ok = inOneTransaction(
        [&] { return markWritten(QSqlTableModel::deleteRowFromTable(row)) && cleanUpLinkedData(id, entryId); });
    if (!ok)
        reloadLinkedModels(entryId);
    return ok;
}

bool KAVSqlTableModel::cleanUpLinkedData(int id, int entryId)
{
    if (!m_document)
        return true;
    // The linked rows are written with statements of their own: the linked models' pending
    // edits are not touched, so that a rollback of the caller's transaction loses none of them.
    const QString table = tableName();
    QSqlError error;
    if (table == EntryWorkforce) {
        if (!runCleanup(database(),
                        QStringLiteral("DELETE FROM entry_time_recording WHERE entry_id = :entry "
                                       "AND workforce_id = :workforce"),
                        {{QStringLiteral(":entry"), entryId}, {QStringLiteral(":workforce"), id}}, error)) {
            setLastError(error);
            return false;
        }
        showCleanup(m_document->models().modelEntryTimeRecording(entryId));
        return true;
    }
    if (table == EntryProgress) {
        if (!runCleanup(database(),
                        QStringLiteral("UPDATE entry_photo SET relation_id = -1 WHERE entry_id = :entry "
                                       "AND type = :type AND relation_id = :relation"),
                        {{QStringLiteral(":entry"), entryId}, {QStringLiteral(":type"), DefectPhotoType},
                         {QStringLiteral(":relation"), id}},
                        error)) {
            setLastError(error);
            return false;
        }
        showCleanup(m_document->models().modelEntryPhoto2(entryId));
        return true;
    }
    const QString documents = linkedDocumentsPath();
    if (!documents.isEmpty())
        return markDocumentsDeleted(documents, table, id, m_document->userPort());
    return true;
}

void KAVSqlTableModel::reloadLinkedModels(int entryId)
{
    // The linked models may show writes that the rollback took back.
    if (!m_document)
        return;
    KAVSqlTableModel *linked = nullptr;
    if (tableName() == EntryWorkforce)
        linked = m_document->models().modelEntryTimeRecording(entryId);
    else if (tableName() == EntryProgress)
        linked = m_document->models().modelEntryPhoto2(entryId);
    showCleanup(linked);
}
