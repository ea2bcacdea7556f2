// Photos (table image) and plans (table plan) stored as JPEG pictures of quality 100 with a
// thumbnail, read back, deleted, and shrunk when the maximum sizes are lowered; shrinking a plan
// moves its markers and marker texts along.
#include "woxprojectimages.h"

#include "woxproject.h"
#include "woxprojectmodels.h"
#include "woxprojecttransactions.h"

#include "windowport.h"
#include "ovxpicture.h"
#include "ovxsqlite.h"
#include "regularfile.h"
#include "woxconfig.h"
#include "woxkeys.h"
#include "woxwindowhost.h"
#include "woxsqltablemodel.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString JpegContentType = QStringLiteral("image/jpeg");
const QString ImageTable = QStringLiteral("image");
const QString PlanTable = QStringLiteral("plan");

// Prepares, binds and executes in one go. On false the reason is still in the query's lastError(),
// so callers must read it before using the query again.
bool run(QSqlQuery &query, const QString &sql, const QVariantMap &bindings)
{
    if (!query.prepare(sql))
        return false;
    for (auto it = bindings.constBegin(); it != bindings.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
    return query.exec();
}

// A file's picture, upright, read at no more than maxSize, encoded with its thumbnail; false
// with the reason when the file gives no picture or too large a one. truncated, when given,
// tells whether the file is a JPEG that ends early (its lower part grey).
bool preparePicture(const QString &path, int maxSize, OvxPicture::Encoded &picture, QString *reason,
                    bool *truncated = nullptr)
{
    // Only a regular file is read: a FIFO, device or folder at the name is refused with why.
    const std::unique_ptr<QFile> file = ovx::openRegularFile(path, reason);
    if (!file)
        return false;
    QImage image;
    if (truncated) {
        // The whole file is needed to see whether it ends early; the picture is read from it.
        QBuffer bytes;
        // The bytes are read once and serve both the truncation check and the decoding, since the
        // file has already been read to its end.
        bytes.setData(file->readAll());
        if (!bytes.open(QIODevice::ReadOnly))
            return false;
        *truncated = OvxPicture::isTruncatedJpeg(bytes.data());
        image = OvxPicture::readBounded(bytes, maxSize, reason);
    } else {
        // Without a truncation check the picture is decoded straight from the file, so its bytes
        // need not be held in memory as a whole.
        image = OvxPicture::readBounded(*file, maxSize, reason);
    }
    if (image.isNull())
        return false;
    if (!picture.encode(image)) {
        if (reason)
            *reason = WOXProjectImages::tr("Das Bild ließ sich nicht als JPEG speichern.");
        return false;
    }
    return true;
}

// A failed query, a missing row and an empty column all give an empty array. Callers can't tell
// them apart and treat each as no picture.
QByteArray firstBytes(QSqlDatabase db, const QString &sql, int id)
{
    QSqlQuery query(db);
    if (!run(query, sql, {{QStringLiteral(":id"), id}}) || !query.next())
        return QByteArray();
    return query.value(0).toByteArray();
}

// Stored pictures are no larger than the largest picture size, their thumbnails no larger than
// the thumbnail edge; larger stored bytes are read at those edges.
static_assert(WOXConfig::pictureSizeRange.maximum <= OvxPicture::MostStoredEdge, "pictures fit the stored edge");

// A picture that can't be read gives a null pixmap, and readStored() is handed the reason to fill
// in. Callers test the pixmap with isNull().
QPixmap pixmapOf(const QByteArray &bytes, int edge, QString *reason)
{
    const QImage image = OvxPicture::readStored(bytes, edge, reason);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
} // namespace

// Returns the new row's id, or -1 with the reason. A JPEG that ends early is still inserted if it
// decodes; truncated only reports it, and the caller decides what to tell the user.
int WOXProjectImages::insertImage(const QString &path, QString *reason, bool *truncated)
{
    const int maxSize = WOXConfig::storedImageSize();
    OvxPicture::Encoded picture;
    if (!preparePicture(path, maxSize, picture, reason, truncated))
        return -1;
    // No QSqlError is asked for, because the reason for the user is taken from the connection
    // itself just below.
    const int id = insertEncoded(picture, nullptr);
    // In words, read before anything else runs on the connection.
    if (id < 0 && reason)
        *reason = ovx::writeFailureInWords(connection());
    return id;
}

int WOXProjectImages::insertImage(const QImage &image, QSqlError *error)
{
    const int maxSize = WOXConfig::storedImageSize();
    OvxPicture::Encoded picture;
    if (!picture.encode(OvxPicture::shrinkInto(image, maxSize))) {
        // The encoding failure is wrapped in a QSqlError, so the caller handles one kind of error
        // whether the encoding or the INSERT failed.
        if (error)
            *error = QSqlError(QString(), tr("Das Bild ließ sich nicht als JPEG speichern."), QSqlError::UnknownError);
        return -1;
    }
    return insertEncoded(picture, error);
}

// Shared end of both insertImage() overloads. The picture must already be encoded, so nothing
// reaches the database when the encoding fails.
int WOXProjectImages::insertEncoded(const OvxPicture::Encoded &picture, QSqlError *error)
{
    QSqlQuery query(connection());
    if (!run(query,
             QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                            "thumbnail_width, thumbnail_height) VALUES (:image, :image_ct, :image_width, "
                            ":image_height, :thumbnail, :thumbnail_ct, :thumbnail_width, :thumbnail_height)"),
             {{QStringLiteral(":image"), picture.image},
              {QStringLiteral(":image_ct"), JpegContentType},
              {QStringLiteral(":image_width"), picture.imageSize.width()},
              {QStringLiteral(":image_height"), picture.imageSize.height()},
              {QStringLiteral(":thumbnail"), picture.thumbnail},
              {QStringLiteral(":thumbnail_ct"), JpegContentType},
              {QStringLiteral(":thumbnail_width"), picture.thumbnailSize.width()},
              {QStringLiteral(":thumbnail_height"), picture.thumbnailSize.height()}})) {
        if (error)
            *error = query.lastError();
        return -1;
    }
    // Reached only after a successful INSERT, so a failed one does not mark the table as written.
    m_project.markWritten(ImageTable);
    // The INSERT names no id; SQLite assigns it and it is read back from the same query.
    return query.lastInsertId().toInt();
}

// Returns the id of the plan, or -1. This level tells the user about a failure, while storePlan()
// shows no box and only passes the reason up.
int WOXProjectImages::importPlan(const QString &path, int maxSize, bool replace, int planId)
{
    // The suffix alone decides, without regard to case: "Plan.PDF" takes the PDF route, and
    // everything else is read as a picture.
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return importPdfPlan(path, maxSize, false, replace, planId);
    QString reason;
    const int stored = storePlan(path, maxSize, replace, planId, &reason);
    if (stored < 0)
        ovx::critical(mainWindow(), tr("Fehler Plan Import"),
                      tr("Der Plan %1 konnte nicht importiert werden.").arg(QDir::toNativeSeparators(path))
                          + QStringLiteral("\n\n") + reason);
    return stored;
}

int WOXProjectImages::storePlan(const QString &path, int maxSize, bool replace, int planId, QString *reason)
{
    // A maxSize below 1 stands for the configured size: 0 takes storedPlanSize(), 2000 stays 2000.
    const int limit = maxSize >= 1 ? maxSize : WOXConfig::storedPlanSize();
    OvxPicture::Encoded picture;
    if (!preparePicture(path, limit, picture, reason))
        return -1;
    // These values serve both statements below. The names must match the placeholders in the SQL,
    // and :id and :plan_ct are added only in the branch whose statement uses them.
    QVariantMap bindings{{QStringLiteral(":plan"), picture.image},
                         {QStringLiteral(":plan_width"), picture.imageSize.width()},
                         {QStringLiteral(":plan_height"), picture.imageSize.height()},
                         {QStringLiteral(":thumbnail"), picture.thumbnail},
                         {QStringLiteral(":thumbnail_ct"), JpegContentType},
                         {QStringLiteral(":thumbnail_width"), picture.thumbnailSize.width()},
                         {QStringLiteral(":thumbnail_height"), picture.thumbnailSize.height()}};
    QSqlQuery query(connection());
    // Replacing keeps the row and its id, so plan_info rows that refer to the plan through plan_id
    // stay valid. The size columns change along with the picture, because shrinkPlan() later works
    // out its factors from them.
    if (replace) {
        bindings.insert(QStringLiteral(":id"), planId);
        if (!run(query,
                 QStringLiteral("UPDATE plan SET plan = :plan, plan_width = :plan_width, plan_height = :plan_height, "
                                "thumbnail = :thumbnail, thumbnail_ct = :thumbnail_ct, thumbnail_width = "
                                ":thumbnail_width, thumbnail_height = :thumbnail_height WHERE id = :id"),
                 bindings)) {
            if (reason)
                *reason = query.lastError().text();
            return -1;
        }
        markIfWritten(query, PlanTable);
        return planId;
    }
    bindings.insert(QStringLiteral(":plan_ct"), JpegContentType);
    if (!run(query,
             QStringLiteral("INSERT INTO plan (plan, plan_ct, plan_width, plan_height, thumbnail, thumbnail_ct, "
                            "thumbnail_width, thumbnail_height) VALUES (:plan, :plan_ct, :plan_width, :plan_height, "
                            ":thumbnail, :thumbnail_ct, :thumbnail_width, :thumbnail_height)"),
             bindings)) {
        if (reason)
            *reason = query.lastError().text();
        return -1;
    }
    m_project.markWritten(PlanTable);
    return query.lastInsertId().toInt();
}

// Replaces the picture and thumbnail of an existing row. Unlike insertImage() it returns 0 on
// success, not an id, and it applies no maximum size of its own.
int WOXProjectImages::storeImage(int imageId, const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    OvxPicture::Encoded picture;
    // A null pixmap is refused before the UPDATE, so the stored picture survives.
    if (image.isNull() || !picture.encode(image))
        return -1;
    QSqlQuery query(connection());
    if (!run(query,
             QStringLiteral("UPDATE image SET image = :image, image_width = :image_width, image_height = "
                            ":image_height, thumbnail = :thumbnail, thumbnail_ct = :thumbnail_ct, thumbnail_width = "
                            ":thumbnail_width, thumbnail_height = :thumbnail_height WHERE id = :id"),
             {{QStringLiteral(":image"), picture.image},
              {QStringLiteral(":image_width"), picture.imageSize.width()},
              {QStringLiteral(":image_height"), picture.imageSize.height()},
              {QStringLiteral(":thumbnail"), picture.thumbnail},
              {QStringLiteral(":thumbnail_ct"), JpegContentType},
              {QStringLiteral(":thumbnail_width"), picture.thumbnailSize.width()},
              {QStringLiteral(":thumbnail_height"), picture.thumbnailSize.height()},
              {QStringLiteral(":id"), imageId}}))
        return -1;
    markIfWritten(query, ImageTable);
    return 0;
}

// True means the statement ran. An id with no row also gives true, but then the table is not
// marked as written.
bool WOXProjectImages::deleteImage(int imageId)
{
    QSqlQuery query(connection());
    if (!run(query, QStringLiteral("DELETE FROM image WHERE id = :id"), {{QStringLiteral(":id"), imageId}}))
        return false;
    markIfWritten(query, ImageTable);
    return true;
}

bool WOXProjectImages::deletePlan(int planId)
{
    QSqlQuery query(connection());
    if (!run(query, QStringLiteral("DELETE FROM plan WHERE id = :id"), {{QStringLiteral(":id"), planId}}))
        return false;
    markIfWritten(query, PlanTable);
    return true;
}

// For UPDATE and DELETE, which succeed even when no row matches the id. Only a statement that
// changed a row marks the table.
void WOXProjectImages::markIfWritten(const QSqlQuery &query, const QString &table)
{
    if (query.numRowsAffected() > 0)
        m_project.markWritten(table);
}

QByteArray WOXProjectImages::readImageBytes(int id)
{
    return firstBytes(connection(), QStringLiteral("SELECT image FROM image WHERE id = :id"), id);
}

QByteArray WOXProjectImages::readPlanBytes(int id)
{
    return firstBytes(connection(), QStringLiteral("SELECT plan FROM plan WHERE id = :id"), id);
}

QPixmap WOXProjectImages::readImagePixmap(int id, QString *reason)
{
    // The full picture is read at the largest edge a stored picture may have, the thumbnails below
    // at ThumbnailEdge. Each reader pairs its column with the matching edge.
    return pixmapOf(readImageBytes(id), OvxPicture::MostStoredEdge, reason);
}

QPixmap WOXProjectImages::readPlanPixmap(int id, QString *reason)
{
    return pixmapOf(readPlanBytes(id), OvxPicture::MostStoredEdge, reason);
}

QByteArray WOXProjectImages::readImageThumbnail(int id)
{
    return firstBytes(connection(), QStringLiteral("SELECT thumbnail FROM image WHERE id = :id"), id);
}

QByteArray WOXProjectImages::readPlanThumbnail(int id)
{
    return firstBytes(connection(), QStringLiteral("SELECT thumbnail FROM plan WHERE id = :id"), id);
}

QPixmap WOXProjectImages::readImageThumbnailPixmap(int id, QString *reason)
{
    return pixmapOf(readImageThumbnail(id), OvxPicture::ThumbnailEdge, reason);
}

QPixmap WOXProjectImages::readPlanThumbnailPixmap(int id, QString *reason)
{
    return pixmapOf(readPlanThumbnail(id), OvxPicture::ThumbnailEdge, reason);
}

// One edge over the limit is enough, and the limit itself is allowed. With maxSize 2000, 2000 x
// 1500 is not listed, while 2001 x 900 and 900 x 2400 are. A row whose width and height are both
// NULL does not match.
int WOXProjectImages::oversizedImageIds(int maxSize, QList<int> &ids)
{
    return oversizedIds(QStringLiteral("SELECT id, image_width, image_height FROM image WHERE image_width > :width "
                                       "OR image_height > :height"),
                        maxSize, ids);
}

int WOXProjectImages::oversizedPlanIds(int maxSize, QList<int> &ids)
{
    return oversizedIds(QStringLiteral("SELECT id, plan_width, plan_height FROM plan WHERE plan_width > :width OR "
                                       "plan_height > :height"),
                        maxSize, ids);
}

// Appends to ids without clearing it, and returns only what this query found: a list of 3 that
// gains 2 holds 5, and the result is 2. The SQL must select the id first and use :width and
// :height.
int WOXProjectImages::oversizedIds(const QString &sql, int maxSize, QList<int> &ids)
{
    QSqlQuery query(connection());
    int count = 0;
    if (run(query, sql, {{QStringLiteral(":width"), maxSize}, {QStringLiteral(":height"), maxSize}})) {
        while (query.next()) {
            ids << query.value(0).toInt();
            ++count;
        }
    }
    // Asked after the loop, so it covers a failed execution as well as an error while stepping
    // through the rows. Ids collected before the error stay in the list.
    if (query.lastError().isValid())
        ovx::critical(mainWindow(), tr("Datenbankfehler"), query.lastError().text());
    return count;
}

// Each picture is written by its own UPDATE, with no transaction opened here around the list. The
// result is -1 only when a stored picture can't be read; a stop through progress gives 0. The
// number actually written goes to shrunk.
int WOXProjectImages::shrinkImages(int maxSize, const QList<int> &ids, WOXStepProgress *progress, int *shrunk)
{
    int written = 0;
    int result = 0;
    for (int n = 0; n < ids.size(); ++n) {
        const int id = ids.at(n);
        const QImage image = readImagePixmap(id).toImage();
        // An unreadable picture ends the run. Those shrunk before it are still counted below.
        if (image.isNull()) {
            result = -1;
            break;
        }
        const QImage scaled = OvxPicture::fitInto(image, maxSize);
        QByteArray bytes;
        OvxPicture::encodeJpeg(scaled, bytes);
        QSqlQuery query(connection());
        // The sizes are written with the bytes, because oversizedImageIds() looks only at these
        // columns; left at the old values, the picture would be listed again. The thumbnail stays,
        // as its edge does not depend on maxSize.
        if (run(query,
                QStringLiteral("UPDATE image SET image = :image, image_width = :image_width, image_height = "
                               ":image_height WHERE id = :id"),
                {{QStringLiteral(":image"), bytes},
                 {QStringLiteral(":image_width"), scaled.width()},
                 {QStringLiteral(":image_height"), scaled.height()},
                 {QStringLiteral(":id"), id}})) {
            markIfWritten(query, ImageTable);
            ++written;
        } else
            ovx::critical(mainWindow(), tr("Datenbankfehler"), query.lastError().text());
        // Progress is counted from 1 and includes failed writes: the first of 5 pictures reports 1
        // of 5. A false answer stops the loop after the current picture.
        if (progress && !progress->stepDone(n + 1, ids.size()))
            break;
    }
    if (shrunk)
        *shrunk = written;
    return result;
}

// Works like shrinkImages(), but shrinkPlan() gives each plan its own transaction, because its
// markers change too. Stopping between two plans therefore leaves no plan half done.
int WOXProjectImages::shrinkPlans(int maxSize, const QList<int> &ids, WOXStepProgress *progress, int *shrunk)
{
    int written = 0;
    int result = 0;
    for (int n = 0; n < ids.size(); ++n) {
        const int id = ids.at(n);
        const QImage image = readPlanPixmap(id).toImage();
        if (image.isNull()) {
            result = -1;
            break;
        }
        // A plan that fails is not counted and the loop goes on. SQL errors have already been
        // shown by shrinkPlan().
        if (shrinkPlan(id, image, maxSize))
            ++written;
        if (progress && !progress->stepDone(n + 1, ids.size()))
            break;
    }
    if (shrunk)
        *shrunk = written;
    return result;
}

// One plan and its markers in one transaction; false (the plan as before) on a failure, told.
bool WOXProjectImages::shrinkPlan(int id, const QImage &image, int maxSize)
{
    const QImage scaled = OvxPicture::fitInto(image, maxSize);
    QByteArray bytes;
    OvxPicture::encodeJpeg(scaled, bytes);
    // The old size must be read before the UPDATE overwrites it, since the factors for the markers
    // come from old and new size together.
    QSqlQuery size(connection());
    if (!run(size, QStringLiteral("SELECT plan_width, plan_height FROM plan WHERE id = :planId"),
             {{QStringLiteral(":planId"), id}})) {
        ovx::critical(mainWindow(), tr("Datenbankfehler"), size.lastError().text());
        return false;
    }
    const int oldWidth = size.next() ? size.value(0).toInt() : 0;
    const int oldHeight = size.value(1).toInt();
    // Resets the SELECT, so it is no longer active on the connection when the transaction begins.
    size.finish();
    QSqlQuery entry(connection());
    if (!run(entry, QStringLiteral("SELECT id FROM plan_info WHERE plan_id = :planId"),
             {{QStringLiteral(":planId"), id}})) {
        ovx::critical(mainWindow(), tr("Datenbankfehler"), entry.lastError().text());
        return false;
    }
    // Markers refer to the plan_info row, not to the plan itself. Without such a row, -1 is passed
    // on as an id that stands for no plan_info entry.
    const int planInfoId = entry.next() ? entry.value(0).toInt() : -1;
    entry.finish();
    beginTransaction();
    QSqlQuery update(connection());
    if (!run(update,
             QStringLiteral("UPDATE plan SET plan = :plan, plan_width = :plan_width, plan_height = :plan_height "
                            "WHERE id = :id"),
             {{QStringLiteral(":plan"), bytes},
              {QStringLiteral(":plan_width"), scaled.width()},
              {QStringLiteral(":plan_height"), scaled.height()},
              {QStringLiteral(":id"), id}})) {
        // The text is copied before the rollback runs on the same connection. The box comes after
        // the rollback, so no transaction stays open while the user reads it.
        const QString error = update.lastError().text();
        rollbackTransaction();
        ovx::critical(mainWindow(), tr("Datenbankfehler"), error);
        return false;
    }
    if (!rescaleMarkers(planInfoId, oldWidth, oldHeight, scaled.width(), scaled.height())) {
        rollbackTransaction();
        // The rollback restores only the database. The marker models may still hold the moved
        // positions and have to be read again.
        m_project.models().reloadModels();
        return false;
    }
    markIfWritten(update, PlanTable);
    // The plan counts as shrunk only when the transaction ends successfully.
    return endTransaction();
}

// Moves the markers and marker texts of one plan by the ratio of new to old size. It must run
// inside the caller's transaction: on false, some rows may already be written and only the
// caller's rollback takes them back.
bool WOXProjectImages::rescaleMarkers(int planInfoId, int oldWidth, int oldHeight, int newWidth, int newHeight)
{
    bool written = true;
    // A plan without a stored size cannot tell how far its items move; they stay.
    const double sx = oldWidth > 0 ? double(newWidth) / oldWidth : 1.0;
    const double sy = oldHeight > 0 ? double(newHeight) / oldHeight : 1.0;
    // The exact comparison works because equal sizes divide to exactly 1.0. An unchanged plan then
    // leaves its items untouched.
    if (sx != 1.0 || sy != 1.0) {
        for (WOXSqlTableModel *model : {m_project.models().markerModel(), m_project.models().markerTextModel()}) {
            if (!model)
                continue;
            // Rows not yet fetched would be missing from rowCount() and keep their old positions
            // on the shrunken plan.
            fetchAllRows(model);
            for (int row = 0; row < model->rowCount(); ++row) {
                // The models hold the items of other plans too; those must not move.
                if (model->fieldData(row, QStringLiteral("plan_info_id")).toInt() != planInfoId)
                    continue;
                if (sx != 1.0) {
                    const double tx = model->fieldData(row, QStringLiteral("transform_point_x")).toDouble();
                    const double x = model->fieldData(row, QStringLiteral("pos_x")).toDouble();
                    // The point that scales with the plan is pos_x plus transform_point_x, so the
                    // offset is added before scaling and taken off again after. With pos_x 100,
                    // offset 20 and factor 0.5, the point moves from 120 to 60 and pos_x becomes
                    // 40.
                    model->setFieldData(row, QStringLiteral("pos_x"), (x + tx) * sx - tx);
                }
                if (sy != 1.0) {
                    const double ty = model->fieldData(row, QStringLiteral("transform_point_y")).toDouble();
                    const double y = model->fieldData(row, QStringLiteral("pos_y")).toDouble();
                    const double scale = model->fieldData(row, QStringLiteral("scale_factor")).toDouble();
                    model->setFieldData(row, QStringLiteral("pos_y"), (y + ty) * sy - ty);
                    // An item has a single scale factor, and it follows the height: 2.0 with sy
                    // 0.5 becomes 1.0. Kept in this branch, it is applied once per item and not
                    // again for the width.
                    model->setFieldData(row, QStringLiteral("scale_factor"), scale * sy);
                }
            }
            // submitChanges() stands first in the expression, so the second model is submitted
            // even when the first has failed. One failure is enough to make the result false.
            written = model->submitChanges(true) && written;
        }
    }
    // The preview is redrawn only when the current defect belongs to this plan; otherwise it shows
    // nothing that moved.
    if (m_project.windowHost() && m_project.windowHost()->currentDefectPlanInfoId() == planInfoId)
        m_project.windowHost()->showCurrentPlanPreview();
    return written;
}

QSqlDatabase WOXProjectImages::connection() const
{
    return m_project.connection();
}

QWidget *WOXProjectImages::mainWindow() const
{
    return m_project.mainWindow();
}

// This and the two methods below use the project's shared transaction object, the same one
// WOXProjectIds draws its ids with. Going past it to the connection directly would leave that
// object unaware of the transaction.
bool WOXProjectImages::beginTransaction()
{
    return m_project.transactions().begin();
}

bool WOXProjectImages::endTransaction()
{
    return m_project.transactions().end();
}

bool WOXProjectImages::rollbackTransaction()
{
    return m_project.transactions().rollback();
}
