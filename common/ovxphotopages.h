#pragma once
// Photo pages of the printouts of both programs: one to four photos a page, grouped by their
// stored orientation into eleven layout codes, each photo placed with its caption beside or
// below it; the two caption painters that cut what does not fit with "usw..."; and the rows of
// thumbnails under a list entry.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class OvxPdfJpegs;
class QPainter;

namespace OvxPicture {
class DecodeBuffers;
}

// One photo as the grouping sees it: its row id, its category (0 when there is none) and the
// stored size of its picture.
struct OvxPhotoIdent {
    int id = 0;
    int type = 0;
    int width = 0;
    int height = 0;
};

namespace ovx {

// Layout codes by the orientation of the photos on a page (L landscape, P portrait; a square
// or a zero size is landscape): 1 L, 2 LL, 3 LP, 4 LLL, 5 LPP, 10 P, 11 PP, 12 PL, 13 PPP,
// 14 PPL, 15 PPPP. The codes page by page and, when asked, the photos of each page.
QList<int> groupPhotoPages(const QList<OvxPhotoIdent> &photos, QList<QList<OvxPhotoIdent>> *pages);

// Whether the caption of that slot stands below its photo in a column of two and is composed
// with the "$" block (codes 5 and 14 for their portraits, 13 and 15 for all); the others are
// plain lines beside their photos.
bool isColumnCaption(int code, int slot);

// One place of a photo page: the picture (null: nothing is drawn), its caption, whether the
// caption's "$" block is always shown, and the rectangles the layout gives them. A stored
// picture is laid out by a one-bit stand-in of its size and keeps its bytes (and its image
// row, for a PDF that holds it as it is) until it is drawn (setStoredPicture, slotPicture).
struct PhotoSlot {
    QImage picture;
    QByteArray stored;
    int imageId = 0;
    QString caption;
    bool withTail = false;
    QRect photo;
    QRect box;
    int fullHeight = 0;
};

// The photo area of a page and its spacings: left x, top T, width W, height A, bottom B; the
// gap g and its half, the line spacing and its half (of "Xy" in the body font); s1 and s2 are
// 0.3 of the line spacing and of its half; L5 five caption lines.
struct PhotoPageArea {
    int X = 0, T = 0, W = 0, A = 0, B = 0;
    int g = 0, hg = 0, ls = 0, hs = 0, s1 = 0, s2 = 0, L5 = 0;
};

// The box of a caption wrapped into a width (its size; the position is the layout's).
using CaptionBox = std::function<QRect(const QString &text, int width)>;

// Sizes and places the photo rectangles (a picture is drawn scaled into its rectangle) and the
// captions of the slots for the layout code.
// besideWidthOfFirst: captions beside a column of landscapes wrap into the room beside the
// first photo rather than beside the widest.
void layoutPhotoPage(int code, int count, const PhotoPageArea &area, PhotoSlot places[4], const CaptionBox &textBox,
                     bool besideWidthOfFirst = false);

// The box of a caption wrapped into a width in the painter's font; a word wider than the width
// is broken, so the box is never wider.
CaptionBox captionBox(QPainter &painter);
// The caption's lines as the caption painters take them: each paragraph broken at its blanks
// into lines no wider than the width, a word wider than the width between its characters; an
// empty paragraph gives an empty line when asked, else none.
QStringList captionLines(QPainter &painter, int width, const QString &text, bool keepEmpty);

// Photos go onto a page with at most this many dots per inch of their printed size.
constexpr int PhotoPrintDpi = 300;
// The size a picture of that size takes at most, by the rule of pictureForPrint.
QSize sizeForPrint(const QSize &picture, const QSize &printed, int deviceDpi);
// The picture as it goes into a rectangle of that size on a device of that resolution: scaled
// down smoothly to at most PhotoPrintDpi of its printed size; one with no more stays as it is.
QImage pictureForPrint(const QImage &picture, const QSize &printed, int deviceDpi);
// Draws the picture into the rectangle at no more than PhotoPrintDpi of the page: a PDF then
// holds the smaller picture, not the stored one.
void drawPhoto(QPainter &painter, const QRect &rect, const QImage &picture);
// A stored JPEG goes into a PDF as it is while it has at most this many times the pixels of its
// print size (about 425 dpi): a smaller copy would save the PDF little and cost a decoding and
// an encoding, many times the time of the rest of the printout.
constexpr qint64 StoredPixelsOverPrint = 2;
// A one-bit stand-in of that size, for a layout that needs no more of a picture than its size.
QImage standIn(const QSize &size);
// Gives the slot the stored picture of the bytes: a stand-in of its size for the layout, the
// bytes kept for slotPicture, and the image row where it is stored as a JPEG (content type
// "image/jpeg"), which a PDF may then hold as it is. False, with the slot's picture null, when
// the bytes hold none.
bool setStoredPicture(PhotoSlot &slot, const QByteArray &bytes, int imageId = 0,
                      const QString &contentType = QString());
// The picture of a laid-out slot as it goes into its rectangle on a device of that resolution.
// A stored JPEG that a PDF being written can hold as it is (jpegs given, an image row, the
// picture not cut by the layout and within StoredPixelsOverPrint there) is a placeholder of jpegs;
// any other stored picture is decoded at no more than PhotoPrintDpi of the rectangle (into one
// of the buffers where given) and cut as the layout cut its stand-in; a slot without a stored
// picture gives its picture. Null when the stored bytes do not decode.
QImage slotPicture(const PhotoSlot &slot, int deviceDpi, OvxPicture::DecodeBuffers *buffers = nullptr,
                   OvxPdfJpegs *jpegs = nullptr);

// The caption lines (already wrapped to the box) top down; when a further line would leave
// the box, the last line that fits ends in " usw..." (or is shortened for it). lineOverlap
// pixels of every line are shared with the next.
void drawPhotoCaption(QPainter &painter, const QRect &box, const QStringList &lines, const QString &marker,
                      int lineOverlap);
// The same for a composed caption: the lines from the one beginning with "$" on are always
// shown; the lines above them are dropped from the first that no longer fits, and the last kept
// one ends in " usw...".
void drawPhotoCaptionWithTail(QPainter &painter, const QRect &box, const QStringList &lines, const QString &marker,
                              int lineOverlap);

// How many of the photos from the front make one row no wider than the width (at least one),
// with the gap between them; the row's height.
int photoRowLength(const QList<QImage> &photos, int width, int gap, int *height);
int photoRowLength(const QList<QSize> &photos, int width, int gap, int *height);

} // namespace ovx
