// The full-text search: which values of which category count, how text is matched (case,
// whole words, pattern characters, rich text), companies matched by name, and the dock's tree,
// its warning and its double-click.
#include "diaryfixture.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavsearchindex.h"
#include "kavsearchwidget.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {
// Three reports: 1 (number 0001) with texts in several categories, 2 (0002) with a material
// sample, a company row and a defect photo, 3 (0003) empty. Companies 50 (Müller, Beton AG) and
// 51 (archived, Wandputz GmbH).
KAVDocument *openSearchDiary(ovxtest::DiaryFixture &diary)
{
    // Every row is inserted before the diary is opened, so the document starts with the complete
    // data. The expected counts in both test classes depend on these exact words; changing one
    // text here shifts several rows of matching_data().
    diary.insert("kav", {{"id", 1}, {"name", "Haus"}});
    diary.insert("company", {{"id", 50}, {"category", 2}, {"lastname", "Müller"}, {"company", "Beton AG"},
                             {"type", "Rohbau"}, {"pos", 1}});
    // The negative category marks the company as archived. Report 2 still refers to it through a
    // workforce row, so a search for "Wand" has to count it there.
    diary.insert("company", {{"id", 51}, {"category", -2}, {"company", "Wandputz GmbH"}, {"pos", 2}});
    // The progress text is rich text on purpose: "style" occurs in its markup but not in its
    // visible words, and "betoniert" beside "Beton 1.5 m" gives both a lower-case and a
    // capitalised hit within one value.
    diary.insert("entry", {{"id", 1}, {"number", "0001"}, {"user_id", "XQ"}, {"inspection_date", "2024-03-05"},
                           {"progress", "<html><head><style>p {margin: 0}</style></head><body><p>Decke "
                                        "<b>betoniert</b>, Beton 1.5 m</p></body></html>"},
                           {"deficiencies", "Riss in der Wand"}});
    // The sample flag holds no text of its own. The search finds it under the word "Probe", which
    // the "material sample" row checks.
    diary.insert("entry", {{"id", 2}, {"number", "0002"}, {"construction_material_sample", 1},
                           {"notice", "Wandputz fertig"}});
    diary.insert("entry", {{"id", 3}, {"number", "0003"}});
    // This defect gives two hits for "beton" in any case: one from its description and one from
    // the name of company 50, "Beton AG".
    diary.insert("entry_progress", {{"id", 10}, {"entry_id", 1}, {"type", 4}, {"description", "Beton abgeplatzt"},
                                    {"company_id", 50}, {"pos", 1}});
    // The caption lacks the searched words; relation_id 10 points to the defect above, whose
    // description then counts for the photo too. The photo has the same date as the report's
    // inspection, yet a date search counts only the inspection.
    diary.insert("entry_photo", {{"id", 20}, {"entry_id", 1}, {"type", 2}, {"caption", "Foto"}, {"relation_id", 10},
                                 {"pos", 1}, {"date", "2024-03-05"}});
    // The count 105 is a trap for "1.5": were the dot read as a pattern character, it would match
    // here and report 2 would wrongly appear.
    diary.insert("entry_workforce", {{"id", 30}, {"entry_id", 2}, {"company_id", 51}, {"person_type", "Maurer"},
                                     {"person_count", 105}, {"pos", 1}});
    diary.insert("entry_task", {{"id", 40}, {"entry_id", 2}, {"type", 1}, {"description", "beton nachbehandeln"},
                                {"pos", 1}});
    // A diary that fails to open is handed back as null, and each caller checks it with QVERIFY
    // before building an index or a widget on it.
    KAVDocument *doc = diary.open();
    if (doc)
        doc->models().setupMasterModels();
    return doc;
}

// "<entry id>:<category counts, comma separated>" per report with hits.
QStringList resultsOf(KAVSearchIndex &index, const QString &text, bool caseSensitive, bool wholeWord)
{
    // Flattening each result into one string lets a single QCOMPARE check the reports found, their
    // order and all their category counts. Reports without hits are missing from the list, so no
    // match at all gives an empty list.
    QStringList found;
    for (const KAVSearchResult &result : index.search(text, caseSensitive, wholeWord)) {
        QStringList counts;
        for (int count : result.counts)
            counts << QString::number(count);
        found << QString("%1:%2").arg(result.entryId).arg(counts.join(','));
    }
    return found;
}
} // namespace

class TestSearchIndex : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before every data row as well, so no setting saved by one row reaches
    // the next.
    void init() { ovxtest::clearSettings(); }

    void matching_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QStringList>("results");
        // Report 1: progress "Beton" (Bautenstand), defect "Beton abgeplatzt" and its company
        // Beton AG (Störungen), the defect photo's linked description (Bilder).
        // Report 2: the directive "beton nachbehandeln" (Bauablauf).
        QTest::newRow("upper case finds any case")
            << "BETON" << false << false
            << QStringList{"1:1,0,2,0,0,0,0,0,1", "2:0,0,0,0,1,0,0,0,0"};
        // Only "betoniert" in the progress text keeps report 1 in the list. "Beton abgeplatzt",
        // "Beton AG" and the photo's linked description drop out because of their capital letter.
        QTest::newRow("case sensitive") << "beton" << true << false
                                        << QStringList{"1:1,0,0,0,0,0,0,0,0", "2:0,0,0,0,1,0,0,0,0"};
        // "Riss in der Wand" has the word on its own. In report 2 it only begins "Wandputz", in
        // the notice and in the company name, so that report is left out.
        QTest::newRow("whole word Wand, not Wandputz")
            << "Wand" << false << true << QStringList{"1:0,0,1,0,0,0,0,0,0"};
        // The case flag is false, yet nothing is found although report 1 contains "Wand": a
        // whole-word search respects case whatever the flag says.
        QTest::newRow("whole word keeps case") << "wand" << false << true << QStringList{};
        // Report 2 gets two separate hits: its notice "Wandputz fertig" at position 1 and the
        // archived company "Wandputz GmbH" of the workforce row at position 3.
        QTest::newRow("part of a word") << "Wand" << false << false
                                        << QStringList{"1:0,0,1,0,0,0,0,0,0", "2:0,1,0,1,0,0,0,0,0"};
        QTest::newRow("pattern characters are text") << "1.5" << false << true << QStringList{"1:1,0,0,0,0,0,0,0,0"};
        QTest::newRow("no pattern match for 105") << "1.5" << false << false << QStringList{"1:1,0,0,0,0,0,0,0,0"};
        QTest::newRow("user id") << "XQ" << true << false << QStringList{"1:1,0,0,0,0,0,0,0,0"};
        QTest::newRow("material sample") << "Probe" << false << false << QStringList{"2:0,0,0,0,0,1,0,0,0"};
        // Company 50 is reached through the defect that names it. The photo linked to that defect
        // takes over the description but not the company, so the last count stays 0.
        QTest::newRow("company by last name") << "Müller" << false << false << QStringList{"1:0,0,1,0,0,0,0,0,0"};
        QTest::newRow("rich text markup is not searched") << "style" << false << false << QStringList{};
        QTest::newRow("nowhere") << "Dachziegel" << false << false << QStringList{};
    }
    void matching()
    {
        QFETCH(QString, text);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWord);
        QFETCH(QStringList, results);
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openSearchDiary(diary);
        QVERIFY(doc);
        KAVSearchIndex index(doc);
        QCOMPARE(resultsOf(index, text, caseSensitive, wholeWord), results);
    }

    // A change written to the diary is found by the next search.
    void changesAreSeen()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openSearchDiary(diary);
        QVERIFY(doc);
        KAVSearchIndex index(doc);
        // The first search has to come before the update: an index that kept the texts it read
        // then would miss the new one. Report 3 is empty until the update, so its single hit can
        // only come from the changed text.
        QCOMPARE(resultsOf(index, "Estrich", false, false), QStringList());
        QVERIFY(diary.exec("UPDATE entry SET progress = 'Estrich verlegt' WHERE id = 3"));
        QCOMPARE(resultsOf(index, "Estrich", false, false), QStringList{"3:1,0,0,0,0,0,0,0,0"});
    }

    void dates_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "05.03.24";
        QTest::newRow("British") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "05/03/2024";
    }
    // Dates are matched in the short format of the default locale.
    void dates()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        // The locale is set before the diary is opened and the index built, so the dates are read
        // in one form throughout. datesAsShown() covers a change in between.
        QLocale::setDefault(locale);
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openSearchDiary(diary);
        QVERIFY(doc);
        KAVSearchIndex index(doc);
        const QStringList found = resultsOf(index, text, false, false);
        // Reset before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave the locale set for the tests that follow.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(found, QStringList{"1:1,0,0,0,0,0,0,0,0"});
    }
};
OVX_TEST_CLASS(TestSearchIndex)

class TestSearchWidget : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void treeOfReportsAndCategories()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openSearchDiary(diary);
        QVERIFY(doc);
        KAVSearchWidget widget;
        // The dock can be used only while a document is open; the end of this test checks that
        // closing disables it again.
        QVERIFY(!widget.isEnabled());
        widget.slotDocumentOpened(doc);
        QVERIFY(widget.isEnabled());
        // Counts the calls of the hook that the dock runs ahead of a search; one click must call
        // it exactly once.
        int submits = 0;
        widget.setBeforeSearch([&submits] { ++submits; });
        widget.searchField()->setText("BETON");
        QTest::mouseClick(widget.searchButton(), Qt::LeftButton);
        QCOMPARE(submits, 1);
        QTreeWidget *tree = widget.resultTree();
        QCOMPARE(tree->headerItem()->text(0), QString("Ergebnis"));
        QCOMPARE(tree->headerItem()->text(1), QString("Anzahl"));
        QCOMPARE(tree->topLevelItemCount(), 2);
        QTreeWidgetItem *first = tree->topLevelItem(0);
        // The number is looked up by the zero-based position of the report, while the item's user
        // data holds its database id, here 1. The two must not be mixed up.
        QCOMPARE(first->text(0), QString("Bericht %1").arg(doc->numbers().entryNumberWithUserId(0)));
        // The report row shows the sum of its categories: 1 for the progress, 2 for the defect and
        // 1 for the photo make 4. The six categories without hits get no child row, which leaves
        // three.
        QCOMPARE(first->text(1), QString("4"));
        QCOMPARE(first->data(0, Qt::UserRole).toInt(), 1);
        QCOMPARE(first->childCount(), 3);
        QCOMPARE(first->child(0)->text(0), QString("Bautenstand"));
        QCOMPARE(first->child(1)->text(0), QString("Störungen"));
        QCOMPARE(first->child(1)->text(1), QString("2"));
        QCOMPARE(first->child(2)->text(0), QString("Bilder"));
        // Category rows carry the id of their report too, so a double-click on either level can
        // name the report to show.
        QCOMPARE(first->child(2)->data(0, Qt::UserRole).toInt(), 1);
        QCOMPARE(tree->topLevelItem(1)->child(0)->text(0), QString("Bauablauf"));

        // A double-click on a category shows the whole report with the text of the field.
        QSignalSpy clicked(&widget, &KAVSearchWidget::entryClicked);
        // The box is ticked after the search has run, and the signal below still reports it as
        // set: the option is read at the double-click, not remembered from the search. The case
        // box is disabled meanwhile, as whole-word matching respects case anyway.
        widget.wholeWord()->setChecked(true);
        QVERIFY(!widget.caseSensitivity()->isEnabled());
        emit tree->itemDoubleClicked(first->child(1), 0);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 1);
        QCOMPARE(clicked.at(0).at(1).toString(), QString("BETON"));
        QCOMPARE(clicked.at(0).at(3).toBool(), true);
        // A single click must not open the report, so the count stays at 1.
        emit tree->itemClicked(first, 0);
        QCOMPARE(clicked.count(), 1);

        widget.slotDocumentClosed(doc);
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(!widget.isEnabled());
    }

    // The result column shows every report and every category opened below it whole, in each
    // language ("Informe 0001-XQ (borrador)"), in the panel at its first size.
    void resultsShowWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QString();
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "kav_en";
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es";
    }
    void resultsShowWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // Removes the translators on every return from here on, also when a check below fails, so
        // that later tests do not run in this language.
        const auto restore = qScopeGuard([] { ovxtest::removeTranslators(); });
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openSearchDiary(diary);
        QVERIFY(doc);
        KAVSearchWidget widget;
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.slotDocumentOpened(doc);
        widget.searchField()->setText("Beton");
        QTest::mouseClick(widget.searchButton(), Qt::LeftButton);
        QTreeWidget *tree = widget.resultTree();
        // Without a result the loops below would have nothing to measure and the test would pass
        // without checking a single row.
        QVERIFY(tree->topLevelItemCount() > 0);
        QVERIFY(tree->topLevelItem(0)->text(0).contains(KAVReportNumbers::draftMark().trimmed()));
        // Opened one by one, as the user opens them.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->expandItem(tree->topLevelItem(i));
        // The delegate computes its size hint from this option. initFrom() fills in the general
        // parts such as font metrics and state but not the icon size, which is therefore set by
        // hand from the tree's style.
        QStyleOptionViewItem option;
        option.initFrom(tree->viewport());
        const int icon = tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
        option.decorationSize = QSize(icon, icon);
        QStringList cut;
        QAbstractItemModel *model = tree->model();
        QModelIndexList shown;
        // Collects the column 0 indexes of both levels, since the delegate and visualRect() work
        // on model indexes rather than on tree items.
        for (int i = 0; i < model->rowCount(); ++i) {
            const QModelIndex report = model->index(i, 0);
            shown << report;
            for (int j = 0; j < model->rowCount(report); ++j)
                shown << model->index(j, 0, report);
        }
        // visualRect() leaves out the indentation, so a category has less room than its report and
        // is measured against what is really left. Rows that are too narrow are gathered instead
        // of failing at the first, so the message lists them all with their widths.
        for (const QModelIndex &index : qAsConst(shown)) {
            const int needed = tree->itemDelegate()->sizeHint(option, index).width();
            if (tree->visualRect(index).width() < needed)
                cut << QStringLiteral("%1 (%2 of %3)").arg(index.data().toString()).arg(tree->visualRect(index).width()).arg(needed);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    // A date is found as the program shows it (four-digit year, day and month of two digits)
    // and as it was shown before (two-digit year), typed into the dock in each language; the
    // preview marks the form it shows.
    void datesAsShown_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("marked");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale spanish(QLocale::Spanish, QLocale::Spain);
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("German as shown") << german << "05.03.2024" << "05.03.2024";
        // The typed form differs from the expected one: the search accepts the two-digit year, but
        // the signal passes on the date as the report shows it, or the preview would find nothing
        // to mark.
        QTest::newRow("German two-digit year") << german << "05.03.24" << "05.03.2024";
        QTest::newRow("Spanish as shown") << spanish << "05/03/2024" << "05/03/2024";
        QTest::newRow("Spanish short form") << spanish << "5/3/24" << "05/03/2024";
        QTest::newRow("Spanish two-digit year") << spanish << "05/03/24" << "05/03/2024";
        QTest::newRow("American as shown") << american << "03/05/2024" << "03/05/2024";
        QTest::newRow("American short form") << american << "3/5/24" << "03/05/2024";
        QTest::newRow("British as shown") << british << "05/03/2024" << "05/03/2024";
        QTest::newRow("British two-digit year") << british << "05/03/24" << "05/03/2024";
        // An incomplete date is passed on as typed. "05/03/2" begins both 05/03/2024 and 05/03/24,
        // yet the expected total stays 1, so the two forms of one date do not count twice.
        QTest::newRow("part of a date") << spanish << "05/03/2" << "05/03/2";
    }
    void datesAsShown()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, marked);
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openSearchDiary(diary);
        QVERIFY(doc);
        KAVSearchWidget widget;
        widget.slotDocumentOpened(doc);
        // A search run before the language changed read its dates in the other form.
        widget.searchField()->setText("Beton");
        QTest::mouseClick(widget.searchButton(), Qt::LeftButton);
        // The same widget stays in use across the change of locale, so the second search has to
        // read the dates anew in the form of the new locale.
        QLocale::setDefault(locale);
        widget.searchField()->clear();
        QTest::keyClicks(widget.searchField(), typed);
        QTest::mouseClick(widget.searchButton(), Qt::LeftButton);
        QTreeWidget *tree = widget.resultTree();
        QStringList found;
        // Notes each report as "<id>:<total>" while the locale under test is still set; the
        // comparisons wait until the default is back, since a failing one returns at once.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            found << tree->topLevelItem(i)->data(0, Qt::UserRole).toString() + ":" + tree->topLevelItem(i)->text(1);
        QSignalSpy clicked(&widget, &KAVSearchWidget::entryClicked);
        // The check keeps an empty tree from handing over a null item; the comparison of the found
        // reports then fails with a readable message.
        if (tree->topLevelItemCount() > 0)
            emit tree->itemDoubleClicked(tree->topLevelItem(0), 0);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(found, QStringList{"1:1"});
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(1).toString(), marked);
    }

    void emptyTextIsRefused()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openSearchDiary(diary);
        QVERIFY(doc);
        KAVSearchWidget widget;
        widget.slotDocumentOpened(doc);
        widget.searchField()->setText("Beton");
        widget.searchButton()->click();
        // The two results are needed as a starting point: the refused search must also clear what
        // an earlier one left in the tree.
        QCOMPARE(widget.resultTree()->topLevelItemCount(), 2);
        // Created before the click on the empty field, so that the warning raised by it is
        // recorded and can be compared below.
        ovxtest::RecordedBoxes recorded;
        widget.searchField()->clear();
        widget.searchButton()->click();
        QCOMPARE(recorded.titles(), QStringList{"Hinweis"});
        QCOMPARE(recorded.texts(), QStringList{"Sie haben keinen Suchbegriff eingegeben!"});
        QCOMPARE(recorded.asked.at(0).icon, ovx::BoxIcon::Warning);
        QCOMPARE(widget.resultTree()->topLevelItemCount(), 0);
    }
};
OVX_TEST_CLASS(TestSearchWidget)

#include "tst_search.moc"
