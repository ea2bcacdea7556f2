#include "ovxtextdocument.h"

#include "ovxpicture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QUrl>

namespace {
// What a picture the document does not load is drawn as: a transparent dot. A picture must be
// given (an empty answer makes Qt's text layout read the named file itself).
const QImage &placeholderPicture()
{
    static const QImage picture = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }();
    return picture;
}

bool isPlaceholder(const QImage &picture)
{
    return picture.isNull() || picture.cacheKey() == placeholderPicture().cacheKey();
}

// Decoded pictures a document keeps: four of the largest.
constexpr qint64 MostKeptBytes = qint64(4) * OvxTextDocument::PictureEdge * OvxTextDocument::PictureEdge * 4;

// The bytes a data: URL carries ("data:[<type>][;base64],<data>"); false when it is none.
bool carriedBytes(const QUrl &name, QByteArray *bytes)
{
    if (!OvxTextDocument::isCarriedResource(name))
        return false;
    const QByteArray url = QByteArray::fromPercentEncoding(name.toEncoded());
    const int comma = url.indexOf(',');
    if (comma < 0)
        return false;
    // "data:" is five characters.
    const QByteArray header = url.mid(5, comma - 5).trimmed().toLower();
    const QByteArray data = url.mid(comma + 1);
    *bytes = header.endsWith(";base64") ? QByteArray::fromBase64(data) : data;
    return true;
}

// The screen's dots per inch, for which Qt lays out a picture at its own size; a text laid out
// for a printer shows it at the same size on paper.
qreal screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}
} // namespace

OvxTextDocument::OvxTextDocument(QObject *parent)
    : QTextDocument(parent)
{
    // The layout is made when the text is first laid out (a text only read is never laid out);
    // whichever layout the document gets lays out its pictures through this document.
    connect(this, &QTextDocument::documentLayoutChanged, this,
            [this] { documentLayout()->registerHandler(QTextFormat::ImageObject, this); });
}

bool OvxTextDocument::isCarriedResource(const QUrl &name)
{
    return name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0;
}

QImage OvxTextDocument::carriedPicture(const QUrl &name, QString *reason)
{
    QByteArray bytes;
    if (!carriedBytes(name, &bytes))
        return QImage();
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    return OvxPicture::readBounded(buffer, PictureEdge, reason);
}

OvxTextDocument *OvxTextDocument::copyOf(const QTextDocument &source, QObject *parent)
{
    auto *copy = new OvxTextDocument(parent);
    QTextCursor cursor(copy);
    if (source.isEmpty()) {
        const QTextCursor from(const_cast<QTextDocument *>(&source));
        cursor.setBlockFormat(from.blockFormat());
        cursor.setBlockCharFormat(from.blockCharFormat());
    } else {
        cursor.insertFragment(QTextDocumentFragment(&source));
    }
    copy->rootFrame()->setFrameFormat(source.rootFrame()->frameFormat());
    copy->setMetaInformation(DocumentTitle, source.metaInformation(DocumentTitle));
    copy->setMetaInformation(DocumentUrl, source.metaInformation(DocumentUrl));
    copy->setPageSize(source.pageSize());
    copy->setIndentWidth(source.indentWidth());
    copy->setDefaultTextOption(source.defaultTextOption());
    copy->setDefaultFont(source.defaultFont());
    copy->setDefaultStyleSheet(source.defaultStyleSheet());
    return copy;
}

QVariant OvxTextDocument::loadResource(int type, const QUrl &name)
{
    // Nothing is asked of the base or of a parent (a text browser would look the name up in its
    // search paths): what the text carries is decoded here, anything else is empty.
    if (type == ImageResource) {
        const QImage picture = decodedPicture(name);
        return picture.isNull() ? placeholderPicture() : picture;
    }
    QByteArray bytes;
    const bool carried = carriedBytes(name, &bytes);
    if (type == StyleSheetResource)
        return carried ? QString::fromUtf8(bytes) : QString();
    return bytes;
}

QImage OvxTextDocument::decodedPicture(const QUrl &name)
{
    if (!isCarriedResource(name))
        return QImage();
    const QString key = name.toString();
    const auto kept = m_pictures.constFind(key);
    if (kept != m_pictures.constEnd()) {
        m_pictureOrder.removeOne(key);
        m_pictureOrder.append(key);
        return kept.value();
    }
    const QImage picture = carriedPicture(name);
    if (picture.isNull())
        return picture;
    const qint64 bytes = picture.sizeInBytes();
    while (!m_pictureOrder.isEmpty() && m_pictureBytes + bytes > MostKeptBytes)
        m_pictureBytes -= m_pictures.take(m_pictureOrder.takeFirst()).sizeInBytes();
    m_pictures.insert(key, picture);
    m_pictureOrder.append(key);
    m_pictureBytes += bytes;
    return picture;
}

QImage OvxTextDocument::pictureOf(const QTextFormat &format)
{
    const QVariant loaded = resource(ImageResource, QUrl(format.toImageFormat().name()));
    if (loaded.userType() == QMetaType::QImage)
        return qvariant_cast<QImage>(loaded);
    // A picture given to the document with addResource by the program itself.
    if (loaded.userType() == QMetaType::QPixmap)
        return qvariant_cast<QImage>(loaded);
    return QImage();
}

QSizeF OvxTextDocument::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    const QTextImageFormat image = format.toImageFormat();
    const QImage picture = pictureOf(format);
    const bool shown = !isPlaceholder(picture);
    const QSizeF own = shown ? QSizeF(picture.size()) / picture.devicePixelRatioF() : QSizeF(1, 1);
    const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
    QSizeF size = own;
    // A stated width or height alone keeps the picture's aspect ratio.
    if (hasWidth && hasHeight)
        size = QSizeF(image.width(), image.height());
    else if (hasWidth)
        size = QSizeF(image.width(), own.width() > 0 ? image.width() * own.height() / own.width() : own.height());
    else if (hasHeight)
        size = QSizeF(own.height() > 0 ? image.height() * own.width() / own.height() : own.width(), image.height());
    size = size.expandedTo(QSizeF(0, 0));
    if (!shown)
        size = size.boundedTo(QSizeF(PlaceholderEdge, PlaceholderEdge));
    else if (size.width() > PictureEdge || size.height() > PictureEdge)
        size = size.scaled(PictureEdge, PictureEdge, Qt::KeepAspectRatio);
    // Laid out for a printer, the picture takes on paper what it takes on the screen.
    if (const QPaintDevice *device = documentLayout()->paintDevice())
        size *= device->logicalDpiY() / screenDpi();
    if (shown && m_pictureRoom.isValid() && (size.width() > m_pictureRoom.width() || size.height() > m_pictureRoom.height()))
        size = size.scaled(m_pictureRoom, Qt::KeepAspectRatio);
    return size;
}

void OvxTextDocument::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                 const QTextFormat &format)
{
    const QImage picture = pictureOf(format);
    if (isPlaceholder(picture) || rect.isEmpty())
        return;
    painter->drawImage(rect, picture);
}

namespace ovx {
QString plainTextOfHtml(const QString &html)
{
    OvxTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setHtml(html);
    return document.toPlainText();
}

QTextDocumentFragment fragmentOfHtml(const QString &html)
{
    const OvxTextDocument resources;
    return QTextDocumentFragment::fromHtml(html, &resources);
}

bool isStoredRichText(const QString &text)
{
    int start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return start < text.size() && text.at(start) == QLatin1Char('<') && Qt::mightBeRichText(text);
}

QString shownText(const QString &stored)
{
    return isStoredRichText(stored) ? plainTextOfHtml(stored) : stored;
}

bool isPrintableLink(const QString &href)
{
    const QUrl url(href);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

void keepPrintableLinks(QTextDocument &document)
{
    QList<QPair<int, int>> ranges;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (fragment.isValid() && (format.isAnchor() || !format.anchorHref().isEmpty())
                && !isPrintableLink(format.anchorHref()))
                ranges.append({fragment.position(), fragment.length()});
        }
    }
    for (const auto &range : qAsConst(ranges)) {
        QTextCursor cursor(&document);
        cursor.setPosition(range.first);
        cursor.setPosition(range.first + range.second, QTextCursor::KeepAnchor);
        QTextCharFormat plain = cursor.charFormat();
        plain.setAnchor(false);
        plain.clearProperty(QTextFormat::AnchorHref);
        cursor.setCharFormat(plain);
    }
}
} // namespace ovx
