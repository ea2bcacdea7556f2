// The connection OVXDOC to the working copy, held in exclusive locking mode.
#include "kavdocument.h"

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
    QSqlQuery pragma(m_connection);
    pragma.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    // A page cache of up to 64 MB instead of SQLite's 2 MB: the report list, a widening of the
    // report numbers and a large import go over all report rows, which with their rich texts
    // are tens of megabytes in a diary of many reports; with the small cache each pass reads
    // them from the file again and a long transaction spills its pages early.
    pragma.exec(QStringLiteral("PRAGMA cache_size = -65536"));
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
