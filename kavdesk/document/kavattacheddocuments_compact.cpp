// The attached-documents database's size: rows of vanished records removed, the offer to
// compact after a save or close when enough can be won, and the compaction (VACUUM) with its
// notice and its report of the sizes. Sizes are whole "MB" of 1,024,000 bytes and KB of 1,024.
#include "kavattacheddocuments.h"

#include "kavdocument.h"

#include "kavdocumentsdb.h"
#include "kavdocumentshell.h"
#include "kavhelpers.h"
#include "ovxhelpers.h"
#include "ovxsqlerror.h"
#include "userport.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <iterator>

namespace {
constexpr qint64 ProgramMB = 1024000;
// In bytes this is 30 * 1,024,000 = 30,720,000.
constexpr qint64 OfferMinimumMB = 30;
constexpr double OfferMinimumFreeShare = 0.05;

// The tables whose rows hold attached documents; the clean-up looks at no other.
const char *const DocumentTables[] = {"entry_constructionmaterial", "entry_scheduleddelivery"};

// One row of the documents table: id is its own key there, while table, recordId and entryId point
// to a record and its report in the diary's database.
struct DocumentRow {
    int id;
    int entryId;
    QString table;
    int recordId;
};
} // namespace

// Both sizes are cut to whole MB before they are subtracted. A file of 40,960,000 bytes is 40 MB;
// with 38,912,000 bytes of documents (38 MB) 2 MB are free, which just reaches 5 % of 40, so 2 is
// returned. With 39 MB of documents the 1 MB left is too little and the result is -1.
qint64 KAVAttachedDocuments::compactionOfferMB(qint64 fileBytes, qint64 documentBytes)
{
    const qint64 fileMB = fileBytes / ProgramMB;
    if (fileMB < OfferMinimumMB)
        return -1;
    const qint64 freeMB = fileMB - documentBytes / ProgramMB;
    if (double(freeMB) < double(fileMB) * OfferMinimumFreeShare)
        return -1;
    return freeMB;
}

QString KAVAttachedDocuments::compactionReport(qint64 bytesBefore, qint64 bytesAfter)
{
    // The sizes are named only when kavFileSizeTextShrank accepts them; otherwise the report
    // leaves them out.
    if (kavFileSizeTextShrank(bytesBefore, bytesAfter))
        return tr("Die Dokumente-Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße wurde von %1 auf %2 reduziert.")
            .arg(kavFileSizeText(bytesBefore), kavFileSizeText(bytesAfter));
    return tr("Die Datenbank wurde erfolgreich bereinigt.\n");
}

// Works across two databases: db holds the documents rows, the document's own connection the
// records they belong to. No join is possible here, so the rows are read first and then looked up
// one by one.
void KAVAttachedDocuments::cleanDocumentsDatabase(QSqlDatabase db)
{
    const auto cleaningFailed = [] { return tr("Die Dokumente-Datenbank konnte nicht bereinigt werden."); };
    QList<DocumentRow> rows;
    {
        // The block ends the SELECT before the first DELETE, so no open read on the table stands
        // in the way of the deletions or of a following VACUUM.
        QSqlQuery select(db);
        if (!select.exec(QStringLiteral("SELECT id, entry_id, tablename, record_id FROM documents;"))) {
            if (select.lastError().type() != QSqlError::NoError)
                m_document.tellDatabaseError(cleaningFailed(), select.lastError());
            return;
        }
        const QSqlRecord record = select.record();
        const int id = record.indexOf(QStringLiteral("id"));
        const int entryId = record.indexOf(QStringLiteral("entry_id"));
        const int table = record.indexOf(QStringLiteral("tablename"));
        const int recordId = record.indexOf(QStringLiteral("record_id"));
        while (select.next())
            rows << DocumentRow{select.value(id).toInt(), select.value(entryId).toInt(), select.value(table).toString(),
                                select.value(recordId).toInt()};
        // An error in the middle of reading is told, but the rows read up to then are still
        // checked below.
        if (select.lastError().type() != QSqlError::NoError)
            m_document.tellDatabaseError(cleaningFailed(), select.lastError());
    }
    // The record is looked for among the rows of its report; the clean-up runs right after a
    // save, when the working copy holds every row the models hold.
    for (const DocumentRow &row : qAsConst(rows)) {
        // A row naming another table is kept. The match also supplies the name for the SQL text: a
        // table name cannot be bound as a parameter, so it is taken from the constant list and not
        // from the row.
        const char *const *table = std::find_if(std::begin(DocumentTables), std::end(DocumentTables),
                                                [&row](const char *name) { return row.table == QLatin1String(name); });
        if (table == std::end(DocumentTables))
            continue;
        QSqlQuery lookup(m_document.connection());
        lookup.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE id = :id AND entry_id = :entry_id").arg(QLatin1String(*table)));
        lookup.bindValue(QStringLiteral(":id"), row.recordId);
        lookup.bindValue(QStringLiteral(":entry_id"), row.entryId);
        // A failed lookup proves nothing about the record, so its document stays.
        if (!lookup.exec()) {
            m_document.tellDatabaseError(cleaningFailed(), lookup.lastError());
            continue;
        }
        // For a row with table entry_scheduleddelivery, record 12 and entry 3, a delivery 12 in
        // report 3 keeps the document. If delivery 12 is gone, or belongs to another report, the
        // document is deleted.
        if (lookup.next())
            continue;
        QSqlQuery remove(db);
        remove.prepare(QStringLiteral("DELETE FROM documents WHERE id = :id"));
        remove.bindValue(QStringLiteral(":id"), row.id);
        if (!remove.exec())
            m_document.tellDatabaseError(cleaningFailed(), remove.lastError());
    }
}

// Measures first and asks afterwards; without a documents file, a connection or enough space to
// win it ends silently. clean is only passed on to the compaction.
void KAVAttachedDocuments::offerDocumentsDatabaseCompaction(bool clean)
{
    const QString path = documentsPath(m_document.filepath());
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // Declared outside the block because the connection must be gone before the question is shown
    // and compactDocumentsDatabase opens its own on the same file.
    qint64 freeMB = -1;
    {
        KavDocuments::Connection connection(path);
        if (!connection.isOpen())
            return;
        const qint64 fileBytes = QFileInfo(path).size();
        qint64 documentBytes = 0;
        {
            // The query has a block of its own so that it ends before its connection. SUM over no
            // rows gives NULL, which reads as 0: the whole file then counts as free.
            QSqlQuery sum(connection.database());
            if (sum.exec(QStringLiteral("SELECT SUM(Length(document_content)) FROM documents ;")) && sum.next())
                documentBytes = sum.value(0).toLongLong();
        }
        freeMB = compactionOfferMB(fileBytes, documentBytes);
    }
    if (freeMB < 0)
        return;
    const QString text = tr("Sie können jetzt die Dokumente-Datenbank komprimieren, um Speicherplatz zu sparen.\n"
                            "Dadurch werden ca. %1 MB freigegeben.")
                             .arg(freeMB);
    // Button 0 is the first in the list, the one that compacts; any other answer leaves the file
    // as it is.
    if (ovx::askWithButtons(m_document.userPort(), ovx::BoxIcon::Information, tr("Dokumente-Datenbank bereinigen"), text,
                            {tr("Datenbank komprimieren"), tr("Abbrechen")},
                            {ovx::BoxRole::Accept, ovx::BoxRole::Reject})
            .customButton == 0)
        compactDocumentsDatabase(true, clean);
}

// Without interactive no notice or box comes from this method, and the result alone tells how it
// went; cleanDocumentsDatabase still tells its own errors.
bool KAVAttachedDocuments::compactDocumentsDatabase(bool interactive, bool clean)
{
    ovx::UserPort &port = m_document.userPort();
    const QString title = tr("Dokumente-Datenbank komprimieren");
    if (interactive) {
        // Each way out from here must restore the cursor and close the notice: fail does it for
        // the errors, the last interactive block for success.
        setWaitCursor();
        ovx::Message notice;
        notice.title = title;
        notice.text = tr("Die Dokumente-Datenbank wird jetzt komprimiert.\nDieser Vorgang kann für größere "
                         "Datenbanken mehrere Minuten dauern.\n\nUnterbrechen Sie diesen Vorgang nicht und schalten "
                         "Sie den Computer nicht aus.\n");
        notice.buttons = ovx::BoxButton::None;
        ovx::showNoticeWithPause(port, notice);
    }
    // The notice has no buttons, so the user cannot close it; it has to go before the error box
    // appears. The lambda returns false so that callers can end with it in one statement.
    const auto fail = [&](const QString &text) {
        if (interactive) {
            port.closeNotice();
            ovx::letWindowsDraw();
            restoreCursor();
            ovx::critical(port, title, text);
        }
        return false;
    };

    const QString path = documentsPath(m_document.filepath());
    if (path.isEmpty() || !QFileInfo::exists(path))
        return fail(tr("Die Dokumente-Datenbank %1 existiert nicht.").arg(path));
    // Taken before the clean-up, so the report compares the file as the user had it with the final
    // one.
    const qint64 before = QFileInfo(path).size();
    // Kept outside the block so that the error outlives the query and the connection, and its box
    // appears after both are gone.
    QSqlError vacuumError;
    {
        KavDocuments::Connection connection(path);
        if (!connection.isOpen())
            return fail(tr("Die Dokumente-Datenbank %1 konnte nicht geöffnet werden.").arg(path));
        // The clean-up comes before VACUUM: deleted rows only leave free pages inside the file,
        // and VACUUM is what gives them back.
        if (clean)
            cleanDocumentsDatabase(connection.database());
        QSqlQuery vacuum(connection.database());
        if (!vacuum.exec(QStringLiteral("VACUUM")))
            vacuumError = vacuum.lastError();
    }
    // A compaction that did not run is no success; the next save or close offers it again.
    if (vacuumError.type() != QSqlError::NoError)
        return fail(tr("Die Dokumente-Datenbank %1 konnte nicht komprimiert werden.\n%2").arg(path, vacuumError.text()));

    if (interactive) {
        port.closeNotice();
        ovx::letWindowsDraw();
        // The size is read only now, when the connection's block has ended and the compacted file
        // is in place.
        const QString report = compactionReport(before, QFileInfo(path).size());
        restoreCursor();
        ovx::information(port, tr("Dokumente-Datenbank bereinigen"), report);
    }
    // Reached only after a successful VACUUM; after a failure the mark stays as it was.
    m_documentsChanged = false;
    return true;
}
