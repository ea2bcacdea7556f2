/*
 * Sets up a real main window on a new project and gives tests SQL access to that project through
 * its named connection. Building a Window wires the commands first, then registers the window and
 * starts the project; its destructor undoes the registration. A DialogScript takes over the
 * process-wide dialog runner while it lives.
 */
#include "masterdatafixture.h"
#include "actionnamed.h"

#include "ovxwindowstate.h"
#include "filechooser.h"
#include "woxmasterdatawiring.h"
#include "woxproject.h"
#include "woxservices.h"
#include "woxsqltablemodel.h"

#include <QAction>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace woxtest {

WiredCommands::WiredCommands()
{
    woxServices().masterData = woxWireMasterData();
}

Window::Window()
{
    setOvxMainWindow(&window);
    window.startWithNewProject();
}

Window::~Window()
{
    // This body runs before the window member is destroyed, so the project closes and the global
    // pointer is cleared while the window still exists.
    window.closeProject(false);
    ovx::setFileChooser({});
    setOvxMainWindow(nullptr);
}

void Window::trigger(const QString &action)
{
    QAction *found = ovxtest::actionNamed(window.actionsInOrder(), action);
    // On failure QVERIFY2 returns from this helper only; the calling test is marked failed but
    // runs on.
    QVERIFY2(found && found->isEnabled(), qPrintable(action));
    found->trigger();
}

DialogScript::DialogScript(std::function<int(QDialog *)> handler)
{
    // The runner captures this, so the script must outlive every dialog run through it.
    ovx::setDialogRunner([this, handler](QDialog *dialog) {
        seen << QString::fromLatin1(dialog->metaObject()->className());
        return handler(dialog);
    });
}

DialogScript::~DialogScript()
{
    ovx::setDialogRunner({});
}

QVariantList column(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    QVariantList result;
    // A failed query gives the same empty list as one without rows; the warning tells them apart.
    if (!query.exec()) {
        qWarning("%s", qPrintable(query.lastError().text()));
        return result;
    }
    while (query.next())
        result << query.value(0);
    return result;
}

bool exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning("%s", qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

QList<int> addDefects(WOXProject *project, const QList<int> &statusIds)
{
    QList<int> ids;
    WOXSqlTableModel *defects = project->models().defectModel();
    for (int status : statusIds) {
        const int row = project->records().appendNewDefect();
        defects->setFieldData(row, QStringLiteral("status_id"), status);
        // The id is read from the model before submitChanges(), so it is already set on the
        // unsaved row.
        ids << defects->fieldData(row, QStringLiteral("id")).toInt();
    }
    if (!defects->submitChanges(true))
        return {};
    return ids;
}

} // namespace woxtest
