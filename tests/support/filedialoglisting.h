#pragma once
// What a real file dialog lists under its chosen name filter, as the user sees it: the dialog is
// moved to a folder and its file list read once that folder is loaded.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QSignalSpy>
#include <QtTest>

#include "ovxtest.h"

namespace ovxtest {

// A fresh folder holding an empty file of each name.
inline QString folderOfFiles(const QStringList &names)
{
    const QString folder = freshDir(QStringLiteral("listed"));
    for (const QString &name : names) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
    }
    return folder;
}

// The names the dialog's file list shows in folder, sorted; one text saying what went wrong
// when the folder did not load. atLeast: the rows to wait for beyond the folder's loading.
inline QStringList fileDialogListing(QFileDialog *dialog, const QString &folder, int atLeast)
{
    auto *model = dialog->findChild<QFileSystemModel *>();
    auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
    if (!model || !view)
        return {QStringLiteral("(no file list in the dialog)")};
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog->setDirectory(folder);
    const auto names = [view] {
        QStringList shown;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            shown << view->model()->index(row, 0, root).data().toString();
        shown.sort();
        return shown;
    };
    const bool ready = QTest::qWaitFor(
        [&] {
            bool done = false;
            for (const QList<QVariant> &arguments : loaded)
                done = done || QDir(arguments.value(0).toString()) == QDir(folder);
            return done && QDir(model->filePath(view->rootIndex())) == QDir(folder) && names().size() >= atLeast;
        },
        20000);
    if (!ready)
        return {QStringLiteral("(not loaded: ") + names().join(QLatin1Char(' ')) + QLatin1Char(')')};
    return names();
}

} // namespace ovxtest
