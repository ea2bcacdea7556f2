#pragma once
// The purposes for which both programs remember the folder a file or folder was last chosen in,
// and where a chooser for a purpose starts. Each program keeps these folders in its own settings
// group, one key per purpose: Ostrand in "fileDialogPaths", Velmora in "FileDialogPaths".
#include <QDir>
#include <QString>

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

} // namespace ovx
