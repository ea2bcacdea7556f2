/*
 * Checks where a file dialog starts and which folder it remembers, with one settings key per
 * purpose. Each test starts from cleared settings and no Documents folder, stores choices through
 * rememberFolder() or writes QSettings directly, and reads them back as a folder, a raw setting or
 * a start location. The lookup order pinned down here is the purpose's own key, then
 * currentDirectory, then an existing Documents folder, then home.
 */
#include "ovxfolderpurpose.h"
#include "ovxtest.h"

#include <QSettings>
#include <QStandardPaths>

using ovx::FolderPurpose;
// The data table in keys_data() carries the enum as a column, so it has to be known as a metatype.
// The macro belongs outside any namespace.
Q_DECLARE_METATYPE(FolderPurpose)

class TestFileDialogs : public QObject
{
    Q_OBJECT
private:
    static QString documents() { return QDir::homePath() + QStringLiteral("/Documents"); }

private slots:
    // Qt Test calls this before every test function and every data row, so no remembered folder
    // leaks into the next one. The tests that expect the home folder rely on Documents being gone.
    void init()
    {
        ovxtest::clearSettings();
        QDir(documents()).removeRecursively();
    }

    // The two key groups differ only in the case of the first letter, and DBOpenPath and
    // DBSavePath occur in both. Folders already stored under a key are no longer found if its
    // spelling changes.
    void keys_data()
    {
        QTest::addColumn<FolderPurpose>("purpose");
        QTest::addColumn<QString>("key");
        QTest::newRow("none") << FolderPurpose::None << QString();
        QTest::newRow("diary open") << FolderPurpose::DiaryOpen << "fileDialogPaths/DBOpenPath";
        QTest::newRow("diary save") << FolderPurpose::DiarySave << "fileDialogPaths/DBSavePath";
        QTest::newRow("document") << FolderPurpose::DocumentAdd << "fileDialogPaths/documentAddPath";
        QTest::newRow("import export") << FolderPurpose::ImportExport << "fileDialogPaths/importExportPath";
        QTest::newRow("image") << FolderPurpose::ImageAdd << "fileDialogPaths/imageAddPath";
        QTest::newRow("image folder") << FolderPurpose::ImageAddFolder << "fileDialogPaths/imageAddDirectoryPath";
        QTest::newRow("exchange file") << FolderPurpose::ReportExchangeFile
                                       << "fileDialogPaths/reportExchangeFilePath";
        QTest::newRow("project open") << FolderPurpose::ProjectOpen << "FileDialogPaths/DBOpenPath";
        QTest::newRow("project save") << FolderPurpose::ProjectSave << "FileDialogPaths/DBSavePath";
        QTest::newRow("project image") << FolderPurpose::ProjectImageAdd << "FileDialogPaths/ImageAddPath";
        QTest::newRow("plan") << FolderPurpose::PlanAdd << "FileDialogPaths/PlanAddPath";
        QTest::newRow("logo") << FolderPurpose::LogoAdd << "FileDialogPaths/LogoAddPath";
        QTest::newRow("pdf") << FolderPurpose::ProjectPdf << "FileDialogPaths/PDFPath";
    }
    void keys()
    {
        QFETCH(FolderPurpose, purpose);
        QFETCH(QString, key);
        QCOMPARE(ovx::folderPurposeKey(purpose), key);
    }

    void firstUseOpensTheDocumentsFolder()
    {
        QCOMPARE(ovx::rememberedFolder(FolderPurpose::DiaryOpen).absolutePath(), QDir::homePath());
        QCOMPARE(ovx::rememberedFolder(FolderPurpose::ProjectOpen).absolutePath(), QDir::homePath());
        QVERIFY(QDir().mkpath(documents()));
        // Confirms that Qt's own documents location is the path built by documents(); otherwise
        // the loop below would compare against the wrong folder.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents());
        // Walks the enum by number, so a purpose placed before None or after ProjectPdf would go
        // untested.
        for (int purpose = int(FolderPurpose::None); purpose <= int(FolderPurpose::ProjectPdf); ++purpose)
            QCOMPARE(ovx::rememberedFolder(FolderPurpose(purpose)).absolutePath(), documents());
    }

    void choicesAreRememberedPerPurpose()
    {
        const QString open = ovxtest::freshDir(QStringLiteral("oeffnen"));
        const QString save = ovxtest::freshDir(QStringLiteral("speichern"));
        // The file name is cut off before storing: oeffnen/Bau.qk2 is remembered as oeffnen. The
        // file itself is not created here.
        ovx::rememberFolder(FolderPurpose::DiaryOpen, open + QStringLiteral("/Bau.qk2"));
        ovx::rememberFolder(FolderPurpose::DiarySave, save + QStringLiteral("/Kopie.qk2"));
        QCOMPARE(ovx::rememberedFolder(FolderPurpose::DiaryOpen).absolutePath(), open);
        QCOMPARE(ovx::rememberedFolder(FolderPurpose::DiarySave).absolutePath(), save);
        QCOMPARE(QSettings().value(QStringLiteral("fileDialogPaths/DBOpenPath")).toString(), open);
        // Velmora's folder of the same name is its own.
        QCOMPARE(ovx::rememberedFolder(FolderPurpose::ProjectOpen).absolutePath(), QDir::homePath());
        ovx::rememberFolder(FolderPurpose::ProjectOpen, save + QStringLiteral("/Projekt.fxp"));
        // Needs case-sensitive settings keys, or this value would overwrite the diary's folder
        // checked next.
        QCOMPARE(QSettings().value(QStringLiteral("FileDialogPaths/DBOpenPath")).toString(), save);
        QCOMPARE(ovx::rememberedFolder(FolderPurpose::DiaryOpen).absolutePath(), open);

        // A chosen folder is stored itself.
        ovx::rememberFolder(FolderPurpose::ImageAddFolder, save, true);
        // With true as third argument the last path component is kept instead of being dropped as
        // a file name.
        QCOMPARE(QSettings().value(QStringLiteral("fileDialogPaths/imageAddDirectoryPath")).toString(), save);

        // A cancelled dialog stores nothing.
        ovx::rememberFolder(FolderPurpose::DiaryOpen, QString());
        QCOMPARE(ovx::rememberedFolder(FolderPurpose::DiaryOpen).absolutePath(), open);
    }

    void noPurposeRemembersNothing()
    {
        const FolderPurpose purpose = FolderPurpose::None;
        ovx::rememberFolder(purpose, ovxtest::freshDir() + QStringLiteral("/x.png"));
        QSettings settings;
        settings.beginGroup(QStringLiteral("fileDialogPaths"));
        QVERIFY(settings.childKeys().isEmpty());
        // The group must be closed first, or the next lookup would ask for
        // fileDialogPaths/currentDirectory.
        settings.endGroup();
        QVERIFY(!settings.contains(QStringLiteral("currentDirectory")));
        QCOMPARE(ovx::rememberedFolder(purpose).absolutePath(), QDir::homePath());
    }

    void currentDirectoryIsTheBase()
    {
        const QString base = ovxtest::freshDir(QStringLiteral("basis"));
        const QString open = ovxtest::freshDir(QStringLiteral("oeffnen"));
        QSettings().setValue(QStringLiteral("currentDirectory"), base);
        ovx::rememberFolder(FolderPurpose::DiaryOpen, open + QStringLiteral("/Bau.qk2"));
        // A purpose's own folder wins over currentDirectory; the purposes below have none stored
        // and fall back to it.
        QCOMPARE(ovx::rememberedFolder(FolderPurpose::DiaryOpen).absolutePath(), open);
        QCOMPARE(ovx::rememberedFolder(FolderPurpose::DiarySave).absolutePath(), base);
        QCOMPARE(ovx::rememberedFolder(FolderPurpose::None).absolutePath(), base);
        QCOMPARE(ovx::rememberedFolder(FolderPurpose::LogoAdd).absolutePath(), base);

        // An empty one is the working folder for Ostrand; Velmora passes over it.
        QSettings().setValue(QStringLiteral("currentDirectory"), QString());
        QCOMPARE(ovx::rememberedFolder(FolderPurpose::None).absolutePath(), QDir::currentPath());
        // Home rather than Documents, because init() removed that folder.
        QCOMPARE(ovx::rememberedFolder(FolderPurpose::LogoAdd).absolutePath(), QDir::homePath());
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
        ovx::rememberFolder(FolderPurpose::DiarySave, save + QStringLiteral("/x.qk2"));
        // The real folder is known only at run time, so the rows hold a placeholder:
        // <start>/Bau.qk2 becomes speichern/Bau.qk2 under the fresh path, while the absolute row
        // has nothing to replace.
        location.replace(QStringLiteral("<start>"), save);
        QCOMPARE(ovx::folderStartLocation(FolderPurpose::DiarySave, name), location);
    }
};

OVX_TEST_CLASS(TestFileDialogs)
#include "tst_filedialogs.moc"
