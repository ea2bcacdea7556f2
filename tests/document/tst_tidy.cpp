// The tidying pass over all reports when the master models are built: it writes only what
// changes, with the same result as setting every value through a table model row by row.
#include "diaryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavreportnumber.h"
#include "lifecycle.h"
#include "openpass.h"
#include "ovxtest.h"
#include "ovxtextdocument.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTextDocument>

namespace {
// The order counts: fragmentsStayAsTheyAre gives the field at position i the fragment at position
// i, and its SQL query lists the columns in this same order. A sixth name needs a sixth fragment
// and a sixth column there.
const char *const RichTextFields[] = {"progress", "tests", "interventions", "special_incidents", "notice"};

// The pass as a table model does it: every number without its draft mark, then every plain
// text, set row by row and submitted.
bool tidyThroughModel(QSqlDatabase db)
{
    // Edits stay cached in the model until submitAll, so each of the two loops ends in one submit.
    // Any failed select or submit returns false.
    QSqlTableModel model(nullptr, db);
    model.setEditStrategy(QSqlTableModel::OnManualSubmit);
    model.setTable(QStringLiteral("entry"));
    if (!model.select())
        return false;
    // SQLite reports no result size, so the model loads rows in batches and rowCount counts only
    // those loaded. Without this loop the rows after the first batch would be left untidied.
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
    // A successful submitAll selects the table anew, which drops the model back to its first
    // batch, so the rows are fetched again before the second loop.
    while (model.canFetchMore())
        model.fetchMore();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (const char *name : RichTextFields) {
            const QModelIndex index = model.index(row, model.fieldIndex(QString::fromLatin1(name)));
            // A null field reads as an empty string here, so null and empty take the same branch.
            const QString text = model.data(index, Qt::EditRole).toString();
            if (!ovx::isStoredRichText(text))
                model.setData(index, KAVDocumentModels::richTextOf(text), Qt::EditRole);
        }
    }
    return model.submitAll();
}

int totalChanges(QSqlDatabase db)
{
    // SQLite counts the rows inserted, updated or deleted since this connection was opened, so two
    // values compare only when taken on the same connection. A failed query gives -1.
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT total_changes()")) && query.next() ? query.value(0).toInt() : -1;
}
} // namespace

// Runs both passes on equal copies of one diary and compares the dumped entry tables, then builds
// the models a second time to see that nothing more is written.
class TestTidyEntryRows : public QObject
{
    Q_OBJECT
private slots:
    void sameResultAsRowByRow()
    {
        ovxtest::DiaryFixture fixture;
        QVERIFY(fixture.isValid());
        const QVariant null(QVariant::String);
        // The rows mix null, empty and blank texts, line breaks, bare < and &, fragments, whole
        // HTML documents and one with a leading space. The numbers come with a mark, with a letter
        // suffix and without digits, in both locked states.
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
                // Copies get their own numbers and keep what follows the digits: in copy 3, "002
                // (Entwurf)" becomes 3 * 10 + 2 = 32, so "032 (Entwurf)". The highest is 39 * 10 +
                // 5 = 395, so three digits suffice. "Anhang" stays the same in every copy.
                if (copy > 0 && values.value("number").toString().startsWith(QLatin1Char('0')))
                    values["number"] = QString::number(copy * 10 + values.value("number").toString().left(3).toInt())
                                           .rightJustified(3, QLatin1Char('0')) +
                                       values.value("number").toString().mid(3);
                QVERIFY(fixture.insert(QStringLiteral("entry"), values) > 0);
            }
        }
        const QString reference = fixture.dir() + QStringLiteral("/reference.qk2");
        // Copied before either pass runs, so both start from the same data.
        QVERIFY(QFile::copy(fixture.path(), reference));
        QStringList expected;
        {
            // The inner block ends the handle db before removeDatabase, which must not be called
            // while a QSqlDatabase object still uses the connection.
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
        // Building the models runs the pass under test, so the dump has to come after it.
        doc->models().setupMasterModels();
        const QStringList actual = openpass::dumpTable(doc->connection(), QStringLiteral("entry"));
        QCOMPARE(actual.size(), rows.size() * 40);
        QCOMPARE(actual, expected);
        // The diary keeps the number alone; the mark is the language's, when shown.
        QVERIFY(actual.at(0).contains(QLatin1String("'001'")));
        // Equal dumps alone would not show this: the reference also uses
        // KavReportNumber::withoutDraftMark, so a mark missed there would remain on both sides.
        QVERIFY(!actual.join(QLatin1Char(' ')).contains(QLatin1String("Entwurf")));
        QVERIFY(!actual.join(QLatin1Char(' ')).contains(QLatin1String("borrador")));
        QCOMPARE(doc->models().modelEntryAll()->rowCount(), rows.size() * 40);

        // A tidy diary is read, not written.
        doc->models().releaseModels();
        const int before = totalChanges(doc->connection());
        doc->models().setupMasterModels();
        // SQLite counts an UPDATE even when it sets the value already stored, so an equal total
        // also rules out rewriting rows with unchanged content.
        QCOMPARE(totalChanges(doc->connection()), before);
        doc->models().releaseModels();
    }
};

// A diary written elsewhere holds its report texts as HTML fragments: opened and saved, each
// such text is in the saved file byte for byte as before, in draft and finished reports; plain
// texts become rich text.
class TestStoredTextsKept : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // Writes the reports by plain SQL, lets the program open and save the diary, then reads the
    // file outside the program, so that no Qt code stands between the stored bytes and the
    // comparison.
    void fragmentsStayAsTheyAre()
    {
        const QString path = ovxtest::freshDir() + QStringLiteral("/Fremd.qk2");
        QVERIFY(lifecycle::makeDiary(path));
        const QStringList fragments{
            QStringLiteral("<p>Erdarbeiten <b>abgeschlossen</b></p>"),
            QStringLiteral("<p>Zeile 1</p>\n<p>Zeile 2 &amp; mehr</p>"),
            QStringLiteral("<b>fett</b> danach"),
            QStringLiteral("  <ul><li>eins</li><li>zwei</li></ul>"),
            QStringLiteral("<p style=\"color:#ff0000\">rot</p>"),
        };
        // <Keller> looks like a tag but is typed text, so the conversion must escape it, as well
        // as the & and the line break.
        const QString plain = QStringLiteral("Estrich & Putz, <Keller> fertig\nzweite Zeile");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // Gives id 10 with number 001 as a draft and id 11 with number 002 as finished, both
            // with the same five fragments.
            for (int locked : {0, 1}) {
                QVariantMap row{{"id", 10 + locked},
                                {"number", locked ? "002" : "001"},
                                {"locked", locked},
                                {"inspection_date", "2024-03-04"},
                                {"user_id", "AB"}};
                int i = 0;
                for (const char *field : RichTextFields)
                    row.insert(QString::fromLatin1(field), fragments.at(i++));
                QVERIFY(ovxtest::insertRow(db, QStringLiteral("entry"), row) > 0);
            }
            // Only progress is set, on a finished report, so the conversion has to reach locked
            // rows too.
            QVERIFY(ovxtest::insertRow(db, QStringLiteral("entry"),
                                       {{"id", 12}, {"number", "003"}, {"locked", 1}, {"inspection_date", "2024-03-05"},
                                        {"user_id", "AB"}, {"progress", plain}})
                    > 0);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        {
            lifecycle::Document d;
            QVERIFY(d.open(path));
            QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        }
        // The saved file, read by Python's sqlite3 with the texts as hexadecimal bytes.
        QProcess python;
        // hex() yields no spaces or line breaks, so each report is one line that splits cleanly at
        // spaces. A null column prints as nothing, yet its separator remains and the later
        // positions hold.
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sqlite3, sys\n"
                                     "db = sqlite3.connect(sys.argv[1])\n"
                                     "for row in db.execute('SELECT id, hex(progress), hex(tests), hex(interventions), "
                                     "hex(special_incidents), hex(notice) FROM entry ORDER BY id'):\n"
                                     "    print(' '.join(str(v) for v in row))\n"),
                      path});
        // Also false when python3 cannot be started.
        QVERIFY(python.waitForFinished(60000));
        QCOMPARE(python.exitCode(), 0);
        // The output ends in a line break, which would otherwise add an empty fourth line.
        const QStringList lines = QString::fromLatin1(python.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                          Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        // SQLite writes hexadecimal digits in upper case and toHex in lower case, hence toUpper:
        // "<b>" gives 3C623E.
        const auto hex = [](const QString &text) { return QString::fromLatin1(text.toUtf8().toHex().toUpper()); };
        for (int locked : {0, 1}) {
            const QStringList values = lines.at(locked).split(QLatin1Char(' '));
            QCOMPARE(values.value(0), QString::number(10 + locked));
            for (int i = 0; i < fragments.size(); ++i)
                QCOMPARE(values.value(1 + i), hex(fragments.at(i)));
        }
        // The plain text of the third report was converted: it shows as typed.
        const QStringList third = lines.at(2).split(QLatin1Char(' '));
        const QString converted = QString::fromUtf8(QByteArray::fromHex(third.value(1).toLatin1()));
        QVERIFY2(KAVDocumentModels::isRichTextDocument(converted), qPrintable(converted));
        QTextDocument shown;
        shown.setHtml(converted);
        // toPlainText returns paragraph and line breaks as \n, so the result can be compared
        // directly with the typed text.
        QCOMPARE(shown.toPlainText(), plain);
    }
};

// The moc file is included after the classes because they carry Q_OBJECT in a .cpp file and its
// code needs their full definitions.
OVX_TEST_CLASS(TestTidyEntryRows)
OVX_TEST_CLASS(TestStoredTextsKept)
#include "tst_tidy.moc"
