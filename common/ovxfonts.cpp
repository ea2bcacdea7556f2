#include "ovxfonts.h"

#include <QFontDatabase>
#include <QHash>

namespace {
const QString SymbolStandIn = QStringLiteral("Symbola");

const QHash<QString, QString> &standIns()
{
    static const QHash<QString, QString> map{
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Wingdings"), SymbolStandIn},
        {QStringLiteral("Wingdings 2"), SymbolStandIn},
        {QStringLiteral("Wingdings 3"), SymbolStandIn},
        {QStringLiteral("Webdings"), SymbolStandIn},
        {QStringLiteral("Lucida Sans Unicode"), QStringLiteral("DejaVu Sans")},
    };
    return map;
}

// Unicode symbols of the Wingdings codes the programs draw.
const QHash<uint, uint> &wingdingsSymbols()
{
    static const QHash<uint, uint> map{
        {0x45, 0x261C},  {0x46, 0x261E},  {0x47, 0x261D},  {0x48, 0x261F},  // pointing hands
        {0x4A, 0x263A},  {0x4C, 0x2639},  {0x50, 0x1F3F1}, {0x7A, 0x2318},  // faces, pennant, place sign
        {0x80, 0x24EA},  {0x81, 0x2460},  {0x82, 0x2461},  {0x83, 0x2462},  // circled digits
        {0x84, 0x2463},  {0x85, 0x2464},  {0x86, 0x2465},  {0x87, 0x2466},
        {0x88, 0x2467},  {0x89, 0x2468},  {0x8A, 0x2469},
        {0xB1, 0x2316},  {0xB4, 0x2BD1},                                     // position, uncertainty
        {0xFB, 0x2717},  {0xFC, 0x2713},                                     // ballot x, check mark
    };
    return map;
}
} // namespace

namespace ovx {

QString installedFontFamily(const QString &family)
{
    // The lookup matches the whole name: "Arial" gives "Liberation Sans", while a name without an
    // entry, such as "Verdana", comes back unchanged.
    return standIns().value(family, family);
}

bool isSymbolFontFamily(const QString &family)
{
    return family == SymbolStandIn || family.contains(QLatin1String("Wingdings"))
        || family.contains(QLatin1String("Webdings"));
}

QString symbolText(const QString &family, uint code)
{
    // Only the plain "Wingdings" family goes through the symbol table: 0xFC becomes U+2713, 0x41
    // has no entry and stays 0x41. Codes of "Wingdings 2", "Wingdings 3" and "Webdings" pass
    // unmapped.
    if (family == QLatin1String("Wingdings"))
        code = wingdingsSymbols().value(code, code);
    // Built from UCS-4 because a code such as 0x1F3F1 does not fit one QChar and needs a surrogate
    // pair.
    return QString::fromUcs4(&code, 1);
}

QStringList missingFontFamilies(const QStringList &families)
{
    const QStringList installed = QFontDatabase().families();
    QStringList missing;
    for (const QString &family : families) {
        const QString standIn = installedFontFamily(family);
        // The second test keeps Symbola from being listed twice when both Wingdings and Webdings
        // are asked for.
        if (!installed.contains(standIn) && !missing.contains(standIn))
            missing.append(standIn);
    }
    return missing;
}

} // namespace ovx
