#pragma once
// Ground for the tests of Velmora's project document: saved project files made through the
// real create and save, a marker value in table meta that tells which state a file holds, and
// a window host that records what the project asks of the main window.
#include "woxproject.h"
#include "woxwindowhost.h"

#include <QString>
#include <QStringList>

namespace woxtest {

class RecordingHost : public WOXWindowHost
{
public:
    QWidget *window() const override { return shownOver; }
    void removeRecentFile(const QString &path) override { removedRecent << path; }
    void storeDefectSelection() override { ++stores; }
    void restoreDefectSelection() override { ++restores; }
    void runAutomaticImport(bool onlyNew) override { imports << onlyNew; }
    // The window the project's boxes come up over; none unless set.
    QWidget *shownOver = nullptr;
    QStringList removedRecent;
    int stores = 0;
    int restores = 0;
    QList<bool> imports;
};

// A project for one test; the destructor closes a project still open and leaves no
// connection behind.
class Project
{
public:
    Project();
    ~Project();
    Project(const Project &) = delete;
    Project &operator=(const Project &) = delete;

    bool open(const QString &path);
    WOXProject *operator->() { return project; }

    WOXProject *project;
    RecordingHost host;
    bool reportError = true;
};

// A saved project file holding the marker under meta key "content"; false on failure.
bool makeProject(const QString &path, const QString &content = QStringLiteral("old"));
// The marker of a project file, read on its own connection; empty when unreadable.
QString contentOf(const QString &path);
// The marker in the open project's working copy, and a new one written there.
QString openContent();
bool setOpenContent(const QString &content);
// Fills a table "bulk" with rows until the file spans many pages, so that damage hits data.
bool addBulk(const QString &path, int rows = 60, int bytes = 3000);
// Damages table "bulk"; header and meta stay readable.
bool damage(const QString &path);
// The lines of a text file.
QStringList linesOf(const QString &path);

} // namespace woxtest
