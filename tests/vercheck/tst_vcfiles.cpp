/*
 * Checks the vercheck helpers that split text into lines, find a named entry, make a folder and
 * write the small data files. Qt Test calls a _data function first and then runs the slot of the
 * same name once per row, so column names and types must match the QFETCH calls. The file tests
 * work on real folders and look at the disk afterwards, not just at the returned codes.
 */
#include "fixtures.h"
#include "ovxtest.h"
#include "plantedname.h"
#include "vcfiles.h"

#include <QDir>
#include <QFile>

using vercheck::Lines;

class TestVcFiles : public QObject
{
    Q_OBJECT
private slots:
    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<Lines>("lines");
        // Below the maximum there is one line more than there are breaks, so an empty text gives
        // one line and not none.
        QTest::newRow("empty text is one empty line") << QByteArray() << 3 << Lines{""};
        QTest::newRow("CR LF pairs go") << QByteArray("a\r\nb\r\n") << 20 << Lines{"a", "b", ""};
        QTest::newRow("lone CR stays") << QByteArray("a\rb\nc") << 20 << Lines{"a\rb", "c"};
        // Four breaks would make five lines; with a maximum of 3 the rest is dropped and not
        // joined to the third line.
        QTest::newRow("cut at the maximum") << QByteArray("a\nb\nc\nd\ne") << 3 << Lines{"a", "b", "c"};
        QTest::newRow("cut line loses its CR") << QByteArray("a\r\nb\r\nc\r\nd") << 3 << Lines{"a", "b", "c"};
        QTest::newRow("two breaks are three lines") << QByteArray("x/y\n\n") << 3 << Lines{"x/y", "", ""};
    }
    void splitLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, maximum);
        QFETCH(Lines, lines);
        QCOMPARE(vercheck::split_lines(text, '\n', maximum), lines);
    }

    void findEntry_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("index");
        // Velmora is listed twice so that the search has to stop at index 1 and leave the 9.9
        // entry alone.
        const Lines list{"Ostrand:1.0", "Velmora:2.1", "Velmora:9.9", "Fendrix"};
        QTest::newRow("first of two") << list << 4 << QByteArray("Velmora") << 1;
        QTest::newRow("case counts") << list << 4 << QByteArray("velmora") << -1;
        QTest::newRow("prefix is no name") << list << 4 << QByteArray("Ostr") << -1;
        QTest::newRow("line without colon") << list << 4 << QByteArray("Fendrix") << 3;
        // Velmora stands at index 1, but a count of 1 limits the search to index 0, so the answer
        // is -1.
        QTest::newRow("only the first count lines") << list << 1 << QByteArray("Velmora") << -1;
    }
    void findEntry()
    {
        QFETCH(Lines, lines);
        QFETCH(int, count);
        QFETCH(QByteArray, name);
        QFETCH(int, index);
        QCOMPARE(vercheck::find_entry(lines, count, name), index);
    }

    void createFolder()
    {
        const QString base = ovxtest::freshDir();
        QCOMPARE(vercheck::create_folder(base + "/a"), vercheck::FolderCreated);
        QVERIFY(QFileInfo(base + "/a").isDir());
        QCOMPARE(vercheck::create_folder(base + "/a"), vercheck::FolderExists);
        // The unnamed QFile creates an empty file and closes it when the statement ends, so a
        // plain file holds the name for the next check.
        QVERIFY(QFile(base + "/f").open(QIODevice::WriteOnly));
        QCOMPARE(vercheck::create_folder(base + "/f"), vercheck::FolderIsFile);
        // Only the last level is created.
        QCOMPARE(vercheck::create_folder(base + "/b/c"), vercheck::FolderFailed);
        QVERIFY(!QFileInfo::exists(base + "/b"));
    }

    void dataFileIsReplacedWhole()
    {
        const QString path = ovxtest::freshDir() + "/msg1.txt";
        // The old text has 25 bytes and the new one 11, so writing over it without truncating
        // would leave a tail.
        QVERIFY(ovxtest::writeFile(path, "a much longer old content"));
        QVERIFY(vercheck::write_data_file(path, "no messages"));
        QCOMPARE(ovxtest::readFile(path), QByteArray("no messages"));
        QVERIFY(vercheck::says_no_messages(path));
        // The parent folder is missing and is not created, so the write reports failure.
        QVERIFY(!vercheck::write_data_file(ovxtest::freshDir() + "/missing/msg1.txt", "no messages"));
        QVERIFY(!vercheck::says_no_messages(ovxtest::freshDir() + "/msg2.txt"));
        // A new file of the user's is private, like the settings.
        const QString fresh = ovxtest::freshDir() + "/msg2.txt";
        QVERIFY(vercheck::write_data_file(fresh, "no messages"));
        const QFileDevice::Permissions permissions = QFile::permissions(fresh);
        QVERIFY(permissions.testFlag(QFileDevice::WriteOwner));
        QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                 | QFileDevice::WriteOther)));
        // One an older run left readable by others becomes private when it is written.
        QVERIFY(QFile::setPermissions(fresh, permissions | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        // This write meets an existing file, so permissions set just at creation would not pass.
        QVERIFY(vercheck::write_data_file(fresh, "no messages again"));
        QVERIFY(!(QFile::permissions(fresh) & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
        QCOMPARE(ovxtest::readFile(fresh), QByteArray("no messages again"));
    }

    // A link (to a file of someone else's, or to nothing), a folder or a FIFO at the name of a
    // data file is left as it stands: nothing is written through it, in the folder or outside it.
    void dataFileIsNotWrittenThroughWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        // The kinds come from the helper, so one added there is tested here too.
        for (const QString &kind : ovxtest::plantedKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void dataFileIsNotWrittenThroughWhatIsNotAFile()
    {
        QFETCH(QString, kind);
        const QString dir = ovxtest::freshDir("update");
        const QString path = dir + "/msg1.txt";
        // The victim lies in a second folder, so that a link can lead out of the data folder.
        const QString victim = ovxtest::freshDir("other") + "/notes.txt";
        QVERIFY(ovxtest::plant(kind, path, victim));
        QVERIFY(!vercheck::write_data_file(path, "no messages"));
        QVERIFY(ovxtest::stillPlanted(kind, path, victim));
        // A refused write must leave no temporary or renamed file beside msg1.txt either.
        QCOMPARE(ovxtest::namesIn(dir), QStringList{"msg1.txt"});
    }
};

OVX_TEST_CLASS(TestVcFiles)
#include "tst_vcfiles.moc"
