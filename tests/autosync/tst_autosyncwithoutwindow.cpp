// The automatic synchronisation with no window at all: it decides, copies and asks through a
// fake host and a recording port on real files in temporary folders; no widget is made and
// nothing reaches the recorded boxes.
#include "debuglines.h"
#include "kavautosync.h"
#include "kavsyncswitchhost.h"
#include "kavcloudfolders.h"
#include "kavdocument.h"
#include "kavsyncswitch.h"
#include "ovxtest.h"
#include "recordinguserport.h"
#include "recordedboxes.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

const QDateTime Start(QDate(2016, 5, 4), QTime(10, 22, 33));

// The window's side without a window: the port records, the calls are listed.
class FakeHost : public KAVSyncSwitchHost
{
public:
    ovx::UserPort &userPort() override { return port; }
    // A document object that holds the diary's changed state; the diary itself is the file.
    KAVDocument *document() override { return &doc; }
    QString documentPath() const override { return open ? diary : QString(); }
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

    // The open diary is the file at diary; its saves, opens and closes are listed.
    bool diaryOpen() override { return open; }
    bool isSampleDiary() override { return sample; }
    bool isNewDiary() override { return diary.isEmpty(); }
    bool isEarlierVersion() override { return false; }
    void setEarlierVersion(bool) override {}
    bool submitEdits() override { return true; }
    ovx::SaveResult saveDiary(const QString &path) override
    {
        calls << QStringLiteral("save:%1").arg(path);
        if (!path.isEmpty())
            diary = path;
        if (saveResult == ovx::SaveResult::Saved)
            doc.changes().clear();
        return saveResult;
    }
    bool openDiary(const QString &path, bool *) override
    {
        calls << QStringLiteral("open:%1").arg(path);
        diary = path;
        open = true;
        return true;
    }
    bool closeDiary() override
    {
        calls << QStringLiteral("close");
        open = false;
        return true;
    }
    void diaryStateChanged() override {}
    void diaryImported(bool) override { calls << QStringLiteral("imported"); }
    ovx::SaveResult saveDocument() override { return saveDiary(QString()); }
    void addRecentFile(const QString &path) override { calls << QStringLiteral("recent:%1").arg(path); }
    QString chooseSaveFile(const QString &, const QString &, const QString &) override { return saveAs; }
    QString chooseFolder(const QString &) override { return folders.isEmpty() ? QString() : folders.takeFirst(); }

    ovxtest::RecordingUserPort port;
    KAVDocument doc{port};
    KAVCloudFolders clouds{port};
    QString folder;
    QStringList calls;
    // The calls but the list's and the state's.
    QStringList windowCalls() const
    {
        QStringList result;
        for (const QString &call : calls)
            if (!call.startsWith("state:") && call != "lists")
                result << call;
        return result;
    }
    QString diary;
    bool open = true;
    bool sample = false;
    ovx::SaveResult saveResult = ovx::SaveResult::Saved;
    QString saveAs;
    // The folders the chooser answers, in turn; empty: cancelled.
    QStringList folders;
};

// The titles of the boxes the port was asked, in order.
QStringList titles(const ovxtest::RecordingUserPort &port)
{
    QStringList result;
    for (const ovx::Message &m : port.asked)
        result << m.title;
    return result;
}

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
        ovxtest::RecordedBoxes recorded;
        FakeHost host;
        host.folder = m_cloud;
        KAVAutoSync sync(host);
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
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(QApplication::allWidgets().isEmpty());
    }

    // Synchronising writes nothing to standard output or error: no line is logged while the
    // list is run, a newer cloud copy taken, the time of the run read and the list written.
    void synchronisingPrintsNothing()
    {
        const QString diary = m_local + "/Bau.qk2";
        writeFile(diary, "local", Start);
        writeFile(m_cloud + "/Bau.qk2", "cloud", Start.addSecs(60));
        ovxtest::RecordedBoxes recorded;
        FakeHost host;
        host.folder = m_cloud;
        const ovxtest::AllOutput output;
        {
            KAVAutoSync sync(host);
            sync.addSyncFile(diary, Start);
            sync.syncAllFiles();
            QCOMPARE(sync.lastSyncTime(diary), Start.addSecs(60));
            sync.saveSyncList();
        }
        KAVAutoSync again(host);
        QCOMPARE(again.lastSyncTime(diary), Start.addSecs(60));
        QCOMPARE(ovxtest::AllOutput::lines(), QStringList());
    }

    // Both sides changed since the last synchronisation: the conflict is told, the cloud copy
    // is kept beside the diary and the diary replaces it.
    void conflictIsToldAndTheCloudCopyKept()
    {
        const QString diary = m_local + "/Bau.qk2";
        writeFile(diary, "local", Start.addSecs(30));
        writeFile(m_cloud + "/Bau.qk2", "cloud", Start.addSecs(60));
        ovxtest::RecordedBoxes recorded;
        FakeHost host;
        KAVAutoSync sync(host);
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
        QVERIFY(recorded.asked.isEmpty());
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
        ovxtest::RecordedBoxes recorded;
        FakeHost host;
        host.port.answerCustom(answer);
        KAVAutoSync sync(host);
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
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(QApplication::allWidgets().isEmpty());
    }

    // The cloud folder lacks the only synchronised diary: the run tells so and copies nothing.
    void diaryMissingInTheCloudFolderIsTold()
    {
        const QString diary = m_local + "/Bau.qk2";
        writeFile(diary, "local", Start);
        ovxtest::RecordedBoxes recorded;
        FakeHost host;
        host.folder = m_cloud;
        KAVAutoSync sync(host);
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
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(QApplication::allWidgets().isEmpty());
    }

    // Switching on: after the explanation is confirmed the diary is copied into the cloud folder
    // with its time, listed with that time, an old master-data file of the cloud is removed and
    // the upload is told; the window is left to show its synchronisation button.
    void switchingOnCopiesTheDiaryIntoTheCloud()
    {
        const QString diary = m_local + "/Bau.qk2";
        writeFile(diary, "local", Start);
        writeFile(m_cloud + "/Bau.qkm", "old master data", Start);
        ovxtest::RecordedBoxes recorded;
        FakeHost host;
        host.folder = m_cloud;
        host.diary = diary;
        host.port.answer(ovx::BoxButton::Ok);
        KAVAutoSync sync(host);

        QVERIFY(KAVSyncSwitch(sync, host).start(false));

        QCOMPARE(readFile(m_cloud + "/Bau.qk2"), QByteArray("local"));
        QCOMPARE(QFileInfo(m_cloud + "/Bau.qk2").lastModified(), Start);
        QVERIFY(!QFileInfo::exists(m_cloud + "/Bau.qkm"));
        QCOMPARE(sync.syncFiles(), QStringList{diary});
        QCOMPARE(sync.lastSyncTime(diary), Start);
        QCOMPARE(host.port.asked.size(), 2);
        const ovx::Message first = host.port.asked.first();
        QCOMPARE(first.icon, ovx::BoxIcon::Information);
        QCOMPARE(first.title, QString("Automatische Synchronisation"));
        QVERIFY2(first.text.startsWith("Mit der Synchronisation über eine Cloud"), qPrintable(first.text));
        QCOMPARE(first.buttons, ovx::BoxButtons(ovx::BoxButton::Ok) | ovx::BoxButton::Cancel);
        QCOMPARE(first.escapeButton, ovx::BoxButton::Cancel);
        QVERIFY(host.port.asked.last().text.startsWith(
            "Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.\nAnschließend"));
        QVERIFY(host.windowCalls().isEmpty());
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(QApplication::allWidgets().isEmpty());
    }

    // Switching on is refused for the sample diary, stops at Cancel of the explanation and when no cloud folder is known; nothing is copied or listed.
    void switchingOnIsRefused_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("told");
        QTest::newRow("sample") << "sample" << "Die automatische Synchronisation ist für das Musterprojekt nicht möglich.";
        QTest::newRow("cancelled") << "cancelled" << "Mit der Synchronisation über eine Cloud";
        QTest::newRow("no cloud folder") << "no cloud" << "Mit der Synchronisation über eine Cloud";
    }
    void switchingOnIsRefused()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, told);
        const QString diary = m_local + "/Bau.qk2";
        writeFile(diary, "local", Start);
        FakeHost host;
        host.folder = refusal == "no cloud" ? QString() : m_cloud;
        host.diary = diary;
        host.sample = refusal == "sample";
        host.port.answer(refusal == "cancelled" ? ovx::BoxButton::Cancel : ovx::BoxButton::Ok);
        KAVAutoSync sync(host);

        QVERIFY(!KAVSyncSwitch(sync, host).start(false));

        QVERIFY(!host.port.asked.isEmpty());
        QVERIFY2(host.port.asked.first().text.startsWith(told), qPrintable(host.port.asked.first().text));
        QCOMPARE(host.port.asked.size(), 1);
        QVERIFY(!QFileInfo::exists(m_cloud + "/Bau.qk2"));
        QVERIFY(sync.syncFiles().isEmpty());
        QVERIFY(host.windowCalls().isEmpty());
    }

    // Unsaved changes are saved before the copy; Cancel of that question stops the switching on
    // with the changes still marked unsaved.
    void switchingOnSavesChangesFirst_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("Speichern") << true;
        QTest::newRow("Abbrechen") << false;
    }
    void switchingOnSavesChangesFirst()
    {
        QFETCH(bool, save);
        const QString diary = m_local + "/Bau.qk2";
        writeFile(diary, "local", Start);
        FakeHost host;
        host.folder = m_cloud;
        host.diary = diary;
        host.doc.changes().mark();
        host.port.answer(save ? ovx::BoxButton::Save : ovx::BoxButton::Cancel);
        KAVAutoSync sync(host);

        QCOMPARE(KAVSyncSwitch(sync, host).start(true), save);

        QCOMPARE(host.port.asked.first().title, QString("Dokument geändert"));
        QCOMPARE(host.port.asked.first().buttons, ovx::BoxButtons(ovx::BoxButton::Save) | ovx::BoxButton::Cancel);
        QCOMPARE(host.doc.changes().isChanged(), !save);
        QCOMPARE(host.windowCalls().contains("save:"), save);
        QCOMPARE(QFileInfo::exists(m_cloud + "/Bau.qk2"), save);
        QCOMPARE(sync.isSyncFile(diary), save);
        // Quiet: neither the explanation nor the upload notice.
        QCOMPARE(host.port.asked.size(), 1);
    }

    // A cloud copy already there: kept beside the diary when the local diary wins (and the diary
    // copied up), or taken over the diary, which is closed, kept as its backup and opened anew.
    void switchingOnSettlesAnExistingCloudCopy_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("diaryAfter");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("Lokales Dokument behalten") << 0 << QByteArray("local") << QStringList();
        QTest::newRow("Cloud-Version behalten") << 1 << QByteArray("cloud")
                                                << QStringList{"close", "open:DIARY"};
    }
    void switchingOnSettlesAnExistingCloudCopy()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, diaryAfter);
        QFETCH(QStringList, calls);
        const QString diary = m_local + "/Bau.qk2";
        writeFile(diary, "local", Start);
        writeFile(m_cloud + "/Bau.qk2", "cloud", Start.addSecs(60));
        FakeHost host;
        host.folder = m_cloud;
        host.diary = diary;
        host.port.answerCustom(answer);
        KAVAutoSync sync(host);

        QVERIFY(KAVSyncSwitch(sync, host).start(true));

        const ovx::Message asked = host.port.asked.first();
        QCOMPARE(asked.icon, ovx::BoxIcon::Critical);
        QCOMPARE(asked.title, QString("Cloud Fehler"));
        QVERIFY2(asked.text.startsWith("Es existiert bereits ein Dokument Bau.qk2 im Cloud Ordner."),
                 qPrintable(asked.text));
        QCOMPARE(asked.customButtons,
                 (QStringList{"Lokales Dokument behalten", "Cloud-Version behalten", "Abbrechen"}));
        QCOMPARE(readFile(diary), diaryAfter);
        QCOMPARE(readFile(m_cloud + "/Bau.qk2"), diaryAfter);
        if (answer == 0)
            QCOMPARE(readFile(m_local + "/Bau.cloud_backup.qk2"), QByteArray("cloud"));
        else
            QCOMPARE(readFile(diary + ".bak"), QByteArray("local"));
        calls.replaceInStrings("DIARY", diary);
        QCOMPARE(host.windowCalls(), calls);
        QCOMPARE(sync.syncFiles(), QStringList{diary});
    }

    // Another listed diary of the same name keeps its cloud copy: the switching on is refused.
    void switchingOnRefusesASecondDiaryOfTheSameName()
    {
        const QString other = ovxtest::freshDir("other") + "/Bau.qk2";
        const QString diary = m_local + "/Bau.qk2";
        writeFile(diary, "local", Start);
        writeFile(m_cloud + "/Bau.qk2", "cloud", Start);
        FakeHost host;
        host.folder = m_cloud;
        host.diary = diary;
        KAVAutoSync sync(host);
        sync.addSyncFile(other, Start);

        QVERIFY(!KAVSyncSwitch(sync, host).start(true));

        QCOMPARE(host.port.asked.size(), 1);
        QCOMPARE(host.port.asked.first().icon, ovx::BoxIcon::Critical);
        QVERIFY(host.port.asked.first().text.contains(other));
        QCOMPARE(readFile(m_cloud + "/Bau.qk2"), QByteArray("cloud"));
        QCOMPARE(sync.syncFiles(), QStringList{other});
    }

    // Switching off an unchanged diary after the question: its cloud copy and master-data file
    // go, the list forgets it, the end is told and the button hides. Cancel changes nothing.
    void switchingOffRemovesTheCloudCopy_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("OK") << true;
        QTest::newRow("Abbrechen") << false;
    }
    void switchingOffRemovesTheCloudCopy()
    {
        QFETCH(bool, confirmed);
        const QString diary = m_local + "/Bau.qk2";
        writeFile(diary, "local", Start);
        writeFile(m_cloud + "/Bau.qk2", "local", Start);
        writeFile(m_cloud + "/Bau.qkm", "master data", Start);
        FakeHost host;
        host.folder = m_cloud;
        host.diary = diary;
        host.port.answer(confirmed ? ovx::BoxButton::Ok : ovx::BoxButton::Cancel);
        KAVAutoSync sync(host);
        sync.addSyncFile(diary, Start);

        QCOMPARE(KAVSyncSwitch(sync, host).stop(true), confirmed);

        QCOMPARE(host.port.asked.first().escapeButton, ovx::BoxButton::Cancel);
        QVERIFY(host.port.asked.first().text.startsWith("Mit dem Ausschalten der automatischen Synchronisation"));
        QCOMPARE(QFileInfo::exists(m_cloud + "/Bau.qk2"), !confirmed);
        QCOMPARE(QFileInfo::exists(m_cloud + "/Bau.qkm"), !confirmed);
        QCOMPARE(sync.isSyncFile(diary), !confirmed);
        QCOMPARE(readFile(diary), QByteArray("local"));
        if (confirmed) {
            QCOMPARE(host.port.asked.size(), 2);
            QVERIFY(host.port.asked.last().text.startsWith(
                "Die automatische Synchronisation wurde ausgeschaltet."));
            QVERIFY(host.windowCalls().isEmpty());
        } else {
            QCOMPARE(host.port.asked.size(), 1);
            QVERIFY(host.windowCalls().isEmpty());
        }
    }

    // Switching off with a newer cloud copy while the diary has unsaved changes: the conflict is
    // asked. Discarding the changes here takes the cloud copy (the diary is closed, replaced and
    // opened anew); discarding the device's keeps the cloud copy as a backup; Cancel stops.
    void switchingOffSettlesChangesOnBothSides_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("off");
        QTest::addColumn<QByteArray>("diaryAfter");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("aktuelle Änderungen verwerfen")
            << 0 << true << QByteArray("cloud") << QStringList{"close", "open:DIARY"};
        QTest::newRow("Änderungen des Mobilgeräts verwerfen")
            << 1 << true << QByteArray("local") << QStringList();
        QTest::newRow("Abbrechen") << 2 << false << QByteArray("local") << QStringList();
    }
    void switchingOffSettlesChangesOnBothSides()
    {
        QFETCH(int, answer);
        QFETCH(bool, off);
        QFETCH(QByteArray, diaryAfter);
        QFETCH(QStringList, calls);
        const QString diary = m_local + "/Bau.qk2";
        writeFile(diary, "local", Start);
        writeFile(m_cloud + "/Bau.qk2", "cloud", Start.addSecs(60));
        FakeHost host;
        host.folder = m_cloud;
        host.diary = diary;
        host.doc.changes().mark();
        host.port.answerCustom(answer);
        // The cloud copy kept as a backup is told; the changes are saved later.
        host.port.answer(ovx::BoxButton::Ok);
        host.port.answerCustom(1);
        KAVAutoSync sync(host);
        sync.addSyncFile(diary, Start);

        QCOMPARE(KAVSyncSwitch(sync, host).stop(false), off);

        const ovx::Message conflict = host.port.asked.first();
        QCOMPARE(conflict.title, QString("Cloud Konflikt"));
        QCOMPARE(conflict.customButtons, (QStringList{"aktuelle Änderungen verwerfen",
                                                      "Änderungen des Mobilgeräts verwerfen", "Abbrechen"}));
        QCOMPARE(readFile(diary), diaryAfter);
        calls.replaceInStrings("DIARY", diary);
        QCOMPARE(host.windowCalls(), calls);
        QCOMPARE(sync.isSyncFile(diary), !off);
        QCOMPARE(QFileInfo::exists(m_cloud + "/Bau.qk2"), !off);
        if (answer == 1) {
            QCOMPARE(readFile(m_local + "/Bau.cloud_backup.qk2"), QByteArray("cloud"));
            QCOMPARE(host.port.asked.at(2).title, QString("Dokument geändert"));
        }
    }

    // Exchange files still waiting in the cloud folder when switching off: deleted after the
    // second question.
    void switchingOffDeletesWaitingExchangeFiles()
    {
        const QString diary = m_local + "/Bau.qk2";
        const QString exchange = m_cloud + "/Bau.2016-05-04T10-22-33.qkz";
        writeFile(diary, "local", Start);
        writeFile(m_cloud + "/Bau.qk2", "local", Start);
        writeFile(exchange, "reports", Start);
        FakeHost host;
        host.folder = m_cloud;
        host.diary = diary;
        host.port.answerCustom(1);
        host.port.answer(ovx::BoxButton::Yes);
        KAVAutoSync sync(host);
        sync.addSyncFile(diary, Start);

        QVERIFY(KAVSyncSwitch(sync, host).stop(false));

        QCOMPARE(host.port.asked.size(), 2);
        QCOMPARE(host.port.asked.first().customButtons,
                 (QStringList{"Austauschdatei importieren", "Austauschdatei löschen", "Abbrechen"}));
        QCOMPARE(host.port.asked.last().text,
                 QString("Soll die Austauschdatei wirklich aus dem Cloud-Ordner gelöscht werden?\n"));
        QVERIFY(!QFileInfo::exists(exchange));
        QVERIFY(!sync.isSyncFile(diary));
    }

    // The first import: a folder inside the cloud is refused and another asked for; the cloud
    // copy is copied with its time into the chosen folder, listed, and named for the window to open when wanted.
    void firstImportCopiesIntoALocalFolder()
    {
        const QString cloudCopy = m_cloud + "/Bau.qk2";
        writeFile(cloudCopy, "cloud", Start);
        FakeHost host;
        host.folder = m_cloud;
        host.open = false;
        host.folders = QStringList{m_cloud, m_local};
        host.port.answer(ovx::BoxButton::Ok); // go on
        host.port.answer(ovx::BoxButton::Ok); // choose the folder next
        host.port.answer(ovx::BoxButton::Ok); // a folder outside the cloud, please
        host.port.answer(ovx::BoxButton::Yes); // open it
        KAVAutoSync sync(host);

        const QString diary = m_local + "/Bau.qk2";
        QCOMPARE(KAVSyncSwitch(sync, host).firstImport(cloudCopy), diary);

        QCOMPARE(readFile(diary), QByteArray("cloud"));
        QCOMPARE(QFileInfo(diary).lastModified(), Start);
        QCOMPARE(sync.syncFiles(), QStringList{diary});
        QCOMPARE(sync.lastSyncTime(diary), Start);
        QCOMPARE(titles(host.port), QStringList(QVector<QString>(4, "Automatische Synchronisation").toList()));
        QVERIFY(host.port.asked.at(2).text.startsWith("Sie müssen einen lokalen Ordner außerhalb des Cloud-Ordners"));
        QVERIFY(host.windowCalls().isEmpty());
        QVERIFY(QApplication::allWidgets().isEmpty());
    }

    // A diary of that name in the chosen folder: replaced only after asking, and kept as its
    // backup; Cancel copies nothing.
    void firstImportAsksBeforeReplacing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("diaryAfter");
        QTest::newRow("Datei ersetzen") << 0 << QByteArray("cloud");
        QTest::newRow("Abbrechen") << 2 << QByteArray("local");
    }
    void firstImportAsksBeforeReplacing()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, diaryAfter);
        const QString cloudCopy = m_cloud + "/Bau.qk2";
        const QString diary = m_local + "/Bau.qk2";
        writeFile(cloudCopy, "cloud", Start);
        writeFile(diary, "local", Start);
        FakeHost host;
        host.folder = m_cloud;
        host.open = false;
        host.folders = QStringList{m_local};
        host.port.answer(ovx::BoxButton::Ok);
        host.port.answer(ovx::BoxButton::Ok);
        host.port.answerCustom(answer);
        host.port.answer(ovx::BoxButton::No); // not opened now
        KAVAutoSync sync(host);

        QCOMPARE(KAVSyncSwitch(sync, host).firstImport(cloudCopy), QString());

        QCOMPARE(host.port.asked.at(2).text, QString("%1 besteht bereits.\n").arg(diary));
        QCOMPARE(host.port.asked.at(2).customButtons,
                 (QStringList{"Datei ersetzen", "Anderen Ordner wählen", "Abbrechen"}));
        QCOMPARE(readFile(diary), diaryAfter);
        QCOMPARE(sync.isSyncFile(diary), answer == 0);
        if (answer == 0)
            QCOMPARE(readFile(diary + ".bak"), QByteArray("local"));
        QVERIFY(host.windowCalls().isEmpty());
    }

private:
    QString m_local;
    QString m_cloud;
};

OVX_TEST_CLASS(TestAutoSyncWithoutWindow)
#include "tst_autosyncwithoutwindow.moc"
