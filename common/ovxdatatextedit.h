#pragma once
// Text edits and text items that show texts from a stored file or an import hold an
// OvxTextDocument: the HTML they are given loads nothing it names from the file system or the
// network.
#include <QTextEdit>

class QGraphicsTextItem;

// The base of the programs' text fields: a QTextEdit whose document is an OvxTextDocument from
// its construction on (before a highlighter or completer attaches to it).
class OvxDataTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit OvxDataTextEdit(QWidget *parent = nullptr);
};

namespace ovx {
// Gives a plain edit or a text item a fresh OvxTextDocument that it owns, keeping the defaults
// of the document it had; call it before it holds a text and before anything attaches to its
// document.
void useTextDocumentForData(QTextEdit *edit);
void useTextDocumentForData(QGraphicsTextItem *item);
} // namespace ovx
