// The report merge of the update import: reports new in the diary are imported with their
// defects, reports deleted in the diary lead to the question whether their defects go too, and
// reports on both sides go to the defect merge unless both sides have them finished. A report
// is known by its creation time and author, or by its creation time and diary id once its
// author was changed in the diary.
#include "woxostreldataimport.h"

#include "woximportproject.h"
#include "woxproject.h"
#include "woximportprogressdialog.h"
#include "woxmergeentries.h"

#include <algorithm>

bool sameReport(const ReportMergeEntry &a, const ReportMergeEntry &b)
{
    const bool aDated = a.creationDate.isValid();
    const bool bDated = b.creationDate.isValid();
    if (aDated && bDated)
        return a.creationDate == b.creationDate && a.userId == b.userId;
    if (!aDated && !bDated)
        return a.ostrelId == b.ostrelId;
    return false;
}

bool reportEntryLessThan(const ReportMergeEntry &a, const ReportMergeEntry &b)
{
    const bool aDated = a.creationDate.isValid();
    const bool bDated = b.creationDate.isValid();
    if (aDated && bDated) {
        if (a.creationDate != b.creationDate)
            return a.creationDate < b.creationDate;
        const int byUser = QString::compare(a.userId, b.userId, Qt::CaseSensitive);
        if (byUser != 0)
            return byUser < 0;
        return a.source < b.source;
    }
    if (!aDated && !bDated)
        return a.ostrelId != b.ostrelId ? a.ostrelId < b.ostrelId : a.source < b.source;
    return !aDated;
}

namespace {
// Entries that may stand for one report lie next to each other after sorting: those of one
// creation time, or undated ones of one diary id.
bool sameGroup(const ReportMergeEntry &a, const ReportMergeEntry &b)
{
    const bool aDated = a.creationDate.isValid();
    if (aDated != b.creationDate.isValid())
        return false;
    return aDated ? a.creationDate == b.creationDate : a.ostrelId == b.ostrelId;
}

// The author may have changed: the same creation time and diary id.
bool sameDiaryReport(const ReportMergeEntry &a, const ReportMergeEntry &b)
{
    return a.creationDate.isValid() && a.creationDate == b.creationDate && a.ostrelId == b.ostrelId;
}
} // namespace

QVector<int> pairReports(const QList<ReportMergeEntry> &sorted)
{
    const int count = sorted.size();
    QVector<int> partner(count, -1);
    for (int begin = 0; begin < count;) {
        int end = begin + 1;
        while (end < count && sameGroup(sorted.at(begin), sorted.at(end)))
            ++end;
        const auto pair = [&](bool (*same)(const ReportMergeEntry &, const ReportMergeEntry &)) {
            for (int d = begin; d < end; ++d) {
                if (sorted.at(d).source != 0 || partner.at(d) != -1)
                    continue;
                for (int p = begin; p < end; ++p) {
                    if (sorted.at(p).source == 1 && partner.at(p) == -1 && same(sorted.at(d), sorted.at(p))) {
                        partner[d] = p;
                        partner[p] = d;
                        break;
                    }
                }
            }
        };
        pair(sameReport);
        pair(sameDiaryReport);
        for (int p = begin; p < end; ++p) {
            if (sorted.at(p).source != 1 || partner.at(p) != -1)
                continue;
            for (int d = begin; d < end; ++d)
                if (sorted.at(d).source == 0
                    && (sameReport(sorted.at(d), sorted.at(p)) || sameDiaryReport(sorted.at(d), sorted.at(p))))
                    partner[p] = -2;
        }
        begin = end;
    }
    return partner;
}

void WOXOstrelDataImport::runReportPhase(bool onlyNew)
{
    QList<ReportMergeEntry> entries;
    const QVector<OstrelReport> &diary = m_source.reports();
    for (int i = 0; i < diary.size(); ++i) {
        const OstrelReport &r = diary.at(i);
        entries.append({0, r.id, r.userId, r.creationDate, r.locked, r.importVersion, i});
    }
    const QVector<ProjectReport> &reports = m_data->reports();
    for (int i = 0; i < reports.size(); ++i) {
        const ProjectReport &r = reports.at(i);
        if (!r.removed)
            entries.append({1, r.ostrelId, r.userId, r.creationDate, r.locked, r.importVersion, i});
    }
    std::stable_sort(entries.begin(), entries.end(), reportEntryLessThan);
    const QVector<int> partner = pairReports(entries);

    int step = 0;
    createProgress(tr("Mängel und Firmen werden aktualisiert ..."), entries.size() * (onlyNew ? 2 : 3));
    const auto advance = [this, &step]() {
        advanceProgress(++step, QString());
        return !stopped();
    };

    // Reports new in the diary.
    for (int i = 0; i < entries.size(); ++i) {
        const ReportMergeEntry &entry = entries.at(i);
        if (entry.source == 0 && partner.at(i) == -1)
            importReportDefects(&diary.at(entry.index), QHash<int, int>(), m_counts.newDefects, m_counts.newPhotos,
                                false);
        if (!advance())
            return;
    }
    // Reports deleted in the diary.
    if (!onlyNew) {
        for (int i = 0; i < entries.size(); ++i) {
            const ReportMergeEntry &entry = entries.at(i);
            if (entry.source == 1 && partner.at(i) == -1)
                handleReportsDeletedInOstrel(entry.index);
            if (!advance())
                return;
        }
    }
    // Reports on both sides; one finished on both sides is not looked at again.
    for (int i = 0; i < entries.size(); ++i) {
        const ReportMergeEntry &entry = entries.at(i);
        if (entry.source == 0 && partner.at(i) >= 0) {
            const ReportMergeEntry &imported = entries.at(partner.at(i));
            if (!(entry.locked != 0 && imported.locked != 0)) {
                const bool importVersionChanged =
                    entry.importVersion.isValid() && entry.importVersion != imported.importVersion;
                updateDefects(onlyNew, &diary.at(entry.index), imported.index, importVersionChanged);
            }
        }
        if (!advance())
            return;
    }
}

void WOXOstrelDataImport::handleReportsDeletedInOstrel(int reportIndex)
{
    if (reportIndex < 0)
        return;
    const ProjectReport report = m_data->reports().at(reportIndex);
    if (report.removed || report.deleteOnImport == 0)
        return;
    if (!m_data->setReportDeleteOnImport(reportIndex, 0))
        return;
    project->changes().mark();
    const QList<int> defects = m_data->defectIdsOfReport(report.id);
    // Without defects the row stays, never asked about again.
    if (defects.isEmpty())
        return;
    if (!askToApply(tr("Der Bericht %1 wurde im Ostrand gelöscht.\nSollen die Mängel dieses Berichts im Fendrix "
                       "gelöscht werden?\n")
                        .arg(report.locked < 0 ? report.number : shownReportNumber(report.number, report.locked > 0)),
                    tr("Alle weiteren im Ostrand gelöschten Berichte genauso behandeln"),
                    tr("Mängel im Fendrix löschen"), deleteReportAnswer))
        return;
    for (int i = defects.size() - 1; i >= 0 && !stopped(); --i)
        deleteDefectWithPhotos(defects.at(i));
    if (!stopped())
        m_data->removeReport(reportIndex);
}

int WOXOstrelDataImport::deleteDefectWithPhotos(int defectId)
{
    if (defectId <= 0 || !m_data->defect(defectId))
        return -1;
    int photos = 0;
    if (!m_data->deleteDefectWithPhotos(defectId, photos))
        return -1;
    m_counts.deletedPhotos += photos;
    ++m_counts.deletedDefects;
    return 0;
}
