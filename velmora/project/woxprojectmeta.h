#pragma once
// The values of the project's meta table (file version, automatic import mode) and the checks
// of a project file's version and integrity.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

class WOXProject;

class WOXProjectMeta
{
    Q_DECLARE_TR_FUNCTIONS(WOXProject)

public:
    explicit WOXProjectMeta(WOXProject &project) : m_project(project) {}
    WOXProjectMeta(const WOXProjectMeta &) = delete;
    WOXProjectMeta &operator=(const WOXProjectMeta &) = delete;

    static QString checkIntegrity(QSqlDatabase db);
    // True when the version text is newer than the program's file version.
    static bool isNewerVersion(const QString &version);
    void setFileVersion(const QString &version);
    // The stored mode of the automatic import from the linked diary; -1 when none is stored.
    int automaticImportMode();
    void setAutomaticImportMode(int mode);

private:
    WOXProject &m_project;
};
