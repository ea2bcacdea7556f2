#pragma once
// The nesting transaction bracket on the document's connection with its savepoints, and the
// frame of operations that write many models at once: one bracket, the error of the step that
// failed, and the models read again after a rollback.
#include <QCoreApplication>
#include <QList>
#include <QSqlError>
#include <QString>

#include <functional>

#include "ovxdocumentchanges.h"
#include "ovxstatementcache.h"

class KAVDocument;
class KAVSqlTableModel;

class KAVDocumentTransactions
{
    Q_DECLARE_TR_FUNCTIONS(KAVDocumentTransactions)

public:
    explicit KAVDocumentTransactions(KAVDocument &document)
        : m_document(document)
    {
    }
    KAVDocumentTransactions(const KAVDocumentTransactions &) = delete;
    KAVDocumentTransactions &operator=(const KAVDocumentTransactions &) = delete;

    // Only the outermost pair executes "BEGIN EXCLUSIVE TRANSACTION" and "COMMIT TRANSACTION".
    // Each returns false when the statement it executed failed. A bracket that does not reach
    // the file (rolled back, or its commit failed) leaves the document's changes() as it found
    // them.
    bool begin();
    bool end();
    int depth() const { return m_depth; }
    // Ends a bracket as failed: the outermost level executes "ROLLBACK TRANSACTION", an inner
    // level leaves it to the outermost end, which then rolls back and gives false.
    bool rollback();
    // A savepoint inside the open bracket: what follows it is either kept for the bracket's
    // commit (release) or taken back alone (rollback to it, which also ends it). Each returns
    // false when its statement failed, or when no bracket is open.
    bool setSavepoint(const QString &name);
    bool releaseSavepoint(const QString &name);
    bool rollbackToSavepoint(const QString &name);
    // Runs the work in one bracket: committed when it succeeds, rolled back when it (or the
    // BEGIN) fails; inside an open bracket the outermost end decides. False when the work did
    // not reach the file; error, when given, tells why (a general text when the work kept no
    // error of its own).
    bool run(const std::function<bool()> &work, QSqlError *error = nullptr);
    // Writes the pending rows of the models in one bracket, in the given order: all or none.
    // After the commit every model reads its rows again. After a failure, which is rolled back,
    // every model keeps its pending rows (models without any are read again) and error, when
    // given, tells why.
    bool submitTogether(const QList<KAVSqlTableModel *> &models, QSqlError *error = nullptr);

    // The statements of drawing ids and of rows written straight, prepared within the outermost
    // bracket and dropped when it ends (a statement never outlives the connection).
    OvxStatementCache &statements() { return m_statements; }
    // The connection is gone, and with it any open bracket.
    void connectionClosed() { m_depth = 0; }

    // The document's own operations (report operations, repairs) keep the error of the step
    // that failed here, ...
    QSqlError &operationError() { return m_operationError; }
    // ... submit a model keeping its error, ...
    bool submitModel(KAVSqlTableModel *model);
    // ... commit when ok, else roll back (false when the work did not reach the file), ...
    bool finish(bool ok);
    // ... and show what failed (a translated sentence) with the kept error of the step as the
    // reason (a general text when it kept none).
    void reportOperationError(const QString &doing);

private:
    // A statement of the bracket's own run through the statement cache: false after writing why
    // to the debug output.
    bool execCached(const QString &statement);

    KAVDocument &m_document;
    QSqlError m_operationError;
    bool m_rollbackPending = false;
    int m_depth = 0;
    // The document's changes() when the outermost bracket began.
    OvxDocumentChanges::State m_changesAtBegin;
    OvxStatementCache m_statements;
};
