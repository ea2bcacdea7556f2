// The exchange commands of the real main window: the import of an exchange file from the File
// menu, from the command line, and the import of waiting files when a diary is opened.
#include "dialogrunner.h"
#include "actionnamed.h"
#include "kavexchangecommands.h"
#include "covxprintoutreport.h"
#include "kaveditorwiring.h"
#include "kaventrywidget.h"
#include "kavrichtextedit.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavtableview.h"
#include "kavdocumentmodels.h"
#include "diaryfixture.h"
#include "documentresults.h"
#include "kavallentrytablemodel.h"
#include "kavconstants.h"
#include "exchangefixture.h"
#include "exchangetest.h"
#include "filechooser.h"
#include "fixtures.h"
#include "kavexchangenames.h"
#include "kavexchangesync.h"
#include "kavsyncswitchhost.h"
#include "kavresources.h"
#include "kavstartup.h"
#include "completerlists.h"
#include "kavsettingsexchange.h"
#include "kavcompleter.h"
#include "kavshellglobals.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "realwindow.h"
#include "recordedboxes.h"

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QTextBlock>
#include <QTextEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <limits>

using namespace exchangetest;
using shelltest::RealWindow;

namespace {
// Each ExchangeFile in these tests is built with this moment. The names of those files repeat it
// as "2016-05-04T10-22-33", with hyphens in the time, so a change here has to be carried into the
// name literals if the two are to agree.
const QDateTime Creation(QDate(2016, 5, 4), QTime(10, 22, 33));

// A diary "diary.qk2" with its project row.
void prepareDiary(ovxtest::DiaryFixture &diary)
{
    // No report row is added here. A test that needs reports in the diary inserts them itself, so
    // a diary that was only prepared gives an empty list in storedNumbers(), which
    // closedUnsavedKeepsTheFile() relies on.
    diary.insert("kav", {{"id", 1}, {"name", "Haus"}, {"entrycounter", 0}});
}

// Writes one report with id 7, created by AB on 4 May 2016 at 7:00, and one photo. The image has
// to be stored first, because addPhoto() takes what addImage() returns. The ExchangeFile object is
// destroyed before a caller gets the path back, so no test runs the import while the file is still
// being built.
QString writeExchangeFile(const QString &path, const QString &number)
{
    ExchangeFile file(path, "diary.qk2", Creation);
    file.addReport(7, number, QDate(2016, 5, 4), QTime(8, 0), "AB", QDateTime(QDate(2016, 5, 4), QTime(7, 0)));
    file.addPhoto(1, 7, 1, int(file.addImage()), 1);
    return path;
}

// Reads the diary file itself and not the window's models, so an import shows here once the diary
// has been saved. The numbers come back as text, which keeps leading zeros: "007" is not 7. They
// are ordered by id, so a test that compares them by number has to sort them first.
QStringList storedNumbers(const QString &diaryPath)
{
    return ovxtest::queryColumn(diaryPath, "SELECT number FROM entry ORDER BY id");
}

// A synchronisation that only keeps the two lists of synchronised diaries.
class ListSync : public KAVExchangeSync
{
public:
    // The synchronisation has to exist before the window, because the window fetches it through
    // onCreateCloudSync. The host, on the other hand, comes from the window. The test therefore
    // hands it over with setHost(real->syncHost()) once the window is built.
    ListSync()
        : KAVExchangeSync(nullptr)
    {
    }
    // The lists are public members and are read at each call, so a test can fill them after
    // construction. The two are kept apart because the lookup in ownerOnAList() has to prefer the
    // manual one.
    QStringList syncFiles() const override { return automatic; }
    QStringList manualSyncFiles() const override { return manual; }
    QStringList automatic;
    QStringList manual;
};

// A synchronisation that knows one diary as synchronised through a folder.
class FolderSync : public KAVExchangeSync
{
public:
    // Built before the window for the same reason as ListSync, and given its host afterwards.
    FolderSync()
        : KAVExchangeSync(nullptr)
    {
    }
    // Compares the paths as plain text, without resolving them. The diary has to be opened with
    // exactly the path stored here, or it does not count as synchronised and no waiting file is
    // looked for.
    bool isSyncFile(const QString &path) const override { return path == diary; }
    QString cloudFolder(bool) override { return folder; }
    KAVSyncResult syncOneFile(const QString &, const QString &) override { return KAVSyncResult::InSync; }
    KAVCopyUpResult copyLocalFileToCloud(const QString &, const QString &) override { return KAVCopyUpResult::Copied; }

    // Both members are set before the diary is opened, since the waiting files are looked for
    // during the opening. While diary is empty, isSyncFile() matches nothing but an empty path.
    QString diary;
    QString folder;
};
} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row; a slot ending in
// _data supplies the rows of the slot it is named after. The import tests share one pattern: a
// DiaryFixture holds the diary, an ExchangeFile the reports to bring in, RecordedBoxes or
// RealBoxes answer the message boxes, and RealWindow runs the command. Answers are queued before
// the command is triggered, because trigger() returns after the whole import has run.
class TestExchangeCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        // QSettings outlive a test, so without this a value stored by one test would change the
        // behaviour of the next.
        ovxtest::clearSettings();
    }
    // The choosers are lambdas that capture local variables of a test by reference. One left
    // installed after its test returned would work on variables that no longer exist.
    void cleanup() { ovx::setFileChooser({}); }

    void commandsNeedTheDocumentStore()
    {
        {
            // RealWindow comes with its documents, so both import actions have to be enabled. The
            // bare main window below gets none and has to keep its action disabled. The inner
            // block destroys the first window before the second is built.
            RealWindow real;
            for (const char *name : {"actionExchangeReport", "actionExchangeReport_2"})
                QVERIFY2(ovxtest::actionNamed(real->form().actions(), name)->isEnabled(), name);
        }
        KAVMainWindow bare;
        QVERIFY(!bare.form().actionExchangeReport->isEnabled());
    }

    void fileMenuImportsIntoTheOpenDiary()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString exchange = writeExchangeFile(folderOutsideTemp() + "/diary.2016-05-04T10-22-33.qkz", "007");
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        // Drops the boxes shown while the diary was opened, so that the comparison of titles below
        // sees those of the import alone.
        recorded.asked.clear();
        // Answers the caption of the import command and gives an empty path to any other request,
        // as a cancelled QFileDialog does. A changed caption would therefore end the import
        // without a file and fail the test.
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            return choice.caption == "Austausch-Datei wählen" ? exchange : QString();
        });
        // Answer 0 of the result box saves the diary at once, and true gives up the exchange file:
        // below, the file is gone and no change is pending. With 1 the save is put off, as in
        // savedLaterDeletesAfterTheSave(), and with false the file stays, as in
        // commandLineFileFindsItsDiary().
        recorded.answerCustom(0, true);
        real->form().actionExchangeReport->trigger();
        QCOMPARE(recorded.titles(), QStringList{"Ergebnis der Synchronisation"});
        QVERIFY(!QFile::exists(exchange));
        QVERIFY(!real->document()->changes().isChanged());
        real->closeDocument(false);
        QCOMPARE(storedNumbers(diary.path()), QStringList{"007"});
        // The image of the report's photo has to arrive with the report, so the diary that had
        // none now has one.
        QCOMPARE(ovxtest::queryColumn(diary.path(), "SELECT count(*) FROM image"), QStringList{"1"});
    }

    // The same exchange file imported twice through the window's command, with "Später
    // speichern", a save, close and reopen of the diary, or a crash of the program and the
    // recovery of its working copy between the two: each kind of report of the matching rule is
    // in the diary once, replaced by the second import or told "bereits importiert", never
    // added twice. The report's deficiencies text, which opening moves into a defect, is no
    // reason to take it for another.
    void sameFileTwice_data()
    {
        QTest::addColumn<QVariantMap>("report"); // of the file: id, user, creation
        QTest::addColumn<QString>("between");    // "later", "reopen" or "crash"
        QTest::addColumn<int>("reportsAfter");   // in the diary, which has one report of id 40 without stamp
        QTest::addColumn<QString>("second");     // the heading the second result lists the report under
        const QString imported = "Folgende Bauberichte wurden erfolgreich importiert:";
        const QString already = "Folgende Bauberichte wurden nicht importiert, da sie bereits importiert wurden:";
        const QString deleted = "Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:";
        const QDateTime stamp(QDate(2016, 5, 3), QTime(9, 30));
        // The diary starts with one report, id 40. Reports 5, 6 and 70 are added to it, which
        // makes 2; report 40 replaces its counterpart and report 45 is refused, which leaves 1.
        // The last column is the heading after the second import: what can be matched and replaced
        // is listed as imported again, while an unstamped report new to the diary is told as
        // already imported.
        const struct {
            const char *name;
            QVariantMap report;
            int reportsAfter;
            QString second;
        } kinds[] = {
            {"stamped", {{"id", 5}, {"user", "AB"}, {"creation", stamp}}, 2, imported},
            {"creation time without author", {{"id", 6}, {"user", ""}, {"creation", stamp}}, 2, imported},
            {"unstamped, from the diary", {{"id", 40}, {"user", ""}, {"creation", QDateTime()}}, 1, imported},
            {"unstamped, new to the diary", {{"id", 70}, {"user", ""}, {"creation", QDateTime()}}, 2, already},
            {"unstamped, deleted in the diary", {{"id", 45}, {"user", ""}, {"creation", QDateTime()}}, 1, deleted},
        };
        // Five kinds and three interruptions give 15 rows, named like "stamped, reopen". Each kind
        // has the same expected result for all three, since saving, reopening or a crash must not
        // change how a report is matched.
        for (const auto &kind : kinds) {
            for (const char *between : {"later", "reopen", "crash"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(kind.name, between)))
                    << kind.report << QString(between) << kind.reportsAfter << kind.second;
        }
    }
    void sameFileTwice()
    {
        QFETCH(QVariantMap, report);
        QFETCH(QString, between);
        QFETCH(int, reportsAfter);
        QFETCH(QString, second);
        const bool crash = between == "crash";
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        // The counter of 50 is what tells the unstamped ids apart. Id 45 lies below it but has no
        // row, so it counts as a deleted report; id 70 lies above it, so the diary cannot have
        // given it out and the report is new.
        diary.insert("id_generator", {{"id_table", "entry"}, {"id_counter", 50}});
        // This report has neither user nor creation time. The file's unstamped report 40 can
        // therefore be matched by its id alone.
        diary.insert("entry", {{"id", 40}, {"locked", 0}, {"number", "001"}, {"inspection_date", "2016-05-01"},
                               {"inspection_time_from", "08:00:00"}});
        const QString exchange = folderOutsideTemp() + "/diary.2016-05-04T10-22-33.qkz";
        {
            ExchangeFile file(exchange, "diary.qk2", Creation);
            file.addReport(report.value("id").toInt(), "007", QDate(2016, 5, 4), QTime(8, 0),
                           report.value("user").toString(), report.value("creation").toDateTime(),
                           {{"progress", "Decke betoniert"}, {"deficiencies", "Riss in der Wand"}});
            // A row in a dependent table shows whether a replacement also replaces what hangs on
            // the report. If the second import merely added rows, "Polier" would be found twice in
            // the count below.
            file.insert("entry_attendee", {{"id", 1}, {"entry_id", report.value("id")}, {"comment", "Polier"}, {"pos", 1}});
        }
        // The steps are the boxes the user meets, in order. Each way through the test ends up with
        // two: one for the first import or for the recovery, and one for the second import.
        QList<ovxtest::RealBoxes::Step> steps;
        if (crash) {
            // The first import in a program that dies before the diary is saved: its working
            // copy holds the reports.
            QProcess child;
            // The first import runs in a process of its own because a crash cannot be imitated
            // inside the test: destructors would run and could tidy up the working copy that the
            // recovery needs.
            child.start(ovxtest::buildDir() + "/tests/exchangechild", {"import", diary.path(), exchange});
            QVERIFY(child.waitForStarted());
            // The child reports that its import is done before it is killed. Killed earlier, it
            // could leave a working copy without the reports, and the test would check nothing of
            // the recovery.
            QVERIFY(ovxtest::waitForLine(child, "imported"));
            child.kill();
            QVERIFY(child.waitForFinished(30000));
            // Without a working copy the window would open the diary with no recovery question,
            // and the queued Escape would go to the wrong box. This check makes the cause visible
            // here.
            QVERIFY(QFile::exists(diary.path() + ".workingcopy"));
            steps << ovxtest::RealBoxes::Step{ovxtest::RealBoxes::Escape, QString()};
        } else if (between == "reopen") {
            // Saved at once, the exchange file kept.
            steps << ovxtest::RealBoxes::Step{ovxtest::RealBoxes::ClickUnticked, "Jetzt speichern"};
        } else {
            steps << ovxtest::RealBoxes::Step{ovxtest::RealBoxes::Click, "Später speichern"};
        }
        steps << ovxtest::RealBoxes::Step{ovxtest::RealBoxes::Click, "Später speichern"};
        ovxtest::RealBoxes boxes(steps);
        RealWindow real;
        ovx::setFileChooser([&](const ovx::FileChoice &) { return exchange; });
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        // After a crash the first import has already happened in the child, and opening the diary
        // brought its working copy back. The row "unstamped, new to the diary" depends on that: it
        // expects "bereits importiert", which needs the child's report to be there.
        if (!crash)
            real->form().actionExchangeReport->trigger();
        if (between == "reopen") {
            QVERIFY(QFile::exists(exchange));
            QVERIFY(!real->document()->changes().isChanged());
            QVERIFY(real->closeDocument(false));
            // Read from the closed file: the first import alone must already give the final number
            // of reports. The second import below may replace one but not add one.
            QCOMPARE(ovxtest::queryColumn(diary.path(), "SELECT COUNT(*) FROM entry"),
                     QStringList{QString::number(reportsAfter)});
            QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        }
        real->form().actionExchangeReport->trigger();
        // Two boxes in all: either two results, or the recovery question and one result. A further
        // question during either import would show up here.
        QCOMPARE(boxes.texts.size(), 2);
        if (crash)
            QVERIFY(boxes.texts.first().startsWith("Die letzte Bearbeitung der Ostrand-Datei wurde nicht"));
        else
            QVERIFY(boxes.texts.first().startsWith("Folgende Bauberichte wurden"));
        QVERIFY2(boxes.texts.last().startsWith(second), qPrintable(boxes.texts.last()));
        // Runs on the window's own connection, because after "Später speichern" the diary file
        // does not hold the reports yet. A query that fails or gives no row yields -1, which
        // equals none of the expected counts, so an SQL error cannot pass as 0.
        const auto count = [&real](const QString &sql) {
            QSqlQuery query(real->document()->connection());
            return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
        };
        QCOMPARE(count("SELECT COUNT(*) FROM entry"), reportsAfter);
        // The model is compared as well as the table, since a list that was not read again after
        // the import would still show the old number of rows.
        QCOMPARE(real->document()->models().modelEntryAll()->rowCount(), reportsAfter);
        // The report's rows came in once (none for the deleted one).
        QCOMPARE(count("SELECT COUNT(*) FROM entry_attendee WHERE comment = 'Polier'"), report.value("id") == 45 ? 0 : 1);
        // Its deficiencies text is one defect, wherever it was moved (by the import, or by opening).
        QCOMPARE(count("SELECT COUNT(*) FROM entry_progress WHERE type = 4 AND description = 'Riss in der Wand'"),
                 report.value("id") == 45 ? 0 : 1);
        // A NULL compared with '' is not true in SQL, so reports without any text drop out here.
        // What remains would be a text still standing in the report after it was also made a
        // defect.
        QCOMPARE(count("SELECT COUNT(*) FROM entry WHERE deficiencies <> ''"), 0);
        QCOMPARE(real->saveDocument(false, true), ovx::SaveResult::Saved);
        // The count is repeated on the file after the save, because the checks above saw the
        // window's connection only.
        QCOMPARE(ovxtest::queryColumn(diary.path(), "SELECT COUNT(*) FROM entry"), QStringList{QString::number(reportsAfter)});
    }

    // Report texts of the mobile app are plain text, "<" and ">" in them included; a peer's
    // text is a rich-text document. Each shows in the report editor and prints as written.
    void reportTextsShownAndPrintedAsWritten_data()
    {
        // The text is given twice because a stored document loses its tags on the screen, while
        // plain text must keep each character. Both the editor and the printout are compared with
        // the same "shown" value.
        QTest::addColumn<QString>("stored"); // in the exchange file
        QTest::addColumn<QString>("shown");  // in the editor and the printout
        QTest::addColumn<bool>("bold");      // some of it bold in the editor
        // The first five rows hold characters that look like markup but are plain text. Taken for
        // rich text, "<Keller> XPROG" would lose its first word, and "&amp;" would turn into "&".
        // Only the last row is a whole HTML document, so only there are the tags applied.
        QTest::newRow("comparisons") << "Abstand a<b und c>d XPROG" << "Abstand a<b und c>d XPROG" << false;
        QTest::newRow("tag") << "Stahl <b>S235</b> XPROG" << "Stahl <b>S235</b> XPROG" << false;
        QTest::newRow("paragraph and entity") << "<p>Fuge &amp; Naht</p> XPROG" << "<p>Fuge &amp; Naht</p> XPROG" << false;
        QTest::newRow("less than") << "a < b XPROG" << "a < b XPROG" << false;
        QTest::newRow("word in angle brackets") << "<Keller> XPROG" << "<Keller> XPROG" << false;
        QTest::newRow("peer's document") << "<html><body><p>Decke <b>fertig</b> XPROG</p></body></html>"
                                         << "Decke fertig XPROG" << true;
    }
    void reportTextsShownAndPrintedAsWritten()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, bold);
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString exchange = folderOutsideTemp() + "/diary.2016-05-04T10-22-33.qkz";
        {
            ExchangeFile file(exchange, "diary.qk2", Creation);
            file.addReport(7, "007", QDate(2016, 5, 4), QTime(8, 0), "AB", QDateTime(QDate(2016, 5, 4), QTime(7, 0)),
                           {{"progress", stored}});
        }
        kavWireReportEditor();
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "Später speichern"}});
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        ovx::setFileChooser([&](const ovx::FileChoice &) { return exchange; });
        real->form().actionExchangeReport->trigger();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().startsWith("Folgende Bauberichte wurden erfolgreich importiert:"),
                 qPrintable(boxes.texts.first()));

        // qobject_cast gives null if the form holds a widget of another class. The check ends the
        // test here with a clear message before the pointer is used.
        auto *form = qobject_cast<KAVEntryWidget *>(real->form().widgetEntry);
        QVERIFY(form);
        KAVAllEntryTableModel *reports = real->document()->models().modelEntryAll();
        QCOMPARE(reports->rowCount(), 1);
        // The id is read from the diary and not assumed to be the 7 of the file. The printout
        // below needs the id the report has after the import.
        const int id = reports->valueAt(0, "id", Qt::EditRole).toInt();
        form->actionGoto(0);
        QTextEdit *editor = form->findChild<KAVRichTextEdit *>("entrydataProgress")->editor();
        QCOMPARE(editor->toPlainText(), shown);
        bool anyBold = false;
        // Bold type is a property of the text fragments inside a block, so both levels have to be
        // walked. One fragment heavier than normal is enough: in the peer's document that is
        // "fertig". In the row "tag" the "<b>" is visible text and no fragment may be bold.
        for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                anyBold = anyBold || it.fragment().charFormat().fontWeight() > QFont::Normal;
        }
        QCOMPARE(anyBold, bold);

        // The report is printed to a PDF whose text is then extracted, so the comparison covers
        // what a reader of the printout sees and not just the text handed to the printer code.
        const QString pdf = ovxtest::freshDir() + "/bericht.pdf";
        COvxPrintoutReport printout(nullptr, real->document()->connection(), {id});
        printout.print(ovx::PrintOutput::PdfFile, pdf, false, QString());
        const QString printed = ovxtest::pdfText(pdf);
        QVERIFY2(printed.contains(shown), qPrintable(printed));
    }

    // A report's deficiencies text becomes a defect of the report as it is imported, behind the
    // file's own defects: shown in the report's defect grid and printed at once, stored so, and
    // opening the diary again adds nothing.
    void deficienciesTextShownAndPrintedAtOnce()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString exchange = folderOutsideTemp() + "/diary.2016-05-04T10-22-33.qkz";
        {
            ExchangeFile file(exchange, "diary.qk2", Creation);
            // The text goes into the report's own field and not into a defect row. The import has
            // to do the move, as the diary was opened before the report came in.
            file.addReport(7, "007", QDate(2016, 5, 4), QTime(8, 0), "AB", QDateTime(QDate(2016, 5, 4), QTime(7, 0)),
                           {{"deficiencies", "Riss in der Nordwand XDEF"}});
            // Rows of type 4 are the defects. This one takes position 1, so the defect made from
            // the report's text has to follow at position 2, as the stored values "Fuge offen
            // XOWN:1" and "Riss in der Nordwand XDEF:2" show below.
            file.insert("entry_progress", {{"id", 3}, {"entry_id", 7}, {"type", 4}, {"description", "Fuge offen XOWN"},
                                           {"roomname", ""}, {"roombook_number", ""}, {"pos", 1}});
        }
        kavWireReportEditor();
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "Später speichern"}});
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        ovx::setFileChooser([&](const ovx::FileChoice &) { return exchange; });
        real->form().actionExchangeReport->trigger();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().startsWith("Folgende Bauberichte wurden erfolgreich importiert:"),
                 qPrintable(boxes.texts.first()));

        auto *form = qobject_cast<KAVEntryWidget *>(real->form().widgetEntry);
        QVERIFY(form);
        KAVAllEntryTableModel *reports = real->document()->models().modelEntryAll();
        QCOMPARE(reports->rowCount(), 1);
        const int id = reports->valueAt(0, "id", Qt::EditRole).toInt();
        form->actionGoto(0);
        auto *grid = form->findChild<KAVTableView *>("entrydataDfcy");
        QVERIFY(grid && grid->model());
        // All cells of a row are joined into one string, so the check does not depend on the
        // column in which the grid shows the description.
        QStringList shown;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid->model()->columnCount(); ++column)
                cells << grid->model()->index(row, column).data().toString();
            shown << cells.join('|');
        }
        QCOMPARE(shown.size(), 2);
        // Checks the order too: the file's own defect stands first and the moved text behind it.
        QVERIFY2(shown.at(0).contains("Fuge offen XOWN") && shown.at(1).contains("Riss in der Nordwand XDEF"),
                 qPrintable(shown.join('\n')));

        const QString pdf = ovxtest::freshDir() + "/bericht.pdf";
        COvxPrintoutReport printout(nullptr, real->document()->connection(), {id});
        printout.print(ovx::PrintOutput::PdfFile, pdf, false, QString());
        const QString printed = ovxtest::pdfText(pdf);
        QVERIFY2(printed.contains("Fuge offen XOWN") && printed.contains("Riss in der Nordwand XDEF"), qPrintable(printed));
        // The marker XDEF occurs in the deficiencies text alone. Found twice in the printout, it
        // would mean that the text was printed both as a defect and from the field it came from.
        QCOMPARE(printed.count("XDEF"), 1);

        QCOMPARE(real->saveDocument(false, true), ovx::SaveResult::Saved);
        // Joins description and position into one value, so a single comparison covers the text,
        // the numbering and the order of the defects.
        const QString defects = "SELECT description || ':' || pos FROM entry_progress WHERE type = 4 ORDER BY pos";
        QCOMPARE(ovxtest::queryColumn(diary.path(), defects),
                 QStringList({"Fuge offen XOWN:1", "Riss in der Nordwand XDEF:2"}));
        QCOMPARE(ovxtest::queryColumn(diary.path(), "SELECT deficiencies FROM entry"), QStringList{""});
        // Opening a diary also moves deficiencies texts into defects. The field was emptied by the
        // import, so a second opening finds nothing to move; had the text been copied and left in
        // place, a third defect would appear here.
        QVERIFY(real->closeDocument(false));
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QVERIFY(real->closeDocument(false));
        QCOMPARE(ovxtest::queryColumn(diary.path(), defects),
                 QStringList({"Fuge offen XOWN:1", "Riss in der Nordwand XDEF:2"}));
    }

    // An import that passes number 999 widens every number of the diary to four digits, the
    // numbers of the reports it brings in too (kept as the file has them: "Nein" to the new
    // number); the report list shows them so at once, and the notice of the widening stays
    // until the user closes it.
    void wideningImportShownInTheList()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        diary.insert("entry", {{"id", 1}, {"locked", 1}, {"number", "001"}, {"inspection_date", "2016-04-01"}});
        // The highest number that three digits can hold. Together with the two reports of the file
        // it makes the import pass 999, so the stored "001" and "999" have to become "0001" and
        // "0999".
        diary.insert("entry", {{"id", 2}, {"locked", 1}, {"number", "999"}, {"inspection_date", "2016-04-02"}});
        const QString exchange = folderOutsideTemp() + "/diary.2016-05-04T10-22-33.qkz";
        {
            ExchangeFile file(exchange, "diary.qk2", Creation);
            file.addReport(7, "004", QDate(2016, 5, 1), QTime(8, 0), "AB", QDateTime(QDate(2016, 5, 1), QTime(7, 0)));
            file.addReport(8, "005", QDate(2016, 5, 2), QTime(8, 0), "AB", QDateTime(QDate(2016, 5, 2), QTime(7, 0)));
        }
        kavWireReportEditor();
        // Escape closes the notice of the widening. Then each of the two reports asks for a new
        // number, and "Nein" keeps the one from the file. The last step answers the result box.
        // The titles compared below confirm this order.
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Escape, QString()},
                                  {ovxtest::RealBoxes::Click, "Nein"},
                                  {ovxtest::RealBoxes::Click, "Nein"},
                                  {ovxtest::RealBoxes::Click, "Später speichern"}});
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        ovx::setFileChooser([&](const ovx::FileChoice &) { return exchange; });
        real->form().actionExchangeReport->trigger();
        QCOMPARE(boxes.titles, (QStringList{"Umstellung der Datenbank", "Baubericht-Synchronisation",
                                            "Baubericht-Synchronisation", "Ergebnis der Synchronisation"}));
        QVERIFY(boxes.texts.first().contains("4-stellige Berichtsnummern"));
        // The notice names the report being imported, not a report 1000 being created.
        QVERIFY2(boxes.texts.first().startsWith("Der Baubericht Nr. 0004 wird importiert."), qPrintable(boxes.texts.first()));

        // Reads the cells through the view's model, which is what the user sees, and not from the
        // database. The column index comes from the report model and is used on the view's model,
        // so both need the same column order.
        auto *list = real->findChild<KAVTableView *>("tableViewEntriesAll");
        QVERIFY(list);
        QAbstractItemModel *model = list->model();
        const int column = real->document()->models().modelEntryAll()->fieldIndex("number");
        QStringList shown;
        // Takes the part of the cell before the first blank, so anything the list shows behind the
        // number does not disturb the comparison.
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, column).data().toString().section(' ', 0, 0);
        // The order of the list is not what is tested here. Since the numbers all have four
        // digits, sorting them as text gives their numeric order as well.
        shown.sort();
        const QStringList wide{"0001", "0004", "0005", "0999"};
        QCOMPARE(shown, wide);
        QCOMPARE(real->saveDocument(false, true), ovx::SaveResult::Saved);
        // The saved file has to agree with the list. A widening done for the display alone would
        // leave "004" and "005" in the table.
        QStringList stored = storedNumbers(diary.path());
        stored.sort();
        QCOMPARE(stored, wide);
    }

    // An import in which every report is skipped has still written what the report list held
    // pending (with the run, in its transaction): the list reads the diary again, and the report
    // editor's next save writes nothing a second time.
    void everyReportSkippedLeavesNothingPending()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        // The same creation time is given to report 40 of the diary and, with the same user AB, to
        // report 7 of the file. That pair makes the import take them for one report although their
        // ids differ.
        const QDateTime created(QDate(2016, 5, 1), QTime(7, 0));
        // Locked, so the import finds its counterpart and has to skip it. As the file holds no
        // other report, the run brings in nothing.
        diary.insert("entry", {{"id", 40}, {"locked", 1}, {"number", "001"}, {"user_id", "AB"},
                               {"creation_date", created.toString(Qt::ISODate)}, {"inspection_date", "2016-04-01"},
                               {"inspection_time_from", "08:00:00"}});
        diary.insert("entry", {{"id", 41}, {"locked", 0}, {"number", "002"}, {"inspection_date", "2016-04-02"},
                               {"inspection_time_from", "08:00:00"}});
        const QString exchange = folderOutsideTemp() + "/diary.2016-05-04T10-22-33.qkz";
        {
            ExchangeFile file(exchange, "diary.qk2", Creation);
            file.addReport(7, "001", QDate(2016, 4, 1), QTime(8, 0), "AB", created);
        }
        kavWireReportEditor();
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        KAVAllEntryTableModel *reports = real->document()->models().modelEntryAll();
        // A report the list holds as a pending insert, and a pending change of another.
        const int appended = real->document()->models().appendEntry();
        QVERIFY(appended >= 0);
        const int appendedId = reports->valueAt(appended, "id", Qt::EditRole).toInt();
        // The change is made to report 40, the very one the import matches and skips. Its "Regen"
        // can reach the diary only through the writing of pending changes, not through data from
        // the file.
        QVERIFY(reports->setValueById(40, "env_weather1", "Regen"));
        QVERIFY(reports->isDirty());
        recorded.asked.clear();
        ovx::setFileChooser([&](const ovx::FileChoice &) { return exchange; });
        recorded.answerCustom(0, true);
        real->form().actionExchangeReport->trigger();
        QCOMPARE(recorded.titles(), QStringList{"Ergebnis der Synchronisation"});
        QVERIFY(recorded.texts().first().contains("da der Baubericht abgeschlossen ist"));
        QVERIFY(!reports->isDirty());
        // Reports 40 and 41 and the appended one. A fourth row would mean that the pending insert
        // was written and then still kept as pending.
        QCOMPARE(reports->rowCount(), 3);
        QCOMPARE(reports->valueById(40, "env_weather1", Qt::EditRole).toString(), QStringLiteral("Regen"));

        // The report editor's save after the import writes and refuses nothing.
        auto *editor = real->findChild<KAVEntryWidget *>();
        QVERIFY(editor);
        recorded.asked.clear();
        // If the list still held the insert as pending, this save would try to write the same
        // report again. It has to succeed without showing a box.
        QVERIFY(editor->actionSubmit());
        QCOMPARE(recorded.titles(), QStringList());
        QCOMPARE(real->saveDocument(false, true), ovx::SaveResult::Saved);
        real->closeDocument(false);
        // In SQL, joining text with NULL gives NULL, so ifnull() is needed for the reports without
        // weather: they read "41:" and not an empty value.
        QCOMPARE(ovxtest::queryColumn(diary.path(), "SELECT id || ':' || ifnull(env_weather1, '') FROM entry ORDER BY id"),
                 (QStringList{"40:Regen", "41:", QStringLiteral("%1:").arg(appendedId)}));
    }

    void savedLaterDeletesAfterTheSave()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString exchange = writeExchangeFile(folderOutsideTemp() + "/diary.2016-05-04T10-22-33.qkz", "007");
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        ovx::setFileChooser([&](const ovx::FileChoice &) { return exchange; });
        // Answer 1 puts off the save, and true asks for the file to be removed. The removal has to
        // wait: until the save, the exchange file is the lasting copy of the reports.
        recorded.answerCustom(1, true);
        // Uses the second of the two import actions; fileMenuImportsIntoTheOpenDiary() covers the
        // first.
        real->form().actionExchangeReport_2->trigger();
        QVERIFY(real->document()->changes().isChanged());
        QVERIFY(QFile::exists(exchange));
        // This save puts the reports into the diary, so the removal asked for earlier is due now
        // and the file has to be gone right after it.
        QCOMPARE(real->saveDocument(false, true), ovx::SaveResult::Saved);
        QVERIFY(!QFile::exists(exchange));
    }

    void closedUnsavedKeepsTheFile()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        // A second diary is needed to show that the removal belongs to the diary that took the
        // import and is not carried over to the next one that is saved.
        ovxtest::DiaryFixture other(QStringLiteral("other"));
        prepareDiary(other);
        const QString exchange = writeExchangeFile(folderOutsideTemp() + "/diary.2016-05-04T10-22-33.qkz", "007");
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        ovx::setFileChooser([&](const ovx::FileChoice &) { return exchange; });
        recorded.answerCustom(1, true);
        // With an empty path the command asks the file chooser for the file. Tests that pass a
        // path here go straight to the import.
        real->exchangeCommands()->importExchangeFileDialog(QString());
        // Answers the question about the unsaved import that closing brings up. Discard throws the
        // imported reports away, and with them the pending removal of the file.
        recorded.answer(ovx::BoxButton::Discard);
        QVERIFY(real->closeDocument(true));
        // Saving another diary later deletes nothing: the reports of the file were not saved.
        QCOMPARE(real->openDocument(other.path(), false, true), ovx::OpenResult::Opened);
        QCOMPARE(real->saveDocument(false, true), ovx::SaveResult::Saved);
        QVERIFY(QFile::exists(exchange));
        // The reports never reached the first diary. That is why the exchange file checked above
        // has to exist still: it is their only copy.
        QCOMPARE(storedNumbers(diary.path()), QStringList());
    }

    void commandLineFileFindsItsDiary()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString exchange = writeExchangeFile(ovxtest::freshDir() + "/diary.2016-05-04T10-22-33.qkz", "008");
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QStringList captions;
        // Records each caption, so the test can show that the user is asked once, for the diary
        // and not for the exchange file, whose path was given on the command line.
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            captions << choice.caption;
            return diary.path();
        });
        // Import without company and project data; an existing diary; then the result.
        recorded.answerCustom(0, false);
        recorded.answerCustom(0, false);
        recorded.answerCustom(0, false);
        // Empties the record of the questions asked so far. The three answers queued above are
        // still waiting for the import.
        recorded.asked.clear();
        // The list has the form of a program's arguments, the program name first. The file named
        // in it becomes the start document, and the window has to recognise it as an exchange file
        // and look for its diary before it imports.
        real->openStartDocument(kavTakeStartDocument({"kavdesk", exchange}));
        QCOMPARE(captions, QStringList{"Ostrand-Datei wählen"});
        QCOMPARE(real->documentPath(), diary.path());
        // The last queued answer was given with false, so the reports are saved but the exchange
        // file stays.
        QVERIFY(QFile::exists(exchange));
        real->closeDocument(false);
        QCOMPARE(storedNumbers(diary.path()), QStringList{"008"});
    }

    void invalidFileIsRefused()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString other = diary.dir() + "/other.qkz";
        // A readable SQLite database that merely lacks the tables of an exchange file. The refusal
        // therefore has to come from looking at the contents, not from a failure to open the file.
        QVERIFY(ovxtest::createSqliteFile(other, {"CREATE TABLE plan (id INTEGER)"}));
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        recorded.asked.clear();
        real->exchangeCommands()->importExchangeFileDialog(other);
        QCOMPARE(recorded.texts(), QStringList{QString("Die Datei %1 kann nicht importiert werden, da sie keine gültige "
                                                    "Austauschdatei ist.")
                                                .arg(other)});
        // The refusal must leave the open diary as it was, still loaded under its own path.
        QCOMPARE(real->documentPath(), diary.path());
    }

    void waitingFilesImportedAtOpening()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString folder = ovxtest::freshDir();
        // The name consists of the diary's base name and a time stamp, the form checked in
        // cloudNameRule(). A file named otherwise would not count as waiting for this diary.
        writeExchangeFile(folder + "/diary.2016-05-04T10-22-33.qkz", "009");
        auto *sync = new FolderSync;
        sync->diary = diary.path();
        sync->folder = folder;
        ovxtest::RecordedBoxes recorded;
        // The hook has to be in place while the window is being constructed, so it is passed to
        // the constructor. It hands out the object made above, to which the test keeps a pointer
        // for setHost().
        RealWindow real(
            [sync](ovxtest::FakeDocuments &documents) { documents.onCreateCloudSync = [sync]() { return sync; }; });
        // Must come before openDocument(), because the import of the waiting files runs inside
        // that call.
        sync->setHost(real->syncHost());
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        // Looks for the title among all boxes and does not compare the whole list, since opening a
        // synchronised diary may show others. No answer is queued here; the recorder's own reply
        // leads to the save at once that the next checks expect.
        QVERIFY(recorded.titles().contains("Ergebnis der Synchronisation"));
        // Saved at once, then the file went.
        QCOMPARE(ovxtest::filesIn(folder), QStringList());
        QVERIFY(!real->document()->changes().isChanged());
        real->closeDocument(false);
        QCOMPARE(storedNumbers(diary.path()), QStringList{"009"});
    }

    // The result of a file of 60 reports, imported from the File menu or waiting at opening,
    // keeps its box and its buttons on the screen: the list of reports is in the box's details.
    void longResultFitsTheScreen_data()
    {
        QTest::addColumn<bool>("waiting");
        QTest::newRow("File menu") << false;
        QTest::newRow("waiting at opening") << true;
    }
    void longResultFitsTheScreen()
    {
        // One body serves both routes. When the file is waiting, opening the diary imports it;
        // otherwise the File menu command does. The sync object exists in the first case only and
        // is null in the other.
        QFETCH(bool, waiting);
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString folder = waiting ? ovxtest::freshDir() : folderOutsideTemp();
        const QString exchange = folder + "/diary.2016-05-04T10-22-33.qkz";
        {
            ExchangeFile file(exchange, "diary.qk2", Creation);
            // Numbers run from "001" to "060". The creation times are one second apart, from
            // 07:00:01 to 07:01:00, so each report has a stamp of its own and none is taken for a
            // copy of another.
            for (int i = 1; i <= 60; ++i)
                file.addReport(i, QString("%1").arg(i, 3, 10, QChar('0')), QDate(2016, 5, 4), QTime(8, 0), "AB",
                               QDateTime(QDate(2016, 5, 4), QTime(7, 0).addSecs(i)));
        }
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "Später speichern"}});
        FolderSync *sync = waiting ? new FolderSync : nullptr;
        if (sync) {
            sync->diary = diary.path();
            sync->folder = folder;
        }
        // Without a sync object the hook is left unset, and the window behaves as for a diary that
        // is not synchronised.
        RealWindow real([sync](ovxtest::FakeDocuments &documents) {
            if (sync)
                documents.onCreateCloudSync = [sync]() { return sync; };
        });
        if (sync)
            sync->setHost(real->syncHost());
        ovx::setFileChooser([&](const ovx::FileChoice &) { return exchange; });
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        if (!waiting)
            real->form().actionExchangeReport->trigger();
        // The position of the result box is searched for, because opening may show boxes before
        // it. The lists of titles, texts, details and screen checks run in parallel, so this one
        // index fits them all.
        const int result = boxes.titles.indexOf("Ergebnis der Synchronisation");
        QVERIFY2(result >= 0, qPrintable(boxes.titles.join('|')));
        QVERIFY2(boxes.onScreen.at(result), qPrintable(boxes.texts.at(result)));
        // The main text needs to give just the number of reports; the single reports are looked
        // for in the details below. Sixty lines in the main text would push the buttons off the
        // screen.
        QVERIFY2(boxes.texts.at(result).contains("60"), qPrintable(boxes.texts.at(result)));
        for (int i = 1; i <= 60; ++i)
            QVERIFY2(boxes.detailedTexts.at(result).contains(QString("Bericht %1-AB als Bericht").arg(i, 3, 10, QChar('0'))),
                     qPrintable(boxes.detailedTexts.at(result)));
        QCOMPARE(real->document()->models().modelEntryAll()->rowCount(), 60);
    }

    // A report the import refuses for an entry of a kind it does not know says why in the result.
    void refusedReportSaysWhy()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString exchange = folderOutsideTemp() + "/diary.2016-05-04T10-22-33.qkz";
        {
            ExchangeFile file(exchange, "diary.qk2", Creation);
            for (int i = 1; i <= 2; ++i)
                file.addReport(i, QString("00%1").arg(i), QDate(2016, 5, i), QTime(8, 0), "AB",
                               QDateTime(QDate(2016, 5, 4), QTime(7, i)));
            // Adds a task of type 9, a kind the import does not know, to report 2. Report 1 has no
            // such entry and serves as the control: it has to come in, which leaves one row in the
            // list.
            file.insert("entry_task", {{"id", 1}, {"entry_id", 2}, {"type", 9}, {"description", "?"}, {"pos", 1}});
        }
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "Später speichern"}});
        RealWindow real;
        ovx::setFileChooser([&](const ovx::FileChoice &) { return exchange; });
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        real->form().actionExchangeReport->trigger();
        QCOMPARE(boxes.titles, QStringList{"Ergebnis der Synchronisation"});
        QVERIFY2(boxes.texts.first().contains("nicht importiert:\n\nBericht 002-AB: Der Bericht enthält einen Eintrag "
                                              "unbekannter Art (9) in der Tabelle entry_task.\n"),
                 qPrintable(boxes.texts.first()));
        QCOMPARE(real->document()->models().modelEntryAll()->rowCount(), 1);
    }

    // A report the diary cannot take as the file holds it (no valid date or time) is named in
    // the one result box with what it lacks or holds wrong, in the user's words; the database's
    // message appears nowhere, and the other reports come in.
    void reportWithoutValidValueSaysWhat_data()
    {
        // Each row puts one value into one column of the middle report. An empty value has to be
        // reported as missing, any other as invalid and quoted as it stands, so the message
        // differs between "hat kein Datum" and "hat kein gültiges Datum".
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("said");
        QTest::newRow("no date") << "inspection_date" << "" << "Der Bericht hat kein Datum.";
        // Has the right form but names a day that does not exist. A check of the pattern alone
        // would let it through.
        QTest::newRow("no such day") << "inspection_date" << "2016-02-30"
                                     << "Der Bericht hat kein gültiges Datum („2016-02-30“).";
        QTest::newRow("not a date") << "inspection_date" << "gestern" << "Der Bericht hat kein gültiges Datum („gestern“).";
        QTest::newRow("start time") << "inspection_time_from" << "25:00:00"
                                    << "Im Bericht ist die Angabe „Uhrzeit von“ ungültig („25:00:00“).";
        QTest::newRow("no end time") << "inspection_time_to" << "" << "Im Bericht fehlt die Angabe „Uhrzeit bis“.";
        QTest::newRow("measurement") << "env_time" << "8 Uhr"
                                     << "Im Bericht ist die Angabe „Uhrzeit der Messung“ ungültig („8 Uhr“).";
    }
    void reportWithoutValidValueSaysWhat()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, said);
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString exchange = folderOutsideTemp() + "/diary.2016-05-04T10-22-33.qkz";
        {
            ExchangeFile file(exchange, "diary.qk2", Creation);
            // Three reports are written, of which the second gets the bad value. The first and the
            // third show that the run goes on both before and after a refused report.
            for (int i = 1; i <= 3; ++i)
                file.addReport(i, QString("01%1").arg(i), QDate(2016, 5, i), QTime(8, 0), "CD",
                               QDateTime(QDate(2016, 5, 4), QTime(7, i)));
            // The bad value is written by SQL afterwards, because addReport() takes QDate and
            // QTime, which cannot carry a text such as "gestern". A column name cannot be bound to
            // a placeholder, so it is put into the statement, while the value is bound.
            QSqlQuery update(file.db());
            QVERIFY(update.prepare(QString("UPDATE entry SET %1 = ? WHERE id = 2").arg(field)));
            update.addBindValue(value);
            QVERIFY(update.exec());
        }
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "Später speichern"}});
        RealWindow real;
        ovx::setFileChooser([&](const ovx::FileChoice &) { return exchange; });
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        real->form().actionExchangeReport->trigger();
        QCOMPARE(boxes.titles, QStringList{"Ergebnis der Synchronisation"});
        const QString text = boxes.texts.first();
        QVERIFY2(text.contains("nicht importiert:\n\nBericht 012-CD: " + said + "\n"), qPrintable(text));
        // The words belong to messages of the database. They are searched for without regard to
        // case, so "sql" in an error text would be found as well.
        for (const char *technical : {"constraint", "NOT NULL", "entry.", "SQL"})
            QVERIFY2(!text.contains(technical, Qt::CaseInsensitive), qPrintable(text));
        QVERIFY2(text.contains("Bericht 011-CD als Bericht 011-CD") && text.contains("Bericht 013-CD als Bericht 013-CD"),
                 qPrintable(text));
        // Reports 011 and 013 are in the list; the refused 012 must not leave a half-written row
        // behind.
        QCOMPARE(real->document()->models().modelEntryAll()->rowCount(), 2);
    }
};

// The exchange file's owner and the diary it reaches: invalid files, the lookup by exact file
// name, the questions for a file whose diary is on no list, and a new owning diary.
class TestExchangeEntries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
    }
    // Drops the chooser, whose captured variables end with the test.
    void cleanup() { ovx::setFileChooser({}); }

    void invalidFile_data()
    {
        // Each row builds a database from its own statements and gets a little further than the
        // first: no meta table, a table without the "database" key, and then owners that are not
        // the plain file name of a diary. All have to end in the same message.
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("no meta table") << QStringList{"CREATE TABLE plan (id INTEGER)"};
        const QString meta = "CREATE TABLE meta (key TEXT, value TEXT)";
        QTest::newRow("no database row") << QStringList{meta, "INSERT INTO meta VALUES ('fileversion', '0.2')"};
        QTest::newRow("empty owner") << QStringList{meta, "INSERT INTO meta VALUES ('database', '')"};
        // The owner decides which diary is looked for or created. A name with a folder, a drive or
        // ".." could lead out of the folder the user chooses, so the file is refused before any
        // question is asked.
        QTest::newRow("owner in a folder above") << QStringList{meta, "INSERT INTO meta VALUES ('database', '../diary.qk2')"};
        QTest::newRow("owner with a folder") << QStringList{meta, "INSERT INTO meta VALUES ('database', 'a/diary.qk2')"};
        QTest::newRow("owner with a drive") << QStringList{meta, "INSERT INTO meta VALUES ('database', 'C:diary.qk2')"};
        QTest::newRow("owner no diary") << QStringList{meta, "INSERT INTO meta VALUES ('database', 'diary.txt')"};
        QTest::newRow("owner only suffix") << QStringList{meta, "INSERT INTO meta VALUES ('database', '.qk2')"};
    }
    void invalidFile()
    {
        QFETCH(QStringList, statements);
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString file = ovxtest::freshDir() + "/x.qkz";
        QVERIFY(ovxtest::createSqliteFile(file, statements));
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        // Boxes from the opening of the diary do not count; the refusal must be the single box
        // that follows.
        recorded.asked.clear();
        real->exchangeCommands()->importExchangeFileDialog(file);
        QCOMPARE(recorded.titles(), QStringList{"Synchronisationsfehler"});
        QCOMPARE(recorded.texts(), QStringList{QString("Die Datei %1 kann nicht importiert werden, da sie keine gültige "
                                                    "Austauschdatei ist.")
                                                .arg(file)});
        QCOMPARE(real->documentPath(), diary.path());
    }

    void ownerNames_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("plain");
        // An accepted name has something in front of a lower-case ".qk2", does not begin with a
        // dot and contains no slash, backslash or drive. Further dots and blanks inside it are
        // allowed, as in "Bau.alt.qk2" and "Neubau Halle 3.qk2".
        QTest::newRow("plain") << "Bau.qk2" << true;
        QTest::newRow("two dots") << "Bau.alt.qk2" << true;
        QTest::newRow("blank") << "Neubau Halle 3.qk2" << true;
        QTest::newRow("upper suffix") << "Bau.QK2" << false;
        QTest::newRow("other suffix") << "Bau.qkz" << false;
        QTest::newRow("suffix only") << ".qk2" << false;
        QTest::newRow("hidden") << ".Bau.qk2" << false;
        QTest::newRow("folder") << "Projekte/Bau.qk2" << false;
        QTest::newRow("up") << "../Bau.qk2" << false;
        QTest::newRow("backslash") << "..\\Bau.qk2" << false;
        QTest::newRow("drive") << "C:Bau.qk2" << false;
        QTest::newRow("absolute") << "/tmp/Bau.qk2" << false;
    }
    void ownerNames()
    {
        QFETCH(QString, owner);
        QFETCH(bool, plain);
        QCOMPARE(kavIsPlainDiaryName(owner), plain);
    }

    void cloudNameRule_data()
    {
        // An accepted file name is the owner's name without ".qk2", a dot, the time stamp and
        // ".qkz", compared with regard to case. A file that differs in a single place belongs to
        // no import of this diary.
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("stamp") << "Bau.qk2" << "Bau.2016-05-04T08-09-10.qkz" << true;
        // The stamp is checked digit by digit and not as a date. Month 19, day 39 and hour 29 pass
        // because their first digits are within 1, 3 and 2. In the rows below, month 25, hour 38
        // and minute 69 fail on their first digit.
        QTest::newRow("first digits only bounded") << "Bau.qk2" << "Bau.2016-19-39T29-59-59.qkz" << true;
        QTest::newRow("case of the name") << "Bau.qk2" << "bau.2016-05-04T08-09-10.qkz" << false;
        QTest::newRow("case of the suffix") << "Bau.qk2" << "Bau.2016-05-04T08-09-10.QKZ" << false;
        QTest::newRow("length") << "Bau.qk2" << "Bau.2016-5-04T08-09-10.qkz" << false;
        QTest::newRow("separator") << "Bau.qk2" << "Bau_2016-05-04T08-09-10.qkz" << false;
        QTest::newRow("month") << "Bau.qk2" << "Bau.2016-25-04T08-09-10.qkz" << false;
        QTest::newRow("hour") << "Bau.qk2" << "Bau.2016-05-04T38-09-10.qkz" << false;
        QTest::newRow("minute") << "Bau.qk2" << "Bau.2016-05-04T08-69-10.qkz" << false;
        QTest::newRow("no T") << "Bau.qk2" << "Bau.2016-05-04x08-09-10.qkz" << false;
        QTest::newRow("other diary") << "Bau.qk2" << "Neu.2016-05-04T08-09-10.qkz" << false;
        QTest::newRow("two dots") << "Bau.alt.qk2" << "Bau.alt.2016-05-04T08-09-10.qkz" << true;
        // The base name ends at the last dot of the owner, so "Bau.alt.qk2" has the base
        // "Bau.alt". Cut at the first dot it would be "Bau", and the files of another diary would
        // be accepted.
        QTest::newRow("two dots, base cut") << "Bau.alt.qk2" << "Bau.2016-05-04T08-09-10.qkz" << false;
    }
    void cloudNameRule()
    {
        QFETCH(QString, owner);
        QFETCH(QString, file);
        QFETCH(bool, accepted);
        // The function takes the file first and the owner second, the reverse of the column order.
        // Swapping the two strings would still compile.
        QCOMPARE(kavIsCloudExchangeFileName(file, owner), accepted);
    }

    // The owner is found by its whole file name, the manual list before the automatic one; the
    // touched diary is saved and the owner opened after "Datei öffnen".
    void ownerOnAList()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        ovxtest::DiaryFixture otherFixture(QStringLiteral("other"));
        prepareDiary(otherFixture);
        // Closed first, so that a finished file is copied. The copy gets another name because the
        // diary open at the start must not itself be called "diary.qk2", the owner the exchange
        // file names.
        otherFixture.close();
        const QString otherPath = otherFixture.dir() + "/anderes.qk2";
        QVERIFY(QFile::copy(otherFixture.path(), otherPath));
        const QString exchange = writeExchangeFile(ovxtest::freshDir() + "/diary.2016-05-04T10-22-33.qkz", "011");
        auto *sync = new ListSync;
        // "Neudiary.qk2" and "olddiary.qk2" stand first in their lists and end in "diary.qk2". A
        // search by the end of the path would pick them. The automatic list also holds a true
        // match, so the test can tell which list wins.
        sync->automatic = QStringList{"/nirgends/Neudiary.qk2", "/nirgends/diary.qk2"};
        sync->manual = QStringList{"/woanders/olddiary.qk2", diary.path()};
        ovxtest::RecordedBoxes recorded;
        RealWindow real(
            [sync](ovxtest::FakeDocuments &documents) { documents.onCreateCloudSync = [sync]() { return sync; }; });
        sync->setHost(real->syncHost());
        QCOMPARE(real->exchangeCommands()->syncFileContaining("diary.qk2"), QString("/nirgends/diary.qk2"));
        QCOMPARE(real->exchangeCommands()->manualSyncFileContaining("diary.qk2"), diary.path());
        // A part of a file name must find nothing, although "iary.qk2" is contained in entries of
        // both lists.
        QCOMPARE(real->exchangeCommands()->manualSyncFileContaining("iary.qk2"), QString());
        QCOMPARE(real->openDocument(otherPath, false, true), ovx::OpenResult::Opened);
        recorded.asked.clear();
        // The first attempt declines to open the owner. The open diary has to stay, and the
        // question has to name the path from the manual list, not "/nirgends/diary.qk2".
        recorded.answerCustom(1);
        real->exchangeCommands()->importExchangeFileDialog(exchange);
        QCOMPARE(recorded.texts().first(), QString("Die gewählte Austauschdatei gehört zur Ostrand-Datei %1.\nSoll die "
                                                "Ostrand-Datei jetzt geöffnet werden, um die Austauschdatei zu "
                                                "importieren?")
                                            .arg(diary.path()));
        QCOMPARE(real->documentPath(), otherPath);
        recorded.asked.clear();
        // The second attempt agrees: answer 0 opens the owner, and the next one answers the result
        // box with a save at once while the exchange file is kept.
        recorded.answerCustom(0);
        recorded.answerCustom(0, false);
        real->exchangeCommands()->importExchangeFileDialog(exchange);
        QCOMPARE(recorded.titles(), QStringList({"Manuelle Synchronisation", "Ergebnis der Synchronisation"}));
        QCOMPARE(real->documentPath(), diary.path());
        real->closeDocument(false);
        QCOMPARE(storedNumbers(diary.path()), QStringList{"011"});
    }

    void missingData_data()
    {
        // Two independent flags give four rows. The text is the beginning of the warning; it is
        // empty when the file has both kinds of data, as no warning is due then.
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("companies");
        QTest::addColumn<QString>("text");
        QTest::newRow("neither") << false << false << "Die gewählte Austauschdatei enthält weder Firmendaten noch "
                                                       "Projektdaten.\n\n";
        QTest::newRow("no companies") << true << false << "Die gewählte Austauschdatei enthält keine Firmendaten.\n\n";
        QTest::newRow("no project") << false << true << "Die gewählte Austauschdatei enthält keine Projektdaten.\n\n";
        QTest::newRow("both") << true << true << QString();
    }
    void missingData()
    {
        QFETCH(bool, project);
        QFETCH(bool, companies);
        QFETCH(QString, text);
        // The owner "fremd.qk2" is on no list of synchronised diaries, so the command has to ask
        // where the file belongs.
        const QString path = ovxtest::freshDir() + "/fremd.2016-05-04T10-22-33.qkz";
        {
            ExchangeFile file(path, "fremd.qk2", Creation);
            if (project)
                file.addProject(1, "Halle");
            if (companies)
                file.addCompany(5, 2, "Maurer GmbH");
        }
        ovx::setFileChooser([](const ovx::FileChoice &) { return QString(); });
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        recorded.asked.clear();
        // Every question cancelled: nothing happens to the open document.
        real->exchangeCommands()->importExchangeFileDialog(path);
        const QString which = "Gehört dieser Import zu einem auf diesem Computer vorhandenen Ostrand?\nOder möchten Sie "
                              "ein mit der App erstelltes Ostrand erstmals importieren?";
        // A file with both kinds of data leads straight to the question which diary it belongs to.
        // Otherwise the warning comes first, and since it is cancelled here, it has to be the one
        // box shown.
        QCOMPARE(recorded.texts().first(), text.isEmpty() ? which : text + "Möchten Sie die Austauschdatei dennoch importieren?");
        if (!text.isEmpty())
            QCOMPARE(recorded.texts().size(), 1);
        QCOMPARE(recorded.titles().first(), QString("Manuelle Synchronisation"));
        // The window started with a new, unsaved diary. Cancelling must neither save it nor
        // replace it.
        QVERIFY(real->document()->isNew());
    }

    // "Neues Ostrand von App importieren" in an untouched new diary: saved under the owner's
    // name in the folder chosen (another one after a name taken), without the draft report and
    // the persons every new diary starts with, then the import.
    void newOwningDiary()
    {
        const QString path = ovxtest::freshDir() + "/Baustelle.2016-05-04T10-22-33.qkz";
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            file.addProject(1, "Halle");
            file.addCompany(5, 2, "Maurer GmbH");
            file.addReport(7, "007", QDate(2016, 5, 4), QTime(8, 0), "AB", QDateTime(QDate(2016, 5, 4), QTime(7, 0)));
        }
        const QString taken = ovxtest::freshDir("taken");
        // The content "alt" marks the file that is in the way. It is read again at the end to show
        // that the name conflict did not overwrite it.
        QVERIFY(ovxtest::writeFile(taken + "/Baustelle.qk2", "alt"));
        const QString folder = ovxtest::freshDir("target");
        // The chooser hands out the folders one after the other: first the one with the taken
        // name, then the free one. Once they are used up, it answers like a cancelled dialog, so a
        // further request cannot loop.
        QStringList folders{taken, folder};
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            return choice.kind == ovx::FileChoice::Folder && !folders.isEmpty() ? folders.takeFirst() : QString();
        });
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QVERIFY(real->document()->isNew());
        // A new diary starts with a draft report. This has to hold before the import, or its
        // absence at the end would prove nothing.
        QVERIFY(real->document()->models().modelEntryAll()->rowCount() > 0);
        recorded.asked.clear();
        // The answers in the order of the boxes: a new diary from the app, Ok to the hint before
        // the folder is chosen, another folder after the taken name, and the result with a save at
        // once and the file kept. The box titled "Synchronisation" comes after these and has no
        // queued answer.
        recorded.answerCustom(1);
        recorded.answer(ovx::BoxButton::Ok);
        recorded.answerCustom(1);
        recorded.answerCustom(0, false);
        real->exchangeCommands()->importExchangeFileDialog(path);
        // The new diary is exchanged by hand from now on: its changed master data are offered.
        QCOMPARE(recorded.titles(), QStringList({"Manuelle Synchronisation", "Manuelle Synchronisation",
                                              "Manuelle Synchronisation", "Ergebnis der Synchronisation",
                                              "Synchronisation"}));
        QCOMPARE(recorded.texts().at(2), QString("Die Datei Baustelle.qk2 existiert bereits in dem gewählten Ordner.\n"));
        const QString diary = folder + "/Baustelle.qk2";
        QCOMPARE(real->documentPath(), diary);
        QCOMPARE(ovxtest::readFile(taken + "/Baustelle.qk2"), QByteArray("alt"));
        real->closeDocument(false);
        QCOMPARE(storedNumbers(diary), QStringList{"007"});
        // Companies of category 1 are the persons a new diary starts with; none may remain.
        // Category 2 holds just the company from the file, so the master data are those of the
        // app's diary alone.
        QCOMPARE(ovxtest::queryColumn(diary, "SELECT count(*) FROM company WHERE category = 1"), QStringList{"0"});
        QCOMPARE(ovxtest::queryColumn(diary, "SELECT company FROM company WHERE category = 2"),
                 QStringList{"Maurer GmbH"});
    }
};

// "Einstellungen sichern/laden" of the real main window: the dialog saves, reports a file it
// cannot write and stays open, and loads a file after the confirmation.
class TestSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init() { ovxtest::clearSettings(); }
    void cleanup()
    {
        ovx::setFileChooser({});
        // The runner, like the chooser, captures local variables of a test by reference and must
        // not outlive it.
        ovx::setDialogRunner({});
        // wordListsAndACutFile() registers its window here, and that window is destroyed when the
        // test returns. Without the reset a dangling pointer would stay behind for the next test.
        kavSetMainWindow(nullptr);
    }

    void saveAndLoad()
    {
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QAction *action = real->form().actionExportImportSettings;
        QVERIFY(action->isEnabled());
        QVERIFY(real->form().menuSettings->actions().contains(action));
        // The option and the path chosen are changed between the calls. The lambdas below capture
        // them by reference, so one runner and one chooser serve all the steps.
        QString option;
        QList<int> results;
        QStringList titles;
        // Takes the place of the dialog's own event loop: it selects the option, presses OK and
        // reads the result. A dialog that stays open has not set a result, which is then 0, the
        // same as Rejected. That is how the checks below recognise a dialog that did not close.
        ovx::setDialogRunner([&](QDialog *dialog) {
            titles << dialog->windowTitle();
            dialog->findChild<QRadioButton *>(option)->setChecked(true);
            dialog->findChild<QPushButton *>("pushButtonOk")->click();
            results << dialog->result();
            return dialog->result();
        });
        QString chosen;
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            // The caption goes into the same list as the dialog title, so the comparison below
            // also shows that the dialog came first and the file was asked for after OK.
            titles << choice.caption + " " + choice.filter;
            return chosen;
        });
        QSettings().setValue(KavKeys::ImageSize, 1400);
        const QString dir = ovxtest::freshDir();
        chosen = dir + "/meine.sxf";
        option = "radioButtonSave";
        action->trigger();
        QCOMPARE(titles, QStringList({"Einstellungen speichern/laden",
                                      "Einstellungen speichern Settings Exchange Files (*.sxf)"}));
        QCOMPARE(results, QList<int>{QDialog::Accepted});
        // The file holds a token on one line and its value on the next. The tests with damaged
        // files further down rely on this layout.
        QVERIFY(ovxtest::readFile(chosen).contains("$KAV$ImageSize\n1400\n"));

        // The folder "fehlt" does not exist, so the file cannot be created. The dialog has to
        // report that and stay open for another try.
        chosen = dir + "/fehlt/meine.sxf";
        action->trigger();
        QCOMPARE(results.last(), int(QDialog::Rejected));
        QCOMPARE(recorded.texts(), QStringList{QString("Die Datei %1 konnte nicht geschrieben werden.").arg(chosen)});

        // The setting is moved away from the saved 1400, so that a load that works and one that is
        // cancelled can be told apart.
        QSettings().setValue(KavKeys::ImageSize, 600);
        recorded.asked.clear();
        chosen = dir + "/meine.sxf";
        option = "radioButtonLoad";
        // The first load is cancelled at the confirmation: the value stays 600 and the dialog
        // stays open. The same load confirmed with Ok then brings back 1400.
        recorded.answer(ovx::BoxButton::Cancel);
        action->trigger();
        QCOMPARE(results.last(), int(QDialog::Rejected));
        QCOMPARE(QSettings().value(KavKeys::ImageSize).toInt(), 600);
        recorded.answer(ovx::BoxButton::Ok);
        action->trigger();
        QCOMPARE(results.last(), int(QDialog::Accepted));
        QCOMPARE(recorded.titles(), QStringList({"Einstellungen laden", "Einstellungen laden"}));
        QCOMPARE(QSettings().value(KavKeys::ImageSize).toInt(), 1400);
    }

    // Computer B loads the settings file of computer A through the window's command. A load
    // makes each word list the union of both without doubles, a restore takes A's lists; a file
    // cut short (as "head -n" leaves it) says where it ends and changes no setting at all, and
    // a restore deletes no list before the file was read whole.
    void wordListsAndACutFile_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("cut");
        QTest::newRow("load") << "radioButtonLoad" << false;
        QTest::newRow("load, cut") << "radioButtonLoad" << true;
        QTest::newRow("restore") << "radioButtonRestore" << false;
        QTest::newRow("restore, cut") << "radioButtonRestore" << true;
    }
    void wordListsAndACutFile()
    {
        QFETCH(QString, option);
        QFETCH(bool, cut);
        // The number in the group name is the language the list belongs to: 42 is set as the
        // language of computer A below, 31 as that of computer B.
        const QString site = QStringLiteral("completer_42/Baumaßnahmen/Ort");
        const QString unit = QStringLiteral("completer_42/Baustoffe/Einheit");
        const auto setList = [](const QString &group, const QStringList &words) {
            QSettings settings;
            settings.beginGroup(group);
            writeCompleterValues(settings, words);
        };
        const auto list = [](const QString &group) {
            QSettings settings;
            settings.beginGroup(group);
            return readCompleterValues(settings);
        };
        // Computer A: German with the factory lists, its own list of places, more backups.
        {
            QSettings settings;
            settings.setValue("language", 42);
            settings.setValue(KavKeys::NumberOfBackups, 9);
            settings.setValue(KavKeys::ImageSize, 1600);
        }
        // Runs after the language has been stored and before the own list of places is written. In
        // the other order the factory list could take the place of the three words of A.
        initDefaultCompleterLists(false);
        setList(site, {"Beton", "Stahl", "Schalung"});
        const QString dir = ovxtest::freshDir();
        const QString fileA = dir + "/A.sxf";
        QVERIFY(writeSettingsExchangeFile(fileA));
        // Kept in memory because the settings are cleared for computer B below, and the
        // comparisons at the end still need the units of A.
        const QStringList unitsOfA = list(unit);
        QVERIFY(unitsOfA.contains("m³"));
        QString chosen = fileA;
        int missingLine = 0;
        if (cut) {
            // Cut after the list of places, inside the word lists.
            QStringList lines = QString::fromUtf8(ovxtest::readFile(fileA)).split('\n');
            // A stored value takes three lines: key, type and value. So the entry for the list's
            // size ends at size + 2, and the next key stands at size + 3.
            const int size = lines.indexOf(site + "/values/size");
            QVERIFY(size > 0);
            QVERIFY(lines.value(size + 3).startsWith("completer_42/Baustoffe/"));
            lines = lines.mid(0, size + 4);
            missingLine = lines.size() + 1;
            chosen = dir + "/A-cut.sxf";
            QVERIFY(ovxtest::writeFile(chosen, lines.join('\n').toUtf8() + "\n"));
        }

        // Computer B: English, its own lists.
        ovxtest::clearSettings();
        {
            QSettings settings;
            settings.setValue("language", 31);
            settings.setValue(KavKeys::NumberOfBackups, 4);
            settings.setValue(KavKeys::ImageSize, 1000);
        }
        // Contains the three words of A behind three of its own. A union without doubles therefore
        // leaves this list as it is, in the order of B.
        setList(site, {"Holz", "Ziegel", "Estrich", "Beton", "Stahl", "Schalung"});
        // "m³" is in the lists of both computers, so the union must keep it once.
        setList(unit, {"Sack", "m³"});
        // A list in a language for which A has none of this name. A load has to leave it alone,
        // while a restore has to remove it.
        setList("completer_111/Obras/Lugar", {"uno"});
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
        // Collects all keys with their values. Comparing two such maps finds changed values as
        // well as keys that were added or removed.
        const auto snapshot = [] {
            QSettings settings;
            QMap<QString, QString> all;
            for (const QString &key : settings.allKeys())
                all.insert(key, settings.value(key).toString());
            return all;
        };
        RealWindow real;
        // A word list of the window, registered as kavdesk runs it, shows what a load brings.
        kavSetMainWindow(real.window.get());
        // The word list starts out empty, because B runs in language 31 while its places are
        // stored under 42. After the load the language is 42, and the list has to show the loaded
        // places without being built anew.
        auto *places = new KAVCompleter(3, "Baumaßnahmen", 3, "Ort", 5, real.window.get());
        QVERIFY(places->entries().isEmpty());
        // Taken after the window and the word list were built, so that settings they may write
        // themselves are not mistaken for changes made by the load.
        const QMap<QString, QString> before = snapshot();
        ovx::setDialogRunner([&](QDialog *dialog) {
            dialog->findChild<QRadioButton *>(option)->setChecked(true);
            QTest::mouseClick(dialog->findChild<QPushButton *>("pushButtonOk"), Qt::LeftButton);
            return dialog->result();
        });
        ovx::setFileChooser([&](const ovx::FileChoice &) { return chosen; });
        {
            ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "OK"}});
            real->form().actionExportImportSettings->trigger();
            // The confirmation appears in each case; a cut file adds the message with the line in
            // which it ends.
            QCOMPARE(boxes.texts.size(), cut ? 2 : 1);
            if (cut)
                QCOMPARE(boxes.texts.last(), QString("Die Einstellungen wurden nicht geladen: unerwartetes Dateiende in Zeile %1.").arg(missingLine));
        }
        // For a cut file the comparison of the snapshots is the whole check. It covers the restore
        // too: had the lists been deleted before the file was read to its end, keys would be
        // missing here.
        if (cut) {
            QCOMPARE(snapshot(), before);
            return;
        }
        QSettings settings;
        QCOMPARE(settings.value("language").toInt(), 42);
        QCOMPARE(settings.value(KavKeys::NumberOfBackups).toInt(), 9);
        QCOMPARE(places->entries(), list(site));
        if (option == "radioButtonLoad") {
            // The order of B is kept, and the words of A, all of them known already, add nothing.
            QCOMPARE(list(site), QStringList({"Holz", "Ziegel", "Estrich", "Beton", "Stahl", "Schalung"}));
            // The units of B come first, then those of A without "m³". The pattern excludes
            // exactly that entry; a longer unit that merely begins with "m³" would stay in.
            QCOMPARE(list(unit), QStringList({"Sack", "m³"}) + QStringList(unitsOfA).filter(QRegularExpression("^(?!m³$)")));
            QCOMPARE(list("completer_111/Obras/Lugar"), QStringList{"uno"});
        } else {
            QCOMPARE(list(site), QStringList({"Beton", "Stahl", "Schalung"}));
            QCOMPARE(list(unit), unitsOfA);
            // With a restore, a list that A does not have must vanish entirely, down to its size
            // entry.
            QVERIFY(!settings.contains("completer_111/Obras/Lugar/values/size"));
        }
    }

    // A settings file cut short after any of its lines, or with one damaged value, loaded or
    // restored through the window's command: one message says what is wrong in which line, the
    // dialog stays open, and not one setting of this computer changes.
    void cutOrDamagedFileChangesNothing_data()
    {
        // The line is named by a token or key, with "+n" for the n-th line after it; without "+n"
        // the line directly after it is meant. A "!" at the end of the damaged value stands for a
        // file that ends inside that value.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("line");    // the line of the written file to damage; empty: cut it short
        QTest::addColumn<QString>("damaged"); // what the line becomes
        QTest::addColumn<QString>("expected");
        // Each damage is tried with a load and with a restore, since both have to check the whole
        // file before they change a setting.
        for (const char *option : {"radioButtonLoad", "radioButtonRestore"}) {
            // The comparison goes through QByteArray to compare the characters. Comparing two char
            // pointers would compare their addresses.
            const QString kind = option == QByteArray("radioButtonLoad") ? "load, " : "restore, ";
            QTest::newRow(qPrintable(kind + "cut at every line")) << option << QString() << QString() << QString();
            QTest::newRow(qPrintable(kind + "language cut inside its value"))
                << option << "$KAV$Language" << "4!" << "einer der Sprachcodes 31, 42, 51, 53, 54, 55, 111";
            QTest::newRow(qPrintable(kind + "language unknown"))
                << option << "$KAV$Language" << "37" << "einer der Sprachcodes 31, 42, 51, 53, 54, 55, 111";
            QTest::newRow(qPrintable(kind + "backups no number"))
                << option << "$KAV$NumberOfBackups" << "neun" << "eine ganze Zahl von 0 bis 25";
            QTest::newRow(qPrintable(kind + "image size out of range"))
                << option << "$KAV$ImageSize" << "16000" << "eine ganze Zahl von 300 bis 5000";
            QTest::newRow(qPrintable(kind + "margin below zero"))
                << option << "$KAV$PrintSettings+5" << "-1" << "eine ganze Zahl von 0 bis 70";
            QTest::newRow(qPrintable(kind + "tips no truth value"))
                << option << "$KAV$TipSetting" << "ja" << "„true“ oder „false“";
            QTest::newRow(qPrintable(kind + "bad date"))
                << option << "$KAV$TOK_PrintoutTableSettings+7" << "2021-13-01"
                << "ein Datum in der Form JJJJ-MM-TT oder eine leere Zeile";
            // The line after a key holds the type and the one after that the value. This row
            // damages the type with "+1"; the next one damages the number with "+2".
            QTest::newRow(qPrintable(kind + "type word corrupt"))
                << option << "completer_42/Baumaßnahmen/Ort/values/2/centry+1" << "QStrnig"
                << "einer der Datentypen int, qlonglong, QString, bool";
            QTest::newRow(qPrintable(kind + "word-list number corrupt"))
                << option << "completer_42/Baumaßnahmen/Ort/values/size+2" << "3x" << "eine ganze Zahl";
            // The count is bounded by the largest int, and the expected text is built from that
            // limit instead of a number typed in.
            QTest::newRow(qPrintable(kind + "print-text count corrupt"))
                << option << "printTexts_42+3" << "zwei"
                << "eine ganze Zahl von 0 bis " + QString::number(std::numeric_limits<int>::max());
            QTest::newRow(qPrintable(kind + "company field unknown"))
                << option << "$KAV$TOK_CompanyFormatSettings+1" << "firma"
                << "einer der Feldnamen empty, type, firstname, lastname, company, street, plz, city, telephone, "
                   "telefax, mobile, email";
        }
    }
    void cutOrDamagedFileChangesNothing()
    {
        QFETCH(QString, option);
        QFETCH(QString, line);
        QFETCH(QString, damaged);
        QFETCH(QString, expected);
        const QString site = QStringLiteral("completer_42/Baumaßnahmen/Ort");
        // Computer A: German, nine backups, a list of places, its own print texts.
        {
            QSettings settings;
            settings.setValue("language", 42);
            settings.setValue(KavKeys::NumberOfBackups, 9);
            settings.setValue(KavKeys::ImageSize, 1600);
            settings.setValue("tips/showTipsOnStart", true);
            settings.setValue("MangelPrintDialog/toDate", QDate(2021, 12, 31));
            settings.beginGroup(site);
            writeCompleterValues(settings, {"Beton", "Stahl", "Schalung"});
            settings.endGroup();
            settings.beginGroup("printTexts_42");
            settings.setValue("version", 3);
            settings.beginWriteArray("values");
            settings.setArrayIndex(0);
            settings.setValue("centry", "Bauherr");
            settings.setValue("transEntry", "Auftraggeber");
            settings.setArrayIndex(1);
            settings.setValue("centry", "Wetter");
            // A value with a line break, put into a file that is read line by line. It makes sure
            // that such an entry is among the places where the file is cut.
            settings.setValue("transEntry", "Witterung\nam Morgen");
            settings.endArray();
            settings.endGroup();
        }
        const QString dir = ovxtest::freshDir();
        const QString fileA = dir + "/A.sxf";
        QVERIFY(writeSettingsExchangeFile(fileA));
        QStringList lines = QString::fromUtf8(ovxtest::readFile(fileA)).split('\n');
        // The file ends with a line break, so splitting it leaves an empty last element. It is
        // checked and removed, which makes the number of elements equal to the number of lines.
        QCOMPARE(lines.takeLast(), QString());

        // Computer B: English, four backups, its own lists and print texts.
        ovxtest::clearSettings();
        {
            QSettings settings;
            settings.setValue("language", 31);
            settings.setValue(KavKeys::NumberOfBackups, 4);
            settings.beginGroup(site);
            writeCompleterValues(settings, {"Holz", "Ziegel"});
            settings.endGroup();
            settings.setValue("printTexts_42/version", 1);
            // Written in the layout that QSettings uses for arrays: entries count from 1, and
            // "values/size" holds their number.
            settings.setValue("printTexts_42/values/1/centry", "Bauherr");
            settings.setValue("printTexts_42/values/size", 1);
        }
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
        const auto snapshot = [] {
            QSettings settings;
            settings.sync();
            QMap<QString, QString> all;
            for (const QString &key : settings.allKeys())
                all.insert(key, settings.value(key).toString());
            return all;
        };
        RealWindow real;
        const QMap<QString, QString> before = snapshot();
        // Guards the comparison itself: two empty snapshots would be equal as well and would prove
        // nothing.
        QVERIFY(before.contains(site + "/values/size"));
        QList<int> results;
        ovx::setDialogRunner([&](QDialog *dialog) {
            dialog->findChild<QRadioButton *>(option)->setChecked(true);
            QTest::mouseClick(dialog->findChild<QPushButton *>("pushButtonOk"), Qt::LeftButton);
            results << dialog->result();
            return dialog->result();
        });
        QString chosen = dir + "/B.sxf";
        ovx::setFileChooser([&](const ovx::FileChoice &) { return chosen; });
        // Runs one load of the given content and returns an empty string if all went as it should,
        // else what was wrong. It returns text because QVERIFY leaves a function with a plain
        // return and cannot be used in one that has a result. It checks for two boxes, the
        // confirmation and the error, then that the dialog stayed open, then that no setting
        // changed.
        const auto loadAndSee = [&](const QByteArray &content, const QString &message) {
            if (!ovxtest::writeFile(chosen, content))
                return QStringLiteral("not written");
            ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "OK"}, {ovxtest::RealBoxes::Click, "OK"}});
            real->form().actionExportImportSettings->trigger();
            if (boxes.texts.size() != 2 || boxes.texts.last() != message || boxes.titles.last() != "Fehler")
                return QStringLiteral("boxes: %1").arg(boxes.texts.join(" | "));
            if (results.last() != QDialog::Rejected)
                return QStringLiteral("the dialog closed");
            if (snapshot() != before)
                return QStringLiteral("settings changed");
            return QString();
        };

        if (line.isEmpty()) {
            // The tokens that begin a section. If the first missing line is one of them, the file
            // ends cleanly between two sections, and the message has to name the missing section
            // instead of an unexpected end.
            const QStringList sections{"$KAV$TOK_ExportCompanylistSettings", "$KAV$TOK_PrintoutTableSettings",
                                       "$KAV$TOK_SelectedCompanies",         "$KAV$NumberOfBackups",
                                       "$KAV$FileSize4Warning",              "$KAV$ImageSize",
                                       "$KAV$SketchSize",                    "$KAV$TipSetting",
                                       "$KAV$TOK_PhotoalbumUploadSettings",  "$KAV$Language",
                                       "$KAV$PrintSettings",                 "$KAV$UserTexts",
                                       "$KAV$CompleterTexts",                "$KAV$TOK_CompanyFormatSettings"};
            // The last line is a value, so even a file short of this one line is incomplete and
            // has to be refused.
            QCOMPARE(lines.last(), QString("false"));
            // As "head -n" leaves it: the first lines, each with its line end.
            for (int kept = 0; kept < lines.size(); ++kept) {
                const QString nextLine = lines.at(kept);
                const QString message =
                    kept == 0 ? QString("Die Einstellungen wurden nicht geladen: die Datei ist leer.")
                    : sections.contains(nextLine)
                        ? QString("Die Einstellungen wurden nicht geladen: der Abschnitt „%1“ fehlt, die Datei "
                                  "endet nach Zeile %2.")
                              .arg(nextLine)
                              .arg(kept)
                        : QString("Die Einstellungen wurden nicht geladen: unerwartetes Dateiende in Zeile %1.").arg(kept + 1);
                // join() puts line breaks between the lines only, so the last one is added by
                // hand. Nothing kept means an empty file without even a line break, which has a
                // message of its own.
                const QByteArray content = kept == 0 ? QByteArray() : lines.mid(0, kept).join('\n').toUtf8() + '\n';
                const QString seen = loadAndSee(content, message);
                QVERIFY2(seen.isEmpty(), qPrintable(QString("cut after line %1: %2").arg(kept).arg(seen)));
            }
            // The whole file loads.
            ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "OK"}});
            // The counter-check: the complete file loads with the confirmation as its one box.
            // Without it, a loader that refuses everything would pass the loop above.
            QVERIFY(ovxtest::writeFile(chosen, ovxtest::readFile(fileA)));
            real->form().actionExportImportSettings->trigger();
            QCOMPARE(boxes.texts.size(), 1);
            QCOMPARE(results.last(), int(QDialog::Accepted));
            QSettings settings;
            QCOMPARE(settings.value("language").toInt(), 42);
            QCOMPARE(settings.value(KavKeys::NumberOfBackups).toInt(), 9);
            return;
        }

        // The line named (a token or key, "+n" the n-th line after it) and the value after it.
        const QString name = line.section('+', 0, 0);
        // Finds the first line that equals the name exactly; a key that merely begins with it does
        // not count.
        const int at = lines.indexOf(name);
        QVERIFY2(at >= 0, qPrintable(name));
        const int target = at + (line.contains('+') ? line.section('+', 1).toInt() : 1);
        QStringList damagedLines = lines;
        QByteArray content;
        if (damaged.endsWith('!')) {
            // Cut inside the value: the file ends there, without a line end.
            damagedLines = lines.mid(0, target + 1);
            // The "!" is a mark for the test and not part of the value: "4!" leaves a file whose
            // last characters are "4", a language number cut in half. It is also taken off the
            // value itself, because the message has to quote "4".
            damagedLines.last() = damaged.chopped(1);
            content = damagedLines.join('\n').toUtf8();
            damaged.chop(1);
        } else {
            damagedLines[target] = damaged;
            content = damagedLines.join('\n').toUtf8() + '\n';
        }
        const QString message = QString("Die Einstellungen wurden nicht geladen: Zeile %1 enthält „%2“, erwartet wird %3.")
                                    .arg(target + 1)
                                    .arg(damaged, expected);
        const QString seen = loadAndSee(content, message);
        QVERIFY2(seen.isEmpty(), qPrintable(seen));
    }
};

// Registers the three test classes of this file. They are declared in a source file and not in a
// header, so the generated moc code has to be included at the end, after the classes.
OVX_TEST_CLASS(TestExchangeCommands)
OVX_TEST_CLASS(TestSettingsDialog)
OVX_TEST_CLASS(TestExchangeEntries)
#include "tst_exchangecommands.moc"
