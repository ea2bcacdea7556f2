#pragma once
// For the tables that check every window of a program against a small screen: the screen of
// 1024 x 768 with a panel, the desktop's font and a language for the time of a row, and the
// checks of a shown window against that screen with messages that say by how much it misses.
#include "desktopfont.h"

#include <QTest>

#include <QList>
#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace ovxtest {

// The smallest screen the programs support, and the room a desktop's panel leaves of it (the
// height the main window's test gives the window).
constexpr int SmallScreenWidth = 1024;
constexpr int SmallScreenHeight = 768;
constexpr int PanelHeight = 32;
inline QSize smallScreenAvailable() { return QSize(SmallScreenWidth, SmallScreenHeight - PanelHeight); }

// The languages every window is checked in: the row name's part, the locale and the catalogue's
// suffix ("de" needs none; the programs' source texts are German).
struct ScreenLanguage {
    const char *name;
    QLocale locale;
    QString suffix;
};
QList<ScreenLanguage> screenLanguages();

// While it lives, the primary screen is 1024 x 768 with the panel's room taken from its
// available geometry, so that a window sizing itself to the screen sees that screen.
class SmallScreen
{
public:
    SmallScreen();
    ~SmallScreen();
    SmallScreen(const SmallScreen &) = delete;
    SmallScreen &operator=(const SmallScreen &) = delete;

private:
    QRect m_geometry;
    QRect m_available;
};

// A row's surroundings: the small screen, the desktop font and the program in a language
// ("kav_" or "wox_" before the suffix), German and the old screen put back afterwards. ok() is
// false when the catalogue did not load.
class ScreenRow
{
public:
    ScreenRow(const QLocale &locale, const QString &catalogue);
    ~ScreenRow();
    ScreenRow(const ScreenRow &) = delete;
    ScreenRow &operator=(const ScreenRow &) = delete;
    bool ok() const { return m_ok; }

private:
    SmallScreen m_screen;
    DesktopFont m_font;
    bool m_ok = false;
};

// The least size the window can be given: its layout's minimum or its own, the larger.
QSize leastSize(const QWidget *window);

// Empty when the window, shown, needs no more than the screen's available size and is no larger
// than it; else what misses, e.g. "needs 1183 x 540 of 1024 x 736 (the widest child: ...)".
QString screenFitFailure(const QWidget *window, const QSize &available = smallScreenAvailable());

// The checks of a shown window, failing the test with screenFitFailure's message.
#define OVX_VERIFY_FITS_SCREEN(window)                                                                  \
    do {                                                                                                \
        const QString ovxFitFailure = ovxtest::screenFitFailure(window);                                \
        QVERIFY2(ovxFitFailure.isEmpty(), qPrintable(ovxFitFailure));                                   \
    } while (false)

} // namespace ovxtest
