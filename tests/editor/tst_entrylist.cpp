// The report list: its columns and order, the signals of a change of report, the finished
// state of the list's own rows, and the pie menu.
#include "signallog.h"
#include "diaryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kaventrylistwidget.h"
#include "kavresources.h"
#include "kavtableview.h"
#include "ovxtest.h"
#include "ovxpiemenu.h"
#include "cellwidth.h"
#include "languagefixture.h"

#include <QDate>
#include <QHeaderView>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <tuple>
#include <QSignalSpy>

namespace {
// Reports 1 (finished) to 4; report 4 has a date in another form. Sorted newest first the rows
// hold the reports 4, 3, 2, 1.
KAVDocument *openReports(ovxtest::DiaryFixture &diary)
{
    struct Report {
        int id;
        const char *number;
        const char *date;
        int locked;
    };
    // The lock flag decides how a number is shown: report 1 appears as plain "001", while the
    // three with locked 0 get the draft suffix, as in "004 (Entwurf)".
    const Report reports[] = {{1, "001", "2024-05-06", 1},
                              {2, "002", "2024-05-07", 0},
                              {3, "003", "2024-05-08", 0},
                              {4, "004", "08.05.2024", 0}};
    for (const Report &r : reports)
        diary.insert("entry", {{"id", r.id}, {"number", r.number}, {"inspection_date", r.date}, {"locked", r.locked},
                               {"user_id", ""}});
    // The rows are put into the database before the diary is opened, so the models find all four
    // as soon as they are set up.
    KAVDocument *doc = diary.open();
    // When the diary cannot be opened, the model setup is skipped and the caller receives the null
    // pointer.
    if (doc)
        doc->models().setupMasterModels();
    return doc;
}

// The list over the fixture's reports, shown when asked.
struct OpenList {
    // The order of the members matters: members are destroyed in reverse, so the list goes first,
    // while the diary it reads from still exists.
    ovxtest::DiaryFixture diary;
    KAVDocument *doc = nullptr;
    KAVEntryListWidget list;

    // Tests that send keys or mouse presses need shown = true, because cell positions and focus
    // mean something only in an exposed window. Tests that only read models, columns and signals
    // leave the list hidden and save the wait.
    explicit OpenList(bool shown)
    {
        doc = openReports(diary);
        list.slotDocumentOpened(doc);
        if (!shown)
            return;
        list.resize(300, 400);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
    }
};

// Walks the header by position on screen and translates each position into the model's column
// before asking for its name. A column moved between two others is therefore listed where the user
// sees it, whatever its index in the model, and hidden columns are left out.
QStringList visibleColumnsInOrder(KAVTableView *view)
{
    QStringList names;
    const QHeaderView *header = view->horizontalHeader();
    auto *model = view->tableModel();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!view->isColumnHidden(logical))
            names << model->record().fieldName(logical);
    }
    return names;
}

// The row is a position in the sorted list and not a report id. With the four reports of the
// fixture, row 0 is report 4 and row 3 is report 1, so the id is 4 minus the row.
QModelIndex numberCell(KAVEntryListWidget &list, int row)
{
    return list.reportModel()->fieldCellIndex(row, "number");
}

// The pie items' enabled states as a string of 0 and 1.
QString pieStates(OvxPieMenu *pie)
{
    // Character i belongs to item i, counted from 0: "0111011" means that items 0 and 4 are
    // disabled and the other five enabled.
    QString states;
    for (int i = 0; i < pie->count(); ++i)
        states += pie->isItemEnabled(i) ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}
} // namespace

class TestEntryList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    // Runs before each test function and again before each data row. Without it the entry/UID
    // written for "de, with an author" would still be there when the row "en_GB" runs, which is
    // meant to have no author.
    void init() { ovxtest::clearSettings(); }

    void columnsAndOrder()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReports(diary);
        // The list is built by hand here and not through OpenList, because the next checks concern
        // what it has from its constructor alone, before it has seen a document.
        KAVEntryListWidget list;
        QCOMPARE(list.minimumWidth(), 170);
        KAVTableView *view = list.tableView();
        QCOMPARE(view->objectName(), QStringLiteral("tableViewEntriesAll"));
        QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
        list.slotDocumentOpened(doc);
        QCOMPARE(view->model(), doc->models().modelEntryAll());
        // Each report of the fixture has an empty user_id, so the author column stays hidden.
        QCOMPARE(visibleColumnsInOrder(view), (QStringList{"number", "inspection_date"}));
        KAVAllEntryTableModel *model = doc->models().modelEntryAll();
        // The width rules are keyed by the column's index in the model, not by its place on
        // screen, so the index is looked up by field name.
        QCOMPARE(view->widthRules().value(model->fieldIndex("number")).value, 50);
        QCOMPARE(view->widthRules().value(model->fieldIndex("inspection_date")).value, 50);
        QVERIFY(view->horizontalHeader()->stretchLastSection());
        QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), model->fieldIndex("number"));
        QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // The reports were inserted as 001 to 004; reading them back from row 0 on as 004 to 001
        // shows that the descending order is applied to the model's rows and not only drawn as an
        // arrow in the header.
        QStringList numbers;
        for (int row = 0; row < model->rowCount(); ++row)
            numbers << model->valueAt(row, "number").toString();
        QCOMPARE(numbers, (QStringList{"004 (Entwurf)", "003 (Entwurf)", "002 (Entwurf)", "001"}));

        // Closing must take the model away from the view as well as from the list, so that neither
        // still points at a model of the closed document.
        list.slotDocumentClosed(doc);
        QVERIFY(!view->model());
        QVERIFY(!list.reportModel());
    }

    // A diary opened without reports, then given reports (as a new diary is, or one whose reports
    // come later by import): at the narrowest the dock allows, each number and date shows whole,
    // in each language ("22/04/" before).
    void datesWholeInAListOpenedEmpty_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<bool>("author");
        // Each language gives two data rows, without and with an author, six in all. The author
        // variant is the tighter case, because a third column then has to share the same narrow
        // list.
        for (const auto &[name, locale, catalogue] :
             {std::tuple<const char *, QLocale, QString>{"de", QLocale(QLocale::German, QLocale::Germany), QString()},
              {"en_GB", QLocale(QLocale::English, QLocale::UnitedKingdom), "kav_en"},
              {"es", QLocale(QLocale::Spanish, QLocale::Spain), "kav_es"}}) {
            QTest::addRow("%s", name) << locale << catalogue << false;
            QTest::addRow("%s, with an author", name) << locale << catalogue << true;
        }
    }
    void datesWholeInAListOpenedEmpty()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(bool, author);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // A failed check returns from the function at once, so the translators are removed by a
        // guard that runs on every way out. Left installed, they would reach the later tests,
        // which compare German texts such as "(Entwurf)".
        const auto german = qScopeGuard([] { ovxtest::removeTranslators(); });
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        QVERIFY(doc);
        doc->models().setupMasterModels();
        // The setting is written before the list is built and before any report is appended, so
        // both steps find it.
        if (author)
            QSettings().setValue("entry/UID", "MB");
        KAVEntryListWidget list;
        list.slotDocumentOpened(doc);
        // As the main window connects them.
        connect(doc, &KAVDocument::showUserIds, &list, &KAVEntryListWidget::slotShowUserIds);
        list.resize(list.minimumSizeHint().width(), 400);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        KAVAllEntryTableModel *model = doc->models().modelEntryAll();
        // Gives the days 22, 25 and 28 of December, three reports in all. Day and month both have
        // two digits, so no date gets by on a short form.
        for (int day = 22; day <= 28; day += 3) {
            const int row = doc->models().appendEntry();
            // A negative row means that no report was appended; the next line would then write to
            // a row that does not exist.
            QVERIFY(row >= 0);
            QVERIFY(model->setValueAt(row, "inspection_date", QDate(2024, 12, day)));
        }
        QVERIFY(model->submitAllFetched());
        // The narrowest width is asked for a second time because the first answer was given for an
        // empty list, before there were numbers and dates to make room for.
        list.resize(list.minimumSizeHint().width(), 400);
        KAVTableView *view = list.tableView();
        // These two checks keep the event loop running until the values agree or the time is up,
        // so pending row and layout changes are done before any column is measured.
        QTRY_COMPARE(view->model()->rowCount(), 3);
        QTRY_COMPARE(list.width(), list.minimumSizeHint().width());
        for (const char *field : {"number", "inspection_date"}) {
            const int column = model->fieldIndex(field);
            for (int row = 0; row < model->rowCount(); ++row) {
                // The text is read through the view's own model, as the cell shows it. An empty
                // text would fit into any column, so it has to count as a failure of its own.
                const QString shown = view->model()->index(row, column).data().toString();
                const int needed = ovxtest::cellWidthNeeded(view, view->model()->index(row, column));
                QVERIFY2(!shown.isEmpty() && needed <= view->columnWidth(column),
                         qPrintable(QStringLiteral("%1 \"%2\" needs %3 of %4")
                                        .arg(field, shown)
                                        .arg(needed)
                                        .arg(view->columnWidth(column))));
            }
        }
    }

    void authorColumn()
    {
        OpenList open(false);
        KAVDocument *doc = open.doc;
        KAVEntryListWidget &list = open.list;
        KAVTableView *view = list.tableView();
        QCOMPARE(visibleColumnsInOrder(view), (QStringList{"number", "inspection_date"}));

        // A report got an author: the next showUserIds puts the column between number and date.
        KAVAllEntryTableModel *model = doc->models().modelEntryAll();
        // The report is addressed by its id, so the edit does not depend on where report 2 stands
        // in the sorted list.
        model->setValueById(2, "user_id", "7");
        QVERIFY(model->submitAllFetched());
        // The slot is called directly because nothing connects the document's showUserIds to this
        // list, as OpenList makes no such connection.
        list.slotShowUserIds(doc);
        QCOMPARE(visibleColumnsInOrder(view), (QStringList{"number", "user_id", "inspection_date"}));
        const KAVTableView::WidthRule author = view->widthRules().value(model->fieldIndex("user_id"));
        QCOMPARE(author.mode, ovx::ColumnWidth::Fixed);
        // At least 40 pixels, and its title whole.
        QVERIFY(author.value >= 40);
        QVERIFY(author.value >= view->horizontalHeader()->sectionSizeHint(model->fieldIndex("user_id")));
        // Making room for the author changes the rules of the other two columns: the number goes
        // from 50 to 60 and the date from 50 to 40.
        QCOMPARE(view->widthRules().value(model->fieldIndex("number")).value, 60);
        QCOMPARE(view->widthRules().value(model->fieldIndex("inspection_date")).value, 40);
        // The slot may be called again and again; a second call must leave the column where the
        // first one put it and not move it once more.
        list.slotShowUserIds(doc);
        QCOMPARE(visibleColumnsInOrder(view), (QStringList{"number", "user_id", "inspection_date"}));

        // A list opened when a report already has an author shows the column straight away,
        // without a call of slotShowUserIds.
        KAVEntryListWidget again;
        again.slotDocumentOpened(doc);
        QCOMPARE(visibleColumnsInOrder(again.tableView()), (QStringList{"number", "user_id", "inspection_date"}));
    }

    // Moving between rows with the keys: the report left, the row to show, the report shown.
    void changeOfReportPostsInOrder()
    {
        OpenList open(true);
        KAVEntryListWidget &list = open.list;
        KAVTableView *view = list.tableView();
        view->setCurrentIndex(numberCell(list, 1));
        // Delivers what choosing the starting row has posted, so that the log below begins empty
        // and holds only the change made by the key.
        QCoreApplication::processEvents();
        // One log takes all three signals, because separate spies would give their counts but not
        // their order among each other. Note the mixed arguments: left and entered carry a report
        // id, chosen carries a row.
        ovxtest::SignalLog changes;
        changes.record(&list, &KAVEntryListWidget::reportLeft, "left");
        changes.record(&list, &KAVEntryListWidget::reportChosen, "chosen");
        changes.record(&list, &KAVEntryListWidget::reportEntered, "entered");
        QSignalSpy dates(&list, &KAVEntryListWidget::dateSelected);

        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->currentIndex().row(), 2);
        QCoreApplication::processEvents();
        // Going from row 1 to row 2 leaves report 3 and enters report 2, hence left:3, chosen:2,
        // entered:2.
        QCOMPARE(changes.lines, (QStringList{"left:3", "chosen:2", "entered:2"}));
        QCOMPARE(dates.count(), 1);
        QCOMPARE(dates.first().first().toDate(), QDate(2024, 5, 7));

        // A date in another form moves no calendar, but the report is still shown.
        changes.clear();
        view->setCurrentIndex(numberCell(list, 0));
        QCoreApplication::processEvents();
        // Row 0 is report 4, whose date is stored as "08.05.2024". The three signals come as
        // usual, while the count of dates stays at the 1 from the step before.
        QCOMPARE(changes.lines, (QStringList{"left:2", "chosen:0", "entered:4"}));
        QCOMPARE(dates.count(), 1);
    }

    // The first click after opening has no previous row; the click shows the report.
    void firstClickShowsTheReport()
    {
        OpenList open(true);
        KAVEntryListWidget &list = open.list;
        KAVTableView *view = list.tableView();
        // Showing the list gave it a first current row; a diary just opened has none.
        view->selectionModel()->clearCurrentIndex();
        QCoreApplication::processEvents();
        ovxtest::SignalLog changes;
        changes.record(&list, &KAVEntryListWidget::reportLeft, "left");
        changes.record(&list, &KAVEntryListWidget::reportChosen, "chosen");
        changes.record(&list, &KAVEntryListWidget::reportEntered, "entered");
        QSignalSpy dates(&list, &KAVEntryListWidget::dateSelected);
        // Press and release are sent apart, with the events processed in between, so anything the
        // press posts arrives before the button is let go, as with a real hand on the mouse.
        const QPoint at = view->visualRect(numberCell(list, 2)).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        // The 0 after "left" stands for no report, as the ids of the fixture start at 1. The 2 of
        // "chosen" is the row and the 2 of "entered" is the report id; in this row they happen to
        // be equal.
        QCOMPARE(changes.lines, (QStringList{"left:0", "chosen:2", "entered:2"}));
        QCOMPARE(dates.count(), 1);
        QCOMPARE(dates.first().first().toDate(), QDate(2024, 5, 7));
        // A second click on the same row shows nothing again.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        QCOMPARE(changes.lines.size(), 3);
    }

    // Only the list's own rows tell whether its current report is finished.
    void finishedStateFromItsOwnTableOnly()
    {
        OpenList open(false);
        KAVDocument *doc = open.doc;
        KAVEntryListWidget &list = open.list;
        // Gives report 1 four concerns with the ids 201 to 204, so that the other grid below has a
        // row 3 that can become current.
        for (int i = 1; i <= 4; ++i)
            open.diary.insert("entry_concern", {{"id", 200 + i}, {"entry_id", 1}, {"pos", i}});
        QCoreApplication::processEvents();
        QSignalSpy locked(&list, &KAVEntryListWidget::rowChangedToLockedEntry);
        QSignalSpy unlocked(&list, &KAVEntryListWidget::rowChangedToUnlockedEntry);

        // Row 3 of another grid is no row of the report list (whose row 3 is finished).
        KAVTableView other;
        other.setModel(doc->models().modelEntryConcern(1));
        // The row number is chosen on purpose: a list that took row numbers from any grid would
        // look up its own row 3, find the finished report 1 and send rowChangedToLockedEntry.
        other.setCurrentIndex(doc->models().modelEntryConcern(1)->cellIndex(3, 3));
        QCoreApplication::processEvents();
        QCOMPARE(locked.count(), 0);
        QCOMPARE(unlocked.count(), 0);

        list.tableView()->setCurrentIndex(numberCell(list, 3));
        QCoreApplication::processEvents();
        QCOMPARE(locked.count(), 1);
        QCOMPARE(unlocked.count(), 0);
        // Row 0 is report 4, a draft, so this time only the unlocked count goes up and the locked
        // one stays at 1.
        list.tableView()->setCurrentIndex(numberCell(list, 0));
        QCoreApplication::processEvents();
        QCOMPARE(locked.count(), 1);
        QCOMPARE(unlocked.count(), 1);
    }

    void pieMenu_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("received");
        QTest::addColumn<QString>("states");
        // The zeros stand at places 0 and 4, which in the list of signals in the test are the
        // change of number and the deletion. The other five commands stay open for a finished
        // report.
        QTest::newRow("finished report") << 3 << true << "0111011";
        QTest::newRow("draft") << 0 << true << "1111111";
        // The same draft as in the row above, but with no receiver connected to the signals: every
        // item is then disabled, whatever the state of the report.
        QTest::newRow("nobody carries the commands out") << 0 << false << "0000000";
    }
    void pieMenu()
    {
        QFETCH(int, row);
        QFETCH(bool, received);
        QFETCH(QString, states);
        OpenList open(true);
        KAVEntryListWidget &list = open.list;
        OvxPieMenu *pie = list.pieMenu();
        QCOMPARE(pie->count(), 7);
        QCOMPARE(pie->innerRadius(), 10);
        QCOMPARE(pie->outerRadius(), 90);
        QCOMPARE(pie->title(), QString());
        QCOMPARE(pie->parentWidget(), &list);
        for (int i = 0; i < pie->count(); ++i)
            QVERIFY(!pie->itemIcon(i).pixmap(16).isNull());

        using Signal = void (KAVEntryListWidget::*)(int);
        // The order is that of the pie items, since the checks at the end use one index for both:
        // item 3 must send the signal at place 3, doEntryAllCopy.
        const Signal signals_[] = {&KAVEntryListWidget::doEntryAllAlterNumber, &KAVEntryListWidget::doEntryAllPrint,
                                   &KAVEntryListWidget::doEntryAllPdf,         &KAVEntryListWidget::doEntryAllCopy,
                                   &KAVEntryListWidget::doEntryAllDelete,      &KAVEntryListWidget::doEntryAllMail,
                                   &KAVEntryListWidget::doEntryAllChangeUID};
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        // A spy is a connection like any other, so creating the spies is what gives the signals a
        // receiver. They must exist before the menu is opened, or the items would come up
        // disabled.
        if (received) {
            for (Signal s : signals_)
                spies.push_back(std::make_unique<QSignalSpy>(&list, s));
        }
        KAVTableView *view = list.tableView();
        view->setCurrentIndex(numberCell(list, row));
        // The press lands on row 1, but the current row is 3 or 0. The check at the end expects
        // the current row in the signal, so the command does not go to the row under the mouse.
        QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier,
                          view->visualRect(numberCell(list, 1)).center());
        QVERIFY(pie->isVisible());
        QCOMPARE(pieStates(pie), states);
        // Without receivers no spies were made, and the indexing below would run past the end of
        // an empty vector.
        if (!received)
            return;

        // One item, one signal with the menu's row; no second one without a new menu.
        pie->activateItem(3);
        QVERIFY(!pie->isVisible());
        // The menu is closed by now, so neither the same item nor another may send anything: spy 3
        // stays at 1 and spy 6 at 0.
        pie->activateItem(3);
        pie->activateItem(6);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(spies[i]->count(), i == 3 ? 1 : 0);
        QCOMPARE(spies[3]->first().first().toInt(), row);
    }
};

OVX_TEST_CLASS(TestEntryList)
#include "tst_entrylist.moc"
