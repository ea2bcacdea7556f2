/*
 * Keeps the rows of an SQLite file beside a diary in step with saving and discarding, by moving
 * them between four status values. create builds the file; afterwards setStatusOfEntry, purge and
 * reset open it themselves through runOnFile, while removeDocumentOfRecord and setDocumentStatus
 * work on a handle their caller already opened. Transaction guards the status changes and undoes
 * its own work when it goes out of scope uncommitted. Queries and transactions must end before the
 * Connection they came from.
 */
#include "kavdocumentsdb.h"

#include "durablefile.h"
#include "kavdocument.h"
#include "kavsqlexec.h"
#include "ovxdocfiles.h"
#include "ovxsqlerror.h"
#include "userport.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace KavDocuments {

// One name for the whole process: QSqlDatabase::addDatabase replaces a connection already
// registered under it, so two Connection objects must not live at the same time.
const QString ConnectionName = QStringLiteral("DOCUMENTS");

Transaction::Transaction(QSqlDatabase db)
    : m_db(db)
{
    QSqlQuery begin(m_db);
    m_open = begin.exec(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
    if (!m_open)
        m_error = begin.lastError();
}

Transaction::~Transaction()
{
    // Without a begin of its own there is nothing to undo here, and a rollback would take back the
    // transaction of the connection's owner.
    if (m_open)
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK TRANSACTION"));
}

bool Transaction::commit()
{
    // Counts as success, so a function called inside its caller's transaction finishes normally
    // and leaves the real commit to that caller; error() still holds the reason the begin failed.
    if (!m_open)
        return true;
    QSqlQuery commit(m_db);
    if (!commit.exec(QStringLiteral("COMMIT TRANSACTION"))) {
        // m_open stays true, so the destructor still rolls back what the failed commit left open.
        m_error = commit.lastError();
        return false;
    }
    m_open = false;
    return true;
}

namespace {
const QString TableNameKey = QStringLiteral(":tablename");
const QString RecordIdKey = QStringLiteral(":record_id");

// Shown on its own, not over the port's window.
void showSqlError(ovx::UserPort &port, const QSqlError &error)
{
    ovx::WithoutWindow own(port);
    showDatabaseError(own, KAVDocument::tr("Die Dokumente-Datenbank konnte nicht geändert werden."), error);
}

void showInitialisationFailure(ovx::UserPort &port)
{
    ovx::critical(port, KAVDocument::tr("interner Fehler"),
                  KAVDocument::tr("Datenbank-Initialisierung fehlgeschlagen."));
}

struct Statement {
    QString sql;
    QVariantMap bindings;
};

enum class ErrorReport { WarningBox, DebugOutput };

// Runs the statements on the documents file in one transaction.
int runOnFile(const QString &documentsPath, ovx::UserPort &port, const QList<Statement> &statements,
              ErrorReport report)
{
    // Tested before connecting, because SQLite could create a missing file on opening. A diary
    // without a documents file has no rows to change, which is success.
    if (documentsPath.isEmpty() || !QFileInfo::exists(documentsPath))
        return 0;
    Connection connection(documentsPath);
    if (!connection.isOpen()) {
        ovx::critical(port, KAVDocument::tr("Datenbankfehler Dokumente-Datenbank"), connection.lastError().text());
        return -1;
    }
    // Declared outside the inner block so that it outlives the transaction: the rollback has
    // released the exclusive lock before a message box waits for the user.
    QSqlError error;
    {
        Transaction transaction(connection.database());
        bool ok = transaction.isOpen();
        error = transaction.error();
        for (const Statement &statement : statements) {
            // Also covers a failed begin, after which no statement may run on its own; error then
            // holds the begin's reason.
            if (!ok)
                break;
            QSqlQuery query(connection.database());
            ok = KavSql::execPrepared(query, statement.sql, statement.bindings);
            if (!ok)
                error = query.lastError();
        }
        if (ok && transaction.commit())
            return 0;
        if (ok)
            error = transaction.error();
    }
    if (report == ErrorReport::WarningBox)
        showSqlError(port, error);
    else
        qCDebug(ovxDiagnostics, "SQL Error: %s", qPrintable(error.text()));
    return -1;
}

// Builds the schema and the file version on the new file; Created or the failure.
CreateResult buildDatabase(const QString &path, ovx::UserPort &port, const QString &script)
{
    Connection connection(path);
    if (!connection.isOpen()) {
        ovx::critical(port, KAVDocument::tr("Datenbankfehler Dokumente-DB"), connection.lastError().text());
        return CannotOpen;
    }
    QSqlQuery(connection.database()).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    {
        Transaction transaction(connection.database());
        switch (KavSchema::runScript(connection.database(), script)) {
        case KavSchema::ScriptResult::Ok:
            break;
        case KavSchema::ScriptResult::ResourceMissing:
            showInitialisationFailure(port);
            return SchemaUnreadable;
        case KavSchema::ScriptResult::StatementFailed:
            showInitialisationFailure(port);
            return StatementFailed;
        }
        if (!transaction.commit()) {
            qCDebug(ovxDiagnostics, "%s", qPrintable(transaction.error().text()));
            return CommitFailed;
        }
    }
    // Written after the commit as a statement of its own. If it fails, create deletes the file, so
    // a database without its version never gets the final name.
    return writeFileVersionMeta(connection.database(), port) ? Created : StatementFailed;
}
} // namespace

QString documentsPath(const QString &diaryPath)
{
    if (diaryPath.isEmpty())
        return QString();
    // Cuts by count and not at a dot, so the diary path must end in a dot and three characters:
    // a/diary.xyz has 11 characters, the first 7 give a/diary, and the result is a/diary.qkb.
    return diaryPath.left(diaryPath.size() - 4) + QStringLiteral(".qkb");
}

Connection::Connection(const QString &path)
    : m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName))
{
    m_db.setDatabaseName(path);
    // A FIFO or device under the name would hang SQLite or hand it foreign bytes, and SQLite
    // would write through a link into its target (and put its journal beside that): only a
    // regular file met under the name itself is opened. What stands beside it for SQLite to
    // read as its journal or log must be a regular file too.
    if (OvxDocFiles::firstNonRegular(OvxDocFiles::withSideFiles(path)).isEmpty())
        m_db.open();
}

Connection::~Connection()
{
    m_db.close();
    // removeDatabase needs every handle on the connection gone, the member included, so it is
    // replaced by an empty one first.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(ConnectionName);
}

CreateResult create(const QString &path, ovx::UserPort &port, const QString &script)
{
    if (QFileInfo::exists(path)) {
        showInitialisationFailure(port);
        return StatementFailed;
    }
    QString errorText;
    const QString newFile = ovx::createFileBeside(path, &errorText);
    if (newFile.isEmpty()) {
        ovx::critical(port, KAVDocument::tr("Datenbankfehler Dokumente-DB"), errorText);
        return CannotOpen;
    }
    CreateResult result = buildDatabase(newFile, port, script);
    if (result == Created) {
        QFile file(newFile);
        // QFile::rename does not overwrite: a file that has appeared under path since the first
        // check stays, and the result is CannotOpen.
        if (!file.rename(path)) {
            ovx::critical(port, KAVDocument::tr("Datenbankfehler Dokumente-DB"), file.errorString());
            result = CannotOpen;
        }
    }
    if (result != Created)
        QFile::remove(newFile);
    return result;
}

bool removeDocumentOfRecord(QSqlDatabase db, const QString &tableName, int recordId, ovx::UserPort &port)
{
    QSqlError error;
    {
        // If the caller already holds a transaction, the begin fails and both statements join the
        // caller's. After false the first change may then still stand in it, and the caller has to
        // roll back.
        Transaction transaction(db);
        QSqlQuery markSaved(db);
        QSqlQuery dropAdded(db);
        // A saved row goes from 0 to 2, which reset can turn back into 0; an added row was never
        // saved and is deleted at once. A record with no live row still gives true.
        if (!KavSql::execPrepared(markSaved,
                                  QStringLiteral("UPDATE documents SET status = :deleted WHERE tableName = :tablename "
                                                 "AND record_id = :record_id AND status = :saved"),
                                  {{QStringLiteral(":deleted"), SavedDeleted}, {TableNameKey, tableName},
                                   {RecordIdKey, recordId}, {QStringLiteral(":saved"), Saved}}))
            error = markSaved.lastError();
        else if (!KavSql::execPrepared(dropAdded,
                                       QStringLiteral("DELETE FROM documents WHERE tableName = :tablename "
                                                      "AND record_id = :record_id AND status = :added"),
                                       {{TableNameKey, tableName}, {RecordIdKey, recordId}, {QStringLiteral(":added"), Added}}))
            error = dropAdded.lastError();
        else if (transaction.commit())
            return true;
        else
            error = transaction.error();
    }
    showSqlError(port, error);
    return false;
}

int setDocumentStatus(QSqlDatabase db, const QString &tableName, int recordId, int status, ovx::UserPort &port)
{
    // Shared by the select and the update, so both address the same live rows, status 0 or 1; a
    // row already marked deleted keeps its status.
    const QVariantMap record{{TableNameKey, tableName},
                             {RecordIdKey, recordId},
                             {QStringLiteral(":status1"), Saved},
                             {QStringLiteral(":status2"), Added}};
    QSqlError error;
    {
        Transaction transaction(db);
        QSqlQuery select(db);
        if (status == SavedDeleted) {
            if (!KavSql::execPrepared(select,
                                      QStringLiteral("SELECT status FROM documents WHERE tableName = :tablename AND "
                                                     "record_id = :record_id AND (status = :status1 OR status = :status2);"),
                                      record)) {
                showSqlError(port, select.lastError());
                return 1;
            }
            // With SavedDeleted asked for, an added row (1) gets 3 and reset removes it, whereas 2
            // would make reset bring it back as saved. Without a live row the update below changes
            // nothing and the result is 0.
            if (select.next() && select.value(0).toInt() == Added)
                status = AddedDeleted;
            select.finish();
        }
        QVariantMap bindings = record;
        bindings.insert(QStringLiteral(":status"), status);
        QSqlQuery update(db);
        if (!KavSql::execPrepared(update,
                                  QStringLiteral("UPDATE documents SET status = :status WHERE tableName = :tablename AND "
                                                 "record_id = :record_id AND (status = :status1 OR status = :status2)"),
                                  bindings))
            error = update.lastError();
        else if (transaction.commit())
            return 0;
        else
            error = transaction.error();
    }
    showSqlError(port, error);
    return 1;
}

int setStatusOfEntry(const QString &documentsPath, int entryId, ovx::UserPort &port)
{
    const QString newStatus = QStringLiteral(":newStatus");
    const QString entry = QStringLiteral(":entryId");
    const QString oldStatus = QStringLiteral(":oldStatus");
    // Each live row keeps its origin in its new status: 1 becomes 3 and 0 becomes 2. Neither new
    // value matches the other statement's old one, so no row is changed twice.
    return runOnFile(documentsPath, port,
                     {{QStringLiteral("UPDATE documents SET status = :newStatus WHERE entry_id = :entryId AND "
                                      "status = :oldStatus;"),
                       {{newStatus, AddedDeleted}, {entry, entryId}, {oldStatus, Added}}},
                      {QStringLiteral("UPDATE documents SET status = :newStatus WHERE entry_id = :entryId AND "
                                      "status == :oldStatus;"),
                       {{newStatus, SavedDeleted}, {entry, entryId}, {oldStatus, Saved}}}},
                     ErrorReport::WarningBox);
}

namespace {
const QString RemoveStatement = QStringLiteral("DELETE FROM documents WHERE status = :status1 OR status = :status2;");
const QString ForgetOrigStatement =
    QStringLiteral("UPDATE documents SET orig_record_id = -1, orig_entry_id = -1 WHERE orig_record_id > -1");
} // namespace

int purge(const QString &documentsPath, ovx::UserPort &port)
{
    // Rows with status 0, 1, 2 and 3 end as 0, 0, removed and removed, so afterwards reset has
    // nothing left to undo.
    return runOnFile(documentsPath, port,
                     {{QStringLiteral("UPDATE documents SET status = :newSstatus WHERE status = :oldStatus;"),
                       {{QStringLiteral(":newSstatus"), Saved}, {QStringLiteral(":oldStatus"), Added}}},
                      {RemoveStatement,
                       {{QStringLiteral(":status1"), SavedDeleted}, {QStringLiteral(":status2"), AddedDeleted}}},
                      {ForgetOrigStatement, {}}},
                     ErrorReport::WarningBox);
}

int reset(const QString &documentsPath, ovx::UserPort &port)
{
    // Rows with status 0, 1, 2 and 3 end as 0, removed, 0 and removed. The ids are copied back
    // before they are forgotten: a row at record 12 with orig_record_id 5 and orig_entry_id 3
    // returns to record 5 and entry 3, and then both originals become -1.
    return runOnFile(documentsPath, port,
                     {{QStringLiteral("UPDATE documents SET status = :newStatus WHERE status = :oldStatus;"),
                       {{QStringLiteral(":newStatus"), Saved}, {QStringLiteral(":oldStatus"), SavedDeleted}}},
                      {RemoveStatement, {{QStringLiteral(":status1"), Added}, {QStringLiteral(":status2"), AddedDeleted}}},
                      {QStringLiteral("UPDATE documents SET record_id = orig_record_id, entry_id = orig_entry_id "
                                      "WHERE orig_record_id > -1 AND orig_entry_id > -1"),
                       {}},
                      {ForgetOrigStatement, {}}},
                     ErrorReport::DebugOutput);
}

} // namespace KavDocuments

bool writeFileVersionMeta(QSqlDatabase db, ovx::UserPort &port)
{
    // A plain insert, so the script must have created the meta table first.
    QSqlQuery query(db);
    if (KavSql::execPrepared(query,
                             QStringLiteral("INSERT INTO meta (KEY, VALUE) VALUES('fileversion', :actVersion);"),
                             {{QStringLiteral(":actVersion"), QStringLiteral("0.1")}}))
        return true;
    ovx::WithoutWindow own(port);
    ovx::warning(own, QStringLiteral("Datenbankfehler"), query.lastError().text());
    return false;
}
