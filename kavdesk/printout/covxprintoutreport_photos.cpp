// The photo sections of the daily report: which photos a report has, one photo with its
// caption parts, the grouping of a category into pages by orientation, and the page layouts
// of one to four photos.
#include "covxprintoutreport.h"

#include "covxtexts.h"
#include "kavcompanyformat.h"
#include "kavhelpers.h"
#include "ovxprintsupport.h"
#include "ovxerrorboxes.h"

#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Text ids of the photo titles, indexed by entry_photo.type minus 1: type 1 takes text 34, type 5
// takes text 74. The index must be checked against 1 to 5 first, as read_photo does.
const int TitleTexts[5] = {34, 35, 36, 73, 74};
} // namespace

// Fills two things from one query: the five maps, where maps[i] holds at most the single key i +
// 1, and the member photo_ids. read_photo takes the total for a photo's title from photo_ids, so
// this has to run for the same entry before its photos are read.
void COvxPrintoutReport::get_photo_idents(int entryId, COvxPhotoIdentMap maps[5])
{
    // photo_ids outlives the call; without clearing it, the photos of an earlier entry would be
    // counted into the totals of this one.
    for (QSet<int> &ids : photo_ids)
        ids.clear();
    QList<COvxPhotoIdent> lists[5];
    QSqlQuery query(database());
    bool ok = query.prepare(QStringLiteral(
        "SELECT entry_photo.id, entry_photo.type, image.image_width, image.image_height FROM entry_photo, image "
        "WHERE image.id=entry_photo.photo_image_id AND entry_photo.entry_id=:entry_id "
        "ORDER BY entry_photo.type, entry_photo.pos"));
    if (ok) {
        query.bindValue(QStringLiteral(":entry_id"), entryId);
        ok = query.exec();
    }
    while (ok && query.next()) {
        COvxPhotoIdent photo;
        photo.id = query.value(0).toInt();
        photo.type = query.value(1).toInt();
        photo.width = query.value(2).toInt();
        photo.height = query.value(3).toInt();
        // The type becomes an array index below, so a row with a type outside 1 to 5 is passed
        // over and appears neither in the maps nor in the totals.
        if (photo.type < 1 || photo.type > 5)
            continue;
        photo_ids[photo.type - 1].insert(photo.id);
        lists[photo.type - 1].append(photo);
    }
    // Looks at the error after the loop, so a read that breaks off midway counts as failed too.
    // The maps then stay empty instead of offering a partial list.
    const bool failed = query.lastError().isValid() && query.lastError().type() != QSqlError::NoError;
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    for (int i = 0; i < 5; ++i) {
        maps[i].clear();
        // No key is inserted for a type without photos. An empty map therefore means an empty
        // section, which is what print_photo_section tests.
        if (!failed && !lists[i].isEmpty())
            maps[i].insert(i + 1, lists[i]);
    }
}

// Tries the statement with a company first and the one without a company second, and returns true
// once a picture is set in the slot. Parts are appended only in that case; on false the slot has a
// null picture and parts is as the caller passed it.
bool COvxPrintoutReport::read_photo(int photoId, bool defect, ovx::PhotoSlot &slot, COvxTextBlockList &parts)
{
    // A defect photo finds its description through relation_id. The outer join keeps the photo
    // when no entry_progress row matches; the defect text is then simply empty.
    const QString defectColumn = defect ? QStringLiteral(", entry_progress.description AS defect") : QString();
    const QString defectJoin =
        defect ? QStringLiteral(" LEFT OUTER JOIN entry_progress ON entry_progress.id=entry_photo.relation_id")
               : QString();
    const QString reader = defect ? QStringLiteral("getDfcyImage") : QStringLiteral("get_photo");
    // The company's type is selected as ftype because entry_photo.type already uses the name type,
    // and the values below are looked up by name.
    const QString withCompany = QStringLiteral(
        "SELECT entry_photo.pos, entry_photo.type, entry_photo.caption, entry_photo.date, entry_photo.comment, "
        "company.type AS ftype, company.firstname, company.lastname, company.company, company.street, company.plz, "
        "company.city, company.telephone, company.telefax, company.mobile, company.email, image.image, "
        "image.id AS image_id, image.image_ct%1 "
        "FROM entry_photo JOIN company ON company.id=entry_photo.company_id JOIN image ON "
        "image.id=entry_photo.photo_image_id%2 WHERE entry_photo.id=:id").arg(defectColumn, defectJoin);
    // The counterpart of the statement above: it matches only photos whose company_id is NULL or
    // names no company. A photo whose company exists but whose picture cannot be set finds no row
    // here, and the method ends with false.
    const QString withoutCompany = QStringLiteral(
        "SELECT entry_photo.pos, entry_photo.type, entry_photo.caption, entry_photo.date, entry_photo.comment, "
        "image.image, image.id AS image_id, image.image_ct%1 FROM entry_photo JOIN image ON "
        "image.id=entry_photo.photo_image_id%2 WHERE entry_photo.id=:id "
        "AND (entry_photo.company_id IS NULL OR NOT EXISTS (SELECT * FROM company WHERE "
        "company.id=entry_photo.company_id))").arg(defectColumn, defectJoin);
    COvxTexts *texts = COvxTexts::instance();
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlQuery query(database());
        bool ok = query.prepare(attempt == 0 ? withCompany : withoutCompany);
        if (ok) {
            query.bindValue(QStringLiteral(":id"), photoId);
            ok = query.exec();
        }
        bool found = false;
        if (ok && query.next()) {
            if (ovx::setStoredPicture(slot, query.value(QStringLiteral("image")).toByteArray(),
                                      query.value(QStringLiteral("image_id")).toInt(),
                                      query.value(QStringLiteral("image_ct")).toString())) {
                // Set before the type is checked: a picture whose type lies outside 1 to 5 still
                // prints, just without caption parts.
                found = true;
                const int pos = query.value(QStringLiteral("pos")).toInt();
                // A defect photo takes the title of type 2 whatever its row says, and with it the
                // total of photo_ids[1].
                const int type = defect ? 2 : query.value(QStringLiteral("type")).toInt();
                if (type >= 1 && type <= 5) {
                    // With pos 2 and seven known photos of the type, %1 becomes 2 and %2 becomes
                    // 7; a photo missing from photo_ids gets the total 0. Replacing by name also
                    // works for a title that lacks one of the marks, where arg() would warn.
                    const QString title = texts->text(TitleTexts[type - 1])
                                              .replace(QStringLiteral("%1"), QString::number(pos))
                                              .replace(QStringLiteral("%2"),
                                                       QString::number(photo_ids[type - 1].contains(photoId)
                                                                           ? photo_ids[type - 1].size()
                                                                           : 0));
                    const QString caption = query.value(QStringLiteral("caption")).toString().trimmed();
                    const QString photoTitle = caption.isEmpty() ? QString() : texts->text(90) + caption;
                    const QString date = texts->text(37).arg(COvxPrintout::format_date_with_weekday(
                        query.value(QStringLiteral("date")).toString().trimmed()));
                    QString company;
                    if (attempt == 0) {
                        QMap<QString, QString> fields;
                        for (const char *field : {"firstname", "lastname", "company", "street", "plz", "city",
                                                  "telephone", "telefax", "mobile", "email"})
                            fields.insert(QLatin1String(field), query.value(QLatin1String(field)).toString().trimmed());
                        fields.insert(QStringLiteral("type"), query.value(QStringLiteral("ftype")).toString().trimmed());
                        const QString display = formatCompanyOutput1(fields, true);
                        if (!display.isEmpty())
                            company = texts->text(89) + display;
                    }
                    // Both branches append five blocks, empty ones included, so a part can be
                    // found by its position. With a defect, its description comes second and the
                    // photo's own comment is not used.
                    if (defect) {
                        parts << COvxTextBlock(title)
                              << COvxTextBlock(query.value(QStringLiteral("defect")).toString().trimmed())
                              << COvxTextBlock(photoTitle) << COvxTextBlock(date) << COvxTextBlock(company);
                    } else {
                        parts << COvxTextBlock(title) << COvxTextBlock(photoTitle) << COvxTextBlock(date)
                              << COvxTextBlock(company)
                              << COvxTextBlock(query.value(QStringLiteral("comment")).toString().trimmed());
                    }
                }
            }
        }
        reportSqlError(ovx::printDataNotRead(), query.lastError());
        if (found)
            return true;
    }
    // A null picture is how draw_photo_page recognises a place without a photo, so nothing half
    // set may stay in the slot.
    slot.picture = QImage();
    slot.stored.clear();
    return false;
}

bool COvxPrintoutReport::get_photo(int photoId, ovx::PhotoSlot &slot, COvxTextBlockList &parts)
{
    return read_photo(photoId, false, slot, parts);
}

bool COvxPrintoutReport::getDfcyImage(int photoId, ovx::PhotoSlot &slot, COvxTextBlockList &parts)
{
    return read_photo(photoId, true, slot, parts);
}

QList<int> COvxPrintoutReport::group_photo_pages(const QList<COvxPhotoIdent> &photos,
                                                  QList<QList<COvxPhotoIdent>> *pages)
{
    return ovx::groupPhotoPages(photos, pages);
}

// Joins the lists of the map in ascending type order, has them grouped, and starts a new page for
// each group, the first included. The section title is drawn on the first page only.
void COvxPrintoutReport::print_photo_section(QPainter &painter, COvxPhotoIdentMap photos, const QString &caption)
{
    if (photos.isEmpty())
        return;
    QList<COvxPhotoIdent> all;
    for (const QList<COvxPhotoIdent> &list : qAsConst(photos))
        all << list;
    QList<QList<COvxPhotoIdent>> pages;
    const QList<int> codes = group_photo_pages(all, &pages);
    for (int p = 0; p < codes.size(); ++p) {
        break_page(painter);
        // Without drawing, the page breaks still happen but no photo is read or laid out.
        if (!drawing)
            continue;
        // A page without the section title starts a line below the report head, as text does.
        const int captionHeight = p == 0 ? draw_photo_section_title(painter, caption) : line_spacing;
        // The type of the last photo on the page stands for the whole page: it decides how every
        // photo on it is read and how its caption is composed.
        const int category = pages.at(p).last().type;
        // Layout codes below 10 are the landscape pages, those from 10 on the portrait ones.
        if (codes.at(p) < 10)
            draw_photo_page_landscape(painter, codes.at(p), pages.at(p), category, captionHeight);
        else
            draw_photo_page_portrait(painter, codes.at(p), pages.at(p), category, captionHeight);
    }
}

// Chooses among three forms: joined lines where the caption is not in a column, otherwise the
// defect form for category 2 and the compact form for the rest. withTail is true for the defect
// form alone and later selects the drawing method.
void COvxPrintoutReport::photo_slot_caption(QPainter &, int code, int slot, int category,
                                            const COvxTextBlockList &parts, QString &text, bool &withTail)
{
    withTail = false;
    if (!ovx::isColumnCaption(code, slot)) {
        text = join_lines(parts);
    } else if (category == 2) {
        text = compose_photo_caption(parts, defect_caption_colon);
        withTail = true;
    } else {
        text = compose_photo_caption_compact(parts);
    }
}

// Works in three passes: read the photos and compose their captions, lay out and decode until the
// places hold, then paint. Both orientations come through here; only the code tells the layout
// which one it is.
void COvxPrintoutReport::draw_photo_page(QPainter &painter, int code, const QList<COvxPhotoIdent> &photos,
                                         int category, int captionHeight)
{
    painter.setFont(small_font);
    ovx::PhotoPageArea area;
    area.W = content_width;
    area.X = left_margin;
    area.B = page_bottom;
    // What T gains A loses: with a head of 60 and a caption of 20, T moves down by 80 and A
    // shrinks by 80, so T + A stays content_top + body_height. Change both lines together.
    area.T = content_top + head_height + captionHeight;
    area.A = body_height - head_height - captionHeight;
    area.g = gap;
    area.hg = half_gap;
    area.ls = line_spacing;
    area.hs = half_spacing;
    area.s1 = int(line_spacing * 0.3);
    area.s2 = int(half_spacing * 0.3);
    area.L5 = 5 * single_line_text_rect(painter, QStringLiteral("Xy")).height();
    ovx::PhotoSlot places[4];
    // The slot and picture arrays have four places, so a fifth photo in the list would not be
    // read.
    const int n = qMin(photos.size(), 4);
    for (int i = 0; i < n; ++i) {
        COvxTextBlockList parts;
        if (category == 2)
            getDfcyImage(photos.at(i).id, places[i], parts);
        else
            get_photo(photos.at(i).id, places[i], parts);
        // A photo that could not be read keeps an empty caption, so neither picture nor text of it
        // is drawn.
        if (!places[i].picture.isNull())
            photo_slot_caption(painter, code, i, category, parts, places[i].caption, places[i].withTail);
    }
    // Each picture is decoded once its place is known, at the size it is printed. One that
    // does not decode after all leaves the page, which is laid out again without it.
    const int dpi = painter.device() ? painter.device()->logicalDpiX() : ovx::PhotoPrintDpi;
    // The pictures as they were read. A repeated layout starts from these and not from what the
    // slots hold after a decoding round.
    QImage standIns[4];
    for (int i = 0; i < n; ++i)
        standIns[i] = places[i].picture;
    QImage pictures[4];
    // Ends after at most n + 1 rounds, since each failed round takes one more photo out. If the
    // second of three photos fails, the next round lays out the first and third alone.
    for (bool complete = false; !complete;) {
        ovx::layoutPhotoPage(code, n, area, places, ovx::captionBox(painter));
        complete = true;
        for (int i = 0; i < n && complete; ++i) {
            if (places[i].picture.isNull())
                continue;
            pictures[i] = ovx::slotPicture(places[i], dpi, &photo_buffers, pdf_jpegs.get());
            if (pictures[i].isNull()) {
                standIns[i] = QImage();
                places[i].stored.clear();
                places[i].caption.clear();
                complete = false;
            }
        }
        // Pictures already decoded in this round were made for places that the new layout may size
        // differently, so they are dropped and decoded again.
        for (int i = 0; i < n && !complete; ++i) {
            pictures[i] = QImage();
            places[i].picture = standIns[i];
        }
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int i = 0; i < n; ++i) {
        const ovx::PhotoSlot &slot = places[i];
        if (pictures[i].isNull())
            continue;
        clip_to_page(painter);
        ovx::drawPhoto(painter, slot.photo, pictures[i]);
        // Lets go of the decoded picture at once, so that the large images of a page are not all
        // held until its end.
        pictures[i] = QImage();
        if (slot.caption.isEmpty() || slot.box.isEmpty())
            continue;
        clip_to_page(painter);
        if (slot.withTail)
            draw_photo_caption_with_tail(painter, slot.box, slot.caption);
        else
            draw_photo_caption(painter, slot.box, slot.caption);
    }
}

void COvxPrintoutReport::draw_photo_page_landscape(QPainter &painter, int code, const QList<COvxPhotoIdent> &photos,
                                                   int category, int captionHeight)
{
    draw_photo_page(painter, code, photos, category, captionHeight);
}

void COvxPrintoutReport::draw_photo_page_portrait(QPainter &painter, int code, const QList<COvxPhotoIdent> &photos,
                                                  int category, int captionHeight)
{
    draw_photo_page(painter, code, photos, category, captionHeight);
}
