#pragma once
// The main window's settings dialogs: the file-size warning, the photo and sketch sizes, the
// number of backups and the word-list editor; and the export of the diary's images.
#include "kavwindowcommands.h"

class KAVPhotoManagers;

class KAVSettingsCommands : public KAVWindowCommands
{
    Q_OBJECT

public:
    // photos: the window's photo managers (null without them), which the image export uses.
    KAVSettingsCommands(KAVMainWindow *window, KAVPhotoManagers *photos);

    void configureFileSizeWarning();
    void configurePhotoSize();
    void configureSketchSize();
    void configureBackups();
    // "Autovervollständigen bearbeiten".
    void editWordLists();
    void exportImages();

private:
    KAVPhotoManagers *m_photos;
};
