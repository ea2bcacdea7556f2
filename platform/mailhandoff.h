#pragma once
// Hands a prepared mail to the user's mail program, which shows it for editing and sending:
// "xdg-email" started by absolute path with an argument list, the attachments copied under
// their attachment names into a fresh folder inside the process's private temporary folder.
// The copies go as soon as no mail program can want them: at once when the hand-off failed,
// when the mail program ends if it kept running, else with the private folder at the end of
// the process. Tests replace the hand-off and record the mails.
#include <QList>
#include <QString>
#include <QStringList>

namespace ovx {

struct MailRecipient {
    QString name;
    QString address;
    bool bcc = false;
};

struct MailAttachment {
    // The file to attach and the name the recipient sees.
    QString path;
    QString name;
};

struct MailMessage {
    QString subject;
    QString body;
    QList<MailRecipient> recipients;
    QList<MailAttachment> attachments;
};

class MailHandOff
{
public:
    // Handed over; the user cancelled in the mail program; no program to hand the mail to
    // (xdg-email missing); the mail program or the hand-off failed; xdg-email found no mail
    // program set up on the system.
    enum Result { HandedOver = 0, UserAbort = 1, NoMailProgram = 2, Failed = 3, NoMailClient = 4 };

    virtual ~MailHandOff();
    virtual Result handOver(const MailMessage &message) = 0;

    // The process-wide hand-off; the xdg-email one unless replaced.
    static MailHandOff *instance();
    // Replaces the hand-off (not owned); nullptr restores the default.
    static void setInstance(MailHandOff *handOff);
};

class XdgEmailHandOff : public MailHandOff
{
public:
    static const QString DefaultProgram; // "/usr/bin/xdg-email"

    explicit XdgEmailHandOff(const QString &program = DefaultProgram);
    Result handOver(const MailMessage &message) override;

    // The program's arguments for the message with the attachments at these paths: every
    // address is the value of its own option, so no recipient, subject or text is ever read
    // as an option; empty values are left out.
    static QStringList arguments(const MailMessage &message, const QStringList &attachmentPaths);
    // A name that can stand as a file name in a folder of its own: separators become "-",
    // never "." or "..", never empty.
    static QString safeFileName(const QString &name);

    // How long the hand-off waits for the program before it counts the mail as handed over
    // (a mail program that stays in the foreground keeps the program running). The window
    // goes on meanwhile, behind a notice that keeps its input.
    int waitMilliseconds = 15000;

private:
    QString m_program;
};

} // namespace ovx
