/*
 * Ties a completer's popup and a small tool button to a multi-line edit. Key presses go through
 * autotext::textEditKeyPress while a list is attached and enabled, and straight to QTextEdit
 * otherwise; the button opens the same list through showCompletions. A chosen entry comes back
 * through insertCompletion, and a focus loss emits updateCompleter, which setCompleter has
 * connected to the list's appendEntry. The button is placed by hand in the top right corner, so
 * the focus, resize and cursor handlers have to move, show or hide it.
 */
#include "kavcompletertextedit.h"

#include "autotextsupport.h"
#include "completerlists.h"
#include "kavcompleter.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QToolButton>

KAVCompleterTextEdit::KAVCompleterTextEdit(QWidget *parent)
    : OvxDataTextEdit(parent)
    , m_toolButton(autotext::createButton(this))
{
    m_toolButton->setMinimumSize(16, 14);
    connect(m_toolButton, &QToolButton::clicked, this, &KAVCompleterTextEdit::showCompletions);
    connect(this, &QTextEdit::cursorPositionChanged, this, &KAVCompleterTextEdit::checkCursorPosition);
}

KAVCompleterTextEdit::~KAVCompleterTextEdit()
{
    // Only the list attached last is deleted with the edit. The QPointer is null if that list has
    // already been destroyed elsewhere.
    delete m_completer.data();
}

bool KAVCompleterTextEdit::listSwitchedOn() const
{
    return m_completer && m_completer->isEnabled();
}

void KAVCompleterTextEdit::setCompleter(KAVCompleter *completer)
{
    if (m_completer) {
        disconnect(m_completer, nullptr, this, nullptr);
        // Without this the old list would go on learning the text at each focus loss.
        disconnect(this, &KAVCompleterTextEdit::updateCompleter, m_completer, nullptr);
    }
    m_completer = completer;
    if (!completer)
        return;
    m_toolButton->setIcon(QIcon(completer->profile().buttonIcon));
    autotext::attachCompleter(completer, this, &KAVCompleterTextEdit::insertCompletion);
    connect(this, &KAVCompleterTextEdit::updateCompleter, completer, &KAVCompleter::appendEntry);
}

void KAVCompleterTextEdit::updateCompleterModel(bool enabled)
{
    if (hasFocus())
        m_toolButton->setVisible(enabled);
    if (m_completer)
        m_completer->setEnabled(enabled);
}

void KAVCompleterTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (!listSwitchedOn()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // The base handler is passed as a callback because it is protected and the helper cannot call
    // it itself.
    autotext::textEditKeyPress(m_completer, this, event, [this, event] { QTextEdit::keyPressEvent(event); });
}

void KAVCompleterTextEdit::showCompletions()
{
    if (!listSwitchedOn())
        return;
    if (m_completer->entryCount() == 0) {
        autotext::showEmptyListHint(m_completer->profile());
        return;
    }
    QTextCursor word = textCursor();
    word.select(QTextCursor::WordUnderCursor);
    // The prefix is the whole word around the cursor, not just the part before it: inside "Beton"
    // it is "Beton", directly before the "B" it is empty.
    const QString prefix = textCursor().position() == word.selectionStart() ? QString() : word.selectedText();
    if (prefix != m_completer->completionPrefix()) {
        m_completer->setCompletionPrefix(prefix);
        autotext::selectFirstRow(m_completer);
    }
    autotext::showPopupAt(m_completer, cursorRect());
}

void KAVCompleterTextEdit::insertCompletion(const QString &completion)
{
    autotext::replaceParagraphStart(this, m_completer ? m_completer->fullEntry(completion) : completion);
}

void KAVCompleterTextEdit::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    if (listSwitchedOn() && m_toolButton->isHidden()) {
        m_toolButton->move(width() - m_toolButton->width() - frameWidth(), frameWidth() + 1);
        m_toolButton->show();
    }
}

void KAVCompleterTextEdit::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    emit updateCompleter(toPlainText());
    m_toolButton->hide();
}

void KAVCompleterTextEdit::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    m_toolButton->resize(16, 14);
    // With an edit 300 wide, a frame of 1 and a scroll bar of 17, scroll is 19 and the button's x
    // is 300 - 16 - 1 - 19 = 264.
    const int scroll = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() + 2 : 0;
    m_toolButton->move(width() - m_toolButton->width() - frameWidth() - scroll, frameWidth() + 1);
}

void KAVCompleterTextEdit::checkCursorPosition()
{
    if (!hasFocus() || !listSwitchedOn())
        return;
    const int scroll = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
    m_toolButton->move(width() - m_toolButton->width() - frameWidth() - scroll, frameWidth() + 1);
    // cursorRect() counts from the viewport and the button's geometry from the edit, so the
    // rectangle is shifted before the two are compared. The button gives way while it would cover
    // the cursor.
    const QRect cursor = cursorRect().translated(viewport()->pos());
    m_toolButton->setVisible(!cursor.intersects(m_toolButton->geometry()));
}
