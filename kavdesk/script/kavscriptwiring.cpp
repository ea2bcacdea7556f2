/*
 * Runs print and import/export scripts and opens the photo album dialogs on behalf of the shell.
 * kavWireScripts puts one provider into the shared services, and the shell reaches the scripts
 * through that pointer. Each script call builds its own environment and sends its errors to the
 * main window, while the album calls run a dialog or hand over to the window's output commands.
 */
#include "kavscriptwiring.h"

#include "dialogrunner.h"
#include "kavmainwindow.h"
#include "kavoutputcommands.h"
#include "kavphotoalbumdialog.h"
#include "kavphotoalbumuploaddialog.h"
#include "kavscriptenv.h"
#include "kavservices.h"

QStringList KAVScriptProvider::previewSearchHit(KAVMainWindow *window, KAVDocument *document, int entryId,
                                                const QString &text, bool caseSensitive, bool wholeWord)
{
    KAVScriptEnv env;
    QObject::connect(&env, &KAVScriptEnv::scriptErrorOccurred, window,
                     &KAVMainWindow::slot_scriptEnv_scriptErrorOccurred);
    QStringList pages;
    env.runPrintScript(KAVScriptEnv::PrintOutput::Pictures, 0, document, {entryId}, QString(), &pages, text, caseSensitive, wholeWord);
    return pages;
}

void KAVScriptProvider::runPocketPcScript(KAVMainWindow *window, KAVDocument *document, KAVPocketPcOperation operation,
                                          int entryId)
{
    KAVScriptEnv env;
    QObject::connect(&env, &KAVScriptEnv::scriptErrorOccurred, window,
                     &KAVMainWindow::slot_scriptEnv_scriptErrorOccurred);
    // The script's own numbers of the two operations.
    env.runImportExportScript(1, operation == KAVPocketPcOperation::ExportReport ? 2 : 0, document, entryId);
}

void KAVScriptProvider::runPhotoAlbum(QWidget *parent, KAVDocument *document)
{
    KAVPhotoAlbumDialog dialog(parent, document);
    ovx::execDialog(&dialog);
}

void KAVScriptProvider::runPhotoAlbumUpload(QWidget *parent, KAVDocument *document, const QList<int> &entryIds)
{
    KAVPhotoAlbumUploadDialog dialog(parent, document, entryIds);
    ovx::execDialog(&dialog);
}

bool KAVScriptProvider::offersAlbumUpload() const
{
    return KAVPhotoAlbumUploadDialog::makerServerConfigured();
}

void KAVScriptProvider::uploadPhotoAlbum(QWidget *parent, KAVDocument *)
{
    // A null parent, or one whose top-level widget is not the main window, makes this do nothing.
    if (auto *window = qobject_cast<KAVMainWindow *>(parent ? parent->window() : nullptr))
        window->outputCommands()->uploadPhotoAlbum();
}

void kavWireScripts()
{
    // The static provider lives until the program exits, so the stored pointer stays valid and a
    // second call stores the same address.
    static KAVScriptProvider provider;
    kavServices().scripts = &provider;
}
