/*
 * Writes small picture and PDF files and fills an untitled project with rows, so that tests start
 * from known data. The free functions return the path of a finished file. PlanProject opens its
 * project on construction, and its add methods append a row, submit the model and hand back an id,
 * with -1 for a failure. Those ids chain: the plan_info id from addPlan goes into addDefect, and
 * both ids go into the marker methods. The stored methods read over the project's connection with
 * SQL, so they show what has reached the database and not what a model holds.
 */
#include "planfixture.h"

#include "ovxtest.h"
#include "woxrecords.h"
#include "woxsqltablemodel.h"

#include "fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QPainter>
#include <QSqlQuery>

namespace plantest {

// The picture is encoded in memory first because the EXIF data is put into finished JPEG bytes. An
// empty capture time leaves them as encoded. A failed write gives a null path.
QString jpegFile(int width, int height, const QString &name, const QString &captured)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ovxtest::markedPicture(width, height).save(&buffer, "JPEG");
    if (!captured.isEmpty())
        bytes = ovxtest::jpegWithExif(bytes, 0, captured);
    const QString path = ovxtest::freshDir() + QLatin1Char('/') + name;
    return ovxtest::writeFile(path, bytes) ? path : QString();
}

QString pngFile(int width, int height, const QString &name, const QDate &changed)
{
    const QString path = ovxtest::freshDir() + QLatin1Char('/') + name;
    if (!ovxtest::markedPicture(width, height).save(path, "PNG"))
        return QString();
    QFile file(path);
    // A file time can only be set on an open file. ReadWrite keeps the PNG just saved, where
    // WriteOnly alone would truncate it. Noon keeps the day the same if the time is shifted by a
    // few hours.
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(QDateTime(changed, QTime(12, 0)), QFileDevice::FileModificationTime))
        return QString();
    return path;
}

QString pdfFile(const QString &name)
{
    const QString path = ovxtest::freshDir() + QLatin1Char('/') + name;
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(60, 40), QPageSize::Millimeter));
    // At 72 dots per inch the page of 60 x 40 mm is about 170 x 113 units, so the rectangle, which
    // ends at 60 x 40, fits on it. Size and resolution are set before the painter starts the page.
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.fillRect(QRect(10, 10, 50, 30), Qt::blue);
    // Ends the page and completes the PDF before its path is handed out.
    painter.end();
    return path;
}

PlanProject::PlanProject()
{
    if (!project.createProject())
        qWarning("The test project could not be created");
}

PlanProject::~PlanProject()
{
    if (project.isValid())
        project.closeProject();
}

int PlanProject::addPlan(int width, int height, const QString &name)
{
    const int planId = project.images().storePlan(jpegFile(width, height), 100000, false, -1);
    const int row = project.records().appendPlanInfo(planId, name, QString(), QDate(2024, 3, 1));
    if (planId < 0 || row < 0 || !project.models().planInfoModel()->submitChanges(false))
        return -1;
    return project.models().planInfoModel()->fieldData(project.models().planInfoModel()->rowCount() - 1, QStringLiteral("id")).toInt();
}

int PlanProject::planIdOf(int planInfoId)
{
    WOXSqlTableModel *plans = project.models().planInfoModel();
    return plans->fieldData(plans->rowOfId(planInfoId), QStringLiteral("plan_id")).toInt();
}

int PlanProject::addDefect(const QString &description, int planInfoId, int statusId)
{
    WOXSqlTableModel *defects = project.models().defectModel();
    const int row = project.records().appendNewDefect();
    if (row < 0)
        return -1;
    const int id = defects->fieldData(row, QStringLiteral("id")).toInt();
    defects->setFieldData(row, QStringLiteral("description"), description);
    defects->setFieldData(row, QStringLiteral("status_id"), statusId);
    // Without a plan both columns get -1. With one, plan_id is looked up from the same plan_info
    // row, so the two references agree.
    defects->setFieldData(row, QStringLiteral("plan_info_id"), planInfoId > 0 ? planInfoId : -1);
    defects->setFieldData(row, QStringLiteral("plan_id"), planInfoId > 0 ? planIdOf(planInfoId) : -1);
    return defects->submitChanges(false) ? id : -1;
}

int PlanProject::addMarker(int defectId, int planInfoId, int kind, const QPointF &pos, double scale,
                           const QString &colour, double lineWidth)
{
    WOXMarkerRecord marker;
    marker.type = kind;
    marker.pos_x = pos.x();
    marker.pos_y = pos.y();
    marker.scale_factor = scale;
    marker.color1 = colour;
    marker.color2 = QStringLiteral("#000000");
    marker.linewidth = lineWidth;
    marker.transform_point_x = 160;
    marker.transform_point_y = 512;
    marker.plan_info_id = planInfoId;
    marker.defect_id = defectId;
    const int row = project.records().appendMarker(marker);
    if (row < 0)
        return -1;
    // The id is read while the row number from the append still applies, and is only handed out if
    // the submit succeeds.
    const int id = project.models().markerModel()->fieldData(row, QStringLiteral("id")).toInt();
    return project.models().markerModel()->submitChanges(false) ? id : -1;
}

int PlanProject::addMarkerText(int defectId, int planInfoId, const QString &html, const QPointF &pos,
                               const QString &colour, int properties)
{
    WOXMarkerTextRecord text;
    text.pos_x = pos.x();
    text.pos_y = pos.y();
    text.text = html;
    text.color = colour;
    text.text_properties = properties;
    text.font_family = QStringLiteral("Arial");
    text.font_size = 8;
    text.plan_info_id = planInfoId;
    text.defect_id = defectId;
    const int row = project.records().appendMarkerText(text);
    if (row < 0)
        return -1;
    const int id = project.models().markerTextModel()->fieldData(row, QStringLiteral("id")).toInt();
    return project.models().markerTextModel()->submitChanges(false) ? id : -1;
}

QVariant PlanProject::stored(const QString &table, int id, const QString &column)
{
    // Table and column names come from the tests themselves.
    QSqlQuery query(project.connection());
    // Placeholders can bind values but not names, so column and table are put into the text and
    // only the id is bound. A row that isn't there gives an invalid QVariant, whose isNull() is
    // true but whose toInt() is 0 like a stored zero.
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE id = :id").arg(column, table));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(0);
}

int PlanProject::storedCount(const QString &table)
{
    QSqlQuery query(project.connection());
    // An empty table gives 0, and -1 stands for a failed query.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace plantest
