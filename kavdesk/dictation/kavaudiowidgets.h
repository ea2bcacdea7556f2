#pragma once
// The two widgets of the dictation player: the seek bar that jumps to a click, and the
// spell-checked text field whose Ctrl+arrow keys steer the playback.
#include "kavspellcheckertextedit.h"

#include <QSlider>

class KAVAudioSlider : public QSlider
{
    Q_OBJECT
public:
    using QSlider::QSlider;
    // The value of a click at pos (widget coordinates) by the slider's orientation and range.
    int valueAt(const QPoint &pos) const;

signals:
    void updatePlayer(int value);

protected:
    // A left click beside the handle sets the value there and tells the player.
    void mousePressEvent(QMouseEvent *event) override;
};

class KAVSpellCheckerTextEdit4AudioPlayer : public KAVSpellCheckerTextEdit
{
    Q_OBJECT
public:
    using KAVSpellCheckerTextEdit::KAVSpellCheckerTextEdit;

signals:
    void playPause();
    void fastForward();
    void rewind();

protected:
    // Ctrl+Down, Ctrl+Right and Ctrl+Left steer the playback and go no further.
    void keyPressEvent(QKeyEvent *event) override;
};
