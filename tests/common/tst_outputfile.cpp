// Output files written beside their target and renamed into place: the old file kept until the
// new one is complete and after any failure, the target's permissions and links kept, and the
// temporary files of killed runs (unlocked) removed while those still written (locked) stay.
#include "filelock.h"
#include "fixtures.h"
#include "ovxoutputfile.h"
#include "ovxtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
        QTest::newRow("name taken by a folder") << true;
    }
    void failureKeepsTheOldFile()
    {
        QFETCH(bool, commit);
        const QString dir = ovxtest::freshDir("failure");
        const QString target = dir + (commit ? "/Ordner.pdf" : "/Bericht.pdf");
        if (commit)
            QVERIFY(QDir().mkpath(target + "/inhalt"));
        else
            QVERIFY(ovxtest::writeFile(target, "alt"));
        {
            ovx::OutputFile out(target);
            QVERIFY(out.open());
            QVERIFY(out.device()->write("halb") > 0);
            if (commit) {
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

    // A link keeps pointing at the file, which gets the new content.
    void linkKeepsItsTarget()
    {
        const QString dir = ovxtest::freshDir("link");
        QVERIFY(QDir().mkpath(dir + "/echt"));
        QVERIFY(ovxtest::writeFile(dir + "/echt/bild.jpg", "alt"));
        QVERIFY(QFile::link(dir + "/echt/bild.jpg", dir + "/bild.jpg"));
        QString error;
        QVERIFY(ovx::writeOutputFile(dir + "/bild.jpg", "neu", &error));
        QVERIFY(QFileInfo(dir + "/bild.jpg").isSymLink());
        QCOMPARE(ovxtest::readFile(dir + "/echt/bild.jpg"), QByteArray("neu"));
        QCOMPARE(allFiles(dir + "/echt"), QStringList{"bild.jpg"});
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
