#pragma once
// Compaction of the open project: VACUUM of the working copy, then a save so that the smaller
// file replaces the project file, and the sizes before and after for the user.
#include <QCoreApplication>
#include <QString>

class WOXProject;

class WOXProjectCompaction
{
    Q_DECLARE_TR_FUNCTIONS(WOXProject)

public:
    explicit WOXProjectCompaction(WOXProject &project) : m_project(project) {}
    WOXProjectCompaction(const WOXProjectCompaction &) = delete;
    WOXProjectCompaction &operator=(const WOXProjectCompaction &) = delete;

    struct SizeText {
        QString text;
        bool inMegabytes;
        qint64 number;
        bool smallerThan(const SizeText &other) const;
    };
    // "%1 MB" with bytes / 1024000 when that is not 0, else "%1 KB" with bytes / 1024.
    static SizeText sizeText(qint64 bytes);
    static QString compactionResultText(qint64 before, qint64 after);
    // Silent: no notice, no save and no result box (the modified flag as before).
    void compactDatabase(bool silent);

private:
    WOXProject &m_project;
};
