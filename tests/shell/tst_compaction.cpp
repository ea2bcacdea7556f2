// "Datenbank bereinigen" through the main window over the real document store: pictures no
// row refers to go once, logos stay, the diary is saved and the sizes told; the offer after
// saving, the sample diary, the question before saving changes, a new diary, the master-data
// file of a synchronised diary, and the size texts.
#include "diaryfixture.h"
#include "documentresults.h"
#include "filechooser.h"
#include "fixtures.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentimages.h"
#include "kavhelpers.h"
#include "kavmainwindow.h"
#include "kavresources.h"
#include "lifecycle.h"
#include "ovxtest.h"
#include "queuedinput.h"
#include "realwindow.h"
#include "recordedboxes.h"
#include "shellfakes.h"

#include <QAction>
#include <QFileInfo>
#include <QTimer>
#include <QSqlQuery>

using shelltest::RealWindow;

namespace {
const QString Title = QStringLiteral("Datenbank bereinigen");
const QString Icon = QStringLiteral(":/KAVMainWindow/Resources/1 Datei/08-datei-datenbank.ico");
constexpr int BigPicture = 600 * 1024;

bool addPhoto(ovxtest::DiaryFixture &diary, int type, const QVariant &image)
{
    return diary.insert(QStringLiteral("entry_photo"), {{QStringLiteral("entry_id"), 1},
                                                        {QStringLiteral("type"), type},
                                                        {QStringLiteral("photo_image_id"), image}})
           > 0;
}

// A diary whose pictures 1 and 6 are photos, 2 and 3 the two logos, and 4 and 5 large pictures
// no row refers to any more; one photo row has no picture.
bool makeDiary(ovxtest::DiaryFixture &diary, bool sample = false)
{
    if (!diary.isValid() || !diary.exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('fileversion', '0.4')")))
        return false;
    if (sample && !diary.exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('isdp', '42')")))
        return false;
    for (int id = 1; id <= 6; ++id) {
        const int size = id == 4 || id == 5 ? BigPicture : 100;
        if (diary.insert(QStringLiteral("image"), {{QStringLiteral("id"), id},
                                                   {QStringLiteral("image"), QByteArray(size, char('a' + id))},
                                                   {QStringLiteral("image_ct"), QStringLiteral("image/jpeg")},
                                                   {QStringLiteral("thumbnail"), QByteArray(10, 't')}})
            < 0)
            return false;
    }
    return diary.insert(QStringLiteral("kav"), {{QStringLiteral("id"), 1},
                                                {QStringLiteral("name"), QStringLiteral("Neubau")},
                                                {QStringLiteral("logo_image_id"), 2},
                                                {QStringLiteral("logo2_image_id"), 3}})
               > 0
           && diary.insert(QStringLiteral("entry"), {{QStringLiteral("id"), 1}, {QStringLiteral("number"), "001"}}) > 0
           && addPhoto(diary, 1, 1) && addPhoto(diary, 2, 6) && addPhoto(diary, 3, QVariant(QVariant::Int));
}

QStringList imageIds(const QString &path)
{
    return ovxtest::queryColumn(path, QStringLiteral("SELECT id FROM image ORDER BY id"));
}

QStringList deletionMark(const QString &path)
{
    return ovxtest::queryColumn(path, QStringLiteral("SELECT value FROM meta WHERE key = 'imageDeletion'"));
}

QStringList titlesAndIcons(const ovxtest::RecordedBoxes &recorded)
{
    QStringList out;
    for (const ovx::Message &request : recorded.asked)
        out << request.title + QLatin1Char('|') + (request.windowIcon == Icon ? QStringLiteral("icon") : QString());
    return out;
}

QAction *compactAction(const RealWindow &real)
{
    return real->form().actionCompactDB;
}
} // namespace

class TestCompaction : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kavInitResources();
    }
    void init()
    {
        ovxtest::clearSettings();
    }
    void cleanup() { ovx::setFileChooser({}); }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("beforeText");
        QTest::addColumn<QString>("afterText");
        QTest::addColumn<bool>("shrank");
        QTest::newRow("MB to KB") << qint64(1024000) << qint64(1023999) << "1 MB" << "999 KB" << true;
        QTest::newRow("2 MB") << qint64(2 * 1024000) << qint64(2 * 1024000 - 1) << "2 MB" << "1 MB" << true;
        QTest::newRow("same MB") << qint64(3 * 1024000 + 900000) << qint64(3 * 1024000) << "3 MB" << "3 MB" << false;
        QTest::newRow("fewer KB") << qint64(5000) << qint64(3000) << "4 KB" << "2 KB" << true;
        QTest::newRow("KB to MB") << qint64(5000) << qint64(1024000) << "4 KB" << "1 MB" << false;
    }
    void sizeTexts()
    {
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        QFETCH(QString, beforeText);
        QFETCH(QString, afterText);
        QFETCH(bool, shrank);
        QCOMPARE(kavFileSizeText(before), beforeText);
        QCOMPARE(kavFileSizeText(after), afterText);
        QCOMPARE(kavFileSizeTextShrank(before, after), shrank);
    }

    // The menu command removes the two unreferenced pictures, keeps photos and logos, marks
    // the diary, saves it and tells the sizes; a second run leaves pictures alone.
    void menuCommand()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(makeDiary(diary));
        const qint64 fileBefore = QFileInfo(diary.path()).size();
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QVERIFY(compactAction(real)->isEnabled());

        recorded.answerCustom(0);
        compactAction(real)->trigger();
        QCOMPARE(titlesAndIcons(recorded), QStringList({Title + "|icon", Title + "|icon", Title + "|icon"}));
        QVERIFY(recorded.asked.at(0).text.startsWith(
            QStringLiteral(" Verringern der Datenbankgröße durch Bereinigung der Datenbank\n\nBestimmte")));
        QCOMPARE(recorded.asked.at(0).customButtons, QStringList({"Datenbank bereinigen", "Abbrechen"}));
        QVERIFY(recorded.asked.at(1).text.startsWith(QStringLiteral("Die Datenbank wird jetzt bereinigt.")));
        QCOMPARE(recorded.openNotices, 0);
        const QString reduced = QStringLiteral("Die Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße wurde von "
                                               "1 MB auf ");
        QVERIFY2(recorded.asked.at(2).text.startsWith(reduced),
                 qPrintable(recorded.asked.at(2).text));
        QVERIFY(recorded.asked.at(2).text.endsWith(QStringLiteral(" KB reduziert.")));
        // Saved: the diary file holds the result, its previous state is the backup.
        QCOMPARE(imageIds(diary.path()), QStringList({"1", "2", "3", "6"}));
        QCOMPARE(deletionMark(diary.path()), QStringList{"done"});
        QVERIFY(QFileInfo(diary.path()).size() < fileBefore / 4);
        QCOMPARE(imageIds(diary.path() + QStringLiteral(".bak")).size(), 6);

        // Once done, pictures are not looked at again.
        QVERIFY(QSqlQuery(real->document()->connection())
                    .exec(QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, "
                                         "thumbnail, thumbnail_ct, thumbnail_width, thumbnail_height) VALUES "
                                         "(8, x'00', 'image/jpeg', 1, 1, x'00', 'image/jpeg', 1, 1)")));
        recorded.asked.clear();
        recorded.answerCustom(0);
        compactAction(real)->trigger();
        QCOMPARE(recorded.asked.size(), 3);
        QCOMPARE(recorded.asked.at(2).text, QStringLiteral("Die Datenbank wurde erfolgreich bereinigt.\n"));
        QVERIFY(imageIds(diary.path()).contains(QStringLiteral("8")));
    }

    // A click on "Neu" and a key given while the diary is cleaned up reach the window only when
    // the work is done: the diary is compacted and saved and its own sizes are told, and then
    // the new diary comes.
    void inputWaitsForTheEnd()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(makeDiary(diary));
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QWidget *newButton = real.showWithNewButton();
        QVERIFY(newButton);

        ovxtest::QueuedInput input;
        input.click(newButton);
        input.key(real.window.get(), Qt::Key_Down);
        recorded.answerCustom(0);
        input.setPhase("during");
        compactAction(real)->trigger();
        input.setPhase("after");
        QCOMPARE(titlesAndIcons(recorded), QStringList({Title + "|icon", Title + "|icon", Title + "|icon"}));
        QVERIFY2(recorded.asked.at(2).text.startsWith(QStringLiteral("Die Datenbank wurde erfolgreich bereinigt.\nDie "
                                                                     "Dateigröße wurde von 1 MB auf ")),
                 qPrintable(recorded.asked.at(2).text));
        QCOMPARE(real->document()->filepath(), diary.path());
        QCOMPARE(imageIds(diary.path()), QStringList({"1", "2", "3", "6"}));

        input.deliver();
        QCOMPARE(input.seen(), QStringList({"click after", "key after"}));
        QVERIFY(real->document()->filepath().isEmpty());
        QCOMPARE(recorded.asked.size(), 3);
    }

    void cancelled()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(makeDiary(diary));
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        recorded.answerCustom(1);
        compactAction(real)->trigger();
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(!QFile::exists(diary.path() + QStringLiteral(".bak")));
        QSqlQuery count(real->document()->connection());
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM image")) && count.next());
        QCOMPARE(count.value(0).toInt(), 6);
    }

    // Changes are saved before the compaction, after the question; "Abbrechen" stops.
    void changesSavedFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("save and compact") << 0;
        QTest::newRow("cancel") << 1;
    }
    void changesSavedFirst()
    {
        QFETCH(int, answer);
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(makeDiary(diary));
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QVERIFY(QSqlQuery(real->document()->connection())
                    .exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('content', 'changed')")));
        real->document()->changes().mark();
        recorded.answerCustom(0);
        recorded.answerCustom(answer);
        compactAction(real)->trigger();
        QCOMPARE(recorded.asked.at(1).text, QStringLiteral("Das Dokument wurde geändert.\nVor dem Bereinigen der "
                                                        "Datenbank werden die Änderungen gespeichert.\n"));
        QCOMPARE(recorded.asked.at(1).customButtons, QStringList({"Speichern und Bereinigen der Datenbank", "Abbrechen"}));
        if (answer == 1) {
            QCOMPARE(recorded.asked.size(), 2);
            QVERIFY(real->document()->changes().isChanged());
            QVERIFY(deletionMark(diary.path()).isEmpty());
            return;
        }
        QCOMPARE(recorded.asked.size(), 4);
        QVERIFY(!real->document()->changes().isChanged());
        QCOMPARE(deletionMark(diary.path()), QStringList{"done"});
        QCOMPARE(lifecycle::contentOf(diary.path()), QStringLiteral("changed"));
    }

    // The document's offer after saving with five deleted pictures runs the window's
    // compaction without a save of its own; saving goes on and writes the compacted diary.
    void offerWhenSaving()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(makeDiary(diary));
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        KAVDocument *document = real->document();
        for (int id = 1; id <= 5; ++id)
            QVERIFY(document->images().deleteImage(100 + id));
        QCOMPARE(document->images().deletedImageCount(), 5);
        recorded.answerCustom(0);
        QCOMPARE(real->saveDocument(false, true), ovx::SaveResult::Saved);
        QCOMPARE(recorded.titles(), QStringList({"Speichern", Title, Title}));
        QVERIFY(recorded.asked.at(0).text.startsWith(QStringLiteral("Es wurden mehrere Bilder gelöscht.")));
        QVERIFY(recorded.asked.at(2).text.startsWith(QStringLiteral("Die Datenbank wurde erfolgreich bereinigt.")));
        QCOMPARE(document->images().deletedImageCount(), 0);
        QCOMPARE(imageIds(diary.path()), QStringList({"1", "2", "3", "6"}));
        QCOMPARE(deletionMark(diary.path()), QStringList{"done"});
        // One save: the backup holds the diary as it was opened.
        QCOMPARE(imageIds(diary.path() + QStringLiteral(".bak")).size(), 6);
    }

    // A failing clean-up or VACUUM is told; nothing is saved.
    void failures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("picture clean-up") << "cleanup" << QStringList({Title, Title, "Datenbankfehler", Title});
        QTest::newRow("VACUUM") << "vacuum" << QStringList({Title, Title, "Datenbankfehler", Title});
    }
    void failures()
    {
        QFETCH(QString, failure);
        QFETCH(QStringList, titles);
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(makeDiary(diary));
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        KAVDocument *document = real->document();
        if (failure == QLatin1String("cleanup"))
            QVERIFY(QSqlQuery(real->document()->connection()).exec(QStringLiteral("DROP TABLE entry_photo")));
        else
            QVERIFY(document->transactions().begin());
        recorded.answerCustom(0);
        compactAction(real)->trigger();
        if (failure == QLatin1String("vacuum"))
            QVERIFY(document->transactions().end());
        QCOMPARE(recorded.titles(), titles);
        QCOMPARE(recorded.asked.last().text,
                 QStringLiteral("Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden."));
        QCOMPARE(recorded.openNotices, 0);
        QVERIFY(!QFile::exists(diary.path() + QStringLiteral(".bak")));
        QVERIFY(deletionMark(diary.path()).isEmpty());
    }

    void sampleRefused()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(makeDiary(diary, true));
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QVERIFY(real->document()->isSampleDocument());
        recorded.asked.clear();
        compactAction(real)->trigger();
        QCOMPARE(recorded.texts(),
                 QStringList{"Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich."});
        QCOMPARE(recorded.asked.at(0).icon, ovx::BoxIcon::Warning);
    }

    // A diary never saved asks for its file first; the compacted diary is saved there.
    void newDiaryGetsAFile()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + QStringLiteral("/Neu.qk2");
        ovx::setFileChooser([&path](const ovx::FileChoice &) { return path; });
        RealWindow real;
        QVERIFY(real->document()->isNew());
        recorded.answerCustom(0);
        compactAction(real)->trigger();
        QCOMPARE(deletionMark(path), QStringList{"done"});
        QCOMPARE(recorded.titles(), QStringList({Title, Title, Title}));
        QCOMPARE(real->windowTitle(), QStringLiteral("Neu.qk2 - Ostrand"));
    }

    // An automatically synchronised diary with changed master data gets its master-data file
    // rebuilt in the cloud folder, and the marks are cleared; without changes it is left alone.
    void synchronisedDiary_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("master data changed") << true;
        QTest::newRow("nothing changed") << false;
    }
    void synchronisedDiary()
    {
        QFETCH(bool, changed);
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary(QStringLiteral("Projekt"));
        QVERIFY(makeDiary(diary));
        const QString cloud = ovxtest::freshDir(QStringLiteral("cloud"));
        auto *sync = new shelltest::FakeCloudSync;
        sync->synced = QStringList{QFileInfo(diary.path()).absoluteFilePath()};
        sync->folders = QStringList{cloud};
        RealWindow real(
            [sync](ovxtest::FakeDocuments &documents) { documents.onCreateCloudSync = [sync] { return sync; }; });
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        real->document()->marks().setMasterDataChanged(changed);
        sync->calls.clear();
        recorded.answerCustom(0);
        compactAction(real)->trigger();
        QCOMPARE(sync->calls.contains(QStringLiteral("buildMasterDataFile:MD_EXCHANGE_DB")), changed);
        QCOMPARE(QFile::exists(cloud + QStringLiteral("/diary.qkm")), changed);
        QVERIFY(!QFile::exists(cloud + QStringLiteral("/diary.qkm.bck")));
        QVERIFY(!real->document()->marks().masterDataChanged());
        QCOMPARE(deletionMark(diary.path()), QStringList{"done"});
    }

    // The wait notice is shown with events running through its pause, so that it paints its
    // text instead of standing as an empty box.
    void noticePaintsDuringThePause()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(makeDiary(diary));
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        ovx::setNoticePause(300);
        int noticesAtTick = -1;
        QTimer::singleShot(50, [&recorded, &noticesAtTick] { noticesAtTick = recorded.openNotices; });
        real->compactDatabase(false);
        ovx::setNoticePause(0);
        QCOMPARE(noticesAtTick, 1);
        QCOMPARE(recorded.openNotices, 0);
    }

    // Compaction without saving, as the document's save and the exchange import ask for it:
    // the diary file and the master-data file stay as they were, the result is told, and a
    // manually synchronised diary with changed master data asks about their export.
    void withoutSaving()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(makeDiary(diary));
        auto *sync = new shelltest::FakeCloudSync;
        sync->manual = QStringList{QFileInfo(diary.path()).absoluteFilePath()};
        sync->folders = QStringList{ovxtest::freshDir(QStringLiteral("cloud"))};
        RealWindow real(
            [sync](ovxtest::FakeDocuments &documents) { documents.onCreateCloudSync = [sync] { return sync; }; });
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        real->document()->marks().setMasterDataChanged(true);
        sync->calls.clear();
        real->compactDatabase(false);
        // The export question for changed master data (the mark outlived the compaction),
        // answered "Abbrechen": nothing is exported and the question clears the marks.
        QCOMPARE(recorded.titles(), QStringList({Title, Title, QStringLiteral("Synchronisation")}));
        QVERIFY(recorded.asked.at(1).text.startsWith(QStringLiteral("Die Datenbank wurde erfolgreich bereinigt.")));
        QVERIFY(recorded.asked.at(2).text.startsWith(QStringLiteral("Die Stammdaten des Dokuments wurden geändert.")));
        QVERIFY(sync->calls.isEmpty());
        QVERIFY(!real->document()->marks().masterDataChanged());
        // The working copy is compacted; the diary file waits for the next save.
        QCOMPARE(imageIds(diary.path()).size(), 6);
        QVERIFY(!QFile::exists(diary.path() + QStringLiteral(".bak")));
        QSqlQuery count(real->document()->connection());
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM image")) && count.next());
        QCOMPARE(count.value(0).toInt(), 4);
    }
};

OVX_TEST_CLASS(TestCompaction)
#include "tst_compaction.moc"
