#include "kavscriptwiring.h"

#include "dialogrunner.h"
#include "kavmainwindow.h"
#include "kavphotoalbumdialog.h"
#include "kavscriptenv.h"
#include "kavshellhooks.h"

void kavWireScripts()
{
    KAVShellHooks &hooks = kavShellHooks();
    hooks.previewSearchHit = [](KAVMainWindow *window, KAVDocument *document, int entryId, const QString &text,
                                bool caseSensitive, bool wholeWord) {
        KAVScriptEnv env;
        QObject::connect(&env, &KAVScriptEnv::scriptErrorOccured, window,
                         &KAVMainWindow::slot_scriptEnv_scriptErrorOccured);
        QStringList pages;
        env.runPrintScript(3, 0, document, {entryId}, QString(), &pages, text, caseSensitive, wholeWord);
        return pages;
    };
    hooks.runPocketPcScript = [](KAVMainWindow *window, KAVDocument *document, int operation, int entryId) {
        KAVScriptEnv env;
        QObject::connect(&env, &KAVScriptEnv::scriptErrorOccured, window,
                         &KAVMainWindow::slot_scriptEnv_scriptErrorOccured);
        env.runImportExportScript(1, operation, document, entryId);
    };
    hooks.runPhotoAlbum = [](QWidget *parent, KAVDocument *document) {
        KAVPhotoAlbumDialog dialog(parent, document);
        ovx::execDialog(&dialog);
    };
}
