// The tidying pass over all reports when the master models are built: it writes only what
// changes, with the same result as setting every value through a table model row by row.
#include "diaryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavreportnumber.h"
#include "openpass.h"
#include "ovxtest.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTextDocument>

namespace {
const char *const RichTextFields[] = {"progress", "tests", "interventions", "special_incidents", "notice"};

// The pass as a table model does it: every number without its draft mark, then every plain
// text, set row by row and submitted.
bool tidyThroughModel(QSqlDatabase db)
{
    QSqlTableModel model(nullptr, db);
    model.setEditStrategy(QSqlTableModel::OnManualSubmit);
    model.setTable(QStringLiteral("entry"));
    if (!model.select())
        return false;
    while (model.canFetchMore())
        model.fetchMore();
    const int number = model.fieldIndex(QStringLiteral("number"));
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString stored = model.data(model.index(row, number)).toString();
        const QString tidied = KavReportNumber::withoutDraftMark(stored);
        if (tidied != stored)
            model.setData(model.index(row, number), tidied);
    }
    if (!model.submitAll())
        return false;
    while (model.canFetchMore())
        model.fetchMore();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (const char *name : RichTextFields) {
            const QModelIndex index = model.index(row, model.fieldIndex(QString::fromLatin1(name)));
            const QString text = model.data(index, Qt::EditRole).toString();
            if (!KAVDocumentModels::isRichTextDocument(text))
                model.setData(index, KAVDocumentModels::richTextOf(text), Qt::EditRole);
        }
    }
    return model.submitAll();
}

int totalChanges(QSqlDatabase db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT total_changes()")) && query.next() ? query.value(0).toInt() : -1;
}
} // namespace

class TestTidyEntryRows : public QObject
{
    Q_OBJECT
private slots:
    void sameResultAsRowByRow()
    {
        ovxtest::DiaryFixture fixture;
        QVERIFY(fixture.isValid());
        const QVariant null(QVariant::String);
        const QList<QVariantMap> rows{
            {{"locked", 0}, {"number", "001"}, {"progress", ""}, {"tests", null}, {"interventions", "Zeile 1\nZeile 2"},
             {"special_incidents", "a < b & c"}, {"notice", "<p>schon <b>formatiert</b></p>"}},
            {{"locked", 0}, {"number", "005"}, {"progress", "Abstand a<b und c>d XPROG"},
             {"tests", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"><html><body><p>x</p></body></html>"},
             {"notice", " <html><body><b>fett</b></body></html>"}},
            {{"locked", 1}, {"number", "002 (Entwurf)"}, {"progress", "<b>fertig</b>"}, {"tests", "<i>x</i>"}},
            {{"locked", 0}, {"number", "003 (borrador)"}, {"progress", "Text"}},
            {{"locked", 0}, {"number", "Anhang"}, {"progress", "  "}},
            {{"locked", 1}, {"number", "004a"}, {"notice", null}, {"special_incidents", "Ende\n"}},
        };
        for (int copy = 0; copy < 40; ++copy) {
            for (const QVariantMap &row : rows) {
                QVariantMap values = row;
                if (copy > 0 && values.value("number").toString().startsWith(QLatin1Char('0')))
                    values["number"] = QString::number(copy * 10 + values.value("number").toString().left(3).toInt())
                                           .rightJustified(3, QLatin1Char('0')) +
                                       values.value("number").toString().mid(3);
                QVERIFY(fixture.insert(QStringLiteral("entry"), values) > 0);
            }
        }
        const QString reference = fixture.dir() + QStringLiteral("/reference.qk2");
        QVERIFY(QFile::copy(fixture.path(), reference));
        QStringList expected;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reference"));
            db.setDatabaseName(reference);
            QVERIFY(db.open());
            QVERIFY(tidyThroughModel(db));
            expected = openpass::dumpTable(db, QStringLiteral("entry"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reference"));

        KAVDocument *doc = fixture.open();
        QVERIFY(doc);
        doc->models().setupMasterModels();
        const QStringList actual = openpass::dumpTable(doc->connection(), QStringLiteral("entry"));
        QCOMPARE(actual.size(), rows.size() * 40);
        QCOMPARE(actual, expected);
        // The diary keeps the number alone; the mark is the language's, when shown.
        QVERIFY(actual.at(0).contains(QLatin1String("'001'")));
        QVERIFY(!actual.join(QLatin1Char(' ')).contains(QLatin1String("Entwurf")));
        QVERIFY(!actual.join(QLatin1Char(' ')).contains(QLatin1String("borrador")));
        QCOMPARE(doc->models().modelEntryAll()->rowCount(), rows.size() * 40);

        // A tidy diary is read, not written.
        doc->models().releaseModels();
        const int before = totalChanges(doc->connection());
        doc->models().setupMasterModels();
        QCOMPARE(totalChanges(doc->connection()), before);
        doc->models().releaseModels();
    }
};

OVX_TEST_CLASS(TestTidyEntryRows)
#include "tst_tidy.moc"
