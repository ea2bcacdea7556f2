/*
 * Turns a choice of daily reports into a list of ids and hands it to the printing service as PDF,
 * preview or viewer output, or to the script service for the photo album. Single reports go
 * through printReportRow(), which maps a model row to its id; several reports come from
 * selectReportsForOutput(), which runs the chooser and returns ids, a proposed PDF name and a
 * result code. Report numbers are compared as text throughout, so they must have the same number
 * of digits to sort correctly. Output of reports starts only after pending edits were submitted
 * successfully.
 */
#include "kavoutputcommands.h"

#include "windowport.h"
#include "kavallentrytablemodel.h"
#include "dialogrunner.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kaventryselectorwidget.h"
#include "kavreporteditorport.h"
#include "kavmainwindow.h"
#include "kavprintingservice.h"
#include "kavscriptservice.h"
#include "kavservices.h"
#include "kavsqltablemodel.h"
#include "ovxoutputfile.h"

#include <QFileInfo>
#include <QMultiMap>

namespace {

// The number text without its leading zeros, one character kept ("007" shows as 7, "000" as 0).
QString withoutLeadingZeros(const QString &text)
{
    // Stopping one short of the end keeps the last character: for "007" the count reaches 2 and
    // mid(2) gives "7". For an empty text the bound is -1, so the loop does not run and the text
    // stays empty.
    int zeros = 0;
    while (zeros < text.size() - 1 && text.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return text.mid(zeros);
}

// The text with zeros in front until its leading digits reach the width (7 becomes 007).
QString padToWidth(QString text, int width)
{
    // Only the leading digits count, so "7a" at width 3 becomes "007a". A number that is already
    // wide enough is not cut, and a width of 0 changes nothing.
    while (KAVReportNumbers::numberPrefixLength(text) < width)
        text.prepend(QLatin1Char('0'));
    return text;
}

QString withAuthor(const QString &number, const QString &userId)
{
    // "007" with the user "ab" gives "007-ab"; without a user id the hyphen is dropped as well.
    return userId.isEmpty() ? number : number + QLatin1Char('-') + userId;
}
} // namespace

QStringList KAVOutputCommands::printoutCommands()
{
    return {QStringLiteral("actionFilePDFCurEntry"), QStringLiteral("actionFilePreviewEntry"),
            QStringLiteral("actionFilePrintCurEntry"), QStringLiteral("actionSchriftarten"),
            QStringLiteral("actionPrintoutSettings")};
}

KAVOutputCommands::KAVOutputCommands(KAVMainWindow *window)
    : KAVWindowCommands(window)
{
    KAVMainWindowForm &form = window->form();
    connect(form.actionFilePDFCurEntry, &QAction::triggered, this, &KAVOutputCommands::pdfCurrentReport);
    connect(form.actionFilePreviewEntry, &QAction::triggered, this, &KAVOutputCommands::previewCurrentReport);
    connect(form.actionFilePrintCurEntry, &QAction::triggered, this, &KAVOutputCommands::printCurrentReport);
    connect(form.actionFilePrintEntries, &QAction::triggered, this, &KAVOutputCommands::printReports);
    connect(form.actionSchriftarten, &QAction::triggered, this, &KAVOutputCommands::runFontsDialog);
    connect(form.actionPrintoutSettings, &QAction::triggered, this, &KAVOutputCommands::runMarginsDialog);
    connect(form.actionViewPhotoAlbum, &QAction::triggered, this, &KAVOutputCommands::showPhotoAlbum);
    connect(form.actionUploadPhotoAlbum, &QAction::triggered, this, &KAVOutputCommands::uploadPhotoAlbum);
}

QStringList KAVOutputCommands::commands() const
{
    QStringList names;
    const KAVServices &services = kavServices();
    // Printing reports through the chooser is added here because printoutCommands() leaves it out.
    if (services.printing)
        names << printoutCommands() << QStringLiteral("actionFilePrintEntries");
    // The photo album of the layout scripts.
    if (services.scripts)
        names << QStringLiteral("actionViewPhotoAlbum") << QStringLiteral("actionUploadPhotoAlbum");
    return names;
}

void KAVOutputCommands::printReportRow(int row, KAVReportOutput output)
{
    KAVAllEntryTableModel *reports = document()->models().modelEntryAll();
    KAVPrintingService *printing = kavServices().printing;
    if (!reports || row < 0 || !printing)
        return;
    // The printing service takes ids, not rows. A negative row or a missing model or service has
    // already ended the method silently, so a message to the user is up to the caller.
    const int id = reports->valueAt(row, QStringLiteral("id")).toInt();
    QString fileName;
    QString folder;
    // Only the PDF needs a file name and a folder; for the other modes both stay empty.
    if (output == KAVReportOutput::PdfFile) {
        fileName = ovx::projectFileName(tr("%1 - Bericht %2.pdf"), projectName(),
                                        {document()->numbers().entryNumberWithUserId(row)});
        folder = diaryFolder();
    }
    printing->printReports(window(), document(), {id}, output, fileName, folder);
}

// The checks depend on their order: the document must be open before its models are asked for, and
// the editor must exist before it is told to submit. The submit comes last, so nothing is written
// when the output could not start anyway.
void KAVOutputCommands::outputCurrentReport(KAVReportOutput output)
{
    // A report that could not be written is not printed from the file's older state.
    if (!documentIsOpen() || !document()->models().modelEntryAll() || !reportEditor() || !reportEditor()->actionAskForSubmit())
        return;
    // Read only after the submit, so that the row matches the state the output will use.
    const int row = currentReportRow();
    if (row == -1) {
        ovx::warning(window(), tr("Hinweis"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
        return;
    }
    printReportRow(row, output);
}

KAVOutputCommands::ReportSelection KAVOutputCommands::selectReportsForOutput(KAVReportChoice initialChoice,
                                                                           const QString &infoText,
                                                                           KAVReportChooserPurpose purpose)
{
    // The result starts as Cancelled, so a missing model and a dismissed chooser look the same to
    // the callers, and both then do nothing.
    ReportSelection selection;
    KAVAllEntryTableModel *reports = document()->models().modelEntryAll();
    if (!reports)
        return selection;
    KAVEntrySelectorWidget chooser(purpose, window());
    chooser.setInfoText(infoText);
    // All reports are fetched before the rows are counted, since the loops below must see every
    // report and not just those loaded so far.
    reports->fetchAll();
    const int rowCount = reports->rowCount();
    // The start values lie at opposite ends, so that real numbers replace them. The comparison is
    // by text, which works for equal widths ("009" is below "010") but not for mixed ones ("9" is
    // above "10"). Without a report the chooser proposes 99999 to 0.
    QString lowest = QStringLiteral("99999");
    QString highest = QStringLiteral("00000");
    for (int row = 0; row < rowCount; ++row) {
        const QString number = document()->numbers().entryNumberText(row);
        if (number < lowest)
            lowest = number;
        if (number > highest)
            highest = number;
    }
    chooser.setSelectionMode(initialChoice == KAVReportChoice::None ? KAVReportChoice::Current : initialChoice);
    // The zeros are removed for display only; the range is padded again after the dialog, before
    // it is compared.
    chooser.setFromNumberText(withoutLeadingZeros(lowest));
    chooser.setToNumberText(withoutLeadingZeros(highest));
    if (ovx::execDialog(&chooser) != QDialog::Accepted)
        return selection;
    // A PDF request counts only for the output purpose; for the photo album the flag stays false
    // and no file name is built.
    selection.pdf = purpose == KAVReportChooserPurpose::Output && chooser.pdfRequested;

    // The digit count of row 0 stands for all rows. With three digits an entered 7 becomes "007",
    // and the report "010" lies above it; against the bare "7" the text "010" would sort below and
    // be left out.
    const int width = rowCount > 0 ? document()->numbers().entryNumberDigitCount(0) : 0;
    const QString from = padToWidth(chooser.fromNumberText(), width);
    const QString to = padToWidth(chooser.toNumberText(), width);
    const KAVReportChoice choice = chooser.selectionMode();
    const int current = currentReportRow();
    const QString idField = QStringLiteral("id");
    const QString userIdField = QStringLiteral("user_id");
    // Ordered by the stored number; of two equal numbers the one met later comes first.
    QMultiMap<QString, int> chosen;
    for (int row = 0; row < rowCount; ++row) {
        bool take = false;
        switch (choice) {
        case KAVReportChoice::All:
            take = true;
            break;
        case KAVReportChoice::Finished:
            // A locked value of 1 marks a finished report and 0 a draft; a report with another
            // value is in neither group.
            take = reports->valueAt(row, QStringLiteral("locked")).toInt() == 1;
            break;
        case KAVReportChoice::Drafts:
            take = reports->valueAt(row, QStringLiteral("locked")).toInt() == 0;
            break;
        case KAVReportChoice::Current:
            take = row == current;
            break;
        case KAVReportChoice::NumberRange: {
            const QString number = document()->numbers().entryNumberText(row);
            // Both ends belong to the range. If the start is above the end, no report matches and
            // the result is NoneMatched.
            take = number >= from && number <= to;
            break;
        }
        case KAVReportChoice::None:
            break;
        }
        if (take)
            chosen.insert(reports->valueAt(row, QStringLiteral("number")).toString(),
                          reports->valueAt(row, idField).toInt());
    }

    // The name is built before it is known whether a report matched, so pdfFileName may be filled
    // with NoneMatched too; it is meant for use with Chosen only.
    if (selection.pdf) {
        QString &pdfFileName = selection.pdfFileName;
        const QString project = projectName();
        switch (choice) {
        case KAVReportChoice::All: {
            QString first;
            QString last;
            if (rowCount > 0) {
                // Only the first and the last row are looked at, so the name gives the true range
                // only if the model is ordered by number. Either direction will do: with "012" in
                // row 0 and "003" in the last row, the swap below gives 003 to 012. The user ids
                // are swapped along, so that each stays with its number.
                QString firstNumber = document()->numbers().entryNumberText(0);
                QString lastNumber = document()->numbers().entryNumberText(rowCount - 1);
                QString firstUser = reports->valueAt(0, userIdField).toString();
                QString lastUser = reports->valueAt(rowCount - 1, userIdField).toString();
                if (lastNumber < firstNumber) {
                    std::swap(firstNumber, lastNumber);
                    std::swap(firstUser, lastUser);
                }
                first = withAuthor(firstNumber, firstUser);
                last = withAuthor(lastNumber, lastUser);
            }
            pdfFileName = ovx::projectFileName(tr("%1 - Berichte %2-%3.pdf"), project, {first, last});
            break;
        }
        case KAVReportChoice::Finished:
            pdfFileName = ovx::projectFileName(tr("%1 - geschlossene Berichte.pdf"), project);
            break;
        case KAVReportChoice::Drafts:
            pdfFileName = ovx::projectFileName(tr("%1 - Entwürfe.pdf"), project);
            break;
        case KAVReportChoice::Current:
            // Without a current report the number stays empty; no row equals -1 then, so nothing
            // is chosen and the name is not used.
            pdfFileName = ovx::projectFileName(
                tr("%1 - Bericht %2.pdf"), project,
                {current >= 0 ? document()->numbers().entryNumberWithUserId(current) : QString()});
            break;
        case KAVReportChoice::NumberRange: {
            QString fromUser;
            QString toUser;
            // Looks up the authors of the two limits. If several reports share a number, the last
            // row with a match decides; if no report has it, the limit appears in the name without
            // an author.
            for (int row = 0; row < rowCount; ++row) {
                const QString number = document()->numbers().entryNumberText(row);
                if (number == from)
                    fromUser = reports->valueAt(row, userIdField).toString();
                if (number == to)
                    toUser = reports->valueAt(row, userIdField).toString();
            }
            pdfFileName = ovx::projectFileName(tr("%1 - Berichte %2-%3.pdf"), project,
                                               {withAuthor(from, fromUser), withAuthor(to, toUser)});
            break;
        }
        case KAVReportChoice::None:
            break;
        }
    }
    if (chosen.isEmpty()) {
        selection.result = ReportSelection::Result::NoneMatched;
        return selection;
    }
    // The map is walked in ascending key order, which gives the ids the order of the report
    // numbers.
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
        selection.entryIds.append(it.value());
    selection.result = ReportSelection::Result::Chosen;
    return selection;
}

void KAVOutputCommands::printReports()
{
    KAVPrintingService *printing = kavServices().printing;
    // A refused or failed submit ends the command before the chooser opens.
    if (!printing || !documentIsOpen() || !askForSubmit())
        return;
    const ReportSelection chosen = selectReportsForOutput(
        KAVReportChoice::Current, tr("Bitte wählen Sie hier die Bautagesberichte aus:"), KAVReportChooserPurpose::Output);
    switch (chosen.result) {
    case ReportSelection::Result::Chosen:
        // The folder and the proposed name go along only with the PDF; the viewer output gets
        // empty texts.
        if (chosen.pdf)
            printing->printReports(window(), document(), chosen.entryIds, KAVReportOutput::PdfFile, chosen.pdfFileName,
                                   diaryFolder());
        else
            printing->printReports(window(), document(), chosen.entryIds, KAVReportOutput::Viewer, QString(), QString());
        break;
    case ReportSelection::Result::NoneMatched:
        ovx::warning(window(), tr("Hinweis"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
        break;
    // Cancelling is the user's own decision and needs no message, unlike a choice that matched no
    // report.
    case ReportSelection::Result::Cancelled:
        break;
    }
}

void KAVOutputCommands::pdfCurrentReport()
{
    outputCurrentReport(KAVReportOutput::PdfFile);
}

void KAVOutputCommands::previewCurrentReport()
{
    outputCurrentReport(KAVReportOutput::Preview);
}

void KAVOutputCommands::printCurrentReport()
{
    outputCurrentReport(KAVReportOutput::Viewer);
}

void KAVOutputCommands::pdfListReport(int row)
{
    // The editor is asked to submit even if the row belongs to a different report than the one
    // being edited; if it refuses, nothing is output.
    if (!reportEditor() || !reportEditor()->actionAskForSubmit())
        return;
    if (!documentIsOpen() || !document()->models().modelEntryAll() || row < 0)
        return;
    printReportRow(row, KAVReportOutput::PdfFile);
}

void KAVOutputCommands::printListReport(int row)
{
    if (!reportEditor() || !reportEditor()->actionAskForSubmit())
        return;
    if (row < 0)
        return;
    printReportRow(row, KAVReportOutput::Viewer);
}

void KAVOutputCommands::runFontsDialog()
{
    // Printout settings of the program; nothing of the diary.
    if (KAVPrintingService *printing = kavServices().printing)
        printing->runFontsDialog(window());
}

void KAVOutputCommands::runMarginsDialog()
{
    if (KAVPrintingService *printing = kavServices().printing)
        printing->runMarginsDialog(window());
}

void KAVOutputCommands::showPhotoAlbum()
{
    KAVScriptService *scripts = kavServices().scripts;
    // The album is opened for the whole document, so no report ids are passed, unlike with the
    // upload.
    if (scripts && documentIsOpen())
        scripts->runPhotoAlbum(window(), document());
}

void KAVOutputCommands::uploadPhotoAlbum()
{
    KAVScriptService *scripts = kavServices().scripts;
    // The document may be null here, so it is tested before its models are asked for; the null
    // model then ends the method below.
    KAVAllEntryTableModel *reports = document() ? document()->models().modelEntryAll() : nullptr;
    if (!scripts || !documentIsOpen() || !reports)
        return;
    reports->fetchAll();
    const int reportCount = reports->rowCount();
    QList<int> ids;
    // A single report needs no choice. With no report at all the chooser still opens, but nothing
    // can match, so the command ends there or with the warning.
    if (reportCount == 1) {
        ids << reports->valueAt(0, QStringLiteral("id")).toInt();
    } else {
        const ReportSelection chosen = selectReportsForOutput(
            KAVReportChoice::Current,
            tr("Bitte wählen Sie hier die Bauberichte aus, deren Fotos in das Fotoalbum übernommen werden sollen."),
            KAVReportChooserPurpose::PhotoAlbum);
        switch (chosen.result) {
        // Both outcomes without ids leave the method, so the photo count below runs only for
        // reports that were really chosen.
        case ReportSelection::Result::Cancelled:
            return;
        case ReportSelection::Result::NoneMatched:
            ovx::warning(window(), tr("Fotoalbum hochladen"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
            return;
        case ReportSelection::Result::Chosen:
            ids = chosen.entryIds;
            break;
        }
    }
    int photos = 0;
    // Adds up the rows of the five photo models of each chosen report. The sum only decides
    // whether an upload makes sense; the script service receives the report ids, not the photos.
    // qAsConst keeps the loop from detaching the list.
    for (int id : qAsConst(ids)) {
        for (KAVSqlTableModel *model :
             {document()->models().modelEntryPhoto1(id), document()->models().modelEntryPhoto2(id), document()->models().modelEntryPhoto3(id),
              document()->models().modelEntryPhoto4(id), document()->models().modelEntryPhoto5(id)}) {
            if (!model)
                continue;
            // Fetched in full before counting, so that the sum does not depend on how many rows
            // were loaded before.
            model->fetchAll();
            photos += model->rowCount();
        }
    }
    if (photos == 0) {
        // The wording follows how the reports were found: the diary's only report, one chosen out
        // of several, or more than one. With five reports and one of them chosen, the second text
        // is shown.
        const QString text = reportCount == 1 ? tr("Der Bautagesbericht enthält keine Fotos!")
                             : ids.size() == 1 ? tr("Der ausgewählte Bautagesbericht enthält keine Fotos!")
                                               : tr("Die ausgewählten Bautagesberichte enthalten keine Fotos!");
        ovx::warning(window(), tr("Fotoalbum hochladen"), text);
        return;
    }
    scripts->runPhotoAlbumUpload(window(), document(), ids);
}
