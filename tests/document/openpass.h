#pragma once
// What opening does to a diary file around the upgrade, for the tests: the file attached as
// the working copy, the schema map read, the schema upgrade, the master models, the file
// version and the data repairs. A second pass over the same file stands in for opening it
// again after a save.
#include "kavdocument.h"
#include "kavdocumentshell.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace openpass {

class SyncShell : public KAVDocumentShell
{
public:
    bool isSyncFile(const QString &path) const override { return syncFiles.contains(path); }
    QStringList syncFiles;
};

class OpenPass
{
public:
    explicit OpenPass(const QString &path, KAVDocumentShell *shell = nullptr);
    ~OpenPass();
    OpenPass(const OpenPass &) = delete;
    OpenPass &operator=(const OpenPass &) = delete;

    // The upgrade alone; then the models and the repairs.
    bool upgrade();
    bool setUpAndRepair();
    // Both; false when one of them failed.
    bool run();

    KAVDocument *doc = nullptr;
    QString path;
};

// Every row of a table as quote()d values joined by "|", in rowid order; the column names
// come from the table itself.
QStringList dumpTable(QSqlDatabase db, const QString &table);

} // namespace openpass
