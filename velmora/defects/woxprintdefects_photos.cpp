// Photos in the defect list printout: the thumbnails of a defect in rows under its block, and
// the photo annex, one to four photos a page laid out by orientation (the photo pages shared
// with kavdesk) with their numbered captions.
#include "woxprintdefects.h"

#include "ovxprintsupport.h"
#include "woxhelpers.h"
#include "woxprinttexts.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "ovxerrorboxes.h"

#include <QMap>
#include <QPainter>
#include <QSqlQuery>

#include <algorithm>

namespace {
} // namespace

// Reads the photo rows of the whole project with one query on the first call and serves later
// calls from m_photoRows, grouped by defect id. Each list keeps the order of photo_info.id. The
// result is a reference into that map or to a static empty list, so a caller that wants another
// order has to sort a copy.
const QVector<WOXPrintDefects::PhotoRow> &WOXPrintDefects::photoRowsOf(int defectId)
{
    if (!m_photoRowsRead) {
        // Set before the query runs, so a failed read is tried and reported once and not again for
        // each defect; after a failure every defect simply has no photos.
        m_photoRowsRead = true;
        m_photoRows.clear();
        QSqlQuery query(m_project->connection());
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT photo_info.defect_id, photo_info.id, photo_info.pos, image.id, "
                                      "image.image_width, image.image_height, image.thumbnail_width, "
                                      "image.thumbnail_height FROM photo_info, image ON "
                                      "image.id=photo_info.image_id ORDER BY photo_info.id"))) {
            while (query.next()) {
                PhotoRow row;
                row.id = query.value(1).toInt();
                row.pos = query.value(2).toInt();
                row.imageId = query.value(3).toInt();
                row.picture = QSize(query.value(4).toInt(), query.value(5).toInt());
                row.thumbnail = QSize(query.value(6).toInt(), query.value(7).toInt());
                m_photoRows[query.value(0).toInt()].append(row);
            }
        }
        reportSqlError(ovx::printDataNotRead(), query.lastError());
    }
    static const QVector<PhotoRow> none;
    // Looked up with constFind, which adds no entry for a defect without photos, as operator[] on
    // the map would.
    const auto found = m_photoRows.constFind(defectId);
    return found == m_photoRows.constEnd() ? none : *found;
}

// Collects the thumbnails of one defect in their display order. With decode false it serves the
// measuring pass and touches the image table only for photos without a stored size; with decode
// true it also fills the pictures for painting. Both passes take the size from the same source, so
// their rows break alike.
QVector<WOXPrintDefects::ListPhoto> WOXPrintDefects::getThumbnailsOfDefect(int defectId, bool decode)
{
    QVector<ListPhoto> thumbnails;
    QVector<PhotoRow> rows = photoRowsOf(defectId);
    // The cached rows come by photo id and are sorted here by pos. The sort is stable, so equal
    // positions stay in id order: ids 10, 11, 12 with positions 2, 1, 1 give 11, 12, 10.
    std::stable_sort(rows.begin(), rows.end(), [](const PhotoRow &a, const PhotoRow &b) { return a.pos < b.pos; });
    QSqlQuery query(m_project->connection());
    bool prepared = false;
    for (const PhotoRow &row : qAsConst(rows)) {
        ListPhoto photo;
        photo.size = row.thumbnail;
        // The stored width and height give the size; the picture is read for painting, or for
        // its size where none is stored.
        const bool sized = photo.size.width() > 0 && photo.size.height() > 0;
        if (!sized || decode) {
            // Prepared at the first photo that needs it and then only bound again, so a measuring
            // pass with all sizes stored sends no statement. If preparing or executing fails, the
            // loop ends and the thumbnails gathered so far are returned.
            if (!prepared) {
                prepared = query.prepare(QStringLiteral("SELECT thumbnail, thumbnail_ct FROM image WHERE id=:id"));
                if (!prepared)
                    break;
            }
            query.bindValue(QStringLiteral(":id"), row.imageId);
            if (!query.exec())
                break;
            const QByteArray bytes = query.next() ? query.value(0).toByteArray() : QByteArray();
            const QString type = query.value(1).toString();
            // Releases the result of this row, so that the prepared statement can be bound and run
            // for the next photo.
            query.finish();
            if (!sized) {
                // Only the header is read for the size.
                photo.size = OvxPicture::storedSize(bytes);
            }
            // The stored size stays the one the layout takes; a thumbnail that does not decode
            // leaves its place empty.
            QSize decoded;
            if (decode)
                OvxPdfJpegs::storedPicture(m_jpegs.get(), bytes, row.imageId, true, type, true, QSize(),
                                           &photo.picture, &decoded);
        }
        // A thumbnail whose size is unknown is left out of both passes.
        if (photo.size.width() <= 0 || photo.size.height() <= 0)
            continue;
        thumbnails << photo;
    }
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    return thumbnails;
}

// Fits a thumbnail into the photo box, whose sides are turned into device pixels with
// m_resolution. The aspect ratio is kept and small thumbnails are enlarged: in a box of 300 by
// 300, 160 by 120 becomes 300 by 225. An empty thumbnail or box gives 0 by 0. Measuring and
// painting both use this size.
QSize WOXPrintDefects::thumbnailSize(const QSize &thumbnail) const
{
    const int width = int(m_resolution * m_thumbBoxWidth);
    const int height = int(m_thumbBoxHeight * m_resolution);
    if (thumbnail.isEmpty() || width <= 0 || height <= 0)
        return QSize(0, 0);
    return thumbnail.scaled(width, height, Qt::KeepAspectRatio);
}

// Tests only the first row of thumbnails against the space below y, since paintPhotoRows can carry
// later rows over to another page. No photos always fit.
bool WOXPrintDefects::thumbnailsFit(int y, const QVector<ListPhoto> &photos)
{
    if (photos.isEmpty())
        return true;
    QList<QSize> sizes;
    for (const ListPhoto &photo : photos)
        sizes << thumbnailSize(photo.size);
    int tallest = 0;
    ovx::photoRowLength(sizes, content_width, m_xyWidth, &tallest);
    return y + tallest <= page_bottom;
}

// Places as many whole rows as fit below y, moves y past them and removes the placed photos from
// pendingPhotos. What remains is for the caller to place on a following page. A dry run changes y
// and the list in the same way and leaves out only the drawing, so both passes arrive at the same
// page breaks.
void WOXPrintDefects::paintPhotoRows(QPainter &painter, int &y, bool dryRun, QVector<ListPhoto> &pendingPhotos)
{
    QList<QSize> sizes;
    for (const ListPhoto &photo : qAsConst(pendingPhotos))
        sizes << thumbnailSize(photo.size);
    int placed = 0;
    while (placed < pendingPhotos.size()) {
        int rowHeight = 0;
        const int count = ovx::photoRowLength(sizes.mid(placed), content_width, m_xyWidth, &rowHeight);
        // A row at the top of an empty list area is taken even when it is higher than the area.
        if (y + rowHeight > page_bottom && y != content_top)
            break;
        if (!dryRun) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            int x = 0;
            for (int i = placed; i < placed + count; ++i) {
                const QSize size = sizes.at(i);
                clipToPage(painter);
                // Scaled into the photo box as it is drawn; the stored thumbnail goes to the
                // device at its own size.
                if (!pendingPhotos.at(i).picture.isNull())
                    painter.drawImage(QRect(QPoint(x, y + rowHeight - size.height()), size),
                                      pendingPhotos.at(i).picture);
                x += size.width() + m_xyWidth;
            }
        }
        y += rowHeight + m_lineH;
        placed += count;
    }
    pendingPhotos.remove(0, placed);
}

// Lists the plans of the given defects in the order they first occur, each once, so that the annex
// gets one page per plan. Defects without a plan give 0 and are passed over: plan ids 4, 0, 4, 9
// become 4, 9.
QList<int> WOXPrintDefects::planInfoIdsOfDefects(const QVector<DefectPrintRecord> &records)
{
    QList<int> ids;
    for (const DefectPrintRecord &record : records) {
        const int planInfoId = fieldText(m_defectModel, record.value(0).toInt(), "plan_info_id").toInt();
        if (planInfoId > 0 && !ids.contains(planInfoId))
            ids << planInfoId;
    }
    return ids;
}

void WOXPrintDefects::collectAnnexPhotos(const QVector<DefectPrintRecord> &records)
{
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i).value(5).toInt() > 0)
            addPhotoInfo2Album(records.at(i).value(0).toInt(), i);
    }
}

// Gathers only id and picture size, which is what the grouping into pages works with; the pictures
// are loaded by getImage when their page is painted. A defect without photos gets no entry, so an
// empty m_annexPhotos means there is no annex.
void WOXPrintDefects::addPhotoInfo2Album(int defectId, int recordIndex)
{
    QList<OvxPhotoIdent> photos;
    for (const PhotoRow &row : photoRowsOf(defectId)) {
        OvxPhotoIdent photo;
        photo.id = row.id;
        photo.width = row.picture.width();
        photo.height = row.picture.height();
        photos << photo;
    }
    if (!photos.isEmpty())
        m_annexPhotos.insert(recordIndex, photos);
}

// Groups the photos of all collected defects into pages and either returns the page count or
// paints them. Both modes run the same grouping over the same list, so the counted number matches
// the painted pages.
int WOXPrintDefects::paintPhotoAnnex(QPainter &painter, bool counting)
{
    if (m_annexPhotos.isEmpty())
        return 0;
    QList<OvxPhotoIdent> all;
    for (const QList<OvxPhotoIdent> &photos : qAsConst(m_annexPhotos))
        all << photos;
    QList<QList<OvxPhotoIdent>> pages;
    // The codes and pages run in parallel: the code at p is the layout for the photos at p.
    const QList<int> codes = ovx::groupPhotoPages(all, &pages);
    if (counting)
        return codes.size();
    // Numbering starts afresh for each painting. Otherwise, if the first photo belonged to the
    // defect painted last, its number would carry on from the earlier run.
    m_lastPhotoDefect = 0;
    m_photoNumber = 0;
    for (int p = 0; p < codes.size(); ++p) {
        startPage(painter);
        paintPhotoPage(painter, codes.at(p), pages.at(p));
        paintPageFooter(painter);
        paintPageNumberLine(painter);
    }
    m_photoBuffers.clear();
    return codes.size();
}

// Works in three steps that must keep their order: load pictures and captions into the slots, lay
// out the page from them, then draw. The caption font is set first because the line heights and
// caption boxes are measured with the painter's current font.
void WOXPrintDefects::paintPhotoPage(QPainter &painter, int code, const QList<OvxPhotoIdent> &photos)
{
    QFont captionFont = body_font;
    captionFont.setPointSizeF(body_font.pointSizeF() - 2);
    painter.setFont(captionFont);
    ovx::PhotoPageArea area;
    area.X = 0;
    area.T = content_top;
    area.W = content_width;
    area.A = body_height;
    area.B = page_bottom;
    area.g = m_xyWidth;
    area.hg = m_hx;
    area.ls = m_lineH;
    area.hs = m_halfLineH;
    area.s1 = int(0.3 * m_lineH);
    area.s2 = int(0.3 * m_halfLineH);
    area.L5 = 5 * measured(painter, QStringLiteral("Xy")).height();
    ovx::PhotoSlot places[4];
    const int n = qMin(photos.size(), 4);
    for (int i = 0; i < n; ++i) {
        QStringList parts;
        // A photo that cannot be loaded keeps its slot with a null picture, so the others stay at
        // the index the layout code refers to; the drawing loop skips it.
        if (!getImage(photos.at(i).id, places[i], parts))
            continue;
        // This flag decides both how the caption is joined here and which method draws it below,
        // so the two choices have to stay matched.
        places[i].withTail = ovx::isColumnCaption(code, i);
        places[i].caption = places[i].withTail ? composePhotoCaption(parts) : joinCaptionLines(parts);
    }
    ovx::layoutPhotoPage(code, n, area, places, ovx::captionBox(painter), true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int dpi = painter.device() ? painter.device()->logicalDpiX() : ovx::PhotoPrintDpi;
    for (int i = 0; i < n; ++i) {
        const ovx::PhotoSlot &slot = places[i];
        if (slot.picture.isNull())
            continue;
        clipToPage(painter);
        // Not cut by the layout and no larger than print size, a stored JPEG goes into a PDF as
        // it is; any other picture is decoded at the size it is printed.
        const QImage picture = ovx::slotPicture(slot, dpi, &m_photoBuffers, m_jpegs.get());
        if (!picture.isNull())
            ovx::drawPhoto(painter, slot.photo, picture);
        if (slot.caption.isEmpty() || slot.box.isEmpty())
            continue;
        clipToPage(painter);
        if (slot.withTail)
            paintStackedCaption(painter, slot.box, slot.caption);
        else
            paintCaption(painter, slot.box, slot.caption);
    }
}

// Loads one photo with the data of its defect and company into the slot and builds the caption
// parts. Slot and parts are emptied first, so after a failure the method returns false and leaves
// nothing of an earlier photo. The company is a LEFT JOIN, so a defect without one still prints
// its photos.
bool WOXPrintDefects::getImage(int photoId, ovx::PhotoSlot &slot, QStringList &parts)
{
    slot.picture = QImage();
    slot.stored.clear();
    parts.clear();
    QSqlQuery query(m_project->connection());
    bool ok = query.prepare(QStringLiteral(
        "SELECT photo_info.defect_id, photo_info.caption, photo_info.comment, photo_info.date, defect.number, "
        "defect.image_cnt, company.type as ftype, company.firstname, company.lastname, company.company, "
        "company.street, company.plz, company.city, company.telephone, company.telefax, company.mobile, "
        "company.email, image.image, image.id AS image_id, image.image_ct FROM photo_info INNER JOIN image ON "
        "image.id=photo_info.image_id INNER JOIN defect ON photo_info.defect_id=defect.id LEFT JOIN company ON "
        "defect.company_id=company.id WHERE photo_info.id=:id;"));
    if (ok) {
        query.bindValue(QStringLiteral(":id"), photoId);
        ok = query.exec();
    }
    if (ok && query.next()) {
        const int defectId = query.value(QStringLiteral("defect_id")).toInt();
        const QString caption = query.value(QStringLiteral("caption")).toString().trimmed();
        const QString comment = query.value(QStringLiteral("comment")).toString().trimmed();
        const QString date = dateWithDayName(query.value(QStringLiteral("date")).toString());
        const QString number = query.value(QStringLiteral("number")).toString().trimmed();
        const int photoCount = query.value(QStringLiteral("image_cnt")).toInt();
        QMap<QString, QString> company;
        company.insert(QStringLiteral("type"), query.value(QStringLiteral("ftype")).toString().trimmed());
        for (const char *field : {"firstname", "lastname", "company", "street", "plz", "city", "telephone", "telefax",
                                  "mobile", "email"})
            company.insert(QLatin1String(field), query.value(QLatin1String(field)).toString().trimmed());
        const QString companyText = companyPrintText(company, true);
        if (ovx::setStoredPicture(slot, query.value(QStringLiteral("image")).toByteArray(),
                                  query.value(QStringLiteral("image_id")).toInt(),
                                  query.value(QStringLiteral("image_ct")).toString())) {
            // The number advances only once the picture has been accepted, so an unreadable photo
            // uses up no number. It must happen before the first caption part is built, which
            // prints m_photoNumber.
            advancePhotoNumber(defectId);
            WOXPrintTexts *texts = WOXPrintTexts::instance();
            // The three values go in through one arg call, so a percent sign with a digit inside
            // the defect number is not taken for a placeholder. Five parts are added each time,
            // with an empty string where a text is missing, so each keeps its position.
            parts << texts->text(12).arg(QString::number(m_photoNumber), QString::number(photoCount), number)
                  << comment << (caption.isEmpty() ? QString() : texts->text(14) + caption)
                  << texts->text(13).arg(date)
                  << (companyText.isEmpty() ? QString() : texts->text(15) + companyText);
        }
    }
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    return !slot.picture.isNull();
}

// Counts the photos within a defect and starts again at 1 when the defect changes: defects 7, 7, 9
// give 1, 2, 1. This relies on a defect's photos arriving one after another. An id below 1
// continues the running count.
void WOXPrintDefects::advancePhotoNumber(int defectId)
{
    if (defectId < 1 || defectId == m_lastPhotoDefect) {
        ++m_photoNumber;
    } else {
        m_photoNumber = 1;
        m_lastPhotoDefect = defectId;
    }
}

QString WOXPrintDefects::composePhotoCaption(const QStringList &parts)
{
    return compose_caption(parts, false);
}

QString WOXPrintDefects::joinCaptionLines(const QStringList &parts)
{
    return join_caption_lines(parts);
}

// The text is broken into lines for the width of the box with the painter's current font, so the
// caption font set by paintPhotoPage must still be active here, as in paintStackedCaption.
void WOXPrintDefects::paintCaption(QPainter &painter, const QRect &rect, const QString &text)
{
    ovx::drawPhotoCaption(painter, rect, ovx::captionLines(painter, rect.width(), text, true), tr("usw..."), 0);
}

void WOXPrintDefects::paintStackedCaption(QPainter &painter, const QRect &rect, const QString &text)
{
    ovx::drawPhotoCaptionWithTail(painter, rect, ovx::captionLines(painter, rect.width(), text, true), tr("usw..."),
                                  0);
}
