/*
 * Dresses the shared file step with kavdesk's icons and continues it with the column assignment
 * for the document's company lists.
 */
#include "kavcompanyimportdialog.h"

#include "dialogrunner.h"
#include "kavcompanyimportselectdialog.h"

#include <QPushButton>

KAVCompanyImportDialog::KAVCompanyImportDialog(KAVDocument *document, const QString &fileName, QWidget *parent)
    : OvxAddressImportDialog(fileName, parent)
    , m_document(document)
{
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/4 Stammdaten/04-stammdaten-firmenimport-ex.ico")));
    // The cast is unchecked: the shared form must hold push buttons under both names.
    static_cast<QPushButton *>(formWidget("pbNext"))->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png")));
    static_cast<QPushButton *>(formWidget("pbCancel"))
        ->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")));
}

// Runs the assignment modally on top of this step and hands its dialog result back to the base
// class.
int KAVCompanyImportDialog::runNextStep(const QList<QStringList> &records, int columnCount, int firstRecord)
{
    KAVCompanyImportSelectDialog step(m_document, records, columnCount, firstRecord, this);
    return ovx::execDialog(&step);
}
