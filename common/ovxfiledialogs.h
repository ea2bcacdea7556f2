#pragma once
// The file and folder dialogs of both programs that open in the folder last used for the same
// purpose. Each program keeps these folders in its own settings group, one key per purpose:
// Ostrand in "fileDialogPaths", Velmora in "FileDialogPaths".
#include <QDir>
#include <QString>
#include <QStringList>

class QWidget;

namespace ovx {

enum class FolderPurpose {
    None, // remembers nothing
    // Ostrand
    DiaryOpen,          // "DBOpenPath"
    DiarySave,          // "DBSavePath"
    DocumentAdd,        // "documentAddPath"
    ImportExport,       // "importExportPath"
    ImageAdd,           // "imageAddPath"
    ImageAddFolder,     // "imageAddDirectoryPath"
    ReportExchangeFile, // "reportExchangeFilePath"
    // Velmora
    ProjectOpen,     // "DBOpenPath"
    ProjectSave,     // "DBSavePath"
    ProjectImageAdd, // "ImageAddPath"
    PlanAdd,         // "PlanAddPath"
    LogoAdd,         // "LogoAddPath"
    ProjectPdf,      // "PDFPath"
};

// The settings key of a purpose with its group ("fileDialogPaths/DBOpenPath"); empty for None.
QString folderPurposeKey(FolderPurpose purpose);
// The folder in which a dialog of the purpose opens: the remembered one, else "currentDirectory",
// the documents folder or the home folder.
QDir rememberedFolder(FolderPurpose purpose);
// Where a dialog starts: the remembered folder, or name placed inside it (an absolute name as it
// is).
QString folderStartLocation(FolderPurpose purpose, const QString &name);
// Stores the folder of a chosen file, or the chosen folder itself; an empty path stores nothing.
void rememberFolder(FolderPurpose purpose, const QString &path, bool isFolder = false);

// The dialogs, starting at folderStartLocation(purpose, name) and remembering the folder of what
// was chosen; empty when cancelled.
QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                       FolderPurpose purpose, QString *selectedFilter = nullptr);
QStringList chooseOpenFiles(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                            FolderPurpose purpose, QString *selectedFilter = nullptr);
QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                       FolderPurpose purpose, QString *selectedFilter = nullptr);
// A save dialog that gives a name typed without a suffix the suffix (without its dot), so that
// the dialog's own question before replacing a file holds for that name too.
QString chooseSaveFileWithSuffix(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                                 const QString &suffix, FolderPurpose purpose);
QString chooseFolder(QWidget *parent, const QString &caption, const QString &name, FolderPurpose purpose);
// One existing file, starting in the remembered folder; *cancelled tells a rejected dialog from
// an accepted one without a file. The result has native separators.
QString chooseExistingFile(bool *cancelled, QWidget *parent, const QString &caption, const QString &filter,
                           FolderPurpose purpose);

} // namespace ovx
