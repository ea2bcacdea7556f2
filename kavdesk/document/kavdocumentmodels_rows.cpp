// Rows written straight into the tables of the diary, past the models: bound statements
// prepared once per outermost transaction bracket, the values stored as the table's model stores
// them. For work that writes many rows at once (imports), where a model would keep every row
// pending.
#include "kavdocumentmodels.h"

#include "ovxsqlerror.h"

#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavsqltablemodel.h"
#include "kavtableids.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString IdField = QStringLiteral("id");
} // namespace

// Takes a snapshot of the model's table: names, kinds and escaped identifiers, by column index.
// The result points into m_rowLayouts, so it is not the caller's to delete and does not outlive
// releaseEntryModels.
KAVDocumentModels::TableRowLayout *KAVDocumentModels::rowLayoutOf(int tableKind, KAVSqlTableModel *model)
{
    if (!model)
        return nullptr;
    const QSqlDriver *driver = m_document.connection().driver();
    const QSqlRecord record = model->record();
    TableRowLayout rows;
    rows.table = model->tableName();
    rows.escapedTable = driver->escapeIdentifier(rows.table, QSqlDriver::TableName);
    for (int column = 0; column < record.count(); ++column) {
        rows.columns.insert(record.fieldName(column), column);
        rows.kinds.append(model->columnKind(column));
        rows.escapedNames << driver->escapeIdentifier(record.fieldName(column), QSqlDriver::FieldName);
    }
    // Named placeholders, one per column and one more for the id of an update: Qt binds a
    // value to a name it is given with a lookup, to a position by building the position's name.
    for (int column = 0; column <= record.count(); ++column)
        rows.placeholders << QStringLiteral(":v%1").arg(column);
    rows.idColumn = record.indexOf(IdField);
    // Checked before the insertion, so an unusable layout is not cached and a later call tries
    // again.
    if (rows.table.isEmpty() || rows.idColumn < 0)
        return nullptr;
    return &*m_rowLayouts.insert(tableKind, rows);
}

// Builds a layout on first use and then returns the cached one. Where the member model for a kind
// is null, rowLayoutOf returns null and the caller reports an unknown table.
KAVDocumentModels::TableRowLayout *KAVDocumentModels::rowLayout(int tableKind)
{
    const auto known = m_rowLayouts.find(tableKind);
    if (known != m_rowLayouts.end())
        return &*known;
    switch (tableKind) {
    case KAVSqlTableModel::KindEntryAll:
        return rowLayoutOf(tableKind, m_modelEntryAll);
    case KAVSqlTableModel::KindKav:
        return rowLayoutOf(tableKind, m_modelKav);
    case KAVSqlTableModel::KindCompany1:
        return rowLayoutOf(tableKind, m_modelCompany1);
    case KAVSqlTableModel::KindCompany2:
        return rowLayoutOf(tableKind, m_modelCompany2);
    case KAVSqlTableModel::KindAddresslist:
        return rowLayoutOf(tableKind, m_modelAddresslist);
    default:
        return categoryRowLayout(tableKind);
    }
}

// The query belongs to the statement cache of the transactions and must not be deleted by the
// caller. On null, m_rowError is already set.
QSqlQuery *KAVDocumentModels::rowStatement(const QString &sql)
{
    QSqlQuery *query = m_document.transactions().statements().prepared(m_document.connection(), sql);
    if (!query)
        m_rowError = QSqlError(QString(), tr("Die Anweisung konnte nicht vorbereitet werden."),
                               QSqlError::StatementError);
    return query;
}

// Turns times and local date-times into text before binding and passes other values through
// unchanged. Invalid times and date-times also go through as they are.
QVariant KAVDocumentModels::boundValue(const QVariant &stored)
{
    // The texts are those of the SQLite driver's binding; of times a few hundred are kept.
    constexpr int Kept = 256;
    if (stored.userType() == QMetaType::QTime) {
        const QTime time = stored.toTime();
        if (!time.isValid())
            return stored;
        // The key is the time in milliseconds since midnight: 07:30 is looked up as 27000000 and
        // gives "07:30:00.000".
        auto text = m_timeTexts.constFind(time.msecsSinceStartOfDay());
        if (text == m_timeTexts.constEnd()) {
            // At 256 entries the whole store is emptied and filled afresh, which bounds it without
            // tracking which times are in use. The end iterator from the search is replaced by the
            // insertion below.
            if (m_timeTexts.size() >= Kept)
                m_timeTexts.clear();
            text = m_timeTexts.insert(time.msecsSinceStartOfDay(), time.toString(QStringLiteral("hh:mm:ss.zzz")));
        }
        return text.value();
    }
    if (stored.userType() == QMetaType::QDateTime) {
        // ISO 8601 with milliseconds, a local time without offset. Other time specs and years
        // outside 1 to 9999 are left to the driver.
        const QDateTime dateTime = stored.toDateTime();
        const QDate date = dateTime.date();
        if (!dateTime.isValid() || dateTime.timeSpec() != Qt::LocalTime || date.year() < 1 || date.year() > 9999)
            return stored;
        const QTime time = dateTime.time();
        // Writes from the last digit to the first and pads with zeros: 7 with count 2 gives "07".
        // Digits beyond count would be cut off at the front, hence the limit of the year to 9999.
        const auto digits = [](QChar *at, int value, int count) {
            for (int i = count - 1; i >= 0; --i, value /= 10)
                at[i] = QLatin1Char(char('0' + value % 10));
        };
        // The text starts as 23 dashes, so the separators at positions 4 and 7 are already there
        // and only T, the colons and the point are set below.
        QString text(23, QLatin1Char('-'));
        QChar *at = text.data();
        digits(at, date.year(), 4);
        digits(at + 5, date.month(), 2);
        digits(at + 8, date.day(), 2);
        at[10] = QLatin1Char('T');
        digits(at + 11, time.hour(), 2);
        at[13] = QLatin1Char(':');
        digits(at + 14, time.minute(), 2);
        at[16] = QLatin1Char(':');
        digits(at + 17, time.second(), 2);
        at[19] = QLatin1Char('.');
        digits(at + 20, time.msec(), 3);
        return text;
    }
    return stored;
}

// Returns the number of affected rows, or -1 after a failure with the reason in m_rowError.
int KAVDocumentModels::runRowStatement(QSqlQuery *query)
{
    const bool ok = query->exec();
    // Read before finish: an inactive query answers -1, which the callers would take for a
    // failure.
    const int rows = ok ? query->numRowsAffected() : -1;
    if (!ok) {
        m_rowError = query->lastError();
        qCDebug(ovxDiagnostics, "SQL-Error: %s", qPrintable(m_rowError.text()));
    }
    // Resets the statement so that it holds no lock on the table, but keeps it prepared for the
    // next row.
    query->finish();
    // Outside a transaction nothing drops the statement later.
    if (m_document.transactions().depth() == 0)
        m_document.transactions().statements().clear();
    return rows;
}

// Returns the id of the new row, or 0 with the reason in m_rowError. An unknown column name
// rejects the whole row before anything is written. Columns not named in fields are left out of
// the statement, so the database fills in their defaults.
int KAVDocumentModels::insertTableRow(int tableKind, const QHash<QString, QVariant> &fields, int drawnId)
{
    if (m_rowError.type() != QSqlError::NoError)
        m_rowError = QSqlError();
    TableRowLayout *layout = rowLayout(tableKind);
    if (!layout) {
        m_rowError = QSqlError(QString(), tr("Unbekannte Tabelle."), QSqlError::StatementError);
        return 0;
    }
    // As the model's insert: the id is drawn first, then the fields are set.
    const int columnCount = layout->kinds.size();
    QVector<QVariant> values(columnCount);
    // One byte per column, 1 where a value is given. It selects the columns below and is also the
    // key under which the finished SQL is cached, so rows with the same set of columns share one
    // statement.
    QByteArray written(columnCount, '\0');
    values[layout->idColumn] = drawnId > 0 ? drawnId : m_document.ids().drawTableId(layout->table);
    written[layout->idColumn] = 1;
    // Runs after the id was set, so an id in fields replaces drawnId: with drawnId 7 and id 9 in
    // fields the row is stored as 9.
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        const auto column = layout->columns.constFind(it.key());
        if (column == layout->columns.constEnd()) {
            m_rowError = QSqlError(QString(), tr("Unbekannte Spalte %1.").arg(it.key()), QSqlError::StatementError);
            return 0;
        }
        values[column.value()] = KAVSqlTableModel::toStoredValue(it.value(), layout->kinds.at(column.value()));
        written[column.value()] = 1;
    }
    // Taken from the values and not from drawnId, so it covers a failed draw as well as an
    // unusable id in fields.
    const int id = values.at(layout->idColumn).toInt();
    if (id <= 0) {
        m_rowError = QSqlError(QString(), tr("Für die neue Zeile konnte keine Id vergeben werden."),
                               QSqlError::StatementError);
        return 0;
    }
    // The table and column names are the model's own, checked above; the values are bound, in
    // the order of the table's columns.
    auto sql = layout->inserts.constFind(written);
    if (sql == layout->inserts.constEnd()) {
        QStringList columns;
        QStringList marks;
        for (int column = 0; column < columnCount; ++column) {
            if (written.at(column)) {
                // The mark has to be added before the column, since columns.size() is its number.
                // With id, entry_id and comment written and company_id not, the marks are :v0, :v1
                // and :v2.
                marks << layout->placeholders.at(columns.size());
                columns << layout->escapedNames.at(column);
            }
        }
        sql = layout->inserts.insert(written, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                  .arg(layout->escapedTable, columns.join(QLatin1Char(',')),
                                                       marks.join(QLatin1Char(','))));
    }
    QSqlQuery *insert = rowStatement(sql.value());
    if (!insert)
        return 0;
    // Counts only the written columns, as the building of the SQL did; both loops must run in the
    // same order or values land in the wrong columns.
    int position = 0;
    for (int column = 0; column < columnCount; ++column) {
        if (written.at(column))
            insert->bindValue(layout->placeholders.at(position++), boundValue(values.at(column)));
    }
    return runRowStatement(insert) >= 0 ? id : 0;
}

// Passes everything on unchanged. entry_id is not added here, so the caller has to put it into
// fields.
int KAVDocumentModels::insertEntryRow(int tableKind, const QHash<QString, QVariant> &fields, int drawnId)
{
    return insertTableRow(tableKind, fields, drawnId);
}

// Writes only the named columns of one existing row. An empty fields is an error, as is a row that
// does not exist.
bool KAVDocumentModels::updateTableRow(int tableKind, int id, const QHash<QString, QVariant> &fields)
{
    m_rowError = QSqlError();
    TableRowLayout *layout = rowLayout(tableKind);
    if (!layout || fields.isEmpty()) {
        m_rowError = QSqlError(QString(), layout ? tr("Nichts zu schreiben.") : tr("Unbekannte Tabelle."),
                               QSqlError::StatementError);
        return false;
    }
    const int columnCount = layout->kinds.size();
    QVector<QVariant> values(columnCount);
    QByteArray written(columnCount, '\0');
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        const auto column = layout->columns.constFind(it.key());
        // The id only selects the row; naming it in fields is refused with the same message as an
        // unknown column.
        if (column == layout->columns.constEnd() || column.value() == layout->idColumn) {
            m_rowError = QSqlError(QString(), tr("Unbekannte Spalte %1.").arg(it.key()), QSqlError::StatementError);
            return false;
        }
        values[column.value()] = KAVSqlTableModel::toStoredValue(it.value(), layout->kinds.at(column.value()));
        written[column.value()] = 1;
    }
    auto sql = layout->updates.constFind(written);
    if (sql == layout->updates.constEnd()) {
        QStringList assignments;
        for (int column = 0; column < columnCount; ++column) {
            if (written.at(column))
                assignments << layout->escapedNames.at(column) + QLatin1Char('=') + layout->placeholders.at(assignments.size());
        }
        sql = layout->updates.insert(written, QStringLiteral("UPDATE %1 SET %2 WHERE %3=%4")
                                                  .arg(layout->escapedTable, assignments.join(QLatin1Char(',')),
                                                       layout->escapedNames.at(layout->idColumn),
                                                       layout->placeholders.at(assignments.size())));
    }
    QSqlQuery *update = rowStatement(sql.value());
    if (!update)
        return false;
    int position = 0;
    for (int column = 0; column < columnCount; ++column) {
        if (written.at(column))
            update->bindValue(layout->placeholders.at(position++), boundValue(values.at(column)));
    }
    // position now equals the number of assignments, which is the placeholder the WHERE clause was
    // built with.
    update->bindValue(layout->placeholders.at(position), id);
    const int rows = runRowStatement(update);
    if (rows < 0)
        return false;
    // SQLite counts the rows matched, even if the new values equal the old ones, so 0 means that
    // no row has this id.
    if (rows != 1) {
        m_rowError = QSqlError(QString(), tr("Die Zeile %1 der Tabelle %2 gibt es nicht.").arg(id).arg(layout->table),
                               QSqlError::StatementError);
        return false;
    }
    return true;
}
