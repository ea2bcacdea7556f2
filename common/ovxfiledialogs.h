#pragma once
// The file and folder dialogs of both programs that open in the folder last used for the same
// purpose (ovxfolderpurpose.h).
#include "ovxfolderpurpose.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace ovx {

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
