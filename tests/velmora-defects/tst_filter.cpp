// The filter and sort of the printed defect list: the choice lists, the query with its bound
// values, the sort orders, the filter dialog with its stored state, and the print mode choice.
#include "defectfixture.h"
#include "actionnamed.h"
#include "desktopfont.h"
#include "dialogrunner.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "woxconstants.h"
#include "woxdateedit.h"
#include "woxdefectfilter.h"
#include "woxdefecthost.h"
#include "woxfilterdialog.h"
#include "woxfilterstate.h"
#include "woxhelpers.h"
#include "woxprintmodeselectdialog.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtooltips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardItemModel>

// Drives the defect list filter at three levels: the query code alone, the filter dialog, and the
// dialog that previews the stored filter in a chosen layout. Most tests open a Window with its own
// project, fill it with the six rows of Defects and compare defect numbers, so a failure shows
// which rows were picked and in what order. The dialogs are worked through their child widgets by
// object name; what they save is read back from table filter_state, and what they print lands in
// PrintDouble. The metatype declared here lets a test data column carry the list layout.
Q_DECLARE_METATYPE(WOXDefectListLayout)

using namespace woxdefecttest;

namespace {
// Keeps the order of the choices, so a comparison with a list also checks how they are sorted.
QStringList texts(const QVector<WOXFilterChoice> &choices)
{
    QStringList list;
    for (const WOXFilterChoice &c : choices)
        list << c.text;
    return list;
}

// Field 1 of a print record holds the defect number, which is how the tests tell the rows apart.
QStringList numbers(const QVector<DefectPrintRecord> &records)
{
    QStringList list;
    for (const DefectPrintRecord &r : records)
        list << r.at(1);
    return list;
}

// Runs the filter on the project's connection, so a Window must be alive; the false keeps Qt from
// opening the connection by itself. The outcome is dropped, so tests that care about a message or
// an error call run() directly. Only the sort by company passes a company model here.
QStringList numbersOf(const WOXDefectFilterSettings &settings, WOXSqlTableModel *companies = nullptr)
{
    return numbers(WOXDefectFilter::run(settings, QSqlDatabase::database(WOXProject::ConnectionName, false), companies).records);
}

// The rows of table filter_state as "key=value" or "key@date".
QStringList filterRows()
{
    QStringList rows;
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    // Rows come back in the order they were stored. A failed query gives the entry "failed"
    // instead of an empty list, because some tests expect an empty table and would otherwise pass
    // on an error.
    if (!query.exec("SELECT key, value, date FROM filter_state ORDER BY id"))
        return {"failed"};
    while (query.next())
        rows << (query.value(1).isNull() ? query.value(0).toString() + "@" + query.value(2).toString()
                                         : query.value(0).toString() + "=" + query.value(1).toString());
    return rows;
}

// Records the printouts the dialogs start.
struct PrintDouble : TestHost {
    using TestHost::TestHost;
    // Keeps a copy of the job, so a test can look at it after the dialog has moved on. The tests
    // create the double before the dialog that is given w.host().
    void printDefects(const WOXDefectPrintJob &job) override { jobs << job; }
    QList<WOXDefectPrintJob> jobs;
};

// The name must be that of an existing check box: callers use the pointer without testing it for
// null.
QCheckBox *box(QObject *dialog, const char *name)
{
    return dialog->findChild<QCheckBox *>(name);
}

// One list view serves all list filters, and its content follows the filter on show. Call this
// again after ticking or clicking another filter box, rather than keeping the earlier pointer.
QStandardItemModel *shownList(QObject *dialog)
{
    return qobject_cast<QStandardItemModel *>(dialog->findChild<QListView *>("lvSelectionList")->model());
}

// Compares the whole shown text, including the part in brackets for a company. A text that is not
// in the list changes nothing, so the test notices only in its later checks.
void tick(QStandardItemModel *list, const QString &text)
{
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->item(row)->text() == text)
            list->item(row)->setCheckState(Qt::Checked);
}

// Six defects with companies, statuses, rooms and deadlines for the filter.
struct Defects {
    // The dates are picked so that each sort gives a different order. By creation date: B, A, E,
    // D, F, C. By the deadline in force: E (15.02.), A (01.03.), D (01.04.), B (01.06.), with C
    // and F having none. B also has a correction date of 01.02., which would put it first if its
    // second deadline were ignored.
    explicit Defects(WOXProject *p)
    {
        // The companies come first because the defects below refer to their ids.
        alpha = addCompany(p, "Alpha Bau", "Maurer");
        beta = addCompany(p, "beta GmbH");
        addDefect(p, {{"number", "A"}, {"company_id", alpha}, {"status_id", 1}, {"type", "Putz"},
                      {"roomname", "Flur"}, {"priority", "Hoch"}, {"creation_date", QDate(2024, 1, 10)},
                      {"correction_date", QDate(2024, 3, 1)}});
        addDefect(p, {{"number", "B"}, {"company_id", beta}, {"status_id", 2}, {"type", "Fliesen"},
                      {"roomname", "Kinder's Zimmer"}, {"creation_date", QDate(2024, 1, 5)},
                      {"correction_date", QDate(2024, 2, 1)}, {"deadline_2", QDate(2024, 6, 1)}});
        addDefect(p, {{"number", "C"}, {"company_id", 0}, {"status_id", 1}, {"roomname", "Flur"},
                      {"creation_date", QDate(2024, 2, 1)}, {"reduction", 1}});
        addDefect(p, {{"number", "D"}, {"status_id", 2}, {"type", "Putz"}, {"roombook_number", "EG-001"},
                      {"creation_date", QDate(2024, 1, 20)}, {"deadline_1", QDate(2024, 4, 1)}});
        addDefect(p, {{"number", "E"}, {"company_id", alpha}, {"status_id", 3}, {"roomname", "Bad"},
                      {"creation_date", QDate(2024, 1, 15)}, {"correction_date", QDate(2024, 2, 15)}});
        addDefect(p, {{"number", "F"}, {"company_id", alpha}, {"status_id", 1}, {"priority", "Hoch"},
                      {"creation_date", QDate(2024, 1, 25)}});
        QSqlQuery query(p->connection());
        // "No company" occurs in two forms, and the filter must find both: C holds the id 0, and D
        // gets NULL here.
        query.exec("UPDATE defect SET company_id = NULL WHERE number = 'D'");
    }
    int alpha;
    int beta;
};
} // namespace

// Tests the filter without any dialog: settings go in, and a statement, an outcome or records come
// out. The expected lists are in full order unless a test says otherwise, so the sort is checked
// along with the selection.
class TestDefectFilter : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row. German is needed because some expected texts, such
    // as "Nach Firma", are translated.
    void init() { startGerman(); }
    void cleanup() { resetServices(); }

    // Each value is offered once and in alphabetical order, although Putz, Flur and Hoch each
    // occur in two defects. Defects that lack a value add no blank entry: D has no room name and F
    // has no type.
    void sixDistinctLists()
    {
        Window w;
        Defects d(w.project());
        const QSqlDatabase db = w.project()->connection();
        QCOMPARE(texts(WOXFilterChoices::companies(db)), QStringList({"Alpha Bau (Maurer)", "beta GmbH"}));
        // The id travels with the text, so a selection can be kept by id even where the text is
        // put together from company and trade.
        QCOMPARE(WOXFilterChoices::companies(db).first().id, d.alpha);
        QCOMPARE(texts(WOXFilterChoices::statuses(db)).size(), 3);
        QCOMPARE(WOXFilterChoices::statuses(db).first().id, 1);
        QCOMPARE(texts(WOXFilterChoices::types(db)), QStringList({"Fliesen", "Putz"}));
        QCOMPARE(texts(WOXFilterChoices::roomNames(db)), QStringList({"Bad", "Flur", "Kinder's Zimmer"}));
        QCOMPARE(texts(WOXFilterChoices::roombookNumbers(db)), QStringList({"EG-001"}));
        QCOMPARE(texts(WOXFilterChoices::priorities(db)), QStringList({"Hoch"}));
    }
    // Looks at the statement only, so no project is needed. Each selected value gets its own
    // numbered placeholder, counted from 0.
    void everyValueIsBound()
    {
        WOXDefectFilterSettings s;
        s.company = true;
        // The id 12 is recognisable in the statement: with three ids the placeholders end in 0 to
        // 2, so "12" could only come from a value written into the SQL.
        s.companyIds = {3, 7, 12};
        s.roomname = true;
        s.roomnames = QStringList{"Kinder's Zimmer", "Flur"};
        s.reduction = true;
        const WOXDefectQuery q = WOXDefectFilter::buildQuery(s);
        QVERIFY(q.statement.contains(" defect.company_id IN (:company_id0,:company_id1,:company_id2)"));
        QVERIFY(q.statement.contains(" defect.roomname IN (:roomname0,:roomname1)"));
        // The apostrophe in the room name would end an SQL string literal early, which is why the
        // value may appear in the bindings only.
        QVERIFY(!q.statement.contains("Kinder"));
        QVERIFY(!q.statement.contains("12"));
        QCOMPARE(q.bindings.value(":roomname0").toString(), QStringLiteral("Kinder's Zimmer"));
        QCOMPARE(q.bindings.value(":company_id2").toInt(), 12);
        // Only the reduction filter was switched on, so the bound 1 also shows that its default is
        // "with reduction".
        QCOMPARE(q.bindings.value(":reduction").toInt(), 1);
        // Without a chosen sort key the order is by creation date, ascending; the expected lists
        // of filters() build on this.
        QVERIFY(q.statement.endsWith(" ORDER BY creation_date ASC"));
    }
    // The first column is a small command that filters() turns into settings. Results stay in
    // creation order, so the deadline rows read A, E and not E, A.
    void filters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none, by creation date") << "" << QStringList({"B", "A", "E", "D", "F", "C"});
        QTest::newRow("creation date, one day") << "creation 2024-01-15" << QStringList({"E"});
        // B is missing although its correction date 01.02. has passed, because its second deadline
        // of 01.06. counts. A falls due on the very day and is included.
        QTest::newRow("deadline 2024-03-01") << "deadline 2024-03-01" << QStringList({"A", "E"});
        // All four defects with a deadline are due by then, B on the day itself. C and F have no
        // deadline and are left out, not treated as overdue.
        QTest::newRow("deadline 2024-06-01") << "deadline 2024-06-01" << QStringList({"B", "A", "E", "D"});
        QTest::newRow("without company") << "without company" << QStringList({"D", "C"});
        QTest::newRow("company beta or without") << "beta or without" << QStringList({"B", "D", "C"});
        QTest::newRow("room with apostrophe") << "room" << QStringList({"B"});
        // Filters of different kinds must all hold: D is Putz too but has status 2, and C and F
        // have status 1 but are not Putz.
        QTest::newRow("type and status") << "type and status" << QStringList({"A"});
        QTest::newRow("with reduction") << "reduction" << QStringList({"C"});
    }
    void filters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        Window w;
        Defects d(w.project());
        WOXDefectFilterSettings s;
        if (filter.startsWith("creation")) {
            s.creationDate = true;
            // "creation " and "deadline " are both nine characters long, so mid(9) leaves just the
            // ISO date in either branch. Equal from and to dates select that single day.
            s.creationDateFrom = s.creationDateTo = QDate::fromString(filter.mid(9), Qt::ISODate);
        } else if (filter.startsWith("deadline")) {
            s.deadline = true;
            s.deadlineDate = QDate::fromString(filter.mid(9), Qt::ISODate);
        } else if (filter == "without company") {
            // "Without company" counts as a selection of its own, so an empty id list is no
            // missing selection here.
            s.company = s.withoutCompany = true;
        } else if (filter == "beta or without") {
            // Ids and "without company" widen each other: a defect passes if either fits, hence B
            // together with D and C.
            s.company = s.withoutCompany = true;
            s.companyIds = {d.beta};
        } else if (filter == "room") {
            s.roomname = true;
            s.roomnames = QStringList{"Kinder's Zimmer"};
        } else if (filter == "type and status") {
            s.type = s.status = true;
            s.types = QStringList{"Putz"};
            s.statusIds = {1};
        } else if (filter == "reduction") {
            s.reduction = true;
        }
        QCOMPARE(numbersOf(s), expected);
    }
    // AND binds tighter than OR in SQL, so the company condition has to stay one group when
    // another filter follows. Without that, C, which has no company but no type either, could slip
    // into the result; only D satisfies both.
    void withoutCompanyCombinesWithLaterClauses()
    {
        Window w;
        Defects d(w.project());
        WOXDefectFilterSettings s;
        s.company = s.withoutCompany = true;
        s.type = true;
        s.types = QStringList{"Putz"};
        QCOMPARE(numbersOf(s), QStringList({"D"}));
    }
    void missingSelections()
    {
        WOXDefectFilterSettings s;
        s.priority = s.status = s.company = true;
        // The connection is invalid on purpose: the selections are checked before the database is
        // needed.
        const WOXDefectFilter::Result r = WOXDefectFilter::run(s, QSqlDatabase(), nullptr);
        QCOMPARE(int(r.outcome), int(WOXDefectFilter::Outcome::MissingSelection));
        // The names come in a fixed order, company before status before priority, and each ends
        // with a line break so that the dialogs can join them under their message.
        QCOMPARE(r.missingSelections, QStringList({"Nach Firma\n", "Nach Status\n", "Nach Priorität\n"}));
    }
    void deadlineSort_data()
    {
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ascending") << true << QStringList({"E", "A", "D", "B"});
        QTest::newRow("descending") << false << QStringList({"B", "D", "A", "E"});
    }
    // Only the first four places are fixed, as the order of C and F among themselves is left open.
    void deadlineSort()
    {
        QFETCH(bool, ascending);
        QFETCH(QStringList, expected);
        Window w;
        Defects d(w.project());
        WOXDefectFilterSettings s;
        s.sortKey = WOXDefectFilterSettings::SortByDeadline;
        s.ascending = ascending;
        const QStringList got = numbersOf(s);
        // This check also guards the next one: it leaves the test if fewer than four numbers came
        // back, so begin() + 4 stays inside the list.
        QCOMPARE(got.mid(0, 4), expected);
        // Defects without any deadline come last both ways.
        QCOMPARE(QSet<QString>(got.begin() + 4, got.end()), QSet<QString>({"C", "F"}));
    }
    void companySort_data()
    {
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("expected");
        // Within Alpha: F has no deadline and comes first, then E (15.02.) and A (01.03.).
        QTest::newRow("ascending") << true << QStringList({"F", "E", "A", "B"});
        // Only the companies change places. Inside Alpha the deadlines still run upwards, with the
        // missing one first, so the tail F, E, A is the same in both directions.
        QTest::newRow("descending") << false << QStringList({"B", "F", "E", "A"});
    }
    // Unlike the other sorts, this one is given the company model.
    void companySort()
    {
        QFETCH(bool, ascending);
        QFETCH(QStringList, expected);
        Window w;
        Defects d(w.project());
        WOXDefectFilterSettings s;
        s.sortKey = WOXDefectFilterSettings::SortByCompany;
        s.ascending = ascending;
        const QStringList got = numbersOf(s, w.project()->models().companyModel());
        QCOMPARE(got.mid(0, 4), expected);
        // Defects without company last, in both directions; among them C (no deadline) first.
        QCOMPARE(got.mid(4), QStringList({"C", "D"}));
    }
    // The type filter leaves B alone, which has both a correction date and a second deadline, so
    // one record shows the company text and the choice of deadline.
    void records()
    {
        Window w;
        Defects d(w.project());
        WOXDefectFilterSettings s;
        s.type = true;
        s.types = QStringList{"Fliesen"};
        const WOXDefectFilter::Result r = WOXDefectFilter::run(s, w.project()->connection(), w.project()->models().companyModel());
        QCOMPARE(r.records.size(), 1);
        const DefectPrintRecord &b = r.records.first();
        // Field 2 is the company's display text, not its id; beta has no trade, so no brackets
        // follow.
        QCOMPARE(b.at(2), QStringLiteral("beta GmbH"));
        QCOMPARE(b.at(3), QStringLiteral("2"));
        // The second deadline is printed, in German date form, and not the correction date
        // 01.02.2024.
        QCOMPARE(b.at(4), QStringLiteral("01.06.2024"));
        QCOMPARE(b.at(5), QStringLiteral("0"));
        int kind = -1;
        // The arguments are the correction date, the first and the second deadline. A gap in the
        // middle does no harm: the second deadline still wins, and kind reports 2 for it. kind
        // starts at -1 so that a value left unset would show.
        QCOMPARE(WOXDefectFilter::effectiveDeadline(QDate(2024, 1, 1), QDate(), QDate(2024, 5, 5), &kind),
                 QDate(2024, 5, 5));
        QCOMPARE(kind, 2);
        QVERIFY(!WOXDefectFilter::effectiveDeadline(QDate(), QDate(), QDate(), &kind).isValid());
        // With no date at all the result is invalid and kind is set to 0, not left at the 2 of the
        // call before.
        QCOMPARE(kind, 0);
    }
    // Tells an empty result from a wrong date range. Equal dates are a valid range that just
    // matches nothing; moving the start one day past the end gives DateOrder.
    void noDefectMatches()
    {
        Window w;
        Defects d(w.project());
        WOXDefectFilterSettings s;
        s.creationDate = true;
        s.creationDateFrom = s.creationDateTo = QDate(2030, 1, 1);
        QCOMPARE(int(WOXDefectFilter::run(s, w.project()->connection(), nullptr).outcome), int(WOXDefectFilter::Outcome::NoDefect));
        s.creationDateFrom = QDate(2030, 1, 2);
        QCOMPARE(int(WOXDefectFilter::run(s, w.project()->connection(), nullptr).outcome), int(WOXDefectFilter::Outcome::DateOrder));
    }
};

// Tests the dialog through its widgets, the boxes it puts up, the jobs it starts and the rows it
// stores. Most dialogs are never shown: ticks and button clicks work without that. Tests about
// size, language texts or focus do show theirs, as these depend on a real window.
class TestFilterDialog : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        startGerman();
        // Switches the hint about unticking on before each test, so a stored choice from an
        // earlier run cannot suppress the box that secondClickRemovesTheTick waits for.
        QSettings().setValue("Messages/showFilterUncheckMsgOnce", true);
    }
    void cleanup()
    {
        resetServices();
        // helpTips() turns the tips off for the whole program; later tests must find them on.
        setHelpToolTipsActive(true);
    }

    // The deadline choice in each language, and no text of the dialog with a doubled blank.
    void textsOfTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("deadline");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "wox_de"
                                << "Nach Fristablauf spätestens:";
        QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "wox_en"
                                         << "By deadline passed on or before:";
        QTest::newRow("American English") << QLocale(QLocale::English, QLocale::UnitedStates) << "wox_usa"
                                          << "By deadline passed on or before:";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "wox_es"
                                 << "Por vencimiento del plazo a más tardar el:";
    }
    // The dialog is built after the language is switched, so its texts are created in that
    // language. A widget that is neither button, label nor group box leaves text empty and passes.
    void textsOfTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, deadline);
        Window w;
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Detailed, &w.window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QString shown = box(&dialog, "cbDeadline")->text();
        QStringList doubled;
        // The search goes through all levels of children, and check boxes, radio buttons and push
        // buttons are all covered by the button cast.
        for (QWidget *widget : dialog.findChildren<QWidget *>()) {
            QString text;
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            else if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                text = group->title();
            if (text.contains(QStringLiteral("  ")))
                doubled << text;
        }
        // The texts are copied by now, and the translators go before the checks: a failing check
        // leaves the function at once, and the language would then stay on for the tests that
        // follow.
        ovxtest::removeTranslators();
        QCOMPARE(shown, deadline);
        QVERIFY2(doubled.isEmpty(), qPrintable(doubled.join('|')));
    }

    // The dialog starts no larger than the screen and needs no more than 1024 x 768.
    void fitsTheScreen_data() { textsOfTheLanguage_data(); }
    // Takes its rows from textsOfTheLanguage_data(), since longer translations need more room; the
    // deadline column is simply not fetched.
    void fitsTheScreen()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        ovxtest::DesktopFont desktopFont;
        Window w;
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Detailed, &w.window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Takes the larger value for width and height separately: a hint of 900 x 700 and a set
        // minimum of 1000 x 600 would give 1000 x 700.
        const QSize least = dialog.minimumSizeHint().expandedTo(dialog.minimumSize());
        const QSize shown = dialog.size();
        const QSize available = dialog.screen()->availableGeometry().size();
        ovxtest::removeTranslators();
        QVERIFY2(least.width() <= 1024 && least.height() <= 768,
                 qPrintable(QStringLiteral("least %1 x %2").arg(least.width()).arg(least.height())));
        // A window cannot shrink below its least size, so on a smaller screen that size is the
        // limit instead. With 800 x 600 available and a least size of 1000 x 700, a dialog of 1000
        // x 700 still passes.
        QVERIFY2(shown.width() <= qMax(available.width(), least.width())
                     && shown.height() <= qMax(available.height(), least.height()),
                 qPrintable(QStringLiteral("shown %1 x %2 on %3 x %4")
                                .arg(shown.width()).arg(shown.height()).arg(available.width()).arg(available.height())));
    }

    // filter_state is empty in a fresh project, so what the dialog shows are its own defaults.
    void emptyStateGivesTheDefaults()
    {
        Window w;
        WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Compact, &w.window);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Mängelliste kompakt"));
        // The name is passed as the message, so a failure says which box was ticked.
        for (const char *name : {"cbCreationDate", "cbDeadline", "cbCompany", "cbStatus", "cbType", "cbRoomname",
                                 "cbRoombookNo", "cbPriority", "cbReduction", "cbPrintPhotosInList",
                                 "cbPrintPhotosAsAnnex", "cbPrintPlansAsAnnex"})
            QVERIFY2(!box(&dialog, name)->isChecked(), name);
        QVERIFY(dialog.findChild<QRadioButton *>("rbSortByCreationDate")->isChecked());
        QVERIFY(dialog.findChild<QRadioButton *>("rbSortAsc")->isChecked());
        // The choice under a filter has its default even while the filter itself is off.
        QVERIFY(dialog.findChild<QRadioButton *>("rbWithReduction")->isChecked());
        QCOMPARE(dialog.findChild<WOXDateEdit *>("deDeadline")->date(), QDate::currentDate());
        // The date is filled in but locked until cbDeadline is ticked.
        QVERIFY(!dialog.findChild<WOXDateEdit *>("deDeadline")->isEnabled());
        // The printout is part of the build: the print buttons are ready.
        QVERIFY(dialog.findChild<QPushButton *>("pbPrintPreview")->isEnabled());
        QVERIFY(dialog.findChild<QPushButton *>("pbSave")->isEnabled());
    }
    void saveAndCloseStoresTheRows()
    {
        Window w;
        Defects d(w.project());
        WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Detailed, &w.window);
        // Ticking a list filter also brings its list into the shared view, which shownList() then
        // reads.
        box(&dialog, "cbType")->setChecked(true);
        QStandardItemModel *types = shownList(&dialog);
        QCOMPARE(types->rowCount(), 2);
        tick(types, "Fliesen");
        tick(types, "Putz");
        dialog.findChild<QPushButton *>("pbSave")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        // The three dates are stored even though no date filter is on. A box or radio button gets
        // a row only if it is checked, so an unticked filter leaves no trace. Selected list
        // entries follow at the end, one row for each.
        QCOMPARE(filterRows(), QStringList({"CreationDateFrom@" + today, "CreationDateTo@" + today,
                                            "DeadlineDate@" + today, "TypeFilter=checked", "WithReductionKey=checked",
                                            "SortByCreationDate=checked", "SortAsc=checked", "TypeList=Fliesen",
                                            "TypeList=Putz"}));
        // Reopened: the same choice; stored again unchanged.
        WOXFilterDialog again(w.project(), w.host(), WOXDefectListLayout::Detailed, &w.window);
        QVERIFY(box(&again, "cbType")->isChecked());
        again.findChild<QPushButton *>("pbSave")->click();
        // Nine rows are three dates, four checked keys and two list entries. Saving replaces the
        // stored rows; if it added to them, there would be eighteen.
        QCOMPARE(filterRows().size(), 9);
    }
    // Shows that a selection outlives both the removal of its filter's tick and a new name for the
    // company.
    void selectionsAreRestoredById()
    {
        Window w;
        Defects d(w.project());
        {
            WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Detailed, &w.window);
            box(&dialog, "cbCompany")->setChecked(true);
            tick(shownList(&dialog), "beta GmbH");
            box(&dialog, "cbCompany")->setChecked(false); // the list stays selected
            dialog.findChild<QPushButton *>("pbSave")->click();
        }
        // The selection is stored although its filter is off, and by id; the missing CompanyFilter
        // row is what marks the filter as off.
        QVERIFY(filterRows().contains(QStringLiteral("CompanyList=%1").arg(d.beta)));
        QVERIFY(!filterRows().contains("CompanyFilter=checked"));
        QSqlQuery query(w.project()->connection());
        // Renaming the company between the two dialogs tells the id apart from the text: a
        // selection matched by name would be lost here.
        QVERIFY(query.exec(QStringLiteral("UPDATE company SET company = 'Beta neu' WHERE id = %1").arg(d.beta)));
        WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Detailed, &w.window);
        box(&dialog, "cbCompany")->setChecked(true);
        QStandardItemModel *companies = shownList(&dialog);
        // The new name still sorts behind "Alpha Bau (Maurer)", so beta stays in row 1.
        QCOMPARE(companies->item(1)->text(), QStringLiteral("Beta neu"));
        QCOMPARE(companies->item(1)->checkState(), Qt::Checked);
        QCOMPARE(companies->item(0)->checkState(), Qt::Unchecked);
    }
    // Mend: reopened, the dialog shows the stored selection of a ticked list filter, which is
    // what its printout prints, and keeps it on show once the dialog has its focus.
    void storedSelectionIsShownOnOpening()
    {
        Window w;
        Defects d(w.project());
        {
            WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Compact, &w.window);
            // Two list filters are ticked with a selection each, so on opening the dialog has to
            // decide which list to show.
            box(&dialog, "cbStatus")->setChecked(true);
            shownList(&dialog)->item(0)->setCheckState(Qt::Checked);
            box(&dialog, "cbCompany")->setChecked(true);
            tick(shownList(&dialog), "beta GmbH");
            dialog.findChild<QPushButton *>("pbSave")->click();
        }
        WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Compact, &w.window);
        dialog.show();
        // Waits until the window is active, not just visible, because only then does a widget in
        // it get the keyboard focus checked below.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(dialog.findChild<QListView *>("lvSelectionList")->isEnabled());
        QStandardItemModel *shown = shownList(&dialog);
        // Two rows mark this as the company list; there are three statuses.
        QCOMPARE(shown->rowCount(), 2);
        QCOMPARE(shown->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(shown->item(1)->text(), QStringLiteral("beta GmbH"));
        QCOMPARE(shown->item(1)->checkState(), Qt::Checked);
        QCOMPARE(QApplication::focusWidget(), box(&dialog, "cbCompany"));
        // A click on the shown filter's box removes its tick at once.
        QTest::mouseClick(box(&dialog, "cbCompany"), Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, box(&dialog, "cbCompany")->height() / 2));
        // One click is enough because this filter's list was already on show; otherwise the click
        // would only bring the list up, as in secondClickRemovesTheTick. The click goes 8 pixels
        // from the left edge, since a check box does not react to clicks on the empty space beyond
        // its label.
        QVERIFY(!box(&dialog, "cbCompany")->isChecked());
        dialog.reject();
    }

    void missingSelectionMessage()
    {
        Window w;
        Defects d(w.project());
        PrintDouble printout(w);
        WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Detailed, &w.window);
        box(&dialog, "cbCompany")->setChecked(true);
        box(&dialog, "cbType")->setChecked(true);
        // Created before the click, so that the message is recorded.
        ovxtest::RecordedBoxes recorded;
        dialog.findChild<QPushButton *>("pbPrintPreview")->click();
        QCOMPARE(recorded.titles(), QStringList("Fehleingabe bei der Datenauswahl der Mängelliste"));
        QCOMPARE(recorded.texts(),
                 QStringList("Sie haben folgende Filter eingeschaltet ohne eine Auswahl zu treffen:\nNach Firma\nNach Typ\n"));
        // The run stops at the message: nothing is printed, and the incomplete filter is not
        // stored either.
        QVERIFY(printout.jobs.isEmpty());
        QCOMPARE(filterRows(), QStringList());
    }
    // Covers the path from the widgets to the print job: settings, records in sorted order, photo
    // options and layout, and the storing of the filter on the way.
    void printPreviewHandsOverTheRecords()
    {
        Window w;
        Defects d(w.project());
        PrintDouble printout(w);
        WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Compact, &w.window);
        dialog.findChild<QRadioButton *>("rbSortByDeadline")->setChecked(true);
        box(&dialog, "cbPrintPhotosInList")->setChecked(true);
        box(&dialog, "cbPrintPhotosAsAnnex")->setChecked(true);
        dialog.findChild<QPushButton *>("pbPrintPreview")->click();
        QCOMPARE(printout.jobs.size(), 1);
        const WOXDefectPrintJob &job = printout.jobs.first();
        QCOMPARE(job.output, ovx::PrintOutput::Preview);
        QCOMPARE(job.layout, WOXDefectListLayout::Compact);
        QVERIFY(job.photosInList && job.photosAsAnnex && !job.plansAsAnnex);
        QCOMPARE(numbers(job.records).mid(0, 4), QStringList({"E", "A", "D", "B"}));
        WOXSqlTableModel *companies = w.project()->models().companyModel();
        // Record 1 is A, the second in deadline order, and belongs to Alpha. Its company text is
        // checked against the shared helper and then against the literal, so a change in the
        // helper is noticed too.
        QCOMPARE(job.records.at(1).at(2), companyDisplayText(companies, companies->rowOfId(d.alpha), " "));
        QCOMPARE(job.records.at(1).at(2), QStringLiteral("Alpha Bau (Maurer)"));
        QVERIFY(filterRows().contains("SortByDeadline=checked"));
        QVERIFY(!filterRows().contains("PrintPlansAsAnnex=checked"));
        // The preview leaves the dialog open; "Drucken" closes it.
        QCOMPARE(dialog.result(), 0);
        // job points into printout.jobs and is not used from here on, as adding the second job may
        // move the first.
        dialog.findChild<QPushButton *>("pbPrint")->click();
        QCOMPARE(printout.jobs.last().output, ovx::PrintOutput::Printer);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    void secondClickRemovesTheTick()
    {
        Window w;
        Defects d(w.project());
        WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Detailed, &w.window);
        QCheckBox *type = box(&dialog, "cbType");
        QCheckBox *room = box(&dialog, "cbRoomname");
        // setChecked() does not emit clicked(), so this sets up the two ticks without counting as
        // a user's click.
        type->setChecked(true);
        room->setChecked(true); // the room list is on show now
        ovxtest::RecordedBoxes recorded;
        // The type filter is ticked but the room list is on show. The click therefore keeps the
        // tick, switches the list to the types and puts up the hint once.
        type->click();
        QVERIFY(type->isChecked());
        QCOMPARE(shownList(&dialog)->item(0)->text(), QStringLiteral("Fliesen"));
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(recorded.asked.first().checkBoxText, QStringLiteral("Diese Meldung nicht mehr anzeigen"));
        // Now the type list is on show, so the same click takes the tick away.
        type->click();
        QVERIFY(!type->isChecked());
        // Once per program run.
        room->click();
        QVERIFY(room->isChecked());
        QCOMPARE(recorded.asked.size(), 1);
    }
    void resetThenCancelKeepsTheStoredFilter()
    {
        Window w;
        Defects d(w.project());
        {
            WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Detailed, &w.window);
            // Stores a choice that differs from the defaults twice, so the reset has something
            // visible to undo.
            box(&dialog, "cbReduction")->setChecked(true);
            dialog.findChild<QRadioButton *>("rbWithoutReduction")->setChecked(true);
            dialog.findChild<QPushButton *>("pbSave")->click();
        }
        const QStringList before = filterRows();
        WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Detailed, &w.window);
        QVERIFY(box(&dialog, "cbReduction")->isChecked());
        QVERIFY(dialog.findChild<QRadioButton *>("rbWithoutReduction")->isChecked());
        ovxtest::RecordedBoxes recorded;
        // The reset asks first. The answer is set up beforehand and picks the button with index 0,
        // which lets the reset go ahead.
        recorded.answerCustom(0);
        dialog.findChild<QPushButton *>("pbResetFilters")->click();
        QVERIFY(!box(&dialog, "cbReduction")->isChecked());
        QVERIFY(dialog.findChild<QRadioButton *>("rbWithReduction")->isChecked());
        // The reset changes the widgets only. The stored rows are rewritten when the dialog saves
        // or prints, so leaving by cancel keeps them.
        dialog.findChild<QPushButton *>("pbCancel")->click();
        QCOMPARE(filterRows(), before);
    }
    // While the dates are edited, a wrong order brings a mere warning; on printing it is an error
    // that stops the run.
    void dateOrderWarningOncePerDialog()
    {
        Window w;
        PrintDouble printout(w);
        WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Detailed, &w.window);
        box(&dialog, "cbCreationDate")->setChecked(true);
        auto *from = dialog.findChild<WOXDateEdit *>("deCreationDateFrom");
        auto *to = dialog.findChild<WOXDateEdit *>("deCreationDateTo");
        QVERIFY(from->isEnabled() && to->isEnabled());
        from->setDate(QDate(2024, 5, 2));
        to->setDate(QDate(2024, 5, 1));
        ovxtest::RecordedBoxes recorded;
        // Setting a date from code does not emit editingFinished(), so the test emits it as if the
        // user had left each field. Both fields see the wrong order, yet only one warning may
        // appear.
        emit from->editingFinished();
        emit to->editingFinished();
        QCOMPARE(recorded.texts(), QStringList("Beachten Sie, dass das Von-Datum vor dem Bis-Datum liegen muss."));
        // At run time the order is an error; equal dates are accepted.
        dialog.findChild<QPushButton *>("pbPrintPreview")->click();
        QCOMPARE(recorded.texts().last(),
                 QStringLiteral("Fehler bei den Erfassungsdaten:\n Das Von-Datum muss vor dem Bis-Datum liegen."));
        QVERIFY(printout.jobs.isEmpty());
    }
    // Makes the last step of storing fail, when old rows have been replaced within the
    // transaction, and checks that the old filter comes back.
    void failedCommitKeepsTheStoredFilter()
    {
        Window w;
        Defects d(w.project());
        QVERIFY(WOXFilterState::store(*w.project(), {{"SortAsc", false, QDate(), "checked", "saveSelectedFilter"}}));
        // A deferred foreign key makes the COMMIT itself fail.
        QSqlQuery query(w.project()->connection());
        QVERIFY(query.exec("PRAGMA foreign_keys = ON"));
        QVERIFY(query.exec("CREATE TABLE guard (id INTEGER PRIMARY KEY)"));
        // Deferred means that the reference is checked at COMMIT. An immediate key would already
        // fail the insert and test a different path.
        QVERIFY(query.exec("CREATE TABLE guarded (ref INTEGER REFERENCES guard(id) DEFERRABLE INITIALLY DEFERRED)"));
        // Each new filter row drags in a reference to guard row 42. That table is empty, so the
        // inserts succeed but the transaction cannot be committed.
        QVERIFY(query.exec("CREATE TRIGGER guard_filter AFTER INSERT ON filter_state BEGIN "
                           "INSERT INTO guarded (ref) VALUES (42); END"));
        ovxtest::RecordedBoxes recorded;
        const bool stored = WOXFilterState::store(*w.project(), {{"SortDesc", false, QDate(), "checked",
                                                                       "saveSelectedFilter"}});
        QVERIFY(!stored);
        QCOMPARE(recorded.asked.size(), 1);
        // Only the start is compared, because what follows the blank line is not fixed by this
        // test.
        QVERIFY2(recorded.texts().first().startsWith("Die Filtereinstellungen konnten nicht gespeichert werden.\n\n"),
                 qPrintable(recorded.texts().first()));
        QVERIFY(query.exec("PRAGMA foreign_keys = OFF"));
        // A failed COMMIT leaves an SQLite transaction open, and this read uses the same
        // connection. Without a rollback it would see SortDesc; SortAsc shows that the change was
        // undone.
        QCOMPARE(filterRows(), QStringList("SortAsc=checked"));
    }
    void helpTips_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void helpTips()
    {
        QFETCH(bool, on);
        Window w;
        // Set before the dialog is built, since the dialog is expected to have its tips right
        // after construction.
        setHelpToolTipsActive(on);
        WOXFilterDialog dialog(w.project(), w.host(), WOXDefectListLayout::Detailed, &w.window);
        QCOMPARE(box(&dialog, "cbCreationDate")->toolTip(), on ? WOXTooltips::instance()->text(165) : QString());
        QCOMPARE(dialog.findChild<QPushButton *>("pbCancel")->toolTip(), on ? WOXTooltips::instance()->text(197) : QString());
    }
    void mainWindowCommands_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::newRow("compact") << "actionPrintDefectListShort" << "Mängelliste kompakt";
        QTest::newRow("detailed") << "actionPrintDefectListLong" << "Mängelliste detailliert";
    }
    // Checks that each menu action opens the filter dialog with the layout that belongs to it,
    // told apart by the window title.
    void mainWindowCommands()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        Window w;
        QString seen;
        // Takes the place of running a dialog modally, which would wait for a user. Only the title
        // of a filter dialog is noted, and the answer is always "rejected". The lambda refers to
        // the local seen, so it must not be called once this test has ended.
        ovx::setDialogRunner([&](QDialog *d) {
            if (qobject_cast<WOXFilterDialog *>(d))
                seen = d->windowTitle();
            return int(QDialog::Rejected);
        });
        QVERIFY(ovxtest::actionNamed(w.window.actionsInOrder(), action)->isEnabled());
        ovxtest::actionNamed(w.window.actionsInOrder(), action)->trigger();
        QCOMPARE(seen, title);
        // The preview of the stored filter is ready too.
        QVERIFY(w.window.commands().actionPrintPreview->isEnabled());
    }
};

// Tests the small dialog that previews the stored filter without opening the filter dialog. Its
// input is therefore written straight into filter_state with WOXFilterState::store().
class TestPrintModeSelect : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }
    void cleanup()
    {
        resetServices();
        setHelpToolTipsActive(true);
    }

    void previewOfTheStoredFilter_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<WOXDefectListLayout>("layout");
        QTest::newRow("compact") << "pbPrintModeShort" << WOXDefectListLayout::Compact;
        QTest::newRow("detailed") << "pbPrintModeLong" << WOXDefectListLayout::Detailed;
    }
    // Both buttons must print the same records and differ in the layout alone.
    void previewOfTheStoredFilter()
    {
        QFETCH(QString, button);
        QFETCH(WOXDefectListLayout, layout);
        Window w;
        Defects d(w.project());
        // No sort key is stored, only the direction, so the default key, the creation date,
        // applies.
        WOXFilterState::store(*w.project(), {{"PriorityFilter", false, QDate(), "checked", "x"},
                                                  {"PriorityList", false, QDate(), "Hoch", "x"},
                                                  {"SortDesc", false, QDate(), "checked", "x"},
                                                  {"PrintPhotosAsAnnex", false, QDate(), "checked", "x"}});
        PrintDouble printout(w);
        WOXPrintModeSelectDialog dialog(w.project(), w.host(), &w.window);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Druckformat wählen"));
        dialog.findChild<QPushButton *>(button)->click();
        QCOMPARE(printout.jobs.size(), 1);
        QCOMPARE(printout.jobs.first().output, ovx::PrintOutput::Preview);
        QCOMPARE(printout.jobs.first().layout, layout);
        // Priority Hoch fits A (10.01.) and F (25.01.); descending puts F first.
        QCOMPARE(numbers(printout.jobs.first().records), QStringList({"F", "A"}));
        QVERIFY(!printout.jobs.first().photosInList && printout.jobs.first().photosAsAnnex);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // A filter that is ticked but has no usable selection left brings the same message as in the
    // filter dialog.
    void emptySelectionShowsTheMessage()
    {
        Window w;
        Defects d(w.project());
        // No defect has the type Estrich, so the stored entry matches none of the choices on offer
        // and the filter counts as having no selection.
        WOXFilterState::store(*w.project(), {{"TypeFilter", false, QDate(), "checked", "x"},
                                                  {"TypeList", false, QDate(), "Estrich", "x"}});
        PrintDouble printout(w);
        ovxtest::RecordedBoxes recorded;
        WOXPrintModeSelectDialog dialog(w.project(), w.host(), &w.window);
        dialog.findChild<QPushButton *>("pbPrintModeShort")->click();
        QCOMPARE(recorded.texts(),
                 QStringList("Sie haben folgende Filter eingeschaltet ohne eine Auswahl zu treffen:\nNach Typ\n"));
        QVERIFY(printout.jobs.isEmpty());
        // The dialog closes even though nothing was printed.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    void buttons_data()
    {
        QTest::addColumn<bool>("help");
        QTest::newRow("help on") << true;
        QTest::newRow("help off") << false;
    }
    // No defects are added here: the buttons are ready in an empty project as well.
    void buttons()
    {
        QFETCH(bool, help);
        Window w;
        setHelpToolTipsActive(help);
        WOXPrintModeSelectDialog dialog(w.project(), w.host(), &w.window);
        auto *compact = dialog.findChild<QPushButton *>("pbPrintModeShort");
        // The & marks the letter used as keyboard shortcut and is part of the text that is
        // compared.
        QCOMPARE(compact->text(), QStringLiteral("Mängelliste &kompakt"));
        QCOMPARE(dialog.findChild<QPushButton *>("pbPrintModeLong")->text(), QStringLiteral("Mängelliste &detailliert"));
        QCOMPARE(dialog.findChild<QPushButton *>("pbCancel")->text(), QStringLiteral("&Abbrechen"));
        QCOMPARE(compact->toolTip(), help ? WOXTooltips::instance()->text(242) : QString());
        QVERIFY(compact->isEnabled());
    }
};

// The classes are declared in a .cpp file and not in a header, so their generated meta-object code
// has to be included below, after the declarations; without it the Q_OBJECT classes would not
// link.
OVX_TEST_CLASS(TestDefectFilter)
OVX_TEST_CLASS(TestFilterDialog)
OVX_TEST_CLASS(TestPrintModeSelect)
#include "tst_filter.moc"
