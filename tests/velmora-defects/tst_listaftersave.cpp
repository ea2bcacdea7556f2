// Velmora's defect list after File › Save: the project is written and opened again beneath the
// list, and the list goes on showing what it showed — the same defects from the same first
// visible one, the same current and selected defect, the same order — and a double click on a
// defect right after the save opens that defect.
#include "actionnamed.h"
#include "defectfixture.h"
#include "keysteps.h"
#include "ovxdocstore.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "woxproject.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QImage>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSqlTableModel>
#include <QTableView>
#include <QtTest>

using namespace woxdefecttest;

namespace {

const int Defects = 60;

// What the defect list shows, by defect ids: the first visible, the current, the selected, the
// sort column and order.
struct Shown {
    int top = -1;
    int current = -1;
    QList<int> selected;
    int sortSection = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
    bool operator==(const Shown &other) const
    {
        return top == other.top && current == other.current && selected == other.selected
               && sortSection == other.sortSection && order == other.order;
    }
    QString text() const
    {
        QStringList ids;
        for (int id : selected)
            ids << QString::number(id);
        return QStringLiteral("top %1, current %2, selected [%3], sorted by %4 %5")
            .arg(top)
            .arg(current)
            .arg(ids.join(QLatin1Char(',')))
            .arg(sortSection)
            .arg(order == Qt::AscendingOrder ? "up" : "down");
    }
};

int idAt(const QTableView *view, int row)
{
    auto *table = qobject_cast<QSqlTableModel *>(view->model());
    return table && row >= 0 ? table->index(row, table->fieldIndex(QStringLiteral("id"))).data().toInt() : -1;
}

Shown shown(const QTableView *view)
{
    Shown s;
    if (!view->model() || !view->selectionModel())
        return s;
    s.top = idAt(view, view->rowAt(1));
    s.current = idAt(view, view->selectionModel()->currentIndex().row());
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        s.selected << idAt(view, index.row());
    std::sort(s.selected.begin(), s.selected.end());
    s.sortSection = view->horizontalHeader()->sortIndicatorSection();
    s.order = view->horizontalHeader()->sortIndicatorOrder();
    return s;
}

} // namespace

class TestVelmoraListAfterSave : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }
    void cleanup() { resetServices(); }

    void saveKeepsWhatTheListShows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("list scrolled down by the wheel, defect clicked")
            << QStringList{"wheel:tvDefects:-4", "cell:tvDefects:20:description", "key:Down"};
        QTest::newRow("defect opened from the scrolled list, OK")
            << QStringList{"wheel:tvDefects:-6", "dblcell:tvDefects:30:description", "text:OK"};
        QTest::newRow("list sorted by description, downwards, scrolled, defect clicked")
            << QStringList{"header:description", "header:description", "wheel:tvDefects:-3",
                           "cell:tvDefects:15:description", "key:Up"};
        QTest::newRow("end of the list reached by keys, defect above chosen")
            << QStringList{"cell:tvDefects:0:description", "key:Ctrl+End", "key:Shift+Up", "key:Shift+Up"};
        QTest::newRow("first defect, list at its top") << QStringList{"cell:tvDefects:0:description"};
    }
    void saveKeepsWhatTheListShows()
    {
        QFETCH(QStringList, steps);
        ovxtest::RecordedBoxes boxes;
        const QString path = ovxtest::freshDir() + QStringLiteral("/Liste.fxp");
        Window w;
        w.window.resize(1200, 800);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        for (int i = 1; i <= Defects; ++i)
            addDefect(w.project(), {{"number", QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))},
                                    {"description", QStringLiteral("Mangel %1").arg(i, 2, 10, QLatin1Char('0'))}});
        QCOMPARE(w.project()->saveProject(path), ovx::SaveResult::Saved);
        auto *list = w.window.findChild<QTableView *>(QStringLiteral("tvDefects"));
        QVERIFY(list);
        QTRY_COMPARE(list->model() ? list->model()->rowCount() : 0, Defects);

        ovxtest::KeySteps driver(&w.window, boxes, steps);
        driver.setExtraStep([list](const QString &verb, const QString &argument) {
            if (verb != QLatin1String("header"))
                return false;
            // A click on the column's header: it sorts by that column, the second click downwards.
            auto *table = qobject_cast<QSqlTableModel *>(list->model());
            QHeaderView *header = list->horizontalHeader();
            const int section = table ? table->fieldIndex(argument) : -1;
            if (section < 0 || header->isSectionHidden(section))
                return false;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                                     header->height() / 2));
            return true;
        });
        driver.start();
        QTRY_VERIFY_WITH_TIMEOUT(driver.isDone(), 30000);
        QVERIFY2(driver.failure().isEmpty(), qPrintable(driver.failure()));
        QVERIFY(!QApplication::activeModalWidget());
        const Shown before = shown(list);
        QVERIFY2(before.current > 0, qPrintable(before.text()));

        QAction *save = ovxtest::actionNamed(w.window.actionsInOrder(), "actionSaveFile");
        QVERIFY(save && save->isEnabled());
        save->trigger();
        QVERIFY(!w.project()->changes().isChanged());
        // The list laid out again at its own pace: waited for until it shows what it showed.
        QTRY_VERIFY2(shown(list) == before, qPrintable(before.text() + QStringLiteral(" before, now ")
                                                       + shown(list).text()));

        // A double click on the current defect right away opens that defect.
        const int row = list->selectionModel()->currentIndex().row();
        QString opened;
        ovxtest::KeySteps open(&w.window, boxes,
                               {QStringLiteral("dblcell:tvDefects:%1:description").arg(row), "number", "button:Cancel"});
        open.setExtraStep([&opened](const QString &verb, const QString &) {
            if (verb != QLatin1String("number"))
                return false;
            QWidget *editor = QApplication::activeModalWidget();
            auto *number = editor ? editor->findChild<QLineEdit *>(QStringLiteral("leNumber")) : nullptr;
            opened = number ? number->text() : QStringLiteral("no editor");
            return true;
        });
        open.start();
        QTRY_VERIFY_WITH_TIMEOUT(open.isDone(), 30000);
        QVERIFY2(open.failure().isEmpty(), qPrintable(open.failure()));
        QCOMPARE(opened, QStringLiteral("%1").arg(before.current, 4, 10, QLatin1Char('0')));
    }

    // While File › Save writes the file the window goes on showing the project: the defect list
    // and the preview as they were, the title with the file's name. Seen from the moment a save
    // in place takes the dropped backup's name (a save after the first).
    void windowShowsTheProjectWhileSaving()
    {
        ovxtest::RecordedBoxes boxes;
        const QString path = ovxtest::freshDir() + QStringLiteral("/Bau.fxp");
        Window w;
        w.window.resize(1200, 800);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        for (int i = 1; i <= Defects; ++i)
            addDefect(w.project(), {{"number", QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))},
                                    {"description", QStringLiteral("Mangel %1").arg(i, 2, 10, QLatin1Char('0'))}});
        QCOMPARE(w.project()->saveProject(path), ovx::SaveResult::Saved);
        auto *list = w.window.findChild<QTableView *>(QStringLiteral("tvDefects"));
        QVERIFY(list);
        QTRY_COMPARE(list->model() ? list->model()->rowCount() : 0, Defects);
        QAction *save = ovxtest::actionNamed(w.window.actionsInOrder(), "actionSaveFile");
        QVERIFY(save);

        QImage before;
        QString titleBefore;
        QImage during;
        QString titleDuring;
        OvxDocStore::setDroppedBackupTakenHook([&](const QString &) {
            if (during.isNull()) {
                during = w.window.centralWidget()->grab().toImage();
                titleDuring = w.window.windowTitle();
            }
        });
        const auto unhook = qScopeGuard([] { OvxDocStore::setDroppedBackupTakenHook({}); });
        for (int saves = 0; saves < 3 && during.isNull(); ++saves) {
            QTRY_COMPARE(list->model() ? list->model()->rowCount() : 0, Defects);
            QCoreApplication::processEvents();
            before = w.window.centralWidget()->grab().toImage();
            titleBefore = w.window.windowTitle();
            QVERIFY(save->isEnabled());
            save->trigger();
        }
        QVERIFY(!during.isNull());
        QVERIFY2(titleBefore.contains(QStringLiteral("Bau.fxp")), qPrintable(titleBefore));
        QCOMPARE(titleDuring, titleBefore);
        QVERIFY2(during == before, "the window showed something else while saving");
        QVERIFY(boxes.asked.isEmpty());
        // Afterwards the list itself again, nothing laid over it.
        QTRY_COMPARE(list->model() ? list->model()->rowCount() : 0, Defects);
        QVERIFY(list->isVisible());
        QCOMPARE(w.window.centralWidget()->childAt(list->mapTo(w.window.centralWidget(), list->rect().center())),
                 list->viewport());
    }
};

OVX_TEST_CLASS(TestVelmoraListAfterSave)
#include "tst_listaftersave.moc"
