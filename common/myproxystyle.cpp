/*
 * Overrides one metric of the proxied style and puts fixed style sheets on a main window's two
 * bars.
 */
#include "myproxystyle.h"

#include <QMenuBar>
#include <QToolBar>

MyProxyStyle::MyProxyStyle() = default;

int MyProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return 22;
    // The base style gets option and widget too, since other metrics may depend on them.
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void styleMainWindowBars(QMenuBar *menuBar, QToolBar *toolBar)
{
    menuBar->setStyleSheet(QStringLiteral(
        "QMenu {background-color: rgb(255, 255, 255);border: 1px solid black;padding: 1px 1px 1px 1px;}"
        "QMenu::item {background-color: transparent;border: 1px solid transparent;padding: 1px 25px 1px 28px;"
        "border-radius: 0px;}"
        "QMenu::item:selected {background: rgba(177, 196, 225, 150);color: blue;border-color: rgba(177, 196, 225, "
        "255);}"
        "QMenu::indicator {width: 20px;height: 13px;}"
        "QMenu::separator {margin-left: 0px;margin-right: 0px;}"));
    // With no selector, the rule applies to the tool bar and to its child widgets as well.
    toolBar->setStyleSheet(QStringLiteral("background: rgb(255, 255, 255);"));
}
