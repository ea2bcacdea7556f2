// The report list in its dock as the user sees it in the window of the default size, in each
// language, with the authors' column a diary of several authors shows: every number and date
// whole on the screen, inside the list's own width and inside the window.
#include "cellwidth.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavallentrytablemodel.h"
#include "kaventrylistwidget.h"
#include "kavmainwindow.h"
#include "kavtableview.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "windowdiary.h"

#include <QHeaderView>
#include <QScopeGuard>
#include <QScrollBar>

using editortest::WindowDiary;

class TestReportListColumns : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }
    void cleanup() { ovxtest::removeTranslators(); }

    void datesWholeOnTheScreen_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QString();
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "kav_en";
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es";
    }
    void datesWholeOnTheScreen()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // A hundred and fifty reports of two authors, from 1 April on.
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            for (int i = 1; i <= 150; ++i)
                diary.insert("entry", {{"id", i}, {"number", QString("%1").arg(i, 3, 10, QLatin1Char('0'))},
                                       {"locked", 0}, {"user_id", i % 2 ? "AB" : "KM"},
                                       {"inspection_date", QDate(2026, 4, 1).addDays(i - 1).toString(Qt::ISODate)}});
        });
        QVERIFY(d.isValid());
        d.window->resize(1130, 610);
        d.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.window.get()));
        auto *list = d.window->findChild<KAVEntryListWidget *>();
        list->slotShowUserIds(d.doc);
        KAVTableView *table = list->tableView();
        KAVAllEntryTableModel *model = d.doc->models().modelEntryAll();
        QTRY_COMPARE(table->model()->rowCount(), 150);
        QVERIFY(!table->isColumnHidden(model->fieldIndex("user_id")));
        // Laid out as the window shows it, then every column of the list read from the screen.
        QTRY_VERIFY(table->isVisible() && table->viewport()->width() > 0);
        QCoreApplication::processEvents();
        const int windowRight = d.window->width();
        for (const char *field : {"number", "user_id", "inspection_date"}) {
            const int column = model->fieldIndex(field);
            int widest = 0;
            QString widestText;
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                const int needed = ovxtest::cellWidthNeeded(table, table->model()->index(row, column));
                if (needed > widest) {
                    widest = needed;
                    widestText = table->model()->index(row, column).data().toString();
                }
            }
            const int left = table->columnViewportPosition(column);
            const int right = left + table->columnWidth(column);
            const int onWindow = table->viewport()->mapTo(d.window.get(), QPoint(right, 0)).x();
            QVERIFY2(widest <= table->columnWidth(column) && left >= 0 && right <= table->viewport()->width()
                         && onWindow <= windowRight,
                     qPrintable(QStringLiteral("%1 \"%2\" needs %3 of %4, from %5 to %6 of %7, %8 of the window's %9")
                                    .arg(field, widestText)
                                    .arg(widest)
                                    .arg(table->columnWidth(column))
                                    .arg(left)
                                    .arg(right)
                                    .arg(table->viewport()->width())
                                    .arg(onWindow)
                                    .arg(windowRight)));
        }
        QVERIFY(!table->horizontalScrollBar()->isVisible());
    }
};

OVX_TEST_CLASS(TestReportListColumns)
#include "tst_reportlistcolumns.moc"
