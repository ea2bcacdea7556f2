#pragma once
// Ground of the exchange tests: an open diary with its models on which an engine works, the
// text dump of a whole diary that shows whether anything changed, and row counts.
#include "diaryfixture.h"
#include "kavdocument.h"
#include "kavreportsynchronisation.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>

namespace exchangetest {

// A diary "Baustelle.qk2" (project row 1 "Haus") whose id counters start at the given value,
// open with its models, the document's path set.
class OpenDiary
{
public:
    explicit OpenDiary(int counterStart = 1000, const QString &fileName = QStringLiteral("Baustelle.qk2"));
    ~OpenDiary();

    KAVDocument *doc = nullptr;
    ovxtest::DiaryFixture fixture;
    QString path;
    QString dir() const { return fixture.dir(); }
    QSqlDatabase db() { return fixture.db(); }
    // Every row of every table as text, table by table in name order, but the tables named in
    // except.
    QString dump(const QStringList &except = QStringList());
    int count(const QString &table);
    QStringList column(const QString &sql, const QVariantList &values = QVariantList());
    QVariant scalar(const QString &sql, const QVariantList &values = QVariantList());
    // Adds a report straight into the file and reads the models again.
    qint64 addReport(const QVariantMap &values);
    void reload();
};

// A fresh folder outside the temporary folder (files in the temporary folder are never offered
// for deletion after an import).
QString folderOutsideTemp();

// Every row of every table of a database as text.
QString dumpDatabase(QSqlDatabase db, const QStringList &except = QStringList());

} // namespace exchangetest
