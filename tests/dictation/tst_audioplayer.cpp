// The dictation player and the record dialog over a diary made by code, with a player that the
// test drives: taking over the transcription, the completed status, deleting, the playback keys,
// and attaching an mp3 file.
#include "dictationfixture.h"
#include "fixtures.h"
#include "kavallentrytablemodel.h"
#include "kavaudioplayer.h"
#include "kavaudiorecorddialog.h"
#include "kavaudiowidgets.h"
#include "kavdocument.h"
#include "kavresources.h"
#include "ovxtest.h"
#include "platformfakes.h"
#include "recordedboxes.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

using namespace dictationtest;

namespace {
const QString Caption = QStringLiteral("Diktat zum Leistungsstand (Baubericht 007-AB)");

// Report 10 links to audio row 7, which is not made here: the caller adds it with addAudio() and
// so chooses its recording and status.
QList<QVariantMap> reportWithDictation()
{
    return {{{"id", 10}, {"number", "007"}, {"locked", 0}, {"user_id", "AB"}, {"progress", "Erdarbeiten"},
             {"progress_audio_id", 7}}};
}

// A player opened on report 10's dictation.
struct OpenPlayer {
    // The order of these members matters. The fake factory is installed before the player is made,
    // and since members are destroyed in reverse, the player goes first, while the factory and the
    // document it was given still exist.
    DictationDiary diary{reportWithDictation()};
    FakePlayers players;
    std::unique_ptr<KAVAudioPlayer> player;
    bool opened = false;

    OpenPlayer()
    {
        diary.addAudio(7, KAVAudioPlayer::Pending);
        player = std::make_unique<KAVAudioPlayer>(diary.doc);
        const int row = diary.rowOf(10);
        // Both indexes lie in the same report row: the first holds the id of the dictation, the
        // second the text that the transcription goes into. The result is kept for the test to
        // check, since a failing QVERIFY in here would only leave the constructor and not the
        // test.
        opened = player->openDictation(diary.reports(), diary.reports()->fieldCellIndex(row, "progress_audio_id"),
                                       diary.reports()->fieldCellIndex(row, "progress"), Caption);
    }
    // The cast is unchecked; it holds because the factory in players was in force when the player
    // was made.
    FakeMediaPlayer *media() const { return static_cast<FakeMediaPlayer *>(player->mediaPlayer()); }
    KAVSpellCheckerTextEdit4AudioPlayer *text() const
    {
        return player->findChild<KAVSpellCheckerTextEdit4AudioPlayer *>(QStringLiteral("textEdit"));
    }
    void click(const char *name) { player->findChild<QPushButton *>(QString::fromLatin1(name))->click(); }
    // Reads the report through the model and looks up its row anew on each call, while status()
    // below asks the audio table in the database.
    QVariant model(const char *field) const
    {
        return diary.reports()->valueAt(diary.rowOf(10), QString::fromLatin1(field), Qt::EditRole);
    }
    int status() { return diary.diary.scalar("SELECT recording_status FROM audio WHERE id = 7").toInt(); }
    // insertPlainText() writes at the cursor, so the cursor goes to the end first: " fertig" after
    // "Erdarbeiten" gives "Erdarbeiten fertig".
    void type(const QString &words)
    {
        text()->moveCursor(QTextCursor::End);
        text()->insertPlainText(words);
    }
};
} // namespace

class TestAudioPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    // Qt Test calls init before each test function and each data row, so no stored setting passes
    // from one to the next. The German default locale keeps locale-dependent texts the same on
    // every machine; cleanup() goes back to the C locale.
    void init()
    {
        ovxtest::clearSettings();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void opensACopyOfTheRecording()
    {
        OpenPlayer p;
        QVERIFY(p.opened);
        QCOMPARE(p.player->findChild<QLabel *>("lblTitle")->text(), Caption);
        QCOMPARE(p.player->findChild<QLabel *>("lblRecordingDate")->text(),
                 QStringLiteral("aufgenommen am 04.03.2024 um 09:30 Uhr"));
        QCOMPARE(p.player->findChild<QLabel *>("lblCurrentTime")->text(), QStringLiteral("00:00"));
        QCOMPARE(p.text()->toPlainText(), QStringLiteral("Erdarbeiten"));
        // The player works on a temporary file with the bytes of the audio row. Its path is noted
        // here because the last check needs it after the dialog is destroyed, when the file must
        // be gone.
        const QString copy = p.player->temporaryFile();
        QCOMPARE(p.media()->source, QUrl::fromLocalFile(copy));
        QCOMPARE(ovxtest::readFile(copy), QByteArray("ID3-mp3-Daten"));
        QCOMPARE(p.media()->volume(), 30);
        p.player.reset();
        QVERIFY(!QFile::exists(copy));
    }

    void refusesWithoutARecording_data()
    {
        QTest::addColumn<QByteArray>("recording");
        QTest::addColumn<int>("audioId");
        // Row 7 is inserted in both cases. In the first the report points to 8, which does not
        // exist; in the second it points to 7, whose recording is empty.
        QTest::newRow("no row") << QByteArray("ID3") << 8;
        QTest::newRow("empty recording") << QByteArray() << 7;
    }
    void refusesWithoutARecording()
    {
        QFETCH(QByteArray, recording);
        QFETCH(int, audioId);
        DictationDiary d(reportWithDictation());
        d.addAudio(7, 1, recording);
        d.reports()->setValueAt(d.rowOf(10), "progress_audio_id", audioId);
        FakePlayers players;
        KAVAudioPlayer player(d.doc);
        const int row = d.rowOf(10);
        QVERIFY(!player.openDictation(d.reports(), d.reports()->fieldCellIndex(row, "progress_audio_id"),
                                      d.reports()->fieldCellIndex(row, "progress"), Caption));
        QVERIFY(!player.openDictation(d.reports(), QModelIndex(), d.reports()->fieldCellIndex(row, "progress"), Caption));
    }

    void okWithoutChangeAsksNothing()
    {
        OpenPlayer p;
        ovxtest::RecordedBoxes recorded;
        // Playing alone is no transcription: with the text unchanged, OK closes without a
        // question, the status stays 1 and the diary counts as unchanged.
        p.click("pbPlay");
        p.click("pbOk");
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(p.player->result(), int(QDialog::Accepted));
        QCOMPARE(p.status(), 1);
        QVERIFY(!p.diary.doc->changes().isChanged());
    }

    // Text typed without playing is taken over; the dictation stays pending.
    void typedWithoutPlaying()
    {
        OpenPlayer p;
        ovxtest::RecordedBoxes recorded;
        // The answer is set before the click, because the question comes up inside click(). No
        // keeps the audio row and the link.
        recorded.answer(ovx::BoxButton::No);
        p.type(QStringLiteral(" und Verbau"));
        p.click("pbOk");
        QCOMPARE(recorded.titles(), QStringList{"Diktat"});
        QCOMPARE(recorded.asked.first().text,
                 QStringLiteral("Soll das %1\naufgenommen am 04.03.2024 um 09:30 Uhr\ngelöscht werden?").arg(Caption));
        QVERIFY(p.model("progress").toString().contains(QStringLiteral("Erdarbeiten und Verbau")));
        QCOMPARE(p.status(), 1);
        QCOMPARE(p.model("progress_audio_id").toInt(), 7);
        QVERIFY(p.diary.doc->changes().isChanged());
    }

    // Played and transcribed, the dictation is completed; Yes deletes it and empties the link.
    void playedAndTranscribed_data()
    {
        QTest::addColumn<bool>("deleteIt");
        QTest::newRow("kept") << false;
        QTest::newRow("deleted") << true;
    }
    void playedAndTranscribed()
    {
        QFETCH(bool, deleteIt);
        OpenPlayer p;
        ovxtest::RecordedBoxes recorded;
        recorded.answer(deleteIt ? ovx::BoxButton::Yes : ovx::BoxButton::No);
        // This click is what sets the test apart from typedWithoutPlaying(): with the same answer
        // No, the status ends at 2 here and stays at 1 there.
        p.click("pbPlay");
        p.type(QStringLiteral(" fertig"));
        p.click("pbOk");
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(p.model("progress").toString().contains(QStringLiteral("Erdarbeiten fertig")));
        // After Yes there is no row left whose status could be read, so the count is checked
        // instead, along with the link, which falls back to 0.
        if (deleteIt) {
            QCOMPARE(p.diary.audioCount(), 0);
            QCOMPARE(p.model("progress_audio_id").toInt(), 0);
        } else {
            QCOMPARE(p.status(), 2);
            QCOMPARE(p.model("progress_audio_id").toInt(), 7);
        }
    }

    // Deleting closes the player: with the text unchanged nothing is taken over, with a
    // changed text it is, and no second question comes.
    void deleteInThePlayer_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("unchanged") << false;
        QTest::newRow("changed") << true;
    }
    void deleteInThePlayer()
    {
        QFETCH(bool, typed);
        OpenPlayer p;
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Yes);
        if (typed)
            p.type(QStringLiteral(" neu"));
        p.click("pbDeleteAudio");
        QCOMPARE(recorded.titles(), QStringList{"Diktat löschen"});
        QCOMPARE(p.diary.audioCount(), 0);
        QCOMPARE(p.model("progress_audio_id").toInt(), 0);
        // The result tells the two cases apart: a changed text closes the dialog as accepted, an
        // unchanged one as rejected, though the dictation is deleted in both.
        QCOMPARE(p.player->result(), typed ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(p.model("progress").toString().contains(QStringLiteral("neu")), typed);
    }

    // A changed text is not dropped unasked; No keeps the player open.
    void cancelAsksBeforeDropping()
    {
        OpenPlayer p;
        const QVariant before = p.model("progress");
        // The spy is connected before the first click and counts both rounds: No must leave it at
        // 0, and Yes must bring it to 1 with the report's text as it was.
        QSignalSpy finished(p.player.get(), &QDialog::finished);
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::No);
        p.type(QStringLiteral(" neu"));
        p.click("pbCancel");
        QCOMPARE(recorded.texts(), QStringList{"Der Text wurde geändet.\n\nÄnderungen verwerfen?"});
        QCOMPARE(finished.size(), 0);
        recorded.answer(ovx::BoxButton::Yes);
        p.player->reject();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(p.model("progress"), before);
    }

    // Ctrl+Down plays and pauses, Ctrl+Left and Ctrl+Right jump five seconds within the
    // recording; the seek bar follows.
    void playbackKeys()
    {
        OpenPlayer p;
        // Setting the field directly emits no positionChanged. From 3000 a jump back of 5000 would
        // end at -2000 and is held at 0; from 57000 a jump forward would end at 62000 and is held
        // at the length, 60000. That is the whole recording, so the bar stands at 1000.
        p.media()->at = 3000;
        QTest::keyClick(p.text(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(p.media()->state(), KAVMediaPlayer::PlayingState);
        QVERIFY(p.player->isPlayed());
        QTest::keyClick(p.text(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(p.media()->state(), KAVMediaPlayer::PausedState);
        QTest::keyClick(p.text(), Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(p.media()->position(), qint64(0));
        p.media()->at = 57000;
        QTest::keyClick(p.text(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(p.media()->position(), qint64(60000));
        QCOMPARE(p.player->findChild<KAVAudioSlider *>("seekBar")->value(), 1000);
        QCOMPARE(p.player->findChild<QLabel *>("lblCurrentTime")->text(), QStringLiteral("01:00"));
        // The keys reach no text.
        QCOMPARE(p.text()->toPlainText(), QStringLiteral("Erdarbeiten"));
    }

    // Without a sound output Play says so instead of running through silence.
    void playWithoutSoundOutputIsTold()
    {
        OpenPlayer p;
        // The fake has an output unless told otherwise, so this must be changed before Play is
        // clicked. The dictation must not count as played either, since that decides whether a
        // transcription completes it.
        p.media()->output = false;
        ovxtest::RecordedBoxes recorded;
        p.player->findChild<QPushButton *>("pbPlay")->click();
        QCOMPARE(recorded.titles(), QStringList{"Sprachaufnahme abspielen"});
        QCOMPARE(recorded.asked.first().text, QStringLiteral("Es wurde kein Gerät für die Tonausgabe gefunden.\nDie "
                                                          "Aufnahme kann nicht abgespielt werden."));
        QVERIFY(p.media()->state() != KAVMediaPlayer::PlayingState);
        QVERIFY(!p.player->isPlayed());
    }

    // Moving the seek bar while paused seeks; its value is a share of 1000.
    void seekBar()
    {
        OpenPlayer p;
        auto *bar = p.player->findChild<KAVAudioSlider *>("seekBar");
        // 250 of 1000 is a quarter, and a quarter of the fake's 60000 ms is 15000.
        bar->setValue(250);
        QCOMPARE(p.media()->position(), qint64(15000));
        // The signal is emitted by hand while length stays 60000, so the label has to take the
        // duration from the signal: 3910000 ms are 3910 seconds, or 65 minutes and 10 seconds.
        emit p.media()->durationChanged(3910000);
        QCOMPARE(p.player->findChild<QLabel *>("lblDuration")->text(), QStringLiteral(" /  65:10"));
    }

    void timeTexts_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        // Milliseconds are cut off, not rounded: 9999 gives 9 seconds. Minutes run on past 59, so
        // there is no field for hours.
        QTest::newRow("seconds") << qint64(9999) << "00:09";
        QTest::newRow("just under an hour") << qint64(3599000) << "59:59";
        QTest::newRow("over an hour") << qint64(3910000) << "65:10";
    }
    void timeTexts()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(KAVAudioPlayer::timeText(milliseconds), text);
    }

    void sliderClickValue_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("value");
        // The slider is 200 pixels long on its axis, so 50 pixels from the left are a quarter, 250
        // of 1000, or 750 when inverted. A vertical slider grows upwards: 150 from the top is 50
        // from the bottom, again 250.
        QTest::newRow("horizontal") << int(Qt::Horizontal) << false << QPoint(50, 5) << 250;
        QTest::newRow("inverted") << int(Qt::Horizontal) << true << QPoint(50, 5) << 750;
        QTest::newRow("vertical") << int(Qt::Vertical) << false << QPoint(5, 150) << 250;
    }
    void sliderClickValue()
    {
        QFETCH(int, orientation);
        QFETCH(bool, inverted);
        QFETCH(QPoint, pos);
        QFETCH(int, value);
        KAVAudioSlider slider{Qt::Orientation(orientation)};
        slider.setRange(0, 1000);
        slider.setInvertedAppearance(inverted);
        slider.resize(orientation == Qt::Horizontal ? QSize(200, 20) : QSize(20, 200));
        QCOMPARE(slider.valueAt(pos), value);
        // The click must send the value that valueAt() gives for the same point. Comparing the
        // first signal leaves room for more than one.
        QSignalSpy updates(&slider, &KAVAudioSlider::updatePlayer);
        QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, pos);
        QVERIFY(!updates.isEmpty());
        QCOMPARE(updates.first().first().toInt(), value);
    }
};

class TestAudioRecord : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init() { ovxtest::clearSettings(); }

    // An mp3 file becomes a pending dictation of today, linked from the report.
    void attachAnMp3File()
    {
        DictationDiary d({{{"id", 10}, {"number", "007"}, {"locked", 0}, {"progress_audio_id", 0}}});
        const QString folder = ovxtest::freshDir();
        QVERIFY(ovxtest::writeFile(folder + "/diktat.mp3", "ID3 Aufnahme"));
        // The scripted chooser and the recorded boxes stand in for real dialogs and must be there
        // before the click, since the file is asked for within it.
        ovxtest::ScriptedFileChooser chooser;
        chooser.answers = QStringList{folder + "/diktat.mp3"};
        ovxtest::RecordedBoxes recorded;
        KAVAudioRecordDialog dialog(d.doc, d.rowOf(10));
        dialog.findChild<QPushButton *>("pbAddAudioRecord")->click();
        QVERIFY(dialog.isAttached());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.asked.first().filter, QStringLiteral("Diktate (*.mp3)"));
        QCOMPARE(recorded.texts(), QStringList{"Das Dikat wurde dem Ostrand hinzugefügt."});
        // The new id is not known beforehand. It is read from the report's link in the model and
        // then used to find the row in the database, so the checks below also prove that the two
        // belong together.
        const int id = d.reports()->valueAt(d.rowOf(10), "progress_audio_id", Qt::EditRole).toInt();
        QVERIFY(id > 0);
        QCOMPARE(d.diary.scalar("SELECT recording FROM audio WHERE id = ?", {id}).toByteArray(),
                 QByteArray("ID3 Aufnahme"));
        QCOMPARE(d.diary.scalar("SELECT recording_status FROM audio WHERE id = ?", {id}).toInt(), 1);
        QCOMPARE(d.diary.scalar("SELECT recording_date FROM audio WHERE id = ?", {id}).toDate(), QDate::currentDate());
        QCOMPARE(QSettings().value("Audio/audioRecordPath").toString(), folder);
    }

    // A failed insert is told and leaves the report without a dictation.
    void failedInsertAttachesNothing()
    {
        DictationDiary d({{{"id", 10}, {"number", "007"}, {"locked", 0}, {"progress_audio_id", 0}}});
        // The trigger makes SQLite refuse inserts into audio but leaves the reports writable, so a
        // link set in spite of the failure would show up below.
        QVERIFY(d.diary.exec("CREATE TRIGGER refuse BEFORE INSERT ON audio BEGIN SELECT RAISE(ABORT, 'voll'); END"));
        const QString folder = ovxtest::freshDir();
        QVERIFY(ovxtest::writeFile(folder + "/diktat.mp3", "ID3"));
        ovxtest::ScriptedFileChooser chooser;
        chooser.answers = QStringList{folder + "/diktat.mp3"};
        ovxtest::RecordedBoxes recorded;
        KAVAudioRecordDialog dialog(d.doc, d.rowOf(10));
        dialog.slotAddAudioRecord();
        QVERIFY(!dialog.isAttached());
        QCOMPARE(recorded.titles(), QStringList{"Datenbankfehler"});
        QCOMPARE(d.reports()->valueAt(d.rowOf(10), "progress_audio_id", Qt::EditRole).toInt(), 0);
        QCOMPARE(d.audioCount(), 0);
    }

    // The recorder program: chosen once when none is stored, then started with an argument list.
    void recorderProgram()
    {
        DictationDiary d({{{"id", 10}, {"number", "007"}, {"locked", 0}}});
        ovxtest::ScriptedFileChooser chooser;
        // The path has two spaces: the launcher must get it as one element of the argument list,
        // not in three pieces.
        chooser.answers = QStringList{"/opt/Aufnahme mit Leerzeichen/rec"};
        ovxtest::RecordedBoxes recorded;
        // 0 presses the first custom button, which leads to the file chooser; noRecorderChosen()
        // presses the second with 1 and expects neither a chooser nor a start.
        recorded.answerCustom(0);
        ovxtest::RecordingLauncher launcher;
        KAVAudioRecordDialog dialog(d.doc, d.rowOf(10));
        dialog.findChild<QPushButton *>("pbStartAudioRecordApp")->click();
        QCOMPARE(recorded.titles(), QStringList{"Aufnahmeprogramm starten"});
        QCOMPARE(launcher.starts, QList<QStringList>{{"/opt/Aufnahme mit Leerzeichen/rec"}});
        QCOMPARE(dialog.recorderLabel()->text(), QStringLiteral("/opt/Aufnahme mit Leerzeichen/rec"));
        // The program is stored by now, so the second click starts it again while the number of
        // boxes stays at 1.
        dialog.findChild<QPushButton *>("pbStartAudioRecordApp")->click();
        QCOMPARE(launcher.starts.size(), 2);
        QCOMPARE(recorded.asked.size(), 1);

        // A start that fails is told in a second box, under the same title as the first question.
        launcher.result = false;
        dialog.slotStartAudioRecordApp();
        QCOMPARE(recorded.asked.size(), 2);
        QCOMPARE(recorded.asked.last().title, QStringLiteral("Aufnahmeprogramm starten"));
    }

    void noRecorderChosen()
    {
        DictationDiary d({{{"id", 10}, {"number", "007"}, {"locked", 0}}});
        ovxtest::ScriptedFileChooser chooser;
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(1);
        ovxtest::RecordingLauncher launcher;
        KAVAudioRecordDialog dialog(d.doc, d.rowOf(10));
        // init() has cleared the settings, so no program stored by recorderProgram() can be
        // started here.
        dialog.slotStartAudioRecordApp();
        QVERIFY(chooser.asked.isEmpty());
        QVERIFY(launcher.starts.isEmpty());
    }
};

// Both classes carry Q_OBJECT inside a .cpp file, so the generated moc code has to be included
// below their definitions.
OVX_TEST_CLASS(TestAudioPlayer)
OVX_TEST_CLASS(TestAudioRecord)
#include "tst_audioplayer.moc"
