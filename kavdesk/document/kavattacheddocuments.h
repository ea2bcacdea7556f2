#pragma once
// The attached-documents database beside a diary ("<diary>.documents", kavdocumentsdb.h has the
// rules): its creation, the status of the documents of records and reports, the files of an
// older diary's "_files" folder taken into it at open, and its compaction after a save or close.
// Boxes go through the document's user port.
// Results: openDocumentsDatabase 0 created, 1 cannot open, 2 schema unreadable, 3 a statement
// failed, 4 commit failed; the status operations 0 done (or no database), 1 or -1 failed.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

class KAVDocument;
namespace ovx {
class UserPort;
}

// How the documents database took the state of a saved diary.
enum class KAVPurgeResult { Purged, Failed };

class KAVAttachedDocuments
{
    Q_DECLARE_TR_FUNCTIONS(KAVAttachedDocuments)

public:
    explicit KAVAttachedDocuments(KAVDocument &document)
        : m_document(document)
    {
    }
    KAVAttachedDocuments(const KAVAttachedDocuments &) = delete;
    KAVAttachedDocuments &operator=(const KAVAttachedDocuments &) = delete;

    static QString documentsPath(const QString &diaryPath);
    int openDocumentsDatabase(const QString &path);
    static bool removeDocumentOfRecord(QSqlDatabase db, const QString &tableName, int recordId, ovx::UserPort &port);
    static int setDocumentStatus(QSqlDatabase db, const QString &tableName, int recordId, int status,
                                 ovx::UserPort &port);
    static int setDocumentsStatusOfEntry(KAVDocument *document, int entryId);
    // Saving the diary: the documents database beside it takes the saved state (Purged also
    // when there is none).
    static KAVPurgeResult purgeDocumentsDatabase(KAVDocument *document);
    int resetDocumentsStatus(const QString &path);

    // A document was attached or removed since the last compaction of the documents database.
    bool documentsChanged() const { return m_documentsChanged; }
    void setDocumentsChanged(bool changed = true) { m_documentsChanged = changed; }

    // Opening's step: the files of the diary's "_files" folder into the documents database;
    // moved tells whether any was. False after a failure (a message was shown).
    bool moveLooseDocuments(const QString &filePath, bool &moved);

    // Deletes the documents rows whose material or delivery row no longer exists.
    void cleanDocumentsDatabase(QSqlDatabase db);
    // After a save or close: asks to compact when enough space can be won.
    void offerDocumentsDatabaseCompaction(bool clean);
    // VACUUM, interactive with notice, sizes and errors; false when it did not run.
    bool compactDocumentsDatabase(bool interactive, bool clean);
    // The MB ("MB" of 1,024,000 bytes) the offer names, or -1 when there is no offer: the file
    // must be 30 MB or more and its space outside the documents 5 % of it or more.
    static qint64 compactionOfferMB(qint64 fileBytes, qint64 documentBytes);
    // The report of a compaction from the file sizes before and after.
    static QString compactionReport(qint64 bytesBefore, qint64 bytesAfter);

private:
    KAVDocument &m_document;
    bool m_documentsChanged = false;
};
