// Every kind of edit in Velmora's main window, made with real key and mouse steps and followed by
// closing the window: the question to save comes, and Save leaves the edit in the project file,
// read back by Python's sqlite3. The cancelled forms of the same steps, and an OK that changes
// nothing (also over a text stored as NULL), ask nothing. Among them a
// company or status made inside a new defect whose editor is then cancelled, a marker deleted in
// the plan editor, and a new plan version loaded without opening the plan editor.
#include "actionnamed.h"
#include "defectfixture.h"
#include "filechooser.h"
#include "keysteps.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "sqlitereader.h"
#include "woxmarkeritem.h"
#include "woxmarkertextitem.h"
#include "woxmasterdatawiring.h"
#include "woxphotoinfodialog.h"
#include "woxproject.h"
#include "woxservices.h"
#include "woxsqltablemodel.h"

#include <QAbstractItemView>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

using namespace woxdefecttest;

namespace {

// A table-driven test: each row gives a list of "verb:argument" steps, whether closing must ask,
// and a query of the saved file with the lines it must give. The test function builds a saved
// project in a shown window, splits the steps into runs at each "save", and hands them to a
// KeySteps driver, with a callback for the verbs defined here. The recorded boxes serve both ways:
// they supply queued answers, and their titles show whether the question named by ChangedTitle
// came up. The file is queried after the window is gone, whether or not a question was expected.
const QString ChangedTitle = QStringLiteral("Projekt geändert");

// A saved project: the first of three defects on plan "EG" (300 x 200) with a marker and a
// marker text, a company, and a user status.
bool prepare(Window &w, const QString &path)
{
    // Rows count on these contents: the defect at index 0 has a plan, marker and marker text,
    // while the one at index 1 has neither plan nor marker. Adding a defect or company here
    // changes the expected counts and names in the table.
    WOXProject *project = w.project();
    const int plan = addPlan(project, QStringLiteral("EG"));
    const int status = addStatus(project, QStringLiteral("offen"), 1);
    addCompany(project, QStringLiteral("Bau AG"), QStringLiteral("Elektro"));
    const int first = addDefect(project, {{"description", "Riss im Estrich"}, {"status_id", status},
                                          {"plan_info_id", plan}, {"plan_id", planOf(project, plan)}});
    addMarker(project, first, plan);
    addDefect(project, {{"description", "Fliese gesprungen"}, {"status_id", status}});
    addDefect(project, {{"description", "Tür klemmt"}, {"status_id", status}});
    // The unchanged state after the save is part of the result. If the preparation itself left a
    // change pending, the rows that expect no question would fail for a reason outside their
    // steps.
    return project->saveProject(path) == ovx::SaveResult::Saved && !project->changes().isChanged();
}

// A picture file for the file dialogs.
QString pictureFile(const QString &name, int width, int height)
{
    // The proportions matter to the rows: 600 x 100 is far from the prepared plan's 300 x 200, and
    // a quarter turn is visible in the stored width and height.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = ovxtest::freshDir() + QLatin1Char('/') + name;
    // An empty path means the picture could not be written. The "choose" step relies on this to
    // tell a failed write from a deliberately empty choice.
    return image.save(path, "JPG") ? path : QString();
}

// While it lives, the steps' timers are held back: the driver schedules each step on a
// single-shot timer, and such a timer whose event is not delivered fires again one interval
// later. A click whose own work processes pending events (an OK that lets the focused field
// finish its edit first, a wait cursor set while pictures are read and written) then runs to its
// end before the next step starts, instead of having that step run inside it while its dialog is
// still open. A dialog or menu the click opens lets the steps go on in it.
class HeldSteps : public QObject
{
public:
    // Notes which dialog and popup are active before the click. The filter compares against these
    // two, so an instance must be created right before the click it covers.
    HeldSteps()
        : m_modal(QApplication::activeModalWidget())
        , m_popup(QApplication::activePopupWidget())
    {
        // Installed on the application object, the filter sees the timer events before the timer
        // objects do, so the driver itself needs no knowledge of being held.
        qApp->installEventFilter(this);
    }
    ~HeldSteps() override { qApp->removeEventFilter(this); }
    HeldSteps(const HeldSteps &) = delete;
    HeldSteps &operator=(const HeldSteps &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning true swallows the event. The timer object is recognised by its class name, so
        // any single-shot timer is held, not just the driver's. The hold ends as soon as the
        // active dialog or popup differs from the noted one, which happens when one opens and also
        // when the clicked dialog closes.
        return event->type() == QEvent::Timer && watched->inherits("QSingleShotTimer")
               && QApplication::activeModalWidget() == m_modal && QApplication::activePopupWidget() == m_popup;
    }

private:
    // Compared as an address and never dereferenced, so it does not matter if the click has the
    // dialog deleted.
    QWidget *m_modal;
    QWidget *m_popup;
};

} // namespace

class TestVelmoraKeptWork : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each data row, not once for the whole table, so no row inherits
    // services from the one before. The German start matters because box titles are compared with
    // the German ChangedTitle.
    void init()
    {
        startGerman();
        woxServices().masterData = woxWireMasterData();
    }
    void cleanup()
    {
        // The chooser set by the test captures a local variable by reference. It has to be dropped
        // here, after the test function has returned, before anything can call it again; this also
        // runs when a check ended the row early.
        ovx::setFileChooser({});
        woxServices().masterData = nullptr;
        resetServices();
    }

    // Steps that prepare something stand before the click that needs it: "choose" before the
    // button that asks for a file, "answer" before the button that brings up a box. Moving them
    // behind the click would leave it without a file or an answer.
    void closeAsksAndSaveKeepsTheEdit_data()
    {
        QTest::addColumn<QStringList>("steps");
        // Compared in both directions: a missing question fails a true row, and an unexpected one
        // fails a false row.
        QTest::addColumn<bool>("asks");
        // A query of the saved file and the lines it gives (values as Python's repr, "|" between).
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("stored");
        // Home and Return pick the first entry of the box, which has to bring up the company
        // dialog, as the next step clicks into its field. The list stops with that dialog still
        // open, so a row can go on with either pbOk or pbCancel.
        const QStringList newCompany{"click:cbxCompany", "key:Home", "key:Return", "click:leCompany", "type:Neu GmbH"};
        // The same pattern for a status; here the rows end the dialog by keys, Return to accept
        // and Escape to cancel.
        const QStringList newStatus{"click:cbxStatus", "key:Home", "key:Return", "click:leText", "type:geprueft"};
        const QString companies = QStringLiteral("SELECT company FROM company ORDER BY id");
        const QString defects = QStringLiteral("SELECT count(*) FROM defect");
        const QString statuses = QStringLiteral("SELECT status FROM status WHERE type = 2 ORDER BY id");
        const QString markers = QStringLiteral("SELECT count(*) FROM marker");

        // The company has to survive the cancelled defect editor: it is accepted in its own
        // dialog, so the file holds both names and closing asks, although no defect was added.
        QTest::newRow("new defect, company made in its editor, editor cancelled")
            << QStringList{"action:actionAddDefect"} + newCompany + QStringList{"click:pbOk", "button:Cancel"} << true
            << companies << QStringList{"'Bau AG'", "'Neu GmbH'"};
        // Three prepared defects and the new one make 4.
        QTest::newRow("new defect, company made in its editor, OK")
            << QStringList{"action:actionAddDefect"} + newCompany + QStringList{"click:pbOk", "button:Ok"} << true
            << defects << QStringList{"4"};
        QTest::newRow("new defect, company dialog cancelled, editor cancelled")
            << QStringList{"action:actionAddDefect"} + newCompany + QStringList{"click:pbCancel", "button:Cancel"}
            << false << companies << QStringList{"'Bau AG'"};
        QTest::newRow("new defect, status made in its editor, editor cancelled")
            << QStringList{"action:actionAddDefect"} + newStatus + QStringList{"key:Return", "button:Cancel"} << true
            << statuses << QStringList{"'offen'", "'geprueft'"};
        QTest::newRow("new defect, status dialog cancelled, editor cancelled")
            << QStringList{"action:actionAddDefect"} + newStatus + QStringList{"key:Escape", "button:Cancel"}
            << false << statuses << QStringList{"'offen'"};
        QTest::newRow("new defect, cancelled") << QStringList{"action:actionAddDefect", "button:Cancel"} << false
                                               << defects << QStringList{"3"};
        QTest::newRow("copied defect, cancelled")
            << QStringList{"cell:tvDefects:1:description", "click:copyButton", "button:Cancel"} << false << defects
            << QStringList{"3"};
        // Two dialogs are stacked here: pbOk closes the plan editor, and "text:OK" then closes the
        // defect editor beneath it.
        QTest::newRow("marker deleted in the plan editor, OK, OK")
            << QStringList{"dblcell:tvDefects:0:description", "click:pbPlanEditor", "select:marker", "key:Delete",
                           "click:pbOk", "text:OK"}
            << true << markers << QStringList{"0"};
        // The defect editor is still accepted with OK, so the row shows that the deletion is
        // undone by the plan editor's own cancel, not by a cancel further out.
        QTest::newRow("marker deleted in the plan editor, editor cancelled")
            << QStringList{"dblcell:tvDefects:0:description", "click:pbPlanEditor", "select:marker", "key:Delete",
                           "answer:Ok", "click:pbCancel", "text:OK"}
            << false << markers << QStringList{"1"};
        // The defect at index 1 has no plan, so End and Return first choose the last entry of the
        // plan box. Opening the plan editor and accepting it is enough for a second marker; no
        // step places one.
        QTest::newRow("marker added in the plan editor, OK, OK")
            << QStringList{"dblcell:tvDefects:1:description", "click:cbxPlan", "key:End", "key:Return",
                           "click:pbPlanEditor", "click:pbOk", "text:OK"}
            << true << QStringLiteral("SELECT count(*) FROM marker") << QStringList{"2"};
        // One press of pbRotateLeft has to give -15.0, and pbMarker2 type 2. The angle is written
        // with a decimal point because Python's repr of a float shows it, while the integer type
        // appears as a bare 2.
        QTest::newRow("marker restyled in the plan editor, OK, OK")
            << QStringList{"dblcell:tvDefects:0:description", "click:pbPlanEditor", "select:marker",
                           "click:pbRotateLeft", "click:pbExchangeMarker", "click:pbMarker2", "click:pbOk", "text:OK"}
            << true << QStringLiteral("SELECT type, rotation_angle FROM marker") << QStringList{"2|-15.0"};
        // Ctrl+A makes the typing replace the old text. The query therefore wants the new words
        // present (1) and "Mangel" absent (0); instr looks inside the text, so anything stored
        // around the words does not matter.
        QTest::newRow("marker text edited in the plan editor, OK, OK")
            << QStringList{"dblcell:tvDefects:0:description", "click:pbPlanEditor", "dbltext", "click:textEdit",
                           "key:Ctrl+A", "type:Riss breiter", "click:pushButtonOk", "click:pbOk", "text:OK"}
            << true << QStringLiteral("SELECT instr(text, 'Riss breiter') > 0, instr(text, 'Mangel') FROM marker_text")
            << QStringList{"1|0"};
        // The drag covers the same distance to the right and down, so the query checks that x has
        // grown past 10 and that x and y differ by less than 1. Exact positions would depend on
        // the scale of the view.
        QTest::newRow("marker moved in the plan editor, OK, OK")
            << QStringList{"dblcell:tvDefects:0:description", "click:pbPlanEditor", "drag", "click:pbOk", "text:OK"}
            << true << QStringLiteral("SELECT pos_x > 10, abs(pos_x - pos_y) < 1 FROM marker") << QStringList{"1|1"};
        // The 600 x 100 picture has to arrive halved, as 300 x 50. A single expected line also
        // means that the plan table still holds one row after the new version is loaded.
        QTest::newRow("new plan version, plan editor not opened")
            << QStringList{"action:actionEditPlanTable", "cell:tvPlanInfo:0:plan_name", "choose:wide.jpg",
                           "answer:Cancel", "confirm:pbNewPlanVersion", "click:pbClose"}
            << true << QStringLiteral("SELECT plan_width, plan_height FROM plan") << QStringList{"300|50"};
        QTest::newRow("new plan version, no file chosen")
            << QStringList{"action:actionEditPlanTable", "cell:tvPlanInfo:0:plan_name", "choose:",
                           "confirm:pbNewPlanVersion", "click:pbClose"}
            << false << QStringLiteral("SELECT plan_width, plan_height FROM plan") << QStringList{"300|200"};
        // The chosen picture's file name, ending included, becomes the name of the plan.
        QTest::newRow("plan added")
            << QStringList{"action:actionEditPlanTable", "choose:wide.jpg", "confirm:pbAddPlans", "click:pbClose"}
            << true << QStringLiteral("SELECT plan_name FROM plan_info ORDER BY id")
            << QStringList{"'EG'", "'wide.jpg'"};
        QTest::newRow("photo added in the defect editor, OK")
            << QStringList{"dblcell:tvDefects:1:description", "click:pbPhotoEditor", "choose:wide.jpg",
                           "confirm:pbAddImages", "click:pbClose", "text:OK"}
            << true << QStringLiteral("SELECT caption FROM photo_info") << QStringList{"'wide.jpg'"};
        // Same expectation as with OK: a photo added in the photo list stays even when the defect
        // editor around it is cancelled, so closing has to ask.
        QTest::newRow("photo added in the defect editor, editor cancelled")
            << QStringList{"dblcell:tvDefects:1:description", "click:pbPhotoEditor", "choose:wide.jpg",
                           "confirm:pbAddImages", "click:pbClose", "button:Cancel"}
            << true << QStringLiteral("SELECT caption FROM photo_info") << QStringList{"'wide.jpg'"};
        QTest::newRow("photo list, no file chosen")
            << QStringList{"dblcell:tvDefects:1:description", "click:pbPhotoEditor", "choose:", "confirm:pbAddImages",
                           "click:pbClose", "button:Cancel"}
            << false << QStringLiteral("SELECT count(*) FROM photo_info") << QStringList{"0"};
        // Adds a photo and saves, then reopens the photo list with that photo's cell current. The
        // "save" in the middle clears the change made by adding, so a question at the end can only
        // come from what a row appends.
        const QStringList savedPhoto{"dblcell:tvDefects:1:description", "click:pbPhotoEditor", "choose:wide.jpg",
                                     "confirm:pbAddImages", "click:pbClose", "text:OK", "save",
                                     "dblcell:tvDefects:1:description", "click:pbPhotoEditor",
                                     "cell:tvImageInfo:0:caption"};
        // Down and Return take the first entry of the turn menu. The stored size goes from 600 x
        // 100 to 100 x 600, which shows that the picture itself was rewritten.
        QTest::newRow("saved photo turned in the photo list")
            << savedPhoto + QStringList{"turn", "key:Down", "key:Return", "click:pbClose", "button:Cancel"} << true
            << QStringLiteral("SELECT image_width, image_height FROM image") << QStringList{"100|600"};
        // Both counts must be 0: removing the list entry but leaving its picture behind in the
        // image table would give 0|1.
        QTest::newRow("saved photo deleted in the photo list")
            << savedPhoto + QStringList{"answer:Ok", "click:pbRemoveImages", "click:pbClose", "button:Cancel"} << true
            << QStringLiteral("SELECT (SELECT count(*) FROM photo_info), (SELECT count(*) FROM image)")
            << QStringList{"0|0"};
        QTest::newRow("plan deleted")
            << QStringList{"action:actionEditPlanTable", "cell:tvPlanInfo:0:plan_name", "answer:Ok", "answer:Ok",
                           "click:pbRemovePlans", "click:pbClose"}
            << true << QStringLiteral("SELECT count(*) FROM plan_info") << QStringList{"0"};
        // Return ends the edit in the cell before pbOk is clicked, so the new name is already in
        // the model when the dialog is accepted.
        QTest::newRow("company renamed in the company list, OK")
            << QStringList{"action:actionEditCompanyTable", "dblcell:tvCompanies:0:company", "key:Ctrl+A",
                           "type:Neu GmbH", "key:Return", "confirm:pbOk"}
            << true << companies << QStringList{"'Neu GmbH'"};
        QTest::newRow("company added in the company list, Abbrechen")
            << QStringList{"action:actionEditCompanyTable", "click:addButton", "key:F2", "type:Neu GmbH", "key:Return",
                           "answer:Ok", "click:pbCancel"}
            << false << companies << QStringList{"'Bau AG'"};
        QTest::newRow("status added in the status list")
            << QStringList{"action:actionEditStatusTable", "click:addButton", "type:geprueft", "key:Return",
                           "click:pbClose"}
            << true << statuses << QStringList{"'offen'", "'geprueft'"};
        // The appended logo goes to the second slot: logo_image_id stays NULL (None) and
        // logo2_image_id is 1. The last value is quoted because group_concat returns text even for
        // a single id.
        QTest::newRow("logo set, OK")
            << QStringList{"action:actionEditLogos", "choose:logo.jpg", "click:pbAppend", "confirm:pbOk"} << true
            << QStringLiteral("SELECT logo_image_id, logo2_image_id, (SELECT group_concat(id) FROM image) FROM wox")
            << QStringList{"None|1|'1'"};
        // The image count shows that a cancelled dialog leaves no orphaned picture in the file,
        // which the logo columns alone would not reveal.
        QTest::newRow("logo set, Abbrechen")
            << QStringList{"action:actionEditLogos", "choose:logo.jpg", "click:pbAppend", "answer:Ok", "click:pbCancel"}
            << false << QStringLiteral("SELECT (SELECT count(*) FROM image) FROM wox") << QStringList{"0"};
        QTest::newRow("project data typed, OK")
            << QStringList{"action:actionEditProjectData", "click:leProjectNumber", "type:42", "confirm:pbOk"} << true
            << QStringLiteral("SELECT projectnumber FROM wox") << QStringList{"'42'"};
        // The edit is pending when compacting starts, yet closing must not ask and the file must
        // hold 42. Compacting therefore has to write the change, not merely drop the changed mark.
        QTest::newRow("project data typed, then the database compacted")
            << QStringList{"action:actionEditProjectData", "click:leProjectNumber", "type:42", "confirm:pbOk", "answer:0",
                           "answer:0", "action:actionCompactDB"}
            << false << QStringLiteral("SELECT projectnumber FROM wox") << QStringList{"'42'"};
        QTest::newRow("project data typed, Abbrechen")
            << QStringList{"action:actionEditProjectData", "click:leProjectNumber", "type:42", "click:pbCancel"}
            << false << QStringLiteral("SELECT projectnumber FROM wox") << QStringList{"''"};
        // The field shows a NULL number as empty text. Writing that text back would turn NULL into
        // '' and the query would give 0, so an untouched field must leave the stored value alone.
        QTest::newRow("project data without a number, OK unchanged")
            << QStringList{"nullnumber", "save", "action:actionEditProjectData", "click:leProjectNumber", "confirm:pbOk"}
            << false << QStringLiteral("SELECT projectnumber IS NULL FROM wox") << QStringList{"1"};
        QTest::newRow("logo dialog, OK unchanged")
            << QStringList{"action:actionEditLogos", "confirm:pbOk"} << false
            << QStringLiteral("SELECT logo_image_id, logo2_image_id, (SELECT count(*) FROM image) FROM wox")
            << QStringList{"None|0|0"};
        // Accepting the unchanged dialog must not store the logo a second time; a further image
        // would make the last value something like '1,2' instead of '1'.
        QTest::newRow("logo set and saved, logo dialog OK unchanged")
            << QStringList{"action:actionEditLogos", "choose:logo.jpg", "click:pbAppend", "confirm:pbOk", "save",
                           "action:actionEditLogos", "confirm:pbOk"}
            << false << QStringLiteral("SELECT logo2_image_id, logo2_align, (SELECT group_concat(id) FROM image) FROM wox")
            << QStringList{"1|3|'1'"};
        // The alignment is 3 after the logo is first set, as the row above shows, and rbCentred
        // makes it 2 while the image id stays 1.
        QTest::newRow("logo aligned anew, OK")
            << QStringList{"action:actionEditLogos", "choose:logo.jpg", "click:pbAppend", "confirm:pbOk", "save",
                           "action:actionEditLogos", "click:rbCentred", "confirm:pbOk"}
            << true << QStringLiteral("SELECT logo2_image_id, logo2_align FROM wox") << QStringList{"1|2"};
        // The defect list's filter is kept in the project.
        const QString filter = QStringLiteral("SELECT (SELECT count(*) FROM filter_state WHERE key = 'PrintPhotosInList'), "
                                              "(SELECT count(*) FROM filter_state WHERE key = 'SortDesc')");
        // The query counts keys, not values: 1|1 means that both settings have an entry in the
        // file.
        QTest::newRow("defect list filter set, Speichern und beenden")
            << QStringList{"action:actionPrintDefectListShort", "click:cbPrintPhotosInList", "click:rbSortDesc",
                           "confirm:pbSave"}
            << true << filter << QStringList{"1|1"};
        QTest::newRow("defect list filter set, Abbrechen")
            << QStringList{"action:actionPrintDefectListLong", "click:cbPrintPhotosInList", "click:rbSortDesc",
                           "click:pbCancel"}
            << false << filter << QStringList{"0|0"};
        // Storing the same filter again must not count as a change. The second number is 0 because
        // this row never clicks rbSortDesc, so no entry for it exists.
        QTest::newRow("defect list filter saved, stored again unchanged")
            << QStringList{"action:actionPrintDefectListShort", "click:cbPrintPhotosInList", "confirm:pbSave", "save",
                           "action:actionPrintDefectListShort", "confirm:pbSave"}
            << false << filter << QStringList{"1|0"};
    }
    void closeAsksAndSaveKeepsTheEdit()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, asks);
        QFETCH(QString, query);
        QFETCH(QStringList, stored);
        ovxtest::RecordedBoxes boxes;
        const QString path = ovxtest::freshDir() + QStringLiteral("/Projekt.fxp");
        const QString folder = ovxtest::freshDir();
        QString chosen;
        // The lambda reads "chosen" at the moment a file is asked for, so each "choose" step can
        // set a different result without installing a new chooser.
        ovx::setFileChooser([&chosen](const ovx::FileChoice &) { return chosen; });
        {
            // This block ends the window's life before the file is read below, so the reader meets
            // a project that the program no longer has open.
            Window w;
            w.window.resize(1200, 800);
            w.window.show();
            QVERIFY(prepare(w, path));
            QCoreApplication::processEvents();
            // Forgets boxes that came up during preparation, so that the titles checked later
            // belong to the steps and the closing.
            boxes.asked.clear();
            // A dialog the steps left open is a failure, closed so that the test goes on.
            QString leftOpen;
            // Handles the verbs particular to this test. A false result means that the step could
            // not be carried out, which is also the answer to an unknown verb.
            const std::function<bool(const QString &, const QString &)> extra = [&](const QString &verb,
                                                                                     const QString &argument) {
                if (verb == QLatin1String("finish")) {
                    // Works from the innermost dialog outwards, since rejecting one makes the
                    // dialog beneath it the active one. The names are collected and fail the row
                    // after the runs.
                    while (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                        leftOpen += QString::fromLatin1(dialog->metaObject()->className()) + QLatin1Char(' ');
                        dialog->reject();
                        // A dialog that stays active after reject() would keep this loop going
                        // forever.
                        if (QApplication::activeModalWidget() == dialog)
                            break;
                    }
                    return true;
                }
                if (verb == QLatin1String("nullnumber")) {
                    // The project's number NULL, as another program leaves it.
                    QSqlQuery update(w.project()->connection());
                    // The statement bypasses the model, so the model is loaded again; otherwise
                    // the dialog would work from the old value. The row's following "save" then
                    // makes this the unchanged starting state.
                    return update.exec(QStringLiteral("UPDATE wox SET projectnumber = NULL"))
                           && w.project()->models().projectModel()->select();
                }
                if (verb == QLatin1String("choose")) {
                    // The picture the next file dialog gives (none for an empty name: cancelled).
                    chosen = argument.isEmpty() ? QString() : pictureFile(argument, 600, 100);
                    // Fails only when a picture was named but could not be written; an empty name
                    // is a valid step that stands for a cancelled file dialog.
                    return argument.isEmpty() || !chosen.isEmpty();
                }
                if (verb == QLatin1String("confirm")) {
                    // A click on the modal dialog's button of that name, the next steps held until
                    // the click's work is done.
                    QWidget *modal = QApplication::activeModalWidget();
                    auto *button = modal ? modal->findChild<QAbstractButton *>(argument) : nullptr;
                    // A hidden button would still receive the synthetic click, although no user
                    // could press it.
                    if (!button || !button->isVisible())
                        return false;
                    // Must be declared before the click and live until the return. mouseClick
                    // delivers its events synchronously, so the hold spans all the work the click
                    // sets off.
                    HeldSteps held;
                    QTest::mouseClick(button, Qt::LeftButton);
                    return true;
                }
                if (verb == QLatin1String("turn")) {
                    // A right click on the photo list's dialog: its turn menu opens, and the next
                    // steps choose in it by keys.
                    auto *dialog = qobject_cast<WOXPhotoInfoDialog *>(QApplication::activeModalWidget());
                    if (!dialog)
                        return false;
                    const QPoint at = dialog->rect().center();
                    // The context menu event is built and sent directly, carrying the local and
                    // the global position of the same point.
                    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, dialog->mapToGlobal(at));
                    QApplication::sendEvent(dialog, &menu);
                    return true;
                }
                if (verb == QLatin1String("dbltext") || verb == QLatin1String("drag")) {
                    // A double click on the open plan editor's marker text, or the marker dragged by
                    // the mouse to the right and down.
                    auto *view = QApplication::activeModalWidget()
                                     ? QApplication::activeModalWidget()->findChild<QGraphicsView *>(
                                           QStringLiteral("gvPlanEditor"))
                                     : nullptr;
                    if (!view || !view->scene())
                        return false;
                    QGraphicsItem *target = nullptr;
                    // The loop runs on after a match, so the last one wins. That is unambiguous
                    // here because the prepared plan has a single marker and a single marker text.
                    for (QGraphicsItem *item : view->scene()->items()) {
                        if (verb == QLatin1String("drag") ? item->type() == WOXMarkerItem::Type
                                                          : dynamic_cast<WOXMarkerTextItem *>(item) != nullptr)
                            target = item;
                    }
                    if (!target)
                        return false;
                    QWidget *viewport = view->viewport();
                    // Goes from the item's own coordinates through the scene to viewport pixels,
                    // so the point hits the item whatever its position or the view's zoom.
                    const QPoint from = view->mapFromScene(target->mapToScene(target->boundingRect().center()));
                    if (verb == QLatin1String("dbltext")) {
                        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, from);
                        return true;
                    }
                    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
                    QPoint to = from;
                    // Four moves of 10 pixels on both axes end 40 pixels right of and below the
                    // start. The release below uses the same end point, so it adds no further
                    // movement.
                    for (int i = 0; i < 4; ++i) {
                        to += QPoint(10, 10);
                        // A move with the button held (QTest's own move carries no buttons).
                        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton,
                                         Qt::LeftButton, Qt::NoModifier);
                        QApplication::sendEvent(viewport, &move);
                    }
                    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
                    return true;
                }
                if (verb == QLatin1String("select")) {
                    // The only marker of the open plan editor's scene selected, as a click on it does.
                    auto *view = QApplication::activeModalWidget()
                                     ? QApplication::activeModalWidget()->findChild<QGraphicsView *>(
                                           QStringLiteral("gvPlanEditor"))
                                     : nullptr;
                    if (!view || !view->scene())
                        return false;
                    // Clears any earlier selection first, so that a following Delete or style
                    // button acts on the marker alone.
                    view->scene()->clearSelection();
                    for (QGraphicsItem *item : view->scene()->items()) {
                        if (item->type() == WOXMarkerItem::Type) {
                            item->setSelected(true);
                            // The next step may be a key such as Delete, and keys go to the widget
                            // with the focus.
                            view->setFocus();
                            return true;
                        }
                    }
                    return false;
                }
                return false;
            };
            // The steps up to a "save", the project saved, then the steps after it. The save runs
            // between two runs of steps, never inside one: saving processes pending events, and a
            // step that came due then would act on the defect list while the project is put
            // away for the write.
            QList<QStringList> runs{{}};
            // For example, A, B, "save", C becomes the runs {A, B} and {C}. The list starts with
            // one empty run, so last() is valid from the first step on, and "save" itself never
            // reaches the driver.
            for (const QString &step : steps) {
                if (step == QLatin1String("save"))
                    runs << QStringList();
                else
                    runs.last() << step;
            }
            // Only the last run gets "finish". A dialog left open by an earlier run is not tidied
            // away but caught by the check for an active modal widget after that run.
            runs.last() << QStringLiteral("finish");
            for (int run = 0; run < runs.size(); ++run) {
                if (run > 0) {
                    // The project saved as it stands, so that the next steps start from an unchanged one.
                    QCOMPARE(w.project()->saveProject(path), ovx::SaveResult::Saved);
                    // Without this check, a change surviving the save could produce the closing
                    // question and be mistaken for the effect of the later steps.
                    QVERIFY(!w.project()->changes().isChanged());
                    auto *defects = w.window.findChild<QAbstractItemView *>(QStringLiteral("tvDefects"));
                    QVERIFY(defects && defects->model());
                    // The list must show its three defects again before the steps go on, since
                    // they address cells by row. This also means that a row using "save" must not
                    // add or delete a defect before it.
                    QCOMPARE(defects->model()->rowCount(), 3);
                }
                // A new driver per run, with the same boxes, so recorded titles add up over the
                // runs.
                ovxtest::KeySteps driver(&w.window, boxes, runs.at(run));
                driver.setActionLookup(
                    [&w](const QString &name) { return ovxtest::actionNamed(w.window.actionsInOrder(), name); });
                driver.setExtraStep(extra);
                driver.start();
                // Waiting here keeps the event loop turning, which the timer-driven steps need in
                // order to run; 30 seconds is the limit for one run.
                QTRY_VERIFY_WITH_TIMEOUT(driver.isDone(), 30000);
                QVERIFY2(driver.failure().isEmpty(), qPrintable(driver.failure()));
                QVERIFY(!QApplication::activeModalWidget());
            }
            QVERIFY2(leftOpen.isEmpty(), qPrintable(QStringLiteral("left open: ") + leftOpen));
            const QStringList before = boxes.titles();
            // The question must not have come up during the steps already, for instance while
            // compacting; it belongs to the closing alone.
            QVERIFY2(!before.contains(ChangedTitle), qPrintable(before.join(QLatin1Char('|'))));
            // Answers that the steps queued but did not use would otherwise be given first, and
            // the closing question might get one of them instead of Save.
            boxes.answers.clear();
            boxes.answer(ovx::BoxButton::Save);
            w.window.close();
            // Cuts off the titles recorded before the closing. With 2 titles before and 3 after,
            // just the third is looked at.
            const QStringList titles = boxes.titles().mid(before.size());
            QVERIFY2(titles.contains(ChangedTitle) == asks, qPrintable(titles.join(QLatin1Char('|'))));
            // Still being visible would mean that the closing was refused, for example because the
            // save did not succeed.
            QVERIFY(!w.window.isVisible());
        }
        ovxtest::SqliteReader reader;
        // One query gives one table; any other number is a failed read, reported with the reader's
        // own message.
        const QList<ovxtest::SqliteReader::Table> tables = reader.read(path, {query});
        QVERIFY2(tables.size() == 1, qPrintable(reader.error()));
        // Compares all lines in order, which is why the queries that can give several rows sort by
        // id.
        QCOMPARE(tables.first().lines, stored);
        Q_UNUSED(folder)
    }
};

OVX_TEST_CLASS(TestVelmoraKeptWork)
#include "tst_keptwork.moc"
