#include "kavsettingscommands.h"

#include "completereditor.h"
#include "kavconfigdialogs.h"
#include "kavmainwindow.h"
#include "kavphotomanagers.h"
#include "kavphotoservice.h"
#include "kavservices.h"
#include "keypresseater.h"

KAVSettingsCommands::KAVSettingsCommands(KAVMainWindow *window, KAVPhotoManagers *photos)
    : KAVWindowCommands(window)
    , m_photos(photos)
{
    connectAction("actionFileSizeWarning", &KAVSettingsCommands::configureFileSizeWarning);
    connectAction("actionFotos_verkleinern", &KAVSettingsCommands::configurePhotoSize);
    connectAction("actionSettingsSketchSize", &KAVSettingsCommands::configureSketchSize);
    connectAction("actionNumberOfBackups", &KAVSettingsCommands::configureBackups);
    connectAction("actionVorschlagtexte", &KAVSettingsCommands::editWordLists);
    connectAction("actionImagesExport", &KAVSettingsCommands::exportImages);
}

void KAVSettingsCommands::configureFileSizeWarning()
{
    KAVFileSizeConfigDialog dialog(window());
    dialog.exec();
}

void KAVSettingsCommands::configurePhotoSize()
{
    KAVFotoConfigDialog dialog(window());
    dialog.exec();
}

void KAVSettingsCommands::configureSketchSize()
{
    if (KAVPhotoService *photos = kavServices().photos)
        photos->runSketchSizeDialog(window());
}

void KAVSettingsCommands::configureBackups()
{
    KAVBackupConfigDialog dialog(window());
    dialog.exec();
}

void KAVSettingsCommands::editWordLists()
{
    openWordListEditor();
}

void KAVSettingsCommands::exportImages()
{
    if (!m_photos || !documentIsOpen())
        return;
    const KAVKeyInputIgnored keys;
    m_photos->exportImages();
}
