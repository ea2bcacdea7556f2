// The defect merge of one report present on both sides, with the pairing of diary and project
// defects (by diary id, or by content after the report's import version changed), the update
// of a paired defect, the listing of defects edited in the project, the assign dialog, and the
// questions about defects deleted on either side.
#include "woxostreldataimport.h"

#include "dialogrunner.h"
#include "ovxhelpers.h"
#include "woxdataimportdefectassigndialog.h"
#include "woxhelpers.h"
#include "woximportproject.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

namespace {
QStringList paddedCompany(const QStringList &texts)
{
    // A missing company becomes a full set of empty texts, so it can be compared field by field
    // and equals a company whose texts are all empty.
    if (!texts.isEmpty())
        return texts;
    QStringList empty;
    for (int i = 0; i < woxCompanyTextFields().size(); ++i)
        empty << QString();
    return empty;
}
} // namespace

void WOXOstrelDataImport::updateDefects(bool onlyNew, const OstrelReport *report, int reportIndex,
                                        bool importVersionChanged)
{
    // The steps build on each other: update the report row, pair the defects, let the user assign
    // what stayed unpaired, ask about defects gone from the diary, then import the rest. With
    // onlyNew, pairs are still formed but neither updated nor deleted.
    if (!report || reportIndex < 0 || reportIndex >= m_data->reports().size())
        return;
    // The report's own data first, also when only new records are imported.
    const ProjectReport row = m_data->reports().at(reportIndex);
    if (row.number != report->number || row.locked != report->locked || row.userId != report->userId
        || row.creationDate != report->creationDate || row.exportedByApp != report->exportedByApp
        || row.importVersion != report->importVersion) {
        if (!m_data->updateReport(reportIndex, *report))
            return;
        project->changes().mark();
    }
    const int reportId = row.id;
    const QList<const OstrelDefect *> diaryDefects = m_source.defectsOfReport(report->id);
    const QList<int> reportDefects = m_data->defectIdsOfReport(reportId);
    QList<int> diaryList;
    for (const OstrelDefect *defect : diaryDefects)
        diaryList << defect->id;
    // Both lists shrink with each pair. With diary defects 11, 12 and 13 and project copies of 11,
    // 12 and 20, diaryList ends with 13, which is new, and projectList with the copy of 20, which
    // is gone from the diary.
    QList<int> projectList = reportDefects;
    bool changed = false;

    for (const OstrelDefect *defect : diaryDefects) {
        // Content pairing looks only at project defects not paired yet: each project defect
        // stands for one diary defect.
        const int found = importVersionChanged ? findMatchingDefect(defect, projectList)
                                               : findDefectByOstrelId(defect->id, reportDefects);
        if (found > 0) {
            if (!onlyNew && updateDefect(defect, found, importVersionChanged, reportId, report->userId,
                                         report->inspectionDate)
                                > 0) {
                changed = true;
                ++m_counts.updatedDefects;
            }
            // Done also when nothing was updated; a paired defect left in diaryList would be
            // imported a second time below.
            diaryList.removeOne(defect->id);
            projectList.removeOne(found);
        } else if (importVersionChanged) {
            // Only content pairing can miss a defect the project already holds, so only then is
            // the user asked to assign it by hand.
            unmatchedDefects << defectRecord(defect, report);
        }
        if (stopped())
            return;
    }

    for (OstrelDefectRecord &record : unmatchedDefects) {
        if (projectList.isEmpty())
            continue;
        // Candidates are the project defects still free at this moment, so one assigned in an
        // earlier dialog is not offered again.
        record.candidateDefectIds = projectList;
        restoreCursor();
        const int assigned = assignDefect(record);
        setWaitCursor();
        const OstrelDefect *defect = m_source.defectById(record.ostrelId);
        // Without a valid assignment the diary defect stays in diaryList. It is then imported as
        // new, and its presence there also holds back the deletion questions.
        if (assigned >= 1 && defect && m_data->defect(assigned)) {
            if (!onlyNew && updateDefect(defect, assigned, importVersionChanged, reportId, report->userId,
                                         report->inspectionDate)
                                > 0) {
                changed = true;
                ++m_counts.updatedDefects;
            }
            diaryList.removeOne(record.ostrelId);
            projectList.removeOne(assigned);
        }
        if (stopped())
            return;
    }
    if (changed)
        project->changes().mark();
    unmatchedDefects.clear();

    // Defects gone from the diary; not while a diary defect of a changed report is left unpaired.
    if (!onlyNew && (!importVersionChanged || (diaryList.isEmpty() && !projectList.isEmpty()))) {
        // Records of defects deleted in the project are kept only while their diary defect is
        // still waiting in diaryList, where the last step needs them. After a version change this
        // block runs only with diaryList empty: a project defect left over beside an unpaired
        // diary defect might be that same defect.
        const QList<ProjectDeletedDefect> records = m_data->deletedDefectsOfReport(reportId);
        for (int i = records.size() - 1; i >= 0; --i)
            if (!diaryList.contains(records.at(i).ostrelId) && !m_data->removeDeletedDefect(records.at(i).id))
                return;
        // The ids are collected first and deleted after the last question.
        QList<int> deletions;
        for (int id : qAsConst(projectList)) {
            const ProjectDefect *defect = m_data->defect(id);
            // 0 means the user chose to keep this defect in an earlier run.
            if (!defect || defect->deleteOnImport == 0)
                continue;
            if (askToApply(tr("Der Mangel %1 wurde im Ostrand gelöscht.\nSoll dieser Mangel im Fendrix ebenfalls "
                              "gelöscht werden?\n")
                               .arg(defect->number),
                           tr("Alle weiteren im Ostrand gelöschten Mängel genauso behandeln"),
                           tr("Mangel im Fendrix löschen"), deleteDefectAnswer)) {
                deletions << id;
            } else {
                // Unlike the restore question below, the flag is written only on a refusal, since
                // an accepted deletion removes the defect itself.
                if (!m_data->setDefectDeleteOnImport(id, 0))
                    return;
                project->changes().mark();
            }
        }
        for (int i = deletions.size() - 1; i >= 0 && !stopped(); --i)
            deleteDefectWithPhotos(deletions.at(i));
    }

    // New defects, and those the user deleted in the project when asked to import them again.
    for (int id : qAsConst(diaryList)) {
        if (stopped())
            return;
        const OstrelDefect *defect = m_source.defectById(id);
        if (!defect)
            continue;
        // Stays -1 unless the user agrees to import a deleted defect again.
        int remembered = -1;
        // Deletion records are found by diary id, which serves for pairing only while the import
        // version is unchanged. After a change the remaining diary defects are imported without
        // this question.
        if (!importVersionChanged) {
            const QList<ProjectDeletedDefect> records = m_data->deletedDefectsOfReport(reportId);
            const auto record = std::find_if(records.cbegin(), records.cend(),
                                             [id](const ProjectDeletedDefect &r) { return r.ostrelId == id; });
            if (record != records.cend()) {
                if (record->restoreOnImport == 0)
                    continue;
                // Written before asking, so that a refusal holds for later runs, which skip the
                // defect at the check above.
                if (!m_data->setDeletedDefectRestore(record->id, 0))
                    return;
                project->changes().mark();
                if (!askToApply(tr("Der Mangel %1 wurde im Fendrix gelöscht.\nSoll dieser Mangel erneut importiert "
                                   "werden?\n")
                                    .arg(record->number),
                                tr("Alle weiteren gelöschten Mängel genauso behandeln"),
                                tr("Mangel erneut importieren"), restoreDefectAnswer))
                    continue;
                remembered = record->id;
            }
        }
        // The empty map makes importDefect look up the project company through
        // projectCompanyOfDefect instead of a copy map.
        importDefect(defect, QHash<int, int>(), report->userId, report->inspectionDate, reportId, m_counts.newDefects,
                     m_counts.newPhotos);
        // The record is dropped after the import and not once the run has stopped, so that an
        // aborted import does not lose it.
        if (remembered >= 0 && !stopped())
            m_data->removeDeletedDefect(remembered);
    }
}

// Returns the project id of the first defect carrying this diary id, or -1; callers test for a
// value above 0.
int WOXOstrelDataImport::findDefectByOstrelId(int ostrelId, const QList<int> &projectDefects)
{
    for (int id : projectDefects) {
        const ProjectDefect *defect = m_data->defect(id);
        if (defect && defect->ostrelId == ostrelId)
            return id;
    }
    return -1;
}

// Three passes from the strongest evidence to the weakest. Each goes through the whole list before
// the next begins, so a defect matching in description and room wins over an earlier one that
// merely shares its photos. Returns the project defect's id, or -1.
int WOXOstrelDataImport::findMatchingDefect(const OstrelDefect *defect, const QList<int> &projectDefects)
{
    if (!defect)
        return -1;
    // Pass 1: description and room name.
    for (int id : projectDefects) {
        const ProjectDefect *p = m_data->defect(id);
        // The project's description is reduced to its plain form before it is compared with the
        // diary's text.
        if (p && WOXImportProject::plainDescription(p->description) == defect->description
            && p->roomname == defect->roomname)
            return id;
    }
    // Pass 2: one of the two, with room-book number, date and company.
    const OstrelCompany *diaryCompany = m_source.companyById(defect->companyId);
    const QStringList diaryTexts = diaryCompany ? diaryCompany->texts : QStringList();
    for (int id : projectDefects) {
        const ProjectDefect *p = m_data->defect(id);
        if (!p)
            continue;
        const bool description = WOXImportProject::plainDescription(p->description) == defect->description;
        const bool room = p->roomname == defect->roomname;
        // Pass 1 has already returned any defect where both agree, so equal flags mean here that
        // neither does. Exactly one must match, for example the same room with a reworded
        // description, and number and date must agree as well.
        if (description == room || p->roombookNumber != defect->roombookNumber || p->correctionDate != defect->date)
            continue;
        const int companyIndex = p->companyId != 0 ? m_data->companyIndexOfId(p->companyId) : -1;
        // A project defect without a company yields an empty list, which companiesEqual treats as
        // equal to a diary defect without one.
        const QStringList projectTexts = companyIndex >= 0 ? m_data->companies().at(companyIndex).texts : QStringList();
        if (companiesEqual(diaryTexts, projectTexts))
            return id;
    }
    // Pass 3: the same photos.
    for (int id : projectDefects)
        if (photosMatch(defect, id) == 1)
            return id;
    return -1;
}

bool WOXOstrelDataImport::companiesEqual(const QStringList &a, const QStringList &b) const
{
    const QStringList left = paddedCompany(a);
    const QStringList right = paddedCompany(b);
    // The first text must agree exactly, while the others are compared without surrounding blanks:
    // "Meier " equals "Meier" in a later field but not in this one.
    if (left.at(0) != right.at(0))
        return false;
    // The left list sets the range, so a list that is not empty must hold the full set of company
    // texts.
    for (int i = 1; i < left.size(); ++i)
        if (left.at(i).trimmed() != right.at(i).trimmed())
            return false;
    return true;
}

// Returns 1 when the photos agree, 0 when they do not and -1 for invalid input; the caller must
// test for 1, not for a nonzero value.
int WOXOstrelDataImport::photosMatch(const OstrelDefect *defect, int projectDefectId)
{
    if (!defect || defect->id < 0 || projectDefectId < 0)
        return -1;
    const QList<const OstrelPhoto *> diaryPhotos = m_source.photosOfDefect(defect->id);
    QList<int> projectPhotos;
    // Photos without a diary id were not taken from the diary and do not count: two imported
    // photos plus one added in the project still compare as two.
    for (const ProjectPhoto &photo : m_data->photosOfDefect(projectDefectId))
        if (photo.ostrelId > 0)
            projectPhotos << photo.id;
    // Two defects without photos are no match, since having none proves nothing about their being
    // the same.
    if (diaryPhotos.size() != projectPhotos.size() || diaryPhotos.isEmpty())
        return 0;
    for (const OstrelPhoto *photo : diaryPhotos)
        if (findMatchingPhoto(photo, projectDefectId, projectPhotos) < 0)
            return 0;
    return 1;
}

// Returns 1 when fields or photos changed, 0 when nothing did or the defect was edited in the
// project, and -1 on invalid input or a failed write. The caller counts only results above 0.
int WOXOstrelDataImport::updateDefect(const OstrelDefect *ostrel, int projectDefectId, bool importVersionChanged,
                                      int reportId, const QString &author, const QDate &inspectionDate)
{
    const ProjectDefect *current = m_data->defect(projectDefectId);
    if (!ostrel || !current || reportId < 0)
        return -1;
    // A defect edited in the project keeps its values and photos.
    if (current->ostrelDataModified != 0) {
        listDefectsNotUpdated(ostrel, *current, author, inspectionDate);
        return 0;
    }
    // Changes are gathered in a copy and written once at the end, and only if at least one field
    // differs.
    ProjectDefect values = *current;
    bool noted = false;
    // Compared in plain form, so a description that differs from the diary only in what
    // plainDescription removes is not overwritten.
    if (WOXImportProject::plainDescription(values.description) != ostrel->description) {
        values.description = ostrel->description;
        noted = true;
    }
    // Assigns only on a difference and notes it, so an unchanged defect is neither written nor
    // counted.
    const auto take = [&noted](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            noted = true;
        }
    };
    take(values.roomname, ostrel->roomname);
    take(values.roombookNumber, ostrel->roombookNumber);
    take(values.correctionDate, ostrel->date);
    take(values.userId, author);
    take(values.creationDate, inspectionDate);
    // No company is stored as NULL; -1 of earlier imports means none as well.
    if (qMax(0, values.companyId) != projectCompanyOfDefect(ostrel)) {
        values.companyId = projectCompanyOfDefect(ostrel);
        noted = true;
    }
    // After pairing by content this stores the current diary id, which lets a later run with an
    // unchanged version find the defect by id.
    take(values.ostrelId, ostrel->id);
    take(values.importedReportId, reportId);
    if (noted && !m_data->writeDefect(values))
        return -1;

    // updatePhotos reports through the run's counters, so their values before and after the call
    // show whether this defect's photos changed.
    const int newPhotos = m_counts.newPhotos;
    const int deletedPhotos = m_counts.deletedPhotos;
    updatePhotos(ostrel, projectDefectId, importVersionChanged);
    if (newPhotos != m_counts.newPhotos || deletedPhotos != m_counts.deletedPhotos) {
        // The stored count is taken from the photos the defect has now, including those added in
        // the project.
        m_data->setDefectImageCount(projectDefectId, m_data->photosOfDefect(projectDefectId).size());
        return 1;
    }
    return noted ? 1 : 0;
}

void WOXOstrelDataImport::listDefectsNotUpdated(const OstrelDefect *ostrel, const ProjectDefect &project,
                                                const QString &author, const QDate &inspectionDate)
{
    // Compares the same values updateDefect would take over, apart from the report id, so a defect
    // is listed only if the diary really holds something different. Companies of 0 and -1 both
    // count as none.
    const bool equal = WOXImportProject::plainDescription(project.description) == ostrel->description
                       && project.roomname == ostrel->roomname && project.roombookNumber == ostrel->roombookNumber
                       && project.correctionDate == ostrel->date && project.userId == author
                       && project.creationDate == inspectionDate
                       && qMax(0, project.companyId) == projectCompanyOfDefect(ostrel) && project.ostrelId == ostrel->id;
    // The list shows defect numbers, so a defect without one cannot be named in it.
    if (!equal && !project.number.isEmpty())
        m_defectsNotUpdated << project.number;
}

OstrelDefectRecord WOXOstrelDataImport::defectRecord(const OstrelDefect *defect, const OstrelReport *report) const
{
    // Collects what the assign dialog needs to show one diary defect. The defect must not be null;
    // a missing report just leaves the report number empty.
    OstrelDefectRecord record;
    record.reportNumber = report ? shownReportNumber(report->number, report->locked != 0) : QString();
    record.ostrelId = defect->id;
    record.description = defect->description;
    if (const OstrelCompany *company = m_source.companyById(defect->companyId)) {
        QMap<QString, QString> values;
        // value(i) gives an empty text where the company has fewer texts than there are fields.
        for (int i = 0; i < woxCompanyTextFields().size(); ++i)
            values.insert(woxCompanyTextFields().at(i), company->texts.value(i));
        record.companyText = companyDisplayTextOfValues(values, QStringLiteral(" "));
    } else {
        record.companyText = QStringLiteral("-");
    }
    record.roomName = defect->roomname;
    record.roombookNumber = defect->roombookNumber;
    record.deadline = defect->date;
    record.photoCount = defect->imageCnt;
    return record;
}

int WOXOstrelDataImport::assignDefect(OstrelDefectRecord &record)
{
    // The dialog reads the project's models: they show the run's changes so far.
    for (WOXSqlTableModel *model : {project->models().defectModel(), project->models().companyModel()}) {
        if (model) {
            // select() reads the table again, and the remaining rows are fetched at once, because
            // a Qt SQL model may otherwise hold only the first part of a larger table.
            model->select();
            fetchAllRows(model);
        }
    }
    WOXDataImportDefectAssignDialog dialog(project, record, mainWindow());
    // The dialog's result code is not used; the assigned id alone decides, and the caller takes a
    // value below 1 as no assignment.
    ovx::execDialog(&dialog);
    return dialog.assignedDefectId();
}
