// What the report form starts and what it refuses: a finished report changed by no path, the
// dialogs of other subsystems reached through their services (and their buttons disabled without
// them), the commands on whole reports, and the form as the main window's report editor.
#include "entryfixture.h"
#include "actionnamed.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kaveditorwiring.h"
#include "kaventryreportcommands.h"
#include "kavitemdelegate.h"
#include "kavmainwindow.h"
#include "kavreportcommands.h"
#include "kavresources.h"
#include "fakeservices.h"
#include "kavtableview.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>

using namespace editortest;

namespace {
// The button is recognised by its German tooltip, so a change of that wording has to be made here
// too. The callers use the result without checking for null.
QToolButton *addButton(KAVTableView *grid)
{
    for (QToolButton *button : grid->findChildren<QToolButton *>())
        if (button->toolTip() == QStringLiteral("Eintrag hinzufügen"))
            return button;
    return nullptr;
}

// Commands on whole reports that record their calls.
class RecordingCommands : public KAVEntryReportCommands
{
public:
    // The log belongs to the test and has to outlive the form that uses these commands.
    explicit RecordingCommands(QStringList *log)
        : m_log(log)
    {
    }
    // The 3 is there to be recognised: reportCommands expects it back from the form's own
    // actionNew.
    int actionNew() override
    {
        *m_log << "new";
        return 3;
    }
    void actionInsert() override { *m_log << "insert"; }
    void actionAlterNumber() override { *m_log << "alterNumber"; }
    void actionEntryChangeUID() override { *m_log << "changeUID"; }
    void actionSettingsChangeUID() override { *m_log << "settingsUID"; }
    void finishReport() override { *m_log << "finish"; }
    void actionDelete() override { *m_log << "delete"; }
    void actionCopy() override { *m_log << "copy"; }

private:
    // Shared with the test and not owned.
    QStringList *m_log;
};

// Has to be called before the form or the window is built. Each call of the factory makes a new
// object, and all of them write to the same log, so the order of calls can be read from it.
void installRecordingCommands(QStringList *log)
{
    KAVEntryWidget::setReportCommandsFactory([log](KAVEntryWidget *) { return new RecordingCommands(log); });
}
} // namespace

// The fixture's rows 0 and 1 are drafts and row 2 is the finished report; their ids are 10, 20 and
// 30. The tests go to row 2, try a way of changing it, and mostly repeat the same on a draft to
// show that the way works there.
class TestFinishedReport : public EntryTestCase
{
    Q_OBJECT
private slots:
    void gridsWithoutSelection()
    {
        EntryFixture f;
        f.form->actionGoto(2);
        // Lets queued updates of the form run before its state is looked at.
        QCoreApplication::processEvents();
        for (const char *name : GridNames) {
            KAVTableView *grid = f.grid(name);
            QCOMPARE(grid->selectionMode(), QAbstractItemView::NoSelection);
            // 31 is every edit trigger of Qt (1 + 2 + 4 + 8 + 16). The triggers are not what locks
            // a finished grid; the read-only delegate checked below is.
            QCOMPARE(int(grid->editTriggers()), 31);
            QVERIFY2(!grid->dragEnabled() && !grid->acceptDrops() && !grid->showDropIndicator(), name);
            QVERIFY2(!addButton(grid)->isEnabled(), name);
            QVERIFY2(qobject_cast<KAVItemDelegate *>(grid->itemDelegate())->isReadOnly(), name);
        }
        // Outside the grids, the form's fields and buttons are locked one by one through their
        // enabled state.
        for (const char *name : {"entrydataInspectionDate", "entrydataEnvTime", "entrydataProgress",
                                 "entrydataNotice", "entrydataPrintNotice", "pushButtonFinish", "pbAudio",
                                 "pushButtonPhotos1", "pushButtonSketch2"})
            QVERIFY2(!f.widget<QWidget>(name)->isEnabled(), name);

        // A draft gives everything back.
        f.form->actionGoto(0);
        // Going back to a draft has to undo each of the locks above, as the same widgets serve all
        // reports.
        QCoreApplication::processEvents();
        for (const char *name : GridNames) {
            KAVTableView *grid = f.grid(name);
            QCOMPARE(grid->selectionMode(), QAbstractItemView::SingleSelection);
            QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
            // 30 is 31 without CurrentChanged (1): moving to another cell does not open an editor
            // by itself.
            QCOMPARE(int(grid->editTriggers()), 30);
            QVERIFY2(grid->dragEnabled() && grid->acceptDrops(), name);
            QVERIFY2(addButton(grid)->isEnabled(), name);
            QVERIFY2(!qobject_cast<KAVItemDelegate *>(grid->itemDelegate())->isReadOnly(), name);
        }
        QVERIFY(f.widget<QWidget>("entrydataProgress")->isEnabled());
    }

    // No new row by the add request, by a double click on the empty grid or on its hint.
    void noNewRows()
    {
        EntryFixture f;
        f.form->actionGoto(2);
        QCoreApplication::processEvents();
        KAVTableView *grid = f.grid("entrydataConcern");
        QSignalSpy asked(grid, &KAVTableView::signalButtonAddClicked);
        // Starts from an unchanged diary, so that a mark found below can only come from the double
        // click.
        f.doc->changes().clear();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // The grid itself holds the request back, before the form hears of it.
        QCOMPARE(asked.count(), 0);
        QVERIFY(!f.doc->changes().isChanged());
        // Emitted by hand, the request gets past the grid, so here the form has to refuse it on
        // its own.
        emit grid->signalButtonAddClicked();
        QCOMPARE(f.doc->models().modelEntryConcern(Finished)->rowCount(), 0);
        QVERIFY(!f.form->isModified());

        // The same double click on a draft's grid asks for a row and gets it.
        f.form->actionGoto(1);
        QCoreApplication::processEvents();
        QTest::mouseDClick(f.grid("entrydataConcern")->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(f.doc->models().modelEntryConcern(Report2)->rowCount(), 1);
        // Pending in the report: the diary changes when the report is written.
        QVERIFY(f.form->isModified());
        // Writes the pending row; only this reaches the diary and marks it as changed.
        QVERIFY(f.form->actionAskForSubmit());
        QVERIFY(f.doc->changes().isChanged());
    }

    // Asks the delegate directly and not through the view, so the refusal has to come from the
    // delegate.
    void noCellEditors()
    {
        EntryFixture f;
        f.form->actionGoto(2);
        QCoreApplication::processEvents();
        KAVTableView *grid = f.grid("entrydataWorkforce");
        auto *delegate = qobject_cast<KAVItemDelegate *>(grid->itemDelegate());
        KAVSqlTableModel *workforce = f.doc->models().modelEntryWorkforce(Finished);
        QStyleOptionViewItem option;
        // A null editor is Qt's way of saying that the cell cannot be edited; the fields chosen
        // cover different columns of the grid.
        for (const char *field : {"comment", "person_count", "company_id", "man_hours"})
            QVERIFY2(!delegate->createEditor(grid->viewport(), option, workforce->fieldCellIndex(0, field)), field);
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // editorEvent is the other way for a delegate to change a cell, by a click and without an
        // editor, so it has to decline as well.
        QVERIFY(!delegate->editorEvent(&click, workforce, option, workforce->fieldCellIndex(0, "comment")));
    }

    // The time recording shows a finished report's rows read-only and writes nothing back.
    void timeRecording()
    {
        EntryFixture f;
        QList<bool> readOnly;
        QList<QWidget *> parents;
        QList<KAVDocument *> documents;
        ovxtest::FakeReportEditorService editor;
        editor.onRunTimeRecording = [&](QWidget *parent, KAVDocument *document, int, int, bool locked,
                                        KAVTimeRecordingResult *result) {
            parents << parent;
            documents << document;
            readOnly << locked;
            *result = {6, false, 0.0, QStringLiteral("A, B")};
            return true;
        };
        f.form->actionGoto(2);
        f.form->slot_entrydataWorkforce_startTimeRecording(0, 301, Finished);
        KAVSqlTableModel *finished = f.doc->models().modelEntryWorkforce(Finished);
        // Still the stored 2, although the dialog returned 6.
        QCOMPARE(finished->valueById(301, "person_count", Qt::EditRole).toInt(), 2);
        QVERIFY(!finished->isDirty());
        QCOMPARE(f.widget<QLabel>("labelWorkforceCount")->text(), QStringLiteral("2 Personen"));

        // A draft's row takes the results, pending until the report is written.
        f.form->actionGoto(0);
        f.form->slot_entrydataWorkforce_startTimeRecording(0, 101, Report1);
        // The lock is passed on to the dialog as well, in the order of the two calls.
        QCOMPARE(readOnly, (QList<bool>{true, false}));
        QCOMPARE(parents, (QList<QWidget *>{f.form.get(), f.form.get()}));
        QCOMPARE(documents, (QList<KAVDocument *>{f.doc, f.doc}));
        KAVSqlTableModel *workforce = f.doc->models().modelEntryWorkforce(Report1);
        QCOMPARE(workforce->valueById(101, "person_count", Qt::EditRole).toInt(), 6);
        QCOMPARE(workforce->valueById(101, "person_type", Qt::EditRole).toString(), QStringLiteral("A, B"));
        // No valid total: an empty man_hours, not 0.
        QVERIFY(workforce->valueById(101, "man_hours", Qt::EditRole).toString().isEmpty());
        // The label counts the pending value: 6 from this row and 4 from the others. With the
        // stored 3 it would show 7.
        QCOMPARE(f.widget<QLabel>("labelWorkforceCount")->text(), QStringLiteral("10 Personen"));
        // This reads the database and not the model, and the database still has the old count.
        QCOMPARE(f.diary.scalar("SELECT person_count FROM entry_workforce WHERE id = 101").toInt(), 3);
        // Writes the pending row, after which the database has the 6 too.
        f.form->actionSubmit();
        QCOMPARE(f.diary.scalar("SELECT person_count FROM entry_workforce WHERE id = 101").toInt(), 6);
    }

    // A finished report's defect photos open too: the manager shows them read-only.
    void defectPhotosOfEveryReport()
    {
        EntryFixture f;
        QStringList calls;
        ovxtest::FakePhotos photos;
        // Each call is noted as category, report id and title.
        photos.onRunPhotoManager = [&](QWidget *, KAVDocument *, KAVPhotoCategory category, int entryId,
                                       const QString &title) {
            calls << QStringLiteral("%1:%2:%3").arg(int(category)).arg(entryId).arg(title);
        };
        f.form->slot_entrydataDfcy_startImageAssignDialog(0, 999, Finished);
        f.form->slot_entrydataDfcy_startImageAssignDialog(0, 111, Report1);
        // What arrives is the id of the report, 30 or 10, and not that of the defect row, 999 or
        // 111. The form shows the first report all the while, so the id has to come from the
        // request and not from the current row.
        QCOMPARE(calls, (QStringList{"2:30:Bilder Mängel", "2:10:Bilder Mängel"}));
    }
};

// The form reaches the other subsystems through services that these tests replace with fakes. A
// fake notes what it was called with and returns what the test wants, so both the call and the
// form's reaction to its result can be checked.
class TestEntryActions : public EntryTestCase
{
    Q_OBJECT
private slots:
    void buttonsWaitForTheirSubsystems()
    {
        EntryFixture f;
        // No fake exists yet and no signal has a receiver, so each of these buttons has nothing
        // behind it.
        for (const char *name : {"pushButtonPhotos1", "pushButtonPhotos5", "pushButtonSketch1", "pbAudio",
                                 "pbPrintDfcyList", "pbPrintTimeRecording", "pbStartVelmora", "pushButtonFinish",
                                 "pushButton_help1"})
            QVERIFY2(!f.widget<QPushButton>(name)->isEnabled(), name);

        // The list printouts, the photos (sketches), the dictation and the report editor's start
        // of Velmora.
        ovxtest::FakeLists lists;
        ovxtest::FakePhotos sketches;
        ovxtest::FakeDictation dictation;
        ovxtest::FakeReportEditorService editor;
        QObject receiver;
        // Photos and help are not services but signals of the form, and their buttons go by
        // whether somebody is connected. Only group 5 and the help are connected here, so the
        // button of group 1 stays disabled.
        connect(f.form.get(), &KAVEntryWidget::displayPhotos5, &receiver, [] {});
        connect(f.form.get(), &KAVEntryWidget::doOpenHelp, &receiver, [] {});
        // The fakes were created after the form, which looks for them again only when told to.
        f.form->updateGui();
        for (const char *name : {"pushButtonPhotos5", "pushButtonSketch1", "pbAudio", "pbPrintDfcyList",
                                 "pbPrintTimeRecording", "pbStartVelmora", "pushButton_help1"})
            QVERIFY2(f.widget<QPushButton>(name)->isEnabled(), name);
        QVERIFY(!f.widget<QPushButton>("pushButtonPhotos1")->isEnabled());
        // Finishing needs the commands on whole reports, and none are installed in this test.
        QVERIFY(!f.widget<QPushButton>("pushButtonFinish")->isEnabled());

        // Created only now, because a spy is itself a connection to the signal and would have
        // enabled the button.
        QSignalSpy photos(f.form.get(), &KAVEntryWidget::displayPhotos5);
        f.widget<QPushButton>("pushButtonPhotos5")->click();
        QCOMPARE(photos.count(), 1);
        // A plain click points to no photo and passes -1; after a new sketch the matching signal
        // carries a row.
        QCOMPARE(photos.first().first().toInt(), -1);
    }

    // The numbers are the integer values of the list kinds, so reordering that enumeration breaks
    // these rows.
    void listPrintouts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("kind");
        QTest::newRow("defects") << "pbPrintDfcyList" << 0;
        QTest::newRow("obstructions") << "pbPrintObstructionList" << 1;
        QTest::newRow("delays") << "pbPrintDelayList" << 2;
        QTest::newRow("directives") << "pbPrintDirectiveList" << 3;
        QTest::newRow("auxiliary services") << "pbPrintAuxiliaryServiceList" << 4;
        QTest::newRow("materials") << "pbPrintMaterialList" << 5;
        QTest::newRow("measures") << "pbPrintMeasureList" << 6;
        QTest::newRow("deliveries") << "pbPrintDeliveryList" << 7;
        QTest::newRow("time sheets") << "pbPrintTimeRecording" << 8;
        QTest::newRow("equipment") << "pbPrintEquipmentList" << 9;
    }
    void listPrintouts()
    {
        QFETCH(QString, button);
        QFETCH(int, kind);
        QStringList calls;
        ovxtest::FakeLists lists;
        // Each call is noted as report id, kind and project name.
        lists.onRunListPrintout = [&](QWidget *, KAVDocument *, int entryId, KAVListKind listKind,
                                      const QString &project) {
            calls << QStringLiteral("%1:%2:%3").arg(entryId).arg(int(listKind)).arg(project);
        };
        // The fake already exists when the form is built, so the buttons are enabled without a
        // call of updateGui.
        EntryFixture f;
        f.form->actionGoto(1);
        f.widget<QPushButton>(qPrintable(button))->click();
        // Row 1 is report 20, so the defects button has to give 20:0:Neubau Halle 3.
        QCOMPARE(calls, QStringList{QStringLiteral("20:%1:Neubau Halle 3").arg(kind)});
    }

    void sketches()
    {
        // The size is set before the form exists and has to come back as that of the empty
        // drawing.
        QSettings().setValue("sketch/width", 300);
        QSettings().setValue("sketch/height", 200);
        EntryFixture f;
        QString ran;
        // -1 means that the editor was left without a drawing. The fake captures this variable by
        // reference, so the test can change the outcome between two clicks.
        int answer = -1;
        ovxtest::FakePhotos photos;
        photos.onRunSketchEditor = [&](QWidget *, KAVDocument *document, int entryId, const QPixmap &pixmap,
                                       int group) {
            // The last part is 1 if the pixel at 10, 10 is white, that is, if the drawing starts
            // as a blank sheet.
            ran = QStringLiteral("%1:%2:%3x%4:%5").arg(entryId).arg(group).arg(pixmap.width()).arg(pixmap.height())
                      .arg(pixmap.toImage().pixel(10, 10) == qRgb(255, 255, 255));
            if (answer != -1) {
                // The editor stores the drawing with a photo row of the group.
                document->models().appendEntryPhoto2(entryId, QDate::currentDate(), QStringLiteral("Zeichnung"), answer);
                // The row has to be written here, since the form looks for it as soon as the
                // editor returns.
                document->models().modelEntryPhoto2(entryId)->submitAllFetched();
            }
            return answer;
        };
        f.form->updateGui();
        QSignalSpy shown(f.form.get(), &KAVEntryWidget::displayPhotos2);
        f.widget<QPushButton>("pushButtonSketch2")->click();
        // Report 10, group 2, 300 by 200 pixels, white.
        QCOMPARE(ran, QStringLiteral("10:2:300x200:1"));
        // Without a drawing there is no new photo to show.
        QCOMPARE(shown.count(), 0);
        // Another photo comes first, so the drawing is not the only row and the form has to find
        // the right one.
        f.doc->models().appendEntryPhoto2(Report1, QDate::currentDate(), QStringLiteral("Foto"), 76);
        answer = 77;
        f.widget<QPushButton>("pushButtonSketch2")->click();
        QCOMPARE(shown.count(), 1);
        // The drawing was added last, so the signal has to carry the last row.
        QCOMPARE(shown.first().first().toInt(), f.doc->models().modelEntryPhoto2(Report1)->rowCount() - 1);
    }

    void dictation()
    {
        ovxtest::RecordedBoxes recorded;
        EntryFixture f;
        QStringList calls;
        // Both flags are captured by reference and changed between the clicks: attach tells
        // whether a recording was kept, plays whether the player could start.
        bool attach = false;
        bool plays = true;
        ovxtest::FakeDictation dictation;
        dictation.onRecordDictation = [&](QWidget *, KAVDocument *, int row) {
            calls << QStringLiteral("record:%1").arg(row);
            return attach;
        };
        dictation.onPlayDictation = [&](QWidget *, KAVDocument *, const QModelIndex &audio, const QModelIndex &progress,
                                    const QString &caption) {
            // The two digits tell whether the indexes passed point to the dictation's column and
            // to the progress text; 1:1 means that both do.
            calls << QStringLiteral("play:%1:%2:%3").arg(audio.column() == f.reports()->fieldIndex("progress_audio_id"))
                         .arg(progress.column() == f.reports()->fieldIndex("progress"))
                         .arg(caption);
            return plays;
        };
        f.form->updateGui();
        auto *audio = f.widget<QPushButton>("pbAudio");
        audio->click();
        attach = true;
        audio->click();
        // The first click records and keeps nothing, so nothing is played. The second records
        // again, keeps the result and plays it at once.
        QCOMPARE(calls, (QStringList{"record:0", "record:0",
                                     "play:1:1:Diktat zum Leistungsstand (Baubericht 001-AB)"}));
        QVERIFY(recorded.asked.isEmpty());
        plays = false;
        // With a dictation stored in the report the click goes straight to playing. The single
        // call below is that one, and its failure brings up the box.
        f.reports()->setValueAt(0, "progress_audio_id", 4);
        calls.clear();
        audio->click();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(recorded.titles(), QStringList{"Audioplayer"});
        QCOMPARE(recorded.texts(), QStringList{"Initialisierung des Audioplayers fehlgeschlagen."});
    }

    void reportCommands()
    {
        QStringList log;
        // Installed before the fixture, because the form takes its commands from the factory that
        // is set when it is built.
        installRecordingCommands(&log);
        EntryFixture f;
        QVERIFY(f.form->hasReportCommands());
        QVERIFY(f.widget<QPushButton>("pushButtonFinish")->isEnabled());
        // The form hands on the command's return value and makes up none of its own.
        QCOMPARE(f.form->actionNew(), 3);
        f.form->actionInsert();
        f.form->actionAlterNumber();
        f.form->actionEntryChangeUID();
        f.form->actionSettingsChangeUID();
        // Finishing is started by its button, the other commands by the form's methods; both ways
        // have to end in the same object.
        f.widget<QPushButton>("pushButtonFinish")->click();
        f.form->actionDelete();
        f.form->actionCopy();
        QCOMPARE(log, (QStringList{"new", "insert", "alterNumber", "changeUID", "settingsUID", "finish", "delete",
                                   "copy"}));
        f.form->actionGoto(2);
        // The commands are still there, so it is the finished report that disables the button.
        QVERIFY(!f.widget<QPushButton>("pushButtonFinish")->isEnabled());
    }
};

// Here the form is not built by a fixture but by the main window. The wiring therefore has to come
// before the window in each test, otherwise the window would not have this form as its editor.
class TestEntryInWindow : public EntryTestCase
{
    Q_OBJECT
private slots:
    void formIsTheCentralEditor()
    {
        kavWireReportEditor();
        KAVMainWindow window;
        // The cast gives null if the window's place for the editor holds some other widget.
        auto *form = qobject_cast<KAVEntryWidget *>(window.form().widgetEntry);
        QVERIFY(form);
        QCOMPARE(form->objectName(), QStringLiteral("widgetEntry"));
        // Exactly one widget has the name: the form takes the place in the window and does not
        // stand beside a second one.
        QCOMPARE(window.findChildren<QWidget *>(QStringLiteral("widgetEntry")).size(), 1);
        QVERIFY(window.centralWidget()->isAncestorOf(form));
        QVERIFY(!form->findChild<QPushButton *>("pbSynch")->isVisible());
        // No diary is open yet, and the commands on reports need one.
        for (const QString &name : KAVReportCommands::names())
            QVERIFY2(!ovxtest::actionNamed(window.form().actions(), name)->isEnabled(), qPrintable(name));

        // Creating the diary is all that is done: the enabled commands and the editor's first
        // report have to follow from it.
        QVERIFY(window.document()->create());
        for (const QString &name : KAVReportCommands::names())
            QVERIFY2(ovxtest::actionNamed(window.form().actions(), name)->isEnabled(), qPrintable(name));
        QCOMPARE(form->document(), window.document());
        QCOMPARE(form->currentRow(), 0);
        QVERIFY(form->findChild<QLabel *>("labelEntryInfo")->text().contains("Baubericht 001"));
        // Only the signal is sent and nothing else is closed, so letting go of the document and
        // the row has to be the editor's reaction to it.
        emit window.document()->documentClosed(window.document());
        QCOMPARE(form->document(), nullptr);
        QCOMPARE(form->currentRow(), -1);
    }

    // The report list sorts the reports of a diary it is given, newest first; the editor then
    // shows the first of them with its own fields.
    void openedDiaryShowsTheNewestReport()
    {
        ovxtest::DiaryFixture diary;
        diary.insert("kav", {{"id", 1}, {"name", "Halle"}, {"entrycounter", 3}});
        // All three reports have the same date, so the date cannot decide their order. The weather
        // text carries the id, which shows below whose fields the form displays.
        for (int i = 1; i <= 3; ++i)
            diary.insert("entry", {{"id", i}, {"number", QStringLiteral("00%1 (Entwurf)").arg(i)},
                                   {"inspection_date", "2024-03-04"}, {"locked", 0},
                                   {"env_weather1", QStringLiteral("Wetter %1").arg(i)}});
        // Opening shows that the file is a usable diary; it is closed again before the window's
        // document opens it.
        QVERIFY(diary.open());
        diary.close();
        kavWireReportEditor();
        KAVMainWindow window;
        auto *form = qobject_cast<KAVEntryWidget *>(window.form().widgetEntry);
        KAVDocument *doc = window.document();
        // Opening is done in single steps: the connection, then the models on it, then the signal.
        // The editor fills itself from the models on that signal, so it has to come last.
        QVERIFY(doc->openDocumentConnection(diary.path()));
        doc->models().setupMasterModels();
        emit doc->documentOpened(doc);
        QCOMPARE(form->currentRow(), 0);
        // The list turns the order round: row 0 is the third report inserted.
        QCOMPARE(doc->numbers().entryNumberText(0), QStringLiteral("003"));
        QCOMPARE(form->currentEntryId(), 3);
        // The list's row and the field have to agree; with the order of insertion this would be
        // Wetter 1.
        QCOMPARE(form->findChild<QLineEdit *>("entrydataEnvWeather1")->text(), QStringLiteral("Wetter 3"));
        // Taken down in reverse: the editor lets go of the models, the models are released, and
        // only then is the connection closed that they work on.
        emit doc->documentClosed(doc);
        doc->models().releaseModels();
        KAVDocument::closeDocumentConnection();
    }

    // The window's report commands settle the report shown, then hand over to the editor.
    void reportCommandsOfTheWindow()
    {
        QStringList log;
        kavWireReportEditor();
        // Set after the wiring and before the window, so that this factory is the one in place
        // when the form is built.
        installRecordingCommands(&log);
        KAVMainWindow window;
        auto *form = qobject_cast<KAVEntryWidget *>(window.form().widgetEntry);
        // Without an open diary the commands are not offered, and do nothing.
        for (const QString &name : KAVReportCommands::names())
            QVERIFY2(!ovxtest::actionNamed(window.form().actions(), name)->isEnabled(), qPrintable(name));
        // A disabled QAction ignores trigger, so nothing may reach the log.
        window.form().actionEntryNew->trigger();
        QVERIFY(log.isEmpty());

        QVERIFY(window.document()->create());
        KAVAllEntryTableModel *reports = window.document()->models().modelEntryAll();
        // Leaves a pending change in the report shown, for the commands below to settle.
        reports->setValueAt(0, "env_weather1", "Nebel");
        QVERIFY(form->isModified());
        for (const char *name : {"actionEntryNew", "actionEntryInsert", "actionEntryCopy", "actionEntryDelete",
                                 "actionEntryAlterNumber", "actionEntryChangeUID"})
            ovxtest::actionNamed(window.form().actions(), name)->trigger();
        // The window passes the commands on in the order they were triggered, each exactly once.
        QCOMPARE(log, (QStringList{"new", "insert", "copy", "delete", "alterNumber", "changeUID"}));
        // The recording commands touch no data, so it is the window that has written the pending
        // change before handing over.
        QVERIFY(!form->isModified());
        QVERIFY(!reports->isDirty());
    }

    void synchronisationWithoutFiles()
    {
        ovxtest::RecordedBoxes recorded;
        kavWireReportEditor();
        KAVMainWindow window;
        auto *form = qobject_cast<KAVEntryWidget *>(window.form().widgetEntry);
        QVERIFY(window.document()->create());
        auto *synch = form->findChild<QPushButton *>("pbSynch");
        // A changed diary has to be saved before synchronising, which is what the question is
        // about.
        window.document()->changes().mark();
        // The answer has to be ready before the click, because the box comes up inside it.
        recorded.answer(ovx::BoxButton::No);
        synch->click();
        // A single text in the list means that No ends the matter: no search for import files
        // follows.
        QCOMPARE(recorded.texts(),
                 QStringList{"Die Datei wird vor dem Synchronisieren gespeichert!\nSynchronisieren fortsetzen?"});
        recorded.asked.clear();
        // With nothing to save the question is skipped, and the click gets as far as looking for
        // import files.
        window.document()->changes().clear();
        synch->click();
        QCOMPARE(recorded.titles(), QStringList{"Automatische Synchronisation"});
        QCOMPARE(recorded.texts(), QStringList{"Es liegen keine Importdateien vor."});
    }
};

OVX_TEST_CLASS(TestFinishedReport)
OVX_TEST_CLASS(TestEntryActions)
OVX_TEST_CLASS(TestEntryInWindow)
#include "tst_entryactions.moc"
