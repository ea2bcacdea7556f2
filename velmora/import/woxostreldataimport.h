#pragma once
// One import of defects, defect photos, reports and companies from a diary document or from the
// mobile app's database into the open project. The caller creates the object for one initial
// or one update import and destroys it afterwards. The source is only read; the project is
// changed in one transaction of its working copy, so that a failure or a cancelled run leaves
// it as it was, and its file changes only when the user saves.
//
// Topics: woxostreldataimport.cpp (the frame: source path, opening with the lock check,
// pictures, company lookups, questions, the run's transaction and progress),
// woxostreldataimport_initial.cpp (the initial import), woxostreldataimport_update.cpp (the
// update import and its result), _companies.cpp, _reports.cpp, _defects.cpp and _photos.cpp
// (the merges), woxostreldataimport_table.cpp (the defect table during the update import).
#include "windowport.h"
#include "ostreldefectrecord.h"
#include "woxostrelsource.h"
#include "woximportservice.h"

#include <QElapsedTimer>
#include <QHash>
#include <QItemSelectionModel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class WOXImportProject;
class WOXImportProgressDialog;
class WOXPictureCopy;
class WOXProject;
class WOXSqlTableModel;
class WOXTableView;
struct ProjectDefect;

class WOXOstrelDataImport : public QObject
{
    Q_OBJECT
public:
    // Source kinds: a diary document (path in meta key ostrelDatabasePath) or the mobile
    // app's database (appImportlDatabasePath).
    enum SourceKind { DiarySource = 0, AppSource = 1 };

    WOXOstrelDataImport(WOXProject *project, QWidget *parent);
    ~WOXOstrelDataImport() override;

    // The question before an update import that is not automatic: the merge rules and the
    // choice "Nur neue Mängel und Firmen importieren" (onlyNew); false unless OK was chosen.
    static bool askUpdateImport(QWidget *parent, bool *onlyNew);

    // The stored path of a source kind; a null text when the project stores none.
    QString readSourcePath(int sourceKind);
    // Stores the path under the kind's key (one row per key); false when it was not written.
    bool writeSourcePath(const QString &path, int sourceKind);
    // Locates the source (a file dialog may replace path), checks the diary program's lock and
    // opens it: 0 opened; -1 no file chosen or stopped at the lock question; -2 open for
    // editing by another user or on another computer; -3 not opened (an empty file, no diary,
    // or a diary of an older layout each with a message of its own).
    int openOstrelDatabase(QString &path, int sourceKind);
    // Reads the source; false after telling the user that it is no usable diary.
    bool setupOstrelModels();
    void closeOstrelDatabase();
    const WOXOstrelSource &source() const { return m_source; }

    // Pictures: 0 read, -1 not read; the new project picture's id, or -1.
    int readOqImage(int imageId, WOXImageData *image);
    static int readThumbnail(QSqlDatabase db, int imageId, QByteArray *thumbnail);
    int writeWoxImage(const WOXImageData &image);

    // The project company that stands for a source company (-1 when none); one with the same
    // eleven texts after trimming (-1 when none); the source companies used by defects of
    // finished reports.
    int projectCompanyId(int ostrelCompanyId);
    int findEqualCompany(const OstrelCompany &company);
    // The project company that is this company of the diary's list, which it stands for instead
    // of being copied: the one carrying its id, else one with the whole address record equal
    // (each text trimmed) that is no copy of another company of the list; -1 when none. Another
    // contact of the same firm and trade is another company.
    int findSameCompany(const OstrelCompany &company);
    QList<int> getOqCompanyIds4ClosedReports() const;

    // The initial import: companies, then reports with their defects and photos. A project
    // that has imported from the source kind before runs the update import instead.
    void initialImport(int sourceKind, const QString &path);
    // The update import; resultMode 1 always shows the result, 0 only when something changed
    // or was left, any other value never.
    void updateImport(bool onlyNew, int resultMode, int sourceKind);

    // What the last run did.
    struct Counts {
        int companies = 0;
        // Companies of the source's list paired with the same company of the project, and
        // companies of the source this run left out (deleted in the project, not imported again).
        int pairedCompanies = 0;
        int leftCompanies = 0;
        int updatedCompanies = 0;
        int deletedCompanies = 0;
        int newDefects = 0;
        int newPhotos = 0;
        int deletedDefects = 0;
        int deletedPhotos = 0;
        int updatedDefects = 0;
    };
    const Counts &counts() const { return m_counts; }
    QStringList companiesNotUpdated() const { return m_companiesNotUpdated; }
    QStringList defectsNotUpdated() const { return m_defectsNotUpdated; }
    int photosNotUpdated() const { return m_photosNotUpdated; }
    // Photos of the last run whose pictures could not be read, as the result names them.
    QStringList skippedPhotos() const { return m_skippedPhotos; }
    // True when the last run wrote its changes (false after a failure, a cancel or no run).
    bool committed() const { return m_committed; }

    // The main window's defect table shows a separate model of the defects while the update
    // import changes the project; detaching gives it the project's model back with its sort
    // order and current defect.
    WOXTableView *attachImportDefectModel();
    void detachImportDefectModel();
    WOXSqlTableModel *importDefectModel() const { return m_importDefectModel; }

private:
    // Frame (woxostreldataimport.cpp).
    // The window of the project's host, and the project's port, through which the import tells
    // and asks (over that window).
    QWidget *mainWindow() const;
    ovx::UserPort &port() const;
    // A box of the import: the main window as parent, the import's title, the window icon of
    // the initial or the update import.
    ovx::Message importBox(ovx::BoxIcon icon, bool update = false, const QString &text = QString()) const;
    bool askToApply(const QString &text, const QString &checkBoxText, const QString &action, int &answer);
    bool beginRun();
    bool finishRun();
    void reloadProjectModels();
    bool setMetaValue(const QString &key, const QString &value);
    void createProgress(const QString &title, int maximum);
    bool progressDue(int value) const;
    void advanceProgress(int value, const QString &stepText);
    // The step line "Datenbank wird aktualisiert ..." while the copied records are written.
    void showSavingStep();
    void closeProgress();
    // Lets the event loop run; false once the user cancelled.
    bool keepGoing();
    bool stopped() const;
    int companyIndexOfOstrelId(int ostrelId) const;
    // The diary company stands for a project company through imported_closed_report_company.
    bool isPaired(int ostrelCompanyId) const;
    static QString notADiaryText(const QString &path);
    static QString photoCaptionText(const QString &caption);
    static QString photoDateText(const QDate &date);
    // A diary's report number as the diary program shows it: with the draft mark of the current
    // language while the report is not locked, whatever mark an older diary stored.
    static QString shownReportNumber(const QString &stored, bool locked);
    void noteSkippedPhoto(int projectDefectId, const OstrelPhoto *photo);
    QString skippedPhotosText() const;
    // How many companies of the source the run added, paired with the project's and left out.
    QString companyCountsText() const;
    static QString refusalOfFile(const QString &path);
    void warnRefused(const QString &text);

    // Initial import (woxostreldataimport_initial.cpp).
    bool saveBeforeImport(bool update, bool *cancelledByUser);
    bool copyCompanies(QHash<int, int> &map);
    int importReportDefects(const OstrelReport *report, const QHash<int, int> &map, int &importedDefects,
                            int &importedPhotos, bool showProgress);
    int importDefect(const OstrelDefect *defect, const QHash<int, int> &map, const QString &userId,
                     const QDate &inspectionDate, int importedReportId, int &importedDefects, int &importedPhotos);
    int importPhoto(int projectDefectId, const OstrelPhoto *photo);
    void showInitialResult();

    // Update import (woxostreldataimport_update.cpp) and the merges.
    void showUpdateResult(int resultMode);
    void runCompanyPhase(bool onlyNew);
    int listCompaniesNotUpdated(const OstrelCompany *ostrel, int projectIndex);
    int updateCompany(const OstrelCompany *ostrel, int projectIndex);
    int importMissingCompany(const OstrelCompany *ostrel);
    int handleCompaniesDeletedInOstrel(int projectIndex);
    void runReportPhase(bool onlyNew);
    void handleReportsDeletedInOstrel(int reportIndex);
    int deleteDefectWithPhotos(int defectId);
    void updateDefects(bool onlyNew, const OstrelReport *report, int reportIndex, bool importVersionChanged);
    int findDefectByOstrelId(int ostrelId, const QList<int> &projectDefects);
    int findMatchingDefect(const OstrelDefect *defect, const QList<int> &projectDefects);
    bool companiesEqual(const QStringList &a, const QStringList &b) const;
    int photosMatch(const OstrelDefect *defect, int projectDefectId);
    int updateDefect(const OstrelDefect *ostrel, int projectDefectId, bool importVersionChanged, int reportId,
                     const QString &author, const QDate &inspectionDate);
    void listDefectsNotUpdated(const OstrelDefect *ostrel, const ProjectDefect &project, const QString &author,
                               const QDate &inspectionDate);
    int projectCompanyOfDefect(const OstrelDefect *defect);
    OstrelDefectRecord defectRecord(const OstrelDefect *defect, const OstrelReport *report) const;
    int assignDefect(OstrelDefectRecord &record);
    void updatePhotos(const OstrelDefect *ostrel, int projectDefectId, bool importVersionChanged);
    int findMatchingPhoto(const OstrelPhoto *photo, int projectDefectId, const QList<int> &candidates);

    WOXProject *project;
    // The port without a project: boxes on their own.
    mutable ovx::WindowPort m_noProjectPort;
    WOXOstrelSource m_source;
    std::unique_ptr<WOXImportProject> m_data;
    // Lives while the source and the run are open.
    std::unique_ptr<WOXPictureCopy> m_pictureCopy;
    WOXSqlTableModel *m_importDefectModel = nullptr;
    QPointer<QItemSelectionModel> savedSelectionModel;
    int savedCurrentDefectId = -1;
    int savedSortColumn = -1;
    Qt::SortOrder savedSortOrder = Qt::AscendingOrder;
    WOXImportProgressDialog *progressDialog = nullptr;
    static constexpr int ProgressInterval = 50;
    QElapsedTimer m_progressClock;
    int defectTotal = 0;
    int defectCounter = 0;
    QString companiesStepText;
    QString defectsStepText;
    QString savingStepText;
    QStringList m_companiesNotUpdated;
    QStringList m_defectsNotUpdated;
    int m_photosNotUpdated = 0;
    QStringList m_skippedPhotos;
    QString importTitle;
    QList<OstrelDefectRecord> unmatchedDefects;
    int restoreDeletedCompanyAnswer = 0;
    int deleteCompanyAnswer = 0;
    int deleteReportAnswer = 0;
    int deleteDefectAnswer = 0;
    int restoreDefectAnswer = 0;
    int deletePhotoAnswer = 0;
    int restorePhotoAnswer = 0;

    Counts m_counts;
    // The run's project companies by their trimmed address record and by the diary id they
    // carry (positions in the run's company list), made on first use and followed as companies
    // are added; forgotten when a company's texts change.
    void indexCompanies();
    void forgetCompanyIndex();
    QHash<QString, QList<int>> m_companiesByRecord;
    QHash<int, int> m_companiesByOstrelId;
    int m_indexedCompanies = 0;
    bool m_cancelled = false;
    bool m_committed = false;
    bool m_inRun = false;
};

// The imports behind the main window's commands: the initial import, the update import of the
// menu and of an opening project, and the dialog of the import from the mobile app.
WOXImportService *woxImportService();
