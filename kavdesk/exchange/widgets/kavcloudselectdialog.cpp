/*
 * Offers Dropbox and the Google Drive accounts found on the computer as radio buttons and carries
 * out a change of cloud. The accounts are read first, then the buttons are made from them.
 * Pressing OK runs accept(), which refuses to close without a choice; the accepted signal then
 * starts slot_accepted(), which finds and checks the new folder, asks the user, has the files
 * moved and stores the choice. Each early return there leaves the stored cloud as it was, although
 * the dialog has already ended as Accepted, so that result alone does not prove a change.
 */
#include "kavcloudselectdialog.h"

#include "windowport.h"
#include "kavcloudfolders.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const char AutoSyncIcon[] = ":/KAVMainWindow/Resources/3 Synch/01-synchronisieren-auto.ico";

ovx::Reply box(ovx::BoxIcon icon, QWidget *parent, const QString &text, const QStringList &buttons = {},
                   const QList<ovx::BoxRole> &roles = {})
{
    ovx::Message request;
    request.icon = icon;
    request.window = parent;
    request.title = KAVCloudSelectDialog::tr("Cloud ändern");
    request.text = text;
    request.windowIcon = QString::fromLatin1(AutoSyncIcon);
    // Custom buttons take the place of the standard ones; with an empty list the request keeps the
    // defaults of ovx::Message.
    if (!buttons.isEmpty()) {
        request.buttons = ovx::BoxButton::None;
        request.customButtons = buttons;
        request.customRoles = roles;
    }
    return ovx::WindowPort(parent).ask(request);
}
} // namespace

KAVCloudSelectDialog::KAVCloudSelectDialog(KAVCloudFolders *folders, QWidget *parent)
    : QDialog(parent)
    , m_folders(folders)
{
    setObjectName(QStringLiteral("KAVCloudSelectDialog"));
    setWindowTitle(tr("Cloud wählen"));
    setWindowIcon(QIcon(QString::fromLatin1(AutoSyncIcon)));
    // Must come before buildButtons(), which decides the number and the labels of the Drive
    // buttons from m_driveAccounts.
    fillDriveAccounts();
    buildButtons();
    connect(this, &QDialog::accepted, this, &KAVCloudSelectDialog::slot_accepted);
}

void KAVCloudSelectDialog::fillDriveAccounts()
{
    // Frees the entries of an earlier call so that no account is listed twice; pointers taken from
    // driveAccounts() before that become invalid.
    qDeleteAll(m_driveAccounts);
    m_driveAccounts.clear();
    const QDir folder(KAVCloudFolders::driveAccountsFolder());
    if (!folder.exists())
        return;
    // The sort by name, ignoring case, fixes the order of m_driveAccounts and so the order of the
    // Drive buttons.
    const QStringList accounts = folder.entryList({QStringLiteral("user_*")}, QDir::AllEntries | QDir::NoDotAndDotDot,
                                                  QDir::Name | QDir::IgnoreCase);
    for (const QString &name : accounts)
        readDriveAccount(folder.absoluteFilePath(name));
}

void KAVCloudSelectDialog::readDriveAccount(const QString &accountFolder)
{
    QString email;
    QString root;
    // An entry that cannot be read as an account is passed over without a message and gets no
    // button.
    if (!KAVCloudFolders::readDriveAccount(accountFolder, &email, &root))
        return;
    auto *info = new KAVGoogleDriveAccountInfo(this);
    info->setEmail(email);
    info->setAccountFolder(accountFolder);
    info->setLocalSyncRoot(root);
    m_driveAccounts << info;
}

void KAVCloudSelectDialog::buildButtons()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Wählen Sie die Cloud für die automatische Synchronisation:"), this));
    // All radio buttons are children of the dialog, so Qt treats them as one exclusive group:
    // checking a Drive button unchecks Dropbox.
    m_dropboxButton = new QRadioButton(QStringLiteral("Dropbox"), this);
    m_dropboxButton->setObjectName(QStringLiteral("dropboxButton"));
    m_dropboxButton->setChecked(m_folders->activeCloud() == KAVCloudFolders::Dropbox);
    layout->addWidget(m_dropboxButton);
    const bool driveActive = m_folders->activeCloud() == KAVCloudFolders::GoogleDrive;
    // Only several accounts need the e-mail in the label to tell them apart. With none there is
    // still one plain button, and choosing it leads to the message about the missing Drive folder
    // in slot_accepted().
    if (m_driveAccounts.size() > 1) {
        for (KAVGoogleDriveAccountInfo *account : m_driveAccounts) {
            auto *button = new QRadioButton(QStringLiteral("Google Drive (") + account->email() + QLatin1Char(')'), this);
            button->setChecked(driveActive && account->accountFolder() == m_folders->activeDriveAccountFolder());
            m_driveButtons << button;
        }
    } else {
        auto *button = new QRadioButton(QStringLiteral("Google Drive"), this);
        // The size test stands first because first() must not be called on an empty list.
        button->setChecked(m_driveAccounts.size() == 1 && driveActive
                           && m_driveAccounts.first()->accountFolder() == m_folders->activeDriveAccountFolder());
        m_driveButtons << button;
    }
    for (QRadioButton *button : qAsConst(m_driveButtons)) {
        button->setObjectName(QStringLiteral("driveButton"));
        layout->addWidget(button);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &KAVCloudSelectDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void KAVCloudSelectDialog::accept()
{
    // Nothing is preselected when no cloud is active yet, or when the active Drive account is not
    // among those found, so OK can be pressed without a choice.
    bool chosen = m_dropboxButton->isChecked();
    for (QRadioButton *button : qAsConst(m_driveButtons))
        chosen = chosen || button->isChecked();
    if (!chosen) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Warning;
        request.window = this;
        request.title = tr("Cloud wählen");
        request.text = tr("Sie haben keine Cloud ausgewählt.\n");
        request.windowIcon = QString::fromLatin1(AutoSyncIcon);
        ovx::WindowPort(this).ask(request);
        return;
    }
    QDialog::accept();
}

void KAVCloudSelectDialog::slot_accepted()
{
    const int old = m_folders->activeCloud();
    int chosen = KAVCloudFolders::Dropbox;
    QString folder;
    QString accountFolder;
    QString email;
    if (m_dropboxButton->isChecked()) {
        // Any result other than Found ends the change here, before anything is moved or stored.
        if (m_folders->ensureAppFolder(KAVCloudFolders::Dropbox, folder, false) != KAVCloudFolders::AppFolder::Found)
            return;
    } else {
        chosen = KAVCloudFolders::GoogleDrive;
        if (m_driveAccounts.isEmpty()) {
            m_folders->driveFolderMissingMessage();
            return;
        }
        const KAVGoogleDriveAccountInfo *account = m_driveAccounts.first();
        if (m_driveAccounts.size() > 1) {
            QString text;
            for (QRadioButton *button : qAsConst(m_driveButtons))
                if (button->isChecked())
                    text = button->text();
            // The e-mail is cut back out of the label. In "Google Drive (ab)" the bracket is at 13
            // and the size is 17, so mid(14, 2) gives "ab". A change of the label format in
            // buildButtons() has to be matched here.
            const int open = text.indexOf(QLatin1Char('('));
            const QString wanted = open < 0 ? QString() : text.mid(open + 1, text.size() - open - 2);
            account = nullptr;
            for (const KAVGoogleDriveAccountInfo *candidate : qAsConst(m_driveAccounts))
                if (!account && candidate->email() == wanted)
                    account = candidate;
            if (!account)
                return;
        }
        accountFolder = account->accountFolder();
        email = account->email();
        folder = account->localSyncRoot();
    }
    // Choosing the current cloud again does nothing. For Drive the account folder must agree too,
    // so going from one Drive account to another counts as a change.
    if (chosen == old
        && (chosen == KAVCloudFolders::Dropbox || accountFolder == m_folders->activeDriveAccountFolder()))
        return;
    if (chosen == KAVCloudFolders::GoogleDrive) {
        // Until here folder held the sync root of the account; from now on it is the app folder,
        // as it already is for Dropbox.
        folder = KAVCloudFolders::appFolderOf(folder);
        if (folder.isEmpty())
            return;
    }
    // Without an old cloud this gives a Drive name, but the method returns before oldName is used
    // in that case.
    const QString oldName = old == KAVCloudFolders::Dropbox
                                ? QStringLiteral("Dropbox")
                                : QStringLiteral("Google Drive (") + m_folders->activeDriveAccountEmail() + QLatin1Char(')');
    QString newName = QStringLiteral("Dropbox");
    if (chosen == KAVCloudFolders::GoogleDrive)
        newName = m_driveAccounts.size() == 1 ? QStringLiteral("Google Drive")
                                              : QStringLiteral("Google Drive (") + email + QLatin1Char(')');
    // Only Dropbox can arrive here with an empty folder, since the Drive branch has returned
    // already.
    if (folder.isEmpty()) {
        box(ovx::BoxIcon::Warning, this,
            tr("%1 kann nicht als Cloud verwendet werden, da der %1 Ordner nicht gefunden werden konnte.\n"
               "Installieren Sie die %1 Software auf Ihrem PC.\n")
                .arg(newName));
        return;
    }
    folder = QDir::fromNativeSeparators(folder);
    if (!QFileInfo(folder).isDir()) {
        // Both values go into one arg() call, so a percent sign with a digit in the path is not
        // taken for a placeholder.
        box(ovx::BoxIcon::Warning, this,
            tr("%1 kann nicht als Cloud verwendet werden, da der %1 Ordner %2 nicht gefunden werden konnte.\n"
               "Installieren Sie die %1 Software auf Ihrem PC.\n")
                .arg(newName, QDir::toNativeSeparators(folder)));
        return;
    }
    // With no cloud before, there are no files to move and nothing to confirm, so the choice is
    // stored at once.
    if (old == KAVCloudFolders::NoCloud) {
        m_folders->storeActiveCloud(chosen, accountFolder, email);
        return;
    }
    const ovx::Reply answer =
        box(ovx::BoxIcon::Question, this,
            tr("Sie haben die Cloud für die automatische Synchronisation geändert.\nDiese Änderung gilt für ALLE Dateien, "
               "die automatisch synchronisiert werden.\nDie Dateien werden in die gewählte Cloud verschoben und stehen "
               "anschließend zur Synchronisation über %1 zur Verfügung.\n\nWichtig:\nSie müssen alle an der "
               "automatischen Synchronisation beteiligten Geräte auf die Cloud %1 umstellen!\n")
                .arg(newName),
            {tr("Cloud wechseln"), tr("Abbrechen")}, {ovx::BoxRole::Accept, ovx::BoxRole::Reject});
    // Button 0 is "Cloud wechseln"; any other answer leaves files and stored choice untouched.
    if (answer.customButton != 0)
        return;
    QString oldFolder;
    // A missing old folder does not stop the change: the user is warned that the files cannot be
    // moved, and the new cloud is stored all the same.
    if (m_folders->ensureAppFolder(old, oldFolder, true) != KAVCloudFolders::AppFolder::Found || oldFolder.isEmpty()) {
        box(ovx::BoxIcon::Warning, this,
            tr("Der %1 Ordner wurde nicht gefunden.\nDie %1 Dateien können daher nicht in den %2 Ordner verschoben "
               "werden.\n")
                .arg(oldName, newName));
    } else if (m_moveFiles) {
        m_moveFiles(oldFolder, folder);
    }
    // Stored after the move, so the callback still runs with the old choice in force.
    m_folders->storeActiveCloud(chosen, accountFolder, email);
    box(ovx::BoxIcon::Warning, this, tr("%1 ist jetzt als Cloud für die automatische Synchronisation eingerichtet.").arg(newName));
}
