/*
 * Drives a KAVDocument through the steps of opening a diary file and reads tables back as text for
 * comparison. The constructor attaches the file; run upgrades the schema and then, only if that
 * succeeded, sets up the models and repairs the data. A failed attach only logs a warning.
 */
#include "openpass.h"
#include "recordedboxes.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
#include "kavdocumentupgrade.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

namespace openpass {

OpenPass::OpenPass(const QString &filePath, KAVDocumentShell *shell)
    : doc(new KAVDocument(ovxtest::installedPort()))
    , path(filePath)
{
    doc->setShell(shell);
    if (!doc->openDocumentConnection(path))
        qWarning("openpass: cannot attach %s", qPrintable(path));
}

OpenPass::~OpenPass()
{
    // The models go before the document, and the connection is closed last, after both are done
    // with it.
    doc->models().releaseModels();
    delete doc;
    KAVDocument::closeDocumentConnection();
}

bool OpenPass::upgrade()
{
    return doc->upgrade().upgradeSchema(path, doc->upgrade().tableSchemas());
}

bool OpenPass::setUpAndRepair()
{
    doc->models().setupMasterModels();
    doc->markOpened(path, path);
    doc->meta().fileVersion();
    return doc->upgrade().repairData();
}

bool OpenPass::run()
{
    return upgrade() && setUpAndRepair();
}

QStringList dumpTable(QSqlDatabase db, const QString &table)
{
    QStringList rows;
    const QSqlRecord record = db.record(table);
    if (record.isEmpty())
        return rows;
    QStringList quoted;
    // quote() turns NULL into the text NULL; without it one NULL would make the whole joined row
    // NULL.
    for (int i = 0; i < record.count(); ++i)
        quoted << QStringLiteral("quote(%1)").arg(db.driver()->escapeIdentifier(record.fieldName(i), QSqlDriver::FieldName));
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                        .arg(quoted.join(QStringLiteral(" || '|' || ")),
                             db.driver()->escapeIdentifier(table, QSqlDriver::TableName))))
        return rows;
    while (query.next())
        rows << query.value(0).toString();
    return rows;
}

} // namespace openpass
