// The frame of the diary import: the stored source path, the check of the diary program's lock
// before a diary is opened, reading the diary read-only, copying pictures and the company
// lookups.
#include "fixtures.h"
#include "identity.h"
#include "importfixture.h"
#include "kavdocument.h"
#include "ovxdocfiles.h"
#include "ovxtest.h"
#include "plantedname.h"
#include "recordedboxes.h"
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
// Compares files by content, so a file that was rewritten with the same bytes counts as unchanged.
QByteArray fileHash(const QString &path)
{
    return QCryptographicHash::hash(ovxtest::readFile(path), QCryptographicHash::Sha256);
}

// A diary with one report, one defect and its photo.
QString smallDiary(const QString &dirName = QString())
{
    // The builder is gone when the function returns, but the file stays for the caller. It is
    // closed first, so a test starts with a diary that nobody holds open.
    DiaryBuilder diary(dirName);
    const int report = diary.addReport(QDate(2021, 3, 1));
    const int defect = diary.addDefect(report, "Riss", "Küche");
    diary.addPhoto(report, defect, "Wand", QDate(2021, 3, 2), Qt::red);
    diary.close();
    return diary.path();
}

// A diary as an earlier version of the diary program wrote it: without room names, photo
// links, image counts and the report's author and import columns.
QString olderDiary()
{
    DiaryBuilder diary;
    const int report = diary.addReport(QDate(2019, 5, 6));
    const int defect = diary.addDefect(report, "Riss", "Küche");
    diary.addPhoto(report, defect, "Wand", QDate(2019, 5, 6), Qt::red);
    diary.close();
    // Each entry is a table and a column joined by a dot, which the loop splits to build the
    // statement. "entry_progress.roomname" becomes ALTER TABLE entry_progress DROP COLUMN
    // roomname. The photo and its links are written before, while the columns still exist.
    for (const char *column : {"entry_progress.roomname", "entry_progress.roombook_number", "entry_progress.image_cnt",
                               "entry_photo.relation_id", "entry.user_id", "entry.creation_date",
                               "entry.exported_by_app", "entry.import_version"}) {
        const QStringList parts = QString(column).split('.');
        // An empty path tells the caller that the older layout could not be made.
        if (!diary.exec(QString("ALTER TABLE %1 DROP COLUMN %2").arg(parts.at(0), parts.at(1))))
            return QString();
    }
    // The statements ran after the first close, so the diary is closed once more before its path
    // is handed out.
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
        // Null, and not merely empty, stands for "nothing stored yet". The refusal tests rely on
        // the same check to show that a failed import stored no path.
        QVERIFY(import.readSourcePath(0).isNull());
        QVERIFY(import.readSourcePath(1).isNull());
        // The second argument selects the source: 0 is the diary, 1 the app's database. Writing
        // twice for 0 must replace the first path and leave the path for 1 alone.
        QVERIFY(import.writeSourcePath("/a/one.qk2", 0));
        QVERIFY(import.writeSourcePath("/a/two.qk2", 0));
        QVERIFY(import.writeSourcePath("/b/app.db", 1));
        QCOMPARE(import.readSourcePath(0), QString("/a/two.qk2"));
        QCOMPARE(import.readSourcePath(1), QString("/b/app.db"));
        // A list with one element shows that the second write replaced the row and did not add
        // another. The keys are checked as they are spelled in the table, because under another
        // spelling a path stored earlier would not be found.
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

    // The result is 0 when the diary was opened, -1 when the user stopped and -2 when somebody
    // else is working on it. A lock counts just when the working copy exists and the lock file has
    // both lines, the user first and the computer second.
    void lockFile_data()
    {
        QTest::addColumn<bool>("workingCopy");
        QTest::addColumn<QStringList>("lockLines"); // "<me>" stands for this user / computer
        QTest::addColumn<int>("answer");             // custom button chosen, -1 none asked
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");

        QTest::newRow("no lock") << false << QStringList() << -1 << 0 << QString();
        QTest::newRow("working copy without lock file") << true << QStringList() << -1 << 0 << QString();
        // A single line names a user but no computer, so it does not count as a lock and nothing
        // is asked.
        QTest::newRow("lock file of one line") << true << QStringList({"<me>"}) << -1 << 0 << QString();
        QTest::newRow("lock file without working copy")
            << false << QStringList({"anna", "PC-7"}) << -1 << 0 << QString();
        // When user and computer both match, the user may decide: button 0 goes on and button 1
        // stops. If either of them differs, as in the last two rows, the import is refused without
        // a choice.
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
        // The content of the working copy does not matter for this check; its presence beside the
        // diary is what makes the lock file count.
        if (workingCopy)
            QVERIFY(QFile::copy(path, OvxDocFiles::workingCopyPath(path)));
        QStringList lines;
        for (int i = 0; i < lockLines.size(); ++i)
            lines << (lockLines.at(i) == "<me>" ? (i == 0 ? ovx::userName() : ovx::computerName()) : lockLines.at(i));
        if (!lines.isEmpty())
            QVERIFY(ovxtest::writeFile(OvxDocFiles::lockFilePath(path), (lines.join('\n') + '\n').toUtf8()));
        // The label in front decides which name replaces the mark, since a message may hold the
        // mark for the user or for the computer.
        message.replace("User: <me>", "User: " + ovx::userName()).replace("Computer: <me>", "Computer: " + ovx::computerName());

        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        if (answer >= 0)
            recorded.answerCustom(answer);
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        // The path is passed by reference and may be replaced by a file the user picks, so the
        // test also checks that an existing diary keeps its path.
        QString chosen = path;
        QCOMPARE(import.openOstrelDatabase(chosen, 0), result);
        QCOMPARE(chosen, path);
        if (message.isEmpty()) {
            QVERIFY(recorded.asked.isEmpty());
        } else {
            QCOMPARE(recorded.asked.size(), 1);
            // For the question the rows hold just the first sentence, so the start is compared
            // here. The refusal is compared in full below.
            QVERIFY2(recorded.asked.first().text.startsWith(message), qPrintable(recorded.asked.first().text));
            QCOMPARE(recorded.asked.first().title, QString("Datenimport aus dem Ostrand"));
            QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Warning);
            if (result == -2)
                QCOMPARE(recorded.asked.first().text, message);
            else
                QCOMPARE(recorded.asked.first().customButtons, QStringList({"Fortfahren", "Import abbrechen"}));
        }
        // The connection OSTREL_DB exists exactly when the diary was opened. A connection left
        // over after a refusal would get in the way of the next attempt.
        QCOMPARE(QSqlDatabase::contains("OSTREL_DB"), result == 0);
        import.closeOstrelDatabase();
        // Closing is also done for the rows in which nothing was opened, so it has to cope with a
        // missing connection.
        QVERIFY(!QSqlDatabase::contains("OSTREL_DB"));
    }

    // Files that cannot be imported are refused with a message of their own before the
    // confirmation of the initial import; nothing is stored and the file stays as it was.
    void refused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message"); // %1 the path
        const QString notADiary = "Die Datei %1 ist kein Ostrand und kann nicht importiert werden.";
        QTest::newRow("text file") << "text" << notADiary;
        QTest::newRow("folder") << "folder" << notADiary;
        QTest::newRow("other program's database") << "foreign" << notADiary;
        // SQLite takes a file of 0 bytes for a valid empty database, so this case has to be told
        // apart by its size and gets its own message.
        QTest::newRow("0 bytes") << "empty" << "Die Datei %1 ist leer und kann nicht importiert werden.";
        // The one refused file that the user can put right, which is why the message says how.
        QTest::newRow("older diary")
            << "older"
            << "Das Ostrand %1 wurde mit einer früheren Version des Ostrand-Programms erstellt.\nÖffnen Sie es "
               "einmal im Ostrand-Programm und speichern Sie es dort, damit es auf den aktuellen Stand gebracht "
               "wird.\nStarten Sie den Import danach erneut.";
    }

    void refused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QString path = ovxtest::freshDir() + "/kaputt.qk2";
        // 41 bytes repeated 40 times make 1640 bytes, more than the 100 bytes of an SQLite header,
        // so the file is refused for its content and not for being too short.
        if (kind == "text")
            QVERIFY(ovxtest::writeFile(path, QByteArray("Das ist kein Ostrand, sondern ein Brief.\n").repeated(40)));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "foreign")
            QVERIFY(ovxtest::createSqliteFile(path, {"CREATE TABLE notes (id INTEGER, text TEXT)"}));
        else if (kind == "empty")
            QVERIFY(ovxtest::writeFile(path, QByteArray()));
        else
            path = olderDiary();
        // A folder has no bytes to hash and leaves this empty, which skips the comparison at the
        // end. A file of 0 bytes still has a hash and is compared.
        const QByteArray before = QFileInfo(path).isFile() ? fileHash(path) : QByteArray();

        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        // Would accept the confirmation if it came up. That no dialog is noted below shows that
        // the refusal comes before it.
        DialogAnswers dialogs(acceptInitialImport());
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(0, path);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(recorded.texts(), QStringList({message.arg(QDir::toNativeSeparators(path))}));
        QCOMPARE(recorded.asked.first().title, QString("Datenimport aus dem Ostrand"));
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Warning);
        QVERIFY(!import.committed());
        QVERIFY(import.readSourcePath(0).isNull());
        QVERIFY(!velmora.project()->changes().isChanged());
        QVERIFY(!QSqlDatabase::contains("OSTREL_DB"));
        if (!before.isEmpty())
            QCOMPARE(fileHash(path), before);

        // The same through the frame: the source counts as not opened.
        QString chosen = path;
        // -3 differs from -1 for a stop by the user and -2 for a diary in use by somebody else, so
        // the caller can tell the cases apart.
        QCOMPARE(import.openOstrelDatabase(chosen, 0), -3);
        QVERIFY(!QSqlDatabase::contains("OSTREL_DB"));
    }

    // Something other than a regular file beside the diary where SQLite reads its journal or
    // log, as another user of a shared folder may plant it: the diary is refused with a message
    // that names it before anything is asked (a FIFO there does not hold the import); nothing is
    // stored and everything stays as it was.
    void plantedBesideTheDiary_data()
    {
        // Each row gives the suffix of the side file and the kind of thing put in its place.
        ovxtest::addSideFileRows();
    }
    void plantedBesideTheDiary()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, kind);
        const QString path = smallDiary();
        const QByteArray before = fileHash(path);
        // SQLite forms the names of its journal and log by adding a suffix to the full file name,
        // so the planted name is built the same way.
        const QString planted = path + suffix;
        // Lies in a folder of its own, apart from the diary, so it can be checked separately that
        // the import left it alone.
        const QString victim = ovxtest::freshDir("other") + "/victim.qk2";
        // Kept in a variable until the end of the test, so that what it holds lasts through the
        // import and the checks after it.
        const auto release = ovxtest::plantReleased(kind, planted, victim);
        QVERIFY(release);

        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        DialogAnswers dialogs(acceptInitialImport());
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(0, path);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(recorded.texts(), QStringList{ovxtest::besideDatabaseText(path, planted)});
        QCOMPARE(recorded.asked.first().title, QString("Datenimport aus dem Ostrand"));
        QVERIFY(!import.committed());
        QVERIFY(!velmora.project()->changes().isChanged());
        QVERIFY(!QSqlDatabase::contains("OSTREL_DB"));
        // The import must neither remove nor replace what it found beside the diary, and the diary
        // itself has to keep its bytes.
        QVERIFY(ovxtest::stillPlanted(kind, planted, victim));
        QCOMPARE(fileHash(path), before);
    }

    void fileDialog()
    {
        const QString path = smallDiary();
        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        {
            // A stored diary that is gone: the dialog starts in the project's folder.
            ChosenFiles files(path);
            // The path names a file that does not exist, so the dialog has to come up. The chosen
            // file then replaces the path in the caller's variable.
            QString chosen = QFileInfo(path).dir().filePath("weg.qk2");
            QCOMPARE(import.openOstrelDatabase(chosen, 0), 0);
            QCOMPARE(chosen, path);
            QCOMPARE(files.starts, QStringList({QFileInfo(velmora.projectPath()).absolutePath()}));
            import.closeOstrelDatabase();
        }
        {
            // The app's database is always chosen anew, starting at the given path.
            ChosenFiles files(path);
            // The file exists, yet the dialog still appears for source 1; with source 0 the same
            // path would be opened directly.
            QString chosen = path;
            QCOMPARE(import.openOstrelDatabase(chosen, 1), 0);
            QCOMPARE(files.starts, QStringList({path}));
            import.closeOstrelDatabase();
        }
        {
            // No file is picked. The result is -1, the same as for stopping at the question, and
            // the path stays empty.
            ChosenFiles none;
            QString chosen;
            QCOMPARE(import.openOstrelDatabase(chosen, 0), -1);
            QVERIFY(chosen.isEmpty());
        }
        QVERIFY(recorded.asked.isEmpty());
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
        // The list of files is compared as well as the hash, since a journal or log left beside
        // the diary would not change the diary's own bytes.
        const QStringList files = ovxtest::filesIn(QFileInfo(path).absolutePath());
        {
            // The block ends the source, and the query on it, before the file and its folder are
            // compared.
            WOXOstrelSource source;
            QSqlError error;
            QVERIFY(source.open(path, &error));
            QString reason;
            QVERIFY2(source.read(&reason), qPrintable(reason));
            QCOMPARE(source.reports().size(), 1);
            QCOMPARE(source.defects().size(), 1);
            QCOMPARE(source.photosOfDefect(source.defects().first().id).size(), 1);
            QSqlQuery write(source.database());
            // The connection itself has to refuse the write, so a mistake in the import's code
            // could not alter the diary either.
            QVERIFY(!write.exec("DELETE FROM entry"));
        }
        QCOMPARE(fileHash(path), before);
        QCOMPARE(ovxtest::filesIn(QFileInfo(path).absolutePath()), files);

        // By default SQLite creates a missing file when it is opened for writing. A wrong path
        // must fail here and leave nothing behind.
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
        // The lock has to outlast the call: the source stays open afterwards, and the attempt to
        // write below runs against it.
        QVERIFY(source.read(&reason));
        {
            // The handle and the query live in this block because Qt wants them gone before
            // removeDatabase() drops the connection.
            QSqlDatabase writer = QSqlDatabase::addDatabase("QSQLITE", "writer");
            writer.setDatabaseName(path);
            QVERIFY(writer.open());
            QSqlQuery query(writer);
            // Opening the second connection works, it is the write that fails. The driver may wait
            // a while for the lock first, so this step can take some seconds.
            QVERIFY(!query.exec("UPDATE entry SET number = 'x'"));
            writer.close();
        }
        QSqlDatabase::removeDatabase("writer");
        source.close();
    }

    // What a file is, told from its tables and columns: the diary's own tables make a diary;
    // columns that the diary program adds when it brings an older diary up to date make the
    // difference between an older diary and a current one; the author and import columns of
    // reports may be missing (their values then read empty).
    void layout_data()
    {
        QTest::addColumn<QStringList>("statements"); // on a fresh diary; "-" a file of another program
        QTest::addColumn<int>("layout");
        const int diary = int(WOXOstrelSource::Layout::Diary);
        const int older = int(WOXOstrelSource::Layout::OlderDiary);
        const int none = int(WOXOstrelSource::Layout::NotADiary);
        QTest::newRow("current") << QStringList() << diary;
        // Four columns are missing together and the file still counts as current, as these are the
        // ones that may be absent.
        QTest::newRow("without author and import columns")
            << QStringList({"ALTER TABLE entry DROP COLUMN user_id", "ALTER TABLE entry DROP COLUMN creation_date",
                            "ALTER TABLE entry DROP COLUMN exported_by_app",
                            "ALTER TABLE entry DROP COLUMN import_version"})
            << diary;
        // This row and the next two each remove one column, which shows that a single missing one
        // is enough to make an older diary.
        QTest::newRow("without photo links") << QStringList({"ALTER TABLE entry_photo DROP COLUMN relation_id"})
                                             << older;
        QTest::newRow("without image counts") << QStringList({"ALTER TABLE entry_progress DROP COLUMN image_cnt"})
                                              << older;
        QTest::newRow("without room names") << QStringList({"ALTER TABLE entry_progress DROP COLUMN roomname"})
                                            << older;
        // A missing table, or a missing basic column as in the next row, means no diary at all.
        // The user is then not told to bring the file up to date.
        QTest::newRow("without pictures") << QStringList({"DROP TABLE image"}) << none;
        QTest::newRow("defects without description")
            << QStringList({"ALTER TABLE entry_progress DROP COLUMN description"}) << none;
        QTest::newRow("other program's file") << QStringList({"-"}) << none;
    }

    void layout()
    {
        QFETCH(QStringList, statements);
        QFETCH(int, layout);
        QString path;
        if (statements == QStringList({"-"})) {
            path = ovxtest::freshDir() + "/fremd.qk2";
            QVERIFY(ovxtest::createSqliteFile(path, {"CREATE TABLE notes (id INTEGER, text TEXT)"}));
        } else {
            DiaryBuilder diary;
            // Closed before the statements change the layout. The diary has no reports, so the
            // answer comes from tables and columns and not from content.
            diary.close();
            for (const QString &statement : statements)
                QVERIFY(diary.exec(statement));
            path = diary.path();
        }
        WOXOstrelSource source;
        QSqlError error;
        // Opening succeeds for each of these files, even the other program's, because they are
        // valid SQLite. What the file is comes out in the next step.
        QVERIFY(source.open(path, &error));
        QCOMPARE(int(source.layout()), layout);
        QString reason;
        // Reading must succeed for a current diary and fail for both other layouts.
        QCOMPARE(source.read(&reason), layout == int(WOXOstrelSource::Layout::Diary));
    }

    // A diary without the author and import columns reads with empty values.
    void withoutAuthorColumns()
    {
        DiaryBuilder diary;
        // Author and creation time are filled in before their columns are dropped, so the empty
        // values below come from the missing columns and not from a report that never had them.
        const int report = diary.addReport(QDate(2019, 5, 6), "ab", QDateTime(QDate(2019, 5, 6), QTime(8, 0)));
        const int defect = diary.addDefect(report, "Riss", "Bad");
        diary.addPhoto(report, defect, "Foto", QDate(2019, 5, 6), Qt::red);
        QVERIFY(diary.lock(report));
        diary.close();
        for (const char *column : {"user_id", "creation_date", "exported_by_app", "import_version"})
            QVERIFY(diary.exec(QString("ALTER TABLE entry DROP COLUMN %1").arg(column)));
        diary.close();
        WOXOstrelSource source;
        QSqlError error;
        QVERIFY(source.open(diary.path(), &error));
        QString reason;
        QVERIFY2(source.read(&reason), qPrintable(reason));
        QCOMPARE(source.reports().size(), 1);
        const OstrelReport &report0 = source.reports().first();
        // The lock is read from a column that is still there, which shows that the missing columns
        // do not disturb the values beside them.
        QCOMPARE(report0.locked, 1);
        QVERIFY(report0.userId.isEmpty());
        QVERIFY(!report0.creationDate.isValid());
        QVERIFY(!report0.importVersion.isValid());
        QCOMPARE(source.defects().first().imageCnt, 1);
        QCOMPARE(source.photosOfDefect(defect).size(), 1);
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
            // Reads the expected bytes over a separate connection with plain SQL, so they do not
            // pass through the code under test. The block ends handle and query before the
            // connection is removed.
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
        // Without this check two empty values would compare as equal further down and prove
        // nothing.
        QVERIFY(!image.isEmpty() && !thumbnail.isEmpty());

        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        DialogAnswers dialogs(acceptInitialImport());
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(0, path);
        QVERIFY(import.committed());
        QSqlQuery query(velmora.project()->connection());
        QVERIFY(query.exec("SELECT image, image_ct, image_width, image_height, thumbnail, thumbnail_width FROM "
                           "image") && query.next());
        QCOMPARE(query.value(0).toByteArray(), image);
        QCOMPARE(query.value(1).toString(), imageCt);
        // Width and height are 40 by 30, the size of the picture in the diary. They are stored
        // beside the bytes, while the bytes themselves stay as they were.
        QCOMPARE(query.value(2).toInt(), 40);
        QCOMPARE(query.value(3).toInt(), 30);
        QCOMPARE(query.value(4).toByteArray(), thumbnail);
        // One photo gives exactly one picture row, so the picture was not stored twice.
        QVERIFY(!query.next());
    }

    // readOqImage of an id the diary lacks: -1 and no message.
    void missingImage()
    {
        const QString path = smallDiary();
        VelmoraWindow velmora;
        ovxtest::RecordedBoxes recorded;
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        QString chosen = path;
        // The diary has to be open for the lookup below, so that -1 can come just from the id and
        // not from a missing connection.
        QCOMPARE(import.openOstrelDatabase(chosen, 0), 0);
        WOXImageData image;
        QCOMPARE(import.readOqImage(4711, &image), -1);
        QByteArray thumbnail;
        // A connection that was never set up also gives -1, the same answer as an unknown id, and
        // shows no box.
        QCOMPARE(WOXOstrelDataImport::readThumbnail(QSqlDatabase(), 1, &thumbnail), -1);
        QVERIFY(recorded.asked.isEmpty());
    }
};

OVX_TEST_CLASS(TestImportSourcePath)
OVX_TEST_CLASS(TestImportLockCheck)
OVX_TEST_CLASS(TestOstrelSource)
OVX_TEST_CLASS(TestImportLookups)
#include "tst_importframe.moc"
