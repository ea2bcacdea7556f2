// The tool bar's edits of KAVRichTextEdit: character formats, colours, lists, indentation and
// the format painter.
#include "kavrichtextedit.h"

#include "dialogrunner.h"
#include "kavspellcheckercompletertextedit.h"
#include "ui_kavrichtextedit.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

// Paragraph breaks and embedded objects (images) keep their formats when text is coloured.
bool keepsFormat(QChar c)
{
    // characterAt() returns the null character for a position outside the document, so such a
    // position is skipped like a break.
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar::ObjectReplacementCharacter
        || c == QChar(QChar::Null);
}

} // namespace

void KAVRichTextEdit::mergeFormat(const QTextCharFormat &format)
{
    // With a selection the edit merges it into the selection, else into the typing format.
    ui->textedit->mergeCurrentCharFormat(format);
    ui->textedit->setFocus();
}

void KAVRichTextEdit::setTextBold()
{
    // Has to run before mergeFormat gives the focus back: the next focus loss overwrites the entry
    // count that this call compares with.
    undoLearnedEntry();
    QTextCharFormat format;
    // The click has already toggled the button, so isChecked() is the wanted state. Normal is set
    // explicitly because a merge changes only the properties that the format carries; an empty
    // format would leave the text bold.
    format.setFontWeight(ui->btnBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
}

void KAVRichTextEdit::setTextItalic()
{
    undoLearnedEntry();
    QTextCharFormat format;
    format.setFontItalic(ui->btnItalic->isChecked());
    mergeFormat(format);
}

void KAVRichTextEdit::setTextUnderlined()
{
    undoLearnedEntry();
    QTextCharFormat format;
    format.setUnderlineStyle(ui->btnUnderline->isChecked() ? QTextCharFormat::SingleUnderline
                                                           : QTextCharFormat::NoUnderline);
    mergeFormat(format);
}

void KAVRichTextEdit::setTextStrikeOut()
{
    undoLearnedEntry();
    QTextCharFormat format;
    format.setFontStrikeOut(ui->btnStrikeOut->isChecked());
    mergeFormat(format);
}

void KAVRichTextEdit::applyBrush(const QColor &colour, bool background)
{
    QTextCharFormat format;
    if (background)
        format.setBackground(QBrush(colour));
    else
        format.setForeground(QBrush(colour));
    QTextCursor selection = ui->textedit->textCursor();
    if (!selection.hasSelection()) {
        ui->textedit->mergeCurrentCharFormat(format);
        return;
    }
    QTextDocument *document = ui->textedit->document();
    const int end = selection.selectionEnd();
    QTextCursor run(document);
    // The edit block makes all runs one step for undo.
    run.beginEditBlock();
    // Runs of characters between paragraph breaks and objects, whatever the selection's direction.
    int start = selection.selectionStart();
    // Each round skips what keeps its format, then colours up to the next such character. For
    // "ab", a break and "cd", selected from 0 to 5, the first round colours 0 to 2, the second
    // skips the break at 2 and colours 3 to 5. If a break ends the selection, start and stop both
    // reach end and nothing is merged.
    while (start < end) {
        while (start < end && keepsFormat(document->characterAt(start)))
            ++start;
        int stop = start;
        while (stop < end && !keepsFormat(document->characterAt(stop)))
            ++stop;
        if (stop > start) {
            run.setPosition(start);
            run.setPosition(stop, QTextCursor::KeepAnchor);
            run.mergeCharFormat(format);
        }
        start = stop;
    }
    run.endEditBlock();
    ui->textedit->setTextCursor(selection);
}

void KAVRichTextEdit::setForegroundColor()
{
    undoLearnedEntry();
    const QColor colour = ovx::chooseColor(this, ui->textedit->textColor(), QString());
    // A cancelled dialog returns an invalid colour; the text then stays as it is, but the focus
    // still returns to the edit.
    if (colour.isValid())
        applyBrush(colour, false);
    ui->textedit->setFocus();
}

void KAVRichTextEdit::markText(const QColor &colour)
{
    applyBrush(colour, true);
}

void KAVRichTextEdit::slotMarkText()
{
    undoLearnedEntry();
    // showFormat chose this colour for the text at the cursor, so the same button marks and
    // unmarks.
    markText(m_markingColor);
    ui->textedit->setFocus();
}

void KAVRichTextEdit::setListButton(bool checked, QTextListFormat::Style style)
{
    undoLearnedEntry();
    if (checked) {
        const std::pair<QToolButton *, QTextListFormat::Style> buttons[] = {
            {ui->btnListBullet, QTextListFormat::ListDisc},
            {ui->btnListSquare, QTextListFormat::ListSquare},
            {ui->btnListNum, QTextListFormat::ListDecimal},
            {ui->btnListAbc, QTextListFormat::ListLowerAlpha}};
        // The four buttons exclude each other, yet all may be off, which is how a list is removed.
        // setChecked does not emit clicked, so switching the others off does not call their slots.
        for (const auto &button : buttons) {
            if (button.second != style)
                button.first->setChecked(false);
        }
    }
    applyListStyle(checked, style);
    ui->textedit->setFocus();
}

void KAVRichTextEdit::setListBullet(bool checked)
{
    setListButton(checked, QTextListFormat::ListDisc);
}

void KAVRichTextEdit::setListSquare(bool checked)
{
    setListButton(checked, QTextListFormat::ListSquare);
}

void KAVRichTextEdit::setListNum(bool checked)
{
    setListButton(checked, QTextListFormat::ListDecimal);
}

void KAVRichTextEdit::setListAbc(bool checked)
{
    setListButton(checked, QTextListFormat::ListLowerAlpha);
}

void KAVRichTextEdit::applyListStyle(bool checked, QTextListFormat::Style style)
{
    QTextCursor cursor = ui->textedit->textCursor();
    cursor.beginEditBlock();
    if (checked) {
        QTextListFormat format;
        // Starting from the current list's format keeps its indent when only the style changes; a
        // new list starts at indent 1.
        if (QTextList *list = cursor.currentList())
            format = list->format();
        else
            format.setIndent(1);
        format.setStyle(style);
        // createList puts the selected paragraphs, or the one at the cursor, into a new list.
        // Other paragraphs of the old list keep their style.
        cursor.createList(format);
    } else {
        // setBlockFormat replaces the whole paragraph format, and the link to the list goes with
        // it. Only the indent is carried over; a merge would leave the paragraph in its list.
        QTextBlockFormat plain;
        plain.setIndent(cursor.blockFormat().indent());
        cursor.setBlockFormat(plain);
    }
    cursor.endEditBlock();
}

void KAVRichTextEdit::changeIndent(int delta)
{
    undoLearnedEntry();
    QTextCursor cursor = ui->textedit->textCursor();
    const int indent = cursor.blockFormat().indent() + delta;
    // At indent 0 a decrease gives -1 and is ignored.
    if (indent >= 0) {
        QTextBlockFormat format;
        format.setIndent(indent);
        cursor.beginEditBlock();
        // The merge changes the indent alone, so list membership and alignment stay. Selected
        // paragraphs all take the value worked out from the paragraph the cursor is in: with the
        // cursor at indent 2, an increase sets each of them to 3.
        cursor.mergeBlockFormat(format);
        cursor.endEditBlock();
    }
    ui->textedit->setFocus();
}

void KAVRichTextEdit::slotIncreaseIndent()
{
    changeIndent(1);
}

void KAVRichTextEdit::slotDecreaseIndent()
{
    changeIndent(-1);
}

void KAVRichTextEdit::slotCopyFormat()
{
    undoLearnedEntry();
    m_pickedUpFormat = ui->textedit->textCursor().charFormat();
}

void KAVRichTextEdit::copyTextFormat()
{
    // This runs at each mouse release in the edit, and an empty format means that no painting is
    // pending.
    if (m_pickedUpFormat.properties().isEmpty())
        return;
    QTextCursor cursor = ui->textedit->textCursor();
    // The format is replaced and not merged, so bold or colour that the picked-up format lacks
    // disappears from the selection. The next line does the same for the text typed afterwards.
    cursor.setCharFormat(m_pickedUpFormat);
    ui->textedit->setCurrentCharFormat(m_pickedUpFormat);
    // Clearing the format ends the painting after one use.
    m_pickedUpFormat = QTextCharFormat();
}
