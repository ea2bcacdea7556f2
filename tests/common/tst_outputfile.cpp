// Output files written beside their target and renamed into place: the old file kept until the
// new one is complete and after any failure, the target's permissions kept, only a regular file
// replaced (a link, folder, FIFO or device at the name refused with its reason), and the
// temporary files of killed runs (unlocked) removed while those still written (locked) stay.
#include "filelock.h"
#include "fixtures.h"
#include "ovxoutputfile.h"
#include "ovxtest.h"
#include "plantedname.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {
// Every file of the folder, hidden ones too.
QStringList allFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
} // namespace

class TestOutputFile : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // Until the commit the old file is whole under its name and the new one lies beside it;
    // afterwards the new one has the name, the old file's permissions, and nothing is left.
    void oldFileStaysUntilCommit()
    {
        const QString dir = ovxtest::freshDir("commit");
        const QString target = dir + "/Liste.csv";
        QVERIFY(ovxtest::writeFile(target, "alt"));
        const QFileDevice::Permissions mode = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(target, mode | QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        ovx::OutputFile out(target);
        QVERIFY(out.open());
        QVERIFY(out.device()->write("neu und ganz") > 0);
        QVERIFY(out.device()->flush());
        QCOMPARE(ovxtest::readFile(target), QByteArray("alt"));
        const QStringList during = allFiles(dir);
        QCOMPARE(during.size(), 2);
        QCOMPARE(QFileInfo(out.temporaryPath()).absolutePath(), QFileInfo(target).absolutePath());
        QVERIFY(ovx::FileLock::isHeldElsewhere(out.temporaryPath()));
        QVERIFY(out.commit());
        QCOMPARE(ovxtest::readFile(target), QByteArray("neu und ganz"));
        QCOMPARE(allFiles(dir), QStringList{"Liste.csv"});
        QCOMPARE(QFile::permissions(target) & 0x0777, mode);
    }

    // A write given up, or one that cannot take the name, leaves the old file and no other.
    void failureKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("commit");
        QTest::newRow("given up") << false;
        QTest::newRow("name taken by a folder meanwhile") << true;
    }
    void failureKeepsTheOldFile()
    {
        QFETCH(bool, commit);
        const QString dir = ovxtest::freshDir("failure");
        const QString target = dir + (commit ? "/Ordner.pdf" : "/Bericht.pdf");
        if (!commit)
            QVERIFY(ovxtest::writeFile(target, "alt"));
        {
            ovx::OutputFile out(target);
            QVERIFY(out.open());
            QVERIFY(out.device()->write("halb") > 0);
            if (commit) {
                QVERIFY(QDir().mkpath(target + "/inhalt"));
                QVERIFY(!out.commit());
                QVERIFY(!out.errorString().isEmpty());
            }
        }
        if (commit)
            QVERIFY(QFileInfo(target + "/inhalt").isDir());
        else
            QCOMPARE(ovxtest::readFile(target), QByteArray("alt"));
        QCOMPARE(allFiles(dir), commit ? QStringList() : QStringList{"Bericht.pdf"});
    }

    // Only a regular file at the name is replaced: a link (to a file of someone else's, or to
    // nothing), a folder and a FIFO stay as they were, nothing is written through them, the
    // folder keeps no temporary file, and the reason names what stands there.
    void refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ovxtest::plantedKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        const QString dir = ovxtest::freshDir("planted");
        const QString target = dir + "/bild.jpg";
        const QString victim = ovxtest::freshDir("victim") + "/eigen.jpg";
        QVERIFY(ovxtest::plant(kind, target, victim));
        QString error;
        QVERIFY(!ovx::writeOutputFile(target, "neu", &error));
        QVERIFY2(error.startsWith(ovxtest::refusalWords(kind)), qPrintable(error));
        QVERIFY(ovxtest::stillPlanted(kind, target, victim));
        QCOMPARE(ovxtest::namesIn(dir), QStringList{"bild.jpg"});
    }

    // A device at the name is refused as well (one made by mknod, where the test may make one).
    void refusesADevice()
    {
        const QString dir = ovxtest::freshDir("device");
        const QString target = dir + "/liste.csv";
        if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no device can be made here");
        QString error;
        QVERIFY(!ovx::writeOutputFile(target, "neu", &error));
        QVERIFY2(error.contains("ein Gerät"), qPrintable(error));
        struct stat info;
        QVERIFY(::lstat(QFile::encodeName(target).constData(), &info) == 0 && S_ISCHR(info.st_mode));
        QCOMPARE(ovxtest::namesIn(dir), QStringList{"liste.csv"});
    }

    // What comes to stand at the name while the file is written is refused at the commit: the
    // link stays, its target untouched.
    void linkPlantedMeanwhileIsRefused()
    {
        const QString dir = ovxtest::freshDir("meanwhile");
        const QString target = dir + "/Bericht.pdf";
        const QString victim = ovxtest::freshDir("victim") + "/eigen.pdf";
        ovx::OutputFile out(target);
        QVERIFY(out.open());
        QVERIFY(out.device()->write("neu") > 0);
        QVERIFY(ovxtest::plant("link", target, victim));
        QVERIFY(!out.commit());
        QVERIFY2(out.errorString().startsWith(ovxtest::refusalWords("link")), qPrintable(out.errorString()));
        QVERIFY(ovxtest::stillPlanted("link", target, victim));
        QCOMPARE(ovxtest::namesIn(dir), QStringList{"Bericht.pdf"});
    }

    // A copy goes the same road: the copy whole under the name with its source's permission bits,
    // nothing written through what else stands there.
    void copies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("nothing") << QString();
        QTest::newRow("regular file") << "file";
        for (const QString &kind : ovxtest::plantedKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void copies()
    {
        QFETCH(QString, kind);
        const QString dir = ovxtest::freshDir("copies");
        const QString source = dir + "/Tagebuch.qk2";
        QVERIFY(ovxtest::writeFile(source, QByteArray(70000, 'd')));
        QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QString target = ovxtest::freshDir("copyTarget") + "/Export.qk2";
        const QString victim = ovxtest::freshDir("victim") + "/eigen.qk2";
        if (kind == "file")
            QVERIFY(ovxtest::writeFile(target, "alt"));
        else if (!kind.isEmpty())
            QVERIFY(ovxtest::plant(kind, target, victim));
        QString error;
        const bool copied = ovx::copyToOutputFile(source, target, &error);
        QCOMPARE(copied, kind.isEmpty() || kind == "file");
        if (copied) {
            QCOMPARE(ovxtest::readFile(target), QByteArray(70000, 'd'));
            QCOMPARE(QFile::permissions(target) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
        } else {
            QVERIFY(!error.isEmpty());
            QVERIFY(ovxtest::stillPlanted(kind, target, victim));
        }
        QCOMPARE(ovxtest::namesIn(QFileInfo(target).absolutePath()), QStringList{"Export.qk2"});
    }

    // A file added to in place (a word list, a script's appended file): a regular file is
    // appended to, a missing one made; a link, folder or FIFO there is refused with its reason.
    void openInPlace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("nothing") << QString();
        QTest::newRow("regular file") << "file";
        for (const QString &kind : ovxtest::plantedKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void openInPlace()
    {
        QFETCH(QString, kind);
        const QString dir = ovxtest::freshDir("inplace");
        const QString target = dir + "/woerter.dic";
        const QString victim = ovxtest::freshDir("victim") + "/eigen.dic";
        if (kind == "file")
            QVERIFY(ovxtest::writeFile(target, "Abnahme\n"));
        else if (!kind.isEmpty())
            QVERIFY(ovxtest::plant(kind, target, victim));
        QString reason;
        const std::unique_ptr<QFile> file =
            ovx::openOutputInPlace(target, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, &reason);
        const bool regular = kind.isEmpty() || kind == "file";
        QCOMPARE(bool(file), regular);
        if (!regular) {
            QVERIFY2(reason.startsWith(ovxtest::refusalWords(kind)), qPrintable(reason));
            QVERIFY(ovxtest::stillPlanted(kind, target, victim));
            return;
        }
        QVERIFY(file->write("Bauzaun\n") > 0);
        file->close();
        QCOMPARE(ovxtest::readFile(target), QByteArray(kind.isEmpty() ? "Bauzaun\n" : "Abnahme\nBauzaun\n"));
    }

    // A file placed while still open (a script's file, flushed and written on): the name holds
    // it from the first commit, later writes land in it, the last commit lets it go.
    void placedAndWrittenOn()
    {
        const QString dir = ovxtest::freshDir("placed");
        const QString target = dir + "/album.html";
        QVERIFY(ovxtest::writeFile(target, "alt"));
        {
            ovx::OutputFile out(target);
            QVERIFY(out.open());
            QVERIFY(out.device()->write("<html>") > 0);
            QVERIFY(out.commitAndKeepOpen());
            QCOMPARE(ovxtest::readFile(target), QByteArray("<html>"));
            QVERIFY(out.device()->write("</html>") > 0);
            QVERIFY(out.commitAndKeepOpen());
            QCOMPARE(ovxtest::readFile(target), QByteArray("<html></html>"));
            QVERIFY(out.device()->write("\n") > 0);
        }
        QCOMPARE(ovxtest::readFile(target), QByteArray("<html></html>\n"));
        QCOMPARE(allFiles(dir), QStringList{"album.html"});
    }

    // The first output into a folder removes what killed runs left there; a temporary file
    // another writer holds, and files of other names, stay.
    void leftoversOfKilledRunsGo()
    {
        const QString dir = ovxtest::freshDir("leftovers");
        const QStringList left{".alle.pdf.0a1b2c3d.ovxpart", ".Mängel.csv.ffffffff.ovxpart"};
        const QStringList kept{".held.pdf.12345678.ovxpart", "notiz.ovxpart", ".x.pdf.1234.ovxpart", "a.pdf.tmp"};
        for (const QString &name : left + kept)
            QVERIFY(ovxtest::writeFile(dir + "/" + name, "halb"));
        ovx::FileLock held;
        QCOMPARE(held.lock(dir + "/" + kept.first()), ovx::FileLock::Result::Locked);
        QString error;
        QVERIFY(ovx::writeOutputFile(dir + "/neu.pdf", "ganz", &error));
        QStringList expected = kept;
        expected << "neu.pdf";
        expected.sort();
        QCOMPARE(allFiles(dir), expected);
    }

    // The names proposed for a project's outputs: the project's name shortened until the whole
    // name fits a file name (255 bytes of UTF-8), the rest kept; a blank name left out with its
    // " - ". Each name is written as a file, as the save dialog's folder would take it.
    void projectFileNames_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("blankName");
        QTest::addColumn<QString>("name");
        const QString list = QStringLiteral("%1 - Mängelliste.pdf");
        const QString ascii = QStringLiteral("Erweiterung Schulzentrum Nord Bauabschnitt ").repeated(8).left(305);
        // 19 bytes of " - Mängelliste.pdf" leave 236 for the name: 236 letters, or 118 umlauts.
        QTest::newRow("short") << list << "Haus am See" << QStringList() << QString() << "Haus am See - Mängelliste.pdf";
        QTest::newRow("305 characters") << list << ascii << QStringList() << QString()
                                        << ascii.left(236) + " - Mängelliste.pdf";
        QTest::newRow("umlauts count twice") << list << QString(300, QChar(0xe4)) << QStringList() << QString()
                                             << QString(118, QChar(0xe4)) + " - Mängelliste.pdf";
        // A cut that ends in blanks ends at the word before them.
        QTest::newRow("cut in blanks") << list << QString(231, 'x') + "     " + QString(80, 'y') << QStringList()
                                       << QString() << QString(231, 'x') + " - Mängelliste.pdf";
        // A letter and its accent are one character: never parted.
        QTest::newRow("accents kept whole") << list << QString(235, 'a') + QStringLiteral("e\u0301e\u0301")
                                            << QStringList() << QString() << QString(235, 'a') + " - Mängelliste.pdf";
        QTest::newRow("three blanks") << list << "   " << QStringList() << QString() << "Mängelliste.pdf";
        QTest::newRow("empty") << list << "" << QStringList() << QString() << "Mängelliste.pdf";
        QTest::newRow("slash and blanks around") << list << "  Haus 3/4 " << QStringList() << QString()
                                                 << "Haus 3_4 - Mängelliste.pdf";
        QTest::newRow("parts") << "%1 - Berichte %2-%3.pdf"
                               << "Neubau" << QStringList{"003-X", "012-MB"} << QString()
                               << "Neubau - Berichte 003-X-012-MB.pdf";
        QTest::newRow("part holding a placeholder") << "%1 - Bericht %2.pdf"
                                                    << "Bau %2" << QStringList{"%1/7"} << QString()
                                                    << "Bau %2 - Bericht %1_7.pdf";
        QTest::newRow("blank project before a part") << "%1 - Bericht %2.pdf" << " " << QStringList{"001-MB"}
                                                  << QString() << "Bericht 001-MB.pdf";
        QTest::newRow("only the extension left") << "%1.pdf" << "  " << QStringList() << "Baustelle"
                                                 << "Baustelle.pdf";
        QTest::newRow("nothing left at all") << "%1.pdf" << "" << QStringList() << QString() << "";
    }
    void projectFileNames()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, project);
        QFETCH(QStringList, parts);
        QFETCH(QString, blankName);
        QFETCH(QString, name);
        const QString proposed = ovx::projectFileName(pattern, project, parts, blankName);
        QCOMPARE(proposed, name);
        QVERIFY(proposed.toUtf8().size() <= 255);
        if (proposed.isEmpty())
            return;
        const QString dir = ovxtest::freshDir(QStringLiteral("names"));
        QString error;
        QVERIFY2(ovx::writeOutputFile(dir + QLatin1Char('/') + proposed, "pdf", &error), qPrintable(error));
        QCOMPARE(allFiles(dir), QStringList{proposed});
    }
};
OVX_TEST_CLASS(TestOutputFile)

#include "tst_outputfile.moc"
