// Keys of the meta table.
#include "kavdocumentmeta.h"

#include "kavdocument.h"
#include "kavdocumentmodels.h"

#include "kavsqltablemodel.h"
#include "ovxdocumentchanges.h"

namespace {
const QString KeyField = QStringLiteral("key");
const QString ValueField = QStringLiteral("value");
const QString FileVersionKey = QStringLiteral("fileversion");
const QString VelmoraDatabasePathKey = QStringLiteral("velmoraDatabasePath");
const QString MasterDataImportVersionKey = QStringLiteral("masterDataImportVersion");
const QString NoFileSizeWarningKey = QStringLiteral("NoFileSizeWarning");
const QString ImageUploadMessage1Key = QStringLiteral("ImageUploadAdvertisingMessage1Shown");
const QString ImageUploadMessage2Key = QStringLiteral("ImageUploadAdvertisingMessage2Shown");
const QString ExportedToKey = QStringLiteral("exportedTo");
// Used for both writing and parsing, so the two must stay alike. Milliseconds and time zone are
// not stored and are lost on the way through the table.
const QString DateTimeFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");
const QString Shown = QStringLiteral("1");
} // namespace

// Compares exactly, case included, and returns the first match. It also returns -1 without a meta
// model, so callers that test the row need no model check of their own.
int KAVDocumentMeta::metaRow(const QString &key)
{
    if (!metaModel())
        return -1;
    // A Qt SQL model loads rows in batches and rowCount counts only the loaded ones. Without this,
    // a key further down would seem missing and writeMeta would append it a second time.
    metaModel()->fetchAll();
    for (int row = 0; row < metaModel()->rowCount(); ++row) {
        if (metaModel()->valueAt(row, KeyField).toString() == key)
            return row;
    }
    return -1;
}

QVariant KAVDocumentMeta::metaValue(const QString &key)
{
    const int row = metaRow(key);
    // A missing key gives an invalid QVariant, which the getters turn into an empty string or 0.
    return row < 0 ? QVariant() : metaModel()->valueAt(row, ValueField);
}

bool KAVDocumentMeta::writeMeta(const QString &key, const QVariant &value)
{
    if (!metaModel())
        return false;
    // The program's own records change nothing the user would save; who writes a change of the
    // user's marks it.
    const OvxChangesKept kept(m_document.changes());
    const int row = metaRow(key);
    if (row >= 0)
        metaModel()->setValueAt(row, ValueField, value);
    else
        metaModel()->appendRow({{KeyField, key}, {ValueField, value}});
    // The meta model is set to manual submit, so the edit stays in memory until this call, which
    // also writes other edits still pending in the model.
    return metaModel()->submitAllFetched();
}

// Without a matching row m_fileVersion keeps its value, for instance one set by
// setFileVersionText. The loop runs to the end, so the last of several matching rows counts, where
// metaRow takes the first.
void KAVDocumentMeta::fileVersion()
{
    if (!metaModel())
        return;
    metaModel()->fetchAll();
    for (int row = 0; row < metaModel()->rowCount(); ++row) {
        if (metaModel()->valueAt(row, KeyField).toString() == FileVersionKey)
            m_fileVersion = metaModel()->valueAt(row, ValueField).toString();
    }
}

// Changes rows that exist and appends none, unlike writeMeta; m_fileVersion is not touched either.
void KAVDocumentMeta::setFileVersion(const QString &version)
{
    if (!metaModel())
        return;
    // Has to live until the submit below has run, so that neither the edit nor the writing alters
    // the diary's changed state.
    const OvxChangesKept kept(m_document.changes());
    metaModel()->fetchAll();
    for (int row = 0; row < metaModel()->rowCount(); ++row) {
        if (metaModel()->valueAt(row, KeyField).toString() == FileVersionKey)
            metaModel()->setValueAt(row, ValueField, version);
    }
    metaModel()->submitAllFetched();
}

QString KAVDocumentMeta::velmoraDatabasePath()
{
    return metaValue(VelmoraDatabasePathKey).toString();
}

void KAVDocumentMeta::setVelmoraDatabasePath(const QString &path)
{
    // The link to Velmora's project is the user's choice: written, it changes the diary.
    if (metaModel() && writeMeta(VelmoraDatabasePathKey, path))
        m_document.changes().mark();
}

void KAVDocumentMeta::clearVelmoraDatabasePath()
{
    // Covers a missing meta model too, since metaRow then answers -1.
    const int row = metaRow(VelmoraDatabasePathKey);
    if (row < 0)
        return;
    // The row goes entirely instead of being emptied; under manual submit the removal reaches the
    // table only with the submit that follows.
    metaModel()->removeRows(row, 1);
    metaModel()->submitAllFetched();
}

QDateTime KAVDocumentMeta::masterDataImportVersion()
{
    // A missing key gives an empty string, which parses to an invalid QDateTime.
    return QDateTime::fromString(metaValue(MasterDataImportVersionKey).toString(), DateTimeFormat);
}

void KAVDocumentMeta::setMasterDataImportVersion(const QDateTime &version)
{
    // An invalid date would turn into an empty text and overwrite the version stored before.
    if (!version.isValid())
        return;
    writeMeta(MasterDataImportVersionKey, version.toString(DateTimeFormat));
}

int KAVDocumentMeta::noFileSizeWarning()
{
    // 0 while the key is missing, 1 once setNoFileSizeWarning has stored "1".
    return metaValue(NoFileSizeWarningKey).toInt();
}

void KAVDocumentMeta::setNoFileSizeWarning()
{
    writeMeta(NoFileSizeWarningKey, Shown);
}

int KAVDocumentMeta::imageUploadAdvertisingMessage1Shown()
{
    return metaValue(ImageUploadMessage1Key).toInt();
}

void KAVDocumentMeta::setImageUploadAdvertisingMessage1Shown()
{
    writeMeta(ImageUploadMessage1Key, Shown);
}

int KAVDocumentMeta::imageUploadAdvertisingMessage2Shown()
{
    return metaValue(ImageUploadMessage2Key).toInt();
}

void KAVDocumentMeta::setImageUploadAdvertisingMessage2Shown()
{
    writeMeta(ImageUploadMessage2Key, Shown);
}

bool KAVDocumentMeta::isExportedCopy()
{
    // The presence of the key decides; its value is not read, so even an empty one counts.
    return metaRow(ExportedToKey) >= 0;
}

KAVSqlTableModel *KAVDocumentMeta::metaModel() const
{
    // Fetched on each use and not kept, because releaseModels deletes the model and a stored
    // pointer would dangle.
    return m_document.models().modelMeta();
}
