/*
 * Reads a schema script from the program's resources and executes it piece by piece on an open
 * connection, stopping at the first failure. No transaction is opened here; a caller that needs
 * all or nothing has to bracket the call.
 */
#include "kavschema.h"

#include "kavconstants.h"

#include <QFile>
#include <QSqlQuery>

namespace KavSchema {

const QString DiaryCreateScript = QStringLiteral(":/KAVDatabase/Resources/database_create.sql");
const QString DocumentsCreateScript = QStringLiteral(":/KAVDatabase/Resources/documentDB_create.sql");

ScriptResult runScript(QSqlDatabase db, const QString &resourcePath, QSqlError *error)
{
    kavInitResources();
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ScriptResult::ResourceMissing;
    const QString script = QString::fromUtf8(file.readAll());
    // The split knows no quotes, comments or trigger bodies, so the scripts must use ";" only to
    // end a statement.
    const QStringList statements = script.split(QLatin1Char(';'));
    for (const QString &piece : statements) {
        const QString statement = piece.trimmed();
        if (statement.isEmpty())
            continue;
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            if (error)
                *error = query.lastError();
            return ScriptResult::StatementFailed;
        }
    }
    return ScriptResult::Ok;
}

} // namespace KavSchema
