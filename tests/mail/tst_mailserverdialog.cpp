// The mail-server settings dialog: what it opens with, its checks, what it keeps (never the
// password in the settings; in the keyring on request), and its connection types reaching a
// real SMTP server.
#include "kavmailserverdialog.h"
#include "languagefixture.h"
#include "ovxsecretstore.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "testsmtpserver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

namespace {

void storeSettings(int connectionType)
{
    QSettings s;
    s.setValue(QStringLiteral("MailServer/SenderName"), QStringLiteral("Bauleitung"));
    s.setValue(QStringLiteral("MailServer/MailAddress"), QStringLiteral("bauleitung@example.org"));
    s.setValue(QStringLiteral("MailServer/UserName"), QStringLiteral("bauleiter"));
    s.setValue(QStringLiteral("MailServer/Server"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("MailServer/Port"), QStringLiteral("587"));
    s.setValue(QStringLiteral("MailServer/ConnectionType"), connectionType);
}

QString settingsText()
{
    QSettings s;
    s.sync();
    QFile f(s.fileName());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestMailServerDialog : public QObject
{
    Q_OBJECT
private slots:
    // No test of this class reaches a keyring: the session bus points nowhere.
    void initTestCase()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QDir::tempPath().toUtf8() + "/no-such-bus");
    }
    void init() { ovxtest::clearSettings(); }
    void cleanup() { ovxtest::removeTranslators(); }

    // In each language the hint of the port is the language's, every text shows whole, and
    // the port field shows the longest port number whole.
    void fitsInTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("hint");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QString() << "Standard: 587";
        QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "kav_en"
                                         << "Default: 587";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es" << "Predeterminado: 587";
    }
    void fitsInTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, hint);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        storeSettings(0);
        KAVMailServerDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.portHint->text(), hint);
        for (QLabel *label : d.findChildren<QLabel *>())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        d.portEdit->setText(QStringLiteral("65535"));
        d.portEdit->setCursorPosition(0);
        const int start = d.portEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        d.portEdit->setCursorPosition(5);
        const int end = d.portEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        QVERIFY2(end - start >= d.portEdit->fontMetrics().horizontalAdvance(QStringLiteral("65535")) - 1,
                 qPrintable(QString("%1 of %2 pixels").arg(end - start)
                                .arg(d.portEdit->fontMetrics().horizontalAdvance(QStringLiteral("65535")))));
        QVERIFY(end < d.portEdit->width());
    }

    // The stored values fill the fields; the hint reads 587 at opening whatever the type, and
    // follows the combo box afterwards. Without a keyring a kept password cannot be read.
    void opensWithTheStoredValues()
    {
        storeSettings(2);
        QSettings().setValue(QStringLiteral("MailServer/SavePassword"), true);
        KAVMailServerDialog d;
        QVERIFY(d.savePasswordBox->isChecked());
        QVERIFY(d.savePasswordBox->isEnabled());
        QCOMPARE(d.windowTitle(), QStringLiteral("Mailserver Konfiguration"));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(d.senderNameEdit->text(), QStringLiteral("Bauleitung"));
        QCOMPARE(d.serverEdit->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(d.portEdit->text(), QStringLiteral("587"));
        QVERIFY(d.passwordEdit->text().isEmpty());
        QCOMPARE(d.passwordEdit->echoMode(), QLineEdit::Password);
        QCOMPARE(d.connectionTypeBox->currentText(), QStringLiteral("SSL/TLS"));
        QCOMPARE(d.portHint->text(), QStringLiteral("Standard: 587"));
        d.connectionTypeBox->setCurrentIndex(1);
        QCOMPARE(d.portHint->text(), QStringLiteral("Standard: 587"));
        d.connectionTypeBox->setCurrentIndex(2);
        QCOMPARE(d.portHint->text(), QStringLiteral("Standard: 465"));
        d.connectionTypeBox->setCurrentIndex(0);
        QCOMPARE(d.portHint->text(), QStringLiteral("Standard: 587"));
        QCOMPARE(d.connectionType(), 0); // nothing confirmed yet
        QVERIFY(d.server().isEmpty());
    }

    // The first empty field, in the order of the form, is named and the dialog stays open; a
    // blank counts as text.
    void emptyFieldsAreNamedInOrder()
    {
        ovxtest::RecordedBoxes recorded;
        KAVMailServerDialog d;
        const QList<QPair<QLineEdit *, QString>> fields{
            {d.senderNameEdit, QStringLiteral("Sie haben keinen Absendernamen eingegeben.")},
            {d.mailAddressEdit, QStringLiteral("Sie haben keine E-Mail-Adresse eingegeben.")},
            {d.userNameEdit, QStringLiteral("Sie haben keinen Benutzernamen eingegeben.")},
            {d.passwordEdit, QStringLiteral("Sie haben kein Passwort eingegeben.")},
            {d.serverEdit, QStringLiteral("Sie haben keinen Postausgangs-Server eingegeben.")},
            {d.portEdit, QStringLiteral("Sie haben keinen Port eingegeben.")},
        };
        for (const auto &field : fields) {
            d.slotSendButton();
            QCOMPARE(recorded.texts().last(), field.second);
            QCOMPARE(recorded.titles().last(), QStringLiteral("Fehlende Eingabe"));
            QCOMPARE(d.result(), int(QDialog::Rejected));
            field.first->setText(QStringLiteral(" "));
        }
        const int boxes = recorded.asked.size();
        d.slotSendButton();
        QCOMPARE(recorded.asked.size(), boxes);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.senderName(), QStringLiteral(" "));
    }

    // "Senden" keeps every field but the password, which the caller still gets; "Abbrechen"
    // keeps nothing. A password left in the settings by an older version is removed.
    void keepsTheSettingsButNotThePassword()
    {
        storeSettings(0);
        QSettings().setValue(QStringLiteral("MailServer/Password"), QStringLiteral("alt-im-klartext"));
        {
            KAVMailServerDialog d;
            d.serverEdit->setText(QStringLiteral("smtp.example.org"));
            d.passwordEdit->setText(QStringLiteral("neu-geheim"));
            d.slotCancelButton();
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QCOMPARE(QSettings().value(QStringLiteral("MailServer/Server")).toString(), QStringLiteral("127.0.0.1"));
        }
        KAVMailServerDialog d;
        d.passwordEdit->setText(QStringLiteral("neu-geheim"));
        d.portEdit->setText(QStringLiteral("465x"));
        d.connectionTypeBox->setCurrentIndex(1);
        d.slotSendButton();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.password(), QStringLiteral("neu-geheim"));
        QCOMPARE(d.port(), QStringLiteral("465x"));
        QCOMPARE(d.portNumber(), 0);
        QCOMPARE(d.connectionType(), 1);
        QSettings s;
        QCOMPARE(s.value(QStringLiteral("MailServer/Port")).toString(), QStringLiteral("465x"));
        QCOMPARE(s.value(QStringLiteral("MailServer/ConnectionType")).toInt(), 1);
        QCOMPARE(s.value(QStringLiteral("MailServer/SavePassword")).toBool(), false);
        QVERIFY(!s.contains(QStringLiteral("MailServer/Password")));
        const QString text = settingsText();
        QVERIFY(text.contains(QLatin1String("bauleitung@example.org")));
        QVERIFY(!text.contains(QLatin1String("geheim")));
        QVERIFY(!text.contains(QLatin1String("klartext")));
    }

    // "Passwort speichern" without a keyring: once the server accepted the login the user is
    // told, the password is used for this sending only, and the box is kept unticked.
    void noKeyringSaysSo()
    {
        storeSettings(1);
        ovxtest::RecordedBoxes recorded;
        KAVMailServerDialog d;
        d.passwordEdit->setText(QStringLiteral("nur-jetzt-geheim"));
        d.savePasswordBox->setChecked(true);
        d.slotSendButton();
        QVERIFY(recorded.asked.isEmpty());
        d.keepPassword();
        QCOMPARE(recorded.titles(), QStringList{QStringLiteral("Hinweis")});
        QVERIFY2(recorded.texts().first().startsWith(QStringLiteral("Der Schlüsselbund des Systems")),
                 qPrintable(recorded.texts().first()));
        QVERIFY(!recorded.texts().first().contains(QLatin1String("nur-jetzt")));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.password(), QStringLiteral("nur-jetzt-geheim"));
        QCOMPARE(QSettings().value(QStringLiteral("MailServer/SavePassword")).toBool(), false);
        QVERIFY(!settingsText().contains(QLatin1String("geheim")));
    }

    // The stored type reaches the SMTP kit as its own: 1 STARTTLS, 2 SSL/TLS, others plain; a
    // client made from the confirmed dialog speaks it to a real server.
    void connectionTypesReachTheServer_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<ovxtest::TestSmtpServer::Mode>("mode");
        QTest::addColumn<int>("clientType");
        QTest::addColumn<QString>("firstCommands");
        QTest::newRow("1 STARTTLS") << 1 << ovxtest::TestSmtpServer::StartTls << int(SmtpClient::TlsConnection)
                                    << QStringLiteral("EHLO,STARTTLS,EHLO tls");
        QTest::newRow("2 SSL/TLS") << 2 << ovxtest::TestSmtpServer::Ssl << int(SmtpClient::SslConnection)
                                   << QStringLiteral("EHLO tls");
        QTest::newRow("0 none") << 0 << ovxtest::TestSmtpServer::Plain << int(SmtpClient::TcpConnection)
                                << QStringLiteral("EHLO");
    }
    void connectionTypesReachTheServer()
    {
        QFETCH(int, stored);
        QFETCH(ovxtest::TestSmtpServer::Mode, mode);
        QFETCH(int, clientType);
        QFETCH(QString, firstCommands);
        QCOMPARE(int(KAVMailServerDialog::smtpConnectionType(stored)), clientType);
        QCOMPARE(int(KAVMailServerDialog::smtpConnectionType(7)), int(SmtpClient::TcpConnection));

        ovxtest::TestSmtpServer server(mode);
        QVERIFY(server.isRunning());
        storeSettings(stored);
        QSettings().setValue(QStringLiteral("MailServer/Port"), QString::number(server.port()));
        KAVMailServerDialog d;
        d.passwordEdit->setText(QStringLiteral("geheim"));
        d.slotSendButton();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        SmtpClient client(d.server(), d.portNumber(), d.smtpConnectionType());
        client.addCaCertificates(ovxtest::TestSmtpServer::caCertificate());
        QVERIFY2(client.connectToHost(), qPrintable(client.errorString()));
        client.quit();
        QStringList commands = server.commands();
        for (QString &c : commands) {
            if (c.startsWith(QLatin1String("EHLO ")))
                c = c.endsWith(QLatin1String(" tls")) ? QStringLiteral("EHLO tls") : QStringLiteral("EHLO");
        }
        QCOMPARE(commands, firstCommands.split(QLatin1Char(',')) << QStringLiteral("QUIT"));
    }
};
// Runs inside a private D-Bus session with its own gnome-keyring: a password kept on request
// lies in the keyring only, fills the next dialog, and goes when the box is unticked.
class TestMailServerDialogKeyring : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void keepsThePasswordInTheKeyring()
    {
        storeSettings(1);
        ovxtest::RecordedBoxes recorded;
        const QString key = KAVMailServerDialog::passwordKey(QStringLiteral("bauleiter"), QStringLiteral("127.0.0.1"));
        {
            KAVMailServerDialog d;
            QVERIFY(!d.savePasswordBox->isChecked());
            d.passwordEdit->setText(QStringLiteral("im-bund-geheim"));
            d.savePasswordBox->setChecked(true);
            d.slotSendButton();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            // Kept once the server accepted the login.
            d.keepPassword();
        }
        QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join('\n')));
        QString kept;
        QCOMPARE(OvxSecretStore(QStringLiteral("Ostrand")).read(key, &kept), OvxSecretStore::Ok);
        QCOMPARE(kept, QStringLiteral("im-bund-geheim"));
        QCOMPARE(QSettings().value(QStringLiteral("MailServer/SavePassword")).toBool(), true);
        QVERIFY(!settingsText().contains(QLatin1String("geheim")));
        {
            KAVMailServerDialog d;
            QVERIFY(d.savePasswordBox->isChecked());
            QCOMPARE(d.passwordEdit->text(), QStringLiteral("im-bund-geheim"));
            d.savePasswordBox->setChecked(false);
            d.slotSendButton();
            QCOMPARE(d.password(), QStringLiteral("im-bund-geheim"));
        }
        QCOMPARE(OvxSecretStore(QStringLiteral("Ostrand")).read(key, &kept), OvxSecretStore::NotFound);
        KAVMailServerDialog d;
        QVERIFY(!d.savePasswordBox->isChecked());
        QVERIFY(d.passwordEdit->text().isEmpty());
        QVERIFY(recorded.asked.isEmpty());
    }
};

OVX_TEST_CLASS(TestMailServerDialog)
OVX_TEST_CLASS(TestMailServerDialogKeyring)

#include "tst_mailserverdialog.moc"
