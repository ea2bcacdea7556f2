/*
 * Makes, reads, fills and damages SQLite files for tests, and drives a document through its real
 * open and close. Helpers built on withConnection open a connection for one task and drop it
 * again, so none of theirs stays open between two calls. openContent and setOpenContent use the
 * document's own connection instead and so see its working state. Document ties a KAVDocument to a
 * recording shell and takes both down in a fixed order.
 */
#include "lifecycle.h"
#include "recordedboxes.h"
#include "kavdocumentmodels.h"

#include "diaryfixture.h"
#include "fixtures.h"
#include "kavdocumentsdb.h"
#include "userport.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace lifecycle {

namespace {
// Runs f on a fresh connection to the file.
template <typename F> auto withConnection(const QString &path, bool readOnly, F f)
{
    const QString name = QStringLiteral("lifecycle-") + QUuid::createUuid().toString();
    // This value is returned as it stands when the file does not open: false, 0 or an empty string
    // for the callers here.
    decltype(f(std::declval<QSqlDatabase &>())) result{};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open())
            result = f(db);
        db.close();
    }
    // The connection can be removed only after db is gone, hence the inner block; f must not
    // return anything that still uses it.
    QSqlDatabase::removeDatabase(name);
    return result;
}

QString firstValue(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(0).toString() : QString();
}
} // namespace

bool makeDiary(const QString &path, const QString &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!ovxtest::createDiaryFile(path))
        return false;
    return ovxtest::execSql(path, {QStringLiteral("INSERT INTO meta (key, value) VALUES ('fileversion', '0.4')"),
                                   QStringLiteral("INSERT INTO meta (key, value) VALUES ('documentImport', 'noAction')"),
                                   QStringLiteral("INSERT INTO meta (key, value) VALUES ('content', '%1')").arg(content)});
}

QString contentOf(const QString &path)
{
    return withConnection(path, true, [](QSqlDatabase &db) {
        return firstValue(db, QStringLiteral("SELECT value FROM meta WHERE key = 'content'"));
    });
}

QString openContent(const KAVDocument &document)
{
    QSqlDatabase db = document.connection();
    return firstValue(db, QStringLiteral("SELECT value FROM meta WHERE key = 'content'"));
}

bool setOpenContent(const KAVDocument &document, const QString &content)
{
    QSqlQuery query(document.connection());
    query.prepare(QStringLiteral("UPDATE meta SET value = ? WHERE key = 'content'"));
    query.addBindValue(content);
    // The key must already exist: without it the update succeeds but touches 0 rows, and the
    // answer is false.
    return query.exec() && query.numRowsAffected() == 1;
}

QString quickCheck(const QString &path)
{
    return withConnection(path, true, [](QSqlDatabase &db) {
        QSqlQuery query(db);
        QString result;
        if (query.exec(QStringLiteral("PRAGMA quick_check")))
            while (query.next())
                result += query.value(0).toString();
        // A sound file gives "ok"; several findings run together without a separator. A failed
        // query is put into words, so that it does not look like an empty result.
        return result.isEmpty() ? QStringLiteral("no result: ") + query.lastError().text() : result;
    });
}

bool addBulk(const QString &path, int rows, int bytes)
{
    return withConnection(path, false, [rows, bytes](QSqlDatabase &db) {
        QSqlQuery query(db);
        // One transaction holds all rows; an early return leaves it open, and closing the
        // connection then discards it.
        if (!query.exec(QStringLiteral("BEGIN")))
            return false;
        query.prepare(QStringLiteral("INSERT INTO audio (recording, recording_date, recording_time, recording_status) VALUES (?, '2020-01-01', '08:00:00', 0)"));
        for (int i = 0; i < rows; ++i) {
            query.addBindValue(QByteArray(bytes, char('a' + i % 26)));
            if (!query.exec()) {
                qWarning("bulk: %s", qPrintable(query.lastError().text()));
                return false;
            }
        }
        return query.exec(QStringLiteral("COMMIT"));
    });
}

bool damage(const QString &path)
{
    const int root = withConnection(path, true, [](QSqlDatabase &db) {
        return firstValue(db, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'audio'")).toInt();
    });
    QFile file(path);
    // 0 means that the table was not found, and page 1 carries the file header, which must stay
    // intact.
    if (root < 2 || !file.open(QIODevice::ReadWrite))
        return false;
    // Pages count from 1 and are taken as 4096 bytes: root 5 starts at 16384, so writing begins at
    // 16484.
    file.seek(qint64(root - 1) * 4096 + 100);
    return file.write(QByteArray(200, '\xff')) == 200;
}

bool createDocuments(const QString &documentsPath)
{
    return KavDocuments::create(documentsPath, ovxtest::installedPort()) == KavDocuments::Created;
}

bool addDocuments(const QString &documentsPath, const QList<DocumentRow> &rows)
{
    return withConnection(documentsPath, false, [&rows](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.exec(QStringLiteral("BEGIN"));
        query.prepare(QStringLiteral("INSERT INTO documents (id, entry_id, tablename, documentname, document_content, "
                                     "record_id, status) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (const DocumentRow &row : rows) {
            // The order follows the placeholders, not the struct: content comes before recordId.
            for (const QVariant &value : QVariantList{row.id, row.entryId, row.table, row.name, row.content,
                                                      row.recordId, row.status})
                query.addBindValue(value);
            if (!query.exec()) {
                qWarning("documents: %s", qPrintable(query.lastError().text()));
                return false;
            }
        }
        return query.exec(QStringLiteral("COMMIT"));
    });
}

QStringList documentNames(const QString &documentsPath)
{
    return ovxtest::queryColumn(documentsPath,
                                QStringLiteral("SELECT documentname || ':' || status FROM documents ORDER BY id"));
}

QStringList filesIn(const QString &folder)
{
    return ovxtest::filesIn(folder);
}

Document::Document()
    : doc(new KAVDocument(ovxtest::installedPort()))
{
    // shell is declared after doc, so it exists only by now and not yet when doc is made.
    doc->setShell(&shell);
}

Document::~Document()
{
    // The diary is closed first, then its models are released, and the connection goes last, after
    // the document. shell outlives doc, since members are destroyed after this body.
    if (doc->isValid())
        doc->close();
    doc->models().releaseModels();
    delete doc;
    if (QSqlDatabase::contains(KAVDocument::ConnectionName))
        KAVDocument::closeDocumentConnection();
}

bool Document::open(const QString &path)
{
    return doc->open(path, reportFailure);
}

WritableScope::WritableScope(std::function<bool(const QString &)> check)
{
    KAVDocument::setWritableCheck(std::move(check));
}

WritableScope::~WritableScope()
{
    // No earlier check comes back, so one scope should end before the next begins.
    KAVDocument::setWritableCheck(nullptr);
}

} // namespace lifecycle
