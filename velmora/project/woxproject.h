#pragma once
// The open defect project of Velmora: one SQLite project file (.fxp) edited through a working
// copy beside it under an exclusive lock, with a lock file naming the holder and numbered
// backups; create, open, save, save as and close, the table models over every table, the id
// generator and the meta values.
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QPixmap>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "windowport.h"
#include "ovxdocumentlifecycle.h"
#include "ovxpicture.h"
#include "woxrecords.h"

class QImage;
class QSqlError;
class QWidget;
class WOXProjectShell;
class WOXSqlTableModel;

// The project connection "WOXPROJECT" (an invalid handle while no project is open).
QSqlDatabase projectDatabase();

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

    // The main window's side; not owned, may be null.
    void setShell(WOXProjectShell *shell) { m_shell = shell; }
    WOXProjectShell *shell() const { return m_shell; }

    // What opening, saving and closing tell and ask the user goes through this port (not owned);
    // without one, through a port over the program's main window of the moment.
    void setUserPort(ovx::UserPort *port) { m_userPort = port; }
    ovx::UserPort &userPort() const override;

    bool createProject();
    bool openProject(const QString &path, bool &reportError);
    // Cancelled: not saved (write-protected file or target in use, told).
    ovx::SaveResult saveProject(const QString &newPath = QString());
    bool closeProject();
    // Ends the work on the project without closing it: its working copy and lock file stay for
    // the next open to recover, as after a lost run (a request from outside to end the program).
    bool closeForRecovery() { return m_lifecycle.closeForRecovery(); }
    void reopenWorkingCopy();

    // Nested exclusive transaction: only the outermost pair runs BEGIN and COMMIT. A failed
    // COMMIT is rolled back and reported; false then. rollbackTransaction ends a level and makes
    // the outermost end roll back.
    bool beginTransaction();
    bool endTransaction();
    bool rollbackTransaction();
    int transactionDepth() const { return m_transactionDepth; }

    bool isValid() const { return m_lifecycle.isValid(); }
    bool isNewProject() const { return m_lifecycle.isNew(); }
    bool isSaved() const { return m_lifecycle.isSaved(); }
    QString filepath() const { return m_lifecycle.filePath(); }
    QString filepathWorkingCopy() const { return m_lifecycle.workingCopy(); }
    QString lockFilePath() const { return m_lifecycle.lockFilePath(); }
    // The working copy an open made is still being flushed to the disk.
    bool isFlushingWorkingCopy() const { return m_lifecycle.isFlushingWorkingCopy(); }
    QString fileVersion() const { return m_fileVersion; }

    WOXSqlTableModel *metaModel() const { return m_metaModel; }
    WOXSqlTableModel *projectModel() const { return m_projectModel; }
    WOXSqlTableModel *defectModel() const { return m_defectModel; }
    WOXSqlTableModel *statusModel() const { return m_statusModel; }
    WOXSqlTableModel *planInfoModel() const { return m_planInfoModel; }
    WOXSqlTableModel *photoInfoModel() const { return m_photoInfoModel; }
    WOXSqlTableModel *companyModel() const { return m_companyModel; }
    WOXSqlTableModel *markerModel() const { return m_markerModel; }
    WOXSqlTableModel *markerTextModel() const { return m_markerTextModel; }
    WOXSqlTableModel *addresslistModel() const { return m_addresslistModel; }
    WOXSqlTableModel *importedReportModel() const { return m_importedReportModel; }
    WOXSqlTableModel *importedClosedReportCompanyModel() const { return m_importedClosedReportCompanyModel; }
    WOXSqlTableModel *deletedOstrelDefectModel() const { return m_deletedOstrelDefectModel; }
    WOXSqlTableModel *deletedOstrelPhotoInfoModel() const { return m_deletedOstrelPhotoInfoModel; }
    WOXSqlTableModel *deletedOstrelCompanyModel() const { return m_deletedOstrelCompanyModel; }

    bool companyListChanged() const { return m_companyListChanged; }
    void setCompanyListChanged() { m_companyListChanged = true; }
    int standardMarkerType() const { return m_standardMarkerType; }
    QString standardMarkerColor() const { return m_standardMarkerColor; }
    void setStandardMarkerType(int kind) { m_standardMarkerType = kind; }
    void setStandardMarkerColor(const QString &colour) { m_standardMarkerColor = colour; }
    // Word-completion fields of the models: default-list number and key "<object name>/<title>".
    QList<QPair<int, QString>> completerFields() const { return m_completerFields; }

    // Working copy, lock file and backups (the lifecycle is OvxDocumentLifecycle's;
    // woxproject_open.cpp and woxproject_save.cpp hold what the project adds to it).
    static QString tempFileName(const QString &suffix = QString());
    static QString lockFilePathOf(const QString &path);
    // The extension of a project file, "fxp".
    static QString fileExtension();
    QString findNewestIntactBackup(const QString &path, int &backupCount);
    ovx::RestoreResult restoreBackup(const QString &path, const QString &backup, QString &movedAsideTo,
                                     QString &errorText);

    // Meta values, version check, integrity and id generator.
    static QString checkIntegrity(QSqlDatabase db);
    // True when the version text is newer than the program's file version.
    static bool isNewerVersion(const QString &version);
    void readFileVersion();
    void setFileVersion(const QString &version);
    int automaticImportMode();
    void setAutomaticImportMode(int mode);
    bool setIdCounter(int counter, const QString &table);
    void showDataProtectionNotice();

    // Table models and standard statuses.
    void createTableModels();
    void deleteTableModels();
    void insertDefaultStatuses();
    QString statusColorOfDefect(int defectId);
    QMap<QString, QMap<QString, QString>> readTableDefinitions();
    static QMap<QString, QString> parseColumnDefinitions(const QString &statement);

    // Completer defaults: the factory words of a default list (1 rooms, 2 room-book numbers,
    // 3 defect types, 4 priorities) and their first writing into the settings.
    static QStringList defaultCompleterWords(int list);
    void initDefaultCompleterLists();

    // Records and appends (rows are not submitted); the row, or -1.
    static QString defectNumberText(int id);
    int appendCompany(const QString &type);
    int appendDefect(const WOXDefectRecord &defect);
    int appendNewDefect();
    int appendPhotoInfo(const WOXPhotoRecord &photo);
    int appendPlanInfo(int planId, const QString &planName, const QString &planIndex, const QDate &date);
    int appendStatus(const QString &status, const QString &color, int type, int reductionOption);
    int appendMarker(const WOXMarkerRecord &marker);
    int appendMarkerText(const WOXMarkerTextRecord &markerText);
    int appendImportedReport(const WOXReportRecord &report);
    int appendImportedClosedReportCompany(int ostrelId, int velmoraId);
    int appendDeletedOstrelDefect(int ostrelId, const QString &number, int importedReportId);
    int appendDeletedOstrelPhotoInfo(int defectId, int ostrelId);
    int appendDeletedOstrelCompany(int ostrelId);
    QList<int> markerIdsOfDefect(int defectId);
    // The photos of the defect (rows of photo_info), as a deletion takes them along.
    int photoCountOfDefect(int defectId);
    QList<int> markerTextIdsOfDefect(int defectId);
    void removeMarkersOfDefect(int defectId);
    void removeMarkerTextsOfDefect(int defectId);
    // The default marker text of the defect as its number and description read now.
    QString defaultMarkerLabelOfDefect(int defectId);
    // Marker texts of the defect that still read as one of the former default labels take the
    // current one, in their own format and without a submit; the number of texts changed.
    int followDefaultMarkerTexts(int defectId, const QStringList &formerLabels);
    int maxDefectId();

    // Photos (table image) and plans (table plan).
    int insertImage(const QString &path);
    // A picture row of the image within "Foto/Imagesize" (a thumbnail of 240 x 240 at most,
    // small pictures grow into it); the id, or -1 with the error.
    int insertImage(const QImage &image, QSqlError *error);
    int storeImage(int imageId, const QPixmap &pixmap);
    int storePlan(const QString &path, int maxSize, bool replace, int planId);
    bool deleteImage(int imageId);
    bool deletePlan(int planId);
    QByteArray readImageBytes(int id);
    QByteArray readPlanBytes(int id);
    QPixmap readImagePixmap(int id);
    QPixmap readPlanPixmap(int id);
    QByteArray readImageThumbnail(int id);
    QByteArray readPlanThumbnail(int id);
    QPixmap readImageThumbnailPixmap(int id);
    QPixmap readPlanThumbnailPixmap(int id);
    int oversizedImageIds(int maxSize, QList<int> &ids);
    int oversizedPlanIds(int maxSize, QList<int> &ids);
    // Progress of long work, after each step: the steps done and the total; false stops the
    // work after that step.
    using Progress = std::function<bool(int done, int total)>;
    // Shrinks the pictures of the ids to fit maxSize, each row (a plan with its markers) written
    // on its own, so that stopping leaves every row whole. 0 done or stopped, -1 when a picture
    // could not be read (the rows before it stay shrunk); shrunk counts the rows written.
    int shrinkImages(int maxSize, const QList<int> &ids, const Progress &progress = {}, int *shrunk = nullptr);
    int shrinkPlans(int maxSize, const QList<int> &ids, const Progress &progress = {}, int *shrunk = nullptr);
    // Moves the markers and marker texts of a plan entry with its new size; false when they
    // could not be written.
    bool rescaleMarkers(int planInfoId, int oldWidth, int oldHeight, int newWidth, int newHeight);

    // PDF plans through the converter bin/ptc/ptc; the plan id, or -1.
    int importPdfPlan(const QString &pdfPath, int maxSize, bool scale, bool replace, int planId);
    static QString converterPath();
    // Another converter program (tests); empty restores bin/ptc/ptc beside the program.
    static void setConverterPath(const QString &path);
    // How long a conversion may run, in milliseconds (1000 s unless changed).
    static int conversionTimeLimit() { return conversionTimeLimitRef(); }
    static void setConversionTimeLimit(int milliseconds) { conversionTimeLimitRef() = milliseconds; }

    // Deleting a row with what depends on it. A defect takes its markers, marker texts, photo
    // rows and images along and, when it came from the diary, leaves a deleted_ostrel_defect row,
    // all in one transaction; defects of a deleted status get status 0. Both are written at once;
    // false (everything as before) on a failure. A deleted company is removed from the company
    // model only: its defects keep it until submitCompanyList writes the list, and
    // revertCompanyList takes the deletion back with the list's other edits.
    bool deleteDefect(int row);
    bool deleteStatus(int row);
    // Removes every user status (type 2) and gives their defects status 0, in one transaction;
    // the number of statuses removed, or -1 (everything as before) on a failure.
    int deleteUserStatuses();
    bool deleteCompany(int row);
    // Writes the company list in one transaction: the defects of every company deleted since the
    // last write or revert lose their company, then the companies and the kept ids of deleted
    // diary companies are written. False on a failure (its error in error): nothing written, the
    // defects as before, the list's edits still pending.
    bool submitCompanyList(QSqlError *error = nullptr);
    void revertCompanyList();
    // The defects that name the company, as the working copy holds them.
    int defectCountOfCompany(int companyId);

    // Compaction.
    struct SizeText {
        QString text;
        bool inMegabytes;
        qint64 number;
        bool smallerThan(const SizeText &other) const;
    };
    // "%1 MB" with bytes / 1024000 when that is not 0, else "%1 KB" with bytes / 1024.
    static SizeText sizeText(qint64 bytes);
    static QString compactionResultText(qint64 before, qint64 after);
    void compactDatabase(bool silent);

public slots:
    void sqlTableIdGenerator(int row, QSqlRecord &record);

signals:
    void projectOpened();
    void projectClosed();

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
    QSqlDatabase connection() const override;
    void closeConnection() override;
    void fileMissing(const QString &path) override;
    bool setUp(const QString &path, bool recovered) override;
    void announceOpened(bool recovered) override;
    void tearDown(bool announce) override;
    void announceReopened() override;
    ovx::SaveResult confirmSave() override;

    QWidget *mainWindow() const;
    bool runSchema();
    bool appendFirstRows();
    void abandonCreate(const QString &workingFile);
    int appendNumberedDefect(QVariantMap fields);
    void reloadModels();
    int nextPhotoPos(int defectId);
    bool finishDeletion(bool ok);
    int oversizedIds(const QString &sql, int maxSize, QList<int> &ids);
    bool shrinkPlan(int id, const QImage &image, int maxSize);
    int insertEncoded(const OvxPicture::Encoded &picture, QSqlError *error);
    static int &conversionTimeLimitRef();
    WOXSqlTableModel *makeModel(int kind, const QString &table, bool manualSubmit, bool ids);

    WOXProjectShell *m_shell = nullptr;
    ovx::UserPort *m_userPort = nullptr;
    mutable ovx::WindowPort m_windowPort;
    OvxDocumentLifecycle m_lifecycle{this};
    QString m_fileVersion;
    int m_transactionDepth = 0;
    bool m_rollbackPending = false;
    WOXSqlTableModel *m_metaModel = nullptr;
    WOXSqlTableModel *m_projectModel = nullptr;
    WOXSqlTableModel *m_defectModel = nullptr;
    WOXSqlTableModel *m_photoInfoModel = nullptr;
    WOXSqlTableModel *m_planInfoModel = nullptr;
    WOXSqlTableModel *m_statusModel = nullptr;
    WOXSqlTableModel *m_markerModel = nullptr;
    WOXSqlTableModel *m_markerTextModel = nullptr;
    WOXSqlTableModel *m_addresslistModel = nullptr;
    WOXSqlTableModel *m_companyModel = nullptr;
    WOXSqlTableModel *m_importedReportModel = nullptr;
    WOXSqlTableModel *m_deletedOstrelDefectModel = nullptr;
    WOXSqlTableModel *m_deletedOstrelPhotoInfoModel = nullptr;
    WOXSqlTableModel *m_deletedOstrelCompanyModel = nullptr;
    WOXSqlTableModel *m_importedClosedReportCompanyModel = nullptr;
    bool m_companyListChanged = false;
    // Companies removed from the company model and not yet written.
    QList<int> m_deletedCompanyIds;
    QList<QPair<int, QString>> m_completerFields;
    int m_standardMarkerType = 1;
    QString m_standardMarkerColor;
};
