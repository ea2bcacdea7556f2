/*
 * Builds small diary databases for tests and lets one file be reached in two ways, never both at
 * once. Until the document is opened, rows go through a private connection that is made on first
 * use; open() closes that one before the document attaches the file, and close() reverses the
 * step. The statement helpers ask db() for the current connection on each call, so the same test
 * code works in both states. Failures are logged as warnings and returned, not thrown.
 */
#include "diaryfixture.h"
#include "recordedboxes.h"

#include "kavdocument.h"
#include "kavschema.h"
#include "ovxtest.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace ovxtest {

namespace {
// An empty value of the declared type for a NOT NULL column that the caller left out.
QVariant emptyValueOf(const QString &declaredType)
{
    // The order of the tests matters: DATETIME also contains DATE and TIME, so it has to be
    // matched before either of them.
    const QString type = declaredType.toUpper();
    if (type.contains(QLatin1String("DATETIME")))
        return QStringLiteral("2000-01-01T00:00:00.000");
    if (type.contains(QLatin1String("DATE")))
        return QStringLiteral("2000-01-01");
    if (type.contains(QLatin1String("TIME")))
        return QStringLiteral("00:00:00.000");
    if (type.contains(QLatin1String("INT")))
        return 0;
    if (type.contains(QLatin1String("REAL")))
        return 0.0;
    if (type.contains(QLatin1String("BLOB")))
        return QByteArray(1, '\0');
    return QStringLiteral("");
}

// Binds the values in order, one for each placeholder. On success the query stands before its
// first row, so callers must call next() before reading.
bool execQuery(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql)) {
        qWarning("fixture: cannot prepare %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning("fixture: %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}
} // namespace

bool createDiaryFile(const QString &path, const QString &encoding)
{
    // A file left from before would already hold tables and a fixed encoding; the script needs an
    // empty database.
    QFile::remove(path);
    const QString name = QStringLiteral("diary-create-") + QUuid::createUuid().toString();
    KavSchema::ScriptResult result = KavSchema::ScriptResult::ResourceMissing;
    QSqlError error;
    {
        // The inner block ends the life of this handle before removeDatabase() below, which needs
        // a connection that nothing uses any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            // SQLite fixes the encoding once the database has content, so this has to run before
            // the script.
            if (!encoding.isEmpty())
                QSqlQuery(db).exec(QStringLiteral("PRAGMA encoding = '%1'").arg(encoding));
            result = KavSchema::runScript(db, KavSchema::DiaryCreateScript, &error);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (result != KavSchema::ScriptResult::Ok)
        qWarning("fixture: cannot create diary %s: %s", qPrintable(path), qPrintable(error.text()));
    return result == KavSchema::ScriptResult::Ok;
}

QStringList columnValues(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QStringList result;
    QSqlQuery query(db);
    if (!execQuery(query, sql, values))
        return result;
    // A NULL in the column becomes an empty string, so the list keeps one entry for each row.
    while (query.next())
        result << query.value(0).toString();
    return result;
}

DiaryFixture::DiaryFixture(const QString &dirName)
    : m_dir(freshDir(dirName))
    , m_path(m_dir + QStringLiteral("/diary.qk2"))
    , m_ownConnection(QStringLiteral("diary-fixture-") + QUuid::createUuid().toString())
{
    // The path is built from m_dir in the initialiser list, so m_dir must stay declared before
    // m_path.
    m_valid = createDiaryFile(m_path);
}

DiaryFixture::~DiaryFixture()
{
    close();
    closeOwnConnection();
}

QSqlDatabase DiaryFixture::db()
{
    if (m_document)
        return m_document->connection();
    // The connection stays registered under its unique name, and later calls find it there until
    // closeOwnConnection() removes it.
    if (!QSqlDatabase::contains(m_ownConnection)) {
        QSqlDatabase own = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_ownConnection);
        own.setDatabaseName(m_path);
        if (!own.open())
            qWarning("fixture: cannot open %s: %s", qPrintable(m_path), qPrintable(own.lastError().text()));
        return own;
    }
    return QSqlDatabase::database(m_ownConnection);
}

void DiaryFixture::closeOwnConnection()
{
    if (!QSqlDatabase::contains(m_ownConnection))
        return;
    // Passing false keeps Qt from reopening a closed connection just to close it. Handles and
    // queries that a test got from db() must be gone by now, or the removal finds the connection
    // still in use.
    QSqlDatabase::database(m_ownConnection, false).close();
    QSqlDatabase::removeDatabase(m_ownConnection);
}

qint64 insertRow(QSqlDatabase database, const QString &table, const QVariantMap &values)
{
    // Table and column names cannot be bound as values, so they are checked against the schema and
    // escaped before they enter the SQL.
    if (!database.tables().contains(table)) {
        qWarning("fixture: no table %s", qPrintable(table));
        return -1;
    }
    QSqlQuery info(database);
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)")
                       .arg(database.driver()->escapeIdentifier(table, QSqlDriver::TableName))))
        return -1;
    QStringList columns;
    QStringList placeholders;
    QVariantList bound;
    QStringList known;
    while (info.next()) {
        const QString name = info.value(1).toString();
        known << name;
        const bool notNull = info.value(3).toInt() != 0;
        const bool hasDefault = !info.value(4).isNull();
        const bool primaryKey = info.value(5).toInt() != 0;
        QVariant value;
        // Given values win, even a null one. With columns id (primary key), day (DATE NOT NULL)
        // and note, passing only note "x" skips id, fills day with 2000-01-01 and binds two values
        // in schema order.
        if (values.contains(name))
            value = values.value(name);
        else if (notNull && !hasDefault && !primaryKey)
            value = emptyValueOf(info.value(2).toString());
        else
            continue;
        columns << database.driver()->escapeIdentifier(name, QSqlDriver::FieldName);
        placeholders << QStringLiteral("?");
        bound << value;
    }
    // Checked before the insert runs, so a misspelt column name adds no row instead of being
    // silently ignored.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (!known.contains(it.key())) {
            qWarning("fixture: table %s has no column %s", qPrintable(table), qPrintable(it.key()));
            return -1;
        }
    }
    QSqlQuery query(database);
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(database.driver()->escapeIdentifier(table, QSqlDriver::TableName),
                                 columns.join(QLatin1Char(',')), placeholders.join(QLatin1Char(',')));
    if (!execQuery(query, sql, bound))
        return -1;
    return query.lastInsertId().toLongLong();
}

qint64 DiaryFixture::insert(const QString &table, const QVariantMap &values)
{
    return insertRow(db(), table, values);
}

bool DiaryFixture::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db());
    return execQuery(query, sql, values);
}

QVariant DiaryFixture::scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db());
    if (!execQuery(query, sql, values) || !query.next())
        return QVariant();
    return query.value(0);
}

KAVDocument *DiaryFixture::open()
{
    if (m_document)
        return m_document;
    closeOwnConnection();
    auto *document = new KAVDocument(ovxtest::installedPort());
    if (!document->openDocumentConnection(m_path)) {
        qWarning("fixture: cannot attach %s: %s", qPrintable(m_path),
                 qPrintable(document->connection().lastError().text()));
        // The warning above reads the error through the document, so the deletion comes after it.
        // m_document is still null here, and db() goes back to the fixture's own connection.
        delete document;
        KAVDocument::closeDocumentConnection();
        return nullptr;
    }
    m_document = document;
    return m_document;
}

void DiaryFixture::close()
{
    if (!m_document)
        return;
    // The document goes first, then the connection it worked on. Pointers obtained from open() or
    // document() dangle from here on.
    delete m_document;
    m_document = nullptr;
    KAVDocument::closeDocumentConnection();
}

} // namespace ovxtest
