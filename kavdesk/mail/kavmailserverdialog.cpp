/*
 * Asks for sender, login, server, port and connection security and hands them over once they are
 * confirmed. The constructor fills the fields from the settings and, if a password was kept, from
 * the keyring. slotSendButton checks the fields, writes the settings, copies the texts into the
 * members that the accessors return, and only then closes the dialog. The password takes its own
 * path: keepPassword stores it later, so the caller must keep the dialog object after exec() until
 * the login has been tried. Reading, removing and storing it share the key from passwordKey.
 */
#include "kavmailserverdialog.h"

#include "windowport.h"
#include "ovxstorednumber.h"
#include "kavconstants.h"
#include "ovxsecretstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace {

const int labelWidth = 125;
const int editWidth = 200;

// The shared minimum label width lines up the fields across the group boxes. The returned layout
// has no parent, so the caller must add it to another layout, which then owns it; the field moves
// into the group box of that layout.
QHBoxLayout *row(QLabel *label, QWidget *field)
{
    auto *layout = new QHBoxLayout;
    label->setMinimumWidth(labelWidth);
    layout->addWidget(label);
    layout->addWidget(field);
    return layout;
}

// The width of a line edit that shows the whole text, as QLineEdit measures its own hint.
int widthFor(QLineEdit *edit, const QString &text)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QMargins margins = edit->textMargins() + edit->contentsMargins();
    // A text 40 pixels wide with zero margins gives a contents width of 45, which the style then
    // turns into the width of the whole widget.
    const QSize contents(edit->fontMetrics().horizontalAdvance(text) + 2 * 2 + 1 + margins.left() + margins.right(),
                         edit->sizeHint().height());
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, edit).width();
}

} // namespace

KAVMailServerDialog::KAVMailServerDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    senderNameEdit = new QLineEdit(this);
    mailAddressEdit = new QLineEdit(this);
    userNameEdit = new QLineEdit(this);
    passwordEdit = new QLineEdit(this);
    passwordEdit->setEchoMode(QLineEdit::Password);
    serverEdit = new QLineEdit(this);
    for (QLineEdit *edit : {senderNameEdit, mailAddressEdit, userNameEdit, passwordEdit, serverEdit})
        edit->setMinimumWidth(editWidth);
    portEdit = new QLineEdit(this);
    // Any port number shows whole.
    portEdit->setFixedWidth(qMax(40, widthFor(portEdit, QStringLiteral("65535"))));
    portHint = new QLabel(tr("Standard: %1").arg(587), this);
    savePasswordBox = new QCheckBox(tr("Passwort speichern"), this);
    connectionTypeBox = new QComboBox(this);
    connectionTypeBox->addItem(tr("Keine"), 0);
    connectionTypeBox->addItem(QStringLiteral("STARTTLS"), 1);
    connectionTypeBox->addItem(QStringLiteral("SSL/TLS"), 2);

    QSettings settings;
    settings.beginGroup(QStringLiteral("MailServer"));
    senderNameEdit->setText(settings.value(QStringLiteral("SenderName")).toString());
    mailAddressEdit->setText(settings.value(QStringLiteral("MailAddress")).toString());
    userNameEdit->setText(settings.value(QStringLiteral("UserName")).toString());
    serverEdit->setText(settings.value(QStringLiteral("Server")).toString());
    const int port = ovx::storedNumber(settings, QStringLiteral("Port"), {1, 65535}, 0);
    // A port of 0 stands for none and shows as an empty field, so slotSendButton asks for one.
    portEdit->setText(port > 0 ? QString::number(port) : QString());
    const bool savePassword = settings.value(QStringLiteral("SavePassword"), false).toBool();
    savePasswordBox->setChecked(savePassword);
    // The keyring key is built from user name and server, so without both there is no entry to
    // look up. The flag was written by the last confirmed dialog, or by keepPassword if storing
    // failed.
    if (savePassword && !userNameEdit->text().isEmpty() && !serverEdit->text().isEmpty()) {
        // A keyring that does not answer leaves the field empty; the user types the password.
        QString password;
        if (OvxSecretStore(KavConst::SecretService).read(passwordKey(userNameEdit->text(), serverEdit->text()),
                                                             &password) == OvxSecretStore::Ok)
            passwordEdit->setText(password);
    }
    // The search goes by item data, the number that slotSendButton stores. Without a match
    // findData gives -1 and the first entry is chosen.
    const int index = connectionTypeBox->findData(ovx::storedNumber(settings, QStringLiteral("ConnectionType"), {0, 2}, 0));
    connectionTypeBox->setCurrentIndex(index < 0 ? 0 : index);
    settings.endGroup();

    setWindowTitle(tr("Mailserver Konfiguration"));
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/5 Baubericht/09-baubericht-email.ico")));

    auto *userGroup = new QGroupBox(tr("Benutzerinformationen"), this);
    auto *userLayout = new QVBoxLayout(userGroup);
    userLayout->addLayout(row(new QLabel(tr("Absendername:"), userGroup), senderNameEdit));
    userLayout->addLayout(row(new QLabel(tr("E-Mail-Adresse:"), userGroup), mailAddressEdit));
    userLayout->addStretch();

    auto *loginGroup = new QGroupBox(tr("Anmeldeinformationen"), this);
    auto *loginLayout = new QVBoxLayout(loginGroup);
    loginLayout->addLayout(row(new QLabel(tr("Benutzername:"), loginGroup), userNameEdit));
    loginLayout->addLayout(row(new QLabel(tr("Passwort:"), loginGroup), passwordEdit));
    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch();
    saveRow->addWidget(savePasswordBox);
    loginLayout->addLayout(saveRow);
    loginLayout->addStretch();

    auto *serverGroup = new QGroupBox(tr("Serverinformationen"), this);
    auto *serverLayout = new QVBoxLayout(serverGroup);
    serverLayout->addLayout(row(new QLabel(tr("Postausgangs-Server:"), serverGroup), serverEdit));
    auto *portRow = row(new QLabel(tr("Port:"), serverGroup), portEdit);
    portRow->addStretch();
    portRow->addWidget(portHint);
    serverLayout->addLayout(portRow);
    serverLayout->addLayout(row(new QLabel(tr("Verbindungssicherheit:"), serverGroup), connectionTypeBox));
    serverLayout->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *send = buttons->addButton(tr("Senden"), QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(userGroup);
    layout->addWidget(loginGroup);
    layout->addWidget(serverGroup);
    layout->addWidget(buttons);

    connect(send, &QPushButton::clicked, this, &KAVMailServerDialog::slotSendButton);
    connect(cancel, &QPushButton::clicked, this, &KAVMailServerDialog::slotCancelButton);
    connect(connectionTypeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KAVMailServerDialog::slotConnectionTypeChanged);
}

void KAVMailServerDialog::slotConnectionTypeChanged(int index)
{
    // The argument is the row, not the item data; the two agree because the constructor adds the
    // items in the order 0, 1, 2. Only the hint changes, the typed port stays. An index of -1, no
    // selection, leaves the hint as it was.
    if (index == 0 || index == 1)
        portHint->setText(tr("Standard: %1").arg(587));
    else if (index == 2)
        portHint->setText(tr("Standard: %1").arg(465));
}

void KAVMailServerDialog::slotCancelButton()
{
    reject();
}

void KAVMailServerDialog::slotSendButton()
{
    // The texts are only marked for translation here; tr() translates them when one is shown. The
    // order decides which message comes first: with mail address and port both empty, the mail
    // address is reported.
    const struct {
        QLineEdit *edit;
        const char *message;
    } checks[] = {
        {senderNameEdit, QT_TR_NOOP("Sie haben keinen Absendernamen eingegeben.")},
        {mailAddressEdit, QT_TR_NOOP("Sie haben keine E-Mail-Adresse eingegeben.")},
        {userNameEdit, QT_TR_NOOP("Sie haben keinen Benutzernamen eingegeben.")},
        {passwordEdit, QT_TR_NOOP("Sie haben kein Passwort eingegeben.")},
        {serverEdit, QT_TR_NOOP("Sie haben keinen Postausgangs-Server eingegeben.")},
        {portEdit, QT_TR_NOOP("Sie haben keinen Port eingegeben.")},
    };
    // The first empty field ends the slot before anything is written, so the dialog stays open and
    // the settings stay unchanged.
    for (const auto &check : checks) {
        if (check.edit->text().isEmpty()) {
            ovx::warning(this, tr("Fehlende Eingabe"), tr(check.message));
            return;
        }
    }

    // The password goes to the keyring only, and only once the server accepted it
    // (keepPassword). Unticked, a password kept earlier for this login is removed.
    const bool savePassword = savePasswordBox->isChecked();
    // The old flag must be read before the new one is written below; afterwards it would already
    // be false and the entry would stay in the keyring.
    if (!savePassword && QSettings().value(QStringLiteral("MailServer/SavePassword"), false).toBool())
        OvxSecretStore(KavConst::SecretService).remove(passwordKey(userNameEdit->text(), serverEdit->text()));

    const int type = connectionTypeBox->currentData().toInt();
    QSettings settings;
    settings.beginGroup(QStringLiteral("MailServer"));
    settings.setValue(QStringLiteral("SenderName"), senderNameEdit->text());
    settings.setValue(QStringLiteral("MailAddress"), mailAddressEdit->text());
    settings.setValue(QStringLiteral("UserName"), userNameEdit->text());
    settings.setValue(QStringLiteral("Server"), serverEdit->text());
    settings.setValue(QStringLiteral("Port"), portEdit->text());
    settings.setValue(QStringLiteral("SavePassword"), savePassword);
    settings.setValue(QStringLiteral("ConnectionType"), type);
    // The password never lies in the settings; a value from an older version goes.
    settings.remove(QStringLiteral("Password"));
    settings.endGroup();

    // The accessors read these copies, so later changes in the fields do not reach the caller.
    // They are set before accept(), because that ends exec() and emits the signals on which a
    // caller may read them.
    m_senderName = senderNameEdit->text();
    m_mailAddress = mailAddressEdit->text();
    m_userName = userNameEdit->text();
    m_password = passwordEdit->text();
    m_server = serverEdit->text();
    m_port = portEdit->text();
    m_connectionType = type;
    accept();
}

void KAVMailServerDialog::keepPassword()
{
    // m_userName is filled only by slotSendButton, which insists on a text, so an empty one means
    // that nothing was confirmed yet.
    if (!savePasswordBox->isChecked() || m_userName.isEmpty())
        return;
    OvxSecretStore secrets(KavConst::SecretService);
    if (secrets.store(passwordKey(m_userName, m_server), m_password) == OvxSecretStore::Ok)
        return;
    ovx::warning(parentWidget(), tr("Hinweis"), secrets.userMessage());
    // The flag is cleared in the box and in the settings, so that the next dialog does not ask the
    // keyring for a password that was not stored there.
    savePasswordBox->setChecked(false);
    QSettings().setValue(QStringLiteral("MailServer/SavePassword"), false);
}

QString KAVMailServerDialog::passwordKey(const QString &userName, const QString &server)
{
    // Both values go in with one arg() call, so a "%2" inside the user name is not replaced by the
    // server. User "anna" on server "mail" gives "MailServer/anna@mail". With a changed pattern,
    // passwords kept earlier would no longer be found.
    return QStringLiteral("MailServer/%1@%2").arg(userName, server);
}

int KAVMailServerDialog::portNumber() const
{
    // "587" gives 587; "70000" converts but lies above 65535 and gives 0; "abc" does not convert
    // and gives 0 as well.
    bool ok = false;
    const int number = m_port.toInt(&ok, 10);
    return ok && number >= 1 && number <= 65535 ? number : 0;
}

SmtpClient::ConnectionType KAVMailServerDialog::smtpConnectionType(int storedType)
{
    // The numbers are the item data of connectionTypeBox. A further type needs a case here, an
    // item there and a wider range where the constructor reads ConnectionType; without the case it
    // would become a plain connection.
    switch (storedType) {
    case 1:
        return SmtpClient::TlsConnection;
    case 2:
        return SmtpClient::SslConnection;
    default:
        return SmtpClient::TcpConnection;
    }
}
