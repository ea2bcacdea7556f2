// The company merge of the update import: diary companies that changed overwrite their project
// copies unless these were edited in the project; missing ones are imported (or, when the user
// deleted them in the project, imported again on request); project companies whose diary
// company is gone are deleted on request. One sorted list of both sides, walked once.
#include "woxostreldataimport.h"

#include "woximportproject.h"
#include "woxproject.h"
#include "woxmergeentries.h"

#include <algorithm>

namespace {
// Fills %1 to %11 in one pass, so that a value holding a percent sign stays as it is.
QString companyQuestion(const QString &text, const QStringList &values)
{
    // A number is read only as far as it stays within the count of values: with eleven values
    // "%11" is the eleventh, while "%12" gives the first value followed by a plain "2". Inserted
    // values go straight to the result and are not scanned again.
    QString result;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('%')) {
            int number = 0;
            int end = i + 1;
            while (end < text.size() && text.at(end).isDigit()
                   && number * 10 + text.at(end).digitValue() <= values.size()) {
                number = number * 10 + text.at(end).digitValue();
                ++end;
            }
            // "%0", or a percent sign with no usable number behind it, gets here with number 0 and
            // is copied as ordinary text.
            if (number >= 1) {
                result += values.at(number - 1);
                // The loop's own ++i then moves on to the first character after the number.
                i = end - 1;
                continue;
            }
        }
        result += text.at(i);
    }
    return result;
}
} // namespace

// Sorts by diary id, and within one id the diary side (source 0) before the project side (source
// 1). The phase relies on this to find partners by looking at direct neighbours: (7,0), (7,1),
// (9,0) holds a pair for 7 and a lone diary company 9.
bool companyEntryLessThan(const CompanyMergeEntry &a, const CompanyMergeEntry &b)
{
    if (a.ostrelId != b.ostrelId)
        return a.ostrelId < b.ostrelId;
    return a.source < b.source;
}

// Runs up to three passes over the sorted entries: update pairs, import diary companies without a
// partner, ask about project companies without one. With onlyNew just the middle pass runs. The
// entries keep list positions taken before the first pass, so nothing called here may shift the
// rows of either company list.
void WOXOstrelDataImport::runCompanyPhase(bool onlyNew)
{
    QList<CompanyMergeEntry> entries;
    const QVector<OstrelCompany> &diary = m_source.companies();
    const QList<int> locked = getOqCompanyIds4ClosedReports();
    for (int i = 0; i < diary.size(); ++i) {
        const OstrelCompany &company = diary.at(i);
        // An archived company that no closed report needs stays out of the list, so a project
        // company carrying its id counts as having no diary partner in the last pass.
        if (company.category == -2 && !locked.contains(company.id))
            continue;
        entries.append({company.id, 0, company.category, i, 0});
    }
    const QVector<ProjectCompany> &companies = m_data->companies();
    // Project companies without a diary id did not come from the diary and must not enter the
    // list, or the last pass would ask to delete them.
    for (int i = 0; i < companies.size(); ++i)
        if (!companies.at(i).removed && companies.at(i).ostrelId > 0)
            entries.append({companies.at(i).ostrelId, 1, 0, i, companies.at(i).modified});
    std::stable_sort(entries.begin(), entries.end(), companyEntryLessThan);

    // A neighbour outside the list counts as a different id, so the first and last entries need no
    // special case; i itself must be valid.
    const auto sameId = [&entries](int i, int j) {
        return j >= 0 && j < entries.size() && entries.at(i).ostrelId == entries.at(j).ostrelId;
    };
    if (!onlyNew) {
        for (int i = 0; i + 1 < entries.size() && !stopped(); ++i) {
            const CompanyMergeEntry &entry = entries.at(i);
            const CompanyMergeEntry &next = entries.at(i + 1);
            // Only a diary entry directly followed by a project entry of the same id is a pair.
            if (entry.source != 0 || next.source != 1 || !sameId(i, i + 1))
                continue;
            const OstrelCompany *company = &diary.at(entry.row);
            // A company edited in the project is not overwritten, only named in the result if its
            // texts differ.
            if (next.modified != 0)
                listCompaniesNotUpdated(company, next.row);
            else if (updateCompany(company, next.row) > 0)
                ++m_counts.updatedCompanies;
        }
    }
    for (int i = 0; i < entries.size() && !stopped(); ++i) {
        const CompanyMergeEntry &entry = entries.at(i);
        // The project side sorts behind the diary side, so looking one entry ahead is enough to
        // see that the partner is missing.
        if (entry.source == 0 && !sameId(i, i + 1) && importMissingCompany(&diary.at(entry.row)) > 0)
            ++m_counts.companies;
    }
    if (!onlyNew) {
        for (int i = 0; i < entries.size() && !stopped(); ++i) {
            const CompanyMergeEntry &entry = entries.at(i);
            // Here the look goes backwards, because a diary partner would stand just before the
            // project entry.
            if (entry.source == 1 && !sameId(i, i - 1) && handleCompaniesDeletedInOstrel(entry.row) > 0)
                ++m_counts.deletedCompanies;
        }
    }
    keepGoing();
}

// Returns 1 when the company was listed, 0 when the texts agree and nothing was held back, and -1
// for missing input or a diary company whose category is not 2.
int WOXOstrelDataImport::listCompaniesNotUpdated(const OstrelCompany *ostrel, int projectIndex)
{
    if (!ostrel || ostrel->category != 2 || projectIndex < 0)
        return -1;
    const ProjectCompany &company = m_data->companies().at(projectIndex);
    if (company.texts == ostrel->texts)
        return 0;
    const QString name = company.texts.at(3);
    // Without a firm name (text 3) the person's first and last name (texts 1 and 2) identify the
    // company.
    m_companiesNotUpdated << (name.isEmpty() ? company.texts.at(1) + QLatin1Char(' ') + company.texts.at(2) : name);
    return 1;
}

int WOXOstrelDataImport::updateCompany(const OstrelCompany *ostrel, int projectIndex)
{
    if (!ostrel || projectIndex < 0)
        return -1;
    // An archived diary company does not overwrite the project's texts.
    if (ostrel->category == -2)
        return 0;
    if (m_data->companies().at(projectIndex).texts == ostrel->texts)
        return 0;
    forgetCompanyIndex();
    return m_data->updateCompanyTexts(projectIndex, ostrel->texts) ? 1 : -1;
}

// Returns 1 only when a new project company was inserted, which is what the caller counts. Pairing
// with an existing company, or leaving the company out, gives 0.
int WOXOstrelDataImport::importMissingCompany(const OstrelCompany *ostrel)
{
    if (!ostrel)
        return -1;
    // A company paired with a project company (an archived one, or one the project had already)
    // stays paired.
    if (isPaired(ostrel->id))
        return 0;
    int restoredRecord = -1;
    QVector<ProjectDeletedCompany> &deleted = m_data->deletedCompanies();
    for (int i = 0; i < deleted.size(); ++i) {
        if (deleted.at(i).removed || deleted.at(i).ostrelId != ostrel->id)
            continue;
        // Left out by an earlier run: not counted again.
        if (deleted.at(i).restoreOnImport == 0)
            return 0;
        // The flag is cleared before the question, so a refusal needs no further write and the
        // next run leaves the company out without asking.
        if (!m_data->setDeletedCompanyRestore(i, 0))
            return -1;
        project->changes().mark();
        const bool yes = askToApply(
            companyQuestion(tr("Die Firma\n\nGewerk: %1\nVorname: %2\nNachname: %3\nFirma: %4\nStraße: %5\nPLZ: "
                               "%6\nStadt: %7\nTelefon: %8\nFax: %9\nMobil: %10\nE-Mail: %11\n\nwurde im Fendrix "
                               "gelöscht.\nSoll diese Firma erneut importiert werden?\n"),
                            ostrel->texts),
            tr("Alle weiteren gelöschten Firmen genauso behandeln"), tr("Firma erneut importieren"),
            restoreDeletedCompanyAnswer);
        if (!yes) {
            ++m_counts.leftCompanies;
            return 0;
        }
        restoredRecord = i;
    }
    // A project company that can stand for this one is paired with the diary id instead of
    // inserting a second copy.
    const int equal = ostrel->category == -2 ? findEqualCompany(*ostrel) : findSameCompany(*ostrel);
    if (equal >= 0) {
        if (!m_data->insertClosedReportCompany(ostrel->id, equal))
            return -1;
        // The record of the deletion goes only after the pairing has been written, so a failed
        // write does not lose it. The same order holds for the insert below.
        if (restoredRecord >= 0 && !m_data->removeDeletedCompany(restoredRecord))
            return -1;
        // An archived copy of a company is no company of the list of its own.
        if (ostrel->category != -2)
            ++m_counts.pairedCompanies;
        return 0;
    }
    if (m_data->insertCompany(ostrel->texts, ostrel->id) < 0)
        return -1;
    if (restoredRecord >= 0 && !m_data->removeDeletedCompany(restoredRecord))
        return -1;
    return 1;
}

int WOXOstrelDataImport::handleCompaniesDeletedInOstrel(int projectIndex)
{
    if (projectIndex < 0)
        return -1;
    // Held as a copy, because the flag is changed in the list before the texts are used for the
    // question.
    const ProjectCompany company = m_data->companies().at(projectIndex);
    // A company edited in the project stays, without a question.
    if (company.modified != 0 || company.deleteOnImport == 0)
        return 0;
    // Cleared before asking: if the user keeps the company, the next run finds 0 here and does not
    // ask again.
    if (!m_data->setCompanyDeleteOnImport(projectIndex, 0))
        return -1;
    project->changes().mark();
    const bool yes = askToApply(
        companyQuestion(tr("Die Firma\n\nGewerk: %1\nVorname: %2\nNachname: %3\nFirma: %4\nStraße: %5\nPLZ: "
                           "%6\nStadt: %7\nTelefon: %8\nFax: %9\nMobil: %10\nE-Mail: %11\n\nwurde im Ostrand "
                           "gelöscht.\nSoll diese Firma auch im Fendrix gelöscht werden?\n"),
                        company.texts),
        tr("Alle weiteren gelöschten Firmen genauso behandeln"), tr("Firma im Fendrix löschen"), deleteCompanyAnswer);
    if (!yes)
        return 0;
    return m_data->removeCompany(projectIndex) ? 1 : -1;
}
