// The cloud folders of the Dropbox and Google Drive clients, the choice of the cloud, and the
// Dropbox authorisation against a local HTTPS server with a test certificate authority.
#include "cloudfixture.h"
#include "dialogrunner.h"
#include "kavcloudfolders.h"
#include "kavcloudselectdialog.h"
#include "kavdropboxauthorization.h"
#include "kavdropboxauthorizationdialog.h"
#include "kavresources.h"
#include "ovxtest.h"
#include "plantedname.h"
#include "recordingopener.h"
#include "kavdropboxclient.h"
#include "realwindow.h"
#include "recordedboxes.h"
#include "testca.h"
#include "testhttpserver.h"
#include "userport.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QUrlQuery>

using namespace cloudtest;
using AuthResult = KAVDropboxAuthorizationResult;
// QTest::addColumn and QFETCH carry a row's values as QVariant, so the enum has to be a declared
// metatype, and the macro must stand outside a namespace. tokenReplyStatuses_data() needs it for
// its "result" column.
Q_DECLARE_METATYPE(AuthResult)
using AppFolder = KAVCloudFolders::AppFolder;
// Needed in the same way for the "code" column of dropboxClientProblems_data(). The alias gives
// the macro a plain name for the nested type.
Q_DECLARE_METATYPE(AppFolder)

namespace {

// A Google Drive account folder with its sync_config.db; a null value leaves the row out.
void writeDriveAccount(const QString &folder, const QString &email, const QString &rootValue)
{
    // SQLite creates a missing database file but not a missing folder, so the folder has to exist
    // before open().
    QDir().mkpath(folder);
    {
        // The connection has a name of its own, which leaves the default connection alone. The
        // inner block ends the life of db and query before removeDatabase(), as Qt warns and
        // leaves queries unusable when a connection is removed while still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "DRIVE_FIXTURE");
        db.setDatabaseName(folder + "/sync_config.db");
        // A failing QVERIFY returns from this helper alone: the failure is recorded, but the
        // calling test goes on.
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("CREATE TABLE data (entry_key TEXT, data_key TEXT, data_value TEXT)"));
        // One row per key, with the text in data_value. A null QString leaves its row out, while
        // an empty but non-null one would be written as a row with an empty value.
        for (const auto &row : {qMakePair(QString("user_email"), email), qMakePair(QString("local_sync_root_path"), rootValue)}) {
            if (row.second.isNull())
                continue;
            query.prepare("INSERT INTO data (entry_key, data_key, data_value) VALUES (?, 'value', ?)");
            query.addBindValue(row.first);
            query.addBindValue(row.second);
            QVERIFY(query.exec());
        }
        db.close();
    }
    // Frees the name, so that a test can write several accounts one after another, as
    // accountsListedInFolderOrder() does.
    QSqlDatabase::removeDatabase("DRIVE_FIXTURE");
}

} // namespace

// Tests of KAVCloudFolders without a real client. Each test lays out client files and folders in a
// temporary place, stores the cloud in the settings (1 for Dropbox, 2 for Google Drive), and then
// compares the returned paths and codes with the message boxes that were recorded.
class TestCloudFolders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    // QTest calls init() before each test and also before each data row, so no chosen cloud or
    // account folder is carried over from the run before.
    void init() { ovxtest::clearSettings(); }

    void base64Decode_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("decoded");
        QTest::newRow("plain") << QByteArray("L2hvbWUvZWxrZS9Ecm9wYm94") << QByteArray("/home/elke/Dropbox");
        // A line read from a file may still have its line end; both characters are skipped and not
        // decoded.
        QTest::newRow("line end") << QByteArray("L2hvbWUvZWxrZS9Ecm9wYm94\r\n") << QByteArray("/home/elke/Dropbox");
        // Characters outside the base64 alphabet are passed over wherever they stand, even inside
        // a group of four: "#", the space, the line feed and "*" leave the result unchanged.
        QTest::newRow("interrupted") << QByteArray("L2hv#bWUv ZWxr\nZS9E*cm9wYm94") << QByteArray("/home/elke/Dropbox");
        // "L2E=" gives the two bytes "/a". The "=" stops the decoding, so the valid base64 text
        // after it adds nothing.
        QTest::newRow("padding ends") << QByteArray("L2E=L2hvbWU=") << QByteArray("/a");
        // The result is counted in bytes and not in characters: the eight characters of "/Umläute"
        // are nine bytes, as the "ä" takes two in UTF-8.
        QTest::newRow("utf-8") << QByteArray("L1VtbMOkdXRl") << QByteArray("/Umläute");
        // Empty input returns 0 and must still write the terminator, because the test's buffer is
        // not initialised and is read as a C string.
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
    }
    void base64Decode()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, decoded);
        char buffer[4096];
        // The return value is the number of decoded bytes without the terminating null.
        QCOMPARE(::base64Decode(encoded.constData(), buffer, sizeof buffer), decoded.size());
        // This QByteArray constructor reads up to the first null byte, so the comparison also
        // proves that the terminator stands right behind the data.
        QCOMPARE(QByteArray(buffer), decoded);
    }

    void base64DecodeStaysInsideItsBuffer()
    {
        // 300 bytes become 400 base64 characters, far more than the 16 bytes offered below.
        const QByteArray long64 = QByteArray(300, 'x').toBase64();
        char buffer[17];
        memset(buffer, '#', sizeof buffer);
        // The size passed is one less than the real array. Of the 16 bytes, 15 take data and one
        // the terminator, and the last element, buffer[16], must keep its "#" to show that nothing
        // was written past the given size.
        QCOMPARE(::base64Decode(long64.constData(), buffer, 16), 15);
        QCOMPARE(QByteArray(buffer), QByteArray(15, 'x'));
        QCOMPARE(buffer[16], '#');
    }

    void hostDbGivesTheAppFolder()
    {
        DropboxFixture dropbox;
        // Only in the second folder: it is used.
        writeHostDb(dropbox.local, dropbox.root.toUtf8().toBase64());
        // The app folder is there before the look-up, so cloudFolder() can return it at once.
        // Without it a non-silent call would go on to the Dropbox authorisation.
        QDir().mkpath(dropbox.root + "/Apps/Tarvelo");
        // Stored before KAVCloudFolders is built. When settings change under an existing object,
        // load() is called, as in driveAccountProblems().
        QSettings().setValue("syncCloud/activeCloud", 1);
        ovxtest::RecordedBoxes recorded;
        KAVCloudFolders folders(recorded);
        QString path;
        QVERIFY(folders.dropboxHostDbPath(path));
        QCOMPARE(path, dropbox.local + "/host.db");
        // The argument false means not silent, so a problem would show up as a recorded box; the
        // empty list below proves there was none.
        QCOMPARE(folders.cloudFolder(false), dropbox.root + "/Apps/Tarvelo");
        QVERIFY(recorded.asked.isEmpty());
    }

    // The order of the steps is the test: no app folder gives an empty path, the Spanish folder
    // alone is found, and once "Apps" exists beside it, "Apps" wins.
    void dropboxAppFolderNames()
    {
        DropboxFixture dropbox;
        QVERIFY(KAVCloudFolders::dropboxAppFolder(dropbox.root).isEmpty());
        QDir().mkpath(dropbox.root + "/Aplicaciones/Tarvelo");
        // The function may return native separators, so they are turned into "/" before the
        // comparison with the fixture's path.
        QCOMPARE(QDir::fromNativeSeparators(KAVCloudFolders::dropboxAppFolder(dropbox.root)),
                 dropbox.root + "/Aplicaciones/Tarvelo");
        QDir().mkpath(dropbox.root + "/Apps/Tarvelo");
        QCOMPARE(QDir::fromNativeSeparators(KAVCloudFolders::dropboxAppFolder(dropbox.root)), dropbox.root + "/Apps/Tarvelo");
    }

    // No host.db is written here, so the root can come from info.json alone. It is the "path"
    // value inside "personal"; the additional "host" entry must not disturb the reading.
    void infoJsonOfCurrentClients()
    {
        DropboxFixture dropbox;
        QDir().mkpath(dropbox.local);
        QFile info(dropbox.local + "/info.json");
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write(QByteArray("{\"personal\": {\"path\": \"") + dropbox.root.toUtf8() + "\", \"host\": 1}}");
        // Closing flushes the text to disk; the look-up opens the file by itself and would
        // otherwise find it empty or cut short.
        info.close();
        KAVCloudFolders folders(ovxtest::installedPort());
        QString root;
        QCOMPARE(folders.dropboxRootFolder(root), KAVCloudFolders::RootFolder::Found);
        QCOMPARE(root, dropbox.root);
    }

    // An empty hostDbLine has two meanings, told apart by writeHostDb: with false there is no
    // host.db at all, with true the file has a single line and lacks the second one that holds the
    // path.
    void dropboxClientProblems_data()
    {
        QTest::addColumn<QByteArray>("hostDbLine");
        QTest::addColumn<bool>("writeHostDb");
        QTest::addColumn<AppFolder>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("no client") << QByteArray() << false << AppFolder::NoClientConfiguration << "Dropbox Fehler";
        QTest::newRow("single line") << QByteArray() << true << AppFolder::ConfigurationUnusable << "Dropbox Fehler";
        // The line decodes without trouble, but the folder it names does not exist. That is
        // reported with the same code as a malformed file.
        QTest::newRow("no folder") << QByteArray("/nicht/da").toBase64() << true << AppFolder::ConfigurationUnusable
                                   << "Dropbox Fehler";
    }
    void dropboxClientProblems()
    {
        QFETCH(QByteArray, hostDbLine);
        QFETCH(bool, writeHostDb);
        QFETCH(AppFolder, code);
        QFETCH(QString, title);
        DropboxFixture dropbox;
        if (writeHostDb) {
            QDir().mkpath(dropbox.roaming);
            QFile file(dropbox.roaming + "/host.db");
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The encoded path belongs in the second line, so "x" fills the first. For the row "no
            // folder" the file is "x", a line feed, the base64 text of "/nicht/da" and another
            // line feed.
            file.write(hostDbLine.isEmpty() ? QByteArray("nur eine Zeile") : "x\n" + hostDbLine + "\n");
        }
        // Takes the links that would open in the browser and keeps them in urls, where the test
        // counts them.
        ovxtest::RecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        KAVCloudFolders folders(recorded);
        QString folder;
        // Silent first: the same code comes back, but without a box.
        QCOMPARE(folders.ensureAppFolder(1, folder, true), code);
        QVERIFY(recorded.asked.isEmpty());
        // The answer has to be waiting before the non-silent call, because the box is shown and
        // answered inside ensureAppFolder().
        recorded.answerCustom(0);
        QCOMPARE(folders.ensureAppFolder(1, folder, false), code);
        QVERIFY(folder.isEmpty());
        // One title after two calls: the box belongs to the non-silent call alone.
        QCOMPARE(recorded.titles(), QStringList{title});
        // A missing client and an unusable configuration get different texts, and the first one
        // also leads to one opened link once its box is answered with button 0.
        if (code == AppFolder::NoClientConfiguration) {
            QVERIFY(recorded.texts().first().startsWith("Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!"));
            QCOMPARE(opener.urls.size(), 1);
        } else {
            QVERIFY(recorded.texts().first().startsWith("Ihr Dropbox-Ordner konnte nicht ermiittelt werden."));
        }
    }

    // The cloud client's own files are read only when a regular file stands there: a FIFO or a
    // link to a device at host.db, info.json or sync_config.db is told with its name and what
    // it is. The look-up runs in a second program, killed when it does not end.
    void plantedClientFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("what");
        // Three file names with two kinds each make six rows. The kind is handed to plant() and
        // stillPlanted(), and the text in "what" is the end of the expected message.
        for (const char *file : {"host.db", "info.json", "sync_config.db"}) {
            const QString name(file);
            QTest::newRow(qPrintable(name + ", fifo")) << name << "fifo"
                                                     << "ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).";
            QTest::newRow(qPrintable(name + ", link to a device"))
                << name << "device link" << "ist keine gewöhnliche Datei, sondern ein Gerät.";
        }
    }
    void plantedClientFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, what);
        DropboxFixture dropbox;
        QDir().mkpath(dropbox.root + "/Apps/Tarvelo");
        // sync_config.db lies in an account folder named in the settings, the other two files in
        // the Dropbox client's roaming folder, which is searched before the local one.
        const bool drive = file == "sync_config.db";
        const QString folder = drive ? dropbox.base + "/user_1" : dropbox.roaming;
        QVERIFY(QDir().mkpath(folder));
        // A usable file of the same name further on is not taken instead.
        if (file == "host.db")
            writeHostDb(dropbox.local, dropbox.root.toUtf8().toBase64());
        else if (file == "info.json")
            QVERIFY(ovxtest::writeFile(dropbox.local + "/info.json",
                                       "{\"personal\": {\"path\": \"" + dropbox.root.toUtf8() + "\"}}"));
        const QString path = folder + "/" + file;
        QVERIFY(ovxtest::plant(kind, path, QString()));
        QSettings settings;
        settings.setValue("syncCloud/activeCloud", drive ? 2 : 1);
        settings.setValue("syncCloud/activeDriveAccountFolder", folder);
        // The child is a separate process and reads the settings from storage. QSettings may delay
        // its writes, so without sync() the child could start with no cloud chosen.
        settings.sync();
        // Opening a FIFO for reading blocks until somebody writes to it. In this process a wrong
        // look-up would hang the whole test run.
        const ovxtest::ChildRun run = ovxtest::runChild("readchild", {"cloud", drive ? "2" : "1"});
        QVERIFY2(run.exitCode == 1, qPrintable(run.errors));
        const QString told = "Die Datei " + path + " " + what;
        // The child prints its messages as a JSON array. For Google Drive the sentence about the
        // file is the whole message; for Dropbox it follows the general text after an empty line.
        QCOMPARE(QJsonDocument::fromJson(run.output).toVariant().toStringList(),
                 QStringList{drive ? told
                                   : "Ihr Dropbox-Ordner konnte nicht ermiittelt werden.\nInstallieren Sie die "
                                     "Dropbox-Software erneut. Falls der Fehler dadurch nicht behoben wird, wenden Sie "
                                     "sich an den Support.\n\n" + told});
        // The look-up must leave the planted object as it was, neither removed nor replaced by a
        // regular file.
        QVERIFY(ovxtest::stillPlanted(kind, path, QString()));
    }

    // init() has cleared the settings, so no cloud is active. Both modes return an empty path, and
    // the difference is the box: none when silent, one with the way through the menu otherwise.
    void noCloudChosen()
    {
        ovxtest::RecordedBoxes recorded;
        KAVCloudFolders folders(recorded);
        QVERIFY(folders.cloudFolder(true).isEmpty());
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(folders.cloudFolder(false).isEmpty());
        QCOMPARE(recorded.texts(), QStringList{"Sie haben noch keine Cloud für die automatische Synchronisation ausgewählt.\n"
                                            "Sie wählen eine Cloud aus, indem Sie im Hauptfenster-Menü auf "
                                            "'Synchronisation->Automatisch->Cloud auswählen' klicken.\n"});
        QCOMPARE(recorded.asked.first().windowIcon, QString(":/KAVMainWindow/Resources/3 Synch/01-synchronisieren-auto.ico"));
    }

    // host.db is usable but the app folder is missing. This is the state in which a non-silent
    // cloudFolder() starts the authorisation, as appFolderAwaitedAfterAuthorisation() shows. The
    // silent call must return an empty path without a dialog, a link or a box.
    void silentModeNeverAuthorizes()
    {
        DropboxFixture dropbox;
        writeHostDb(dropbox.roaming, dropbox.root.toUtf8().toBase64());
        QSettings().setValue("syncCloud/activeCloud", 1);
        ovxtest::RecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        int dialogs = 0;
        // Counts the dialogs that would be shown and turns them down. The comma operator makes the
        // lambda return its second value, Rejected.
        ovx::setDialogRunner([&](QDialog *) { return ++dialogs, int(QDialog::Rejected); });
        KAVCloudFolders folders(recorded);
        QVERIFY(folders.cloudFolder(true).isEmpty());
        // The runner refers to the local counter and must not outlive it; this class has no
        // cleanup() that would take it out.
        ovx::setDialogRunner({});
        QCOMPARE(dialogs, 0);
        QVERIFY(opener.urls.isEmpty());
        QVERIFY(recorded.asked.isEmpty());
    }

    void driveSyncRoots_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("root");
        QTest::newRow("drive letter") << "C:\\Users\\elke\\Google Drive" << "C:\\Users\\elke\\Google Drive";
        // Behind the C++ escapes the value is \\?\D:\Drive. The four characters of the prefix go
        // and D:\Drive remains.
        QTest::newRow("long-path prefix") << "\\\\?\\D:\\Drive" << "D:\\Drive";
        QTest::newRow("posix") << "/home/elke/Google Drive" << "/home/elke/Google Drive";
        // A colon marks a drive only in the second place of the value. Later colons, as in
        // "12:30", belong to the folder's name and stay.
        QTest::newRow("posix with a colon") << "/home/elke/Drive: Bau 12:30" << "/home/elke/Drive: Bau 12:30";
        // Neither a drive letter nor a leading "/": a relative path is no usable root and gives an
        // empty result. accountsListedInFolderOrder() relies on this to drop an account.
        QTest::newRow("neither") << "Google Drive" << "";
        QTest::newRow("empty") << "" << "";
    }
    void driveSyncRoots()
    {
        QFETCH(QString, value);
        QFETCH(QString, root);
        QCOMPARE(KAVCloudFolders::syncRootOfValue(value), root);
    }

    void driveAppFolderIsCreated()
    {
        const QString base = ovxtest::freshDir("drive");
        const QString root = base + "/Google Drive";
        QDir().mkpath(root);
        // Only the root exists so far; the test leaves Apps/Tarvelo to be made by the look-up.
        writeDriveAccount(base + "/user_1", "elke@example.org", root);
        QSettings settings;
        settings.setValue("syncCloud/activeCloud", 2);
        settings.setValue("syncCloud/activeDriveAccountFolder", base + "/user_1");
        ovxtest::RecordedBoxes recorded;
        KAVCloudFolders folders(recorded);
        // Unlike the Dropbox folder, which is awaited after an authorisation, the Google Drive
        // folder is created by the call itself.
        QCOMPARE(folders.cloudFolder(false), root + "/Apps/Tarvelo");
        QVERIFY(QFileInfo(root + "/Apps/Tarvelo").isDir());
        // The database connection used for the reading must be gone afterwards; a leftover of the
        // same name would be in the way of the next look-up.
        QVERIFY(!QSqlDatabase::contains("GOOGLE_DRIVE"));
        // A root that cannot take the folder.
        QVERIFY(QDir(root + "/Apps").removeRecursively());
        // A regular file takes the name "Apps". No folder can be made below it whatever the user's
        // rights are, so the failure does not depend on the account that runs the tests.
        QFile blocker(root + "/Apps");
        // Opening for writing is enough to create the empty file.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString folder;
        QCOMPARE(folders.ensureAppFolder(2, folder, false), AppFolder::DriveAppFolderNotCreatable);
        QCOMPARE(recorded.texts().last(), QString("Der Google Drive Unterordner Apps/Tarvelo konnte nicht angelegt werden. "
                                               "Überprüfen Sie Ihre Schreibrechte auf den Ordner %1.\nDie automatische "
                                               "Synchronisation ist nicht möglich.")
                                           .arg(root));
    }

    // Goes through three states with one object: no account chosen, an account folder that does
    // not exist, and a folder whose database is garbage. The boxes pile up in the record, so each
    // later step looks at the list as a whole or at its last entry.
    void driveAccountProblems()
    {
        const QString base = ovxtest::freshDir("drive");
        QSettings settings;
        settings.setValue("syncCloud/activeCloud", 2);
        ovxtest::RecordedBoxes recorded;
        KAVCloudFolders folders(recorded);
        QString root;
        // With no account folder in the settings the answer is NoConfiguration without a box,
        // although the call is not silent.
        QCOMPARE(folders.driveRootFolder(root, false), KAVCloudFolders::RootFolder::NoConfiguration);
        QVERIFY(recorded.asked.isEmpty());
        settings.setValue("syncCloud/activeDriveAccountFolder", base + "/user_9");
        // The object read its settings earlier and would not see the new account folder without
        // load().
        folders.load();
        QCOMPARE(folders.driveRootFolder(root, false), KAVCloudFolders::RootFolder::NoConfiguration);
        QCOMPARE(recorded.titles(), QStringList{"Google Drive Fehler"});
        QDir().mkpath(base + "/user_9");
        QFile garbage(base + "/user_9/sync_config.db");
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // 4096 bytes without an SQLite header. SQLite checks the header at the first access and
        // not on opening, so an open() that succeeds proves nothing and the query has to be
        // checked too.
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();
        QCOMPARE(folders.driveRootFolder(root, false), KAVCloudFolders::RootFolder::Unusable);
        QCOMPARE(recorded.titles().last(), QString("Datenbankfehler"));
        // The connection must be removed on the error path as well.
        QVERIFY(!QSqlDatabase::contains("GOOGLE_DRIVE"));
    }
};

// Tests of the choice made in KAVCloudSelectDialog and of what it leaves in the settings. The
// dialog is built on a KAVCloudFolders object and driven through its buttons and accept(), without
// being shown; the last test takes the way through the main window's menu.
class TestCloudChoice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
        m_drive = ovxtest::freshDir("drive");
        // The accounts offered come from this fresh folder and not from a Google Drive installed
        // on the machine. The value must be stored before a test builds its KAVCloudFolders.
        QSettings().setValue("syncCloud/driveAccountsFolder", m_drive);
    }
    // QTest calls cleanup() after a failed test too, so a runner does not stay behind for the next
    // one.
    void cleanup() { ovx::setDialogRunner({}); }

    // Five accounts are written and two may appear. "user_c" has no e-mail row, the root of
    // "user_d" is a relative path, and "other" does not have the "user_" name.
    void accountsListedInFolderOrder()
    {
        QDir().mkpath(m_drive + "/root-b");
        QDir().mkpath(m_drive + "/root-a");
        writeDriveAccount(m_drive + "/user_B", "b@example.org", m_drive + "/root-b");
        writeDriveAccount(m_drive + "/user_a", "a@example.org", m_drive + "/root-a");
        writeDriveAccount(m_drive + "/user_c", QString(), m_drive + "/root-a");
        writeDriveAccount(m_drive + "/user_d", "d@example.org", "Google Drive");
        writeDriveAccount(m_drive + "/other", "o@example.org", m_drive + "/root-a");
        KAVCloudFolders folders(ovxtest::installedPort());
        KAVCloudSelectDialog dialog(&folders);
        QStringList labels;
        for (QRadioButton *button : dialog.driveButtons())
            labels << button->text();
        // "user_a" comes before "user_B" although it was written later and a capital "B" has the
        // lower character code, so upper and lower case do not count in the order.
        QCOMPARE(labels, QStringList({"Google Drive (a@example.org)", "Google Drive (b@example.org)"}));
    }

    void emptyChoiceIsRefused()
    {
        ovxtest::RecordedBoxes recorded;
        KAVCloudFolders folders(recorded);
        KAVCloudSelectDialog dialog(&folders);
        // Without any account there is still one Google Drive button, with no address in its
        // label.
        QCOMPARE(dialog.driveButtons().size(), 1);
        QCOMPARE(dialog.driveButtons().first()->text(), QString("Google Drive"));
        dialog.accept();
        QCOMPARE(recorded.texts(), QStringList{"Sie haben keine Cloud ausgewählt.\n"});
        // The refused accept() leaves the dialog unfinished, so result() keeps its initial value,
        // which equals Rejected.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void firstChoiceOfDropboxStoresOnlyTheCloud()
    {
        DropboxFixture dropbox;
        writeHostDb(dropbox.roaming, dropbox.root.toUtf8().toBase64());
        // With the app folder in place the choice can be completed without an authorisation.
        QDir().mkpath(dropbox.root + "/Apps/Tarvelo");
        ovxtest::RecordedBoxes recorded;
        KAVCloudFolders folders(recorded);
        KAVCloudSelectDialog dialog(&folders);
        dialog.dropboxButton()->setChecked(true);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // With no cloud active before, there is nothing to change from: no question is asked and
        // no success is reported, unlike in changeFromDriveToDropbox().
        QVERIFY(recorded.asked.isEmpty());
        QSettings settings;
        QCOMPARE(settings.value("syncCloud/activeCloud").toInt(), 1);
        QVERIFY(!settings.contains("syncCloud/activeDriveAccountFolder"));
        // The object the dialog worked on has the new cloud as well, without a load() by the test.
        QCOMPARE(folders.activeCloud(), 1);
    }

    // Changing from one cloud to another asks first and then moves the files. The test answers the
    // question with Cancel, then repeats the choice in a new dialog and agrees.
    void changeFromDriveToDropbox()
    {
        DropboxFixture dropbox;
        writeHostDb(dropbox.roaming, dropbox.root.toUtf8().toBase64());
        QDir().mkpath(dropbox.root + "/Apps/Tarvelo");
        QDir().mkpath(m_drive + "/root");
        writeDriveAccount(m_drive + "/user_1", "elke@example.org", m_drive + "/root");
        QSettings settings;
        settings.setValue("syncCloud/activeCloud", 2);
        settings.setValue("syncCloud/activeDriveAccountFolder", m_drive + "/user_1");
        settings.setValue("syncCloud/activeDriveAccountEmail", "elke@example.org");
        ovxtest::RecordedBoxes recorded;
        KAVCloudFolders folders(recorded);
        QStringList moves;
        {
            KAVCloudSelectDialog dialog(&folders);
            // The account stored in the settings is preselected; the dialog opens with the state
            // in force.
            QVERIFY(dialog.driveButtons().first()->isChecked());
            // Replaces the moving of files with a record of source and target, so no file is
            // touched and the two paths can be compared.
            dialog.setMoveFiles([&](const QString &from, const QString &to) { moves << from << to; });
            // Cancel at the question: nothing changes.
            recorded.answerCustom(1);
            dialog.dropboxButton()->setChecked(true);
            dialog.accept();
            QCOMPARE(recorded.titles(), QStringList{"Cloud ändern"});
            QVERIFY(recorded.texts().first().contains("über Dropbox zur Verfügung"));
            // Cancel leaves the old cloud active and moves nothing.
            QCOMPARE(folders.activeCloud(), 2);
            QVERIFY(moves.isEmpty());
        }
        // Empties the record, so that the checks below see the boxes of the second dialog alone.
        recorded.asked.clear();
        KAVCloudSelectDialog dialog(&folders);
        dialog.setMoveFiles([&](const QString &from, const QString &to) { moves << from << to; });
        // Button 0 goes on with the change, where button 1 cancelled it.
        recorded.answerCustom(0);
        dialog.dropboxButton()->setChecked(true);
        dialog.accept();
        // One move, from the app folder of the old cloud to that of the new one. The source can
        // still be worked out although the settings change in the same accept().
        QCOMPARE(moves, QStringList({m_drive + "/root/Apps/Tarvelo", dropbox.root + "/Apps/Tarvelo"}));
        QCOMPARE(recorded.texts().last(), QString("Dropbox ist jetzt als Cloud für die automatische Synchronisation eingerichtet."));
        QCOMPARE(settings.value("syncCloud/activeCloud").toInt(), 1);
        // Both Drive keys must go. A remaining account folder would describe a cloud that is no
        // longer active.
        QVERIFY(!settings.contains("syncCloud/activeDriveAccountFolder"));
        QVERIFY(!settings.contains("syncCloud/activeDriveAccountEmail"));
        QVERIFY(folders.activeDriveAccountFolder().isEmpty());
    }

    // The dialog is accepted just as it opened, with the active account preselected. That is no
    // change, so there is no question and the stored account folder stays.
    void sameCloudChangesNothing()
    {
        QDir().mkpath(m_drive + "/root");
        writeDriveAccount(m_drive + "/user_1", "elke@example.org", m_drive + "/root");
        QSettings settings;
        settings.setValue("syncCloud/activeCloud", 2);
        settings.setValue("syncCloud/activeDriveAccountFolder", m_drive + "/user_1");
        ovxtest::RecordedBoxes recorded;
        KAVCloudFolders folders(recorded);
        KAVCloudSelectDialog dialog(&folders);
        dialog.accept();
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(settings.value("syncCloud/activeDriveAccountFolder").toString(), m_drive + "/user_1");
    }

    // The plain button can be ticked without any account behind it. accept() then reports an
    // error, and the settings must not name a cloud that cannot be used.
    void driveWithoutAccounts()
    {
        ovxtest::RecordedBoxes recorded;
        KAVCloudFolders folders(recorded);
        KAVCloudSelectDialog dialog(&folders);
        dialog.driveButtons().first()->setChecked(true);
        dialog.accept();
        QCOMPARE(recorded.titles(), QStringList{"Google Drive Fehler"});
        QVERIFY(!QSettings().contains("syncCloud/activeCloud"));
    }

    void menuCommandOfTheMainWindow()
    {
        DropboxFixture dropbox;
        writeHostDb(dropbox.roaming, dropbox.root.toUtf8().toBase64());
        QDir().mkpath(dropbox.root + "/Apps/Tarvelo");
        // Not handed to the window, yet the boxes shown by the window end up here; it therefore
        // has to exist before the window does.
        ovxtest::RecordedBoxes recorded;
        shelltest::RealWindow real;
        QAction *select = real->form().actionSelectCloud;
        QVERIFY(select->isEnabled());
        // The command that starts the synchronisation stays hidden until a cloud is chosen; the
        // check after the trigger sees it appear.
        QVERIFY(!real->form().actionStartCloudSync->isVisible());
        // Stands in for showing the dialog: it makes the choice, accepts and returns the dialog's
        // result. Any other dialog is rejected, so an unexpected one cannot block the run.
        ovx::setDialogRunner([](QDialog *dialog) {
            auto *select = qobject_cast<KAVCloudSelectDialog *>(dialog);
            if (!select)
                return int(QDialog::Rejected);
            select->dropboxButton()->setChecked(true);
            select->accept();
            return select->result();
        });
        // trigger() runs the whole command before it returns, including the runner, so the results
        // can be checked directly.
        select->trigger();
        QCOMPARE(real->activeCloud(), 1);
        // This notice appears even at a first choice. The dialog by itself says nothing then, as
        // firstChoiceOfDropboxStoresOnlyTheCloud() shows, so it belongs to the menu command.
        QCOMPARE(recorded.titles(), QStringList{"Cloud ändern"});
        QVERIFY(recorded.texts().first().startsWith("Dropbox wird jetzt als Cloud verwendet."));
        QVERIFY(real->form().actionStartCloudSync->isVisible());
        QCOMPARE(real->cloudFolder(false), dropbox.root + "/Apps/Tarvelo");
    }

private:
    QString m_drive;
};

// Runs the authorisation against a server on this machine. enterCode() answers the code dialog,
// the opener catches the link meant for the browser, and authorize() then posts the code to the
// server over HTTPS and returns the outcome. The client's last two arguments are the host of the
// link and the host of the token request.
class TestDropboxAuthorization : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kavInitResources();
        // A failure in initTestCase() makes QTest skip the tests of this class, which could not
        // connect without a valid certificate authority.
        QVERIFY(m_ca.isValid());
        // From here on certificates of m_ca are accepted; untrustedCertificateIsRefused() uses a
        // second authority that is not.
        m_ca.trust();
    }
    void init() { ovxtest::clearSettings(); }
    void cleanup() { ovx::setDialogRunner({}); }

    void requestOrderAndContents()
    {
        ovxtest::TestHttpServer server(m_ca.serverArguments());
        QVERIFY(server.isRunning());
        server.setReply(reply("200 OK", "{\"access_token\": \"sl.geheim\", \"token_type\": \"bearer\"}"));
        ovxtest::RecordingOpener opener;
        // The surrounding spaces must be trimmed, while the plus sign must reach the server as
        // part of the code.
        enterCode("  abc+def  ");
        // Nothing connects to "web.example": the link is recorded instead of opened.
        KAVDropboxClient dropbox("k3y0ftheapp0000", "web.example", host(server));
        KAVDropboxAuthorization authorization(m_codeDialog, ovxtest::installedPort());
        QCOMPARE(authorization.authorize(&dropbox), AuthResult::Authorized);
        QCOMPARE(dropbox.token(), QString("sl.geheim"));

        QCOMPARE(opener.urls.size(), 1);
        const QUrl link = opener.urls.first();
        QCOMPARE(link.scheme(), QString("https"));
        QCOMPARE(link.host(), QString("web.example"));
        QCOMPARE(link.path(), QString("/oauth2/authorize"));
        const QUrlQuery query(link);
        QCOMPARE(query.queryItemValue("response_type"), QString("code"));
        QCOMPARE(query.queryItemValue("client_id"), QString("k3y0ftheapp0000"));
        // With S256 the link carries a hash, the challenge, and the token request later carries
        // the text it was made from, the verifier. A code caught on its way is of no use without
        // the verifier.
        QCOMPARE(query.queryItemValue("code_challenge_method"), QString("S256"));

        QCOMPARE(server.requestCount(), 1);
        const QByteArray request = server.lastRequest();
        QVERIFY2(request.startsWith("POST /oauth2/token HTTP/1.1\r\n"), request.constData());
        // The body starts behind the empty line that ends the headers; the 4 is the length of
        // "\r\n\r\n".
        const QUrlQuery body(QString::fromUtf8(request.mid(request.indexOf("\r\n\r\n") + 4)));
        // grant_type, code, client_id and code_verifier, and nothing beyond these four.
        QCOMPARE(body.queryItems().size(), 4);
        QCOMPARE(body.queryItems().at(0).first, QString("grant_type"));
        QCOMPARE(body.queryItemValue("grant_type"), QString("authorization_code"));
        // In the default form a "%2B" would stay encoded; FullyDecoded gives back the plus sign
        // for the comparison.
        QCOMPARE(body.queryItemValue("code", QUrl::FullyDecoded), QString("abc+def"));
        QCOMPARE(body.queryItemValue("client_id"), QString("k3y0ftheapp0000"));
        QVERIFY(!request.contains("client_secret"));
        // The verifier sent belongs to the challenge of the link.
        const QString verifier = body.queryItemValue("code_verifier");
        // RFC 7636 allows a verifier of 43 to 128 characters.
        QVERIFY(verifier.size() >= 43 && verifier.size() <= 128);
        // The challenge is the SHA-256 of the verifier in URL-safe base64 without padding: 32
        // bytes give 43 characters. Ordinary base64 could contain "+" or "/" and would not match.
        QCOMPARE(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                     .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
                 query.queryItemValue("code_challenge").toLatin1());
    }

    // Pairs each status with the outcome and the client's error number. Of these rows only 401
    // counts as Refused; the others are Failed and differ in their number.
    void tokenReplyStatuses_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<AuthResult>("result");
        QTest::addColumn<int>("error");
        QTest::newRow("400") << QByteArray("400 Bad Request") << AuthResult::Failed << 7;
        QTest::newRow("401") << QByteArray("401 Unauthorized") << AuthResult::Refused << 12;
        QTest::newRow("403") << QByteArray("403 Forbidden") << AuthResult::Failed << 8;
        QTest::newRow("503") << QByteArray("503 Service Unavailable") << AuthResult::Failed << 10;
        QTest::newRow("500") << QByteArray("500 Internal Server Error") << AuthResult::Failed << 1;
        // A reply that carries no token is no authorisation.
        QTest::newRow("200 without a token") << QByteArray("200 OK") << AuthResult::Failed << 5;
    }
    void tokenReplyStatuses()
    {
        QFETCH(QByteArray, status);
        QFETCH(AuthResult, result);
        QFETCH(int, error);
        ovxtest::TestHttpServer server(m_ca.serverArguments());
        // The body is "{}" for every row, so the status line alone makes the difference. For 200
        // the missing access_token is what fails.
        server.setReply(reply(status, "{}"));
        ovxtest::RecordingOpener opener;
        enterCode("falsch");
        KAVDropboxClient dropbox("k3y0ftheapp0000", "web.example", host(server));
        KAVDropboxAuthorization authorization(m_codeDialog, ovxtest::installedPort());
        QCOMPARE(authorization.authorize(&dropbox), result);
        QCOMPARE(dropbox.error(), error);
        QVERIFY(dropbox.token().isEmpty());
    }

    void untrustedCertificateIsRefused()
    {
        ovxtest::TestCa stranger;
        // The second authority has to work, or the refusal could come from a broken certificate
        // instead of the missing trust.
        QVERIFY(stranger.isValid());
        ovxtest::TestHttpServer server(stranger.serverArguments());
        server.setReply(reply("200 OK", "{\"access_token\": \"x\"}"));
        ovxtest::RecordingOpener opener;
        enterCode("abc");
        KAVDropboxClient dropbox("k3y0ftheapp0000", "web.example", host(server));
        KAVDropboxAuthorization authorization(m_codeDialog, ovxtest::installedPort());
        QCOMPARE(authorization.authorize(&dropbox), AuthResult::Failed);
        QCOMPARE(dropbox.error(), 1);
        QVERIFY(dropbox.token().isEmpty());
        // The handshake fails before any HTTP request is sent, so the authorisation code has not
        // left the client.
        QCOMPARE(server.requestCount(), 0);
    }

    void redirects()
    {
        ovxtest::TestHttpServer server(m_ca.serverArguments());
        // The numbered replies belong to the first and the second request. The first leads on to
        // another HTTPS address and is followed; the second leads to plain HTTP and must end the
        // exchange.
        server.setReply(1, "HTTP/1.1 302 Found\r\nLocation: https://" + host(server).toUtf8()
                               + "/weiter\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        server.setReply(2, "HTTP/1.1 302 Found\r\nLocation: http://" + host(server).toUtf8()
                               + "/klartext\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        ovxtest::RecordingOpener opener;
        enterCode("abc");
        KAVDropboxClient dropbox("k3y0ftheapp0000", "web.example", host(server));
        KAVDropboxAuthorization authorization(m_codeDialog, ovxtest::installedPort());
        QCOMPARE(authorization.authorize(&dropbox), AuthResult::Failed);
        QCOMPARE(dropbox.error(), 1);
        // The error text starts with the number of the network error, which tells this failure
        // from others that also have error 1, such as the time limit.
        QVERIFY(dropbox.errorString().startsWith(QString::number(int(QNetworkReply::InsecureRedirectError))));
        // The first POST and the one followed; the step to plain HTTP sent nothing to the server.
        QCOMPARE(server.requestCount(), 2);
        // The redirected POST went again without its body.
        QVERIFY(server.request(2).startsWith("POST /weiter HTTP/1.1"));
        // The request ends with the empty line after its headers, so nothing follows it.
        QVERIFY(server.request(2).endsWith("\r\n\r\n"));
    }

    // A redirect that asks for the request with its body again elsewhere is not followed: the
    // code goes nowhere but to the token endpoint, and the user is told why it failed.
    void redirectsKeepingTheBodyFail_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("307") << QByteArray("307 Temporary Redirect");
        QTest::newRow("308") << QByteArray("308 Permanent Redirect");
    }
    void redirectsKeepingTheBodyFail()
    {
        QFETCH(QByteArray, status);
        ovxtest::TestHttpServer server(m_ca.serverArguments());
        server.setReply(1, "HTTP/1.1 " + status + "\r\nLocation: https://" + host(server).toUtf8()
                               + "/anderswo\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        // The reply for requests without one of their own. It would hand out a token, so a client
        // that followed the redirect would succeed and be noticed.
        server.setReply(reply("200 OK", "{\"access_token\": \"t\"}"));
        DropboxFixture dropbox;
        writeHostDb(dropbox.roaming, dropbox.root.toUtf8().toBase64());
        QSettings settings;
        // KAVCloudFolders creates the Dropbox client itself, so the test server is given through
        // the settings and not through a constructor.
        settings.setValue("syncCloud/dropboxApiHost", host(server));
        settings.setValue("syncCloud/dropboxWebHost", "web.example");
        settings.setValue("syncCloud/activeCloud", 1);
        ovxtest::RecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        enterCode("abc");
        KAVCloudFolders folders(recorded);
        folders.setAuthorizer(&m_codeDialog);
        QVERIFY(!folders.authorizeDropbox(dropbox.root));
        // One request: the target of the redirect was not asked.
        QCOMPARE(server.requestCount(), 1);
        QCOMPARE(recorded.titles(), QStringList{"Dropbox Autorisierungsfehler"});
        // The message must contain error 5 and the status, "307" or "308".
        QVERIFY2(recorded.texts().first().contains("Fehler: 5 - ") && recorded.texts().first().contains(status.left(3)),
                 qPrintable(recorded.texts().first()));
    }

    // Spaces alone count as no code: the box appears and the dialog stays open, with result()
    // still at its initial value. The same dialog then takes " 42 " and returns it trimmed.
    void emptyCodeIsRefused()
    {
        ovxtest::RecordedBoxes recorded;
        KAVDropboxAuthorizationDialog dialog;
        dialog.codeEdit()->setText("   ");
        dialog.slotOkClicked();
        QCOMPARE(recorded.texts(), QStringList{"Sie haben keinen Autorisierungs-Code eingegeben!"});
        QCOMPARE(recorded.titles(), QStringList{"Fehler"});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        dialog.codeEdit()->setText(" 42 ");
        dialog.slotOkClicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.code(), QString("42"));
    }

    void cancelledDialogAndWait()
    {
        // The server holds back its answer, so that authorize() is still waiting when the button
        // is clicked.
        ovxtest::TestHttpServer server(QStringList{"--pause-at", "0", "--pause", "20"} + m_ca.serverArguments());
        server.setReply(reply("200 OK", "{}"));
        ovxtest::RecordingOpener opener;
        ovx::setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
        KAVDropboxClient dropbox("k3y0ftheapp0000", "web.example", host(server));
        KAVDropboxAuthorization authorization(m_codeDialog, ovxtest::installedPort());
        QCOMPARE(authorization.authorize(&dropbox), AuthResult::Cancelled);
        // Without a code there is nothing to exchange, so the token endpoint is not asked.
        QCOMPARE(server.requestCount(), 0);
        // Cancel in the progress dialog of the wait.
        enterCode("abc");
        // Has to be set before authorize(), which returns only when the wait is over. The timer
        // fires half a second later in the event loop of that wait and clicks the button of the
        // visible progress dialog.
        QTimer::singleShot(500, [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *progress = qobject_cast<QProgressDialog *>(widget); progress && progress->isVisible())
                    progress->findChild<QPushButton *>()->click();
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(authorization.authorize(&dropbox), AuthResult::Cancelled);
        // The bound shows that the click ended the wait and not the server's late answer.
        QVERIFY(clock.elapsed() < 15000);
    }

    void waitHasATimeLimit()
    {
        ovxtest::TestHttpServer server(QStringList{"--pause-at", "0", "--pause", "20"} + m_ca.serverArguments());
        server.setReply(reply("200 OK", "{}"));
        ovxtest::RecordingOpener opener;
        enterCode("abc");
        KAVDropboxClient dropbox("k3y0ftheapp0000", "web.example", host(server));
        // One second, well below the server's pause. Running out of time is Failed with error 1,
        // not Cancelled, as the user did nothing.
        dropbox.setTimeout(1000);
        KAVDropboxAuthorization authorization(m_codeDialog, ovxtest::installedPort());
        QCOMPARE(authorization.authorize(&dropbox), AuthResult::Failed);
        QCOMPARE(dropbox.error(), 1);
    }

    // Dropbox creates the app folder some time after the authorisation, so cloudFolder() has to
    // look for it repeatedly. The test goes through both ends: the folder does not come, and it
    // comes during the wait.
    void appFolderAwaitedAfterAuthorisation()
    {
        ovxtest::TestHttpServer server(m_ca.serverArguments());
        server.setReply(reply("200 OK", "{\"access_token\": \"t\"}"));
        DropboxFixture dropbox;
        writeHostDb(dropbox.roaming, dropbox.root.toUtf8().toBase64());
        QSettings settings;
        settings.setValue("syncCloud/dropboxApiHost", host(server));
        settings.setValue("syncCloud/dropboxWebHost", "web.example");
        settings.setValue("syncCloud/activeCloud", 1);
        ovxtest::RecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        enterCode("abc");
        KAVCloudFolders folders(recorded);
        folders.setAuthorizer(&m_codeDialog);
        // Four tries at intervals of 100 ms keep the failing case short.
        folders.setAppFolderPolls(4, 100);
        // Never comes: the warning after the last try.
        recorded.answerCustom(0); // "Neu verbinden"
        QVERIFY(folders.cloudFolder(false).isEmpty());
        QCOMPARE(recorded.titles(), (QStringList{"Automatische Synchronisation", "Dropbox Autorisierung"}));
        // The tries look for the folder again but do not repeat the authorisation.
        QCOMPARE(server.requestCount(), 1);
        // Comes during the wait.
        recorded.asked.clear();
        // The earlier answer is used up, and the question comes again because the folder is still
        // missing.
        recorded.answerCustom(0);
        enterCode("abc");
        // Creates the folder while cloudFolder() is busy; the timer can fire because the call
        // keeps the event loop running.
        QTimer::singleShot(150, [&] { QDir().mkpath(dropbox.root + "/Apps/Tarvelo"); });
        QCOMPARE(folders.cloudFolder(false), dropbox.root + "/Apps/Tarvelo");
        // The question alone, without the warning that followed it in the first run.
        QCOMPARE(recorded.titles(), QStringList{"Automatische Synchronisation"});
        QCOMPARE(server.requestCount(), 2);
        QCOMPARE(QUrl(opener.urls.last()).host(), QString("web.example"));
    }

private:
    // The code dialog gets the code typed and confirmed.
    static void enterCode(const QString &code)
    {
        // The code is captured by value, as the runner is called long after enterCode() has
        // returned. It goes through slotOkClicked(), so trimming and the check for an empty code
        // take part in the test.
        ovx::setDialogRunner([code](QDialog *dialog) {
            auto *codeDialog = qobject_cast<KAVDropboxAuthorizationDialog *>(dialog);
            if (!codeDialog)
                return int(QDialog::Rejected);
            codeDialog->codeEdit()->setText(code);
            codeDialog->slotOkClicked();
            return codeDialog->result();
        });
    }

    // Kept for the whole class, because the servers of the tests take their certificate arguments
    // from it after initTestCase() has made it trusted.
    ovxtest::TestCa m_ca;
    // The code is asked in the real dialog, which the dialog runner answers.
    KAVDropboxDialogAuthorizer m_codeDialog;
};

// The classes with Q_OBJECT are defined in a .cpp file, so the .moc file has to be included below
// them; without it their meta-object code is missing when linking.
OVX_TEST_CLASS(TestCloudFolders)
OVX_TEST_CLASS(TestCloudChoice)
OVX_TEST_CLASS(TestDropboxAuthorization)
#include "tst_cloudfolders.moc"
