/*
 * Plays a dictation stored as bytes in the audio table while the user types its text into an
 * editor. Opening copies the recording into a temporary file for the media player and fills the
 * editor from a model cell; this has to succeed before the buttons have anything to work on. While
 * it plays, a timer moves the seek bar, and the player's own signals update the time labels.
 * Closing either writes the text back through the model and marks the document as changed, or
 * drops it after a question. Deleting the recording takes effect at once, whichever way the dialog
 * then closes.
 */
#include "kavaudioplayer.h"

#include "windowport.h"
#include "kavaudiowidgets.h"
#include "kavdocument.h"
#include "kavtempfiles.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavmediaplayer.h"
#include "ovxdates.h"
#include "ovxsqlerror.h"
#include "ovxerrorboxes.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Must stay above the two icon paths: constants of one file are initialised from top to bottom,
// and both paths are built from this one.
const QString IconFolder = QStringLiteral(":/KAVMainWindow/Resources/");
const QString PlayIcon = IconFolder + QStringLiteral("icon-audio-control-play.png");
const QString PauseIcon = IconFolder + QStringLiteral("icon-audio-control-pause.png");
// The tool tips and the instructions above the editor say "5 Sekunden" in plain text, so they have
// to change together with this value.
constexpr qint64 JumpMilliseconds = 5000;
// The seek bar follows the playback at this pace.
constexpr int SeekBarInterval = 100;
// The bar has a fixed number of steps whatever the recording's length, so positions are converted
// both ways. For a recording of 60000 ms one step is 60 ms.
constexpr int SeekBarRange = 1000;

QLabel *pictureLabel(QWidget *parent, const QString &name, const QString &icon, int size)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(size, size);
    label->setScaledContents(true);
    label->setPixmap(QIcon(IconFolder + icon).pixmap(size, size));
    return label;
}
} // namespace

KAVAudioPlayer::KAVAudioPlayer(KAVDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_document(document)
    , m_timer(new QTimer(this))
    , m_player(KAVMediaPlayer::create())
{
    // Comes first because it creates the widgets that the following lines set up and connect.
    setupUi();
    m_timer->setInterval(SeekBarInterval);
    // The bar's valueChanged is not connected yet, so player and bar are each given the starting
    // volume; the two values have to stay equal.
    m_player->setVolume(30);
    m_volumeBar->setValue(30);

    connect(m_pbPlay, &QPushButton::clicked, this, &KAVAudioPlayer::slot_pbPlay_clicked);
    connect(m_pbFastForward, &QPushButton::clicked, this, &KAVAudioPlayer::slot_pbFastForward_clicked);
    connect(m_pbRewind, &QPushButton::clicked, this, &KAVAudioPlayer::slot_pbRewind_clicked);
    connect(m_pbOk, &QPushButton::clicked, this, &KAVAudioPlayer::slot_pbOk_clicked);
    connect(m_pbCancel, &QPushButton::clicked, this, &KAVAudioPlayer::slot_pbCancel_clicked);
    connect(m_pbDeleteAudio, &QPushButton::clicked, this, &KAVAudioPlayer::slot_pbDeleteAudio_clicked);
    // A drag seeks through sliderMoved, even during playback, when the handler of valueChanged
    // ignores the new value.
    connect(m_seekBar, &QSlider::sliderMoved, this, &KAVAudioPlayer::slot_seekBar_sliderMoved);
    connect(m_seekBar, &KAVAudioSlider::updatePlayer, this, &KAVAudioPlayer::slot_seekBar_sliderMoved);
    connect(m_seekBar, &QSlider::valueChanged, this, &KAVAudioPlayer::slot_seekBar_valueChanged);
    connect(m_volumeBar, &QSlider::valueChanged, this, &KAVAudioPlayer::slot_volumeBar_valueChanged);
    // The keyboard shortcuts are noticed by the text editor, which passes them on as signals. They
    // end in the same slots as the buttons, so both ways behave alike.
    connect(m_textEdit, &KAVSpellCheckerTextEdit4AudioPlayer::fastForward, this,
            &KAVAudioPlayer::slot_pbFastForward_clicked);
    connect(m_textEdit, &KAVSpellCheckerTextEdit4AudioPlayer::rewind, this, &KAVAudioPlayer::slot_pbRewind_clicked);
    connect(m_textEdit, &KAVSpellCheckerTextEdit4AudioPlayer::playPause, this, &KAVAudioPlayer::slot_pbPlay_clicked);
    connect(m_timer, &QTimer::timeout, this, &KAVAudioPlayer::update);
    connect(m_player, &KAVMediaPlayer::mediaStatusChanged, this, &KAVAudioPlayer::slot_mediaStatusChanged);
    connect(m_player, &KAVMediaPlayer::durationChanged, this, &KAVAudioPlayer::slot_durationChanged);
    connect(m_player, &KAVMediaPlayer::positionChanged, this, &KAVAudioPlayer::slot_positionChanged);
}

KAVAudioPlayer::~KAVAudioPlayer()
{
    // The player lets go of the file before it is removed.
    delete m_player;
    m_player = nullptr;
    delete m_timer;
    // Empty when no temporary file was ever created, for example because openDictation returned
    // early.
    if (!m_tempFile.isEmpty())
        QFile::remove(m_tempFile);
}

// Buttons made here never take the keyboard focus, so a click on play or rewind leaves the cursor
// in the text editor, where typing and the shortcuts go on. Switching autoDefault off keeps Enter
// from triggering them; OK is made the default button separately.
QPushButton *KAVAudioPlayer::controlButton(const QString &name, const QString &icon, const QString &toolTip)
{
    auto *button = new QPushButton(this);
    button->setObjectName(name);
    button->setIcon(QIcon(IconFolder + icon));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setToolTip(toolTip);
    return button;
}

void KAVAudioPlayer::setupUi()
{
    setObjectName(QStringLiteral("KAVAudioPlayer"));
    setMinimumSize(440, 410);
    setWindowTitle(tr("Sprachaufnahme abspielen"));
    setWindowIcon(QIcon(IconFolder + QStringLiteral("icon-dictation-none.png")));

    m_lblTitle = new QLabel(this);
    // The caption names the report by its stored number.
    m_lblTitle->setTextFormat(Qt::PlainText);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblRecordingDate = new QLabel(this);
    m_lblRecordingDate->setObjectName(QStringLiteral("lblRecordingDate"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setWordWrap(true);
    m_textEdit = new KAVSpellCheckerTextEdit4AudioPlayer(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setAcceptRichText(true);
    m_textEdit->setToolTip(tr("Geben Sie hier den Text ein"));
    m_seekBar = new KAVAudioSlider(Qt::Horizontal, this);
    m_seekBar->setObjectName(QStringLiteral("seekBar"));
    m_seekBar->setRange(0, SeekBarRange);
    m_seekBar->setFocusPolicy(Qt::NoFocus);
    m_seekBar->setAcceptDrops(false);
    m_seekBar->setToolTip(tr("Abspielposition einstellen"));
    m_lblCurrentTime = new QLabel(this);
    m_lblCurrentTime->setObjectName(QStringLiteral("lblCurrentTime"));
    m_lblCurrentTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblCurrentTime->setMinimumSize(40, 16);
    m_lblCurrentTime->setToolTip(tr("Abspielpostion"));
    m_lblDuration = new QLabel(this);
    m_lblDuration->setObjectName(QStringLiteral("lblDuration"));
    m_lblDuration->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblDuration->setMinimumSize(40, 16);
    m_lblDuration->setToolTip(tr("Gesamtlänge der Aufnahme"));
    m_pbRewind = controlButton(QStringLiteral("pbRewind"), QStringLiteral("icon-audio-control-rewind.png"),
                               tr("5 Sekunden zurückspringen\nSie können auch die Tastenkombination Strg + Pfeil "
                                  "links verwenden"));
    m_pbPlay = controlButton(QStringLiteral("pbPlay"), QStringLiteral("icon-audio-control-play.png"),
                             tr("Play / Pause\nSie können auch die Tastenkombination Strg + Pfeil unten verwenden"));
    m_pbFastForward = controlButton(QStringLiteral("pbFastForward"), QStringLiteral("icon-audio-control-fast-forward.png"),
                                    tr("5 Sekunden vorspringen\nSie können auch die Tastenkombination Strg + Pfeil "
                                       "rechts verwenden"));
    m_volumeBar = new QSlider(Qt::Horizontal, this);
    m_volumeBar->setObjectName(QStringLiteral("volumeBar"));
    m_volumeBar->setRange(0, 100);
    m_volumeBar->setFocusPolicy(Qt::NoFocus);
    m_volumeBar->setToolTip(tr("Lautstärke einstellen"));
    m_pbDeleteAudio = controlButton(QStringLiteral("pbDeleteAudio"), QStringLiteral("icon-audio-record-delete.png"),
                                    tr("Aufnahme löschen"));
    m_pbDeleteAudio->setText(tr("Aufnahme löschen"));
    m_pbOk = controlButton(QStringLiteral("pbOk"), QStringLiteral("icon-allgemein-ok.png"),
                           tr("Beenden und Text übernehmen"));
    m_pbOk->setText(tr("OK"));
    m_pbOk->setDefault(true);
    // Built without controlButton, so unlike the other buttons it keeps the normal focus behaviour
    // and can be reached with the Tab key.
    m_pbCancel = new QPushButton(QIcon(IconFolder + QStringLiteral("icon-allgemein-cancel.png")), tr("Abbrechen"), this);
    m_pbCancel->setObjectName(QStringLiteral("pbCancel"));
    m_pbCancel->setToolTip(tr("Beenden und Text verwerfen"));
    m_pbCancel->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    auto *header = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->addWidget(m_lblTitle);
    titles->addWidget(m_lblRecordingDate);
    header->addLayout(titles);
    header->addStretch();
    auto *volume = new QVBoxLayout;
    auto *symbols = new QHBoxLayout;
    symbols->addWidget(pictureLabel(this, QStringLiteral("lblVolumeMinus"), QStringLiteral("icon-audio-control-volume-minus.png"), 20));
    symbols->addStretch();
    symbols->addWidget(pictureLabel(this, QStringLiteral("lblVolume"), QStringLiteral("icon-audio-control-volume.png"), 16));
    symbols->addStretch();
    symbols->addWidget(pictureLabel(this, QStringLiteral("lblVolumePlus"), QStringLiteral("icon-audio-control-volume-plus.png"), 20));
    volume->addLayout(symbols);
    volume->addWidget(m_volumeBar);
    header->addLayout(volume);
    grid->addLayout(header, 0, 0);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);
    grid->addWidget(m_label, 2, 0);
    grid->addWidget(m_textEdit, 3, 0);
    auto *times = new QHBoxLayout;
    times->addStretch();
    times->addWidget(m_lblCurrentTime);
    times->addWidget(m_lblDuration);
    grid->addLayout(times, 4, 0);
    grid->addWidget(m_seekBar, 5, 0);
    auto *controls = new QHBoxLayout;
    controls->addStretch();
    controls->addWidget(m_pbRewind);
    controls->addWidget(m_pbPlay);
    controls->addWidget(m_pbFastForward);
    controls->addStretch();
    grid->addLayout(controls, 6, 0);
    grid->addItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed), 7, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_pbDeleteAudio);
    buttons->addStretch();
    buttons->addWidget(m_pbOk);
    buttons->addWidget(m_pbCancel);
    grid->addLayout(buttons, 8, 0);
}

// Whole seconds as mm:ss, with fractions dropped and negative values shown as 00:00. 125000 ms
// gives 125 s and so "02:05". There is no hour field: the minutes simply go on, so 3600000 ms
// gives "60:00".
QString KAVAudioPlayer::timeText(qint64 milliseconds)
{
    const qint64 seconds = qMax<qint64>(0, milliseconds / 1000);
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Prepares the dialog for one dictation; false when there is nothing to play. Only a failed query
// is reported to the user here, the other failures return silently. The model and both indexes are
// kept, because the id is read from the model again later and the text is written back to it.
bool KAVAudioPlayer::openDictation(QAbstractItemModel *model, const QModelIndex &audioIdIndex,
                                   const QModelIndex &textIndex, const QString &caption)
{
    if (!m_document || !model || !audioIdIndex.isValid() || !textIndex.isValid())
        return false;
    m_model = model;
    m_audioIdIndex = audioIdIndex;
    m_textIndex = textIndex;
    m_caption = caption;
    m_label->setText(tr("Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. Folgende "
                        "Tastenkombinationen stehen zur Verfügung:\n  Strg + Pfeil unten\t= Diktat anhalten / "
                        "fortsetzen\n  Strg + Pfeil links\t= 5 Sekunden zurückspringen\n  Strg + Pfeil rechts\t= 5 "
                        "Sekunden vorspringen"));
    const QString opening = model->data(textIndex, Qt::EditRole).toString();
    m_textEdit->setHtml(KAVDocumentModels::richTextOf(opening));
    // The text counts as changed once it differs from what the field showed at the start.
    m_openingHtml = m_textEdit->toHtml();

    QSqlQuery query(m_document->connection());
    query.prepare(QStringLiteral("SELECT recording, recording_date, recording_time, recording_status FROM audio "
                                 "WHERE id = :id;"));
    query.bindValue(QStringLiteral(":id"), dictationId());
    if (!query.exec()) {
        showDatabaseError(this, tr("Das Diktat konnte nicht gelesen werden."), query.lastError());
        return false;
    }
    if (!query.next())
        return false;
    const QByteArray recording = query.value(0).toByteArray();
    const QDate date = query.value(1).toDate();
    const QTime time = query.value(2).toTime();
    // A NULL in the column arrives as an empty array too, so a row without sound ends here before
    // a file is created.
    if (recording.isEmpty())
        return false;

    const QString path = m_document->tempFiles().create(QStringLiteral("mp3"));
    if (path.isEmpty())
        return false;
    // Remembered before anything is written, so that the destructor also removes a file whose
    // writing failed halfway.
    m_tempFile = path;
    m_lblTitle->setText(caption);
    // Without a valid date and time the line stays empty, and dictationName then leaves it out of
    // the questions.
    if (date.isValid() && time.isValid()) {
        m_recordingLine = tr("aufgenommen am %1 um %2 Uhr")
                              .arg(ovx::shortDateText(date), time.toString(QStringLiteral("hh:mm")));
        m_lblRecordingDate->setText(m_recordingLine);
    }
    // The size comparison catches a short write, and flush brings out errors that would otherwise
    // stay hidden in the buffer, such as a full disk. The file is closed before the player gets
    // its path, so the player reads the complete recording.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(recording) != recording.size()
        || !file.flush())
        return false;
    file.close();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_lblCurrentTime->setText(QStringLiteral("00:00"));
    m_textEdit->setFocus();
    // Text already there is continued at its end instead of in front of it.
    if (!opening.isEmpty())
        m_textEdit->moveCursor(QTextCursor::End);
    return true;
}

// Read from the model on each call, not cached: once deleteDictation has stored 0 in the cell, the
// old id is no longer available here. Also 0 without a model.
int KAVAudioPlayer::dictationId() const
{
    return m_model ? m_model->data(m_audioIdIndex, Qt::EditRole).toInt() : 0;
}

// Compares the HTML, so a change of formatting alone counts as a change as well.
bool KAVAudioPlayer::textChanged() const
{
    return m_textEdit->toHtml() != m_openingHtml;
}

// The name for the questions about deleting. It ends with a line break, which is why their texts
// have no space after %1: "Soll das %1gelöscht werden?" continues on a new line.
QString KAVAudioPlayer::dictationName() const
{
    QString name = m_caption + QLatin1Char('\n');
    if (!m_recordingLine.isEmpty())
        name += m_recordingLine + QLatin1Char('\n');
    return name;
}

// Toggles between playing and pausing. The timer runs along with the playback, and
// slot_seekBar_valueChanged relies on that: a stopped timer lets a changed bar value seek.
void KAVAudioPlayer::slot_pbPlay_clicked()
{
    if (m_player->state() == KAVMediaPlayer::PlayingState) {
        m_player->pause();
        m_pbPlay->setIcon(QIcon(PlayIcon));
        m_timer->stop();
    } else {
        // Checked before anything is changed, so without a sound device the icon, the timer and
        // m_played stay as they were.
        if (!m_player->hasAudioOutput()) {
            ovx::warning(this, tr("Sprachaufnahme abspielen"),
                         tr("Es wurde kein Gerät für die Tonausgabe gefunden.\nDie Aufnahme kann nicht abgespielt "
                            "werden."));
            return;
        }
        m_player->play();
        m_pbPlay->setIcon(QIcon(PauseIcon));
        m_timer->start();
        // Not reset by a pause. finishWithOk sets the dictation to completed only if playback was
        // started at least once.
        m_played = true;
    }
}

void KAVAudioPlayer::slot_pbFastForward_clicked()
{
    // Stops at the end of the recording: from 58000 ms of 60000 ms the jump would lead to 63000 ms
    // and is cut to 60000 ms.
    m_player->setPosition(qMin(m_player->position() + JumpMilliseconds, m_player->duration()));
    // While paused no timer tick moves the bar, so it is updated here. A handle the user is
    // holding is left alone.
    if (!m_seekBar->isSliderDown())
        showSeekPosition();
}

void KAVAudioPlayer::slot_pbRewind_clicked()
{
    m_player->setPosition(qMax<qint64>(m_player->position() - JumpMilliseconds, 0));
    if (!m_seekBar->isSliderDown())
        showSeekPosition();
}

// Moves the bar to the player's position. The signals are blocked because, while paused,
// valueChanged would seek the player to the rounded step and shift the position slightly.
void KAVAudioPlayer::showSeekPosition()
{
    const qint64 duration = m_player->duration();
    // The duration can still be 0 while the media is not loaded, and it is the divisor below.
    if (duration <= 0)
        return;
    // Showing the position is no seek.
    const QSignalBlocker blocker(m_seekBar);
    // Multiplied before dividing, since position / duration in whole numbers would be 0 until the
    // end. 15000 ms of 60000 ms gives step 250.
    m_seekBar->setValue(int(m_player->position() * SeekBarRange / duration));
}

// The reverse of showSeekPosition: step 250 of a 60000 ms recording leads to 15000 ms.
void KAVAudioPlayer::seekTo(int value)
{
    m_player->setPosition(m_player->duration() * value / SeekBarRange);
}

void KAVAudioPlayer::slot_seekBar_sliderMoved(int value)
{
    seekTo(value);
}

void KAVAudioPlayer::slot_seekBar_valueChanged(int value)
{
    // While playing, the bar only follows the position.
    if (!m_timer->isActive())
        seekTo(value);
}

void KAVAudioPlayer::slot_volumeBar_valueChanged(int value)
{
    m_player->setVolume(value);
}

// The timer's tick, not a repaint: the name hides QWidget::update inside this class. The bar
// pauses its following while the user drags the handle.
void KAVAudioPlayer::update()
{
    if (!m_seekBar->isSliderDown())
        showSeekPosition();
}

void KAVAudioPlayer::slot_mediaStatusChanged(int status)
{
    // Playback that runs out involves no click on the button, so its icon has to be turned back
    // here.
    if (status == KAVMediaPlayer::EndOfMedia)
        m_pbPlay->setIcon(QIcon(PlayIcon));
}

void KAVAudioPlayer::slot_durationChanged(qint64 duration)
{
    // The separator belongs to this label, which stands directly to the right of the current time.
    m_lblDuration->setText(QStringLiteral(" /  ") + timeText(duration));
}

void KAVAudioPlayer::slot_positionChanged(qint64 position)
{
    m_lblCurrentTime->setText(timeText(position));
}

// The stored recording goes first, and the model's id is set to 0 only after that succeeded;
// otherwise the model would lose a recording that still exists. On failure the error is shown and
// nothing is marked as changed.
bool KAVAudioPlayer::deleteDictation()
{
    QSqlError error;
    if (!m_document->images().deleteAudio(dictationId(), &error)) {
        showDatabaseError(this, tr("Das Diktat konnte nicht gelöscht werden."), error);
        return false;
    }
    m_model->setData(m_audioIdIndex, 0, Qt::EditRole);
    m_document->changes().mark();
    return true;
}

// Unchanged text closes the dialog without writing, without a new status and without a question,
// even if the dictation was played.
void KAVAudioPlayer::finishWithOk()
{
    if (textChanged()) {
        m_model->setData(m_textIndex, m_textEdit->toHtml(), Qt::EditRole);
        m_document->changes().mark();
        // The status is updated before the question about deleting, because deleteDictation clears
        // the id that the statement needs. A failure is reported but does not keep the dialog
        // open; the text is already in the model by then.
        if (m_played) {
            QSqlQuery update(m_document->connection());
            update.prepare(QStringLiteral("UPDATE audio SET recording_status = :newStatus WHERE id = :audioId"));
            update.bindValue(QStringLiteral(":newStatus"), int(Completed));
            update.bindValue(QStringLiteral(":audioId"), dictationId());
            if (!update.exec())
                showDatabaseError(this, tr("Der Zustand des Diktats konnte nicht gespeichert werden."), update.lastError());
        }
        // Skipped when the delete button led here, as the recording is already gone.
        if (!m_deleted
            && ovx::warning(this, tr("Diktat"), tr("Soll das %1gelöscht werden?").arg(dictationName()),
                            ovx::BoxButton::Yes | ovx::BoxButton::No) == ovx::BoxButton::Yes)
            m_deleted = deleteDictation();
    }
    m_closing = true;
    accept();
}

// Calls the base class directly: the class's own reject() ends in this method, and going through
// it would never return.
void KAVAudioPlayer::finishWithoutText()
{
    m_closing = true;
    QDialog::reject();
}

void KAVAudioPlayer::slot_pbOk_clicked()
{
    finishWithOk();
}

void KAVAudioPlayer::slot_pbCancel_clicked()
{
    reject();
}

// Escape and the window's close button arrive here as well, through QDialog, so they ask the same
// question as the cancel button. Answering No keeps the dialog open with the text intact.
void KAVAudioPlayer::reject()
{
    if (!m_closing && textChanged()
        && ovx::warning(this, tr("Diktat"), tr("Der Text wurde geändet.\n\nÄnderungen verwerfen?"),
                        ovx::BoxButton::Yes | ovx::BoxButton::No) == ovx::BoxButton::No)
        return;
    finishWithoutText();
}

void KAVAudioPlayer::slot_pbDeleteAudio_clicked()
{
    if (ovx::warning(this, tr("Diktat löschen"), tr("Soll das %1tatsächlich gelöscht werden?").arg(dictationName()),
                     ovx::BoxButton::Yes | ovx::BoxButton::No) != ovx::BoxButton::Yes)
        return;
    if (!deleteDictation())
        return;
    // Set before finishWithOk runs, which would otherwise ask about deleting a second time.
    m_deleted = true;
    // Typed text is kept although its recording is gone. Without changes the dialog ends as
    // rejected, so a rejected result does not mean that the document is unchanged.
    if (textChanged())
        finishWithOk();
    else
        finishWithoutText();
}
