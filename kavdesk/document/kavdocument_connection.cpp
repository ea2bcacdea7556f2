// The connection OVXDOC to the working copy, held in exclusive locking mode.
#include "kavdocument.h"

#include <QSqlQuery>

const QString KAVDocument::ConnectionName = QStringLiteral("OVXDOC");

bool KAVDocument::openDocumentConnection(const QString &path)
{
    if (QSqlDatabase::contains(ConnectionName))
        closeDocumentConnection();
    QSqlDatabase &db = database();
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
    db.setDatabaseName(path);
    if (!db.open())
        return false;
    QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    return true;
}

void KAVDocument::closeDocumentConnection()
{
    QSqlDatabase &db = database();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(ConnectionName);
}
