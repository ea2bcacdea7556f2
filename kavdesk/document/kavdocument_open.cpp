// What the diary adds to opening (OvxDocumentLifecycle holds the sequence): the sample test,
// the names and texts of a diary, and once the working copy holds its lock the table check,
// the schema upgrade, the loose documents, the models and the data repairs.
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kavtempfiles.h"
#include "kaveditmarks.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
#include "kavdocumentimages.h"
#include "kavattacheddocuments.h"

#include "kavconstants.h"
#include "kavdocumentshell.h"
#include "ovxdocfiles.h"
#include "ovxdocstore.h"
#include "ovxworkingcopy.h"
#include "durablefile.h"
#include "kavdocumentsdb.h"
#include "ovxhelpers.h"
#include "userport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace {
const QString SampleTestConnection = QStringLiteral("DEMOTEST");
const QString FormatVersion = QStringLiteral("0.4");
constexpr int SampleMark = 42;
} // namespace

void KAVDocument::setWritableCheck(WritableCheck check)
{
    OvxDocumentLifecycle::setWritableCheck(std::move(check));
}

bool KAVDocument::isWritable(const QString &path)
{
    return OvxDocumentLifecycle::isWritable(path);
}

bool KAVDocument::open(const QString &filePath, bool &reportFailure)
{
    if (m_lifecycle.isValid()) {
        reportFailure = true;
        return false;
    }
    upgrade().clearStructureExtended();
    // The version of the diary opened before must not steer the repairs of this one.
    meta().setFileVersionText(QString());
    m_purgePending = false;
    tempFiles().forgetHanded();
    marks().clear();
    return m_lifecycle.open(filePath, reportFailure);
}

void KAVDocument::markOpened(const QString &filePath, const QString &workingCopyPath)
{
    m_lifecycle.markOpened(filePath, workingCopyPath);
}

bool KAVDocument::openMainConnection()
{
    return m_lifecycle.reopen(true);
}

QString KAVDocument::extension() const
{
    return QStringLiteral("qk2");
}

QString KAVDocument::formatVersion() const
{
    return FormatVersion;
}

QString KAVDocument::lockFilePath(const QString &path) const
{
    return OvxDocFiles::lockFilePath(path);
}

QString KAVDocument::backupsKey() const
{
    return KavKeys::NumberOfBackups;
}

QString KAVDocument::companionPath(const QString &path) const
{
    return KAVAttachedDocuments::documentsPath(path);
}

// A diary has its project row; a database without the meta table, or a defect project of
// Velmora, is none.
bool KAVDocument::isOwnKind(const QStringList &tables) const
{
    return tables.contains(QStringLiteral("meta")) && !tables.contains(QStringLiteral("wox"));
}

QString KAVDocument::text(Text which) const
{
    switch (which) {
    case Text::Recovered:
        return tr("Die letzte Bearbeitung der Ostrand-Datei wurde nicht ordnungsgemäß abgeschlossen.\nDer letzte "
                  "Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand behalten wollen.");
    case Text::NotOwnKind:
        return tr("Die Datei\n%1\nist kein Ostrand-Bautagebuch und kann nicht geöffnet werden.");
    case Text::Damaged:
        return tr("Die interne Struktur der Datenbank ist beschädigt.\nWenn Sie mit dieser Datenbank "
                  "weiterarbeiten, drohen Datenverluste!\n");
    case Text::NoBackup:
        return tr("Es existieren keine Backup-Dateien. ") +
               tr("Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.\nAnsonsten "
                  "öffnen Sie die beschädigte Datei, kopieren die Stammdaten in eine neue Datei und arbeiten mit "
                  "dieser Datei weiter.");
    case Text::BackupsDamaged:
        return tr("Die Backup-Dateien sind ebenfalls beschädigt. ") +
               tr("Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.\nAnsonsten "
                  "öffnen Sie die beschädigte Datei, kopieren die Stammdaten in eine neue Datei und arbeiten mit "
                  "dieser Datei weiter.");
    case Text::ReservedTarget:
        return tr("Die Datei\n%1\ngehört zur Bearbeitung eines Bautagebuchs und kann nicht als Ziel zum Speichern "
                  "gewählt werden.");
    case Text::ForeignWorkKept:
        return tr("Die nicht abgeschlossene Bearbeitung des Bautagebuchs von\nUser: %1\nComputer: %2\nwurde "
                  "unter\n%3\ngesichert. Die Datei wird im zuletzt gespeicherten Stand geöffnet.");
    }
    return QString();
}

bool KAVDocument::openConnection(const QString &path)
{
    return openDocumentConnection(path);
}

QSqlDatabase KAVDocument::connection() const
{
    return m_connection;
}

void KAVDocument::closeConnection()
{
    m_connection = QSqlDatabase();
    if (QSqlDatabase::contains(ConnectionName))
        closeDocumentConnection();
    transactions().connectionClosed();
}

bool KAVDocument::readSampleMark(const QString &path, bool *sample)
{
    *sample = false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), SampleTestConnection);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    const bool opened = db.open();
    if (!opened) {
        restoreCursor();
        ovx::WithoutWindow port(userPort());
        ovx::warning(port, tr("Datenbankfehler"), db.lastError().text());
    } else {
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :key"));
        query.bindValue(QStringLiteral(":key"), QStringLiteral("isdp"));
        if (query.exec() && query.next()) {
            bool ok = false;
            *sample = query.value(0).toInt(&ok) == SampleMark && ok;
        }
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(SampleTestConnection);
    return opened;
}

QString KAVDocument::privateCopyName()
{
    return tempFiles().createKept(QStringLiteral("qk2"));
}

void KAVDocument::fileMissing(const QString &path)
{
    if (m_shell)
        m_shell->removeRecentFile(path);
}

void KAVDocument::discardLostRun(const QString &path)
{
    attachments().resetDocumentsStatus(path);
}

// The attached documents the lost run added or removed belong to its work about to be kept under
// aside: a copy of the documents file goes under the kept copy's documents name, complete on the
// disk, as a save of that copy would leave it (added rows saved, removed rows gone). The diary's
// own file returns to its saved state once the copy is kept (discardLostRun). A name taken
// meanwhile is left as it is.
void KAVDocument::keepLostRunAside(const QString &path, const QString &aside)
{
    const QString documents = companionPath(path);
    const QFileInfo info(documents);
    if (info.isFile() && !info.isSymLink()) {
        const QString target = companionPath(aside);
        QString errorText;
        // A temporary file of the diary's documents, which the next open removes when a kill
        // leaves it.
        const QString fresh = ovx::createFileBeside(documents, &errorText);
        bool kept = !fresh.isEmpty() && OvxWorkingCopy::copyDocument(documents, fresh, false, &errorText) &&
                    KavDocuments::purge(fresh, userPort()) == 0 && ovx::syncFile(fresh);
        if (kept)
            OvxDocumentLifecycle::passStep("documents copied");
        if (kept && !ovx::renameNoReplace(fresh, target)) {
            kept = false;
            errorText = QFileInfo::exists(target) || QFileInfo(target).isSymLink()
                            ? tr("Unter diesem Namen steht bereits eine Datei.")
                            : QString();
        }
        if (!fresh.isEmpty()) {
            if (!kept)
                QFile::remove(fresh);
            OvxDocFiles::removeSideFiles(fresh);
        }
        if (!kept) {
            restoreCursor();
            ovx::warning(userPort(), tr("Dateifehler"),
                         tr("Die angehängten Dokumente der nicht abgeschlossenen Bearbeitung konnten nicht "
                            "unter\n%1\ngesichert werden.")
                                 .arg(QDir::toNativeSeparators(target)) +
                             (errorText.isEmpty() ? QString() : QLatin1Char('\n') + errorText));
        }
    }
}

bool KAVDocument::setUp(const QString &filePath, bool recovered)
{
    const QHash<QString, QHash<QString, QString>> schemas = upgrade().tableSchemas();
    for (const char *table : {"kav", "entry_photo", "entry_scheduleddelivery"}) {
        if (!schemas.contains(QString::fromLatin1(table))) {
            restoreCursor();
            ovx::WithoutWindow port(userPort());
            ovx::warning(port, tr("Datenbankfehler"), tr("Tabelle %1 fehlt").arg(QString::fromLatin1(table)));
            return false;
        }
    }
    bool moved = false;
    // Both turn the wait cursor off and tell the user themselves.
    if (!upgrade().upgradeSchema(filePath, schemas) || !attachments().moveLooseDocuments(filePath, moved))
        return false;

    models().setupMasterModels();
    markOpened(filePath, m_lifecycle.workingCopy());
    if (!images().createImageFolder()) {
        restoreCursor();
        ovx::warning(userPort(), tr("Dateifehler"),
                     tr("Der Ordner für die Bilddateien des Dokuments konnte nicht angelegt werden.\nBilder können "
                        "nicht als Dateien bereitgestellt werden."));
        setWaitCursor();
    }
    meta().fileVersion();
    // Recovered work is unsaved work: closing asks to save it.
    changes().set(moved || recovered);
    attachments().setDocumentsChanged(false);
    // A failed repair is rolled back and reported; the diary is usable without it.
    upgrade().repairData();
    return true;
}

void KAVDocument::announceOpened(bool recovered)
{
    if (upgrade().olderVersionNoticeDue())
        ovx::warning(userPort(), tr("Datei-Warnung"),
                     tr("Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nWenn Sie "
                        "das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.\nSie können das "
                        "Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.\n"));
    emit documentOpened(this);
    // Recovered work is unsaved work, whatever the listeners did with the flag.
    if (recovered)
        changes().mark();
}

void KAVDocument::tearDown(bool announce)
{
    if (announce)
        emit documentClosed(this);
    models().releaseModels();
}

void KAVDocument::announceReopened()
{
    models().setupMasterModels();
    emit documentOpened(this);
}
