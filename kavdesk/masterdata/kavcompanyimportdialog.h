#pragma once
// First step of kavdesk's address-file import (the shared file step); "Weiter" leads to the
// column assignment into the diary's company lists.
#include "ovxaddressimportdialog.h"

class KAVDocument;

class KAVCompanyImportDialog : public OvxAddressImportDialog
{
    Q_OBJECT
public:
    KAVCompanyImportDialog(KAVDocument *document, const QString &fileName, QWidget *parent = nullptr);

protected:
    int runNextStep(const QList<QStringList> &records, int columnCount, int firstRecord) override;

private:
    KAVDocument *m_document;
};
