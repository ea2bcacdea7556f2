#pragma once
// The rows of a report's data sources and the texts filled from them. A data source reads
// through a database connection that the program has open under the name the template gives;
// the kit reads its file through a connection of its own, opened read-only on a thread of its own
// while the program waits with a progress dialog. The statement must be a query (SELECT or
// WITH); the user's Cancel or the time limit stops it.
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class NCReportDefinition;

struct NCReportTable {
    QStringList columns;
    QVector<QStringList> rows;
};

class NCReportData
{
    Q_DECLARE_TR_FUNCTIONS(NCReportData)
public:
    // Runs every data source of the definition and checks that every column the texts name
    // exists; false with a message.
    bool read(const NCReportDefinition &definition, QString *error);

    const NCReportTable *table(const QString &id) const;

    // The current row of a data source inside a detail; the first row elsewhere.
    void setCurrentRow(const QString &id, int row) { m_current.insert(id, row); }
    void clearCurrentRow(const QString &id) { m_current.remove(id); }

    // The text with its references replaced: {source.column} by the value, {page} and {pages}
    // by the numbers given, {date} by today's date.
    QString fill(const QString &text, int page = 0, int pages = 0) const;
    // An item's visible text: true when it is empty or fills to anything but "" and "0".
    bool isVisible(const QString &visible) const;

    // How long a data source's query may run before it is stopped (0: no limit).
    static void setQueryTimeLimit(int milliseconds);

    // True when the statement begins (after blanks and comments) with SELECT or WITH.
    static bool isQuery(const QString &sql);

private:
    QHash<QString, NCReportTable> m_tables;
    QHash<QString, int> m_current;
};
