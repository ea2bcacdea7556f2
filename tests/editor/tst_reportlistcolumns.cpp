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
#include "kavtimeedit.h"
#include "desktopfont.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "windowdiary.h"

#include <QHeaderView>
#include <QScopeGuard>
#include <QScrollBar>
#include <QToolButton>

using editortest::WindowDiary;

class TestReportListColumns : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }
    void cleanup() { ovxtest::removeTranslators(); }

    // The window of the default size, and on a screen of 1024 x 768 less a title bar: the window
    // can be made that small and shows the list's columns whole within it.
    void datesWholeOnTheScreen_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QSize>("size");
        for (const QSize &size : {QSize(1130, 610), QSize(1024, 768 - 32)}) {
            const QByteArray at = QByteArray::number(size.width()) + " x " + QByteArray::number(size.height());
            QTest::addRow("de, %s", at.constData()) << QLocale(QLocale::German, QLocale::Germany) << QString() << size;
            QTest::addRow("en_GB, %s", at.constData())
                << QLocale(QLocale::English, QLocale::UnitedKingdom) << "kav_en" << size;
            QTest::addRow("es, %s", at.constData()) << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es" << size;
        }
    }
    void datesWholeOnTheScreen()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QSize, size);
        ovxtest::DesktopFont desktopFont;
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // A hundred and fifty reports of two authors, from 1 April on.
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            for (int i = 1; i <= 150; ++i)
                diary.insert("entry", {{"id", i}, {"number", QString("%1").arg(i, 3, 10, QLatin1Char('0'))},
                                       {"locked", 0}, {"user_id", i % 2 ? "AB" : "KM"},
                                       {"inspection_date", QDate(2026, 4, 1).addDays(i - 1).toString(Qt::ISODate)}});
        });
        QVERIFY(d.isValid());
        d.window->resize(size);
        d.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.window.get()));
        auto *list = d.window->findChild<KAVEntryListWidget *>();
        list->slotShowUserIds(d.doc);
        const QSize least = d.window->minimumSizeHint().expandedTo(d.window->minimumSize());
        QWidget *form = d.window->form().widgetEntry;
        const QSize formLeast = form->minimumSizeHint().expandedTo(form->minimumSize());
        const QSize listLeast = list->minimumSizeHint().expandedTo(list->minimumSize());
        QVERIFY2(least.width() <= size.width() && least.height() <= size.height(),
                 qPrintable(QStringLiteral("least %1 x %2, the report form's %3 x %4, the list's %5 x %6")
                                .arg(least.width())
                                .arg(least.height())
                                .arg(formLeast.width())
                                .arg(formLeast.height())
                                .arg(listLeast.width())
                                .arg(listLeast.height())));
        // The window takes the size asked, no more.
        d.window->resize(size);
        QTRY_COMPARE(d.window->size(), size);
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

    // The times of the day's data whole beside their picker buttons in the window of either
    // size: the end of "hh:mm" left of the button.
    void timesWholeOnTheScreen_data() { datesWholeOnTheScreen_data(); }
    void timesWholeOnTheScreen()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QSize, size);
        ovxtest::DesktopFont desktopFont;
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            diary.insert("entry", {{"id", 1}, {"number", "001"}, {"locked", 0}, {"user_id", "AB"},
                                   {"inspection_date", "2026-04-01"}, {"inspection_time_from", "07:45"},
                                   {"inspection_time_to", "16:30"}, {"env_time", "08:00"}});
        });
        QVERIFY(d.isValid());
        d.window->resize(size);
        d.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.window.get()));
        d.window->resize(size);
        QTRY_COMPARE(d.window->size(), size);
        QStringList cut;
        for (KAVTimeEdit *field : d.window->form().widgetEntry->findChildren<KAVTimeEdit *>()) {
            if (!field->isVisible())
                continue;
            field->setTime(QTime(23, 58));
            field->setCursorPosition(field->text().size());
            const int textEnd = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            const int button = field->findChild<QToolButton *>()->x();
            if (textEnd >= button)
                cut << QStringLiteral("%1: \"%2\" ends at %3, the button starts at %4 of %5")
                           .arg(field->objectName(), field->text())
                           .arg(textEnd)
                           .arg(button)
                           .arg(field->width());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

OVX_TEST_CLASS(TestReportListColumns)
#include "tst_reportlistcolumns.moc"
