#pragma once
// The application style of both Qt programs: the platform's default style with small icons of
// 22 pixels, so menus, tool buttons and item views show the icons at one size; and the white
// tool bar and framed menus of both main windows.
#include <QProxyStyle>

class QMenuBar;
class QToolBar;

class MyProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    MyProxyStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

// The style sheets of a main window's menu bar (white menus with a black frame, blue selection)
// and tool bar (white).
void styleMainWindowBars(QMenuBar *menuBar, QToolBar *toolBar);
