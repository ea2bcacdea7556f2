/*
 * Carries out the import and export commands for exchange files on the document open in the main
 * window. A manual import first peeks into the file for the diary it belongs to, finds that diary
 * as the open document, in the synchronisation's lists, through the user or as a new file, and
 * then lets a KAVReportSynchronisation engine read it in. A file from the cloud goes through the
 * automatic synchronisation instead. Most exports share one helper that checks the document and
 * equips an engine with the common host; the follow-up diary is built here and then opened in
 * place of the old one.
 */
#include "kavexchangecommands.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "ovxoutputfile.h"
#include "filechooser.h"
#include "kavautosync.h"
#include "kavcloudcommands.h"
#include "kavcloudfolders.h"
#include "kavcloudsync.h"
#include "kaveditmarks.h"
#include "kavtempfiles.h"
#include "kavdocument.h"
#include "kavreportoperations.h"
#include "kavdocumentmodels.h"
#include "kavdocumentlifecycle.h"
#include "kavexchangehost.h"
#include "kavexchangenames.h"
#include "kavfiledialogs.h"
#include "ovxfiledialogs.h"
#include "kavfollowupdiary.h"
#include "kavmainwindow.h"
#include "kavsynchronisationmaildialog.h"
#include "kavreportsynchronisation.h"
#include "kavsyncswitch.h"
#include "kavwindowsynchost.h"
#include "kavallentrytablemodel.h"
#include "kavsqltablemodel.h"
#include "ovxdocumentchanges.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {
// What the exchange engine asks of the window.
class WindowExchangeHost : public KAVExchangeHost
{
public:
    explicit WindowExchangeHost(KAVMainWindow *window)
        : m_window(window)
    {
    }
    ovx::SaveResult saveDocument(bool saveAs, bool force) override { return m_window->saveDocument(saveAs, force); }
    void refreshEntryWidget() override { m_window->refreshEntryWidget(); }
    void addRecentFile(const QString &path) override { m_window->addRecentFile(path); }
    bool switchToManualSync(const QString &path) override { return m_window->cloudSync()->switchToManualSync(path); }
    QString askSaveFileName(const QString &caption, const QString &name, const QString &filter,
                            ovx::FolderPurpose purpose) override
    {
        return ovx::chooseSaveFile(m_window, caption, name, filter, purpose);
    }
    // The engine's boxes, progress and export dialogs have always shown without a parent: a port
    // over no window and this export dialog keep it so.
    ovx::UserPort &userPort() override { return m_withoutWindow; }
    QString chooseExportFile(const QString &caption, const QString &proposal, const QString &filter) override
    {
        return ovx::getSaveFileName(nullptr, caption, proposal, filter);
    }
    bool sendSynchronisationMail(KAVDocument *document, const QString &path, KAVSyncMailContent content) override
    {
        KAVSynchronisationMailDialog dialog(document, path, content, nullptr);
        return ovx::execDialog(&dialog) == QDialog::Accepted;
    }

private:
    // Not owned; the host passes the engine's requests on to this window and must not be used
    // after it is gone.
    KAVMainWindow *m_window;
    ovx::WindowPort m_withoutWindow;
};

// What a look into an exchange file tells: the diary it belongs to (meta "database"; empty when
// the file has none or names no plain diary file) and whether it brings company and project
// data. False when the file cannot be opened (error set).
struct ExchangeFilePeek {
    QString owner;
    bool hasCompanies = false;
    bool hasProjectData = false;
};

// Reads the file over the connection name the engine itself uses for exchange files, so a peek has
// to be finished before an import starts. The connection is closed on both ways out, also when
// opening failed.
bool peekExchangeFile(const QString &path, ExchangeFilePeek *peek, QString *error)
{
    const QString connection = KAVReportSynchronisation::ExchangeConnection;
    bool opened = KAVReportSynchronisation::openExchangeFile(connection, path, error);
    if (opened) {
        // The handle and the queries live only in this block and are gone when the connection is
        // closed below. The second argument false keeps Qt from opening the connection again by
        // itself.
        QSqlDatabase database = QSqlDatabase::database(connection, false);
        QSqlQuery query(database);
        if (query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'database'")) && query.next())
            peek->owner = query.value(QStringLiteral("value")).toString();
        // The name is later appended to a folder to form the path of a new diary, so a name that
        // is not a plain diary name is treated like a missing one.
        if (!kavIsPlainDiaryName(peek->owner))
            peek->owner.clear();
        QSqlQuery count(database);
        // A query that fails, for instance because the table is missing, counts as no data, just
        // like a table with no rows. Neither case makes the peek fail.
        peek->hasCompanies = count.exec(QStringLiteral("SELECT COUNT(*) as cnt FROM company;")) && count.next()
                             && count.value(0).toInt() > 0;
        peek->hasProjectData = count.exec(QStringLiteral("SELECT COUNT(*) as cnt FROM kav;")) && count.next()
                               && count.value(0).toInt() > 0;
    }
    KAVReportSynchronisation::closeExchangeFile(connection);
    return opened;
}

// peekExchangeFile for an import: false after telling the user that the file cannot be opened
// or names no owning diary.
bool peekExchangeOwner(QWidget *parent, const QString &path, ExchangeFilePeek *peek)
{
    const QString shown = QDir::toNativeSeparators(path);
    QString error;
    if (!peekExchangeFile(path, peek, &error)) {
        ovx::warning(parent, QCoreApplication::translate("KAVExchangeCommands", "Datenbankfehler"),
                     QCoreApplication::translate("KAVExchangeCommands", "Fehler beim Öffnen der Datei\n%1:\n%2").arg(shown, error));
        return false;
    }
    if (peek->owner.isEmpty()) {
        ovx::warning(parent, QCoreApplication::translate("KAVExchangeCommands", "Synchronisationsfehler"),
                     QCoreApplication::translate("KAVExchangeCommands", "Die Datei %1 kann nicht importiert werden, da sie "
                                                                  "keine gültige Austauschdatei ist.")
                         .arg(shown));
        return false;
    }
    return true;
}

// The first path of the list whose file name is the diary's name.
QString pathWithFileName(const QStringList &paths, const QString &fileName)
{
    // The name must match exactly, including upper and lower case; the folder plays no part. An
    // empty result means that no path matched.
    for (const QString &path : paths) {
        if (QFileInfo(path).fileName() == fileName)
            return path;
    }
    return QString();
}

const char *const ManualSyncIcon = ":/KAVMainWindow/Resources/3 Synch/08-synchronisieren-berichtimport.ico";
const char *const FirstImportIcon = ":/KAVMainWindow/Resources/3 Synch/05-synchronisieren-erstimport.ico";

// The name of an exchange file of the automatic synchronisation: the owner's base name, a dot,
// the time stamp yyyy-MM-ddThh-mm-ss and ".qkz".
bool isCloudExchangeName(const QString &fileName, const QString &owner)
{
    // For the owner "Haus.qk2" the base is "Haus" and n is 4. "Haus.2024-05-01T10-20-30.qkz" has 4
    // + 24 = 28 characters: a dot at 4, the 19 characters of the stamp from 5 to 23, the next dot
    // at 24 and the suffix after it.
    const QString base = QFileInfo(owner).completeBaseName();
    const int n = base.size();
    static const QRegularExpression stamp(QStringLiteral(
        "^[0-9]{4}[-][0-1][0-9][-][0-3][0-9][T][0-2][0-9][-][0-5][0-9][-][0-5][0-9]$"));
    // The length is tested first because at(n) and at(n + 20) need a name that long.
    return fileName.size() == n + 24 && fileName.startsWith(base) && fileName.at(n) == QLatin1Char('.')
           && stamp.match(fileName.mid(n + 1, 19)).hasMatch() && fileName.at(n + 20) == QLatin1Char('.')
           && QLatin1Char('.') + QFileInfo(fileName).suffix() == QLatin1String(".qkz");
}
} // namespace

// The host is made at the first request and then kept, so all engines started here share one host
// that outlives them.
KAVExchangeHost *KAVExchangeCommands::exchangeHost()
{
    if (!m_exchangeHost)
        m_exchangeHost = std::make_unique<WindowExchangeHost>(window());
    return m_exchangeHost.get();
}

KAVExchangeCommands::KAVExchangeCommands(KAVMainWindow *window)
    : KAVWindowCommands(window)
{
    KAVMainWindowForm &form = window->form();
    // "Import von Bauberichten" of the File menu and "Importieren" of the report menu.
    for (QAction *action : {form.actionExchangeReport, form.actionExchangeReport_2})
        connect(action, &QAction::triggered, this, [this] { importExchangeFileDialog(QString()); });
    // The exports of master data and of the diary into a folder and for a device on the USB
    // cable, and the follow-up diary.
    connectExport(form.actionExportMasterDataBySdCard,
                  [](KAVReportSynchronisation &engine) { engine.exportMasterDataToDevice(KAVReportSynchronisation::Device::SdCard); });
    connectExport(form.actionExportMasterDataByUSB,
                  [](KAVReportSynchronisation &engine) { engine.exportMasterDataToDevice(KAVReportSynchronisation::Device::Usb); });
    connectExport(form.actionExportMasterDataByEmail,
                  [](KAVReportSynchronisation &engine) { engine.exportMasterDataByMail(); });
    connectExport(form.actionExportDatabaseByEmail, [](KAVReportSynchronisation &engine) { engine.exportDatabaseByMail(); });
    connectExport(form.actionExportDatabaseBySdCard,
                  [](KAVReportSynchronisation &engine) { engine.exportDatabaseToDevice(KAVReportSynchronisation::Device::SdCard); });
    connectExport(form.actionExportDatabaseByUSB, [](KAVReportSynchronisation &engine) { engine.exportDatabaseToDevice(KAVReportSynchronisation::Device::Usb); });
    // Connected directly and not through connectExport: this export makes its own checks, works on
    // a file of its own and changes the open document at the end.
    connect(form.actionExportMasterData, &QAction::triggered, this, &KAVExchangeCommands::exportMasterDataToNewFile);
}

KAVExchangeCommands::~KAVExchangeCommands() = default;

KAVCloudSync *KAVExchangeCommands::sync() const
{
    return window()->cloudSync();
}

// Names the same nine actions that the constructor connects, so an action added there belongs in
// this list too. Without a lifecycle the list is empty, which agrees with the commands themselves:
// they return at once in that case.
QStringList KAVExchangeCommands::commands() const
{
    if (!window()->lifecycle())
        return QStringList();
    return {QStringLiteral("actionExchangeReport"),          QStringLiteral("actionExchangeReport_2"),
            QStringLiteral("actionExportMasterDataBySdCard"), QStringLiteral("actionExportMasterDataByUSB"),
            QStringLiteral("actionExportDatabaseBySdCard"),   QStringLiteral("actionExportDatabaseByUSB"),
            QStringLiteral("actionExportMasterData"),         QStringLiteral("actionExportMasterDataByEmail"),
            QStringLiteral("actionExportDatabaseByEmail")};
}

QString KAVExchangeCommands::syncFileContaining(const QString &fileName) const
{
    return pathWithFileName(sync()->syncFiles(), fileName);
}

QString KAVExchangeCommands::manualSyncFileContaining(const QString &fileName) const
{
    return pathWithFileName(sync()->manualSyncFiles(), fileName);
}

// True for a new document without changes. Such a document holds nothing of the user's, so the
// imports replace or reuse it without asking.
bool KAVExchangeCommands::documentUntouched() const
{
    return document()->isNew() && !diaryChanged();
}

// Imports an exchange file, asking for it when no path is given. The owner named in the file
// decides the way: the open diary takes the import directly, a diary known to the synchronisation
// is opened first, and for an unknown one the user either picks the diary or has a new one
// created. Pending edits are submitted before anything else, and a refusal there ends the import.
void KAVExchangeCommands::importExchangeFileDialog(const QString &chosenPath)
{
    if (!window()->lifecycle() || !documentIsOpen() || !askForSubmit())
        return;
    QString path = chosenPath;
    if (path.isEmpty()) {
        bool cancelled = false;
        path = ovx::chooseExistingFile(&cancelled, window(), tr("Austausch-Datei wählen"), tr("Austauschdatei (*.qkz)"),
                                       ovx::FolderPurpose::ReportExchangeFile);
        // Cancelling ends the command silently. An empty path without cancelling is a different
        // case: the user did choose something, but it cannot be used from where it lies, and the
        // message explains how to go on.
        if (cancelled)
            return;
        if (path.isEmpty()) {
            ovx::warning(window(), tr("Austauschdatei von externem Gerät"),
                         tr("Zum Importieren von Austauschdateien von externen USB-Geräten gehen Sie bitte wie folgt "
                            "vor:\nKopieren Sie die Austauschdatei auf Ihre Festplatte und importieren Sie die kopierte "
                            "Datei wie zuvor.\nOder schließen Sie das Programm und starten Sie den Import direkt vom "
                            "USB-Gerät durch Doppelklick auf die Datei im Dateimanager Ihres Betriebssystems.\n"));
            return;
        }
    }
    ExchangeFilePeek peek;
    if (!peekExchangeOwner(window(), path, &peek))
        return;
    const QString owner = peek.owner;
    // Only the file name is compared, since the exchange file knows its diary by name and not by
    // folder. A copy of the diary in another folder therefore counts as the owner too.
    if (QFileInfo(document()->filepath()).fileName() == owner) {
        importIntoOpenDiary(path);
        return;
    }
    // When both lists hold a diary of this name, the one with manual synchronisation wins.
    QString known = syncFileContaining(owner);
    const QString manual = manualSyncFileContaining(owner);
    if (!manual.isEmpty())
        known = manual;
    if (!known.isEmpty()) {
        // An untouched new document gives way without a question. In the other case the user has
        // to agree, and the document must have been saved before openOwningDiary closes it; a save
        // that fails or is cancelled stops the import with the document still open.
        if (!documentUntouched()) {
            ovx::Message request;
            request.icon = ovx::BoxIcon::Information;
            request.window = window();
            request.title = tr("Manuelle Synchronisation");
            request.windowIcon = QString::fromLatin1(ManualSyncIcon);
            request.text = tr("Die gewählte Austauschdatei gehört zur Ostrand-Datei %1.\nSoll die Ostrand-Datei jetzt "
                              "geöffnet werden, um die Austauschdatei zu importieren?")
                               .arg(QDir::toNativeSeparators(known));
            request.buttons = ovx::BoxButton::None;
            request.customButtons = QStringList{tr("Datei öffnen"), tr("Abbrechen")};
            request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::No};
            if (userPort().ask(request).customButton != 0)
                return;
            if (window()->saveDocument(false, false) != ovx::SaveResult::Saved)
                return;
        }
        if (openOwningDiary(known))
            importIntoOpenDiary(path);
        return;
    }

    // One message serves both questions below: window, title and window icon are set once, while
    // icon, text and buttons are set anew for the second question.
    ovx::Message request;
    request.window = window();
    request.title = tr("Manuelle Synchronisation");
    request.windowIcon = QString::fromLatin1(ManualSyncIcon);
    // The user is warned before an import that would give an incomplete diary. With companies but
    // no project data, for example, the middle text is taken; with both present the question is
    // skipped.
    if (!peek.hasCompanies || !peek.hasProjectData) {
        request.icon = ovx::BoxIcon::Warning;
        if (!peek.hasCompanies && !peek.hasProjectData)
            request.text = tr("Die gewählte Austauschdatei enthält weder Firmendaten noch Projektdaten.\n\n");
        else if (!peek.hasProjectData)
            request.text = tr("Die gewählte Austauschdatei enthält keine Projektdaten.\n\n");
        else
            request.text = tr("Die gewählte Austauschdatei enthält keine Firmendaten.\n\n");
        request.text += tr("Möchten Sie die Austauschdatei dennoch importieren?");
        request.buttons = ovx::BoxButton::None;
        request.customButtons = QStringList{tr("Importieren"), tr("Abbrechen")};
        request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
        if (userPort().ask(request).customButton != 0)
            return;
    }
    request.icon = ovx::BoxIcon::Information;
    request.text = tr("Gehört dieser Import zu einem auf diesem Computer vorhandenen Ostrand?\nOder möchten Sie ein "
                      "mit der App erstelltes Ostrand erstmals importieren?");
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("Vorhandenes Ostrand auswählen"), tr("Neues Ostrand von App importieren")};
    // Both answers lead on, so both have the accepting role. The index tells them apart, and an
    // index other than 0 or 1 ends the import without a change.
    request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Accept};
    const int choice = userPort().ask(request).customButton;
    // chooseOwningDiary runs the import itself once the diary is open, whereas createOwningDiary
    // only makes and saves the diary, so here the import has to follow.
    if (choice == 0)
        chooseOwningDiary(path, owner);
    else if (choice == 1 && createOwningDiary(owner))
        importIntoOpenDiary(path);
}

// Replaces the open document by the diary at the path. False means that the diary is not open, and
// the caller must not import then, because the data would go into another document.
bool KAVExchangeCommands::openOwningDiary(const QString &path)
{
    if (!window()->closeDocument(false))
        return false;
    if (window()->openDocument(path, false, true) != ovx::OpenResult::Opened) {
        // The old document is already closed at this point. If the failed opening left none, an
        // empty one is created so that the window does not stay without a document.
        if (!documentIsOpen())
            window()->newDocument(true);
        return false;
    }
    return true;
}

// Lets the user point to the owning diary, opens it and imports the file. The dialog comes back
// until the chosen file has the owner's name or the user gives up; up to then the open document is
// neither saved nor closed.
void KAVExchangeCommands::chooseOwningDiary(const QString &exchangePath, const QString &owner)
{
    QString diary;
    for (;;) {
        diary = ovx::chooseOpenFile(window(), tr("Ostrand-Datei wählen"), QString(), tr("Ostrand (*.qk2)"),
                                    ovx::FolderPurpose::DiaryOpen);
        if (diary.isEmpty())
            return;
        if (QFileInfo(diary).fileName() == owner)
            break;
        if (ovx::information(window(), tr("Manuelle Synchronisation"),
                             tr("Sie müssen eine Datei mit dem Namen %1 auswählen.\nDatei erneut auswählen?\n").arg(owner),
                             ovx::BoxButton::Ok | ovx::BoxButton::Cancel)
            != ovx::BoxButton::Ok)
            return;
    }
    // Unsaved changes are written before openOwningDiary closes the document. If the save does not
    // succeed, the import ends here and the changes stay in the open document.
    if (document()->changes().isChanged() && window()->saveDocument(false, false) != ovx::SaveResult::Saved)
        return;
    if (openOwningDiary(diary))
        importIntoOpenDiary(exchangePath);
}

// Creates the diary for a first import: an empty document saved under the owner's name in a folder
// the user chooses. On true that document is open and has its file, ready for the import, which is
// left to the caller. The cloud flag selects title and icon and adds a check of the folder first
// chosen.
bool KAVExchangeCommands::createOwningDiary(const QString &owner, bool cloud)
{
    const QString title = cloud ? tr("Automatische Synchronisation") : tr("Manuelle Synchronisation");
    const QString icon = QString::fromLatin1(cloud ? FirstImportIcon : ManualSyncIcon);
    // An untouched new document is used as it is. Any other document has to make room for a new
    // one, and false from newDocument ends the creation.
    if (!documentUntouched() && !window()->newDocument(true))
        return false;
    ovx::Message notice;
    notice.icon = ovx::BoxIcon::Information;
    notice.window = window();
    notice.title = title;
    notice.windowIcon = icon;
    notice.text = tr("Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument speichern wollen.");
    // Only a notice, so the reply is not looked at; cancelling is possible in the folder dialog
    // that follows.
    userPort().ask(notice);
    QString folder;
    for (;;) {
        folder = ovx::chooseFolder(window(), title, QString(), ovx::FolderPurpose::DiarySave);
        if (folder.isEmpty())
            return false;
        if (!cloud)
            break;
        // The check is made for a file lying in the folder, hence the appended name: for D:/Cloud
        // the path tested is D:/Cloud/x. An empty root means there is no cloud folder to keep out
        // of, and the choice stands.
        const QString root = KAVCloudFolders::cloudRoot(window()->cloudFolder(false));
        if (root.isEmpty()
            || !KAVCloudFolders::isInsideFolder(QDir::fromNativeSeparators(folder) + QStringLiteral("/x"), root))
            break;
        ovx::Message request;
        request.icon = ovx::BoxIcon::Information;
        request.window = window();
        request.title = title;
        request.windowIcon = icon;
        request.text = tr("Sie müssen einen lokalen Ordner außerhalb des Cloud-Ordners wählen.\nWenn Sie das Ostrand mit "
                          "anderen PCs synchronisieren wollen, führen Sie den Erst-Import des Ostrands per Cloud auf "
                          "jedem beteiligten PC aus.");
        request.buttons = ovx::BoxButton::Ok | ovx::BoxButton::Cancel;
        if (userPort().ask(request).button != ovx::BoxButton::Ok)
            return false;
    }
    // The new file must bear exactly the owner's name, because later imports find their diary by
    // comparing file names.
    QString target = QDir::toNativeSeparators(folder + QLatin1Char('/') + owner);
    // Repeated until the name is free in the chosen folder or the user agrees to replace the file
    // there. Choosing another folder forms a new target, which is tested again.
    while (QFileInfo::exists(target)) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Warning;
        request.window = window();
        request.title = title;
        if (cloud)
            request.windowIcon = icon;
        request.text = tr("Die Datei %1 existiert bereits in dem gewählten Ordner.\n").arg(owner);
        request.buttons = ovx::BoxButton::None;
        request.customButtons = QStringList{tr("Datei ersetzen"), tr("Anderen Ordner wählen"), tr("Abbrechen")};
        request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Accept, ovx::BoxRole::No};
        const int answer = userPort().ask(request).customButton;
        if (answer == 0) {
            // The replaced diary stays as its newest backup.
            QString backup;
            QString error;
            int number = 0;
            // The existing diary must be kept before anything is written to its path. Any result
            // other than Kept ends the creation, with the backup's path and the error shown to the
            // user.
            if (KAVAutoSync::keepAsBackup(target, &backup, &error, &number) != KAVBackupResult::Kept) {
                ovx::critical(window(), tr("Dateifehler"),
                              tr("Erstellen der Backup-Datei\n%1\n fehlgeschlagen.\n\n").arg(backup)
                                  + tr("Fehler %1\n%2").arg(number).arg(error));
                return false;
            }
            break;
        }
        if (answer != 1)
            return false;
        folder = ovx::chooseFolder(window(), title, QString(), ovx::FolderPurpose::DiarySave);
        if (folder.isEmpty())
            return false;
        target = QDir::toNativeSeparators(folder + QLatin1Char('/') + owner);
    }
    // The exchange file brings its own project data and company list: the draft report and the
    // persons every new diary starts with go before the save, so that the file saved is the
    // empty diary the import starts from (an import refused as a whole leaves nothing to save).
    if (document()->models().modelEntryAll() && document()->models().modelEntryAll()->rowCount() > 0)
        document()->reports().deleteEntry(0);
    if (KAVSqlTableModel *persons = document()->models().modelCompany1()) {
        // Qt's table models load their rows in portions and rowCount counts only those loaded.
        // Without fetching all rows first, some persons could remain in the new diary.
        persons->fetchAll();
        if (persons->rowCount() > 0)
            persons->removeRows(0, persons->rowCount());
        persons->submitAllFetched();
    }
    // A failure has been told by the diary.
    const ovx::SaveResult saved = document()->save(target);
    // The document has already lost its draft report and its persons, so it is not left open after
    // a failed save. It is closed and a fresh new one takes its place.
    if (saved != ovx::SaveResult::Saved) {
        window()->closeDocument(false);
        window()->newDocument(true);
        return false;
    }
    window()->addRecentFile(document()->filepath());
    window()->updateWindowTitle();
    return true;
}

// Reads the exchange file into the open document, which must already be the owning diary; this is
// not checked again here. The diary is switched to manual synchronisation first, and if that does
// not succeed the file is not read.
void KAVExchangeCommands::importIntoOpenDiary(const QString &path)
{
    if (!sync()->switchToManualSync(document()->filepath()))
        return;
    KAVReportSynchronisation engine(document());
    engine.setHost(exchangeHost());
    // Filled by the engine: whether the import changed master data that the mobile devices do not
    // have yet.
    bool masterDataChanged = false;
    const auto result = engine.importExchangeFile(path, masterDataChanged);
    // Handed over whatever the result was, as are the updates of title and report view below: an
    // import that did not end as Imported may still have taken in something.
    sync()->removeAfterSave(engine.importedFiles());
    window()->updateWindowTitle();
    window()->refreshEntryWidget();
    // The export is offered only after a complete import that changed master data. Both flags are
    // false, which selects the general text of the question.
    if (result == KAVReportSynchronisation::FileImportResult::Imported && masterDataChanged)
        askMasterDataExport(false, false);
}

void KAVExchangeCommands::connectExport(QAction *action,
                                        const std::function<void(KAVReportSynchronisation &)> &operation)
{
    // The operation is captured by value because the connection lives on after the constructor's
    // temporary function object is gone.
    connect(action, &QAction::triggered, this, [this, operation] { runExchangeEngine(operation); });
}

// Runs one export with an engine made for this call alone. The host has to be set before the
// operation starts, since the engine's boxes and file dialogs go through it. The title is
// refreshed afterwards, as an export may save or change the document.
void KAVExchangeCommands::runExchangeEngine(const std::function<void(KAVReportSynchronisation &)> &operation)
{
    // The report's edits are written first: the engine sees the diary as the user left it.
    if (!window()->lifecycle() || !documentIsOpen() || !askForSubmit())
        return;
    KAVReportSynchronisation engine(document());
    engine.setHost(exchangeHost());
    operation(engine);
    window()->updateWindowTitle();
}

// Asks whether changed master data should go to the mobile devices now, and by which way. Closed
// reports take precedence over a changed company order in the choice of the text; with neither
// flag set the general text is used.
void KAVExchangeCommands::askMasterDataExport(bool companyOrderChanged, bool reportsClosed)
{
    if (!documentIsOpen())
        return;
    ovx::Message request;
    request.icon = ovx::BoxIcon::Information;
    request.window = window();
    request.title = tr("Synchronisation");
    request.windowIcon = QStringLiteral(":/KAVMainWindow/Resources/3 Synch/02-synchronisieren-manuell.ico");
    request.checkBoxText = tr("manuelle Synchronisation für dieses Dokument ausschalten");
    if (reportsClosed)
        request.text = tr("Es wurden Berichte abgeschlossen.\nDa das Abschließen von Berichten interne Änderungen an den "
                          "Stammdaten verursacht,  müssen Sie die Stammdaten manuell exportieren und mit den mobilen "
                          "Endgeräten synchronisieren.\n\nStammdaten jetzt exportieren?\n");
    else if (companyOrderChanged)
        request.text = tr("Die Reihenfolge der Firmen in der Firmenliste wurde geändert.\nWenn Sie diese Änderung für "
                          "die mobilen Endgeräte übernehmen wollen, müssen Sie die Stammdaten manuell exportieren und "
                          "mit den mobilen Endgeräten synchronisieren.\n\nStammdaten jetzt exportieren?\n");
    else
        request.text = tr("Die Stammdaten des Dokuments wurden geändert.\nWenn diese Änderung auf die mobilen Geräte "
                          "übertragen werden soll, müssen Sie die Stammdaten manuell exportieren und in die mobilen "
                          "Geräte importieren.\n\nStammdaten jetzt exportieren?\n");
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("Email"), tr("SD-Karte"), tr("USB"), tr("Abbrechen")};
    request.customRoles = {ovx::BoxRole::Yes, ovx::BoxRole::Yes, ovx::BoxRole::Yes, ovx::BoxRole::No};
    const ovx::Reply answer = userPort().ask(request);
    // The index follows the order of the button texts: 0 is mail, 1 is SD card, 2 is USB. 3 is
    // "Abbrechen" and exports nothing, as does an index below 0.
    if (answer.customButton >= 0 && answer.customButton <= 2) {
        KAVReportSynchronisation engine(document());
        engine.setHost(exchangeHost());
        if (answer.customButton == 0)
            engine.mailMasterData(document()->filepath());
        else if (answer.customButton == 1)
            engine.exportMasterDataToSdCard();
        else
            engine.exportMasterDataToUsb();
    }
    // The check box counts independently of the button, so the user can cancel the export and
    // still turn manual synchronisation off for this document. It is evaluated after the export,
    // which thus runs with the diary still in the list.
    if (answer.checkBoxChecked)
        sync()->removeManualSyncFile(document()->filepath());
    // Cleared after any answer, also after cancelling, so that the same changes do not lead to the
    // question again.
    document()->marks().clear();
}

// Starts a follow-up diary with the master data of the open one. After the checks, waiting reports
// are brought in and an older file format is brought up to date; then the new diary is built in a
// temporary file and copied to the target. Only after that is the old diary marked and saved, and
// the new one opened in its place. Leaving at any step before the marking keeps the old diary free
// of a reference to the new one.
void KAVExchangeCommands::exportMasterDataToNewFile()
{
    if (!window()->lifecycle() || !documentIsOpen())
        return;
    if (document()->isSampleDocument()) {
        ovx::warning(window(), tr("Stammdaten Export"), tr("Ein Stammdaten-Export ist für das Musterprojekt nicht möglich."));
        return;
    }
    const QString path = document()->filepath();
    // A diary that has no file yet has nothing to copy from and no name to give.
    if (document()->isNew() || path.isEmpty()) {
        ovx::warning(window(), tr("Stammdaten Export"),
                     tr("Das Ostrand wurde noch nicht gespeichert.\nSie müssen das Dokument vor dem Export speichern."));
        return;
    }
    if (!KAVDocument::isWritable(path)) {
        ovx::warning(window(), tr("Stammdaten Export"),
                     tr("Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,\nda die Datei %1 "
                        "schreibgeschützt ist.")
                         .arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Reports waiting in the cloud stay with this diary.
    if (sync()->isSyncFile(path)) {
        // An empty folder name means that the cloud cannot be reached at present; the export then
        // goes on without looking for waiting reports.
        const QString cloud = sync()->cloudFolder(false);
        const QStringList pending = cloud.isEmpty() ? QStringList() : sync()->pendingExchangeFiles(path, cloud);
        if (!pending.isEmpty()) {
            // The return value tells whether master data came in with the reports. It is noted in
            // the marks so that the change is not lost for later synchronisation.
            if (sync()->importAllExchangeFiles(cloud, pending))
                document()->marks().setMasterDataChanged(true);
            window()->updateWindowTitle();
            window()->refreshEntryWidget();
        }
    }
    // Read before the call below, because saving in the current format can change the answer.
    const bool earlierVersion = window()->lifecycle()->isEarlierVersion();
    if (!KAVSyncSwitch::saveInCurrentFormat(*window()->syncHost(), tr("Stammdaten Export"),
                             tr("Das Dokument wurde mit einer früheren Programmversion erstellt.\nUm den Stammdaten "
                                "Export durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert "
                                "werden.\nSie können das Dokument dann nicht mehr mit füheren Programmversionen "
                                "bearbeiten.\n\nVorgang fortsetzen?")))
        return;
    // That save wrote no master-data file: the cloud's is brought up to date here.
    if (earlierVersion && sync()->isSyncFile(path)
        && (window()->lifecycle()->masterDataChanged() || window()->lifecycle()->companyOrderChanged() || window()->lifecycle()->reportsClosed())) {
        const QString cloud = sync()->cloudFolder(false);
        if (!cloud.isEmpty()) {
            KAVReportSynchronisation engine(document());
            engine.setHost(exchangeHost());
            engine.refreshCloudMasterDataFile(path, cloud);
        }
    }
    // Filled by the call below. The earlier path is used only when this is true, and only then is
    // the user asked whether to export again.
    bool exportedBefore = false;
    const QString earlier = KAVFollowUpDiary::exportedToPath(document(), exportedBefore, exchangeHost()->userPort());
    if (exportedBefore
        && ovx::question(window(), tr("Hinweis"),
                         tr("Die Stammdaten dieser Datei wurden bereits exportiert nach %0.\nExport der Stammdaten "
                            "fortsetzen?")
                             .arg(QDir::toNativeSeparators(earlier)),
                         ovx::BoxButton::Yes | ovx::BoxButton::No)
               != ovx::BoxButton::Yes)
        return;
    // This is only the warning. The save itself comes after the follow-up diary is in place,
    // together with the mark in the old diary.
    if (diaryChanged()
        && ovx::question(window(), tr("Hinweis"),
                         tr("Die Datei wird vor dem Exportieren der Stammdaten gespeichert!\nExport der Stammdaten "
                            "fortsetzen?"),
                         ovx::BoxButton::Yes | ovx::BoxButton::No)
               != ovx::BoxButton::Yes)
        return;
    // A name typed without ".qk2" gets it in the dialog, whose question before replacing a file
    // then holds for the diary written.
    const QString chosen =
        ovx::chooseSaveFileWithSuffix(window(), tr("Stammdaten Export"), QFileInfo(path).absolutePath(),
                                      tr("Ostrand (*.qk2)"), QStringLiteral("qk2"), ovx::FolderPurpose::None);
    // An empty target, as after a cancelled dialog, ends the export; nothing has been created up
    // to here.
    const QString target = fileDialogPathWithSuffix(window(), tr("Stammdaten Export"), chosen, QStringLiteral("qk2"));
    if (target.isEmpty())
        return;
    const QFileInfo targetInfo(target);
    // The same file can be reached by another spelling or through a link, which a comparison of
    // the texts misses, so the resolved paths are compared too. canonicalFilePath is empty for a
    // file that does not exist, hence the test for existence before it.
    if (target == path || document()->isReservedTarget(target)
        || (targetInfo.exists() && targetInfo.canonicalFilePath() == QFileInfo(path).canonicalFilePath())) {
        ovx::critical(window(), tr("Fehler"), tr("Sie können nicht in die Originaldatei exportieren!"));
        return;
    }

    // Built in a temporary file, put in place of the target only when complete.
    const QString temporary = document()->tempFiles().create();
    if (temporary.isEmpty()) {
        ovx::critical(window(), tr("Fehler"), tr("Export-Datenbank konnte nicht erstellt werden!"));
        return;
    }
    bool built = false;
    {
        // The connection is confined to this block: Qt wants no handle to it left when
        // removeDatabase is called. It is handed to the build unopened and closed here whatever
        // the result.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("EXPORTDOC"));
        database.setDatabaseName(temporary);
        built = KAVFollowUpDiary::build(document(), database, exchangeHost()->userPort());
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("EXPORTDOC"));
    QString error;
    // Nothing is copied after a failed build. A failed copy only resets the flag instead of
    // returning, so that the temporary file is still removed below.
    if (built && !ovx::copyToOutputFile(temporary, target, &error)) {
        ovx::critical(window(), tr("Fehler"), tr("Export-Datenbank konnte nicht erstellt werden!") + QLatin1Char('\n') + error);
        built = false;
    }
    QFile::remove(temporary);
    if (!built)
        return;
    // Only now that the follow-up diary is in place does the old one name it, and is saved.
    if (!KAVFollowUpDiary::markExportedTo(document(), target, exchangeHost()->userPort()) || window()->saveDocument(false, true) != ovx::SaveResult::Saved)
        return;

    // Asked while the old diary is still open and before the switch, because the new diary is to
    // take over its manual synchronisation.
    const bool manual = sync()->isManualSyncFile(path);
    window()->closeDocument(false);
    if (window()->openDocument(target, true, true) != ovx::OpenResult::Opened) {
        // As in openOwningDiary, the window gets an empty document if the follow-up diary could
        // not be opened and the old one is closed already.
        if (!documentIsOpen())
            window()->newDocument(true);
        return;
    }
    if (manual)
        sync()->switchToManualSync(target);
}

// Imports one exchange file of the automatic synchronisation from the cloud folder. A diary known
// to the synchronisation is opened, with its mode switched from manual to automatic if needed; for
// an unknown one a new diary is created. The file is not read in directly: the synchronisation is
// started or run for the diary and takes in what is waiting for it.
void KAVExchangeCommands::importCloudExchangeFile(const QString &path, const QString &cloud)
{
    if (!window()->lifecycle() || !documentIsOpen())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    ExchangeFilePeek peek;
    if (!peekExchangeOwner(window(), path, &peek))
        return;
    const QString owner = peek.owner;
    // Possible only once the owner is known, since the first part of the file name has to be the
    // base name of that diary.
    if (!isCloudExchangeName(QFileInfo(path).fileName(), owner)) {
        ovx::warning(window(), tr("Synchronisationsfehler"),
                     tr("Die Synchronisation der Datei %1 ist nicht möglich, da der Dateiname nicht den Regeln zur "
                        "automatischen Synchronisation entspricht.")
                         .arg(shown));
        return;
    }
    const QString title = tr("Automatische Synchronisation");
    const QString automatic = syncFileContaining(owner);
    // The open diary is not imported into from here. The user is told what will bring the data in:
    // turning the automatic synchronisation on, or saving if it is on already.
    if (QFileInfo(document()->filepath()).fileName() == owner) {
        ovx::warning(window(), title,
                     (automatic.isEmpty() ? tr("Die Zieldatei %1 ist bereits geöffnet.\nSchalten Sie die automatische "
                                               "Synchronisation ein, um die Daten zu importieren.")
                                          : tr("Die Zieldatei %1 ist bereits geöffnet und die automatische "
                                               "Synchronisation ist eingeschaltet.\nSpeichern Sie die Datei, um die "
                                               "Daten zu importieren."))
                         .arg(owner));
        return;
    }
    // Asks for consent with a text that differs by case. True only for the first button, "Datei
    // öffnen"; any other reply counts as no.
    const auto askOpen = [this, &title](const QString &text) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Information;
        request.window = window();
        request.title = title;
        request.windowIcon = QString::fromLatin1(FirstImportIcon);
        request.text = text;
        request.buttons = ovx::BoxButton::None;
        request.customButtons = QStringList{tr("Datei öffnen"), tr("Abbrechen")};
        request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::No};
        return userPort().ask(request).customButton == 0;
    };
    QString target;
    if (!automatic.isEmpty()) {
        target = automatic;
        if (!askOpen(tr("Die gewählte Austauschdatei gehört zur Ostrand-Datei %1.\nFür diese Ostrand-Datei ist die "
                        "automatische Synchronisation bereits aktiviert.\nSoll die Ostrand-Datei jetzt geöffnet werden, "
                        "um die Austauschdatei zu importieren?")
                         .arg(automatic)))
            return;
    }
    // Set when the diary is in the manual list. If it is in both lists, both questions are put,
    // the manual entry becomes the target and the switch to automatic is made.
    bool switching = false;
    const QString manual = manualSyncFileContaining(owner);
    if (!manual.isEmpty()) {
        target = manual;
        if (!askOpen(tr("Die gewählte Austauschdatei gehört zur Ostrand-Datei %1.\nFür diese Ostrand-Datei ist die "
                        "manuelle Synchronisation aktiviert.\nSoll die Ostrand-Datei geöffnet und die automatische "
                        "Synchronisation aktiviert werden, um die Austauschdatei zu importieren?")
                         .arg(manual)))
            return;
        switching = true;
    }
    // Neither list knows the owner, so this is a first import. The changes recorded while the
    // diary was created are cleared before the synchronisation starts, and the window shows the
    // automatic state only if it did start.
    if (target.isEmpty()) {
        if (createOwningDiary(owner, true)) {
            document()->changes().clear();
            if (window()->cloudCommands()->startCloudSync(true))
                window()->setCloudSyncState(true);
        }
        return;
    }
    // The last point at which the user's document can be kept: it is saved if changed, and a
    // failed save or a refused closing stops the import.
    if (diaryChanged() && window()->saveDocument(false, false) != ovx::SaveResult::Saved)
        return;
    if (!window()->closeDocument(false))
        return;
    if (!switching) {
        // Run while the diary is closed, before it is opened again below. A result that ends the
        // synchronisation takes the diary off the list, and since the former document is gone, the
        // window gets a new one.
        if (endsSynchronisation(sync()->syncOneFile(target, cloud))) {
            sync()->removeSyncFile(target);
            window()->newDocument(true);
            return;
        }
    }
    // Passed by address so that opening can clear it; the general message below is shown only if
    // it is still true.
    bool errorToReport = true;
    const bool opened = window()->lifecycle()->open(target, &errorToReport);
    // Called before the result is examined, so the window follows the state of the document after
    // a failed opening as well.
    window()->documentStateChanged();
    if (!opened) {
        if (errorToReport)
            ovx::critical(window(), tr("Fehler"), tr("Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!"));
        window()->newDocument(true);
        return;
    }
    // A diary coming from manual mode skipped the run before opening. startCloudSync does the work
    // here, so the import steps below are left to diaries that were automatic already.
    if (switching) {
        if (window()->cloudCommands()->startCloudSync(true))
            window()->setCloudSyncState(true);
        return;
    }
    window()->setCloudSyncState(true);
    sync()->syncCompleterTexts();
    // Looks for files still waiting after the diary was opened. With none, the diary stays as it
    // was opened and is not saved again.
    const QStringList pending = sync()->pendingExchangeFiles(target, cloud);
    if (pending.isEmpty())
        return;
    const bool masterDataIn = sync()->importAllExchangeFiles(cloud, pending);
    window()->updateWindowTitle();
    window()->refreshEntryWidget();
    // Set before the save below, so that the save already sees that master data has changed.
    if (masterDataIn)
        window()->lifecycle()->setMasterDataChanged(true);
    // The second argument forces the save, so the imported reports reach the file at once.
    window()->saveDocument(false, true);
}
