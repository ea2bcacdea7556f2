/*
 * Connects the photo dialogs with the shell's photo service. kavWirePhotos registers one provider,
 * whose methods build a dialog on the stack, run it modally and return its result where there is
 * one; the main window's managers are created on the heap instead.
 */
#include "kavphotoswiring.h"

#include "dialogrunner.h"
#include "kavdocumentimageport.h"
#include "kavimageeditorwidget.h"
#include "kavimagemanagerwidget.h"
#include "kavmainwindowphotos.h"
#include "kavservices.h"
#include "kavsketchsizedialog.h"

bool kavEditPhoto(QWidget *parent, KAVDocument *document, int imageId, const QPixmap &picture)
{
    // Declared before the editor, which keeps using its address, so that it is destroyed after it.
    KAVDocumentImagePort port(document);
    KAVImageEditorWidget editor(&port, imageId, 0, picture, 0, parent);
    // Both are needed: an accepted editor may have had nothing to apply.
    return ovx::execDialog(&editor) == QDialog::Accepted && editor.changesApplied();
}

int kavDrawSketch(QWidget *parent, KAVDocument *document, int entryId, const QPixmap &picture, int category)
{
    KAVDocumentImagePort port(document);
    // The image id -1 says that no stored picture exists yet; report and category are passed in
    // its place, which are 0 when a stored photo is edited.
    KAVImageEditorWidget editor(&port, -1, entryId, picture, category, parent);
    if (ovx::execDialog(&editor) != QDialog::Accepted)
        return -1;
    return editor.newImageId();
}

KAVPhotoManagers *KAVPhotoProvider::createPhotoManagers(KAVMainWindow *window)
{
    return new KAVMainWindowPhotos(window);
}

void KAVPhotoProvider::runPhotoManager(QWidget *parent, KAVDocument *document, KAVPhotoCategory category, int entryId,
                                       const QString &title)
{
    KAVImageManagerWidget manager(int(category), parent);
    manager.setWindowTitle(title);
    manager.slotDocumentOpened(document);
    manager.setCategoryAndEntry(int(category), entryId);
    ovx::execDialog(&manager);
}

int KAVPhotoProvider::runSketchEditor(QWidget *parent, KAVDocument *document, int entryId, const QPixmap &pixmap,
                                      int group)
{
    return kavDrawSketch(parent, document, entryId, pixmap, group);
}

void KAVPhotoProvider::runSketchSizeDialog(QWidget *parent)
{
    KAVSketchSizeDialog dialog(parent);
    ovx::execDialog(&dialog);
}

void kavWirePhotos()
{
    // Static because the services keep only its address; a second call registers the same object
    // again.
    static KAVPhotoProvider provider;
    kavServices().photos = &provider;
}
