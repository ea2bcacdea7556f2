#pragma once
// A defect the user may still cancel as a whole: a new defect (or a copy) while its editor is
// open. Its own writes are its row and the rows that belong to it (photos with their pictures,
// markers, marker texts); cancelled after those rows were deleted, the project stays changed
// only when it was before the step or something else was written meanwhile (a company, status
// or plan made from the editor). The project asks the open step whose a write is
// (WOXProject::markWritten).
#include "ovxdocumentchanges.h"

#include <QString>

class QSqlRecord;
class WOXProject;

class WOXDefectStep
{
public:
    explicit WOXDefectStep(WOXProject &project);
    ~WOXDefectStep();
    WOXDefectStep(const WOXDefectStep &) = delete;
    WOXDefectStep &operator=(const WOXDefectStep &) = delete;

    // The defect's id, drawn before its row is written.
    void setDefect(int id) { m_defectId = id; }
    int defectId() const { return m_defectId; }
    // Whether a write of that row of the table is the step's own: the defect's row, a row of
    // photo_info, marker or marker_text of it, and any picture of table image (only the
    // defect's photos can be edited while its editor is open).
    bool owns(const QString &table, const QSqlRecord &row) const;
    // The defect's rows are deleted: the marks of the step's writes go with them.
    void cancelled() { m_changes.cancelled(); }

private:
    WOXProject &m_project;
    OvxChangesStep m_changes;
    WOXDefectStep *m_outer;
    int m_defectId = 0;
};
