// The document as scripts see it: script models over the document's own models, value
// conversions, appends, the photo-album answers and the time-recording split of the import.
#include "diaryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavphotoalbumstate.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"

#include <QLocale>
#include <QScriptEngine>

namespace {
// A diary with report 7 (number 0001, rich text in progress, a delay without company) and its
// script engine.
struct ScriptedDiary {
    // Members are destroyed in reverse order, so the engine declared below goes before the fixture
    // that opened the document its script objects refer to.
    ovxtest::DiaryFixture diary;
    KAVDocument *doc = nullptr;
    QScriptEngine engine;

    // A check that fails in a constructor would not end the test function, so a failed open just
    // leaves doc null. Each test verifies d.doc before it evaluates a script.
    ScriptedDiary()
    {
        diary.insert("kav", {{"id", 1}, {"name", "Haus"}});
        diary.insert("entry", {{"id", 7},
                               {"number", "0001"},
                               {"inspection_date", "2024-03-05"},
                               {"progress", "<html><body><p>Decke <b>betoniert</b></p></body></html>"},
                               {"user_id", "AB"}});
        // No company_id is given, so the column is NULL. Type 1 is what makes modelEntryDelay(7)
        // show this row as its row 0.
        diary.insert("entry_progress", {{"id", 20}, {"entry_id", 7}, {"type", 1}, {"description", "Verzug"}, {"pos", 1}});
        doc = diary.open();
        if (!doc)
            return;
        doc->models().setupMasterModels();
        doc->registerScriptDocument(&engine);
    }
    // A script error does not stop the test by itself: it is logged, and the error object comes
    // back as the value, so the comparison in the caller is what fails. Variables declared with
    // var stay in the engine's global object and can be used by later calls.
    QScriptValue eval(const QString &code)
    {
        const QScriptValue value = engine.evaluate(code);
        if (engine.hasUncaughtException())
            qWarning() << engine.uncaughtException().toString();
        return value;
    }
};
} // namespace

class TestScriptView : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }
    // Runs after a failed test too, so the locale set by numberInTheDefaultLocale cannot leak into
    // the tests that follow.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void valuesReachScriptsConverted()
    {
        ScriptedDiary d;
        QVERIFY(d.doc);
        d.eval("var all = document.modelEntryAll(); var r = all.rowById(7);");
        QCOMPARE(d.eval("all.data(r, 'inspection_date')").toString(), QString("2024-03-05"));
        // The stored text is HTML; scripts get the plain text, with the p and b tags dropped.
        QCOMPARE(d.eval("all.data(r, 'progress')").toString(), QString("Decke betoniert"));
        QCOMPARE(d.eval("all.dataById(7, 'user_id')").toString(), QString("AB"));
        // An unknown id and an unknown column both answer null. An exception or undefined would
        // fail here, as isNull is false for them.
        QVERIFY(d.eval("all.dataById(99, 'user_id')").isNull());
        QVERIFY(d.eval("all.data(r, 'no_such_column')").isNull());
        d.eval("var delays = document.modelEntryDelay(7);");
        // A NULL column reaches the script as null, not as 0 or an empty text.
        QVERIFY(d.eval("delays.data(0, 'company_id')").isNull());
        QCOMPARE(d.eval("delays.data(0, 'pos')").toInt32(), 1);
        QVERIFY(d.eval("delays.fieldIndex('pos')").toInt32() >= 0);
        QCOMPARE(d.eval("delays.fieldIndex('nope')").toInt32(), -1);
        // The script passes the row found by rowById, the expected value uses row 0: with a single
        // report in the diary they are the same row.
        QCOMPARE(d.eval("document.entryNumberWithUserId(r)").toString(), d.doc->numbers().entryNumberWithUserId(0));
    }

    // Two script models over one model share pending values; revert drops them, submit writes.
    void writesGoThroughTheSharedModel()
    {
        ScriptedDiary d;
        QVERIFY(d.doc);
        d.eval("var a = document.modelEntryDelay(7); var b = document.modelEntryDelay(7);");
        // The edit is made through a and read through b before anything is submitted, so the value
        // can only come from the model behind both.
        QVERIFY(d.eval("a.setDataById(20, 'description', 'Neu')").toBool());
        QCOMPARE(d.eval("b.dataById(20, 'description')").toString(), QString("Neu"));
        // The model has one row, so row 5 is out of range; the write is refused with false and no
        // row is added.
        QVERIFY(!d.eval("a.setData(5, 'description', 'x')").toBool());
        QVERIFY(d.eval("b.revertAll()").toBool());
        // Read from the database itself, which shows that the reverted text never got there.
        QCOMPARE(d.diary.scalar("SELECT description FROM entry_progress WHERE id = 20").toString(), QString("Verzug"));
        QVERIFY(d.eval("a.setData(0, 'description', 'Geschrieben')").toBool());
        QVERIFY(d.eval("a.submitAll()").toBool());
        QCOMPARE(d.diary.scalar("SELECT description FROM entry_progress WHERE id = 20").toString(),
                 QString("Geschrieben"));
    }

    // rowCount fetches the whole model, also past the first fetch.
    void rowCountCoversTheWholeTable()
    {
        ScriptedDiary d;
        QVERIFY(d.doc);
        // One transaction around the 600 inserts saves a commit for each row.
        d.doc->transactions().begin();
        for (int i = 0; i < 600; ++i)
            d.diary.insert("company", {{"id", 100 + i}, {"category", 2}, {"company", QString("Firma %1").arg(i)},
                                       {"pos", i}});
        d.doc->transactions().end();
        // The rows were inserted past the model, so it is selected again. That reads only a first
        // batch of about 256 rows, well short of 600, and rowCount has to fetch the rest.
        d.doc->models().modelCompany2()->select();
        QCOMPARE(d.eval("document.modelCompany2().rowCount()").toInt32(), 600);
    }

    void appendPhotoWithTodaysDate()
    {
        ScriptedDiary d;
        QVERIFY(d.doc);
        // The script gets back the row number in the document's own photo model, which is read
        // directly below. With 0 as the third argument photo_image_id stays NULL.
        const int row = d.eval("document.appendEntryPhoto2(7, 'Zeichnung', 0)").toInt32();
        QVERIFY(row >= 0);
        KAVSqlTableModel *photos = d.doc->models().modelEntryPhoto2(7);
        QCOMPARE(photos->valueAt(row, "type", Qt::EditRole).toInt(), 2);
        QCOMPARE(photos->valueAt(row, "caption", Qt::EditRole).toString(), QString("Zeichnung"));
        QCOMPARE(photos->valueAt(row, "date", Qt::EditRole).toDate(), QDate::currentDate());
        QVERIFY(photos->valueAt(row, "photo_image_id", Qt::EditRole).isNull());
    }

    void numberInTheDefaultLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "3,14";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "3.14";
    }
    void numberInTheDefaultLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        // Set before the diary is opened and the engine is used; 3.14159 then comes out with two
        // decimals and the locale's own decimal sign.
        QLocale::setDefault(locale);
        ScriptedDiary d;
        QVERIFY(d.doc);
        QCOMPARE(d.eval("document.number2Locale(3.14159)").toString(), text);
    }

    // Counts 2, 0 and 3 of Maurer, Maurer and Helfer: two time rows, the workforce row 5 people.
    void timeRecordingSplitOfTheImport()
    {
        ScriptedDiary d;
        QVERIFY(d.doc);
        const int row = d.doc->models().appendEntryWorkforce(7);
        QVERIFY(row >= 0);
        // The workforce row is stored first, so the script splits a row that exists in the
        // database and not a pending insert.
        QVERIFY(d.doc->models().modelEntryWorkforce(7)->submitAllFetched());
        // After the report id and the row come pairs of count and type: 2 Maurer, 0 Maurer, 3
        // Helfer. The sum is 2 + 0 + 3 = 5, Maurer is named once, and the pair with count 0 gets
        // no time row.
        d.eval(QString("document.setTimeRecordingData4PocketPcImport(7, %1, 2, 'Maurer', 0, 'Maurer', 3, 'Helfer')")
                   .arg(row));
        KAVSqlTableModel *workforce = d.doc->models().modelEntryWorkforce(7);
        QCOMPARE(workforce->valueAt(row, "person_count", Qt::EditRole).toInt(), 5);
        QCOMPARE(workforce->valueAt(row, "person_type", Qt::EditRole).toString(), QString("Maurer, Helfer"));
        KAVSqlTableModel *times = d.doc->models().modelEntryTimeRecording(7);
        // rowCount covers only the rows fetched so far, so the rest is fetched before counting.
        times->fetchAll();
        QCOMPARE(times->rowCount(), 2);
        QCOMPARE(times->valueAt(0, "person_count", Qt::EditRole).toInt(), 2);
        QCOMPARE(times->valueAt(0, "person_type", Qt::EditRole).toString(), QString("Maurer"));
        QCOMPARE(times->valueAt(1, "person_count", Qt::EditRole).toInt(), 3);
        QCOMPARE(times->valueAt(1, "person_type", Qt::EditRole).toString(), QString("Helfer"));
    }

    void photoAlbumAnswers()
    {
        ScriptedDiary d;
        QVERIFY(d.doc);
        d.doc->photoAlbum().setPhotoAlbumEntryIds({7});
        d.doc->photoAlbum().setPhotoAlbumPhotosPerPage(12);
        d.doc->photoAlbum().setPhotoAlbumDir("fotos_images");
        // join() turns the answers into one text and so pins their types too: a boolean would
        // appear as true or false, but 1 and 0 are expected.
        QCOMPARE(d.eval("[document.checkPhotoAlbumEntryId(7), document.checkPhotoAlbumEntryId(8), "
                        "document.isWindows(), document.getPhotoAlbumPhotosPerPage(), document.getPhotoAlbumDir()].join()")
                     .toString(),
                 QString("1,0,1,12,fotos_images"));
        // The other direction: the script sets the page count and the C++ side reads it.
        d.eval("document.setPhotoAlbumPageCnt(3)");
        QCOMPARE(d.doc->photoAlbum().photoAlbumPageCount(), 3);
        const QString temp = d.eval("document.getFreeTempFile('html')").toString();
        QVERIFY(temp.endsWith(".html"));
        QCOMPARE(d.doc->photoAlbum().lastScriptTempFile(), temp);
        QCOMPARE(d.eval("document.getTranslation(4)").toString(), QString("Mängel:"));
        // Both numbers must give an empty text. Had they given undefined or null, the sum would
        // read "undefinedundefined" or "0".
        QCOMPARE(d.eval("document.getTranslation(0) + document.getTranslation(23)").toString(), QString());
    }
};
OVX_TEST_CLASS(TestScriptView)

#include "tst_scriptview.moc"
