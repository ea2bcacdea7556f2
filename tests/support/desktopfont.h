#pragma once
// The font a desktop without settings of its own gives the programs (the generic theme's "Sans
// Serif" at 9 points) while it lives, for measuring windows against a screen: the offscreen
// platform's default font is a third larger than any desktop's.
#include <QApplication>
#include <QFont>

namespace ovxtest {

class DesktopFont
{
public:
    DesktopFont() { QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9)); }
    ~DesktopFont() { QApplication::setFont(m_before); }
    DesktopFont(const DesktopFont &) = delete;
    DesktopFont &operator=(const DesktopFont &) = delete;

private:
    QFont m_before = QApplication::font();
};

} // namespace ovxtest
