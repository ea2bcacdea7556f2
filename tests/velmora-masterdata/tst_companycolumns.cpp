// The company list of the master data dialog as the user sees it, in each language: every
// value shows whole in its column (a postcode, a phone number, a mail address), where the
// dialog has no room for them all the list scrolls sideways instead of cutting them.
#include "cellwidth.h"
#include "languagefixture.h"
#include "masterdatafixture.h"
#include "ovxtest.h"
#include "woxmasterdatadialog.h"
#include "woxproject.h"
#include "woxprojectrecords.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"

#include <QHeaderView>
#include <QScopeGuard>

// One test run per language: it writes two companies through the project's model, opens the dialog
// on them and measures every visible cell against its column's width.
class TestWoxCompanyColumns : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each data row, so neither settings nor translators
    // of one language reach the next.
    void init() { ovxtest::clearSettings(); }
    void cleanup() { ovxtest::removeTranslators(); }

    void valuesWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QString();
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "wox_en";
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "wox_es";
    }
    void valuesWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        // The language is set before any window is built, since headers and labels take their
        // translated texts as the widgets are created.
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        woxtest::Window w;
        WOXProject *project = w.project();
        WOXSqlTableModel *companies = project->models().companyModel();
        // The first company fills all eleven fields with long values; the second sets four and
        // leaves the rest empty. Its postcode starts with a zero, which survives because it is
        // stored as text.
        const QList<QVariantMap> rows{
            {{"type", "Elektroinstallation"}, {"firstname", "Maximilian"}, {"lastname", "Schneider-Hoffmann"},
             {"company", "Elektro Schneider GmbH & Co. KG"}, {"street", "Industriestraße 112"}, {"plz", "28001"},
             {"city", "Madrid"}, {"telephone", "+49 (0)351 123456-78"}, {"telefax", "+49 (0)351 123456-99"},
             {"mobile", "+49 170 1234567"}, {"email", "bauleitung@elektro-schneider.example"}},
            {{"type", "Maler"}, {"company", "Roth"}, {"plz", "01067"}, {"city", "Dresden"}}};
        for (const QVariantMap &values : rows) {
            const int row = project->records().appendCompany(values.value("type").toString());
            // The map holds the type too, so the loop writes it again with the value
            // appendCompany() was given. QVariantMap iterates in key order, from city to type, not
            // in the order written above.
            for (auto it = values.constBegin(); it != values.constEnd(); ++it)
                companies->setFieldData(row, it.key(), it.value());
        }
        // The rows are submitted before the dialog is created and loads its data.
        QVERIFY(companies->submitChanges(false));
        WOXMasterDataDialog dialog(project, &w.window);
        dialog.loadData();
        // The company tab is chosen before the dialog shows, because a table on a hidden tab is
        // not painted and the wait for its first paint would time out.
        dialog.setCurrentTab(1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        WOXTableView *table = dialog.companyGrid();
        // Widths are measured only once the table has painted and no column rule change is
        // pending; earlier values could still move.
        QTRY_VERIFY(table->firstPaintDone() && !table->columnRulesChanged);
        // Without this check an empty table would pass, as the cell loop below would have nothing
        // to measure.
        QCOMPARE(table->model()->rowCount(), 2);
        int shown = 0;
        for (int column = 0; column < table->horizontalHeader()->count(); ++column) {
            // A hidden column reports width 0, so any text in it would fail the comparison.
            if (table->isColumnHidden(column))
                continue;
            ++shown;
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                const QModelIndex cell = table->model()->index(row, column);
                const int needed = ovxtest::cellWidthNeeded(table, cell);
                // A cell needing 120 pixels in a column of 120 passes; in one of 119 it fails, and
                // the message ends in "needs 120 of 119".
                QVERIFY2(needed <= table->columnWidth(column),
                         qPrintable(QStringLiteral("%1 \"%2\" needs %3 of %4")
                                        .arg(table->model()->headerData(column, Qt::Horizontal).toString(),
                                             cell.data().toString())
                                        .arg(needed)
                                        .arg(table->columnWidth(column))));
            }
        }
        // Eleven visible columns are required, so a column cannot escape the width check by being
        // hidden.
        QCOMPARE(shown, 11);
        dialog.reject();
    }
};

OVX_TEST_CLASS(TestWoxCompanyColumns)
#include "tst_companycolumns.moc"
