// The report mail straight to the outgoing server: the recipients as the server's envelope
// gets them, the attachments as a MIME parser reads them, a failed login leading back to the
// server settings, and the dispatch receipt beside the diary.
#include "csvfixture.h"
#include "dialogrunner.h"
#include "fixtures.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavmaildialog.h"
#include "kavmailserverdialog.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"
#include "recordingopener.h"
#include "testsmtpserver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QSettings>
#include <QSslConfiguration>

using namespace csvtest;

namespace {
void storeServer(quint16 port, int connectionType)
{
    QSettings s;
    s.setValue("MailServer/SenderName", "Bauleitung");
    s.setValue("MailServer/MailAddress", "bauleitung@example.org");
    s.setValue("MailServer/UserName", "bauleiter");
    s.setValue("MailServer/Server", ovxtest::TestSmtpServer::host());
    s.setValue("MailServer/Port", QString::number(port));
    s.setValue("MailServer/ConnectionType", connectionType);
    s.setValue("MailDialog/SendMailViaSmtpClient", true);
}

} // namespace

class TestSmtpMail : public CsvTestCase
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(ovxtest::TestSmtpServer::caCertificate());
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    // A wrong password shows the login failure and the settings again; the second attempt goes
    // out over STARTTLS to To and BCC recipients with the report PDF and the documents, and the
    // receipt is written beside the diary in CR LF lines.
    void reportOverSmtpWithReceipt()
    {
        ovxtest::TestSmtpServer server(ovxtest::TestSmtpServer::StartTls);
        QVERIFY(server.isRunning());
        QVERIFY(!ovxtest::TestSmtpServer::caCertificate().isEmpty());
        storeServer(server.port(), 1);

        CsvDiary diary;
        const qint64 report = diary.report("12", "2019-03-05");
        diary.diary.exec("UPDATE entry SET user_id = 'MK', locked = 1 WHERE id = ?", {report});
        const QString files = diary.diary.dir() + "/diary_files";
        QVERIFY(QDir().mkpath(files));
        QVERIFY(ovxtest::writeFile(files + "/Plan_12.pdf", QByteArray("plan\x00\xff", 6)));
        diary.row("entry_constructionmaterial", {{"entry_id", report}, {"document", "Plan_12.pdf"}});
        QSettings().setValue("MailDialog/AttachDocuments", true);
        QSettings().setValue("MailDialog/ListDocumentNames", true);
        diary.doc->setFilepath(diary.diary.path());

        ovxtest::ScriptedAsker asker;
        ovxtest::RecordingOpener opener;
        asker.answer(QMessageBox::Ok);  // the login failure
        asker.answerCustom(0);          // "Versandbeleg anzeigen"
        KAVMailDialog dialog(nullptr);
        diary.doc->setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        dialog.setEntryId(int(report));
        int serverDialogs = 0;
        bool boxReady = false;
        ovx::setDialogRunner([&](QDialog *run) {
            if (auto *settings = qobject_cast<KAVMailServerDialog *>(run)) {
                ++serverDialogs;
                settings->passwordEdit->setText(serverDialogs == 1 ? "falsch" : "geheim");
                settings->slotSendButton();
                return settings->result();
            }
            auto *mail = qobject_cast<KAVMailDialog *>(run);
            if (!mail)
                return int(QDialog::Rejected);
            const QCheckBox *box = mail->findChild<QCheckBox *>("cbSendMailViaSmtpClient");
            boxReady = box->isChecked() && box->isEnabled();
            makeAddressList(*mail, diary.doc,
                     {{"1", "0", "Maier", "Bau GmbH", "Bauleiter", "maier@bau.example"},
                      {"1", "1", "", "Elektro Nord", "", "nord@elektro.example"},
                      {"0", "1", "", "", "", "still@ohne-an.example"},
                      {"0", "0", "Aus", "", "", "aus@example.com"}});
            mail->on_pushButtonSend_clicked();
            return mail->result();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        ovx::setDialogRunner({});

        QVERIFY(boxReady);
        QCOMPARE(serverDialogs, 2);
        QCOMPARE(asker.titles(), QStringList({"Fehler", "Mailversand"}));
        QCOMPARE(asker.texts().first(), QString("Die Anmeldung auf dem Mailserver ist fehlgeschlagen.\n"
                                                "Login-Fehler.\nBitte überprüfen sie die Anmeldedaten."));
        QCOMPARE(dialog.lastSmtpError(), QString("Login-Fehler.\nBitte überprüfen sie die Anmeldedaten."));

        const QList<ovxtest::TestSmtpServer::Mail> mails = server.mails();
        QCOMPARE(mails.size(), 1);
        QCOMPARE(mails.first().sender, QString("bauleitung@example.org"));
        // Over SMTP an entry marked both AN and BCC is a direct recipient.
        QCOMPARE(mails.first().recipients,
                 QStringList({"maier@bau.example", "nord@elektro.example", "still@ohne-an.example"}));
        QVERIFY(!mails.first().content.contains("still@ohne-an.example"));
        const QJsonObject parsed = ovxtest::TestSmtpServer::parse(mails.first().content);
        QStringList headers;
        for (const QJsonValue &header : parsed.value("headers").toArray())
            headers << header.toArray().at(0).toString() + ": " + header.toArray().at(1).toString();
        QVERIFY2(headers.contains("Subject: Halle 3, Bautagesbericht 12-MK vom 05.03.19"), qPrintable(headers.join('\n')));
        QStringList parts;
        for (const QJsonValue &part : parsed.value("parts").toArray()) {
            const QJsonObject p = part.toObject();
            const QByteArray payload = QByteArray::fromBase64(p.value("payload").toString().toLatin1());
            parts << p.value("filename").toString() + "|" + (payload.startsWith("%PDF-") ? "PDF" : payload.toHex());
            if (p.value("filename").toString().isEmpty())
                QVERIFY2(QString::fromUtf8(payload).endsWith("\r\n\r\nDokumente im Anhang:\r\nPlan.pdf\r\n"),
                         payload.constData());
        }
        QCOMPARE(parts.mid(1), QStringList({"Halle 3 - 12-MK.pdf|PDF", "Plan_12.pdf|" + QByteArray("plan\x00\xff", 6).toHex()}));

        // The receipt: "<diary>-Mail Logs" beside the diary, shown on request.
        const QString folder = diary.diary.dir() + "/diary-Mail Logs";
        const QStringList receipts = QDir(folder).entryList(QDir::Files);
        QCOMPARE(receipts.size(), 1);
        QVERIFY2(receipts.first().startsWith("diary - 12-MK - " + QDate::currentDate().toString("yyyy-MM-dd") + "T"),
                 qPrintable(receipts.first()));
        QCOMPARE(opener.opened, QStringList{folder + "/" + receipts.first()});
        QVERIFY(asker.texts().last().startsWith("Die Nachricht wurde erfolgreich versandt.\n\nDer Versandbeleg wurde als Datei "));
        QFile file(folder + "/" + receipts.first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString receipt = QString::fromLocal8Bit(file.readAll());
        QVERIFY2(receipt.startsWith("Versendet am "), qPrintable(receipt));
        QVERIFY2(receipt.contains(" Uhr\r\n\r\nAbsender:\r\nBauleitung (bauleitung@example.org)\r\n\r\n"
                                  "Betreff:\r\nHalle 3, Bautagesbericht 12-MK vom 05.03.19\r\n\r\n"
                                  "Empfänger:\r\nMaier (maier@bau.example)\r\nElektro Nord (nord@elektro.example)\r\n"
                                  "\r\nBCC:\r\nUnbekannt (still@ohne-an.example)\r\n"
                                  "\r\nAnhang:\r\nHalle 3 - 12-MK.pdf\r\n\r\nDokumente im Anhang:\r\nPlan.pdf\r\n\n\n"),
                 qPrintable(receipt));
        QVERIFY(receipt.endsWith("Plan.pdf\r\n\n\n"));
    }

    // A plain connection sends the password only after the user agreed; declining shows the
    // settings again, and cancelling them sends nothing.
    void plainConnectionAsksFirst()
    {
        ovxtest::TestSmtpServer server(ovxtest::TestSmtpServer::PlainWithAuth);
        QVERIFY(server.isRunning());
        storeServer(server.port(), 0);
        CsvDiary diary;
        const qint64 report = diary.report("12", "2019-03-05");
        ovxtest::ScriptedAsker asker;
        asker.answer(QMessageBox::No);
        KAVMailDialog dialog(nullptr);
        diary.doc->setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        dialog.setEntryId(int(report));
        int serverDialogs = 0;
        ovx::setDialogRunner([&](QDialog *run) {
            if (auto *settings = qobject_cast<KAVMailServerDialog *>(run)) {
                if (++serverDialogs == 2)
                    return int(QDialog::Rejected);
                settings->passwordEdit->setText("geheim");
                settings->slotSendButton();
                return settings->result();
            }
            auto *mail = qobject_cast<KAVMailDialog *>(run);
            makeAddressList(*mail, diary.doc, {{"1", "0", "Maier", "", "", "maier@bau.example"}});
            mail->on_pushButtonSend_clicked();
            return mail->result();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        ovx::setDialogRunner({});
        QCOMPARE(serverDialogs, 2);
        QCOMPARE(asker.titles(), QStringList{"Unverschlüsselte Verbindung"});
        QVERIFY(server.mails().isEmpty());
        QVERIFY(!server.commands().join('\n').contains("AUTH"));
    }

    // Receipt names: the minute in two digits, then " (1)" for a second receipt of that minute.
    void receiptNames()
    {
        const QString dir = ovxtest::freshDir("Bau");
        const QString base = dir + "/Halle3.qk2";
        const QDateTime at(QDate(2019, 3, 5), QTime(9, 7));
        QCOMPARE(KAVMailDialog::receiptFolder(base), dir + "/Halle3-Mail Logs/");
        QCOMPARE(KAVMailDialog::receiptFileName(base, "12-MK", at), dir + "/Halle3-Mail Logs/Halle3 - 12-MK - 2019-03-05T09-07.txt");
        QVERIFY(QDir().mkpath(dir + "/Halle3-Mail Logs"));
        QVERIFY(ovxtest::writeFile(dir + "/Halle3-Mail Logs/Halle3 - 12-MK - 2019-03-05T09-07.txt", "x"));
        QCOMPARE(KAVMailDialog::receiptFileName(base, "12-MK", at),
                 dir + "/Halle3-Mail Logs/Halle3 - 12-MK - 2019-03-05T09-07 (1).txt");
        QCOMPARE(KAVMailDialog::receiptFileName(base, "12-MK", QDateTime(QDate(2019, 3, 5), QTime(9, 5))),
                 dir + "/Halle3-Mail Logs/Halle3 - 12-MK - 2019-03-05T09-05.txt");
    }
};

OVX_TEST_CLASS(TestSmtpMail)
#include "tst_smtpmail.moc"
