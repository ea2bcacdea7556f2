#pragma once
// How many rows the tables of a damaged SQLite file hold, read from its pages without SQLite
// (which stops at the first damaged page): each table's b-tree is walked from its root, the rows
// of the leaves it reaches are counted, and for every page that cannot be read the rows that
// stood below it are estimated: by the leaves no tree reaches any more whose row ids fall into
// its range and whose rows have that table's columns, else by the width of that range of row ids
// (ids are handed out one after the other).
#include <QHash>
#include <QString>

class WOXPageSurvey
{
public:
    struct Table {
        qint64 reached = 0;      // rows on leaves the tree reaches
        qint64 lost = 0;         // rows estimated below pages that cannot be read
        bool lostUnknown = false; // a damaged part whose rows cannot be estimated at all
    };

    // roots: every table of the file with its root page; highestIds: the highest row id a
    // table has handed out, where known (bounds the rows below its last damaged part);
    // columnCounts: the columns of each table (tell whose rows a leaf holds). False when the
    // file cannot be read as SQLite pages at all.
    bool survey(const QString &path, const QHash<QString, int> &roots, const QHash<QString, qint64> &highestIds,
                const QHash<QString, int> &columnCounts);
    Table table(const QString &name) const { return m_tables.value(name); }

private:
    QHash<QString, Table> m_tables;
};
