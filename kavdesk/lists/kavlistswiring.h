#pragma once
// Connects the list printouts to the shell: the list dialog of the main window's list commands
// and of the report form's list buttons, the company list and the empty report form. Called
// once by main before the main window is built.
#include "kavlistservice.h"

// The list printouts' side of the shell's list service.
class KAVListPrintoutProvider : public KAVListService
{
public:
    void runListPrintout(QWidget *parent, KAVDocument *document, int entryId, KAVListKind listKind,
                         const QString &projectName) override;
    void printCompanyList(QWidget *parent, KAVDocument *document, bool separateLists, bool pdf, const QString &pdfName,
                          const QString &folder) override;
    void printEmptyForm(QWidget *parent, KAVDocument *document) override;
};

// Registers KAVListPrintoutProvider.
void kavWireLists();
