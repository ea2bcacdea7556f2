// The project object: construction with its parts, the connection, the file version read at
// open and the data-protection notice.
#include "woxproject.h"

#include "windowport.h"
#include "ovxlanguagecode.h"
#include "woxkeys.h"
#include "woxdefectstep.h"
#include "woxprojectcompaction.h"
#include "woxprojectids.h"
#include "woxprojectimages.h"
#include "woxprojectmeta.h"
#include "woxprojectmodels.h"
#include "woxprojectrecords.h"
#include "woxprojecttransactions.h"
#include "woxsqltablemodel.h"
#include "woxwindowhost.h"

#include <QLocale>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>

const QString WOXProject::ConnectionName = QStringLiteral("WOXPROJECT");
// Written by appendFirstRows into the meta row of a new project; readFileVersion reads that row
// back.
const QString WOXProject::FileVersion = QStringLiteral("0.1");

namespace {
const QString KeyField = QStringLiteral("key");
const QString ValueField = QStringLiteral("value");
const QString FileVersionKey = QStringLiteral("fileversion");
} // namespace

// The parts receive a reference to a project still under construction. They are made in the order
// the header declares them, so the constructor of a part must not reach for one that follows it.
// They are destroyed in reverse order, before the lifecycle.
WOXProject::WOXProject(QObject *parent)
    : QObject(parent),
      m_transactions(std::make_unique<WOXProjectTransactions>(*this)),
      m_ids(std::make_unique<WOXProjectIds>(*this)),
      m_meta(std::make_unique<WOXProjectMeta>(*this)),
      m_models(std::make_unique<WOXProjectModels>(*this)),
      m_records(std::make_unique<WOXProjectRecords>(*this)),
      m_images(std::make_unique<WOXProjectImages>(*this)),
      m_compaction(std::make_unique<WOXProjectCompaction>(*this))
{
}

// Neither closes the project nor removes a file: an open project's working copy stays for the
// next open.
WOXProject::~WOXProject() = default;

void WOXProject::markWritten(const QString &table, const QSqlRecord &row)
{
    if (m_defectStep && m_defectStep->owns(table, row))
        changes().markStepWork();
    else
        changes().mark();
}

// For writers that do not know the row's values: an open defect step then has only the table name
// and an empty record to judge by.
void WOXProject::markWritten(const QString &table)
{
    markWritten(table, QSqlRecord());
}

QWidget *WOXProject::mainWindow() const
{
    return m_windowHost ? m_windowHost->window() : nullptr;
}

ovx::UserPort &WOXProject::userPort() const
{
    if (m_userPort)
        return *m_userPort;
    // Set anew at each call, because the host may have been set or replaced since the last one.
    m_windowPort.setWindow(mainWindow());
    return m_windowPort;
}

bool WOXProject::openConnection(const QString &path)
{
    // A connection left under this name is closed first, so that the parts hear of its end through
    // closeConnection.
    if (QSqlDatabase::contains(ConnectionName))
        closeConnection();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
    db.setDatabaseName(path);
    if (!db.open())
        return false;
    // SQLite then keeps its file locks from the first access until the connection closes, instead
    // of releasing them after each transaction.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    return true;
}

void WOXProject::closeConnection()
{
    {
        // The inner block ends the life of this handle before removeDatabase, which otherwise
        // warns that the connection is still in use. The false keeps database() from opening a
        // closed connection just to close it.
        QSqlDatabase db = QSqlDatabase::database(ConnectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(ConnectionName);
    m_transactions->connectionClosed();
}

// Without a meta model or a matching row m_fileVersion stays as it was; if several rows match, the
// last one wins.
void WOXProject::readFileVersion()
{
    WOXSqlTableModel *metaModel = m_models->metaModel();
    if (!metaModel)
        return;
    // rowCount may cover only the rows fetched so far, so the rest is fetched before the search.
    fetchAllRows(metaModel);
    for (int row = 0; row < metaModel->rowCount(); ++row)
        if (metaModel->fieldData(row, KeyField).toString() == FileVersionKey)
            m_fileVersion = metaModel->fieldData(row, ValueField).toString();
}

// The models are gone, and with them the deletions pending in them.
void WOXProject::deleteTableModels()
{
    m_models->deleteTableModels();
    m_records->forgetDeletedCompanies();
}

// Shown only when the stored language is German and the user has not switched the notice off. It
// informs and does not block: the answer is used for its check box alone.
void WOXProject::showDataProtectionNotice()
{
    QSettings settings;
    if (!ovx::isGerman(ovx::storedLanguageCode(settings, WoxKeys::Language)))
        return;
    if (settings.value(WoxKeys::DontShowDataProtectionMsg, false).toBool())
        return;
    ovx::Message request;
    request.icon = ovx::BoxIcon::Information;
    request.window = mainWindow();
    request.title = QStringLiteral("Erfassung personenbezogener Daten");
    const QString link = QStringLiteral("https://www.tarvelo.example/einwilligung");
    request.richText = true;
    // The single arg(link) replaces both %1, the target of the link and its visible text.
    request.text = QStringLiteral(
                       "<p>Wenn Sie hier personenbezogene Daten (gem. Art. 4 DSGVO) erfassen und Berichte mit diesen "
                       "Daten veröffentlichen, oder per Dropbox synchronisieren, müssen die betroffenen Personen sich "
                       "zuvor damit einverstanden erklärt haben.</p>"
                       "<p>Muster-Einwilligungserklärung: <a href=\"%1\"><span style=\"text-decoration: underline; "
                       "color:#0000ff;\">%1</span></a></p>"
                       "<p>Ein Personenbezug der Daten kann auch vermieden werden: durch Eingabe der Daten in "
                       "generalisierter Form, z.B.: \"Architekt\", \"Bauherr\", \"Mitarbeiter Firma Müller: M.K.\"</p>")
                       .arg(link);
    request.checkBoxText = QStringLiteral("Diese Meldung nicht mehr anzeigen");
    if (userPort().ask(request).checkBoxChecked)
        settings.setValue(WoxKeys::DontShowDataProtectionMsg, true);
}
