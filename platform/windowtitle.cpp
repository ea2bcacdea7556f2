#include "windowtitle.h"

namespace ovx {

QString windowTitleText(const QString &title)
{
    // Qt shows a doubled mark once, as text.
    return QString(title).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

} // namespace ovx
