#pragma once
// Ground for the tests of a diary's lifecycle: saved diary files made by code, a marker value
// that tells which state a file holds, damage done to a file, the document opened and closed
// through its real open and close, and a shell that records what the document asks of the
// main window.
#include "kavdocument.h"
#include "kavdocumentshell.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace lifecycle {

// A diary file as a save leaves it: schema, file version "0.4", documentImport "noAction" and
// the meta key "content" holding the marker. False and a warning on failure.
bool makeDiary(const QString &path, const QString &content = QStringLiteral("old"));
// The marker of a diary file (read on its own connection); empty when unreadable.
QString contentOf(const QString &path);
// The marker as the open document's working copy holds it, and a new one written there.
QString openContent(const KAVDocument &document);
bool setOpenContent(const KAVDocument &document, const QString &content);
// PRAGMA quick_check on the file, on its own read-only connection.
QString quickCheck(const QString &path);
// Fills table audio with rows until the file spans many pages, so that damage hits data.
bool addBulk(const QString &path, int rows = 60, int bytes = 3000);
// Overwrites bytes inside the b-tree of table audio; the header and meta stay readable.
bool damage(const QString &path);
// An attached-documents database beside a diary, and one documents row in it.
bool createDocuments(const QString &documentsPath);
struct DocumentRow {
    int id;
    int entryId;
    QString table;
    int recordId;
    int status;
    QString name;
    QByteArray content = QByteArray(1, '\0');
};
bool addDocuments(const QString &documentsPath, const QList<DocumentRow> &rows);
// "name:status" of every documents row in id order.
QStringList documentNames(const QString &documentsPath);
// Names of the files in the folder, sorted, without SQLite journals.
QStringList filesIn(const QString &folder);

class RecordingShell : public KAVDocumentShell
{
public:
    bool isSyncFile(const QString &path) const override { return syncFiles.contains(path); }
    void removeRecentFile(const QString &path) override { removedRecent << path; }
    bool canCompactDatabase() const override { return compaction; }
    void compactDatabase(bool saveAfterwards) override { compactions << saveAfterwards; }

    QStringList syncFiles;
    QStringList removedRecent;
    bool compaction = false;
    QList<bool> compactions;
};

// A document for one test; the destructor closes a diary that is still open and leaves no
// connection behind.
class Document
{
public:
    Document();
    ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    bool open(const QString &path);
    KAVDocument *operator->() { return doc; }

    KAVDocument *doc;
    RecordingShell shell;
    bool reportFailure = true;
};

// Replaces the document's writable check while it lives.
class WritableScope
{
public:
    explicit WritableScope(std::function<bool(const QString &)> check);
    ~WritableScope();
};

} // namespace lifecycle
