// Opening's schema step: the upgrade of kavschemaupgrade.h on the working copy, its marks and
// its messages.
#include "kavdocumentupgrade.h"

#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavdocumenttransactions.h"

#include "kavdocumentshell.h"
#include "kavschema.h"
#include "kavschemaupgrade.h"
#include "ovxhelpers.h"
#include "ovxsqlerror.h"
#include "userport.h"

#include <QSqlQuery>

namespace {
// The tables and columns a new diary gets, read once from the schema resource.
const KavSchemaUpgrade::Schemas &createdSchemas()
{
    // The script runs once, on the first call, and later calls get the same map. If opening or the
    // script fails, the map stays empty, and that empty map is kept too.
    static const KavSchemaUpgrade::Schemas schemas = [] {
        const QString name = QStringLiteral("OVXSCHEMA");
        KavSchemaUpgrade::Schemas read;
        {
            // db lives in a block of its own because removeDatabase wants no QSqlDatabase copy of
            // the connection left alive.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            if (db.open() && KavSchema::runScript(db, KavSchema::DiaryCreateScript) == KavSchema::ScriptResult::Ok)
                read = KavSchemaUpgrade::tableSchemas(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return read;
    }();
    return schemas;
}

// A column SQLite adds to a table with rows without a rebuild and without a value of ours:
// no key, and NULL allowed or a default given.
bool addableColumn(const QString &definition)
{
    // Plain substrings of the definition are searched, whatever their letter case. INTEGER NOT
    // NULL DEFAULT 0 can be added; TEXT NOT NULL cannot, since the rows already there would have
    // no value for it.
    const QString upper = definition.toUpper();
    if (upper.contains(QLatin1String("PRIMARY")) || upper.contains(QLatin1String("UNIQUE")))
        return false;
    return !upper.contains(QLatin1String("NOT NULL")) || upper.contains(QLatin1String("DEFAULT"));
}

// Complete also stands for a comparison that could not be made because a schema map was empty.
// Added means the new columns are committed. With Missing the message is set and this step has
// kept no change.
enum class OriginalColumns { Complete, Added, Missing };

// After the upgrade every table of a new diary must have all its columns, or the models
// would drop what is typed into the missing ones. A missing column that can be added is
// added; for any other, *message names table and column (or the missing table).
OriginalColumns addMissingOriginalColumns(QSqlDatabase db, QString *message)
{
    const KavSchemaUpgrade::Schemas &created = createdSchemas();
    const KavSchemaUpgrade::Schemas present = KavSchemaUpgrade::tableSchemas(db);
    // An empty map of the diary would make the first table count as missing, so the comparison
    // needs both maps filled.
    if (created.isEmpty() || present.isEmpty())
        return OriginalColumns::Complete;
    // A QHash has no fixed order of keys; sorting makes the message name the same table or column
    // on each run.
    QStringList tables = created.keys();
    tables.sort();
    // The loop only collects statements, so a table or column that cannot be supplied ends the
    // check before anything is written.
    QStringList statements;
    for (const QString &table : qAsConst(tables)) {
        if (!present.contains(table)) {
            *message = KAVDocumentUpgrade::tr("Tabelle %1 fehlt").arg(table);
            return OriginalColumns::Missing;
        }
        const KavSchemaUpgrade::Columns &columns = created.value(table);
        QStringList names = columns.keys();
        names.sort();
        for (const QString &column : qAsConst(names)) {
            if (present.value(table).contains(column))
                continue;
            if (!addableColumn(columns.value(column))) {
                *message = KAVDocumentUpgrade::tr("Tabelle %1: Spalte %2 fehlt").arg(table, column);
                return OriginalColumns::Missing;
            }
            // Table, column and definition come from our own schema resource.
            statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, columns.value(column));
        }
    }
    if (statements.isEmpty())
        return OriginalColumns::Complete;
    QSqlQuery query(db);
    // SQLite does not nest transactions, so the upgrade's own must be over by now. After the first
    // failure ok skips the remaining statements, which keeps lastError at the one that failed.
    bool ok = query.exec(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
    for (const QString &statement : qAsConst(statements))
        ok = ok && query.exec(statement);
    if (ok && query.exec(QStringLiteral("COMMIT TRANSACTION")))
        return OriginalColumns::Added;
    *message = query.lastError().text();
    // Columns added before the failure go as well, since SQLite rolls back ALTER TABLE like other
    // changes.
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK TRANSACTION"));
    return OriginalColumns::Missing;
}
} // namespace

QHash<QString, QHash<QString, QString>> KAVDocumentUpgrade::tableSchemas() const
{
    return KavSchemaUpgrade::tableSchemas(m_document.connection());
}

QHash<QString, QString> KAVDocumentUpgrade::tableColumns(const QString &createStatement)
{
    return KavSchemaUpgrade::tableColumns(createStatement);
}

// Runs the upgrade, then compares the result with the schema of a new diary, and takes over the
// upgrade's marks only when both succeed. After a return of false, isUpgraded and defectLinkAdded
// are therefore false, whatever an earlier call left in them.
bool KAVDocumentUpgrade::upgradeSchema(const QString &filePath, const QHash<QString, QHash<QString, QString>> &schemas)
{
    m_upgraded = false;
    m_defectLinkAdded = false;
    m_structureMessageShown = false;
    // The column step begins a transaction of its own, which would fail inside one that is already
    // open.
    if (m_document.transactions().depth() != 0) {
        qCDebug(ovxDiagnostics, "KAVDocumentUpgrade::upgradeSchema inside a transaction");
        return false;
    }
    const QSqlDatabase db = m_document.connection();
    KavSchemaUpgrade upgrade(db);
    const KavSchemaUpgrade::Result result = upgrade.run(schemas);
    if (result == KavSchemaUpgrade::Result::TableMissing) {
        restoreCursor();
        return false;
    }
    if (result == KavSchemaUpgrade::Result::StepFailed) {
        restoreCursor();
        m_document.tellDatabaseError(tr("Das Dokument konnte nicht in das aktuelle Dateiformat umgestellt werden."),
                                     upgrade.error());
        return false;
    }
    QString missingColumn;
    switch (addMissingOriginalColumns(db, &missingColumn)) {
    case OriginalColumns::Complete:
    // Added columns count like a complete schema; the marks below come from the upgrade alone.
    case OriginalColumns::Added:
        break;
    case OriginalColumns::Missing:
        restoreCursor();
        ovx::WithoutWindow port(m_document.userPort());
        ovx::warning(port, tr("Datenbankfehler"), missingColumn);
        return false;
    }
    m_upgraded = upgrade.upgraded();
    m_defectLinkAdded = upgrade.defectLinkAdded();
    // Without an extended structure no message appears here and m_structureMessageShown stays
    // false, so an upgraded diary is still due the older version notice.
    if (!upgrade.structureExtended())
        return true;

    // The wait cursor is off while the message waits for the user and goes on again afterwards, as
    // opening continues.
    restoreCursor();
    m_structureExtended = true;
    // Without a shell the diary counts as not synchronised and gets the second text.
    const bool synchronised = m_document.shell() && m_document.shell()->isSyncFile(filePath);
    const QString text =
        synchronised
            ? tr("Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nDie Struktur des "
                 "Dokuments wird jetzt erweitert.\n\nWenn Sie das Dokument speichern, wird es im aktuellen "
                 "Dateiformat gespeichert.\nSie können das Dokument dann nicht mehr mit früheren Programmversionen "
                 "bearbeiten.\n\nFür dieses Dokument ist die Synchronisation mit einem mobilen Endgerät "
                 "eingeschaltet.\nUm eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen "
                 "Endgerät die neueste Version der Ostrand-App installieren!\n")
            : tr("Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nDie Struktur des "
                 "Dokuments wird jetzt erweitert.\n\nWenn Sie das Dokument speichern, wird es im aktuellen "
                 "Dateiformat gespeichert.\nSie können das Dokument dann nicht mehr mit früheren Programmversionen "
                 "bearbeiten.\n\nWenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie "
                 "auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!\n");
    ovx::warning(m_document.userPort(), tr("Datei-Warnung"), text);
    m_structureMessageShown = true;
    setWaitCursor();
    return true;
}
