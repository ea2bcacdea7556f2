#pragma once
// Opening's schema upgrade of the working copy (kavschemaupgrade.h has the rules) and its data
// repairs (kavdatarepair.h), with the marks they leave for opening's and saving's messages.
#include <QCoreApplication>
#include <QHash>
#include <QString>

class KAVDocument;

class KAVDocumentUpgrade
{
    Q_DECLARE_TR_FUNCTIONS(KAVDocumentUpgrade)

public:
    explicit KAVDocumentUpgrade(KAVDocument &document)
        : m_document(document)
    {
    }
    KAVDocumentUpgrade(const KAVDocumentUpgrade &) = delete;
    KAVDocumentUpgrade &operator=(const KAVDocumentUpgrade &) = delete;

    // The schema map of the document's connection and the columns of one CREATE TABLE text.
    QHash<QString, QHash<QString, QString>> tableSchemas() const;
    static QHash<QString, QString> tableColumns(const QString &createStatement);
    // Opening's schema step on the working copy, with the map opening read for its table check
    // and the diary's path (for the choice of the structure message). All steps run in one
    // transaction; false after a failure, which is rolled back (a failed statement shows "SQL
    // Error"; a missing table shows nothing of its own) with the wait cursor off.
    bool upgradeSchema(const QString &filePath, const QHash<QString, QHash<QString, QString>> &schemas);
    bool isUpgraded() const { return m_upgraded; }
    // Cleared by a caller that saves in the current format without the save's own question.
    void setUpgraded(bool upgraded) { m_upgraded = upgraded; }
    bool defectLinkAdded() const { return m_defectLinkAdded; }
    // The structure was extended (its message shown); cleared by opening and by a save.
    bool isStructureExtended() const { return m_structureExtended; }
    void clearStructureExtended() { m_structureExtended = false; }
    // Opening shows its "older version" message at its end only when this is true.
    bool olderVersionNoticeDue() const { return m_upgraded && !m_structureMessageShown; }

    // Set when the master models are set up at open: the diary records that its checks ran
    // and nothing they read changed since (the tidying and the repairs are skipped), and
    // whether the tidying of the report rows ran to its end.
    void setChecksRecorded(bool recorded) { m_checksRecorded = recorded; }
    bool checksRecorded() const { return m_checksRecorded; }
    void setEntryRowsTidied(bool tidied) { m_entryRowsTidied = tidied; }
    // Opening's data repairs, after the master models and the file version are read, in one
    // transaction. False after a failure (rolled back, "SQL Error").
    bool repairData();

private:
    KAVDocument &m_document;
    bool m_upgraded = false;
    bool m_defectLinkAdded = false;
    bool m_checksRecorded = false;
    bool m_entryRowsTidied = false;
    bool m_structureMessageShown = false;
    bool m_structureExtended = false;
};
