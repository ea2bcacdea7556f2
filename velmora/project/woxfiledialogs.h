#pragma once
// File dialogs of Velmora that open in the folder last used for the same purpose; the folders
// live in the settings group "FileDialogPaths", one key per purpose.
#include <QDir>
#include <QFileDialog>
#include <functional>

enum class FileDialogPurpose { DBOpenPath, DBSavePath, ImageAddPath, PlanAddPath, LogoAddPath, PDFPath };

// The settings key of a purpose ("DBOpenPath" ...).
QString fileDialogPurposeKey(FileDialogPurpose purpose);
// The folder to start in: the remembered one, else "currentDirectory", the documents folder or
// the home folder.
QDir rememberedFolder(FileDialogPurpose purpose);
// Stores the folder of a chosen file for the purpose.
void rememberFolder(const QString &path, FileDialogPurpose purpose);

QString askOpenFileName(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                        QString *selectedFilter, QFileDialog::Options options, FileDialogPurpose purpose);
QStringList askOpenFileNames(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                             QString *selectedFilter, QFileDialog::Options options, FileDialogPurpose purpose);
QString askSaveFileName(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                        QString *selectedFilter, QFileDialog::Options options, FileDialogPurpose purpose);
// An open-file dialog that starts in the folder given and remembers nothing.
QString askOpenFileNameIn(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);

// Answers the dialogs in place of the user (tests): the kind ("open", "openMany", "save") and
// the start location give the chosen paths; an empty chooser restores the real dialogs.
using FileChooser = std::function<QStringList(const QString &kind, const QString &startLocation)>;
void setFileChooser(FileChooser chooser);
