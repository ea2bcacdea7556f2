/*
 * Turns mouse clicks on the seek bar and Ctrl+arrow keys in the text field into signals for the
 * player. Neither widget knows the player itself; whoever connects the signals decides what they
 * do.
 */
#include "kavaudiowidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

// Scales the click linearly over the widget: with a range of 0 to 1000 and a width of 200, x = 50
// gives 250. Vertically the count runs from the bottom up. A widget without extent gives the
// minimum instead of a division by zero.
int KAVAudioSlider::valueAt(const QPoint &pos) const
{
    const int span = maximum() - minimum();
    int value;
    if (orientation() == Qt::Horizontal)
        value = width() > 0 ? minimum() + (pos.x() * span) / width() : minimum();
    else
        value = height() > 0 ? minimum() + ((height() - pos.y()) * span) / height() : minimum();
    if (invertedAppearance())
        value = maximum() - value;
    return qBound(minimum(), value, maximum());
}

// The value is set before the base class sees the press, so it normally finds the handle already
// under the cursor and begins a drag instead of a page step.
void KAVAudioSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        if (!handle.contains(event->pos())) {
            const int value = valueAt(event->pos());
            setValue(value);
            emit updatePlayer(value);
        }
    }
    QSlider::mousePressEvent(event);
}

void KAVSpellCheckerTextEdit4AudioPlayer::keyPressEvent(QKeyEvent *event)
{
    // Ctrl must be the only modifier, so Ctrl+Shift+Right, for instance, still reaches the editor.
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Down:
            emit playPause();
            return;
        case Qt::Key_Right:
            emit fastForward();
            return;
        case Qt::Key_Left:
            emit rewind();
            return;
        default:
            break;
        }
    }
    KAVSpellCheckerTextEdit::keyPressEvent(event);
}
