// The frame of the report operations that write many models at once: one transaction, the
// error of the model that failed, and the models read again after a rollback.
#include "kavdocument.h"

#include "kavallentrytablemodel.h"
#include "kavhelpers.h"
#include "kavsqltablemodel.h"

#include <QSqlQuery>

bool KAVDocument::submitModel(KAVSqlTableModel *model)
{
    if (model->submitAllFetched())
        return true;
    m_operationError = model->lastError();
    return false;
}

bool KAVDocument::finishTransaction(bool ok)
{
    if (!ok) {
        rollbackTransaction();
        return false;
    }
    if (endTransaction())
        return true;
    if (m_transactionDepth == 0) {
        // A failed commit can leave the transaction open; nothing of it may stay.
        QSqlQuery rollback(database());
        rollback.exec(QStringLiteral("ROLLBACK TRANSACTION"));
    }
    if (m_operationError.type() == QSqlError::NoError)
        m_operationError = QSqlError(QString(), tr("Die Änderungen konnten nicht in die Datei geschrieben werden."),
                                     QSqlError::TransactionError);
    return false;
}

bool KAVDocument::inTransaction(const std::function<bool()> &work, QSqlError *error)
{
    m_operationError = QSqlError();
    bool ok = beginTransaction();
    if (!ok)
        m_operationError = QSqlError(QString(), tr("Die Änderungen konnten nicht in die Datei geschrieben werden."),
                                     QSqlError::TransactionError);
    ok = ok && work();
    ok = finishTransaction(ok);
    if (!ok && m_operationError.type() == QSqlError::NoError)
        m_operationError = QSqlError(QString(), tr("Ein Schritt der Bearbeitung ist fehlgeschlagen."),
                                     QSqlError::StatementError);
    if (error)
        *error = m_operationError;
    return ok;
}

bool KAVDocument::submitTogether(const QList<KAVSqlTableModel *> &models, QSqlError *error)
{
    const bool ok = inTransaction(
        [this, &models] {
            for (KAVSqlTableModel *model : models) {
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

void KAVDocument::reportOperationError(const QString &functionName, int line)
{
    if (m_operationError.type() == QSqlError::NoError)
        m_operationError = QSqlError(QString(), tr("Ein Schritt der Bearbeitung ist fehlgeschlagen."),
                                     QSqlError::StatementError);
    reportSqlError(userPort(), m_operationError, QStringLiteral("KAVDocument"), functionName, line);
}
