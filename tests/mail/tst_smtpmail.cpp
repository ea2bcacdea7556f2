// The report mail straight to the outgoing server: the recipients as the server's envelope
// gets them, the attachments as a MIME parser reads them, a failed login leading back to the
// server settings, the dispatch receipt beside the diary; the window staying responsive with
// Cancel while the server is slow, every failure with its reason, the bounded retries, and a
// password kept only once the server took it.
#include "csvfixture.h"
#include "dialogrunner.h"
#include "filerights.h"
#include "fixtures.h"
#include "kavallentrytablemodel.h"
#include "kavdataexportwiring.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kaveditorwiring.h"
#include "kavmaildialog.h"
#include "kavmailserverdialog.h"
#include "kavmainwindow.h"
#include "kavprintoutwiring.h"
#include "kavreportcommands.h"
#include "kavsqltablemodel.h"
#include "languagefixture.h"
#include "ovxdates.h"
#include "ovxsecretstore.h"
#include "ovxtest.h"
#include "recordingopener.h"
#include "testsmtpserver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSslConfiguration>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace csvtest;

namespace {
// Runs the mail dialog against an SMTP server started by the test itself and checks the mail that
// server took, the boxes shown and the files left on disk. A sending test first stores port and
// connection type in QSettings, then installs a dialog runner that stands in for the user: it
// fills the mail dialog, and types the password whenever the server settings dialog comes up. Both
// dialogs reach the same runner, which tells them apart by qobject_cast. The runner captures
// locals by reference, so it has to be installed before the mail dialog runs and cleared before
// those locals go.
void storeServer(quint16 port, int connectionType)
{
    QSettings s;
    s.setValue("MailServer/SenderName", "Bauleitung");
    s.setValue("MailServer/MailAddress", "bauleitung@example.org");
    s.setValue("MailServer/UserName", "bauleiter");
    s.setValue("MailServer/Server", ovxtest::TestSmtpServer::host());
    s.setValue("MailServer/Port", QString::number(port));
    // The callers pass 1 together with a StartTls server and 0 with the PlainWithAuth one; the two
    // have to match, or the test exercises another connection than it means to.
    s.setValue("MailServer/ConnectionType", connectionType);
    // No password is stored along with these values, so a send depends on what the runner types
    // into the settings dialog.
    s.setValue("MailDialog/SendMailViaSmtpClient", true);
}

// A report ready to go to one recipient from the mail dialog; send() runs the dialog, fills
// every server dialog through the given function (its result ends the cycle when Rejected) and
// returns the mail dialog's result.
struct SmtpSend {
    // Declared before the dialog on purpose: members are destroyed in reverse order, so the dialog
    // that was handed diary.doc goes before the diary does.
    CsvDiary diary;
    // The row id in the entry table, not the report number "12"; document rows refer to it as
    // entry_id.
    qint64 report = 0;
    KAVMailDialog dialog{nullptr};
    // Counts every showing of the settings dialog during send(), the ones that fill turns down
    // included.
    int serverDialogs = 0;
    SmtpSend()
    {
        report = diary.report("12", "2019-03-05");
        // The receipt folder is named after the diary file and lies beside it, so the document
        // needs its path before anything is sent.
        diary.doc->setFilepath(diary.diary.path());
        diary.doc->models().setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        dialog.setEntryId(int(report));
    }
    // Returns the outcome of the mail dialog, not of the sending: a sending that is cancelled
    // later still gives Accepted here. Whether a mail went out has to be asked of the server.
    int send(const std::function<int(KAVMailServerDialog *)> &fill)
    {
        // fill is held by reference inside the runner, which is fine only because the runner is
        // cleared again before this function returns.
        ovx::setDialogRunner([&](QDialog *run) {
            if (auto *settings = qobject_cast<KAVMailServerDialog *>(run)) {
                ++serverDialogs;
                return fill(settings);
            }
            auto *mail = qobject_cast<KAVMailDialog *>(run);
            // Any dialog of another kind is turned down at once, so an unexpected one cannot leave
            // the test waiting for a user.
            if (!mail)
                return int(QDialog::Rejected);
            makeAddressList(*mail, diary.doc, {{"1", "0", "Maier", "", "", "maier@bau.example"}});
            // Calls the sending directly instead of clicking the button; other tests go through
            // pushButtonSend to cover that way too.
            mail->saveAndSend();
            return mail->result();
        });
        const int result = dialog.exec();
        ovx::setDialogRunner({});
        return result;
    }
    // The settings confirmed with this password on the first showing, cancelled afterwards.
    static std::function<int(KAVMailServerDialog *)> once(const QString &password, int *shown)
    {
        // The password is copied into the function, but shown is only a pointer: the caller's
        // counter has to outlive the send. The casts to int give all returns of the lambda one
        // type, as result() returns int.
        return [password, shown](KAVMailServerDialog *settings) {
            // The counter goes up even when the dialog is turned down. After a send, 1 means that
            // the settings were shown once and did not come back, 2 that they came back after a
            // failure and were cancelled.
            if ((*shown)++ > 0)
                return int(QDialog::Rejected);
            settings->passwordEdit->setText(password);
            settings->slotSendButton();
            return settings->result();
        };
    }
    QString receiptFolder() const { return diary.diary.dir() + "/diary-Mail Logs"; }
};

} // namespace

// These cases never switch on MailServer/SavePassword; where a login is needed, the runner types
// the password. The keyring has its own class further down.
class TestSmtpMail : public CsvTestCase
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        // Connections that set up no configuration of their own start from Qt's default one.
        // Without the test server's CA in it, the STARTTLS handshake fails as untrusted, which is
        // what the "untrusted" rows of failuresSayWhy bring about deliberately.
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
        // With no CA certificate at hand the handshake would fail and look like a fault of the
        // sending, so this is ruled out first.
        QVERIFY(!ovxtest::TestSmtpServer::caCertificate().isEmpty());
        storeServer(server.port(), 1);

        CsvDiary diary;
        const qint64 report = diary.report("12", "2019-03-05");
        // The user MK turns report number 12 into "12-MK", the form expected below in the subject,
        // the PDF's name, the receipt's name and its text.
        diary.diary.exec("UPDATE entry SET user_id = 'MK', locked = 1 WHERE id = ?", {report});
        const QString files = diary.diary.dir() + "/diary_files";
        QVERIFY(QDir().mkpath(files));
        // The length is given because the data holds a NUL byte: without the 6, QByteArray would
        // stop after the four letters of "plan". NUL and 0xff together show that an attachment
        // arrives byte for byte.
        QVERIFY(ovxtest::writeFile(files + "/Plan_12.pdf", QByteArray("plan\x00\xff", 6)));
        diary.row("entry_constructionmaterial", {{"entry_id", report}, {"document", "Plan_12.pdf"}});
        // The two settings act separately: the first adds the document as an attachment, the
        // second lists its name at the end of the mail text. Both effects are checked below.
        QSettings().setValue("MailDialog/AttachDocuments", true);
        QSettings().setValue("MailDialog/ListDocumentNames", true);
        diary.doc->setFilepath(diary.diary.path());

        // Boxes are answered in the order the answers are queued here, so the two lines below have
        // to follow the course of the test: the failure box first, the success box second.
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingOpener opener;
        recorded.answer(ovx::BoxButton::Ok);  // the login failure
        recorded.answerCustom(0);          // "Versandbeleg anzeigen"
        KAVMailDialog dialog(nullptr);
        diary.doc->models().setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        dialog.setEntryId(int(report));
        int serverDialogs = 0;
        // QVERIFY leaves its function with a plain return, which a lambda returning int cannot do.
        // The finding is therefore kept here and checked once the dialog is done.
        bool boxReady = false;
        ovx::setDialogRunner([&](QDialog *run) {
            if (auto *settings = qobject_cast<KAVMailServerDialog *>(run)) {
                ++serverDialogs;
                // The count has already gone up: the first showing gets the wrong password, the
                // second the one the server accepts.
                settings->passwordEdit->setText(serverDialogs == 1 ? "falsch" : "geheim");
                settings->slotSendButton();
                return settings->result();
            }
            auto *mail = qobject_cast<KAVMailDialog *>(run);
            if (!mail)
                return int(QDialog::Rejected);
            const QCheckBox *box = mail->findChild<QCheckBox *>("cbSendMailViaSmtpClient");
            boxReady = box->isChecked() && box->isEnabled();
            // The columns are the To flag, the BCC flag, name, company, position and address. The
            // rows cover To alone, both flags, BCC alone and neither; the last address must turn
            // up nowhere in the envelope.
            makeAddressList(*mail, diary.doc,
                     {{"1", "0", "Maier", "Bau GmbH", "Bauleiter", "maier@bau.example"},
                      {"1", "1", "", "Elektro Nord", "", "nord@elektro.example"},
                      {"0", "1", "", "", "", "still@ohne-an.example"},
                      {"0", "0", "Aus", "", "", "aus@example.com"}});
            mail->saveAndSend();
            return mail->result();
        });
        // One call covers both attempts: the mail dialog is filled in once, and after the refused
        // login only the server settings are asked for again.
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        ovx::setDialogRunner({});

        QVERIFY(boxReady);
        QCOMPARE(serverDialogs, 2);
        QCOMPARE(recorded.titles(), QStringList({"Fehler", "Mailversand"}));
        // Only the reply code 535 is pinned down; the wording the server puts after it is left
        // open.
        QVERIFY2(recorded.texts().first().startsWith("Die Anmeldung auf dem Mailserver ist fehlgeschlagen.\n"
                                                  "Bitte überprüfen Sie die Anmeldedaten.\n\n"
                                                  "Antwort des Mailservers: 535 "),
                 qPrintable(recorded.texts().first()));
        // The attempt that went through left no error of the one before.
        QCOMPARE(dialog.lastSmtpError(), QString());

        // Two attempts but one mail: the refused login must not have delivered anything.
        const QList<ovxtest::TestSmtpServer::Mail> mails = server.mails();
        QCOMPARE(mails.size(), 1);
        QCOMPARE(mails.first().sender, QString("bauleitung@example.org"));
        // Over SMTP an entry marked both AN and BCC is a direct recipient.
        QCOMPARE(mails.first().recipients,
                 QStringList({"maier@bau.example", "nord@elektro.example", "still@ohne-an.example"}));
        // A BCC recipient belongs in the envelope alone. Were the address anywhere in the content,
        // the other recipients could read it.
        QVERIFY(!mails.first().content.contains("still@ohne-an.example"));
        // The parsed mail comes back as JSON: headers as pairs of name and value, parts as objects
        // with a filename and a base64 payload. The tests thus see what a MIME parser makes of the
        // mail, not its raw encoding.
        const QJsonObject parsed = ovxtest::TestSmtpServer::parse(mails.first().content);
        QStringList headers;
        for (const QJsonValue &header : parsed.value("headers").toArray())
            headers << header.toArray().at(0).toString() + ": " + header.toArray().at(1).toString();
        QVERIFY2(headers.contains("Subject: Halle 3, Bautagesbericht 12-MK vom 05.03.2019"), qPrintable(headers.join('\n')));
        QStringList parts;
        for (const QJsonValue &part : parsed.value("parts").toArray()) {
            const QJsonObject p = part.toObject();
            const QByteArray payload = QByteArray::fromBase64(p.value("payload").toString().toLatin1());
            // The report PDF is reduced to the word "PDF" by its leading bytes, since its content
            // is not what is tested here; other payloads are compared in full as hex.
            parts << p.value("filename").toString() + "|" + (payload.startsWith("%PDF-") ? "PDF" : payload.toHex());
            // The part without a filename is the mail text. It lists the document as "Plan.pdf",
            // while the attachment itself keeps its stored name "Plan_12.pdf".
            if (p.value("filename").toString().isEmpty())
                QVERIFY2(QString::fromUtf8(payload).endsWith("\r\n\r\nDokumente im Anhang:\r\nPlan.pdf\r\n"),
                         payload.constData());
        }
        // mid(1) skips the mail text, which comes first and was checked in the loop. The order of
        // the rest counts as well: the report, then its documents.
        QCOMPARE(parts.mid(1), QStringList({"Halle 3 - 12-MK.pdf|PDF", "Plan_12.pdf|" + QByteArray("plan\x00\xff", 6).toHex()}));

        // The receipt: "<diary>-Mail Logs" beside the diary, shown on request.
        const QString folder = diary.diary.dir() + "/diary-Mail Logs";
        const QStringList receipts = QDir(folder).entryList(QDir::Files);
        QCOMPARE(receipts.size(), 1);
        // The time after the "T" is left out of the check because it depends on when the test
        // runs.
        QVERIFY2(receipts.first().startsWith("diary - 12-MK - " + QDate::currentDate().toString("yyyy-MM-dd") + "T"),
                 qPrintable(receipts.first()));
        // Custom answer 0 on the success box asks for the receipt, so exactly this file has to
        // have been handed to the opener.
        QCOMPARE(opener.opened, QStringList{folder + "/" + receipts.first()});
        QVERIFY(recorded.texts().last().startsWith("Die Nachricht wurde erfolgreich versandt.\n\nDer Versandbeleg wurde als Datei "));
        QFile file(folder + "/" + receipts.first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString receipt = QString::fromLocal8Bit(file.readAll());
        QVERIFY2(receipt.startsWith("Versendet am "), qPrintable(receipt));
        // This fixes how recipients are named: "Maier" by the name, "Elektro Nord" by the company
        // because the name is empty, "Unbekannt" because both are. An entry marked To and BCC is
        // listed under the direct recipients only.
        QVERIFY2(receipt.contains(" Uhr\r\n\r\nAbsender:\r\nBauleitung (bauleitung@example.org)\r\n\r\n"
                                  "Betreff:\r\nHalle 3, Bautagesbericht 12-MK vom 05.03.2019\r\n\r\n"
                                  "Empfänger:\r\nMaier (maier@bau.example)\r\nElektro Nord (nord@elektro.example)\r\n"
                                  "\r\nBCC:\r\nUnbekannt (still@ohne-an.example)\r\n"
                                  "\r\nAnhang:\r\nHalle 3 - 12-MK.pdf\r\n\r\nDokumente im Anhang:\r\nPlan.pdf\r\n\n\n"),
                 qPrintable(receipt));
        // After the last CR LF the receipt ends in two bare line feeds, so the end of the file
        // differs from the line ends within it.
        QVERIFY(receipt.endsWith("Plan.pdf\r\n\n\n"));
    }

    // A plain connection sends the password only after the user agreed; declining shows the
    // settings again, and cancelling them sends nothing.
    void plainConnectionAsksFirst()
    {
        // This server offers a login without encryption, so nothing but the question to the user
        // stands between the password and the open line.
        ovxtest::TestSmtpServer server(ovxtest::TestSmtpServer::PlainWithAuth);
        QVERIFY(server.isRunning());
        storeServer(server.port(), 0);
        CsvDiary diary;
        const qint64 report = diary.report("12", "2019-03-05");
        ovxtest::RecordedBoxes recorded;
        // The answer to the question whether the password may go out unencrypted.
        recorded.answer(ovx::BoxButton::No);
        KAVMailDialog dialog(nullptr);
        diary.doc->models().setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        dialog.setEntryId(int(report));
        int serverDialogs = 0;
        ovx::setDialogRunner([&](QDialog *run) {
            if (auto *settings = qobject_cast<KAVMailServerDialog *>(run)) {
                // The second showing is counted and then cancelled, which ends the cycle.
                if (++serverDialogs == 2)
                    return int(QDialog::Rejected);
                settings->passwordEdit->setText("geheim");
                settings->slotSendButton();
                return settings->result();
            }
            auto *mail = qobject_cast<KAVMailDialog *>(run);
            makeAddressList(*mail, diary.doc, {{"1", "0", "Maier", "", "", "maier@bau.example"}});
            mail->saveAndSend();
            return mail->result();
        });
        // Accepted although nothing is sent: the mail dialog had closed normally before the
        // question came up.
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        ovx::setDialogRunner({});
        QCOMPARE(serverDialogs, 2);
        // The question is the only box: neither the refusal nor the cancelled settings may be
        // reported as an error.
        QCOMPARE(recorded.titles(), QStringList{"Unverschlüsselte Verbindung"});
        QVERIFY(server.mails().isEmpty());
        // An empty mailbox alone would not prove enough, as the password could have gone out
        // before the sending stopped. That no AUTH command reached the server does.
        QVERIFY(!server.commands().join('\n').contains("AUTH"));
    }

    // The subject and body kept in the diary are filled whatever language they were written
    // in, with the date's whole year, and the receipt gives the whole year too.
    void storedTextsOfAnyLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("sentSubject");
        QTest::addColumn<QString>("sentBody");
        const QLocale german(QLocale::German, QLocale::Germany);
        // An empty catalogue means that the program stays German. Placeholders are recognised in
        // the language of the text, but the date takes the program's form: $Fecha becomes
        // 05.03.2019.
        QTest::newRow("Spanish texts, German program")
            << german << QString() << "$Proyecto, parte diario $Numero del $Fecha" << "Parte $Numero"
            << "Halle 3, parte diario 12-MK del 05.03.2019" << "Parte 12-MK";
        QTest::newRow("German texts, English program")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << "kav_en"
            << "$Projektname, Bautagesbericht $Nummer vom $Datum" << "Bericht $Nummer vom $Datum"
            << "Halle 3, Bautagesbericht 12-MK vom 05/03/2019" << "Bericht 12-MK vom 05/03/2019";
        // The body names the number in three languages at once, so a text need not keep to a
        // single one: all three become 12-MK.
        QTest::newRow("English texts, Spanish program")
            << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es"
            << "$ProjectName, daily report $Number of $Date" << "$Nummer / $Number / $Numero"
            << "Halle 3, daily report 12-MK of 05/03/2019" << "12-MK / 12-MK / 12-MK";
        // The same day, 5 March, is written month first here: 03/05/2019, where the British and
        // Spanish rows expect 05/03/2019.
        QTest::newRow("American program") << QLocale(QLocale::English, QLocale::UnitedStates) << "kav_usa"
                                          << "$ProjectName $Date" << "$Datum"
                                          << "Halle 3 03/05/2019" << "03/05/2019";
    }
    void storedTextsOfAnyLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(QString, sentSubject);
        QFETCH(QString, sentBody);
        ovxtest::TestSmtpServer server(ovxtest::TestSmtpServer::StartTls);
        QVERIFY(server.isRunning());
        storeServer(server.port(), 1);
        CsvDiary diary;
        const qint64 report = diary.report("12", "2019-03-05");
        diary.diary.exec("UPDATE entry SET user_id = 'MK', locked = 1 WHERE id = ?", {report});
        // Subject and body belong to the diary and not to QSettings; they are written into its kav
        // row before the mail dialog loads them.
        diary.diary.exec("UPDATE kav SET email_subject = ?, email_body = ? WHERE id = 1", {subject, body});
        diary.doc->setFilepath(diary.diary.path());
        // Has to come before the dialog is built, so that it is created in the language of this
        // row.
        QVERIFY(ovxtest::useLanguage(locale, catalogue));

        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingOpener opener;
        recorded.answerCustom(1); // the receipt is not shown
        KAVMailDialog dialog(nullptr);
        diary.doc->models().setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        dialog.setEntryId(int(report));
        QString shownSubject;
        ovx::setDialogRunner([&](QDialog *run) {
            if (auto *settings = qobject_cast<KAVMailServerDialog *>(run)) {
                settings->passwordEdit->setText("geheim");
                settings->slotSendButton();
                return settings->result();
            }
            auto *mail = qobject_cast<KAVMailDialog *>(run);
            if (!mail)
                return int(QDialog::Rejected);
            // Read before anything is sent: the user has to see the placeholders as stored, and
            // they are filled only in the mail that goes out.
            shownSubject = mail->findChild<QLineEdit *>("lineEditMailSubject")->text();
            makeAddressList(*mail, diary.doc, {{"1", "0", "Maier", "Bau GmbH", "", "maier@bau.example"}});
            QTest::mouseClick(mail->findChild<QPushButton *>("pushButtonSend"), Qt::LeftButton);
            return mail->result();
        });
        const int result = dialog.exec();
        ovx::setDialogRunner({});
        // Taken straight after the send and kept, so that the receipt is compared with the day of
        // sending and not with a later call of the clock.
        const QDate sentOn = QDate::currentDate();
        // Comes before the first comparison: a failed check leaves the function at once and would
        // hand this row's language on to the next one.
        ovxtest::removeTranslators();
        QCOMPARE(result, int(QDialog::Accepted));
        // The dialog shows the text as stored.
        QCOMPARE(shownSubject, subject);

        const QList<ovxtest::TestSmtpServer::Mail> mails = server.mails();
        QCOMPARE(mails.size(), 1);
        const QJsonObject parsed = ovxtest::TestSmtpServer::parse(mails.first().content);
        QStringList headers;
        for (const QJsonValue &header : parsed.value("headers").toArray())
            headers << header.toArray().at(0).toString() + ": " + header.toArray().at(1).toString();
        QVERIFY2(headers.contains("Subject: " + sentSubject), qPrintable(headers.join('\n')));
        QString text;
        for (const QJsonValue &part : parsed.value("parts").toArray())
            if (part.toObject().value("filename").toString().isEmpty())
                text = QString::fromUtf8(QByteArray::fromBase64(part.toObject().value("payload").toString().toLatin1()));
        // Trimmed because only the filled-in text matters here, not the line ends around it.
        QCOMPARE(text.trimmed(), sentBody);

        // The receipt names the day of sending with its whole year, in the program's language.
        const QString folder = diary.diary.dir() + "/diary-Mail Logs";
        const QStringList receipts = QDir(folder).entryList(QDir::Files);
        QCOMPARE(receipts.size(), 1);
        QFile file(folder + "/" + receipts.first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString firstLine = QString::fromLocal8Bit(file.readLine());
        const QString day = ovx::shortDateText(sentOn, locale);
        // The second condition checks the expected text itself: if shortDateText dropped to a
        // two-digit year, receipt and expectation would agree and the error would go unseen.
        QVERIFY2(firstLine.contains(" " + day + " ") && day.contains(QString::number(sentOn.year())),
                 qPrintable(firstLine));
    }

    // While the server keeps the mail waiting, the window goes on and offers Cancel in a
    // progress dialog; Cancel ends the sending at once: nothing is reported as sent, no receipt
    // is written, the settings do not come back.
    void cancelWhileSendingSendsNothing()
    {
        // HoldData lets login and envelope pass and then keeps the client waiting at the data; the
        // server notes that point as "HOLD" among its commands.
        ovxtest::TestSmtpServer server(ovxtest::TestSmtpServer::StartTls, "bauleiter", "geheim",
                                       ovxtest::TestSmtpServer::HoldData);
        QVERIFY(server.isRunning());
        storeServer(server.port(), 1);
        ovxtest::RecordedBoxes recorded;
        SmtpSend send;
        QString shownStep;
        bool clicked = false;
        QTimer watch;
        // The timer fires only while events are being processed. If the sending blocked the
        // window, this function would never run during the wait, so the click itself shows that
        // the window stays responsive.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *progress = send.dialog.findChild<QProgressDialog *>("smtpProgress");
            // Waits until the box is visible and the server is really holding the mail; an earlier
            // click would cancel some other step. Once clicked, later ticks do nothing.
            if (clicked || !progress || !progress->isVisible() || !server.commands().contains("HOLD"))
                return;
            shownStep = progress->labelText();
            QPushButton *cancel = progress->findChild<QPushButton *>();
            // Inside the lambda this ends only the current tick. The QVERIFY(clicked) after the
            // send is what shows that the button was found and pressed.
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
            clicked = true;
        });
        watch.start(20);
        int shown = 0;
        // The result is Accepted since the mail dialog had been confirmed; the cancelling shows in
        // the checks that follow.
        QCOMPARE(send.send(SmtpSend::once("geheim", &shown)), int(QDialog::Accepted));
        QVERIFY(clicked);
        QCOMPARE(shownStep, QString("Die Mail wird gesendet..."));
        // Cancelling is no failure to be mended in the settings, so they may be shown only the
        // once.
        QCOMPARE(shown, 1);
        QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join("\n")));
        QVERIFY(!QFileInfo::exists(send.receiptFolder()));
        QVERIFY(server.mails().isEmpty());
        // The box has to be gone, not merely hidden: findChild would still find a hidden one.
        QVERIFY(!send.dialog.findChild<QProgressDialog *>("smtpProgress"));
    }

    // The sending runs after the mail dialog closed: its progress box stays over the main
    // window the user sees, modal to it, with Cancel at hand.
    void progressStaysOverTheMainWindow()
    {
        kavWireReportEditor();
        kavWirePrintout();
        kavWireDataExport();
        ovxtest::TestSmtpServer server(ovxtest::TestSmtpServer::StartTls, "bauleiter", "geheim",
                                       ovxtest::TestSmtpServer::HoldData);
        QVERIFY(server.isRunning());
        storeServer(server.port(), 1);
        ovxtest::RecordedBoxes recorded;
        KAVMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A new diary holds its first report.
        QVERIFY(window.document()->create());

        QDialog *mailDialog = nullptr;
        QWidget *parent = nullptr;
        // Starts with the value that would be wrong, so the check below cannot pass unless the box
        // was really seen.
        Qt::WindowModality modality = Qt::NonModal;
        bool mailDialogHidden = false;
        bool cancelShown = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QProgressDialog *progress = nullptr;
            // Looks through all top-level windows rather than the children of one dialog, because
            // whose child the box is belongs to what is being tested.
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == "smtpProgress" && top->isVisible())
                    progress = qobject_cast<QProgressDialog *>(top);
            // parent also serves as the mark that the box has been examined; once it is set, later
            // ticks return here.
            if (parent || !progress || !server.commands().contains("HOLD"))
                return;
            parent = progress->parentWidget();
            modality = progress->windowModality();
            mailDialogHidden = mailDialog && mailDialog->isHidden();
            QPushButton *cancel = progress->findChild<QPushButton *>();
            cancelShown = cancel && cancel->isVisible();
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        watch.start(20);
        ovx::setDialogRunner([&](QDialog *run) {
            if (auto *settings = qobject_cast<KAVMailServerDialog *>(run)) {
                settings->passwordEdit->setText("geheim");
                settings->slotSendButton();
                return settings->result();
            }
            auto *mail = qobject_cast<KAVMailDialog *>(run);
            if (!mail)
                return int(QDialog::Rejected);
            mailDialog = mail;
            // The runner takes the place of exec(), so the dialog would never become visible by
            // itself. Without this, isHidden() would be true from the start and prove nothing
            // about the dialog having closed.
            mail->show();
            makeAddressList(*mail, window.document(), {{"1", "0", "Maier", "", "", "maier@bau.example"}});
            QTest::mouseClick(mail->findChild<QPushButton *>("pushButtonSend"), Qt::LeftButton);
            return mail->result();
        });
        // Goes through the main window's own command, so that the mail dialog gets its parent as
        // it does in the program; 0 picks the first report, the one the new diary came with.
        window.reportCommands()->mailListReport(0);
        ovx::setDialogRunner({});
        watch.stop();
        QVERIFY(mailDialog);
        QVERIFY(mailDialogHidden);
        // The parent has to be the main window: as a child of the mail dialog the box would hang
        // on a window that is already hidden.
        QCOMPARE(parent, static_cast<QWidget *>(&window));
        QCOMPARE(modality, Qt::WindowModal);
        QVERIFY(cancelShown);
        QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join("\n")));
        QVERIFY(server.mails().isEmpty());
        window.closeDocument(false);
    }

    // Every failure opens with the sentence of its class, the class the kit's reason shows,
    // and the reason follows it, in German and in English as the box shows them; an attachment
    // that cannot be read is found before any connection is made and ends the sending.
    void failuresSayWhy_data()
    {
        // The enum travels as an int, which Qt Test can store without a registered type; the test
        // casts it back when it starts the server.
        QTest::addColumn<int>("trouble");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("reason");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        // The rows with NoTrouble run against a server that behaves; their failure comes from the
        // client's side, named in the situation column.
        const int none = int(ovxtest::TestSmtpServer::NoTrouble);
        // The reason column holds only the fixed beginning. What follows, such as the certificate
        // error, a server's wording or a path, is left open here.
        QTest::newRow("untrusted certificate")
            << none << "untrusted" << german << QString()
            << "Die verschlüsselte Verbindung zum Mailserver kam nicht zustande."
            << "Das Zertifikat des Mailservers wird nicht anerkannt: ";
        QTest::newRow("wrong password")
            << none << "wrong password" << german << QString()
            << "Die Anmeldung auf dem Mailserver ist fehlgeschlagen.\nBitte überprüfen Sie die Anmeldedaten."
            << "Antwort des Mailservers: 535 ";
        QTest::newRow("552 refusal") << int(ovxtest::TestSmtpServer::RefuseData) << "" << german << QString()
                                     << "Der Mailserver hat die Mail abgelehnt."
                                     << "Antwort des Mailservers: 552 5.3.4 Message size exceeds fixed maximum "
                                        "message size";
        QTest::newRow("closed at DATA") << int(ovxtest::TestSmtpServer::DropData) << "" << german << QString()
                                        << "Die Verbindung zum Mailserver ist abgebrochen."
                                        << "Der Mailserver hat die Verbindung beendet.";
        QTest::newRow("unreadable document") << none << "unreadable" << german << QString()
                                             << "Ein Anhang der Mail kann nicht gelesen werden."
                                             << "Die Datei ";
        QTest::newRow("English: untrusted certificate")
            << none << "untrusted" << british << "kav_en"
            << "The encrypted connection to the mail server could not be established."
            << "The mail server's certificate is not trusted: ";
        QTest::newRow("English: 552 refusal") << int(ovxtest::TestSmtpServer::RefuseData) << "" << british << "kav_en"
                                              << "The mail server refused the mail."
                                              << "Reply of the mail server: 552 5.3.4 Message size exceeds fixed "
                                                 "maximum message size";
        QTest::newRow("English: closed at DATA") << int(ovxtest::TestSmtpServer::DropData) << "" << british << "kav_en"
                                                 << "The connection to the mail server was lost."
                                                 << "The mail server closed the connection.";
        QTest::newRow("English: unreadable document") << none << "unreadable" << british << "kav_en"
                                                      << "An attachment of the mail cannot be read."
                                                      << "The file ";
    }
    void failuresSayWhy()
    {
        QFETCH(int, trouble);
        QFETCH(QString, situation);
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, sentence);
        QFETCH(QString, reason);
        ovxtest::TestSmtpServer server(ovxtest::TestSmtpServer::StartTls, "bauleiter", "geheim",
                                       ovxtest::TestSmtpServer::Trouble(trouble));
        QVERIFY(server.isRunning());
        storeServer(server.port(), 1);
        // Kept so that the test CA can be put back after the send; the rows that follow depend on
        // it.
        const QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        if (situation == "untrusted") {
            QSslConfiguration plain = trusted;
            // Only the system's CAs remain, so the test server's certificate counts as unknown and
            // the handshake is refused.
            plain.setCaCertificates(QSslConfiguration::systemCaCertificates());
            QSslConfiguration::setDefaultConfiguration(plain);
        }
        ovxtest::RecordedBoxes recorded;
        SmtpSend send;
        if (situation == "unreadable") {
            const QString files = send.diary.diary.dir() + "/diary_files";
            QVERIFY(QDir().mkpath(files));
            QVERIFY(ovxtest::writeFile(files + "/Plan_12.pdf", "plan"));
            // All rights are taken away but the file stays: it is still found as a document and
            // fails only when it is opened.
            QVERIFY(QFile::setPermissions(files + "/Plan_12.pdf", QFileDevice::Permissions()));
            send.diary.row("entry_constructionmaterial", {{"entry_id", send.report}, {"document", "Plan_12.pdf"}});
            // Without this setting the document would not be attached, and its missing rights
            // would go unnoticed.
            QSettings().setValue("MailDialog/AttachDocuments", true);
        }
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        int shown = 0;
        {
            // The inner block confines the guard to the send; it is gone again before the checks
            // below.
            const ovxtest::FileRightsApply rights;
            send.send(SmtpSend::once(situation == "wrong password" ? "falsch" : "geheim", &shown));
        }
        ovxtest::removeTranslators();
        // Language and trust are both reset before the first check, since a failing one would
        // return early and spoil the next row.
        QSslConfiguration::setDefaultConfiguration(trusted);
        // One box even where the settings come back: cancelling them adds no second message.
        QCOMPARE(recorded.titles().size(), 1);
        const QString told = recorded.texts().first();
        // The box opens with the sentence, the reason right after it.
        QVERIFY2(told.startsWith(sentence + "\n\n" + reason), qPrintable(told));
        // Reasons quote what the server said and name files; the password typed must not slip into
        // either text.
        QVERIFY(!told.contains("geheim") && !told.contains("falsch"));
        QVERIFY(server.mails().isEmpty());
        QVERIFY(!QFileInfo::exists(send.receiptFolder()));
        if (situation == "unreadable") {
            QVERIFY2(told.contains("/diary_files/Plan_12.pdf"), qPrintable(told));
            // Found before connecting: the server saw no connection, and the settings do not
            // come back, since other ones would not help.
            QCOMPARE(server.connections(), 0);
            QCOMPARE(shown, 1);
        } else {
            // In the other situations a connection was at least tried, and the settings were
            // offered again: shown is 2 because once() also counts the showing it cancels.
            QVERIFY(server.connections() > 0);
            QCOMPARE(shown, 2);
        }
    }

    // Something other than a regular file at a document's name when the mail is sent (a FIFO,
    // a link to /dev/zero, a folder; put there after the document was offered): the sending does
    // not wait on it nor read it, one box names every such file and says what stands there, no
    // connection is made and the server gets no mail, not even part of one. A thread lets any
    // reader waiting on the FIFO go on, so that a sending that waits fails instead of hanging.
    void documentThatIsNoRegularFile_data()
    {
        // The lists run in parallel: reasons.at(i) is the wording expected for the file made from
        // kinds.at(i).
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QStringList>("reasons");
        QTest::newRow("FIFO") << QStringList{"FIFO"} << QStringList{"benannte Pipe (FIFO)"};
        QTest::newRow("link to /dev/zero") << QStringList{"device"} << QStringList{"ein Gerät"};
        QTest::newRow("folder") << QStringList{"folder"} << QStringList{"ein Ordner"};
        // Two bad files in one mail show that the search does not stop at the first: both have to
        // be named in a single box.
        QTest::newRow("FIFO and link to /dev/zero")
            << QStringList{"FIFO", "device"} << QStringList{"benannte Pipe (FIFO)", "ein Gerät"};
    }
    void documentThatIsNoRegularFile()
    {
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, reasons);
        ovxtest::TestSmtpServer server(ovxtest::TestSmtpServer::StartTls, "bauleiter", "geheim");
        QVERIFY(server.isRunning());
        storeServer(server.port(), 1);
        ovxtest::RecordedBoxes recorded;
        SmtpSend send;
        const QString files = send.diary.diary.dir() + "/diary_files";
        QVERIFY(QDir().mkpath(files));
        // A readable document beside the bad ones. It must not be named in the box, and it must
        // not be sent on its own either.
        QVERIFY(ovxtest::writeFile(files + "/Plan_1.pdf", "plan"));
        send.diary.row("entry_constructionmaterial", {{"entry_id", send.report}, {"document", "Plan_1.pdf"}});
        QStringList paths;
        QString fifo;
        for (int i = 0; i < kinds.size(); ++i) {
            const QString path = files + QStringLiteral("/Lieferschein_%1.pdf").arg(i);
            const QByteArray name = QFile::encodeName(path);
            if (kinds.at(i) == "FIFO") {
                // Opening a FIFO for reading normally waits for a writer, so a sending that simply
                // opened this file would hang.
                QVERIFY(::mkfifo(name.constData(), 0600) == 0);
                fifo = path;
            } else if (kinds.at(i) == "device") {
                // Reading /dev/zero never reaches an end, so a sending that read this file to its
                // end would not finish.
                QVERIFY(QFile::link("/dev/zero", path));
            } else {
                QVERIFY(QDir().mkdir(path));
            }
            paths << path;
            send.diary.row("entry_scheduleddelivery", {{"entry_id", send.report}, {"document", QFileInfo(path).fileName()}});
        }
        QSettings().setValue("MailDialog/AttachDocuments", true);
        // Shared between the two threads, hence atomic; the path of the FIFO is copied into the
        // thread instead.
        std::atomic<bool> stop{false};
        std::thread releaser([&stop, fifo] {
            const QByteArray name = QFile::encodeName(fifo);
            // Without a FIFO in the row the path is empty and the thread ends at once, so the join
            // below does not wait.
            while (!fifo.isEmpty() && !stop) {
                // With O_NONBLOCK this open fails as long as nobody reads the FIFO, and the loop
                // tries again 20 ms later. It succeeds when a reader is waiting; the close that
                // follows then gives that reader the end of the file instead of an endless wait.
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        int shown = 0;
        send.send(SmtpSend::once("geheim", &shown));
        stop = true;
        // Joined before any check: a failing one returns from the function, and destroying a
        // thread that is still joinable ends the whole program.
        releaser.join();
        QCOMPARE(recorded.titles(), QStringList{"Fehler"});
        const QString told = recorded.texts().first();
        QVERIFY2(told.startsWith("Ein Anhang der Mail kann nicht gelesen werden.\n\nDie Datei "), qPrintable(told));
        QVERIFY2(told.endsWith("\n\nDie Mail wurde nicht gesendet."), qPrintable(told));
        for (int i = 0; i < paths.size(); ++i) {
            // Exactly once: a file must be neither left out nor named again for a second reason.
            QCOMPARE(told.count(paths.at(i)), 1);
            QVERIFY2(told.contains(QStringLiteral("Die Datei %1 ist keine").arg(paths.at(i))), qPrintable(told));
            QVERIFY2(told.contains(reasons.at(i)), qPrintable(told));
        }
        QVERIFY2(!told.contains("Plan_1.pdf"), qPrintable(told));
        // The files are looked at before the server is contacted, so not even the beginning of a
        // mail can have gone out.
        QCOMPARE(server.connections(), 0);
        QVERIFY(server.mails().isEmpty());
        QVERIFY(!QFileInfo::exists(send.receiptFolder()));
        // Other server settings would not mend the file, so the dialog does not come back.
        QCOMPARE(shown, 1);
        // What stood there is still there, untouched.
        for (int i = 0; i < paths.size(); ++i) {
            const QFileInfo after(paths.at(i));
            // Only the device entry is a link, and only the folder a directory; neither may have
            // been removed or replaced by the sending.
            QCOMPARE(after.isSymLink(), kinds.at(i) == "device");
            QCOMPARE(after.isDir(), kinds.at(i) == "folder");
        }
    }

    // A password the server keeps refusing ends the attempts after the third, each told with
    // its own reason and nothing of an earlier one.
    void attemptsAreBounded()
    {
        ovxtest::TestSmtpServer server(ovxtest::TestSmtpServer::StartTls);
        QVERIFY(server.isRunning());
        storeServer(server.port(), 1);
        ovxtest::RecordedBoxes recorded;
        SmtpSend send;
        // Unlike once(), this confirms the wrong password at every showing, so that only the
        // dialog's own limit can end the cycle.
        send.send([](KAVMailServerDialog *settings) {
            settings->passwordEdit->setText("falsch");
            settings->slotSendButton();
            return settings->result();
        });
        QCOMPARE(send.serverDialogs, KAVMailDialog::MaxSmtpAttempts);
        // The three titles here and the "3" in the closing sentence are written out, so they have
        // to change along with MaxSmtpAttempts.
        QCOMPARE(recorded.titles(), QStringList({"Fehler", "Fehler", "Fehler"}));
        const QString once = recorded.texts().first();
        // Counted in the first box and then compared with the second: if messages piled up, the
        // second text would hold the sentence twice.
        QCOMPARE(once.count("Die Anmeldung auf dem Mailserver ist fehlgeschlagen."), 1);
        QCOMPARE(recorded.texts().at(1), once);
        // Only the last box carries the closing sentence; the two before it are followed by the
        // settings.
        QCOMPARE(recorded.texts().last(), once + "\n\nDer Versand wurde nach 3 Versuchen beendet.");
        // One AUTH for each confirmed dialog: a refused login is not repeated behind the user's
        // back.
        QCOMPARE(server.commands().filter("AUTH").size(), KAVMailDialog::MaxSmtpAttempts);
    }

    // Receipt names: the minute in two digits, then " (1)" for a second receipt of that minute.
    void receiptNames()
    {
        const QString dir = ovxtest::freshDir("Bau");
        const QString base = dir + "/Halle3.qk2";
        // An hour and a minute below ten, so that a missing leading zero would show: the name must
        // say 09-07.
        const QDateTime at(QDate(2019, 3, 5), QTime(9, 7));
        QCOMPARE(KAVMailDialog::receiptFolder(base), dir + "/Halle3-Mail Logs/");
        // The folder does not exist yet; asking for a name works without it.
        QCOMPARE(KAVMailDialog::receiptFileName(base, "12-MK", at), dir + "/Halle3-Mail Logs/Halle3 - 12-MK - 2019-03-05T09-07.txt");
        QVERIFY(QDir().mkpath(dir + "/Halle3-Mail Logs"));
        // The name just returned is now taken, which makes the next call for the same minute go on
        // to " (1)".
        QVERIFY(ovxtest::writeFile(dir + "/Halle3-Mail Logs/Halle3 - 12-MK - 2019-03-05T09-07.txt", "x"));
        QCOMPARE(KAVMailDialog::receiptFileName(base, "12-MK", at),
                 dir + "/Halle3-Mail Logs/Halle3 - 12-MK - 2019-03-05T09-07 (1).txt");
        // Another minute has no file yet, so the name comes back without a number: the count
        // belongs to the full name and not to the folder.
        QCOMPARE(KAVMailDialog::receiptFileName(base, "12-MK", QDateTime(QDate(2019, 3, 5), QTime(9, 5))),
                 dir + "/Halle3-Mail Logs/Halle3 - 12-MK - 2019-03-05T09-05.txt");
    }
};

// Runs inside a private D-Bus session with its own gnome-keyring: with "Passwort speichern"
// a password is kept once the server accepted it, and a mistyped one never replaces it.
class TestSmtpMailKeyring : public CsvTestCase
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A slot of this name hides the inherited one, so the base class's preparation has to be
        // called explicitly.
        CsvTestCase::initTestCase();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(ovxtest::TestSmtpServer::caCertificate());
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    void refusedPasswordIsNotKept()
    {
        ovxtest::TestSmtpServer server(ovxtest::TestSmtpServer::StartTls);
        QVERIFY(server.isRunning());
        storeServer(server.port(), 1);
        QSettings().setValue("MailServer/SavePassword", true);
        // The key is formed from user and host, the same two values storeServer writes, so the
        // test looks at the very entry the dialog uses.
        const QString key = KAVMailServerDialog::passwordKey("bauleiter", ovxtest::TestSmtpServer::host());
        OvxSecretStore keyring("Ostrand");
        // Clears what an earlier run may have left. That there was nothing to remove is fine; only
        // a missing keyring fails here, since nothing below could be tested without one.
        QVERIFY(keyring.remove(key) != OvxSecretStore::NoKeyring);
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(1); // "OK" on the success box
        QString kept;
        {
            // Its own block, so that this dialog is gone before the second send builds a new one,
            // which then has to get the password from the keyring.
            SmtpSend send;
            int shown = 0;
            send.send(SmtpSend::once("geheim", &shown));
            QCOMPARE(recorded.titles(), QStringList{"Mailversand"});
        }
        // Read back through a store of the test's own, so the entry is known to be in the keyring
        // and not just remembered by the dialog.
        QCOMPARE(keyring.read(key, &kept), OvxSecretStore::Ok);
        QCOMPARE(kept, QString("geheim"));
        {
            // The kept password fills the dialog; typed over with a mistake and refused.
            SmtpSend send;
            int shown = 0;
            QString offered;
            // Not once() this time: the password the dialog offers has to be picked up before it
            // is typed over.
            send.send([&](KAVMailServerDialog *settings) {
                if (shown++ > 0)
                    return int(QDialog::Rejected);
                offered = settings->passwordEdit->text();
                settings->passwordEdit->setText("geheimx");
                settings->slotSendButton();
                return settings->result();
            });
            QCOMPARE(offered, QString("geheim"));
            QCOMPARE(recorded.titles().last(), QString("Fehler"));
        }
        // SavePassword was still on during the refused attempt, so "geheimx" would stand here if
        // the password were stored before the server had answered.
        QCOMPARE(keyring.read(key, &kept), OvxSecretStore::Ok);
        QCOMPARE(kept, QString("geheim"));
        // The one mail is from the first send; the refused second one added nothing.
        QVERIFY(server.mails().size() == 1);
    }
};

// Both classes use Q_OBJECT inside a .cpp file, so moc's output for them has to be included at the
// end, after their definitions.
OVX_TEST_CLASS(TestSmtpMail)
OVX_TEST_CLASS(TestSmtpMailKeyring)
#include "tst_smtpmail.moc"
