/*
 * Lets operations on the document's connection nest: a depth counter makes only the outermost
 * begin and end or rollback reach SQLite, and an inner rollback is remembered until then. run puts
 * work between begin and finish, and submitTogether uses it to write several models at once. A
 * failing step can leave its reason in m_operationError, which run hands on and
 * reportOperationError shows. The document's change marks are noted at the outermost begin and put
 * back when the bracket does not reach the file.
 */
#include "kavdocumenttransactions.h"

#include "kavdocument.h"
#include "ovxdocumentchanges.h"
#include "ovxsqlerror.h"
#include "kavsqlexec.h"
#include "kavsqltablemodel.h"

#include <QSqlQuery>

using KavSql::execLogged;

bool KAVDocumentTransactions::begin()
{
    bool ok = true;
    if (m_depth == 0) {
        m_changesAtBegin = m_document.changes().state();
        ok = execLogged(m_document.connection(), KavSql::BeginStatement);
    }
    // Raised even when the BEGIN failed, so every begin needs its end or rollback; run relies on
    // this and calls finish in either case.
    ++m_depth;
    return ok;
}

bool KAVDocumentTransactions::end()
{
    if (m_depth <= 0) {
        qCDebug(ovxDiagnostics, "KAVDocumentTransactions::end without begin");
        return false;
    }
    --m_depth;
    if (m_depth > 0)
        return true;
    m_statements.clear();
    // An inner level failed: after begin, begin and rollback the depth is 1, and this end takes it
    // to 0, rolls back everything and gives false.
    if (m_rollbackPending) {
        m_rollbackPending = false;
        execLogged(m_document.connection(), KavSql::RollbackStatement);
        m_document.changes().restore(m_changesAtBegin);
        return false;
    }
    if (execLogged(m_document.connection(), KavSql::CommitStatement))
        return true;
    m_document.changes().restore(m_changesAtBegin);
    return false;
}

bool KAVDocumentTransactions::rollback()
{
    if (m_depth <= 0) {
        qCDebug(ovxDiagnostics, "KAVDocumentTransactions::rollback without begin");
        return false;
    }
    --m_depth;
    if (m_depth > 0) {
        m_rollbackPending = true;
        return true;
    }
    m_rollbackPending = false;
    m_statements.clear();
    // Nothing written in the bracket reached the file: its marks go with it.
    m_document.changes().restore(m_changesAtBegin);
    return execLogged(m_document.connection(), KavSql::RollbackStatement);
}

bool KAVDocumentTransactions::setSavepoint(const QString &name)
{
    return m_depth > 0 && execCached(QStringLiteral("SAVEPOINT \"%1\"").arg(name));
}

bool KAVDocumentTransactions::releaseSavepoint(const QString &name)
{
    return m_depth > 0 && execCached(QStringLiteral("RELEASE SAVEPOINT \"%1\"").arg(name));
}

bool KAVDocumentTransactions::execCached(const QString &statement)
{
    // A run that sets and releases a savepoint for each of many steps parses them once.
    QString error;
    QSqlQuery *query = m_statements.prepared(m_document.connection(), statement, &error);
    if (query) {
        const bool ok = query->exec();
        if (!ok)
            error = query->lastError().text();
        // Resets the cached statement for its next use; the error text is taken before.
        query->finish();
        if (ok)
            return true;
    }
    qCDebug(ovxDiagnostics, "%s: %s", qPrintable(statement), qPrintable(error));
    return false;
}

bool KAVDocumentTransactions::rollbackToSavepoint(const QString &name)
{
    if (m_depth <= 0)
        return false;
    const QSqlDatabase db = m_document.connection();
    const bool ok = execLogged(db, QStringLiteral("ROLLBACK TO SAVEPOINT \"%1\"").arg(name));
    // ROLLBACK TO leaves the savepoint in place, so it has to be released as well. The call stands
    // before ok, so it runs even if the rollback failed.
    return execLogged(db, QStringLiteral("RELEASE SAVEPOINT \"%1\"").arg(name)) && ok;
}

bool KAVDocumentTransactions::submitModel(KAVSqlTableModel *model)
{
    if (model->submitAllFetched())
        return true;
    m_operationError = model->lastError();
    return false;
}

bool KAVDocumentTransactions::finish(bool ok)
{
    if (!ok) {
        rollback();
        return false;
    }
    if (end())
        return true;
    if (m_depth == 0) {
        // A failed commit can leave the transaction open; nothing of it may stay.
        QSqlQuery rollback(m_document.connection());
        // After an inner rollback, end has already closed the transaction; this statement then
        // fails and its result is ignored.
        rollback.exec(QStringLiteral("ROLLBACK TRANSACTION"));
    }
    if (m_operationError.type() == QSqlError::NoError)
        m_operationError = QSqlError(QString(), tr("Die Änderungen konnten nicht in die Datei geschrieben werden."),
                                     QSqlError::TransactionError);
    return false;
}

bool KAVDocumentTransactions::run(const std::function<bool()> &work, QSqlError *error)
{
    m_operationError = QSqlError();
    bool ok = begin();
    if (!ok)
        m_operationError = QSqlError(QString(), tr("Die Änderungen konnten nicht in die Datei geschrieben werden."),
                                     QSqlError::TransactionError);
    // Without a begin the work is not called, but finish still has to lower the depth again.
    ok = ok && work();
    ok = finish(ok);
    if (!ok && m_operationError.type() == QSqlError::NoError)
        m_operationError = QSqlError(QString(), tr("Ein Schritt der Bearbeitung ist fehlgeschlagen."),
                                     QSqlError::StatementError);
    if (error)
        *error = m_operationError;
    return ok;
}

bool KAVDocumentTransactions::submitTogether(const QList<KAVSqlTableModel *> &models, QSqlError *error)
{
    const bool ok = run(
        [this, &models] {
            for (KAVSqlTableModel *model : models) {
                // Null entries are skipped. The first failure stops the loop and its error is kept
                // at once, since finish and run only fill in a general text where none is set.
                if (model && !model->writePendingRows()) {
                    m_operationError = model->lastError();
                    return false;
                }
            }
            return true;
        },
        error);
    for (KAVSqlTableModel *model : models) {
        // Written models read what the file holds now; after a rollback only those without
        // pending rows do (a clean-up may have shown them what was taken back).
        if (model && (ok || !model->isDirty())) {
            model->select();
            model->fetchAll();
        }
    }
    return ok;
}

// Belongs right after the failed operation, as the next run clears the kept error.
void KAVDocumentTransactions::reportOperationError(const QString &doing)
{
    if (m_operationError.type() == QSqlError::NoError)
        m_operationError = QSqlError(QString(), tr("Ein Schritt der Bearbeitung ist fehlgeschlagen."),
                                     QSqlError::StatementError);
    reportSqlError(m_document.userPort(), doing, m_operationError);
}
