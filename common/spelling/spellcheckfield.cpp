/*
 * Offers corrections for rejected words in a QTextEdit, one at a time through the context menu or
 * for the whole text through a dialog. createContextMenu stores the click position, and
 * replaceWordBySuggestion and addToDictionary find the word again from it, so they rely on a menu
 * having been built first. checkSpelling lets walkDocument alternate between nextRejectedWord and
 * the user's answer while a document position moves forward. A QPointer tells both of them whether
 * the field survived the time a window was open.
 */
#include "spellcheckfield.h"

#include "windowport.h"
#include "kavspellchecker.h"
#include "kavspellcheckerdialog.h"
#include "kavspellcheckerhighlighter.h"
#include "ovxlanguagecode.h"

#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

// The two profiles' keys differ in case, and QSettings keeps such keys apart where its store is
// case-sensitive, so neither may be normalised.
SpellFieldProfile SpellFieldProfile::kavdesk()
{
    return {QStringLiteral("language"), false};
}

SpellFieldProfile SpellFieldProfile::velmoraProfile()
{
    return {QStringLiteral("Language"), true};
}

namespace {

enum class CheckEnd { NothingFound, FoundErrors, FieldGone };

// A cursor selecting [start, end) of the field's document.
QTextCursor selection(QTextDocument *document, int start, int end)
{
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor;
}

// Replaces every later whole-word occurrence of word, in the same spelling, by replacement,
// as one undo step.
void replaceFollowing(QTextDocument *document, QTextCursor from, const QString &word, const QString &replacement)
{
    const QTextDocument::FindFlags flags = QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively;
    QTextCursor edit(document);
    // Groups the hits into one undo step; the word shown in the dialog was replaced by the caller
    // before and lies outside this block.
    edit.beginEditBlock();
    // After insertText the cursor stands behind the new text and the next search starts there, so
    // replacing Haus by Haus Haus does not find its own result again.
    for (QTextCursor hit = document->find(word, from, flags); !hit.isNull(); hit = document->find(word, hit, flags))
        hit.insertText(replacement);
    edit.endEditBlock();
}

// The next word from position on that the check asks about: a token of the word finder
// that the highlighter would look up, without leading non-letters, that the engine rejects.
// False at the end of the document.
bool nextRejectedWord(QTextDocument *document, int position, const KAVSpellChecker &checker, int *start, int *end)
{
    for (QTextBlock block = document->findBlock(position); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const int offset = block.position();
        for (const spelling::TextRange &token : spelling::tokens(text)) {
            // Tokens that begin before position were passed in an earlier step. The length is
            // tested before non-letters are trimmed, so the a of a token 1a is still looked up.
            if (offset + token.start < position || token.length <= 1 || text.at(token.start) == QLatin1Char('\\'))
                continue;
            int first = token.start;
            const int last = token.start + token.length;
            // In a block at 100, a token 12tes at 5 gives first 7 and last 10, so tes is checked
            // and reported as 107 to 110. A token without letters ends with first == last and is
            // passed over.
            while (first < last && !text.at(first).isLetter())
                ++first;
            if (first < last && !checker.spell(text.mid(first, last - first))) {
                *start = offset + first;
                *end = offset + last;
                return true;
            }
        }
    }
    return false;
}

// Steps through the rejected words and asks the dialog about each. Touches nothing after the
// field has gone away under an open dialog.
CheckEnd walkDocument(const QPointer<QTextEdit> &field, KAVSpellCheckerDialog *dialog, KAVSpellChecker *checker)
{
    QTextDocument *document = field->document();
    QTextEdit::ExtraSelection current;
    current.format.setBackground(QColor(QStringLiteral("#ff6060")));
    current.format.setForeground(QColor(QStringLiteral("#000000")));

    bool found = false;
    int position = 0;
    int start = 0;
    int end = 0;
    while (nextRejectedWord(document, position, *checker, &start, &end)) {
        found = true;
        QTextCursor word = selection(document, start, end);
        const QString text = word.selectedText();
        // The caret goes to the word's start without a selection, so only the extra selection
        // marks the word while the dialog is open.
        QTextCursor caret(document);
        caret.setPosition(start);
        field->setTextCursor(caret);
        field->ensureCursorVisible();
        current.cursor = word;
        field->setExtraSelections({current});

        const KAVSpellCheckerDialog::SpellCheckAction action = dialog->checkWord(text);
        // The field can be destroyed before checkWord returns, and its document with it, so this
        // test must precede any further use of either.
        if (!field)
            return CheckEnd::FieldGone;

        word = selection(document, start, end);
        field->setTextCursor(word);
        field->setExtraSelections({});
        // Going on from the word's end makes each answer advance, so an ignored word is not
        // offered again at the same place.
        position = end;
        if (action == KAVSpellCheckerDialog::AbortCheck)
            break;
        if (action == KAVSpellCheckerDialog::ReplaceOnce || action == KAVSpellCheckerDialog::ReplaceAll) {
            const QString replacement = dialog->replacementText();
            word.insertText(replacement);
            // The length may have changed: a word at 20 to 24 replaced by six letters continues at
            // 26. The replacement itself is not checked.
            position = word.position();
            if (action == KAVSpellCheckerDialog::ReplaceAll)
                replaceFollowing(document, word, text, replacement);
            field->setTextCursor(word);
        }
    }
    // An aborted check also counts as FoundErrors, because found is set before the dialog asks.
    return found ? CheckEnd::FoundErrors : CheckEnd::NothingFound;
}

} // namespace

SpellCheckField::SpellCheckField(QTextEdit *field, const SpellFieldProfile &profile)
    : m_field(field)
    , m_profile(profile)
    , m_highlighter(new KAVSpellCheckerHighlighter(field->document()))
{
}

void SpellCheckField::rehighlight()
{
    if (m_highlighter)
        m_highlighter->rehighlight();
}

int SpellCheckField::language() const
{
    return ovx::storedLanguageCode(QSettings(), m_profile.languageKey);
}

QTextCursor SpellCheckField::wordUnderContextMenu() const
{
    // Looked up from the stored point on each call, so the result follows the current text. The
    // selection may be empty, which createContextMenu tests.
    QTextCursor cursor = m_field->cursorForPosition(m_contextMenuPos);
    cursor.movePosition(QTextCursor::StartOfWord);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    return cursor;
}

SpellContextMenu SpellCheckField::createContextMenu(const QPoint &pos, bool checkEntry)
{
    m_contextMenuPos = pos;
    SpellContextMenu result;
    if (!m_field->textCursor().hasSelection() && spellChecker && spellChecker->isActive()) {
        const QString word = wordUnderContextMenu().selectedText();
        if (!word.isEmpty() && !spellChecker->spell(word)) {
            result.menu = new QMenu(m_field);
            QFont bold = result.menu->font();
            bold.setWeight(QFont::Bold);
            const QStringList suggestions = spellChecker->suggest(word);
            for (const QString &suggestion : suggestions) {
                // A single & in a menu text marks a shortcut key, so it is doubled in a copy for
                // display; the data keeps the plain suggestion.
                QAction *action = result.menu->addAction(QString(suggestion).replace(QLatin1Char('&'), QLatin1String("&&")));
                action->setData(suggestion);
                action->setFont(bold);
                result.suggestions << action;
            }
            if (!suggestions.isEmpty())
                result.menu->addSeparator();
            result.addToDictionary = result.menu->addAction(tr("Zum Wörterbuch hinzufügen"));
            return result;
        }
    }
    result.menu = m_field->createStandardContextMenu(pos);
    // Calling setParent without flags would reset them and the menu would lose its popup window
    // type.
    result.menu->setParent(m_field, result.menu->windowFlags());
    if (checkEntry) {
        result.menu->addSeparator();
        result.checkSpelling = result.menu->addAction(tr("Rechtschreibung prüfen"));
    }
    return result;
}

void SpellCheckField::replaceWordBySuggestion(const QString &suggestion)
{
    const int caret = m_field->textCursor().position();
    QTextCursor word = wordUnderContextMenu();
    const int start = word.selectionStart();
    const int end = word.selectionEnd();
    word.insertText(suggestion);
    const int insertedEnd = word.position();

    // With a word at 10 to 14 and a suggestion of six letters, a caret at 20 moves to 22, one at
    // 12 goes to the new end 16, and one at 10 or before stays.
    int position = caret;
    if (caret >= end)
        position = caret + suggestion.length() - (end - start);
    else if (caret > start)
        position = insertedEnd;
    // characterCount includes the final paragraph separator, so the last valid position is one
    // less.
    if (position < 0 || position >= m_field->document()->characterCount())
        position = insertedEnd;
    QTextCursor cursor(m_field->document());
    cursor.setPosition(position);
    m_field->setTextCursor(cursor);
}

void SpellCheckField::addToDictionary()
{
    if (!spellChecker)
        return;
    const int caret = m_field->textCursor().position();
    spellChecker->addToUserWordlist(wordUnderContextMenu().selectedText());
    QTextCursor cursor(m_field->document());
    cursor.setPosition(caret);
    m_field->setTextCursor(cursor);
    // Must follow the addition, or the highlighter would still find the word rejected.
    rehighlight();
}

void SpellCheckField::checkSpelling()
{
    if (!spellChecker || m_checking)
        return;
    m_checking = true;
    const QPointer<QTextEdit> field(m_field);
    const int saved = field->textCursor().position();
    KAVSpellCheckerDialog *dialog = m_profile.velmora ? new WOXSpellCheckerDialog(spellChecker, field)
                                                      : new KAVSpellCheckerDialog(spellChecker, field);
    const CheckEnd end = walkDocument(field, dialog, spellChecker);
    if (end == CheckEnd::FieldGone)
        return; // the field, this object and the dialog are gone
    delete dialog;
    m_checking = false;

    ovx::information(m_field, tr("Rechtschreibprüfung"),
                     end == CheckEnd::FoundErrors ? tr("Die Rechtschreibprüfung ist beendet.")
                                                  : tr("Die Rechtschreibprüfung konnte keinen Fehler finden."));
    // The message can outlast the field too. The local pointer is tested because this object may
    // be gone as well.
    if (!field)
        return;
    QTextCursor cursor(m_field->document());
    // Replacements may have shortened the text: with 30 characters left, a saved position of 50
    // becomes 30.
    cursor.setPosition(qBound(0, saved, m_field->document()->characterCount() - 1));
    m_field->setTextCursor(cursor);
}
