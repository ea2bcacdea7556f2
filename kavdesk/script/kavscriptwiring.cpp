#include "kavscriptwiring.h"

#include "dialogrunner.h"
#include "kavmainwindow.h"
#include "kavphotoalbumdialog.h"
#include "kavphotoalbumuploaddialog.h"
#include "kavscriptenv.h"
#include "kavshellhooks.h"

void kavWireScripts()
{
    KAVShellHooks &hooks = kavShellHooks();
    hooks.previewSearchHit = [](KAVMainWindow *window, KAVDocument *document, int entryId, const QString &text,
                                bool caseSensitive, bool wholeWord) {
        KAVScriptEnv env;
        QObject::connect(&env, &KAVScriptEnv::scriptErrorOccurred, window,
                         &KAVMainWindow::slot_scriptEnv_scriptErrorOccurred);
        QStringList pages;
        env.runPrintScript(3, 0, document, {entryId}, QString(), &pages, text, caseSensitive, wholeWord);
        return pages;
    };
    hooks.runPocketPcScript = [](KAVMainWindow *window, KAVDocument *document, KAVPocketPcOperation operation,
                                 int entryId) {
        KAVScriptEnv env;
        QObject::connect(&env, &KAVScriptEnv::scriptErrorOccurred, window,
                         &KAVMainWindow::slot_scriptEnv_scriptErrorOccurred);
        // The script's own numbers of the two operations.
        env.runImportExportScript(1, operation == KAVPocketPcOperation::ExportReport ? 2 : 0, document, entryId);
    };
    hooks.runPhotoAlbum = [](QWidget *parent, KAVDocument *document) {
        KAVPhotoAlbumDialog dialog(parent, document);
        ovx::execDialog(&dialog);
    };
    hooks.runPhotoAlbumUpload = [](QWidget *parent, KAVDocument *document, const QList<int> &entryIds) {
        KAVPhotoAlbumUploadDialog dialog(parent, document, entryIds);
        ovx::execDialog(&dialog);
    };
    // The photo manager invites to the maker's free album storage only when there is one.
    if (KAVPhotoAlbumUploadDialog::makerServerConfigured()) {
        hooks.uploadPhotoAlbum = [](QWidget *parent, KAVDocument *) {
            if (auto *window = qobject_cast<KAVMainWindow *>(parent ? parent->window() : nullptr))
                window->uploadPhotoAlbum();
        };
    }
}
