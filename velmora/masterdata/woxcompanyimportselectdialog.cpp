/*
 * Lets the user choose where new companies come from and runs that source's import as a nested
 * dialog. Each source button asks for a file, passes its path to an import dialog and turns the
 * outcome into the chooser's own accept or reject, so the caller gets one result for the whole
 * chain. Address files go through askAddressFile; project files and diaries share
 * runDatabaseCompanyImport, whose result tells a cancelled file dialog from a file that could not
 * be opened and from a rejected import.
 */
#include "woxcompanyimportselectdialog.h"

#include "dialogrunner.h"
#include "woxcompanyimportdbdialog.h"
#include "woxcompanyimportdialog.h"
#include "filechooser.h"
#include "ovxwidgethelpers.h"
#include "ovxfiledialogs.h"
#include "woxproject.h"
#include "woxtooltips.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

QString askAddressFile(QWidget *parent)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The empty test is needed beside exists(): QDir takes an empty path as the current directory,
    // which would pass as an existing folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return ovx::getOpenFileName(parent, QCoreApplication::translate("WOXCompanyImportSelectDialog",
                                                                    "Zu importierende Adressdatei auswählen"),
                                folder,
                                QCoreApplication::translate("WOXCompanyImportSelectDialog",
                                                            "Adressdateien (*.csv *.txt *.asc *.tab *.prn);;alle Dateien (*.*)"));
}

WOXDatabaseImportResult runDatabaseCompanyImport(WOXProject *project, int kind, QWidget *parent)
{
    // A kind other than Diary is handled as a project file in the titles and filters below.
    const bool diary = kind == WOXCompanyImportDBDialog::Diary;
    // The literals are wrapped in QT_TRANSLATE_NOOP where they are used, because the translation
    // tools cannot extract a text that reaches translate() as a variable.
    const auto text = [](const char *source) {
        return QCoreApplication::translate("WOXCompanyImportSelectDialog", source);
    };
    const QString path =
        ovx::chooseOpenFile(parent, diary ? text(QT_TRANSLATE_NOOP("WOXCompanyImportSelectDialog", "Ostrand-Datei auswählen")) : text(QT_TRANSLATE_NOOP("WOXCompanyImportSelectDialog", "Fendrix-Datei auswählen")),
                            project ? project->filepath() : QString(),
                            diary ? text(QT_TRANSLATE_NOOP("WOXCompanyImportSelectDialog", "Ostrand (*.qk2)")) : text(QT_TRANSLATE_NOOP("WOXCompanyImportSelectDialog", "Fendrix Projekt (*.fxp)")),
                            ovx::FolderPurpose::ProjectOpen);
    if (path.isEmpty())
        return WOXDatabaseImportResult::NoFile;
    WOXCompanyImportDBDialog import(project, parent);
    // The database is opened before the dialog is shown, so a file that cannot be read ends here
    // as NotOpened and the user never sees an empty import dialog.
    if (import.openImportDatabase(path, kind) != ovx::CompanyImportResult::Read)
        return WOXDatabaseImportResult::NotOpened;
    return ovx::execDialog(&import) == QDialog::Accepted ? WOXDatabaseImportResult::Accepted
                                                          : WOXDatabaseImportResult::Rejected;
}

namespace {
QPushButton *importButton(const QString &name, const QString &text, const QString &icon, QWidget *parent)
{
    auto *button = new QPushButton(QIcon(icon), text, parent);
    button->setObjectName(name);
    // Buttons in a QDialog are auto-default unless told otherwise; switched off, Enter does not
    // start an import by accident.
    button->setAutoDefault(false);
    button->setStyleSheet(QStringLiteral("QPushButton {text-align: left;}"));
    return button;
}
} // namespace

WOXCompanyImportSelectDialog::WOXCompanyImportSelectDialog(WOXProject *project, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_project(project)
{
    setObjectName(QStringLiteral("WOXCompanyImportSelectDialog"));
    setWindowTitle(tr("Quelle wählen"));
    setMinimumWidth(160);
    auto *layout = new QVBoxLayout(this);
    m_pbExternal = importButton(QStringLiteral("pbImportExternalData"), tr("&Externe Adress-Datei"),
                                QStringLiteral(":/WOXMainWindow/Resources/icon-companyimport-cvs.ico"), this);
    m_pbVelmora = importButton(QStringLiteral("pbImportVelmoraData"), tr("Andere &Fendrix-Datei"),
                               QStringLiteral(":/WOXMainWindow/Resources/icon-companyimport-vq.ico"), this);
    m_pbOstrel = importButton(QStringLiteral("pbImportOstrelData"), tr("Tarvelo &Ostrand"),
                              QStringLiteral(":/WOXMainWindow/Resources/icon-companyimport-oq.ico"), this);
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")),
                                   tr("&Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("pbCancel"));
    cancel->setAutoDefault(false);
    for (QPushButton *button : {m_pbExternal, m_pbVelmora, m_pbOstrel, cancel})
        layout->addWidget(button);
    connect(m_pbExternal, &QPushButton::clicked, this, &WOXCompanyImportSelectDialog::pbImportExternalData_clicked);
    connect(m_pbVelmora, &QPushButton::clicked, this, &WOXCompanyImportSelectDialog::pbImportVelmoraData_clicked);
    connect(m_pbOstrel, &QPushButton::clicked, this, &WOXCompanyImportSelectDialog::pbImportOstrelData_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    fitWindowTitle(this);
    setHelpToolTips();
}

// The leading :: reaches the free function of the same name; without it the lookup would stop at
// this method, which takes no arguments.
void WOXCompanyImportSelectDialog::setHelpToolTips()
{
    ::setHelpToolTips({{m_pbExternal, 239}, {m_pbOstrel, 240}, {m_pbVelmora, 241}});
}

void WOXCompanyImportSelectDialog::pbImportExternalData_clicked()
{
    const QString path = askAddressFile(this);
    // Cancelling the file dialog closes the chooser too, as a rejection.
    if (path.isEmpty()) {
        reject();
        return;
    }
    WOXCompanyImportDialog import(m_project, path, this);
    if (import.exec() == QDialog::Accepted)
        accept();
    else
        reject();
}

void WOXCompanyImportSelectDialog::pbImportVelmoraData_clicked()
{
    const WOXDatabaseImportResult result =
        runDatabaseCompanyImport(m_project, WOXCompanyImportDBDialog::ProjectFile, this);
    // NoFile, NotOpened and Rejected end alike here, unlike in the diary slot below.
    if (result == WOXDatabaseImportResult::Accepted)
        accept();
    else
        reject();
}

void WOXCompanyImportSelectDialog::pbImportOstrelData_clicked()
{
    const WOXDatabaseImportResult result = runDatabaseCompanyImport(m_project, WOXCompanyImportDBDialog::Diary, this);
    // An unreadable diary leaves the chooser open for another source.
    if (result == WOXDatabaseImportResult::NotOpened)
        return;
    // A cancelled file dialog (NoFile) falls to the reject branch, just like a rejected import.
    if (result == WOXDatabaseImportResult::Accepted)
        accept();
    else
        reject();
}
