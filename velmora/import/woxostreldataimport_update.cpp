// The update import: brings the project in line with what changed in the source since the
// last import (company phase, then report phase with the defect and photo merges) and shows
// the result.
#include "woxostreldataimport.h"

#include "windowport.h"
#include "ovxhelpers.h"
#include "woximportproject.h"
#include "woximportprogressdialog.h"
#include "woxproject.h"
#include "woxwindowhost.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QSpacerItem>

// Runs the whole update in a fixed order: save first, find and open the source, start the run, run
// the phases, finish the run, then report. An early return before beginRun succeeds has no run to
// finish; from there on control falls through to the cleanup at the end, even when a phase stops.
void WOXOstrelDataImport::updateImport(bool onlyNew, int resultMode, int sourceKind)
{
    if (!project || !project->isValid())
        return;
    // Emptied here because showUpdateResult reads these members after the run; entries from an
    // earlier update would otherwise be reported again.
    m_companiesNotUpdated.clear();
    m_defectsNotUpdated.clear();
    m_photosNotUpdated = 0;

    bool cancelled = false;
    if (!saveBeforeImport(true, &cancelled))
        return;

    QString path = readSourcePath(sourceKind);
    bool newlyChosen = false;
    // The message boxes cover a diary source. For another kind, an empty or dead path goes on to
    // openOstrelDatabase unannounced.
    if (sourceKind == DiarySource) {
        ovx::Message request = importBox(ovx::BoxIcon::Critical, true);
        if (path.isEmpty()) {
            request.text = tr("Zu diesem Projekt ist kein zugehöriges Ostrand gespeichert.\nBitte wählen Sie im "
                              "folgenden Dateidialog das Ostrand aus.\n");
            port().ask(request);
            newlyChosen = true;
        } else if (!QFileInfo::exists(path)) {
            request.text = tr("Die Ostrand-Datei %1 existiert nicht.\nBitte wählen Sie im folgenden Dateidialog das "
                              "Ostrand aus.\n")
                               .arg(QDir::toNativeSeparators(path));
            port().ask(request);
            newlyChosen = true;
        }
    }
    // Opening may replace path, so the old value is kept and compared afterwards; a different file
    // then counts as newly chosen and its path is stored.
    const QString before = path;
    if (openOstrelDatabase(path, sourceKind) != 0) {
        restoreCursor();
        return;
    }
    newlyChosen = newlyChosen || path != before;
    setWaitCursor();
    // The order matters: beginRun is not called when the models cannot be set up. Either failure
    // closes the source opened above and gives the cursor back.
    if (!setupOstrelModels() || !beginRun()) {
        closeOstrelDatabase();
        restoreCursor();
        return;
    }
    bool pathStored = false;
    // An app source has its path written on each run that gets this far, a diary only when its
    // path was missing, dead or replaced.
    if (newlyChosen || sourceKind == AppSource) {
        if (!writeSourcePath(path, sourceKind))
            m_data->fail(tr("Der Pfad der Ostrand-Datei konnte nicht gespeichert werden."));
        pathStored = true;
    }
    attachImportDefectModel();

    // stopped() is asked again before the second phase, so a stop during the company phase skips
    // the reports but still reaches the closing steps below.
    if (!stopped())
        runCompanyPhase(onlyNew);
    if (!stopped())
        runReportPhase(onlyNew);

    closeOstrelDatabase();
    // Copied before finishRun, so the decision about changes rests on the counts as the phases
    // left them.
    const Counts done = m_counts;
    const bool written = finishRun();
    closeProgress();
    restoreCursor();
    if (written) {
        // leftCompanies is not among these counts. With leftCompanies at 3, the listed counts at 0
        // and no path stored, the project is not marked as changed, although the result text
        // mentions those companies.
        const bool changed = done.updatedCompanies > 0 || done.companies > 0 || done.pairedCompanies > 0
                             || done.deletedCompanies > 0
                             || done.newDefects > 0 || done.newPhotos > 0 || done.deletedDefects > 0
                             || done.deletedPhotos > 0;
        if (changed || pathStored)
            project->changes().mark();
        // This local pointer hides the port() method inside the if block.
        if (WOXWindowHost *port = project->windowHost())
            port->updateAutomaticImportActions();
    }
    detachImportDefectModel();
    unmatchedDefects.clear();
    if (written)
        showUpdateResult(resultMode);
}

// Mode 1 shows the result in any case, mode 0 only when the project is changed or something was
// left out, and other values show nothing. In mode 0, one skipped photo is enough for an unchanged
// project.
void WOXOstrelDataImport::showUpdateResult(int resultMode)
{
    const bool modified = project->changes().isChanged();
    if (resultMode != 1
        && !(resultMode == 0
             && (modified || !m_defectsNotUpdated.isEmpty() || !m_companiesNotUpdated.isEmpty()
                 || m_photosNotUpdated > 0 || !m_skippedPhotos.isEmpty())))
        return;
    QString text = tr("Die Daten wurden aktualisiert.");
    if (m_counts.companies > 0 || m_counts.pairedCompanies > 0 || m_counts.leftCompanies > 0)
        text += QStringLiteral("\n\n") + companyCountsText();
    if (!m_defectsNotUpdated.isEmpty()) {
        text += tr("\n\nFolgende Mängel wurden nicht aktualisiert, da sie bereits im Fendrix geändert wurden:\n\n");
        // A copy is sorted, so the member keeps its order. The numbers are texts and compare
        // character by character: "10" comes before "9".
        QStringList numbers = m_defectsNotUpdated;
        numbers.sort(Qt::CaseSensitive);
        for (const QString &number : qAsConst(numbers))
            text += tr("Mangel ") + number + QLatin1Char('\n');
    }
    if (!m_companiesNotUpdated.isEmpty()) {
        text += tr("\nFolgende Firmen wurden nicht aktualisiert, da sie bereits im Fendrix geändert wurden:\n\n");
        QStringList names = m_companiesNotUpdated;
        names.sort(Qt::CaseSensitive);
        for (const QString &name : qAsConst(names))
            text += name + QLatin1Char('\n');
    }
    if (m_photosNotUpdated == 1)
        text += tr("\n1 Foto wurde nicht aktualisiert, da es bereits im Fendrix geändert wurde.\n");
    else if (m_photosNotUpdated > 1)
        text += tr("\n%1 Fotos wurden nicht aktualisiert, da sie bereits im Fendrix geändert wurden.\n")
                    .arg(m_photosNotUpdated);
    const QString skipped = skippedPhotosText();
    if (!skipped.isEmpty())
        text += QStringLiteral("\n\n") + skipped;

    ovx::Message request = importBox(ovx::BoxIcon::Information, true, text);
    request.minimumWidth = 250;
    if (modified) {
        request.buttons = ovx::BoxButton::None;
        request.customButtons = QStringList{tr("Jetzt speichern"), tr("Später speichern")};
        request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
        // Index 0 is the first entry of customButtons, so reordering the buttons means changing
        // this test and customRoles too. Another answer leaves the project unsaved.
        if (port().ask(request).customButton == 0)
            project->saveProject(QString());
    } else {
        port().ask(request);
    }
}
