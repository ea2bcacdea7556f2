/*
 * Puts a test into a known state, fills its project through record appends and table models, and
 * reads results back with SQL. The add functions that return an id append a row, read the id by
 * row number and then submit; later calls take that id, not the row. The stored functions query
 * the project's named connection directly, so they show the table itself rather than a model's
 * view of it.
 */
#include "defectfixture.h"

#include "dialogrunner.h"
#include "ovxwindowstate.h"
#include "ovxtest.h"
#include "woxbuiltinservices.h"
#include "filechooser.h"
#include "woxproject.h"
#include "woxrecords.h"
#include "woxsqltablemodel.h"

#include <QImage>
#include <QLocale>
#include <QSettings>
#include <QSqlQuery>

namespace woxdefecttest {

void startGerman()
{
    // Clearing comes first; done later, it would wipe the language set on the next line.
    ovxtest::clearSettings();
    QSettings().setValue(QStringLiteral("Language"), 42);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void resetServices()
{
    ovx::setDialogRunner({});
    ovx::setFileChooser({});
}

Window::Window()
{
    setOvxMainWindow(&window);
    window.startWithNewProject();
}

Window::~Window()
{
    // The project closes while the window is still registered. The pointer is then cleared before
    // the member window is destroyed, which happens after this body, so nothing is left pointing
    // at a dead window.
    window.closeProject(false);
    setOvxMainWindow(nullptr);
    resetServices();
}

int addDefect(WOXProject *project, const QVariantMap &fields)
{
    WOXSqlTableModel *defects = project->models().defectModel();
    const int row = project->records().appendNewDefect();
    const int id = defects->fieldData(row, QStringLiteral("id")).toInt();
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        defects->setFieldData(row, it.key(), it.value());
    defects->submitChanges(false);
    return id;
}

int addCompany(WOXProject *project, const QString &company, const QString &type)
{
    WOXSqlTableModel *companies = project->models().companyModel();
    // The default type is a null QString, which Qt's SQL classes bind as NULL; an empty string is
    // passed instead.
    const int row = project->records().appendCompany(type.isNull() ? QStringLiteral("") : type);
    companies->setFieldData(row, QStringLiteral("company"), company);
    const int id = companies->fieldData(row, QStringLiteral("id")).toInt();
    companies->submitChanges(false);
    return id;
}

int addStatus(WOXProject *project, const QString &name, int reductionOption)
{
    const int row = project->records().appendStatus(name, QStringLiteral("#123456"), 2, reductionOption);
    const int id = project->models().statusModel()->fieldData(row, QStringLiteral("id")).toInt();
    project->models().statusModel()->submitChanges(false);
    return id;
}

int addPlan(WOXProject *project, const QString &name, const QString &index, int width, int height)
{
    const QString path = ovxtest::freshDir() + QStringLiteral("/plan.png");
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.save(path);
    // The picture goes in first because the plan_info row needs its plan id. The function returns
    // the row's own id, a different number; planOf leads back to the picture's.
    const int planId = project->images().storePlan(path, -1, false, -1);
    const int row = project->records().appendPlanInfo(planId, name, index, QDate(2024, 3, 1));
    const int id = project->models().planInfoModel()->fieldData(row, QStringLiteral("id")).toInt();
    project->models().planInfoModel()->submitChanges(false);
    return id;
}

int planOf(WOXProject *project, int planInfoId)
{
    WOXSqlTableModel *plans = project->models().planInfoModel();
    return plans->fieldData(plans->rowOfId(planInfoId), QStringLiteral("plan_id")).toInt();
}

void addMarker(WOXProject *project, int defectId, int planInfoId)
{
    WOXMarkerRecord marker;
    marker.plan_info_id = planInfoId;
    marker.defect_id = defectId;
    marker.color1 = QStringLiteral("yellow");
    project->records().appendMarker(marker);
    project->models().markerModel()->submitChanges(false);
    WOXMarkerTextRecord text;
    text.plan_info_id = planInfoId;
    text.defect_id = defectId;
    text.text = QStringLiteral("Mangel");
    project->records().appendMarkerText(text);
    project->models().markerTextModel()->submitChanges(false);
}

int storedMarkers(int defectId)
{
    // With false a closed connection is not reopened; the query then fails and gives -1, distinct
    // from 0 markers.
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM marker WHERE defect_id = :id"));
    query.bindValue(QStringLiteral(":id"), defectId);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

QVariant storedValue(int defectId, const QString &field)
{
    // The field name comes from the test itself.
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    // A column name cannot be bound as a value, so it is put into the text; the id is bound. A
    // failed query or missing row gives an invalid QVariant.
    query.prepare(QStringLiteral("SELECT %1 FROM defect WHERE id = :id").arg(field));
    query.bindValue(QStringLiteral(":id"), defectId);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

} // namespace woxdefecttest
