#include "filechooser.h"

namespace ovx {

namespace {
FileChooser &chooser()
{
    static FileChooser c;
    return c;
}

QString choose(FileChoice::Kind kind, QWidget *parent, const QString &caption, const QString &start,
               const QString &filter)
{
    FileChoice choice;
    choice.kind = kind;
    choice.parent = parent;
    choice.caption = caption;
    choice.start = start;
    choice.filter = filter;
    return chooser()(choice);
}
} // namespace

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter, QFileDialog::Options options)
{
    if (chooser())
        return choose(FileChoice::OpenFile, parent, caption, start, filter);
    return QFileDialog::getOpenFileName(parent, caption, start, filter, selectedFilter, options);
}

QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                             QString *selectedFilter, QFileDialog::Options options)
{
    if (chooser()) {
        const QString files = choose(FileChoice::OpenFiles, parent, caption, start, filter);
        return files.isEmpty() ? QStringList() : files.split(QLatin1Char('\n'));
    }
    return QFileDialog::getOpenFileNames(parent, caption, start, filter, selectedFilter, options);
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter, QFileDialog::Options options)
{
    if (chooser())
        return choose(FileChoice::SaveFile, parent, caption, start, filter);
    return QFileDialog::getSaveFileName(parent, caption, start, filter, selectedFilter, options);
}

QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &start,
                             QFileDialog::Options options)
{
    if (chooser())
        return choose(FileChoice::Folder, parent, caption, start, QString());
    return QFileDialog::getExistingDirectory(parent, caption, start, options);
}

QString runFileDialog(QFileDialog &dialog, FileChoice::Kind kind, const QString &start)
{
    if (chooser())
        return choose(kind, dialog.parentWidget(), dialog.windowTitle(), start, dialog.nameFilters().join(";;"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void setFileChooser(FileChooser c)
{
    chooser() = std::move(c);
}

} // namespace ovx
