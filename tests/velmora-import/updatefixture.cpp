/*
 * Imports a diary into a project once, then runs update imports against it while statements change
 * the project's rows in between. The import object lives only for one call, so what carries over
 * between calls is the project, the window and the caller's box recorder.
 */
#include "updatefixture.h"

#include "woxmainwindow.h"
#include "woxostreldataimport.h"
#include "woxproject.h"

#include <QSqlError>
#include <QSqlQuery>

namespace woxtest {

bool importInitially(VelmoraWindow &velmora, const QString &diaryPath)
{
    ovxtest::RecordedBoxes recorded;
    // Queued before the import starts, because the box is answered while initialImport() is still
    // running.
    recorded.answerCustom(0); // "Jetzt speichern"
    DialogAnswers dialogs(acceptInitialImport());
    WOXOstrelDataImport import(velmora.project(), &velmora.window());
    import.initialImport(0, diaryPath);
    return import.committed() && !velmora.project()->changes().isChanged();
}

QStringList runUpdate(VelmoraWindow &velmora, ovxtest::RecordedBoxes &recorded, bool onlyNew, int resultMode,
                      int sourceKind)
{
    // The recorder may already hold boxes of earlier runs. With 3 asked before and 2 during this
    // run, mid(3) returns just the 2 new texts.
    const int before = recorded.asked.size();
    // Each run starts from a saved project.
    velmora.project()->changes().clear();
    WOXOstrelDataImport import(velmora.project(), &velmora.window());
    import.updateImport(onlyNew, resultMode, sourceKind);
    return recorded.texts().mid(before);
}

bool projectExec(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    qWarning("project: %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}

} // namespace woxtest
