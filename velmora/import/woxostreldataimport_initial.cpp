// The initial import: companies of the source's project (and the archived ones that finished
// reports still need), then every report with defects, its defects and their photos.
#include "woxostreldataimport.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "ovxhelpers.h"
#include "ovxfiledialogs.h"
#include "woximportproject.h"
#include "woximportprogressdialog.h"
#include "woxinitialimportdialog.h"
#include "woxpicturecopy.h"
#include "woxproject.h"
#include "woxprojectmeta.h"
#include "woxwindowhost.h"

#include <QFileInfo>

// Unsaved changes are saved before an import, so that the import starts from a saved state. A
// project without a file of its own is saved under a name first. False ends the import.
bool WOXOstrelDataImport::saveBeforeImport(bool update, bool *cancelledByUser)
{
    *cancelledByUser = false;
    if (!project->changes().isChanged())
        return true;
    QWidget *window = mainWindow();
    if (project->isNewProject()) {
        if (ovx::question(window, tr("Neues Projekt"),
                          tr("Das Projekt wurde noch nicht gespeichert.\nSie müssen das Projekt vor dem Import "
                             "speichern."),
                          ovx::BoxButton::Save | ovx::BoxButton::Cancel)
            != ovx::BoxButton::Save) {
            *cancelledByUser = true;
            return false;
        }
        const QString file = ovx::chooseSaveFile(window, tr("Projekt speichern"), project->filepath(),
                                                 tr("Fendrix Projekt (*.fxp)"), ovx::FolderPurpose::ProjectSave);
        if (file.isEmpty()) {
            *cancelledByUser = true;
            return false;
        }
        // A failure has been told by the project.
        const ovx::SaveResult saved = project->saveProject(file);
        if (saved != ovx::SaveResult::Saved)
            return false;
        if (WOXWindowHost *port = project->windowHost())
            port->addRecentFile(project->filepath());
        project->changes().clear();
        return true;
    }
    ovx::Message request = importBox(
        ovx::BoxIcon::Question, update,
        tr("Das Projekt wurde geändert.\nVor dem Datenimport werden die Änderungen gespeichert.\n"));
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("Speichern und Starten des Imports"), tr("Abbrechen")};
    request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
    if (port().ask(request).customButton != 0) {
        *cancelledByUser = true;
        return false;
    }
    const ovx::SaveResult saved = project->saveProject(QString());
    if (saved == ovx::SaveResult::Saved) {
        project->changes().clear();
        return true;
    }
    if (saved == ovx::SaveResult::Failed) {
        request.icon = ovx::BoxIcon::Critical;
        request.text = tr("Beim Speichern des Projekts ist ein Fehler aufgetreten!\nDer Import konnte nicht "
                          "durchgeführt werden.\n");
        request.customButtons.clear();
        request.customRoles.clear();
        request.buttons = ovx::BoxButton::Ok;
        port().ask(request);
    }
    return false;
}

void WOXOstrelDataImport::initialImport(int sourceKind, const QString &givenPath)
{
    if (!project || !project->isValid())
        return;
    // A project that has imported from this kind of source before takes the source's changes
    // through the update import; importing everything again would double every record.
    if (!readSourcePath(sourceKind).isNull()) {
        updateImport(project->meta().automaticImport() == WOXAutomaticImport::NewRecords, 1, sourceKind);
        return;
    }
    bool cancelled = false;
    if (!saveBeforeImport(false, &cancelled))
        return;
    QString path = givenPath;
    if (openOstrelDatabase(path, sourceKind) != 0) {
        restoreCursor();
        return;
    }
    restoreCursor();

    WOXWindowHost *window = project ? project->windowHost() : nullptr;
    WOXAutomaticImport automatic = WOXAutomaticImport::Off;
    if (sourceKind == DiarySource) {
        WOXInitialImportDialog dialog(
            tr("\nEs werden alle Mängel und Firmen aus dem Ostrand %1 importiert.\n\nWenn Sie einen automatischen "
               "Import aus dem Ostrand bei jedem Öffnen des Projekts wünschen,\nsetzen Sie unten das entsprechende "
               "Häkchen.\n\n")
                .arg(QFileInfo(path).fileName()),
            mainWindow());
        if (ovx::execDialog(&dialog) != QDialog::Accepted) {
            closeOstrelDatabase();
            return;
        }
        automatic = dialog.chosenImport();
    }
    setWaitCursor();
    if (window)
        window->storeDefectSelection();
    if (!setupOstrelModels() || !beginRun()) {
        closeOstrelDatabase();
        restoreCursor();
        if (window)
            window->restoreDefectSelection();
        return;
    }

    if (automatic != WOXAutomaticImport::Off
        && !setMetaValue(QStringLiteral("automaticImportMode"), QString::number(WOXProjectMeta::storedValue(automatic))))
        m_data->fail(tr("Der automatische Import konnte nicht eingestellt werden."));
    if (!stopped() && !writeSourcePath(path, sourceKind))
        m_data->fail(tr("Der Pfad der Ostrand-Datei konnte nicht gespeichert werden."));

    QHash<int, int> map;
    if (!stopped())
        copyCompanies(map);

    if (!stopped()) {
        defectTotal = m_source.defects().size();
        defectCounter = 0;
        if (defectTotal > 0) {
            createProgress(defectsStepText, defectTotal);
            if (progressDialog)
                progressDialog->show();
        }
        for (const OstrelReport &report : m_source.reports()) {
            importReportDefects(&report, map, m_counts.newDefects, m_counts.newPhotos, true);
            if (stopped())
                break;
        }
        if (!stopped())
            showSavingStep();
    }
    closeOstrelDatabase();
    const bool written = finishRun();
    closeProgress();
    restoreCursor();
    // The run read the models again: the defects chosen before are chosen again, by id.
    if (window)
        window->restoreDefectSelection();
    if (!written)
        return;
    project->changes().mark();
    if (window)
        window->updateAutomaticImportActions();
    showInitialResult();
}

bool WOXOstrelDataImport::copyCompanies(QHash<int, int> &map)
{
    map.clear();
    const QVector<OstrelCompany> &companies = m_source.companies();
    if (!companies.isEmpty())
        createProgress(companiesStepText, companies.size());
    // A copied company: the map leads its diary id to the new project company.
    const auto copy = [this, &map](const OstrelCompany &company) {
        const int id = m_data->insertCompany(company.texts, company.id);
        if (id < 0)
            return false;
        map.insert(company.id, id);
        ++m_counts.companies;
        return true;
    };
    int counter = 0;
    for (const OstrelCompany &company : companies) {
        if (company.category != 2)
            continue;
        // A company the project has already is paired with it instead of copied twice.
        const int existing = findSameCompany(company);
        if (existing >= 0) {
            map.insert(company.id, existing);
            if (!m_data->insertClosedReportCompany(company.id, existing))
                return false;
            ++m_counts.pairedCompanies;
        } else if (!copy(company)) {
            return false;
        }
        advanceProgress(++counter, QString());
        if (stopped())
            return false;
    }
    showSavingStep();
    if (progressDialog) {
        progressDialog->setStepText(QString());
        progressDialog->markStepDone();
    }
    // Archived companies are taken only where defects of finished reports name them, and only
    // when the project has no equal company.
    const QList<int> locked = getOqCompanyIds4ClosedReports();
    for (const OstrelCompany &company : companies) {
        if (company.category != -2)
            continue;
        if (locked.contains(company.id)) {
            const int equal = findEqualCompany(company);
            if (equal < 0) {
                if (!copy(company))
                    return false;
            } else {
                map.insert(company.id, equal);
                if (!m_data->insertClosedReportCompany(company.id, equal))
                    return false;
            }
        }
        advanceProgress(++counter, QString());
        if (stopped())
            return false;
    }
    showSavingStep();
    return !stopped();
}

int WOXOstrelDataImport::importReportDefects(const OstrelReport *report, const QHash<int, int> &map,
                                             int &importedDefects, int &importedPhotos, bool showProgress)
{
    if (!report)
        return 1;
    const QList<const OstrelDefect *> defects = m_source.defectsOfReport(report->id);
    if (defects.isEmpty())
        return 0;
    // A report without defects leaves no trace in the project.
    const int importedReportId = m_data->insertReport(*report);
    if (importedReportId < 0)
        return 0;
    for (const OstrelDefect *defect : defects) {
        importDefect(defect, map, report->userId, report->inspectionDate, importedReportId, importedDefects,
                     importedPhotos);
        if (showProgress && progressDialog) {
            ++defectCounter;
            if (progressDue(defectCounter))
                advanceProgress(defectCounter, tr("Mangel %1 von %2").arg(defectCounter).arg(defectTotal));
        }
        if (stopped())
            break;
    }
    return 0;
}

// The project company of a diary defect: the company that stands for the diary's company;
// none (0, stored as NULL) when the diary names none or the project has none for it, as the
// copy with a company map gives it, so that every import writes the same value.
int WOXOstrelDataImport::projectCompanyOfDefect(const OstrelDefect *defect)
{
    return defect->companyId > 0 ? qMax(0, projectCompanyId(defect->companyId)) : 0;
}

int WOXOstrelDataImport::importDefect(const OstrelDefect *defect, const QHash<int, int> &map, const QString &userId,
                                      const QDate &inspectionDate, int importedReportId, int &importedDefects,
                                      int &importedPhotos)
{
    if (!defect)
        return -1;
    ImportedDefectValues values;
    values.description = defect->description;
    values.companyId = map.isEmpty() ? projectCompanyOfDefect(defect) : map.value(defect->companyId, 0);
    values.userId = userId;
    values.creationDate = inspectionDate;
    values.roomname = defect->roomname;
    values.roombookNumber = defect->roombookNumber;
    values.correctionDate = defect->date;
    values.importedReportId = importedReportId;
    values.ostrelId = defect->id;
    const int id = m_data->insertDefect(values);
    if (id < 0)
        return -1;
    ++importedDefects;
    if (defect->imageCnt > 0) {
        int photos = 0;
        for (const OstrelPhoto *photo : m_source.photosOfDefect(defect->id)) {
            if (importPhoto(id, photo) >= 0) {
                ++photos;
                ++importedPhotos;
            }
            if (stopped())
                return -1;
        }
        if (photos > 0 && !m_data->setDefectImageCount(id, photos))
            return -1;
    }
    return 0;
}

// One diary photo with a copy of its picture; the new photo row's id, or -1 when the picture
// could not be read (skipped and noted for the result) or a write failed (the run fails).
int WOXOstrelDataImport::importPhoto(int projectDefectId, const OstrelPhoto *photo)
{
    if (stopped())
        return -1;
    if (!m_pictureCopy)
        m_pictureCopy = std::make_unique<WOXPictureCopy>(m_source.database(), project->connection());
    int imageId = -1;
    QString error;
    switch (m_pictureCopy->copy(photo->imageId, &imageId, &error)) {
    case WOXPictureCopy::Result::Unreadable:
        if (!error.isEmpty())
            qDebug("WOXOstrelDataImport: picture %d: %s", photo->imageId, qPrintable(error));
        noteSkippedPhoto(projectDefectId, photo);
        return -1;
    case WOXPictureCopy::Result::NotWritten:
        m_data->fail(error);
        return -1;
    case WOXPictureCopy::Result::Copied:
        break;
    }
    return m_data->insertPhoto(projectDefectId, photo->date, photo->caption, imageId, photo->id);
}

void WOXOstrelDataImport::showInitialResult()
{
    const Counts &c = m_counts;
    ovx::Message request = importBox(ovx::BoxIcon::Information);
    // Each count with its word as the language writes it inside a sentence (its number, its case).
    request.text = tr("Es wurden %1 und %2 mit %3 importiert.")
                       .arg(c.companies == 1 ? tr("1 Firma") : tr("%1 Firmen").arg(c.companies),
                            c.newDefects == 1 ? tr("1 Mangel") : tr("%1 Mängel").arg(c.newDefects),
                            c.newPhotos == 1 ? tr("1 Foto") : tr("%1 Fotos").arg(c.newPhotos));
    // Companies the project had already are told apart from the ones added.
    if (c.pairedCompanies > 0 || c.leftCompanies > 0)
        request.text += QStringLiteral("\n\n") + companyCountsText();
    const QString skipped = skippedPhotosText();
    if (!skipped.isEmpty())
        request.text += QStringLiteral("\n\n") + skipped;
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("Jetzt speichern"), tr("Später speichern")};
    request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
    if (port().ask(request).customButton != 0)
        return;
    WOXWindowHost *window = project ? project->windowHost() : nullptr;
    if (project->isNewProject() && window)
        window->maybeSaveProject(true, true);
    else
        project->saveProject(QString());
}
