#pragma once
// First step of Velmora's address-file import (the shared file step); "&Weiter" leads to the
// field assignment, which appends the addresses to the project's company list.
#include "ovxaddressimportdialog.h"

class WOXProject;

class WOXCompanyImportDialog : public OvxAddressImportDialog
{
    Q_OBJECT
public:
    WOXCompanyImportDialog(WOXProject *project, const QString &filePath, QWidget *parent = nullptr);

protected:
    int runNextStep(const QList<QStringList> &records, int columnCount, int firstRecord) override;

private:
    WOXProject *m_project;
};
