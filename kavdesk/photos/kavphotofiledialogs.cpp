/*
 * Keeps one set of replaceable file and folder choosers for the whole process, which by default
 * forward to the ovx dialogs.
 */
#include "kavphotofiledialogs.h"

#include "ovxfiledialogs.h"

namespace {
KAVPhotoFileDialogs realDialogs()
{
    KAVPhotoFileDialogs dialogs;
    dialogs.openFiles = [](QWidget *parent, const QString &title, const QString &filter) {
        return ovx::chooseOpenFiles(parent, title, QString(), filter, ovx::FolderPurpose::ImageAdd);
    };
    dialogs.addFolder = [](QWidget *parent, const QString &title) {
        return ovx::chooseFolder(parent, title, QString(), ovx::FolderPurpose::ImageAddFolder);
    };
    // Unlike the two choices for adding, this one passes no folder purpose and starts where the
    // caller says.
    dialogs.exportFolder = [](QWidget *parent, const QString &title, const QString &start) {
        return ovx::chooseFolder(parent, title, start, ovx::FolderPurpose::None);
    };
    dialogs.saveFile = [](QWidget *parent, const QString &title, const QString &proposed, const QString &filter,
                          QString *selectedFilter) {
        return ovx::chooseSaveFile(parent, title, proposed, filter, ovx::FolderPurpose::None, selectedFilter);
    };
    return dialogs;
}
} // namespace

KAVPhotoFileDialogs &kavPhotoFileDialogs()
{
    // Built at the first call and handed out by reference, so replacing a member changes the
    // choice for all later callers until the reset.
    static KAVPhotoFileDialogs dialogs = realDialogs();
    return dialogs;
}

void kavResetPhotoFileDialogs()
{
    kavPhotoFileDialogs() = realDialogs();
}
