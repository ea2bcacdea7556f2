#pragma once
// Diary files of earlier program versions, written by SQL as the upgrade steps imply: the
// first layout, a layout whose earlier upgrades stopped before the later group, and current
// files with single columns taken out.
#include <QString>
#include <QStringList>

namespace oldlayouts {

// The first layout: no project number or address columns, no second logo, no notices, no
// telephone notes, concerns, equipment, time recording, predecessor numbers or dictations;
// workforce in three groups, materials with check boxes, no pos columns but the photos'.
QStringList firstLayout();
// Everything up to the equipment table, but entry_progress with "date DATE NOT NULL" and none
// of the later columns (room names, the other pos columns, the defect-photo link, dictation,
// author, import version).
QStringList middleLayout();

// Creates the file from the statements; false and a warning on failure.
bool createFile(const QString &path, const QStringList &statements);
// A current diary from the schema, then the statements (ALTER TABLE ... DROP COLUMN and the
// like) run on it.
bool createCurrentWith(const QString &path, const QStringList &statements);

} // namespace oldlayouts
