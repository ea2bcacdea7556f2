// Report output of the main window: PDF, preview and print of the current report, of a report of
// the report list and of reports chosen in the report chooser, and the two dialogs of the print
// configuration.
#include "kavmainwindow.h"

#include "asker.h"
#include "kavallentrytablemodel.h"
#include "dialogrunner.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kaventryselectorwidget.h"
#include "kavreporteditorport.h"
#include "kavlistservice.h"
#include "kavprintingservice.h"
#include "kavscriptservice.h"
#include "kavservices.h"
#include "kavsqltablemodel.h"
#include "keypresseater.h"

#include <QFileInfo>
#include <QMultiMap>

namespace {
// The numbers are the chooser's selection modes, passed to it and read back, so they cannot be
// renumbered here alone. The check of the initial choice also relies on them running without a gap
// from AllReports to NumberRange.
enum Choice { AllReports = 1, FinishedReports = 2, Drafts = 3, CurrentReport = 4, NumberRange = 5 };

// The number text without its leading zeros, one character kept ("007" shows as 7, "000" as 0).
QString withoutLeadingZeros(const QString &text)
{
    int zeros = 0;
    // Stopping one short of the end keeps the last character. For an empty text the bound is -1,
    // the loop does not run and the result is empty.
    while (zeros < text.size() - 1 && text.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return text.mid(zeros);
}

// The text with zeros in front until its leading digits reach the width (7 becomes 007).
QString padToWidth(QString text, int width)
{
    // Only the leading digits are measured, so anything after them does not count towards the
    // width. Each added zero lengthens that run by one, which ends the loop; width 0 adds nothing.
    while (KAVReportNumbers::numberPrefixLength(text) < width)
        text.prepend(QLatin1Char('0'));
    return text;
}

// Number "007" and user "AB" give "007-AB"; without a user the number stands alone.
QString withAuthor(const QString &number, const QString &userId)
{
    return userId.isEmpty() ? number : number + QLatin1Char('-') + userId;
}
} // namespace

// The commands for the current report and the print configuration. actionFilePrintEntries is
// missing here and is tested by name in printoutCommandReady.
QStringList KAVMainWindow::printoutCommands()
{
    return {QStringLiteral("actionFilePDFCurEntry"), QStringLiteral("actionFilePreviewEntry"),
            QStringLiteral("actionFilePrintCurEntry"), QStringLiteral("actionSchriftarten"),
            QStringLiteral("actionPrintoutSettings")};
}

// Tells only whether the printing service is there for a known name. Whether a document is open is
// left to the handlers.
bool KAVMainWindow::printoutCommandReady(const QString &name) const
{
    const KAVServices &services = kavServices();
    if (name == QLatin1String("actionFilePrintEntries"))
        return services.printing;
    return services.printing && printoutCommands().contains(name);
}

// Common last step for the current report and for a row of the report list. The caller guarantees
// m_document, which is dereferenced before any test; a negative row or a missing service ends it
// silently.
void KAVMainWindow::printReportRow(int row, KAVReportOutput output)
{
    KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
    KAVPrintingService *printing = kavServices().printing;
    if (!reports || row < 0 || !printing)
        return;
    const int id = reports->valueAt(row, QStringLiteral("id")).toInt();
    QString fileName;
    QString folder;
    // Only the PDF output gets a name and a folder; the other outputs pass both empty.
    if (output == KAVReportOutput::PdfFile) {
        // Project "Halle" and number "007-AB" give "Halle - Bericht 007-AB.pdf". Both values go
        // into one arg call, so a "%2" inside a project name is not taken for a placeholder.
        fileName = tr("%1 - Bericht %2.pdf").arg(projectName(), m_document->numbers().entryNumberWithUserId(row));
        folder = diaryFolder();
    }
    printing->printReports(this, {id}, output, fileName, folder);
}

void KAVMainWindow::printCurrentReport(KAVReportOutput output)
{
    const KAVKeyInputIgnored keys;
    // A report that could not be written is not printed from the file's older state.
    if (!documentIsOpen() || !m_document->models().modelEntryAll() || !m_reportEditor || !m_reportEditor->actionAskForSubmit())
        return;
    // Read after the submit, so that the row is the one current now.
    const int row = currentReportRow();
    if (row == -1) {
        ovx::warning(this, tr("Hinweis"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
        return;
    }
    printReportRow(row, output);
}

// Reads the record with id 1. Without a document or model the name is empty, so callers need no
// check of their own.
QString KAVMainWindow::projectName() const
{
    KAVSqlTableModel *kav = m_document ? m_document->models().modelKav() : nullptr;
    return kav ? kav->valueById(1, QStringLiteral("name")).toString() : QString();
}

// Needs m_document. A diary at "/bau/halle/tag.x" gives "/bau/halle"; one without a path gives an
// empty folder.
QString KAVMainWindow::diaryFolder() const
{
    return m_document->filepath().isEmpty() ? QString() : QFileInfo(m_document->filepath()).absolutePath();
}

// Lets the user choose reports and returns 1 with entryIds filled, -1 when the choice matched no
// report, or 0 when the model is missing or the chooser was cancelled. On 0 the reference
// arguments stay untouched. outputKind becomes 1 for a PDF, which only purpose 0 allows, and only
// then can pdfFileName be set.
int KAVMainWindow::selectReportsForOutput(QList<int> &entryIds, int initialChoice, const QString &infoText,
                                          int purpose, int &outputKind, QString &pdfFileName)
{
    KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
    if (!reports)
        return 0;
    KAVEntrySelectorWidget chooser(purpose, this);
    chooser.setInfoText(infoText);
    // Must precede the count: rows not fetched yet would be missing from the proposed range and
    // from the selection.
    reports->fetchAll();
    const int rowCount = reports->rowCount();
    // Start values from the opposite ends, so the first report replaces them. Numbers are compared
    // as text, which orders them by value only at equal width: "003" and "012" give 3 and 12 in
    // the chooser. Without reports it shows 99999 and 0.
    QString lowest = QStringLiteral("99999");
    QString highest = QStringLiteral("00000");
    for (int row = 0; row < rowCount; ++row) {
        const QString number = m_document->numbers().entryNumberText(row);
        if (number < lowest)
            lowest = number;
        if (number > highest)
            highest = number;
    }
    // A value outside the enum falls back to the current report.
    chooser.setSelectionMode(initialChoice >= AllReports && initialChoice <= NumberRange ? initialChoice
                                                                                         : CurrentReport);
    chooser.setFromNumberText(withoutLeadingZeros(lowest));
    chooser.setToNumberText(withoutLeadingZeros(highest));
    if (ovx::execDialog(&chooser) != QDialog::Accepted)
        return 0;
    // PDF needs both purpose 0 and the chooser's request; everything else is 0.
    outputKind = purpose == 0 && chooser.pdfRequested ? 1 : 0;

    // The width of the first report's number is applied to both typed bounds. With width 3 a typed
    // 7 becomes "007" and can be compared as text with the report numbers. Without rows the width
    // is 0 and the bounds stay as typed.
    const int width = rowCount > 0 ? m_document->numbers().entryNumberDigitCount(0) : 0;
    const QString from = padToWidth(chooser.fromNumberText(), width);
    const QString to = padToWidth(chooser.toNumberText(), width);
    const int choice = chooser.selectionMode();
    // Without a current report this is -1, which equals no row, so that choice ends as an empty
    // selection.
    const int current = currentReportRow();
    const QString idField = QStringLiteral("id");
    const QString userIdField = QStringLiteral("user_id");
    // Ordered by the stored number; of two equal numbers the one met later comes first.
    QMultiMap<QString, int> chosen;
    for (int row = 0; row < rowCount; ++row) {
        bool take = false;
        switch (choice) {
        case AllReports:
            take = true;
            break;
        case FinishedReports:
            // Locked 1 counts as finished and 0 as draft. An empty field converts to 0 and is a
            // draft.
            take = reports->valueAt(row, QStringLiteral("locked")).toInt() == 1;
            break;
        case Drafts:
            take = reports->valueAt(row, QStringLiteral("locked")).toInt() == 0;
            break;
        case CurrentReport:
            take = row == current;
            break;
        case NumberRange: {
            const QString number = m_document->numbers().entryNumberText(row);
            // Both ends belong to the range: "003" to "012" takes "003", "007" and "012". A lower
            // bound above the upper one takes nothing.
            take = number >= from && number <= to;
            break;
        }
        default:
            break;
        }
        // The key is the stored number field, not the displayed number text used for the range.
        if (take)
            chosen.insert(reports->valueAt(row, QStringLiteral("number")).toString(),
                          reports->valueAt(row, idField).toInt());
    }

    if (outputKind == 1) {
        const QString project = projectName();
        switch (choice) {
        case AllReports: {
            QString first;
            QString last;
            // Keeps row 0 and row rowCount - 1 from being read in an empty table.
            if (rowCount > 0) {
                QString firstNumber = m_document->numbers().entryNumberText(0);
                QString lastNumber = m_document->numbers().entryNumberText(rowCount - 1);
                QString firstUser = reports->valueAt(0, userIdField).toString();
                QString lastUser = reports->valueAt(rowCount - 1, userIdField).toString();
                // The first row can hold the higher number when the table runs downwards. Number
                // and author are swapped together: "012-AB" and "003-CD" become "003-CD" to
                // "012-AB".
                if (lastNumber < firstNumber) {
                    std::swap(firstNumber, lastNumber);
                    std::swap(firstUser, lastUser);
                }
                first = withAuthor(firstNumber, firstUser);
                last = withAuthor(lastNumber, lastUser);
            }
            pdfFileName = tr("%1 - Berichte %2-%3.pdf").arg(project, first, last);
            break;
        }
        case FinishedReports:
            pdfFileName = tr("%1 - geschlossene Berichte.pdf").arg(project);
            break;
        case Drafts:
            pdfFileName = tr("%1 - Entwürfe.pdf").arg(project);
            break;
        case CurrentReport:
            pdfFileName = tr("%1 - Bericht %2.pdf")
                              .arg(project, current >= 0 ? m_document->numbers().entryNumberWithUserId(current) : QString());
            break;
        case NumberRange: {
            QString fromUser;
            QString toUser;
            // Looks up the authors of the two bounds. A bound that matches no report keeps an
            // empty author and appears as the bare number; if several reports share the number,
            // the last row decides.
            for (int row = 0; row < rowCount; ++row) {
                const QString number = m_document->numbers().entryNumberText(row);
                if (number == from)
                    fromUser = reports->valueAt(row, userIdField).toString();
                if (number == to)
                    toUser = reports->valueAt(row, userIdField).toString();
            }
            pdfFileName =
                tr("%1 - Berichte %2-%3.pdf").arg(project, withAuthor(from, fromUser), withAuthor(to, toUser));
            break;
        }
        default:
            break;
        }
    }
    // Cleared only after the dialog was accepted, so a cancel leaves the caller's list alone.
    entryIds.clear();
    if (chosen.isEmpty())
        return -1;
    // Walking the map delivers the ids in ascending order of their numbers, whatever the order of
    // the table.
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
        entryIds.append(it.value());
    return 1;
}

// Asks for the submit before the chooser opens, since the chosen reports may include the one being
// edited. A refused submit ends the command.
void KAVMainWindow::on_actionFilePrintEntries_triggered()
{
    KAVPrintingService *printing = kavServices().printing;
    if (!printing || !documentIsOpen() || !askForSubmit())
        return;
    const KAVKeyInputIgnored keys;
    QList<int> ids;
    int outputKind = 0;
    QString pdfName;
    switch (selectReportsForOutput(ids, CurrentReport, tr("Bitte wählen Sie hier die Bautagesberichte aus:"), 0,
                                   outputKind, pdfName)) {
    case 1:
        if (outputKind == 1)
            printing->printReports(this, ids, KAVReportOutput::PdfFile, pdfName, diaryFolder());
        else
            printing->printReports(this, ids, KAVReportOutput::Viewer, QString(), QString());
        break;
    case -1:
        ovx::warning(this, tr("Hinweis"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
        break;
    // A cancelled chooser returns 0 and needs no message.
    default:
        break;
    }
}

void KAVMainWindow::on_actionFilePDFCurEntry_triggered()
{
    printCurrentReport(KAVReportOutput::PdfFile);
}

void KAVMainWindow::on_actionFilePreviewEntry_triggered()
{
    printCurrentReport(KAVReportOutput::Preview);
}

void KAVMainWindow::on_actionFilePrintCurEntry_triggered()
{
    printCurrentReport(KAVReportOutput::Viewer);
}

// The row comes from the report list, so the current report plays no part beyond being submitted
// first.
void KAVMainWindow::slot_dockWidgetEntryList_doEntryAllPdf(int row)
{
    if (!m_reportEditor || !m_reportEditor->actionAskForSubmit())
        return;
    const KAVKeyInputIgnored keys;
    if (!documentIsOpen() || !m_document->models().modelEntryAll() || row < 0)
        return;
    printReportRow(row, KAVReportOutput::PdfFile);
}

void KAVMainWindow::slot_dockWidgetEntryList_doEntryAllPrint(int row)
{
    if (!m_reportEditor || !m_reportEditor->actionAskForSubmit())
        return;
    const KAVKeyInputIgnored keys;
    if (row < 0)
        return;
    printReportRow(row, KAVReportOutput::Viewer);
}

void KAVMainWindow::on_actionSchriftarten_triggered()
{
    if (KAVPrintingService *printing = kavServices().printing)
        printing->runFontsDialog(this);
}

void KAVMainWindow::on_actionPrintoutSettings_triggered()
{
    if (KAVPrintingService *printing = kavServices().printing)
        printing->runMarginsDialog(this);
}

// Chooses the reports, counts their photos and starts the upload only when there is at least one.
// The chooser is skipped when the document has a single report.
void KAVMainWindow::uploadPhotoAlbum()
{
    KAVScriptService *scripts = kavServices().scripts;
    // m_document is tested here because the model is fetched before the open test below.
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (!scripts || !documentIsOpen() || !reports)
        return;
    reports->fetchAll();
    const int reportCount = reports->rowCount();
    QList<int> ids;
    if (reportCount == 1) {
        ids << reports->valueAt(0, QStringLiteral("id")).toInt();
    } else {
        // Required by the call but of no effect: with purpose 1 the output kind stays 0 and no
        // file name is formed.
        int outputKind = 0;
        QString pdfName;
        switch (selectReportsForOutput(
            ids, CurrentReport,
            tr("Bitte wählen Sie hier die Bauberichte aus, deren Fotos in das Fotoalbum übernommen werden sollen."),
            1, outputKind, pdfName)) {
        case 0:
            return;
        case -1:
            ovx::warning(this, tr("Fotoalbum hochladen"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
            return;
        default:
            break;
        }
    }
    int photos = 0;
    // Adds up the rows of up to five photo models for each report, so two reports mean at most ten
    // models. A missing model counts as no photos.
    for (int id : qAsConst(ids)) {
        for (KAVSqlTableModel *model :
             {m_document->models().modelEntryPhoto1(id), m_document->models().modelEntryPhoto2(id), m_document->models().modelEntryPhoto3(id),
              m_document->models().modelEntryPhoto4(id), m_document->models().modelEntryPhoto5(id)}) {
            if (!model)
                continue;
            // The row count is complete only after everything has been fetched.
            model->fetchAll();
            photos += model->rowCount();
        }
    }
    if (photos == 0) {
        // The text depends first on whether the document has just one report, then on how many
        // were chosen.
        const QString text = reportCount == 1 ? tr("Der Bautagesbericht enthält keine Fotos!")
                             : ids.size() == 1 ? tr("Der ausgewählte Bautagesbericht enthält keine Fotos!")
                                               : tr("Die ausgewählten Bautagesberichte enthalten keine Fotos!");
        ovx::warning(this, tr("Fotoalbum hochladen"), text);
        return;
    }
    // Passes on all chosen ids, including those of reports without photos, because the count above
    // is only a total.
    scripts->runPhotoAlbumUpload(this, m_document, ids);
}
