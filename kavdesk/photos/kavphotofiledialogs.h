#pragma once
// The file and folder choices of the photo management, each remembering its folder as the
// shell's file dialogs do; tests put their own answers in place.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

struct KAVPhotoFileDialogs {
    // Photo files to add (purpose "imageAddPath"); empty when cancelled.
    std::function<QStringList(QWidget *parent, const QString &title, const QString &filter)> openFiles;
    // A folder of photos to add (purpose "imageAddDirectoryPath"); empty when cancelled.
    std::function<QString(QWidget *parent, const QString &title)> addFolder;
    // The target folder of an export, starting in the given folder; null when cancelled.
    std::function<QString(QWidget *parent, const QString &title, const QString &start)> exportFolder;
    // The target file of a single export with the chosen filter; empty when cancelled.
    std::function<QString(QWidget *parent, const QString &title, const QString &proposed, const QString &filter,
                          QString *selectedFilter)>
        saveFile;
};

// The process-wide choices, the real dialogs unless replaced.
KAVPhotoFileDialogs &kavPhotoFileDialogs();
// Puts the real dialogs back.
void kavResetPhotoFileDialogs();

// "Fotos (*.png *.jpg ...)", upper-case extensions included.
QString kavPhotoFileFilter();
// The photo files of a folder (any case of the extension), sorted by name, upper case first.
QStringList kavPhotoFilesOfFolder(const QString &folder);
