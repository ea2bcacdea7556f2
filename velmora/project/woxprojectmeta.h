#pragma once
// The values of the project's meta table (file version, automatic import mode) and the checks
// of a project file's version and integrity.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

class WOXProject;

// The automatic import from the linked diary at each opening of the project: off, new defects
// and companies only, or with updates of existing ones (stored as 0, 1 and 2).
enum class WOXAutomaticImport { Off, NewRecords, Updates };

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
    // The stored automatic import from the linked diary; off when none is stored.
    WOXAutomaticImport automaticImport();
    void setAutomaticImport(WOXAutomaticImport import);
    // The stored number of an automatic import.
    static int storedValue(WOXAutomaticImport import);

private:
    WOXProject &m_project;
};
