// Opening's one-time move of the documents that older versions kept as loose files in the
// folder "<diary>_files" beside the diary into the attached-documents database. The meta key
// documentImport records that the move ran; the files themselves stay where they are.
#include "kavattacheddocuments.h"

#include "kavdocument.h"
#include "kavtableids.h"
#include "kavtempfiles.h"

#include "kavdocumentsdb.h"
#include "ovxhelpers.h"
#include "ovxsqlerror.h"
#include "userport.h"

#include <QVariant>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace {
// A row under this key ends the move at once, whatever value it holds; only its presence is
// tested.
const QString DocumentImportKey = QStringLiteral("documentImport");
const QString DocumentsTable = QStringLiteral("documents");
// One "MB" of the program, and the largest document in those MB.
constexpr qint64 ProgramMB = 1024000;
constexpr qint64 MaxDocumentMB = 50;

// The select must deliver id, entry_id and document in this order, because the columns are read by
// position. The update must keep the names :documentName and :recId, which are bound below.
struct LooseTable {
    const char *table;
    const char *select;
    const char *update;
};

// The array pending and both loops over the tables are fixed at two entries, so a further table
// needs those numbers raised too.
const LooseTable LooseTables[] = {
    {"entry_constructionmaterial",
     "SELECT id, entry_id, document FROM entry_constructionmaterial \t\t\t\t\t\t\t\t\tWHERE LENGTH(TRIM(document))>0;",
     "UPDATE entry_constructionmaterial SET document = :documentName WHERE id = :recId"},
    {"entry_scheduleddelivery",
     "SELECT id, entry_id, document FROM entry_scheduleddelivery \t\t\t\t\t\t\t\t\tWHERE LENGTH(TRIM(document))>0;",
     "UPDATE entry_scheduleddelivery SET document = :documentName WHERE id = :recId"},
};

// One row to move. The rows are collected in full before the first write, so no select is still
// running on a table while its records are updated.
struct PendingDocument {
    int entryId;
    int recordId;
    QString path;
};

// A loose file's name ends, before its suffix, in five characters that form a number.
bool namesLooseFile(const QString &text)
{
    // Only the last suffix is cut off: "Plan_00012.pdf" leaves "00012" and passes, "Plan.pdf"
    // leaves "Plan" and fails. A base name shorter than five characters is tested whole, so
    // "12.pdf" passes as well.
    bool ok = false;
    QFileInfo(text).completeBaseName().right(5).toInt(&ok);
    return ok;
}

// The full path of a stored name in the folder; empty for a name that is no plain file name
// (a separator, or the bare "." or "..").
QString looseFilePath(const QString &folder, const QString &name)
{
    // Both kinds of slash are tested on every platform, since the name comes from the diary and is
    // appended to the folder as it stands.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return QString();
    return QDir::toNativeSeparators(folder + QDir::separator() + name);
}

// An existing file that lies in the folder itself, also after links are resolved.
bool liesInFolder(const QFileInfo &file, const QString &folder)
{
    // Both sides are resolved, so a folder that is itself a link still matches, while a link in it
    // to a file elsewhere does not. A folder that does not exist resolves to an empty path, which
    // must not count as a match.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty() && QFileInfo(file.canonicalFilePath()).absolutePath() == canonicalFolder;
}

// True after the lookup ran and found no row.
bool keyAbsent(QSqlDatabase db, const QString &key, bool *lookupFailed = nullptr)
{
    // A failed lookup returns false just like a key that is present; a caller that has to tell the
    // two apart passes lookupFailed.
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :key"));
    query.bindValue(QStringLiteral(":key"), key);
    const bool ran = query.exec();
    if (lookupFailed)
        *lookupFailed = !ran;
    return ran && !query.next();
}
} // namespace

// Returns false only when the documents database cannot be used or a document cannot be stored;
// the key is then not written and the normal cursor is already restored. On true the wait cursor
// is left to the caller. moved turns true with the first stored document, so it can be true even
// when the result is false.
bool KAVAttachedDocuments::moveLooseDocuments(const QString &filePath, bool &moved)
{
    moved = false;
    QSqlDatabase db = m_document.connection();
    // Also taken when the lookup itself failed: nothing is moved or recorded then, and the next
    // opening tries again.
    if (!keyAbsent(db, DocumentImportKey))
        return true;

    const QFileInfo diary(filePath);
    // completeBaseName drops only the last suffix, so a diary "site.2.db" has its files in
    // "site.2_files".
    const QString folder = diary.absolutePath() + QDir::separator() + diary.completeBaseName() + QStringLiteral("_files");
    QList<PendingDocument> pending[2];
    // Files that are not read because their name or place leaves the folder.
    QStringList refused;
    for (int t = 0; t < 2; ++t) {
        QSqlQuery query(db);
        // A table that cannot be read is passed over without a message and does not keep the move
        // from being recorded.
        if (!query.exec(QString::fromLatin1(LooseTables[t].select)))
            continue;
        while (query.next()) {
            const QString text = query.value(2).toString();
            // Names without the closing number are left alone and appear in none of the messages.
            if (text.isEmpty() || !namesLooseFile(text))
                continue;
            const QString path = looseFilePath(folder, text);
            if (!path.isEmpty())
                pending[t] << PendingDocument{query.value(1).toInt(), query.value(0).toInt(), path};
            else
                refused << text;
        }
    }

    ovx::UserPort &port = m_document.userPort();
    QStringList missing;
    // Files that could not be read, each with its reason.
    QStringList unread;
    const QString documents = documentsPath(filePath);
    for (int t = 0; t < 2; ++t) {
        if (pending[t].isEmpty())
            continue;
        // The database is created only when there is something to move. In the second pass the
        // file made by the first one already exists and is just opened.
        if (!QFileInfo::exists(documents) && openDocumentsDatabase(documents) != KavDocuments::Created) {
            restoreCursor();
            ovx::critical(port, tr("Datenbankfehler Dokumente-Datenbank"),
                          tr("Dokumente-Datenbank konnte nicht angelegt werden."));
            return false;
        }
        // Inserts and the id counter go through this connection, the update of the record through
        // the diary's own db.
        KavDocuments::Connection connection(documents);
        if (!connection.isOpen()) {
            restoreCursor();
            ovx::critical(port, tr("Datenbankfehler Dokumente-Datenbank"),
                          tr("Dokumente-Datenbank konnte nicht geöffnet werden."));
            return false;
        }
        for (const PendingDocument &item : qAsConst(pending[t])) {
            const QFileInfo file(item.path);
            // Tested before the folder check, because a missing file has no resolved path and
            // would otherwise be listed as refused.
            if (!file.exists()) {
                missing << item.path;
                continue;
            }
            if (!liesInFolder(file, folder)) {
                refused << item.path;
                continue;
            }
            // Whole MB, rounded down: 52,000,000 bytes give 50 and are taken, 52,224,000 give 51
            // and are turned away.
            const qint64 megabytes = file.size() / ProgramMB;
            if (megabytes > MaxDocumentMB) {
                restoreCursor();
                ovx::warning(port, tr("Dokument importieren"),
                             tr("Die Dokument-Datei %1 kann aufgrund der Dateigröße (%2 MB) nicht importiert "
                                "werden.\nDie maximale Dateigröße für den Import von Dokumenten beträgt %3 MB.\n")
                                 .arg(item.path, QString::number(megabytes), QString::number(MaxDocumentMB)));
                setWaitCursor();
                continue;
            }
            // Read only when a regular file stands there: a FIFO would hold the open for good.
            QByteArray content;
            QString reason;
            if (KAVTempFiles::read(item.path, content, &reason) < 0) {
                unread << item.path + QLatin1Char(' ') + reason;
                continue;
            }
            // An empty file is skipped without a message, and its record stays as it was.
            if (content.isEmpty())
                continue;
            // Collects the first failure of the three steps below: reading the id, the insert, the
            // update. A fresh QSqlError has the type NoError, so one check after them covers all
            // three.
            QSqlError error;
            const int id = KAVTableIds::readIdCounter(connection.database(), DocumentsTable);
            if (id <= 0) {
                error = QSqlError(QString(), tr("Die nächste Dokumenten-Id konnte nicht gelesen werden."),
                                  QSqlError::StatementError);
            } else {
                QSqlQuery insert(connection.database());
                insert.prepare(QStringLiteral("INSERT INTO documents (id, entry_id, tablename, documentname, "
                                              "document_content, record_id, status) \t\t\t\t\t\t    VALUES (:id, "
                                              ":entry_id, :tablename, :documentname, :document_content, :record_id, "
                                              ":status);"));
                insert.bindValue(QStringLiteral(":id"), id);
                insert.bindValue(QStringLiteral(":entry_id"), item.entryId);
                insert.bindValue(QStringLiteral(":tablename"), QString::fromLatin1(LooseTables[t].table));
                insert.bindValue(QStringLiteral(":documentname"), file.fileName());
                insert.bindValue(QStringLiteral(":document_content"), content);
                insert.bindValue(QStringLiteral(":record_id"), item.recordId);
                insert.bindValue(QStringLiteral(":status"), int(KavDocuments::Added));
                if (!insert.exec())
                    error = insert.lastError();
            }
            if (error.type() == QSqlError::NoError) {
                // Written only after the insert succeeded, so a failed insert leaves the counter
                // untouched.
                KAVTableIds::writeIdCounter(connection.database(), DocumentsTable, id);
                QSqlQuery update(db);
                update.prepare(QString::fromLatin1(LooseTables[t].update));
                update.bindValue(QStringLiteral(":documentName"), file.fileName());
                update.bindValue(QStringLiteral(":recId"), item.recordId);
                if (!update.exec())
                    error = update.lastError();
            }
            if (error.type() != QSqlError::NoError) {
                restoreCursor();
                m_document.tellDatabaseError(tr("Die Dokumente konnten nicht in die Dokumente-Datenbank übernommen werden."),
                                  error);
                // Ends the whole move at the first database error, while a file that is missing,
                // too large or unreadable only skips that one document.
                return false;
            }
            moved = true;
        }
    }

    // Each message restores the normal cursor while it is shown and sets the wait cursor again
    // afterwards, as opening goes on.
    if (!missing.isEmpty()) {
        QString text = tr("Folgende externe Dokumente konnten nicht importiert werden, da sie nicht existieren:\n\n");
        for (const QString &path : qAsConst(missing))
            text += path + QLatin1Char('\n');
        restoreCursor();
        ovx::warning(port, tr("Dateifehler"), text);
        setWaitCursor();
    }

    if (!unread.isEmpty()) {
        restoreCursor();
        ovx::warning(port, tr("Dateifehler"),
                     tr("Folgende externe Dokumente wurden nicht importiert, da sie sich nicht lesen ließen:\n\n")
                         + unread.join(QLatin1Char('\n')));
        setWaitCursor();
    }

    // Holds bare names from the first loop and full paths from the second.
    if (!refused.isEmpty()) {
        QString text = tr("Folgende externe Dokumente wurden nicht importiert, da ihr Name oder ihr Ort außerhalb "
                          "des Ordners %1 liegt:\n\n")
                           .arg(QDir::toNativeSeparators(folder));
        for (const QString &path : qAsConst(refused))
            text += path + QLatin1Char('\n');
        restoreCursor();
        ovx::warning(port, tr("Dateifehler"), text);
        setWaitCursor();
    }

    // The move is recorded once it ran, also when files were missing or refused.
    bool lookupFailed = false;
    // A failed lookup reports the key as not absent, so lookupFailed is needed to choose the
    // insert in that case too.
    const bool absent = keyAbsent(db, DocumentImportKey, &lookupFailed);
    QSqlQuery record(db);
    record.prepare(absent || lookupFailed ? QStringLiteral("INSERT INTO meta (KEY, VALUE) VALUES(:key, :value);")
                                          : QStringLiteral("UPDATE meta SET value = :value WHERE key = :key;"));
    record.bindValue(QStringLiteral(":key"), DocumentImportKey);
    record.bindValue(QStringLiteral(":value"), QStringLiteral("done"));
    record.exec();
    return true;
}
