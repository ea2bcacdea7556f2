// The photo sections of the daily report: which photos a report has, one photo with its
// caption parts, the grouping of a category into pages by orientation, and the page layouts
// of one to four photos.
#include "covxprintoutreport.h"

#include "covxtexts.h"
#include "kavcompanyformat.h"
#include "kavdocument.h"
#include "kavhelpers.h"
#include "ovxprintsupport.h"

#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString ClassName = QStringLiteral("COvxPrintoutReport");
const int TitleTexts[5] = {34, 35, 36, 73, 74};

bool isLandscape(const COvxPhotoIdent &photo)
{
    return photo.width >= photo.height;
}
} // namespace

void COvxPrintoutReport::get_photo_idents(int entryId, COvxPhotoIdentMap maps[5])
{
    for (QSet<int> &ids : photo_ids)
        ids.clear();
    QList<COvxPhotoIdent> lists[5];
    QSqlQuery query(KAVDocument::database());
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
        if (photo.type < 1 || photo.type > 5)
            continue;
        photo_ids[photo.type - 1].insert(photo.id);
        lists[photo.type - 1].append(photo);
    }
    const bool failed = query.lastError().isValid() && query.lastError().type() != QSqlError::NoError;
    reportSqlError(query.lastError(), ClassName, QStringLiteral("get_photo_idents"), __LINE__);
    for (int i = 0; i < 5; ++i) {
        maps[i].clear();
        if (!failed && !lists[i].isEmpty())
            maps[i].insert(i + 1, lists[i]);
    }
}

namespace {
// Reads one photo row (with or without its company) and its picture; parts in the order of
// the photo kind.
bool readPhoto(COvxPrintoutReport &report, int photoId, bool defect, QImage &picture, COvxTextBlockList &parts)
{
    const QString defectColumn = defect ? QStringLiteral(", entry_progress.description AS defect") : QString();
    const QString defectJoin =
        defect ? QStringLiteral(" LEFT OUTER JOIN entry_progress ON entry_progress.id=entry_photo.relation_id")
               : QString();
    const QString reader = defect ? QStringLiteral("getDfcyImage") : QStringLiteral("get_photo");
    const QString withCompany = QStringLiteral(
        "SELECT entry_photo.pos, entry_photo.type, entry_photo.caption, entry_photo.date, entry_photo.comment, "
        "company.type AS ftype, company.firstname, company.lastname, company.company, company.street, company.plz, "
        "company.city, company.telephone, company.telefax, company.mobile, company.email, image.image%1 "
        "FROM entry_photo JOIN company ON company.id=entry_photo.company_id JOIN image ON "
        "image.id=entry_photo.photo_image_id%2 WHERE entry_photo.id=:id").arg(defectColumn, defectJoin);
    const QString withoutCompany = QStringLiteral(
        "SELECT entry_photo.pos, entry_photo.type, entry_photo.caption, entry_photo.date, entry_photo.comment, "
        "image.image%1 FROM entry_photo JOIN image ON image.id=entry_photo.photo_image_id%2 WHERE entry_photo.id=:id "
        "AND (entry_photo.company_id IS NULL OR NOT EXISTS (SELECT * FROM company WHERE "
        "company.id=entry_photo.company_id))").arg(defectColumn, defectJoin);
    COvxTexts *texts = COvxTexts::instance();
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlQuery query(KAVDocument::database());
        bool ok = query.prepare(attempt == 0 ? withCompany : withoutCompany);
        if (ok) {
            query.bindValue(QStringLiteral(":id"), photoId);
            ok = query.exec();
        }
        bool found = false;
        if (ok && query.next()) {
            picture = QImage();
            picture.loadFromData(query.value(QStringLiteral("image")).toByteArray());
            if (!picture.isNull()) {
                found = true;
                const int pos = query.value(QStringLiteral("pos")).toInt();
                const int type = defect ? 2 : query.value(QStringLiteral("type")).toInt();
                if (type >= 1 && type <= 5) {
                    const QString title = texts->text(TitleTexts[type - 1])
                                              .replace(QStringLiteral("%1"), QString::number(pos))
                                              .replace(QStringLiteral("%2"),
                                                       QString::number(report.photo_ids[type - 1].contains(photoId)
                                                                           ? report.photo_ids[type - 1].size()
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
        reportSqlError(query.lastError(), ClassName, reader, __LINE__);
        if (found)
            return true;
    }
    picture = QImage();
    return false;
}
} // namespace

bool COvxPrintoutReport::get_photo(int photoId, QImage &picture, COvxTextBlockList &parts)
{
    return readPhoto(*this, photoId, false, picture, parts);
}

bool COvxPrintoutReport::getDfcyImage(int photoId, QImage &picture, COvxTextBlockList &parts)
{
    return readPhoto(*this, photoId, true, picture, parts);
}

QList<int> COvxPrintoutReport::group_photo_pages(const QList<COvxPhotoIdent> &photos,
                                                  QList<QList<COvxPhotoIdent>> *pages)
{
    QList<int> codes;
    int i = 0;
    while (i < photos.size()) {
        int state = 0;
        QList<COvxPhotoIdent> page;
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
            if (next < 0)
                break;
            page << photos.at(i++);
            state = next;
            if (ends)
                break;
        }
        codes << state;
        if (pages)
            pages->append(page);
    }
    return codes;
}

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
        if (!drawing)
            continue;
        const int captionHeight = p == 0 ? draw_photo_section_title(painter, caption) : 0;
        const int category = pages.at(p).last().type;
        if (codes.at(p) < 10)
            draw_photo_page_landscape(painter, codes.at(p), pages.at(p), category, captionHeight);
        else
            draw_photo_page_portrait(painter, codes.at(p), pages.at(p), category, captionHeight);
    }
}

namespace {
struct Slot {
    QImage picture;
    QString caption;
    bool withTail = false;
    QRect photo;
    QRect box;
    int fullHeight = 0;
};
} // namespace

void COvxPrintoutReport::photo_slot_caption(QPainter &, int code, int slot, int category,
                                            const COvxTextBlockList &parts, QString &text, bool &withTail)
{
    const bool composed = (code == 5 && slot >= 1) || code == 13 || code == 15 || (code == 14 && slot <= 1);
    withTail = false;
    if (!composed) {
        text = join_lines(parts);
    } else if (category == 2) {
        text = compose_photo_caption(parts, defect_caption_mode);
        withTail = true;
    } else {
        text = compose_photo_caption_compact(parts);
    }
}

namespace {
// The photo page being drawn: the area, the metrics and the slots.
struct PhotoPage {
    int W, X, B, T, A, g, hg, ls, hs, s1, s2, L5;
    Slot places[4];
};

QRect textBox(COvxPrintoutReport &report, QPainter &painter, const QString &text, int width)
{
    return report.text_rect(painter, QRect(0, 0, qMax(1, width), 0),
                            text, COvxPrintout::WrappedCellFlags);
}
} // namespace

static PhotoPage startPhotoPage(COvxPrintoutReport &report, QPainter &painter, int code,
                                const QList<COvxPhotoIdent> &photos, int category, int captionHeight)
{
    painter.setFont(report.small_font);
    PhotoPage page;
    page.W = report.content_width;
    page.X = report.left_margin;
    page.B = report.page_bottom;
    page.T = report.content_top + report.head_height + captionHeight;
    page.A = report.body_height - report.head_height - captionHeight;
    page.g = report.gap;
    page.hg = report.half_gap;
    page.ls = report.line_spacing;
    page.hs = report.half_spacing;
    page.s1 = int(report.line_spacing * 0.3);
    page.s2 = int(report.half_spacing * 0.3);
    page.L5 = 5 * report.single_line_text_rect(painter, QStringLiteral("Xy")).height();
    for (int i = 0; i < photos.size() && i < 4; ++i) {
        COvxTextBlockList parts;
        if (category == 2)
            report.getDfcyImage(photos.at(i).id, page.places[i].picture, parts);
        else
            report.get_photo(photos.at(i).id, page.places[i].picture, parts);
        if (page.places[i].picture.isNull())
            continue;
        report.photo_slot_caption(painter, code, i, category, parts, page.places[i].caption, page.places[i].withTail);
    }
    return page;
}

static void finishPhotoPage(COvxPrintoutReport &report, QPainter &painter, PhotoPage &page, int count)
{
    for (int i = 0; i < count && i < 4; ++i) {
        Slot &slot = page.places[i];
        if (slot.picture.isNull())
            continue;
        report.clip_to_page(painter);
        painter.drawImage(slot.photo, slot.picture);
        if (slot.caption.isEmpty() || slot.box.isEmpty())
            continue;
        report.clip_to_page(painter);
        if (slot.withTail)
            report.draw_photo_caption_with_tail(painter, slot.box, slot.caption);
        else
            report.draw_photo_caption(painter, slot.box, slot.caption);
    }
}

static void fit(Slot &slot, int width, int height)
{
    if (slot.picture.isNull())
        return;
    slot.picture = COvxPrintout::scale_image(width, height, slot.picture);
    slot.photo = QRect(0, 0, slot.picture.width(), slot.picture.height());
}

static int w(const Slot &slot)
{
    return slot.picture.isNull() ? 0 : slot.photo.width();
}

static int h(const Slot &slot)
{
    return slot.picture.isNull() ? 0 : slot.photo.height();
}

void COvxPrintoutReport::draw_photo_page_landscape(QPainter &painter, int code, const QList<COvxPhotoIdent> &photos,
                                                   int category, int captionHeight)
{
    PhotoPage p = startPhotoPage(*this, painter, code, photos, category, captionHeight);
    Slot *s = p.places;
    const int n = photos.size();
    if (code == 1 || code == 2 || code == 4) {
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
            s[1].photo.moveTo(p.X, p.T + uh + p.ls + (p.A - 3 * uh - 2 * p.ls) / 2);
        }
        for (int i = 0; i < n; ++i) {
            QRect box = textBox(*this, painter, s[i].caption, p.W - uw - p.hg);
            box.setHeight(qMin(box.height(), h(s[i])));
            box.moveTo(p.X + uw + p.hg, s[i].photo.bottom() - box.height() + 1);
            s[i].box = box;
        }
    } else if (code == 3) {
        fit(s[0], int((p.W - p.hg) * 0.7), (p.A - 3 * p.ls) >> 1);
        s[0].photo.moveTo(p.X, p.T);
        QRect box0 = textBox(*this, painter, s[0].caption, p.W - w(s[0]) - p.hg);
        box0.setHeight(qMin(box0.height(), h(s[0])));
        box0.moveTo(s[0].photo.right() + p.hg, p.T + h(s[0]) - box0.height() - 1);
        s[0].box = box0;
        fit(s[1], (p.W - p.hg) >> 1, p.A - 3 * p.ls - h(s[0]));
        s[1].photo.moveTo(p.X, p.B - 2 * p.ls - h(s[1]) + 1);
        QRect box1 = textBox(*this, painter, s[1].caption, p.W - w(s[1]) - p.hg);
        box1.setHeight(qMin(box1.height(), h(s[1])));
        box1.moveTo(s[1].photo.right() + p.hg, s[1].photo.bottom() - box1.height() - 1);
        s[1].box = box1;
    } else if (code == 5) {
        fit(s[0], int((p.W - p.hg) * 0.7), (p.A - p.s1) >> 1);
        s[0].photo.moveTo(p.X, p.T);
        QRect box0 = textBox(*this, painter, s[0].caption, p.W - p.hg - w(s[0]));
        box0.setHeight(qMin(box0.height(), h(s[0])));
        box0.moveTo(s[0].photo.right() + p.hg, p.T + h(s[0]) - box0.height() - 1);
        s[0].box = box0;
        const int rest = p.A - 3 * p.s1 - h(s[0]);
        const int cw = (p.W - p.g) >> 1;
        QRect boxes[2];
        for (int k = 0; k < 2; ++k) {
            boxes[k] = textBox(*this, painter, s[k + 1].caption, cw);
            s[k + 1].fullHeight = boxes[k].height();
            boxes[k].setHeight(qMin(boxes[k].height(), p.L5));
        }
        const QSize united(qMax(boxes[0].width(), boxes[1].width()), qMax(boxes[0].height(), boxes[1].height()));
        const int mh = rest - united.height() - p.s2;
        for (int k = 1; k <= 2; ++k) {
            fit(s[k], cw, mh);
            QRect box(0, 0, united.width(), united.height());
            if (h(s[k]) < mh && s[k].fullHeight > p.L5)
                box.setHeight(qMin(s[k].fullHeight, mh - h(s[k]) + box.height()));
            if (box.width() > w(s[k]))
                box.setWidth(w(s[k]));
            s[k].box = box;
        }
        s[1].box.moveTo(p.X, p.B - s[1].box.height() - p.s2);
        s[2].box.moveTo(p.X + p.W - w(s[2]), p.B - s[2].box.height() - p.s2);
        s[1].photo.moveTo(p.X, s[1].box.top() - h(s[1]) - p.s2);
        s[2].photo.moveTo(p.X + p.W - w(s[2]), s[2].box.top() - h(s[2]) - p.s2);
    }
    finishPhotoPage(*this, painter, p, n);
}

void COvxPrintoutReport::draw_photo_page_portrait(QPainter &painter, int code, const QList<COvxPhotoIdent> &photos,
                                                  int category, int captionHeight)
{
    PhotoPage p = startPhotoPage(*this, painter, code, photos, category, captionHeight);
    Slot *s = p.places;
    const int n = photos.size();
    if (code == 10 || code == 11) {
        const int cw = (p.W - p.g) >> 1;
        const int cell = (p.A - p.hs - p.ls) >> 1;
        const int mh = int((cell - p.hs) * 0.85);
        // A very tall portrait may grow beyond the common limit, but never beyond the photo
        // area with five caption lines below it.
        const int cap = p.A - p.hs - p.L5;
        for (int i = 0; i < n; ++i) {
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
            boxes[i] = textBox(*this, painter, s[i].caption, w(s[i]));
            boxes[i].setHeight(qMin(boxes[i].height(), p.A - 2 * p.hs - mh - p.ls));
            boxW = qMax(boxW, boxes[i].width());
            boxH = qMax(boxH, boxes[i].height());
        }
        s[0].photo.moveTo(p.X, p.T);
        if (n > 1)
            s[1].photo.moveTo(p.X + p.W - w(s[1]) - 1, p.T);
        for (int i = 0; i < n; ++i)
            s[i].box = QRect(s[i].photo.left(), s[i].photo.bottom() + p.hs, boxW, boxH);
    } else if (code == 12) {
        fit(s[1], int((p.W - p.hg) * 0.7), (p.A - p.ls) >> 1);
        fit(s[0], (p.W - p.hg) >> 1, p.A - 3 * p.ls - h(s[1]));
        s[0].photo.moveTo(p.X, p.T);
        s[1].photo.moveTo(p.X, p.B - 2 * p.ls - h(s[1]) + 1);
        for (int i = 0; i < 2; ++i) {
            QRect box = textBox(*this, painter, s[i].caption, p.W - w(s[i]) - p.hg);
            box.setHeight(qMin(box.height(), h(s[i])));
            box.moveTo(s[i].photo.right() + 1 + p.hg, s[i].photo.bottom() - box.height() + 1);
            s[i].box = box;
        }
    } else if (code == 13 || code == 15) {
        QImage sources[4];
        for (int i = 0; i < 4; ++i)
            sources[i] = crop_image(s[i].picture);
        const int cell = (p.A - p.s2 - p.s1) >> 1;
        const int cw = (p.W - p.g) >> 1;
        int widths[4] = {cw, cw, cw, cw};
        for (int iteration = 1; iteration <= 3; ++iteration) {
            QRect boxes[4];
            for (int i = 0; i < 4; ++i) {
                boxes[i] = textBox(*this, painter, s[i].caption, widths[i]);
                s[i].fullHeight = boxes[i].height();
                boxes[i].setHeight(qMin(boxes[i].height(), p.L5));
                if (s[i].caption.isEmpty())
                    boxes[i] = QRect();
            }
            for (int row = 0; row < 2; ++row) {
                const int tallest = qMax(boxes[2 * row].height(), boxes[2 * row + 1].height());
                boxes[2 * row].setHeight(tallest);
                boxes[2 * row + 1].setHeight(tallest);
            }
            bool wider = false;
            for (int i = 0; i < 4; ++i) {
                const int mhi = cell - boxes[i].height() - p.s2;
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
                for (int i = 0; i < 4; ++i) {
                    if (s[i].box.width() > w(s[i]))
                        s[i].box.setWidth(w(s[i]));
                }
                break;
            }
            for (int i = 0; i < 4; ++i)
                widths[i] = w(s[i]) > 0 ? w(s[i]) : cw;
        }
        s[0].photo.moveTo(p.X, p.T);
        s[1].photo.moveTo(p.X + p.W - 1 - w(s[1]), p.T);
        s[0].box.moveTo(p.X, s[0].photo.bottom() + p.s2);
        s[1].box.moveTo(s[1].photo.left(), s[1].photo.bottom() + p.s2);
        s[2].box.moveTo(p.X, p.B - s[2].box.height());
        s[3].box.moveTo(p.X + p.W - w(s[3]), p.B - s[3].box.height());
        s[2].photo.moveTo(p.X, s[2].box.top() - h(s[2]) - p.s2);
        s[3].photo.moveTo(p.X + p.W - w(s[3]), s[3].box.top() - h(s[3]) - p.s2);
    } else if (code == 14) {
        fit(s[2], int((p.W - p.hg) * 0.7), (p.A - p.s1) >> 1);
        const int rest = p.A - 3 * p.s1 - h(s[2]);
        const int cw = (p.W - p.g) >> 1;
        QRect boxes[2];
        for (int k = 0; k < 2; ++k) {
            boxes[k] = textBox(*this, painter, s[k].caption, cw);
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
        QRect box2 = textBox(*this, painter, s[2].caption, p.W - p.hg - w(s[2]));
        box2.setHeight(qMin(box2.height(), h(s[2])));
        box2.moveTo(p.X + w(s[2]) + p.hg, s[2].photo.top() + h(s[2]) - 1 - box2.height());
        s[2].box = box2;
    }
    finishPhotoPage(*this, painter, p, n);
}
