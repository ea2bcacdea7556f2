#include "ovxfonts.h"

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
} // namespace

namespace ovx {

QString installedFontFamily(const QString &family)
{
    return standIns().value(family, family);
}

bool isSymbolFontFamily(const QString &family)
{
    return family == SymbolStandIn || family.contains(QLatin1String("Wingdings"))
        || family.contains(QLatin1String("Webdings"));
}

} // namespace ovx
