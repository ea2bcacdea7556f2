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

// Static and given its connection, so a project file can be checked without a WOXProjectMeta
// object.
QString WOXProjectMeta::checkIntegrity(QSqlDatabase db)
{
    return OvxDocStore::integrityCheck(db);
}

bool WOXProjectMeta::isNewerVersion(const QString &version)
{
    return OvxDocumentLifecycle::isNewerVersion(version, WOXProject::FileVersion);
}

// Writes the version into the row or rows whose key is fileversion. Without a meta model nothing
// happens, and a table that has no such row gets none, unlike in setAutomaticImport.
void WOXProjectMeta::setFileVersion(const QString &version)
{
    WOXSqlTableModel *metaModel = m_project.models().metaModel();
    if (!metaModel)
        return;
    // An SQL model loads a large table in blocks, so rowCount covers the whole table only once all
    // rows are fetched.
    fetchAllRows(metaModel);
    for (int row = 0; row < metaModel->rowCount(); ++row)
        if (metaModel->fieldData(row, KeyField).toString() == FileVersionKey)
            metaModel->setFieldData(row, ValueField, version);
    metaModel->submitChanges(false);
}

// Compares the number with storedValue, so reading and writing share one mapping: 1 gives
// NewRecords, 2 gives Updates. Anything else gives Off, such as 0, 7 or a text that toInt turns
// into 0.
WOXAutomaticImport WOXProjectMeta::automaticImport()
{
    WOXSqlTableModel *metaModel = m_project.models().metaModel();
    if (!metaModel)
        return WOXAutomaticImport::Off;
    fetchAllRows(metaModel);
    for (int row = 0; row < metaModel->rowCount(); ++row) {
        if (metaModel->fieldData(row, KeyField).toString() == ImportModeKey) {
            const int stored = metaModel->fieldData(row, ValueField).toInt();
            if (stored == storedValue(WOXAutomaticImport::NewRecords))
                return WOXAutomaticImport::NewRecords;
            if (stored == storedValue(WOXAutomaticImport::Updates))
                return WOXAutomaticImport::Updates;
            return WOXAutomaticImport::Off;
        }
    }
    return WOXAutomaticImport::Off;
}

int WOXProjectMeta::storedValue(WOXAutomaticImport import)
{
    switch (import) {
    case WOXAutomaticImport::NewRecords:
        return 1;
    case WOXAutomaticImport::Updates:
        return 2;
    case WOXAutomaticImport::Off:
        break;
    }
    return 0;
}

// Changes the first row with the key and returns, so the append at the end runs only when no row
// has it. The number goes in as text, like the column.
void WOXProjectMeta::setAutomaticImport(WOXAutomaticImport import)
{
    const int mode = storedValue(import);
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
