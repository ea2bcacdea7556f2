// The frame of the diary import: the stored source path, the check of the diary program's lock
// before a diary is opened, reading the diary read-only, copying pictures and the company
// lookups.
#include "fixtures.h"
#include "identity.h"
#include "importfixture.h"
#include "kavdocument.h"
#include "ovxdocfiles.h"
#include "ovxtest.h"
#include "scriptedasker.h"
#include "woximportproject.h"
#include "woxmainwindow.h"
#include "woxostreldataimport.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSqlQuery>

using namespace woxtest;

namespace {
QByteArray fileHash(const QString &path)
{
    return QCryptographicHash::hash(ovxtest::readFile(path), QCryptographicHash::Sha256);
}

// A diary with one report, one defect and its photo.
QString smallDiary(const QString &dirName = QString())
{
    DiaryBuilder diary(dirName);
    const int report = diary.addReport(QDate(2021, 3, 1));
    const int defect = diary.addDefect(report, "Riss", "Küche");
    diary.addPhoto(report, defect, "Wand", QDate(2021, 3, 2), Qt::red);
    diary.close();
    return diary.path();
}
} // namespace

class TestImportSourcePath : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void oneRowPerKey()
    {
        VelmoraWindow velmora;
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        QVERIFY(import.readSourcePath(0).isNull());
        QVERIFY(import.readSourcePath(1).isNull());
        QVERIFY(import.writeSourcePath("/a/one.qk2", 0));
        QVERIFY(import.writeSourcePath("/a/two.qk2", 0));
        QVERIFY(import.writeSourcePath("/b/app.db", 1));
        QCOMPARE(import.readSourcePath(0), QString("/a/two.qk2"));
        QCOMPARE(import.readSourcePath(1), QString("/b/app.db"));
        QCOMPARE(velmora.column("SELECT value FROM meta WHERE key = 'ostrelDatabasePath'"),
                 QStringList({"/a/two.qk2"}));
        QCOMPARE(velmora.column("SELECT value FROM meta WHERE key = 'appImportlDatabasePath'"),
                 QStringList({"/b/app.db"}));
    }
};

class TestImportLockCheck : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void lockFile_data()
    {
        QTest::addColumn<bool>("workingCopy");
        QTest::addColumn<QStringList>("lockLines"); // "<me>" stands for this user / computer
        QTest::addColumn<int>("answer");             // custom button chosen, -1 none asked
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");

        QTest::newRow("no lock") << false << QStringList() << -1 << 0 << QString();
        QTest::newRow("working copy without lock file") << true << QStringList() << -1 << 0 << QString();
        QTest::newRow("lock file of one line") << true << QStringList({"<me>"}) << -1 << 0 << QString();
        QTest::newRow("lock file without working copy")
            << false << QStringList({"anna", "PC-7"}) << -1 << 0 << QString();
        QTest::newRow("same user goes on") << true << QStringList({"<me>", "<me>"}) << 0 << 0
                                           << "Die Ostrand-Datei ist im Ostrand-Programm zur Bearbeitung geöffnet.\n";
        QTest::newRow("same user stops") << true << QStringList({"<me>", "<me>"}) << 1 << -1
                                         << "Die Ostrand-Datei ist im Ostrand-Programm zur Bearbeitung geöffnet.\n";
        QTest::newRow("another computer") << true << QStringList({"<me>", "PC-7"}) << -1 << -2
                                          << "Die Ostrand-Datei konnte nicht geöffnet werden, da sie in Bearbeitung "
                                             "ist von\nUser: <me>\nComputer: PC-7.";
        QTest::newRow("another user") << true << QStringList({"anna", "<me>"}) << -1 << -2
                                      << "Die Ostrand-Datei konnte nicht geöffnet werden, da sie in Bearbeitung "
                                         "ist von\nUser: anna\nComputer: <me>.";
    }

    void lockFile()
    {
        QFETCH(bool, workingCopy);
        QFETCH(QStringList, lockLines);
        QFETCH(int, answer);
        QFETCH(int, result);
        QFETCH(QString, message);
        // Without USERNAME and COMPUTERNAME the shared names still apply.
        qunsetenv("USERNAME");
        qunsetenv("COMPUTERNAME");
        const QString path = smallDiary();
        if (workingCopy)
            QVERIFY(QFile::copy(path, OvxDocFiles::workingCopyPath(path)));
        QStringList lines;
        for (int i = 0; i < lockLines.size(); ++i)
            lines << (lockLines.at(i) == "<me>" ? (i == 0 ? ovx::userName() : ovx::computerName()) : lockLines.at(i));
        if (!lines.isEmpty())
            QVERIFY(ovxtest::writeFile(OvxDocFiles::lockFilePath(path), (lines.join('\n') + '\n').toUtf8()));
        message.replace("User: <me>", "User: " + ovx::userName()).replace("Computer: <me>", "Computer: " + ovx::computerName());

        VelmoraWindow velmora;
        ovxtest::ScriptedAsker asker;
        if (answer >= 0)
            asker.answerCustom(answer);
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        QString chosen = path;
        QCOMPARE(import.openOstrelDatabase(chosen, 0), result);
        QCOMPARE(chosen, path);
        if (message.isEmpty()) {
            QVERIFY(asker.asked.isEmpty());
        } else {
            QCOMPARE(asker.asked.size(), 1);
            QVERIFY2(asker.asked.first().text.startsWith(message), qPrintable(asker.asked.first().text));
            QCOMPARE(asker.asked.first().title, QString("Datenimport aus dem Ostrand"));
            QCOMPARE(asker.asked.first().icon, QMessageBox::Warning);
            if (result == -2)
                QCOMPARE(asker.asked.first().text, message);
            else
                QCOMPARE(asker.asked.first().customButtons, QStringList({"Fortfahren", "Import abbrechen"}));
        }
        QCOMPARE(QSqlDatabase::contains("OSTREL_DB"), result == 0);
        import.closeOstrelDatabase();
        QVERIFY(!QSqlDatabase::contains("OSTREL_DB"));
    }

    void badFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no database") << QByteArray("Das ist kein Ostrand, sondern ein Brief.\n").repeated(40);
        QTest::newRow("folder") << QByteArray();
    }

    void badFile()
    {
        QFETCH(QByteArray, content);
        const QString path = ovxtest::freshDir() + "/kaputt.qk2";
        if (content.isEmpty())
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(ovxtest::writeFile(path, content));
        VelmoraWindow velmora;
        ovxtest::ScriptedAsker asker;
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        QString chosen = path;
        QCOMPARE(import.openOstrelDatabase(chosen, 0), -3);
        QCOMPARE(asker.titles(), QStringList({"Datenbankfehler"}));
        QVERIFY(!QSqlDatabase::contains("OSTREL_DB"));
        if (!content.isEmpty())
            QCOMPARE(ovxtest::readFile(path), content);
    }

    void fileDialog()
    {
        const QString path = smallDiary();
        VelmoraWindow velmora;
        ovxtest::ScriptedAsker asker;
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        {
            // A stored diary that is gone: the dialog starts in the project's folder.
            ChosenFiles files(path);
            QString chosen = QFileInfo(path).dir().filePath("weg.qk2");
            QCOMPARE(import.openOstrelDatabase(chosen, 0), 0);
            QCOMPARE(chosen, path);
            QCOMPARE(files.starts, QStringList({QFileInfo(velmora.projectPath()).absolutePath()}));
            import.closeOstrelDatabase();
        }
        {
            // The app's database is always chosen anew, starting at the given path.
            ChosenFiles files(path);
            QString chosen = path;
            QCOMPARE(import.openOstrelDatabase(chosen, 1), 0);
            QCOMPARE(files.starts, QStringList({path}));
            import.closeOstrelDatabase();
        }
        {
            ChosenFiles none;
            QString chosen;
            QCOMPARE(import.openOstrelDatabase(chosen, 0), -1);
            QVERIFY(chosen.isEmpty());
        }
        QVERIFY(asker.asked.isEmpty());
    }
};

class TestOstrelSource : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // The diary is only read: its bytes stay, no side file is left, and a missing file is not
    // created.
    void readOnly()
    {
        const QString path = smallDiary();
        const QByteArray before = fileHash(path);
        const QStringList files = ovxtest::filesIn(QFileInfo(path).absolutePath());
        {
            WOXOstrelSource source;
            QSqlError error;
            QVERIFY(source.open(path, &error));
            QString reason;
            QVERIFY2(source.read(&reason), qPrintable(reason));
            QCOMPARE(source.reports().size(), 1);
            QCOMPARE(source.defects().size(), 1);
            QCOMPARE(source.photosOfDefect(source.defects().first().id).size(), 1);
            QSqlQuery write(source.database());
            QVERIFY(!write.exec("DELETE FROM entry"));
        }
        QCOMPARE(fileHash(path), before);
        QCOMPARE(ovxtest::filesIn(QFileInfo(path).absolutePath()), files);

        const QString missing = ovxtest::freshDir() + "/fehlt.qk2";
        WOXOstrelSource source;
        QSqlError error;
        QVERIFY(!source.open(missing, &error));
        QVERIFY(!QFile::exists(missing));
    }

    // A diary that the diary program wants to write while the import reads it cannot take its
    // lock.
    void holdsTheLock()
    {
        const QString path = smallDiary();
        WOXOstrelSource source;
        QSqlError error;
        QVERIFY(source.open(path, &error));
        QString reason;
        QVERIFY(source.read(&reason));
        {
            QSqlDatabase writer = QSqlDatabase::addDatabase("QSQLITE", "writer");
            writer.setDatabaseName(path);
            QVERIFY(writer.open());
            QSqlQuery query(writer);
            QVERIFY(!query.exec("UPDATE entry SET number = 'x'"));
            writer.close();
        }
        QSqlDatabase::removeDatabase("writer");
        source.close();
    }

    void notADiary_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("missing");
        QTest::newRow("other program's file") << QStringList({"CREATE TABLE notes (id INTEGER, text TEXT)"}) << "entry";
        QTest::newRow("defects without rooms")
            << QStringList({"CREATE TABLE entry (id INTEGER, number TEXT, locked INTEGER, inspection_date DATE)",
                            "CREATE TABLE entry_progress (id INTEGER, entry_id INTEGER, type INTEGER, description "
                            "TEXT, company_id INTEGER, date DATE)"})
            << "entry_progress.roomname";
    }

    void notADiary()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, missing);
        const QString path = ovxtest::freshDir() + "/fremd.qk2";
        QVERIFY(ovxtest::createSqliteFile(path, statements));
        WOXOstrelSource source;
        QSqlError error;
        QVERIFY(source.open(path, &error));
        QString reason;
        QVERIFY(!source.read(&reason));
        QCOMPARE(reason, QString("Die Datei ist kein Ostrand-Dokument (es fehlt %1).").arg(missing));
    }

    // An older diary without the author and import columns and without photo links reads
    // with empty values.
    void olderDiary()
    {
        const QString path = ovxtest::freshDir() + "/alt.qk2";
        QVERIFY(ovxtest::createSqliteFile(
            path, {"CREATE TABLE entry (id INTEGER PRIMARY KEY, number TEXT, locked INTEGER, inspection_date DATE)",
                   "CREATE TABLE entry_progress (id INTEGER PRIMARY KEY, entry_id INTEGER, type INTEGER, description "
                   "TEXT, company_id INTEGER, date DATE, roomname TEXT, roombook_number TEXT)",
                   "CREATE TABLE entry_photo (id INTEGER PRIMARY KEY, entry_id INTEGER, type INTEGER, "
                   "photo_image_id INTEGER, caption TEXT, date DATE)",
                   "CREATE TABLE company (id INTEGER PRIMARY KEY, category INTEGER, type TEXT, firstname TEXT, "
                   "lastname TEXT, company TEXT, street TEXT, plz TEXT, city TEXT, telephone TEXT, telefax TEXT, "
                   "mobile TEXT, email TEXT)",
                   "CREATE TABLE image (id INTEGER PRIMARY KEY, image BLOB, image_ct TEXT, image_width INT, "
                   "image_height INT, thumbnail BLOB, thumbnail_ct TEXT, thumbnail_width INT, thumbnail_height INT)",
                   "INSERT INTO entry VALUES (3, '007', 1, '2019-05-06')",
                   "INSERT INTO entry_progress VALUES (9, 3, 4, 'Riss', NULL, NULL, 'Bad', '')",
                   "INSERT INTO entry_photo VALUES (1, 3, 2, 1, 'Foto', '2019-05-06')"}));
        WOXOstrelSource source;
        QSqlError error;
        QVERIFY(source.open(path, &error));
        QString reason;
        QVERIFY2(source.read(&reason), qPrintable(reason));
        QCOMPARE(source.reports().size(), 1);
        const OstrelReport &report = source.reports().first();
        QCOMPARE(report.number, QString("007"));
        QCOMPARE(report.locked, 1);
        QVERIFY(report.userId.isEmpty());
        QVERIFY(!report.creationDate.isValid());
        QVERIFY(!report.importVersion.isValid());
        QCOMPARE(source.defects().first().imageCnt, 0);
        QVERIFY(source.photosOfDefect(9).isEmpty());
    }
};

class TestImportLookups : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // Pictures go over byte for byte: the import neither decodes nor encodes them.
    void imagesByteForByte()
    {
        const QString path = smallDiary();
        QByteArray image;
        QByteArray thumbnail;
        QString imageCt;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "peek");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("SELECT image, image_ct, thumbnail FROM image") && query.next());
            image = query.value(0).toByteArray();
            imageCt = query.value(1).toString();
            thumbnail = query.value(2).toByteArray();
            db.close();
        }
        QSqlDatabase::removeDatabase("peek");
        QVERIFY(!image.isEmpty() && !thumbnail.isEmpty());

        VelmoraWindow velmora;
        ovxtest::ScriptedAsker asker;
        DialogAnswers dialogs(acceptInitialImport());
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(0, path);
        QVERIFY(import.committed());
        QSqlQuery query(projectDatabase());
        QVERIFY(query.exec("SELECT image, image_ct, image_width, image_height, thumbnail, thumbnail_width FROM "
                           "image") && query.next());
        QCOMPARE(query.value(0).toByteArray(), image);
        QCOMPARE(query.value(1).toString(), imageCt);
        QCOMPARE(query.value(2).toInt(), 40);
        QCOMPARE(query.value(3).toInt(), 30);
        QCOMPARE(query.value(4).toByteArray(), thumbnail);
        QVERIFY(!query.next());
    }

    // readOqImage of an id the diary lacks: -1 and no message.
    void missingImage()
    {
        const QString path = smallDiary();
        VelmoraWindow velmora;
        ovxtest::ScriptedAsker asker;
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        QString chosen = path;
        QCOMPARE(import.openOstrelDatabase(chosen, 0), 0);
        WOXImageData image;
        QCOMPARE(import.readOqImage(4711, &image), -1);
        QByteArray thumbnail;
        QCOMPARE(WOXOstrelDataImport::readThumbnail(QSqlDatabase(), 1, &thumbnail), -1);
        QVERIFY(asker.asked.isEmpty());
    }
};

OVX_TEST_CLASS(TestImportSourcePath)
OVX_TEST_CLASS(TestImportLockCheck)
OVX_TEST_CLASS(TestOstrelSource)
OVX_TEST_CLASS(TestImportLookups)
#include "tst_importframe.moc"
