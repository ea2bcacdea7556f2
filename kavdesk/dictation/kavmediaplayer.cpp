/*
 * Playback for the dictation dialog behind one interface: create() hands out a player, either from
 * the installed factory or built on QMediaPlayer. Calls pass straight through to that
 * QMediaPlayer, and its signals come back as KAVMediaPlayer signals, with states and media
 * statuses translated so that callers never see Qt's own enums. The factory is shared by the whole
 * program, so setFactory affects only players created after it.
 */
#include "kavmediaplayer.h"

#include <QAudioDeviceInfo>
#include <QMediaPlayer>

namespace {
// A function-local static is built at its first use, so an installation during start-up of another
// unit finds it ready. It starts empty.
KAVMediaPlayer::Factory &factory()
{
    static KAVMediaPlayer::Factory f;
    return f;
}

// Several Qt statuses fall together: stalled, buffering and buffered media all become Buffering,
// and an unknown status becomes NoMedia.
KAVMediaPlayer::MediaStatus ourStatus(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::LoadingMedia:
        return KAVMediaPlayer::Loading;
    case QMediaPlayer::LoadedMedia:
        return KAVMediaPlayer::Loaded;
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        return KAVMediaPlayer::Buffering;
    case QMediaPlayer::EndOfMedia:
        return KAVMediaPlayer::EndOfMedia;
    case QMediaPlayer::InvalidMedia:
        return KAVMediaPlayer::InvalidMedia;
    default:
        return KAVMediaPlayer::NoMedia;
    }
}
} // namespace

KAVMediaPlayer *KAVMediaPlayer::create()
{
    // An empty std::function tests false. In the call below, the first pair of parentheses fetches
    // the function and the second runs it.
    if (factory())
        return factory()();
    return new KAVQtMediaPlayer;
}

void KAVMediaPlayer::setFactory(Factory f)
{
    factory() = std::move(f);
}

// The QMediaPlayer is a child of this object, so QObject deletes it and the destructor has nothing
// to do.
KAVQtMediaPlayer::KAVQtMediaPlayer()
    : m_player(new QMediaPlayer(this))
{
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { emit mediaStatusChanged(ourStatus(status)); });
    connect(m_player, &QMediaPlayer::durationChanged, this, &KAVMediaPlayer::durationChanged);
    connect(m_player, &QMediaPlayer::positionChanged, this, &KAVMediaPlayer::positionChanged);
}

KAVQtMediaPlayer::~KAVQtMediaPlayer() = default;

// Loading goes on after the return; the duration may still be 0 until durationChanged arrives.
void KAVQtMediaPlayer::setSource(const QUrl &url)
{
    m_player->setMedia(url);
}

void KAVQtMediaPlayer::play()
{
    m_player->play();
}

void KAVQtMediaPlayer::pause()
{
    m_player->pause();
}

KAVMediaPlayer::State KAVQtMediaPlayer::state() const
{
    switch (m_player->state()) {
    case QMediaPlayer::PlayingState:
        return PlayingState;
    case QMediaPlayer::PausedState:
        return PausedState;
    default:
        return StoppedState;
    }
}

qint64 KAVQtMediaPlayer::position() const
{
    return m_player->position();
}

void KAVQtMediaPlayer::setPosition(qint64 position)
{
    m_player->setPosition(position);
}

qint64 KAVQtMediaPlayer::duration() const
{
    return m_player->duration();
}

int KAVQtMediaPlayer::volume() const
{
    return m_player->volume();
}

void KAVQtMediaPlayer::setVolume(int volume)
{
    m_player->setVolume(volume);
}

// The devices are asked for at each call, so headphones plugged in later count without a new
// player.
bool KAVQtMediaPlayer::hasAudioOutput() const
{
    return !QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty();
}
