/*
 * Asks the user for files and folders through QFileDialog, or takes the answers from a replaceable
 * function. Each question first tests the process-wide chooser: while one is set, choose() packs
 * the question into a FileChoice and returns its answer without showing a dialog. Otherwise the
 * plain questions go to QFileDialog's static functions, and those that need more settings prepare
 * a dialog object and run it in runFileDialog(). A cancelled question gives an empty string or
 * list.
 */
#include "filechooser.h"

#include <QDir>
#include <QFileDialog>

namespace ovx {

namespace {
FileChooser &chooser()
{
    // Built on the first call, so it exists however early setFileChooser() runs.
    static FileChooser c;
    return c;
}

QString choose(FileChoice::Kind kind, QWidget *parent, const QString &caption, const QString &start,
               const QString &filter, QString *selectedFilter = nullptr)
{
    FileChoice choice;
    choice.kind = kind;
    choice.parent = parent;
    choice.caption = caption;
    choice.start = start;
    choice.filter = filter;
    choice.selectedFilter = selectedFilter;
    // An empty std::function throws when called, so callers test chooser() first.
    return chooser()(choice);
}

// A dialog object prepared by the caller that starts at start: the chooser answers it while one
// is set, else it runs modally. The chosen path, or empty when cancelled.
QString runFileDialog(QFileDialog &dialog, FileChoice::Kind kind, const QString &start)
{
    // Caption and filter are read back from the dialog; Qt split the filter at ";;", so joining
    // with it gives the chooser the same form as the plain questions do.
    if (chooser())
        return choose(kind, dialog.parentWidget(), dialog.windowTitle(), start, dialog.nameFilters().join(";;"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}
} // namespace

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter)
{
    if (chooser())
        return choose(FileChoice::OpenFile, parent, caption, start, filter, selectedFilter);
    return QFileDialog::getOpenFileName(parent, caption, start, filter, selectedFilter);
}

QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                             QString *selectedFilter)
{
    if (chooser()) {
        const QString files = choose(FileChoice::OpenFiles, parent, caption, start, filter, selectedFilter);
        // Splitting an empty string would give one empty name, so a cancel becomes an empty list
        // here; "/a\n/b" gives two names.
        return files.isEmpty() ? QStringList() : files.split(QLatin1Char('\n'));
    }
    return QFileDialog::getOpenFileNames(parent, caption, start, filter, selectedFilter);
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter)
{
    if (chooser())
        return choose(FileChoice::SaveFile, parent, caption, start, filter, selectedFilter);
    return QFileDialog::getSaveFileName(parent, caption, start, filter, selectedFilter);
}

QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &start)
{
    if (chooser())
        return choose(FileChoice::Folder, parent, caption, start, QString());
    return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
}

QString getSaveFileNameWithSuffix(QWidget *parent, const QString &caption, const QString &start,
                                  const QString &filter, const QString &suffix)
{
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // The default suffix works inside the dialog alone: a chooser's answer comes back without it
    // added.
    return runFileDialog(dialog, FileChoice::SaveFile, start);
}

QString getExistingFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                            bool *rejected)
{
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOptions(QFileDialog::Options());
    const QString chosen = runFileDialog(dialog, FileChoice::OpenFile, start);
    // A QDialog that was never run has the result Rejected, so a chooser's answer sets this to
    // true even with a path chosen.
    if (rejected)
        *rejected = dialog.result() != QDialog::Accepted;
    return chosen;
}

QString getAnyFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &name,
                       const QString &filter, bool save, const QString &acceptLabel)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::List);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, acceptLabel);
    if (!name.isEmpty())
        dialog.selectFile(name);
    // A chooser gets folder and name as one path: "/a" and "b.txt" give "/a/b.txt"; an absolute
    // name stands alone.
    const QString start = name.isEmpty() ? folder : QDir(folder).filePath(name);
    return runFileDialog(dialog, save ? FileChoice::SaveFile : FileChoice::OpenFile, start);
}

bool isFileDialog(const QWidget *window)
{
    return qobject_cast<const QFileDialog *>(window) != nullptr;
}

void setFileChooser(FileChooser c)
{
    chooser() = std::move(c);
}

} // namespace ovx
