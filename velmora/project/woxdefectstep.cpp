/*
 * Makes itself the project's current defect step for its lifetime and decides from table and row
 * whether a write belongs to its defect.
 */
#include "woxdefectstep.h"

#include "woxproject.h"

#include <QSqlRecord>

WOXDefectStep::WOXDefectStep(WOXProject &project)
    : m_project(project)
    , m_changes(project.changes())
    , m_outer(project.m_defectStep)
{
    // The previous step was saved in m_outer by the initialiser list; the destructor puts it back,
    // so nested steps must end in reverse order.
    project.m_defectStep = this;
}

WOXDefectStep::~WOXDefectStep()
{
    m_project.m_defectStep = m_outer;
}

bool WOXDefectStep::owns(const QString &table, const QSqlRecord &row) const
{
    // Until setDefect has supplied a positive id, no write counts as the step's own, not even one
    // to the image table.
    if (m_defectId <= 0)
        return false;
    if (table == QLatin1String("image"))
        return true;
    const auto valueIs = [&row, this](const QString &field) {
        const int column = row.indexOf(field);
        return column >= 0 && !row.isNull(column) && row.value(column).toInt() == m_defectId;
    };
    if (table == QLatin1String("defect"))
        return valueIs(QStringLiteral("id"));
    if (table == QLatin1String("photo_info") || table == QLatin1String("marker") || table == QLatin1String("marker_text"))
        return valueIs(QStringLiteral("defect_id"));
    return false;
}
