/*
 * Gives each settings entry one shared constant, so that the code writing a value and the code
 * reading it back use the same spelling. The part before a slash is the group in QSettings.
 * Changing a string leaves values already stored under the old key unread.
 */
#pragma once
// Velmora's settings keys, named once.
#include <QString>

namespace WoxKeys {
inline const QString StandardMarkerType = QStringLiteral("Marker/StandardMarkerType");
inline const QString StandardMarkerColor = QStringLiteral("Marker/StandardMarkerColor");
inline const QString NumberOfBackups = QStringLiteral("File/NumberOfBackups");
inline const QString ReopenFilename = QStringLiteral("File/ReopenFilename");
// Holds the numeric code of a language, not its name.
inline const QString Language = QStringLiteral("Language");
inline const QString DontShowDataProtectionMsg = QStringLiteral("Messages/DontShowDataProtectionMsg");
inline const QString ImageSize = QStringLiteral("Foto/Imagesize");
inline const QString PlanSize = QStringLiteral("Plans/Plansize");
inline const QString RecentFileList = QStringLiteral("MainWindow/RecentFileList");
inline const QString Geometry = QStringLiteral("MainWindow/Geometry");
inline const QString WindowState = QStringLiteral("MainWindow/WindowState");
inline const QString DefectTableFormat = QStringLiteral("TableView/Defect/DefectTableFormat");
inline const QString TooltipHelpActive = QStringLiteral("TooltipHelpActive");
inline const QString SpellCheckerActive = QStringLiteral("SpellCheckerActive");
} // namespace WoxKeys
