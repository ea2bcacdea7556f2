#pragma once
// Ground of the dictation and attached-document tests: a diary made by code whose file counts as
// "Halle.qk2", opened with its master models; a media player that the test drives; and the
// documents database beside the diary.
#include "diaryfixture.h"
#include "kavmediaplayer.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class KAVAllEntryTableModel;
class KAVDocument;

namespace dictationtest {

// A player without sound: play and pause switch the state, the position is set by the test.
class FakeMediaPlayer : public KAVMediaPlayer
{
    Q_OBJECT
public:
    void setSource(const QUrl &url) override { source = url; }
    void play() override { playing = PlayingState; }
    void pause() override { playing = PausedState; }
    State state() const override { return playing; }
    qint64 position() const override { return at; }
    void setPosition(qint64 position) override
    {
        at = position;
        emit positionChanged(at);
    }
    qint64 duration() const override { return length; }
    int volume() const override { return loudness; }
    void setVolume(int volume) override { loudness = volume; }
    bool hasAudioOutput() const override { return output; }

    QUrl source;
    State playing = StoppedState;
    qint64 at = 0;
    qint64 length = 60000;
    int loudness = 0;
    bool output = true;
};

// Installs a factory of fake players for its lifetime; last is the player made last, null once
// its owner has deleted it.
class FakePlayers
{
public:
    FakePlayers();
    ~FakePlayers();
    QPointer<FakeMediaPlayer> last;
};

// The diary with the project "Halle" and the reports given (each a map of entry columns).
class DictationDiary
{
public:
    explicit DictationDiary(const QList<QVariantMap> &reports);
    ~DictationDiary();

    bool isValid() const { return doc != nullptr; }
    KAVAllEntryTableModel *reports() const;
    int rowOf(int entryId) const;
    // A dictation row; its id.
    int addAudio(int id, int status, const QByteArray &recording = QByteArray("ID3-mp3-Daten"));
    // "Halle.qkb" beside the diary.
    QString documentsPath() const;
    // A column of a report as the file holds it.
    QVariant stored(int entryId, const QString &column);
    // The number of audio rows.
    int audioCount();

    ovxtest::DiaryFixture diary;
    KAVDocument *doc = nullptr;
};

} // namespace dictationtest
