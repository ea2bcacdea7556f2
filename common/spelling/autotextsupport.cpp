/*
 * Runs a completion popup from a text field's key events and builds the button and empty-list hint
 * that go with it. A key is first offered to the visible popup, then to the field, and only then
 * is the completer filtered by the field's new text and shown or hidden. Nothing is kept here
 * between keys: the prefix and current row live in the QCompleter, and the hint's off switch lives
 * in the settings.
 */
#include "autotextsupport.h"

#include "windowport.h"
#include "completerlists.h"
#include "kavcompleter.h"
#include "ovxwindowstate.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSettings>
#include <QTextEdit>
#include <QToolButton>

namespace autotext {

namespace {
// The context must match the one in the QT_TRANSLATE_NOOP marks: a text is looked up by context
// and source, and an unmatched pair shows the German source.
QString trField(const char *text)
{
    return QCoreApplication::translate("KAVCompleterTextEdit", text);
}
} // namespace

QToolButton *createButton(QWidget *field)
{
    auto *button = new QToolButton(field);
    button->setObjectName(QStringLiteral("toolButtonCompleter"));
    button->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-completerbutton.png")));
    button->setIconSize(QSize(8, 8));
    button->setCursor(Qt::ArrowCursor);
    button->setToolTip(trField(QT_TRANSLATE_NOOP("KAVCompleterTextEdit", "Diese Funktion erlaubt das automatische Einfügen der \nTexte, die bisher in "
                               "dieses Feld eingetragen wurden.")));
    button->hide();
    return button;
}

bool isShortcut(const QKeyEvent *event)
{
    // Only Ctrl is tested for, so further modifiers such as Shift do not prevent the match.
    return (event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_E;
}

bool leftToPopup(QCompleter *completer, const QKeyEvent *event, bool escapeToo)
{
    if (!completer->popup()->isVisible())
        return false;
    switch (event->key()) {
    case Qt::Key_Escape:
        return escapeToo;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

bool updatePrefix(QCompleter *completer, const QKeyEvent *event, const QString &prefix, bool shortcut, int maxPrefix)
{
    static const QString endOfWord = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-=");
    const QString typed = event->text();
    const bool otherModifier =
        event->modifiers() & ~(Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier);
    // The shortcut skips these tests, so Ctrl+E in an empty field lists every entry. Arrow keys
    // bring no text and hide the popup; a blank is not in endOfWord, so entries of several words
    // can be typed on.
    if (!shortcut
        && (otherModifier || typed.isEmpty() || prefix.isEmpty() || endOfWord.contains(typed.right(1)))) {
        completer->popup()->hide();
        return false;
    }
    // An unchanged prefix leaves the chosen row alone: a blank typed after "Ros" is trimmed by
    // textEditKeyPress, the prefix stays "Ros" and the selection is not reset.
    if (prefix != completer->completionPrefix() || prefix.isEmpty()) {
        if (completer->completionPrefix().size() < maxPrefix)
            completer->setCompletionPrefix(prefix);
        selectFirstRow(completer);
    }
    // The whole word is typed already.
    if (completer->completionCount() == 1 && completer->currentCompletion() == prefix) {
        completer->popup()->hide();
        return false;
    }
    return true;
}

void selectFirstRow(QCompleter *completer)
{
    completer->setCurrentRow(0);
    // The popup has a current index of its own, which setCurrentRow does not move; Return takes
    // the entry from there.
    completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
}

void showPopupAt(QCompleter *completer, QRect cursorRect)
{
    QAbstractItemView *popup = completer->popup();
    // Only the width is replaced; the popup's position still comes from the text cursor's
    // rectangle.
    cursorRect.setWidth(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width());
    completer->complete(cursorRect);
}

void textEditKeyPress(QCompleter *completer, QTextEdit *field, QKeyEvent *event,
                      const std::function<void()> &fieldHandlesKey)
{
    if (leftToPopup(completer, event, false)) {
        // The completer passes keys to the field before acting on them itself; an accepted event
        // would never reach the popup's own handling.
        event->ignore();
        return;
    }
    const bool shortcut = isShortcut(event);
    if (!shortcut)
        fieldHandlesKey();
    // The text is read after the field took the key: "Ro" plus "s" filters by "Ros".
    if (updatePrefix(completer, event, field->toPlainText().trimmed(), shortcut, 1000))
        showPopupAt(completer, field->cursorRect());
}

void replaceParagraphStart(QTextEdit *field, const QString &text)
{
    QTextCursor cursor = field->textCursor();
    // The anchor stays at the caret, so the selection covers just the text before it and
    // insertText replaces that: with the caret after "Ros", "Rost" leaves "Rost" and whatever
    // followed.
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    // textCursor() returned a copy, so the field's caret moves only when it is set back.
    field->setTextCursor(cursor);
}

void showEmptyListHint(const CompleterProfile &profile)
{
    QSettings settings;
    if (settings.value(profile.hintOffKey, false).toBool())
        return;
    ovx::Message request;
    request.icon = ovx::BoxIcon::Information;
    request.window = ovxMainWindow();
    request.title = trField(QT_TRANSLATE_NOOP("KAVCompleterTextEdit", "Autotexte"));
    request.text = trField(QT_TRANSLATE_NOOP("KAVCompleterTextEdit", "Diese Funktion erlaubt das automatische Einfügen der Texte, die bisher in dieses Feld "
                           "eingetragen wurden.\nFür dieses Feld stehen noch keine gespeicherten Eingaben zur "
                           "Verfügung. Sobald einmal Text eingegeben wurde, wird dieser für künftige Berichte in "
                           "diesem Feld zur Auswahl angeboten.\n\nSie können Ihre Textblöcke auch löschen, ändern, "
                           "oder manuell neue Texte hinzufügen.\n"));
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{trField(QT_TRANSLATE_NOOP("KAVCompleterTextEdit", "Autotexte bearbeiten")), trField(QT_TRANSLATE_NOOP("KAVCompleterTextEdit", "Schließen"))};
    // Roles belong to the buttons by position; the test for customButton 0 below relies on the
    // editor button coming first.
    request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
    request.checkBoxText = trField(QT_TRANSLATE_NOOP("KAVCompleterTextEdit", "Diese Meldung nicht mehr anzeigen"));
    const ovx::Reply answer = ovx::WindowPort(ovxMainWindow()).ask(request);
    // Stored whichever button closed the box, and before the editor opens.
    if (answer.checkBoxChecked)
        settings.setValue(profile.hintOffKey, true);
    if (answer.customButton == 0)
        profile.openEditor(ovxMainWindow());
}

} // namespace autotext
