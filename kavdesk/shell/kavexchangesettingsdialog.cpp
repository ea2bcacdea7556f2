/*
 * Builds a small dialog with three radio buttons and runs the chosen one on OK. Saving asks for a
 * file name and hands it to writeSettingsExchangeFile; loading and restoring both go through
 * readSettingsExchangeFile, told apart by a flag, and afterwards renew the completer fields. A
 * step that reports false leaves the dialog open, so the user can choose again or cancel.
 */
#include "kavexchangesettingsdialog.h"

#include "windowport.h"
#include "filechooser.h"
#include "kavcompleterprofile.h"
#include "kavconfigdialogs.h"
#include "kavsettingsexchange.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

KAVExchangeSettingsDialog::KAVExchangeSettingsDialog(QWidget *parent)
    : QDialog(parent, kavSmallDialogFlags())
{
    setObjectName(QStringLiteral("KAVExchangeSettingsDialog"));
    setWindowTitle(tr("Einstellungen speichern/laden"));
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/6 Einstellungen/12-einstellungen-sichern-laden.ico")));
    auto *layout = new QVBoxLayout(this);
    m_save = new QRadioButton(tr("Einstellungen speichern"), this);
    m_save->setObjectName(QStringLiteral("radioButtonSave"));
    // Radio buttons of one parent exclude each other, so exactly one stays chosen from here on.
    // accept_clicked() relies on it when it takes "not save" as load or restore.
    m_save->setChecked(true);
    m_load = new QRadioButton(tr("Einstellungen laden"), this);
    m_load->setObjectName(QStringLiteral("radioButtonLoad"));
    m_restore = new QRadioButton(tr("automatische Sicherung der Einstellungen wiederherstellen"), this);
    m_restore->setObjectName(QStringLiteral("radioButtonRestore"));
    layout->addWidget(m_save);
    layout->addWidget(m_load);
    layout->addStretch();
    layout->addWidget(m_restore);

    auto *buttons = new QHBoxLayout;
    QPushButton *ok = kavDialogButton(tr("OK"), QStringLiteral("icon-allgemein-ok.png"), QStringLiteral("pushButtonOk"), this);
    QPushButton *cancel = kavDialogButton(tr("Abbrechen"), QStringLiteral("icon-allgemein-cancel.png"),
                                          QStringLiteral("pushButtonCancel"), this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // OK goes to accept_clicked() and not straight to accept(), because the work has to succeed
    // before the dialog closes.
    connect(ok, &QPushButton::clicked, this, &KAVExchangeSettingsDialog::accept_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool KAVExchangeSettingsDialog::askSaveFileName()
{
    QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be empty or name a folder that does not exist; the file dialog
    // then starts in the home folder.
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QDir::homePath();
    const QString fileName = ovx::getSaveFileName(this, tr("Einstellungen speichern"), start,
                                                  QStringLiteral("Settings Exchange Files (*.sxf)"));
    // An empty name is a cancelled file dialog: no message, unlike the failed write below.
    if (fileName.isEmpty())
        return false;
    if (!writeSettingsExchangeFile(fileName)) {
        ovx::critical(this, tr("Fehler"),
                      tr("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    return true;
}

void KAVExchangeSettingsDialog::accept_clicked()
{
    if (m_save->isChecked()) {
        if (!askSaveFileName())
            return;
    } else {
        ovx::WindowPort port(this);
        // The reader gets the open dialog as a callback: it supplies caption, start folder and
        // filter, while this dialog stays the parent.
        const auto choose = [this](const QString &caption, const QString &start, const QString &filter) {
            return ovx::getOpenFileName(this, caption, start, filter);
        };
        if (!readSettingsExchangeFile(port, m_restore->isChecked(), choose))
            return;
        // The loaded word lists reach the fields.
        kavCompleterProfile().setUpFields();
    }
    accept();
}
