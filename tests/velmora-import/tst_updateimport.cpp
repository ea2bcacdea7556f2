// The update import as a whole (result, stored path, app file, unsaved changes, the defect
// table while it runs), the assign dialog, the app import dialog and the import commands of
// Velmora's main window.
#include "documentresults.h"
#include "fixtures.h"
#include "importfixture.h"
#include "ovxdates.h"
#include "ovxtest.h"
#include "queuedinput.h"
#include "realboxes.h"
#include "recordedboxes.h"
#include "resourcetraps.h"
#include "updatefixture.h"
#include "woxdataimportdefectassigndialog.h"
#include "woximportprogressdialog.h"
#include "woximportfromappdialog.h"
#include "woxmainwindow.h"
#include "woxostreldataimport.h"
#include "woxservices.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTimer>
#include <QToolBar>

using namespace woxtest;

namespace {
// The complete result text when there is nothing to list. With records to name, the box continues
// after it with a newline and the list, as automaticOnOpening expects.
const QString Updated = QStringLiteral("Die Daten wurden aktualisiert.");

// Builds a diary with one report and the given number of defects, imports it into the window's
// project and returns the diary's path. An empty string means that the import failed. Callers go
// on altering, renaming and reading the file after the builder here is gone.
QString importedDiary(VelmoraWindow &velmora, int defects = 2)
{
    DiaryBuilder diary;
    const int report = diary.addReport(QDate(2021, 3, 1), "ab", QDateTime(QDate(2021, 3, 1), QTime(9, 0)));
    // Descriptions count up while rooms count down: with 3 defects, "Mangel 1" is in "Raum 3" and
    // "Mangel 3" in "Raum 1". Sorting by room therefore gives the reverse of the order of
    // creation, which defectTable relies on.
    for (int i = 0; i < defects; ++i)
        diary.addDefect(report, QString("Mangel %1").arg(i + 1), QString("Raum %1").arg(defects - i));
    diary.close();
    return importInitially(velmora, diary.path()) ? diary.path() : QString();
}

// Records what the main window's defect table shows whenever a box is asked.
class TableWatchingBoxes : public ovxtest::RecordedBoxes
{
public:
    // Only a reference is kept, so the window must outlive this object.
    explicit TableWatchingBoxes(WOXMainWindow &window) : m_window(window) {}
    // Takes the snapshot first and then leaves recording and answering to the base class. Each box
    // adds one entry to both lists, so index 0 is the state at the first box of the run.
    ovx::Reply ask(const ovx::Message &request) override
    {
        // The model is fetched anew for each box because the table may be on another model during
        // an import than before it. A table without a model is noted as -1 rows, which differs
        // from an empty table's 0.
        QAbstractItemModel *model = m_window.defectTable()->model();
        models << model;
        rowCounts << (model ? model->rowCount() : -1);
        return RecordedBoxes::ask(request);
    }
    // For comparing pointers only. Nothing here keeps a model alive, so an entry must not be
    // dereferenced once the import has ended.
    QList<QAbstractItemModel *> models;
    QList<int> rowCounts;

private:
    WOXMainWindow &m_window;
};
} // namespace

// Each test builds its own window and project. The objects that answer boxes and file dialogs are
// created before the import starts, because the import asks them while it is still running.
class TestUpdateImport : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test of the class, while init runs before each
    // test, so settings left by one test do not reach the next.
    void initTestCase() { woxServices().imports = woxImportService(); }
    void init() { ovxtest::clearSettings(); }

    // Automatic import of an unchanged diary: nothing is shown, nothing counts as changed.
    void unchangedDiaryIsSilent()
    {
        VelmoraWindow velmora;
        QVERIFY(!importedDiary(velmora).isEmpty());
        ovxtest::RecordedBoxes recorded;
        // Of the four runs here, only the one with 1 as its last argument reports a result
        // although nothing has to be listed. The returned texts cover just the run made by that
        // call, so the same recorder can serve several runs.
        QVERIFY(runUpdate(velmora, recorded, false, 0).isEmpty());
        QVERIFY(!velmora.project()->changes().isChanged());
        QVERIFY(runUpdate(velmora, recorded, true, 0).isEmpty());
        QCOMPARE(runUpdate(velmora, recorded, false, 1), QStringList({Updated}));
        // The run left nothing to save, so the box has a plain Ok. Compare storedDiaryMissing,
        // where a new path makes the result offer to save.
        QCOMPARE(recorded.asked.last().buttons, ovx::BoxButtons(ovx::BoxButton::Ok));
        QCOMPARE(recorded.asked.last().minimumWidth, 250);
        QVERIFY(runUpdate(velmora, recorded, false, 2).isEmpty());
    }

    // Opening a project in automatic mode runs the update import; a company edited in the
    // project and changed in the diary is listed.
    void automaticOnOpening()
    {
        DiaryBuilder diary;
        const int stein = diary.addCompany({{"type", "Rohbau"}, {"company", "Stein GmbH"}});
        diary.close();
        // Declared outside the block because the first window is destroyed at its end. The diary
        // is changed only after that, and the saved project is then opened by a second window.
        QString projectPath;
        {
            VelmoraWindow velmora;
            QVERIFY(importInitially(velmora, diary.path()));
            // Set before saving, so that the project file carries the mode and the next opening
            // finds it.
            velmora.project()->meta().setAutomaticImport(WOXAutomaticImport::NewRecords);
            // Marks the company as edited in the project. The project then has "Köln" while the
            // diary gets "Bonn" below; the update must not overwrite the edit and names "Stein
            // GmbH" instead.
            QVERIFY(projectExec("UPDATE company SET modified = 1, city = 'Köln'"));
            QCOMPARE(velmora.project()->saveProject(QString()), ovx::SaveResult::Saved);
            projectPath = velmora.projectPath();
        }
        QVERIFY(diary.open());
        // Changes the row created above through its id, so the diary holds the same company with
        // another city and not a second company.
        QVERIFY(diary.setCompanyValue(stein, "city", "Bonn"));
        diary.close();

        // This window starts on a project file of its own, so opening projectPath is a real change
        // of project.
        VelmoraWindow velmora("other.fxp");
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(velmora.window().openProjectFile(projectPath, false, true), ovx::OpenResult::Opened);
        // Mode 1 imports new records only: nothing listed, nothing shown.
        QVERIFY(recorded.asked.isEmpty());
        // The mode has to be saved before the project is opened again, because opening works with
        // what the file holds. The company still differs on both sides, so only the mode decides
        // that it is listed this time.
        velmora.project()->meta().setAutomaticImport(WOXAutomaticImport::Updates);
        QCOMPARE(velmora.project()->saveProject(QString()), ovx::SaveResult::Saved);
        QCOMPARE(velmora.window().openProjectFile(projectPath, false, true), ovx::OpenResult::Opened);
        QCOMPARE(recorded.texts(), QStringList({Updated + "\nFolgende Firmen wurden nicht aktualisiert, da sie bereits im "
                                                       "Fendrix geändert wurden:\n\nStein GmbH\n"}));
    }

    // The stored diary is gone: the path is told with native separators, the file dialog
    // follows, the new path is stored and the project counts as changed.
    void storedDiaryMissing()
    {
        VelmoraWindow velmora;
        const QString path = importedDiary(velmora);
        // The file keeps its folder and contents and only gets another name. The import therefore
        // finds the same records, and the plain result text is expected at the end.
        const QString moved = QFileInfo(path).dir().filePath("umbenannt.qk2");
        QVERIFY(QFile::rename(path, moved));
        ovxtest::RecordedBoxes recorded;
        // Answers the file dialog with the renamed diary and notes in kinds which sort of dialog
        // was asked for.
        ChosenFiles files(moved);
        const QStringList texts = runUpdate(velmora, recorded, false);
        // value(0) gives an empty string if no box came up, so the comparison fails with a message
        // and does not read past the end of the list.
        QCOMPARE(texts.value(0), QString("Die Ostrand-Datei %1 existiert nicht.\nBitte wählen Sie im folgenden "
                                         "Dateidialog das Ostrand aus.\n")
                                     .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Critical);
        QCOMPARE(files.kinds, QStringList({"open"}));
        QCOMPARE(velmora.column("SELECT value FROM meta WHERE key = 'ostrelDatabasePath'"), QStringList({moved}));
        QCOMPARE(texts.value(1), Updated);
        // No record differs, but the new path is itself an unsaved change, so the result offers to
        // save. The project still counts as changed afterwards.
        QCOMPARE(recorded.asked.last().customButtons, QStringList({"Jetzt speichern", "Später speichern"}));
        QVERIFY(velmora.project()->changes().isChanged());
    }

    // A project never linked to a diary gets another text than one whose diary has vanished. No
    // file is chosen here, so the run ends after the question, without a result box and without a
    // change.
    void noStoredDiary()
    {
        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        ChosenFiles files;
        QCOMPARE(runUpdate(velmora, recorded, false),
                 QStringList({"Zu diesem Projekt ist kein zugehöriges Ostrand gespeichert.\nBitte wählen Sie im "
                              "folgenden Dateidialog das Ostrand aus.\n"}));
        QCOMPARE(files.kinds, QStringList({"open"}));
        QVERIFY(!velmora.project()->changes().isChanged());
    }

    // Unsaved changes and "Abbrechen": no file dialog, no source opened, nothing changed.
    void unsavedAndCancelled()
    {
        VelmoraWindow velmora;
        QVERIFY(!importedDiary(velmora).isEmpty());
        // Makes the project count as unsaved without touching a record, which is enough to bring
        // up the question before the import.
        velmora.project()->changes().mark();
        ovxtest::RecordedBoxes recorded;
        // Custom buttons are counted from 0, so 1 is the second one, "Abbrechen". The answer is
        // queued before the import is called, as the call returns only after the box has been
        // answered.
        recorded.answerCustom(1);
        ChosenFiles files;
        WOXOstrelDataImport(velmora.project(), &velmora.window()).updateImport(false, 1, 0);
        QCOMPARE(recorded.texts(), QStringList({"Das Projekt wurde geändert.\nVor dem Datenimport werden die Änderungen "
                                             "gespeichert.\n"}));
        QCOMPARE(recorded.asked.first().windowIcon,
                 QString(":/WOXMainWindow/Resources/icon-datenimport-update-import.ico"));
        QVERIFY(files.kinds.isEmpty());
        // The connection name is not even registered: the question comes before the source is
        // opened, so cancelling leaves nothing to close.
        QVERIFY(!QSqlDatabase::contains("OSTREL_DB"));
        QVERIFY(velmora.project()->changes().isChanged());
    }

    // Cancelling in the progress window takes back what the run did, answers included.
    void cancelled()
    {
        VelmoraWindow velmora;
        const QString path = importedDiary(velmora);
        // The deleted defect brings up the question that the timer below waits for. The altered
        // description gives the run a second difference from the project, which must not remain
        // after cancelling either.
        QVERIFY(ovxtest::execSql(path, {"UPDATE entry_progress SET description = 'Riss neu' WHERE description = "
                                        "'Mangel 1'",
                                        "DELETE FROM entry_progress WHERE description = 'Mangel 2'"}));
        // Taken before the run, so that all rows of the table can be compared afterwards and not
        // only the two defects touched in the diary.
        const QStringList before = velmora.rows("defect");
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(1); // keep "Mangel 2", then cancel
        QTimer cancel;
        // An interval of 0 fires whenever the event loop gets a turn, also inside the import.
        // Until a box has been asked the function does nothing, so the cancelling comes after the
        // answer about "Mangel 2" and not at the start of the run.
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            if (recorded.asked.isEmpty())
                return;
            // The import creates its progress window itself and hands out no pointer, so the
            // window is looked for among the top-level widgets. Only a visible one is clicked.
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *progress = qobject_cast<WOXImportProgressDialog *>(widget))
                    if (progress->isVisible()) {
                        progress->cancelButton()->click();
                        // Without stopping, the timer would go on clicking for as long as the
                        // progress window is shown.
                        cancel.stop();
                    }
        });
        cancel.start(0);
        const QStringList texts = runUpdate(velmora, recorded, false);
        QCOMPARE(texts.last(), QString("Der Import wurde abgebrochen.\nDas Projekt wurde nicht verändert."));
        QCOMPARE(velmora.rows("defect"), before);
        QVERIFY(!velmora.project()->changes().isChanged());
        // Cancelling must also put the table back on the project's own model, as it shows another
        // one while the import runs.
        QVERIFY(velmora.window().defectTable()->model() == velmora.project()->models().defectModel());
    }

    // From the app the path is stored again every time, so the result offers to save.
    void appUpdateStoresPath()
    {
        // The first run has no app file to fall back on, so the file dialog's answer supplies the
        // path.
        VelmoraWindow velmora;
        const QString path = importedDiary(velmora);
        ovxtest::RecordedBoxes recorded;
        ChosenFiles files(path);
        runUpdate(velmora, recorded, false, 1, 1);
        // The app's file has a meta key of its own, apart from the "ostrelDatabasePath" seen in
        // storedDiaryMissing, so a project can be linked to a diary and to the app at once.
        QCOMPARE(velmora.column("SELECT value FROM meta WHERE key = 'appImportlDatabasePath'"), QStringList({path}));
        QCOMPARE(recorded.asked.last().customButtons, QStringList({"Jetzt speichern", "Später speichern"}));
        // The second run is given the same path and finds no new records, and still its result
        // offers to save. An update from the diary in the same situation shows only Ok.
        QCOMPARE(runUpdate(velmora, recorded, false, 1, 1), QStringList({Updated}));
        QCOMPARE(recorded.asked.last().customButtons, QStringList({"Jetzt speichern", "Später speichern"}));
    }

    // While the import runs the table shows the defects as they were; afterwards it shows the
    // project's defects in its former order with the same current defect, centred.
    void defectTable()
    {
        VelmoraWindow velmora;
        const QString path = importedDiary(velmora, 3);
        WOXTableView *table = velmora.window().defectTable();
        WOXSqlTableModel *defects = velmora.project()->models().defectModel();
        const int roomColumn = defects->fieldIndex("roomname");
        // Ascending by room gives "Mangel 3" (Raum 1), "Mangel 2" (Raum 2), "Mangel 1" (Raum 3).
        table->sortByColumn(roomColumn, Qt::AscendingOrder);
        // The row is looked up by id after sorting, since sorting moves the rows. Id 2 is "Mangel
        // 2", which stays in the diary during the first run.
        table->selectionModel()->setCurrentIndex(defects->index(defects->rowOfId(2), 1),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // "Raum 0" sorts before the other rooms, so the new defect must become the first row. The
        // entry_id is copied from an existing row to attach the defect to the same report.
        // Afterwards the order is "Vorn" (Raum 0), "Mangel 2" (Raum 2), "Mangel 1" (Raum 3).
        QVERIFY(ovxtest::execSql(path, {"INSERT INTO entry_progress (entry_id, type, description, roomname, "
                                        "roombook_number, pos) SELECT entry_id, 4, 'Vorn', 'Raum 0', '', 9 FROM "
                                        "entry_progress LIMIT 1",
                                        "DELETE FROM entry_progress WHERE description = 'Mangel 3'"}));

        TableWatchingBoxes recorded(velmora.window());
        recorded.answerCustom(0); // delete "Mangel 3"
        runUpdate(velmora, recorded, false);
        // The three defects from before the run. If no box had come up, value(0) would be 0 and
        // the test would fail here.
        QCOMPARE(recorded.rowCounts.value(0), 3);
        // During the run the table is on a model other than the project's, so it does not follow
        // the changes being made.
        QVERIFY(recorded.models.value(0) != defects);
        QVERIFY(table->model() == velmora.project()->models().defectModel());
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), roomColumn);
        // The current defect is checked by id and not by row number, because the import may move
        // it to another row.
        QCOMPARE(velmora.project()->models().defectModel()->fieldData(table->currentIndex().row(), "id").toInt(), 2);
        // The sort indicator alone would not prove that the rows are sorted. "Vorn" was added
        // last, so it comes first only if the order by room was applied again.
        QCOMPARE(velmora.project()->models().defectModel()->fieldData(0, "description").toString(), QString("Vorn"));
        // The table has changed models twice by now, and the internal column must still be hidden.
        QVERIFY(table->isColumnHidden(defects->fieldIndex("ostrel_id")));

        // The current defect is gone after the next run: the first row gets the focus.
        QVERIFY(ovxtest::execSql(path, {"DELETE FROM entry_progress WHERE description = 'Mangel 2'"}));
        // Answers the question about "Mangel 2" with deletion, which removes the row that was
        // current until now.
        recorded.answerCustom(0);
        runUpdate(velmora, recorded, false);
        QCOMPARE(table->currentIndex().row(), 0);
        QVERIFY(table->selectionModel()->isRowSelected(0, QModelIndex()));
    }
};

// The dialog is driven through its accessors without running it modally. assignedDefectId tells
// the outcome: -1 while nothing is decided or after closing, 0 for a new defect, otherwise the id
// of the chosen defect.
class TestDefectAssignDialog : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // Goes through one dialog step by step, so the order matters: the assign button is first tried
    // without a choice, then a choice is made, the new-defect question is cancelled, and only then
    // is the choice assigned.
    void choices()
    {
        VelmoraWindow velmora;
        QVERIFY(projectExec("INSERT INTO defect (id, number, description, roomname) VALUES (5, '0005', "
                            "'<html><body><p><b>Riss</b> im Putz</p></body></html>', 'Bad'), (6, '0006', 'Fleck', '')"));
        // The rows were inserted past the model, which still holds what it last read. Without
        // reloading, the dialog would not find defects 5 and 6.
        velmora.project()->models().defectModel()->select();
        OstrelDefectRecord record;
        record.reportNumber = "003";
        record.description = "Loch";
        record.companyText = "-";
        // A room name made of blanks counts as empty and is shown as "-", like the room book
        // number and the deadline that were left unset.
        record.roomName = "  ";
        record.candidateDefectIds = {4, 5, 6};
        ovxtest::RecordedBoxes recorded;
        WOXDataImportDefectAssignDialog dialog(velmora.project(), record, &velmora.window());
        QCOMPARE(dialog.windowTitle(), QString("Zuordnen eines Mangels"));
        QCOMPARE(dialog.ostrelDefectText(), QString("Bericht: 003\nBeschreibung:\nLoch\nRaumname: -\nRaumbuch-Nr.: "
                                                    "-\nFirma: -\nFrist: -\nAnzahl Fotos: 0"));
        // A deadline is shown with the whole year.
        OstrelDefectRecord dated = record;
        dated.deadline = QDate(2021, 3, 10);
        const WOXDataImportDefectAssignDialog datedDialog(velmora.project(), dated, &velmora.window());
        const QString datedText = datedDialog.ostrelDefectText();
        // The line break right after "2021" is part of the check: the year must stand there in
        // full, at the end of its line.
        QVERIFY2(datedText.contains(QStringLiteral("\nFrist: ") + ovx::shortDateText(dated.deadline)) &&
                     datedText.contains(QStringLiteral("2021\n")),
                 qPrintable(datedText));
        // Id 4 has no row and is not offered.
        QCOMPARE(dialog.shownDefectIds(), QList<int>({5, 6}));
        // The label uses the defect's number, "0005", and not its id, 5.
        QCOMPARE(dialog.radioButtons().first()->text(), QString("Mangel 0005:"));
        // The description is stored as HTML, but only its text is shown. The label is set to plain
        // text as well, so Qt does not interpret what it is given as markup.
        QCOMPARE(dialog.descriptionLabels().first()->text(), QString("Riss im Putz"));
        QCOMPARE(dialog.descriptionLabels().first()->textFormat(), Qt::PlainText);

        // Details do not check the radio button.
        QTest::mouseClick(dialog.detailsButtons().at(1), Qt::LeftButton);
        QVERIFY(!dialog.radioButtons().at(1)->isChecked());
        QCOMPARE(recorded.titles(), QStringList({"Mangel im Fendrix"}));
        QVERIFY(recorded.texts().first().startsWith("Mangel 0006\nBeschreibung:\nFleck\nFirma: -\nTyp: -\n"));

        // Without a choice the dialog only tells the user and stays undecided.
        dialog.assignButton()->click();
        QCOMPARE(recorded.texts().last(), QString("Sie haben keinen Mangel ausgewählt."));
        QCOMPARE(dialog.assignedDefectId(), -1);

        dialog.radioButtons().at(1)->setChecked(true);
        // The question comes because a defect is already chosen; newWithoutChoice shows that it is
        // left out otherwise. Cancelling it must keep the choice, so the assign button can then
        // return id 6.
        recorded.answerCustom(1); // "Abbrechen" at the new-defect question
        dialog.newDefectButton()->click();
        QCOMPARE(dialog.assignedDefectId(), -1);
        QVERIFY(dialog.radioButtons().at(1)->isChecked());
        dialog.assignButton()->click();
        QCOMPARE(dialog.assignedDefectId(), 6);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // A click on a description chooses its defect.
        QTest::mouseClick(dialog.descriptionLabels().first(), Qt::LeftButton);
        QVERIFY(dialog.radioButtons().first()->isChecked());
        QVERIFY(!dialog.radioButtons().at(1)->isChecked());
    }

    // An empty record without candidates: there is no choice to lose, so "new defect" is accepted
    // at once and gives 0.
    void newWithoutChoice()
    {
        VelmoraWindow velmora;
        OstrelDefectRecord record;
        ovxtest::RecordedBoxes recorded;
        WOXDataImportDefectAssignDialog dialog(velmora.project(), record, &velmora.window());
        dialog.newDefectButton()->click();
        QCOMPARE(dialog.assignedDefectId(), 0);
        QVERIFY(recorded.asked.isEmpty());

        // A second dialog is needed because the first is already decided. Escape must leave -1, so
        // that a caller can tell closing from the 0 of a new defect.
        WOXDataImportDefectAssignDialog closed(velmora.project(), record, &velmora.window());
        closed.show();
        QTest::keyClick(&closed, Qt::Key_Escape);
        QCOMPARE(closed.assignedDefectId(), -1);
    }

    void details()
    {
        VelmoraWindow velmora;
        // Status 99 is an id for which no status name is found, and most other fields stay unset,
        // so the expected text shows what each missing value looks like.
        QVERIFY(projectExec("INSERT INTO defect (id, number, description, status_id, reduction, image_cnt, "
                            "correction_date, priority) VALUES (5, '0005', 'Riss', 99, 1, 2, '2021-03-10', 'Hoch')"));
        velmora.project()->models().defectModel()->select();
        OstrelDefectRecord record;
        WOXDataImportDefectAssignDialog dialog(velmora.project(), record, &velmora.window());
        // The last line is made of "-" for the missing status and " - mit Minderung" for reduction
        // = 1. The deadline appears here exactly as it is stored, unlike the formatted one of the
        // diary's defect.
        QCOMPARE(dialog.defectDetailsText(5),
                 QString("Mangel 0005\nBeschreibung:\nRiss\nFirma: -\nTyp: -\nAutor: -\nErfasst am: -\nRaumname: "
                         "-\nRaumbuch-Nr.: -\nPlan: -\nAnzahl Fotos: 2\nBeseitigungsanweisung:\n-\nPriorität: "
                         "Hoch\nFrist: 2021-03-10\n1.Nachfrist: -\n2.Nachfrist: -\nStatus: - - mit Minderung"));
        // An id without a row gives an empty text and not a form full of "-".
        QVERIFY(dialog.defectDetailsText(7).isEmpty());
    }

    // A diary's defect whose report number holds a picture tag: the dialog shows the number as
    // it is stored and opens nothing it names.
    void diaryDefectShownAsText_data()
    {
        // Adds one row for each kind of trap; the test below runs once per row and reads the kind
        // from the column "trap".
        ovxtest::ResourceTraps::addRows();
    }
    void diaryDefectShownAsText()
    {
        QFETCH(int, trap);
        ovxtest::ResourceTraps traps;
        QVERIFY(traps.isValid());
        VelmoraWindow velmora;
        OstrelDefectRecord record;
        record.reportNumber = traps.tagNaming(ovxtest::ResourceTraps::Trap(trap), "003 ");
        record.description = "Loch";
        WOXDataImportDefectAssignDialog dialog(velmora.project(), record, &velmora.window());
        // Showing and grabbing make the label lay out and paint its text. Only then would a
        // picture named in it be loaded, so checking earlier would prove nothing.
        dialog.show();
        dialog.grab();
        auto *label = dialog.findChild<QLabel *>("lblOstrelDefect");
        QVERIFY(label);
        // The number must appear unaltered, tag included: neither removed nor escaped.
        QVERIFY(label->text().startsWith("Bericht: " + record.reportNumber + "\n"));
        QVERIFY2(traps.opened().isEmpty(), qPrintable(traps.opened()));
        // Checked in addition to the traps, since a label could treat the text as HTML without
        // having opened anything yet.
        QVERIFY(!ovxtest::laysOutHtml(label));
    }
};

// The dialog's import button takes one of two ways, depending on whether the project already has
// an app file stored: the initial import in the first test, the update question in the second.
class TestImportFromAppDialog : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // A project linked to a diary but never to the app starts the initial import from the app.
    void firstImportFromApp()
    {
        VelmoraWindow velmora;
        const QString path = importedDiary(velmora);
        ovxtest::RecordedBoxes recorded;
        ChosenFiles files(path);
        WOXImportFromAppDialog dialog(velmora.project(), &velmora.window());
        dialog.importButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(recorded.texts(), QStringList({"Es wurden 0 Firmen und 2 Mängel mit 0 Fotos importiert."}));
        // The same file is imported a second time, but as an app import. Its 2 defects are added
        // to the 2 from the diary and not matched with them, which makes 4.
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM defect"), QStringList({"4"}));
    }

    void cancelledUpdateQuestion()
    {
        VelmoraWindow velmora;
        const QString path = importedDiary(velmora);
        // Stores the path as the app's source (1) without running an import, which is enough for
        // the dialog to treat the click as an update.
        QVERIFY(WOXOstrelDataImport(velmora.project(), &velmora.window()).writeSourcePath(path, 1));
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(1);
        ChosenFiles files(path);
        WOXImportFromAppDialog dialog(velmora.project(), &velmora.window());
        dialog.importButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(recorded.titles(), QStringList({"Mängel und Firmen aus dem Ostrand aktualisieren"}));
        QCOMPARE(recorded.asked.first().checkBoxText, QString("Nur neue Mängel und Firmen importieren"));
        QCOMPARE(recorded.asked.first().minimumWidth, 550);
        // The question comes before any file is chosen, so cancelling it ends the run without a
        // file dialog.
        QVERIFY(files.kinds.isEmpty());
    }
};

// Triggers the actions of the main window and so covers the way from the menu to the import. A
// trigger returns only when the import is over, so the answers have to be prepared before it.
class TestImportCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { woxServices().imports = woxImportService(); }
    void init() { ovxtest::clearSettings(); }

    void enabled()
    {
        VelmoraWindow velmora;
        // Availability is asked by the action's object name. The name is also the failure message,
        // so a failing run tells which command is missing.
        for (const char *name : {"actionInitialDataImport", "actionUpdateDataImport", "actionImportFromApp",
                                 "actionAutomaticNewRecordsImport", "actionAutomaticUpdateImport"})
            QVERIFY2(WOXMainWindow::isCommandAvailable(name), name);
        // The update commands show once the project has a diary.
        QVERIFY(velmora.window().commands().actionInitialDataImport->isEnabled());
        QVERIFY(velmora.window().commands().actionImportFromApp->isEnabled());
        QVERIFY(!velmora.window().commands().actionUpdateDataImport->isVisible());
        QVERIFY(!importedDiary(velmora).isEmpty());
        QVERIFY(velmora.window().commands().actionUpdateDataImport->isEnabled());
        QVERIFY(velmora.window().commands().actionAutomaticUpdateImport->isEnabled());
    }

    // The menu's initial import: the diary is chosen, confirmed, imported, and the menu shows
    // the update commands.
    void initialImportAction()
    {
        DiaryBuilder diary;
        const int report = diary.addReport(QDate(2021, 3, 1));
        diary.addDefect(report, "Riss");
        diary.close();
        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        ChosenFiles files(diary.path());
        // Accepts the import dialog with the mode for new records, which the project must hold
        // afterwards.
        DialogAnswers dialogs(acceptInitialImport(WOXAutomaticImport::NewRecords));
        velmora.window().commands().actionInitialDataImport->trigger();
        QCOMPARE(dialogs.shown, QStringList({"WOXInitialImportDialog"}));
        QCOMPARE(velmora.window().defectTable()->model()->rowCount(), 1);
        QCOMPARE(velmora.project()->meta().automaticImport(), WOXAutomaticImport::NewRecords);
        QVERIFY(!velmora.window().commands().actionInitialDataImport->isVisible());
        // The mode is already on, so the action now offers to switch it off.
        QCOMPARE(velmora.window().commands().actionAutomaticNewRecordsImport->text(),
                 QString("Automatischen Import neuer Mängel und Firmen ausschalten"));
    }

    void updateImportAction()
    {
        VelmoraWindow velmora;
        QVERIFY(!importedDiary(velmora).isEmpty());
        ovxtest::RecordedBoxes recorded;
        // Without an automatic mode the question comes first; the check box with "Abbrechen"
        // imports nothing.
        recorded.answerCustom(1, true);
        velmora.window().commands().actionUpdateDataImport->trigger();
        QCOMPARE(recorded.titles(), QStringList({"Mängel und Firmen aus dem Ostrand aktualisieren"}));
        QVERIFY(recorded.texts().first().startsWith("\nMängel und Firmen aus dem Ostrand werden aktualisiert:\n\n"));
        QCOMPARE(recorded.asked.first().customButtons, QStringList({"OK", "Abbrechen"}));
        // Clears the first run's boxes, so that last() below can only be the result of the second
        // run.
        recorded.asked.clear();
        recorded.answerCustom(0);
        velmora.window().commands().actionUpdateDataImport->trigger();
        QCOMPARE(recorded.texts().last(), Updated);
        // In mode 2 it starts without a question.
        velmora.project()->meta().setAutomaticImport(WOXAutomaticImport::Updates);
        // A project that counts as changed would first get the question about saving, as in
        // unsavedAndCancelled, and the list below would hold more than the result.
        velmora.project()->changes().clear();
        recorded.asked.clear();
        velmora.window().commands().actionUpdateDataImport->trigger();
        QCOMPARE(recorded.texts(), QStringList({Updated}));
    }

    // The two actions share one setting with three states. The triggers lead from Off to
    // NewRecords, to Updates, back to NewRecords and to Off: an action switches its own mode on,
    // replacing the other, and switches it off if it was on.
    void automaticSwitches()
    {
        VelmoraWindow velmora;
        QVERIFY(!importedDiary(velmora).isEmpty());
        WOXProject *project = velmora.project();
        QCOMPARE(project->meta().automaticImport(), WOXAutomaticImport::Off);
        velmora.window().commands().actionAutomaticNewRecordsImport->trigger();
        QCOMPARE(project->meta().automaticImport(), WOXAutomaticImport::NewRecords);
        QVERIFY(velmora.project()->changes().isChanged());
        velmora.window().commands().actionAutomaticUpdateImport->trigger();
        QCOMPARE(project->meta().automaticImport(), WOXAutomaticImport::Updates);
        QVERIFY(!velmora.window().commands().actionAutomaticNewRecordsImport->isVisible());
        // The action is hidden while the mode is Updates, but triggering it still changes the
        // mode.
        velmora.window().commands().actionAutomaticNewRecordsImport->trigger();
        QCOMPARE(project->meta().automaticImport(), WOXAutomaticImport::NewRecords);
        velmora.window().commands().actionAutomaticNewRecordsImport->trigger();
        QCOMPARE(project->meta().automaticImport(), WOXAutomaticImport::Off);
    }

    void importFromAppAction()
    {
        VelmoraWindow velmora;
        DiaryBuilder diary;
        diary.addDefect(diary.addReport(QDate(2021, 3, 1)), "Riss");
        diary.close();
        ovxtest::RecordedBoxes recorded;
        ChosenFiles files(diary.path());
        // Clicking the button runs the whole import inside the dialog, so the result is already
        // set when it is returned. Any other dialog would be passed over without a click.
        DialogAnswers dialogs([](QDialog *dialog) {
            if (auto *app = qobject_cast<WOXImportFromAppDialog *>(dialog))
                app->importButton()->click();
            return dialog->result();
        });
        velmora.window().commands().actionImportFromApp->trigger();
        QCOMPARE(dialogs.shown, QStringList({"WOXImportFromAppDialog"}));
        QCOMPARE(velmora.column("SELECT value FROM meta WHERE key = 'appImportlDatabasePath'"),
                 QStringList({diary.path()}));
        // The project had neither a diary nor an app file, so this is an initial import with the
        // diary's single defect.
        QCOMPARE(velmora.window().defectTable()->model()->rowCount(), 1);
    }

    // A click on "Neu" and a key given while the diary's changes are taken over never run in the
    // middle of the import: it ends on the project it was started for. The progress box that
    // comes up then refuses them, as every modal box refuses the input of the window it covers.
    void inputNeverRunsInsideTheImport()
    {
        VelmoraWindow velmora;
        QVERIFY(!importedDiary(velmora).isEmpty());
        WOXMainWindow &window = velmora.window();
        // The button must really be on the screen to take a click, so the test waits until the
        // window is exposed.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The toolbar creates the button for the action itself, so it is asked for the widget.
        QWidget *newButton = window.findChild<QToolBar *>("mainToolBar")->widgetForAction(window.commands().actionCreateFile);
        QVERIFY(newButton && newButton->isVisible());
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0);

        ovxtest::QueuedInput input;
        // Both inputs are queued before the import starts and are still waiting when it first lets
        // events through. The click would replace the project, the key would move the current row
        // of a table whose model is being exchanged.
        input.click(newButton);
        input.key(window.defectTable(), Qt::Key_Down);
        // The phase marks when an input arrives, so a failure can tell input that ran inside the
        // import from input that came later.
        input.setPhase("during");
        window.commands().actionUpdateDataImport->trigger();
        input.setPhase("after");
        // The question and the result, and no box that the queued input could have brought up.
        QCOMPARE(recorded.texts().size(), 2);
        QCOMPARE(recorded.texts().last(), Updated);
        QCOMPARE(velmora.project()->filepath(), velmora.projectPath());
        QCOMPARE(window.defectTable()->model()->rowCount(), 2);

        // Delivers what may still be queued, so that input that was merely late is noticed too.
        // Nothing may have reached its target, neither during the import nor after it.
        input.deliver();
        QCOMPARE(input.seen(), QStringList());
        QCOMPARE(velmora.project()->filepath(), velmora.projectPath());
    }
};

// Each test class has to be named here. The moc file is included at the end because the classes
// with Q_OBJECT are defined in a source file and not in a header.
OVX_TEST_CLASS(TestUpdateImport)
OVX_TEST_CLASS(TestDefectAssignDialog)
OVX_TEST_CLASS(TestImportFromAppDialog)
OVX_TEST_CLASS(TestImportCommands)
#include "tst_updateimport.moc"
