/*
 * Builds the fixed print fonts once, on the first call of instance(), and reads the stored picture
 * sizes through static functions that need no instance.
 */
#include "woxconfig.h"

#include "woxkeys.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
QFont fontOf(const char *description)
{
    QFont font;
    font.fromString(QString::fromLatin1(description));
    return font;
}
} // namespace

WOXConfig *WOXConfig::instance()
{
    // The application object owns the configuration and deletes it; the QPointer then turns null
    // instead of dangling.
    static QPointer<WOXConfig> config;
    if (!config)
        config = new WOXConfig(QCoreApplication::instance());
    return config;
}

WOXConfig::WOXConfig(QObject *parent) : QObject(parent)
{
    m_headerFont = fontOf("Arial, 10,-1,5,75,0,0,0,0,0");
    m_headingFont = fontOf("Arial,17,-1,5,75,0,0,0,0,0");
    m_bodyFont = fontOf("Arial,9,-1,5,50,0,0,0,0,0");
    // Copied from the finished body font, so that the two differ in weight alone.
    m_bodyBoldFont = m_bodyFont;
    m_bodyBoldFont.setWeight(75);
    m_footerFont = fontOf("Arial, 7,-1,5,50,0,0,0,0,0");
    m_smallFooterFont = fontOf("Arial, 5,-1,5,50,0,0,0,0,0");
}

int WOXConfig::storedImageSize()
{
    return ovx::storedNumber(WoxKeys::ImageSize, pictureSizeRange, defaultImageSize);
}

int WOXConfig::storedPlanSize()
{
    return ovx::storedNumber(WoxKeys::PlanSize, pictureSizeRange, defaultPlanSize);
}
