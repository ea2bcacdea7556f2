#pragma once
// The repairs that opening makes to the data of every report, each as a few set-based
// statements on the connection, so that a large diary opens without visiting its reports one
// by one. Run inside the caller's transaction; each returns false with the failed statement's
// error, leaving the rollback to the caller. Reports are taken in id order, the rows of a
// report by pos (ties by id), new rows draw their ids from the id generator in that order.
#include <QSqlDatabase>
#include <QSqlError>

namespace KavDataRepair {

// The photos of each report and category get the positions 1, 2, 3, ... in their order.
bool renumberPhotoPositions(QSqlDatabase db, QSqlError *error);
// A defect photo linked to a defect gets the defect's company (0 for none or a defect that
// is not among the report's defects).
bool copyDefectCompanyToPhotos(QSqlDatabase db, QSqlError *error);
// Defect photos with a comment are linked to the first defect of the report with that
// description and company, or to a new defect made from the comment (shared by the later
// photos of the same text and company); linked defects count the photos, comments go.
bool linkDefectPhotos(QSqlDatabase db, QSqlError *error);
// A report's old free-text defects become one defect row at the end of its defects; the text
// is emptied.
bool convertDeficienciesText(QSqlDatabase db, QSqlError *error);

// Whether the diary records that the checks and repairs of opening (the tidying of the report
// rows and the repairs above) ran on it with this program's set of them, and no row they read
// has been written since, by this or any other program.
bool checksRecorded(QSqlDatabase db);
// Records that they ran (meta key "openChecks"); triggers on the rows they read drop the record
// when any program inserts, deletes or changes such a row, so that the next open checks again.
bool recordChecks(QSqlDatabase db, QSqlError *error);

} // namespace KavDataRepair
