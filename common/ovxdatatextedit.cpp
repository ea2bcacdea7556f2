/*
 * Swaps the document of a text edit or graphics text item for an OvxTextDocument. Both public
 * overloads and the OvxDataTextEdit constructor end in one template, which carries over the old
 * document's defaults but not its text.
 */
#include "ovxdatatextedit.h"

#include "ovxtextdocument.h"

#include <QGraphicsTextItem>

namespace {
void takeDefaults(QTextDocument *document, const QTextDocument *before)
{
    document->setDefaultFont(before->defaultFont());
    document->setDefaultTextOption(before->defaultTextOption());
    document->setDefaultStyleSheet(before->defaultStyleSheet());
    document->setDocumentMargin(before->documentMargin());
    document->setIndentWidth(before->indentWidth());
    document->setUndoRedoEnabled(before->isUndoRedoEnabled());
}
} // namespace

OvxDataTextEdit::OvxDataTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    ovx::useTextDocumentForData(this);
}

namespace {
// The shown text's document replaced by one that loads only what the text itself carries.
template <typename Shown>
void useDataDocument(Shown *shown)
{
    // A second call changes nothing, so a text already shown in such a document is kept.
    if (!shown || qobject_cast<OvxTextDocument *>(shown->document()))
        return;
    auto *document = new OvxTextDocument(shown);
    // The defaults are copied before setDocument, which deletes the old document if the edit or
    // item owned it.
    takeDefaults(document, shown->document());
    shown->setDocument(document);
}
} // namespace

namespace ovx {
void useTextDocumentForData(QTextEdit *edit)
{
    useDataDocument(edit);
}

void useTextDocumentForData(QGraphicsTextItem *item)
{
    useDataDocument(item);
}
} // namespace ovx
