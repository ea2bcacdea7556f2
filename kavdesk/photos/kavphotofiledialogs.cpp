#include "kavphotofiledialogs.h"

#include "kavfiledialogs.h"

namespace {
KAVPhotoFileDialogs realDialogs()
{
    KAVPhotoFileDialogs dialogs;
    dialogs.openFiles = [](QWidget *parent, const QString &title, const QString &filter) {
        return fileDialogGetOpenFileNames(parent, title, QString(), filter, nullptr, QFileDialog::Options(),
                                          FileDialogImageAdd);
    };
    dialogs.addFolder = [](QWidget *parent, const QString &title) {
        return fileDialogGetExistingDirectoryAt(parent, title, QFileDialog::ShowDirsOnly, FileDialogImageAddDirectory);
    };
    dialogs.exportFolder = [](QWidget *parent, const QString &title, const QString &start) {
        return fileDialogGetExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly, FileDialogNoPurpose);
    };
    dialogs.saveFile = [](QWidget *parent, const QString &title, const QString &proposed, const QString &filter,
                          QString *selectedFilter) {
        return fileDialogGetSaveFileName(parent, title, proposed, filter, selectedFilter, QFileDialog::Options(),
                                         FileDialogNoPurpose);
    };
    return dialogs;
}
} // namespace

KAVPhotoFileDialogs &kavPhotoFileDialogs()
{
    static KAVPhotoFileDialogs dialogs = realDialogs();
    return dialogs;
}

void kavResetPhotoFileDialogs()
{
    kavPhotoFileDialogs() = realDialogs();
}
