#pragma once
// The system's file dialogs, run through one seam so that tests answer them without a modal
// dialog: every open, save and folder choice of the programs passes through here.
#include <QFileDialog>
#include <QString>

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
};

// The chosen path (several joined by '\n' for OpenFiles); empty when cancelled.
using FileChooser = std::function<QString(const FileChoice &choice)>;

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter = nullptr, QFileDialog::Options options = QFileDialog::Options());
QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                             QString *selectedFilter = nullptr,
                             QFileDialog::Options options = QFileDialog::Options());
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter = nullptr, QFileDialog::Options options = QFileDialog::Options());
QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &start,
                             QFileDialog::Options options = QFileDialog::ShowDirsOnly);

// A dialog object prepared by the caller (caption, folder, filter, modes and button labels) that
// starts at start: the chooser answers it while one is set, else it runs modally. The chosen
// path, or empty when cancelled.
QString runFileDialog(QFileDialog &dialog, FileChoice::Kind kind, const QString &start);

// Replaces the dialogs while set (tests); an empty chooser restores them.
void setFileChooser(FileChooser chooser);

} // namespace ovx
