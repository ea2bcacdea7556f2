#pragma once
// The project's side of a diary import: the rows the merges look at (companies, imported
// reports, defects, photos and the bookkeeping tables), read once from the project's working
// copy at the start of a run and kept in step with every write, and the writes themselves as
// statements with bound values on the project connection. The caller holds one transaction
// around a run and reads the project's table models again afterwards; each write reports
// failure, and the first failure is kept for the message.
#include "woxostrelsource.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct ProjectCompany {
    int id = 0;
    QStringList texts; // woxCompanyTextFields()
    int pos = 0;
    int modified = 0;
    int ostrelId = -1;
    int deleteOnImport = 1;
    bool removed = false;
};

struct ProjectClosedReportCompany {
    int id = 0;
    int ostrelId = -1;
    int velmoraId = -1;
};

struct ProjectDeletedCompany {
    int id = 0;
    int ostrelId = -1;
    int restoreOnImport = 1;
    bool removed = false;
};

struct ProjectReport {
    int id = 0;
    int ostrelId = -1;
    QString number;
    int locked = -1;
    QString userId;
    QDateTime creationDate;
    int exportedByApp = -1;
    QDateTime importVersion;
    int deleteOnImport = 1;
    bool removed = false;
};

struct ProjectDefect {
    int id = 0;
    QString number;
    QString description;
    int companyId = 0; // 0 for NULL
    QString userId;
    QDate creationDate;
    QString roomname;
    QString roombookNumber;
    QDate correctionDate;
    int imageCnt = 0;
    int ostrelDataModified = 0;
    int importedReportId = -1;
    int ostrelId = -1;
    int deleteOnImport = 1;
};

struct ProjectPhoto {
    int id = 0;
    QString caption;
    QDate date;
    int defectId = 0;
    int imageId = 0;
    int pos = 0;
    int ostrelDataModified = 0;
    int ostrelId = -1;
    int deleteOnImport = 1;
};

struct ProjectDeletedDefect {
    int id = 0;
    int ostrelId = -1;
    QString number;
    int importedReportId = -1;
    int restoreOnImport = 1;
};

struct ProjectDeletedPhoto {
    int id = 0;
    int defectId = 0;
    int ostrelId = -1;
    int restoreOnImport = 1;
};

// The values of a defect the import writes when it copies one.
struct ImportedDefectValues {
    QString description;
    int companyId = 0; // 0 stored as NULL
    QString userId;
    QDate creationDate;
    QString roomname;
    QString roombookNumber;
    QDate correctionDate;
    int importedReportId = -1;
    int ostrelId = -1;
};

class WOXImportProject
{
public:
    explicit WOXImportProject(QSqlDatabase db);

    // Reads the rows; false (and the error kept) when a query fails.
    bool load();
    bool failed() const { return !m_error.isEmpty(); }
    QString errorText() const { return m_error; }
    // Marks the run failed (the first reason is kept); always false.
    bool fail(const QString &text);
    // Writes the id counters of the tables the run drew ids for; to be called before the
    // run's changes are committed.
    bool storeCounters();

    // The plain text of a stored description (rich text converted, plain text as it is).
    static QString plainDescription(const QString &stored);

    // Companies in list order (pos, then id); removed ones stay in the list, marked.
    QVector<ProjectCompany> &companies() { return m_companies; }
    int companyIndexOfId(int id) const;
    QVector<ProjectClosedReportCompany> &closedReportCompanies() { return m_closed; }
    QVector<ProjectDeletedCompany> &deletedCompanies() { return m_deletedCompanies; }
    int insertCompany(const QStringList &texts, int ostrelId);
    bool updateCompanyTexts(int index, const QStringList &texts);
    bool setCompanyDeleteOnImport(int index, int value);
    // Removes the company; its defects keep no id of a row that is gone.
    bool removeCompany(int index);
    bool insertClosedReportCompany(int ostrelId, int velmoraId);
    bool setDeletedCompanyRestore(int index, int value);
    bool removeDeletedCompany(int index);

    QVector<ProjectReport> &reports() { return m_reports; }
    int insertReport(const OstrelReport &report);
    // Writes number, locked, author, creation time, app flag and import version.
    bool updateReport(int index, const OstrelReport &report);
    bool setReportDeleteOnImport(int index, int value);
    bool removeReport(int index);

    ProjectDefect *defect(int id);
    // The report's defects in table order.
    QList<int> defectIdsOfReport(int reportId) const { return m_defectsOfReport.value(reportId); }
    // The new defect's id (numbered by it), or -1.
    int insertDefect(const ImportedDefectValues &values);
    // Writes the columns the update takes from the diary (description, room, room-book number,
    // dates, author, company, source id, report) of the defect with values.id; its marker texts
    // that the user never edited follow a changed description.
    bool writeDefect(const ProjectDefect &values);
    bool setDefectDeleteOnImport(int id, int value);
    // The defect's marker texts that read as formerLabel take label, each in its own format.
    bool followDefaultMarkerTexts(int defectId, const QString &formerLabel, const QString &label);
    bool setDefectImageCount(int id, int count);
    // The defect with its markers, marker texts, photos and their pictures; the number of
    // photos removed is added to deletedPhotos.
    bool deleteDefectWithPhotos(int id, int &deletedPhotos);

    // A defect's photos by position.
    QList<ProjectPhoto> photosOfDefect(int defectId) const { return m_photosOfDefect.value(defectId); }
    const ProjectPhoto *photo(int defectId, int photoId) const;
    // The new photo row's id (placed after the defect's largest position), or -1.
    int insertPhoto(int defectId, const QDate &date, const QString &caption, int imageId, int ostrelId);
    bool setPhotoDeleteOnImport(int defectId, int photoId, int value);
    // The photo row with its picture.
    bool deletePhoto(int defectId, int photoId);
    // The thumbnail stored for a picture; empty when there is none.
    QByteArray thumbnail(int imageId);

    // Deleted-record bookkeeping of one report or defect.
    QList<ProjectDeletedDefect> deletedDefectsOfReport(int reportId) const;
    bool setDeletedDefectRestore(int id, int value);
    bool removeDeletedDefect(int id);
    QList<ProjectDeletedPhoto> deletedPhotosOfDefect(int defectId) const;
    bool setDeletedPhotoRestore(int id, int value);
    bool removeDeletedPhoto(int id);

    // A new picture row; its id, or -1.
    int insertImage(const WOXImageData &image);

private:
    bool exec(const QString &sql, const QVariantList &values, QVariant *insertId = nullptr);
    bool setValue(const char *table, const char *column, int id, const QVariant &value);
    bool deleteRow(const char *table, int id);
    int drawId(const QString &table);
    void indexDefect(int id);

    QSqlDatabase m_db;
    QString m_error;
    QHash<QString, int> m_nextIds;
    QHash<QString, QSqlQuery> m_statements;
    QVector<ProjectCompany> m_companies;
    QVector<ProjectClosedReportCompany> m_closed;
    QVector<ProjectDeletedCompany> m_deletedCompanies;
    QVector<ProjectReport> m_reports;
    QHash<int, ProjectDefect> m_defects;
    QHash<int, QList<int>> m_defectsOfReport;
    QHash<int, QList<ProjectPhoto>> m_photosOfDefect;
    QHash<int, QList<ProjectDeletedDefect>> m_deletedDefects; // by report
    QHash<int, int> m_reportOfDeletedDefect;
    QHash<int, QList<ProjectDeletedPhoto>> m_deletedPhotos; // by defect
    QHash<int, int> m_defectOfDeletedPhoto;
    int m_maxCompanyPos = 0;
};
