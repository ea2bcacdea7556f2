// The attached-documents database beside a diary: its schema and creation, the status rules
// that make its rows follow save and discard of the diary, and its failures.
#include "windowport.h"
#include "fixtures.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavtableids.h"
#include "kavattacheddocuments.h"
#include "kavdocumentsdb.h"
#include "kavschema.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "userport.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QWidget>

namespace {
// Names as they are stored in documents.tablename. Both constants must stay above Records, which
// copies them: objects at namespace scope in one file are initialised from top to bottom.
const QString Material = QStringLiteral("entry_constructionmaterial");
const QString Delivery = QStringLiteral("entry_scheduleddelivery");

// Hidden files are listed too, so that a leftover journal or temporary file beside a database
// shows up in the comparisons. Sorting by name makes the result fit for a fixed list.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A record that can carry a document: table, record id and report id.
struct Record {
    QString table;
    // Unique only within its table, so a document is found by table and id together.
    int id;
    // The report the record belongs to, stored as documents.entry_id; deleting a report goes by
    // this value.
    int entryId;
};

// Records A and B share report 10 and record id 1 in two tables; C belongs to report 11.
const QMap<QString, Record> Records{{"A", {Material, 1, 10}}, {"B", {Delivery, 1, 10}}, {"C", {Material, 3, 11}}};

// Drives a documents database the way the diary's users do: the document cell attaches and
// deletes, report deletion, save and close go through the status operations.
class DocumentsFile
{
public:
    // Opens nothing. The changing steps each open a connection of their own and close it on
    // return, so a sequence of steps works like separate visits to the file.
    explicit DocumentsFile(const QString &path)
        : m_path(path)
    {
    }
    QString path() const { return m_path; }

    // Attach a file to a record: the record's document goes, the new row is added.
    bool attach(const Record &record, const QString &name)
    {
        // The reference db belongs to connection and must not be used beyond it.
        KavDocuments::Connection connection(m_path);
        QSqlDatabase &db = connection.database();
        // What happens to the earlier document depends on its status: one added since the last
        // save vanishes, while a saved one stays as status 2 so that closing can bring it back. It
        // has to run before the insert, or it would hit the new row as well.
        if (!KavDocuments::removeDocumentOfRecord(db, record.table, record.id, ovxtest::installedPort()))
            return false;
        // The id read is the one the new row takes. Writing it back after the insert moves the
        // counter on for the next attach, and a failed insert leaves the counter as it was.
        const int id = KAVTableIds::readIdCounter(db, "documents");
        {
            // The block finishes the insert statement before the counter is written. The columns
            // orig_record_id and orig_entry_id are not named, so they get their default of -1.
            QSqlQuery insert(db);
            insert.prepare("INSERT INTO documents (id, entry_id, tablename, documentname, document_content, "
                           "record_id, status) VALUES (:id, :entry_id, :tablename, :documentname, "
                           ":document_content, :record_id, :status)");
            insert.bindValue(":id", id);
            insert.bindValue(":entry_id", record.entryId);
            insert.bindValue(":tablename", record.table);
            insert.bindValue(":documentname", name);
            // The content plays no part in these tests; the name's bytes merely fill the column.
            insert.bindValue(":document_content", name.toUtf8());
            insert.bindValue(":record_id", record.id);
            insert.bindValue(":status", int(KavDocuments::Added));
            if (!insert.exec())
                return false;
        }
        return KAVTableIds::writeIdCounter(db, "documents", id);
    }

    int remove(const Record &record)
    {
        KavDocuments::Connection connection(m_path);
        // SavedDeleted is asked for whatever the present status is. A row that was only added ends
        // as 3 instead of 2, so the called function decides by the status it finds. The result is
        // 0 on success.
        return KavDocuments::setDocumentStatus(connection.database(), record.table, record.id,
                                               KavDocuments::SavedDeleted, ovxtest::installedPort());
    }

    // The rows in id order as "record:name:status".
    QStringList rows() const
    {
        QStringList result;
        // Each row arrives as one text, for example "entry_constructionmaterial 1 a1 0", which
        // becomes "A:a1:0". Splitting at spaces works only while table and document names contain
        // none, so names in the events must be single words.
        for (const QString &line : ovxtest::queryColumn(
                 m_path, "SELECT tablename || ' ' || record_id || ' ' || documentname || ' ' || status "
                         "FROM documents ORDER BY id")) {
            const QStringList parts = line.split(' ');
            // Remains for a row that fits no known record, so that a wrong table or id shows up in
            // the comparison instead of being dropped.
            QString letter = "?";
            for (auto it = Records.constBegin(); it != Records.constEnd(); ++it) {
                // Both parts are needed, because A and B have the same id 1 and differ only in the
                // table.
                if (it->table == parts.at(0) && QString::number(it->id) == parts.at(1))
                    letter = it.key();
            }
            result << letter + ':' + parts.at(2) + ':' + parts.at(3);
        }
        return result;
    }

private:
    QString m_path;
};

// Report 10 deleted ("delete report"), "save" or "close" on a documents file; -2 for any other.
int runOperation(const QString &operation, const QString &documentsPath, QWidget *window = nullptr)
{
    // Failures to open the file are reported on this window; the transitions pass none because
    // they expect no message.
    ovx::WindowPort port(window);
    if (operation == "save")
        return KavDocuments::purge(documentsPath, port);
    if (operation == "close")
        return KavDocuments::reset(documentsPath, port);
    // Report 10 is fixed here, so the event always hits A and B and has to spare C.
    if (operation == "delete report")
        return KavDocuments::setStatusOfEntry(documentsPath, 10, port);
    // Differs from 0 for success and -1 for failure, so a misspelt event name fails a test under
    // either expectation.
    return -2;
}

bool createDocumentsFile(const QString &path)
{
    // Leaving out the script argument selects the built-in schema. Every result but Created counts
    // as failure here.
    return KavDocuments::create(path, ovxtest::installedPort()) == KavDocuments::Created;
}

// A documents database in an older layout, without the remembered ids.
bool createOldDocumentsFile(const QString &path)
{
    // The columns orig_record_id and orig_entry_id are absent, so a statement that names them
    // fails. The rows have status 1 and 2, so both save and close would have something to change
    // and a half-done operation could be seen.
    return ovxtest::createSqliteFile(
        path, {"CREATE TABLE documents (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, "
               "tablename TEXT, documentname TEXT NOT NULL, document_content BLOB, record_id INTEGER, status INTEGER)",
               "INSERT INTO documents VALUES (1, 10, 'entry_constructionmaterial', 'a1', 'x', 1, 1)",
               "INSERT INTO documents VALUES (2, 10, 'entry_constructionmaterial', 'c1', 'x', 3, 2)"});
}
} // namespace

// Checks the file functions of KavDocuments directly on a path, KAVAttachedDocuments through a
// document or an open connection, and whole sequences through DocumentsFile. The status carries
// the undo logic: 0 is saved, 1 added, 2 saved and then deleted, 3 added and then deleted.
// Deleting turns 0 into 2 and 1 into 3. Save turns 1 into 0 and drops 2 and 3; close drops 1 and 3
// and turns 2 back into 0.
class TestDocumentsDatabase : public QObject
{
    Q_OBJECT
private slots:
    void schemaResource()
    {
        // Has to come before the script is opened, as the test reads it from the program's
        // resources.
        kavInitResources();
        QFile file(KavSchema::DocumentsCreateScript);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The cast matters where char is signed: a byte such as 0xE4 would count as negative and
        // pass the comparison with 0x80.
        for (const char c : bytes)
            QVERIFY2(static_cast<unsigned char>(c) < 0x80, "schema is plain ASCII");
        // Equal counts mean that every line feed has a carriage return before it; a single bare \n
        // makes the left side larger.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        // As many semicolons as CREATE TABLE statements, so the script holds nothing else, such as
        // an insert of the version.
        QCOMPARE(bytes.count(';'), 3);
        QCOMPARE(bytes.count("CREATE TABLE "), 3);
        QVERIFY(bytes.contains("(\r\n\tid_table TEXT PRIMARY KEY,\r\n"));
    }

    void documentsPath_data()
    {
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("documents");
        QTest::newRow("qk2") << "/data/Projekt.qk2" << "/data/Projekt.qkb";
        QTest::newRow("other suffix") << "/data/Projekt.abc" << "/data/Projekt.qkb";
        // The rule cuts four characters and does not look for the dot: "/data/Projekt.sqlite"
        // loses "lite" and becomes "/data/Projekt.sq" plus ".qkb".
        QTest::newRow("four characters cut") << "/data/Projekt.sqlite" << "/data/Projekt.sq.qkb";
        // An empty path stays empty; cutting and appending blindly would give ".qkb", a file in
        // the current folder.
        QTest::newRow("no diary file") << "" << "";
    }
    void documentsPath()
    {
        QFETCH(QString, diary);
        QFETCH(QString, documents);
        QCOMPARE(KAVAttachedDocuments::documentsPath(diary), documents);
    }

    void createBesideDiary()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString diary = dir + "/Projekt.qk2";
        // Plain text is enough for the diary, since only its folder and name matter for the new
        // file.
        QVERIFY(ovxtest::writeFile(diary, "diary"));
        KAVDocument document(ovxtest::installedPort());
        QCOMPARE(document.attachments().openDocumentsDatabase(KAVAttachedDocuments::documentsPath(diary)), 0);
        QVERIFY(recorded.asked.isEmpty());
        // Compared as a full list, so a journal or a temporary file left beside the database fails
        // the test.
        QCOMPARE(filesIn(dir), QStringList({"Projekt.qk2", "Projekt.qkb"}));
        QVERIFY(!QSqlDatabase::contains(KavDocuments::ConnectionName));

        const QString path = dir + "/Projekt.qkb";
        // Ordering by rowid lists the tables as they were created.
        QCOMPARE(ovxtest::queryColumn(path, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"),
                 QStringList({"id_generator", "meta", "documents"}));
        QCOMPARE(ovxtest::queryColumn(path, "SELECT key || '=' || value FROM meta"), QStringList({"fileversion=0.1"}));
        // "notnull" is quoted because it is also an SQLite keyword. IFNULL is needed since joining
        // a NULL default would turn the whole row text into NULL. The -1 in the last two columns
        // means that no earlier id is remembered.
        QCOMPARE(ovxtest::queryColumn(path, "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || "
                                            "IFNULL(dflt_value, '') FROM pragma_table_info('documents')"),
                 QStringList({"id INTEGER 1 ", "entry_id INTEGER 1 ", "tablename TEXT 0 ", "documentname TEXT 1 ",
                              "document_content BLOB 0 ", "record_id INTEGER 0 ", "status INTEGER 0 ",
                              "orig_record_id INTEGER 1 -1", "orig_entry_id INTEGER 1 -1"}));
        // The primary key id_table shows 0 for notnull: SQLite reports only a declared NOT NULL,
        // and a text key does not imply one.
        QCOMPARE(ovxtest::queryColumn(path, "SELECT name || ' ' || \"notnull\" || ' ' || IFNULL(dflt_value, '') "
                                            "FROM pragma_table_info('id_generator')"),
                 QStringList({"id_table 0 ", "id_counter 1 0"}));
    }

    void createOverExistingFileKeepsIt()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/Projekt.qkb";
        QVERIFY(createDocumentsFile(path));
        // Gives the file a row of its own, so that emptying or recreating it would change the
        // bytes compared below.
        QVERIFY(ovxtest::execSql(path, {"INSERT INTO documents (id, entry_id, documentname, status) VALUES (1, 1, 'a', 0)"}));
        const QByteArray before = ovxtest::readFile(path);
        // Declared before the port and the document that refer to it, so it is destroyed after
        // them.
        QWidget window;
        ovx::WindowPort port(&window);
        KAVDocument document(port, &window);
        // A file that already exists is not taken over but refused, with the same number 3 that a
        // failing creation script gives.
        QCOMPARE(document.attachments().openDocumentsDatabase(path), 3);
        QCOMPARE(recorded.titles(), QStringList({"interner Fehler"}));
        QCOMPARE(recorded.texts(), QStringList({"Datenbank-Initialisierung fehlgeschlagen."}));
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Critical);
        QCOMPARE(recorded.asked.first().window, &window);
        QCOMPARE(ovxtest::readFile(path), before);
        QCOMPARE(filesIn(dir), QStringList({"Projekt.qkb"}));
    }

    // A failed creation leaves no file behind, neither under the name nor beside it.
    void failedCreationLeavesNothing_data()
    {
        QTest::addColumn<QString>("script");  // empty: the built-in schema
        QTest::addColumn<QString>("subdir");  // folder of the new file below the test folder
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");    // empty: any text
        // The results tell how far the creation got: 1 means that the database could not be
        // opened, 2 that the script could not be read, 3 that a statement failed. The message of
        // the first comes from the database driver, so its text is left open.
        QTest::newRow("missing folder") << "" << "missing" << 1 << "Datenbankfehler Dokumente-DB" << "";
        QTest::newRow("schema unreadable") << "no-such-schema.sql" << "" << 2 << "interner Fehler"
                                           << "Datenbank-Initialisierung fehlgeschlagen.";
        QTest::newRow("statement fails") << "broken.sql" << "" << 3 << "interner Fehler"
                                         << "Datenbank-Initialisierung fehlgeschlagen.";
        // Here the script itself runs through, and the failure comes only when the file version is
        // to be written. Hence the same result 3 under another title.
        QTest::newRow("no meta table") << "nometa.sql" << "" << 3 << "Datenbankfehler" << "";
    }
    void failedCreationLeavesNothing()
    {
        QFETCH(QString, script);
        QFETCH(QString, subdir);
        QFETCH(int, result);
        QFETCH(QString, title);
        QFETCH(QString, text);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        // Scripts live in a folder of their own, so that the folder of the new file can be checked
        // for being empty.
        const QString scripts = ovxtest::freshDir();
        // The third statement creates meta a second time. It fails after two tables have been
        // made, so there really is a partly filled database to clear away.
        QVERIFY(ovxtest::writeFile(scripts + "/broken.sql",
                                   "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);\r\n"
                                   "CREATE TABLE documents (id INTEGER);\r\nCREATE TABLE meta (x);\r\n"));
        QVERIFY(ovxtest::writeFile(scripts + "/nometa.sql", "CREATE TABLE documents (id INTEGER);\r\n"));
        const QString folder = subdir.isEmpty() ? dir : dir + '/' + subdir;
        const QString path = folder + "/Projekt.qkb";
        // The recorder serves as the port itself here, without a window or the installed port in
        // between.
        const KavDocuments::CreateResult created =
            script.isEmpty() ? KavDocuments::create(path, recorded)
                             : KavDocuments::create(path, recorded, scripts + '/' + script);
        QCOMPARE(int(created), result);
        // Exactly one message for each failure; a second one from an outer step would lengthen the
        // list.
        QCOMPARE(recorded.titles(), QStringList({title}));
        if (!text.isEmpty())
            QCOMPARE(recorded.texts(), QStringList({text}));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(filesIn(dir).isEmpty());
        QVERIFY(!QSqlDatabase::contains(KavDocuments::ConnectionName));
    }

    void fileVersionMetaFailure()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + "/empty.qkb";
        // A valid database that merely lacks the meta table, so opening succeeds and only the
        // write can fail.
        QVERIFY(ovxtest::createSqliteFile(path, {"CREATE TABLE other (x)"}));
        {
            // Uses a connection name of its own. The surrounding block lets db go before
            // removeDatabase(), which Qt requires for a clean removal.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "meta-test");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QVERIFY(!writeFileVersionMeta(db, recorded));
            db.close();
        }
        QSqlDatabase::removeDatabase("meta-test");
        QCOMPARE(recorded.titles(), QStringList({"Datenbankfehler"}));
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Warning);
        QVERIFY(recorded.asked.first().window == nullptr);
        // SQLite names the missing table in its error, and that text has to reach the user.
        QVERIFY(recorded.texts().first().contains("meta"));
    }

    // Each row: the events in order, then the rows left as "record:document:status".
    void transitions_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("rows");
        QTest::newRow("attach, close: row gone") << "attach A a1; close" << "";
        QTest::newRow("attach: added") << "attach A a1" << "A:a1:1";
        QTest::newRow("attach, save: saved") << "attach A a1; save" << "A:a1:0";
        QTest::newRow("save, delete: saved deleted") << "attach A a1; save; delete A" << "A:a1:2";
        QTest::newRow("save, delete, close: back in 0") << "attach A a1; save; delete A; close" << "A:a1:0";
        QTest::newRow("save, delete, save: gone") << "attach A a1; save; delete A; save" << "";
        QTest::newRow("attach, delete: added deleted") << "attach A a1; delete A" << "A:a1:3";
        QTest::newRow("attach, delete, save: gone") << "attach A a1; delete A; save" << "";
        QTest::newRow("attach, delete, close: gone") << "attach A a1; delete A; close" << "";
        // A and B share record id 1, so a delete that ignored the table name would give B status 2
        // as well.
        QTest::newRow("delete leaves the other table") << "attach A a1; attach B b1; save; delete A" << "A:a1:2 B:b1:0";
        // Traced: after the save A and C have 0, then B is added with 1. Deleting report 10 turns
        // A from 0 to 2 and B from 1 to 3, while C belongs to report 11 and keeps 0. The rows come
        // in id order, hence C before B.
        QTest::newRow("report deleted") << "attach A a1; attach C c1; save; attach B b1; delete report"
                                        << "A:a1:2 C:c1:0 B:b1:3";
        QTest::newRow("report deleted, save") << "attach A a1; attach C c1; save; attach B b1; delete report; save"
                                              << "C:c1:0";
        QTest::newRow("report deleted, close") << "attach A a1; attach C c1; save; attach B b1; delete report; close"
                                               << "A:a1:0 C:c1:0";
        QTest::newRow("replace saved") << "attach A a1; save; attach A a2" << "A:a1:2 A:a2:1";
        QTest::newRow("replace saved, close: old back") << "attach A a1; save; attach A a2; close" << "A:a1:0";
        QTest::newRow("replace saved, save") << "attach A a1; save; attach A a2; save" << "A:a2:0";
        // The replaced document was never saved, so nothing could bring it back: its row goes at
        // once and is not kept with status 3.
        QTest::newRow("replace added") << "attach A a1; attach A a2" << "A:a2:1";
        // The first replacement turns a1 from 0 to 2 and adds a2. The second removes a2 outright
        // and adds a3. Closing drops a3 and returns a1 to 0, so the last saved document survives
        // any number of replacements.
        QTest::newRow("replace twice, close") << "attach A a1; save; attach A a2; attach A a3; close" << "A:a1:0";
    }
    void transitions()
    {
        QFETCH(QString, events);
        QFETCH(QString, rows);
        ovxtest::RecordedBoxes recorded;
        DocumentsFile file(ovxtest::freshDir() + "/Projekt.qkb");
        QVERIFY(createDocumentsFile(file.path()));
        // Events are separated by a semicolon and a space; a missing space would make two events
        // one and end in the -2 of runOperation.
        for (const QString &event : events.split("; ")) {
            const QStringList words = event.split(' ');
            if (words.at(0) == "attach")
                QVERIFY(file.attach(Records.value(words.at(1)), words.at(2)));
            else if (event == "delete A" || event == "delete B")
                QCOMPARE(file.remove(Records.value(words.at(1))), 0);
            else
                QCOMPARE(runOperation(event, file.path()), 0);
        }
        // No rows give an empty text, which is what the rows expecting nothing compare with.
        QCOMPARE(file.rows().join(' '), rows);
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(!QSqlDatabase::contains(KavDocuments::ConnectionName));
    }

    void rememberedIds()
    {
        const QString path = ovxtest::freshDir() + "/Projekt.qkb";
        QVERIFY(createDocumentsFile(path));
        // The row has moved: its present ids are record 812 and report 900, the remembered ones
        // record 44 and report 10. The numbers all differ, so a mix-up of columns would be seen.
        const QString row = "INSERT INTO documents (id, entry_id, tablename, documentname, record_id, status, "
                            "orig_record_id, orig_entry_id) VALUES (1, 900, 'entry_constructionmaterial', 'a', 812, 0, 44, 10)";
        QVERIFY(ovxtest::execSql(path, {row}));
        const QString state = "SELECT record_id || ' ' || entry_id || ' ' || orig_record_id || ' ' || orig_entry_id "
                              "FROM documents";
        KAVDocument document(ovxtest::installedPort());
        // This call takes the path of the diary, so the last four characters are exchanged for
        // ".qk2" to lead back to the same documents file. Closing restores the remembered ids and
        // sets both memories to -1.
        QCOMPARE(document.attachments().resetDocumentsStatus(path.left(path.size() - 4) + ".qk2"), 0);
        QCOMPARE(ovxtest::queryColumn(path, state), QStringList({"44 10 -1 -1"}));

        // The first row must go, because the same statement inserts id 1 again.
        QVERIFY(ovxtest::execSql(path, {"DELETE FROM documents", row}));
        QCOMPARE(KavDocuments::purge(path, ovxtest::installedPort()), 0);
        // Saving settles the move: 812 and 900 stay, and the remembered ids are dropped.
        QCOMPARE(ovxtest::queryColumn(path, state), QStringList({"812 900 -1 -1"}));
    }

    void withoutDocumentsDatabase()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        KAVDocument document(ovxtest::installedPort());
        // A document that has no diary has no documents database either, and that counts as
        // success and not as an error.
        QCOMPARE(KAVAttachedDocuments::setDocumentsStatusOfEntry(&document, 10), 0);
        QCOMPARE(KAVAttachedDocuments::purgeDocumentsDatabase(&document), KAVPurgeResult::Purged);
        QCOMPARE(document.attachments().resetDocumentsStatus(QString()), 0);
        const QString path = dir + "/Projekt.qkb";
        QCOMPARE(KavDocuments::setStatusOfEntry(path, 10, recorded), 0);
        QCOMPARE(KavDocuments::purge(path, recorded), 0);
        QCOMPARE(document.attachments().resetDocumentsStatus(dir + "/Projekt.qk2"), 0);
        // Opening a missing file with SQLite would create it, so the operations have to notice
        // beforehand that none is there.
        QVERIFY(filesIn(dir).isEmpty());
        QVERIFY(recorded.asked.isEmpty());
    }

    // A failing statement rolls the whole operation back and is told as "Datenbankfehler", except
    // by the discard, which writes it to the debug output.
    void failedStatementChangesNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("titles");
        // Both operations fail with -1; they differ only in whether the user is told, which the
        // expected titles express.
        QTest::newRow("save") << "save" << QStringList({"Datenbankfehler"});
        QTest::newRow("close") << "close" << QStringList();
    }
    void failedStatementChangesNothing()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, titles);
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + "/Projekt.qkb";
        QVERIFY(createOldDocumentsFile(path));
        const QByteArray before = ovxtest::readFile(path);
        QCOMPARE(runOperation(operation, path), -1);
        QCOMPARE(recorded.titles(), titles);
        // A completed save would have turned row 1 to 0 and removed row 2; a close would have
        // removed row 1 and turned row 2 to 0. Both rows unchanged show that no part was kept.
        QCOMPARE(ovxtest::queryColumn(path, "SELECT id || ':' || status FROM documents ORDER BY id"),
                 QStringList({"1:1", "2:2"}));
        QCOMPARE(ovxtest::readFile(path), before);
    }

    // A damaged file fails at its first statement, a path that SQLite cannot open fails at once.
    void unusableFile_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("damaged"); // else a folder stands at the path
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("onWindow");
        // The icons travel as int, because a test column needs a type known to Qt's meta-type
        // system.
        const int warning = int(ovx::BoxIcon::Warning);
        const int critical = int(ovx::BoxIcon::Critical);
        const QString openError = "Datenbankfehler Dokumente-Datenbank";
        // A damaged file gives a warning without a window, a failed open a critical message on the
        // window. Close has no row for a damaged file, since it tells of a failing statement only
        // in the debug output and the test expects one message.
        QTest::newRow("damaged, report deleted") << "delete report" << true << "Datenbankfehler" << warning << false;
        QTest::newRow("damaged, save") << "save" << true << "Datenbankfehler" << warning << false;
        QTest::newRow("folder, report deleted") << "delete report" << false << openError << critical << true;
        QTest::newRow("folder, save") << "save" << false << openError << critical << true;
        QTest::newRow("folder, close") << "close" << false << openError << critical << true;
    }
    void unusableFile()
    {
        QFETCH(QString, operation);
        QFETCH(bool, damaged);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(bool, onWindow);
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + "/Projekt.qkb";
        // SQLite opens a file without reading it, so 4096 bytes without its header are noticed
        // only at the first statement. A folder at the path already fails on opening.
        if (damaged)
            QVERIFY(ovxtest::writeFile(path, QByteArray(4096, 'x')));
        else
            QVERIFY(QDir().mkpath(path));
        QWidget window;
        QCOMPARE(runOperation(operation, path, &window), -1);
        QCOMPARE(recorded.titles(), QStringList({title}));
        QCOMPARE(int(recorded.asked.first().icon), icon);
        QCOMPARE(recorded.asked.first().window, onWindow ? &window : nullptr);
        // The damaged file must keep its bytes: it may not be replaced by a fresh database.
        if (damaged)
            QCOMPARE(ovxtest::readFile(path), QByteArray(4096, 'x'));
        QVERIFY(!QSqlDatabase::contains(KavDocuments::ConnectionName));
    }

    void recordOperationErrors()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + "/Projekt.qkb";
        QVERIFY(ovxtest::createSqliteFile(path, {"CREATE TABLE other (x)"}));
        {
            KavDocuments::Connection connection(path);
            QVERIFY(connection.isOpen());
            // The two record operations report failure differently: this one returns false,
            // setDocumentStatus returns 1. Operations on the whole file return -1.
            QVERIFY(!KAVAttachedDocuments::removeDocumentOfRecord(connection.database(), Material, 1, recorded));
            QCOMPARE(KAVAttachedDocuments::setDocumentStatus(connection.database(), Material, 1, KavDocuments::SavedDeleted, recorded), 1);
            QCOMPARE(KAVAttachedDocuments::setDocumentStatus(connection.database(), Material, 1, KavDocuments::Saved, recorded), 1);
        }
        QCOMPARE(recorded.titles(), QStringList({"Datenbankfehler", "Datenbankfehler", "Datenbankfehler"}));
        for (const ovx::Message &request : qAsConst(recorded.asked)) {
            QCOMPARE(request.icon, ovx::BoxIcon::Warning);
            // The text must name the missing table, which shows that the database's own error is
            // passed on.
            QVERIFY(request.text.contains("documents"));
        }
    }

    // The document cell may hold a transaction of its own around the record operations.
    void recordOperationsJoinAnOpenTransaction()
    {
        const QString path = ovxtest::freshDir() + "/Projekt.qkb";
        DocumentsFile file(path);
        QVERIFY(createDocumentsFile(path));
        QVERIFY(file.attach(Records.value("A"), "a1"));
        // Saving first brings the row to status 0, so the removal below would leave a visible 2 if
        // it were not undone.
        QCOMPARE(KavDocuments::purge(path, ovxtest::installedPort()), 0);
        {
            KavDocuments::Connection connection(path);
            QSqlQuery begin(connection.database());
            // SQLite does not nest transactions: a second BEGIN on this connection would fail. The
            // removal therefore has to work within the one already open.
            QVERIFY(begin.exec("BEGIN EXCLUSIVE TRANSACTION"));
            QVERIFY(KAVAttachedDocuments::removeDocumentOfRecord(connection.database(), Material, 1, ovxtest::installedPort()));
            // Succeeds only while the transaction is still open, so a commit inside the removal
            // would be noticed here.
            QVERIFY(QSqlQuery(connection.database()).exec("ROLLBACK TRANSACTION"));
        }
        // Read after the block has closed the connection; status 0 shows that the rollback also
        // took back the removal.
        QCOMPARE(file.rows(), QStringList({"A:a1:0"}));
    }
};

OVX_TEST_CLASS(TestDocumentsDatabase)
#include "tst_documentsdb.moc"
