#include "ovxphotopages.h"

#include "ovxpageframe.h"
#include "ovxpdfjpegs.h"
#include "ovxpicture.h"
#include "ovxprintsupport.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace ovx {

namespace {
bool isLandscape(const OvxPhotoIdent &photo)
{
    // A square photo counts as landscape, and so does one whose width and height are both 0.
    return photo.width >= photo.height;
}

// The photo's rectangle takes the largest size within width x height that keeps the picture's
// aspect ratio; the picture itself is scaled only when it is drawn into the rectangle.
void fit(PhotoSlot &slot, int width, int height)
{
    // The rectangle of an empty slot stays as it was; w() and h() report 0 for it regardless.
    if (slot.picture.isNull())
        return;
    // Smaller pictures are enlarged as well. A 4000 x 3000 picture in 700 x 400 becomes 533 x 400;
    // when captions leave no room at all, the size is 0 x 0 instead of a negative one.
    const QSize size = width > 0 && height > 0 ? slot.picture.size().scaled(width, height, Qt::KeepAspectRatio)
                                               : QSize(0, 0);
    // The rectangle goes back to the origin, so fit() has to run before the photo is moved to its
    // place.
    slot.photo = QRect(QPoint(0, 0), size);
}

int w(const PhotoSlot &slot)
{
    return slot.picture.isNull() ? 0 : slot.photo.width();
}

int h(const PhotoSlot &slot)
{
    return slot.picture.isNull() ? 0 : slot.photo.height();
}

QString shortened(const QString &line, const QString &marker)
{
    // Cuts by characters, not by width: from 10 characters with a marker of 3, the first 6 stay,
    // and the space and marker bring it back to 10. A line shorter than that cut becomes a space
    // and the marker.
    return line.left(qMax(0, line.size() - (marker.size() + 1))) + QLatin1Char(' ') + marker;
}

QRect measured(QPainter &painter, const QRect &box, const QString &line, int y)
{
    // The bottom edge y - 1 gives the rectangle the box's width but height 0, so the height that
    // comes back is that of the text and may reach below the box.
    return painter.boundingRect(QRect(QPoint(box.left(), y), QPoint(box.right(), y - 1)),
                                OvxPageFrame::WrappedCellFlags, line);
}

// A caption line drawn as it was measured at y: in the box's width, none of it cut.
void drawLine(QPainter &painter, const QRect &box, const QRect &measuredLine, const QString &line)
{
    drawMeasuredText(painter, QRect(box.left(), measuredLine.top(), box.width(), measuredLine.height()), measuredLine,
                     line, OvxPageFrame::WrappedCellFlags);
}

// Codes 1 to 5: the first photo is a landscape.
void layoutLandscapeFirst(int code, int n, const PhotoPageArea &p, PhotoSlot *s, const CaptionBox &textBox,
                          bool besideWidthOfFirst)
{
    // One to three landscapes stacked at the left, each with its caption to the right.
    if (code == 1 || code == 2 || code == 4) {
        // The gaps between the photos come off first: with A = 1000, ls = 20 and three photos,
        // each may be (1000 - 40) / 3 = 320 high.
        const int cell = (p.A - (n - 1) * p.ls) / n;
        const int maxWidth = int((p.W - p.hg) * 0.7);
        int uw = 0, uh = 0;
        for (int i = 0; i < n; ++i) {
            fit(s[i], maxWidth, cell);
            uw = qMax(uw, w(s[i]));
            uh = qMax(uh, h(s[i]));
        }
        s[0].photo.moveTo(p.X, p.T);
        if (n == 2)
            s[1].photo.moveTo(p.X, p.B - 2 * p.ls - uh + 1);
        if (n == 3) {
            s[2].photo.moveTo(p.X, p.B - uh + 1);
            // The middle photo gets half of the spare height above it: with A = 1000, ls = 20 and
            // uh = 300, 60 are left over, so it starts at T + 300 + 20 + 30 = T + 350.
            s[1].photo.moveTo(p.X, p.T + uh + p.ls + (p.A - 3 * uh - 2 * p.ls) / 2);
        }
        // The switch changes only the width at which captions wrap; the boxes still start behind
        // the widest photo, so that their left edges line up.
        const int wrap = p.W - (besideWidthOfFirst ? w(s[0]) : uw) - p.hg;
        for (int i = 0; i < n; ++i) {
            QRect box = textBox(s[i].caption, wrap);
            box.setHeight(qMin(box.height(), h(s[i])));
            // QRect::bottom() is top + height - 1, hence the + 1: for a photo ending at 299, a box
            // 50 high starts at 250 and ends at 299 too.
            box.moveTo(p.X + uw + p.hg, s[i].photo.bottom() - box.height() + 1);
            s[i].box = box;
        }
    } else if (code == 3) {
        // A landscape above a portrait. The landscape is fitted first, since the portrait gets the
        // height it leaves.
        fit(s[0], int((p.W - p.hg) * 0.7), (p.A - 3 * p.ls) >> 1);
        s[0].photo.moveTo(p.X, p.T);
        QRect box0 = textBox(s[0].caption, p.W - w(s[0]) - p.hg);
        box0.setHeight(qMin(box0.height(), h(s[0])));
        box0.moveTo(s[0].photo.right() + p.hg, p.T + h(s[0]) - box0.height() - 1);
        s[0].box = box0;
        fit(s[1], (p.W - p.hg) >> 1, p.A - 3 * p.ls - h(s[0]));
        s[1].photo.moveTo(p.X, p.B - 2 * p.ls - h(s[1]) + 1);
        QRect box1 = textBox(s[1].caption, p.W - w(s[1]) - p.hg);
        box1.setHeight(qMin(box1.height(), h(s[1])));
        box1.moveTo(s[1].photo.right() + p.hg, s[1].photo.bottom() - box1.height() - 1);
        s[1].box = box1;
    } else if (code == 5) {
        // A landscape on top with its caption beside it, and below it two portraits side by side
        // with their captions underneath.
        fit(s[0], int((p.W - p.hg) * 0.7), (p.A - p.s1) >> 1);
        s[0].photo.moveTo(p.X, p.T);
        QRect box0 = textBox(s[0].caption, p.W - p.hg - w(s[0]));
        box0.setHeight(qMin(box0.height(), h(s[0])));
        box0.moveTo(s[0].photo.right() + p.hg, p.T + h(s[0]) - box0.height() - 1);
        s[0].box = box0;
        const int rest = p.A - 3 * p.s1 - h(s[0]);
        const int cw = (p.W - p.g) >> 1;
        QRect boxes[2];
        for (int k = 0; k < 2; ++k) {
            boxes[k] = textBox(s[k + 1].caption, cw);
            // The uncut height is kept, because the box is limited to L5 now but may grow again
            // once the photo's real height is known.
            s[k + 1].fullHeight = boxes[k].height();
            boxes[k].setHeight(qMin(boxes[k].height(), p.L5));
        }
        // Both captions reserve the larger width and height, which gives the two portraits the
        // same height limit mh.
        const QSize united(qMax(boxes[0].width(), boxes[1].width()), qMax(boxes[0].height(), boxes[1].height()));
        const int mh = rest - united.height() - p.s2;
        for (int k = 1; k <= 2; ++k) {
            fit(s[k], cw, mh);
            QRect box(0, 0, united.width(), united.height());
            // A photo stopped by the column width leaves height unused, and a cut caption takes
            // it. With mh = 400, a photo 340 high, a box of 60 and a full height of 150, the box
            // grows to min(150, 60 + 60) = 120.
            if (h(s[k]) < mh && s[k].fullHeight > p.L5)
                box.setHeight(qMin(s[k].fullHeight, mh - h(s[k]) + box.height()));
            if (box.width() > w(s[k]))
                box.setWidth(w(s[k]));
            s[k].box = box;
        }
        // The lower row is built from the bottom up: the boxes are placed first, as the photos
        // take their position from the box tops.
        s[1].box.moveTo(p.X, p.B - s[1].box.height() - p.s2);
        s[2].box.moveTo(p.X + p.W - w(s[2]), p.B - s[2].box.height() - p.s2);
        s[1].photo.moveTo(p.X, s[1].box.top() - h(s[1]) - p.s2);
        s[2].photo.moveTo(p.X + p.W - w(s[2]), s[2].box.top() - h(s[2]) - p.s2);
    }
}

// Codes 10 to 15: the first photo is a portrait.
void layoutPortraitFirst(int code, int n, const PhotoPageArea &p, PhotoSlot *s, const CaptionBox &textBox)
{
    // One or two portraits in the upper part of the page, with captions below them.
    if (code == 10 || code == 11) {
        const int cw = (p.W - p.g) >> 1;
        const int cell = (p.A - p.hs - p.ls) >> 1;
        const int mh = int((cell - p.hs) * 0.85);
        // A very tall portrait may grow beyond the common limit, but never beyond the photo
        // area with five caption lines below it.
        const int cap = p.A - p.hs - p.L5;
        for (int i = 0; i < n; ++i) {
            // Skipping empty slots also keeps the ratio below from dividing by a width of 0.
            if (s[i].picture.isNull())
                continue;
            int limit = mh;
            const double ratio = double(s[i].picture.height()) / s[i].picture.width();
            if (ratio > 1.34)
                limit = qMin(int(mh * (ratio / 1.34)), cap);
            fit(s[i], cw, limit);
        }
        int boxW = 0, boxH = 0;
        QRect boxes[2];
        for (int i = 0; i < n; ++i) {
            boxes[i] = textBox(s[i].caption, w(s[i]));
            boxes[i].setHeight(qMin(boxes[i].height(), p.A - 2 * p.hs - mh - p.ls));
            boxW = qMax(boxW, boxes[i].width());
            boxH = qMax(boxH, boxes[i].height());
        }
        s[0].photo.moveTo(p.X, p.T);
        if (n > 1)
            s[1].photo.moveTo(p.X + p.W - w(s[1]) - 1, p.T);
        // Both boxes get the common size, though each starts under the left edge of its own photo.
        for (int i = 0; i < n; ++i)
            s[i].box = QRect(s[i].photo.left(), s[i].photo.bottom() + p.hs, boxW, boxH);
    } else if (code == 12) {
        // The landscape in the second slot is fitted before the portrait in the first, which may
        // use only the height that remains.
        fit(s[1], int((p.W - p.hg) * 0.7), (p.A - p.ls) >> 1);
        fit(s[0], (p.W - p.hg) >> 1, p.A - 3 * p.ls - h(s[1]));
        s[0].photo.moveTo(p.X, p.T);
        s[1].photo.moveTo(p.X, p.B - 2 * p.ls - h(s[1]) + 1);
        for (int i = 0; i < 2; ++i) {
            QRect box = textBox(s[i].caption, p.W - w(s[i]) - p.hg);
            box.setHeight(qMin(box.height(), h(s[i])));
            box.moveTo(s[i].photo.right() + 1 + p.hg, s[i].photo.bottom() - box.height() + 1);
            s[i].box = box;
        }
    } else if (code == 13 || code == 15) {
        // Three or four portraits in two rows. The loops run over four slots in either case, so
        // with three photos the last slot has to be empty; it then counts as 0 wide and 0 high.
        QImage sources[4];
        for (int i = 0; i < 4; ++i)
            sources[i] = OvxPageFrame::crop_image(s[i].picture);
        const int cell = (p.A - p.s2 - p.s1) >> 1;
        const int cw = (p.W - p.g) >> 1;
        int widths[4] = {cw, cw, cw, cw};
        // Caption height and photo width depend on each other: a narrower photo wraps its caption
        // into more lines, and these leave less height for the photo. Each round therefore wraps
        // at the photo widths of the round before, for at most three rounds.
        for (int iteration = 1; iteration <= 3; ++iteration) {
            QRect boxes[4];
            for (int i = 0; i < 4; ++i) {
                boxes[i] = textBox(s[i].caption, widths[i]);
                s[i].fullHeight = boxes[i].height();
                boxes[i].setHeight(qMin(boxes[i].height(), p.L5));
                if (s[i].caption.isEmpty())
                    boxes[i] = QRect();
            }
            for (int row = 0; row < 2; ++row) {
                // Captions in the same row reserve the same height, so that their photos get the
                // same limit.
                const int tallest = qMax(boxes[2 * row].height(), boxes[2 * row + 1].height());
                boxes[2 * row].setHeight(tallest);
                boxes[2 * row + 1].setHeight(tallest);
            }
            bool wider = false;
            for (int i = 0; i < 4; ++i) {
                const int mhi = cell - boxes[i].height() - p.s2;
                // The slot keeps the cropped picture after the layout. slotPicture recognises the
                // crop by its size differing from the stored one.
                s[i].picture = sources[i];
                fit(s[i], cw, mhi);
                if (h(s[i]) < mhi && s[i].fullHeight > p.L5)
                    boxes[i].setHeight(qMin(s[i].fullHeight, mhi - h(s[i]) + boxes[i].height()));
                s[i].box = boxes[i];
                wider = wider || (!s[i].picture.isNull() && boxes[i].width() > w(s[i]));
            }
            if (!wider)
                break;
            if (iteration == 3) {
                // After the last round the boxes are simply narrowed to their photos, without
                // wrapping again.
                for (int i = 0; i < 4; ++i) {
                    if (s[i].box.width() > w(s[i]))
                        s[i].box.setWidth(w(s[i]));
                }
                break;
            }
            // An empty slot has width 0 and keeps the column width for wrapping.
            for (int i = 0; i < 4; ++i)
                widths[i] = w(s[i]) > 0 ? w(s[i]) : cw;
        }
        s[0].photo.moveTo(p.X, p.T);
        s[1].photo.moveTo(p.X + p.W - 1 - w(s[1]), p.T);
        // The upper row runs from the top down, caption under photo; the lower row starts with its
        // captions at the bottom and sets the photos on them.
        s[0].box.moveTo(p.X, s[0].photo.bottom() + p.s2);
        s[1].box.moveTo(s[1].photo.left(), s[1].photo.bottom() + p.s2);
        s[2].box.moveTo(p.X, p.B - s[2].box.height());
        s[3].box.moveTo(p.X + p.W - w(s[3]), p.B - s[3].box.height());
        s[2].photo.moveTo(p.X, s[2].box.top() - h(s[2]) - p.s2);
        s[3].photo.moveTo(p.X + p.W - w(s[3]), s[3].box.top() - h(s[3]) - p.s2);
    } else if (code == 14) {
        // Two portraits above a landscape. The landscape is fitted first, to at most about half
        // the height, and the portraits with their captions share the rest.
        fit(s[2], int((p.W - p.hg) * 0.7), (p.A - p.s1) >> 1);
        const int rest = p.A - 3 * p.s1 - h(s[2]);
        const int cw = (p.W - p.g) >> 1;
        QRect boxes[2];
        for (int k = 0; k < 2; ++k) {
            boxes[k] = textBox(s[k].caption, cw);
            s[k].fullHeight = boxes[k].height();
            boxes[k].setHeight(qMin(boxes[k].height(), p.L5));
        }
        const QSize united(qMax(boxes[0].width(), boxes[1].width()), qMax(boxes[0].height(), boxes[1].height()));
        const int mh = rest - p.s2 - united.height();
        for (int k = 0; k < 2; ++k) {
            fit(s[k], cw, mh);
            QRect box(0, 0, united.width(), united.height());
            if (h(s[k]) < mh && s[k].fullHeight > p.L5)
                box.setHeight(qMin(s[k].fullHeight, mh - h(s[k]) + box.height()));
            if (box.width() > w(s[k]))
                box.setWidth(w(s[k]));
            s[k].box = box;
        }
        s[0].photo.moveTo(p.X, p.T);
        s[1].photo.moveTo(p.X + p.W - w(s[1]) - 1, p.T);
        for (int k = 0; k < 2; ++k)
            s[k].box.moveTo(s[k].photo.left(), s[k].photo.bottom() + p.s2);
        s[2].photo.moveTo(p.X, p.B - h(s[2]));
        QRect box2 = textBox(s[2].caption, p.W - p.hg - w(s[2]));
        box2.setHeight(qMin(box2.height(), h(s[2])));
        box2.moveTo(p.X + w(s[2]) + p.hg, s[2].photo.top() + h(s[2]) - 1 - box2.height());
        s[2].box = box2;
    }
}
} // namespace

QList<int> groupPhotoPages(const QList<OvxPhotoIdent> &photos, QList<QList<OvxPhotoIdent>> *pages)
{
    QList<int> codes;
    int i = 0;
    while (i < photos.size()) {
        // The state records which orientations the page holds so far, and its last value is the
        // layout code. Landscape, landscape, portrait runs 0, 1, 2; state 2 refuses the portrait,
        // so the codes are 2 and 10.
        int state = 0;
        QList<OvxPhotoIdent> page;
        while (i < photos.size()) {
            const bool landscape = isLandscape(photos.at(i));
            int next = -1;
            bool ends = false;
            switch (state) {
            case 0:
                next = landscape ? 1 : 10;
                break;
            case 1:
                next = landscape ? 2 : 3;
                break;
            case 2:
                if (landscape) {
                    next = 4;
                    ends = true;
                }
                break;
            case 3:
                if (!landscape) {
                    next = 5;
                    ends = true;
                }
                break;
            case 10:
                next = landscape ? 12 : 11;
                ends = landscape;
                break;
            case 11:
                next = landscape ? 14 : 13;
                ends = landscape;
                break;
            case 13:
                if (!landscape) {
                    next = 15;
                    ends = true;
                }
                break;
            default:
                break;
            }
            // A refused photo is not consumed and opens the next page. State 0 accepts both
            // orientations, so every page takes at least one photo and the outer loop comes to an
            // end.
            if (next < 0)
                break;
            page << photos.at(i++);
            state = next;
            if (ends)
                break;
        }
        codes << state;
        // Pages are appended to what the list already holds; a caller that needs just the codes
        // may pass null.
        if (pages)
            pages->append(page);
    }
    return codes;
}

bool isColumnCaption(int code, int slot)
{
    // These are the slots for which the layout records fullHeight, so the two places have to
    // change together.
    return (code == 5 && slot >= 1) || code == 13 || code == 15 || (code == 14 && slot <= 1);
}

void layoutPhotoPage(int code, int count, const PhotoPageArea &area, PhotoSlot places[4], const CaptionBox &textBox,
                     bool besideWidthOfFirst)
{
    // A code that neither function knows leaves the slots as they are. The array needs all four
    // slots even for a smaller count, since codes 13 and 15 read every one.
    if (code < 10)
        layoutLandscapeFirst(code, count, area, places, textBox, besideWidthOfFirst);
    else
        layoutPortraitFirst(code, count, area, places, textBox);
}

void drawPhotoCaption(QPainter &painter, const QRect &box, const QStringList &lines, const QString &marker,
                      int lineOverlap)
{
    const int n = lines.size();
    int y = box.top();
    for (int i = 0; i < n; ++i) {
        const QRect ri = measured(painter, box, lines.at(i), y);
        QRect next, after;
        if (i < n - 1)
            next = measured(painter, box, lines.at(i + 1), y + ri.height() - lineOverlap);
        if (i < n - 2)
            after = measured(painter, box, lines.at(i + 2), y + ri.height() - lineOverlap + next.height() - lineOverlap);
        // Looks two lines ahead: if the line after the next no longer fits, the next one is the
        // last to be drawn and has to carry the marker.
        const bool leaves = (!next.isNull() && !box.contains(next)) || (!after.isNull() && !box.contains(after));
        drawLine(painter, box, ri, lines.at(i));
        if (!leaves) {
            y += ri.height() - lineOverlap;
            continue;
        }
        const int lastY = y + ri.height() - lineOverlap;
        auto placed = [&](const QString &candidate) {
            QRect r = singleLineBounds(painter, candidate);
            r.moveTo(box.left(), lastY);
            return r;
        };
        QString last;
        const QRect markerRect = singleLineBounds(painter, marker);
        // Nothing follows the final line, so if it is no higher than the marker it is drawn whole.
        // Otherwise the choices are the line with the marker, the shortened line with the marker,
        // and the marker alone.
        if (i + 1 == n - 1 && next.height() <= markerRect.height())
            last = lines.at(i + 1);
        else if (box.contains(placed(lines.at(i + 1) + QLatin1Char(' ') + marker)))
            last = lines.at(i + 1) + QLatin1Char(' ') + marker;
        else if (box.contains(placed(shortened(lines.at(i + 1), marker))))
            last = shortened(lines.at(i + 1), marker);
        else
            last = marker;
        drawClippedText(painter, placed(last), last, OvxPageFrame::SingleLineFlags);
        return;
    }
}

void drawPhotoCaptionWithTail(QPainter &painter, const QRect &box, const QStringList &lines, const QString &marker,
                              int lineOverlap)
{
    QStringList head;
    QStringList tail;
    bool inTail = false;
    for (const QString &line : lines) {
        // Everything from the first line starting with $ on is the tail, which is kept whole at
        // the expense of the head; only that first $ is removed.
        if (!inTail && line.startsWith(QLatin1Char('$'))) {
            inTail = true;
            tail << line.mid(1);
        } else if (inTail) {
            tail << line;
        } else {
            head << line;
        }
    }
    QRect occupied(box.left(), box.top(), 0, 0);
    for (const QString &line : qAsConst(tail)) {
        QRect r = measured(painter, box, line, occupied.isNull() ? box.top() : occupied.bottom() + 1);
        r.setHeight(r.height() - lineOverlap);
        occupied = occupied.isNull() ? r : occupied.united(r);
    }
    QList<int> places;
    for (int i = 0; i < head.size(); ++i) {
        const int place = occupied.isNull() ? 0 : occupied.height();
        places << place;
        QRect r = measured(painter, box, head.at(i), box.top() + place);
        r.setHeight(r.height() - lineOverlap);
        occupied = occupied.isNull() ? r : occupied.united(r);
        // The first head line that overflows is dropped with all after it, and the one before it
        // gets the marker. If already the first does not fit, the tail is drawn alone.
        if (!box.contains(occupied)) {
            if (i > 0) {
                const QString withMarker = head.at(i - 1) + QLatin1Char(' ') + marker;
                QRect r2 = singleLineBounds(painter, withMarker);
                r2.moveTo(box.left(), box.top() + places.at(i - 1));
                head[i - 1] = box.contains(r2) ? withMarker : shortened(head.at(i - 1), marker);
            }
            head = head.mid(0, i);
            break;
        }
    }
    int y = box.top();
    for (const QString &line : head + tail) {
        const QRect r = measured(painter, box, line, y);
        drawLine(painter, box, r, line);
        y += r.height() - lineOverlap;
    }
}

QSize sizeForPrint(const QSize &picture, const QSize &printed, int deviceDpi)
{
    if (picture.isEmpty() || printed.isEmpty() || deviceDpi <= 0)
        return picture;
    // Converts device pixels to pixels at PhotoPrintDpi, rounded up: if that is a quarter of
    // deviceDpi, 2000 printed pixels need 500. A picture already within this size is never
    // enlarged.
    const QSize most(qMax(1, int(std::ceil(printed.width() * double(PhotoPrintDpi) / deviceDpi))),
                     qMax(1, int(std::ceil(printed.height() * double(PhotoPrintDpi) / deviceDpi))));
    if (picture.width() <= most.width() && picture.height() <= most.height())
        return picture;
    return picture.scaled(most, Qt::KeepAspectRatio);
}

QImage pictureForPrint(const QImage &picture, const QSize &printed, int deviceDpi)
{
    const QSize size = sizeForPrint(picture.size(), printed, deviceDpi);
    if (picture.isNull() || size == picture.size())
        return picture;
    // The size already has the picture's proportions, so it is taken exactly instead of being
    // rounded a second time.
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void drawPhoto(QPainter &painter, const QRect &rect, const QImage &picture)
{
    // Without a device the picture is taken as printed at PhotoPrintDpi, one pixel for each unit
    // of the rectangle.
    const int dpi = painter.device() ? painter.device()->logicalDpiX() : PhotoPrintDpi;
    painter.drawImage(rect, pictureForPrint(picture, rect.size(), dpi));
}

// An empty size gives a null image, by which the layout recognises an empty slot.
QImage standIn(const QSize &size)
{
    // Never drawn, so left unfilled: its memory is not even touched.
    return size.isEmpty() ? QImage() : QImage(size, QImage::Format_Mono);
}

bool setStoredPicture(PhotoSlot &slot, const QByteArray &bytes, int imageId, const QString &contentType)
{
    slot.picture = standIn(OvxPicture::storedSize(bytes));
    slot.stored = slot.picture.isNull() ? QByteArray() : bytes;
    // An id of 0 keeps slotPicture from using a placeholder, so pictures of other content types
    // are decoded.
    slot.imageId = !slot.picture.isNull() && contentType == QLatin1String("image/jpeg") ? imageId : 0;
    return !slot.picture.isNull();
}

QImage slotPicture(const PhotoSlot &slot, int deviceDpi, OvxPicture::DecodeBuffers *buffers, OvxPdfJpegs *jpegs)
{
    // A slot without stored bytes already carries its real picture.
    if (slot.stored.isEmpty())
        return slot.picture;
    const QSize shown = slot.picture.size();
    const QSize most = sizeForPrint(shown, slot.photo.size(), deviceDpi);
    OvxPdfJpegs::JpegInfo jpeg;
    // Limits how far a JPEG embedded whole may exceed the print's needs: 4000 x 3000 shown where
    // 2000 x 1500 would do passes only if StoredPixelsOverPrint is at least 4. The 64-bit product
    // avoids overflow for huge pictures.
    const bool fewPixels =
        qint64(shown.width()) * shown.height() <= StoredPixelsOverPrint * most.width() * most.height();
    // The PDF takes the JPEG whole, so a slot cropped by the layout fails the size comparison and
    // is decoded instead.
    if (jpegs && slot.imageId > 0 && fewPixels && OvxPdfJpegs::inspect(slot.stored, &jpeg) && jpeg.size == shown)
        return jpegs->placeholder(slot.imageId, false, jpeg);
    const QSize stored = OvxPicture::storedSize(slot.stored);
    if (stored.isEmpty() || shown.isEmpty())
        return QImage();
    // The layout cuts a tall portrait to 3:4 by its height alone, so the width scales both.
    QSize decoded = most;
    // The uncropped height is decoded and cut afterwards: stored 1000 x 2000 at a width of 300 is
    // decoded for 300 x 600, and the cut keeps 400 rows starting at row 100.
    if (shown != stored)
        decoded = QSize(most.width(), qMax(1, int(qint64(stored.height()) * most.width() / stored.width())));
    QImage picture = OvxPicture::decodeAt(slot.stored, decoded, buffers);
    if (picture.isNull() || shown == stored)
        return picture;
    // Cut as crop_image cut the stand-in, also where rounding moved the smaller picture's
    // height to the other side of its limit.
    const int height = int(picture.width() / 3.0 * 4);
    return height < picture.height() ? picture.copy(0, (picture.height() - height) / 2, picture.width(), height)
                                     : picture;
}

QStringList captionLines(QPainter &painter, int width, const QString &text, bool keepEmpty)
{
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        const QStringList wrapped = splitToWidth(painter, width, paragraph);
        // A paragraph that yields no lines would vanish; keepEmpty preserves it as a blank line.
        if (wrapped.isEmpty() && keepEmpty)
            lines << QString();
        lines << wrapped;
    }
    return lines;
}

CaptionBox captionBox(QPainter &painter)
{
    // The painter is captured by reference and has to outlive the returned function.
    return [&painter](const QString &text, int width) {
        int flags = OvxPageFrame::WrappedCellFlags;
        return fittedTextBounds(painter, width, text, flags);
    };
}

int photoRowLength(const QList<QImage> &photos, int width, int gap, int *height)
{
    QList<QSize> sizes;
    for (const QImage &photo : photos)
        sizes << photo.size();
    return photoRowLength(sizes, width, gap, height);
}

int photoRowLength(const QList<QSize> &photos, int width, int gap, int *height)
{
    int x = 0;
    int count = 0;
    *height = 0;
    for (const QSize &photo : photos) {
        // The first photo counts even when it is wider than the row, so a caller filling rows
        // always advances. No gap is needed after the last one: at width 100 and gap 10, two
        // photos of 45 fit exactly.
        if (count > 0 && x + photo.width() > width)
            break;
        *height = qMax(*height, photo.height());
        x += photo.width() + gap;
        ++count;
    }
    return count;
}

} // namespace ovx
