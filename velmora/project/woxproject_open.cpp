// What the project adds to opening (OvxDocumentLifecycle holds the sequence): the names and
// texts of a project file, and once the working copy holds its lock the table check, the
// models, what a damaged file opened anyway could not give them, and the automatic import from
// the linked diary.
#include "woxproject.h"

#include "ovxdocstore.h"
#include "ovxhelpers.h"
#include "userport.h"
#include "woxkeys.h"
#include "woxprojectmeta.h"
#include "woxprojectmodels.h"
#include "woxpagesurvey.h"
#include "woxwindowhost.h"
#include "woxsqltablemodel.h"

#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>

// Passes the call and its error flag straight to the lifecycle. The project's own share of opening
// is in setUp(), unreadableContents() and announceOpened() below.
bool WOXProject::openProject(const QString &path, bool &reportError)
{
    return m_lifecycle.open(path, reportError);
}

void WOXProject::reopenWorkingCopy()
{
    m_lifecycle.reopen(true);
}

QString WOXProject::fileExtension()
{
    return QStringLiteral("fxp");
}

QString WOXProject::extension() const
{
    return fileExtension();
}

QString WOXProject::formatVersion() const
{
    return FileVersion;
}

QString WOXProject::lockFilePath(const QString &path) const
{
    return lockFilePathOf(path);
}

QString WOXProject::backupsKey() const
{
    return WoxKeys::NumberOfBackups;
}

// A project has its project row; a database without the meta table, or a diary of the diary
// program, is none.
bool WOXProject::isOwnKind(const QStringList &tables) const
{
    // Both conditions must hold: a database with meta and kav together is refused just like one
    // that has neither.
    return tables.contains(QStringLiteral("meta")) && !tables.contains(QStringLiteral("kav"));
}

// The placeholders are left unfilled here: %1 in NotOwnKind and ReservedTarget, %1 to %3 in
// ForeignWorkKept. A changed or translated text must keep the same ones, because the caller fills
// them in.
QString WOXProject::text(Text which) const
{
    switch (which) {
    case Text::Recovered:
        return tr("Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß abgeschlossen.\nDer letzte "
                  "Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand behalten wollen.");
    case Text::NotOwnKind:
        return tr("Die Datei\n%1\nist kein Fendrix-Projekt und kann nicht geöffnet werden.");
    case Text::Damaged:
        return tr("Die interne Struktur der Mängel-Datenbank ist beschädigt.\nWenn Sie mit dieser Datenbank "
                  "weiterarbeiten, drohen Datenverluste!\n");
    case Text::NoBackup:
        return tr("Es existieren keine Backup-Dateien. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen "
                  "Sie diese wieder her.\n");
    case Text::BackupsDamaged:
        return tr("Die Backup-Dateien sind ebenfalls beschädigt. Wenn sie über Sicherungskopien dieser Datei "
                  "verfügen, stellen Sie diese wieder her.\n");
    case Text::ReservedTarget:
        return tr("Die Datei\n%1\ngehört zur Bearbeitung eines Fendrix-Projekts und kann nicht als Ziel zum "
                  "Speichern gewählt werden.");
    case Text::ForeignWorkKept:
        return tr("Die nicht abgeschlossene Bearbeitung der Mängel-Datei von\nUser: %1\nComputer: %2\nwurde "
                  "unter\n%3\ngesichert. Die Datei wird im zuletzt gespeicherten Stand geöffnet.");
    }
    // The switch has no default label, so a compiler can warn when a new Text value gets no case.
    // This return covers a value outside the enumeration.
    return QString();
}

QSqlDatabase WOXProject::connection() const
{
    // Asking first avoids the warning Qt prints when database() is called with an unknown
    // connection name. The caller gets an invalid QSqlDatabase instead.
    if (!QSqlDatabase::contains(ConnectionName))
        return QSqlDatabase();
    // With false, a closed connection is returned closed. By default Qt would open it, so a mere
    // look at the connection would open the database again.
    return QSqlDatabase::database(ConnectionName, false);
}

void WOXProject::fileMissing(const QString &path)
{
    if (m_windowHost)
        m_windowHost->removeRecentFile(path);
}

// False means the file is refused. The table check comes before createTableModels(), so a refused
// file leaves no models that were made here.
bool WOXProject::setUp(const QString &path, bool recovered)
{
    if (!m_models->readTableDefinitions().contains(QStringLiteral("wox"))) {
        // The cursor is restored before the box appears, so the user does not answer it under a
        // wait cursor.
        restoreCursor();
        ovx::WithoutWindow alone(userPort());
        ovx::warning(alone, tr("Datenbankfehler"), tr("Tabelle WOX fehlt"));
        return false;
    }
    m_models->createTableModels();
    m_lifecycle.markOpened(path, m_lifecycle.workingCopy());
    readFileVersion();
    // Recovered work is unsaved work: closing asks to save it.
    changes().set(recovered);
    return true;
}

// Compares, table by table, the rows a survey of the file's pages finds with the rows the models
// loaded, and words the difference for the user. The text is empty when nothing is lacking and
// also when the survey fails. The models must exist by then, since a table without one counts as
// fully read up to what the survey reached.
QString WOXProject::unreadableContents()
{
    // The tables and the highest ids handed out, as far as SQLite still reads them.
    QHash<QString, int> roots;
    QHash<QString, qint64> highestIds;
    QHash<QString, int> columnCounts;
    {
        // The query lives in its own block, so it is destroyed and holds no open statement when
        // the survey reads the working copy's file.
        QSqlQuery query(connection());
        if (query.exec(QStringLiteral("SELECT name, rootpage FROM sqlite_master WHERE type = 'table'")))
            while (query.next())
                roots.insert(query.value(0).toString(), query.value(1).toInt());
        for (auto it = roots.constBegin(); it != roots.constEnd(); ++it) {
            // A table whose columns can't be read gives an empty record. It gets no entry at all
            // rather than a count of 0.
            const int columns = connection().record(it.key()).count();
            if (columns > 0)
                columnCounts.insert(it.key(), columns);
        }
        // Either table may be absent or unreadable in a damaged file. A failed SELECT is skipped
        // and the other source still counts.
        for (const QString &sql : {QStringLiteral("SELECT id_table, id_counter FROM id_generator"),
                                   QStringLiteral("SELECT name, seq FROM sqlite_sequence")}) {
            if (!query.exec(sql))
                continue;
            while (query.next()) {
                qint64 &highest = highestIds[query.value(0).toString()];
                // A table named in both sources keeps the larger number: id_counter 40 and seq 37
                // give 40. A name seen for the first time starts at 0.
                highest = qMax(highest, query.value(1).toLongLong());
            }
        }
    }
    WOXPageSurvey survey;
    if (!survey.survey(m_lifecycle.workingCopy(), roots, highestIds, columnCounts))
        return QString();

    // What the lists lack: the rows the file holds less those the models could read.
    struct Lack {
        qint64 rows = 0;
        bool unknown = false;
        void add(const WOXPageSurvey::Table &table, qint64 read)
        {
            // Rows reached plus rows lost, less rows read: 90 reached, 10 lost and 95 read leave 5
            // lacking. With 102 read the result is held at 0, so a surplus in one table can't hide
            // a lack in another.
            rows += qMax<qint64>(0, table.reached + table.lost - read);
            unknown = unknown || table.lostUnknown;
        }
        // The larger of two tables that hold the same things (a photo row and its picture).
        void addLarger(const Lack &other)
        {
            // Taking the maximum avoids counting one photo twice: 3 lacking photo_info rows and 5
            // lacking image rows make 5 photos, not 8.
            rows = qMax(rows, other.rows);
            unknown = unknown || other.unknown;
        }
    };
    const auto readBy = [&survey](const QString &table, WOXSqlTableModel *model) {
        Lack lack;
        // All rows are fetched first, because rowCount() covers only what the model has loaded so
        // far and the rest would be reported as lacking.
        if (model)
            fetchAllRows(model);
        // Without a model the reached rows count as read, so only the lost ones remain: 50 reached
        // and 2 lost give 2.
        lack.add(survey.table(table), model ? model->rowCount() : survey.table(table).reached);
        return lack;
    };
    Lack defects = readBy(QStringLiteral("defect"), m_models->defectModel());
    Lack plans = readBy(QStringLiteral("plan_info"), m_models->planInfoModel());
    plans.addLarger(readBy(QStringLiteral("plan"), nullptr));
    Lack photos = readBy(QStringLiteral("photo_info"), m_models->photoInfoModel());
    photos.addLarger(readBy(QStringLiteral("image"), nullptr));
    Lack others;
    for (const auto &other : {qMakePair(QStringLiteral("company"), m_models->companyModel()),
                              qMakePair(QStringLiteral("status"), m_models->statusModel()),
                              qMakePair(QStringLiteral("marker"), m_models->markerModel()),
                              qMakePair(QStringLiteral("marker_text"), m_models->markerTextModel())}) {
        const Lack lack = readBy(other.first, other.second);
        // These tables hold different things, so their lacks are added up: 2 status rows and 3
        // markers make 5.
        others.rows += lack.rows;
        others.unknown = others.unknown || lack.unknown;
    }

    // An unknown loss turns the number into a lower bound: 4 rows read "mindestens 4", and 0 rows
    // read "unbekannte Anzahl" so that no false zero is shown.
    const auto number = [](const Lack &lack) {
        if (!lack.unknown)
            return QString::number(lack.rows);
        return lack.rows > 0 ? tr("mindestens %1").arg(lack.rows) : tr("unbekannte Anzahl");
    };
    QStringList lines;
    const QList<QPair<QString, Lack>> kinds{{tr("Mängel"), defects},
                                            {tr("Pläne"), plans},
                                            {tr("Fotos"), photos},
                                            {tr("Firmen, Status und Marker"), others}};
    for (const auto &kind : kinds)
        if (kind.second.rows > 0 || kind.second.unknown)
            lines << QStringLiteral("- %1: %2").arg(kind.first, number(kind.second));
    if (lines.isEmpty())
        return QString();
    return tr("Aus der beschädigten Datei konnten nicht gelesen werden:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))
           + QLatin1Char('\n') + tr("Die Listen zeigen nur, was gelesen werden konnte.");
}

void WOXProject::announceOpened(bool recovered)
{
    emit projectOpened();
    // Recovered work is unsaved work, whatever the listeners did with the flag.
    if (recovered)
        changes().mark();
    if (m_windowHost) {
        m_windowHost->updateProjectLabel();
        m_windowHost->updateAutomaticImportActions();
    }
    // The setting is read after projectOpened has gone out, and without a window host no import
    // runs. The flag passed on is true for NewRecords and false for every other setting except
    // Off.
    const WOXAutomaticImport automatic = m_meta->automaticImport();
    if (automatic != WOXAutomaticImport::Off && m_windowHost)
        m_windowHost->runAutomaticImport(automatic == WOXAutomaticImport::NewRecords);
    restoreCursor();
}

void WOXProject::tearDown(bool announce)
{
    // The signal goes out while the models still exist, so listeners can let go of them before
    // they are deleted.
    if (announce)
        emit projectClosed();
    deleteTableModels();
}

QString WOXProject::findNewestIntactBackup(const QString &path, int &backupCount)
{
    const int configured = OvxDocumentLifecycle::configuredBackups(WoxKeys::NumberOfBackups, 8);
    return OvxDocumentLifecycle::findNewestIntactBackup(path, configured, &backupCount);
}

ovx::RestoreResult WOXProject::restoreBackup(const QString &path, const QString &backup, QString &movedAsideTo,
                                             QString &errorText)
{
    const ovx::RestoreResult result = OvxDocumentLifecycle::restoreBackup(path, backup, movedAsideTo, errorText);
    // After any other result the path is emptied, so a caller finds a moved-aside file named only
    // when the restore succeeded.
    if (result != ovx::RestoreResult::Restored)
        movedAsideTo.clear();
    return result;
}
