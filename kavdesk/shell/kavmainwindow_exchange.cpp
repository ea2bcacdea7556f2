// The exchange commands of the main window: the import of an exchange file of the mobile app
// into the diary it belongs to, and the window's side of the exchange engine.
#include "kavmainwindow.h"

#include "asker.h"
#include "kavcloudsync.h"
#include "kavdocument.h"
#include "kavexchangehost.h"
#include "kavfiledialogs.h"
#include "kavreportsynchronisation.h"
#include "kavuserinput.h"

#include <QDir>
#include <QFileInfo>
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
    // What the engine passes as force arrives in saveDocument() as explicitSave.
    int saveDocument(bool saveAs, bool force) override { return m_window->saveDocument(saveAs, force); }
    void refreshEntryWidget() override { m_window->refreshEntryWidget(); }
    void addRecentFile(const QString &path) override { m_window->addRecentFile(path); }
    bool switchToManualSync(const QString &path) override { return m_window->cloudSync()->switchToManualSync(path); }
    QString askSaveFileName(const QString &caption, const QString &name, const QString &filter, int purpose) override
    {
        return fileDialogGetSaveFileName(m_window, caption, name, filter, nullptr, QFileDialog::Options(), purpose);
    }

private:
    // Not owned. The window holds this host in m_exchangeHost, so the window outlives it.
    KAVMainWindow *m_window;
};

// The diary an exchange file belongs to (meta "database"); empty when the file has none. False
// when the file cannot be opened (error set).
bool exchangeFileOwner(const QString &path, QString *owner, QString *error)
{
    // The caller has three outcomes to tell apart: false with an error text, true with an owner,
    // and true with an empty owner. The last also covers a file that opens but has no meta table,
    // since the failing query is not reported as an error.
    const QString connection = KAVReportSynchronisation::ExchangeConnection;
    bool opened = KAVReportSynchronisation::openExchangeFile(connection, path, error);
    if (opened) {
        // The query lives in this inner block so that it is destroyed before the connection is
        // closed below; Qt expects no query to be left on a connection being removed. The false
        // keeps database() from opening the connection itself.
        QSqlQuery query(QSqlDatabase::database(connection, false));
        if (query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'database'")) && query.next())
            *owner = query.value(QStringLiteral("value")).toString();
    }
    // Runs after a failed opening too, so the shared connection name is released on both ways out.
    KAVReportSynchronisation::closeExchangeFile(connection);
    return opened;
}
} // namespace

KAVExchangeHost *KAVMainWindow::exchangeHost()
{
    // Made on first use and kept for later imports. Callers get a plain pointer and must not
    // delete it.
    if (!m_exchangeHost)
        m_exchangeHost = std::make_unique<WindowExchangeHost>(this);
    return m_exchangeHost.get();
}

QStringList KAVMainWindow::exchangeCommands() const
{
    // The same condition as at the start of importExchangeFileDialog(), which would do nothing
    // without m_lifecycle.
    if (!m_lifecycle)
        return QStringList();
    return {QStringLiteral("actionExchangeReport"), QStringLiteral("actionExchangeReport_2")};
}

void KAVMainWindow::on_actionExchangeReport_triggered()
{
    importExchangeFileDialog(QString());
}

void KAVMainWindow::on_actionExchangeReport_2_triggered()
{
    importExchangeFileDialog(QString());
}

void KAVMainWindow::importExchangeFileDialog(const QString &chosenPath)
{
    if (!m_lifecycle || !documentIsOpen())
        return;
    QString path = chosenPath;
    // A path handed in skips the dialog; both menu commands pass an empty string and so always
    // ask.
    if (path.isEmpty()) {
        bool cancelled = false;
        path = fileDialogGetSaveFileNameWithFilter(&cancelled, this, tr("Austausch-Datei wählen"),
                                                   tr("Austauschdatei (*.qkz)"), QFileDialog::Options(),
                                                   FileDialogReportExchangeFile);
        if (cancelled)
            return;
        // An empty path without cancelling is a case of its own: the user did choose, but gets the
        // advice on files from external devices. A cancelled dialog ends silently.
        if (path.isEmpty()) {
            ovx::warning(this, tr("Austauschdatei von externem Gerät"),
                         tr("Zum Importieren von Austauschdateien von externen USB-Geräten gehen Sie bitte wie folgt "
                            "vor:\nKopieren Sie die Austauschdatei auf Ihre Festplatte und importieren Sie die kopierte "
                            "Datei wie zuvor.\nOder schließen Sie das Programm und starten Sie den Import direkt vom "
                            "USB-Gerät durch Doppelklick auf die Datei im Dateimanager Ihres Betriebssystems.\n"));
            return;
        }
    }
    // Only for the messages; the file itself is opened through the unchanged path.
    const QString shown = QDir::toNativeSeparators(path);
    QString owner;
    QString error;
    if (!exchangeFileOwner(path, &owner, &error)) {
        ovx::warning(this, tr("Datenbankfehler"), tr("Fehler beim Öffnen der Datei\n%1:\n%2").arg(shown, error));
        return;
    }
    if (owner.isEmpty()) {
        ovx::warning(this, tr("Synchronisationsfehler"),
                     tr("Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.").arg(shown));
        return;
    }
    // Only the file names are compared, with upper and lower case distinct. An owner of "Nord.qk2"
    // matches a diary of that name in whatever folder it lies, but not "nord.qk2".
    if (QFileInfo(m_document->filepath()).fileName() != owner) {
        // Another diary: the user chooses it, and it is opened in place of the open one.
        QString diary;
        // Ends in three ways: a diary with the owner's name goes on to the import, while an empty
        // choice or a refusal to choose again gives up. Nothing has been saved or closed by then.
        for (;;) {
            diary = fileDialogGetOpenFileName(this, tr("Ostrand-Datei wählen"), QString(), tr("Ostrand (*.qk2)"),
                                              nullptr, QFileDialog::Options(), FileDialogDBOpen);
            if (diary.isEmpty())
                return;
            if (QFileInfo(diary).fileName() == owner)
                break;
            if (ovx::information(this, tr("Manuelle Synchronisation"),
                                 tr("Sie müssen eine Datei mit dem Namen %1 auswählen.\nDatei erneut auswählen?\n")
                                     .arg(owner),
                                 QMessageBox::Ok | QMessageBox::Cancel)
                != QMessageBox::Ok)
                return;
        }
        // Saving waits until the right diary is chosen, and any result but Done stops here with
        // the present diary still open. Changes are dealt with at this point, so openDocument()
        // below is told to skip its save question.
        if (userInputModified() && saveDocument(false, false) != KAVDocumentController::Done)
            return;
        if (openDocument(diary, false, true) != KAVDocumentController::Done) {
            // The failed opening may already have closed the former diary; a new document then
            // keeps the window from being left without one. The import is given up either way.
            if (!documentIsOpen())
                newDocument(true);
            return;
        }
    }

    // The path is read again here because the block above may have replaced the document. A
    // refused switch ends the import before the engine has touched the diary.
    if (!m_sync->switchToManualSync(m_document->filepath()))
        return;
    KAVReportSynchronisation engine(m_document);
    // Set before the import starts, since the engine reaches the window's saving, refreshing and
    // dialogs only through this host.
    engine.setHost(exchangeHost());
    bool masterDataChanged = false;
    const int result = engine.importExchangeFile(path, masterDataChanged);
    // This and the two updates after it run whatever the result was; only the question about the
    // master data depends on it.
    m_sync->removeAfterSave(engine.importedFiles());
    updateWindowTitle();
    showFirstReport();
    if (result == 1 && masterDataChanged)
        m_sync->askMasterDataExport(false, false);
}
