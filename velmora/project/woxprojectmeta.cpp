// The meta values of the project and the checks of a project file.
#include "woxprojectmeta.h"

#include "ovxdocstore.h"
#include "ovxdocumentlifecycle.h"
#include "woxproject.h"
#include "woxprojectmodels.h"
#include "woxsqltablemodel.h"

namespace {
const QString KeyField = QStringLiteral("key");
const QString ValueField = QStringLiteral("value");
const QString FileVersionKey = QStringLiteral("fileversion");
const QString ImportModeKey = QStringLiteral("automaticImportMode");
} // namespace

QString WOXProjectMeta::checkIntegrity(QSqlDatabase db)
{
    return OvxDocStore::integrityCheck(db);
}

bool WOXProjectMeta::isNewerVersion(const QString &version)
{
    return OvxDocumentLifecycle::isNewerVersion(version, WOXProject::FileVersion);
}

void WOXProjectMeta::setFileVersion(const QString &version)
{
    WOXSqlTableModel *metaModel = m_project.models().metaModel();
    if (!metaModel)
        return;
    fetchAllRows(metaModel);
    for (int row = 0; row < metaModel->rowCount(); ++row)
        if (metaModel->fieldData(row, KeyField).toString() == FileVersionKey)
            metaModel->setFieldData(row, ValueField, version);
    metaModel->submitChanges(false);
}

int WOXProjectMeta::automaticImportMode()
{
    WOXSqlTableModel *metaModel = m_project.models().metaModel();
    if (!metaModel)
        return -1;
    fetchAllRows(metaModel);
    for (int row = 0; row < metaModel->rowCount(); ++row)
        if (metaModel->fieldData(row, KeyField).toString() == ImportModeKey)
            return metaModel->fieldData(row, ValueField).toInt();
    return -1;
}

void WOXProjectMeta::setAutomaticImportMode(int mode)
{
    WOXSqlTableModel *metaModel = m_project.models().metaModel();
    if (!metaModel)
        return;
    fetchAllRows(metaModel);
    for (int row = 0; row < metaModel->rowCount(); ++row) {
        if (metaModel->fieldData(row, KeyField).toString() == ImportModeKey) {
            metaModel->setFieldData(row, ValueField, QString::number(mode));
            metaModel->submitChanges(false);
            return;
        }
    }
    metaModel->appendRecord({{KeyField, ImportModeKey}, {ValueField, QString::number(mode)}});
    metaModel->submitChanges(false);
}
