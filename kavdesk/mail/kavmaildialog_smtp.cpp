// The mail dialog's direct way: the report over SMTP to the server of the server settings, with
// a dispatch receipt beside the diary.
#include "kavmaildialog.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavmailserverdialog.h"
#include "kavsqltablemodel.h"
#include "opener.h"
#include "ovxdates.h"
#include "ovxsmtpsending.h"
#include "regularfile.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTextStream>

#include <memory>

namespace {
// Reads the value for editing, not the text a view would display. The model is not checked here,
// so a caller must rule out null first, as the recipient loop in sendViaSmtp does.
QString cell(KAVSqlTableModel *model, int row, const char *field)
{
    return model->valueAt(row, QLatin1String(field), Qt::EditRole).toString();
}

// A field that holds no value converts to false, so an entry without a stored mark counts as not
// marked.
bool mark(KAVSqlTableModel *model, int row, const char *field)
{
    return model->valueAt(row, QLatin1String(field), Qt::EditRole).toBool();
}

// The base path of the receipts: the diary file, else the documents folder, else home.
QString receiptBasePath(const QString &diaryPath)
{
    // The path is empty when the diary has no file, and only then do the folders below serve as
    // the base.
    if (!diaryPath.isEmpty())
        return diaryPath;
    // receiptFolder treats the result like a file name. With "/home/u/Documents" the receipts
    // therefore go to "/home/u/Documents-Mail Logs/", beside that folder and not inside it.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// One recipient as the receipt prints it, collected while the message gets its addresses.
struct Receiver {
    QString name;
    QString address;
};
} // namespace

void KAVMailDialog::slot_SmtpError(SmtpClient::SmtpError error)
{
    // The sentence names the class of failure the kit's reason shows (the server's reply, the
    // certificate problem, the file that could not be read); the reason follows it.
    const auto *client = qobject_cast<const SmtpClient *>(sender());
    // sender() is null when the slot is called as a plain function. The reason then stays empty,
    // the failure counts as None, and the error argument alone picks the sentence.
    const QString reason = client ? client->errorString() : QString();
    switch (client ? client->failure() : SmtpClient::Failure::None) {
    case SmtpClient::Failure::NoConnection:
        m_smtpError = tr("Keine Verbindung zum Mailserver.\nÜberprüfen Sie die Serveradresse und den Port.");
        break;
    case SmtpClient::Failure::Encryption:
        m_smtpError = tr("Die verschlüsselte Verbindung zum Mailserver kam nicht zustande.");
        break;
    case SmtpClient::Failure::NoAnswer:
        m_smtpError = tr("Der Mailserver antwortet nicht.");
        break;
    case SmtpClient::Failure::WriteTimeout:
        m_smtpError = tr("Timeout beim Übermitteln der Mail");
        break;
    case SmtpClient::Failure::ConnectionLost:
        m_smtpError = tr("Die Verbindung zum Mailserver ist abgebrochen.");
        break;
    case SmtpClient::Failure::UnexpectedReply:
        m_smtpError = tr("Der Mailserver antwortet nicht wie erwartet.");
        break;
    case SmtpClient::Failure::Refused:
        m_smtpError = tr("Der Mailserver lehnt die Verbindung ab.");
        break;
    case SmtpClient::Failure::LoginRefused:
        m_smtpError = tr("Die Anmeldung auf dem Mailserver ist fehlgeschlagen.\nBitte überprüfen Sie die Anmeldedaten.");
        break;
    case SmtpClient::Failure::MailRefused:
        m_smtpError = tr("Der Mailserver hat die Mail abgelehnt.");
        break;
    case SmtpClient::Failure::UnencryptedLogin:
        m_smtpError = tr("Die Verbindung zum Mailserver ist nicht verschlüsselt.");
        break;
    case SmtpClient::Failure::InvalidMessage:
        m_smtpError = tr("Die Mail kann so nicht gesendet werden.");
        break;
    case SmtpClient::Failure::UnreadableAttachment:
        m_smtpError = tr("Ein Anhang der Mail kann nicht gelesen werden.");
        break;
    // The client names no class of failure in these cases, so the signal's own argument decides: a
    // failed authentication gets the login sentence, everything else the general one.
    case SmtpClient::Failure::None:
    case SmtpClient::Failure::Cancelled:
        m_smtpError = error == SmtpClient::AuthenticationFailedError
                          ? tr("Die Anmeldung auf dem Mailserver ist fehlgeschlagen.\nBitte überprüfen Sie die Anmeldedaten.")
                          : tr("Unbekannter Fehler.");
        break;
    }
    // A blank line parts sentence and reason, and without a reason the sentence stands alone.
    // sendViaSmtp puts the whole text into its error boxes.
    if (!reason.isEmpty())
        m_smtpError += QStringLiteral("\n\n") + reason;
}

QWidget *KAVMailDialog::visibleWindow()
{
    // Sending runs after the dialog closed: what it shows stays over the window the user sees.
    if (isVisible() || !parentWidget())
        return this;
    // The parent may be a widget inside a window; window() climbs to the top-level one.
    return parentWidget()->window();
}

KAVMailDialog::SmtpOutcome KAVMailDialog::runSmtpSending(SmtpClient *client, const MimeMessage &message,
                                                         bool *loginAccepted)
{
    // The conversation runs on a thread of its own; the window shows its step and offers Cancel.
    SmtpSending sending(client, message);
    ovx::WindowPort port(visibleWindow());
    ovx::ProgressRequest request;
    request.name = QStringLiteral("smtpProgress");
    request.title = tr("Mailversand");
    request.label = tr("Verbindung zum Mailserver wird hergestellt...");
    request.cancelText = tr("Abbrechen");
    request.minimum = 0;
    // In Qt a range from 0 to 0 means a busy bar without a percentage, as the length of the
    // conversation is not known beforehand.
    request.maximum = 0;
    request.minimumDuration = 0;
    request.autoReset = false;
    request.autoClose = false;
    const std::unique_ptr<ovx::Progress> progress = port.startProgress(request);
    // The handlers below capture this plain pointer. Locals are destroyed in reverse order: first
    // the loop together with its connections, then the progress dialog, then the sending. No
    // handler outlives what it uses, so keep the order of these declarations.
    ovx::Progress *shown = progress.get();
    QEventLoop loop;
    connect(&sending, &SmtpSending::finished, &loop, &QEventLoop::quit);
    // With the loop as context, the handler runs in the loop's thread, where the label may be
    // changed. The steps before the login keep the label set in the request.
    connect(&sending, &SmtpSending::stepStarted, &loop, [shown](SmtpSending::Step step) {
        if (step == SmtpSending::LoggingIn)
            shown->setLabelText(tr("Anmeldung auf dem Mailserver..."));
        else if (step == SmtpSending::Sending)
            shown->setLabelText(tr("Die Mail wird gesendet..."));
    });
    // Closing the progress dialog counts as a cancel too, which comes too late after the end.
    progress->setCanceledHandler([&sending, shown] {
        if (sending.isFinished())
            return;
        // Cancelling does not leave the loop. The wait goes on until the sending reports its end,
        // and this label tells the user so in the meantime.
        shown->setLabelText(tr("Der Versand wird abgebrochen..."));
        sending.cancel();
    });
    sending.start();
    progress->show();
    // A quit() that comes before exec() has no effect, so entering the loop after the end could
    // wait forever.
    if (!sending.isFinished())
        loop.exec();
    *loginAccepted = sending.loginAccepted();
    // Asked before the cancel: when a Cancel came but the mail was sent all the same, it counts as
    // sent and gets its receipt.
    if (sending.sent())
        return SmtpOutcome::Sent;
    if (sending.wasCancelled())
        return SmtpOutcome::Cancelled;
    // Neither sent nor cancelled, so the step that failed decides. MessageRefused ends the cycle
    // in sendViaSmtp, while the other three lead to a new attempt.
    switch (sending.failedStep()) {
    case SmtpSending::Checking:
        return SmtpOutcome::MessageRefused;
    case SmtpSending::Connecting:
        return SmtpOutcome::ConnectFailed;
    case SmtpSending::LoggingIn:
        return SmtpOutcome::LoginFailed;
    default:
        return SmtpOutcome::SendFailed;
    }
}

QString KAVMailDialog::receiptFolder(const QString &basePath)
{
    const QFileInfo base(basePath);
    // completeBaseName() drops only the last suffix: "/home/u/Bau.Nord.abc" gives
    // "/home/u/Bau.Nord-Mail Logs/". The separator at the end lets receiptFileName append the name
    // directly.
    return QDir::toNativeSeparators(base.absolutePath()) + QDir::separator() + base.completeBaseName()
           + QStringLiteral("-Mail Logs") + QDir::separator();
}

QString KAVMailDialog::receiptFileName(const QString &basePath, const QString &number, const QDateTime &time)
{
    // Base "Bau", number "12" and 5 March 2024, 14:07 give "Bau - 12 - 2024-03-05T14-07". Hours
    // and minutes are joined by a hyphen because Windows allows no colon in file names.
    const QString stem = QFileInfo(basePath).completeBaseName() + QStringLiteral(" - ") + number + QStringLiteral(" - ")
                         + time.toString(QStringLiteral("yyyy-MM-dd'T'hh-mm"));
    const QString folder = receiptFolder(basePath);
    QString name = folder + stem + QStringLiteral(".txt");
    // The time goes down to the minute only, so a second receipt of the same report within that
    // minute gets " (1)", the next one " (2)".
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = folder + stem + QStringLiteral(" (%1).txt").arg(n);
    return name;
}

bool KAVMailDialog::sendViaSmtp(int addresslistId)
{
    // Each attempt starts from the server settings with no error left from the one before; the
    // user ends the cycle by cancelling them, a Cancel while sending ends it too, and after
    // MaxSmtpAttempts failed attempts it ends by itself.
    int failures = 0;
    // Two paths lead back to the settings: a declined unencrypted connection, which leaves the
    // counter alone, and a failed attempt, which raises it.
    for (;;) {
        m_smtpError.clear();
        KAVMailServerDialog server(visibleWindow());
        if (ovx::execDialog(&server) != QDialog::Accepted)
            return false;
        // The document's models are needed below, so without a document the sending ends here,
        // before a client is made.
        if (!m_document)
            return false;

        SmtpClient client(server.server(), server.portNumber(), server.smtpConnectionType());
        client.setUser(server.userName());
        client.setPassword(server.password());
        // This is how the reason reaches the error boxes: the slot fills m_smtpError during
        // runSmtpSending, and the branches after it show that text.
        connect(&client, &SmtpClient::smtpError, this, &KAVMailDialog::slot_SmtpError);
        if (server.smtpConnectionType() == SmtpClient::TcpConnection) {
            // The password would cross the network in the clear: only on the user's explicit word.
            if (ovx::question(visibleWindow(), tr("Unverschlüsselte Verbindung"),
                              tr("Die Verbindung zum Mailserver ist nicht verschlüsselt: Benutzername und Passwort "
                                 "werden lesbar übertragen.\nTrotzdem senden?"),
                              ovx::BoxButton::Yes | ovx::BoxButton::No, ovx::BoxButton::No)
                != ovx::BoxButton::Yes)
                continue;
            client.setAllowUnencryptedLogin(true);
        }

        MimeMessage message;
        message.setSender(EmailAddress(server.mailAddress(), server.senderName()));
        // Both lists repeat the recipients given to the message, because the receipt is written
        // from them after the sending.
        QList<Receiver> to;
        QList<Receiver> bcc;
        KAVSqlTableModel *entries = m_document->models().modelAddresslistItem(addresslistId);
        for (int row = 0; entries && row < entries->rowCount(); ++row) {
            const QString address = cell(entries, row, "email");
            const bool active = mark(entries, row, "active");
            // Marked active gives a direct recipient, marked only bcc a blind copy; an entry with
            // neither mark or without an address is left out.
            if ((!active && !mark(entries, row, "bcc")) || address.isEmpty())
                continue;
            const QString name = recipientName(entries, row);
            // Over SMTP an entry marked for both is a direct recipient.
            (active ? to : bcc) << Receiver{name, address};
            message.addRecipient(EmailAddress(address, name), active ? MimeMessage::To : MimeMessage::Bcc);
        }

        ovx::MailMessage prepared;
        QString documentList;
        if (!prepareMail(&prepared, true, &documentList))
            return false;
        message.setSubject(prepared.subject);
        message.addPart(MimeText(prepared.body));
        QByteArray pdf;
        // From here on the first attachment is taken to be the report's PDF, the order prepareMail
        // sets up.
        if (!ovx::readRegularFile(prepared.attachments.first().path, &pdf)) {
            ovx::critical(visibleWindow(), tr("Fehler"),
                          tr("Der Bautagesbericht konnte nicht als PDF-Datei geschrieben werden."));
            return false;
        }
        message.addPart(MimeAttachment(pdf, prepared.attachments.first().name));
        // The attachment keeps the name of the file on disk (a file opened by its descriptor has
        // none of its own).
        QList<QByteArray> documents;
        if (!readDocuments(prepared, &documents))
            return false;
        // The documents' bytes lack the PDF, so their index is one lower: attachment 1 belongs to
        // documents.at(0).
        for (int i = 1; i < prepared.attachments.size(); ++i)
            message.addPart(MimeAttachment(documents.at(i - 1), QFileInfo(prepared.attachments.at(i).path).fileName()));

        bool loginAccepted = false;
        const SmtpOutcome result = runSmtpSending(&client, message, &loginAccepted);
        // A password is kept only once the server took it.
        if (loginAccepted)
            server.keepPassword();
        if (result == SmtpOutcome::Cancelled)
            return false;
        if (result == SmtpOutcome::MessageRefused) {
            // Found before any connection: other settings would not help.
            ovx::critical(visibleWindow(), tr("Fehler"),
                          m_smtpError + QStringLiteral("\n\n") + tr("Die Mail wurde nicht gesendet."));
            return false;
        }
        if (result != SmtpOutcome::Sent) {
            // The box opens with the class of failure, its reason following.
            QString text = m_smtpError;
            // Counts first, then compares: the third failure makes 3, equals MaxSmtpAttempts, and
            // the box names 3 attempts.
            const bool last = ++failures == MaxSmtpAttempts;
            if (last)
                text += QStringLiteral("\n\n") + tr("Der Versand wurde nach %1 Versuchen beendet.").arg(failures);
            ovx::critical(visibleWindow(), tr("Fehler"), text);
            if (last)
                return false;
            continue;
        }

        // The dispatch receipt.
        const QDateTime now = QDateTime::currentDateTime();
        KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
        const QString number = m_document->numbers().entryNumberWithUserId(reports->rowById(m_entryId));
        QString text = tr("Versendet am %1 um %2 Uhr").arg(ovx::shortDateText(now.date()),
                                                           now.toString(QStringLiteral("hh:mm")))
                       + QStringLiteral("\r\n\r\n");
        // arg() with two texts fills both places in one pass, so a sender name that itself
        // contains "%2" stays as it is.
        text += tr("Absender:") + QStringLiteral("\r\n%1 (%2)\r\n\r\n").arg(server.senderName(), server.mailAddress());
        text += tr("Betreff:") + QStringLiteral("\r\n%1\r\n\r\n").arg(prepared.subject);
        text += tr("Empfänger:") + QStringLiteral("\r\n");
        for (const Receiver &r : qAsConst(to))
            text += QStringLiteral("%1 (%2)\r\n").arg(r.name, r.address);
        if (!bcc.isEmpty()) {
            text += QStringLiteral("\r\n") + tr("BCC:") + QStringLiteral("\r\n");
            for (const Receiver &r : qAsConst(bcc))
                text += QStringLiteral("%1 (%2)\r\n").arg(r.name, r.address);
        }
        text += QStringLiteral("\r\n") + tr("Anhang:") + QStringLiteral("\r\n") + prepared.attachments.first().name;
        // Nothing is put between the PDF's name and this list, so any line break there has to come
        // from prepareMail.
        text += documentList;
        text += QLatin1Char('\n');

        const QString basePath = receiptBasePath(m_document->filepath());
        const QString folder = receiptFolder(basePath);
        // mkpath also creates missing parent folders and succeeds when the folder exists. The mail
        // has already left by now, so false here means a missing receipt, not an unsent mail.
        if (!QDir().mkpath(folder)) {
            ovx::warning(visibleWindow(), tr("Fehler"),
                         tr("Der Ordner für das Speichern der Versandprotokolle konnte nicht erstellt werden."));
            return false;
        }
        // Takes the same moment as the receipt's first line, so name and text agree even if the
        // minute has changed since.
        const QString receipt = receiptFileName(basePath, number, now);
        QString outcome;
        QFile file(receipt);
        // Opened without QIODevice::Text, so the "\r\n" in the text is written unchanged; text
        // mode on Windows would turn it into "\r\r\n".
        if (file.open(QIODevice::ReadWrite)) {
            QTextStream stream(&file);
            stream << text << '\n';
            stream.flush();
            file.close();
            // Asked only after flush and close, because buffered text may reach the disk that late
            // and a full disk shows up only then.
            outcome = file.error() == QFileDevice::NoError && stream.status() == QTextStream::Ok
                          ? tr("Der Versandbeleg wurde als Datei %1 gespeichert.").arg(receipt)
                          : tr("Der Versandbeleg (%1) konnte aufgrund eines Dateifehlers nicht gespeichert werden.")
                                .arg(receipt);
        } else {
            outcome = tr("Der Versandbeleg (%1) konnte aufgrund eines Dateifehlers nicht gespeichert werden.").arg(receipt);
        }

        ovx::Message request;
        request.window = visibleWindow();
        request.icon = ovx::BoxIcon::Information;
        request.title = tr("Mailversand");
        request.text = tr("Die Nachricht wurde erfolgreich versandt.\n\n") + outcome;
        request.buttons = ovx::BoxButton::None;
        request.customButtons = QStringList{tr("Versandbeleg anzeigen"), tr("OK")};
        request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Accept};
        request.windowIcon = QStringLiteral(":/KAVMainWindow/Resources/5 Baubericht/09-baubericht-email.ico");
        // Button 0 is the first of customButtons, the one that shows the receipt.
        if (ovx::WindowPort(visibleWindow()).ask(request).customButton == 0)
            ovx::Opener::instance()->openFile(receipt);
        // The mail went out, so the result is true even when the receipt file could not be
        // written; the box has already told the user.
        return true;
    }
}
