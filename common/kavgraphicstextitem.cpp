/*
 * Lets a text item be edited again in a dialog and swaps in the document that results. The double
 * click presets an editor session from the item's style members, and while the dialog runs the
 * slots write each style change straight back into them. Edited text takes another path: it is
 * parked in the editor scene and reaches adoptDocument() only on acceptance. A rejected dialog
 * therefore has to restore the style members and discard the parked text.
 */
#include "kavgraphicstextitem.h"

#include "kavimageeditorgraphicsscene.h"
#include "ovxdatatextedit.h"

#include <QPointer>
#include <QTextDocument>

KAVGraphicsTextItem::KAVGraphicsTextItem(QGraphicsItem *parent)
    : QGraphicsTextItem(parent)
{
    ovx::useTextDocumentForData(this);
}

void KAVGraphicsTextItem::adoptDocument(QTextDocument *document)
{
    if (!document)
        return;
    // The text control deletes the document it made itself when it gets another one; only a
    // document this item took over earlier is left to delete here.
    const QPointer<QTextDocument> before = QGraphicsTextItem::document();
    document->setParent(this);
    setDocument(document);
    // The guarded pointer reads null if setDocument() has already deleted the old document.
    // Adopting the document already shown must not delete it, and one with another parent is left
    // to that parent.
    if (before && before != document && before->parent() == this)
        delete before.data();
}

void KAVGraphicsTextItem::slotTextFontFamily(const QString &family)
{
    m_fontFamily = family;
}

void KAVGraphicsTextItem::slotTextFontSize(int size)
{
    m_fontSize = size;
}

// A null colour keeps the present one; the value is copied, so the pointer is not needed after the
// call.
void KAVGraphicsTextItem::slotTextColor(QColor *colour)
{
    if (colour)
        m_textColour = *colour;
}

void KAVGraphicsTextItem::slotTextBold(bool bold)
{
    m_bold = bold;
}

void KAVGraphicsTextItem::slotTextItalic(bool italic)
{
    m_italic = italic;
}

void KAVGraphicsTextItem::slotTextUnderline(bool underline)
{
    m_underline = underline;
}

void KAVGraphicsTextItem::slotTextDocumentChanged(QTextDocument *document)
{
    if (m_editorScene)
        m_editorScene->setPendingDocument(document);
}

void KAVGraphicsTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    if (m_symbol || !m_editorScene || !m_editorScene->textEditorFactory())
        return;
    std::unique_ptr<KAVTextEditorSession> editor = m_editorScene->textEditorFactory()(m_textColour, OvxTextEditorPurpose::EditText, nullptr);
    QTextDocument *shown = document();
    // Only the plain text is handed over; the style comes from the members below.
    if (shown && !shown->isEmpty())
        editor->setText(shown->toPlainText());

    // Copied before the dialog runs, because its signals overwrite the members; a cancel puts
    // these values back.
    const bool bold = m_bold;
    const bool italic = m_italic;
    const bool underline = m_underline;
    const QColor colour = m_textColour;
    const QString family = m_fontFamily;
    const int size = m_fontSize;
    editor->setBold(bold);
    editor->setItalic(italic);
    editor->setUnderline(underline);
    editor->setTextColor(colour);
    editor->setFontFamily(family);
    editor->setContextValue(m_editorScene->symbolScale());
    editor->setFontSize(size);

    // Connected only after presetting, so that signals sent by the setters above do not reach
    // these slots.
    connect(editor.get(), &KAVTextEditorSession::textDocumentChanged, this, &KAVGraphicsTextItem::slotTextDocumentChanged);
    connect(editor.get(), &KAVTextEditorSession::textBold, this, &KAVGraphicsTextItem::slotTextBold);
    connect(editor.get(), &KAVTextEditorSession::textItalic, this, &KAVGraphicsTextItem::slotTextItalic);
    connect(editor.get(), &KAVTextEditorSession::textUnderline, this, &KAVGraphicsTextItem::slotTextUnderline);
    connect(editor.get(), &KAVTextEditorSession::colorChanged, this, &KAVGraphicsTextItem::slotTextColor);
    connect(editor.get(), &KAVTextEditorSession::fontFamilyChanged, this, &KAVGraphicsTextItem::slotTextFontFamily);
    connect(editor.get(), &KAVTextEditorSession::fontSizeChanged, this, &KAVGraphicsTextItem::slotTextFontSize);

    // Presetting the dialog may have left text waiting; only what the user confirms counts.
    m_editorScene->clearPendingDocument();
    if (editor->exec() == QDialog::Accepted) {
        // With no text waiting, the shown document stays while style changes from the dialog are
        // kept.
        if (m_editorScene->pendingDocument())
            adoptDocument(m_editorScene->takePendingDocument(this));
    } else {
        m_bold = bold;
        m_italic = italic;
        m_underline = underline;
        m_textColour = colour;
        m_fontFamily = family;
        m_fontSize = size;
        m_editorScene->clearPendingDocument();
    }
}
