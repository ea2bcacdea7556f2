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

namespace ovx {
void useTextDocumentForData(QTextEdit *edit)
{
    if (!edit || qobject_cast<OvxTextDocument *>(edit->document()))
        return;
    auto *document = new OvxTextDocument(edit);
    takeDefaults(document, edit->document());
    edit->setDocument(document);
}

void useTextDocumentForData(QGraphicsTextItem *item)
{
    if (!item || qobject_cast<OvxTextDocument *>(item->document()))
        return;
    auto *document = new OvxTextDocument(item);
    takeDefaults(document, item->document());
    item->setDocument(document);
}
} // namespace ovx
