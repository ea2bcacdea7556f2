/*
 * Runs the open and save dialogs and remembers a folder for each purpose in the settings. The
 * askOpenFileName, askOpenFileNames and askSaveFileName functions work out a start location, ask
 * either the installed chooser or Qt's dialog, and store the folder of the answer for the next
 * call. A chooser set with setFileChooser replaces Qt's dialogs until an empty one is set.
 */
#include "woxfiledialogs.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
FileChooser &chooser()
{
    static FileChooser value;
    return value;
}

QString startLocation(FileDialogPurpose purpose, const QString &name)
{
    const QDir folder = rememberedFolder(purpose);
    if (name.isEmpty())
        return folder.path();
    // An absolute name wins over the remembered folder: "plan.pdf" with the folder "/data" gives
    // "/data/plan.pdf", while "/tmp/plan.pdf" stays as it is.
    return QFileInfo(name).isAbsolute() ? name : folder.filePath(name);
}
} // namespace

void setFileChooser(FileChooser value)
{
    chooser() = std::move(value);
}

// The result is part of a settings key, so changing one of these texts loses the folder users have
// stored for that purpose.
QString fileDialogPurposeKey(FileDialogPurpose purpose)
{
    switch (purpose) {
    case FileDialogPurpose::DBOpenPath:
        return QStringLiteral("DBOpenPath");
    case FileDialogPurpose::DBSavePath:
        return QStringLiteral("DBSavePath");
    case FileDialogPurpose::ImageAddPath:
        return QStringLiteral("ImageAddPath");
    case FileDialogPurpose::PlanAddPath:
        return QStringLiteral("PlanAddPath");
    case FileDialogPurpose::LogoAddPath:
        return QStringLiteral("LogoAddPath");
    case FileDialogPurpose::PDFPath:
        return QStringLiteral("PDFPath");
    }
    return QString();
}

QDir rememberedFolder(FileDialogPurpose purpose)
{
    QSettings settings;
    QString fallback = settings.value(QStringLiteral("currentDirectory")).toString();
    // The general directory serves purposes that have no folder of their own yet. Without it the
    // documents folder is taken if it exists, else the home directory.
    if (fallback.isEmpty()) {
        fallback = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (fallback.isEmpty() || !QDir(fallback).exists())
            fallback = QDir::homePath();
    }
    // The fallback applies only while the key is missing. A stored folder is returned without a
    // check that it still exists.
    const QString folder =
        settings.value(QStringLiteral("FileDialogPaths/") + fileDialogPurposeKey(purpose), fallback).toString();
    return QDir(QDir::toNativeSeparators(folder));
}

void rememberFolder(const QString &path, FileDialogPurpose purpose)
{
    // A cancelled dialog yields an empty path and must not overwrite the remembered folder.
    if (path.isEmpty())
        return;
    // Stores the folder without the file name: "/data/a.pdf" leaves "/data".
    QSettings().setValue(QStringLiteral("FileDialogPaths/") + fileDialogPurposeKey(purpose),
                         QFileInfo(path).absolutePath());
}

QString askOpenFileName(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                        QString *selectedFilter, QFileDialog::Options options, FileDialogPurpose purpose)
{
    const QString start = startLocation(purpose, name);
    // value(0) turns an empty list from the chooser into an empty name, the same answer as a
    // cancelled dialog. The chooser gets only the mode and the start location, so selectedFilter
    // stays unwritten on that path.
    const QString file = chooser() ? chooser()(QStringLiteral("open"), start).value(0)
                                   : QFileDialog::getOpenFileName(parent, caption, start, filter, selectedFilter, options);
    rememberFolder(file, purpose);
    return file;
}

QStringList askOpenFileNames(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                             QString *selectedFilter, QFileDialog::Options options, FileDialogPurpose purpose)
{
    const QString start = startLocation(purpose, name);
    const QStringList files = chooser() ? chooser()(QStringLiteral("openMany"), start)
                                        : QFileDialog::getOpenFileNames(parent, caption, start, filter,
                                                                        selectedFilter, options);
    // first() needs a non-empty list. The first file stands for the whole selection.
    if (!files.isEmpty())
        rememberFolder(files.first(), purpose);
    return files;
}

QString askSaveFileName(QWidget *parent, const QString &caption, const QString &name, const QString &filter,
                        QString *selectedFilter, QFileDialog::Options options, FileDialogPurpose purpose)
{
    const QString start = startLocation(purpose, name);
    // The name is only returned, nothing is written here; its folder is remembered even if the
    // caller's save fails later.
    const QString file = chooser() ? chooser()(QStringLiteral("save"), start).value(0)
                                   : QFileDialog::getSaveFileName(parent, caption, start, filter, selectedFilter, options);
    rememberFolder(file, purpose);
    return file;
}

// Starts in the caller's folder and neither reads nor changes a remembered one, which is why it
// takes no purpose.
QString askOpenFileNameIn(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    return chooser() ? chooser()(QStringLiteral("open"), folder).value(0)
                     : QFileDialog::getOpenFileName(parent, caption, folder, filter);
}
