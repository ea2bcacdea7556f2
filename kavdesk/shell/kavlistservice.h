#pragma once
// The list printouts as the shell and the report form use them: the list dialog of a list kind,
// the company list and the empty report form. Implemented by the list printouts
// (kavlistswiring.h).
#include <QString>

class KAVDocument;
class QWidget;

// The list printouts; the numbers are the list dialog's kinds, whose choices the settings keep.
enum class KAVListKind {
    Defects = 0,
    Obstructions = 1,
    Delays = 2,
    Directives = 3,
    AuxiliaryServices = 4,
    Materials = 5,
    Measures = 6,
    Deliveries = 7,
    TimeRecording = 8,
    Equipment = 9
};

class KAVListService
{
public:
    virtual ~KAVListService();
    // The list printout dialog of a list kind starting from a report, run modally; the project
    // name begins the proposed file name.
    virtual void runListPrintout(QWidget *parent, KAVDocument *document, int entryId, KAVListKind listKind,
                                 const QString &projectName) = 0;
    // The company list (persons and firms, as one list or two separated by a page break) to the
    // printer or into a PDF file proposed under the name in the folder.
    virtual void printCompanyList(QWidget *parent, KAVDocument *document, bool separateLists, bool pdf,
                                  const QString &pdfName, const QString &folder) = 0;
    // The empty report form on the printer (its page frame from the document's project row).
    virtual void printEmptyForm(QWidget *parent, KAVDocument *document) = 0;
};
