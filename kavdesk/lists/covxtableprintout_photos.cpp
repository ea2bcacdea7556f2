// Row photos of the defect list in strips under their rows, and the image annex: the photos
// grouped into pages by orientation and drawn with the daily report's photo page layouts.
#include "covxtableprintout.h"

#include "covxtexts.h"
#include "kavhelpers.h"
#include "ovxpdfjpegs.h"
#include "ovxphotopages.h"
#include "ovxerrorboxes.h"

#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>

namespace {
} // namespace

// One query reads the row's photos in their stored order. A picture that cannot be read is
// skipped, so the list may be shorter than the row's photo count. With drawn false only the sizes
// matter, which lets the counting pass use the same code and reach the same layout.
QList<RowPhoto> COvxTablePrintout::readRowThumbnails(int relationId, const QSize &box, bool drawn)
{
    QList<RowPhoto> thumbnails;
    QSqlQuery query(database());
    if (query.prepare(QStringLiteral("SELECT image.id, image.thumbnail, image.thumbnail_ct FROM entry_photo, image ON "
                                     "image.id=entry_photo.photo_image_id WHERE entry_photo.relation_id=:id "
                                     "ORDER BY entry_photo.pos ASC"))) {
        query.bindValue(QStringLiteral(":id"), relationId);
        if (query.exec()) {
            while (query.next()) {
                RowPhoto photo;
                if (!OvxPdfJpegs::storedPicture(pdf_jpegs.get(), query.value(1).toByteArray(),
                                                query.value(0).toInt(), true, query.value(2).toString(), drawn, box,
                                                &photo.picture, &photo.size))
                    continue;
                // The stored proportions are kept inside the box: a 400 x 100 thumbnail becomes
                // 240 x 60 in a box of 240 x 240. A very flat one of 1000 x 2 would come out 240 x
                // 0, so each side is held at one pixel or more.
                photo.size = photo.size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
                thumbnails << photo;
            }
        }
    }
    // Reached on failure too: a query that cannot be prepared or run leaves the list empty, and
    // the row is then laid out as if it had no pictures.
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    return thumbnails;
}

// Turns the photo box from inches into device pixels, so 1.6 inches at 150 dpi are 240 pixels. The
// horizontal resolution serves both sides. A box with a side of zero switches the pictures off
// without asking the database.
QList<RowPhoto> COvxTablePrintout::scaledThumbnails(QPainter &painter, int relationId, bool drawn)
{
    const int dpi = painter.device() ? painter.device()->logicalDpiX() : 150;
    const QSize box(int(photoBoxWidth * dpi), int(photoBoxHeight * dpi));
    return box.isEmpty() ? QList<RowPhoto>() : readRowThumbnails(relationId, box, drawn);
}

// Works on the sizes alone, so the counting and the painting pass break the strips at the same
// photos. The result is how many photos from the front of the list share one strip; height
// receives the strip's height.
int COvxTablePrintout::stripLength(const QList<RowPhoto> &photos, int *height) const
{
    QList<QSize> sizes;
    for (const RowPhoto &photo : photos)
        sizes << photo.size;
    return ovx::photoRowLength(sizes, content_width, gap, height);
}

// Asks only about the first strip, since placeRowPhotos can carry later strips over to the next
// page. Photos still pending from an earlier page are measured in place of a fresh read. A row
// without an id or without photos fits at any height.
bool COvxTablePrintout::photoStripFits(QPainter &painter, const Row &, int rowId, int photoCount, int used,
                                       QList<RowPhoto> pendingPhotos)
{
    if (rowId <= 0 || photoCount <= 0)
        return true;
    const QList<RowPhoto> photos = pendingPhotos.isEmpty() ? scaledThumbnails(painter, rowId, false) : pendingPhotos;
    int height = 0;
    stripLength(photos, &height);
    return used + height <= body_height;
}

// Tells whether the rest of a row, from the paragraph index in lineIndices on, ends on this page
// together with its first photo strip. lineIndices needs an entry for each of the columnCount
// columns. Both it and the photos are only read, so the caller can still lay the row out
// afterwards.
bool COvxTablePrintout::rowFitsWithPhotos(QPainter &painter, const Row &row, int columnCount, int, int used,
                                          QVector<int> lineIndices, const QList<RowPhoto> &pendingPhotos)
{
    // The deepest column decides where the photos begin. With used at 100 and columns that need
    // 300 and 500, maxUsed becomes 600 and the strip is tested from 600 plus one line spacing.
    int maxUsed = used;
    QList<QStringList> parts;
    for (int k = 0; k < columnCount; ++k) {
        parts << paragraphs(painter, row.value(k), columnWidths[k]);
        const QStringList &list = parts.last();
        // One column whose next paragraph has no room settles the answer before the columns are
        // walked to their ends.
        if (lineIndices[k] < list.size()
            && used + paragraphHeight(painter, list.at(lineIndices[k]), columnWidths[k]) > body_height)
            return false;
    }
    for (int k = 0; k < columnCount; ++k) {
        int cu = used;
        const QStringList &list = parts.at(k);
        int index = lineIndices[k];
        while (index < list.size() && cu < body_height) {
            const int ph = paragraphHeight(painter, list.at(index), columnWidths[k]);
            if (cu + ph > body_height)
                break;
            cu += ph;
            ++index;
        }
        // Paragraphs left over mean the row continues on the next page, and its photos can only
        // follow its last paragraph.
        if (index < list.size())
            return false;
        maxUsed = qMax(maxUsed, cu);
    }
    int rowId = 0;
    int count = 0;
    rowHasPhotos(row, &rowId, &count);
    return photoStripFits(painter, row, rowId, count, maxUsed + line_spacing, pendingPhotos);
}

// pendingPhotos carries the state from page to page: what is left in it after the call belongs on
// the next page. An empty list means the row has not started its photos, so a further call after
// the last strip would load them and begin again.
void COvxTablePrintout::placeRowPhotos(QPainter &painter, const Row &, int rowId, int photoCount, int &used,
                                       bool dryRun, QList<RowPhoto> &pendingPhotos, bool force)
{
    if (rowId <= 0 || photoCount <= 0)
        return;
    // The counting pass loads sizes without pictures. Its leftovers must not be handed to the
    // painting pass, which would find nothing to draw in them.
    if (pendingPhotos.isEmpty())
        pendingPhotos = scaledThumbnails(painter, rowId, !dryRun);
    bool placed = false;
    while (!pendingPhotos.isEmpty()) {
        int height = 0;
        const int count = stripLength(pendingPhotos, &height);
        // A strip taller than an empty page is drawn clipped rather than moved on for ever.
        if (used + height > body_height && !(force && !placed && used == 0))
            break;
        if (!dryRun) {
            clip_to_page(painter);
            int x = left_margin;
            const int top = content_top + used;
            for (int i = 0; i < count; ++i) {
                const RowPhoto &photo = pendingPhotos.at(i);
                // The photos of a strip stand on a common bottom edge: in a strip 240 high, a
                // photo 100 high starts 140 below the top.
                painter.drawImage(QRect(QPoint(x, top + height - photo.size.height()), photo.size), photo.picture);
                x += photo.size.width() + gap;
            }
        }
        // Counted in both passes, so that they break the pages alike. The spacing is added after
        // the test above, so used can end slightly beyond the body; the next strip then simply
        // finds no room.
        used += height + line_spacing;
        pendingPhotos = pendingPhotos.mid(count);
        placed = true;
    }
}

// Returns the height of the heading, by which the photos of the first annex page are moved down.
// With dryRun the title routine runs with drawing switched off, and the flag is put back
// afterwards.
int COvxTablePrintout::drawAnnexHeading(QPainter &painter, const QString &heading, bool dryRun)
{
    // The spacings are still zero when no table was laid out before the annex. They are then
    // measured here from the body font, because the heading and the photo pages would otherwise be
    // set without any distances.
    if (line_spacing == 0) {
        painter.save();
        painter.setFont(body_font);
        const QRect xy = single_line_text_rect(painter, QStringLiteral("Xy"));
        painter.restore();
        line_spacing = xy.height();
        half_spacing = int(line_spacing * 0.5);
        gap = xy.width();
        half_gap = int(gap * 0.5);
    }
    const bool wasDrawing = drawing;
    drawing = !dryRun;
    cursor_y = content_top;
    const int height = draw_photo_section_title(painter, heading);
    drawing = wasDrawing;
    return height;
}

// Gives the number of annex pages, and paints them unless countOnly is set. Counting and painting
// group the photos with the same call, so a page total taken beforehand agrees with the sheets
// that follow. Counting returns before the numbering and annexKind are touched. A kind other than
// 1 or 2, or an empty map, gives 0.
int COvxTablePrintout::printImageAnnex(QPainter &painter, const QString &heading, int kind, bool countOnly)
{
    QMap<int, QList<PhotoInfo>> *map = kind == 1 ? &relatedPhotos : kind == 2 ? &unrelatedPhotos : nullptr;
    if (!map || map->isEmpty())
        return 0;
    // The unrelated photos are numbered from relatedPhotoCount on, so the counter left by the
    // related ones has to go back to zero first.
    if (kind == 2 && !countOnly)
        annexPhotoNumber = 0;
    QList<PhotoInfo> all;
    for (const QList<PhotoInfo> &list : qAsConst(*map))
        all << list;
    QList<QList<PhotoInfo>> pages;
    const QList<int> codes = group_photo_pages(all, &pages);
    if (countOnly)
        return codes.size();
    // Must be set before the pages are drawn: getDfcyImage chooses between the two forms of the
    // photo title by it.
    annexKind = kind;
    // small_font follows the body font at its configured size.
    small_font = body_font;
    small_font.setPointSizeF(body_font.pointSizeF() - 2);
    for (int p = 0; p < codes.size(); ++p) {
        // Every annex page begins on a sheet of its own; only the very first sheet of an
        // output without table pages needs no break.
        if (page_number > 0)
            new_page(painter);
        painter.save();
        draw_page_header(painter);
        painter.restore();
        ++page_number;
        const int headingHeight = p == 0 ? drawAnnexHeading(painter, heading, false) : 0;
        // The last photo of the page decides the category for the whole page.
        const int category = pages.at(p).last().type;
        const bool wasDrawing = drawing;
        drawing = true;
        // The page codes fall into two ranges: below 10 are the landscape layouts, from 10 on the
        // portrait ones.
        if (codes.at(p) < 10)
            draw_photo_page_landscape(painter, codes.at(p), pages.at(p), category, headingHeight);
        else
            draw_photo_page_portrait(painter, codes.at(p), pages.at(p), category, headingHeight);
        drawing = wasDrawing;
        painter.save();
        draw_page_footer(painter);
        painter.restore();
    }
    return codes.size();
}

// Both ways of asking for a photo end in one routine and so share one counter; the numbers run on
// whichever of the two is called.
bool COvxTablePrintout::get_photo(int photoId, ovx::PhotoSlot &slot, COvxTextBlockList &parts)
{
    return getDfcyImage(photoId, slot, parts);
}

// Reads a photo with its picture and the text blocks beside it. Each successful call moves the
// photo number on, so it has to be called once per photo and in page order. A photo whose picture
// cannot be read takes no number.
bool COvxTablePrintout::getDfcyImage(int photoId, ovx::PhotoSlot &slot, COvxTextBlockList &parts)
{
    slot.picture = QImage();
    slot.stored.clear();
    parts.clear();
    // The joins to company and image are inner ones, so a photo without an existing company gives
    // no row here. The company's type is renamed to ftype because entry_photo.type is in the same
    // result; companyText is told that name.
    static const QString withFirm = QStringLiteral(
        "SELECT entry_photo.relation_id, entry_photo.type, entry_photo.caption, entry_photo.date, company.type as "
        "ftype, company.firstname, company.lastname, company.company, company.street, company.plz, company.city, "
        "company.telephone, company.telefax, company.mobile, company.email, image.image, image.id AS image_id, "
        "image.image_ct, entry_progress.description, entry_progress.image_cnt FROM entry_photo, company, image ON "
        "company.id=entry_photo.company_id AND image.id=entry_photo.photo_image_id LEFT JOIN entry_progress ON "
        "entry_photo.relation_id=entry_progress.id WHERE entry_photo.id=:id");
    // Takes exactly the photos the first query leaves out for want of a company: those with no
    // company id and those whose company no longer exists.
    static const QString withoutFirm = QStringLiteral(
        "SELECT entry_photo.relation_id, entry_photo.type, entry_photo.caption, entry_photo.date, image.image, "
        "image.id AS image_id, image.image_ct, entry_progress.description, entry_progress.image_cnt FROM "
        "entry_photo, image ON image.id=entry_photo.photo_image_id LEFT JOIN entry_progress ON "
        "entry_photo.relation_id=entry_progress.id WHERE entry_photo.id=:id AND (entry_photo.company_id IS NULL OR NOT EXISTS (SELECT * FROM company where "
        "company.id=entry_photo.company_id))");
    COvxTexts *texts = COvxTexts::instance();
    for (int attempt = 0; attempt < 2 && slot.picture.isNull(); ++attempt) {
        QSqlQuery query(database());
        if (query.prepare(attempt == 0 ? withFirm : withoutFirm)) {
            query.bindValue(QStringLiteral(":id"), photoId);
            if (query.exec() && query.next()) {
                const int relationId = query.value(QStringLiteral("relation_id")).toInt();
                const QString photoTitle = query.value(QStringLiteral("caption")).toString().trimmed();
                const QString date = format_date_with_weekday(query.value(QStringLiteral("date")).toString().trimmed());
                const QString description = query.value(QStringLiteral("description")).toString().trimmed();
                const int imageCount = query.value(QStringLiteral("image_cnt")).toInt();
                const QString firm = attempt == 0 ? companyText(query, 1, true, QStringLiteral("ftype")) : QString();
                if (ovx::setStoredPicture(slot, query.value(QStringLiteral("image")).toByteArray(),
                                          query.value(QStringLiteral("image_id")).toInt(),
                                          query.value(QStringLiteral("image_ct")).toString())) {
                    // Photos of one relation are counted on, and so are photos without a relation;
                    // a new relation starts again at 1. This relies on the photos of a relation
                    // following one another.
                    if (relationId < 1 || relationId == annexRelationId) {
                        ++annexPhotoNumber;
                    } else {
                        annexPhotoNumber = 1;
                        annexRelationId = relationId;
                    }
                    QString title;
                    // With 5 related and 3 unrelated photos, the second unrelated one is titled 7
                    // of 8. A related photo is counted within its own relation instead, against
                    // the image_cnt stored there.
                    if (annexKind == 2)
                        title = texts->text(35)
                                    .arg(relatedPhotoCount + annexPhotoNumber)
                                    .arg(relatedPhotoCount + unrelatedPhotoCount);
                    else
                        title = texts->text(84).arg(annexPhotoNumber).arg(imageCount);
                    // The blocks keep their places: a missing caption or company leaves an empty
                    // block, not a shorter list.
                    parts << COvxTextBlock(title) << COvxTextBlock(description)
                          << COvxTextBlock(photoTitle.isEmpty() ? QString() : texts->text(90) + photoTitle)
                          << COvxTextBlock(texts->text(37).arg(date))
                          << COvxTextBlock(firm.isEmpty() ? QString() : texts->text(89) + firm);
                }
            }
        }
        reportSqlError(ovx::printDataNotRead(), query.lastError());
    }
    return !slot.picture.isNull();
}
