/*
 * Makes marked project files through the real create and save, and reads or changes the marker
 * either in a file or in the open project's working copy. makeProject writes the marker under meta
 * key "content"; contentOf reads it from a path, while openContent and setOpenContent go through
 * the project's named connection and need an open project. addBulk has to run before damage, which
 * targets the table it fills.
 */
#include "projectfixture.h"

#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QtTest>

namespace woxtest {

Project::Project() : project(new WOXProject)
{
    project->setWindowHost(&host);
}

Project::~Project()
{
    if (project->isValid())
        project->closeProject();
    // The host is a member and outlives this body, so the project's pointer to it stays valid
    // while the project is closed and deleted.
    delete project;
}

bool Project::open(const QString &path)
{
    return project->openProject(path, reportError);
}

bool makeProject(const QString &path, const QString &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    WOXProject project;
    if (!project.createProject())
        return false;
    QSqlQuery query(project.connection());
    query.prepare(QStringLiteral("INSERT INTO meta (key, value) VALUES ('content', ?)"));
    query.addBindValue(content);
    if (!query.exec()) {
        qWarning("%s", qPrintable(query.lastError().text()));
        return false;
    }
    query.finish();
    const bool saved = project.saveProject(path) == ovx::SaveResult::Saved;
    // The project is closed even when saving failed, because the close comes first in the
    // condition.
    return project.closeProject() && saved;
}

QString contentOf(const QString &path)
{
    const QStringList values =
        ovxtest::queryColumn(path, QStringLiteral("SELECT value FROM meta WHERE key = 'content'"));
    return values.value(0);
}

QString openContent()
{
    // The false keeps Qt from reopening a closed connection, so a closed project yields an empty
    // text.
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    if (!query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'content'")) || !query.next())
        return QString();
    return query.value(0).toString();
}

bool setOpenContent(const QString &content)
{
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    query.prepare(QStringLiteral("UPDATE meta SET value = ? WHERE key = 'content'"));
    query.addBindValue(content);
    return query.exec();
}

bool addBulk(const QString &path, int rows, int bytes)
{
    QStringList statements{QStringLiteral("CREATE TABLE IF NOT EXISTS bulk (id INTEGER PRIMARY KEY, data BLOB)")};
    for (int i = 0; i < rows; ++i)
        statements << QStringLiteral("INSERT INTO bulk (data) VALUES (zeroblob(%1))").arg(bytes);
    // With the defaults, 60 rows of 3000 bytes give about 180,000 bytes of data.
    return ovxtest::execSql(path, statements);
}

bool damage(const QString &path)
{
    return ovxtest::damageTable(path, QStringLiteral("bulk"));
}

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream stream(&file);
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}

} // namespace woxtest
