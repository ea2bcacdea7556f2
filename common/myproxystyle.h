#pragma once
// The application style of both Qt programs: the platform's default style with small icons of
// 22 pixels, so menus, tool buttons and item views show the icons at one size.
#include <QProxyStyle>

class MyProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    MyProxyStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
