#pragma once
// Ground for the tests of Velmora's plans: an open untitled project with plans, defects,
// markers and marker texts written by code, and the stored values of its rows.
#include "woxproject.h"

#include <QPointF>
#include <QString>
#include <QVariant>

namespace plantest {

// A JPEG of that size in a fresh folder; with a capture time ("yyyy:MM:dd hh:mm:ss") in EXIF.
QString jpegFile(int width, int height, const QString &name = QStringLiteral("plan.jpg"),
                 const QString &captured = QString());
// A PNG of that size in a fresh folder, last changed on that day.
QString pngFile(int width, int height, const QString &name, const QDate &changed);
// A one-page PDF in a fresh folder, small enough to convert at once.
QString pdfFile(const QString &name);

class PlanProject
{
public:
    PlanProject();
    ~PlanProject();
    PlanProject(const PlanProject &) = delete;
    PlanProject &operator=(const PlanProject &) = delete;

    WOXProject *operator->() { return &project; }

    // A plan picture of that size with its plan_info row; the plan_info id.
    int addPlan(int width, int height, const QString &name = QStringLiteral("EG"));
    int planIdOf(int planInfoId);
    // A defect on that plan (0: none) with the status; its id.
    int addDefect(const QString &description, int planInfoId = 0, int statusId = 1);
    // A stored marker; its id.
    int addMarker(int defectId, int planInfoId, int kind, const QPointF &pos, double scale = 1.0,
                  const QString &colour = QStringLiteral("#ffff00"), double lineWidth = 9);
    // A stored marker text; its id.
    int addMarkerText(int defectId, int planInfoId, const QString &html, const QPointF &pos,
                      const QString &colour = QStringLiteral("#000000"), int properties = 0);
    // The value of a column of a row as the working copy holds it.
    QVariant stored(const QString &table, int id, const QString &column);
    int storedCount(const QString &table);

    WOXProject project;
};

} // namespace plantest
