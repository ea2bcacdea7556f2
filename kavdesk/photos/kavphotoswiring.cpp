#include "kavphotoswiring.h"

#include "dialogrunner.h"
#include "kavdocumentimageport.h"
#include "kavimageeditorwidget.h"
#include "kavimagemanagerwidget.h"
#include "kavmainwindowphotos.h"
#include "kavshellhooks.h"
#include "kavsketchsizedialog.h"
#include "keypresseater.h"

bool kavEditPhoto(QWidget *parent, KAVDocument *document, int imageId, const QPixmap &picture)
{
    KAVDocumentImagePort port(document);
    KAVImageEditorWidget editor(&port, imageId, 0, picture, 0, parent);
    return ovx::execDialog(&editor) == QDialog::Accepted && editor.changesApplied();
}

int kavDrawSketch(QWidget *parent, KAVDocument *document, int entryId, const QPixmap &picture, int category)
{
    KAVDocumentImagePort port(document);
    KAVImageEditorWidget editor(&port, -1, entryId, picture, category, parent);
    if (ovx::execDialog(&editor) != QDialog::Accepted)
        return -1;
    return editor.newImageId();
}

void kavWirePhotos()
{
    KAVShellHooks &hooks = kavShellHooks();
    hooks.runSketchEditor = kavDrawSketch;
    hooks.runSketchSizeDialog = [](QWidget *parent) {
        KAVSketchSizeDialog dialog(parent);
        ovx::execDialog(&dialog);
    };
    hooks.photoManagers = [](KAVMainWindow *window) -> KAVPhotoManagers * { return new KAVMainWindowPhotos(window); };
    // The defect photos of a report, opened from its defect grid.
    hooks.runPhotoManager = [](QWidget *parent, KAVDocument *document, KAVPhotoCategory category, int entryId,
                               const QString &title) {
        KAVImageManagerWidget manager(int(category), parent);
        manager.setWindowTitle(title);
        manager.slotDocumentOpened(document);
        manager.setCategoryAndEntry(int(category), entryId);
        const KAVKeyInputIgnored keys;
        ovx::execDialog(&manager);
    };
}
