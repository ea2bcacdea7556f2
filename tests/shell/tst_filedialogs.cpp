#include "kavfiledialogs.h"
#include "ovxtest.h"

#include <QSettings>
#include <QStandardPaths>

class TestFileDialogs : public QObject
{
    Q_OBJECT
private:
    static QString documents() { return QDir::homePath() + QStringLiteral("/Documents"); }

private slots:
    void init()
    {
        ovxtest::clearSettings();
        QDir(documents()).removeRecursively();
    }

    void keys_data()
    {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<QString>("key");
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("1") << 1 << "DBOpenPath";
        QTest::newRow("2") << 2 << "DBSavePath";
        QTest::newRow("3") << 3 << "documentAddPath";
        QTest::newRow("4") << 4 << "importExportPath";
        QTest::newRow("5") << 5 << "imageAddPath";
        QTest::newRow("6") << 6 << "imageAddDirectoryPath";
        QTest::newRow("7") << 7 << "reportExchangeFilePath";
        QTest::newRow("8") << 8 << QString();
    }
    void keys()
    {
        QFETCH(int, purpose);
        QFETCH(QString, key);
        QCOMPARE(fileDialogPurposeKey(purpose), key);
    }

    void firstUseOpensTheDocumentsFolder()
    {
        QCOMPARE(fileDialogStartFolder(FileDialogDBOpen).absolutePath(), QDir::homePath());
        QVERIFY(QDir().mkpath(documents()));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents());
        for (int purpose = 0; purpose <= 8; ++purpose)
            QCOMPARE(fileDialogStartFolder(purpose).absolutePath(), documents());
    }

    void choicesAreRememberedPerPurpose()
    {
        const QString open = ovxtest::freshDir(QStringLiteral("oeffnen"));
        const QString save = ovxtest::freshDir(QStringLiteral("speichern"));
        fileDialogRememberFolder(open + QStringLiteral("/Bau.qk2"), FileDialogDBOpen, false);
        fileDialogRememberFolder(save + QStringLiteral("/Kopie.qk2"), FileDialogDBSave, false);
        QCOMPARE(fileDialogStartFolder(FileDialogDBOpen).absolutePath(), open);
        QCOMPARE(fileDialogStartFolder(FileDialogDBSave).absolutePath(), save);
        QCOMPARE(QSettings().value(QStringLiteral("fileDialogPaths/DBOpenPath")).toString(), open);

        // A chosen folder is stored itself.
        fileDialogRememberFolder(save, FileDialogImageAddDirectory, true);
        QCOMPARE(QSettings().value(QStringLiteral("fileDialogPaths/imageAddDirectoryPath")).toString(), save);

        // A cancelled dialog stores nothing.
        fileDialogRememberFolder(QString(), FileDialogDBOpen, false);
        QCOMPARE(fileDialogStartFolder(FileDialogDBOpen).absolutePath(), open);
    }

    void purposesWithoutKeyRememberNothing_data()
    {
        QTest::addColumn<int>("purpose");
        QTest::newRow("0") << 0;
        QTest::newRow("8") << 8;
        QTest::newRow("-1") << -1;
    }
    void purposesWithoutKeyRememberNothing()
    {
        QFETCH(int, purpose);
        fileDialogRememberFolder(ovxtest::freshDir() + QStringLiteral("/x.png"), purpose, false);
        QSettings settings;
        settings.beginGroup(QStringLiteral("fileDialogPaths"));
        QVERIFY(settings.childKeys().isEmpty());
        settings.endGroup();
        QVERIFY(!settings.contains(QStringLiteral("currentDirectory")));
        QCOMPARE(fileDialogStartFolder(purpose).absolutePath(), QDir::homePath());
    }

    void currentDirectoryIsTheBase()
    {
        const QString base = ovxtest::freshDir(QStringLiteral("basis"));
        const QString open = ovxtest::freshDir(QStringLiteral("oeffnen"));
        QSettings().setValue(QStringLiteral("currentDirectory"), base);
        fileDialogRememberFolder(open + QStringLiteral("/Bau.qk2"), FileDialogDBOpen, false);
        QCOMPARE(fileDialogStartFolder(FileDialogDBOpen).absolutePath(), open);
        QCOMPARE(fileDialogStartFolder(FileDialogDBSave).absolutePath(), base);
        QCOMPARE(fileDialogStartFolder(0).absolutePath(), base);

        QSettings().setValue(QStringLiteral("currentDirectory"), QString());
        QCOMPARE(fileDialogStartFolder(0).absolutePath(), QDir::currentPath());
    }

    void startLocation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("location");
        QTest::newRow("no name") << QString() << "<start>";
        QTest::newRow("a relative name inside the start folder") << "Bau.qk2" << "<start>/Bau.qk2";
        QTest::newRow("an absolute name as it is") << "/anderswo/Bau.qk2" << "/anderswo/Bau.qk2";
    }
    void startLocation()
    {
        QFETCH(QString, name);
        QFETCH(QString, location);
        const QString save = ovxtest::freshDir(QStringLiteral("speichern"));
        fileDialogRememberFolder(save + QStringLiteral("/x.qk2"), FileDialogDBSave, false);
        location.replace(QStringLiteral("<start>"), save);
        QCOMPARE(fileDialogStartLocation(FileDialogDBSave, name), location);
    }
};

OVX_TEST_CLASS(TestFileDialogs)
#include "tst_filedialogs.moc"
