#include "ovxtextdocument.h"

#include <QImage>
#include <QTextDocumentFragment>
#include <QUrl>

namespace {
// What a picture the document does not load is drawn as: a transparent dot. A picture must be
// given (an empty answer makes the text layout read the named file itself).
const QImage &placeholderPicture()
{
    static const QImage picture = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }();
    return picture;
}
} // namespace

OvxTextDocument::OvxTextDocument(QObject *parent)
    : QTextDocument(parent)
{
}

bool OvxTextDocument::isCarriedResource(const QUrl &name)
{
    return name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0;
}

QVariant OvxTextDocument::loadResource(int type, const QUrl &name)
{
    QVariant loaded;
    // The base decodes a data: URL without asking anything outside (this document's parent is
    // never a text browser, which would look the name up in its search paths).
    if (isCarriedResource(name))
        loaded = QTextDocument::loadResource(type, name);
    if (type == ImageResource) {
        if (loaded.userType() == QMetaType::QImage || loaded.userType() == QMetaType::QPixmap)
            return loaded;
        if (loaded.userType() == QMetaType::QByteArray) {
            QImage picture;
            if (picture.loadFromData(loaded.toByteArray()))
                return picture;
        }
        return placeholderPicture();
    }
    if (type == StyleSheetResource)
        return loaded.userType() == QMetaType::QByteArray || loaded.userType() == QMetaType::QString ? loaded
                                                                                                       : QString();
    return loaded.isNull() ? QVariant(QByteArray()) : loaded;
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
} // namespace ovx
