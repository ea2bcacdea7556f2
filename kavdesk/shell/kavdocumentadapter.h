#pragma once
// The main window's two doors to the one KAVDocument: the lifecycle its decisions use (create,
// open, save, close and the state they read) and the shell the document calls back (recent
// files, the synchronisation list, the pause of a notice). Made by the document service
// (KAVDesktopDocuments); the window owns it.
#include "kavdocumentlifecycle.h"
#include "kavdocumentshell.h"

class KAVDocument;
class KAVMainWindow;

class KAVDocumentAdapter : public KAVDocumentLifecycle, public KAVDocumentShell
{
public:
    // Sets itself as the document's shell; the window may be null (no window to call back).
    KAVDocumentAdapter(KAVDocument *document, KAVMainWindow *window);
    ~KAVDocumentAdapter() override;
    KAVDocumentAdapter(const KAVDocumentAdapter &) = delete;
    KAVDocumentAdapter &operator=(const KAVDocumentAdapter &) = delete;

    // KAVDocumentLifecycle; the report editor's synchronisation button follows: hidden after a
    // create that asks so, shown after an open when the diary is synchronised automatically.
    bool create(bool hideSyncButton) override;
    bool open(const QString &path, bool *errorToReport) override;
    ovx::SaveResult save(const QString &path) override;
    bool close() override;
    bool closeKeepingWorkingCopy() override;
    bool saveFailed() const override;
    bool isValid() const override;
    bool isNew() const override;
    bool isSampleDocument() const override;
    QString filepath() const override;
    QString diaryName() const override;
    OvxDocumentChanges &changes() override;
    bool isStructureExtended() const override;
    bool isEarlierVersion() const override;
    void setEarlierVersion(bool earlier) override;
    bool masterDataChanged() const override;
    void setMasterDataChanged(bool changed) override;
    bool companyOrderChanged() const override;
    bool reportsClosed() const override;
    bool noFileSizeWarning() const override;
    void setNoFileSizeWarning() override;
    bool isExportedCopy() const override;
    void refreshReportNumbers() override;

    // KAVDocumentShell
    int defectPhotoEntryId() const override;
    bool isSyncFile(const QString &path) const override;
    void removeRecentFile(const QString &path) override;
    // The window's "Datenbank bereinigen", offered by the save after many deletions.
    bool canCompactDatabase() const override;
    void compactDatabase(bool saveAfterwards) override;

private:
    // The report editor's synchronisation button, when the window has a report editor.
    void setSynchButtonVisible(bool visible);

    KAVDocument *m_document;
    KAVMainWindow *m_window;
};
