#include "kavfiledialogs.h"

#include "asker.h"
#include "filechooser.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QtGlobal>

namespace {
const QString Group = QStringLiteral("fileDialogPaths");

QString baseFolder()
{
    QSettings settings;
    if (settings.contains(QStringLiteral("currentDirectory")))
        return settings.value(QStringLiteral("currentDirectory")).toString();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
} // namespace

QString fileDialogPurposeKey(int purpose)
{
    switch (purpose) {
    case FileDialogDBOpen:
        return QStringLiteral("DBOpenPath");
    case FileDialogDBSave:
        return QStringLiteral("DBSavePath");
    case FileDialogDocumentAdd:
        return QStringLiteral("documentAddPath");
    case FileDialogImportExport:
        return QStringLiteral("importExportPath");
    case FileDialogImageAdd:
        return QStringLiteral("imageAddPath");
    case FileDialogImageAddDirectory:
        return QStringLiteral("imageAddDirectoryPath");
    case FileDialogReportExchangeFile:
        return QStringLiteral("reportExchangeFilePath");
    default:
        return QString();
    }
}

QDir fileDialogStartFolder(int purpose)
{
    QString folder = baseFolder();
    const QString key = fileDialogPurposeKey(purpose);
    if (!key.isEmpty())
        folder = QSettings().value(Group + QLatin1Char('/') + key, folder).toString();
    return QDir(QDir::toNativeSeparators(folder));
}

QString fileDialogStartLocation(int purpose, const QString &name)
{
    const QDir start = fileDialogStartFolder(purpose);
    return name.isNull() ? start.absolutePath() : start.absoluteFilePath(name);
}

void fileDialogRememberFolder(const QString &path, int purpose, bool isFolder)
{
    if (path.isEmpty())
        return;
    const QString key = fileDialogPurposeKey(purpose);
    if (key.isEmpty())
        return;
    const QFileInfo info(path);
    const QString folder = isFolder ? info.absoluteFilePath() : info.absolutePath();
    QSettings().setValue(Group + QLatin1Char('/') + key, folder);
}

QString fileDialogGetOpenFileName(QWidget *parent, const QString &caption, const QString &name,
                                  const QString &filter, QString *selectedFilter, QFileDialog::Options options,
                                  int purpose)
{
    const QString file = ovx::getOpenFileName(parent, caption, fileDialogStartLocation(purpose, name),
                                                      filter, selectedFilter, options);
    fileDialogRememberFolder(file, purpose, false);
    return file;
}

QStringList fileDialogGetOpenFileNames(QWidget *parent, const QString &caption, const QString &name,
                                       const QString &filter, QString *selectedFilter,
                                       QFileDialog::Options options, int purpose)
{
    const QStringList files = ovx::getOpenFileNames(
        parent, caption, fileDialogStartLocation(purpose, name), filter, selectedFilter, options);
    if (!files.isEmpty())
        fileDialogRememberFolder(files.first(), purpose, false);
    return files;
}

QString fileDialogGetSaveFileName(QWidget *parent, const QString &caption, const QString &name,
                                  const QString &filter, QString *selectedFilter, QFileDialog::Options options,
                                  int purpose)
{
    const QString file = ovx::getSaveFileName(parent, caption, fileDialogStartLocation(purpose, name),
                                                      filter, selectedFilter, options);
    fileDialogRememberFolder(file, purpose, false);
    return file;
}

QString fileDialogGetSaveFileNameWithSuffix(QWidget *parent, const QString &caption, const QString &name,
                                            const QString &filter, const QString &suffix, int purpose)
{
    const QString start = fileDialogStartLocation(purpose, name);
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    const QString file = ovx::runFileDialog(dialog, ovx::FileChoice::SaveFile, start);
    fileDialogRememberFolder(file, purpose, false);
    return file;
}

QString fileDialogPathWithSuffix(QWidget *parent, const QString &title, const QString &path, const QString &suffix,
                                 Qt::CaseSensitivity sensitivity)
{
    if (path.isEmpty() || QFileInfo(path).suffix().compare(suffix, sensitivity) == 0)
        return path;
    const QString extended = path + QLatin1Char('.') + suffix;
    if (!QFileInfo::exists(extended))
        return extended;
    const ovx::AskAnswer answer = ovx::askWithButtons(
        QMessageBox::Warning, parent, title,
        QCoreApplication::translate("KAVFileDialogs", "Die Datei\n%1\nexistiert bereits.\n")
            .arg(QDir::toNativeSeparators(extended)),
        {QCoreApplication::translate("KAVFileDialogs", "Datei ersetzen"),
         QCoreApplication::translate("KAVFileDialogs", "Abbrechen")},
        {QMessageBox::AcceptRole, QMessageBox::NoRole}, QString(), 1);
    return answer.customButton == 0 ? extended : QString();
}

QString fileDialogGetExistingDirectory(QWidget *parent, const QString &caption, const QString &name,
                                       QFileDialog::Options options, int purpose)
{
    const QString folder =
        ovx::getExistingDirectory(parent, caption, fileDialogStartLocation(purpose, name), options);
    fileDialogRememberFolder(folder, purpose, true);
    return folder;
}

QString fileDialogGetExistingDirectoryAt(QWidget *parent, const QString &caption, QFileDialog::Options options,
                                         int purpose)
{
    const QString folder = ovx::getExistingDirectory(
        parent, caption, fileDialogStartFolder(purpose).absolutePath(), options);
    fileDialogRememberFolder(folder, purpose, true);
    return folder;
}

QString fileDialogGetSaveFileNameWithFilter(bool *cancelled, QWidget *parent, const QString &caption,
                                            const QString &filter, QFileDialog::Options options, int purpose)
{
    const QString start = fileDialogStartFolder(purpose).absolutePath();
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOptions(options);
    // Through the seam of the file dialogs; a dialog that did not run (a test's chooser)
    // counts as cancelled when it gave no file.
    const QString chosen = ovx::runFileDialog(dialog, ovx::FileChoice::OpenFile, start);
    const QString result = chosen.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
    if (cancelled)
        *cancelled = result.isEmpty() && dialog.result() != QDialog::Accepted;
    fileDialogRememberFolder(result, purpose, false);
    return result;
}
