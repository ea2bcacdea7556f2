#pragma once
// The text document for every text that comes from a stored file or an import (report texts,
// defect descriptions, marker texts): its HTML may name any path or address, and such a text is
// data, never a reason to read a file. The document loads only the pictures the text carries
// itself (data: URLs); any other picture is drawn as an empty placeholder, any other style sheet
// or resource is empty. Nothing is opened on the file system or the network.
#include <QTextDocument>
#include <QTextDocumentFragment>

class OvxTextDocument : public QTextDocument
{
    Q_OBJECT
public:
    explicit OvxTextDocument(QObject *parent = nullptr);

    // True for the resources this document loads: those the text carries itself.
    static bool isCarriedResource(const QUrl &name);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

namespace ovx {
// The plain text of a stored HTML text, read as the documents above read it.
QString plainTextOfHtml(const QString &html);
// A fragment of a stored HTML text, read the same way.
QTextDocumentFragment fragmentOfHtml(const QString &html);
} // namespace ovx
