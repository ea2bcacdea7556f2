/*
 * Builds real widgets, shows them and keeps the bytes they save as named samples. window() and
 * table() make a fresh widget, let an optional callback reshape it and hand it over;
 * windowStates() and headerStates() pass it to a local add step that shows it, saves its state and
 * drops it, while geometries() works on widgets of its own. The same two builders also supply the
 * widgets into which layoutchild.cpp puts changed bytes back. A QApplication must exist before any
 * of these functions runs.
 */
#pragma once
// Window layouts as the widgets write them, in the shapes the programs' windows take: windows
// with docks beside, under and over each other, tabbed, nested, floating and hidden, tool bars in
// several lines; headers with moved, hidden and resized sections. Shared by the layout tests and
// their child process.
#include <QAction>
#include <QByteArray>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QString>
#include <QTableView>
#include <QToolBar>
#include <QVector>

#include <functional>
#include <memory>

namespace layoutsamples {

struct Sample {
    QString name;
    QByteArray bytes;
};

// A main window with a central widget, the docks "dockA" … and the tool bars "barA" … laid out by
// arrange.
inline std::unique_ptr<QMainWindow> window(int docks, int bars,
                                           const std::function<void(QMainWindow &, QVector<QDockWidget *> &,
                                                                    QVector<QToolBar *> &)> &arrange = {})
{
    auto window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QLabel(QStringLiteral("centre")));
    // These pointers don't own the docks: the window is their parent, so they are good only as
    // long as it lives.
    QVector<QDockWidget *> dockList;
    for (int i = 0; i < docks; ++i) {
        auto *dock = new QDockWidget(QStringLiteral("Dock %1").arg(i), window.get());
        // saveState and restoreState match docks and tool bars by object name. Index 0 gives dockA
        // in every window, so a state saved from one window finds its docks in another that has at
        // least as many.
        dock->setObjectName(QStringLiteral("dock%1").arg(QChar('A' + i)));
        dock->setWidget(new QLabel(dock->windowTitle()));
        // Even indexes go left and odd ones right: with four docks, A and C start on the left, B
        // and D on the right. The callbacks below start from this split.
        window->addDockWidget(i % 2 ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea, dock);
        dockList << dock;
    }
    QVector<QToolBar *> barList;
    for (int i = 0; i < bars; ++i) {
        auto *bar = window->addToolBar(QStringLiteral("Bar %1").arg(i));
        bar->setObjectName(QStringLiteral("bar%1").arg(QChar('A' + i)));
        bar->addAction(QStringLiteral("Action %1").arg(i));
        barList << bar;
    }
    // Runs once all docks and bars are in place, so a callback moves existing ones and can index
    // up to the counts passed in.
    if (arrange)
        arrange(*window, dockList, barList);
    window->resize(800, 600);
    return window;
}

inline QVector<Sample> windowStates()
{
    QVector<Sample> samples;
    // Takes the window over, so it is destroyed once its state is saved. The version 0 must equal
    // the one given to restoreState, which refuses other versions.
    const auto add = [&samples](const QString &name, std::unique_ptr<QMainWindow> w) {
        w->show();
        samples.append({name, w->saveState(0)});
    };
    add(QStringLiteral("no docks, no bars"), window(0, 0));
    add(QStringLiteral("docks left and right, one bar"), window(2, 1));
    add(QStringLiteral("tabbed docks"), window(3, 1, [](QMainWindow &w, QVector<QDockWidget *> &d, QVector<QToolBar *> &) {
            // Dock 1 starts on the right, so it joins docks 0 and 2 on the left before being
            // tabbed.
            w.addDockWidget(Qt::LeftDockWidgetArea, d[1]);
            w.tabifyDockWidget(d[0], d[1]);
            w.tabifyDockWidget(d[0], d[2]);
            d[2]->raise();
        }));
    add(QStringLiteral("docks split over and beside each other"),
        window(4, 0, [](QMainWindow &w, QVector<QDockWidget *> &d, QVector<QToolBar *> &) {
            w.addDockWidget(Qt::BottomDockWidgetArea, d[1]);
            w.splitDockWidget(d[0], d[2], Qt::Vertical);
            // Dock 3 comes over from the right, which leaves dock 0 above a row of docks 2 and 3:
            // a split nested in a split.
            w.splitDockWidget(d[2], d[3], Qt::Horizontal);
            // The bottom area holds this corner by default; now the left docks reach down beside
            // dock 1.
            w.setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
        }));
    add(QStringLiteral("floating and hidden docks"),
        window(3, 0, [](QMainWindow &, QVector<QDockWidget *> &d, QVector<QToolBar *> &) {
            d[0]->setFloating(true);
            // Set after floating, when the dock is a window of its own and the rectangle is in
            // screen coordinates.
            d[0]->setGeometry(100, 120, 300, 200);
            // An explicit hide outlasts the later show() of the window, so the dock is saved as
            // hidden.
            d[1]->hide();
        }));
    add(QStringLiteral("bars in lines, hidden and vertical"),
        window(1, 4, [](QMainWindow &w, QVector<QDockWidget *> &, QVector<QToolBar *> &b) {
            w.addToolBarBreak();
            // Adding a bar again moves it behind the break: bars 0 and 1 stay on the first line,
            // bar 2 takes the second and bar 3 goes to the left edge.
            w.addToolBar(Qt::TopToolBarArea, b[2]);
            w.addToolBar(Qt::LeftToolBarArea, b[3]);
            b[1]->hide();
        }));
    return samples;
}

// A table of rows × columns with its horizontal header shaped by arrange.
inline std::unique_ptr<QTableView> table(int rows, int columns,
                                         const std::function<void(QTableView &)> &arrange = {})
{
    auto view = std::make_unique<QTableView>();
    // setModel doesn't take ownership, so the view is made the model's parent and deletes it.
    auto *model = new QStandardItemModel(rows, columns, view.get());
    view->setModel(model);
    if (arrange)
        arrange(*view);
    return view;
}

inline QVector<Sample> headerStates()
{
    QVector<Sample> samples;
    const auto add = [&samples](const QString &name, std::unique_ptr<QTableView> view, bool vertical = false) {
        view->resize(600, 400);
        view->show();
        samples.append({name, (vertical ? view->verticalHeader() : view->horizontalHeader())->saveState()});
    };
    add(QStringLiteral("plain"), table(3, 4));
    add(QStringLiteral("no sections"), table(0, 0));
    add(QStringLiteral("moved and resized"), table(3, 5, [](QTableView &v) {
            // Both arguments are visual positions: 0 1 2 3 4 becomes 1 2 3 0 4, then 1 4 2 3 0.
            // The width below goes by logical column instead.
            v.horizontalHeader()->moveSection(0, 3);
            v.horizontalHeader()->moveSection(4, 1);
            v.setColumnWidth(2, 177);
        }));
    add(QStringLiteral("hidden, sorted, stretched"), table(3, 5, [](QTableView &v) {
            v.setColumnHidden(1, true);
            v.setColumnHidden(3, true);
            v.horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
            v.horizontalHeader()->setSortIndicatorShown(true);
            v.horizontalHeader()->setStretchLastSection(true);
            v.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        }));
    // The closing true picks the vertical header, so the state covers 1000 sections rather than
    // two.
    add(QStringLiteral("many rows, fitted to contents"), table(1000, 2, [](QTableView &v) {
            v.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
            v.verticalHeader()->setDefaultSectionSize(31);
        }),
        true);
    return samples;
}

inline QVector<Sample> geometries()
{
    QVector<Sample> samples;
    QWidget plain;
    plain.setGeometry(30, 40, 320, 240);
    plain.show();
    samples.append({QStringLiteral("widget"), plain.saveGeometry()});
    QMainWindow big;
    // The size is set before maximizing because saveGeometry stores the normal rectangle along
    // with the maximized flag.
    big.resize(4000, 3000);
    big.showMaximized();
    samples.append({QStringLiteral("maximized window"), big.saveGeometry()});
    return samples;
}

} // namespace layoutsamples
