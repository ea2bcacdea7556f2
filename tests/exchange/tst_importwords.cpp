// The words of the exchange import in each language, read in the real boxes: a report without
// a person count names the field it lacks, the renumbering question names a report without a
// number by its date, and a cancelled import writes nothing to the terminal.
#include "debuglines.h"
#include "exchangefixture.h"
#include "exchangetest.h"
#include "fixtures.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "realboxes.h"

#include <QApplication>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTest>

using namespace exchangetest;

namespace {
// This is the moment written into FileName, 4 May 2016 at 10:22:33. Change the two together, so
// that the name and the creation time handed to ExchangeFile keep agreeing.
const QDateTime Creation(QDate(2016, 5, 4), QTime(10, 22, 33));
const QString FileName = QStringLiteral("Baustelle.2016-05-04T10-22-33.qkz");

// The minute goes straight into QTime, so it must stay between 0 and 59; stamp(10) is 07:10 on 1
// May 2016, while 60 would give an invalid time. Different minutes give the reports of one file
// different stamps.
QDateTime stamp(int minute)
{
    return QDateTime(QDate(2016, 5, 1), QTime(7, minute));
}

// The columns must exist before the first newRow(), and each row must stream its values in this
// order and with these types. QFETCH then looks them up by these names.
void addLanguages()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("expected");
}
} // namespace

// The tests write an exchange file, let the real engine import it into an open diary and compare
// the text of the boxes it shows. Two of them run once per language; the third relies on the
// German texts and chooses no language.
class TestExchangeImportWords : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }
    // QtTest calls this after each data row, also after a failed one, so the translators of one
    // language do not reach the next row or the cancel test with its German texts.
    void cleanup() { ovxtest::removeTranslators(); }

    // A workforce row of the file without its person count (a file whose table lets it be
    // missing): the report is not taken, and its line in the result names the field.
    void missingPersonCountNamed_data()
    {
        addLanguages();
        // The German row also fixes the start of the line, the number 002 and the user AB. The
        // other rows hold just the sentence, which is enough because the test looks for the text
        // with contains().
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QString()
                                << "Bericht 002-AB: Im Bericht fehlt die Angabe „Anzahl der Personen“.";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "kav_en"
                                 << "The report lacks the entry “Number of persons”.";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es"
                                 << "Al informe le falta el dato «Número de personas».";
    }
    void missingPersonCountNamed()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, expected);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        OpenDiary diary;
        const QString folder = ovxtest::freshDir();
        {
            // The inner block ends the life of the file object before the engine reads the same
            // file.
            ExchangeFile file(folder + "/" + FileName, "Baustelle.qk2", Creation);
            // The table is built anew with a person_count that accepts NULL. The columns that stay
            // NOT NULL are entry_id, comment, person_type and pos, and the insert below has to
            // fill them all.
            QVERIFY(file.exec("DROP TABLE entry_workforce"));
            QVERIFY(file.exec("CREATE TABLE entry_workforce (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT "
                              "NULL, company_id INTEGER, comment TEXT NOT NULL, person_count INTEGER, person_type "
                              "TEXT NOT NULL, man_hours REAL, pos INTEGER NOT NULL)"));
            // Report 001 has no workforce row and must come through; 002 gets the incomplete one.
            // So the test also shows that one refused report does not stop the other.
            file.addReport(1, "001", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(1));
            file.addReport(2, "002", QDate(2016, 5, 3), QTime(8, 0), "AB", stamp(2));
            // A QVariant that has a type but no value is bound as SQL NULL. A plain 0 would be a
            // person count, not a missing one.
            QVERIFY(file.insert("entry_workforce", {{"id", 3}, {"entry_id", 2}, {"comment", ""},
                                                    {"person_count", QVariant(QVariant::Int)},
                                                    {"person_type", "Facharbeiter"}, {"pos", 1}})
                    > 0);
        }
        ovxtest::RealBoxes boxes({});
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        engine.importAllExchangeFiles(folder, {FileName}, masterData);
        // last() must not be called on an empty list, so this check ends the test first if no box
        // appeared.
        QVERIFY(!boxes.texts.isEmpty());
        QVERIFY2(boxes.texts.last().contains(expected), qPrintable(boxes.texts.last()));
        // Report 002 is left out as a whole: neither its entry nor its workforce row may stay
        // behind in the diary.
        QCOMPARE(diary.column("SELECT number FROM entry"), QStringList{"001"});
        QCOMPARE(diary.count("entry_workforce"), 0);
    }

    // A new report of the file without a number, newer than the diary's highest: the question
    // names it by its date and offers the next number.
    void renumberQuestionNamesAReportWithoutNumber_data()
    {
        addLanguages();
        // The texts differ in more than words: the date follows the locale, 02.05.2016 or
        // 02/05/2016. The offered number is the highest plus one with its leading zero kept, 012
        // to 013.
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QString()
                                << "Der importierte Baubericht vom 02.05.2016 hat keine Nummer und ist neuer als der "
                                   "Baubericht mit der höchsten Bauberichts-Nummer: 012.\nSoll er fortlaufend "
                                   "nummeriert werden und die Nummer 013 erhalten?";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "kav_en"
                                 << "The imported site report of 02/05/2016 has no number and is newer than the site "
                                    "report with the highest number: 012.\nShall it be numbered consecutively and "
                                    "given the number 013?";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es"
                                 << "El informe de obra importado del 02/05/2016 no tiene número y es más reciente que "
                                    "el informe con el número más alto: 012.\n¿Desea numerarlo correlativamente y "
                                    "darle el número 013?";
    }
    void renumberQuestionNamesAReportWithoutNumber()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, expected);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        OpenDiary diary;
        // The diary's highest number, 012, belongs to 1 May. The report in the file is dated 2
        // May, one day later, which makes it the newer one that the question is about.
        diary.addReport({{"id", 1}, {"number", "012"}, {"inspection_date", "2016-05-01"}, {"inspection_time_from", "08:00:00"}});
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            file.addReport(10, QString(""), QDate(2016, 5, 2), QTime(9, 0), "AB", stamp(10));
        }
        ovxtest::RealBoxes boxes({});
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        int reports = 0;
        engine.importOneFile(path, 1, 0, reports, masterData);
        QVERIFY(!boxes.texts.isEmpty());
        // The question is the first box of the run and is compared in full, line break included.
        QCOMPARE(boxes.texts.first(), expected);
    }

    // Cancel in the middle of a run: the user reads that it was cancelled; the terminal gets
    // no failure that did not happen.
    void cancelWritesNothingToTheTerminal()
    {
        OpenDiary diary(1000);
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            // For i = 2 this gives report 002 of 2 May, stamped 07:02, with photo 12. The number
            // pattern has three digits just for i up to 9.
            for (int i = 1; i <= 3; ++i) {
                file.addReport(i, QString("00%1").arg(i), QDate(2016, 5, i), QTime(8, 0), "AB", stamp(i));
                file.addPhoto(10 + i, i, 1, int(file.addImage()), 1);
            }
        }
        ovxtest::RealBoxes boxes({});
        KAVReportSynchronisation engine(diary.doc);
        // Sender and receiver live in the same thread, so the lambda runs inside the engine's
        // signal. The cancel therefore arrives while the second of three reports is being
        // imported, not before or after the run.
        connect(&engine, &KAVReportSynchronisation::progressTextChanged, this, [&](const QString &text) {
            if (text != "Baubericht 2 von 3 wird importiert ...")
                return;
            // The test holds no pointer to the progress dialog and searches the top-level windows
            // for it. Hidden dialogs are passed over.
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QProgressDialog *>(window); dialog && dialog->isVisible())
                    dialog->cancel();
            }
        });
        bool masterData = false;
        QStringList printed;
        {
            // The lines are copied into printed while the capturing object still exists; their
            // content is checked after the block.
            ovxtest::AllOutput output;
            // A cancelled import returns Failed just like a broken one. What tells them apart is
            // wasCancelled(), checked below.
            QCOMPARE(engine.importExchangeFile(path, masterData), KAVReportSynchronisation::FileImportResult::Failed);
            printed = output.lines();
        }
        QVERIFY(engine.wasCancelled());
        QVERIFY(!boxes.texts.isEmpty());
        QVERIFY2(boxes.texts.last().startsWith("Der Import wurde abgebrochen."), qPrintable(boxes.texts.last()));
        // filter() looks for the words anywhere in a line, and on failure the whole captured
        // output is printed.
        QVERIFY2(printed.filter("Exchange import").isEmpty(), qPrintable(printed.join('\n')));
        QVERIFY2(printed.filter("unknown failure").isEmpty(), qPrintable(printed.join('\n')));
    }
};

OVX_TEST_CLASS(TestExchangeImportWords)
#include "tst_importwords.moc"
