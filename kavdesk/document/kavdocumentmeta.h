#pragma once
// The keys of a diary's meta table, read and written through the meta model of the document's
// models; every setter submits at once. Without the meta model the getters answer empty and the
// setters do nothing.
#include <QDateTime>
#include <QString>
#include <QVariant>

class KAVDocument;
class KAVSqlTableModel;

class KAVDocumentMeta
{
public:
    explicit KAVDocumentMeta(KAVDocument &document)
        : m_document(document)
    {
    }
    KAVDocumentMeta(const KAVDocumentMeta &) = delete;
    KAVDocumentMeta &operator=(const KAVDocumentMeta &) = delete;

    // Reads the file version ("fileversion") into fileVersionText.
    void fileVersion();
    QString fileVersionText() const { return m_fileVersion; }
    // The version the document holds for the diary, without writing it (create, open).
    void setFileVersionText(const QString &version) { m_fileVersion = version; }
    void setFileVersion(const QString &version);
    // The path of the Velmora project linked to the diary; a change written changes the diary.
    QString velmoraDatabasePath();
    void setVelmoraDatabasePath(const QString &path);
    void clearVelmoraDatabasePath();
    QDateTime masterDataImportVersion();
    void setMasterDataImportVersion(const QDateTime &version);
    int noFileSizeWarning();
    void setNoFileSizeWarning();
    int imageUploadAdvertisingMessage1Shown();
    void setImageUploadAdvertisingMessage1Shown();
    int imageUploadAdvertisingMessage2Shown();
    void setImageUploadAdvertisingMessage2Shown();
    bool isExportedCopy();

private:
    KAVSqlTableModel *metaModel() const;
    // Row of a meta key, -1 when missing; the meta model is fetched first.
    int metaRow(const QString &key);
    QVariant metaValue(const QString &key);
    // Writes the key's value (appending the row when missing) and submits the meta model; the
    // diary's changed state stays as it was. False when it was not written.
    bool writeMeta(const QString &key, const QVariant &value);

    KAVDocument &m_document;
    QString m_fileVersion;
};
