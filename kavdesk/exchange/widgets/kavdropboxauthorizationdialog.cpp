/*
 * Asks the user for the Dropbox code in a modal dialog and returns it as text. The OK button goes
 * through slotOkClicked(), which accepts only a code that is not blank, so an accepted dialog has
 * one to give. askCode() turns every other ending into a null string, which callers can take as
 * cancelled. The text speaks of the browser, but nothing here opens it.
 */
#include "kavdropboxauthorizationdialog.h"

#include "windowport.h"
#include "dialogrunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// CustomizeWindowHint switches off the default title bar hints, so just the title and the close
// button named here are asked for.
KAVDropboxAuthorizationDialog::KAVDropboxAuthorizationDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_code(new QLineEdit(this))
{
    setObjectName(QStringLiteral("KAVDropboxAuthorizationDialog"));
    setWindowTitle(tr("Dropbox Autorisierung"));
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/3 Synch/03-synchronisieren-dropbox-ein.ico")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Sie müssen die Tarvelo-Software einmalig für Ihre Dropbox autorisieren.\nIhr Internet-Browser wird nun "
           "geöffnet und Sie werden gebeten, die Software zu autorisieren.\nAnschließend erhalten Sie einen Code.\n"
           "Kopieren Sie diesen Code in das Eingabefeld unten und klicken Sie auf 'Autorisierung abschließen'.\n\n"
           "Dropbox wird dann einen Unterordner für den Austausch der Tarvelo-Dateien\nmit einem Mobilgerät "
           "(Smartphone, Tablet-PC, Notebook) anlegen.\n"),
        this));
    auto *codeRow = new QHBoxLayout;
    codeRow->addStretch();
    codeRow->addWidget(new QLabel(tr("Dropbox-Code hier eingeben:"), this));
    m_code->setObjectName(QStringLiteral("codeEdit"));
    m_code->setFixedSize(350, 22);
    codeRow->addWidget(m_code);
    layout->addLayout(codeRow);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    auto *ok = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png")),
                               tr("Autorisierung abschließen"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    // Enter in the code field works like a click on this button.
    ok->setDefault(true);
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")),
                                   tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);
    layout->addLayout(buttonRow);
    connect(ok, &QPushButton::clicked, this, &KAVDropboxAuthorizationDialog::slotOkClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString KAVDropboxAuthorizationDialog::code() const
{
    // Blanks and line ends picked up when copying are cut off, so input of blanks alone counts as
    // empty.
    return m_code->text().trimmed();
}

void KAVDropboxAuthorizationDialog::slotOkClicked()
{
    if (code().isEmpty()) {
        ovx::warning(this, tr("Fehler"), tr("Sie haben keinen Autorisierungs-Code eingegeben!"));
        return;
    }
    accept();
}

QString KAVDropboxDialogAuthorizer::askCode()
{
    // m_window is a QPointer: if the window is gone by now, it is null and the dialog opens
    // without a parent.
    KAVDropboxAuthorizationDialog dialog(m_window);
    if (ovx::execDialog(&dialog) != QDialog::Accepted)
        return QString();
    return dialog.code();
}
