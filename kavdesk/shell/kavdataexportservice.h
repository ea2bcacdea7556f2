#pragma once
// The data export, the report templates and the mail dialog as the shell uses them.
// Implemented by the mail and export library (kavdataexportwiring.h).
#include <QDialog>
#include <QString>

class KAVDocument;
class KAVMainWindow;

// The mail dialog; the window keeps one and sends a report through it.
class KAVMailView : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;
    virtual void slotDocumentOpened(KAVDocument *document) = 0;
    virtual void slotDocumentClosed(KAVDocument *document) = 0;
    // The report the next exec sends.
    virtual void setEntryId(int entryId) = 0;
};

class KAVDataExportService
{
public:
    virtual ~KAVDataExportService();
    // The CSV export of the report categories ("Tabellen exportieren") starting from a report,
    // run modally; the project name begins the proposed file name.
    virtual void runDataExport(QWidget *parent, KAVDocument *document, int entryId, const QString &projectName) = 0;
    // The mail dialog, built once with the window as parent.
    virtual KAVMailView *createMailDialog(KAVMainWindow *window) = 0;
    // The report templates: the project data sheet on the printer or in a PDF file after the
    // output choice, the sheet in a preview window, a template of the user's choice on the
    // printer, and the template editor.
    virtual void printProjectDataSheet(QWidget *window, const QString &projectName, const QString &diaryFolder) = 0;
    virtual void previewProjectDataSheet(QWidget *window) = 0;
    virtual void printOwnReport(QWidget *window) = 0;
    virtual void openReportDesigner(QWidget *window) = 0;
};
