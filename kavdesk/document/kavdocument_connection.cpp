// The connection OVXDOC to the working copy, held in exclusive locking mode.
#include "kavdocument.h"

#include "ovxsqlite.h"

#include <QSqlQuery>

const QString KAVDocument::ConnectionName = QStringLiteral("OVXDOC");

bool KAVDocument::openDocumentConnection(const QString &path)
{
    m_connection = QSqlDatabase();
    if (QSqlDatabase::contains(ConnectionName))
        closeDocumentConnection();
    m_connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
    m_connection.setDatabaseName(path);
    if (!m_connection.open())
        return false;
    QSqlQuery(m_connection).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    // The report numbers are widened by their count of digits (KAVReportNumbers).
    ovx::installLeadingDigitsOrder(m_connection);
    return true;
}

void KAVDocument::closeDocumentConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(ConnectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(ConnectionName);
}
