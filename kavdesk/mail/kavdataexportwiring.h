#pragma once
// Hands the shell the CSV export of the report categories, the report templates and the mail dialog. Called once by main before the main
// window is built.
#include "kavdataexportservice.h"

// The mail and export library's side of the shell's data-export service.
class KAVDataExportProvider : public KAVDataExportService
{
public:
    void runDataExport(QWidget *parent, KAVDocument *document, int entryId, const QString &projectName) override;
    KAVMailView *createMailDialog(KAVMainWindow *window) override;
    void printProjectDataSheet(QWidget *window, const QString &projectName, const QString &diaryFolder) override;
    void previewProjectDataSheet(QWidget *window) override;
    void printOwnReport(QWidget *window) override;
    void openReportDesigner(QWidget *window) override;
};

// Registers KAVDataExportProvider.
void kavWireDataExport();
