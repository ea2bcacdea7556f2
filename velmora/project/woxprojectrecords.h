#pragma once
// The rows of the project: appends of every record kind with the program's defaults (nothing
// submitted: the rows reach the working copy when the caller or a later save submits the model),
// the markers and marker texts of a defect, and deleting a defect, status or company with what
// depends on it, so that no row is left pointing at a deleted one.
#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "woxrecords.h"

class OvxCompanyRows;
class QDate;
class QSqlError;
class QWidget;
class WOXProject;
class WOXProjectModels;

class WOXProjectRecords
{
    Q_DECLARE_TR_FUNCTIONS(WOXProject)

public:
    explicit WOXProjectRecords(WOXProject &project);
    WOXProjectRecords(const WOXProjectRecords &) = delete;
    WOXProjectRecords &operator=(const WOXProjectRecords &) = delete;

    // Appends; the row, or -1.
    static QString defectNumberText(int id);
    int appendCompany(const QString &type);
    // New companies after the list's highest position, written at once in one transaction after
    // the changes the company list holds; the list is then read again, its views keeping their
    // chosen rows. False with the error when nothing was written (the list's changes are then
    // dropped too).
    bool appendCompanies(const OvxCompanyRows &rows, QSqlError *error);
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
    int maxDefectId();

    // The markers of a defect.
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
    // The type and colour of a new marker: read from the settings when the project is made,
    // changed by the standard-marker dialog.
    int standardMarkerType() const { return m_standardMarkerType; }
    QString standardMarkerColor() const { return m_standardMarkerColor; }
    void setStandardMarkerType(int kind) { m_standardMarkerType = kind; }
    void setStandardMarkerColor(const QString &colour) { m_standardMarkerColor = colour; }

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
    // The models are gone: no deleted company is pending.
    void forgetDeletedCompanies() { m_deletedCompanyIds.clear(); }
    // The defects that name the company, as the working copy holds them.
    int defectCountOfCompany(int companyId);
    // Edits of the company list (rows added, changed or removed) not yet written.
    bool companyListPending() const;
    bool companyListChanged() const { return m_companyListChanged; }
    void setCompanyListChanged() { m_companyListChanged = true; }

private:
    QSqlDatabase connection() const;
    QWidget *mainWindow() const;
    WOXProjectModels &models() const;
    bool beginTransaction();
    bool endTransaction();
    bool rollbackTransaction();
    int appendNumberedDefect(QVariantMap fields);
    int nextPhotoPos(int defectId);
    bool finishDeletion(bool ok);
    void reloadModels();
    // In the open bracket: the defects' field set to the value wherever it holds one of the ids,
    // in one statement for up to some hundred ids, the project marked when a row changed; the
    // defect model writes what it holds first and reads the rows again after. False with the
    // error when a write failed.
    bool replaceDefectReferences(const QString &field, const QList<int> &ids, const QVariant &value,
                                 QSqlError *error);

    WOXProject &m_project;
    bool m_companyListChanged = false;
    // Companies removed from the company model and not yet written.
    QList<int> m_deletedCompanyIds;
    int m_standardMarkerType = 1;
    QString m_standardMarkerColor;
};
