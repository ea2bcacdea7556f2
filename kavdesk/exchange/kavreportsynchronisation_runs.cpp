// The import runs: one exchange file (checks, master data, reports), all waiting files of a
// folder with one result report, and one chosen file with its save offer. An imported file is
// deleted only once the diary that holds its reports was saved, and only when every report of
// it came in.
#include "kavreportsynchronisation.h"

#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumentmeta.h"
#include "kavexchangefilecheck.h"
#include "kavexchangehost.h"
#include "ovxhelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace {
// The folder run shows its progress and result under the first icon, the import of one chosen file
// under the second.
const QString AutoIcon = QStringLiteral(":/KAVMainWindow/Resources/3 Synch/01-synchronisieren-auto.ico");
const QString ManualIcon = QStringLiteral(":/KAVMainWindow/Resources/3 Synch/02-synchronisieren-manuell.ico");

// The number of reports of an exchange file; 0 when it cannot be read.
int reportCount(const QString &path)
{
    // Counting uses a connection name of its own, so it does not touch ExchangeConnection, on
    // which the import itself works.
    const QString connection = QStringLiteral("REPORT_EXCHANGE_DB");
    int count = 0;
    QString error;
    // The query lives only inside this block, so it is gone before the connection is closed below.
    // An open or a query that fails leaves the count at 0, which affects the progress range but
    // does not stop the later import.
    if (KAVReportSynchronisation::openExchangeFile(connection, path, &error)) {
        QSqlQuery query(QSqlDatabase::database(connection, false));
        if (query.exec(QStringLiteral("SELECT COUNT(*) as cnt FROM entry")) && query.next())
            count = query.value(0).toInt();
    }
    KAVReportSynchronisation::closeExchangeFile(connection);
    return count;
}

// The file lies in the system's temporary folder or in a folder inside it (an attachment opened
// from mail); a folder of the user that merely has "tmp" in its path does not count.
bool inTemporaryFolder(const QString &filePath)
{
    // canonicalFilePath resolves links and gives an empty text for a path that does not exist.
    // Both sides go through it, so a temporary folder reached through a link still compares equal.
    const QString temp = QFileInfo(QDir::tempPath()).canonicalFilePath();
    const QString folder = QFileInfo(QFileInfo(filePath).absolutePath()).canonicalFilePath();
    // Two empty paths would compare equal, so both are tested first. The slash keeps a neighbour
    // out: with /tmp as the temporary folder, /tmp/mail counts and /tmpfiles does not.
    return !temp.isEmpty() && !folder.isEmpty()
           && (folder == temp || folder.startsWith(temp + QLatin1Char('/')));
}
} // namespace

// Imports one file on ExchangeConnection in a fixed order: open, check version, structure and
// database name, then master data, then reports. Each stage runs only while the outcome is still
// Ok. totalReports and reportsBefore are passed on to importReports, so that a file can continue
// the count of a folder run. The caller reads what became of the individual reports from
// m_results.
KAVReportSynchronisation::ImportOutcome KAVReportSynchronisation::importOneFile(const QString &filePath,
                                                                                int totalReports, int reportsBefore,
                                                                                int &reportsInFile,
                                                                                bool &masterDataChanged)
{
    reportsInFile = 0;
    QString openError;
    ImportOutcome outcome = ImportOutcome::Ok;
    if (!openExchangeFile(ExchangeConnection, filePath, &openError)) {
        outcome = ImportOutcome::OpenFailed;
    } else {
        // SQLite's check of every page runs beside the import, which keeps nothing of a damaged file.
        KAVExchangeFileCheck fileCheck(filePath);
        // Cleared for each file, because the flag is a member and would otherwise carry the damage
        // of an earlier file into this one.
        m_fileDamaged = false;
        QSqlDatabase db = QSqlDatabase::database(ExchangeConnection, false);
        const auto rejected = [this, &filePath]() {
            box(ovx::BoxIcon::Warning, tr("Synchronisationsfehler"),
                tr("Das Erstelldatum der Austauschdatei fehlt.\nDie Datei %1 kann nicht importiert werden, da sie keine "
                   "gültige Austauschdatei ist.\n")
                    .arg(filePath));
            return ImportOutcome::Rejected;
        };
        // The checks stop at the first that fails, so the later ones can rely on what the earlier
        // ones established. The name compared is that of the diary's own file without its folder.
        if (!checkFileVersion(db, filePath) || !checkStructure(db, filePath)
            || !checkDatabaseName(db, QFileInfo(document->filepath()).fileName(), filePath)) {
            outcome = ImportOutcome::Rejected;
        } else {
            // From here until it is set back to null below, the member points at a local object.
            // It is set only after the checks above passed, and no path between the two places
            // returns.
            m_fileCheck = &fileCheck;
            // Rows in either table are enough. A file without them skips the whole comparison of
            // creation times and goes straight to its reports.
            const bool carriesMasterData = countRows(db, QStringLiteral("SELECT Count(*) FROM kav")) > 0
                                           || countRows(db, QStringLiteral("SELECT Count(*) FROM company")) > 0;
            QDateTime creation;
            if (carriesMasterData) {
                // The creation time decides about the master data only. Invalid ends the import of
                // the file, Importable takes the master data over, and DiaryNewer leaves them out
                // but keeps the outcome Ok, so the reports still come in.
                switch (exchangeCreationTime(db, creation)) {
                case CreationCheck::Invalid:
                    outcome = rejected();
                    break;
                case CreationCheck::Importable: {
                    // Master data are written only after the page check has found the file intact.
                    // No box is shown here, since the test after the import reports the damage.
                    if (!fileIntact()) {
                        outcome = ImportOutcome::Rejected;
                        break;
                    }
                    const MasterDataImport result = importMasterData(db, filePath, masterDataChanged);
                    if (result == MasterDataImport::OtherProject)
                        box(ovx::BoxIcon::Warning, tr("Synchronisationsfehler"),
                            tr("Fehlerhafte Projektdaten in der Austauschdatei \n%1.\nDie Projektdaten konnten nicht "
                               "importiert werden.")
                                .arg(filePath));
                    // The creation time is stored as the diary's master data version only after a
                    // complete import. Any other result sets MasterDataFailed, which also keeps
                    // the reports of this file out.
                    if (result != MasterDataImport::Imported)
                        outcome = ImportOutcome::MasterDataFailed;
                    else
                        document->meta().setMasterDataImportVersion(creation);
                    break;
                }
                case CreationCheck::DiaryNewer:
                    box(ovx::BoxIcon::Information, tr("Stammdaten Synchronisation"),
                        tr("Die Stammdaten der Austauschdatei %1 werden nicht importiert, da bereits aktuellere "
                           "Stammdaten in das Ostrand importiert wurden.")
                            .arg(filePath));
                    break;
                }
            }
            // The time is still unset when the file carries no master data, or when the comparison
            // above did not fill it in. The reports need one, so it is read from the file here,
            // and a file without it is rejected.
            if (outcome == ImportOutcome::Ok && !creation.isValid() && !creationTimeOfFile(db, creation))
                outcome = rejected();
            // A true result from importReports means that the file was rejected. Reports that fail
            // one by one show up in m_results instead and leave the outcome Ok.
            if (outcome == ImportOutcome::Ok
                && importReports(db, filePath, totalReports, reportsBefore, &reportsInFile, creation))
                outcome = ImportOutcome::Rejected;
            // Asked again after the import, because the check runs beside it and may find a bad
            // page only then. Damage overrides whatever outcome was reached before.
            const bool damaged = !fileIntact();
            // Must happen before fileCheck goes out of scope at the end of this block, or the
            // member would point at a destroyed object.
            m_fileCheck = nullptr;
            if (damaged) {
                outcome = ImportOutcome::Rejected;
                box(ovx::BoxIcon::Warning, tr("Synchronisationsfehler"),
                    tr("Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.").arg(filePath));
            }
        }
    }
    if (outcome == ImportOutcome::OpenFailed)
        box(ovx::BoxIcon::Critical, tr("Datenbankfehler"), tr("Fehler beim Öffnen der Datei\n%1:\n%2").arg(filePath, openError));
    // Prepared statements belong to the connection, so they are dropped before it is closed. Both
    // calls also run after a failed open.
    m_exchangeQueries.clear();
    closeExchangeFile(ExchangeConnection);
    return outcome;
}

// Runs importOneFile over the files in the given order and gathers all results for a single
// message at the end. masterDataChanged is only ever raised to true here, so a value the caller
// already set survives. The paths of files that came in whole are left in m_importedFiles, and
// nothing is deleted here.
void KAVReportSynchronisation::importAllExchangeFiles(const QString &folder, const QStringList &fileNames,
                                                      bool &masterDataChanged)
{
    // Cleared before the test for an empty list, so that a run without files leaves no paths of an
    // earlier run to be deleted.
    m_importedFiles.clear();
    if (fileNames.isEmpty())
        return;
    const auto pathOf = [&folder](const QString &name) { return QDir::toNativeSeparators(folder + QLatin1Char('/') + name); };

    showProgress(tr("Cloud Synchronisation"), AutoIcon, tr("Cloud-Synchronisation läuft."), 0);
    setWaitCursor();
    // A first pass opens each file just to count its reports, so that the progress bar has its
    // full range before the import starts. Files with 3, 0 and 5 reports give a maximum of 8.
    QList<int> counts;
    int total = 0;
    for (const QString &name : fileNames) {
        counts.append(reportCount(pathOf(name)));
        total += counts.last();
    }
    setProgressMaximum(total);

    QStringList imported;
    QStringList failed;
    int handled = 0;
    bool stopped = false;
    bool anyMasterData = false;
    for (int i = 0; i < fileNames.size(); ++i) {
        const QString path = pathOf(fileNames.at(i));
        // After a stop or a cancel the remaining files are not opened. They are still listed as
        // not imported, and their counts still move the progress on.
        if (stopped || cancelRequested()) {
            failed << fileNames.at(i);
            handled += counts.at(i);
            continue;
        }
        int reportsInFile = 0;
        bool fileMasterData = false;
        // m_results grows over the whole run, so this index marks where the results of this file
        // begin. With 4 results before and 3 added, the loop below looks at 4, 5 and 6.
        const int resultsBefore = m_results.size();
        const ImportOutcome outcome = importOneFile(path, total, handled, reportsInFile, fileMasterData);
        if (fileMasterData) {
            masterDataChanged = true;
            anyMasterData = true;
        }
        // A file is whole when it ended Ok, nothing was cancelled and none of its reports had a
        // database error. Reports skipped for another reason, such as a closed one, do not count
        // against it.
        bool whole = outcome == ImportOutcome::Ok && !m_cancelled;
        for (int r = resultsBefore; r < m_results.size(); ++r)
            whole = whole && m_results.at(r).status != KAVReportSynchronisationResult::Status::DatabaseError;
        // Only a file that cannot be opened ends the run. After Rejected or MasterDataFailed the
        // next file is still tried.
        if (outcome == ImportOutcome::OpenFailed) {
            box(ovx::BoxIcon::Warning, tr("Synchronisationsfehler"),
                tr("Aufgrund von Fehlern beim Import der Austauschdatei \n%1.\nwurde die Synchronisation "
                   "abgebrochen.\nBitte wenden Sie sich an den Support.")
                    .arg(path));
            stopped = true;
        }
        if (whole) {
            imported << fileNames.at(i);
            m_importedFiles << path;
        } else {
            failed << fileNames.at(i);
        }
        // A file that did not end Ok may have handled only some of its reports, so its full count
        // is used instead. If the first of two files has 3 reports and is rejected, the second
        // starts at 3 and the bar still reaches its end.
        handled += outcome == ImportOutcome::Ok ? reportsInFile : counts.at(i);
    }
    hideProgress();
    restoreCursor();

    // The text is built in two parts, because setResultText keeps the lead in the box but may move
    // the list into the details.
    QString lead;
    if (m_cancelled)
        lead += tr("Der Import wurde abgebrochen. Der Baubericht, der gerade importiert wurde, und alle weiteren "
                   "wurden nicht importiert.\n\n");
    QString list;
    // File names appear only when at least one file failed. If all came in, the report groups
    // alone make up the message.
    if (!failed.isEmpty()) {
        lead += tr("Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.\n\n");
        if (!imported.isEmpty()) {
            list += tr("Folgende Austauschdateien wurden importiert:\n\n");
            for (const QString &name : qAsConst(imported))
                list += QStringLiteral("%1\n").arg(name);
            list += QLatin1Char('\n');
        }
        list += tr("\nFolgende Austauschdateien wurden nicht oder nur teilweise importiert:\n\n");
        for (const QString &name : qAsConst(failed))
            list += QStringLiteral("%1\n").arg(name);
        list += QStringLiteral("\n\n");
    }
    list += resultGroupsText();
    if (!lead.isEmpty() || !list.isEmpty()) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Information;
        request.title = tr("Ergebnis der Synchronisation");
        setResultText(request, lead, list, QString());
        request.windowIcon = AutoIcon;
        ask(request);
    }
    // Must be read before clearResults, as must resultGroupsText above, since both take their
    // content from m_results.
    bool reportsIn = false;
    for (const KAVReportSynchronisationResult &result : qAsConst(m_results))
        reportsIn = reportsIn || result.status == KAVReportSynchronisationResult::Status::Imported;
    clearResults();
    // What came in is in the working copy only: closing the diary asks to save it.
    if (reportsIn || anyMasterData)
        document->changes().mark();
    emit document->showUserIds(document);
}

// Imports one chosen file and offers to save the diary and to delete the file in the same box. The
// return value separates a file that was refused (Rejected) from an import that went wrong or was
// cancelled (Failed). masterDataChanged comes back false once it has been handed on to the save.
KAVReportSynchronisation::FileImportResult KAVReportSynchronisation::importExchangeFile(const QString &filePath, bool &masterDataChanged)
{
    m_importedFiles.clear();
    showProgress(tr("Import einer Austauschdatei"), ManualIcon, tr("Import der Austauschdatei läuft."), 0);
    setWaitCursor();
    const int total = reportCount(filePath);
    setProgressMaximum(total);
    int reportsInFile = 0;
    bool fileMasterData = false;
    const ImportOutcome outcome = importOneFile(filePath, total, 0, reportsInFile, fileMasterData);
    if (fileMasterData)
        masterDataChanged = true;
    if (outcome == ImportOutcome::OpenFailed)
        box(ovx::BoxIcon::Warning, tr("Synchronisationsfehler"),
            tr("Aufgrund von Fehlern beim Import der Austauschdatei \n%1.\nwurde die Synchronisation abgebrochen.\n"
               "Bitte wenden Sie sich an den Support.")
                .arg(filePath));
    hideProgress();
    restoreCursor();

    bool databaseErrors = false;
    bool reportsIn = false;
    for (const KAVReportSynchronisationResult &result : qAsConst(m_results)) {
        databaseErrors = databaseErrors || result.status == KAVReportSynchronisationResult::Status::DatabaseError;
        reportsIn = reportsIn || result.status == KAVReportSynchronisationResult::Status::Imported;
    }
    QString lead;
    if (m_cancelled)
        lead += tr("Der Import wurde abgebrochen. Der Baubericht, der gerade importiert wurde, und alle weiteren "
                   "wurden nicht importiert.\n\n");
    const QString list = resultGroupsText();
    bool saved = false;
    if (!lead.isEmpty() || !list.isEmpty()) {
        // A file in the temporary folder (an attachment opened from mail) is never offered for
        // deletion, nor a file whose reports did not all come in.
        const bool inTemp = inTemporaryFolder(filePath);
        // The four conditions together mean that nothing of the file is still needed. As in the
        // folder run, a report skipped for a reason other than a database error does not prevent
        // the offer.
        const bool deletable = !inTemp && outcome == ImportOutcome::Ok && !databaseErrors && !m_cancelled;
        ovx::Message request;
        request.icon = ovx::BoxIcon::Information;
        request.title = tr("Ergebnis der Synchronisation");
        // Saving is suggested only when something came in.
        const bool somethingIn = reportsIn || fileMasterData;
        setResultText(request, lead, list,
                      somethingIn ? tr("\nNach dem Import von Berichten sollte das Ostrand gespeichert werden.\n")
                                  : QString());
        request.windowIcon = ManualIcon;
        // The two buttons replace the standard ones only when there is something to save. Their
        // order matters: index 0 is saving now, which is both the default and the value tested
        // below.
        if (somethingIn) {
            request.buttons = ovx::BoxButton::None;
            request.customButtons = QStringList{tr("Jetzt speichern"), tr("Später speichern")};
            request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
            request.defaultCustomButton = 0;
        }
        if (deletable) {
            request.checkBoxText = tr("Importierte Austauschdatei %1 löschen").arg(QFileInfo(filePath).fileName());
            request.checkBoxChecked = true;
        }
        const ovx::Reply answer = ask(request);
        // The state of the check box counts only when the box was offered at all.
        const bool deleteWanted = deletable && answer.checkBoxChecked;
        // somethingIn is tested first, because without the custom buttons the index says nothing
        // about saving. Without a host nothing is saved, and the diary is marked as changed
        // further down.
        if (somethingIn && answer.customButton == 0 && m_host) {
            m_host->refreshEntryWidget();
            // The mark is set before saving, so that the save can see that master data changed.
            // The caller's flag is cleared below because the mark has taken over its role.
            if (masterDataChanged)
                document->marks().setMasterDataChanged(true);
            saved = m_host->saveDocument(false, true) == ovx::SaveResult::Saved;
            masterDataChanged = false;
        }
        if (deleteWanted) {
            // The file goes at once only after a confirmed save. Any other result of the save
            // counts as not saved and puts the path on the waiting list.
            if (saved)
                removeImportedFiles({filePath}, userPort());
            else
                // Deleted once the diary that holds its reports was saved.
                m_importedFiles << filePath;
        }
    }
    if (!saved && (reportsIn || fileMasterData))
        document->changes().mark();
    clearResults();
    emit document->showUserIds(document);
    // These cases are tested before Rejected, so a cancelled import reports Failed whatever its
    // outcome was. An import that merely skipped reports still counts as Imported.
    if (outcome == ImportOutcome::OpenFailed || outcome == ImportOutcome::MasterDataFailed || databaseErrors
        || m_cancelled)
        return FileImportResult::Failed;
    return outcome == ImportOutcome::Rejected ? FileImportResult::Rejected : FileImportResult::Imported;
}

void KAVReportSynchronisation::removeImportedFiles(const QStringList &paths, ovx::UserPort &port)
{
    for (const QString &path : paths) {
        // A file that is already gone counts as deleted. One that cannot be removed gets its own
        // message, and the loop goes on with the next.
        if (!QFile::exists(path) || QFile::remove(path))
            continue;
        ovx::Message request;
        request.icon = ovx::BoxIcon::Warning;
        request.title = tr("Dateifehler");
        request.text = tr("Die importierte Austauschdatei\n%1\nkonnte nicht gelöscht werden.\nBitte löschen Sie diese "
                          "Datei manuell.")
                           .arg(path);
        port.ask(request);
    }
}

void KAVReportSynchronisation::setResultText(ovx::Message &request, const QString &lead, const QString &list,
                                             const QString &tail) const
{
    // More lines than this would push the box's buttons off a small screen.
    const int linesInBox = 20;
    // Only the line breaks of the list are counted, not those of lead and tail. A list with 20 of
    // them is shown in full; with 21 the box shows one count per group and the whole list moves to
    // the details.
    if (list.count(QLatin1Char('\n')) <= linesInBox) {
        request.text = lead + list + tail;
        return;
    }
    request.text = lead + resultGroupsText(true) + tr("\nDie vollständige Liste steht in den Details.\n") + tail;
    request.detailedText = list.trimmed();
}

// Goes through m_results once per group, so the text follows the order of the table below and,
// within a group, the order of the import. With counts set, each group that has results becomes a
// single line, for example "Erfolgreich importierte Bauberichte: 3"; otherwise it is a heading
// with one line per report.
QString KAVReportSynchronisation::resultGroupsText(bool counts) const
{
    // QT_TR_NOOP only marks the texts for translation; tr translates them when they are used
    // below. A status without an entry here would not appear in the result at all.
    const struct {
        KAVReportSynchronisationResult::Status status;
        const char *heading;
        const char *count;
    } groups[] = {
        {KAVReportSynchronisationResult::Status::Imported,
         QT_TR_NOOP("Folgende Bauberichte wurden erfolgreich importiert:\n\n"),
         QT_TR_NOOP("Erfolgreich importierte Bauberichte: %1\n")},
        {KAVReportSynchronisationResult::Status::SkippedClosed,
         QT_TR_NOOP("Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:\n\n"),
         QT_TR_NOOP("Nicht importiert, da der Baubericht abgeschlossen ist: %1\n")},
        {KAVReportSynchronisationResult::Status::DatabaseError,
         QT_TR_NOOP("Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:\n\n"),
         QT_TR_NOOP("Aufgrund von Datenbankfehlern nicht importiert: %1\n")},
        {KAVReportSynchronisationResult::Status::SkippedAlreadyImported,
         QT_TR_NOOP("Folgende Bauberichte wurden nicht importiert, da sie bereits importiert wurden:\n\n"),
         QT_TR_NOOP("Nicht importiert, da bereits importiert: %1\n")},
        {KAVReportSynchronisationResult::Status::SkippedNewerVersion,
         QT_TR_NOOP("Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere Version des Berichts "
                    "importiert wurde:\n\n"),
         QT_TR_NOOP("Nicht importiert, da bereits eine aktuellere Version importiert wurde: %1\n")},
        {KAVReportSynchronisationResult::Status::SkippedDeleted,
         QT_TR_NOOP("Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:\n\n"),
         QT_TR_NOOP("Nicht importiert, da bereits gelöscht: %1\n")},
    };
    QString text;
    for (const auto &group : groups) {
        QString lines;
        int count = 0;
        for (const KAVReportSynchronisationResult &result : m_results) {
            if (result.status != group.status)
                continue;
            ++count;
            if (counts)
                continue;
            const QString number = trimReportNumber(result.number);
            // A report without a new number is shown as keeping its own. Number 12 of user AB
            // imported as 15 reads "Bericht 12-AB als Bericht 15-AB".
            const QString newNumber = result.newNumber.isEmpty() ? number : trimReportNumber(result.newNumber);
            const QString user = result.userId;
            if (group.status == KAVReportSynchronisationResult::Status::Imported)
                lines += user.isEmpty() ? tr("Bericht %1 als Bericht %2 \n").arg(number, newNumber)
                                        : tr("Bericht %1-%2 als Bericht %3-%4 \n").arg(number, user, newNumber, user);
            else if (!result.reason.isEmpty())
                lines += user.isEmpty() ? tr("Bericht %1: %2\n").arg(number, result.reason)
                                        : tr("Bericht %1-%2: %3\n").arg(number, user, result.reason);
            else
                lines += user.isEmpty() ? tr("Bericht %1\n").arg(number) : tr("Bericht %1-%2\n").arg(number, user);
        }
        // In count mode lines stays empty, so a group without results falls through both branches
        // and adds nothing.
        if (counts && count > 0)
            text += tr(group.count).arg(count);
        else if (!lines.isEmpty())
            text += tr(group.heading) + lines + QLatin1Char('\n');
    }
    return text;
}
