#pragma once
// The follow-up diary of a master-data export: a new diary with the project data, logos,
// companies, address lists and id counters of the open diary, the numbers of its reports and
// one new draft report; and the copy of table rows between two diaries that it is built with.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include "userport.h"

class KAVDocument;

class KAVFollowUpDiary
{
    Q_DECLARE_TR_FUNCTIONS(KAVFollowUpDiary)

public:
    // Fills the database of the connection (not yet opened; the caller closes and removes it)
    // as the follow-up diary of the open document. False after its message (through the port); the caller deletes
    // the file then.
    static bool build(KAVDocument *document, QSqlDatabase target, ovx::UserPort &port);
    // Copies the rows of a table that the condition (fixed text of the program, may be empty)
    // selects into the same table of the target, by column name with bound values: NULLs stay
    // NULL, pictures stay bytes. The columns are those the two tables share. False for a table
    // the source does not have, and after an "SQL Error" box when a statement fails.
    static bool copyTableRows(QSqlDatabase source, QSqlDatabase target, const QString &table,
                              const QString &condition, ovx::UserPort &port);
    // Meta "exportedTo" of the document's open diary; found tells whether the key exists. A
    // failed query shows "SQL Error" and gives a null text.
    static QString exportedToPath(KAVDocument *document, bool &found, ovx::UserPort &port);
    // Writes meta "exportedTo" into the open diary's working copy when it has none yet.
    static bool markExportedTo(KAVDocument *document, const QString &targetPath,
                               ovx::UserPort &port);
};
