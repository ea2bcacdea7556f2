#pragma once
// Connects the daily report printout to the shell: the print configuration dialogs, the
// print-preview dock and the output of reports. Called once by main before the main window
// is built.
#include "kavprintingservice.h"

// The printout's side of the shell's printing service.
class KAVPrintoutProvider : public KAVPrintingService
{
public:
    void runFontsDialog(QWidget *parent) override;
    void runMarginsDialog(QWidget *parent) override;
    KAVPrintPreviewView *createPreview(QWidget *parent) override;
    void printReports(QWidget *parent, KAVDocument *document, const QList<int> &entryIds, KAVReportOutput output,
                      const QString &fileName, const QString &folder) override;
    void runPrintTexts(QWidget *parent) override;
    KAVLogoFolder &logoFolder() override;
};

// Also registers KAVPrintoutProvider.
void kavWirePrintout();
