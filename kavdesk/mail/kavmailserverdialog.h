#pragma once
// "Mailserver Konfiguration": sender, login, outgoing server, port and connection security,
// asked before every sending over SMTP. Opens with the values kept in the settings group
// MailServer, checks that every field is filled, keeps the values and hands them to the caller.
// The password is never kept in the settings: with "Passwort speichern" it goes into the system
// keyring (service "Ostrand", key passwordKey()) once the server accepted the login
// (keepPassword), and when no keyring answers the user is told.
// Use: KAVMailServerDialog d(parent); if (d.exec() == QDialog::Accepted) { SmtpClient c(d.server(),
// d.portNumber(), d.smtpConnectionType()); c.setUser(d.userName()); c.setPassword(d.password()); ... }
#include "ovxsmtp.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class KAVMailServerDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KAVMailServerDialog(QWidget *parent = nullptr);

    // The confirmed values: empty (and 0) until the user pressed "Senden".
    QString senderName() const { return m_senderName; }
    QString mailAddress() const { return m_mailAddress; }
    QString userName() const { return m_userName; }
    QString password() const { return m_password; }
    QString server() const { return m_server; }
    QString port() const { return m_port; }
    // 0 none, 1 STARTTLS, 2 SSL/TLS, as stored.
    int connectionType() const { return m_connectionType; }

    // The keyring key of the password of a login on a server.
    static QString passwordKey(const QString &userName, const QString &server);
    // After the server accepted the confirmed login: with "Passwort speichern" ticked the
    // password goes into the keyring; when that fails the user is told and the box is unticked
    // in the settings. A typed password that was refused is never kept.
    void keepPassword();

    // The port as a number; 0 for a text that is no decimal number.
    int portNumber() const;
    // The stored connection type as the SMTP kit's: 1 STARTTLS, 2 SSL/TLS, anything else plain.
    static SmtpClient::ConnectionType smtpConnectionType(int storedType);
    SmtpClient::ConnectionType smtpConnectionType() const { return smtpConnectionType(m_connectionType); }

    // The widgets, for the tests.
    QLineEdit *senderNameEdit = nullptr;
    QLineEdit *mailAddressEdit = nullptr;
    QLineEdit *userNameEdit = nullptr;
    QLineEdit *passwordEdit = nullptr;
    QLineEdit *serverEdit = nullptr;
    QLineEdit *portEdit = nullptr;
    QLabel *portHint = nullptr;
    QCheckBox *savePasswordBox = nullptr;
    QComboBox *connectionTypeBox = nullptr;

public slots:
    void slotSendButton();
    void slotCancelButton();
    void slotConnectionTypeChanged(int index);

private:
    QString m_senderName;
    QString m_mailAddress;
    QString m_userName;
    QString m_password;
    QString m_server;
    QString m_port;
    int m_connectionType = 0;
};
