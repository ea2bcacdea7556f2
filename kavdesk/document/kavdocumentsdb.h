#pragma once
// The attached-documents database beside a diary: its creation and the status rules by which
// its rows follow save and discard of the diary. Each operation opens the connection
// DOCUMENTS, runs its statements in one transaction and removes the connection again.
#include "kavschema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace ovx {
class UserPort;
}

namespace KavDocuments {

// Status of a documents row; rows in Saved and Added are live, a record has at most one.
enum DocumentStatus {
    Saved = 0,
    Added = 1,
    SavedDeleted = 2,
    AddedDeleted = 3,
};

enum CreateResult {
    Created = 0,
    CannotOpen = 1,
    SchemaUnreadable = 2,
    StatementFailed = 3,
    CommitFailed = 4,
};

extern const QString ConnectionName; // "DOCUMENTS"

// The diary path less its last four characters, followed by ".qkb"; empty for an empty path.
QString documentsPath(const QString &diaryPath);

// The connection DOCUMENTS on a documents file, open while the object lives; the destructor
// closes and removes it. Queries and copies of the handle must be gone by then.
class Connection
{
public:
    explicit Connection(const QString &path);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return m_db.isOpen(); }
    QSqlDatabase &database() { return m_db; }
    QSqlError lastError() const { return m_db.lastError(); }

private:
    QSqlDatabase m_db;
};

// "BEGIN EXCLUSIVE TRANSACTION" on a documents connection at construction; rolled back unless
// committed. On a connection whose owner already holds a transaction the begin fails and the
// owner's transaction covers the statements.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool isOpen() const { return m_open; }
    // Why the begin or the commit failed.
    QSqlError error() const { return m_error; }
    // Commits an open transaction; false (and error set) when the commit fails.
    bool commit();

private:
    QSqlDatabase m_db;
    bool m_open = false;
    QSqlError m_error;
};

// Creates a new documents database from the schema script. The file is built under a
// temporary name in the same folder and renamed when complete, so a failure leaves nothing
// behind; an existing file is left as it is (StatementFailed). Boxes go through the port.
CreateResult create(const QString &path, ovx::UserPort &port,
                    const QString &script = KavSchema::DocumentsCreateScript);

// Replacing a record's document on an open connection: the saved live row becomes
// SavedDeleted, so that discarding the diary's changes brings it back; an added row goes.
// False after an SQL error (shown as "SQL Error" through the port).
bool removeDocumentOfRecord(QSqlDatabase db, const QString &tableName, int recordId, ovx::UserPort &port);
// Sets the status of the record's live row; SavedDeleted becomes AddedDeleted for an added
// row. 0 done, 1 after an SQL error (shown as "SQL Error").
int setDocumentStatus(QSqlDatabase db, const QString &tableName, int recordId, int status, ovx::UserPort &port);

// The operations on a documents file; 0 when done or when there is no such file, -1 after
// a failure, which leaves every row as it was.
// Marks every live row of a report deleted.
int setStatusOfEntry(const QString &documentsPath, int entryId, ovx::UserPort &port);
// Saving the diary: added rows become saved, deleted rows go, remembered ids are forgotten.
int purge(const QString &documentsPath, ovx::UserPort &port);
// Discarding the diary's changes: deleted saved rows come back, added rows go, rows moved by
// an unsaved import return to their record. Errors go to the debug output only.
int reset(const QString &documentsPath, ovx::UserPort &port);

} // namespace KavDocuments

// Writes the meta key "fileversion" with "0.1" into a new attached-documents database; after
// an SQL error a warning box titled "Datenbankfehler" and false.
bool writeFileVersionMeta(QSqlDatabase db, ovx::UserPort &port);
