/*
 * Runs the three dictation dialogs modally, each as a local object that lives for one call, and
 * registers the provider through which the shell reaches them. Nothing is kept between calls: what
 * a dialog has to report is read from it before it is destroyed.
 */
#include "kavdictationwiring.h"

#include "dialogrunner.h"
#include "kavaudioplayer.h"
#include "kavaudiorecorddialog.h"
#include "kavdocument.h"
#include "kavdocumentshell.h"
#include "kaventryselectorwidget4audio.h"
#include "kavmainwindow.h"
#include "kavservices.h"

bool KAVDictationProvider::recordDictation(QWidget *parent, KAVDocument *document, int row)
{
    KAVAudioRecordDialog dialog(document, row, parent);
    ovx::execDialog(&dialog);
    return dialog.isAttached();
}

// False means only that the dictation could not be opened, in which case no dialog appears. Once
// the player was shown the result is true, however the user closed it.
bool KAVDictationProvider::playDictation(QWidget *parent, KAVDocument *document, const QModelIndex &audioIndex,
                                         const QModelIndex &progressIndex, const QString &caption)
{
    KAVAudioPlayer player(document, parent);
    // An index hands out its model as const, but openDictation() takes a pointer it may write
    // through.
    auto *model = const_cast<QAbstractItemModel *>(audioIndex.model());
    if (!player.openDictation(model, audioIndex, progressIndex, caption))
        return false;
    ovx::execDialog(&player);
    return true;
}

void KAVDictationProvider::runDictationManager(KAVMainWindow *window, KAVDocument *document, int currentRow)
{
    KAVEntrySelectorWidget4Audio dialog(document, currentRow, window);
    // The clean-up after a deletion is the main window's, once it has one.
    KAVDocumentShell *shell = document->shell();
    // Without a callback, deleteDictations() just reports its count and offers no clean-up.
    if (shell && shell->canCompactDatabase())
        dialog.setCompaction([shell] {
            shell->compactDatabase(true);
            return true;
        });
    ovx::execDialog(&dialog);
}

void kavWireDictation()
{
    // Static, because the services keep a plain pointer to it after this function has returned.
    static KAVDictationProvider provider;
    kavServices().dictation = &provider;
}
