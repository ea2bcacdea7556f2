// The initial import of a diary (and of the mobile app's database) into a project: the mapping
// of companies, reports, defects and photos, its dialog, the result, and that a failure or a
// cancelled run leaves the project as it was.
#include "fixtures.h"
#include "languagefixture.h"
#include "importfixture.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "recordedboxes.h"
#include "resourcetraps.h"
#include "updatefixture.h"
#include "woxinitialimportdialog.h"
#include "woximportprogressdialog.h"
#include "woxmainwindow.h"
#include "woxostreldataimport.h"
#include "woxservices.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTimer>

using namespace woxtest;

namespace {
// The path of a finished diary with the ids its companies had in the diary's own list. The project
// gives its companies other ids, so tests compare these with the column ostrel_id and not with id.
struct SampleDiary {
    QString path;
    int stein = 0;
    int strom = 0;
    int maler = 0;
};

// Companies Stein (Rohbau), Strom (Elektro) and Farbe (Maler). Report A of 1 March: "Riss" in
// the kitchen by Stein with two photos, "Fleck" without company. Report B of 1 February,
// finished: "Loch" by Strom and "Kratzer" by Farbe, whose companies are archived then;
// afterwards Farbe leaves the list. Report C of 1 April without defects.
SampleDiary sampleDiary()
{
    SampleDiary sample;
    DiaryBuilder diary;
    sample.stein = diary.addCompany({{"type", "Rohbau"}, {"company", "Stein GmbH"}, {"city", "Ulm"}});
    sample.strom = diary.addCompany({{"type", "Elektro"}, {"company", "Strom AG"}});
    sample.maler = diary.addCompany({{"type", "Maler"}, {"company", "Farbe KG"}});
    // Report A is added before B although its date is later. Order by id and order by date
    // therefore differ, and mapping() can tell which of the two the import follows.
    const int a = diary.addReport(QDate(2021, 3, 1), "ab", QDateTime(QDate(2021, 3, 1), QTime(9, 0)));
    const int riss = diary.addDefect(a, "Riss", "Küche", "R-1", QDate(2021, 3, 10), sample.stein);
    diary.addPhoto(a, riss, "Wand", QDate(2021, 3, 2), Qt::red);
    diary.addPhoto(a, riss, "Decke", QDate(2021, 3, 3), Qt::blue);
    diary.addDefect(a, "Fleck", "Bad");
    const int b = diary.addReport(QDate(2021, 2, 1), "cd", QDateTime(QDate(2021, 2, 1), QTime(8, 0)));
    diary.addDefect(b, "Loch", "Flur", "", QDate(2021, 2, 20), sample.strom);
    diary.addDefect(b, "Kratzer", "Flur", "", QDate(), sample.maler);
    // The lock has to come before the DELETE: it archives the companies while Farbe is still in
    // the list. Afterwards Farbe exists only as the archived copy, which is the case mapping()
    // checks with its third company.
    diary.lock(b);
    diary.exec("DELETE FROM company WHERE id = ?", {sample.maler});
    diary.addReport(QDate(2021, 4, 1), "ab", QDateTime(QDate(2021, 4, 1), QTime(10, 0)));
    diary.close();
    // Only the path leaves this function. The builder ends here, so the file has to outlive it for
    // the tests to import it.
    sample.path = diary.path();
    return sample;
}

// Joins the columns of a defect into one string per row, so a whole defect is compared at once. In
// SQL a NULL operand makes the whole concatenation NULL, hence IFNULL for the columns that may be
// empty in the expected rows: without it a defect without company, such as "Fleck", would lose its
// entire text.
const char *const DefectColumns =
    "SELECT number || '|' || description || '|' || IFNULL(company_id, 'NULL') || '|' || type || '|' || user_id || "
    "'|' || creation_date || '|' || roomname || '|' || roombook_number || '|' || IFNULL(plan_info_id, 'NULL') || '|' "
    "|| image_cnt || '|' || correction_instruction || '|' || priority || '|' || IFNULL(correction_date, 'NULL') || "
    "'|' || IFNULL(deadline_1, 'NULL') || '|' || status_id || '|' || reduction || '|' || ostrel_data_modified || '|' "
    "|| delete_on_import FROM defect ORDER BY id";

// Everything of a project's working copy, to compare before and after a run that must change
// nothing.
QStringList everything(const VelmoraWindow &velmora)
{
    QStringList all;
    // The table name goes in front of its rows, so rows cannot shift from one table to the next
    // unnoticed. The id generator belongs to the list because a run taken back must also give back
    // the numbers it drew. A table missing here is not covered by the tests that compare before
    // and after.
    for (const char *table : {"meta", "company", "defect", "photo_info", "image", "imported_report",
                              "imported_closed_report_company", "id_generator"})
        all << table << velmora.rows(table, "rowid");
    return all;
}

// Clicks "Abbrechen" of the import's progress window as soon as it is shown.
struct CancelWhenShown {
    // initialImport() returns only when the run is over, so the test cannot click in between. A
    // timer with interval 0 fires whenever the import lets events through, and its slot does the
    // click. The object has to exist before the run starts and stay in place until it ends, since
    // the slot holds its address.
    CancelWhenShown()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // The import creates the progress window itself and the test has no pointer to it, so
            // it is looked for among the application's top-level widgets.
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *progress = qobject_cast<WOXImportProgressDialog *>(widget);
                if (progress && progress->isVisible()) {
                    progress->cancelButton()->click();
                    // One click is enough; without the stop the timer would go on searching until
                    // this object is destroyed.
                    timer.stop();
                }
            }
        });
        timer.start(0);
    }
    QTimer timer;
};
} // namespace

// Each test builds a diary, opens a project window and runs the import on the two. Message boxes
// and dialogs come up inside initialImport(), so RecordedBoxes, DialogAnswers and ChosenFiles,
// with the answers queued in them, have to be set up before that call.
class TestInitialImport : public QObject
{
    Q_OBJECT
private slots:
    // Set once before the first test; the tests that follow share it, and none of them changes it.
    void initTestCase() { woxServices().imports = woxImportService(); }
    void init() { ovxtest::clearSettings(); }

    // Runs the sample through the import and then reads the working copy table by table, the
    // result box and the window's state. The project's company ids are looked up by name, because
    // the import assigns them.
    void mapping()
    {
        const SampleDiary sample = sampleDiary();
        VelmoraWindow velmora;
        // The next defect id is 7, so the first imported defect is numbered 0007.
        QVERIFY(velmora.project()->ids().setIdCounter(6, "defect"));
        // No answer is queued for the result box, so this run does not save. The check of
        // isChanged() further down relies on that; saveNow() covers the other button.
        ovxtest::RecordedBoxes recorded;
        DialogAnswers dialogs(acceptInitialImport());
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(0, sample.path);
        QVERIFY(import.committed());
        QCOMPARE(dialogs.shown, QStringList({"WOXInitialImportDialog"}));

        // Stein and Strom are copied; Strom's archived copy equals Strom and is paired with it,
        // Farbe's archived copy has no equal and is copied.
        QCOMPARE(velmora.column("SELECT type || '|' || company || '|' || city || '|' || pos || '|' || modified || '|' "
                                "|| delete_on_import FROM company ORDER BY pos"),
                 QStringList({"Rohbau|Stein GmbH|Ulm|1|0|1", "Elektro|Strom AG||2|0|1", "Maler|Farbe KG||3|0|1"}));
        // Only the first two rows are compared: Stein and Strom come from the company list, whose
        // ids the sample holds, while Farbe comes from the archived copy in report B.
        QCOMPARE(velmora.column("SELECT ostrel_id FROM company ORDER BY pos").mid(0, 2),
                 QStringList({QString::number(sample.stein), QString::number(sample.strom)}));
        // The table holds a row for an archived copy that was paired, here Strom's. Farbe's copy
        // became a company of its own and gets no row.
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM imported_closed_report_company"), QStringList({"1"}));
        QCOMPARE(velmora.column("SELECT velmora_id FROM imported_closed_report_company"),
                 velmora.column("SELECT id FROM company WHERE company = 'Strom AG'"));

        // Defects by the inspection dates of their reports: B's first.
        const QString strom = velmora.column("SELECT id FROM company WHERE company = 'Strom AG'").value(0);
        const QString farbe = velmora.column("SELECT id FROM company WHERE company = 'Farbe KG'").value(0);
        const QString stein = velmora.column("SELECT id FROM company WHERE company = 'Stein GmbH'").value(0);
        // The counter stood at 6, so B's defects, dated 1 February, take 0007 and 0008 and A's,
        // dated 1 March, take 0009 and 0010. The report's date becomes the creation date. The date
        // of the defect itself, 10 March for "Riss", lands in correction_date, and deadline_1
        // stays NULL.
        QCOMPARE(velmora.column(DefectColumns),
                 QStringList({"0007|Loch|" + strom + "||cd|2021-02-01|Flur||NULL|0||Normal|2021-02-20|NULL|1|0|0|1",
                              "0008|Kratzer|" + farbe + "||cd|2021-02-01|Flur||NULL|0||Normal|NULL|NULL|1|0|0|1",
                              "0009|Riss|" + stein + "||ab|2021-03-01|Küche|R-1|NULL|2||Normal|2021-03-10|NULL|1|0|0|1",
                              "0010|Fleck|NULL||ab|2021-03-01|Bad||NULL|0||Normal|NULL|NULL|1|0|0|1"}));
        // One imported_report row per report with defects.
        QCOMPARE(velmora.column("SELECT number || '|' || locked || '|' || user_id || '|' || delete_on_import FROM "
                                "imported_report ORDER BY id"),
                 QStringList({"002|1|cd|1", "001|0|ab|1"}));
        // A join and not a look at the column: a defect without a report id, or with one that
        // names no row, would drop out and the count would fall below 4.
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM defect d JOIN imported_report r ON d.imported_report_id = r.id"),
                 QStringList({"4"}));
        // Both photos belong to "Riss", and their positions run 1, 2 in the order in which the
        // diary got them.
        QCOMPARE(velmora.column("SELECT caption || '|' || comment || '|' || date || '|' || pos || '|' || "
                                "delete_on_import || '|' || ostrel_data_modified FROM photo_info ORDER BY id"),
                 QStringList({"Wand||2021-03-02|1|1|0", "Decke||2021-03-03|2|1|0"}));
        // Follows both references of a photo row: to the defect numbered 0009, which is "Riss",
        // and to a stored picture. A broken link on either side would leave fewer than 2.
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM photo_info p JOIN defect d ON p.defect_id = d.id AND d.number = "
                                "'0009' JOIN image i ON p.image_id = i.id"),
                 QStringList({"2"}));
        QCOMPARE(velmora.column("SELECT value FROM meta WHERE key = 'ostrelDatabasePath'"), QStringList({sample.path}));
        // The dialog was accepted without naming a mode, and that leaves no row at all under this
        // key. saveNow() shows the counterpart, where Updates is stored as "2".
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM meta WHERE key = 'automaticImportMode'"), QStringList({"0"}));

        QCOMPARE(recorded.texts(), QStringList({"Es wurden 3 Firmen und 4 Mängel mit 2 Fotos importiert."}));
        // The order of the buttons matters to the other tests: answerCustom(0) means "Jetzt
        // speichern" and answerCustom(1) "Später speichern" in this box.
        QCOMPARE(recorded.asked.first().customButtons, QStringList({"Jetzt speichern", "Später speichern"}));
        // Saved later: the project counts as changed; the table shows the imported defects.
        QVERIFY(velmora.project()->changes().isChanged());
        QCOMPARE(velmora.window().defectTable()->model()->rowCount(), 4);
        // Once a diary has been imported, the command for the first import gives way to the one
        // for updates.
        QVERIFY(!velmora.window().commands().actionInitialDataImport->isVisible());
        QVERIFY(velmora.window().commands().actionUpdateDataImport->isVisible());
        // Qt keeps named connections in a list for the whole process until they are removed. The
        // run therefore has to take its own out again, also when it is cancelled, as the tests for
        // cancelling check.
        QVERIFY(!QSqlDatabase::contains("OSTREL_DB"));
    }

    void resultText_data()
    {
        QTest::addColumn<int>("companies");
        QTest::addColumn<int>("defects");
        QTest::addColumn<int>("photos");
        QTest::addColumn<QString>("text");
        // German uses the plural for zero too, so 0 and 2 share their words and only 1 stands
        // apart.
        QTest::newRow("none") << 0 << 0 << 0 << "Es wurden 0 Firmen und 0 Mängel mit 0 Fotos importiert.";
        QTest::newRow("one each") << 1 << 1 << 1 << "Es wurden 1 Firma und 1 Mangel mit 1 Foto importiert.";
        QTest::newRow("two each") << 2 << 2 << 2 << "Es wurden 2 Firmen und 2 Mängel mit 2 Fotos importiert.";
    }

    void resultText()
    {
        QFETCH(int, companies);
        QFETCH(int, defects);
        QFETCH(int, photos);
        QFETCH(QString, text);
        DiaryBuilder diary;
        for (int i = 0; i < companies; ++i)
            diary.addCompany({{"company", QString("Firma %1").arg(i)}});
        // The report exists in every row, also in "none": there the import meets a report with
        // nothing in it and must still announce its result with zeros.
        const int report = diary.addReport(QDate(2022, 1, 3));
        for (int i = 0; i < defects; ++i) {
            const int defect = diary.addDefect(report, QString("Mangel %1").arg(i));
            // One photo per defect until the wanted number is reached, so in these rows defect i
            // holds photo i.
            if (i < photos)
                diary.addPhoto(report, defect, "Foto", QDate(2022, 1, 3), Qt::green);
        }
        if (photos > defects)
            diary.addPhoto(report, diary.addDefect(report, "noch einer"), "Foto", QDate(2022, 1, 3), Qt::gray);
        diary.close();

        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        DialogAnswers dialogs(acceptInitialImport());
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(0, diary.path());
        QCOMPARE(recorded.texts(), QStringList({text}));
    }

    // "Jetzt speichern" writes the project file; the imported defects are in it.
    void saveNow()
    {
        const SampleDiary sample = sampleDiary();
        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        // Picks the first button, "Jetzt speichern". It has to be queued now, because the box
        // opens and is answered before initialImport() returns.
        recorded.answerCustom(0);
        DialogAnswers dialogs(acceptInitialImport(WOXAutomaticImport::Updates));
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(0, sample.path);
        QVERIFY(!velmora.project()->changes().isChanged());
        // Reads the project file on disk. velmora.column() would show the working copy, which
        // holds the four defects whether or not they were saved.
        QCOMPARE(ovxtest::queryColumn(velmora.projectPath(), "SELECT COUNT(*) FROM defect"), QStringList({"4"}));
        QCOMPARE(ovxtest::queryColumn(velmora.projectPath(), "SELECT value FROM meta WHERE key = 'automaticImportMode'"),
                 QStringList({"2"}));
    }

    void cancelledDialog()
    {
        const SampleDiary sample = sampleDiary();
        VelmoraWindow velmora;
        // Taken after the window is open, so whatever opening the project writes is already in it
        // and only the import's own writes could make a difference.
        const QStringList before = everything(velmora);
        ovxtest::RecordedBoxes recorded;
        DialogAnswers dialogs([](QDialog *) { return int(QDialog::Rejected); });
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(0, sample.path);
        QCOMPARE(everything(velmora), before);
        // Cancelling in the dialog is silent: no result, no message. Cancelling later, from the
        // progress window, is reported, see cancelLeavesProjectAsItWas().
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(!QSqlDatabase::contains("OSTREL_DB"));
        QVERIFY(!velmora.project()->changes().isChanged());
    }

    // A write that fails in the middle (of a photo row or of a picture) takes every write of
    // the run back.
    void failureLeavesProjectAsItWas_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("photo row") << "photo_info";
        QTest::newRow("picture") << "image";
    }

    void failureLeavesProjectAsItWas()
    {
        QFETCH(QString, table);
        const SampleDiary sample = sampleDiary();
        VelmoraWindow velmora;
        // The trigger stands in for a disk error: the first INSERT into the chosen table is
        // aborted with the message "Platte voll". It is created on the project's own connection,
        // where the import writes, and before the snapshot is taken.
        QSqlQuery trigger(velmora.project()->connection());
        QVERIFY(trigger.exec("CREATE TRIGGER no_photos BEFORE INSERT ON " + table
                             + " BEGIN SELECT RAISE(ABORT, 'Platte voll'); END"));
        const QStringList before = everything(velmora);
        ovxtest::RecordedBoxes recorded;
        // A mode other than Off is chosen on purpose: it is a setting in the project as well, and
        // a meta row left behind would show up in the comparison with the snapshot.
        DialogAnswers dialogs(acceptInitialImport(WOXAutomaticImport::NewRecords));
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(0, sample.path);
        QVERIFY(!import.committed());
        QCOMPARE(everything(velmora), before);
        QCOMPARE(recorded.asked.size(), 1);
        // Only the beginning and the end are fixed, as the database driver may add words of its
        // own after the trigger's message.
        QVERIFY(recorded.texts().first().startsWith("Beim Import ist ein Fehler aufgetreten:\nPlatte voll"));
        QVERIFY(recorded.texts().first().endsWith("Das Projekt wurde nicht verändert."));
        QVERIFY(!velmora.project()->changes().isChanged());
        // After a failure the project counts as never imported: the first import is still on offer
        // and the table is empty.
        QVERIFY(velmora.window().commands().actionInitialDataImport->isVisible());
        QCOMPARE(velmora.window().defectTable()->model()->rowCount(), 0);
        // A depth above 0 would mean that a transaction of the failed run is still open and that
        // later writes would fall into it.
        QCOMPARE(velmora.project()->transactions().depth(), 0);
    }

    // The progress window is named by what it shows ("Dialog" before), in the user's language.
    void progressWindowNamedByItsWork_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QString();
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "wox_en";
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "wox_es";
    }
    void progressWindowNamedByItsWork()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // This class has no cleanup() that resets the language, so the guard does it, also when
        // one of the checks below returns early. Otherwise the following tests would compare their
        // German texts with translated ones.
        const auto german = qScopeGuard([] { ovxtest::removeTranslators(); });
        const SampleDiary sample = sampleDiary();
        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        DialogAnswers dialogs(acceptInitialImport());
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        // The titles and description lines of the progress window while the import runs.
        QStringList seen;
        // Looks at the progress window while initialImport() is busy, by the same means as
        // CancelWhenShown: a timer with interval 0 that fires when the import lets events through.
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&seen] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *progress = qobject_cast<WOXImportProgressDialog *>(widget);
                if (progress && progress->isVisible()) {
                    const QString shown = progress->windowTitle() + QLatin1Char('|') + progress->descriptionLabel()->text();
                    // The timer may fire many times on the same window, so a pair of title and
                    // description is noted once. A change of either during the run gives a further
                    // entry.
                    if (!seen.contains(shown))
                        seen << shown;
                }
            }
        });
        look.start(0);
        import.initialImport(0, sample.path);
        look.stop();
        QVERIFY(import.committed());
        // Without this check the loop below would pass without having compared anything if the
        // window had never been seen.
        QVERIFY(!seen.isEmpty());
        for (const QString &shown : qAsConst(seen)) {
            const QString title = shown.section(QLatin1Char('|'), 0, 0);
            QVERIFY2(!title.isEmpty() && title != QLatin1String("Dialog"), qPrintable(shown));
            // Section 0 is the title and everything from section 1 on the description, so an entry
            // "A|A" passes and "A|B" fails.
            QCOMPARE(title, shown.section(QLatin1Char('|'), 1));
        }
    }

    void cancelLeavesProjectAsItWas()
    {
        const SampleDiary sample = sampleDiary();
        VelmoraWindow velmora;
        const QStringList before = everything(velmora);
        ovxtest::RecordedBoxes recorded;
        // As in the failure test, a mode is chosen so that a setting kept after cancelling would
        // be noticed.
        DialogAnswers dialogs(acceptInitialImport(WOXAutomaticImport::NewRecords));
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        // Has to be in place before the run, which blocks until the click has ended it. While the
        // import dialog is still open it does nothing, since it reacts to the progress window
        // alone.
        CancelWhenShown cancel;
        import.initialImport(0, sample.path);
        QVERIFY(!import.committed());
        QCOMPARE(everything(velmora), before);
        // The cancelled run shows this one box and no result with counts.
        QCOMPARE(recorded.texts(), QStringList({"Der Import wurde abgebrochen.\nDas Projekt wurde nicht verändert."}));
        QVERIFY(!QSqlDatabase::contains("OSTREL_DB"));
    }

    // A project that has imported the diary before takes only what changed.
    void importedBeforeRunsUpdate()
    {
        const SampleDiary sample = sampleDiary();
        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0); // save now
        DialogAnswers dialogs(acceptInitialImport());
        WOXOstrelDataImport(velmora.project(), &velmora.window()).initialImport(0, sample.path);
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM defect"), QStringList({"4"}));
        // The first run has to end saved. With open changes the second call would begin with the
        // question whether to save, see unsavedChanges(), and the list of boxes at the end would
        // not match.
        QVERIFY(!velmora.project()->changes().isChanged());
        // Both records are emptied, so the checks below speak of the second run alone.
        recorded.asked.clear();
        dialogs.shown.clear();
        WOXOstrelDataImport again(velmora.project(), &velmora.window());
        again.initialImport(0, sample.path);
        QVERIFY(dialogs.shown.isEmpty());
        // The same call on the same diary doubles nothing: still four defects and three companies,
        // Farbe included, which the diary's list no longer holds.
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM defect"), QStringList({"4"}));
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM company"), QStringList({"3"}));
        QCOMPARE(recorded.texts(), QStringList({"Die Daten wurden aktualisiert."}));
    }

    // From the app: the file is always chosen, no dialog, the automatic mode stays.
    void fromApp()
    {
        const SampleDiary sample = sampleDiary();
        VelmoraWindow velmora;
        velmora.project()->meta().setAutomaticImport(WOXAutomaticImport::Updates);
        // The setting written above is the start, not work the import must save first.
        velmora.project()->changes().clear();
        ovxtest::RecordedBoxes recorded;
        DialogAnswers dialogs(acceptInitialImport(WOXAutomaticImport::NewRecords));
        // The run starts without a path, so the file question is what supplies it. The list of
        // kinds then shows that exactly one file was asked for, and for opening.
        ChosenFiles files(sample.path);
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(1, QString());
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(files.kinds, QStringList({"open"}));
        // A file from the app is remembered under a key of its own and the diary's key stays
        // absent, so the two sources do not overwrite each other.
        QCOMPARE(velmora.column("SELECT value FROM meta WHERE key = 'appImportlDatabasePath'"), QStringList({sample.path}));
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM meta WHERE key = 'ostrelDatabasePath'"), QStringList({"0"}));
        // The prepared dialog answer would have set NewRecords. That Updates is still there shows
        // that the mode was not touched.
        QCOMPARE(velmora.project()->meta().automaticImport(), WOXAutomaticImport::Updates);
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM defect"), QStringList({"4"}));
    }

    // A company the project has already (the whole address record the same, blanks aside) is
    // not copied again: the diary's company stands for it and its defects name it, also in
    // later updates. Another contact of the same firm and trade is another company: it is
    // added, and its defects name it, not the contact the project had.
    void companyTheProjectHas()
    {
        DiaryBuilder diary;
        // The blank at the end of the name is the only difference from project company 901, and it
        // must not prevent the pairing.
        const int berger =
            diary.addCompany({{"type", "Elektro"}, {"company", "Berger Elektrotechnik GmbH "}, {"city", "Ulm"}});
        // Differs from 901 by the contact's last name alone, apart from that blank, which is
        // enough to make it another company.
        const int maier = diary.addCompany(
            {{"type", "Elektro"}, {"company", "Berger Elektrotechnik GmbH"}, {"lastname", "Maier"}, {"city", "Ulm"}});
        const int stein = diary.addCompany({{"type", "Rohbau"}, {"company", "Stein GmbH"}});
        // Same firm name, but another trade and no city, so it is added as well.
        const int heizung = diary.addCompany({{"type", "Heizung"}, {"company", "Berger Elektrotechnik GmbH"}});
        const int report = diary.addReport(QDate(2021, 3, 1), "ab", QDateTime(QDate(2021, 3, 1), QTime(9, 0)));
        diary.addDefect(report, "Kabel", "Flur", "", QDate(), berger);
        diary.addDefect(report, "Dose", "Flur", "", QDate(), maier);
        diary.addDefect(report, "Heizkörper", "Bad", "", QDate(), heizung);
        diary.close();

        VelmoraWindow velmora;
        // Entered in the project before: Berger the electrician, and a company without a name.
        QVERIFY(projectExec("INSERT INTO company (id, type, firstname, lastname, company, street, plz, city, "
                            "telephone, telefax, mobile, email, pos) VALUES (901, 'Elektro', '', '', 'Berger "
                            "Elektrotechnik GmbH', '', '', 'Ulm', '', '', '', '', 1), (902, 'Rohbau', 'Eva', '', '', "
                            "'', '', '', '', '', '', '', 2)"));
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0); // save now
        DialogAnswers dialogs(acceptInitialImport());
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(0, diary.path());
        QVERIFY(import.committed());
        // Of the diary's four companies three are added and Berger is paired, and the first
        // sentence counts the added ones only. The second paragraph belongs to pairing with
        // companies of the project: in mapping(), where an archived copy met its own original, it
        // does not appear.
        QCOMPARE(recorded.texts(), QStringList({"Es wurden 3 Firmen und 3 Mängel mit 0 Fotos importiert.\n\nFirmen aus dem "
                                             "Ostrand: 3 hinzugefügt, 1 mit derselben Firma des Projekts gepaart, 0 "
                                             "ausgelassen."}));
        // Paired companies are left as they were, with ostrel_id still -1, and the new ones follow
        // them in the order of pos.
        QCOMPARE(velmora.column("SELECT type || '|' || company || '|' || lastname || '|' || city || '|' || ostrel_id "
                                "FROM company ORDER BY pos"),
                 QStringList({"Elektro|Berger Elektrotechnik GmbH||Ulm|-1", "Rohbau||||-1",
                              "Elektro|Berger Elektrotechnik GmbH|Maier|Ulm|" + QString::number(maier),
                              "Rohbau|Stein GmbH|||" + QString::number(stein),
                              "Heizung|Berger Elektrotechnik GmbH|||" + QString::number(heizung)}));
        // The pairing is kept here and not in the company row. Later updates need it to lead a
        // defect of the diary's company to 901.
        QCOMPARE(velmora.column("SELECT ostrel_id || '|' || velmora_id FROM imported_closed_report_company"),
                 QStringList({QString::number(berger) + "|901"}));
        QCOMPARE(velmora.column("SELECT description || '|' || c.company || '|' || c.type || '|' || c.lastname FROM "
                                "defect d JOIN company c ON d.company_id = c.id ORDER BY d.id"),
                 QStringList({"Kabel|Berger Elektrotechnik GmbH|Elektro|", "Dose|Berger Elektrotechnik GmbH|Elektro|Maier",
                              "Heizkörper|Berger Elektrotechnik GmbH|Heizung|"}));
        QCOMPARE(velmora.column("SELECT company_id FROM defect WHERE description = 'Kabel'"), QStringList({"901"}));

        // The next update leaves it at that; companies the diary adds later are paired the
        // same way when they are the same.
        ovxtest::RecordedBoxes later;
        // An update on an unchanged diary shows no box and, as the next check says, writes
        // nothing. The pairing found before is therefore not made a second time.
        QVERIFY(runUpdate(velmora, later, false, 0).isEmpty());
        QVERIFY(!velmora.project()->changes().isChanged());
        QVERIFY(diary.open());
        // Equals project company 902, which has a first name and a trade but no firm name. An
        // empty name takes part in the comparison like any other value.
        const int eva = diary.addCompany({{"type", "Rohbau"}, {"firstname", "Eva"}});
        // Here the blank stands at the front and in the trade, and the record still equals 901.
        // The diary now has two companies that stand for the same one in the project.
        const int again = diary.addCompany({{"type", " Elektro"}, {"company", "Berger Elektrotechnik GmbH"}, {"city", "Ulm"}});
        // One more field filled in, the telephone, and the record is a different company.
        const int other = diary.addCompany({{"type", "Elektro"}, {"company", "Berger Elektrotechnik GmbH"}, {"city", "Ulm"},
                                            {"telephone", "0731 9"}});
        diary.addDefect(report, "Schalter", "Flur", "", QDate(), again);
        diary.addDefect(report, "Lampe", "Flur", "", QDate(), other);
        diary.close();
        // One added is the company with the telephone; two paired are Eva with 902 and the second
        // Berger with 901.
        QCOMPARE(runUpdate(velmora, later, false),
                 QStringList({"Die Daten wurden aktualisiert.\n\nFirmen aus dem Ostrand: 1 hinzugefügt, 2 mit derselben "
                              "Firma des Projekts gepaart, 0 ausgelassen."}));
        // Five companies after the first import plus the one added by the update.
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM company"), QStringList({"6"}));
        QCOMPARE(velmora.column("SELECT telephone FROM company WHERE ostrel_id = " + QString::number(other)),
                 QStringList({"0731 9"}));
        QCOMPARE(velmora.column("SELECT velmora_id FROM imported_closed_report_company WHERE ostrel_id = "
                                + QString::number(eva)),
                 QStringList({"902"}));
        QCOMPARE(velmora.column("SELECT company_id FROM defect WHERE description = 'Schalter'"), QStringList({"901"}));
        QCOMPARE(velmora.column("SELECT c.telephone FROM defect d JOIN company c ON d.company_id = c.id WHERE "
                                "description = 'Lampe'"),
                 QStringList({"0731 9"}));
        // One row per paired company of the diary: Berger from the first import, Eva and the
        // second Berger from the update. Two of the three rows lead to 901.
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM imported_closed_report_company"), QStringList({"3"}));
    }

    // Thousands of contacts of thirty firms, each firm and trade with many contact persons, come
    // in through the window's commands: every contact reaches the project as a company of its
    // own, only the thirty the project had already (the same record) are paired, the result
    // says so, and each defect names the contact it names in the diary.
    void contactsOfOneFirm()
    {
        // 3000 contacts over 30 firms make 100 per firm and trade. Pairing by firm and trade alone
        // would fold each hundred into one company.
        const int firms = 30;
        const int contacts = 3000;
        DiaryBuilder diary;
        const int report = diary.addReport(QDate(2021, 3, 1), "ab", QDateTime(QDate(2021, 3, 1), QTime(9, 0)));
        // Closed while the statement below writes to the file from outside the builder. It counts
        // i from 0 to 2999 and builds contact i from it: contact 31 gets id 5031, "Firma 1",
        // "Person 31" and "Tel 31", as 31 % 30 is 1.
        diary.close();
        // Contact n of firm n % 30, with a street and phone of its own.
        QVERIFY(ovxtest::execSql(
            diary.path(),
            {QString("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO company "
                     "(id, category, type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile, "
                     "email, pos) SELECT 5000 + i, 2, 'Gewerk ' || (i % %2), '', 'Person ' || i, 'Firma ' || (i % %2), "
                     "'Weg ' || i, '', '', 'Tel ' || i, '', '', '', 1000 + i FROM n")
                 .arg(contacts - 1)
                 .arg(firms)}));
        QVERIFY(diary.open());
        // Contacts 0 and 1 are among the thirty the project has. Contact 31 shares firm and trade
        // with contact 1 but is another person, and 2999 is the last one written.
        for (int contact : {0, 1, 31, 2999})
            diary.addDefect(report, QString("Mangel %1").arg(contact), "Flur", "", QDate(), 5000 + contact);
        diary.close();

        VelmoraWindow velmora;
        // The project has the first contact of each firm already, as the diary has it.
        QVERIFY(projectExec(QString("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                    "INSERT INTO company (id, type, firstname, lastname, company, street, plz, city, "
                                    "telephone, telefax, mobile, email, pos) SELECT 900 + i, 'Gewerk ' || i, '', "
                                    "'Person ' || i, 'Firma ' || i, 'Weg ' || i, '', '', 'Tel ' || i, '', '', '', i + 1 "
                                    "FROM n")
                                .arg(firms - 1)));
        // The rows above took the ids 900 to 929. The counter is moved past them so that none of
        // the ids drawn for the 2970 new companies can meet one of them.
        velmora.project()->ids().setIdCounter(1000, "company");
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0); // save now
        // The window's command passes no path of its own from here, so the file question has to be
        // answered for it.
        ChosenFiles files(diary.path());
        DialogAnswers dialogs(acceptInitialImport());
        velmora.window().commands().actionInitialDataImport->trigger();
        // Added are 3000 - 30 = 2970, paired 30. The placeholder %1 occurs twice and one arg()
        // fills both places.
        QCOMPARE(recorded.texts(),
                 QStringList({QString("Es wurden %1 Firmen und 4 Mängel mit 0 Fotos importiert.\n\nFirmen aus dem Ostrand: "
                                      "%1 hinzugefügt, %2 mit derselben Firma des Projekts gepaart, 0 ausgelassen.")
                                  .arg(contacts - firms)
                                  .arg(firms)}));
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM company"), QStringList({QString::number(contacts)}));
        // Every contact has its own telephone number, so 3000 different numbers in 3000 rows mean
        // that none is missing and none came in twice.
        QCOMPARE(velmora.column("SELECT COUNT(DISTINCT telephone) FROM company"), QStringList({QString::number(contacts)}));
        // The first two defects lead to companies the project had, the other two to added ones. In
        // both cases the person is the one named in the diary.
        QCOMPARE(velmora.column("SELECT d.description || '|' || c.lastname || '|' || c.telephone FROM defect d JOIN "
                                "company c ON d.company_id = c.id ORDER BY d.id"),
                 QStringList({"Mangel 0|Person 0|Tel 0", "Mangel 1|Person 1|Tel 1", "Mangel 31|Person 31|Tel 31",
                              "Mangel 2999|Person 2999|Tel 2999"}));
    }

    // A photo whose picture cannot be read (its row gone, or its pages damaged) is skipped
    // without a technical message; the result counts and names it.
    void unreadablePhotos()
    {
        DiaryBuilder diary;
        const int report = diary.addReport(QDate(2021, 3, 1), "ab", QDateTime(QDate(2021, 3, 1), QTime(9, 0)));
        const int riss = diary.addDefect(report, "Riss", "Küche");
        diary.addPhoto(report, riss, "Wand", QDate(2021, 3, 2), Qt::red);
        const int decke = diary.addPhoto(report, riss, "Decke", QDate(2021, 3, 3), DiaryBuilder::noisePicture());
        const int fleck = diary.addDefect(report, "Fleck", "Bad");
        // The photo has no caption, so the result has to call it "Ohne Titel".
        const int boden = diary.addPhoto(report, fleck, "", QDate(2021, 3, 4), Qt::blue);
        QVERIFY(boden > 0);
        // Removes the picture but leaves the photo's own row, so the import still finds the photo
        // and fails only when it asks for the picture.
        QVERIFY(diary.exec("DELETE FROM image WHERE id = (SELECT photo_image_id FROM entry_photo WHERE id = ?)",
                           {boden}));
        QVERIFY(diary.damagePicture(decke));

        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        DialogAnswers dialogs(acceptInitialImport());
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(0, diary.path());
        QVERIFY(import.committed());
        // Three photos, of which "Wand" can be read: one is counted as imported and two are
        // listed, each with the number its defect has in the project. The dates go through the
        // program's own formatting, so the expected text follows it.
        QCOMPARE(recorded.texts(),
                 QStringList({QString("Es wurden 0 Firmen und 2 Mängel mit 1 Foto importiert.\n\n2 Fotos konnten "
                                      "nicht aus dem Ostrand gelesen werden und wurden nicht importiert:\nMangel "
                                      "0001: Foto \"Decke\" vom %1\nMangel 0002: Foto \"Ohne Titel\" vom %2")
                                  .arg(WOXSqlTableModel::shortDateText(QDate(2021, 3, 3)),
                                       WOXSqlTableModel::shortDateText(QDate(2021, 3, 4)))}));
        // image_cnt counts what was imported, not what the diary lists: one of two for the first
        // defect, none for the second.
        QCOMPARE(velmora.column("SELECT number || '|' || image_cnt FROM defect ORDER BY id"),
                 QStringList({"0001|1", "0002|0"}));
        // A skipped photo must leave neither a photo row without a picture nor a picture without a
        // photo row, hence a look at both tables.
        QCOMPARE(velmora.column("SELECT caption FROM photo_info"), QStringList({"Wand"}));
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM image"), QStringList({"1"}));
    }

    // Unsaved changes are saved first; declining ends the import before the diary is read.
    void unsavedChanges()
    {
        const SampleDiary sample = sampleDiary();
        VelmoraWindow velmora;
        velmora.project()->changes().mark();
        ovxtest::RecordedBoxes recorded;
        // In this box button 1 is "Abbrechen". Box and buttons differ from those of the result, so
        // the same number has another meaning there.
        recorded.answerCustom(1);
        // Holds no path and is there to record. As the run is started without one, a file question
        // would follow if declining did not end it, and kinds would not be empty.
        ChosenFiles files;
        DialogAnswers dialogs(acceptInitialImport());
        WOXOstrelDataImport(velmora.project(), &velmora.window()).initialImport(0, QString());
        QCOMPARE(recorded.texts(), QStringList({"Das Projekt wurde geändert.\nVor dem Datenimport werden die Änderungen "
                                             "gespeichert.\n"}));
        QCOMPARE(recorded.asked.first().customButtons, QStringList({"Speichern und Starten des Imports", "Abbrechen"}));
        QVERIFY(files.kinds.isEmpty());
        QVERIFY(dialogs.shown.isEmpty());

        recorded.asked.clear();
        // The answers are used in the order in which they are queued: 0 goes to the question
        // before the import, 1 to the result box after it.
        recorded.answerCustom(0); // save and import
        recorded.answerCustom(1); // save later
        WOXOstrelDataImport(velmora.project(), &velmora.window()).initialImport(0, sample.path);
        // Two boxes, so the question was asked again: declining it the first time left the project
        // marked as changed.
        QCOMPARE(recorded.asked.size(), 2);
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM defect"), QStringList({"4"}));
    }

    // A diary whose file name holds a picture tag: the import dialog names it as it is named and
    // opens nothing the name names.
    void diaryNamedAsText_data()
    {
        QTest::addColumn<int>("trap");
        QTest::newRow("picture") << int(ovxtest::ResourceTraps::PrivatePicture);
        QTest::newRow("FIFO") << int(ovxtest::ResourceTraps::Fifo);
    }
    void diaryNamedAsText()
    {
        QFETCH(int, trap);
        const SampleDiary sample = sampleDiary();
        // Supplies a file name that contains a picture tag pointing to something which must not be
        // opened, and tells afterwards what was opened. Both kinds of target go through the same
        // steps.
        ovxtest::ResourceTraps traps;
        QVERIFY(traps.isValid());
        const QString name = traps.tagNaming(ovxtest::ResourceTraps::Trap(trap), "Bau ", ".qk2");
        // The copy goes into a new directory because the diary has to carry the prepared name
        // itself.
        const QString path = ovxtest::freshDir() + "/" + name;
        QVERIFY(QFile::copy(sample.path, path));
        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        QStringList shown;
        // Starts as true, so the check at the end cannot pass unless a label with the name was
        // found and looked at.
        bool html = true;
        DialogAnswers dialogs([&](QDialog *dialog) {
            // Showing and grabbing makes the dialog lay out and paint its labels. A picture in
            // rich text is loaded at that point, so without these steps the trap would have
            // nothing to record.
            dialog->show();
            dialog->grab();
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                if (label->text().contains(name)) {
                    shown << label->text();
                    html = ovxtest::laysOutHtml(label);
                }
            // Rejecting ends the run here; the test is about the dialog alone, and committed() has
            // to stay false.
            return int(QDialog::Rejected);
        });
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(0, path);
        QCOMPARE(dialogs.shown, QStringList({"WOXInitialImportDialog"}));
        QCOMPARE(shown.size(), 1);
        QVERIFY2(traps.opened().isEmpty(), qPrintable(traps.opened()));
        QVERIFY(!html);
        QVERIFY(!import.committed());
    }
};

// Tests the dialog by itself, without a project, a diary or a running import.
class TestInitialImportDialog : public QObject
{
    Q_OBJECT
private slots:
    void checkBoxes()
    {
        WOXInitialImportDialog dialog("Text", nullptr);
        QCheckBox *automatic = dialog.automaticImportCheckBox();
        QCheckBox *updates = dialog.updateImportCheckBox();
        // The dialog is not shown in this test, so isVisible() would be false for both boxes.
        // isHidden() tells whether the box was hidden itself.
        QVERIFY(updates->isHidden());
        QCOMPARE(dialog.chosenImport(), WOXAutomaticImport::Off);
        automatic->setChecked(true);
        QVERIFY(!updates->isHidden());
        QCOMPARE(dialog.chosenImport(), WOXAutomaticImport::NewRecords);
        updates->setChecked(true);
        QCOMPARE(dialog.chosenImport(), WOXAutomaticImport::Updates);
        // Switching the automatic import off hides the second box and also clears it. When the
        // first box is ticked again, the second returns empty, and the earlier choice of Updates
        // does not come back by itself.
        automatic->setChecked(false);
        QVERIFY(updates->isHidden());
        QVERIFY(!updates->isChecked());
        automatic->setChecked(true);
        QVERIFY(!updates->isHidden());
        QVERIFY(!updates->isChecked());
        QCOMPARE(dialog.windowTitle(), QString("Datenimport aus Ostrand"));
        // The default button is the one Enter presses in a dialog.
        QVERIFY(dialog.okButton()->isDefault());
    }

    void escapeRejects()
    {
        WOXInitialImportDialog dialog("Text", nullptr);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Rejected is also the result of a dialog that nobody has answered yet, so it takes this
        // check to show that Escape closed it.
        QVERIFY(!dialog.isVisible());
    }
};

// Both classes carry Q_OBJECT in a source file, so the moc output has to be included after their
// definitions, as the last line does.
OVX_TEST_CLASS(TestInitialImport)
OVX_TEST_CLASS(TestInitialImportDialog)
#include "tst_initialimport.moc"
