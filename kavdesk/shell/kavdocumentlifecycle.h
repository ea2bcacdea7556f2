#pragma once
// What the main window does with the one diary: create, open, save and close it and read the
// state its decisions depend on. The main window talks to the document only through this
// interface; an adapter over KAVDocument implements it, tests implement it with a fake.
#include <QString>

#include "ovxdocumentresult.h"

class OvxDocumentChanges;

class KAVDocumentLifecycle
{
public:
    virtual ~KAVDocumentLifecycle();

    // A new untitled diary, opened and unchanged. hideSyncButton hides the report editor's
    // synchronisation button.
    virtual bool create(bool hideSyncButton) = 0;
    // Opens a diary file. *errorToReport is true when a failure was not told to the user yet.
    virtual bool open(const QString &path, bool *errorToReport) = 0;
    // Saves to path (empty: the current file). Saved leaves the diary unchanged; Cancelled: not
    // saved after telling the user why; Failed: after the document's own message.
    virtual ovx::SaveResult save(const QString &path) = 0;
    // Drops the working copy and the lock file; false when closing failed.
    virtual bool close() = 0;
    // Closes a diary that has a file, keeping its working copy and lock file for the next open to
    // recover the unsaved work; false when that is not possible (a new diary) or failed.
    virtual bool closeKeepingWorkingCopy() { return false; }
    // A save failed and none succeeded since: the work is in the working copy only, and closing
    // asks to keep or discard it.
    virtual bool saveFailed() const { return false; }

    virtual bool isValid() const = 0;
    virtual bool isNew() const = 0;
    virtual bool isSampleDocument() const = 0;
    // The diary file (".qk2"); empty for a new diary.
    virtual QString filepath() const = 0;
    // The diary's name (its project row), proposed as the name of a file to save it in; empty
    // by default.
    virtual QString diaryName() const { return QString(); }
    // Whether the diary holds work its file lacks: closing, New and Open ask to save it.
    virtual OvxDocumentChanges &changes() = 0;

    // Change flags: the schema was upgraded on opening; master data, company order, reports
    // closed since the last master-data export.
    virtual bool isStructureExtended() const = 0;
    // The file came from an earlier program version: while set, a save first asks whether to
    // write the current format. Callers that save in the current format on their own clear it
    // before their save and set it again when the save fails.
    virtual bool isEarlierVersion() const { return false; }
    virtual void setEarlierVersion(bool) {}
    virtual bool masterDataChanged() const = 0;
    virtual void setMasterDataChanged(bool changed) = 0;
    virtual bool companyOrderChanged() const = 0;
    virtual bool reportsClosed() const = 0;

    // The diary's own mark against the file-size notice, and whether it is a copy left behind by
    // a master-data export.
    virtual bool noFileSizeWarning() const = 0;
    virtual void setNoFileSizeWarning() = 0;
    virtual bool isExportedCopy() const = 0;

    // Reloads every row of the model of all reports and brings each report's number text up to
    // date (draft marker).
    virtual void refreshReportNumbers() = 0;
};
