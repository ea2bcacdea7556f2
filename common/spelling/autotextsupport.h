#pragma once
// Pieces the autotext fields (and other fields with a completion popup) share: their autotext
// button, the key handling of their popup, and the hint shown when the button is pressed on an
// empty list.
#include <QCompleter>
#include <QString>
#include <functional>

class CompleterProfile;
class QKeyEvent;
class QRect;
class QTextEdit;
class QToolButton;
class QWidget;

namespace autotext {

// The hidden 8 x 8 icon button with arrow cursor and tool tip, child of the field.
QToolButton *createButton(QWidget *field);
// Makes completer the field's popup completer; each chosen completion goes to take.
template <typename Field>
void attachCompleter(QCompleter *completer, Field *field, void (Field::*take)(const QString &))
{
    completer->setWidget(field);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    QObject::connect(completer, QOverload<const QString &>::of(&QCompleter::activated), field, take);
}
// Ctrl+E opens the popup.
bool isShortcut(const QKeyEvent *event);
// While the popup is visible it handles Tab, Backtab, Return and Enter itself (and Escape
// when escapeToo is set); the field then ignores the key.
bool leftToPopup(QCompleter *completer, const QKeyEvent *event, bool escapeToo);
// After the field handled the key: hides the popup when the key does not go on with a word,
// else sets the completion prefix (when it differs or is empty, and while the current one is
// shorter than maxPrefix) and makes the first row current. True when the popup should show.
bool updatePrefix(QCompleter *completer, const QKeyEvent *event, const QString &prefix, bool shortcut,
                  int maxPrefix);
// Makes the first row of the completion list current.
void selectFirstRow(QCompleter *completer);
// Opens the popup under cursorRect, as wide as its entries plus its scroll bar.
void showPopupAt(QCompleter *completer, QRect cursorRect);
// Key handling of a multi-line field with a completion popup: leaves Tab, Backtab, Return and
// Enter to a visible popup; lets the field handle every key but Ctrl+E (fieldHandlesKey); then
// filters the popup by the field's trimmed text (up to a 1000-character prefix) and opens it
// under the text cursor, or hides it when the key does not go on with a word.
void textEditKeyPress(QCompleter *completer, QTextEdit *field, QKeyEvent *event,
                      const std::function<void()> &fieldHandlesKey);
// Replaces the text from the start of the caret's paragraph up to the caret by text; the caret
// stays after it.
void replaceParagraphStart(QTextEdit *field, const QString &text);
// Tells the user that the list is empty and offers the profile's word-list editor, unless
// switched off.
void showEmptyListHint(const CompleterProfile &profile);

} // namespace autotext
