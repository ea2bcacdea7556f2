#pragma once
// The dictation player "Sprachaufnahme abspielen": plays the report's dictation from a temporary
// copy and takes the typed transcription into the report's progress text. Played and
// transcribed, the dictation counts as completed; it can be deleted here.
#include <QDialog>
#include <QModelIndex>
#include <QPointer>

class KAVAudioSlider;
class KAVDocument;
class KAVMediaPlayer;
class KAVSpellCheckerTextEdit4AudioPlayer;
class QAbstractItemModel;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

class KAVAudioPlayer : public QDialog
{
    Q_OBJECT
public:
    // Recording status of a dictation (audio.recording_status).
    enum RecordingStatus { Pending = 1, Completed = 2 };

    explicit KAVAudioPlayer(KAVDocument *document, QWidget *parent = nullptr);
    ~KAVAudioPlayer() override;

    // Prepares the playback of the dictation whose id the model holds at audioIdIndex, with the
    // progress text at textIndex; false when it cannot (the caller tells the user).
    bool openDictation(QAbstractItemModel *model, const QModelIndex &audioIdIndex, const QModelIndex &textIndex,
                       const QString &caption);

    // "mm:ss" of a time in milliseconds; an hour and more counts on in minutes ("65:10").
    static QString timeText(qint64 milliseconds);

    KAVMediaPlayer *mediaPlayer() const { return m_player; }
    QString temporaryFile() const { return m_tempFile; }
    bool isPlayed() const { return m_played; }
    bool isDeleted() const { return m_deleted; }

public slots:
    // Escape, "Abbrechen" and the close button: asks before changes of the text are dropped.
    void reject() override;

private slots:
    void slot_pbPlay_clicked();
    void slot_pbFastForward_clicked();
    void slot_pbRewind_clicked();
    void slot_pbOk_clicked();
    void slot_pbCancel_clicked();
    void slot_pbDeleteAudio_clicked();
    void slot_seekBar_sliderMoved(int value);
    void slot_seekBar_valueChanged(int value);
    void slot_volumeBar_valueChanged(int value);
    void update();
    void slot_mediaStatusChanged(int status);
    void slot_durationChanged(qint64 duration);
    void slot_positionChanged(qint64 position);

private:
    void setupUi();
    QPushButton *controlButton(const QString &name, const QString &icon, const QString &toolTip);
    bool textChanged() const;
    int dictationId() const;
    // The caption and, when known, the recording line, for the two delete questions.
    QString dictationName() const;
    // Deletes the audio row and empties the report's link; false after a failure (told).
    bool deleteDictation();
    void finishWithOk();
    void finishWithoutText();
    void showSeekPosition();
    void seekTo(int value);

    QPointer<KAVDocument> m_document;
    QAbstractItemModel *m_model = nullptr;
    QPersistentModelIndex m_audioIdIndex;
    QPersistentModelIndex m_textIndex;
    QString m_caption;
    QString m_recordingLine;
    QString m_openingHtml;
    QString m_tempFile;
    bool m_played = false;
    bool m_deleted = false;
    bool m_closing = false;
    QTimer *m_timer;
    KAVMediaPlayer *m_player;

    QLabel *m_lblTitle = nullptr;
    QLabel *m_lblRecordingDate = nullptr;
    QLabel *m_label = nullptr;
    KAVSpellCheckerTextEdit4AudioPlayer *m_textEdit = nullptr;
    KAVAudioSlider *m_seekBar = nullptr;
    QLabel *m_lblCurrentTime = nullptr;
    QLabel *m_lblDuration = nullptr;
    QPushButton *m_pbRewind = nullptr;
    QPushButton *m_pbPlay = nullptr;
    QPushButton *m_pbFastForward = nullptr;
    QSlider *m_volumeBar = nullptr;
    QPushButton *m_pbDeleteAudio = nullptr;
    QPushButton *m_pbOk = nullptr;
    QPushButton *m_pbCancel = nullptr;
};
