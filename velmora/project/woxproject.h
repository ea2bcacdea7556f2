#pragma once
// The open defect project of Velmora: one SQLite project file (.fxp) edited through a working
// copy beside it under an exclusive lock, with a lock file naming the holder and numbered
// backups. Create, open, save, save as and close follow OvxDocumentLifecycle's sequence
// (woxproject_create.cpp, _open.cpp, _save.cpp); the project holds the connection WOXPROJECT
// to its working copy and emits projectOpened and projectClosed.
//
// The project owns its parts, each with its own header:
//   transactions() WOXProjectTransactions the nesting transaction bracket
//   ids()          WOXProjectIds          row ids from the id generator
//   meta()         WOXProjectMeta         the meta values, version and integrity checks
//   models()       WOXProjectModels       the table models, standard statuses, completer lists
//   records()      WOXProjectRecords      appends, markers of a defect, deleting rows
//   images()       WOXProjectImages       photos and plans, shrinking, PDF plans
//   compaction()   WOXProjectCompaction   VACUUM and the sizes before and after
//   changes()      OvxDocumentChanges     whether the project holds work its file lacks
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <memory>

#include "windowport.h"
#include "ovxdocumentlifecycle.h"
#include "woxprojectcompaction.h"
#include "woxprojectids.h"
#include "woxprojectimages.h"
#include "woxprojectmeta.h"
#include "woxprojectmodels.h"
#include "woxprojectrecords.h"
#include "woxprojecttransactions.h"

class QSqlRecord;
class QWidget;
class WOXDefectStep;
class WOXWindowHost;

class WOXProject : public QObject, private OvxDocumentKind
{
    Q_OBJECT
    Q_PROPERTY(bool valid READ isValid)
    Q_PROPERTY(bool newProject READ isNewProject)
    Q_PROPERTY(QString filepath READ filepath)
    Q_PROPERTY(QString filepathWorkingCopy READ filepathWorkingCopy)
    Q_PROPERTY(bool saved READ isSaved)
public:
    static const QString ConnectionName;
    static const QString FileVersion;

    explicit WOXProject(QObject *parent = nullptr);
    ~WOXProject() override;

    WOXProjectTransactions &transactions() const { return *m_transactions; }
    WOXProjectIds &ids() const { return *m_ids; }
    WOXProjectMeta &meta() const { return *m_meta; }
    WOXProjectModels &models() const { return *m_models; }
    WOXProjectRecords &records() const { return *m_records; }
    WOXProjectImages &images() const { return *m_images; }
    WOXProjectCompaction &compaction() const { return *m_compaction; }
    // Marked where the project's rows and pictures are written (its table models, images());
    // cleared by create, open without recovered work, a save and a discard; closing, New and
    // Open ask to save while it is set. A bracket of transactions() that is rolled back takes
    // back the marks of its writes, a cancelled WOXDefectStep those of its own.
    OvxDocumentChanges &changes() const { return m_lifecycle.changes(); }
    // A row of the table (its values when known) or a picture was written to the working copy:
    // the project is changed, by a write of the open defect step's own or by one outside it.
    void markWritten(const QString &table, const QSqlRecord &row);
    void markWritten(const QString &table);

    // The window the project belongs to (the main window that owns it sets it); not owned, may
    // be null: the project and its parts then make no calls of the window.
    void setWindowHost(WOXWindowHost *host) { m_windowHost = host; }
    WOXWindowHost *windowHost() const { return m_windowHost; }

    // What the project and its parts tell and ask the user, and their progress, go through this
    // port (not owned); without one, through a port over the window of its host.
    void setUserPort(ovx::UserPort *port) { m_userPort = port; }
    ovx::UserPort &userPort() const override;
    // The window of its host, the parent of the project's dialogs and message boxes; null
    // without one.
    QWidget *mainWindow() const;

    bool createProject();
    bool openProject(const QString &path, bool &reportError);
    // Cancelled: not saved (write-protected file or target in use, told).
    ovx::SaveResult saveProject(const QString &newPath = QString());
    bool closeProject();
    // Ends the work on the project without closing it: its working copy and lock file stay for
    // the next open to recover, as after a lost run (a request from outside to end the program).
    bool closeForRecovery() { return m_lifecycle.closeForRecovery(); }
    void reopenWorkingCopy();

    bool isValid() const { return m_lifecycle.isValid(); }
    bool isNewProject() const { return m_lifecycle.isNew(); }
    bool isSaved() const { return m_lifecycle.isSaved(); }
    // A save failed and none succeeded since (OvxDocumentLifecycle::saveFailed).
    bool saveFailed() const { return m_lifecycle.saveFailed(); }
    bool canKeepWork() const { return m_lifecycle.canKeepWork(); }
    QString filepath() const { return m_lifecycle.filePath(); }
    QString filepathWorkingCopy() const { return m_lifecycle.workingCopy(); }
    QString lockFilePath() const { return m_lifecycle.lockFilePath(); }
    // The working copy an open made is still being flushed to the disk.
    bool isFlushingWorkingCopy() const { return m_lifecycle.isFlushingWorkingCopy(); }
    QString fileVersion() const { return m_fileVersion; }
    // The connection to this project's working copy ("WOXPROJECT"); invalid while none is open.
    QSqlDatabase connection() const override;

    // Working copy, lock file and backups (the lifecycle is OvxDocumentLifecycle's;
    // woxproject_open.cpp and woxproject_save.cpp hold what the project adds to it).
    static QString tempFileName(const QString &suffix = QString());
    static QString lockFilePathOf(const QString &path);
    // The extension of a project file, "fxp".
    static QString fileExtension();
    QString findNewestIntactBackup(const QString &path, int &backupCount);
    ovx::RestoreResult restoreBackup(const QString &path, const QString &backup, QString &movedAsideTo,
                                     QString &errorText);
    void showDataProtectionNotice();

signals:
    void projectOpened();
    void projectClosed();
    // Around a save: the project is closed and opened again in between (projectClosed,
    // projectOpened), and stays closed when its working copy could not be opened again.
    void saveStarted();
    void saveEnded();

private:
    // The project's side of the shared lifecycle.
    QString extension() const override;
    QString formatVersion() const override;
    QString lockFilePath(const QString &path) const override;
    QString backupsKey() const override;
    bool lockFileNamesProcess() const override { return true; }
    bool keepsForeignWork() const override { return true; }
    bool isOwnKind(const QStringList &tables) const override;
    QString text(Text which) const override;
    bool openConnection(const QString &path) override;
    void closeConnection() override;
    void fileMissing(const QString &path) override;
    bool setUp(const QString &path, bool recovered) override;
    QString unreadableContents() override;
    void announceOpened(bool recovered) override;
    void tearDown(bool announce) override;
    void announceReopened() override;
    ovx::SaveResult confirmSave() override;

    bool runSchema();
    bool appendFirstRows();
    void abandonCreate(const QString &workingFile);
    void readFileVersion();
    void deleteTableModels();

    friend class WOXDefectStep;
    WOXWindowHost *m_windowHost = nullptr;
    // The innermost open step of a defect the user may still cancel; not owned.
    WOXDefectStep *m_defectStep = nullptr;
    ovx::UserPort *m_userPort = nullptr;
    mutable ovx::WindowPort m_windowPort;
    OvxDocumentLifecycle m_lifecycle{this};
    QString m_fileVersion;
    std::unique_ptr<WOXProjectTransactions> m_transactions;
    std::unique_ptr<WOXProjectIds> m_ids;
    std::unique_ptr<WOXProjectMeta> m_meta;
    std::unique_ptr<WOXProjectModels> m_models;
    std::unique_ptr<WOXProjectRecords> m_records;
    std::unique_ptr<WOXProjectImages> m_images;
    std::unique_ptr<WOXProjectCompaction> m_compaction;
};
