/*
 * Runs report templates to a printer, a PDF file or a preview window, and opens the template
 * editor. A run builds its report through reportFor, renders it with runReportToPreview and goes
 * on to the output only if hasError() stays false; otherwise showTemplateError shows the message.
 * The project data sheet first has its template located and then takes the same ways as other
 * templates. Folders the user chose are kept in QSettings and offered again next time.
 */
#include "kavreporttemplates.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "filechooser.h"
#include "kavhelpers.h"
#include "kavoutputselectdialog.h"
#include "ncrdmainwindow.h"
#include "ncreport.h"
#include "ncreportpreviewwindow.h"
#include "opener.h"
#include "ovxoutputfile.h"
#include "ovxprintsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QSettings>

#include <memory>

namespace {
QString reportsFolder(const QString &programFolder)
{
    return programFolder + QStringLiteral("/reports");
}

// The report object of one run, set to the template and the language.
std::unique_ptr<NCReport> reportFor(const QString &templatePath)
{
    // Each call makes its own object, so no error or setting carries over from one run to the
    // next.
    auto report = std::make_unique<NCReport>();
    report->setReportFile(templatePath);
    report->setCurrentLanguage(KAVReportTemplates::languageCode());
    return report;
}

void showTemplateError(const NCReport &report)
{
    ovx::critical(nullptr, KAVReportTemplates::tr("Fehler bei Berichtsvorlage"), report.lastErrorMsg(),
                  ovx::BoxButton::Ok);
}
} // namespace

QString KAVReportTemplates::languageCode()
{
    // For "de_DE" this is "de". The default locale counts, so a call of QLocale::setDefault()
    // changes the result.
    return QLocale().name().left(2);
}

QString KAVReportTemplates::locateProjectDataTemplate(QWidget *window, const QString &programFolder)
{
    QSettings settings;
    const QString folder = settings.value(QStringLiteral("Reports/stdReportDir"), reportsFolder(programFolder)).toString();
    const QString name =
        settings.value(QStringLiteral("Reports/stdProjectDataRep"), QStringLiteral("ProjectDataReport.xml")).toString();
    const QString path = QStringLiteral("%1/%2").arg(folder, name);
    // isFile() also turns down a folder of that name, which then leads to the same file choice as
    // a missing template.
    if (QFileInfo(path).isFile())
        return path;
    ovx::warning(nullptr, tr("Fehler beim Öffnen der Berichtsvorlage"),
                 tr("Konnte die Berichtsvorlage %1 nicht öffnen, bitte Berichtsdatei auswählen.")
                     .arg(QDir::toNativeSeparators(path)),
                 ovx::BoxButton::Ok);
    const QString chosen = ovx::getOpenFileName(window, tr("Berichtsvorlage auswählen"), programFolder,
                                                tr("Berichtsvorlage Dateien (*.xml)"));
    if (chosen.isEmpty())
        return QString();
    // Only the folder is stored; the name under stdProjectDataRep stays as it was.
    settings.setValue(QStringLiteral("Reports/stdReportDir"), QFileInfo(chosen).absolutePath());
    return chosen;
}

QString KAVReportTemplates::projectDataPdfFolder(const QString &diaryFolder)
{
    return QSettings()
        .value(QStringLiteral("PDFExport/stdProjectDataPDFDir"), ovx::pdfDefaultFolder(diaryFolder))
        .toString();
}

QString KAVReportTemplates::projectDataPdfName(const QString &folder, const QString &projectName)
{
    return folder + QLatin1Char('/') +
           ovx::projectFileName(QStringLiteral("%1 - %2"), projectName, {tr(" Projektdatenblatt.pdf")});
}

void KAVReportTemplates::printProjectDataSheet(QWidget *window, const QString &programFolder,
                                               const QString &projectName, const QString &diaryFolder)
{
    KAVOutputSelectDialog choice(QIcon(QStringLiteral(":/KAVMainWindow/Resources/2 Drucken/04-drucken-projektdaten.ico")),
                                 false, window);
    // The output is asked for first, so after a cancel here the question for a missing template
    // does not come up.
    if (ovx::execDialog(&choice) != QDialog::Accepted)
        return;
    const QString templatePath = locateProjectDataTemplate(window, programFolder);
    if (templatePath.isEmpty())
        return;
    // Choice 0 is the printer; any other value leads to the PDF file.
    if (choice.outputChoice == 0) {
        printReportTemplate(templatePath, tr("Projektdatenblatt"));
        return;
    }
    QString fileName = projectDataPdfName(projectDataPdfFolder(diaryFolder), projectName);
    // runReportToPdf replaces fileName with the written path only on success. If the proposal lay
    // in "/diary" and the user saved to "/out/sheet.pdf", "/out" is stored; after a cancel or an
    // error the stored folder stays.
    if (runReportToPdf(templatePath, fileName))
        QSettings().setValue(QStringLiteral("PDFExport/stdProjectDataPDFDir"), QFileInfo(fileName).absolutePath());
}

NCReportPreviewWindow *KAVReportTemplates::previewProjectDataSheet(QWidget *window, const QString &programFolder)
{
    const QString templatePath = locateProjectDataTemplate(window, programFolder);
    return templatePath.isEmpty() ? nullptr : previewReportTemplate(templatePath, tr("Projektdatenblatt"));
}

void KAVReportTemplates::printOwnTemplate(QWidget *window, const QString &programFolder)
{
    QSettings settings;
    const QString folder =
        settings.value(QStringLiteral("Reports/userReportDir"), reportsFolder(programFolder)).toString();
    const QString chosen = ovx::getOpenFileName(window, tr("Berichtsvorlage auswählen"), folder,
                                                tr("Berichtsvorlage Dateien (*.xml)"));
    if (chosen.isEmpty())
        return;
    // Stored before printing, so the folder is kept even if the template then fails.
    settings.setValue(QStringLiteral("Reports/userReportDir"), QFileInfo(chosen).absolutePath());
    printReportTemplate(chosen);
}

NCRDMainWindow *KAVReportTemplates::openDesigner(QWidget *window, const QString &programFolder)
{
    auto *report = new NCReport(window);
    // The editor has no parent and deletes itself when closed, so the returned pointer is valid
    // only until then.
    auto *designer = new NCRDMainWindow(nullptr);
    designer->setReport(report);
    designer->setTemplateFolder(
        QSettings().value(QStringLiteral("Reports/userReportDir"), reportsFolder(programFolder)).toString());
    designer->setWindowTitle(tr("Ostrand - Berichtseditor"));
    designer->setAttribute(Qt::WA_DeleteOnClose);
    // The report object goes with its editor rather than piling up under the window.
    QObject::connect(designer, &QObject::destroyed, report, &QObject::deleteLater);
    designer->show();
    return designer;
}

bool KAVReportTemplates::runReportToPdf(const QString &templatePath, QString &fileName)
{
    if (templatePath.isEmpty())
        return false;
    const std::unique_ptr<NCReport> report = reportFor(templatePath);
    // The template is run before the file name is asked for, so an error in it is reported without
    // the user having to choose a file first.
    report->runReportToPreview();
    if (report->hasError()) {
        showTemplateError(*report);
        return false;
    }
    // The answer goes into a local variable, so that fileName keeps the proposal if the user
    // cancels or the writing fails.
    QString path = ovx::askPdfFileName(nullptr, tr("Speichern als PDF-Dokument"), fileName, tr("Pdf files (*.pdf)"));
    if (path.isEmpty())
        return false;
    path = ovx::withPdfSuffix(path);
    if (!report->runReportToPDF(path)) {
        ovx::critical(nullptr, tr("Dateifehler"), report->lastErrorMsg(), ovx::BoxButton::Ok);
        return false;
    }
    ovx::Opener::instance()->openFile(path);
    fileName = path;
    return true;
}

void KAVReportTemplates::printReportTemplate(const QString &templatePath, const QString &documentName)
{
    const std::unique_ptr<NCReport> report = reportFor(templatePath);
    report->setDocumentName(documentName);
    report->runReportToPreview();
    if (report->hasError()) {
        showTemplateError(*report);
        return;
    }
    report->setPrintResolution(300);
    // Both conditions count: a run that returns false without setting an error ends without a
    // message.
    if (!report->runReportToPrinter(1, true, nullptr) && report->hasError())
        ovx::critical(nullptr, tr("Fehler beim Drucken"), report->lastErrorMsg(), ovx::BoxButton::Ok);
}

NCReportPreviewWindow *KAVReportTemplates::previewReportTemplate(const QString &templatePath,
                                                                 const QString &documentName)
{
    // Until the window takes over, the unique_ptr owns the report, so the early return on an error
    // frees it.
    std::unique_ptr<NCReport> report = reportFor(templatePath);
    report->setDocumentName(documentName);
    report->setPrintResolution(300);
    report->runReportToPreview();
    if (report->hasError()) {
        showTemplateError(*report);
        return nullptr;
    }
    auto *window = new NCReportPreviewWindow(nullptr);
    window->setWindowTitle(tr("Bericht erstellen"));
    window->setOutput(report->output());
    window->setReport(report.get());
    // The report lives as long as the window that prints it.
    report.release()->setParent(window);
    // Modality takes effect when a window is shown, so it must be set before show(). That call
    // returns at once: the caller gets the window while it is open, and closing it deletes window
    // and report together.
    window->setWindowModality(Qt::ApplicationModal);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}
