#pragma once
// The player under the dictation dialog: Qt Multimedia in the program; tests install a factory
// of their own and drive position, duration and the end of the media themselves.
#include <QObject>
#include <QUrl>

#include <functional>

class QMediaPlayer;

class KAVMediaPlayer : public QObject
{
    Q_OBJECT
public:
    enum State { StoppedState, PlayingState, PausedState };
    enum MediaStatus { NoMedia, Loading, Loaded, Buffering, EndOfMedia, InvalidMedia };

    using QObject::QObject;

    virtual void setSource(const QUrl &url) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual State state() const = 0;
    // Milliseconds.
    virtual qint64 position() const = 0;
    virtual void setPosition(qint64 position) = 0;
    virtual qint64 duration() const = 0;
    // 0 to 100.
    virtual int volume() const = 0;
    virtual void setVolume(int volume) = 0;
    // False when the computer has no sound output: playing would only run through silence.
    virtual bool hasAudioOutput() const = 0;

    using Factory = std::function<KAVMediaPlayer *()>;
    // A new player (no parent): the installed factory's, else Qt Multimedia's.
    static KAVMediaPlayer *create();
    // Installs a factory; an empty one restores Qt Multimedia's player.
    static void setFactory(Factory factory);

signals:
    void mediaStatusChanged(int status);
    void durationChanged(qint64 duration);
    void positionChanged(qint64 position);
};

// Qt Multimedia's QMediaPlayer (GStreamer on Linux).
class KAVQtMediaPlayer : public KAVMediaPlayer
{
    Q_OBJECT
public:
    KAVQtMediaPlayer();
    ~KAVQtMediaPlayer() override;

    void setSource(const QUrl &url) override;
    void play() override;
    void pause() override;
    State state() const override;
    qint64 position() const override;
    void setPosition(qint64 position) override;
    qint64 duration() const override;
    int volume() const override;
    void setVolume(int volume) override;
    bool hasAudioOutput() const override;

private:
    QMediaPlayer *m_player;
};
