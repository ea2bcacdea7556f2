// Keys of the meta table, read and written through the meta model; every setter submits at once.
#include "kavdocument.h"

#include "kavsqltablemodel.h"
#include "kavuserinput.h"

namespace {
// Treats the meta table as a key-value store held in m_modelMeta. metaRow finds a key by a linear
// search, metaValue and writeMeta build on it, and the named getters and setters add the key and
// the conversion. The file version is handled apart, by loops of its own. Without a model, reads
// give empty values and writes do nothing.
const QString KeyField = QStringLiteral("key");
const QString ValueField = QStringLiteral("value");
const QString FileVersionKey = QStringLiteral("fileversion");
const QString VelmoraDatabasePathKey = QStringLiteral("velmoraDatabasePath");
const QString MasterDataImportVersionKey = QStringLiteral("masterDataImportVersion");
const QString NoFileSizeWarningKey = QStringLiteral("NoFileSizeWarning");
const QString ImageUploadMessage1Key = QStringLiteral("ImageUploadAdvertisingMessage1Shown");
const QString ImageUploadMessage2Key = QStringLiteral("ImageUploadAdvertisingMessage2Shown");
const QString ExportedToKey = QStringLiteral("exportedTo");
const QString DateTimeFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");
const QString Shown = QStringLiteral("1");
} // namespace

int KAVDocument::metaRow(const QString &key)
{
    if (!m_modelMeta)
        return -1;
    // The model may have loaded only part of its rows; without this a key further down would seem
    // absent and writeMeta would append it a second time.
    m_modelMeta->fetchAll();
    for (int row = 0; row < m_modelMeta->rowCount(); ++row) {
        if (m_modelMeta->valueAt(row, KeyField).toString() == key)
            return row;
    }
    return -1;
}

QVariant KAVDocument::metaValue(const QString &key)
{
    const int row = metaRow(key);
    return row < 0 ? QVariant() : m_modelMeta->valueAt(row, ValueField);
}

// Updates the first row with the key or appends one if there is none, so repeated writes keep a
// single row.
void KAVDocument::writeMeta(const QString &key, const QVariant &value)
{
    if (!m_modelMeta)
        return;
    const int row = metaRow(key);
    if (row >= 0)
        m_modelMeta->setValueAt(row, ValueField, value);
    else
        m_modelMeta->appendRow({{KeyField, key}, {ValueField, value}});
    m_modelMeta->submitAllFetched();
}

// Without a matching row m_fileVersion keeps its former value, which is why open() clears the
// version text first. Among duplicate keys the last row wins.
void KAVDocument::fileVersion()
{
    if (!m_modelMeta)
        return;
    m_modelMeta->fetchAll();
    for (int row = 0; row < m_modelMeta->rowCount(); ++row) {
        if (m_modelMeta->valueAt(row, KeyField).toString() == FileVersionKey)
            m_fileVersion = m_modelMeta->valueAt(row, ValueField).toString();
    }
}

// Changes existing rows only; unlike writeMeta it adds none when the key is absent.
void KAVDocument::setFileVersion(const QString &version)
{
    if (!m_modelMeta)
        return;
    m_modelMeta->fetchAll();
    for (int row = 0; row < m_modelMeta->rowCount(); ++row) {
        if (m_modelMeta->valueAt(row, KeyField).toString() == FileVersionKey)
            m_modelMeta->setValueAt(row, ValueField, version);
    }
    m_modelMeta->submitAllFetched();
}

QString KAVDocument::velmoraDatabasePath()
{
    return metaValue(VelmoraDatabasePathKey).toString();
}

void KAVDocument::setVelmoraDatabasePath(const QString &path)
{
    // writeMeta gives no sign when the model is missing, so this test keeps the document from
    // being marked as modified with nothing written.
    if (!m_modelMeta)
        return;
    writeMeta(VelmoraDatabasePathKey, path);
    setUserInputModified(true);
}

void KAVDocument::clearVelmoraDatabasePath()
{
    const int row = metaRow(VelmoraDatabasePathKey);
    // An absent key means nothing changes, so the document is not marked as modified.
    if (row < 0)
        return;
    m_modelMeta->removeRows(row, 1);
    m_modelMeta->submitAllFetched();
    setUserInputModified(true);
}

// A missing or unreadable value gives an invalid QDateTime. The format ends at seconds, so a
// version stored at 14:07:09.250 comes back as 14:07:09.
QDateTime KAVDocument::masterDataImportVersion()
{
    return QDateTime::fromString(metaValue(MasterDataImportVersionKey).toString(), DateTimeFormat);
}

void KAVDocument::setMasterDataImportVersion(const QDateTime &version)
{
    if (!version.isValid())
        return;
    writeMeta(MasterDataImportVersionKey, version.toString(DateTimeFormat));
}

// A missing key converts to 0, and the setter's text "1" reads back as 1.
int KAVDocument::noFileSizeWarning()
{
    return metaValue(NoFileSizeWarningKey).toInt();
}

void KAVDocument::setNoFileSizeWarning()
{
    writeMeta(NoFileSizeWarningKey, Shown);
}

int KAVDocument::imageUploadAdvertisingMessage1Shown()
{
    return metaValue(ImageUploadMessage1Key).toInt();
}

void KAVDocument::setImageUploadAdvertisingMessage1Shown()
{
    writeMeta(ImageUploadMessage1Key, Shown);
}

int KAVDocument::imageUploadAdvertisingMessage2Shown()
{
    return metaValue(ImageUploadMessage2Key).toInt();
}

void KAVDocument::setImageUploadAdvertisingMessage2Shown()
{
    writeMeta(ImageUploadMessage2Key, Shown);
}

// The presence of the key decides; its value is not looked at.
bool KAVDocument::isExportedCopy()
{
    return metaRow(ExportedToKey) >= 0;
}
