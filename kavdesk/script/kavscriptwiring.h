#pragma once
// Connects the layout scripts to the shell: the preview of a search hit and the photo album.
// Called once by main before the main window is built.
#include "kavscriptservice.h"

// The scripts' side of the shell's script service.
class KAVScriptProvider : public KAVScriptService
{
public:
    QStringList previewSearchHit(KAVMainWindow *window, KAVDocument *document, int entryId, const QString &text,
                                 bool caseSensitive, bool wholeWord) override;
    void runPocketPcScript(KAVMainWindow *window, KAVDocument *document, KAVPocketPcOperation operation,
                           int entryId) override;
    void runPhotoAlbum(QWidget *parent, KAVDocument *document) override;
    void runPhotoAlbumUpload(QWidget *parent, KAVDocument *document, const QList<int> &entryIds) override;
    // The maker's album storage is configured in this build.
    bool offersAlbumUpload() const override;
    void uploadPhotoAlbum(QWidget *parent, KAVDocument *document) override;
};

// Registers KAVScriptProvider.
void kavWireScripts();
