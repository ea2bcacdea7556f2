#include "woxconstants.h"

namespace WoxConst {

QStringList defaultStatusColors()
{
    return {QStringLiteral("#f3752c"), QStringLiteral("#cb2821"), QStringLiteral("#ac323b"),
            QStringLiteral("#75151e"), QStringLiteral("#88ff00"), QStringLiteral("#70b69e"),
            QStringLiteral("#0f8558"), QStringLiteral("#005d52")};
}

const QColor &black()
{
    static const QColor colour(Qt::black);
    return colour;
}

} // namespace WoxConst
