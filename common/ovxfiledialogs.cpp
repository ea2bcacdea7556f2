#include "ovxfiledialogs.h"

#include "filechooser.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ovx {

namespace {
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
    if (!stored.isEmpty() || (!isVelmoraPurpose(purpose) && settings.contains(current)))
        return stored;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// Runs a dialog at the purpose's start location and remembers the folder of what it gave.
template <typename Dialog>
QString remembered(FolderPurpose purpose, const QString &name, bool isFolder, Dialog dialog)
{
    const QString chosen = dialog(folderStartLocation(purpose, name));
    rememberFolder(purpose, chosen, isFolder);
    return chosen;
}
} // namespace

QString folderPurposeKey(FolderPurpose purpose)
{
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
    return QString();
}

QDir rememberedFolder(FolderPurpose purpose)
{
    QString folder = baseFolder(purpose);
    const QString key = folderPurposeKey(purpose);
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
    if (path.isEmpty() || key.isEmpty())
        return;
    const QFileInfo info(path);
    QSettings().setValue(key, isFolder ? info.absoluteFilePath() : info.absolutePath());
}

QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                       FolderPurpose purpose, QString *selectedFilter)
{
    return remembered(purpose, name, false, [&](const QString &start) {
        return getOpenFileName(parent, caption, start, filter, selectedFilter);
    });
}

QStringList chooseOpenFiles(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                            FolderPurpose purpose, QString *selectedFilter)
{
    const QStringList files =
        getOpenFileNames(parent, caption, folderStartLocation(purpose, name), filter, selectedFilter);
    if (!files.isEmpty())
        rememberFolder(purpose, files.first());
    return files;
}

QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                       FolderPurpose purpose, QString *selectedFilter)
{
    return remembered(purpose, name, false, [&](const QString &start) {
        return getSaveFileName(parent, caption, start, filter, selectedFilter);
    });
}

QString chooseSaveFileWithSuffix(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                                 const QString &suffix, FolderPurpose purpose)
{
    return remembered(purpose, name, false, [&](const QString &start) {
        return getSaveFileNameWithSuffix(parent, caption, start, filter, suffix);
    });
}

QString chooseFolder(QWidget *parent, const QString &caption, const QString &name, FolderPurpose purpose)
{
    return remembered(purpose, name, true,
                      [&](const QString &start) { return getExistingDirectory(parent, caption, start); });
}

QString chooseExistingFile(bool *cancelled, QWidget *parent, const QString &caption, const QString &filter,
                           FolderPurpose purpose)
{
    // A dialog that did not run (a test's chooser) counts as cancelled when it gave no file.
    bool rejected = true;
    const QString chosen =
        getExistingFileName(parent, caption, rememberedFolder(purpose).absolutePath(), filter, &rejected);
    const QString result =
        chosen.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
    if (cancelled)
        *cancelled = result.isEmpty() && rejected;
    rememberFolder(purpose, result);
    return result;
}

} // namespace ovx
