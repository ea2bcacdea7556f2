// The automatic synchronisation with no window at all: it decides, copies and asks through a
// fake host and a recording port on real files in temporary folders; no widget is made and
// nothing reaches the asker.
#include "kavautosync.h"
#include "kavautosynchost.h"
#include "kavcloudfolders.h"
#include "ovxtest.h"
#include "recordinguserport.h"
#include "scriptedasker.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

const QDateTime Start(QDate(2016, 5, 4), QTime(10, 22, 33));

// The window's side without a window: the port records, the calls are listed.
class FakeHost : public KAVAutoSyncHost
{
public:
    ovx::UserPort &userPort() override { return port; }
    KAVDocument *document() override { return nullptr; }
    QString documentPath() const override { return QString(); }
    KAVExchangeHost *exchangeHost() override { return nullptr; }
    KAVCloudFolders *cloudFolders() override { return &clouds; }
    QString cloudFolder(bool) override { return folder; }
    bool stopCloudSync(bool askUser) override
    {
        calls << QStringLiteral("stop:%1").arg(askUser);
        return true;
    }
    void syncStateChanged(bool synchronised) override { calls << QStringLiteral("state:%1").arg(synchronised); }
    void syncListsChanged() override { calls << QStringLiteral("lists"); }
    bool syncCompleterTexts() override { return true; }
    bool createCloudCompleterFile() override { return true; }
    bool removeCloudCompleterFile() override { return true; }
    void importExchangeFileDialog(const QString &) override {}
    void askMasterDataExport(bool, bool) override {}
    void exportMasterData() override {}

    ovxtest::RecordingUserPort port;
    KAVCloudFolders clouds;
    QString folder;
    QStringList calls;
};

void writeFile(const QString &path, const QByteArray &content, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
    // Written out first, else the write at closing would set the time anew.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestAutoSyncWithoutWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        m_local = ovxtest::freshDir("local");
        m_cloud = ovxtest::freshDir("cloud");
    }

    // The run over the list finds a newer cloud copy of a diary unchanged here: under the
    // notice that the synchronisation runs, the cloud copy replaces the diary, which is kept as
    // its backup; nothing is asked.
    void newerCloudCopyIsTakenUnderTheNotice()
    {
        const QString diary = m_local + "/Bau.qk2";
        writeFile(diary, "local", Start);
        writeFile(m_cloud + "/Bau.qk2", "cloud", Start.addSecs(60));
        ovxtest::ScriptedAsker asker;
        FakeHost host;
        host.folder = m_cloud;
        KAVAutoSync sync(&host);
        sync.addSyncFile(diary, Start);

        sync.syncAllFiles();

        QCOMPARE(readFile(diary), QByteArray("cloud"));
        QCOMPARE(readFile(diary + ".bak"), QByteArray("local"));
        QCOMPARE(QFileInfo(diary).lastModified(), Start.addSecs(60));
        QCOMPARE(sync.lastSyncTime(diary), Start.addSecs(60));
        QCOMPARE(sync.syncFiles(), QStringList{diary});
        QCOMPARE(host.port.notices.size(), 1);
        QCOMPARE(host.port.notices.first().title, QString("Automatische Synchronisation"));
        QCOMPARE(host.port.notices.first().text, QString("Automatische Synchronisation läuft."));
        QCOMPARE(host.port.openNotices, 0);
        QVERIFY(host.port.asked.isEmpty());
        QVERIFY(asker.asked.isEmpty());
        QVERIFY(QApplication::allWidgets().isEmpty());
    }

    // Both sides changed since the last synchronisation: the conflict is told, the cloud copy
    // is kept beside the diary and the diary replaces it.
    void conflictIsToldAndTheCloudCopyKept()
    {
        const QString diary = m_local + "/Bau.qk2";
        writeFile(diary, "local", Start.addSecs(30));
        writeFile(m_cloud + "/Bau.qk2", "cloud", Start.addSecs(60));
        ovxtest::ScriptedAsker asker;
        FakeHost host;
        KAVAutoSync sync(&host);
        sync.addSyncFile(diary, Start);

        QCOMPARE(sync.syncOneFile(diary, m_cloud), KAVSyncResult::CopiedUp);

        QCOMPARE(host.port.asked.size(), 1);
        const ovx::Message told = host.port.asked.first();
        QCOMPARE(told.icon, ovx::BoxIcon::Critical);
        QCOMPARE(told.title, QString("Fehler Cloud Synchronisation"));
        QCOMPARE(told.buttons, ovx::BoxButtons(ovx::BoxButton::Ok));
        QVERIFY2(told.text.startsWith("Es ist ein Datei-Konflikt entstanden:\n\nSowohl die lokale Datei\n" + diary),
                 qPrintable(told.text));
        const QString backup = m_local + "/Bau.cloud_backup.qk2";
        QVERIFY2(told.text.endsWith(backup), qPrintable(told.text));
        QCOMPARE(readFile(backup), QByteArray("cloud"));
        QCOMPARE(readFile(m_cloud + "/Bau.qk2"), QByteArray("local"));
        QCOMPARE(readFile(diary), QByteArray("local"));
        QCOMPARE(sync.lastSyncTime(diary), Start.addSecs(30));
        QVERIFY(asker.asked.isEmpty());
        QVERIFY(QApplication::allWidgets().isEmpty());
    }

    // The diary is gone while its cloud copy is there: the question whether to delete the cloud
    // copy, whose answer is done; the diary then leaves the synchronisation.
    void missingDiaryAsksAboutTheCloudCopy_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cloudCopyKept");
        QTest::newRow("Cloud-Datei löschen") << 0 << false;
        QTest::newRow("Cloud-Datei behalten") << 1 << true;
    }
    void missingDiaryAsksAboutTheCloudCopy()
    {
        QFETCH(int, answer);
        QFETCH(bool, cloudCopyKept);
        const QString diary = m_local + "/Bau.qk2";
        writeFile(m_cloud + "/Bau.qk2", "cloud", Start);
        ovxtest::ScriptedAsker asker;
        FakeHost host;
        host.port.answerCustom(answer);
        KAVAutoSync sync(&host);
        sync.addSyncFile(diary, Start);

        const KAVSyncResult result = sync.syncOneFile(diary, m_cloud);

        QCOMPARE(result, KAVSyncResult::LocalFileMissing);
        QVERIFY(endsSynchronisation(result));
        QCOMPARE(host.port.asked.size(), 1);
        const ovx::Message asked = host.port.asked.first();
        QCOMPARE(asked.icon, ovx::BoxIcon::Warning);
        QCOMPARE(asked.title, QString("Automatische Synchronisation"));
        QVERIFY(asked.text.contains(diary));
        QCOMPARE(asked.buttons, ovx::BoxButtons(ovx::BoxButton::None));
        QCOMPARE(asked.customButtons, (QStringList{"Cloud-Datei löschen", "Cloud-Datei behalten"}));
        QCOMPARE(asked.customRoles, (QList<ovx::BoxRole>{ovx::BoxRole::Yes, ovx::BoxRole::No}));
        QCOMPARE(QFileInfo::exists(m_cloud + "/Bau.qk2"), cloudCopyKept);
        QVERIFY(!QFileInfo::exists(diary));
        QVERIFY(asker.asked.isEmpty());
        QVERIFY(QApplication::allWidgets().isEmpty());
    }

    // The cloud folder lacks the only synchronised diary: the run tells so and copies nothing.
    void diaryMissingInTheCloudFolderIsTold()
    {
        const QString diary = m_local + "/Bau.qk2";
        writeFile(diary, "local", Start);
        ovxtest::ScriptedAsker asker;
        FakeHost host;
        host.folder = m_cloud;
        host.clouds.setUserPort(&host.port);
        KAVAutoSync sync(&host);
        sync.addSyncFile(diary, Start);

        sync.syncAllFiles();

        QCOMPARE(host.port.asked.size(), 1);
        QCOMPARE(host.port.asked.first().icon, ovx::BoxIcon::Information);
        QCOMPARE(host.port.asked.first().title, QString("Automatische Synchronisation"));
        QVERIFY2(host.port.asked.first().text.startsWith(
                     "Die automatische Synchronisation ist für 1 Ostrand eingeschaltet.\nDiese Ostrand-Datei "
                     "existiert jedoch nicht in Ihrem Google Drive Ordner.\n"),
                 qPrintable(host.port.asked.first().text));
        QVERIFY(host.port.notices.isEmpty());
        QCOMPARE(readFile(diary), QByteArray("local"));
        QVERIFY(!QFileInfo::exists(m_cloud + "/Bau.qk2"));
        QCOMPARE(sync.syncFiles(), QStringList{diary});
        QVERIFY(asker.asked.isEmpty());
        QVERIFY(QApplication::allWidgets().isEmpty());
    }

private:
    QString m_local;
    QString m_cloud;
};

OVX_TEST_CLASS(TestAutoSyncWithoutWindow)
#include "tst_autosyncwithoutwindow.moc"
