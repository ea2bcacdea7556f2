// Finishing, deleting and copying reports, and the report commands reached from the main
// window with the report form's own commands.
#include "signallog.h"
#include "actionnamed.h"
#include "documentresults.h"
#include "entryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavdocumentadapter.h"
#include "kaveditorwiring.h"
#include "kaventrylistwidget.h"
#include "kaventrywidget.h"
#include "kavmainwindow.h"
#include "kavreportcommands.h"
#include "kavoutputcommands.h"
#include "fakeservices.h"
#include "fixtures.h"
#include "ovxdocfiles.h"
#include "kavtableview.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "reportactionsfixture.h"
#include "recordedboxes.h"
#include "windowdiary.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>

using namespace editortest;

namespace {
// The opening shared by all variants of the question. The sentence about the dictation, if there
// is one, and " Fortsetzen?" are appended to it.
const QString FinishFirst =
    QStringLiteral("Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.");
// Both markers are negative so that they cannot collide with a recording status; the test inserts
// an audio row only for values from 0 up.
constexpr int NoDictation = -1;
// The report refers to audio 5, but no such row exists.
constexpr int MissingDictation = -2;
} // namespace

// These tests click the form's finish button with the answers already queued in RecordedBoxes,
// then read the result back through SQL. Finishing touches two tables, the report's row in entry
// and its dictation in audio, so both are checked after success, refusal and failure.
class TestFinishingReports : public EntryTestCase
{
    Q_OBJECT
private slots:
    void finishQuestion_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("no dictation") << NoDictation << "";
        QTest::newRow("pending") << 1
                                 << "\nDer Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim "
                                    "Abschließen des Berichts gelöscht.";
        QTest::newRow("completed") << 2
                                   << "\nDer Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim "
                                      "Abschließen des Berichts gelöscht.";
        // A status other than 1 or 2 gets the neutral sentence without an adjective, and so does a
        // reference whose audio row is missing.
        QTest::newRow("other status") << 0
                                      << "\nDer Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des "
                                         "Berichts gelöscht.";
        QTest::newRow("no dictation row") << MissingDictation
                                          << "\nDer Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen "
                                             "des Berichts gelöscht.";
    }
    // The question names the dictation by its status; Yes removes the dictation and leaves the
    // report finished and read-only.
    void finishQuestion()
    {
        QFETCH(int, status);
        QFETCH(QString, sentence);
        ovxtest::RecordedBoxes recorded;
        installReportActions();
        // A reference of 0 means that the report has no dictation. All other rows point to audio
        // 5, whether or not that row is inserted next.
        EntryFixture f(true, {{"progress_audio_id", status == NoDictation ? 0 : 5}});
        if (status >= 0)
            f.diary.insert("audio", {{"id", 5}, {"recording", QByteArray("RIFF")}, {"recording_status", status}});
        f.form->actionToFirst();
        // Set in the model but not submitted, so finding "Sonne" in the file after the answer No
        // proves that the button writes pending edits before it asks.
        f.reports()->setValueAt(0, "env_weather1", "Sonne");
        auto *finish = f.widget<QPushButton>("pushButtonFinish");
        QVERIFY(finish->isEnabled());

        // The answer is queued before the click because the box opens and is answered inside
        // click().
        recorded.answer(ovx::BoxButton::No);
        finish->click();
        QCOMPARE(recorded.titles(), QStringList{"Bericht abschließen"});
        QCOMPARE(recorded.texts(), QStringList{FinishFirst + sentence + " Fortsetzen?"});
        // The pending edit was written before the question; No changes nothing more.
        QCOMPARE(f.stored(Report1, "env_weather1").toString(), QStringLiteral("Sonne"));
        QCOMPARE(f.stored(Report1, "locked").toInt(), 0);
        QCOMPARE(f.diary.scalar("SELECT count(*) FROM audio").toInt(), status >= 0 ? 1 : 0);

        // The first click already wrote the weather, so the mark is reset to show that finishing
        // itself changes the document.
        f.doc->changes().clear();
        recorded.answer(ovx::BoxButton::Yes);
        finish->click();
        QCOMPARE(f.stored(Report1, "locked").toInt(), 1);
        QCOMPARE(f.stored(Report1, "number").toString(), QStringLiteral("001"));
        // The reference has to go together with the audio row; a report still pointing to 5 would
        // name a dictation that no longer exists.
        QCOMPARE(f.stored(Report1, "progress_audio_id").toInt(), 0);
        QCOMPARE(f.diary.scalar("SELECT count(*) FROM audio").toInt(), 0);
        QCOMPARE(f.form->currentEntryId(), Report1);
        QVERIFY(!finish->isEnabled());
        QVERIFY(!f.widget<QWidget>("entrydataProgress")->isEnabled());
        QVERIFY(f.doc->changes().isChanged());
    }

    // Deleting the dictation and locking happen in the document's bracket or not at all: a
    // refused BEGIN or a refused lock leaves the draft with its dictation.
    void finishingIsAtomic_data()
    {
        QTest::addColumn<bool>("beginRefused");
        QTest::newRow("transaction refused") << true;
        QTest::newRow("lock refused") << false;
    }
    void finishingIsAtomic()
    {
        QFETCH(bool, beginRefused);
        ovxtest::RecordedBoxes recorded;
        installReportActions();
        EntryFixture f(true, {{"progress_audio_id", 5}});
        f.diary.insert("audio", {{"id", 5}, {"recording", QByteArray("RIFF")}, {"recording_status", 2}});
        // SQLite does not nest transactions, so a BEGIN left open here makes the document's own
        // BEGIN fail before anything is deleted. The trigger instead lets the bracket start and
        // refuses the update of locked, so a dictation already deleted has to come back through
        // the rollback.
        if (beginRefused)
            QVERIFY(f.diary.exec("BEGIN"));
        else
            QVERIFY(f.diary.exec("CREATE TRIGGER refuse BEFORE UPDATE OF locked ON entry "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        f.form->actionToFirst();
        recorded.answer(ovx::BoxButton::Yes);
        f.widget<QPushButton>("pushButtonFinish")->click();
        QCOMPARE(recorded.titles().first(), QStringLiteral("Bericht abschließen"));
        // Two boxes: the question, then the error. The error text differs by case, as only the
        // trigger supplies the word "refused".
        QCOMPARE(recorded.asked.size(), 2);
        QVERIFY(recorded.texts().last().contains(beginRefused ? "nicht in die Datei geschrieben" : "refused"));
        QCOMPARE(f.doc->transactions().depth(), 0);
        QCOMPARE(f.stored(Report1, "locked").toInt(), 0);
        QCOMPARE(f.stored(Report1, "progress_audio_id").toInt(), 5);
        QCOMPARE(f.diary.scalar("SELECT count(*) FROM audio").toInt(), 1);
        QCOMPARE(f.form->currentEntryId(), Report1);
        // The button has to stay usable, since the report is still a draft and the user may try
        // again.
        QVERIFY(f.widget<QPushButton>("pushButtonFinish")->isEnabled());
    }

    // A status that cannot be read is reported; the question still comes.
    void unreadableDictationStatus()
    {
        ovxtest::RecordedBoxes recorded;
        installReportActions();
        EntryFixture f(true, {{"progress_audio_id", 5}});
        // Without the table the query for the status fails outright, unlike a missing row, which
        // merely finds nothing.
        QVERIFY(f.diary.exec("DROP TABLE audio"));
        f.form->actionToFirst();
        // Forgets boxes that may have come up while the report was being shown, so the titles
        // below belong to the click alone.
        recorded.asked.clear();
        // Answers are used in the order they are queued: Ok closes the database error, No declines
        // the question that follows it.
        recorded.answer(ovx::BoxButton::Ok);
        recorded.answer(ovx::BoxButton::No);
        f.widget<QPushButton>("pushButtonFinish")->click();
        QCOMPARE(recorded.titles(), (QStringList{"Datenbankfehler", "Bericht abschließen"}));
        QVERIFY(recorded.asked.first().window == nullptr);
        QVERIFY(recorded.texts().last().contains("enthält ein Diktat."));
        QCOMPARE(f.stored(Report1, "locked").toInt(), 0);
    }
};

// Deleting and copying both change which rows exist, so the tests check more than the stored data:
// which report the form shows next, which row it passes to the list through listRowSelected, and
// that showUserIds is sent once.
class TestDeletingCopying : public EntryTestCase
{
    Q_OBJECT
private slots:
    // Row 2 holds the finished report. A single information box appears in place of the question,
    // and the count of three entries shows that nothing was deleted.
    void finishedReportStays()
    {
        ovxtest::RecordedBoxes recorded;
        installReportActions();
        EntryFixture f;
        f.form->actionGoto(2);
        f.form->actionDelete();
        QCOMPARE(recorded.asked.size(), 1);
        const ovx::Message &box = recorded.asked.first();
        QCOMPARE(box.title, QStringLiteral("Bericht löschen"));
        QCOMPARE(box.text, QStringLiteral("Sie können einen abgeschlossenen Bericht nicht löschen!"));
        QCOMPARE(box.icon, ovx::BoxIcon::Information);
        QCOMPARE(box.windowIcon, QStringLiteral(":/KAVMainWindow/Resources/5 Baubericht/03-baubericht-löschen.ico"));
        QVERIFY(!QIcon(box.windowIcon).isNull());
        QCOMPARE(f.diary.scalar("SELECT count(*) FROM entry").toInt(), 3);
        QCOMPARE(f.form->currentEntryId(), Finished);
    }

    // Besides the entry itself, the two workforce rows belonging to it are counted, because a
    // deletion that began with the dependent rows would show there first.
    void declined()
    {
        ovxtest::RecordedBoxes recorded;
        installReportActions();
        EntryFixture f;
        f.form->actionToFirst();
        recorded.answer(ovx::BoxButton::No);
        f.form->actionDelete();
        QCOMPARE(recorded.texts(), QStringList{"Möchten Sie den Bericht wirklich löschen?"});
        QCOMPARE(recorded.asked.first().buttons, ovx::BoxButton::Yes | ovx::BoxButton::No);
        QCOMPARE(f.diary.scalar("SELECT count(*) FROM entry").toInt(), 3);
        QCOMPARE(f.diary.scalar("SELECT count(*) FROM entry_workforce WHERE entry_id = 10").toInt(), 2);
    }

    void deleteGoesToTheNeighbour_data()
    {
        QTest::addColumn<int>("reports");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("posted");
        // Deleting the last row (4) moves up to row 3, report 004. Deleting row 2 (report 003)
        // keeps the row number, and 004 moves into it. Without a remaining report nothing is shown
        // and no row is sent.
        QTest::newRow("last of five") << 5 << 4 << "004" << QList<int>{3};
        QTest::newRow("row 2 of five") << 5 << 2 << "004" << QList<int>{2};
        QTest::newRow("only report") << 1 << 0 << "" << QList<int>{};
    }
    void deleteGoesToTheNeighbour()
    {
        QFETCH(int, reports);
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(QList<int>, posted);
        ovxtest::RecordedBoxes recorded;
        QStringList numbers;
        for (int n = 1; n <= reports; ++n)
            numbers << QStringLiteral("00%1 (Entwurf)").arg(n);
        NumberedDiary d(numbers, reports);
        d.form->actionGoto(row);
        // The spy and the log start after actionGoto, so that moving to the report does not count
        // as an effect of the deletion.
        QSignalSpy authors(d.doc, &KAVDocument::showUserIds);
        ovxtest::SignalLog selects;
        selects.record(d.form.get(), &KAVEntryWidget::listRowSelected, "select");
        d.doc->changes().clear();
        recorded.answer(ovx::BoxButton::Yes);
        d.form->actionDelete();
        QCOMPARE(d.storedNumbers().size(), reports - 1);
        QVERIFY(!d.storedNumbers().contains(numbers[row]));
        QCOMPARE(d.shownNumber(), shown);
        QVERIFY(d.doc->changes().isChanged());
        QCOMPARE(authors.count(), 1);
        // Pending events are delivered before the comparison, so a row sent late, or sent a second
        // time, is caught as well.
        QCoreApplication::processEvents();
        QCOMPARE(selects.values, posted);
    }

    // The copy is shown wherever the list puts it.
    void copyShowsTheCopy_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("row");
        // The copy becomes 004. Sorted downwards the list reads 004, 003, 002, 001 and the copy is
        // in row 0; sorted upwards it comes last, in row 3.
        QTest::newRow("newest first") << int(Qt::DescendingOrder) << 0;
        QTest::newRow("oldest first") << int(Qt::AscendingOrder) << 3;
    }
    void copyShowsTheCopy()
    {
        QFETCH(int, order);
        QFETCH(int, row);
        NumberedDiary d({"001 (Entwurf)", "002 (Entwurf)", "003 (Entwurf)"}, 3);
        d.diary.exec("UPDATE entry SET progress = 'Dach' WHERE id = 2");
        d.reports()->select();
        d.sortByNumber(Qt::SortOrder(order));
        // With three reports, row 1 is 002 in either sort order, so both data rows copy the same
        // report.
        d.form->actionGoto(1);
        QCOMPARE(d.form->currentEntryId(), 2);
        // An edit that is never submitted. The copy is expected to hold "Dach", the text in the
        // file, and not this one.
        d.reports()->setValueAt(1, "progress", "verworfen");
        QSignalSpy authors(d.doc, &KAVDocument::showUserIds);
        ovxtest::SignalLog selects;
        selects.record(d.form.get(), &KAVEntryWidget::listRowSelected, "select");
        d.doc->changes().clear();
        d.form->actionCopy();
        QCOMPARE(d.form->currentRow(), row);
        QCOMPARE(d.shownNumber(), QStringLiteral("004"));
        QVERIFY(d.form->currentEntryId() > 3);
        QCOMPARE(plainText(d.diary.scalar("SELECT progress FROM entry WHERE id = ?", {d.form->currentEntryId()})),
                 QStringLiteral("Dach"));
        QVERIFY(d.doc->changes().isChanged());
        QCOMPARE(authors.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(selects.values, QList<int>{row});
    }

    // With 99999 already in use the copy is refused with one box and no row is added. The form
    // then shows the last report, 99999, and not 99998, from which the copy was started.
    void refusedCopyShowsTheNewest()
    {
        ovxtest::RecordedBoxes recorded;
        NumberedDiary d({"99998 (Entwurf)", "99999 (Entwurf)"}, 2);
        d.form->actionToFirst();
        d.form->actionCopy();
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(d.storedNumbers().size(), 2);
        QCOMPARE(d.shownNumber(), QStringLiteral("99999"));
    }

    void nothingWithoutReport()
    {
        ovxtest::RecordedBoxes recorded;
        NumberedDiary d({"001 (Entwurf)"}, 1);
        // Row -1 leaves the form without a current report. Both commands then have to return
        // without asking or reporting anything.
        d.form->actionGoto(-1);
        d.form->actionDelete();
        d.form->actionCopy();
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(d.storedNumbers().size(), 1);
    }
};

// Here the commands are triggered through the actions of a real KAVMainWindow, so the wiring
// between window, form, list and document is tested along with the commands. The later tests start
// from sortedByDate(), which returns null when its preparation fails, and so check its result
// before using it.
class TestReportCommandsInWindow : public EntryTestCase
{
    Q_OBJECT
private slots:
    // A new diary of the main window takes new reports, with the installation's user id.
    void windowCommands()
    {
        ovxtest::RecordedBoxes recorded;
        kavWireReportEditor();
        KAVMainWindow window;
        auto *form = qobject_cast<KAVEntryWidget *>(window.form().widgetEntry);
        // The report commands depend on an open diary: every one is disabled in the fresh window
        // and has to be enabled once create() has succeeded.
        for (const QString &name : KAVReportCommands::names())
            QVERIFY2(!ovxtest::actionNamed(window.form().actions(), name)->isEnabled(), qPrintable(name));
        QVERIFY(window.document()->create());
        for (const QString &name : KAVReportCommands::names())
            QVERIFY2(ovxtest::actionNamed(window.form().actions(), name)->isEnabled(), qPrintable(name));
        KAVDocument *doc = window.document();
        {
            DialogScript script(enterText("KM"));
            window.form().actionSettingsChangeUID->trigger();
        }
        QCOMPARE(QSettings().value("entry/UID").toString(), QStringLiteral("KM"));
        // The new diary already has a report 001, so the first one added is 002. It takes over KM
        // because the id was stored before this command ran.
        window.form().actionEntryNew->trigger();
        QCOMPARE(doc->numbers().entryNumberText(form->currentRow()), QStringLiteral("002"));
        QCOMPARE(doc->models().modelEntryAll()->valueAt(form->currentRow(), "user_id", Qt::EditRole).toString(),
                 QStringLiteral("KM"));
        QVERIFY(doc->changes().isChanged());

        recorded.answer(ovx::BoxButton::Yes);
        window.form().actionEntryDelete->trigger();
        // The model may hold only part of the rows, so all are fetched before they are counted.
        doc->models().modelEntryAll()->fetchAll();
        QCOMPARE(doc->models().modelEntryAll()->rowCount(), 1);
        QCOMPARE(doc->numbers().entryNumberText(form->currentRow()), QStringLiteral("001"));
    }

    // A report that cannot be written stops the window's report commands and its save; the
    // edits stay in the form.
    void unwrittenReportStopsTheWindow()
    {
        ovxtest::RecordedBoxes recorded;
        kavWireReportEditor();
        // The window saves through the program's own document lifecycle.
        ovxtest::RealDocuments documents;
        KAVMainWindow window;
        auto *form = qobject_cast<KAVEntryWidget *>(window.form().widgetEntry);
        QVERIFY(window.document()->isValid() || window.document()->create());
        KAVDocument *doc = window.document();
        // Refuses only new rows in entry_concern. The report's own row could still be written, so
        // the failure comes from data that depends on the report.
        QVERIFY(QSqlQuery(doc->connection())
                    .exec("CREATE TRIGGER refuse BEFORE INSERT ON entry_concern "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const int entryId = form->currentEntryId();
        // The concern exists only in the model for now; it is the pending edit that each command
        // below tries to write first.
        QVERIFY(doc->models().appendEntryConcern(entryId) >= 0);
        QVERIFY(form->isModified());

        window.form().actionEntryNew->trigger();
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(recorded.asked.first().text.contains("refused"));
        doc->models().modelEntryAll()->fetchAll();
        QCOMPARE(doc->models().modelEntryAll()->rowCount(), 1);
        // Saving runs into the same refused row and has to say so through its result and with a
        // second box, rather than save the diary without the concern.
        QCOMPARE(window.saveDocument(false, true), ovx::SaveResult::Failed);
        QCOMPARE(recorded.asked.size(), 2);
        // Nor is it printed from what the file holds.
        int printed = 0;
        ovxtest::FakePrinting printing;
        printing.onPrintReports = [&printed](QWidget *, const QList<int> &, KAVReportOutput, const QString &,
                                             const QString &) { ++printed; };
        window.form().actionFilePrintCurEntry->trigger();
        window.outputCommands()->printListReport(0);
        QCOMPARE(printed, 0);
        // Each of the two print commands adds its own error box to the two before, which makes
        // four, while the printing fake is never called.
        QCOMPARE(recorded.asked.size(), 4);
        QVERIFY(form->isModified());
        QCOMPARE(form->currentEntryId(), entryId);
        // The refused concern is still in the model, so the user's input has survived all four
        // attempts.
        QCOMPARE(doc->models().modelEntryConcern(entryId)->rowCount(), 1);
    }

    // The report list sorted by a click on "Datum", a report clicked, then "Speichern" or
    // "Datenbank bereinigen", which read the diary anew: the list keeps its sort and the report
    // chosen stays shown and selected (found again by its id, not by the row it stood in).
    void reportShownAcrossSave_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("buttons"); // clicked in the boxes the command shows, in order
        QTest::newRow("Speichern") << "actionFileSave" << QStringList();
        // Compacting shows two boxes, one confirmed with the button named like the command and one
        // closed with OK. Saving shows none.
        QTest::newRow("Datenbank bereinigen") << "actionCompactDB" << QStringList{"Datenbank bereinigen", "OK"};
    }
    void reportShownAcrossSave()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, buttons);
        std::unique_ptr<WindowDiary> d = sortedByDate();
        QVERIFY(d && d->isValid());
        KAVTableView *table = reportList(*d);
        KAVAllEntryTableModel *reports = d->doc->models().modelEntryAll();
        QHeaderView *header = table->horizontalHeader();
        const int dateColumn = header->sortIndicatorSection();
        const Qt::SortOrder order = header->sortIndicatorOrder();
        // Taken before the command as the reference for afterwards. Sorted upwards by date the ids
        // are 2, 3, 1 and report 002 is in row 0; sorted downwards they are 1, 3, 2 and it is in
        // row 2. In neither case is it in row 1, its place by number.
        const QList<int> byDate = idsShown(*d);
        // Report 002 in the row where another report stands in the number order.
        const int row = byDate.indexOf(2);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(reports->index(row, reports->fieldIndex("number"))).center());
        QTRY_COMPARE(d->form->currentEntryId(), 2);

        QList<ovxtest::RealBoxes::Step> steps;
        for (const QString &button : buttons)
            steps << ovxtest::RealBoxes::Step{ovxtest::RealBoxes::Click, button};
        {
            // The boxes object lives only for this block, around the trigger. The number of texts
            // it saw has to match the buttons, so an additional or missing box fails the test.
            ovxtest::RealBoxes boxes(steps);
            d->action(qPrintable(command))->trigger();
            QCOMPARE(boxes.texts.size(), buttons.size());
        }
        // Retried for a while, because the form and the list may settle on the report only after
        // further events.
        QTRY_COMPARE(d->form->currentEntryId(), 2);
        table = reportList(*d);
        header = table->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), dateColumn);
        QCOMPARE(header->sortIndicatorOrder(), order);
        QCOMPARE(idsShown(*d), byDate);
        QTRY_COMPARE(table->currentIndex().row(), row);
        QCOMPARE(d->doc->models().modelEntryAll()->valueAt(d->form->currentRow(), "id", Qt::EditRole).toInt(), 2);
    }

    // The report shown (003, first in the number order) moves to another row when the list is
    // sorted by "Datum"; what the user then types into it and saves reaches report 003, not
    // the report that took its row, and 003 stays shown.
    void editAfterSortReachesReportShown()
    {
        std::unique_ptr<WindowDiary> d = sortedByDate();
        QVERIFY(d && d->isValid());
        QCOMPARE(d->form->currentEntryId(), 3);
        // By date, report 003 is in row 1 in either direction (2, 3, 1 or 1, 3, 2), so an edit
        // written to the remembered row 0 would reach another report.
        QVERIFY(idsShown(*d).indexOf(3) != 0);
        auto *weather = d->form->findChild<QLineEdit *>(QStringLiteral("entrydataEnvWeather1"));
        QVERIFY(weather);
        QTest::mouseClick(weather, Qt::LeftButton);
        QTRY_VERIFY(weather->hasFocus());
        // End puts the cursor behind the existing text, wherever the click placed it, so the typed
        // words are appended to "sonnig".
        QTest::keyClick(weather, Qt::Key_End);
        QTest::keyClicks(weather, " und windig");
        d->action("actionFileSave")->trigger();
        QTRY_COMPARE(d->form->currentEntryId(), 3);
        QCOMPARE(weather->text(), QString("sonnig und windig"));
        // The file as another reader sees it.
        QCOMPARE(weatherAsRead(d->doc->filepath()), (QStringList{"1=sonnig", "2=sonnig", "3=sonnig und windig"}));
    }

    // Saving again writes over the backup the save before left only the pages that changed:
    // the diary (with a photo of some megabytes) holds the new text, its backup the text
    // before, and the save wrote far fewer bytes than the diary has.
    void savingAgainWritesWhatChanged()
    {
        // The photo of 3,000,000 bytes makes the file large next to the changed text, so writing
        // the whole diary again would clearly exceed the limit checked at the end.
        std::unique_ptr<WindowDiary> d = sortedByDate([](ovxtest::DiaryFixture &diary) {
            diary.insert("image", {{"id", 1}, {"image", QByteArray(3000000, 'x')}, {"image_ct", "image/jpeg"},
                                   {"thumbnail", QByteArray(10, 't')}});
        });
        QVERIFY(d && d->isValid());
        auto *weather = d->form->findChild<QLineEdit *>(QStringLiteral("entrydataEnvWeather1"));
        QVERIFY(weather);
        const auto typeAndSave = [&](const QString &text) {
            QTest::mouseClick(weather, Qt::LeftButton);
            QTRY_VERIFY(weather->hasFocus());
            QTest::keyClick(weather, Qt::Key_End);
            QTest::keyClicks(weather, text);
            d->action("actionFileSave")->trigger();
        };
        // The first save is preparation: it leaves the backup that the second one can write over.
        // Only the second save is measured.
        typeAndSave(" und windig");
        const qint64 writtenBefore = ovxtest::bytesWritten();
        typeAndSave(" und kalt");
        const qint64 written = ovxtest::bytesWritten() - writtenBefore;

        const QString path = d->doc->filepath();
        QCOMPARE(weatherAsRead(path), (QStringList{"1=sonnig", "2=sonnig", "3=sonnig und windig und kalt"}));
        // Backup 0 is one save behind the diary: it has " und windig" but not yet " und kalt".
        QCOMPARE(weatherAsRead(OvxDocFiles::backupPath(path, 0)),
                 (QStringList{"1=sonnig", "2=sonnig", "3=sonnig und windig"}));
        // A negative count means that the number of bytes written is not available; the size check
        // is then skipped, while the contents have been compared already.
        if (writtenBefore >= 0)
            QVERIFY2(written < QFileInfo(path).size() / 2,
                     qPrintable(QStringLiteral("%1 of %2 bytes").arg(written).arg(QFileInfo(path).size())));
    }

private:
    // A shown window on a diary of three drafts whose numbers and dates run in different
    // orders (003 of 5 May, 002 of 1 May, 001 of 10 May), its report list sorted by a click
    // on "Datum". more adds to the diary.
    static std::unique_ptr<WindowDiary> sortedByDate(const std::function<void(ovxtest::DiaryFixture &)> &more = {})
    {
        // The window saves through the program's own document lifecycle.
        ovxtest::RealDocuments documents;
        auto d = std::make_unique<WindowDiary>([&more](ovxtest::DiaryFixture &diary) {
            const struct {
                int id;
                const char *number;
                const char *date;
            } reports[] = {{1, "001 (Entwurf)", "2024-05-10"}, {2, "002 (Entwurf)", "2024-05-01"},
                           {3, "003 (Entwurf)", "2024-05-05"}};
            for (const auto &report : reports)
                diary.insert("entry", {{"id", report.id}, {"number", report.number}, {"locked", 0},
                                       {"user_id", ""}, {"inspection_date", report.date},
                                       {"env_weather1", "sonnig"}});
            // Keeps the counter in step with the ids 1 to 3 inserted above.
            diary.insert("id_generator", {{"id_table", "entry"}, {"id_counter", 3}});
            if (more)
                more(diary);
        });
        // Failures are returned as null because QVERIFY leaves a function with a plain return,
        // which does not compile in one that returns a value. The calling test checks the pointer
        // instead.
        if (!d->isValid())
            return nullptr;
        // Shown and active, so that the focus moves as for the user.
        d->window->resize(1200, 800);
        d->window->show();
        QApplication::setActiveWindow(d->window.get());
        if (!QTest::qWaitForWindowActive(d->window.get()))
            return nullptr;
        KAVTableView *table = reportList(*d);
        QHeaderView *header = table->horizontalHeader();
        const int dateColumn = d->doc->models().modelEntryAll()->fieldIndex("inspection_date");
        // Clicks inside the column's header, 10 pixels from its left edge and at half height,
        // because a press right on the border between two columns would resize instead of sort.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(dateColumn) + 10, header->height() / 2));
        if (header->sortIndicatorSection() != dateColumn)
            return nullptr;
        // The list and the form tell each other, in turns, the report the sort kept, before the
        // user's next click.
        for (int turn = 0; turn < 4; ++turn)
            QCoreApplication::sendPostedEvents();
        const QList<int> byDate = idsShown(*d);
        // The dates 1, 5 and 10 May belong to the ids 2, 3 and 1, so upwards gives 2, 3, 1 and
        // downwards the reverse. Either direction is accepted, since the tests need only an order
        // that differs from the numbers.
        if (byDate != (header->sortIndicatorOrder() == Qt::AscendingOrder ? QList<int>{2, 3, 1} : QList<int>{1, 3, 2}))
            return nullptr;
        return d;
    }
    // Each report's weather as Python's sqlite3 reads it from the file: "<id>=<weather>".
    static QStringList weatherAsRead(const QString &path)
    {
        // A separate process opens the file by its path, so it sees only what has reached the file
        // and nothing held in the program's models or its connection.
        QProcess reader;
        reader.start("python3", {"-c",
                                 "import sqlite3, sys\n"
                                 "for row in sqlite3.connect(sys.argv[1]).execute("
                                 "'SELECT id, env_weather1 FROM entry ORDER BY id'):\n"
                                 "    print('%d=%s' % row)",
                                 path});
        // Waits up to a minute. The text returned on failure matches no expected list, so it turns
        // up in the failing comparison as the explanation.
        if (!reader.waitForFinished(60000))
            return {QStringLiteral("(python3 did not finish)")};
        return QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    static KAVTableView *reportList(const WindowDiary &d)
    {
        return qobject_cast<KAVEntryListWidget *>(
                   d.window->findChild<QDockWidget *>(QStringLiteral("dockWidgetEntryList"))->widget())
            ->tableView();
    }
    // The report ids in the order of the list's rows.
    static QList<int> idsShown(const WindowDiary &d)
    {
        QList<int> ids;
        KAVAllEntryTableModel *model = d.doc->models().modelEntryAll();
        // rowCount() covers only the rows fetched so far, so without this the list of ids could
        // end too early.
        model->fetchAll();
        for (int row = 0; row < model->rowCount(); ++row)
            ids << model->valueAt(row, "id", Qt::EditRole).toInt();
        return ids;
    }
};

OVX_TEST_CLASS(TestFinishingReports)
OVX_TEST_CLASS(TestDeletingCopying)
OVX_TEST_CLASS(TestReportCommandsInWindow)
#include "tst_reportlifecycle.moc"
