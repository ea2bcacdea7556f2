// The cell editors of the project grids: what each editor kind writes, the row marks and flags a
// change sets (also behind a sort proxy), the date cells, the word completion's editor, and the
// painting of the photo count in the real main window.
#include "fixtures.h"
#include "ovxwindowstate.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "woxdateedit.h"
#include "woxitemdelegate.h"
#include "woxmainwindow.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QToolButton>

namespace {
// A word completion that records what the cells ask of it.
class RecordingCompletion : public WOXCellCompletion
{
public:
    // Registers itself as the completion the cells use, for exactly as long as the object lives.
    // The destructor takes the registration back, so no later test reaches an object that is gone
    // from the stack.
    RecordingCompletion() { setInstance(this); }
    ~RecordingCompletion() override { setInstance(nullptr); }
    // Notes the request as one text, "title|number|column title|column number", so a test can
    // compare all four arguments at once. The returned line edit is a plain one, owned by its
    // parent.
    QLineEdit *createEditor(QWidget *parent, const QString &tableTitle, int tableNumber, const QString &columnTitle,
                            int columnNumber) override
    {
        asked << QStringLiteral("%1|%2|%3|%4").arg(tableTitle).arg(tableNumber).arg(columnTitle).arg(columnNumber);
        return new QLineEdit(parent);
    }
    void appendEntry(QLineEdit *, const QString &text) override { learned << text; }
    bool isPopupOpen(QLineEdit *) const override { return popupOpen; }
    QStringList asked;
    QStringList learned;
    // Set by the test itself: no pop-up exists here, the cells are merely told that one is open.
    bool popupOpen = false;
};

// An open project with one grid over one of its tables, shown.
struct Grid {
    // `ok` gathers every step of the set-up. It takes the result of creating the project here, and
    // show() can lower it but not raise it again.
    Grid()
    {
        ok = project.createProject();
    }
    // The view lets go of its model before the project closes, since the models the tests show
    // come from the project. The members are destroyed only after this body, which would be too
    // late for that.
    ~Grid()
    {
        view.setModel(nullptr);
        project.closeProject();
    }
    void show(QAbstractItemModel *model)
    {
        view.setModel(model);
        view.resize(700, 300);
        view.show();
        // After a failed project the wait for the window is skipped and `ok` stays false, so one
        // check after show() covers both.
        ok = ok && QTest::qWaitForWindowExposed(&view);
    }
    // Opens the editor of a cell of the shown model.
    QWidget *edit(int row, int column)
    {
        const QModelIndex index = view.model()->index(row, column);
        view.setCurrentIndex(index);
        view.edit(index);
        return view.indexWidget(index);
    }
    WOXProject project;
    WOXTableView view;
    bool ok = false;
};

// The date is the one mistypedDateIsRefused() expects to find unchanged. Callers take a negative
// result as failure.
int appendPhoto(WOXProject &project, const QString &caption)
{
    WOXPhotoRecord photo;
    photo.caption = caption;
    photo.date = QDate(2030, 1, 2);
    photo.ostrel_id = 11;
    return project.records().appendPhotoInfo(photo);
}

// Reads the database past the models, so it sees what was really written. A failed statement or an
// empty result gives -1, which cannot be mistaken for a mark of 0 or 1; the `false` keeps the
// lookup from opening a closed connection.
int storedInt(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}
} // namespace

class TestVelmoraCellEditors : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test and each of its data rows, so no setting carries over
    // from one to the next.
    void init() { ovxtest::clearSettings(); }

    void statusNameWithReturn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("modified");
        QTest::newRow("changed") << "Offen neu" << true;
        QTest::newRow("unchanged") << "" << false;
    }
    void statusNameWithReturn()
    {
        QFETCH(QString, typed);
        QFETCH(bool, modified);
        Grid grid;
        WOXSqlTableModel *statuses = grid.project.models().statusModel();
        grid.show(statuses);
        QVERIFY(grid.ok);
        const QString before = statuses->fieldData(0, "status").toString();
        auto *editor = qobject_cast<QLineEdit *>(grid.edit(0, statuses->fieldIndex("status")));
        QVERIFY(editor);
        QCOMPARE(editor->text(), before);
        // With nothing to type, Return is pressed on the untouched text. The cell must then keep
        // its old value and the project must not count as changed.
        if (!typed.isEmpty()) {
            editor->selectAll();
            QTest::keyClicks(editor, typed);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        // Compared right after the key press without retrying, so the value has to be written
        // while Return is handled. The removal of the editor may come later and is polled for
        // below.
        QCOMPARE(statuses->fieldData(0, "status").toString(), typed.isEmpty() ? before : typed);
        QCOMPARE(grid.project.changes().isChanged(), modified);
        QTRY_VERIFY(!grid.view.indexWidget(statuses->index(0, statuses->fieldIndex("status"))));
    }

    void escapeWritesNothing()
    {
        Grid grid;
        WOXSqlTableModel *statuses = grid.project.models().statusModel();
        grid.show(statuses);
        QVERIFY(grid.ok);
        const QString before = statuses->fieldData(0, "status").toString();
        auto *editor = qobject_cast<QLineEdit *>(grid.edit(0, statuses->fieldIndex("status")));
        QVERIFY(editor);
        QTest::keyClicks(editor, "xyz");
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!grid.view.indexWidget(statuses->index(0, statuses->fieldIndex("status"))));
        // Checked after the editor has gone, so a write made while closing it would show up too.
        QCOMPARE(statuses->fieldData(0, "status").toString(), before);
        QVERIFY(!grid.project.changes().isChanged());
    }

    // Five cells, each edited directly and through a proxy, make ten rows. `mark` names the column
    // that must turn to 1 in the edited row; `companyFlag` says which of two places reports the
    // change, the company list or the project's changes.
    void rowMarks_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("proxy");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("companyFlag");
        for (bool proxy : {false, true}) {
            const char *how = proxy ? "sorted proxy" : "table model";
            QTest::addRow("photo caption, %s", how) << "photo_info" << "caption" << proxy << "ostrel_data_modified"
                                                    << false;
            QTest::addRow("photo comment, %s", how) << "photo_info" << "comment" << proxy << "ostrel_data_modified"
                                                    << false;
            QTest::addRow("photo date, %s", how) << "photo_info" << "date" << proxy << "ostrel_data_modified" << false;
            QTest::addRow("company name, %s", how) << "company" << "company" << proxy << "modified" << true;
            QTest::addRow("defect room, %s", how) << "defect" << "roomname" << proxy << "ostrel_data_modified"
                                                  << false;
        }
    }
    void rowMarks()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(bool, proxy);
        QFETCH(QString, mark);
        QFETCH(bool, companyFlag);
        Grid grid;
        QVERIFY(grid.ok);
        WOXSqlTableModel *model = nullptr;
        if (table == "photo_info") {
            model = grid.project.models().photoInfoModel();
            // Two records are needed: one to edit and a neighbour whose mark must stay 0.
            QVERIFY(appendPhoto(grid.project, "A") >= 0 && appendPhoto(grid.project, "B") >= 0);
        } else if (table == "company") {
            model = grid.project.models().companyModel();
            QVERIFY(grid.project.records().appendCompany("Elektro") >= 0 && grid.project.records().appendCompany("Sanitär") >= 0);
        } else {
            model = grid.project.models().defectModel();
            QVERIFY(grid.project.records().appendNewDefect() >= 0 && grid.project.records().appendNewDefect() >= 0);
        }
        QVERIFY(model->submitChanges(false));
        // Adding the records may itself count as a change. Clearing here makes the check after the
        // edit speak of the edit alone.
        grid.project.changes().clear();
        // Behind the proxy the rows stand the other way round: proxy row 0 is table row 1.
        QSortFilterProxyModel sorted;
        sorted.setSourceModel(model);
        // Sorting by id keeps the edited row in its place, because none of the edited fields is
        // the sort key.
        sorted.sort(model->fieldIndex("id"), Qt::DescendingOrder);
        grid.show(proxy ? static_cast<QAbstractItemModel *>(&sorted) : model);
        QVERIFY(grid.ok);
        const int tableRow = 1;
        // A proxy row taken for a table row would be noticed: editing shown row 0 would then mark
        // table row 0 instead of row 1, and both mark checks below would fail.
        const int shownRow = proxy ? 0 : 1;
        // The sort proxy reorders rows but not columns, so the table's column number holds for
        // both models.
        const int column = model->fieldIndex(field);
        auto *editor = qobject_cast<QLineEdit *>(grid.edit(shownRow, column));
        QVERIFY(editor);
        editor->selectAll();
        // A date cell needs text it can read as a date, so the model's own short form is typed;
        // the other cells take any word.
        QTest::keyClicks(editor, field == "date" ? WOXSqlTableModel::shortDateText(QDate(2031, 7, 4)) : "Neu");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!grid.view.indexWidget(grid.view.model()->index(shownRow, column)));
        QCOMPARE(model->fieldData(tableRow, mark).toInt(), 1);
        QCOMPARE(model->fieldData(0, mark).toInt(), 0);
        QCOMPARE(grid.project.records().companyListChanged(), companyFlag);
        // The two flags exclude each other: a company edit raises the company flag and leaves the
        // project's changes alone, and the other tables do the reverse.
        QCOMPARE(grid.project.changes().isChanged(), !companyFlag);
        QVERIFY(model->submitChanges(false));
        // The mark must also reach the database. The row is found by its id, since a row number
        // means nothing there.
        QCOMPARE(storedInt(QStringLiteral("SELECT %1 FROM %2 WHERE id = %3")
                               .arg(mark, table, model->fieldData(tableRow, "id").toString())),
                 1);
    }

    void mistypedDateIsRefused_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("Return") << true;
        QTest::newRow("leaving the cell") << false;
    }
    void mistypedDateIsRefused()
    {
        QFETCH(bool, byReturn);
        // Declared before the grid so that it outlives it and is in place before the refusal
        // reports anything.
        ovxtest::RecordedBoxes recorded;
        Grid grid;
        QVERIFY(grid.ok);
        WOXSqlTableModel *photos = grid.project.models().photoInfoModel();
        QVERIFY(appendPhoto(grid.project, "A") >= 0 && photos->submitChanges(false));
        // The photo written above is the start: what follows must change nothing.
        grid.project.changes().clear();
        grid.show(photos);
        QVERIFY(grid.ok);
        const int column = photos->fieldIndex("date");
        // The same editor also passes as a line edit, which is how rowMarks() types into date
        // cells.
        auto *field = qobject_cast<WOXDateEdit *>(grid.edit(0, column));
        QVERIFY(field);
        QCOMPARE(field->date(), QDate(2030, 1, 2));
        field->selectAll();
        QTest::keyClicks(field, "31.02.x");
        if (byReturn)
            QTest::keyClick(field, Qt::Key_Return);
        else
            grid.view.setFocus();
        QTRY_COMPARE(recorded.titles(), QStringList{"Format-Fehler"});
        QTRY_VERIFY(!grid.view.indexWidget(photos->index(0, column)));
        // Leaves time for a second message, as could come if both the key and the closing of the
        // editor reported the bad text. Exactly one is allowed.
        QTest::qWait(50);
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(photos->fieldData(0, "date").toDate(), QDate(2030, 1, 2));
        // The refusal must not mark the row either, even though the date itself is unchanged.
        QCOMPARE(photos->fieldData(0, "ostrel_data_modified").toInt(), 0);
        QVERIFY(!grid.project.changes().isChanged());
    }

    void calendarKeepsTheDateCellOpen()
    {
        ovxtest::RecordedBoxes recorded;
        Grid grid;
        QVERIFY(grid.ok);
        WOXSqlTableModel *plans = grid.project.models().planInfoModel();
        QVERIFY(grid.project.records().appendPlanInfo(1, "EG", "a", QDate(2030, 1, 2)) >= 0 && plans->submitChanges(false));
        grid.show(plans);
        QVERIFY(grid.ok);
        const int column = plans->fieldIndex("date");
        auto *field = qobject_cast<WOXDateEdit *>(grid.edit(0, column));
        QVERIFY(field);
        // The editor must hold the focus first; otherwise opening the calendar would take none
        // away and the test would prove nothing.
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->findChild<QToolButton *>("toolButtonPopup")->click();
        QCalendarWidget *calendar = field->calendarWidget();
        QTRY_VERIFY(calendar->isVisible());
        // Gives a delayed close or write the chance to happen before the editor and the old date
        // are checked.
        QTest::qWait(50);
        QCOMPARE(grid.view.indexWidget(plans->index(0, column)), field);
        QCOMPARE(plans->fieldData(0, "date").toDate(), QDate(2030, 1, 2));
        // Sends the calendar's signal directly instead of clicking at a position in it. The day
        // goes into the editor and hides the calendar; the model gets it only when the cell is
        // left, further down.
        emit calendar->clicked(QDate(2031, 3, 9));
        QVERIFY(!calendar->isVisible());
        QCOMPARE(field->date(), QDate(2031, 3, 9));
        // Leaving the cell for another one.
        grid.view.setCurrentIndex(plans->index(0, plans->fieldIndex("plan_name")));
        QTRY_VERIFY(!grid.view.indexWidget(plans->index(0, column)));
        QCOMPARE(plans->fieldData(0, "date").toDate(), QDate(2031, 3, 9));
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(plans->submitChanges(false));
        QSqlQuery stored(grid.project.connection());
        QVERIFY(stored.exec("SELECT date FROM plan_info") && stored.next());
        // The column holds the date as ISO text, year first, not in the short form shown in the
        // cells.
        QCOMPARE(stored.value(0).toString(), QStringLiteral("2031-03-09"));
    }

    void completionCellLearnsItsText()
    {
        // Has to be registered before the cell opens its editor, and stands before the grid so
        // that it outlives it.
        RecordingCompletion completion;
        Grid grid;
        QVERIFY(grid.ok);
        WOXSqlTableModel *plans = grid.project.models().planInfoModel();
        QVERIFY(grid.project.records().appendPlanInfo(1, "EG", "a", QDate()) >= 0 && plans->submitChanges(false));
        grid.show(plans);
        QVERIFY(grid.ok);
        const int column = plans->fieldIndex("plan_name");
        auto *editor = qobject_cast<QLineEdit *>(grid.edit(0, column));
        QVERIFY(editor);
        QCOMPARE(completion.asked, QStringList{QStringLiteral("Pläne|3|%1|%2")
                                                   .arg(plans->headerData(column, Qt::Horizontal).toString())
                                                   .arg(column)});
        QCOMPARE(editor->text(), QStringLiteral("EG"));
        editor->selectAll();
        QTest::keyClicks(editor, "A-101");
        // While the pop-up is open, Return belongs to it.
        completion.popupOpen = true;
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets a queued close run, so that the editor still being there means Return was really
        // left alone.
        QTest::qWait(20);
        QCOMPARE(grid.view.indexWidget(plans->index(0, column)), editor);
        completion.popupOpen = false;
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!grid.view.indexWidget(plans->index(0, column)));
        QCOMPARE(plans->fieldData(0, "plan_name").toString(), QStringLiteral("A-101"));
        // One entry after two presses of Return: the first, with the pop-up open, must teach the
        // completion nothing.
        QCOMPARE(completion.learned, QStringList{"A-101"});
        QVERIFY(grid.project.changes().isChanged());
    }

    void photoCountCellsInTheMainWindow()
    {
        ovxtest::RecordedBoxes recorded;
        // Stored before the window is built, so it is already there when the window sets up its
        // table. That the count column is visible is checked further down.
        QSettings().setValue("TableView/Defect/DefectTableFormat", 2);
        WOXMainWindow window;
        setOvxMainWindow(&window);
        window.startWithNewProject();
        WOXProject *project = window.project();
        WOXSqlTableModel *defects = project->models().defectModel();
        QVERIFY(project->records().appendNewDefect() >= 0 && project->records().appendNewDefect() >= 0);
        // One row without photos and one with three: the two cases the painting has to tell apart.
        QVERIFY(defects->setFieldData(0, "image_cnt", 0) && defects->setFieldData(1, "image_cnt", 3));
        QVERIFY(defects->submitChanges(true));
        window.resize(1400, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WOXTableView *table = window.defectTable();
        // A selected row paints in one colour as well: nothing is selected.
        table->clearSelection();
        table->setCurrentIndex(QModelIndex());
        const int column = defects->fieldIndex("image_cnt");
        QVERIFY(!table->isColumnHidden(column));
        // Scrolling comes before the picture, because the cell rectangles are taken in viewport
        // coordinates and must match it.
        table->scrollTo(defects->index(1, column));
        const QImage shot = table->viewport()->grab().toImage();
        // Counts the different colours inside a cell. Two pixels are cut off on each side so that
        // grid lines and borders do not count.
        const auto colours = [&](int row) {
            QSet<QRgb> seen;
            const QRect cell = table->visualRect(defects->index(row, column)).adjusted(2, 2, -2, -2);
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    seen.insert(shot.pixel(x, y));
            return seen.size();
        };
        // A count of 0 leaves the cell in its plain background, one colour; a count of 3 draws
        // something and so brings in more.
        QCOMPARE(colours(0), 1);
        QVERIFY(colours(1) > 1);
        window.closeProject(false);
        setOvxMainWindow(nullptr);
    }

    void shadedCells()
    {
        Grid grid;
        WOXSqlTableModel *statuses = grid.project.models().statusModel();
        grid.show(statuses);
        QVERIFY(grid.ok);
        grid.view.clearSelection();
        grid.view.setCurrentIndex(QModelIndex());
        const int column = statuses->fieldIndex("type");
        // This column opens no editor. The attempt still makes the cell current, so selection and
        // current cell are cleared again before the picture is taken.
        QVERIFY(!grid.edit(0, column));
        grid.view.clearSelection();
        grid.view.setCurrentIndex(QModelIndex());
        const QImage shot = grid.view.viewport()->grab().toImage();
        const QRect cell = grid.view.visualRect(statuses->index(0, column));
        // Samples a point just inside the lower right corner, away from the grid line and from
        // text starting at the left, to get the background shade.
        QCOMPARE(QColor(shot.pixel(cell.right() - 2, cell.bottom() - 2)).rgb(),
                 grid.view.palette().color(QPalette::Active, QPalette::Midlight).rgb());
    }
};

OVX_TEST_CLASS(TestVelmoraCellEditors)
#include "tst_celleditors.moc"
