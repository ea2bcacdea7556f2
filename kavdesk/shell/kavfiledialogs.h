#pragma once
// File and folder dialogs that open in the folder last used for the same purpose. The folder of
// every choice is kept in the settings group "fileDialogPaths", one key per purpose.
#include <QDir>
#include <QFileDialog>
#include <QString>
#include <QStringList>

// Purposes with a remembered folder; any other number remembers nothing.
enum FileDialogPurpose {
    FileDialogNoPurpose = 0,
    FileDialogDBOpen = 1,              // "DBOpenPath"
    FileDialogDBSave = 2,              // "DBSavePath"
    FileDialogDocumentAdd = 3,         // "documentAddPath"
    FileDialogImportExport = 4,        // "importExportPath"
    FileDialogImageAdd = 5,            // "imageAddPath"
    FileDialogImageAddDirectory = 6,   // "imageAddDirectoryPath"
    FileDialogReportExchangeFile = 7,  // "reportExchangeFilePath"
};

// The key of a purpose inside "fileDialogPaths"; empty for purposes without one.
QString fileDialogPurposeKey(int purpose);
// The folder in which a dialog of this purpose opens.
QDir fileDialogStartFolder(int purpose);
// Where a dialog starts: the start folder, or name placed inside it (an absolute name as it is).
QString fileDialogStartLocation(int purpose, const QString &name);
// Stores the folder of a chosen file, or the chosen folder itself.
void fileDialogRememberFolder(const QString &path, int purpose, bool isFolder);

QString fileDialogGetOpenFileName(QWidget *parent, const QString &caption, const QString &name,
                                  const QString &filter, QString *selectedFilter, QFileDialog::Options options,
                                  int purpose);
QStringList fileDialogGetOpenFileNames(QWidget *parent, const QString &caption, const QString &name,
                                       const QString &filter, QString *selectedFilter,
                                       QFileDialog::Options options, int purpose);
QString fileDialogGetSaveFileName(QWidget *parent, const QString &caption, const QString &name,
                                  const QString &filter, QString *selectedFilter, QFileDialog::Options options,
                                  int purpose);
// A save dialog that gives a name typed without a suffix the suffix (without its dot), so that
// the dialog's own question before replacing a file holds for that name too.
QString fileDialogGetSaveFileNameWithSuffix(QWidget *parent, const QString &caption, const QString &name,
                                            const QString &filter, const QString &suffix, int purpose);
// The chosen path with "." and the suffix appended unless it has that suffix (in any case, or
// as written); when a file of the appended name exists the user is asked whether to replace
// it: empty if not.
QString fileDialogPathWithSuffix(QWidget *parent, const QString &title, const QString &path, const QString &suffix,
                                 Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
QString fileDialogGetExistingDirectory(QWidget *parent, const QString &caption, const QString &name,
                                       QFileDialog::Options options, int purpose);
QString fileDialogGetExistingDirectoryAt(QWidget *parent, const QString &caption, QFileDialog::Options options,
                                         int purpose);
// One existing file through a dialog object of its own; *cancelled tells a rejected dialog from
// an accepted one without a file. The result has native separators.
QString fileDialogGetSaveFileNameWithFilter(bool *cancelled, QWidget *parent, const QString &caption,
                                            const QString &filter, QFileDialog::Options options, int purpose);
