/*
 * Runs the two address imports and the small dialog that chooses between them. Each import
 * function asks for a file, runs its import dialog and returns whether that was accepted; an empty
 * file name ends it early. The dialog's buttons call these functions and pass the result to
 * finish, which closes the choice either way and marks the master data changed after a success.
 * That mark is set in finish and not in the two functions, so a direct caller has only their
 * return value to go by.
 */
#include "kavimportselectdialog.h"

#include "dialogrunner.h"
#include "filechooser.h"
#include "ovxwidgethelpers.h"
#include "kavcompanyimportdialog.h"
#include "kavcompanyimportovxdialog.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "ovxfiledialogs.h"

#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
QString documentsFolder()
{
    // The location can be empty or name a folder that does not exist; the home folder is used
    // then, so the file dialog gets a usable start.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QPushButton *addButton(QDialog *dialog, QVBoxLayout *layout, const QString &name, const QString &text,
                       const QString &icon)
{
    auto *button = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/") + icon), text, dialog);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default otherwise, and Enter could then start an import
    // or cancel by focus alone.
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}
} // namespace

bool kavImportCompaniesFromDiary(QWidget *parent, KAVDocument *document)
{
    const QString file =
        ovx::chooseOpenFile(parent, KAVImportSelectDialog::tr("Ostrand-Datei auswählen"), QString(),
                            KAVImportSelectDialog::tr("Ostrand (*.qk2)"), ovx::FolderPurpose::DiaryOpen);
    if (file.isEmpty())
        return false;
    KAVCompanyImportOvxDialog dialog(document, parent);
    // The diary is read before the dialog is shown; with a result other than Read the function
    // ends here and the user never sees an import dialog.
    if (dialog.openImportDatabase(file) != ovx::CompanyImportResult::Read)
        return false;
    return ovx::execDialog(&dialog) == QDialog::Accepted;
}

bool kavImportAddressFile(QWidget *parent, KAVDocument *document)
{
    const QString file = ovx::getOpenFileName(
        parent, KAVImportSelectDialog::tr("Zu importierende Adressdatei auswählen"), documentsFolder(),
        KAVImportSelectDialog::tr("Adressdateien (*.csv *.txt *.asc *.tab *.prn);;alle Dateien (*.*)"));
    if (file.isEmpty())
        return false;
    KAVCompanyImportDialog dialog(document, file, parent);
    return dialog.exec() == QDialog::Accepted;
}

KAVImportSelectDialog::KAVImportSelectDialog(KAVDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_document(document)
{
    setWindowTitle(tr("Quelle wählen"));
    setMinimumWidth(160);
    auto *layout = new QVBoxLayout(this);
    QPushButton *ovx = addButton(this, layout, QStringLiteral("btnImportOvxData"), tr("Anderes &Ostrand"),
                                 QStringLiteral("4 Stammdaten/05-stammdaten-firmenimport-ovx.ico"));
    QPushButton *external = addButton(this, layout, QStringLiteral("btnImportExternalData"),
                                      tr("&Externe Adress-Datei"),
                                      QStringLiteral("4 Stammdaten/04-stammdaten-firmenimport-ex.ico"));
    QPushButton *cancel =
        addButton(this, layout, QStringLiteral("btnCancel"), tr("&Abbrechen"), QStringLiteral("icon-allgemein-cancel.png"));
    connect(ovx, &QPushButton::clicked, this, &KAVImportSelectDialog::btnImportOvxData_clicked);
    connect(external, &QPushButton::clicked, this, &KAVImportSelectDialog::btnImportExternalData_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    fitWindowTitle(this);
}

void KAVImportSelectDialog::finish(bool imported)
{
    // A cancelled file choice, a diary that was not read and a rejected import all arrive here as
    // false, and all of them close the choice as rejected.
    if (!imported) {
        reject();
        return;
    }
    // Set before accept(), so the mark is already in place when the caller's exec returns or a
    // slot on accepted runs.
    m_document->marks().setMasterDataChanged(true);
    accept();
}

void KAVImportSelectDialog::btnImportExternalData_clicked()
{
    finish(kavImportAddressFile(this, m_document));
}

void KAVImportSelectDialog::btnImportOvxData_clicked()
{
    finish(kavImportCompaniesFromDiary(this, m_document));
}
