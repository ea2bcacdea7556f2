// A new project: a temporary working file made from the compiled-in schema, with the standard
// statuses, the file version and the project row, in one transaction.
#include "woxproject.h"

#include "windowport.h"
#include "ovxdocfiles.h"
#include "woxwindowhost.h"
#include "woxresources.h"
#include "woxprojectmodels.h"
#include "woxprojecttransactions.h"
#include "woxsqltablemodel.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

namespace {
const QString SchemaResource = QStringLiteral(":/WOXDatabase/Resources/database_create.sql");

// Ends a transaction that its owner has not ended by the time it goes: every path ends what it
// began, a path that failed with a rollback.
class TransactionGuard
{
public:
    // Begins the transaction, so creating the guard is enough; it must not outlive the project it
    // points to.
    explicit TransactionGuard(WOXProject *project) : m_project(project) { m_project->transactions().begin(); }
    ~TransactionGuard()
    {
        if (m_open)
            m_project->transactions().rollback();
    }
    // Clears m_open before ending, so that the destructor does not roll back a second time, even
    // when the end itself failed.
    bool end()
    {
        m_open = false;
        return m_project->transactions().end();
    }

private:
    WOXProject *m_project;
    bool m_open = true;
};
} // namespace

// Runs only while no project is open. The working file is created and connected first, then filled
// in one transaction, and only then handed to the lifecycle and announced. Each failure is told to
// the user and cleaned up by abandonCreate.
bool WOXProject::createProject()
{
    if (isValid())
        return false;
    const QString workingFile = tempFileName();
    if (workingFile.isEmpty() || !openConnection(workingFile)) {
        // The error text is fetched before abandonCreate, which removes the connection it comes
        // from.
        const QString text = workingFile.isEmpty() ? tr("Die temporäre Datei konnte nicht angelegt werden.")
                                                   : connection().lastError().text();
        ovx::critical(mainWindow(), tr("Datenbankfehler"), text);
        abandonCreate(workingFile);
        return false;
    }
    {
        TransactionGuard transaction(this);
        bool ok = runSchema();
        if (ok) {
            // Both calls need the tables that runSchema has just made, and appendFirstRows needs
            // the models created here.
            m_models->insertDefaultStatuses();
            m_models->createTableModels();
            ok = appendFirstRows();
        }
        // end() stands on the left so that it also runs when ok is already false. What it keeps
        // after a failed step goes with the file that abandonCreate removes.
        ok = transaction.end() && ok;
        if (!ok) {
            ovx::critical(mainWindow(), tr("interner Fehler"), tr("Datenbank-Initialisierung fehlgeschlagen."));
            abandonCreate(workingFile);
            return false;
        }
    }
    if (m_windowHost)
        m_windowHost->updateProjectLabel();
    // Done before projectOpened, so that receivers of the signal can ask the lifecycle for the
    // working copy.
    m_lifecycle.markCreated(workingFile);
    emit projectOpened();
    // Comes after the signal: marks left by the first rows, or by receivers that write, are
    // dropped too, and a new project starts without unsaved work.
    changes().clear();
    if (m_windowHost)
        m_windowHost->updateAutomaticImportActions();
    return true;
}

// Runs the statements one by one and stops at the first that fails; the caller discards the
// half-made file.
bool WOXProject::runSchema()
{
    // Registers the compiled-in resources; the schema path cannot be opened before that.
    woxInitResources();
    QFile file(SchemaResource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    // A plain split at every semicolon: "A; B;" gives A, B and an empty piece, which is skipped.
    // The schema must therefore hold no semicolon inside a string, a comment or a trigger body.
    const QStringList statements = stream.readAll().split(QLatin1Char(';'));
    for (const QString &piece : statements) {
        const QString statement = piece.trimmed();
        if (statement.isEmpty())
            continue;
        QSqlQuery query(connection());
        if (!query.exec(statement)) {
            qDebug("%s", qPrintable(query.lastError().text()));
            return false;
        }
    }
    return true;
}

// Needs the table models. A negative result of appendRecord means failure, and each model is
// submitted at once, so an error shows up here and not at a later save.
bool WOXProject::appendFirstRows()
{
    m_fileVersion = FileVersion;
    WOXSqlTableModel *metaModel = m_models->metaModel();
    if (metaModel->appendRecord({{QStringLiteral("key"), QStringLiteral("fileversion")},
                                 {QStringLiteral("value"), FileVersion}}) < 0
        || !metaModel->submitChanges(false))
        return false;
    const QString empty = QStringLiteral("");
    const QVariantMap project{{QStringLiteral("id"), 1},
                              {QStringLiteral("projectname"), tr("Neues Projekt")},
                              {QStringLiteral("headline_left"), tr("Neues Projekt")},
                              {QStringLiteral("projectnumber"), empty},
                              {QStringLiteral("headline_center"), empty},
                              {QStringLiteral("headline_right"), empty},
                              {QStringLiteral("email_subject"), empty},
                              {QStringLiteral("email_body"), empty},
                              {QStringLiteral("logo_image_id"), QVariant(QVariant::Int)},
                              {QStringLiteral("logo_align"), 2},
                              {QStringLiteral("logo2_image_id"), 0},
                              {QStringLiteral("logo2_align"), 0},
                              {QStringLiteral("footer_left"), tr("Tarvelo")},
                              {QStringLiteral("footer_center"), tr("Fendrix")},
                              {QStringLiteral("footer_right"), tr("www.tarvelo.example")},
                              {QStringLiteral("project_data_modified"), 0}};
    WOXSqlTableModel *projectModel = m_models->projectModel();
    return projectModel->appendRecord(project) >= 0 && projectModel->submitChanges(false);
}

// A create that failed leaves nothing behind: no models, no connection, no temporary file.
void WOXProject::abandonCreate(const QString &workingFile)
{
    // The order matters: the models use the connection, so they go first, and the connection is
    // closed before the file is removed, since Windows does not delete an open file.
    deleteTableModels();
    if (QSqlDatabase::contains(ConnectionName))
        closeConnection();
    if (!workingFile.isEmpty()) {
        QFile::remove(workingFile);
        // SQLite's rollback journal carries the name of the database file plus this suffix.
        QFile::remove(workingFile + QStringLiteral("-journal"));
    }
}

// Gives an empty string when no file could be made; createProject checks for that.
QString WOXProject::tempFileName(const QString &suffix)
{
    return OvxDocFiles::createTempFile(QStringLiteral("wox_temp"), suffix);
}

// The suffix follows the full name: "a.fxp" becomes "a.fxp.udf".
QString WOXProject::lockFilePathOf(const QString &path)
{
    return path + QStringLiteral(".udf");
}
