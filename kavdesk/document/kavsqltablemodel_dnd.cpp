// Row drag and drop within one grid: copying a row onto another and moving a row, both pending
// with the grid's other edits; moving a block of photos, written at once; and the pending rows'
// marks on insert and remove.
#include "kavsqltablemodel.h"

#include "kavdocument.h"
#include "kaveditmarks.h"
#include "userport.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QMimeData>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QVector>

#include <algorithm>
#include <numeric>

namespace {
const QString MimePrefix = QStringLiteral("application/vnd.ostrand2.");
const QString IdField = QStringLiteral("id");
const QString EntryIdField = QStringLiteral("entry_id");
const QString PosField = QStringLiteral("pos");
const QString TypeField = QStringLiteral("type");
const QString EntryPhoto = QStringLiteral("entry_photo");
const QString EntryProgress = QStringLiteral("entry_progress");
const QString EntryTask = QStringLiteral("entry_task");
const QString EntryTimeRecording = QStringLiteral("entry_time_recording");
const QString EntryWorkforce = QStringLiteral("entry_workforce");
const QString Company = QStringLiteral("company");
// Category number of the defects model.
constexpr int DefectsCategory = 2;

// The payload of a drag: who dragged (process and table kind), from which report, which rows.
constexpr quint32 PayloadMagic = 0x4b415652;
constexpr quint32 PayloadVersion = 1;
constexpr quint32 MaxPayloadRows = 100000;

struct DragPayload {
    qint64 process = 0;
    qint32 tableKind = -1;
    qint32 entryId = -1; // -1 for tables without entry_id
    QVector<qint32> ids;
};

QByteArray encodePayload(const DragPayload &payload)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << PayloadMagic << PayloadVersion << payload.process << payload.tableKind << payload.entryId
        << quint32(payload.ids.size());
    for (qint32 id : payload.ids)
        out << id;
    return bytes;
}

// False for anything that is not a complete payload of this format.
bool decodePayload(const QByteArray &bytes, DragPayload &payload)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    quint32 version = 0;
    quint32 count = 0;
    in >> magic >> version >> payload.process >> payload.tableKind >> payload.entryId >> count;
    if (in.status() != QDataStream::Ok || magic != PayloadMagic || version != PayloadVersion || count == 0
        || count > MaxPayloadRows)
        return false;
    payload.ids.clear();
    for (quint32 i = 0; i < count; ++i) {
        qint32 id = 0;
        in >> id;
        payload.ids.append(id);
    }
    return in.status() == QDataStream::Ok && in.atEnd();
}

int posAt(const KAVSqlTableModel *model, int row)
{
    return model->valueAt(row, PosField, Qt::EditRole).toInt();
}

// The payload of this model's drags, dragged in this process from a model of the same kind.
bool readPayload(const KAVSqlTableModel *model, const QMimeData *data, DragPayload &payload)
{
    const QByteArray bytes = data->data(model->dragMimeType());
    return !bytes.isEmpty() && decodePayload(bytes, payload)
           && payload.process == QCoreApplication::applicationPid() && payload.tableKind == model->tableKind();
}

// The row of a dragged id in this model, -1 when the model lacks it or it belongs to another
// report.
int payloadRow(KAVSqlTableModel *model, const DragPayload &payload, qint32 id)
{
    const int row = model->rowById(id);
    if (row < 0)
        return -1;
    if (model->fieldIndex(EntryIdField) >= 0
        && model->valueAt(row, EntryIdField, Qt::EditRole).toInt() != payload.entryId)
        return -1;
    return row;
}

// The rows of all dragged ids, ascending; empty when one cannot be found.
QVector<int> payloadRows(KAVSqlTableModel *model, const DragPayload &payload)
{
    QVector<int> rows;
    for (qint32 id : payload.ids) {
        const int row = payloadRow(model, payload, id);
        if (row < 0)
            return {};
        rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool isBlock(const QVector<int> &rows)
{
    for (int i = 1; i < rows.size(); ++i) {
        if (rows.at(i) != rows.at(i - 1) + 1)
            return false;
    }
    return true;
}

// Rows move and copy only within one category of the tables that hold several.
bool sameCategory(const KAVSqlTableModel *model, int source, int target)
{
    const QString table = model->tableName();
    if (table != EntryProgress && table != EntryTask)
        return true;
    return model->valueAt(source, TypeField, Qt::EditRole) == model->valueAt(target, TypeField, Qt::EditRole);
}

// Fields that a copy leaves as they are in the target row.
bool keptByCopy(const QString &table, const QString &field)
{
    static const QSet<QString> always{IdField, EntryIdField, PosField};
    static const QSet<QString> workforce{QStringLiteral("person_count"), QStringLiteral("person_type"),
                                         QStringLiteral("man_hours")};
    return always.contains(field) || (table == EntryTimeRecording && field == QLatin1String("workforce_id"))
           || (table == EntryWorkforce && workforce.contains(field));
}
} // namespace

bool KAVSqlTableModel::isRowDropTable(const QString &table)
{
    static const QSet<QString> tables{
        QStringLiteral("entry_attendee"),         QStringLiteral("entry_workforce"),
        QStringLiteral("entry_progress"),         QStringLiteral("entry_task"),
        QStringLiteral("entry_constructionmeasure"), QStringLiteral("entry_constructionmaterial"),
        QStringLiteral("entry_scheduleddelivery"), QStringLiteral("entry_telephone_notice"),
        QStringLiteral("entry_concern"),          QStringLiteral("entry_time_recording"),
        QStringLiteral("entry_equipment"),        QStringLiteral("company")};
    return tables.contains(table);
}

QString KAVSqlTableModel::dragMimeType() const
{
    return MimePrefix + tableName();
}

QStringList KAVSqlTableModel::mimeTypes() const
{
    return {dragMimeType()};
}

QMimeData *KAVSqlTableModel::mimeData(const QModelIndexList &indexes) const
{
    // Photos travel as the selected block (one index per row, in the caption column); every
    // other table as its first dragged row.
    QVector<int> rows;
    if (tableName() == EntryPhoto) {
        const int caption = fieldIndex(QStringLiteral("caption"));
        for (const QModelIndex &index : indexes) {
            if (index.isValid() && index.column() == caption)
                rows.append(index.row());
        }
    } else if (!indexes.isEmpty() && indexes.first().isValid()) {
        rows.append(indexes.first().row());
    }

    DragPayload payload;
    payload.process = QCoreApplication::applicationPid();
    payload.tableKind = m_tableKind;
    if (!rows.isEmpty() && fieldIndex(EntryIdField) >= 0)
        payload.entryId = valueAt(rows.first(), EntryIdField, Qt::EditRole).toInt();
    for (int row : rows)
        payload.ids.append(valueAt(row, IdField, Qt::EditRole).toInt());

    auto *mime = new QMimeData;
    mime->setData(dragMimeType(), encodePayload(payload));
    return mime;
}

Qt::DropActions KAVSqlTableModel::supportedDropActions() const
{
    const QString table = tableName();
    if (table == EntryPhoto || (table == EntryProgress && m_category == DefectsCategory))
        return Qt::MoveAction;
    return Qt::CopyAction | Qt::MoveAction;
}

bool KAVSqlTableModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int /*row*/, int /*column*/,
                                    const QModelIndex &parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    if (!data || !data->hasFormat(dragMimeType()))
        return false;
    const QString table = tableName();
    if (action == Qt::CopyAction && isRowDropTable(table))
        return dropCopy(data, parent);
    if (action == Qt::MoveAction && table == EntryPhoto)
        return dropPhotoMove(data, parent);
    if (action == Qt::MoveAction && isRowDropTable(table))
        return dropRowMove(data, parent);
    return true;
}

bool KAVSqlTableModel::dropCopy(const QMimeData *mime, const QModelIndex &parent)
{
    DragPayload payload;
    if (!readPayload(this, mime, payload))
        return false;
    const QString table = tableName();
    // The copy stays pending with the other edits of the grid, written or dropped with them.
    const int target = dropTarget(parent);
    if (target < 0)
        return false;
    const int source = payloadRow(this, payload, payload.ids.first());
    if (source < 0 || valueAt(source, IdField, Qt::EditRole) == valueAt(target, IdField, Qt::EditRole))
        return false;
    if (!sameCategory(this, source, target))
        return false;

    QSignalBlocker blocker(this);
    const QSqlRecord fields = record();
    for (int column = 0; column < fields.count(); ++column) {
        if (!keptByCopy(table, fields.fieldName(column)))
            setData(cellIndex(target, column), data(cellIndex(source, column), Qt::EditRole), Qt::EditRole);
    }
    blocker.unblock();
    announceRewrittenRows();
    emit setItemFocus(cellIndex(target, parent.column()));
    if (table == EntryTimeRecording)
        emit calculateHours4TimeRecording();
    return true;
}

bool KAVSqlTableModel::dropPhotoMove(const QMimeData *mime, const QModelIndex &parent)
{
    DragPayload payload;
    if (!readPayload(this, mime, payload))
        return false;
    QVector<int> rows = payloadRows(this, payload);
    if (rows.isEmpty())
        return false;
    if (!isBlock(rows)) {
        // Told through the document's port; every model that holds photos belongs to one.
        if (m_document) {
            ovx::WithoutWindow port(m_document->userPort());
            ovx::information(port, tr("Drag&Drop-Fehler"),
                             tr("Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!"),
                             ovx::BoxButton::Ok);
        }
        return false;
    }
    const int target = targetRowAfterSubmit(parent);
    if (target < 0)
        return false;
    // Submitting read the rows again; the block must still be one.
    rows = payloadRows(this, payload);
    if (rows.isEmpty() || !isBlock(rows))
        return false;

    const int count = rows.size();
    const int first = rows.first();
    const int last = rows.last();
    const int targetPos = posAt(this, target);
    int newFirst = first;
    QSignalBlocker blocker(this);
    if (target < first) {
        for (int row = target; row < first; ++row)
            setValueAt(row, PosField, posAt(this, row) + count);
        for (int i = 0; i < count; ++i)
            setValueAt(rows.at(i), PosField, targetPos + i);
        newFirst = target;
    } else if (target > last) {
        for (int row = last + 1; row <= target; ++row)
            setValueAt(row, PosField, posAt(this, row) - count);
        for (int i = 0; i < count; ++i)
            setValueAt(rows.at(i), PosField, targetPos - count + 1 + i);
        newFirst = target - count + 1;
    }
    const bool ok = submitAllAtOnce();
    blocker.unblock();
    announceRewrittenRows();
    if (!ok)
        return false;
    emit setItemFocus(newFirst, parent.column());
    emit reselectRows(newFirst, count);
    return true;
}

bool KAVSqlTableModel::dropRowMove(const QMimeData *mime, const QModelIndex &parent)
{
    if (m_document && tableName() == Company)
        m_document->marks().setCompanyOrderChanged();
    DragPayload payload;
    if (!readPayload(this, mime, payload))
        return false;
    const int target = dropTarget(parent);
    if (target < 0)
        return false;
    const int source = payloadRow(this, payload, payload.ids.first());
    if (source < 0 || posAt(this, source) == posAt(this, target) || !sameCategory(this, source, target))
        return false;

    // The move changes pos in the pending rows only; it is written or dropped with the other
    // edits of the grid. The rows are taken in the order they are shown (by pending pos): the
    // moved row takes the target's pos, the rows from the target up to it follow one place on.
    // Positions are read before any is written.
    const QVector<int> shown = rowsByPos();
    const int from = shown.indexOf(source);
    const int to = shown.indexOf(target);
    QVector<QPair<int, int>> positions;
    if (from > to) {
        for (int place = to; place < from; ++place)
            positions.append({shown.at(place), posAt(this, shown.at(place + 1))});
    } else {
        for (int place = from + 1; place <= to; ++place)
            positions.append({shown.at(place), posAt(this, shown.at(place - 1))});
    }
    positions.append({source, posAt(this, target)});
    QSignalBlocker blocker(this);
    for (const auto &position : positions)
        setValueAt(position.first, PosField, position.second);
    blocker.unblock();
    m_rowsMoved = true;
    announceRewrittenRows();
    emit setItemFocus(cellIndex(source, parent.column()));
    return true;
}

int KAVSqlTableModel::dropTarget(const QModelIndex &parent) const
{
    return parent.isValid() && parent.model() == this ? parent.row() : -1;
}

QVector<int> KAVSqlTableModel::rowsByPos() const
{
    QVector<int> rows(rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    if (fieldIndex(PosField) < 0)
        return rows;
    std::stable_sort(rows.begin(), rows.end(),
                     [this](int left, int right) { return posAt(this, left) < posAt(this, right); });
    return rows;
}

QVector<int> KAVSqlTableModel::displayOrder() const
{
    if (!m_rowsMoved || !isDirty())
        return {};
    return rowsByPos();
}

int KAVSqlTableModel::targetRowAfterSubmit(const QModelIndex &parent)
{
    // Submitting reads the rows again, and a submitted removal shifts the rows below it, so
    // the target is found again by its id.
    const bool onRow = parent.isValid() && parent.model() == this;
    const QVariant targetId = onRow ? valueAt(parent.row(), IdField, Qt::EditRole) : QVariant();
    submitAllFetched();
    if (!onRow || targetId.isNull())
        return -1;
    return rowById(targetId.toInt());
}

bool KAVSqlTableModel::submitAllAtOnce()
{
    const bool ok = inOneTransaction([this] { return submitAllFetched(); });
    if (!ok) {
        select();
        fetchAll();
    }
    return ok;
}

void KAVSqlTableModel::announceRewrittenRows()
{
    fetchAll();
    const int rows = rowCount();
    const int columns = columnCount();
    if (rows == 0 || columns == 0)
        return;
    emit headerDataChanged(Qt::Vertical, 0, rows - 1);
    emit dataChanged(cellIndex(0, 0), cellIndex(rows - 1, columns - 1));
}

bool KAVSqlTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // Rows inserted before others move them.
    const bool appended = row == rowCount() && !canFetchMore();
    bool ok = false;
    if (appended) {
        ok = OvxSqlTableModel::insertRows(row, count, parent);
    } else {
        const Recount recount(this);
        ok = OvxSqlTableModel::insertRows(row, count, parent);
    }
    if (ok && appended)
        noteTouchedRows(row, count);
    else if (ok)
        m_touchedRowsKnown = false;
    fetchAll();
    if (ok && count > 0 && editStrategy() == OnManualSubmit) {
        emit headerDataChanged(Qt::Vertical, row, row + count - 1);
        emit dataChanged(cellIndex(row, 0), cellIndex(row + count - 1, columnCount() - 1));
    }
    return ok;
}

bool KAVSqlTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    noteTouchedRows(row, qMax(0, count));
    for (int removed = row; removed < row + count && removed < rowCount(); ++removed) {
        if (isPendingInsert(removed))
            dropLinkedPendingRows(removed);
    }
    if (count > 0 && editStrategy() == OnManualSubmit) {
        emit headerDataChanged(Qt::Vertical, row, row + count - 1);
        emit dataChanged(cellIndex(row, 0), cellIndex(row + count - 1, columnCount() - 1));
    }
    bool ok = false;
    {
        const Recount recount(this);
        ok = QSqlTableModel::removeRows(row, count, parent);
    }
    fetchAll();
    return ok;
}
