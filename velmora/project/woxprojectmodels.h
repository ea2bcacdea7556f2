#pragma once
// The table models over every table of the open project (made at open and create, dropped at
// close), the standard statuses, the colour of a defect's status, the table definitions of the
// project file and the word-completion fields of the models.
#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QWidget;
class WOXProject;
class WOXSqlTableModel;

class WOXProjectModels
{
    Q_DECLARE_TR_FUNCTIONS(WOXProject)

public:
    explicit WOXProjectModels(WOXProject &project) : m_project(project) {}
    WOXProjectModels(const WOXProjectModels &) = delete;
    WOXProjectModels &operator=(const WOXProjectModels &) = delete;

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

    // Word-completion fields of the models: default-list number and key "<object name>/<title>".
    QList<QPair<int, QString>> completerFields() const { return m_completerFields; }

    // The models that are missing, each over its table with its column titles; then the factory
    // word lists of a language met for the first time.
    void createTableModels();
    void deleteTableModels();
    // Every model reads its rows again (after a rollback).
    void reloadModels();
    void insertDefaultStatuses();
    QString statusColorOfDefect(int defectId);
    QMap<QString, QMap<QString, QString>> readTableDefinitions();
    static QMap<QString, QString> parseColumnDefinitions(const QString &statement);

    // Completer defaults (woxprojectmodels_completer.cpp): the factory words of a default list
    // (1 rooms, 2 room-book numbers, 3 defect types, 4 priorities) and their first writing into
    // the settings.
    static QStringList defaultCompleterWords(int list);
    void initDefaultCompleterLists();

private:
    QSqlDatabase connection() const;
    QWidget *mainWindow() const;
    bool beginTransaction();
    bool endTransaction();
    WOXSqlTableModel *makeModel(int kind, const QString &table, bool manualSubmit, bool ids);

    WOXProject &m_project;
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
    QList<QPair<int, QString>> m_completerFields;
};
