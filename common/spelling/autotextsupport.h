#pragma once
// Pieces the two autotext fields share: their autotext button, the key tests of their popup
// handling, and the hint shown when the button is pressed on an empty list.
class KAVCompleter;
class QKeyEvent;
class QToolButton;
class QWidget;

namespace autotext {

// The hidden 8 x 8 icon button with arrow cursor and tool tip, child of the field.
QToolButton *createButton(QWidget *field);
// Ctrl+E opens the popup.
bool isShortcut(const QKeyEvent *event);
// A modifier other than Ctrl or Shift is held.
bool hasOtherModifier(const QKeyEvent *event);
// The last character the key produced ends a word (one of 31 punctuation characters).
bool endsWord(const QKeyEvent *event);
// Makes the first row of the completion list current.
void selectFirstRow(KAVCompleter *completer);
// Tells the user that the list is empty and offers the word-list editor, unless switched off.
void showEmptyListHint();

} // namespace autotext
