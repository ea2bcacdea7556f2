/*
 * Puts the list printouts behind the shell's list service. The provider first makes the calling
 * window the parent of the printouts' messages, then runs a dialog or printout. Each of these
 * lives on the stack and is gone when the call returns.
 */
#include "kavlistswiring.h"

#include "covxmangellistedialog.h"
#include "covxcompanylistprintout.h"
#include "covxprintout.h"
#include "covxprintoutformblatt.h"
#include "dialogrunner.h"
#include "kavdocument.h"
#include "kavservices.h"

void KAVListPrintoutProvider::runListPrintout(QWidget *parent, KAVDocument *document, int entryId,
                                              KAVListKind listKind, const QString &projectName)
{
    COvxPrintout::setMessageParent(parent);
    COvxMangelListeDialog dialog(parent, entryId, int(listKind), document);
    dialog.projectName = projectName;
    ovx::execDialog(&dialog);
}

void KAVListPrintoutProvider::printCompanyList(QWidget *parent, KAVDocument *document, bool separateLists, bool pdf,
                                               const QString &pdfName, const QString &folder)
{
    COvxPrintout::setMessageParent(parent);
    COvxPrintFirmList printout(parent, document->connection());
    printout.print(separateLists, pdf, pdfName, folder);
}

void KAVListPrintoutProvider::printEmptyForm(QWidget *parent, KAVDocument *document)
{
    COvxPrintout::setMessageParent(parent);
    COvxPrintoutFormblatt printout(parent, document->connection());
    printout.print(ovx::PrintOutput::Printer);
}

void kavWireLists()
{
    // Static because the service table keeps only its address; an ordinary local would be gone as
    // soon as this function returned.
    static KAVListPrintoutProvider provider;
    kavServices().lists = &provider;
}
