// The grid widget: row heights, width rules, the hint over an empty grid, mouse hooks, row
// selection, editable state and layout per report, sorting, the enlarged copy, row drags, and removing a row with its linked data.
#include "windowport.h"
#include "dialogrunner.h"
#include "diaryfixture.h"
#include "fixtures.h"
#include "kavallentrytablemodel.h"
#include "kavcompanysort.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kavattacheddocuments.h"
#include "kavdocumentsdb.h"
#include "kavdocumentshell.h"
#include "kavitemdelegate.h"
#include "kavresources.h"
#include "kavshellglobals.h"
#include "fakeservices.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "kavtableviewdialog.h"
#include "ovxwindowstate.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "userport.h"

#include <QDrag>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>

namespace {
// The report every fixture row belongs to. The value also stands as a literal in createDocuments'
// SQL (entry_id 10) and in expected call strings such as "1:1:301:10:0", so it cannot be changed
// here alone.
constexpr int Entry = 10;
using Rule = KAVTableView::WidthRule;
using RuleMap = QMap<int, Rule>;
// Short names for the rule tables of widthRules_data. As the rows there show, F takes its value in
// pixels, M ignores its value, and S takes its value as a percentage of the width that fixed and
// minimum columns leave.
constexpr ovx::ColumnWidth F = ovx::ColumnWidth::Fixed;
constexpr ovx::ColumnWidth M = ovx::ColumnWidth::HeaderMinimum;
constexpr ovx::ColumnWidth S = ovx::ColumnWidth::ShareOfRest;
using WidthMap = QMap<int, int>;

// Names the fixture's report as the one whose defect photos count. enlargedCopy hands it to the
// document and takes it back before returning, because the shell is a local that dies before the
// diary does.
class DefectShell : public KAVDocumentShell
{
public:
    int defectPhotoEntryId() const override { return Entry; }
};

// The views's tool button with the tool tip.
QToolButton *button(KAVTableView *view, const QString &toolTip)
{
    // The tool tip is the key, so the German texts the callers pass must match the view's letter
    // for letter. With two buttons of the same tip the first one found wins.
    for (QToolButton *b : view->findChildren<QToolButton *>()) {
        if (b->toolTip() == toolTip)
            return b;
    }
    // Null tells the caller that no button has this tip; buttons() checks for it before using the
    // results.
    return nullptr;
}

// Relies on the hint being the first QLabel that findChild meets below the view. A further label
// inside the view could be returned in its place and break the hint tests.
QLabel *hintLabel(KAVTableView *view)
{
    return view->findChild<QLabel *>();
}

// Report 10: two workforce rows with three time recordings, a defect with two photos, a
// delay, concerns 201-204, a material and a delivery with attached documents, three persons.
KAVDocument *openReport(ovxtest::DiaryFixture &diary)
{
    // The ids are grouped by hundreds per table (3xx workforce, 4xx time recordings, 5xx progress,
    // 6xx photos), which lets the expected lists name a row by its id without ambiguity. The rows
    // are inserted before the document opens the file.
    diary.insert("entry", {{"id", Entry}, {"number", "001"}, {"inspection_date", "2024-05-06"}});
    // The workforce rows own unequal numbers of time recordings: 401 and 402 belong to 301, 403 to
    // 302. Removing the first row must therefore leave exactly 403.
    diary.insert("entry_workforce", {{"id", 301}, {"entry_id", Entry}, {"comment", "Elektro"}, {"person_count", 3},
                                     {"person_type", "Monteure"}, {"man_hours", 24.0}, {"pos", 1}});
    diary.insert("entry_workforce", {{"id", 302}, {"entry_id", Entry}, {"comment", "Rohbau"}, {"person_count", 5},
                                     {"person_type", "Maurer"}, {"man_hours", 40.0}, {"pos", 2}});
    for (const auto &tr : {QPair<int, int>{401, 301}, {402, 301}, {403, 302}})
        diary.insert("entry_time_recording", {{"id", tr.first}, {"entry_id", Entry}, {"workforce_id", tr.second},
                                              {"hours", 8.0}, {"pos", tr.first - 400}});
    // Defects and delays share the table entry_progress and differ by type: 4 is the defect 501, 1
    // the delay 511. The image count of 2 agrees with the photos 601 and 602 below.
    diary.insert("entry_progress", {{"id", 501}, {"entry_id", Entry}, {"type", 4}, {"description", "Riss"},
                                    {"image_cnt", 2}, {"pos", 1}});
    diary.insert("entry_progress", {{"id", 511}, {"entry_id", Entry}, {"type", 1}, {"description", "Verzug"},
                                    {"image_cnt", 0}, {"pos", 1}});
    diary.insert("entry_photo", {{"id", 601}, {"entry_id", Entry}, {"type", 2}, {"relation_id", 501}, {"pos", 1}});
    diary.insert("entry_photo", {{"id", 602}, {"entry_id", Entry}, {"type", 2}, {"relation_id", 501}, {"pos", 2}});
    // This photo points at 999, which has no progress row here. It has to keep that relation when
    // defect 501 is removed, which shows that only the removed row's photos are detached.
    diary.insert("entry_photo", {{"id", 603}, {"entry_id", Entry}, {"type", 2}, {"relation_id", 999}, {"pos", 3}});
    // Row r of the concerns grid holds id 201 + r, pos r + 1 and the text "Bedenken" with r + 1.
    // Tests that use bare row numbers count on this.
    for (int i = 1; i <= 4; ++i)
        diary.insert("entry_concern", {{"id", 200 + i}, {"entry_id", Entry}, {"pos", i},
                                       {"description", QStringLiteral("Bedenken %1").arg(i)}});
    diary.insert("entry_constructionmaterial", {{"id", 701}, {"entry_id", Entry}, {"material", "Beton"}, {"pos", 1}});
    diary.insert("entry_scheduleddelivery", {{"id", 801}, {"entry_id", Entry}, {"deliverynumber", "P-1"}, {"pos", 1}});
    // The names are out of alphabetical order on purpose of the sort test: by pos the ids run 1,
    // 2, 3, by last name descending 1, 3, 2. Id 3 thus moves from row 2 to row 1.
    const char *const names[] = {"Zander", "Albers", "Meier"};
    for (int i = 1; i <= 3; ++i)
        diary.insert("company", {{"id", i}, {"category", 1}, {"lastname", names[i - 1]}, {"pos", i}});
    // Opened last, when the rows are in the file. The master models are set up only if opening
    // gave a document; no caller here deletes the pointer it gets.
    KAVDocument *doc = diary.open();
    if (doc)
        doc->models().setupMasterModels();
    return doc;
}

// The attached-documents database beside the diary, with documents of the material (saved),
// the delivery (added since the last save) and another material.
QString createDocuments(ovxtest::DiaryFixture &diary, KAVDocument *doc)
{
    // The document must know the diary's path, because the documents database is found by a path
    // derived from it. An empty return value means the database could not be created, and callers
    // check for that.
    doc->setFilepath(diary.path());
    const QString path = KAVAttachedDocuments::documentsPath(diary.path());
    if (KavDocuments::create(path, ovxtest::installedPort()) != KavDocuments::Created)
        return QString();
    // Three documents with distinct fates: removing material 701 turns its status 0 into 2,
    // removing delivery 801 turns 1 into 3. Record 702 has no row in the materials grid, so its
    // document has to stay at 0 throughout.
    ovxtest::execSql(path, {"INSERT INTO documents (id, entry_id, tablename, documentname, record_id, status) "
                            "VALUES (1, 10, 'entry_constructionmaterial', 'a.pdf', 701, 0)",
                            "INSERT INTO documents (id, entry_id, tablename, documentname, record_id, status) "
                            "VALUES (2, 10, 'entry_scheduleddelivery', 'b.pdf', 801, 1)",
                            "INSERT INTO documents (id, entry_id, tablename, documentname, record_id, status) "
                            "VALUES (3, 10, 'entry_constructionmaterial', 'c.pdf', 702, 0)"});
    return path;
}

// One "record:status" string per document, in the order of the documents' own ids. That is why 702
// comes after 801 in the expected lists.
QStringList documentStates(const QString &path)
{
    return ovxtest::queryColumn(path, "SELECT record_id || ':' || status FROM documents ORDER BY id");
}

// Read by SQL from the diary, not through a model, so a change that is only pending in a model
// does not show here. The removal tests depend on this difference.
QStringList timeRecordings(ovxtest::DiaryFixture &diary)
{
    return ovxtest::columnValues(diary.db(), "SELECT id FROM entry_time_recording ORDER BY id");
}

// One "photo:relation" string per photo, so a detached photo appears as "601:-1" and a deleted one
// would be gone from the list.
QStringList photoRelations(ovxtest::DiaryFixture &diary)
{
    return ovxtest::columnValues(diary.db(), "SELECT id || ':' || relation_id FROM entry_photo ORDER BY id");
}

// Everything a removal may touch, as one list.
QStringList linkedData(ovxtest::DiaryFixture &diary, const QString &documents)
{
    // The order of these parts fixes the order of the expected lists. Untouched, the fixture gives
    // 401, 402, 403, 601:501, 602:501, 603:999, 701:0, 801:1, 702:0, wf301, wf302, p501, p511.
    // Rows of the material and delivery tables are not listed; for those grids just the document
    // states can differ.
    return timeRecordings(diary) + photoRelations(diary) + documentStates(documents)
           + ovxtest::columnValues(diary.db(), "SELECT 'wf' || id FROM entry_workforce ORDER BY id")
           + ovxtest::columnValues(diary.db(), "SELECT 'p' || id FROM entry_progress ORDER BY id");
}

// Has to return void, since QVERIFY leaves the function with a plain return. A failure here is
// recorded, but the calling code goes on.
void showAndPaint(QWidget *view)
{
    view->resize(500, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    // Renders the view at once and drops the picture; what counts is that a paint has taken place.
    // geometryPerReport shows that a view never painted does not bring its layout back.
    view->grab();
}

// The fixture's grids by name; the "empty" ones belong to a report without rows.
KAVSqlTableModel *gridModel(KAVDocument *doc, const QString &name)
{
    // The names are those of the data tables below, so a new grid needs an entry here as well.
    // Defects and delays come from two models over the same table.
    if (name == "workforce") return doc->models().modelEntryWorkforce(Entry);
    if (name == "defects") return doc->models().modelEntryDfcy(Entry);
    if (name == "delays") return doc->models().modelEntryDelay(Entry);
    if (name == "materials") return doc->models().modelEntryConstructionmaterial(Entry);
    if (name == "deliveries") return doc->models().modelEntryScheduleddelivery(Entry);
    if (name == "concerns") return doc->models().modelEntryConcern(Entry);
    // Report 99 is never inserted, so its models exist but hold no rows.
    if (name == "empty concerns") return doc->models().modelEntryConcern(99);
    if (name == "empty progress photos") return doc->models().modelEntryPhoto1(99);
    if (name == "empty material photos") return doc->models().modelEntryPhoto5(99);
    if (name == "reports") return doc->models().modelEntryAll();
    if (name == "persons") return doc->models().modelCompany1();
    if (name == "companies") return doc->models().modelCompany2();
    // A name not listed above yields null, and the Grid constructor passes that on to the view
    // unchecked, so a misspelt name in a data table ends up here.
    return nullptr;
}

// A view over one grid of the fixture's report; prepare runs on the file before it is opened.
struct Grid {
    // The order of the members matters: they are destroyed in reverse, so the view goes before the
    // diary that its model reads from.
    ovxtest::DiaryFixture diary;
    KAVDocument *doc = nullptr;
    KAVSqlTableModel *model = nullptr;
    KAVTableView view;

    // The steps depend on each other: prepare sees a diary without the report's rows, then
    // openReport fills and opens it, then the view gets its model, and only then is it shown.
    // Whatever prepare installs, such as a trigger, is in force while the rows are inserted.
    explicit Grid(const QString &name, bool shown = false,
                  const std::function<void(ovxtest::DiaryFixture &)> &prepare = {})
    {
        if (prepare)
            prepare(diary);
        doc = openReport(diary);
        model = gridModel(doc, name);
        view.setModel(model);
        if (shown)
            showAndPaint(&view);
    }
};
} // namespace

// Needed to pass a RuleMap through addColumn and QFETCH: Qt registers a QMap by itself only when
// its value type is a known metatype. The macro specialises a Qt template and so has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(KAVTableView::WidthRule)

class TestTableView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    // Settings and services are shared by the whole process. Both go back to their initial state
    // before each test function, so stored widths or a fake service cannot reach the next one.
    void init()
    {
        ovxtest::clearSettings();
        kavServices() = KAVServices();
    }
    // Qt Test runs this even after a failed check, so the scale that rowHeights sets is put back
    // although a QCOMPARE there may return early.
    void cleanup() { kavSetDisplayScale(1.0f); }

    void rowHeights_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("height");
        // From scale 1.1 up the listed heights are 18 times the scale, rounded: 1.25 * 18 = 22.5
        // gives 23, and 2.0 * 18 gives 36. The scales below it keep 17, although 1.05 * 18 would
        // round to 19. The row for exactly 1.1 pins the boundary to the scaled side.
        QTest::newRow("1.0") << 1.0f << 17;
        QTest::newRow("1.25") << 1.25f << 23;
        QTest::newRow("1.5") << 1.5f << 27;
        QTest::newRow("exactly 1.1") << 1.1f << 20;
        QTest::newRow("1.05") << 1.05f << 17;
        QTest::newRow("exactly 0.9") << 0.9f << 17;
        QTest::newRow("2.0") << 2.0f << 36;
    }
    void rowHeights()
    {
        QFETCH(float, scale);
        QFETCH(int, height);
        QCOMPARE(KAVTableView::rowHeightForScale(scale), height);
        // The scale has to be set before the view is constructed, as the heights are read from a
        // fresh view without a model.
        kavSetDisplayScale(scale);
        KAVTableView view;
        // Minimum and default are the same, so a row can be made higher by hand but not lower than
        // the standard height.
        QCOMPARE(view.verticalHeader()->minimumSectionSize(), height);
        QCOMPARE(view.verticalHeader()->defaultSectionSize(), height);
    }

    void widthRules_data()
    {
        QTest::addColumn<QVector<bool>>("hidden");
        QTest::addColumn<RuleMap>("rules");
        QTest::addColumn<int>("available");
        QTest::addColumn<WidthMap>("widths");
        // The hidden column 1 gets no entry in the result. The fixed column takes 40 of 540, and
        // the shares divide the remaining 500: 60 percent is 300, 40 percent is 200.
        QTest::newRow("fixed and shares, one hidden")
            << QVector<bool>{false, true, false, false}
            << QMap<int, Rule>{{0, {F, 40}}, {2, {S, 60}}, {3, {S, 40}}} << 540
            << QMap<int, int>{{0, 40}, {2, 300}, {3, 200}};
        // Column 0 has no rule and gets the minimum of 20 that widthRules passes in. That comes
        // off before the share is taken: 300 - 20 = 280.
        QTest::newRow("no rule counts as minimum")
            << QVector<bool>{false, false} << QMap<int, Rule>{{1, {S, 100}}} << 300
            << QMap<int, int>{{0, 20}, {1, 280}};
        // The 999 has no effect: column 0 gets 20, and half of the remaining 200 is 100. Shares
        // that do not add up to 100 leave the rest of the width unused.
        QTest::newRow("minimum mode ignores its value")
            << QVector<bool>{false, false} << QMap<int, Rule>{{0, {M, 999}}, {1, {S, 50}}} << 220
            << QMap<int, int>{{0, 20}, {1, 100}};
        // 33 percent of 101 is 33.33 and 34 percent is 34.34. Cutting off the fractions gives 100
        // in sum, so the columns never exceed the width and one pixel stays free.
        QTest::newRow("shares are truncated")
            << QVector<bool>{false, false, false} << QMap<int, Rule>{{0, {S, 33}}, {1, {S, 33}}, {2, {S, 34}}} << 101
            << QMap<int, int>{{0, 33}, {1, 33}, {2, 34}};
        // The key -1 is the index columnIndex gives for a field the model does not have. Such a
        // rule may be stored, and it takes no width from the real columns.
        QTest::newRow("rule of an unknown field never applies")
            << QVector<bool>{false} << QMap<int, Rule>{{-1, {F, 500}}} << 300 << QMap<int, int>{{0, 20}};
        // The share of a hidden column is not handed to the others: column 1 gets its 50 percent
        // of 200, not the full width.
        QTest::newRow("hidden share column stays") << QVector<bool>{true, false}
                                                   << QMap<int, Rule>{{0, {S, 50}}, {1, {S, 50}}} << 200
                                                   << QMap<int, int>{{1, 100}};
        // The rest is 300 - 400 = -100, and half of it is passed out as -50. The calculation does
        // not clamp, so its result may be negative.
        QTest::newRow("fixed columns wider than the view") << QVector<bool>{false, false}
                                                           << QMap<int, Rule>{{0, {F, 400}}, {1, {S, 50}}} << 300
                                                           << QMap<int, int>{{0, 400}, {1, -50}};
    }
    void widthRules()
    {
        QFETCH(QVector<bool>, hidden);
        QFETCH(RuleMap, rules);
        QFETCH(int, available);
        QFETCH(WidthMap, widths);
        // The calculation is a static function of plain values and needs no view or model. The
        // last argument is the minimum width, 20 in each of the rows above.
        QCOMPARE(KAVTableView::ruledWidths(hidden, rules, available, 20), widths);
    }

    // The shares are of the width the view leaves beside the scroll bar and the row header.
    void adjustColumnWidthsOnAModel()
    {
        Grid grid("concerns");
        KAVTableView &view = grid.view;
        // Everything is hidden first, then two columns are shown again, so that no other column
        // takes a part of the width.
        view.hideAllColumns();
        view.setColumnHiddenByName("description", false);
        view.setColumnHiddenByName("pos", false);
        view.setColumnWidthByName("pos", ovx::ColumnWidth::Fixed, 50);
        view.setColumnWidthByName("description", ovx::ColumnWidth::ShareOfRest, 100);
        view.setColumnWidthByName("no_such_field", ovx::ColumnWidth::Fixed, 77);
        // The unknown field is kept under index -1. The widths checked below show that its 77
        // pixels are not subtracted.
        QCOMPARE(view.widthRules().value(-1).value, 77);
        view.resize(600, 300);
        view.adjustColumnWidths();
        // Repeats the view's own sum, since the width of scroll bar and row header depends on the
        // platform's style. The 5 pixels are part of that sum and have to change together with the
        // view's.
        const int available = 600 - view.verticalScrollBar()->width() - view.verticalHeader()->sizeHint().width() - 5;
        QCOMPARE(view.columnWidth(view.columnIndex("pos")), 50);
        // A share of 100 percent takes what the fixed 50 pixels of pos leave over.
        QCOMPARE(view.columnWidth(view.columnIndex("description")), available - 50);
        QVERIFY(!view.verticalHeader()->isHidden());
        QCOMPARE(view.columnIndex("description"), grid.model->fieldIndex("description"));

        // A new model clears the rules.
        view.setModel(grid.model);
        // This holds even when the same model is handed over again, so an owner has to set its
        // rules after setModel, not before.
        QVERIFY(view.widthRules().isEmpty());
        KAVTableView bare;
        // Without a model there are no fields, and every lookup must end in -1 rather than reach
        // for a null model.
        QCOMPARE(bare.columnIndex("description"), -1);
    }

    void companyDefaultShares()
    {
        // The settings are empty after init, so the list falls back to its built-in shares.
        Grid grid("persons", true);
        KAVSqlTableModel *companies = grid.model;
        const KAVTableView &view = grid.view;
        int total = 0;
        for (const char *field : {"type", "firstname", "lastname", "company", "street", "plz", "city", "telephone",
                                  "telefax", "mobile", "email"}) {
            const Rule rule = view.widthRules().value(companies->fieldIndex(field));
            QCOMPARE(rule.mode, ovx::ColumnWidth::ShareOfRest);
            // Ten fields at 9 percent and company at 10 make 100, so the columns together fill the
            // width apart from truncated pixels.
            QCOMPARE(rule.value, QByteArray(field) == "company" ? 10 : 9);
            total += rule.value;
        }
        QCOMPARE(total, 100);
    }

    void companyStoredWidths()
    {
        // Stored before the grid is built, because the view takes the widths while it is being set
        // up. The numbers run upwards so that each one betrays its position in the list.
        QSettings().setValue("Geometries/ProjectData/Company2ColumnWidths",
                             QStringList{"51", "52", "53", "54", "55", "56", "57", "58", "59", "60", "61", "62"});
        Grid grid("companies", true);
        KAVSqlTableModel *companies = grid.model;
        const KAVTableView &view = grid.view;
        // The widths are dealt out in the field order listed in companyDefaultShares: type is
        // first and gets 51, street is fifth and gets 55, email is eleventh and gets 61. Stored
        // widths become fixed rules, not shares.
        QCOMPARE(view.widthRules().value(companies->fieldIndex("type")).value, 51);
        QCOMPARE(view.widthRules().value(companies->fieldIndex("email")).value, 61);
        QCOMPARE(view.widthRules().value(companies->fieldIndex("email")).mode, ovx::ColumnWidth::Fixed);
        QVERIFY(!view.widthRules().contains(companies->fieldIndex("pos")));
        QCOMPARE(view.columnWidth(companies->fieldIndex("street")), 55);
    }

    void hintOverAnEmptyGrid_data()
    {
        // The hint depends on more than an empty model: the two photo grids have no rows either,
        // yet they show none.
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("hint");
        QTest::newRow("empty concerns") << "empty concerns" << true;
        QTest::newRow("concerns with rows") << "concerns" << false;
        QTest::newRow("empty progress photos") << "empty progress photos" << false;
        QTest::newRow("empty material photos") << "empty material photos" << false;
    }
    void hintOverAnEmptyGrid()
    {
        QFETCH(QString, grid);
        QFETCH(bool, hint);
        // The grid has to be shown, since isVisible is false for any child of a hidden view and
        // the cases with a hint would fail.
        Grid fixture(grid, true);
        KAVTableView &view = fixture.view;
        QLabel *label = hintLabel(&view);
        QCOMPARE(label->text(), QStringLiteral("Doppelklick für neue Zeile"));
        // The label exists with its text in each case; only its visibility tells whether the hint
        // applies.
        QCOMPARE(label->isVisible(), hint);
        if (!hint)
            return;
        QCOMPARE(label->width(), view.width() - view.verticalScrollBar()->width());
        QSignalSpy add(&view, &KAVTableView::signalButtonAddClicked);
        // Sent to the label itself, as it lies over the grid and would receive the click in place
        // of the viewport. sendEvent delivers at once, so the count can be checked in the next
        // line.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, label->rect().center(), Qt::LeftButton, Qt::LeftButton,
                                Qt::NoModifier);
        QCoreApplication::sendEvent(label, &doubleClick);
        QCOMPARE(add.count(), 1);
        // No owner is connected here to add a row, so the label disappears through the double
        // click itself and not because the grid has been filled.
        QVERIFY(!label->isVisible());
    }

    void doubleClickOnEmptySpace_data()
    {
        QTest::addColumn<bool>("reportList");
        QTest::newRow("category grid") << false;
        QTest::newRow("report list") << true;
    }
    void doubleClickOnEmptySpace()
    {
        QFETCH(bool, reportList);
        Grid grid(reportList ? "reports" : "concerns", true);
        KAVTableView &view = grid.view;
        QSignalSpy add(&view, &KAVTableView::signalButtonAddClicked);
        // Five pixels above the lower edge lies well below the last row: four rows of 17 pixels
        // end at 68 in a view 300 high.
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, view.viewport()->height() - 5));
        // The report list ignores the same click that asks for a new row in a category grid.
        QCOMPARE(add.count(), reportList ? 0 : 1);
    }

    void buttons()
    {
        KAVTableView view;
        QToolButton *add = button(&view, "Eintrag hinzufügen");
        QToolButton *remove = button(&view, "Eintrag entfernen");
        QToolButton *enlarge = button(&view, "Tabelle vergrößern");
        QVERIFY(add && remove && enlarge);
        QCOMPARE(add->iconSize(), QSize(10, 10));
        // A QIcon made from a file name that does not exist is still not null. Asking for a pixmap
        // shows that there is a picture behind it.
        QVERIFY(!add->icon().pixmap(10).isNull());
        QVERIFY(!remove->icon().pixmap(10).isNull());
        QVERIFY(!enlarge->icon().pixmap(10).isNull());
        // The scroll bar always takes its room, whatever the number of rows, which is why the
        // width sums subtract it without asking whether it is shown.
        QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(view.defaultDropAction(), Qt::MoveAction);
        QSignalSpy spy(&view, &KAVTableView::signalButtonAddClicked);
        add->click();
        QCOMPARE(spy.count(), 1);
        view.setRemoveButtonVisible(false);
        // The view is never shown here, so isVisible would be false in any case; isHidden reports
        // the explicit hiding.
        QVERIFY(remove->isHidden());
    }

    void rightClickEmitsTheCurrentIndex()
    {
        Grid grid("concerns", true);
        KAVTableView &view = grid.view;
        KAVSqlTableModel *concerns = grid.model;
        QSignalSpy right(&view, &KAVTableView::right_mouse_btn_signal);
        // The clicks go to row 2 while the current index is first none and then in row 0. The
        // signal thus cannot be confused with one that reports the row under the mouse.
        const QPoint onRow2 = view.visualRect(concerns->cellIndex(2, 3)).center();
        QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, onRow2);
        // Without a current index a right click does nothing: no signal, and the row clicked does
        // not become current.
        QCOMPARE(right.count(), 0);
        QVERIFY(!view.currentIndex().isValid());

        const QModelIndex current = concerns->cellIndex(0, 3);
        view.setCurrentIndex(current);
        QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, onRow2);
        // The signal carries the current index, row 0, although the mouse is on row 2, and the
        // press leaves the current index where it was. Owners that open a menu act on the current
        // row.
        QCOMPARE(right.count(), 1);
        QCOMPARE(right.first().first().value<QModelIndex>(), current);
        QCOMPARE(view.currentIndex(), current);
    }

    void mouseHooks_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("hook"); // "" none
        QTest::addColumn<bool>("becomesCurrent");
        // The columns are logical indexes of the model. Person count and man hours lead to the
        // time recording, other workforce cells just become current.
        QTest::newRow("workforce person count") << "workforce" << 4 << "time recording" << true;
        QTest::newRow("workforce man hours") << "workforce" << 6 << "time recording" << true;
        QTest::newRow("workforce comment") << "workforce" << 3 << "" << true;
        QTest::newRow("defect photo count") << "defects" << 9 << "defect photos" << true;
        // Delays have the same photo count column as defects, but a press there opens nothing and
        // does not even make the cell current.
        QTest::newRow("delay photo count") << "delays" << 9 << "" << false;
        QTest::newRow("delay description") << "delays" << 3 << "" << true;
    }
    void mouseHooks()
    {
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QString, hook);
        QFETCH(bool, becomesCurrent);
        Grid fixture(grid, true);
        KAVTableView &view = fixture.view;
        KAVSqlTableModel *model = fixture.model;
        QSignalSpy timeRecording(&view, &KAVTableView::mouseClick4TimeRecording);
        QSignalSpy photos(&view, &KAVTableView::mouseClick4DeficienyImageDialog);
        // Column 9 may lie to the right of a view 500 pixels wide. Without scrolling, its
        // rectangle would be outside the viewport and the press would miss the cell.
        view.scrollTo(model->cellIndex(0, column));
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          view.visualRect(model->cellIndex(0, column)).center());
        // For the hooks the cell becomes current as well, so a receiver can rely on both the
        // arguments and the current index.
        QCOMPARE(view.currentIndex() == model->cellIndex(0, column), becomesCurrent);
        QCOMPARE(timeRecording.count(), hook == "time recording" ? 1 : 0);
        QCOMPARE(photos.count(), hook == "defect photos" ? 1 : 0);
        // Chooses the spy to read arguments from. When no hook is expected, the reference is bound
        // to the photo spy but not used.
        QSignalSpy &fired = hook == "time recording" ? timeRecording : photos;
        if (!hook.isEmpty()) {
            const QList<QVariant> args = fired.first();
            // The arguments are the row, the id of its record and the id of the report. Row 0 is
            // workforce row 301 or defect 501.
            QCOMPARE(args.at(0).toInt(), 0);
            QCOMPARE(args.at(1).toInt(), grid == "workforce" ? 301 : 501);
            QCOMPARE(args.at(2).toInt(), Entry);
        }
    }

    // A move of the current index tells the new and the previous row.
    void currentRowChangeTellsBothRows()
    {
        Grid grid("concerns");
        KAVTableView &view = grid.view;
        KAVSqlTableModel *concerns = grid.model;
        QSignalSpy rows(&view, &KAVTableView::currentRowChanged);
        view.setCurrentIndex(concerns->cellIndex(1, 3));
        view.setCurrentIndex(concerns->cellIndex(3, 3));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).at(0).toInt(), 1);
        // -1 stands for no previous row; receivers have to expect it on the first move.
        QCOMPARE(rows.at(0).at(1).toInt(), -1);
        QCOMPARE(rows.at(1).at(0).toInt(), 3);
        QCOMPARE(rows.at(1).at(1).toInt(), 1);
    }

    void selectRow()
    {
        Grid grid("concerns", true);
        KAVTableView &view = grid.view;
        KAVSqlTableModel *concerns = grid.model;
        QSignalSpy rows(&view, &KAVTableView::currentRowChanged);
        // Despite the method's name the argument acts as a row number: 2 leads to row 2, while the
        // concerns have the ids 201 to 204.
        view.selectRowById(2);
        QCOMPARE(view.currentIndex(), concerns->cellIndex(2, 4));
        QVERIFY(view.selectionModel()->isSelected(concerns->cellIndex(2, 4)));
        // A signal block left on the model would keep later changes from its views, so it is
        // checked after each of the two calls.
        QVERIFY(!concerns->signalsBlocked());
        // Selecting for the report list tells no row change of its own.
        QVERIFY(rows.isEmpty());
        // A row the model does not have leaves the selection.
        view.selectRowById(17);
        QCOMPARE(view.currentIndex(), concerns->cellIndex(2, 4));
        // Focusing a cell makes column 4 of its row current.
        view.slotSetItemFocus(3, 2);
        // The second argument, 2, does not decide the column: the current cell is in column 4, as
        // with selectRowById.
        QCOMPARE(view.currentIndex(), concerns->cellIndex(3, 4));
        QVERIFY(!concerns->signalsBlocked());
        QVERIFY(rows.isEmpty());
    }

    void editableState()
    {
        Grid grid("concerns");
        KAVTableView &view = grid.view;
        auto *delegate = qobject_cast<KAVItemDelegate *>(view.itemDelegate());
        QVERIFY(delegate);
        // A view that is not inside a tab widget has the tab number 0.
        QCOMPARE(delegate->tabNumber(), 0);
        view.setButtonsEnabled(false);
        QVERIFY(!button(&view, "Eintrag hinzufügen")->isEnabled());
        QVERIFY(!button(&view, "Eintrag entfernen")->isEnabled());
        QVERIFY(!button(&view, "Tabelle vergrößern")->isEnabled());
        // The buttons and the delegate are switched together, so a locked grid offers neither new
        // rows nor editing of cells.
        QVERIFY(delegate->isReadOnly());
        view.setButtonsEnabled(true);
        QVERIFY(button(&view, "Eintrag entfernen")->isEnabled());
        QVERIFY(!delegate->isReadOnly());
    }

    void tabIndexOfTheEnclosingTab()
    {
        // Declared before the tab widget, so the view inside the tabs is destroyed before the
        // diary its model belongs to.
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        QTabWidget tabs;
        tabs.addTab(new QWidget, "eins");
        auto *page = new QWidget;
        tabs.addTab(page, "zwei");
        // The view sits in a widget inside the page, not directly on it. The tab must therefore be
        // found by going up through several parents.
        auto *view = new KAVTableView(new QWidget(page));
        view->setModel(doc->models().modelEntryConcern(Entry));
        QCOMPARE(qobject_cast<KAVItemDelegate *>(view->itemDelegate())->tabNumber(), 1);
        KAVTableView timeRecording;
        timeRecording.setModel(doc->models().modelEntryTimeRecording(Entry));
        // The time recording grid gets 1 although no tab widget encloses it; its number comes with
        // the model, not with the parents.
        QCOMPARE(qobject_cast<KAVItemDelegate *>(timeRecording.itemDelegate())->tabNumber(), 1);
    }

    void geometryPerReport_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("painted");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("restored");
        // The layout comes back only when the grid is a category grid, has been painted and has
        // its geometry marked as valid. Each further row takes away one of these conditions.
        QTest::newRow("category grid") << "concerns" << true << true << true;
        QTest::newRow("report list") << "reports" << true << true << false;
        QTest::newRow("before the first paint") << "concerns" << false << true << false;
        QTest::newRow("geometry not valid") << "concerns" << true << false << false;
    }
    void geometryPerReport()
    {
        QFETCH(QString, grid);
        QFETCH(bool, painted);
        QFETCH(bool, valid);
        QFETCH(bool, restored);
        Grid fixture(grid, painted);
        KAVTableView &view = fixture.view;
        // Both sizes differ from the 60 and 30 set later, and 30 and 44 lie above the minimum row
        // height of 17, so the header does not alter the values.
        view.setColumnWidth(3, 123);
        view.setRowHeight(0, 44);
        QCoreApplication::processEvents();
        view.setGeometryValid(valid);
        view.saveLayoutOfReport(Entry);
        view.setColumnWidth(3, 60);
        view.setRowHeight(0, 30);
        view.restoreLayoutOfReport(Entry);
        // In the cases without restoring, the later 60 and 30 remain. The check covers saving and
        // restoring together and does not tell which of the two declined.
        QCOMPARE(view.columnWidth(3), restored ? 123 : 60);
        QCOMPARE(view.rowHeight(0), restored ? 44 : 30);
        // A report without stored geometry changes nothing.
        view.restoreLayoutOfReport(77);
        QCOMPARE(view.columnWidth(3), restored ? 123 : 60);
    }

    // Sorting submits first, keeps the current record and stores a company list's order.
    void sortingKeepsTheCurrentRecord()
    {
        // The sort order of the company lists is kept outside the views, so it is reset before and
        // after this test to keep it from others.
        kavResetCompanyListSorts();
        // The grid's own view already has its model, set before sorting could be enabled. The test
        // needs the reverse order and uses a second view over the same model.
        Grid grid("persons");
        KAVSqlTableModel *persons = grid.model;
        // Owners enable sorting before they give the view a model.
        KAVTableView view;
        view.setSortingEnabled(true);
        view.setModel(persons);
        showAndPaint(&view);
        const int lastname = persons->fieldIndex("lastname");
        view.setCurrentIndex(persons->cellIndex(persons->rowById(3), lastname)); // Meier
        // An edit left unsubmitted on another record. Sorting reads the rows again, and without a
        // submit before that the new first name would be lost.
        persons->setValueById(2, "firstname", "Anna");
        QSignalSpy before(&view, &KAVTableView::beforeSorting);

        // With sorting enabled, moving the header's indicator triggers the sort, as a click on the
        // header would.
        view.horizontalHeader()->setSortIndicator(lastname, Qt::DescendingOrder);
        QCOMPARE(before.count(), 1);
        QStringList order;
        for (int row = 0; row < persons->rowCount(); ++row)
            order << persons->valueAt(row, "lastname").toString();
        QCOMPARE(order, (QStringList{"Zander", "Meier", "Albers"}));
        // The current record, id 3, was in row 2 and is in row 1 after sorting. The view follows
        // the record and keeps the column.
        QCOMPARE(view.currentIndex(), persons->cellIndex(1, lastname));
        QVERIFY(view.selectionModel()->isSelected(persons->cellIndex(1, lastname)));
        // Read from the diary itself: the edit was written by the sort, as nobody has called
        // submit here.
        QCOMPARE(grid.diary.scalar("SELECT firstname FROM company WHERE id = 2").toString(), QStringLiteral("Anna"));
        QCOMPARE(kavCompanyListSort(1).column, QStringLiteral("lastname"));
        QCOMPARE(kavCompanyListSort(1).order, Qt::DescendingOrder);
        // Only category 1 was sorted; the list of category 2 still goes by pos.
        QCOMPARE(kavCompanyListSort(2).column, QStringLiteral("pos"));
        // The stored order ends up in the statement that reads the list, so a list read later
        // appears in the same order.
        QCOMPARE(kavCompanyListStatement(1),
                 QStringLiteral("SELECT * FROM company WHERE category==1 ORDER BY lastname DESC"));

        // Sorting a category grid stores nothing.
        KAVTableView concerns;
        concerns.setSortingEnabled(true);
        concerns.setModel(grid.doc->models().modelEntryConcern(Entry));
        concerns.sortByColumn(grid.doc->models().modelEntryConcern(Entry)->fieldIndex("description"), Qt::AscendingOrder);
        QCOMPARE(kavCompanyListSort(1).column, QStringLiteral("lastname"));
        kavResetCompanyListSorts();
    }

    // The enlarged copy shares model and selection; its buttons act through the view.
    void enlargedCopy()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        // Shell and window are locals whose addresses are handed out, so both are withdrawn again
        // further down, before the function ends.
        DefectShell shell;
        doc->setShell(&shell);
        QWidget window;
        window.resize(1000, 500);
        setOvxMainWindow(&window);
        ovxtest::RecordedBoxes recorded;
        // One answer for the one question expected; the removal in the copy must not ask a second
        // time.
        recorded.answer(ovx::BoxButton::Yes);
        KAVSqlTableModel *defects = doc->models().modelEntryDfcy(Entry);
        KAVTableView view;
        view.setModel(defects);
        view.setColumnHidden(0, true);
        view.setColumnWidthByName("description", ovx::ColumnWidth::ShareOfRest, 100);
        view.setToolTip("Mängel");
        QSignalSpy added(&view, &KAVTableView::signalButtonAddClicked);
        QSignalSpy removed(&view, &KAVTableView::signalButtonDeleteClicked);
        bool ran = false;
        // The runner takes the place of the modal loop: the dialog is complete but nobody has to
        // close it, and the checks run while it exists.
        ovx::setDialogRunner([&](QDialog *dialog) {
            ran = true;
            auto *big = qobject_cast<KAVTableViewDialog *>(dialog);
            KAVTableView *copy = big->tableView();
            // QCOMPARE leaves with a plain return, which a lambda returning int does not permit.
            // The inner lambda returns nothing, and after a failed check the outer one still hands
            // back its result, so the clean-up below is reached.
            [&] {
                // Nine tenths of the main window: 1000 by 500 gives 900 by 450.
                QCOMPARE(dialog->size(), QSize(900, 450));
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Mängel"));
                QCOMPARE(copy->model(), view.model());
                QCOMPARE(copy->selectionModel(), view.selectionModel());
                QVERIFY(copy->isColumnHidden(0));
                QVERIFY(!copy->isColumnHidden(3));
                QCOMPARE(copy->widthRules().value(defects->fieldIndex("description")).value, 100);
                // The copy passes a removal on to the view it came from. If it removed rows as
                // well, the question and the removal would happen twice.
                QVERIFY(!copy->removesRowsItself());
                QVERIFY(button(copy, "Tabelle vergrößern")->isHidden());
                // The copy moves columns for display: the model's columns 6 and 7 stand at places
                // 4 and 5. Indexes into the model stay as they were.
                QCOMPARE(copy->horizontalHeader()->visualIndex(6), 4);
                QCOMPARE(copy->horizontalHeader()->visualIndex(7), 5);
                button(copy, "Eintrag hinzufügen")->click();
                // The selection model is shared, so this also sets the current row of the original
                // view, which then removes it.
                copy->setCurrentIndex(defects->cellIndex(0, 3));
                button(copy, "Eintrag entfernen")->click();
            }();
            return 0;
        });
        button(&view, "Tabelle vergrößern")->click();
        // The runner refers to local variables of this function and must not outlive them.
        ovx::setDialogRunner({});
        setOvxMainWindow(nullptr);
        doc->setShell(nullptr);
        // Without this, a button that opens no dialog would let the checks inside the runner be
        // skipped in silence.
        QVERIFY(ran);
        QCOMPARE(added.count(), 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(recorded.titles(), QStringList{"Eintrag entfernen"});
        // The row is marked for removal but not written; that is left to the owner's submit.
        QVERIFY(defects->isDirty(defects->cellIndex(0, 3)));
        QVERIFY(!view.findChild<KAVTableViewDialog *>());
    }

    void enlargedCopyRunsTheTimeRecordingAndThePhotos()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVTableViewDialog dialog;
        QCOMPARE(dialog.findChild<QPushButton *>("pushButtonClose")->text(), QStringLiteral("Schließen"));
        KAVSqlTableModel *workforce = doc->models().modelEntryWorkforce(Entry);
        dialog.tableView()->setModel(workforce);
        // Without the report editor's dialog nothing happens.
        dialog.slot_startTimeRecording(0, 301, Entry);
        QVERIFY(!workforce->isDirty());

        QStringList calls;
        bool accept = false;
        ovxtest::FakeReportEditorService editor;
        // Fills in a result even when it returns false, so the first call shows that the values of
        // a cancelled dialog are ignored.
        editor.onRunTimeRecording = [&](QWidget *parent, KAVDocument *document, int workforceId, int entryId,
                                        bool readOnly, KAVTimeRecordingResult *result) {
            // The string records parent, document, workforce id, report id and read-only flag.
            // "1:1:301:10:0" means the right parent and document, row 301 of report 10, open for
            // editing.
            calls << QStringLiteral("%1:%2:%3").arg(parent == &dialog).arg(document == doc).arg(workforceId)
                         + QStringLiteral(":%1:%2").arg(entryId).arg(readOnly);
            *result = {7, true, 52.5, QStringLiteral("Helfer")};
            return accept;
        };
        dialog.slot_startTimeRecording(0, 301, Entry);
        QVERIFY(!workforce->isDirty());
        accept = true;
        dialog.slot_startTimeRecording(0, 301, Entry);
        QCOMPARE(calls, (QStringList{"1:1:301:10:0", "1:1:301:10:0"}));
        // After an accepted dialog three fields of the row take the result, here 7, 52.5 and the
        // person type, as pending changes in the model.
        QCOMPARE(workforce->valueById(301, "person_count", Qt::EditRole).toInt(), 7);
        QCOMPARE(workforce->valueById(301, "man_hours", Qt::EditRole).toDouble(), 52.5);
        QCOMPARE(workforce->valueById(301, "person_type", Qt::EditRole).toString(), QStringLiteral("Helfer"));
        // Not submitted.
        QCOMPARE(diary.scalar("SELECT person_count FROM entry_workforce WHERE id = 301").toInt(), 3);

        QString photoCall;
        ovxtest::FakePhotos photos;
        photos.onRunPhotoManager = [&](QWidget *parent, KAVDocument *document, KAVPhotoCategory category,
                                       int entryId, const QString &title) {
            photoCall = QStringLiteral("%1:%2:%3:%4:%5").arg(parent == &dialog).arg(document == doc).arg(int(category))
                            .arg(entryId).arg(title);
        };
        dialog.slot_entrydataDfcy_startImageAssignDialog(0, 501, Entry);
        // The third part, 2, is the photo category, the same number the defect's photos carry as
        // their type in the fixture.
        QCOMPARE(photoCall, QStringLiteral("1:1:2:10:Bilder Mängel"));

        // A finished report: the time recording shows it read-only and writes nothing; the
        // defect photos open (the manager shows them read-only).
        QVERIFY(diary.exec("UPDATE entry SET locked = 1 WHERE id = ?", {Entry}));
        // The lock was written by SQL past the models. The report list has to be read again before
        // anything can see it.
        doc->models().modelEntryAll()->select();
        // Writes the values still pending from the accepted dialog. Otherwise the model would be
        // dirty already and the check after the next call would prove nothing.
        QVERIFY(workforce->submitAllFetched());
        calls.clear();
        photoCall.clear();
        dialog.slot_startTimeRecording(0, 302, Entry);
        QCOMPARE(calls, QStringList{"1:1:302:10:1"});
        QVERIFY(!workforce->isDirty());
        // The fake still accepts and returns 7 persons, but the count stays at 5: for a locked
        // report the result is dropped whatever the dialog says.
        QCOMPARE(workforce->valueById(302, "person_count", Qt::EditRole).toInt(), 5);
        dialog.slot_entrydataDfcy_startImageAssignDialog(0, 501, Entry);
        QCOMPARE(photoCall, QStringLiteral("1:1:2:10:Bilder Mängel"));
    }

    // A row moved by drag and drop keeps every value: after the model's move nothing clears
    // or removes the dragged cells.
    void dragMoveKeepsTheRows()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(Entry);
        // Makes the protected startDrag callable, so that the drag begins the way the view itself
        // begins it.
        struct DragView : KAVTableView {
            using KAVTableView::startDrag;
        } view;
        view.setModel(concerns);
        view.setDragEnabled(true);
        view.setAcceptDrops(true);
        view.setDragDropMode(QAbstractItemView::DragDrop);
        // In overwrite mode Qt's own startDrag clears the dragged cells after a move. This is the
        // condition under which the values would be lost.
        QVERIFY(view.dragDropOverwriteMode());
        showAndPaint(&view);
        const int description = concerns->fieldIndex("description");
        view.setCurrentIndex(concerns->cellIndex(3, description));
        // The owner selects the moved row again, as the report editor does.
        connect(concerns, QOverload<const QModelIndex &>::of(&KAVSqlTableModel::setItemFocus), &view,
                [&view](const QModelIndex &index) { view.setCurrentIndex(index); });
        Qt::DropAction taken = Qt::IgnoreAction;
        Qt::DropAction proposed = Qt::IgnoreAction;
        // Stands in for the drag loop that would wait for the mouse. It delivers the events itself
        // and returns the action taken, which startDrag then acts on.
        KAVTableView::setDragRunner([&](QDrag *drag, Qt::DropActions supported, Qt::DropAction preferred) {
            // The drop lands on the description of the second row.
            const QPoint at = view.visualRect(concerns->cellIndex(1, description)).center();
            // Qt hands a drop to the widget that the drag entered. A real drag proposes its
            // preferred action; without one under way, Shift proposes the move.
            proposed = preferred;
            QDragEnterEvent enter(at, supported, drag->mimeData(), Qt::LeftButton, Qt::ShiftModifier);
            QCoreApplication::sendEvent(view.viewport(), &enter);
            QDropEvent drop(at, supported, drag->mimeData(), Qt::LeftButton, Qt::ShiftModifier);
            QCoreApplication::sendEvent(view.viewport(), &drop);
            taken = drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
            return taken;
        });
        view.startDrag(Qt::MoveAction | Qt::CopyAction);
        // The runner is static and holds references to locals of this function, so it is emptied
        // right after the drag.
        KAVTableView::setDragRunner({});
        QCOMPARE(proposed, Qt::MoveAction);
        QCOMPARE(taken, Qt::MoveAction);
        const auto stored = [&diary] {
            return ovxtest::columnValues(diary.db(), "SELECT id || ':' || pos || ':' || description FROM entry_concern "
                                                     "ORDER BY pos");
        };
        // The move waits for the owner's submit; meanwhile the view shows the new order.
        QCOMPARE(stored(), (QStringList{"201:1:Bedenken 1", "202:2:Bedenken 2", "203:3:Bedenken 3", "204:4:Bedenken 4"}));
        QVERIFY(concerns->isDirty());
        const QHeaderView *rows = view.verticalHeader();
        // The model's rows keep their numbers until they are read again; the view shows the new
        // order by moving header sections. Row 3, dropped on row 1, now stands second: 0, 3, 1, 2.
        QCOMPARE((QList<int>{rows->logicalIndex(0), rows->logicalIndex(1), rows->logicalIndex(2), rows->logicalIndex(3)}),
                 (QList<int>{0, 3, 1, 2}));
        // The current index still names row 3, since the record moved on the screen but not in the
        // model.
        QCOMPARE(view.currentIndex(), concerns->cellIndex(3, description));
        for (int row = 0; row < concerns->rowCount(); ++row)
            QVERIFY(!concerns->valueAt(row, "description").toString().isEmpty());

        QVERIFY(concerns->submitAllFetched());
        // The submit numbers the rows by their new places: 204 gets pos 2, while 202 and 203 move
        // down to 3 and 4.
        QCOMPARE(stored(), (QStringList{"201:1:Bedenken 1", "204:2:Bedenken 4", "202:3:Bedenken 2", "203:4:Bedenken 3"}));
        // Read again, the rows stand in the model's order, and so does the view.
        QCOMPARE(rows->logicalIndex(1), 1);
        QCOMPARE(rows->logicalIndex(3), 3);
        QCOMPARE(concerns->valueAt(1, "description").toString(), QString("Bedenken 4"));
    }

    // A revert takes a pending move back, in the model and in the view.
    void revertedMoveShowsTheOldOrder()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(Entry);
        KAVTableView view;
        view.setModel(concerns);
        QModelIndexList dragged;
        // A whole row is passed, one index per column, as a drag of a row does.
        for (int column = 0; column < concerns->columnCount(); ++column)
            dragged << concerns->cellIndex(0, column);
        // The caller owns the data that mimeData returns, hence the unique_ptr.
        std::unique_ptr<QMimeData> data(concerns->mimeData(dragged));
        // Row and column -1 with a valid parent mean a drop onto a cell, not between rows. The
        // target is row 2, and the dragged row takes its place.
        QVERIFY(concerns->dropMimeData(data.get(), Qt::MoveAction, -1, -1, concerns->cellIndex(2, 0)));
        const QHeaderView *rows = view.verticalHeader();
        QCOMPARE(rows->logicalIndex(2), 0);
        concerns->revertAll();
        for (int row = 0; row < concerns->rowCount(); ++row)
            QCOMPARE(rows->logicalIndex(row), row);
    }
};

// Removing a row: the question, the row left pending, and its linked data following the
// owner's submit or revert.
class TestTableViewRemoval : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
    }

    void answeredNoChangesNothing()
    {
        Grid grid("workforce");
        KAVTableView &view = grid.view;
        KAVSqlTableModel *workforce = grid.model;
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::No);
        QSignalSpy removed(&view, &KAVTableView::signalButtonDeleteClicked);
        // slotButtonDeleteClicked acts on the current index, so each removal here sets one first.
        view.setCurrentIndex(workforce->cellIndex(0, 3));
        view.slotButtonDeleteClicked();
        QCOMPARE(recorded.titles(), QStringList{"Eintrag entfernen"});
        QCOMPARE(recorded.texts(), QStringList{"Soll der gewählte Eintrag tatsächlich entfernt werden?"});
        QCOMPARE(recorded.asked.first().buttons, ovx::BoxButton::Yes | ovx::BoxButton::No);
        // No button is the default, so the answer is left to a deliberate choice.
        QCOMPARE(recorded.asked.first().defaultButton, ovx::BoxButton::None);
        QCOMPARE(recorded.asked.first().window, &view);
        // After No there is no signal, no pending row and no change of the document.
        QCOMPARE(removed.count(), 0);
        QVERIFY(!workforce->isDirty());
        QVERIFY(!grid.doc->changes().isChanged());
    }

    void nothingSelected()
    {
        Grid grid("workforce");
        ovxtest::RecordedBoxes recorded;
        QSignalSpy removed(&grid.view, &KAVTableView::signalButtonDeleteClicked);
        grid.view.slotButtonDeleteClicked();
        // The signal goes out even though there is no row to remove and no question was asked. A
        // receiver cannot take it as proof that a row is gone.
        QCOMPARE(removed.count(), 1);
        QVERIFY(recorded.asked.isEmpty());
    }

    // Each removal leaves its row pending; the linked data change only with the submit, and a
    // revert leaves every one of them as it was.
    void linkedDataFollowSubmitAndRevert_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("submitted"); // linked data after the submit
        // Compared with the untouched list, 401, 402 and wf301 are gone; 403 belongs to the other
        // workforce row and stays.
        QTest::newRow("workforce row removes its time recording")
            << "workforce"
            << QStringList{"403", "601:501", "602:501", "603:999", "701:0", "801:1", "702:0", "wf302", "p501", "p511"};
        // The photos are kept and their relation becomes -1, while p501 disappears. Photo 603
        // keeps its 999.
        QTest::newRow("defect detaches its photos")
            << "defects"
            << QStringList{"401", "402", "403", "601:-1", "602:-1", "603:999", "701:0", "801:1", "702:0", "wf301",
                           "wf302", "p511"};
        // Only the document state changes here, from 701:0 to 701:2; the material row itself is
        // not part of the list.
        QTest::newRow("material marks its documents deleted")
            << "materials"
            << QStringList{"401", "402", "403", "601:501", "602:501", "603:999", "701:2", "801:1", "702:0", "wf301",
                           "wf302", "p501", "p511"};
        // A document added since the last save goes from 1 to 3, not to 2, so this fact survives
        // the deletion mark.
        QTest::newRow("delivery marks its added documents deleted")
            << "deliveries"
            << QStringList{"401", "402", "403", "601:501", "602:501", "603:999", "701:0", "801:3", "702:0", "wf301",
                           "wf302", "p501", "p511"};
        QTest::newRow("delay has no linked data")
            << "delays"
            << QStringList{"401", "402", "403", "601:501", "602:501", "603:999", "701:0", "801:1", "702:0", "wf301",
                           "wf302", "p501"};
    }
    void linkedDataFollowSubmitAndRevert()
    {
        QFETCH(QString, grid);
        QFETCH(QStringList, submitted);
        const int row = 0;
        Grid fixture(grid);
        ovxtest::DiaryFixture &diary = fixture.diary;
        KAVDocument *doc = fixture.doc;
        KAVSqlTableModel *model = fixture.model;
        KAVTableView &view = fixture.view;
        // The documents database has to exist before the snapshot below, or the states would be
        // lacking from both lists.
        const QString documents = createDocuments(diary, doc);
        QVERIFY(!documents.isEmpty());
        const QStringList before = linkedData(diary, documents);
        ovxtest::RecordedBoxes recorded;
        QSignalSpy removed(&view, &KAVTableView::signalButtonDeleteClicked);
        // Taken before the removal, as the checks ask by id for cleanup that is noted while the
        // row is pending.
        const int id = model->valueAt(row, "id", Qt::EditRole).toInt();

        // Removed and reverted: nothing changes anywhere.
        view.setCurrentIndex(model->cellIndex(row, 3));
        recorded.answer(ovx::BoxButton::Yes);
        view.slotButtonDeleteClicked();
        QCOMPARE(removed.count(), 1);
        // Pending: the diary changes only when the removal is written.
        QVERIFY(!doc->changes().isChanged());
        QVERIFY(model->isDirty(model->cellIndex(row, 0)));
        // Delays are rows of the defects' table; their photos are detached the same way.
        QVERIFY(model->hasLinkedCleanup(id));
        QCOMPARE(linkedData(diary, documents), before);
        model->revertAll();
        // The revert drops the noted cleanup together with the row's removal. If it stayed, the
        // next submit would delete linked data of a row that still exists.
        QVERIFY(!model->hasLinkedCleanup(id));
        // Submits with nothing pending, to show that the reverted removal left nothing behind that
        // is written later.
        QVERIFY(model->submitAllFetched());
        QCOMPARE(linkedData(diary, documents), before);
        QCOMPARE(doc->models().modelEntryTimeRecording(Entry)->rowCount(), 3);
        QVERIFY(!doc->changes().isChanged());

        // Removed and submitted: the row and its linked data go together.
        view.setCurrentIndex(model->cellIndex(row, 3));
        // The same removal once more, needing its own answer; the revert must have left row 0
        // removable.
        recorded.answer(ovx::BoxButton::Yes);
        view.slotButtonDeleteClicked();
        QCOMPARE(linkedData(diary, documents), before);
        QVERIFY(model->submitAllFetched());
        QVERIFY(doc->changes().isChanged());
        QCOMPARE(linkedData(diary, documents), submitted);
        QVERIFY(!model->hasLinkedCleanup(id));
        // The time recording model shows the deletion without being read again by the caller: of
        // three rows only 403 is left.
        if (grid == "workforce")
            QCOMPARE(doc->models().modelEntryTimeRecording(Entry)->rowCount(), 1);
        // The photo model likewise shows the detached relation, not the old 501.
        if (grid == "defects")
            QCOMPARE(doc->models().modelEntryPhoto2(Entry)->valueById(601, "relation_id", Qt::EditRole).toInt(), -1);
        // No transaction is left open, so later changes of the diary are not caught in one.
        QCOMPARE(doc->transactions().depth(), 0);
    }

    // When the removal cannot be written, neither are its linked data.
    void failedSubmitLeavesTheLinkedData()
    {
        // The trigger refuses just the deletion of row 301, so filling the fixture and changing
        // other rows still work. It is created in the file before the document is opened.
        Grid grid("workforce", false, [](ovxtest::DiaryFixture &diary) {
            QVERIFY(diary.exec("CREATE TRIGGER refuse BEFORE DELETE ON entry_workforce WHEN OLD.id = 301 "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        });
        KAVDocument *doc = grid.doc;
        KAVSqlTableModel *workforce = grid.model;
        KAVTableView &view = grid.view;
        const QString documents = createDocuments(grid.diary, doc);
        const QStringList before = linkedData(grid.diary, documents);
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Yes);
        view.setCurrentIndex(workforce->cellIndex(0, 3));
        view.slotButtonDeleteClicked();
        // The removal and its linked data are written together: with the row refused, the time
        // recordings must not be deleted either.
        QVERIFY(!workforce->submitAllFetched());
        // Refused: nothing of it reached the file, nothing changed.
        QVERIFY(!doc->changes().isChanged());
        QCOMPARE(linkedData(grid.diary, documents), before);
        QCOMPARE(doc->models().modelEntryTimeRecording(Entry)->rowCount(), 3);
        // The cleanup stays noted as long as the row's removal is pending, so another submit would
        // still carry it out.
        QVERIFY(workforce->hasLinkedCleanup(301));
        // The failed submit has closed its transaction; one left open would affect what is written
        // next.
        QCOMPARE(doc->transactions().depth(), 0);
        // The diary takes further changes.
        workforce->revertAll();
        // Possible because the revert above has taken back the removal, which would otherwise be
        // refused again on this submit. Row 1 is workforce row 302, which the trigger does not
        // concern.
        QVERIFY(workforce->setValueAt(1, "comment", "danach"));
        QVERIFY(workforce->submitAllFetched());
    }

    // Without the documents database a material row is removed and nothing is marked.
    void noDocumentsDatabase()
    {
        Grid grid("materials");
        ovxtest::DiaryFixture &diary = grid.diary;
        // The document gets its path but no documents database is created beside it, unlike in
        // createDocuments.
        grid.doc->setFilepath(diary.path());
        KAVSqlTableModel *materials = grid.model;
        KAVTableView &view = grid.view;
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Yes);
        QSignalSpy removed(&view, &KAVTableView::signalButtonDeleteClicked);
        view.setCurrentIndex(materials->cellIndex(0, 3));
        view.slotButtonDeleteClicked();
        QCOMPARE(removed.count(), 1);
        QVERIFY(materials->submitAllFetched());
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry_constructionmaterial").toInt(), 0);
        // Looking for documents to mark must not create the database as a side effect.
        QVERIFY(!QFileInfo::exists(KAVAttachedDocuments::documentsPath(diary.path())));
        // The question about the removal is the one box shown; nothing is reported about the
        // documents.
        QCOMPARE(recorded.asked.size(), 1);
    }
};

// Both classes are registered for the same program. The moc output is included at the end because
// classes with Q_OBJECT defined in a source file need it in the same translation unit.
OVX_TEST_CLASS(TestTableView)
OVX_TEST_CLASS(TestTableViewRemoval)
#include "tst_tableview.moc"
