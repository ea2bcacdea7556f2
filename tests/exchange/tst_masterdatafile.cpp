// The master-data file for the mobile app, the exports of master data and diary into a folder
// and for a device on the USB cable, the follow-up diary of a master-data export and the
// notice that offers the export after master data changed.
#include "diaryfixture.h"
#include "kavexchangecommands.h"
#include "documentresults.h"
#include "exchangetest.h"
#include "filechooser.h"
#include "fixtures.h"
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kaveditmarks.h"
#include "kavexchangehost.h"
#include "kavfollowupdiary.h"
#include "kavresources.h"
#include "modaldialog.h"
#include "opener.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "realwindow.h"
#include "recordingopener.h"
#include "recordedboxes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>

using namespace exchangetest;
using shelltest::RealWindow;

namespace {
// A diary with a project row (a logo and an apostrophe), companies of every category, closed
// and open reports, pictures and predecessor numbers.
void fillDiary(ovxtest::DiaryFixture &diary)
{
    // The rows the fixture may already hold make way first, so that the fixed ids and counters
    // below meet no duplicates.
    diary.exec("DELETE FROM kav");
    diary.exec("DELETE FROM id_generator WHERE id_table IN ('entry', 'company')");
    // No logo refers to picture 1. It is there to show that the follow-up diary leaves it behind.
    diary.insert("image", {{"id", 1}, {"image", QByteArray("other")}});
    // The length is given because the data contains a zero byte. Without it QByteArray would stop
    // after the 9 bytes before the zero instead of taking all 15.
    diary.insert("image", {{"id", 2}, {"image", QByteArray("\x89PNG logo\0bytes", 15)}});
    // logo_image_id points at picture 2, and logo2_image_id 0 points at no picture row. The empty
    // QVariant stores NULL in projectnumber, so the tests can see whether a copy keeps it NULL.
    diary.insert("kav", {{"id", 1}, {"name", "Haus O'Neill"}, {"logo_image_id", 2}, {"logo2_image_id", 0},
                         {"entrycounter", 3}, {"createdate", "2015-02-03T04:05:06.000"}, {"projectnumber", QVariant()}});
    // The categories come as 1, -1, 2 and -2. The master-data file takes all four companies, the
    // follow-up diary just the two with a positive category.
    diary.insert("company", {{"id", 4}, {"category", 1}, {"company", "D'Angelo"}, {"lastname", "Maier"}, {"pos", 1}});
    diary.insert("company", {{"id", 9}, {"category", -1}, {"company", "Archiv P"}, {"pos", 2}});
    diary.insert("company", {{"id", 12}, {"category", 2}, {"company", "Bau GmbH"}, {"pos", 1}});
    diary.insert("company", {{"id", 20}, {"category", -2}, {"company", "Archiv F"}, {"pos", 2}});
    // The three reports are chosen against each other: 040 is closed, 041 is open and carries text
    // after its number, 039 has the highest id but the lowest number and neither user nor creation
    // date.
    diary.insert("entry", {{"id", 5}, {"number", "040"}, {"locked", 1}, {"user_id", "AB"},
                           {"creation_date", "2016-05-01T07:00:00"}});
    diary.insert("entry", {{"id", 6}, {"number", "041 (Entwurf)"}, {"locked", 0}, {"user_id", "CD"}});
    diary.insert("entry", {{"id", 7}, {"number", "039"}, {"locked", 1}});
    diary.insert("external_entry_number", {{"number", "001"}, {"filepath", "/alt/Vorher.qk2"}});
    diary.insert("meta", {{"key", "fileversion"}, {"value", "0.4"}});
    diary.insert("meta", {{"key", "velmoraDatabasePath"}, {"value", "/a/O'Brien/p.fxp"}});
    diary.insert("meta", {{"key", "exportedFrom"}, {"value", "/alt/Vorher.qk2"}});
    diary.insert("addresslist", {{"id", 3}, {"name", "Verteiler"}});
    // The counters equal the highest ids used above, 7 for reports and 20 for companies. The next
    // report id is therefore 8, which the follow-up test expects.
    diary.insert("id_generator", {{"id_table", "entry"}, {"id_counter", 7}});
    diary.insert("id_generator", {{"id_table", "company"}, {"id_counter", 20}});
}

// The result is one column of strings, so the callers join several columns with ||. One NULL makes
// such a joined value NULL, which is why columns that may be empty go through ifnull().
QStringList rows(const QString &path, const QString &sql)
{
    return ovxtest::queryColumn(path, sql);
}

// Stands in for the window when a test drives the engine directly. It writes nothing itself: it
// counts the save requests, notes the paths switched to manual synchronisation and passes the
// export dialog on to the test's chooser.
class RecordingHost : public KAVExchangeHost
{
public:
    ovx::SaveResult saveDocument(bool, bool) override
    {
        // Reports success without saving anything, so the export goes on and the test can count
        // how often it asked.
        ++saves;
        return ovx::SaveResult::Saved;
    }
    void refreshEntryWidget() override {}
    void addRecentFile(const QString &) override {}
    bool switchToManualSync(const QString &path) override
    {
        manual << path;
        return true;
    }
    QString askSaveFileName(const QString &, const QString &, const QString &,
                            ovx::FolderPurpose) override { return QString(); }
    // The engine's boxes go to the port the test installed.
    ovx::UserPort &userPort() override { return ovxtest::installedPort(); }
    // The desktop's export dialog, answered by the test's chooser.
    QString chooseExportFile(const QString &caption, const QString &proposal, const QString &filter) override
    {
        // This ends in the function set with ovx::setFileChooser, so a test using this host must
        // install one before an export that asks for a file.
        return ovx::getSaveFileName(nullptr, caption, proposal, filter);
    }
    int saves = 0;
    QStringList manual;
};
} // namespace

// The first tests call the engine directly with a RecordingHost or no host at all. The export of
// the whole diary goes through the actions of a real window.
class TestMasterDataFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init() { ovxtest::clearSettings(); }
    // The choosers capture local variables of their test by reference. They have to go after each
    // test, or a later export would call a function whose variables no longer exist.
    void cleanup() { ovx::setFileChooser({}); }

    // Reads the written file back with SQL and fixes its form: table order, column order, meta
    // entries and which rows are taken. A change to any of them in the writer has to show up here.
    void tablesColumnsAndRows()
    {
        // The additional dot in the name shows that the meta entry "database" holds the complete
        // file name, not a part cut off at the first dot.
        OpenDiary diary(1, "Halle-3.alt.qk2");
        fillDiary(diary.fixture);
        // The rows were inserted through the fixture, so the document is loaded again before the
        // engine exports from it.
        diary.reload();
        const QString target = diary.dir() + "/Halle-3.alt.qkm";
        // The old content is no database. The queries below can succeed only if it was replaced
        // and not opened and added to.
        QVERIFY(ovxtest::writeFile(target, "old content"));
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        QVERIFY(engine.writeMasterDataFileAt(target));
        QCOMPARE(recorded.texts(), QStringList());
        // Ordering by rowid gives the tables in the order in which they were created.
        QCOMPARE(rows(target, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"),
                 QStringList({"meta", "kav", "company", "locked_reports"}));
        QCOMPARE(rows(target, "SELECT group_concat(name, ' ') FROM pragma_table_info('kav')"),
                 QStringList{"id name createdate headline_left headline_center headline_right footer_left "
                             "footer_center footer_right"});
        QCOMPARE(rows(target, "SELECT group_concat(name, ' ') FROM pragma_table_info('company')"),
                 QStringList{"id category type firstname lastname company street plz city telephone telefax "
                             "mobile email pos"});
        QCOMPARE(rows(target, "SELECT key || '=' || value FROM meta ORDER BY rowid"),
                 QStringList({"fileversion=0.1", "database=Halle-3.alt.qk2"}));
        // typeof(id) shows that the ids arrive as numbers and not as text. Companies with a
        // negative category are part of this file.
        QCOMPARE(rows(target, "SELECT id || ':' || category || ':' || company || ':' || typeof(id) FROM company ORDER BY id"),
                 QStringList({"4:1:D'Angelo:integer", "9:-1:Archiv P:integer", "12:2:Bau GmbH:integer",
                              "20:-2:Archiv F:integer"}));
        QCOMPARE(rows(target, "SELECT id || ':' || name FROM kav"), QStringList{"1:Haus O'Neill"});
        // Report 6 is open and therefore missing. Report 7 is closed but has neither user nor
        // creation date; both stay NULL and are shown here as a dash.
        QCOMPARE(rows(target, "SELECT id || ':' || ifnull(user_id, '-') || ':' || ifnull(creation_date, '-') FROM "
                              "locked_reports ORDER BY id"),
                 QStringList({"5:AB:2016-05-01T07:00:00", "7:-:-"}));
        // Replaced whole; nothing left beside it.
        QCOMPARE(ovxtest::filesIn(diary.dir()).filter(".qkm"), QStringList{"Halle-3.alt.qkm"});
        QVERIFY(ovxtest::filesIn(diary.dir()).filter(".tmp").isEmpty());
    }

    // With no companies and no closed reports the tables must still be created: a count of 0 comes
    // back from an empty table, while a missing table would make the query fail.
    void emptyDiaryStillWrites()
    {
        OpenDiary diary;
        const QString target = diary.dir() + "/Baustelle.qkm";
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        QVERIFY(engine.writeMasterDataFileAt(target));
        QCOMPARE(rows(target, "SELECT count(*) FROM company"), QStringList{"0"});
        QCOMPARE(rows(target, "SELECT count(*) FROM locked_reports"), QStringList{"0"});
    }

    // Three exports in a row: the first is cancelled in the chooser, the second writes the file,
    // the third shows which folder is proposed after that. The proposals are collected in starts
    // and compared at the end.
    void sdCardExport()
    {
        OpenDiary diary(1, "diary.qk2");
        fillDiary(diary.fixture);
        diary.reload();
        // The changed mark is what the test follows: it must survive the cancelled export and be
        // cleared by the successful one.
        diary.doc->marks().setMasterDataChanged(true);
        const QString folder = ovxtest::freshDir("card");
        QStringList starts;
        QString answer;
        // answer is captured by reference, so the test steers later calls by assigning to it. As
        // long as it is empty, the chooser acts like a cancelled dialog.
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            starts << choice.start;
            return answer;
        });
        RecordingHost host;
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        engine.setHost(&host);
        // Cancelled: nothing written, the flags stay.
        engine.exportMasterDataToDevice(KAVReportSynchronisation::Device::SdCard);
        QVERIFY(diary.doc->marks().masterDataChanged());
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The Documents folder is created only now. The first export found none and proposed the
        // home folder; the second is expected to propose Documents.
        QDir().mkpath(documents);
        answer = folder + "/diary.qkm";
        engine.exportMasterDataToDevice(KAVReportSynchronisation::Device::SdCard);
        // Two exports have run and both asked for a save and for manual synchronisation. Both
        // requests come before the file is chosen, so the cancelled export counts too.
        QCOMPARE(host.saves, 2);
        QCOMPARE(host.manual, QStringList({diary.path, diary.path}));
        QVERIFY(QFile::exists(answer));
        // One message for two exports: the cancelled one ends without a box.
        QCOMPARE(recorded.texts(), QStringList{"Der Stammdaten-Export wurde erfolgreich durchgeführt."});
        QVERIFY(!diary.doc->marks().masterDataChanged());
        engine.exportMasterDataToDevice(KAVReportSynchronisation::Device::SdCard);
        // The order of preference for the start folder is the folder of the last export, then
        // Documents, then the home folder. The file name comes from the diary with the suffix .qkm
        // in all three cases.
        QCOMPARE(starts.at(0), QDir::toNativeSeparators(QDir::homePath() + "/diary.qkm"));
        QCOMPARE(starts.at(1), QDir::toNativeSeparators(documents + "/diary.qkm"));
        QCOMPARE(starts.at(2), QDir::toNativeSeparators(folder + "/diary.qkm"));
        // The setting keeps the folder without the file name, and the third proposal was built
        // from it.
        QCOMPARE(QSettings().value("manualSynch/sdCardExportDir").toString(), folder);
    }

    // For USB there is no file dialog: the file is written beside the diary, the box names it and
    // the opener shows it to the user, who moves it to the device.
    void usbExportBesideTheDiary()
    {
        OpenDiary diary(1, "diary.qk2");
        fillDiary(diary.fixture);
        diary.reload();
        ovxtest::RecordingOpener opener;
        RecordingHost host;
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        engine.setHost(&host);
        engine.exportMasterDataToDevice(KAVReportSynchronisation::Device::Usb);
        const QString target = QDir::toNativeSeparators(diary.dir() + "/diary.qkm");
        QVERIFY(QFile::exists(target));
        QCOMPARE(recorded.texts(), QStringList{"Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die "
                                            "Datei diary.qkm auf das Gerät."});
        QCOMPARE(recorded.asked.first().windowIcon, QString(":/KAVMainWindow/Resources/3 Synch/13-synchronisieren-usb.ico"));
        QCOMPARE(opener.shown, QStringList{target});
        // No save was requested. Unlike in sdCardExport, the master data was not marked as changed
        // here.
        QCOMPARE(host.saves, 0);
    }

    // Copies the diary itself, not its master data, by triggering the real window's actions, and
    // then covers a refused target and the way by USB.
    void diaryExportIsByteIdentical()
    {
        ovxtest::DiaryFixture diary;
        fillDiary(diary);
        const QString folder = ovxtest::freshDir("card");
        ovxtest::RecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        // Opening the diary may have raised boxes of its own. They are dropped so that the
        // comparison below sees the export's box alone.
        recorded.asked.clear();
        QVERIFY(ovxtest::writeFile(folder + "/diary.qk2", "an older export"));
        // A private diary has a private copy, whatever the older export allowed.
        QVERIFY(QFile::setPermissions(diary.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // The older export may be read by group and others while the diary may not. If the copy
        // merely overwrote the content, these wider rights would stay.
        QVERIFY(QFile::setPermissions(folder + "/diary.qk2", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                              | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        ovx::setFileChooser([&](const ovx::FileChoice &) { return folder + "/diary.qk2"; });
        QAction *sdCard = real->form().actionExportDatabaseBySdCard;
        QVERIFY(sdCard->isEnabled());
        sdCard->trigger();
        QCOMPARE(recorded.texts(), QStringList{"Das Ostrand wurde erfolgreich in den Export-Ordner kopiert."});
        // The bytes are compared, not the rows, so the copy may not be written anew through SQL.
        QCOMPARE(ovxtest::readFile(folder + "/diary.qk2"), ovxtest::readFile(diary.path()));
        QCOMPARE(QFile::permissions(folder + "/diary.qk2"), QFile::permissions(diary.path()));
        // Equal rights alone would also pass if both files were open to others; this line makes
        // sure that they are not.
        QVERIFY(!(QFile::permissions(folder + "/diary.qk2") & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
        // The diary itself is no target.
        recorded.asked.clear();
        // The chooser now returns the path of the open diary, which has to be refused with a
        // message.
        ovx::setFileChooser([&](const ovx::FileChoice &) { return diary.path(); });
        sdCard->trigger();
        QCOMPARE(recorded.texts(), QStringList{"Sie können nicht in die Originaldatei exportieren!"});
        recorded.asked.clear();
        // By USB the diary is not copied anywhere: the box names the diary file itself and the
        // opener shows it. The single entry in shown also proves that the SD card exports opened
        // nothing.
        real->form().actionExportDatabaseByUSB->trigger();
        QCOMPARE(recorded.texts(), QStringList{"Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die "
                                            "Datei diary.qk2 auf das Gerät."});
        QCOMPARE(opener.shown, QStringList{QDir::toNativeSeparators(diary.path())});
        QVERIFY(real->form().actionExportDatabaseByEmail->isEnabled());
        QVERIFY(real->form().actionExportMasterDataByEmail->isEnabled());
    }
};

// The first tests call KAVFollowUpDiary directly and check its rows, numbers and marks. The later
// ones trigger the window's action, which chooses the file, builds the new diary, marks the old
// one and opens the new one in its place.
class TestFollowUpDiary : public QObject
{
    Q_OBJECT
private:
    // Hands build() a connection that knows its file but has not been opened here, and returns its
    // result. The connection name is fixed, so two calls must not overlap.
    static bool buildInto(OpenDiary &diary, const QString &target)
    {
        bool built = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "EXPORTDOC");
            db.setDatabaseName(target);
            built = KAVFollowUpDiary::build(diary.doc, db, diary.doc->userPort());
            db.close();
        }
        // Qt wants no QSqlDatabase object to be using a connection when it is removed. The inner
        // block makes sure that db is gone by then.
        QSqlDatabase::removeDatabase("EXPORTDOC");
        return built;
    }

private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
    }
    void cleanup() { ovx::setFileChooser({}); }

    // Goes through the tables of the follow-up diary and fixes what is carried over, what is left
    // out and what is new.
    void content()
    {
        OpenDiary diary(1, "diary.qk2");
        fillDiary(diary.fixture);
        diary.reload();
        const QString target = diary.dir() + "/Folge.qk2";
        ovxtest::RecordedBoxes recorded;
        QVERIFY(buildInto(diary, target));
        QCOMPARE(recorded.texts(), QStringList());
        // exportedFrom names the diary just exported and not the older /alt/Vorher.qk2 found in
        // its meta table, while the other two entries are taken over unchanged.
        QCOMPARE(rows(target, "SELECT key || '=' || value FROM meta ORDER BY key"),
                 QStringList({"exportedFrom=" + diary.path, "fileversion=0.4", "velmoraDatabasePath=/a/O'Brien/p.fxp"}));
        // Companies 9 and 20 have negative categories and stay behind; the others keep their ids.
        QCOMPARE(rows(target, "SELECT id || ':' || company FROM company ORDER BY id"), QStringList({"4:D'Angelo", "12:Bau GmbH"}));
        // Of the two pictures just the one used as logo is copied, under its old id, so that
        // logo_image_id still points at it.
        QCOMPARE(rows(target, "SELECT id FROM image"), QStringList{"2"});
        // Comparing the bytes as hex also covers the part after the zero byte, which a comparison
        // as text could lose.
        QCOMPARE(rows(target, "SELECT hex(image) FROM image"), QStringList{QByteArray("\x89PNG logo\0bytes", 15).toHex().toUpper()});
        // The missing project number must arrive as NULL, not as an empty text or 0.
        QCOMPARE(rows(target, "SELECT name || ':' || typeof(projectnumber) || ':' || entrycounter FROM kav"),
                 QStringList{"Haus O'Neill:null:3"});
        QCOMPARE(rows(target, "SELECT name FROM addresslist"), QStringList{"Verteiler"});
        // The numbers the old diary had already inherited come first and keep their path. Its own
        // reports follow in the order of their ids, open ones included, with the path of the old
        // diary.
        QCOMPARE(rows(target, "SELECT number || '@' || filepath FROM external_entry_number ORDER BY rowid"),
                 QStringList({"001@/alt/Vorher.qk2", "040@" + diary.path, "041 (Entwurf)@" + diary.path,
                              "039@" + diary.path}));
        // The new diary begins with one open report. Its id 8 follows the counter 7, and its
        // number 042 follows 041, the highest number, although that one has text behind it and
        // belongs to an open report.
        QCOMPARE(rows(target, "SELECT id || ':' || number || ':' || locked FROM entry"), QStringList{"8:042:0"});
        // The counter has moved on with the new report. If it stayed at 7, the next report would
        // be given id 8 a second time.
        QCOMPARE(rows(target, "SELECT id_counter FROM id_generator WHERE id_table = 'entry'"), QStringList{"8"});
        QCOMPARE(ovxtest::quickCheck(target), QString("ok"));
        // The old diary is marked only by the window, once the new file is in place.
        bool found = true;
        // found starts as true, so the check below proves that the call itself sets it to false
        // when there is no mark.
        KAVFollowUpDiary::exportedToPath(diary.doc, found, diary.doc->userPort());
        QVERIFY(!found);
    }

    // The number grows into the place of its leading zero, 0999 to 1000, while the list of earlier
    // numbers keeps 0999 as it was written.
    void numberAfter999()
    {
        OpenDiary diary(1, "diary.qk2");
        diary.fixture.insert("entry", {{"id", 1}, {"number", "0999"}});
        diary.reload();
        const QString target = diary.dir() + "/Folge.qk2";
        ovxtest::RecordedBoxes recorded;
        QVERIFY(buildInto(diary, target));
        QCOMPARE(rows(target, "SELECT number FROM entry"), QStringList{"1000"});
        QCOMPARE(rows(target, "SELECT number FROM external_entry_number"), QStringList{"0999"});
    }

    void missingLogoPictureStops()
    {
        OpenDiary diary(1, "diary.qk2");
        // No picture has the id 77. The logo therefore points nowhere, and build() must return
        // false with a box instead of leaving the logo out silently.
        diary.fixture.exec("UPDATE kav SET logo_image_id = 77");
        diary.reload();
        ovxtest::RecordedBoxes recorded;
        QVERIFY(!buildInto(diary, diary.dir() + "/Folge.qk2"));
        QCOMPARE(recorded.titles(), QStringList{"Datenbankfehler"});
    }

    // The second call succeeds as well but changes nothing: the path of the first export stays. A
    // caller can therefore not tell from the return value whether its own path was stored.
    void markOnlyOnce()
    {
        OpenDiary diary(1, "diary.qk2");
        ovxtest::RecordedBoxes recorded;
        QVERIFY(KAVFollowUpDiary::markExportedTo(diary.doc, "/neu/Erste.qk2", diary.doc->userPort()));
        QVERIFY(KAVFollowUpDiary::markExportedTo(diary.doc, "/neu/Zweite.qk2", diary.doc->userPort()));
        bool found = false;
        QCOMPARE(KAVFollowUpDiary::exportedToPath(diary.doc, found, diary.doc->userPort()), QString("/neu/Erste.qk2"));
        QVERIFY(found);
    }

    // Checks the copying of single tables between two open connections: bytes and types must
    // survive, and the return value must tell a missing table from one without matching rows.
    void copyTableRowsKeepsValues()
    {
        OpenDiary diary(1, "diary.qk2");
        fillDiary(diary.fixture);
        const QString target = diary.dir() + "/copy.qk2";
        // The target must already have the tables of a diary, since the copy brings rows into
        // them.
        QVERIFY(ovxtest::createDiaryFile(target));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "copy-target");
            db.setDatabaseName(target);
            QVERIFY(db.open());
            ovxtest::RecordedBoxes recorded;
            QVERIFY(KAVFollowUpDiary::copyTableRows(diary.doc->connection(), db, "image", QString(), diary.doc->userPort()));
            QVERIFY(KAVFollowUpDiary::copyTableRows(diary.doc->connection(), db, "kav", QString(), diary.doc->userPort()));
            // A table that does not exist makes the call return false. No box appears for it, as
            // the empty list of texts below shows.
            QVERIFY(!KAVFollowUpDiary::copyTableRows(diary.doc->connection(), db, "nosuchtable", QString(), diary.doc->userPort()));
            // The companies have the categories 1, -1, 2 and -2, so nothing matches. Copying no
            // rows counts as success.
            QVERIFY(KAVFollowUpDiary::copyTableRows(diary.doc->connection(), db, "company", "WHERE category > 5", diary.doc->userPort()));
            QCOMPARE(recorded.texts(), QStringList());
            db.close();
        }
        QSqlDatabase::removeDatabase("copy-target");
        QCOMPARE(rows(target, "SELECT hex(image) FROM image WHERE id = 2"),
                 QStringList{QByteArray("\x89PNG logo\0bytes", 15).toHex().toUpper()});
        // The two type names are joined without a space: "null" for the project number and
        // "integer" for the logo id.
        QCOMPARE(rows(target, "SELECT typeof(projectnumber) || typeof(logo_image_id) FROM kav"), QStringList{"nullinteger"});
    }

    // Follows the export from the menu action to the opened follow-up diary, and then the question
    // that a second export from the same diary raises.
    void exportThroughTheWindow()
    {
        ovxtest::DiaryFixture diary;
        fillDiary(diary);
        const QString folder = ovxtest::freshDir("follow");
        const QString target = folder + "/Folge.qk2";
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        recorded.asked.clear();
        ovx::setFileChooser([&](const ovx::FileChoice &) { return target; });
        QAction *action = real->form().actionExportMasterData;
        QVERIFY(action->isEnabled());
        action->trigger();
        // After the export the window no longer shows the old diary but the new one, with no
        // unsaved changes.
        QCOMPARE(real->documentPath(), target);
        QVERIFY(!real->document()->changes().isChanged());
        // The two files refer to each other: the old one holds exportedTo, the new one
        // exportedFrom. The new one must have no exportedTo, or its own first export would raise
        // the question below.
        QCOMPARE(rows(diary.path(), "SELECT value FROM meta WHERE key = 'exportedTo'"), QStringList{target});
        real->closeDocument(false);
        QCOMPARE(rows(target, "SELECT value FROM meta WHERE key = 'exportedFrom'"), QStringList{diary.path()});
        QCOMPARE(rows(target, "SELECT count(*) FROM meta WHERE key = 'exportedTo'"), QStringList{"0"});

        // A second export from the old diary asks first.
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        // Opening comes before this line, so boxes it may have shown are dropped; the answer No is
        // then there for the question of the export.
        recorded.asked.clear();
        recorded.answer(ovx::BoxButton::No);
        action->trigger();
        QCOMPARE(recorded.texts(), QStringList{QString("Die Stammdaten dieser Datei wurden bereits exportiert nach %1.\n"
                                                    "Export der Stammdaten fortsetzen?")
                                                .arg(target)});
        // After No the old diary stays open, so the export ended before another file took its
        // place.
        QCOMPARE(real->documentPath(), diary.path());
    }

    // A name typed into the real save dialog without ".qk2" gets it: the follow-up diary is
    // written and opened as Folge.qk2, no file without the suffix is left.
    void nameTypedWithoutSuffixGetsIt()
    {
        ovxtest::DiaryFixture diary;
        fillDiary(diary);
        const QString folder = ovxtest::freshDir("suffix");
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        // Set up before the action is triggered, because trigger() does not return while the modal
        // dialog is open. fileNameEdit is the object name of the name field in Qt's own file
        // dialog.
        ovxtest::ModalDialog<QFileDialog> chooser([&folder](QFileDialog *dialog) {
            auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
            name->setText(folder + "/Folge");
            QTest::keyClick(name, Qt::Key_Return);
        });
        real->form().actionExportMasterData->trigger();
        QCOMPARE(chooser.count(), 1);
        QCOMPARE(real->documentPath(), folder + "/Folge.qk2");
        QVERIFY(!QFileInfo::exists(folder + "/Folge"));
        QCOMPARE(rows(folder + "/Folge.qk2", "SELECT value FROM meta WHERE key = 'exportedFrom'"),
                 QStringList{diary.path()});
    }

    // A new diary that was never saved is told so, through the real box, and no file is chosen.
    void newDiaryAsksToBeSavedFirst()
    {
        // The window starts with a new document that has no file yet, which is the state this test
        // needs.
        RealWindow real;
        QVERIFY(real->document()->isNew());
        int chosen = 0;
        // Counts its calls, so the test can prove that the export stopped before any file was
        // asked for.
        ovx::setFileChooser([&](const ovx::FileChoice &) {
            ++chosen;
            return QString();
        });
        // The real box waits for a click. Without this prepared OK the call to trigger() would not
        // come back.
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, QStringLiteral("OK")}});
        real->form().actionExportMasterData->trigger();
        QCOMPARE(boxes.titles, QStringList{"Stammdaten Export"});
        QCOMPARE(boxes.texts, QStringList{"Das Ostrand wurde noch nicht gespeichert.\nSie müssen das Dokument vor "
                                          "dem Export speichern."});
        QCOMPARE(chosen, 0);
        QVERIFY(real->document()->isNew());
    }

    // A diary of an earlier program version is saved in the current format first; Cancel ends
    // the export before any file is chosen.
    void earlierVersionIsSavedFirst()
    {
        ovxtest::DiaryFixture diary;
        fillDiary(diary);
        const QString target = ovxtest::freshDir("earlier") + "/Folge.qk2";
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        // The fixture writes a diary in the current format, so the mark of an upgraded document is
        // set by hand to make the window treat it as an older one.
        real->document()->upgrade().setUpgraded(true);
        int chosen = 0;
        ovx::setFileChooser([&](const ovx::FileChoice &) {
            ++chosen;
            return target;
        });
        const QString question = "Das Dokument wurde mit einer früheren Programmversion erstellt.\nUm den Stammdaten "
                                 "Export durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert "
                                 "werden.\nSie können das Dokument dann nicht mehr mit füheren Programmversionen "
                                 "bearbeiten.\n\nVorgang fortsetzen?";
        recorded.asked.clear();
        // First round: Cancel must leave everything as it was, with no file chosen, the upgrade
        // mark still set and no target written.
        recorded.answer(ovx::BoxButton::Cancel);
        real->form().actionExportMasterData->trigger();
        QCOMPARE(recorded.texts(), QStringList{question});
        QCOMPARE(chosen, 0);
        QVERIFY(real->document()->upgrade().isUpgraded());
        QVERIFY(!QFileInfo::exists(target));

        recorded.asked.clear();
        // Second round with the same window and document: after OK the export runs to its end.
        recorded.answer(ovx::BoxButton::Ok);
        real->form().actionExportMasterData->trigger();
        // value(0) returns an empty string if there was no box, so the comparison fails cleanly
        // where first() would stop the program.
        QCOMPARE(recorded.texts().value(0), question);
        QVERIFY(!recorded.titles().contains("Datei-Warnung"));
        // The counter runs over both rounds. One call in total means that the cancelled round
        // never reached the chooser.
        QCOMPARE(chosen, 1);
        QCOMPARE(real->documentPath(), target);
        QCOMPARE(rows(diary.path(), "SELECT value FROM meta WHERE key = 'exportedTo'"), QStringList{target});
    }

    void noticeOffersTheExports()
    {
        ovxtest::DiaryFixture diary;
        fillDiary(diary);
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        real->document()->marks().setMasterDataChanged(true);
        recorded.asked.clear();
        ovxtest::RecordingOpener opener;
        // The answer is an index into the custom buttons, counted from 0: Email, SD-Karte, USB,
        // Abbrechen. Index 2 is therefore USB, the way that needs no file chooser.
        recorded.answerCustom(2, true);
        real->exchangeCommands()->askMasterDataExport(false, true);
        QCOMPARE(recorded.asked.first().title, QString("Synchronisation"));
        QVERIFY(recorded.asked.first().text.startsWith("Es wurden Berichte abgeschlossen."));
        QCOMPARE(recorded.asked.first().customButtons, QStringList({"Email", "SD-Karte", "USB", "Abbrechen"}));
        QCOMPARE(recorded.asked.first().checkBoxText, QString("manuelle Synchronisation für dieses Dokument ausschalten"));
        // The file lies beside the diary, as in the direct USB export, and the finished export has
        // cleared the mark set above.
        QVERIFY(QFile::exists(diary.dir() + "/diary.qkm"));
        QVERIFY(!real->document()->marks().masterDataChanged());
    }
};

OVX_TEST_CLASS(TestMasterDataFile)
OVX_TEST_CLASS(TestFollowUpDiary)
#include "tst_masterdatafile.moc"
