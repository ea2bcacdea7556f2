#pragma once
// kavdesk's side of the report kit: where the project data sheet's template is looked for
// (settings group Reports, "ProjectDataReport.xml" in the folder "reports" beside the program),
// the sheet on the printer, in a PDF file or in a preview window, any template run the same
// ways, and the template editor. Templates read the open diary through its connection OVXDOC.
#include <QCoreApplication>
#include <QString>

class NCRDMainWindow;
class NCReportPreviewWindow;
class QWidget;

class KAVReportTemplates
{
    Q_DECLARE_TR_FUNCTIONS(KAVReportTemplates)
public:
    // The language code of the templates: the first two letters of the default locale's name.
    static QString languageCode();
    // The project data sheet's template: the stored folder and name, else one the user picks
    // (its folder is then stored); empty when the user cancels.
    static QString locateProjectDataTemplate(QWidget *window, const QString &programFolder);
    // The folder proposed for the sheet's PDF: the stored one, else the diary's folder, else the
    // documents or home folder.
    static QString projectDataPdfFolder(const QString &diaryFolder);
    // The proposed PDF path: folder, "/", project name, " - " and " Projektdatenblatt.pdf".
    static QString projectDataPdfName(const QString &folder, const QString &projectName);

    // "Projektdatenblatt": the output choice, then the sheet on the printer or in a PDF file.
    static void printProjectDataSheet(QWidget *window, const QString &programFolder, const QString &projectName,
                                      const QString &diaryFolder);
    // The sheet in a preview window (null when it did not open).
    static NCReportPreviewWindow *previewProjectDataSheet(QWidget *window, const QString &programFolder);
    // "Eigene Berichte...": a template the user picks (starting in the folder of the last pick,
    // whose folder is then kept) on a printer chosen in the print dialog.
    static void printOwnTemplate(QWidget *window, const QString &programFolder);
    // The template editor, titled "Ostrand - Berichtseditor"; it starts in the user's template
    // folder.
    static NCRDMainWindow *openDesigner(QWidget *window, const QString &programFolder);

    // A template into a PDF file asked for from the proposed fileName; true when it was
    // written (fileName then its path, and the file is opened).
    static bool runReportToPdf(const QString &templatePath, QString &fileName);
    // A template on a printer chosen in the print dialog; documentName names the document
    // there (else the template's name).
    static void printReportTemplate(const QString &templatePath, const QString &documentName = QString());
    // A template in a preview window of its own, application-modal, deleted when closed; null
    // when the template failed.
    static NCReportPreviewWindow *previewReportTemplate(const QString &templatePath,
                                                        const QString &documentName = QString());
};
