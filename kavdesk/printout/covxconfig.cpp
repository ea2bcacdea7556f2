/*
 * Keeps the printout settings in public members between a load from COvxSettings at construction
 * and a save at destruction. The constructor sets defaults first and then lets stored values
 * replace them, so a missing key leaves a usable value. load() and save() share the key constants
 * below and must stay in step, or a value is written that is not read back. Other code changes the
 * members directly and calls save() when the change must be stored at once.
 */
#include "covxconfig.h"

#include "kavconstants.h"
#include "kavhelpers.h"

#include <QCoreApplication>

namespace {
// The key texts, German words and umlauts included, are the storage format: changing one leaves
// the value stored under the old key unread.
const QString HeaderKey = QStringLiteral("Printout/Kopfzeile");
const QString HeadingsKey = QStringLiteral("Printout/Überschriften");
const QString BodyKey = QStringLiteral("Printout/Normaltext");
const QString FooterKey = QStringLiteral("Printout/Fußzeile");
const QString SmallFooterKey = QStringLiteral("Printout/Fußzeile klein");
const QString LeftKey = QStringLiteral("Printout/Left Margin");
const QString RightKey = QStringLiteral("Printout/Right Margin");
const QString TopKey = QStringLiteral("Printout/Top Margin");
const QString BottomKey = QStringLiteral("Printout/Bottom Margin");
const QString PdfDirectoryKey = QStringLiteral("Printout/PDF directory");
const QString LogoDirectoryKey = QStringLiteral("Logo/logo directory");

QFont fontOf(const QString &description)
{
    QFont font;
    font.fromString(description);
    return font;
}

// A missing key leaves font as the caller passed it, which is how the defaults from set_defaults()
// survive load().
void readFont(COvxSettings *settings, const QString &key, QFont &font)
{
    QVariant value;
    if (settings->readSetting(key, value))
        font.fromString(value.toString());
}

// Unlike the fonts and folders, margin is assigned in every case, so its previous value does not
// outlast a load.
void readMargin(COvxSettings *settings, const QString &key, int &margin, int fallback)
{
    margin = ovx::storedNumber(*settings, key, KavConst::MarginRange, fallback);
}

void readFolder(COvxSettings *settings, const QString &key, QString &folder)
{
    QVariant value;
    if (settings->readSetting(key, value))
        folder = value.toString();
}
} // namespace

COvxConfig *COvxConfig::instance()
{
    static COvxConfig *config = nullptr;
    if (!config) {
        config = new COvxConfig;
        config->setParent(QCoreApplication::instance());
        // destroyed is emitted from the QObject destructor, after ~COvxConfig() has saved.
        // Resetting the pointer keeps a later instance() call from returning the deleted object;
        // it would build a new one.
        QObject::connect(config, &QObject::destroyed, [] { config = nullptr; });
    }
    return config;
}

COvxConfig::COvxConfig(QObject *parent)
    : QObject(parent)
    , settings(new COvxSettings(this))
    , pdf_directory(QCoreApplication::applicationDirPath())
    , logo_directory(QCoreApplication::applicationDirPath())
{
    // The order matters: load() after set_defaults(), because the defaults would otherwise
    // overwrite the stored fonts.
    set_defaults();
    load();
}

COvxConfig::~COvxConfig()
{
    // settings is a child object and is deleted later, in the QObject destructor, so it can still
    // be used here.
    save();
}

QFont COvxConfig::default_header_font()
{
    // The fields follow the QFont::toString() order: family, point size, pixel size (-1 for
    // unset), style hint, weight and so on. This one gives Arial at 10 points.
    return fontOf(QStringLiteral("Arial, 10,-1,5,75,0,0,0,0,0"));
}

QFont COvxConfig::default_headings_font()
{
    return fontOf(QStringLiteral("Arial,17,-1,5,75,0,0,0,0,0"));
}

QFont COvxConfig::default_body_font()
{
    return fontOf(QStringLiteral("Arial,9,-1,5,50,0,0,0,0,0"));
}

QFont COvxConfig::default_footer_font()
{
    return fontOf(QStringLiteral("Arial, 7,-1,5,50,0,0,0,0,0"));
}

QFont COvxConfig::default_small_footer_font()
{
    return fontOf(QStringLiteral("Arial, 5,-1,5,50,0,0,0,0,0"));
}

void COvxConfig::set_defaults()
{
    header_font = default_header_font();
    headings_font = default_headings_font();
    body_font = default_body_font();
    footer_font = default_footer_font();
    small_footer_font = default_small_footer_font();
}

void COvxConfig::load()
{
    readFont(settings, HeaderKey, header_font);
    readFont(settings, HeadingsKey, headings_font);
    readFont(settings, BodyKey, body_font);
    readFont(settings, FooterKey, footer_font);
    readFont(settings, SmallFooterKey, small_footer_font);
    readMargin(settings, LeftKey, left_margin, 15);
    readMargin(settings, RightKey, right_margin, 15);
    readMargin(settings, TopKey, top_margin, 10);
    readMargin(settings, BottomKey, bottom_margin, 10);
    readFolder(settings, PdfDirectoryKey, pdf_directory);
    readFolder(settings, LogoDirectoryKey, logo_directory);
}

void COvxConfig::save()
{
    settings->writeSetting(HeaderKey, header_font.toString());
    settings->writeSetting(HeadingsKey, headings_font.toString());
    settings->writeSetting(BodyKey, body_font.toString());
    settings->writeSetting(FooterKey, footer_font.toString());
    settings->writeSetting(SmallFooterKey, small_footer_font.toString());
    settings->writeSetting(LeftKey, left_margin);
    settings->writeSetting(RightKey, right_margin);
    settings->writeSetting(TopKey, top_margin);
    settings->writeSetting(BottomKey, bottom_margin);
    settings->writeSetting(PdfDirectoryKey, pdf_directory);
    settings->writeSetting(LogoDirectoryKey, logo_directory);
    settings->sync();
}

void COvxConfig::set_body_font(const QFont &font)
{
    // The size must be read before the font is replaced. With a small footer of 5 points and a new
    // body font of 12 points, the small footer takes the new family and style but stays at 5.
    const qreal smallSize = small_footer_font.pointSizeF();
    body_font = font;
    small_footer_font = font;
    small_footer_font.setPointSizeF(smallSize);
}
