/*
 * Wraps the choosers of filechooser.h so that each starts in the folder stored for its purpose and
 * stores the folder of what was chosen. The single-choice functions mostly pass their dialog as a
 * lambda to remembered(). The choosers for several files and for an existing file do the same
 * steps themselves, as their results need other handling.
 */
#include "ovxfiledialogs.h"

#include "filechooser.h"

namespace ovx {

namespace {
// Runs a dialog at the purpose's start location and remembers the folder of what it gave.
template <typename Dialog>
QString remembered(FolderPurpose purpose, const QString &name, bool isFolder, Dialog dialog)
{
    // The start location is worked out before the dialog runs. A cancelled dialog gives an empty
    // string, which rememberFolder ignores, so the earlier folder stays stored.
    const QString chosen = dialog(folderStartLocation(purpose, name));
    rememberFolder(purpose, chosen, isFolder);
    return chosen;
}
} // namespace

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
    // The first file's folder stands for the whole choice; first() must not be called on an empty
    // list.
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
    // With true the chosen folder itself is stored: /a/b stays /a/b, where false would store its
    // parent /a.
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
    // An empty choice is kept empty here, so that it is not turned into a path and the test below
    // still sees it.
    const QString result =
        chosen.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
    // Both conditions count: an accepted dialog without a file gives an empty result but sets
    // *cancelled to false.
    if (cancelled)
        *cancelled = result.isEmpty() && rejected;
    rememberFolder(purpose, result);
    return result;
}

} // namespace ovx
