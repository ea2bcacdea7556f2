// The exchange commands of the real main window: the import of an exchange file from the File
// menu, from the command line, and the import of waiting files when a diary is opened.
#include "diaryfixture.h"
#include "exchangefixture.h"
#include "exchangetest.h"
#include "filechooser.h"
#include "fixtures.h"
#include "kavexchangesync.h"
#include "kavresources.h"
#include "kavstartup.h"
#include "kavuserinput.h"
#include "ovxtest.h"
#include "realwindow.h"
#include "scriptedasker.h"

#include <QAction>
#include <QDir>
#include <QFile>

using namespace exchangetest;
using shelltest::RealWindow;

namespace {
const QDateTime Creation(QDate(2016, 5, 4), QTime(10, 22, 33));

// A diary "diary.qk2" with its project row.
void prepareDiary(ovxtest::DiaryFixture &diary)
{
    diary.insert("kav", {{"id", 1}, {"name", "Haus"}, {"entrycounter", 0}});
}

QString writeExchangeFile(const QString &path, const QString &number)
{
    ExchangeFile file(path, "diary.qk2", Creation);
    file.addReport(7, number, QDate(2016, 5, 4), QTime(8, 0), "AB", QDateTime(QDate(2016, 5, 4), QTime(7, 0)));
    file.addPhoto(1, 7, 1, int(file.addImage()), 1);
    return path;
}

QStringList storedNumbers(const QString &diaryPath)
{
    return ovxtest::queryColumn(diaryPath, "SELECT number FROM entry ORDER BY id");
}

// A synchronisation that knows one diary as synchronised through a folder.
class FolderSync : public KAVExchangeSync
{
public:
    FolderSync()
        : KAVExchangeSync(nullptr)
    {
    }
    bool isSyncFile(const QString &path) const override { return path == diary; }
    QString cloudFolder(bool) override { return folder; }
    int syncOneFile(const QString &, const QString &) override { return 0; }
    int copyLocalFileToCloud(const QString &, const QString &) override { return 0; }

    QString diary;
    QString folder;
};
} // namespace

class TestExchangeCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
        setUserInputModified(false);
    }
    void cleanup() { ovx::setFileChooser({}); }

    void commandsNeedTheDocumentStore()
    {
        {
            RealWindow real;
            for (const char *name : {"actionExchangeReport", "actionExchangeReport_2"})
                QVERIFY2(real->form().action(QString::fromLatin1(name))->isEnabled(), name);
        }
        KAVMainWindow bare;
        QVERIFY(!bare.form().action("actionExchangeReport")->isEnabled());
    }

    void fileMenuImportsIntoTheOpenDiary()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString exchange = writeExchangeFile(folderOutsideTemp() + "/diary.2016-05-04T10-22-33.qkz", "007");
        ovxtest::ScriptedAsker asker;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), 0);
        asker.asked.clear();
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            return choice.caption == "Austausch-Datei wählen" ? exchange : QString();
        });
        asker.answerCustom(0, true);
        real->form().action("actionExchangeReport")->trigger();
        QCOMPARE(asker.titles(), QStringList{"Ergebnis der Synchronisation"});
        QVERIFY(!QFile::exists(exchange));
        QVERIFY(!userInputModified());
        real->closeDocument(false);
        QCOMPARE(storedNumbers(diary.path()), QStringList{"007"});
        QCOMPARE(ovxtest::queryColumn(diary.path(), "SELECT count(*) FROM image"), QStringList{"1"});
    }

    void savedLaterDeletesAfterTheSave()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString exchange = writeExchangeFile(folderOutsideTemp() + "/diary.2016-05-04T10-22-33.qkz", "007");
        ovxtest::ScriptedAsker asker;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), 0);
        ovx::setFileChooser([&](const ovx::FileChoice &) { return exchange; });
        asker.answerCustom(1, true);
        real->form().action("actionExchangeReport_2")->trigger();
        QVERIFY(userInputModified());
        QVERIFY(QFile::exists(exchange));
        QCOMPARE(real->saveDocument(false, true), 0);
        QVERIFY(!QFile::exists(exchange));
    }

    void closedUnsavedKeepsTheFile()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        ovxtest::DiaryFixture other(QStringLiteral("other"));
        prepareDiary(other);
        const QString exchange = writeExchangeFile(folderOutsideTemp() + "/diary.2016-05-04T10-22-33.qkz", "007");
        ovxtest::ScriptedAsker asker;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), 0);
        ovx::setFileChooser([&](const ovx::FileChoice &) { return exchange; });
        asker.answerCustom(1, true);
        real->importExchangeFileDialog(QString());
        asker.answer(QMessageBox::Discard);
        QVERIFY(real->closeDocument(true));
        // Saving another diary later deletes nothing: the reports of the file were not saved.
        QCOMPARE(real->openDocument(other.path(), false, true), 0);
        QCOMPARE(real->saveDocument(false, true), 0);
        QVERIFY(QFile::exists(exchange));
        QCOMPARE(storedNumbers(diary.path()), QStringList());
    }

    void commandLineFileFindsItsDiary()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString exchange = writeExchangeFile(ovxtest::freshDir() + "/diary.2016-05-04T10-22-33.qkz", "008");
        ovxtest::ScriptedAsker asker;
        RealWindow real;
        QStringList captions;
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            captions << choice.caption;
            return diary.path();
        });
        asker.answerCustom(0, false);
        asker.asked.clear();
        real->openStartDocument(kavTakeStartDocument({"kavdesk", exchange}));
        QCOMPARE(captions, QStringList{"Ostrand-Datei wählen"});
        QCOMPARE(real->documentPath(), diary.path());
        QVERIFY(QFile::exists(exchange));
        real->closeDocument(false);
        QCOMPARE(storedNumbers(diary.path()), QStringList{"008"});
    }

    void invalidFileIsRefused()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString other = diary.dir() + "/other.qkz";
        QVERIFY(ovxtest::createSqliteFile(other, {"CREATE TABLE plan (id INTEGER)"}));
        ovxtest::ScriptedAsker asker;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), 0);
        asker.asked.clear();
        real->importExchangeFileDialog(other);
        QCOMPARE(asker.texts(), QStringList{QString("Die Datei %1 kann nicht importiert werden, da sie keine gültige "
                                                    "Austauschdatei ist.")
                                                .arg(other)});
        QCOMPARE(real->documentPath(), diary.path());
    }

    void waitingFilesImportedAtOpening()
    {
        ovxtest::DiaryFixture diary;
        prepareDiary(diary);
        const QString folder = ovxtest::freshDir();
        writeExchangeFile(folder + "/diary.2016-05-04T10-22-33.qkz", "009");
        auto *sync = new FolderSync;
        sync->diary = diary.path();
        sync->folder = folder;
        ovxtest::ScriptedAsker asker;
        RealWindow real([sync](KAVShellHooks &hooks) { hooks.cloudSync = [sync]() { return sync; }; });
        sync->setWindow(real.window.get());
        QCOMPARE(real->openDocument(diary.path(), false, true), 0);
        QVERIFY(asker.titles().contains("Ergebnis der Synchronisation"));
        // Saved at once, then the file went.
        QCOMPARE(ovxtest::filesIn(folder), QStringList());
        QVERIFY(!userInputModified());
        real->closeDocument(false);
        QCOMPARE(storedNumbers(diary.path()), QStringList{"009"});
    }
};

OVX_TEST_CLASS(TestExchangeCommands)
#include "tst_exchangecommands.moc"
