/*
 * Makes Qt believe in a small primary screen and measures windows against it. SmallScreen swaps
 * the screen's geometry and puts the old one back, and ScreenRow adds a font and a language around
 * it for one table row. screenFitFailure() compares both the least and the current size of a
 * window with the available room, and turns a miss into a message that names the child needing the
 * most space.
 */
#include "screenfit.h"

#include "languagefixture.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

namespace ovxtest {

QList<ScreenLanguage> screenLanguages()
{
    return {{"de", QLocale(QLocale::German, QLocale::Germany), QString()},
            {"en_GB", QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("en")},
            {"es", QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("es")}};
}

namespace {
void setScreen(const QRect &geometry, const QRect &available)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, available);
    // Delivers the queued change now, so that a window created right after this call already sees
    // the new geometry.
    QWindowSystemInterface::flushWindowSystemEvents();
}
} // namespace

SmallScreen::SmallScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        m_geometry = screen->geometry();
        m_available = screen->availableGeometry();
    }
    // The available part starts below the panel: 1024 x 736 at (0, 32).
    setScreen(QRect(0, 0, SmallScreenWidth, SmallScreenHeight),
              QRect(QPoint(0, PanelHeight), smallScreenAvailable()));
}

SmallScreen::~SmallScreen()
{
    // The rectangle stays invalid when there was no primary screen to remember, and then nothing
    // is put back.
    if (m_geometry.isValid())
        setScreen(m_geometry, m_available);
}

ScreenRow::ScreenRow(const QLocale &locale, const QString &catalogue)
{
    // The screen and font members are constructed before this body, so the language is switched
    // last; on destruction it is undone first.
    m_ok = useLanguage(locale, catalogue);
}

ScreenRow::~ScreenRow()
{
    removeTranslators();
}

QSize leastSize(const QWidget *window)
{
    // Takes the larger value in each direction: a hint of 300 x 500 and a minimum of 400 x 200
    // give 400 x 500. A widget without a layout may have an invalid hint of -1 x -1, and its own
    // minimum then wins.
    return window->minimumSizeHint().expandedTo(window->minimumSize());
}

namespace {
QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// The direct child that asks for the most room, to say where to look.
QString greediestChild(const QWidget *window, bool wide)
{
    const QWidget *found = nullptr;
    int most = 0;
    for (const QWidget *child : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Child dialogs and hidden children take no room inside the window.
        if (child->isWindow() || child->isHidden())
            continue;
        const QSize least = leastSize(child);
        const int need = wide ? least.width() : least.height();
        // The first of several equal children is kept, and one that needs no room is never named.
        if (need > most) {
            most = need;
            found = child;
        }
    }
    if (!found)
        return QString();
    return QStringLiteral(" (the %1 child: %2 \"%3\", %4)")
        .arg(wide ? QStringLiteral("widest") : QStringLiteral("tallest"),
             QString::fromLatin1(found->metaObject()->className()), found->objectName(), sizeText(leastSize(found)));
}
} // namespace

QString screenFitFailure(const QWidget *window, const QSize &available)
{
    QStringList failures;
    const QSize least = leastSize(window);
    // A window needing 1183 x 540 misses 1024 x 736 in width, so the widest child is named; the
    // tallest is named only when the width fits.
    if (least.width() > available.width() || least.height() > available.height())
        failures << QStringLiteral("needs %1 of %2%3")
                        .arg(sizeText(least), sizeText(available),
                             greediestChild(window, least.width() > available.width()));
    // Checked separately, because a window that could shrink enough may still open too large.
    const QSize shown = window->size();
    if (shown.width() > available.width() || shown.height() > available.height())
        failures << QStringLiteral("opens at %1 on %2").arg(sizeText(shown), sizeText(available));
    if (failures.isEmpty())
        return QString();
    return QStringLiteral("%1 \"%2\": %3")
        .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle(), failures.join(QStringLiteral("; ")));
}

} // namespace ovxtest
