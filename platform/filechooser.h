#pragma once
// The system's file dialogs, run through one seam so that tests answer them without a modal
// dialog: every open, save and folder choice of the programs passes through here.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace ovx {

struct FileChoice {
    enum Kind { OpenFile, OpenFiles, SaveFile, Folder };
    Kind kind = OpenFile;
    QWidget *parent = nullptr;
    QString caption;
    // The folder or file the dialog starts with.
    QString start;
    QString filter;
    // Where the caller takes the name filter the user chose, when it asks for it; a chooser may
    // write it.
    QString *selectedFilter = nullptr;
};

// The chosen path (several joined by '\n' for OpenFiles); empty when cancelled.
using FileChooser = std::function<QString(const FileChoice &choice)>;

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter = nullptr);
QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                             QString *selectedFilter = nullptr);
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter = nullptr);
// Folders only.
QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &start);

// A save dialog that gives a name typed without a suffix the suffix (without its dot), so that
// the dialog's own question before replacing a file holds for that name too.
QString getSaveFileNameWithSuffix(QWidget *parent, const QString &caption, const QString &start,
                                  const QString &filter, const QString &suffix);
// One existing file through a dialog object of its own; *rejected tells whether the dialog was
// left without accepting (also when a chooser answered in its place).
QString getExistingFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                            bool *rejected);
// A dialog in list view that takes any name typed, in the folder with the name selected; a save
// dialog when save, else an open dialog; its accept button says acceptLabel.
QString getAnyFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &name,
                       const QString &filter, bool save, const QString &acceptLabel);

// Whether the window is one of these dialogs.
bool isFileDialog(const QWidget *window);

// Replaces the dialogs while set (tests); an empty chooser restores them.
void setFileChooser(FileChooser chooser);

} // namespace ovx
