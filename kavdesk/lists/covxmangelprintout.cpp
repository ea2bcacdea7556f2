/*
 * Collects the rows and the photo annex of the defect list from the database. read_data() runs up
 * to three queries that differ in where a row's firm comes from, and appends eight-cell rows to
 * the inherited list rows. fillImageAlbum() then walks those rows by index and stores the photos
 * of a row under that index, so it needs read_data() first and an unchanged row order afterwards.
 * Both work from the same flag bits: 0 limits the list to the current report, 1 adds entries
 * without a firm, 2 switches the firm filter on.
 */
#include "covxmangelprintout.h"

#include "covxtexts.h"
#include "kavhelpers.h"
#include "ovxerrorboxes.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Starts with AND, so it can be appended only to a statement that already has a WHERE condition
// and names the table entry. BETWEEN includes both end days.
const QString DateFilter = QStringLiteral(" AND entry.inspection_date BETWEEN :fromDate AND :toDate");

// A bit beyond the end of the array counts as not set, so callers may pass a short or empty array.
bool bit(const QBitArray &bits, int i)
{
    return bits.size() > i && bits.testBit(i);
}

// Looks for the id placeholder in the text of the prepared statement, so it has to run after
// prepare(). The id is bound just when the statement asks for it, which lets the callers add the
// report condition or leave it out.
void bindFilters(QSqlQuery &query, int entryId, bool dateFilter, const QDate &from, const QDate &to)
{
    const QString sql = query.lastQuery();
    if (sql.contains(QStringLiteral(":id")))
        query.bindValue(QStringLiteral(":id"), entryId);
    if (dateFilter) {
        query.bindValue(QStringLiteral(":fromDate"), from.toString(Qt::ISODate));
        query.bindValue(QStringLiteral(":toDate"), to.toString(Qt::ISODate));
    }
}
} // namespace

// Cells 0 to 3 of a row are the printed texts; cells 4 to 7 hold the plain values behind them:
// both ISO dates, the record id and the photo count. These indexes must match the order in which
// read_data() fills a row.
COvxMangelPrintout::COvxMangelPrintout(QObject *parent, const QSqlDatabase &db, int entryId)
    : COvxTablePrintout(parent, db, entryId, COvxTexts::instance()->text(14))
{
    dateCol = 4;
    date2Col = 5;
    textCol = 1;
    idCol = 6;
    photoCountCol = 7;
}

// Without a date the result is empty, so the cell does not show a label with nothing behind it.
QString COvxMangelPrintout::captureDateText(const QString &isoDate)
{
    if (isoDate.isEmpty())
        return QString();
    return tr("Erfasst am: ") + format_date_with_weekday(isoDate);
}

QString COvxMangelPrintout::correctionDateText(const QString &isoDate)
{
    if (isoDate.isEmpty())
        return QString();
    return tr("Beseitigung bis: ") + format_date_with_weekday(isoDate);
}

// With room "Kitchen", number "12", description "Crack", two photos and the annex on, the cell
// reads "Kitchen (12)", then "Crack", then text 83 with 2 filled in, each on its own line. Without
// a room the number stands bare, as "12", and empty parts leave no blank line behind.
QString COvxMangelPrintout::descriptionBlock(const QString &room, const QString &roomBookNumber,
                                             const QString &description, int photoCount, bool annex)
{
    QString block = room;
    if (!roomBookNumber.isEmpty())
        block += block.isEmpty() ? roomBookNumber : QStringLiteral(" (") + roomBookNumber + QLatin1Char(')');
    if (!block.isEmpty() && !description.isEmpty())
        block += QLatin1Char('\n');
    block += description;
    if (annex && photoCount > 0) {
        if (!block.isEmpty())
            block += QLatin1Char('\n');
        block += photoCount == 1 ? COvxTexts::instance()->text(82)
                                 : COvxTexts::instance()->text(83).arg(photoCount);
    }
    return block;
}

// Appends to rows without clearing them and stops at the first failed query, so after false the
// rows may hold part of the list.
bool COvxMangelPrintout::read_data(const QBitArray &flags, bool dateFilter, QDate fromDate, QDate toDate,
                                   const QList<int> &companyIds, bool annex)
{
    // BETWEEN matches nothing when its lower bound is the later day, so reversed dates are
    // exchanged. The dates are copies; the caller's stay as they were.
    if (dateFilter && toDate < fromDate)
        std::swap(fromDate, toDate);
    const QString dateClause = dateFilter ? DateFilter : QString();
    const bool current = bit(flags, 0);

    // Reads by column name, since the two statements that use it select different columns. A NULL
    // date becomes an empty string here, and so an empty cell without a label.
    auto defectRow = [&](const QSqlQuery &query, const QString &firm) {
        const int photoCount = query.value(QStringLiteral("image_cnt")).toInt();
        const QString capture = query.value(QStringLiteral("inspection_date")).toDate().toString(Qt::ISODate);
        const QString correction = query.value(QStringLiteral("date")).toDate().toString(Qt::ISODate);
        Row row(8);
        row[0] = descriptionBlock(query.value(QStringLiteral("roomname")).toString().trimmed(),
                                  query.value(QStringLiteral("roombook_number")).toString().trimmed(),
                                  query.value(QStringLiteral("description")).toString().trimmed(), photoCount, annex);
        row[1] = firm;
        row[2] = captureDateText(capture);
        row[3] = correctionDateText(correction);
        row[4] = capture;
        row[5] = correction;
        row[6] = QString::number(query.value(QStringLiteral("id")).toInt());
        row[7] = QString::number(photoCount);
        rows << row;
    };

    {
        // The join drops entries whose company_id matches no company; the last query picks those
        // up. The length test also drops NULL descriptions, as a comparison with NULL is not true.
        QString sql = QStringLiteral(
            "SELECT entry_progress.description, entry_progress.roomname, entry_progress.roombook_number, "
            "entry_progress.id, entry_progress.image_cnt, entry.inspection_date, company.type, company.firstname, "
            "company.lastname, company.company, company.street, company.plz, company.city, company.telephone, "
            "company.telefax, company.mobile, company.email, entry_progress.date FROM entry_progress,entry,company "
            "ON entry.id=entry_progress.entry_id AND company.id = entry_progress.company_id WHERE "
            "entry_progress.type=4 AND LENGTH(TRIM(entry_progress.description))>0");
        sql += dateClause;
        if (current)
            sql += QStringLiteral(" AND entry_progress.entry_id=:id");
        if (bit(flags, 2))
            sql += appendCompanyFilter(QStringLiteral("entry_progress"), companyIds);
        QSqlQuery query(database());
        if (query.prepare(sql)) {
            bindFilters(query, reportId, dateFilter, fromDate, toDate);
            if (query.exec()) {
                while (query.next())
                    defectRow(query, companyText(query, 1, true));
            }
        }
        reportSqlError(ovx::printDataNotRead(), query.lastError());
        if (failed(query))
            return false;
    }
    // Both queries below yield rows without a firm, which is why the firm filter does not appear
    // in them.
    if (!bit(flags, 1))
        return true;
    {
        QString sql = QStringLiteral("SELECT inspection_date,deficiencies FROM entry WHERE LENGTH(TRIM(deficiencies))>0");
        sql += dateClause;
        if (current)
            sql += QStringLiteral(" AND id=:id");
        QSqlQuery query(database());
        if (query.prepare(sql)) {
            bindFilters(query, reportId, dateFilter, fromDate, toDate);
            if (query.exec()) {
                while (query.next()) {
                    const QString capture =
                        query.value(QStringLiteral("inspection_date")).toDate().toString(Qt::ISODate);
                    Row row(8);
                    row[0] = query.value(QStringLiteral("deficiencies")).toString().trimmed();
                    row[2] = captureDateText(capture);
                    row[4] = capture;
                    // A note has no entry_progress record, hence the id -1; the photo count 0
                    // keeps fillImageAlbum() from looking up photos for it. Cells 1, 3 and 5 stay
                    // empty.
                    row[6] = QStringLiteral("-1");
                    row[7] = QStringLiteral("0");
                    rows << row;
                }
            }
        }
        reportSqlError(ovx::printDataNotRead(), query.lastError());
        if (failed(query))
            return false;
    }
    {
        // A company_id that points to no company row counts as no firm, just like NULL. An entry
        // that the first query found cannot match here, so none is listed twice.
        QString sql = QStringLiteral(
            "SELECT entry_progress.description, entry_progress.roomname, entry_progress.roombook_number, "
            "entry_progress.id, entry_progress.image_cnt, entry.inspection_date, entry_progress.date FROM "
            "entry_progress,entry ON entry.id=entry_progress.entry_id WHERE entry_progress.type=4 AND "
            "(entry_progress.company_id IS NULL OR NOT EXISTS (SELECT * FROM company where "
            "company.id=entry_progress.company_id)) AND LENGTH(TRIM(entry_progress.description))>0");
        sql += dateClause;
        if (current)
            sql += QStringLiteral(" AND entry_progress.entry_id=:id");
        QSqlQuery query(database());
        if (query.prepare(sql)) {
            bindFilters(query, reportId, dateFilter, fromDate, toDate);
            if (query.exec()) {
                while (query.next())
                    defectRow(query, QString());
            }
        }
        reportSqlError(ovx::printDataNotRead(), query.lastError());
        return !failed(query);
    }
}

void COvxMangelPrintout::fillImageAlbum(const QBitArray &flags, bool dateFilter, const QDate &fromDate,
                                        const QDate &toDate, const QList<int> &companyIds, bool annex,
                                        bool unrelated)
{
    if (!annex)
        return;
    for (int i = 0; i < rows.size(); ++i) {
        // The count comes from image_cnt of the record, so a row stored with 0 costs no query.
        if (rows.at(i).value(7).toInt() > 0)
            addRelatedImagesInfo2Album(rows.at(i).value(6).toInt(), i);
    }
    if (unrelated)
        addUnrelatedImagesInfo2Album(flags, dateFilter, fromDate, toDate, companyIds);
}

// Adds to a running count: starting from 0, two photos for row 0 and three for row 4 give a
// relatedPhotoCount of 5. A row whose query finds nothing gets no entry in relatedPhotos.
void COvxMangelPrintout::addRelatedImagesInfo2Album(int relationId, int position)
{
    QList<PhotoInfo> photos;
    QSqlQuery query(database());
    if (query.prepare(QStringLiteral("SELECT entry_photo.id, entry_photo.type, image.image_width, "
                                     "image.image_height FROM entry_photo,image ON "
                                     "image.id=entry_photo.photo_image_id WHERE entry_photo.relation_id=:relationId "
                                     "ORDER BY entry_photo.pos"))) {
        query.bindValue(QStringLiteral(":relationId"), relationId);
        if (query.exec()) {
            while (query.next()) {
                PhotoInfo photo;
                photo.id = query.value(0).toInt();
                photo.type = query.value(1).toInt();
                photo.width = query.value(2).toInt();
                photo.height = query.value(3).toInt();
                photos << photo;
            }
        }
    }
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    if (failed(query)) {
        relatedPhotoCount = 0;
        return;
    }
    if (!photos.isEmpty()) {
        relatedPhotos.insert(position, photos);
        relatedPhotoCount += photos.size();
    }
}

void COvxMangelPrintout::addUnrelatedImagesInfo2Album(const QBitArray &flags, bool dateFilter, QDate fromDate,
                                                      QDate toDate, const QList<int> &companyIds)
{
    // read_data() exchanged only its own copies, so the range has to be put in order again here.
    if (dateFilter && toDate < fromDate)
        std::swap(fromDate, toDate);
    // The photos wanted here are those tied to no record: relation_id is NULL, 0 or negative.
    QString sql = QStringLiteral(
        "SELECT entry_photo.id, entry_photo.type, entry.inspection_date, image.image_width, image.image_height "
        "FROM entry_photo, entry, image ON image.id=entry_photo.photo_image_id AND entry.id=entry_photo.entry_id "
        "WHERE entry_photo.type=2 AND (entry_photo.relation_id <= 0 OR entry_photo.relation_id IS NULL)");
    if (dateFilter)
        sql += DateFilter;
    if (bit(flags, 0))
        sql += QStringLiteral(" AND entry_photo.entry_id=:id");
    if (bit(flags, 2))
        sql += appendCompanyFilter(QStringLiteral("entry_photo"), companyIds);
    // Follows the choice made for the rows: if entries without a firm are left out, so are photos
    // without one.
    if (!bit(flags, 1))
        sql += QStringLiteral(" AND entry_photo.company_id > 0");
    sql += QStringLiteral(" ORDER BY entry.inspection_date, entry_photo.entry_id, entry_photo.pos");
    QList<PhotoInfo> photos;
    QSqlQuery query(database());
    if (query.prepare(sql)) {
        bindFilters(query, reportId, dateFilter, fromDate, toDate);
        if (query.exec()) {
            while (query.next()) {
                PhotoInfo photo;
                photo.id = query.value(0).toInt();
                photo.type = query.value(1).toInt();
                photo.width = query.value(3).toInt();
                photo.height = query.value(4).toInt();
                photos << photo;
            }
        }
    }
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    if (failed(query)) {
        unrelatedPhotoCount = 0;
        return;
    }
    if (!photos.isEmpty()) {
        unrelatedPhotos.insert(2, photos);
        unrelatedPhotoCount = photos.size();
    }
}
