#pragma once
// Pieces the two autotext fields share: their autotext button, the key tests of their popup
// handling, and the hint shown when the button is pressed on an empty list.
#include <QString>

class KAVCompleter;
class QKeyEvent;
class QToolButton;
class QWidget;

namespace autotext {

// The hidden 8 x 8 icon button with arrow cursor and tool tip, child of the field.
QToolButton *createButton(QWidget *field);
// Ctrl+E opens the popup.
bool isShortcut(const QKeyEvent *event);
// While the popup is visible it handles Tab, Backtab, Return and Enter itself (and Escape
// when escapeToo is set); the field then ignores the key.
bool leftToPopup(KAVCompleter *completer, const QKeyEvent *event, bool escapeToo);
// After the field handled the key: hides the popup when the key does not go on with a word,
// else sets the completion prefix (when it differs or is empty, and while the current one is
// shorter than maxPrefix) and makes the first row current. True when the popup should show.
bool updatePrefix(KAVCompleter *completer, const QKeyEvent *event, const QString &prefix, bool shortcut,
                  int maxPrefix);
// Makes the first row of the completion list current.
void selectFirstRow(KAVCompleter *completer);
// Tells the user that the list is empty and offers the word-list editor, unless switched off.
void showEmptyListHint();

} // namespace autotext
