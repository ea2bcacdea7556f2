#pragma once
// A window title that shows a name from data as it is: Qt reads "[*]" in a title as the place of
// the mark of unsaved changes and drops it; here it stays.
#include <QString>

namespace ovx {

QString windowTitleText(const QString &title);

} // namespace ovx
