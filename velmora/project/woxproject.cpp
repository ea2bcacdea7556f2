// The project object: construction, the connection, nested transactions, the id generator and
// the meta values.
#include "woxproject.h"

#include "windowport.h"
#include "ovxdocstore.h"
#include "ovxidgenerator.h"
#include "ovxlanguagecode.h"
#include "ovxwindowstate.h"
#include "woxkeys.h"
#include "woxsqltablemodel.h"

#include <QColor>
#include <QLocale>
#include <QSettings>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

const QString WOXProject::ConnectionName = QStringLiteral("WOXPROJECT");
const QString WOXProject::FileVersion = QStringLiteral("0.1");

namespace {
const QString IdField = QStringLiteral("id");
const QString KeyField = QStringLiteral("key");
const QString ValueField = QStringLiteral("value");
const QString FileVersionKey = QStringLiteral("fileversion");
const QString ImportModeKey = QStringLiteral("automaticImportMode");

bool execStatement(QSqlDatabase db, const QString &statement, QSqlError *error = nullptr)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    qDebug("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    if (error)
        *error = query.lastError();
    return false;
}
} // namespace

QSqlDatabase projectDatabase()
{
    if (!QSqlDatabase::contains(WOXProject::ConnectionName))
        return QSqlDatabase();
    return QSqlDatabase::database(WOXProject::ConnectionName, false);
}

WOXProject::WOXProject(QObject *parent) : QObject(parent)
{
    QSettings settings;
    m_standardMarkerType = settings.value(WoxKeys::StandardMarkerType, 1).toInt();
    m_standardMarkerColor = settings.value(WoxKeys::StandardMarkerColor, QColor(Qt::yellow).name()).toString();
}

// Neither closes the project nor removes a file: an open project's working copy stays for the
// next open.
WOXProject::~WOXProject() = default;

QWidget *WOXProject::mainWindow() const
{
    return ovxMainWindow();
}

ovx::UserPort &WOXProject::userPort() const
{
    if (m_userPort)
        return *m_userPort;
    m_windowPort.setWindow(mainWindow());
    return m_windowPort;
}

bool WOXProject::openConnection(const QString &path)
{
    if (QSqlDatabase::contains(ConnectionName))
        closeConnection();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
    db.setDatabaseName(path);
    if (!db.open())
        return false;
    QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    return true;
}

void WOXProject::closeConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(ConnectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(ConnectionName);
    m_transactionDepth = 0;
    m_rollbackPending = false;
}

bool WOXProject::beginTransaction()
{
    bool ok = true;
    if (m_transactionDepth == 0)
        ok = execStatement(projectDatabase(), QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
    ++m_transactionDepth;
    return ok;
}

bool WOXProject::endTransaction()
{
    if (m_transactionDepth <= 0) {
        qDebug("WOXProject::endTransaction without beginTransaction");
        return false;
    }
    if (--m_transactionDepth > 0)
        return true;
    if (m_rollbackPending) {
        m_rollbackPending = false;
        execStatement(projectDatabase(), QStringLiteral("ROLLBACK TRANSACTION"));
        return false;
    }
    QSqlError error;
    if (execStatement(projectDatabase(), QStringLiteral("COMMIT TRANSACTION"), &error))
        return true;
    // Nothing of a transaction that could not be committed stays half written.
    execStatement(projectDatabase(), QStringLiteral("ROLLBACK TRANSACTION"));
    ovx::critical(mainWindow(), tr("Datenbankfehler"), error.text());
    return false;
}

bool WOXProject::rollbackTransaction()
{
    if (m_transactionDepth <= 0) {
        qDebug("WOXProject::rollbackTransaction without beginTransaction");
        return false;
    }
    if (--m_transactionDepth > 0) {
        m_rollbackPending = true;
        return true;
    }
    m_rollbackPending = false;
    return execStatement(projectDatabase(), QStringLiteral("ROLLBACK TRANSACTION"));
}

void WOXProject::sqlTableIdGenerator(int /*row*/, QSqlRecord &record)
{
    auto *model = qobject_cast<WOXSqlTableModel *>(sender());
    if (!model)
        return;
    const QVariant current = record.value(IdField);
    if (!current.isNull() && current.toInt() != 0)
        return;
    const QString table = model->tableName();
    int id = 0;
    if (beginTransaction()) {
        id = OvxIdGenerator::nextId(projectDatabase(), table);
        if (id <= 0 || !OvxIdGenerator::storeCounter(projectDatabase(), table, id)) {
            id = 0;
            rollbackTransaction();
        } else if (!endTransaction()) {
            id = 0;
        }
    } else {
        rollbackTransaction();
    }
    // Without a drawn id the field stays empty and the model refuses the row.
    if (id > 0) {
        record.setGenerated(IdField, true);
        record.setValue(IdField, id);
    }
}

bool WOXProject::setIdCounter(int counter, const QString &table)
{
    if (!beginTransaction()) {
        rollbackTransaction();
        return false;
    }
    if (!OvxIdGenerator::storeCounter(projectDatabase(), table, counter)) {
        rollbackTransaction();
        return false;
    }
    return endTransaction();
}

QString WOXProject::checkIntegrity(QSqlDatabase db)
{
    return OvxDocStore::integrityCheck(db);
}

bool WOXProject::isNewerVersion(const QString &version)
{
    return OvxDocumentLifecycle::isNewerVersion(version, FileVersion);
}

void WOXProject::readFileVersion()
{
    if (!m_metaModel)
        return;
    fetchAllRows(m_metaModel);
    for (int row = 0; row < m_metaModel->rowCount(); ++row)
        if (m_metaModel->fieldData(row, KeyField).toString() == FileVersionKey)
            m_fileVersion = m_metaModel->fieldData(row, ValueField).toString();
}

void WOXProject::setFileVersion(const QString &version)
{
    if (!m_metaModel)
        return;
    fetchAllRows(m_metaModel);
    for (int row = 0; row < m_metaModel->rowCount(); ++row)
        if (m_metaModel->fieldData(row, KeyField).toString() == FileVersionKey)
            m_metaModel->setFieldData(row, ValueField, version);
    m_metaModel->submitChanges(false);
}

int WOXProject::automaticImportMode()
{
    if (!m_metaModel)
        return -1;
    fetchAllRows(m_metaModel);
    for (int row = 0; row < m_metaModel->rowCount(); ++row)
        if (m_metaModel->fieldData(row, KeyField).toString() == ImportModeKey)
            return m_metaModel->fieldData(row, ValueField).toInt();
    return -1;
}

void WOXProject::setAutomaticImportMode(int mode)
{
    if (!m_metaModel)
        return;
    fetchAllRows(m_metaModel);
    for (int row = 0; row < m_metaModel->rowCount(); ++row) {
        if (m_metaModel->fieldData(row, KeyField).toString() == ImportModeKey) {
            m_metaModel->setFieldData(row, ValueField, QString::number(mode));
            m_metaModel->submitChanges(false);
            return;
        }
    }
    m_metaModel->appendRecord({{KeyField, ImportModeKey}, {ValueField, QString::number(mode)}});
    m_metaModel->submitChanges(false);
}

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
    if (ovx::UserPort::instance()->ask(request).checkBoxChecked)
        settings.setValue(WoxKeys::DontShowDataProtectionMsg, true);
}
