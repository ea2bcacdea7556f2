/*
 * Connects the settings actions of the main window to methods that each open a dialog or pass the
 * call on. The object holds no settings of its own, only the pointer to the photo managers for the
 * image export.
 */
#include "kavsettingscommands.h"

#include "completereditor.h"
#include "kavconfigdialogs.h"
#include "kavmainwindow.h"
#include "kavphotomanagers.h"
#include "kavphotoservice.h"
#include "kavservices.h"

KAVSettingsCommands::KAVSettingsCommands(KAVMainWindow *window, KAVPhotoManagers *photos)
    : KAVWindowCommands(window)
    , m_photos(photos)
{
    KAVMainWindowForm &form = window->form();
    connect(form.actionFileSizeWarning, &QAction::triggered, this, &KAVSettingsCommands::configureFileSizeWarning);
    connect(form.actionFotos_verkleinern, &QAction::triggered, this, &KAVSettingsCommands::configurePhotoSize);
    connect(form.actionSettingsSketchSize, &QAction::triggered, this, &KAVSettingsCommands::configureSketchSize);
    connect(form.actionNumberOfBackups, &QAction::triggered, this, &KAVSettingsCommands::configureBackups);
    connect(form.actionVorschlagtexte, &QAction::triggered, this, &KAVSettingsCommands::editWordLists);
    connect(form.actionImagesExport, &QAction::triggered, this, &KAVSettingsCommands::exportImages);
}

void KAVSettingsCommands::configureFileSizeWarning()
{
    // Lives on the stack and runs modally, so it is gone when the method returns; the result of
    // exec() is not used here.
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
    // The registry is asked at each call; without a photo service the command does nothing.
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
    // The export needs both the photo managers, which may be null, and an open document.
    if (!m_photos || !documentIsOpen())
        return;
    m_photos->exportImages();
}
