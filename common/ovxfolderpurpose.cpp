/*
 * Maps each purpose to a settings key and uses it to read and store the last folder. A lookup
 * falls back from that key to "currentDirectory", then to the documents folder and the home
 * folder. The default QSettings objects depend on the application's organization and program
 * names, so these must be set before the first call.
 */
#include "ovxfolderpurpose.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ovx {

namespace {
// Relies on the order of the enumerators: Velmora's start at ProjectOpen and come last. A new
// Ostrand purpose must go before ProjectOpen, or it would follow Velmora's rule for an empty
// "currentDirectory".
bool isVelmoraPurpose(FolderPurpose purpose)
{
    return purpose >= FolderPurpose::ProjectOpen;
}

// Ostrand takes "currentDirectory" whenever it is stored, Velmora only when it is not empty.
QString baseFolder(FolderPurpose purpose)
{
    QSettings settings;
    const QString current = QStringLiteral("currentDirectory");
    const QString stored = settings.value(current).toString();
    // A "currentDirectory" stored as an empty string is returned as such for DiaryOpen, while
    // ProjectOpen goes on to the documents folder.
    if (!stored.isEmpty() || (!isVelmoraPurpose(purpose) && settings.contains(current)))
        return stored;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
} // namespace

QString folderPurposeKey(FolderPurpose purpose)
{
    // These strings name stored settings; changing one makes the program lose the folder
    // remembered under it.
    const QString ostrand = QStringLiteral("fileDialogPaths/");
    const QString velmora = QStringLiteral("FileDialogPaths/");
    switch (purpose) {
    case FolderPurpose::None:
        return QString();
    case FolderPurpose::DiaryOpen:
        return ostrand + QStringLiteral("DBOpenPath");
    case FolderPurpose::DiarySave:
        return ostrand + QStringLiteral("DBSavePath");
    case FolderPurpose::DocumentAdd:
        return ostrand + QStringLiteral("documentAddPath");
    case FolderPurpose::ImportExport:
        return ostrand + QStringLiteral("importExportPath");
    case FolderPurpose::ImageAdd:
        return ostrand + QStringLiteral("imageAddPath");
    case FolderPurpose::ImageAddFolder:
        return ostrand + QStringLiteral("imageAddDirectoryPath");
    case FolderPurpose::ReportExchangeFile:
        return ostrand + QStringLiteral("reportExchangeFilePath");
    case FolderPurpose::ProjectOpen:
        return velmora + QStringLiteral("DBOpenPath");
    case FolderPurpose::ProjectSave:
        return velmora + QStringLiteral("DBSavePath");
    case FolderPurpose::ProjectImageAdd:
        return velmora + QStringLiteral("ImageAddPath");
    case FolderPurpose::PlanAdd:
        return velmora + QStringLiteral("PlanAddPath");
    case FolderPurpose::LogoAdd:
        return velmora + QStringLiteral("LogoAddPath");
    case FolderPurpose::ProjectPdf:
        return velmora + QStringLiteral("PDFPath");
    }
    // Reached only by a value outside the enumerators. Without a default label the compiler can
    // warn when a new purpose has no case.
    return QString();
}

QDir rememberedFolder(FolderPurpose purpose)
{
    QString folder = baseFolder(purpose);
    const QString key = folderPurposeKey(purpose);
    // The base folder is used only when the key is missing; a value stored under the key wins,
    // even an empty one.
    if (!key.isEmpty())
        folder = QSettings().value(key, folder).toString();
    return QDir(QDir::toNativeSeparators(folder));
}

QString folderStartLocation(FolderPurpose purpose, const QString &name)
{
    const QDir start = rememberedFolder(purpose);
    return name.isEmpty() ? start.absolutePath() : start.absoluteFilePath(name);
}

void rememberFolder(FolderPurpose purpose, const QString &path, bool isFolder)
{
    const QString key = folderPurposeKey(purpose);
    // None has an empty key, so it stops here just as a cancelled dialog's empty path does.
    if (path.isEmpty() || key.isEmpty())
        return;
    const QFileInfo info(path);
    // For the file /data/img/a.jpg this stores /data/img.
    QSettings().setValue(key, isFolder ? info.absoluteFilePath() : info.absolutePath());
}

} // namespace ovx
