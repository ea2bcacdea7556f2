#pragma once
// The text document for every text the programs lay out: editors, text items, printouts. A
// stored or imported text may name any path or address in its HTML, and such a text is data,
// never a reason to read a file. The document loads only the pictures the text carries itself
// (data: URLs), each decoded through the bounded picture reader at no more than PictureEdge;
// any other picture is an empty placeholder laid out at most PlaceholderEdge large, whatever size
// the text states; any other style sheet or resource is empty. Nothing is opened on the file
// system or the network. The document lays out its pictures itself (it is its layout's handler
// of pictures), so that nothing falls back on loading a named file.
#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QTextDocument>
#include <QTextDocumentFragment>

class OvxTextDocument : public QTextDocument, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // No place shows a text's picture larger than a screen: a carried picture is decoded at most
    // at this edge (aspect ratio kept), and a stated size is scaled down into it.
    static constexpr int PictureEdge = 2048;
    // A picture the document does not load takes at most this many pixels each way.
    static constexpr int PlaceholderEdge = 16;

    explicit OvxTextDocument(QObject *parent = nullptr);

    // True for the resources this document loads: those the text carries itself.
    static bool isCarriedResource(const QUrl &name);
    // The picture a data: URL carries, decoded within PictureEdge; null (with the reason in
    // words where given) when the URL carries no readable picture.
    static QImage carriedPicture(const QUrl &name, QString *reason = nullptr);

    // A copy of the text with the source's defaults, itself an OvxTextDocument: take it instead
    // of QTextDocument::clone, whose copy would lay its pictures out by loading them.
    static OvxTextDocument *copyOf(const QTextDocument &source, QObject *parent = nullptr);

    // The most room a shown picture takes, in the units of the layout's paint device (on paper:
    // the text's width and what a page holds); a larger one is laid out smaller, its aspect ratio
    // kept. No room is set by default. Set it before the text is laid out.
    void setPictureRoom(const QSizeF &room) { m_pictureRoom = room; }

    // QTextObjectInterface: the size and drawing of a picture of the text.
    QSizeF intrinsicSize(QTextDocument *document, int posInDocument, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int posInDocument,
                    const QTextFormat &format) override;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QImage pictureOf(const QTextFormat &format);
    QImage decodedPicture(const QUrl &name);

    // Decoded pictures kept for the next layout and drawing, the most recent last, within
    // MostKeptBytes.
    QHash<QString, QImage> m_pictures;
    QStringList m_pictureOrder;
    qint64 m_pictureBytes = 0;
    QSizeF m_pictureRoom;
};

namespace ovx {
// The plain text of a stored HTML text, read as the documents above read it.
QString plainTextOfHtml(const QString &html);
// A fragment of a stored HTML text, read the same way.
QTextDocumentFragment fragmentOfHtml(const QString &html);

// Whether a stored text is rich text: it begins (after blanks) with a tag or a document type,
// and Qt::mightBeRichText agrees. A text with words before its first "<" is plain, as typed
// ("a < b und <Keller>"), and so is one that begins with no known tag ("<Keller> fertig").
bool isStoredRichText(const QString &text);
// The text a stored text shows: the plain text of a rich one, any other as it is.
QString shownText(const QString &stored);

// The one link rule of every printout: links to web pages and mail addresses (http, https,
// mailto) stay; every other link (a script, a file, a program: the PDF writer makes each one
// an action of the reader) becomes its text alone.
bool isPrintableLink(const QString &href);
void keepPrintableLinks(QTextDocument &document);
} // namespace ovx
