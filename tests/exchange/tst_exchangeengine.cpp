// The exchange engine: the checks of an exchange file (version, diary name, creation time),
// the waiting files of a folder, the number display rule, the table importers with their id
// translations, and exchange files that are no valid ones.
#include "exchangefixture.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
#include "exchangetest.h"
#include "fixtures.h"
#include "kavallentrytablemodel.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

using namespace exchangetest;
using CreationCheck = KAVReportSynchronisation::CreationCheck;
// Lets QVariant carry the enum, which the data column of creationTime_data() and its QFETCH need.
// The macro has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(CreationCheck)

namespace {
// The same moment, to the second, as the 2016-05-04T10-22-33 in most file names below, and the
// value everyRowUnderNewIds() expects as import_version of an imported report.
const QDateTime Creation(QDate(2016, 5, 4), QTime(10, 22, 33));

// Runs a check on a file opened as the program opens it.
template <typename Check> auto withOpenFile(const QString &path, Check check)
{
    // The error text is not looked at: the check runs even if the file could not be opened, and
    // its own result is what the test sees.
    QString error;
    KAVReportSynchronisation::openExchangeFile(KAVReportSynchronisation::ExchangeConnection, path, &error);
    // false returns the connection as it is, without trying to open it again. The handle is a
    // temporary that ends with this statement, so none is left when the connection is closed
    // below; Qt demands that before a connection is removed.
    auto result = check(QSqlDatabase::database(KAVReportSynchronisation::ExchangeConnection, false));
    KAVReportSynchronisation::closeExchangeFile(KAVReportSynchronisation::ExchangeConnection);
    return result;
}

// Overwrites the b-tree header of a table's root page; false when the page cannot be found.
bool damageRootPage(const QString &path, const QString &table)
{
    // For an unknown table the query gives no row, value(0) falls back to an empty string and root
    // becomes 0, which the test below turns away.
    const int root = ovxtest::queryColumn(path, QString("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(table))
                         .value(0)
                         .toInt();
    const int pageSize = ovxtest::queryColumn(path, "PRAGMA page_size").value(0).toInt();
    QFile file(path);
    // SQLite counts pages from 1, so page n starts at (n - 1) * pageSize: root 3 with pages of
    // 4096 bytes gives offset 8192. Page 1 is refused because it holds the file header and
    // sqlite_master, without which the file would not even open as a database. ReadWrite keeps the
    // content; WriteOnly alone would truncate the file.
    if (root <= 1 || pageSize <= 0 || !file.open(QIODevice::ReadWrite) || !file.seek(qint64(root - 1) * pageSize))
        return false;
    // A b-tree page starts with a type byte, and 0x7f is none of the valid ones, so SQLite reports
    // corruption once it reads this page. The rest of the file stays readable.
    return file.write(QByteArray(64, '\x7f')) == 64;
}
} // namespace

// Calls the engine's single checks directly, without an import around them. Functions with a
// _data() partner run once per row, each time with a fresh diary and exchange file.
class TestExchangeChecks : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs this before every test function and every data row, so no setting of one case
    // reaches the next.
    void init() { ovxtest::clearSettings(); }

    void fileVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("message");
        const QString newer = "Das Format der Austauschdatei \n%1\nist mit dieser Version der Ostrand Software nicht "
                              "kompatibel.\nFür den Import ist ein Update der Ostrand Software erforderlich.";
        const QString older = "Das Format der Austauschdatei \n%1\nist mit dieser Version der Ostrand Software nicht "
                              "kompatibel.\nDie Austauschdatei wurde mit einer älteren Version der Ostrand Software "
                              "erstellt.";
        // %1 stays open in all three texts, as the path is only known once the test has its diary
        // folder; fileVersion() fills it in.
        const QString invalid = "Die Datei \n%1\nkann nicht importiert werden, da sie keine gültige Austauschdatei ist.";
        QTest::newRow("0.2") << "0.2" << true << QString();
        // A third part does not matter: 0.2.9 still belongs to 0.2, while 0.3 is already too new.
        QTest::newRow("0.2.9") << "0.2.9" << true << QString();
        QTest::newRow("0.3") << "0.3" << false << newer;
        QTest::newRow("1.0") << "1.0" << false << newer;
        QTest::newRow("0.1") << "0.1" << false << older;
        // An empty string is not a null one. This row leaves the key in the file with an empty
        // value, the next one, a null QString, makes fileVersion() delete the key. Both have to
        // end in the same message.
        QTest::newRow("empty") << "" << false << invalid;
        QTest::newRow("missing") << QString() << false << invalid;
        QTest::newRow("2") << "2" << true << QString();
        QTest::newRow("0.x") << "0.x" << true << QString();
    }
    void fileVersion()
    {
        QFETCH(QString, version);
        QFETCH(bool, passes);
        QFETCH(QString, message);
        OpenDiary diary;
        const QString path = diary.dir() + "/Baustelle.2016-05-04T10-22-33.qkz";
        ExchangeFile file(path, "Baustelle.qk2", Creation, version);
        if (version.isNull())
            QVERIFY(file.exec("DELETE FROM meta WHERE key = 'fileversion'"));
        // The fixture's own access has to end first, since the check opens the same path over the
        // engine's connection.
        file.close();
        // Has to exist before the check runs, because it collects the boxes the engine puts up
        // during the call.
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        QCOMPARE(withOpenFile(path, [&](QSqlDatabase db) { return engine.checkFileVersion(db, path); }), passes);
        // Compares the whole list, so a passing version must show no box at all and a failing one
        // exactly one.
        QCOMPARE(recorded.texts(), passes ? QStringList() : QStringList{message.arg(path)});
        // first() is safe from an empty list here: a failed QCOMPARE above has already left the
        // function.
        if (!passes)
            QCOMPARE(recorded.asked.first().title, QString("Synchronisationsfehler"));
    }

    void databaseName_data()
    {
        QTest::addColumn<QString>("diaryName");
        QTest::addColumn<bool>("passes");
        QTest::newRow("same") << "Baustelle.qk2" << true;
        // The names are compared with regard to case, even though some file systems would treat
        // both as the same file.
        QTest::newRow("case") << "baustelle.qk2" << false;
        QTest::newRow("other") << "Baustelle Kopie.qk2" << false;
    }
    void databaseName()
    {
        QFETCH(QString, diaryName);
        QFETCH(bool, passes);
        OpenDiary diary;
        // The exchange file's own name plays no part in this check. Only the diary name stored
        // inside counts, and the path appears just in the message.
        const QString path = diary.dir() + "/x.qkz";
        ExchangeFile file(path, "Baustelle.qk2", Creation);
        file.close();
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        QCOMPARE(withOpenFile(path, [&](QSqlDatabase db) { return engine.checkDatabaseName(db, diaryName, path); }),
                 passes);
        // The text names the diary the file was made for, always Baustelle.qk2 here, and not the
        // diaryName that was passed in.
        if (!passes)
            QCOMPARE(recorded.texts(),
                     QStringList{QString("Die Datei %1 kann nur in das Ostrand Baustelle.qk2 importiert werden.\n\nBitte "
                                         "beachten Sie, dass Ostrand-Dateien bei Verwendung der Synchronisation aus "
                                         "diesem Grund nicht umbenannt werden dürfen.")
                                     .arg(path)});
    }

    void creationTime_data()
    {
        QTest::addColumn<QString>("stored");   // the diary's masterDataImportVersion, empty: none
        QTest::addColumn<QString>("creation"); // the file's creationDateTime
        QTest::addColumn<CreationCheck>("expected");
        // Only a diary that is strictly newer blocks the file. With equal times it may be imported
        // again, and one second more in the diary, as in the next row, gives DiaryNewer.
        QTest::newRow("equal counts as new") << "2016-05-04T10:22:33" << "2016-05-04T10:22:33" << CreationCheck::Importable;
        QTest::newRow("a second earlier") << "2016-05-04T10:22:34" << "2016-05-04T10:22:33" << CreationCheck::DiaryNewer;
        QTest::newRow("later") << "2016-05-04T10:22:32" << "2016-05-04T10:22:33" << CreationCheck::Importable;
        QTest::newRow("no import yet") << "" << "2001-01-01T00:00:00" << CreationCheck::Importable;
        // Stored is empty here, so the unreadable text alone decides: it must give Invalid and not
        // pass as "no import yet".
        QTest::newRow("not ISO") << "" << "04.05.2016 10:22" << CreationCheck::Invalid;
    }
    void creationTime()
    {
        QFETCH(QString, stored);
        QFETCH(QString, creation);
        QFETCH(CreationCheck, expected);
        OpenDiary diary;
        // Without this call the diary has no import version, which is the state of a diary that
        // never took in an exchange file.
        if (!stored.isEmpty())
            diary.doc->meta().setMasterDataImportVersion(QDateTime::fromString(stored, Qt::ISODate));
        const QString path = diary.dir() + "/x.qkz";
        // Created without a time so that the row's own text, which may be no date at all, can go
        // in as creationDateTime below.
        ExchangeFile file(path, "Baustelle.qk2", QDateTime());
        QVERIFY(file.insert("meta", {{"key", "creationDateTime"}, {"value", creation}}) >= 0);
        file.close();
        KAVReportSynchronisation engine(diary.doc);
        QDateTime read;
        QCOMPARE(withOpenFile(path, [&](QSqlDatabase db) { return engine.exchangeCreationTime(db, read); }), expected);
        // This method only tells whether the file has a readable time and ignores the diary.
        // DiaryNewer therefore still expects true, and only Invalid gives false.
        QCOMPARE(withOpenFile(path, [&](QSqlDatabase db) { return engine.creationTimeOfFile(db, read); }),
                 expected != CreationCheck::Invalid);
    }

    void pendingFiles()
    {
        const QString folder = ovxtest::freshDir();
        // Two of the names fit. The others each miss in one point: the diary itself has no time
        // part, Nord-alt is a different diary whose name merely starts alike, and the last has a
        // single digit for the seconds.
        for (const char *name : {"Nord.2016-05-04T10-22-33.qkz", "Nord.2016-05-03T08-00-00.qkz", "Nord.qk2",
                                 "Nord-alt.2016-05-04T10-22-33.qkz", "Nord.2016-05-04T10-22-3.qkz"})
            QVERIFY(ovxtest::writeFile(folder + "/" + name, "x"));
        // The name fits completely, so only its being a folder can keep it out of the list.
        QVERIFY(QDir(folder).mkdir("Nord.2016-05-05T09-00-00.qkz"));
        // The diary path need not exist and lies in another folder; only its base name Nord
        // selects the files. The result is oldest first, although the file of 4 May was written
        // before that of 3 May.
        QCOMPARE(KAVReportSynchronisation::pendingExchangeFiles("/Bau/Nord.qk2", folder),
                 QStringList({"Nord.2016-05-03T08-00-00.qkz", "Nord.2016-05-04T10-22-33.qkz"}));
        // QDir takes an empty path as the working directory, so a missing folder needs its own
        // answer: nothing is waiting.
        QCOMPARE(KAVReportSynchronisation::pendingExchangeFiles("/Bau/Nord.qk2", QString()), QStringList());
        QCOMPARE(KAVReportSynchronisation::pendingExchangeFiles(QString(), folder), QStringList());
    }

    // What stays is the leading digits plus a letter directly behind them; anything from the blank
    // on is dropped. "012a (2)" becomes "012a" and "015 (Entwurf)" becomes "015". A number without
    // a leading digit, such as "A-12", is returned unchanged.
    void trimReportNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("7") << "7" << "7";
        QTest::newRow("0007b") << "0007b" << "0007b";
        QTest::newRow("0007b x") << "0007b x" << "0007b";
        QTest::newRow("0007 x") << "0007 x" << "0007";
        QTest::newRow("012a (2)") << "012a (2)" << "012a";
        QTest::newRow("012 (2)") << "012 (2)" << "012";
        QTest::newRow("draft") << "015 (Entwurf)" << "015";
        QTest::newRow("no digits") << "A-12" << "A-12";
    }
    void trimReportNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, shown);
        QCOMPARE(KAVReportSynchronisation::trimReportNumber(number), shown);
    }
};

// Runs importOneFile() on a file with two reports and looks at the diary's tables afterwards: once
// with everything in order, once with a single bad row in the first report.
class TestTableImporters : public QObject
{
    Q_OBJECT
private:
    // One report with rows in every table, a time recording of another report, a shared picture,
    // unknown picture and defect ids, and a dictation.
    static void fillReport(ExchangeFile &file)
    {
        // progress_audio_id points to the dictation with id 5 inserted below, so the import has to
        // translate it to the id the recording gets in the diary.
        file.addReport(7, "012a", QDate(2016, 5, 4), QTime(8, 0), "AB", QDateTime(QDate(2016, 5, 4), QTime(7, 0)),
                       {{"progress_audio_id", 5}, {"progress", "Wand gemauert"}});
        // Has no rows of its own apart from the stray time recording 302. That makes it the report
        // that must still come in when report 7 fails.
        file.addReport(8, "013", QDate(2016, 5, 5), QTime(8, 0), "AB", QDateTime(QDate(2016, 5, 5), QTime(7, 0)));
        file.insert("audio", {{"id", 5}, {"recording", QByteArray("RIFF....")}, {"recording_date", "2016-05-04"},
                              {"recording_time", "08:01:00"}, {"recording_status", 1}});
        file.insert("entry_attendee", {{"id", 100}, {"entry_id", 7}, {"company_id", 3}, {"comment", ""}, {"pos", 1}});
        // The two workforces differ in their person count, and their time recordings repeat the
        // same counts. If the import swapped the workforce ids, the joined result would read 3, 2
        // instead of 2, 3.
        file.insert("entry_workforce", {{"id", 200}, {"entry_id", 7}, {"company_id", 3}, {"person_count", 2}, {"pos", 1}});
        file.insert("entry_workforce", {{"id", 201}, {"entry_id", 7}, {"company_id", 4}, {"person_count", 3}, {"pos", 2}});
        // The time is NULL on purpose: it has to arrive as NULL and not as midnight or an empty
        // text.
        file.insert("entry_time_recording",
                    {{"id", 300}, {"entry_id", 7}, {"workforce_id", 200}, {"person_count", 2}, {"time_from", QVariant()}, {"pos", 1}});
        file.insert("entry_time_recording",
                    {{"id", 301}, {"entry_id", 7}, {"workforce_id", 201}, {"person_count", 3}, {"time_from", "07:00:00"}, {"pos", 1}});
        // Belongs to another report's copy of the same workforce id: not copied.
        file.insert("entry_time_recording", {{"id", 302}, {"entry_id", 8}, {"workforce_id", 200}, {"pos", 1}});
        file.insert("entry_progress", {{"id", 400}, {"entry_id", 7}, {"type", 1}, {"description", "Verzug"}, {"pos", 1}});
        // The two rows of type 4 are the defects that photos 500 and 501 refer to by relation_id.
        // The second has no description and must be copied all the same, or its photo would lose
        // its target.
        file.insert("entry_progress", {{"id", 401}, {"entry_id", 7}, {"type", 4}, {"description", "Riss"}, {"pos", 1}});
        file.insert("entry_progress", {{"id", 402}, {"entry_id", 7}, {"type", 4}, {"description", ""}, {"pos", 2}});
        const qint64 shared = file.addImage();
        const qint64 other = file.addImage();
        file.addPhoto(500, 7, 2, int(shared), 1, {{"relation_id", 401}});
        file.addPhoto(501, 7, 2, int(shared), 2, {{"relation_id", 402}});
        // Neither picture 99 nor defect 999 is in the file. Position 5 is a gap as well, since
        // this is the only photo of its type: it is expected in the diary as position 1.
        file.addPhoto(502, 7, 1, 99, 5, {{"relation_id", 999}});
        file.addPhoto(503, 7, 5, int(other), 1);
        file.insert("entry_task", {{"id", 600}, {"entry_id", 7}, {"type", 1}, {"description", "Anordnung"}, {"pos", 1}});
        file.insert("entry_task", {{"id", 601}, {"entry_id", 7}, {"type", 2}, {"description", "Hilfe"}, {"pos", 1}});
        file.insert("entry_constructionmeasure", {{"id", 700}, {"entry_id", 7}, {"timefrom", "07:00:00"}, {"timeto", "09:00:00"}, {"pos", 1}});
        file.insert("entry_constructionmaterial", {{"id", 710}, {"entry_id", 7}, {"material", "Beton"}, {"document", "plan.pdf"}, {"pos", 1}});
        file.insert("entry_scheduleddelivery", {{"id", 720}, {"entry_id", 7}, {"deliverydate", "2016-05-04"}, {"document", "lief.pdf"}, {"pos", 1}});
        file.insert("entry_telephone_notice", {{"id", 730}, {"entry_id", 7}, {"time", "10:00:00"}, {"pos", 1}});
        file.insert("entry_concern", {{"id", 740}, {"entry_id", 7}, {"description", "Bedenken"}, {"pos", 1}});
        file.insert("entry_equipment", {{"id", 750}, {"entry_id", 7}, {"equipment", "Kran"}, {"entry_time", QVariant()}, {"pos", 1}});
    }

private slots:
    void init() { ovxtest::clearSettings(); }

    void everyRowUnderNewIds()
    {
        // Starts the diary's ids above every id in the file, where the highest is 750. A row with
        // an id up to 1000 would thus have kept its old id instead of getting a new one.
        OpenDiary diary(1000);
        const QString path = diary.dir() + "/Baustelle.2016-05-04T10-22-33.qkz";
        {
            // The inner block ends the fixture's life, and with it its hold on the file, before
            // the engine opens the path.
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            fillReport(file);
        }
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        int reports = 0;
        QCOMPARE(engine.importOneFile(path, 2, 0, reports, masterData), KAVReportSynchronisation::ImportOutcome::Ok);
        QCOMPARE(reports, 2);
        QCOMPARE(recorded.texts(), QStringList());

        // The new id cannot be known beforehand, so the report is found by its number.
        const int newId = diary.scalar("SELECT id FROM entry WHERE number = '012a'").toInt();
        QVERIFY(newId > 1000);
        QCOMPARE(diary.scalar("SELECT progress_audio_id FROM entry WHERE id = ?", {newId}).toInt(),
                 diary.scalar("SELECT max(id) FROM audio").toInt());
        QCOMPARE(diary.count("audio"), 1);
        // The file holds plain text, "Wand gemauert"; the diary must hold it as HTML.
        QVERIFY(diary.scalar("SELECT progress FROM entry WHERE id = ?", {newId}).toString().contains("<html>"));
        // This is the creation time of the exchange file, 10:22:33, and not the report's own time
        // of 07:00.
        QCOMPARE(diary.scalar("SELECT import_version FROM entry WHERE id = ?", {newId}).toDateTime(), Creation);
        for (const char *table : {"entry_attendee", "entry_workforce", "entry_time_recording", "entry_progress",
                                  "entry_photo", "entry_task", "entry_constructionmeasure", "entry_constructionmaterial",
                                  "entry_scheduleddelivery", "entry_telephone_notice", "entry_concern", "entry_equipment"}) {
            const QString name = QString::fromLatin1(table);
            // Needed before the next check: an empty table would have no wrong rows either and
            // pass unnoticed.
            QVERIFY2(diary.count(name) > 0, table);
            QCOMPARE(diary.scalar("SELECT count(*) FROM " + name + " WHERE id <= 1000 OR entry_id NOT IN (SELECT id FROM entry)")
                         .toInt(),
                     0);
        }
        QCOMPARE(diary.column("SELECT comment FROM entry_attendee WHERE entry_id = ?", {newId}), QStringList{""});
        QCOMPARE(diary.column("SELECT description FROM entry_progress WHERE type = 4 ORDER BY pos"), QStringList({"Riss", ""}));

        // Time recording hangs under the new workforce rows, each under its own.
        QCOMPARE(diary.column("SELECT w.person_count FROM entry_time_recording t JOIN entry_workforce w ON "
                              "t.workforce_id = w.id ORDER BY w.pos"),
                 QStringList({"2", "3"}));
        QVERIFY(diary.scalar("SELECT time_from FROM entry_time_recording WHERE person_count = 2").isNull());
        QVERIFY(diary.scalar("SELECT entry_time FROM entry_equipment").isNull());

        // The shared picture came in once; unknown picture and defect ids became 0.
        QCOMPARE(diary.count("image"), 2);
        // Both lists are sorted by position, so equality means more than valid ids: the first
        // photo hangs at the first defect, 401 in the file, and the second at 402.
        const QStringList defects = diary.column("SELECT id FROM entry_progress WHERE type = 4 ORDER BY pos");
        QCOMPARE(diary.column("SELECT relation_id FROM entry_photo WHERE type = 2 ORDER BY pos"), defects);
        QCOMPARE(diary.column("SELECT count(DISTINCT photo_image_id) FROM entry_photo WHERE type = 2"), QStringList{"1"});
        QCOMPARE(diary.column("SELECT photo_image_id || '/' || relation_id || '/' || pos FROM entry_photo WHERE type = 1"),
                 QStringList{"0/0/1"});
        // Of the four photos three find their picture, two of them the shared one. The fourth has
        // picture id 0 and drops out of the join.
        QVERIFY(diary.scalar("SELECT count(*) FROM entry_photo p JOIN image i ON p.photo_image_id = i.id").toInt() == 3);
        // Attached documents do not travel: a new report's rows have none.
        QCOMPARE(diary.column("SELECT document FROM entry_constructionmaterial UNION ALL SELECT document FROM "
                              "entry_scheduleddelivery"),
                 QStringList({"", ""}));
        // The counter has to keep up with the ids given out during the import.
        QCOMPARE(diary.scalar("SELECT entrycounter FROM kav").toInt(),
                 diary.scalar("SELECT max(id) FROM entry").toInt());
    }

    void typeOutsideCodesFailsWholeReport_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::newRow("progress type") << "INSERT INTO entry_progress (id, entry_id, type, description, roomname, roombook_number, pos) "
                                          "VALUES (900, 7, 9, '', '', '', 1)";
        QTest::newRow("task type") << "INSERT INTO entry_task (id, entry_id, type, description, pos) VALUES (900, 7, 3, '', 1)";
        QTest::newRow("photo type") << "INSERT INTO entry_photo (id, entry_id, pos, type, caption, comment, date) "
                                       "VALUES (900, 7, 9, 6, '', '', '2016-05-04')";
        // A dictation is treated more strictly than a picture: an unknown picture id becomes 0,
        // but a report whose recording is missing is not imported.
        QTest::newRow("missing dictation") << "UPDATE entry SET progress_audio_id = 77 WHERE id = 7";
        QTest::newRow("NOT NULL broken") << "INSERT INTO entry_telephone_notice (id, entry_id, description, time, pos) "
                                            "VALUES (900, 7, '', NULL, 1)";
    }
    void typeOutsideCodesFailsWholeReport()
    {
        QFETCH(QString, statement);
        OpenDiary diary(1000);
        const QString path = diary.dir() + "/Baustelle.2016-05-04T10-22-33.qkz";
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            fillReport(file);
            // The NULL time needs a table without the constraint, so the table is rebuilt with
            // plain columns. It then holds nothing but the bad row inserted below.
            if (statement.contains("telephone"))
                QVERIFY(file.exec("CREATE TABLE t AS SELECT * FROM entry_telephone_notice") &&
                        file.exec("DROP TABLE entry_telephone_notice") &&
                        file.exec("CREATE TABLE entry_telephone_notice (id INTEGER, entry_id INTEGER, description TEXT, "
                                  "company_id INTEGER, time TIME, pos INTEGER)"));
            QVERIFY(file.exec(statement));
        }
        const QString before = diary.dump();
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        int reports = 0;
        // A report that fails does not fail the file. The outcome stays Ok, and the failure shows
        // only in that report's own result, with results in the order of the reports.
        QCOMPARE(engine.importOneFile(path, 2, 0, reports, masterData), KAVReportSynchronisation::ImportOutcome::Ok);
        QCOMPARE(engine.results().size(), 2);
        QCOMPARE(engine.results().at(0).status, KAVReportSynchronisationResult::Status::DatabaseError);
        QCOMPARE(engine.results().at(1).status, KAVReportSynchronisationResult::Status::Imported);
        // Only the second report is in the diary: not a row, picture or dictation of the first.
        QCOMPARE(diary.column("SELECT number FROM entry"), QStringList{"013"});
        // Zero rows also holds for entry_time_recording: row 302 belongs to the imported report,
        // but its workforce 200 is a row of the failed one.
        for (const char *table : {"image", "audio", "entry_attendee", "entry_workforce", "entry_time_recording",
                                  "entry_progress", "entry_photo", "entry_task", "entry_constructionmaterial"})
            QVERIFY2(diary.count(QString::fromLatin1(table)) == 0, table);
        QVERIFY(before != diary.dump());
        // The models show what the file holds.
        QCOMPARE(diary.doc->models().modelEntryAll()->rowCount(), 1);
    }
};

// Files that must leave no trace. The tests take a dump of the diary, and mostly the bytes of the
// file too, before the import and compare them afterwards.
class TestExchangeBadInput : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void rejectedWithMessage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // There are two wordings. This one, without line breaks around the path, is for files
        // whose version is fine but whose tables are not; the one with line breaks comes from the
        // version check, which foreign files and plain garbage already fail.
        const QString invalid = "Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.";
        QTest::newRow("newer version") << "newer" << "Das Format der Austauschdatei \n%1\nist mit dieser Version der Ostrand Software nicht kompatibel.\nFür den Import ist ein Update der Ostrand Software erforderlich.";
        QTest::newRow("no version") << "noversion" << "Die Datei \n%1\nkann nicht importiert werden, da sie keine gültige Austauschdatei ist.";
        QTest::newRow("damaged table") << "damaged" << invalid;
        QTest::newRow("missing table") << "missing" << invalid;
        QTest::newRow("missing column") << "column" << invalid;
        QTest::newRow("other program's SQLite") << "foreign" << "Die Datei \n%1\nkann nicht importiert werden, da sie keine gültige Austauschdatei ist.";
        QTest::newRow("no database at all") << "garbage" << "Die Datei \n%1\nkann nicht importiert werden, da sie keine gültige Austauschdatei ist.";
        QTest::newRow("other diary") << "otherdiary" << "Die Datei %1 kann nur in das Ostrand Anders.qk2 importiert werden.\n\nBitte beachten Sie, dass Ostrand-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt werden dürfen.";
        QTest::newRow("no creation time") << "nocreation" << "Das Erstelldatum der Austauschdatei fehlt.\nDie Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.\n";
    }
    void rejectedWithMessage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        OpenDiary diary(1000);
        // Gives the diary a report of its own, so the comparison of the dumps would also notice a
        // loss of existing data.
        diary.addReport({{"id", 3}, {"number", "001"}, {"user_id", "CD"}});
        const QString path = diary.dir() + "/Baustelle.2016-05-04T10-22-33.qkz";
        if (kind == "foreign") {
            QVERIFY(ovxtest::createSqliteFile(path, {"CREATE TABLE plan (id INTEGER, name TEXT)"}));
        } else if (kind == "garbage") {
            QVERIFY(ovxtest::writeFile(path, QByteArray(8192, 'x')));
        } else {
            // Each kind spoils one thing only and leaves the rest valid, so the message can be
            // traced to that one fault.
            ExchangeFile file(path, kind == "otherdiary" ? "Anders.qk2" : "Baustelle.qk2",
                              kind == "nocreation" ? QDateTime() : Creation, kind == "newer" ? "0.3" : "0.2");
            file.addProject(1, "Haus");
            // 40 reports with 300 characters each make 12000 characters of text, so the entry
            // table has real content behind the root page that gets damaged.
            for (int i = 0; i < 40; ++i)
                file.addReport(10 + i, QString::number(i), QDate(2016, 5, 4), QTime(8, 0), "AB",
                               QDateTime(QDate(2016, 5, 4), QTime(7, 0, i)), {{"progress", QString(300, 'p')}});
            if (kind == "noversion")
                QVERIFY(file.exec("DELETE FROM meta WHERE key = 'fileversion'"));
            if (kind == "missing")
                QVERIFY(file.exec("DROP TABLE entry_concern"));
            if (kind == "column")
                QVERIFY(file.exec("DROP TABLE entry_task") &&
                        file.exec("CREATE TABLE entry_task (id INTEGER, entry_id INTEGER, description TEXT, pos INTEGER)"));
            file.close();
            // Comes after close(), as the bytes are changed past SQLite; an open connection could
            // still hold or write back the old page.
            if (kind == "damaged")
                QVERIFY(damageRootPage(path, "entry"));
        }
        const QByteArray fileBefore = ovxtest::readFile(path);
        const QString before = diary.dump();
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        QCOMPARE(engine.importExchangeFile(path, masterData), KAVReportSynchronisation::FileImportResult::Rejected);
        QVERIFY(!masterData);
        QCOMPARE(recorded.texts(), QStringList{message.arg(path)});
        QCOMPARE(diary.dump(), before);
        QCOMPARE(ovxtest::readFile(path), fileBefore);
        QVERIFY(engine.importedFiles().isEmpty());
        // A refusal must also take down the connection, or its name would still be in use at the
        // next import.
        QVERIFY(!QSqlDatabase::contains(KAVReportSynchronisation::ExchangeConnection));
    }

    // The file's check runs beside the import: a damaged page that the import never reads
    // still takes back every report, the master data and any question of the file.
    void damagedFileKeepsNothing_data()
    {
        QTest::addColumn<bool>("masterData");
        QTest::addColumn<bool>("renumbering");
        QTest::newRow("reports") << false << false;
        QTest::newRow("master data") << true << false;
        QTest::newRow("a renumbering question") << false << true;
    }
    void damagedFileKeepsNothing()
    {
        QFETCH(bool, masterData);
        QFETCH(bool, renumbering);
        OpenDiary diary(1000);
        // Number 012 is also among the file's reports, where i = 11 gives "012", but from another
        // user. This is the clash the renumbering case builds on.
        diary.addReport({{"id", 3}, {"number", "012"}, {"user_id", "CD"}, {"inspection_date", "2016-05-01"}});
        const QString path = diary.dir() + "/Baustelle.2016-05-04T10-22-33.qkz";
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            if (masterData) {
                file.addProject(1, "Haus am See");
                file.addCompany(5, 1, "Neue Firma");
            }
            for (int i = 0; i < 40; ++i) {
                // Pads the number to three digits, from "001" to "040". The dates lie after the
                // diary's report of 1 May in the renumbering case and before it in the others.
                file.addReport(10 + i, QString("%1").arg(i + 1, 3, 10, QChar('0')),
                               renumbering ? QDate(2016, 5, 2) : QDate(2016, 4, 1), QTime(8, 0), "AB",
                               QDateTime(QDate(2016, 5, 4), QTime(7, 0, i)));
                file.addPhoto(100 + i, 10 + i, 1, int(file.addImage()), 1);
            }
            // A table of the app's own that the import never reads.
            QVERIFY(file.exec("CREATE TABLE spare (id INTEGER PRIMARY KEY, note TEXT)"));
            // 200 notes of 100 characters fill the table, so the damaged root belongs to a table
            // with data.
            for (int i = 0; i < 200; ++i)
                QVERIFY(file.exec(QString("INSERT INTO spare (note) VALUES ('%1')").arg(QString(100, 'n'))));
        }
        QVERIFY(damageRootPage(path, "spare"));
        const QByteArray fileBefore = ovxtest::readFile(path);
        const QString before = diary.dump();
        // Adding the diary's report may have left marks, so the list is emptied here. Whatever
        // isChanged() finds later must come from the import.
        diary.doc->changes().clear();
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        bool changed = false;
        QCOMPARE(engine.importExchangeFile(path, changed), KAVReportSynchronisation::FileImportResult::Rejected);
        QVERIFY(!changed);
        // Exactly one box: the refusal. A renumbering question would appear as a further text, so
        // it must not have been asked.
        QCOMPARE(recorded.texts(),
                 QStringList{QString("Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.").arg(path)});
        QCOMPARE(diary.dump(), before);
        QCOMPARE(ovxtest::readFile(path), fileBefore);
        QVERIFY(engine.importedFiles().isEmpty());
        QVERIFY(!diary.doc->changes().isChanged());
        // The one row is the diary's own report 012; none of the 40 may linger in the model after
        // the rollback.
        QCOMPARE(diary.doc->models().modelEntryAll()->rowCount(), 1);
        QVERIFY(!diary.doc->models().modelEntryAll()->isDirty());
    }

    void vanishedFileIsNotCreated()
    {
        OpenDiary diary;
        const QString path = diary.dir() + "/Baustelle.2016-05-04T10-22-33.qkz";
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        // Failed and not Rejected: the file could not be opened at all, so nothing was judged
        // about its content.
        QCOMPARE(engine.importExchangeFile(path, masterData), KAVReportSynchronisation::FileImportResult::Failed);
        // SQLite by default creates a database that does not exist when it is opened. The import
        // must not leave such an empty file behind.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(recorded.titles(), QStringList({"Datenbankfehler", "Synchronisationsfehler"}));
        // Only the start is compared, because the reason that follows the path is not fixed by
        // this test.
        QVERIFY(recorded.texts().first().startsWith("Fehler beim Öffnen der Datei\n" + path + ":\n"));
    }
};

OVX_TEST_CLASS(TestExchangeChecks)
OVX_TEST_CLASS(TestTableImporters)
OVX_TEST_CLASS(TestExchangeBadInput)
#include "tst_exchangeengine.moc"
