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

#include "modaldialog.h"
#include "ovxtest.h"

#include <functional>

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

// What the user saw of the file dialog that a command opened: the name filter chosen, the names
// listed in a folder (see fileDialogListing) and how many such dialogs came up; each was cancelled.
struct FileDialogSight {
    QString filter;
    QStringList listed;
    int dialogs = 0;
};

inline FileDialogSight watchFileDialog(const QString &folder, int atLeast, const std::function<void()> &command)
{
    FileDialogSight sight;
    ModalDialog<QFileDialog> dialog([&](QFileDialog *shown) {
        sight.filter = shown->selectedNameFilter();
        sight.listed = fileDialogListing(shown, folder, atLeast);
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    command();
    sight.dialogs = dialog.count();
    return sight;
}

// The address files both programs offer by their suffixes, sorted.
inline QStringList offeredAddressFiles()
{
    return {QStringLiteral("Adressen.csv"), QStringLiteral("Druck.prn"), QStringLiteral("Export.asc"),
            QStringLiteral("Kunden.txt"), QStringLiteral("Liste.tab")};
}

// A folder with the address files and, beside them, names that merely end in the letters of a
// suffix or carry another one after it.
inline QString addressFileFolder()
{
    return folderOfFiles(offeredAddressFiles() + QStringList{QStringLiteral("Notizencsv"), QStringLiteral("Datenasc"),
                                                             QStringLiteral("Listetxt"), QStringLiteral("Bild.png"),
                                                             QStringLiteral("Adressen.csv.bak")});
}

// The rows of an address-file dialog's test in each language: the locale, the catalogue of the
// program (prefix "kav" or "wox") and the start of the filter's name.
inline void addressFileLanguages(const QString &program)
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("filter");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << program + QStringLiteral("_de")
                            << QStringLiteral("Adressdateien");
    QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                     << program + QStringLiteral("_en") << QStringLiteral("Address files");
    QTest::newRow("American English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                      << program + QStringLiteral("_usa") << QStringLiteral("Address files");
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << program + QStringLiteral("_es")
                             << QStringLiteral("Archivos de direcciones");
}

// The same addresses as the address-file tests of both programs write them: UTF-8 with LF,
// with old Mac line ends (CR) and with a byte-order mark, Windows-1252 with CR LF and with CR;
// the origin the import should propose for each ("Apple" is UTF-8).
inline QString addressFileEncodingText()
{
    return QString::fromUtf8("Firma;Straße;Ort\nBau Müller GmbH;Hauptstraße 5;Köln\n"
                             "Özdemir & Söhne;Kärntner Weg 1;Düsseldorf\n");
}
inline void addressFileEncodings()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("origin");
    const QString text = addressFileEncodingText();
    QString mac = text;
    mac.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    QString windows = text;
    windows.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    QTest::newRow("UTF-8") << text.toUtf8() << QStringLiteral("Apple");
    QTest::newRow("UTF-8, Mac line ends") << mac.toUtf8() << QStringLiteral("Apple");
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xef\xbb\xbf") + windows.toUtf8()
                                                << QStringLiteral("Apple");
    QTest::newRow("Windows-1252") << windows.toLatin1() << QStringLiteral("Windows");
    QTest::newRow("Windows-1252, Mac line ends") << mac.toLatin1() << QStringLiteral("Windows");
}
// The preview's rows of that file, the first three cells of each joined by "|".
inline QStringList addressFileEncodingRows()
{
    QStringList rows;
    for (const QString &line : addressFileEncodingText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows << QString(line).replace(QLatin1Char(';'), QLatin1Char('|'));
    return rows;
}

} // namespace ovxtest
