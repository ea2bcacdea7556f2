#pragma once
// The exchange engine: created by every exchange operation for the open diary and destroyed
// when the operation ends. It reads the report exchange files of the mobile app (checks, master
// data, reports with their rows, photos and dictation) into the diary, and writes the
// master-data file for the app and the exported diary.
// Topics: kavreportsynchronisation.cpp (object, checks, progress, boxes),
// kavreportsynchronisation_tables.cpp (the table importers),
// kavreportsynchronisation_reports.cpp (the report import),
// kavreportsynchronisation_masterdata.cpp (the master-data import),
// kavreportsynchronisation_runs.cpp (the import runs and their report),
// kavreportsynchronisation_export.cpp (master-data file and diary exports).
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "kavdiaryreports.h"
#include "kavdocumentmodels.h"
#include "kavreportrowkeys.h"
#include "ovxstatementcache.h"
#include "userport.h"

#include <map>
#include <memory>

class KAVDocument;
class KAVExchangeFileCheck;
class KAVExchangeHost;
class KAVSqlTableModel;
class KAVExchangeRow;


// What the report import did with one report of an exchange file.
struct KAVReportSynchronisationResult {
    enum class Status {
        Imported,
        SkippedClosed,
        DatabaseError,
        SkippedAlreadyImported,
        SkippedNewerVersion,
        SkippedDeleted,
    };

    QString exchangeFile;
    QString number;
    // The number the report has in the diary (empty: as in the file).
    QString newNumber;
    QString userId;
    bool replacedExisting = false;
    Status status = Status::Imported;
    // Why the report was not imported (the database's message), where known.
    QString reason;
};

class KAVReportSynchronisation : public QObject
{
    Q_OBJECT
public:
    // Outcome of importing one exchange file.
    enum class ImportOutcome { Ok, OpenFailed, MasterDataFailed, Rejected };
    // What the import of one chosen file came to: its reports in without a failed one, the
    // file refused by its checks, or failed or cancelled.
    enum class FileImportResult { Imported, Rejected, Failed };

    static const QString ExchangeConnection;   // "REPORT_EXCHANGE_DB"
    static const QString MasterDataConnection; // "MD_EXCHANGE_DB"
    static const QString DocumentsConnection;  // "DOCUMENTS"
    static const QString ExchangeSchema;       // ":/KAVDatabase/Resources/exchangeDB_create.sql"
    static const QString MasterDataSchema;     // ":/KAVDatabase/Resources/masterdataDB_create.sql"
    // The exchange-file format this program reads.
    static const QString ExchangeFileVersion;  // "0.2"

    KAVReportSynchronisation(KAVDocument *document, QObject *parent = nullptr);
    ~KAVReportSynchronisation() override;

    // The main window's side (not owned); without one nothing is saved through the window and
    // the engine speaks through the document's port.
    void setHost(KAVExchangeHost *host) { m_host = host; }
    KAVExchangeHost *host() const { return m_host; }
    ovx::UserPort &userPort() const;

    // ---- Exchange file and checks ---------------------------------------------------------
    // Names (not paths) of the diary's exchange files waiting in the folder, in name order,
    // which is time order: "<complete base name>.<19 characters>.qkz", files only. Empty for an
    // empty argument, without touching the file system.
    static QStringList pendingExchangeFiles(const QString &diaryPath, const QString &folder);
    // A report number cut to its digits and one index letter (after the digits alone when the
    // next character is white space) when it is longer; shorter numbers and numbers that do not
    // begin with a digit stay as they are.
    static QString trimReportNumber(const QString &number);

    // Opens an existing exchange file read-only as the connection name (untrusted schema off,
    // exclusive lock). False with the reason in error; the connection then stays registered
    // until closeExchangeFile.
    static bool openExchangeFile(const QString &connectionName, const QString &filePath, QString *error);
    static void closeExchangeFile(const QString &connectionName);

    // Each check has told the user why it failed.
    bool checkFileVersion(QSqlDatabase db, const QString &filePath);
    bool checkDatabaseName(QSqlDatabase db, const QString &expectedName, const QString &filePath);
    // The tables and columns the import reads are there; else the invalid-file message. Whether
    // the file is intact is checked beside the import (KAVExchangeFileCheck).
    bool checkStructure(QSqlDatabase db, const QString &filePath);
    // Whether the file's master data may be imported; creation receives the file's creation time.
    enum class CreationCheck {
        Invalid,    // the file has no valid creation time
        DiaryNewer, // the diary holds newer master data
        Importable,
    };
    CreationCheck exchangeCreationTime(QSqlDatabase db, QDateTime &creation);
    // True with creation set; false when the creation time is missing or invalid.
    bool creationTimeOfFile(QSqlDatabase db, QDateTime &creation);
    // Meta "synchronisationMailRecipients" of the open diary; empty when missing.
    QString mailRecipientsOfFile();

    // ---- Import runs -------------------------------------------------------------------
    // One exchange file into the open diary: checks, master data when newer, reports.
    ImportOutcome importOneFile(const QString &filePath, int totalReports, int reportsBefore, int &reportsInFile,
                                bool &masterDataChanged);
    // All waiting files of the folder, one result report. Files imported without a failed
    // report are kept in importedFiles() (the caller deletes them once the diary was saved).
    // masterDataChanged is set when a file's master data changed the diary.
    void importAllExchangeFiles(const QString &folder, const QStringList &fileNames, bool &masterDataChanged);
    // One chosen exchange file with its result box, which offers to save at once and to delete
    // the file. Files to delete once the diary is saved are in importedFiles().
    FileImportResult importExchangeFile(const QString &filePath, bool &masterDataChanged);
    // Paths of the exchange files a run imported whole; they are to be deleted after the next
    // successful save of the diary.
    QStringList importedFiles() const { return m_importedFiles; }
    // Deletes these files, telling the user through the port about each one that cannot be
    // deleted.
    static void removeImportedFiles(const QStringList &paths, ovx::UserPort &port);
    // The user cancelled the run; the report being imported then was left out.
    bool wasCancelled() const { return m_cancelled; }
    // Result text of the records of results (the report groups), used by both runs; with counts,
    // one line per group with its number of reports instead of the list.
    QString resultGroupsText(bool counts = false) const;
    // The text of a run's result box: lead, list and tail; a list too long for a box on a small
    // screen goes into the box's scrollable details, the text giving the groups' numbers instead.
    void setResultText(ovx::Message &request, const QString &lead, const QString &list,
                       const QString &tail) const;
    const QList<KAVReportSynchronisationResult> &results() const { return m_results; }
    void clearResults();

    // ---- Master data, reports and their rows ------------------------------------------
    enum class MasterDataImport {
        Imported,
        Refused,      // told
        Failed,       // a database failure, told
        OtherProject, // the file's project row matches none of the diary (not told)
    };
    MasterDataImport importMasterData(QSqlDatabase db, const QString &filePath, bool &masterDataChanged);
    // True only when the report table of the file cannot be read.
    bool importReports(QSqlDatabase exchangeDb, const QString &filePath, int totalReports, int reportsBefore,
                       int *reportsInFile, const QDateTime &exchangeCreation);
    // Id of the diary report matching an exchange report (by author and creation time, or an
    // unstamped one by id), -1 when none. During a run of reports only.
    int findLocalReport(int exchangeId, const QString &userId, const QDateTime &creationDate);
    // False when the diary report was imported from a later exchange file than this one.
    bool isNewerImportVersion(int localId, const QDateTime &exchangeCreation);
    // A report without a stamp that an import of this very file (import_version the file's
    // creation time) wrote before: the first diary report so imported that holds the report's
    // content (dates, times, texts and switches; its number may have been renumbered) and is
    // not among skipped ids; -1 when none.
    int findReportImportedBefore(const QHash<QString, QVariant> &values, const QDateTime &exchangeCreation,
                                 const QSet<int> &skipped);
    // Whether the diary report holds the file's deficiencies text: in its field, or, the field
    // empty, as one of its defects, where opening the diary moved it.
    bool hasDeficienciesText(int entryId, const QString &stored, const QString &imported);
    // Whether a new report with this number, date and start time is offered the next number;
    // also the diary's highest number and the id of its report (-1, -1 without reports).
    bool isNewerThanLastReport(const QString &number, const QDate &inspectionDate, const QTime &inspectionTimeFrom,
                               int *highestNumber, int *highestId);

    // The table importers: rows of one exchange report (exchangeId) under the new report
    // (newId). The number of rows written or 0, -1 on failure.
    using IdMap = QHash<int, int>;
    using WorkforcePairs = QList<QPair<int, int>>; // (new id, exchange id)
    int importAudio(int exchangeAudioId, QSqlDatabase exchangeDb, const QString &filePath);
    int importAttendees(int newId, int exchangeId, QSqlDatabase exchangeDb, const QString &filePath);
    int importWorkforce(int newId, int exchangeId, QSqlDatabase exchangeDb, const QString &filePath,
                        WorkforcePairs &pairs);
    int importTimeRecording(int newWorkforceId, int exchangeWorkforceId, int newId, int exchangeId,
                            QSqlDatabase exchangeDb, const QString &filePath);
    // lastDeficiencyPos, when given, receives the highest pos of the deficiency rows (0 without).
    int importProgress(int newId, int exchangeId, QSqlDatabase exchangeDb, const QString &filePath, int &delays,
                       int &obstructions, int &acceptances, IdMap &deficiencyIds, int *lastDeficiencyPos = nullptr);
    int importImages(int exchangeId, QSqlDatabase exchangeDb, const QString &filePath, IdMap &imageIds);
    int importPhotos(int newId, int exchangeId, QSqlDatabase exchangeDb, const QString &filePath,
                     const IdMap &imageIds, const IdMap &deficiencyIds, int photoCounts[5]);
    int importTasks(int newId, int exchangeId, QSqlDatabase exchangeDb, const QString &filePath, int &directives,
                    int &auxiliaryServices);
    int importConstructionMeasures(int newId, int exchangeId, QSqlDatabase exchangeDb, const QString &filePath);
    int importConstructionMaterial(bool replacing, int newId, int exchangeId, QSqlDatabase exchangeDb,
                                   const QString &filePath);
    int importScheduledDeliveries(bool replacing, int newId, int exchangeId, QSqlDatabase exchangeDb,
                                  const QString &filePath);
    int importTelephoneNotices(int newId, int exchangeId, QSqlDatabase exchangeDb, const QString &filePath);
    int importConcerns(int newId, int exchangeId, QSqlDatabase exchangeDb, const QString &filePath);
    int importEquipment(int newId, int exchangeId, QSqlDatabase exchangeDb, const QString &filePath);

    // ---- Master-data file and exports (kavreportsynchronisation_export.cpp) ---------------
    // Fills the master-data file on the connection (not yet opened; the caller closes and
    // removes it): schema, meta, project row, all companies, the closed reports.
    bool buildMasterDataFile(QSqlDatabase db);
    bool writeDatabaseNameMeta(QSqlDatabase db, const QString &name) const;
    // The master-data file written at target through an ovx::OutputFile, which takes the
    // target's place only when complete. False when not written, with the reason in *reason, or
    // reason empty after a message of the database's; an existing target stays.
    bool writeMasterDataFileAt(const QString &target, QString *reason = nullptr);
    // The box of a master-data export that was not written, with the reason when there is one.
    void tellMasterDataNotWritten(const QString &reason);
    // Where the exports of the File menu write: a folder (SD card) or a device on the USB cable.
    enum class Device { SdCard, Usb };
    // The exports of the File menu; each first saves the diary as needed and puts it on the
    // manual synchronisation list.
    void exportMasterDataToDevice(Device device);
    // The master-data file or the diary itself sent with the synchronisation mail.
    void exportMasterDataByMail();
    void exportDatabaseByMail();
    // The master-data file written into the private temporary folder (deleted with the diary's
    // close) and sent with the synchronisation mail; true when the mail was handed over.
    bool mailMasterData(const QString &diaryPath);
    bool exportMasterDataToSdCard();
    bool exportMasterDataToUsb();
    void exportDatabaseToDevice(Device device);
    bool exportDatabaseToSdCard();
    bool exportDatabaseToUsb();
    // The master-data file in the cloud folder rebuilt; the old one comes back on failure.
    void refreshCloudMasterDataFile(const QString &diaryPath, const QString &cloudFolder);

signals:
    // The progress text changed (for tests that cancel at a given report).
    void progressTextChanged(const QString &text);

public slots:
    // The check box "Alle weiteren genauso behandeln" of the renumbering question.
    void slotRenameCheckboxStateChanged(int state);

private:
    // One table importer: the columns it writes and where the rows go.
    struct RowCopy;
    int copyExchangeRows(const RowCopy &copy, int newId, int exchangeId, QSqlDatabase exchangeDb,
                         const QString &filePath);
    // During a run of reports: the file's rows of one report table (or the pictures of its
    // photos) read once for the whole file, in the order of the run's reports, each report
    // taking its own rows as it comes (kavreportsynchronisation_tables.cpp).
    struct ReportRowCursor {
        explicit ReportRowCursor(QSqlDatabase db)
            : query(db)
        {
        }
        QSqlQuery query;
        QStringList columns; // of the query, once it ran
        bool atRow = false; // on a row not taken yet
        bool ended = false;
    };
    bool openReportRowCursors(QSqlDatabase exchangeDb, QString *error);
    void closeReportRowCursors();
    // The rows of the report (of one of its workforce rows, when given) taken from the cursor;
    // false with the reason when the file could not be read.
    bool takeReportRows(ReportRowCursor &cursor, int exchangeId, int workforceId, QVector<KAVExchangeRow> &rows,
                        QString *error);
    // The rows of the report in the table, from the run's cursor or, outside a run, the table.
    bool readReportRows(const QString &table, int exchangeId, int workforceId, QSqlDatabase exchangeDb,
                        QVector<KAVExchangeRow> &rows, QString *error);
    // Ids of a table's generator: during a run of reports from counters read once per run and
    // written once before its commit (storeHeldIds), as drawing them one by one would leave them.
    int drawIds(const QString &table, int count);
    bool storeHeldIds();
    // The report import's steps for one report (kavreportsynchronisation_reports.cpp). Every
    // row goes straight into its table within the run's transaction; the models read the
    // diary again once the run ended.
    struct ReportTurn;
    bool readReport(ReportTurn &turn, const KAVExchangeRow &row, KAVDocumentModels::RichTexts &richTexts) const;
    // The project row's count of reports set to the id of the run's last new report, if any.
    bool storeEntryCounter(int entryId);
    // The diary's numbers widened when the report to be written could need another digit,
    // outside its savepoint; false when the widening failed, possibly half-way.
    bool widenBeforeReport(ReportTurn &turn);
    bool writeReport(ReportTurn &turn, QSqlDatabase exchangeDb, const QString &filePath);
    // Why the report cannot go into the diary as the file holds it (no valid date or time), in
    // the user's words; empty when nothing is wrong.
    QString invalidReportValue(const ReportTurn &turn) const;
    // The last failure of the diary's connection in the user's words; SQLite's text goes to the
    // log (number: the report concerned, if any).
    QString failureInWords(const QString &number) const;
    bool copyReportRows(ReportTurn &turn, QSqlDatabase exchangeDb, const QString &filePath);
    bool askRenumber(ReportTurn &turn);
    // The report's deficiencies text written as a defect of the report, behind its defects.
    bool importDeficienciesText(ReportTurn &turn, int lastDeficiencyPos);
    // The rows of the report being replaced deleted, its pictures and dictation noted for
    // deletion, its attached documents for re-linking.
    bool removeReplacedReport(ReportTurn &turn);
    // A row of a report category written straight into its table (the keys of the diary's
    // rows follow); its new id, 0 when it was not written.
    int writeEntryRow(int tableKind, const QString &table, const QHash<QString, QVariant> &fields, int id = 0);
    // The diary report's row as the report model reads it.
    QHash<QString, QVariant> diaryReport(int id);
    // An unstamped report of the exchange file whose id the diary gave out and no longer has.
    bool deletedInDiary(int exchangeId);
    // The report list, the project row and the category models of the given reports read
    // again from the diary after a run wrote them; the report list reads only the reports
    // behind its rows when the run added reports and changed none of the others but for
    // widening every number (m_numbersWidenedTo), which it repeats on the rows it holds.
    void readModelsAgain(const QList<int> &entryIds, bool reportsOnlyAdded);
    void relinkDocuments(int newId);
    // Statement prepared once on the diary's connection within the run's transaction.
    QSqlQuery *diaryStatement(const QString &sql);

    // Message boxes of a running import: the wait cursor is off while one is open. While the
    // file's check runs beside the import, they await its result first; a damaged file asks and
    // tells nothing (its invalid-file message comes once, at the end).
    ovx::Reply ask(const ovx::Message &request);
    // Awaits the check of the file being imported; false once it found the file damaged.
    bool fileIntact();
    ovx::BoxButton box(ovx::BoxIcon icon, const QString &title, const QString &text);
    void showProgress(const QString &title, const QString &icon, const QString &text, int maximum);
    void setProgressText(const QString &text);
    // The progress of a run of reports: told at once (progressTextChanged), shown at most every
    // ProgressIntervalMs; flushProgress shows what is still waiting.
    void reportProgress(int value, const QString &text);
    void flushProgress();
    void setProgressValue(int value);
    void setProgressMaximum(int maximum);
    void hideProgress();
    // Lets the windows draw and the progress box's Cancel answer; the main window's commands
    // wait for the end of the run.
    void letProgressAnswer();
    // Lets the progress box's Cancel answer now and then and tells whether the user cancelled;
    // once cancelled it stays so.
    bool cancelRequested();
    // Runs a counting query on the file (0 when it fails).
    static int countRows(QSqlDatabase db, const QString &sql);
    // The export preparation: the diary saved as needed and on the manual synchronisation list.
    bool prepareExport(bool writeCheck, bool pathCheck, bool saveFirst);
    QString sdCardExportFolder() const;
    QString chooseExportFile(const QString &caption, const QString &proposal, const QString &filter);
    // The steps the exports to a device share: the file chosen for a folder (an SD card),
    // proposed as fileName in the folder used last, which is remembered (empty when cancelled);
    // the master-data file written at target under a wait cursor (false after its message); the
    // result told under title with the device's icon; and a file handed over for a device on
    // the USB cable (the text told, the file shown in its folder).
    QString chooseSdCardTarget(const QString &fileName, const QString &filter);
    bool writeMasterDataExport(const QString &target);
    void tellExported(const QString &title, const QString &text, const QString &icon);
    void handToUsbDevice(const QString &text, const QString &path);

    KAVDocument *document;
    QList<KAVReportSynchronisationResult> m_results;
    std::unique_ptr<ovx::Progress> m_progress;
    int m_progressMaximum = 1;
    QList<int> obsoleteImageIds;
    QList<int> obsoleteAudioIds;
    bool renumberAnswer = false;
    bool renumberForAll = false;
    struct DocumentRemap {
        int entryId;
        int rowId;
        QString tableName;
        QString documentName;
    };
    QList<DocumentRemap> documentRemaps;
    KAVExchangeHost *m_host = nullptr;
    QStringList m_importedFiles;
    bool m_cancelled = false;
    int m_progressTotal = 0;
    // Since the progress was last shown and events last ran; what waits to be shown.
    static constexpr int ProgressIntervalMs = 100;
    static constexpr int EventsIntervalMs = 50;
    QElapsedTimer m_progressShown;
    QElapsedTimer m_eventsRun;
    bool m_progressPending = false;
    int m_pendingValue = 0;
    QString m_pendingText;
    // The queries into the open exchange file, prepared once per file; dropped before the file
    // is closed.
    OvxStatementCache m_exchangeQueries;
    // The diary's reports during a run of reports; the keys of the rows of each report in the
    // diary (made when a report is first replaced).
    KAVDiaryReports m_diaryReports;
    std::map<QString, std::unique_ptr<ReportRowCursor>> m_cursors;
    // The file's reports met so far in the run (their rows that were not taken are passed over).
    QSet<int> m_reportsMet;
    bool m_holdIds = false;
    // The width the run widened the numbers of every report of the diary to; 0: not widened.
    int m_numbersWidenedTo = 0;
    QHash<QString, int> m_nextIds;
    QSet<QString> m_idsDrawn;
    std::unique_ptr<KAVReportRowKeys> m_diaryKeys;
    // The check of the file being imported, from the end of the checks before its master data
    // and reports until its import ended; null outside.
    KAVExchangeFileCheck *m_fileCheck = nullptr;
    bool m_fileDamaged = false;
    // Why the import's own checks refused the report being written; empty when they did not.
    QString m_reportRefusal;
};
