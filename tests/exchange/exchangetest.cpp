/*
 * Sets up a diary with one project row and id counters, opens it under a chosen path and gives
 * tests short ways to read and change it. Rows added through the fixture reach the file without
 * the models noticing, so reload has to follow, as addReport does. A dump taken before and after
 * an action shows whether the action changed anything.
 */
#include "exchangetest.h"
#include "kavdocumentmodels.h"

#include "kavallentrytablemodel.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"

#include <QDir>
#include <QSqlQuery>
#include <QUuid>
#include <QSqlRecord>

namespace exchangetest {

OpenDiary::OpenDiary(int counterStart, const QString &fileName)
{
    fixture.insert(QStringLiteral("kav"), {{QStringLiteral("id"), 1},
                                           {QStringLiteral("name"), QStringLiteral("Haus")},
                                           {QStringLiteral("entrycounter"), 0}});
    // With the default start of 1000, rows a test adds with small ids of its own stay below the
    // counters.
    for (const char *table : {"entry", "entry_attendee", "entry_workforce", "entry_time_recording", "entry_progress",
                              "entry_photo", "entry_task", "entry_constructionmeasure", "entry_constructionmaterial",
                              "entry_scheduleddelivery", "entry_telephone_notice", "entry_concern", "entry_equipment",
                              "company", "addresslist", "addresslist_item"})
        fixture.insert(QStringLiteral("id_generator"),
                       {{QStringLiteral("id_table"), QString::fromLatin1(table)}, {QStringLiteral("id_counter"), counterStart}});
    // The name the document goes by decides which exchange files belong to it.
    path = fixture.dir() + QLatin1Char('/') + fileName;
    doc = fixture.open();
    // A failed opening leaves doc null, which a test can check.
    if (doc) {
        // As an opened diary: valid, not new, named by its path.
        doc->markOpened(path, fixture.path());
        doc->models().setupMasterModels();
    }
}

OpenDiary::~OpenDiary()
{
    // The document is closed through the fixture that opened it; doc is not deleted here.
    fixture.close();
}

QString folderOutsideTemp()
{
    const QString path = ovxtest::sandboxRoot() + QStringLiteral("/home/") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(path);
    return path;
}

QString dumpDatabase(QSqlDatabase db, const QStringList &except)
{
    QString text;
    QStringList tables = db.tables();
    // Sorted table names and the rowid order below make two dumps comparable line by line.
    tables.sort();
    for (const QString &table : qAsConst(tables)) {
        if (except.contains(table))
            continue;
        text += QStringLiteral("== ") + table + QLatin1Char('\n');
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i) {
                const QVariant value = query.value(i);
                // NULL and an empty string stay distinct, and a blob appears as its hash, which
                // shows a changed picture without its bytes.
                values << (value.isNull() ? QStringLiteral("<null>")
                           : value.userType() == QMetaType::QByteArray ? QString::number(qHash(value.toByteArray()))
                                                                        : value.toString());
            }
            text += values.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    return text;
}

QString OpenDiary::dump(const QStringList &except)
{
    return dumpDatabase(db(), except);
}

int OpenDiary::count(const QString &table)
{
    // The name goes into the SQL text as it is, so it has to be a plain table name.
    return scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
}

QStringList OpenDiary::column(const QString &sql, const QVariantList &values)
{
    return ovxtest::columnValues(db(), sql, values);
}

QVariant OpenDiary::scalar(const QString &sql, const QVariantList &values)
{
    return fixture.scalar(sql, values);
}

qint64 OpenDiary::addReport(const QVariantMap &values)
{
    const qint64 id = fixture.insert(QStringLiteral("entry"), values);
    reload();
    return id;
}

void OpenDiary::reload()
{
    // The cast gives the braced list one element type, which the loop needs.
    for (KAVSqlTableModel *model : {static_cast<KAVSqlTableModel *>(doc->models().modelEntryAll()), doc->models().modelKav(),
                                    doc->models().modelCompany1(), doc->models().modelCompany2()}) {
        model->select();
        // A Qt SQL model may load a long result in parts; this brings in the rest.
        model->fetchAll();
    }
}

} // namespace exchangetest
