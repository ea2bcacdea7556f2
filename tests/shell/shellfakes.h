#pragma once
// Stand-ins for the document store, the cloud synchronisation and the window, recording what
// the document decisions ask of them.
#include "kavcloudsync.h"
#include "kavdocumentcontroller.h"
#include "kavdocumentlifecycle.h"
#include "ovxdocumentchanges.h"
#include "recordinguserport.h"
#include "windowport.h"

#include <QSet>
#include <QStringList>

#include <memory>

namespace shelltest {

// A diary in memory: create, open, save and close succeed or fail as set.
class FakeLifecycle : public KAVDocumentLifecycle
{
public:
    bool create(bool hideSyncButton) override;
    bool open(const QString &path, bool *errorToReport) override;
    ovx::SaveResult save(const QString &path) override;
    bool close() override;
    bool isValid() const override { return valid; }
    bool isNew() const override { return path.isEmpty(); }
    bool isSampleDocument() const override { return sample; }
    QString filepath() const override { return path; }
    QString diaryName() const override { return name; }
    OvxDocumentChanges &changes() override { return *changedState; }
    bool isStructureExtended() const override { return structureExtended; }
    bool masterDataChanged() const override { return masterData; }
    void setMasterDataChanged(bool changed) override { masterData = changed; }
    bool companyOrderChanged() const override { return companyOrder; }
    bool reportsClosed() const override { return reportsClosedFlag; }
    bool noFileSizeWarning() const override { return noSizeWarning; }
    void setNoFileSizeWarning() override;
    bool isExportedCopy() const override { return exportedCopy; }
    void refreshReportNumbers() override { calls << QStringLiteral("refresh"); }

    // Makes an open diary at path (empty: untitled).
    void openAt(const QString &filePath);
    // The calls without the report-number refreshes.
    QStringList operations() const;

    bool valid = false;
    bool sample = false;
    QString path;
    QString name;
    bool createResult = true;
    bool openResult = true;
    bool openErrorToReport = true;
    bool closeResult = true;
    ovx::SaveResult saveResult = ovx::SaveResult::Saved;
    bool structureExtended = false;
    bool masterData = false;
    bool companyOrder = false;
    bool reportsClosedFlag = false;
    bool noSizeWarning = false;
    bool exportedCopy = false;
    // Cleared by create and a save, as the diary's; a fresh fake gets a fresh one.
    std::shared_ptr<OvxDocumentChanges> changedState = std::make_shared<OvxDocumentChanges>();
    QStringList calls;
};

// A synchronisation whose lists, folder and results are set by the test.
class FakeCloudSync : public KAVCloudSync
{
public:
    bool isAvailable() const override { return true; }
    QStringList syncFiles() const override { return synced; }
    QStringList manualSyncFiles() const override { return manual; }
    bool isSyncFile(const QString &path) const override { return synced.contains(path); }
    bool isManualSyncFile(const QString &path) const override { return manual.contains(path); }
    void removeSyncFile(const QString &path) override { calls << QStringLiteral("removeSyncFile:") + path; }
    void removeMissingManualSyncFiles() override {}
    QString cloudFolder(bool quiet) override;
    KAVSyncResult syncOneFile(const QString &path, const QString &) override;
    QDateTime lastSyncTime(const QString &) const override { return lastSync; }
    QString cloudBackupName(const QString &folder, const QString &fileName) override;
    KAVCopyUpResult copyLocalFileToCloud(const QString &localPath, const QString &cloudPath) override;
    KAVCopyDownResult copyCloudFileToLocal(const QString &cloudPath, const QString &localPath, QString *backupName) override;
    void syncCompleterTexts() override { calls << QStringLiteral("syncCompleterTexts"); }
    QStringList pendingExchangeFiles(const QString &, const QString &) override { return pending; }
    bool importAllExchangeFiles(const QString &, const QStringList &files) override;
    bool buildMasterDataFile(QSqlDatabase database) override;
    QStringList filesNeedingSync() override { return needingSync; }
    void syncAllFiles() override { calls << QStringLiteral("syncAllFiles"); }

    QStringList synced;
    QStringList manual;
    // Answers of cloudFolder in turn; the last one repeats.
    QStringList folders;
    KAVSyncResult syncResult = KAVSyncResult::InSync;
    QDateTime lastSync;
    QString backupName;
    KAVCopyUpResult copyUpResult = KAVCopyUpResult::Copied;
    KAVCopyDownResult copyDownResult = KAVCopyDownResult::Copied;
    QString copyDownBackup;
    QStringList pending;
    bool masterDataIn = false;
    bool buildResult = true;
    QStringList needingSync;
    QStringList calls;
    // Number of boxes the port had recorded when the cloud copy came down (-1: no port given).
    const ovxtest::RecordingUserPort *boxes = nullptr;
    int boxesAtCopyDown = -1;
};

// The window side: dialogs answer from fields, everything else is recorded.
class FakeHost : public KAVDocumentControllerHost
{
public:
    QWidget *dialogParent() override { return nullptr; }
    // The boxes go to the port the test installed.
    ovx::UserPort &userPort() override { return port; }
    QString askOpenFileName(const QString &caption, const QString &filter, ovx::FolderPurpose purpose) override;
    QString askSaveFileName(const QString &caption, const QString &name, const QString &filter,
                            ovx::FolderPurpose purpose) override;
    KAVFileSizeAnswer showFileSizeNotice(const QString &text) override;
    bool askForSubmit() override
    {
        calls << QStringLiteral("submit");
        return submits;
    }
    void showFirstReport() override { calls << QStringLiteral("first"); }
    void storeReportView() override { calls << QStringLiteral("store"); }
    void restoreReportView() override { calls << QStringLiteral("restore"); }
    void setCloudSyncState(bool synchronised) override { calls << QStringLiteral("cloudState:%1").arg(synchronised); }
    void addRecentFile(const QString &path) override { calls << QStringLiteral("recent:") + path; }
    void documentStateChanged() override {}
    void askMasterDataExport(bool companyOrderChanged, bool reportsClosed) override
    {
        calls << QStringLiteral("askMasterDataExport:%1,%2").arg(companyOrderChanged).arg(reportsClosed);
    }
    void exportMasterData() override { calls << QStringLiteral("exportMasterData"); }

    QString openAnswer;
    QString saveAnswer;
    // What askForSubmit answers: false when the report could not be written.
    bool submits = true;
    KAVFileSizeAnswer sizeAnswer;
    QStringList calls;
    QStringList sizeNotices;
    ovx::WindowPort port;
};

} // namespace shelltest
