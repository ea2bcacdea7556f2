// Removing a row with the data linked to it: the clean-up is scheduled when the row is removed
// and runs when the removal is submitted, in the same transaction.
#include "kavsqltablemodel.h"

#include "asker.h"
#include "kavdocument.h"
#include "kavdocumentsdb.h"

#include <QFileInfo>
#include <QWidget>

namespace {
const QString IdField = QStringLiteral("id");
const QString EntryIdField = QStringLiteral("entry_id");
const QString WorkforceIdField = QStringLiteral("workforce_id");
const QString EntryWorkforce = QStringLiteral("entry_workforce");
const QString EntryProgress = QStringLiteral("entry_progress");
const QString EntryScheduledDelivery = QStringLiteral("entry_scheduleddelivery");
const QString EntryConstructionMaterial = QStringLiteral("entry_constructionmaterial");

bool hasDocuments(const QString &table)
{
    return table == EntryScheduledDelivery || table == EntryConstructionMaterial;
}

// Removes every time-recording row of the workforce row and writes the model.
bool removeTimeRecording(KAVSqlTableModel *timeRecording, int workforceId)
{
    timeRecording->fetchAll();
    for (int row = timeRecording->rowCount() - 1; row >= 0; --row) {
        const QVariant owner = timeRecording->valueAt(row, WorkforceIdField, Qt::EditRole);
        if (!owner.isNull() && owner.toInt() == workforceId)
            timeRecording->removeRows(row, 1);
    }
    return timeRecording->submitAllFetched();
}

// Marks the documents of the record deleted in the attached-documents database.
bool markDocumentsDeleted(const QString &path, const QString &table, int recordId, QWidget *parent)
{
    KavDocuments::Connection connection(path);
    if (!connection.isOpen()) {
        ovx::critical(parent, KAVSqlTableModel::tr("Datenbankfehler Dokumente-Datenbank"),
                      connection.lastError().text());
        return false;
    }
    return KavDocuments::setDocumentStatus(connection.database(), table, recordId, KavDocuments::SavedDeleted) == 0;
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

QString KAVSqlTableModel::linkedDocumentsPath() const
{
    if (!m_document || !hasDocuments(tableName()))
        return QString();
    const QString path = KavDocuments::documentsPath(m_document->filepath());
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

bool KAVSqlTableModel::select()
{
    // Selecting drops every pending removal, and with it what was scheduled for it.
    m_linkedCleanups.clear();
    return QSqlTableModel::select();
}

void KAVSqlTableModel::clear()
{
    m_linkedCleanups.clear();
    QSqlTableModel::clear();
}

void KAVSqlTableModel::revertRow(int row)
{
    const QVariant id = valueAt(row, IdField, Qt::EditRole);
    QSqlTableModel::revertRow(row);
    if (!id.isNull())
        m_linkedCleanups.remove(id.toInt());
}

bool KAVSqlTableModel::deleteRowFromTable(int row)
{
    const QVariant idValue = valueAt(row, IdField, Qt::EditRole);
    if (idValue.isNull() || !m_linkedCleanups.contains(idValue.toInt()))
        return QSqlTableModel::deleteRowFromTable(row);
    const int id = idValue.toInt();
    const int entryId = m_linkedCleanups.value(id);
    const bool ok = inOneTransaction(
        [&] { return QSqlTableModel::deleteRowFromTable(row) && cleanUpLinkedData(id, entryId); });
    if (ok)
        m_linkedCleanups.remove(id);
    else
        reloadLinkedModels(entryId);
    return ok;
}

bool KAVSqlTableModel::cleanUpLinkedData(int id, int entryId)
{
    if (!m_document)
        return true;
    const QString table = tableName();
    if (table == EntryWorkforce) {
        KAVSqlTableModel *timeRecording = m_document->modelEntryTimeRecording(entryId);
        return !timeRecording || removeTimeRecording(timeRecording, id);
    }
    if (table == EntryProgress) {
        KAVSqlTableModel *photos = m_document->modelEntryPhoto2(entryId);
        if (!photos)
            return true;
        photos->clearRelation(id);
        return photos->submitAllFetched();
    }
    const QString documents = linkedDocumentsPath();
    if (!documents.isEmpty())
        return markDocumentsDeleted(documents, table, id, qobject_cast<QWidget *>(m_document->parent()));
    return true;
}

void KAVSqlTableModel::reloadLinkedModels(int entryId)
{
    // The linked models may show writes that the rollback took back.
    if (!m_document)
        return;
    KAVSqlTableModel *linked = nullptr;
    if (tableName() == EntryWorkforce)
        linked = m_document->modelEntryTimeRecording(entryId);
    else if (tableName() == EntryProgress)
        linked = m_document->modelEntryPhoto2(entryId);
    if (linked) {
        linked->select();
        linked->fetchAll();
    }
}
