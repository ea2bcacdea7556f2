#pragma once
// The one open construction diary of the program: the paths of the diary file, its working
// copy and lock file, the process-wide connection OVXDOC to the working copy, the table models
// handed out to the editors, the document's temporary files and the flags of the diary.
// Topics live in their own source files: kavdocument.cpp (object, state, small operations),
// kavdocument_temp.cpp (temporary files), kavdocument_notice.cpp (personal-data notice),
// kavdocument_connection.cpp (the connection), kavdocument_ids.cpp (id generator and
// transaction bracket), kavdocument_entrymodels.cpp (category models of a report),
// kavdocument_masters.cpp (master-data and address-list models), kavdocument_numbers.cpp
// (report numbers), kavdocument_meta.cpp (meta keys), kavdocument_append.cpp (appending
// reports and rows), kavdocument_create.cpp (a new diary), kavdocument_images.cpp,
// kavdocument_imagefiles.cpp and kavdocument_documents.cpp (pictures, picture files and
// attached documents), kavdocument_lock.cpp, kavdocument_delete.cpp and kavdocument_copy.cpp
// (locking, deleting and copying reports), kavdocument_upgrade.cpp and kavdocument_repairs.cpp
// (schema upgrade and data repairs at open), kavdocument_open.cpp, kavdocument_loosedocs.cpp,
// kavdocument_backups.cpp, kavdocument_save.cpp, kavdocument_close.cpp,
// kavdocument_compact.cpp and kavdocument_settingsbackup.cpp (the diary's lifecycle: opening,
// backups, saving, closing, the documents database's compaction and the settings backup).
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

#include "ovxdocumentlifecycle.h"
#include "ovxstatementcache.h"

class KAVSqlTableModel;
namespace OvxPicture {
struct Encoded;
}
namespace OvxWorkingCopy {
class DocumentCheck;
}
class KAVAllEntryTableModel;
class KAVDocumentShell;
class QScriptEngine;
namespace ovx {
class UserPort;
}

class KAVDocument : public QObject, private OvxDocumentKind
{
    Q_OBJECT
    Q_PROPERTY(bool state_valid READ isValid)
    Q_PROPERTY(bool state_new READ isNew)
    Q_PROPERTY(bool state_modified READ isModified)
    Q_PROPERTY(QString filepath READ filepath)
    Q_PROPERTY(QString filepath_working_copy READ filepathWorkingCopy)
    Q_PROPERTY(bool state_saved READ isSaved)

public:
    // Name of the connection to the working copy.
    static const QString ConnectionName; // "OVXDOC"

    explicit KAVDocument(QObject *parent = nullptr);
    ~KAVDocument() override;

    // What the document tells and asks the user, its opening and saving too, goes through this
    // port (not owned; the main window gives its own). Without one: ovx::UserPort::instance().
    void setUserPort(ovx::UserPort *port) { m_userPort = port; }
    ovx::UserPort &userPort() const override;

    // The document created last (the main window's); null before and after it.
    static KAVDocument *instance();
    // The process-wide handle of the working copy's connection; empty while none is open.
    static QSqlDatabase &database();

    bool isValid() const { return m_lifecycle.isValid(); }
    bool isNew() const { return m_lifecycle.isNew(); }
    // True in every state; the main window decides by the user-input-modified flag.
    bool isModified() const { return true; }
    QString filepath() const { return m_lifecycle.filePath(); }
    // Names the diary file of the open working copy (create and open set it; tests that attach a
    // prepared file through openDocumentConnection name it here).
    void setFilepath(const QString &path) { m_lifecycle.setFilePath(path); }
    QString filepathWorkingCopy() const { return m_lifecycle.workingCopy(); }
    bool isSaved() const { return m_lifecycle.isSaved(); }
    bool isSampleDocument() const { return m_lifecycle.isSample(); }
    QString lockFilePath() const { return m_lifecycle.lockFilePath(); }
    // Anything else flushed to the disk now waits behind the working copy's flush.
    bool isFlushingWorkingCopy() const { return m_lifecycle.isFlushingWorkingCopy(); }
    bool isStructureExtended() const { return m_structureExtended; }

    // Marks read by the main window when it saves, compacts or exports master data.
    bool masterDataChanged() const { return m_masterDataChanged; }
    void setMasterDataChanged(bool changed = true) { m_masterDataChanged = changed; }
    bool companyOrderChanged() const { return m_companyOrderChanged; }
    void setCompanyOrderChanged() { m_companyOrderChanged = true; }
    bool lockedReportArchived() const { return m_lockedReportArchived; }
    void setLockedReportArchived() { m_lockedReportArchived = true; }
    // A company cell or row was edited; the project data dialog's OK turns it into the
    // master-data mark. Cleared with that mark.
    bool companyListsEdited() const { return m_companyListsEdited; }
    void setCompanyListsEdited(bool edited = true) { m_companyListsEdited = edited; }
    void resetMasterDataChanged();

    int deletedImageCount() const { return m_deletedImages; }
    int deletedAudioCount() const { return m_deletedAudios; }
    void decrementDeletionCount();
    void resetDeletionCount();
    // Both counts to 0: the database was compacted or the offer made.
    void clearDeletionCounts();

    // A new, empty file named from "ovx_temp.", the milliseconds since system start, a random
    // number and the suffix (none for a null suffix), created exclusively in the process's
    // private temporary folder. Empty only when that folder cannot be used.
    QString tempFileName(const QString &suffix = QString());
    // tempFileName, kept to be deleted when the document goes.
    QString freeTempFile(const QString &suffix = QString());
    // A temporary file handed to the document, deleted by the next save or close.
    void addFileToRemove(const QString &path);
    // 0 after reading the whole file; -1 for an empty path or an unreadable file.
    int readFile(const QString &path, QByteArray &data);

    void showDataProtectionNotice();
    // The same notice through another port (over another window).
    static void showDataProtectionNotice(ovx::UserPort &port);

    // Opens the SQLite file as the connection OVXDOC in exclusive locking mode and makes it
    // the process-wide handle. On failure the connection stays registered on the handle and
    // its lastError tells why. Create, open and save build on it; tests attach prepared files.
    bool openDocumentConnection(const QString &path);
    // Closes and removes OVXDOC and empties the handle; models on it must be gone first.
    static void closeDocumentConnection();

    // The nesting transaction bracket on the document's connection: only the outermost pair
    // executes "BEGIN EXCLUSIVE TRANSACTION" and "COMMIT TRANSACTION". Each returns false
    // when the statement it executed failed.
    bool beginTransaction();
    bool endTransaction();
    int transactionDepth() const { return m_transactionDepth; }
    // A savepoint inside the open bracket: what follows it is either kept for the bracket's
    // commit (release) or taken back alone (rollback to it, which also ends it). Each returns
    // false when its statement failed, or when no bracket is open.
    bool setSavepoint(const QString &name);
    bool releaseSavepoint(const QString &name);
    bool rollbackToSavepoint(const QString &name);

    // The next id of a table on any connection, or 0 when it cannot be read; a table without
    // counter row continues after its highest id.
    static int readIdCounter(QSqlDatabase db, const QString &tableName);
    // Stores a used id as the table's counter (creating the row); false on failure.
    static bool writeIdCounter(QSqlDatabase db, const QString &tableName, int newId);

    // The twenty category models of a report, created together on the first request.
    void ensureEntryModels(int entryId);
    // Drops the category models of a report that no view shows; the next request creates them
    // again and reads them from the file.
    void dropEntryModels(int entryId);
    // A row of a report category (by the table kind of its model) written straight into its
    // table as the category's model would store it: the fields converted to their column kinds,
    // the id drawn from the id generator. For a new report whose category models are not in
    // use; the caller's transaction holds the row. The new id, or 0 when nothing was written
    // (an unknown table kind or column, no id, a failed statement). An id above 0 is one the
    // caller drew for the row from the table's generator (drawTableIds).
    int insertEntryRow(int tableKind, const QHash<QString, QVariant> &fields, int id = 0);
    KAVSqlTableModel *modelEntryAttendee(int entryId);
    KAVSqlTableModel *modelEntryWorkforce(int entryId);
    KAVSqlTableModel *modelEntryTimeRecording(int entryId);
    KAVSqlTableModel *modelEntryDelay(int entryId);
    KAVSqlTableModel *modelEntryObstruction(int entryId);
    KAVSqlTableModel *modelEntryDfcy(int entryId);
    KAVSqlTableModel *modelEntryAcceptance(int entryId);
    KAVSqlTableModel *modelEntryPhoto1(int entryId);
    KAVSqlTableModel *modelEntryPhoto2(int entryId);
    KAVSqlTableModel *modelEntryPhoto3(int entryId);
    KAVSqlTableModel *modelEntryPhoto4(int entryId);
    KAVSqlTableModel *modelEntryPhoto5(int entryId);
    KAVSqlTableModel *modelEntryDirective(int entryId);
    KAVSqlTableModel *modelEntryAuxiliaryservice(int entryId);
    KAVSqlTableModel *modelEntryTelephoneNotice(int entryId);
    KAVSqlTableModel *modelEntryConcern(int entryId);
    KAVSqlTableModel *modelEntryConstructionmeasure(int entryId);
    KAVSqlTableModel *modelEntryConstructionmaterial(int entryId);
    KAVSqlTableModel *modelEntryScheduleddelivery(int entryId);
    KAVSqlTableModel *modelEntryEquipment(int entryId);

    // A document was attached or removed since the last compaction of the documents database.
    bool documentsChanged = false;

    // ---- Master models, report numbers, meta keys, appending, creating a diary ----

    // Writer of one factory word list for completion (the report editor's
    // writeDefaultCompleterList): list index, group, list name, entries in order.
    using CompleterListWriter =
        std::function<void(int listIndex, const QString &group, const QString &list, const QStringList &entries)>;
    // Installed once by the program; until then create writes no word lists.
    static void setCompleterListWriter(CompleterListWriter writer);
    // The main window's side of the document (not owned); until one is set its calls do nothing.
    void setShell(KAVDocumentShell *shell) { m_shell = shell; }
    KAVDocumentShell *shell() const { return m_shell; }

    // A new, empty diary in a temporary file, opened as the working copy. False when a diary is
    // open (nothing done) or a step failed (a message was shown).
    bool create(bool hideSyncButton);

    // The models of the tables not tied to a report; null until setupMasterModels and after
    // releaseModels. setupMasterModels builds only the missing ones.
    void setupMasterModels();
    void setupAddresslistModels(int addresslistId);
    KAVSqlTableModel *modelMeta() const { return m_modelMeta; }
    KAVSqlTableModel *modelKav() const { return m_modelKav; }
    KAVSqlTableModel *modelAddresslist() const { return m_modelAddresslist; }
    KAVSqlTableModel *modelCompany1() const { return m_modelCompany1; }
    KAVSqlTableModel *modelCompany2() const { return m_modelCompany2; }
    KAVAllEntryTableModel *modelEntryAll() const { return m_modelEntryAll; }
    KAVSqlTableModel *modelExternalEntryNumber() const { return m_modelExternalEntryNumber; }
    // The item model of an address list, built on first use; never null.
    KAVSqlTableModel *modelAddresslistItem(int addresslistId);
    // Deletes every model the document holds (unsubmitted edits are lost).
    void releaseModels();
    // The report texts of the table entry that are stored as rich text; deficiencies is plain
    // text.
    static const QStringList &richTextFields();
    // The column is one of them; every other text column holds plain text.
    static bool isRichTextField(const QString &table, const QString &field);
    // The text unchanged when it may be rich text, else its HTML form without paragraph margins.
    static QString richTextOf(const QString &text);
    // The same for a run over many texts (most of them equal, empty above all): each distinct
    // text is converted once, the results kept in the given table.
    static QString richTextOf(const QString &text, QHash<QString, QString> &converted);

    // Report numbers of the rows of the all-reports model. A diary stores a number without the
    // draft mark (older diaries with one, in the language they were written in); the shown
    // number carries the mark of the current language while the report is not locked.
    int entryNumberDigitCount(int row) const;
    static int numberPrefixLength(const QString &text);
    QString entryNumberText(int row) const;
    int entryNumberValue(int row) const;
    QChar entryNumberIndexLetter(int row) const;
    QString externalEntryNumberText(int row) const;
    // The translated " (Entwurf)".
    static QString draftMark();
    // The number as shown, "012 (Entwurf)" for a draft, "012" for a locked report.
    QString entryNumberShown(int row) const;
    // The shown number with the author's id worked in: "012-MB (Entwurf)".
    QString entryNumberWithUserId(int row) const;
    int maxEntryNumber();
    // Row of the report with the highest number (letters break ties), -1 without reports.
    int highestEntry(int &maxNumber, QChar &maxLetter);
    // Stores the row's number without a draft mark, when an older diary, an import or an edit
    // left one in it.
    void updateEntryDraftMark(int row);
    // Pads every report number shorter than the width with leading "0"s and submits, showing a
    // notice meanwhile; only for width 4 or 5, and not when the first report has that many
    // digits already.
    void widenEntryNumbers(int width);
    bool hasUserIds();

    // Keys of the meta table.
    void fileVersion();
    QString fileVersionText() const { return m_fileVersion; }
    void setFileVersion(const QString &version);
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

    // Appending: each returns the new row, left pending in its model, or -1.
    // appendEntry numbers the report after the highest one, widening the diary first when the
    // next number needs more digits; above 99999 it refuses with a message.
    int appendEntry();
    int appendEntryAttendee(int entryId);
    int appendEntryWorkforce(int entryId);
    int appendEntryTimeRecording(int entryId, int workforceId);
    int appendEntryDelay(int entryId);
    int appendEntryObstruction(int entryId);
    int appendEntryAcceptance(int entryId);
    int appendEntryDfcy(int entryId);
    int appendEntryDirective(int entryId);
    int appendEntryAuxiliaryservice(int entryId);
    int appendEntryConstructionmeasure(int entryId);
    int appendEntryConstructionmaterial(int entryId);
    int appendEntryScheduleddelivery(int entryId);
    int appendEntryTelephoneNotice(int entryId);
    int appendEntryConcern(int entryId);
    int appendEntryEquipment(int entryId);
    int appendEntryPhoto1(int entryId, const QDate &date, const QString &caption, int imageId);
    int appendEntryPhoto2(int entryId, const QDate &date, const QString &caption, int imageId);
    int appendEntryPhoto3(int entryId, const QDate &date, const QString &caption, int imageId);
    int appendEntryPhoto4(int entryId, const QDate &date, const QString &caption, int imageId);
    int appendEntryPhoto5(int entryId, const QDate &date, const QString &caption, int imageId);
    int appendAddresslist();
    int appendAddresslistItem(int addresslistId, bool active, bool bcc);
    int appendCompany1(const QString &type);
    int appendCompany2();
    // A new row of company list 1 or 2 (category 1 or 2) written to the diary at once, past the
    // pending edits of the list's model, which stay as they are; the model shows the row after
    // its next select, at once when nothing is pending. The new row's id; -1 when it could not
    // be written (the model's lastError tells why).
    int insertCompanyNow(int category, const QString &company, const QString &lastname, const QString &type);
    // ---- end of master models, report numbers, meta keys, appending, creating ----
    // ---- Pictures, dictations, picture files, attached documents -------------------------
    // kavdocument_images.cpp: rows of table image (picture and thumbnail as JPEG, quality 100)
    // and of table audio on the working copy. None of these shows a message.

    // A picture file turned upright by its EXIF orientation and scaled to fit the photo size
    // ("foto/imagesize"); the new image id, or -1.
    int insertImageFromFile(const QString &path);
    // A picture prepared and encoded before (the photo import reads files ahead on other
    // threads); the new image id, or -1.
    int insertEncodedImage(const OvxPicture::Encoded &picture);
    // A picture at its own size (a new sketch); the new image id, or -1.
    int insertImage(const QPixmap &pixmap);
    // A picture scaled down to fit the photo size, never enlarged (a logo); the new image id,
    // or -1 with the reason in error.
    int insertImageWithinPhotoSize(const QImage &image, QSqlError *error);
    // Replaces the picture and thumbnail of an image row; its content type stays. 0 or -1.
    int storeImage(int imageId, const QPixmap &pixmap, bool scaleToPhotoSize);
    // Why the last insert or store of a picture failed (empty after a success).
    QString lastImageError() const { return m_lastImageError; }
    // The stored bytes; null when there is no such row or the query fails.
    QByteArray imageData(int imageId);
    QByteArray thumbnailData(int imageId);
    // The stored bytes decoded; null when there are none or they don't decode.
    QPixmap imagePixmap(int imageId);
    QPixmap thumbnailPixmap(int imageId);
    // Content types and sizes of picture and thumbnail; false (map untouched) without a row.
    bool imageMetadata(int imageId, QVariantMap &metadata);
    QList<int> allImageIds();
    // Photos that show the image; -1 when the query fails.
    int imageUseCount(int imageId);
    // Each true when its statement ran, whether or not the row existed; error takes the
    // statement's error.
    bool deleteImage(int imageId);
    bool deleteAudio(int audioId, QSqlError *error = nullptr);

    // kavdocument_imagefiles.cpp: pictures as files. The image folder is a private temporary
    // folder of the open diary: create and open make it, close removes it with its files.
    bool createImageFolder();
    void removeImageFolder();
    QString imageFolder() const { return m_imageFolder; }
    // Writes the picture in the format of the path's suffix, replacing a file there:
    // 0 written, 1 no picture, 2 the file was not written.
    int saveImageToFile(int imageId, const QString &path);
    // The stored bytes as image-<id>.jpg or image-<id>-thumbnail.jpg in the image folder,
    // written once per id: the full path, or empty on failure.
    QString imagePath(int imageId);
    QString thumbnailPath(int imageId);
    // The same files, recorded for the photo-album upload: the file name, or empty.
    QString imagePathForUpload(int imageId);
    QString thumbnailPathForUpload(int imageId);
    // Empties the upload records.
    void resetPhotoAlbumState();

    // The photo album's state, set by the album's dialogs before a layout script runs and read
    // by the script view; the page count and the last temporary file are the script's.
    bool upload2TarveloServer() const { return m_uploadToMakerServer; }
    void setUpload2TarveloServer(bool on) { m_uploadToMakerServer = on; }
    int maxTarveloServerImageCount() const { return m_makerServerMaxImages; }
    void setMaxTarveloServerImageCount(int count) { m_makerServerMaxImages = count; }
    QList<int> photoAlbumEntryIds() const { return m_photoAlbumEntryIds; }
    void setPhotoAlbumEntryIds(const QList<int> &entryIds) { m_photoAlbumEntryIds = entryIds; }
    int photoAlbumPhotosPerPage() const { return m_photoAlbumPhotosPerPage; }
    void setPhotoAlbumPhotosPerPage(int count) { m_photoAlbumPhotosPerPage = count; }
    QString photoAlbumFileName() const { return m_photoAlbumFileName; }
    void setPhotoAlbumFileName(const QString &name) { m_photoAlbumFileName = name; }
    QString photoAlbumFileSuffix() const { return m_photoAlbumFileSuffix; }
    void setPhotoAlbumFileSuffix(const QString &suffix) { m_photoAlbumFileSuffix = suffix; }
    QString photoAlbumDir() const { return m_photoAlbumFolder; }
    void setPhotoAlbumDir(const QString &folder) { m_photoAlbumFolder = folder; }
    int photoAlbumPageCount() const { return m_photoAlbumPageCount; }
    void setPhotoAlbumPageCount(int count) { m_photoAlbumPageCount = count; }
    QString lastScriptTempFile() const { return m_scriptTempFile; }
    void setLastScriptTempFile(const QString &path) { m_scriptTempFile = path; }
    // The image folder, where the picture files for scripts are written.
    QString imageTempDir() const { return m_imageFolder; }
    // kavscriptdocument.cpp: publishes the script view of this document (KAVScriptDocument,
    // owned by the engine) as the engine's global "document". It reads only the files that
    // mayRead allows (the script run's file grants); without it, none.
    void registerScriptDocument(QScriptEngine *engine, std::function<bool(const QString &)> mayRead = {});
    // The recorded upload files: the pictures by id, then the thumbnails by id.
    QStringList photoAlbumImageNames() const;

    // kavdocument_documents.cpp: the attached-documents database beside the diary
    // (kavdocumentsdb.h has the rules). Results: openDocumentsDatabase 0 created, 1 cannot
    // open, 2 schema unreadable, 3 a statement failed, 4 commit failed; the status operations
    // 0 done (or no database), 1 or -1 failed.
    static QString documentsPath(const QString &diaryPath);
    int openDocumentsDatabase(const QString &path);
    static bool removeDocumentOfRecord(QSqlDatabase db, const QString &tableName, int recordId);
    static int setDocumentStatus(QSqlDatabase db, const QString &tableName, int recordId, int status);
    static int setDocumentsStatusOfEntry(KAVDocument *document, int entryId);
    static int purgeDocumentsDatabase(KAVDocument *document);
    int resetDocumentsStatus(const QString &path);

private:
    enum class PictureKind { Picture, Thumbnail };
    QByteArray pictureData(PictureKind kind, int imageId);
    QString writtenPictureFile(PictureKind kind, int imageId);
    QString uploadPictureFile(PictureKind kind, int imageId);
    // Deletes the files written for an image, so that no one gets an outdated picture.
    void dropWrittenPictureFiles(int imageId);
    // ---- end of pictures, dictations, picture files, attached documents ------------------

public:
    // ---- Locking, deleting and copying reports; schema upgrade and data repairs ----------
    // A report is named by its row in the model of all reports. Each of setEntryLocked,
    // deleteEntry and copyEntry runs in one bracket of the document's transaction: a failed
    // write rolls the whole operation back, reloads the models and is reported
    // (reportSqlError); inside a caller's bracket the caller's outermost end rolls back.

    // kavdocument_lock.cpp: writes locked, brings the draft mark in line and freezes the
    // companies the report names; false after a failure, else the report row's submit.
    bool setEntryLocked(int row, bool locked);
    // Copies every company the report's existing category models name into an archived row
    // (category -1 / -2) and points the rows at the copies. False when a write failed.
    bool freezeCompaniesOfEntry(int row);
    void collectEntryCompanyIds(int row, QMap<int, int> &companyIds);
    bool archiveCompanies(QMap<int, int> &companyIds);
    // The id of the archived copy of a company list row (list 1 or 2), or -1.
    int archiveCompany(int row, int list);
    bool replaceCompanyInEntryTables(int row, const QMap<int, int> &companyIds);

    // kavdocument_delete.cpp: the report with its category rows, photos (a picture goes with
    // its last user), dictation; its attached documents are marked deleted after the commit.
    bool deleteEntry(int row);
    // kavdocument_copy.cpp: a new draft repeating the report without photos, dictation and
    // documents; its row once written, or -1 when none was made.
    int copyEntry(int row);

    // Runs the work in one bracket of the document's transaction: committed when it succeeds,
    // rolled back when it (or the BEGIN) fails; inside an open bracket the outermost end decides.
    // False when the work did not reach the file; error, when given, tells why (a general text
    // when the work kept no error of its own).
    bool inTransaction(const std::function<bool()> &work, QSqlError *error = nullptr);
    // Writes the pending rows of the models in one bracket of the document's transaction, in
    // the given order: all or none. After the commit every model reads its rows again. After a
    // failure, which is rolled back, every model keeps its pending rows (models without any are
    // read again) and error, when given, tells why.
    bool submitTogether(const QList<KAVSqlTableModel *> &models, QSqlError *error = nullptr);

    // Ends a bracket as failed: the outermost level executes "ROLLBACK TRANSACTION", an inner
    // level leaves it to the outermost endTransaction, which then rolls back and gives false.
    bool rollbackTransaction();
    // Inside the caller's transaction: the next id of a table (0 when it cannot be read), and
    // storing a used id as its counter.
    static int nextTableId(QSqlDatabase db, const QString &tableName);
    static bool storeTableIdCounter(QSqlDatabase db, const QString &tableName, int id);
    // A new id of a table drawn from the id generator in a transaction of its own; 0 when none
    // could be drawn.
    int drawTableId(const QString &tableName);
    // The first of count consecutive new ids, drawn at once; 0 when none could be drawn.
    int drawTableIds(const QString &tableName, int count);

    // Opening's step once the working copy is ready for the models: the document is valid,
    // not new, not saved, and holds the paths of the diary file and its working copy.
    void markOpened(const QString &filePath, const QString &workingCopyPath);

    // kavdocument_upgrade.cpp: the schema map of the document's connection and the columns of
    // one CREATE TABLE text (kavschemaupgrade.h has the rules).
    static QHash<QString, QHash<QString, QString>> tableSchemas();
    static QHash<QString, QString> tableColumns(const QString &createStatement);
    // Opening's schema step on the working copy (OVXDOC), with the map opening read for its
    // table check and the diary's path (for the choice of the structure message). All steps
    // run in one transaction; false after a failure, which is rolled back (a failed statement
    // shows "SQL Error"; a missing table shows nothing of its own) with the wait cursor off.
    bool upgradeSchema(const QString &filePath, const QHash<QString, QHash<QString, QString>> &schemas);
    bool isUpgraded() const { return m_upgraded; }
    // Cleared by a caller that saves in the current format without the save's own question.
    void setUpgraded(bool upgraded) { m_upgraded = upgraded; }
    bool defectLinkAdded() const { return m_defectLinkAdded; }
    // Opening shows its "older version" message at its end only when this is true.
    bool olderVersionNoticeDue() const { return m_upgraded && !m_structureMessageShown; }
    // kavdocument_repairs.cpp: opening's data repairs, after the master models and the file
    // version are read, in one transaction. False after a failure (rolled back, "SQL Error").
    bool repairData();

private:
    // The category models a freeze looks at, in their order; only those that exist.
    QList<KAVSqlTableModel *> companyModelsOfEntry(int entryId) const;
    // Submits and keeps the model's error for the report of a failed operation.
    bool submitModel(KAVSqlTableModel *model);
    // Commits when ok, else rolls back; false when the work did not reach the file.
    bool finishTransaction(bool ok);
    // After a rollback: drops pending edits and reads the master models and the category
    // models of the given reports again.
    void reloadModels(const QList<int> &entryIds);
    // Shows the error kept by the failed operation (a general text when it kept none).
    void reportOperationError(const QString &functionName, int line);
    // A failed database step in the warning of showDatabaseError, shown on its own.
    void tellDatabaseError(const QString &doing, const QSqlError &error);
    QSqlError m_operationError;
    bool m_rollbackPending = false;
    bool m_defectLinkAdded = false;
    // Set when the master models are set up at open: the diary records that its checks ran
    // and nothing they read changed since (the tidying and the repairs are skipped), and
    // whether the tidying of the report rows ran to its end.
    bool m_checksRecorded = false;
    bool m_entryRowsTidied = false;
    bool m_structureMessageShown = false;
    // ---- end of locking, deleting, copying, upgrade and repairs --------------------------

public:
    // ---- Opening, backups, saving, closing, compaction, settings backup -----------------
    // The diary's lifecycle is OvxDocumentLifecycle's; kavdocument_open.cpp, _save.cpp and
    // _close.cpp hold what the diary adds to it.
    // open: the diary file through its working copy ("<path>.workingcopy") under an exclusive
    // SQLite lock and its lock file. True when the diary is open.
    // reportFailure is set true first and false wherever the user was told everything
    // already; the caller shows its own general message only when it is still true. A failure
    // after the working copy was made closes the connection and removes the working copy and
    // the lock file again, unless the working copy was one left by a lost run (it is kept).
    bool open(const QString &filePath, bool &reportFailure);
    // OVXDOC on the working copy again after a save, with its write lock taken, the master
    // models built and documentOpened emitted; valid and not new. False after the message.
    bool openMainConnection();

    // kavdocument_backups.cpp: "ok" for an intact database (PRAGMA quick_check), any other
    // text, an empty one included, for a damaged one.
    static QString integrityCheck(QSqlDatabase db);
    // The newest backup of path (index 0 first) that opens and passes the integrity test, or
    // empty; *count receives the backups found up to where the search stopped. The search
    // looks at the first max("file/NumberOfBackups", 8) names.
    static QString findNewestIntactBackup(const QString &path, int *count);
    // Puts a copy of the backup in the place of the damaged file, which keeps a name with
    // "ERROR": the copy is made complete beside the file first, so a failed copy changes
    // nothing (the damaged file is in its place then).
    static ovx::RestoreResult restoreBackup(const QString &filePath, const QString &backupPath,
                                            QString &damagedFileNewName, QString &errorText);

    // kavdocument_save.cpp: makes the diary file (newPath empty) or newPath equal to the
    // working copy. Cancelled: refused or cancelled after telling why; Failed: failed after a
    // message, or no diary open. The new file is written and flushed beside the target and
    // renamed over it; the previous diary keeps its backup name throughout.
    ovx::SaveResult save(const QString &newPath);
    // A name "Speichern unter" refuses: a working copy, lock file or attached-documents
    // database, of this diary or of any other.
    bool isReservedTarget(const QString &path) const { return m_lifecycle.isReservedTarget(path); }
    // kavdocument_close.cpp: ends the work on the diary without saving. False when none was
    // open, or when the working copy could not be deleted (a message was shown).
    bool close();

    // kavdocument_compact.cpp: the attached-documents database beside the diary.
    // Deletes the documents rows whose material or delivery row no longer exists.
    void cleanDocumentsDatabase(QSqlDatabase db);
    // After a save or close: asks to compact when enough space can be won.
    void offerDocumentsDatabaseCompaction(bool clean);
    // VACUUM, interactive with notice, sizes and errors; false when it did not run.
    bool compactDocumentsDatabase(bool interactive, bool clean);
    // The MB ("MB" of 1,024,000 bytes) the offer names, or -1 when there is no offer: the file
    // must be 30 MB or more and its space outside the documents 5 % of it or more.
    static qint64 compactionOfferMB(qint64 fileBytes, qint64 documentBytes);
    // The report of a compaction from the file sizes before and after.
    static QString compactionReport(qint64 bytesBefore, qint64 bytesAfter);

    // kavdocument_settingsbackup.cpp: the twelve rotating settings backups in the program's
    // data folder, newest first: "OVX-Settings.01.sxf" ... "OVX-Settings.12.sxf".
    static QString settingsBackupPath(int index);
    // Rotates the backups and writes the newest through the installed writer; false when the
    // folder cannot be made (message shown), no writer is installed or the writer failed.
    bool backupSettings();
    // The writer of a settings exchange file (path; false when not written), installed once by
    // the program; until then no settings backup is written and none is rotated.
    using SettingsFileWriter = std::function<bool(const QString &path)>;
    static void setSettingsFileWriter(SettingsFileWriter writer);
    // Whether a file or folder may be written: QFileInfo::isWritable unless replaced (tests
    // that run as a user who may write everything).
    using WritableCheck = std::function<bool(const QString &path)>;
    static void setWritableCheck(WritableCheck check);
    static bool isWritable(const QString &path);

private:
    // The diary's side of the shared lifecycle (kavdocument_open.cpp, kavdocument_save.cpp,
    // kavdocument_close.cpp).
    QString extension() const override;
    QString formatVersion() const override;
    QString lockFilePath(const QString &path) const override;
    QString backupsKey() const override;
    QString companionPath(const QString &path) const override;
    bool isOwnKind(const QStringList &tables) const override;
    QString text(Text which) const override;
    bool openConnection(const QString &path) override;
    QSqlDatabase connection() const override;
    void closeConnection() override;
    bool readSampleMark(const QString &path, bool *sample) override;
    QString privateCopyName() override;
    void fileMissing(const QString &path) override;
    void discardLostRun(const QString &path) override;
    bool setUp(const QString &path, bool recovered) override;
    void announceOpened(bool recovered) override;
    void tearDown(bool announce) override;
    void announceReopened() override;
    ovx::SaveResult checkSave() override;
    ovx::SaveResult confirmSave() override;
    bool stageCompanion(const QString &oldPath, const QString &target, QString *staged) override;
    void leftOldFile(const QString &oldPath) override;
    ovx::SaveResult afterWrite() override;
    ovx::SaveResult afterSave(ovx::SaveResult result) override;
    void afterClose() override;
    // kavdocument_loosedocs.cpp: files of the "_files" folder into the documents database.
    bool moveLooseDocuments(const QString &filePath, bool &moved);
    // kavdocument_save.cpp
    void offerDatabaseCompaction();
    // ---- end of opening, backups, saving, closing, compaction, settings backup ------------

signals:
    void documentOpened(KAVDocument *document);
    void documentClosed(KAVDocument *document);
    void checkForSubmit();
    void showUserIds(KAVDocument *document);

private slots:
    void sqlTableIdGenerator(int row, QSqlRecord &record);

private:
    // The report categories, in the order of the category model maps.
    enum EntryCategory {
        CatAttendee,
        CatWorkforce,
        CatTimeRecording,
        CatDelay,
        CatObstruction,
        CatDefect,
        CatAcceptance,
        CatPhoto1,
        CatPhoto2,
        CatPhoto3,
        CatPhoto4,
        CatPhoto5,
        CatDirective,
        CatAuxiliaryService,
        CatTelephoneNotice,
        CatConcern,
        CatConstructionMeasure,
        CatConstructionMaterial,
        CatScheduledDelivery,
        CatEquipment,
        EntryCategoryCount
    };

    KAVSqlTableModel *entryModel(EntryCategory category, int entryId);
    KAVSqlTableModel *createEntryModel(EntryCategory category, int entryId, bool read = true);
    // Connects a model's primeInsert to the id generator; its inserts then need a drawn id.
    void connectIdGenerator(KAVSqlTableModel *model);
    // Deletes every category model and empties the maps.
    void releaseEntryModels();

    // ---- Master models, report numbers, meta keys, appending, creating a diary ----
    QString storedEntryNumber(int row) const;
    // Row of a meta key, -1 when missing; the meta model is fetched first.
    int metaRow(const QString &key);
    QVariant metaValue(const QString &key);
    // Writes the key's value (appending the row when missing) and submits the meta model.
    void writeMeta(const QString &key, const QVariant &value);
    // False when a write of it failed (what was written before stays).
    bool tidyEntryRows();
    // Appends a row of a report category at the end of the model (pos after the largest).
    int appendAtEnd(KAVSqlTableModel *model, QHash<QString, QVariant> values);
    int appendEntryPhoto(KAVSqlTableModel *model, int type, int entryId, const QDate &date,
                         const QString &caption, int imageId);
    // False after the predecessor question was answered No.
    bool confirmPredecessorNumbers(int highest, int width);
    void writeFactoryCompleterLists();
    KAVDocumentShell *m_shell = nullptr;
    ovx::UserPort *m_userPort = nullptr;
    // ---- end ----

    bool m_upgraded = false;
    QStringList m_filesToDelete;
    KAVSqlTableModel *m_modelMeta = nullptr;
    KAVSqlTableModel *m_modelKav = nullptr;
    KAVSqlTableModel *m_modelAddresslist = nullptr;
    QMap<int, KAVSqlTableModel *> m_modelAddresslistItems;
    KAVSqlTableModel *m_modelCompany1 = nullptr;
    KAVSqlTableModel *m_modelCompany2 = nullptr;
    KAVSqlTableModel *m_modelExternalEntryNumber = nullptr;
    KAVAllEntryTableModel *m_modelEntryAll = nullptr;
    // Per table kind of a report category: the table, its columns with the kinds of its model,
    // and the insert statement for each set of columns written.
    struct EntryRowLayout {
        QString table;
        QHash<QString, int> columns;
        QVector<int> kinds;
        QStringList escapedNames;
        int idColumn = -1;
        QHash<QByteArray, QString> inserts;
    };
    QHash<int, EntryRowLayout> m_entryRowLayouts;
    // The statements of drawing ids and of rows written straight, prepared within the outermost
    // transaction and dropped when it ends (a statement never outlives the connection).
    OvxStatementCache m_transactionStatements;
    QMap<int, KAVSqlTableModel *> m_entryModels[EntryCategoryCount];
    OvxDocumentLifecycle m_lifecycle{this};
    QString m_imageFolder;
    QHash<int, QString> m_writtenImages;
    QHash<int, QString> m_writtenThumbnails;
    QStringList m_tempFiles;
    QString m_scriptTempFile;
    // Photo album state of the script view and the album upload.
    QString m_photoAlbumFolder;
    QString m_photoAlbumFileName;
    QString m_photoAlbumFileSuffix;
    int m_photoAlbumPhotosPerPage = 0;
    QList<int> m_photoAlbumEntryIds;
    int m_photoAlbumPageCount = 0;
    QMap<int, QString> m_uploadImages;
    QMap<int, QString> m_uploadThumbnails;
    bool m_uploadToMakerServer = false;
    int m_makerServerMaxImages = 0;
    int m_deletedImages = 0;
    QString m_lastImageError;
    int m_deletedAudios = 0;
    int m_transactionDepth = 0;
    QString m_fileVersion;
    bool m_structureExtended = false;
    // A save's commit of the attached documents failed: it is tried again before anything
    // resets them to the last save.
    bool m_purgePending = false;
    bool m_masterDataChanged = false;
    bool m_companyOrderChanged = false;
    bool m_lockedReportArchived = false;
    bool m_companyListsEdited = false;
};
