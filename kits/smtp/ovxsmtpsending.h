#pragma once
// One message sent on a thread of its own, so that the window stays responsive while the server
// is slow or silent: the client's checkMessage, connectToHost, login, sendMail and quit run there
// one after the other; a message that cannot be sent (an unreadable attachment) fails before any
// connection is made. cancel() stops the step under way at once and leaves the mail unsent. The client's
// smtpError reaches receivers of the starting thread queued, before finished().
// Use: SmtpSending sending(&client, message);
//      connect(&sending, &SmtpSending::finished, &loop, &QEventLoop::quit);
//      sending.start(); loop.exec(); if (sending.sent()) ...
#include "ovxsmtp.h"

#include <QObject>

#include <atomic>

class QThread;

class SmtpSending : public QObject
{
    Q_OBJECT
public:
    enum Step { Checking, Connecting, LoggingIn, Sending, Done };
    Q_ENUM(Step)

    // The client, set up with server and login, is used by the thread until finished(); it must
    // outlive this object and not be touched meanwhile.
    SmtpSending(SmtpClient *client, const MimeMessage &message, QObject *parent = nullptr);
    // Cancels a sending under way and waits for its thread.
    ~SmtpSending() override;

    void start();
    // From the starting thread, at any time; finished() follows soon.
    void cancel();

    // After finished(): the server took the mail; the server accepted the login; the step that
    // failed (Done when sent or cancelled); whether cancel() stopped it.
    bool sent() const { return m_sent.load(); }
    bool loginAccepted() const { return m_loginAccepted.load(); }
    Step failedStep() const { return m_step.load(); }
    bool wasCancelled() const { return m_client->wasCancelled(); }
    bool isFinished() const { return m_finished; }

signals:
    void stepStarted(SmtpSending::Step step);
    void finished();

private:
    void run();

    SmtpClient *m_client;
    MimeMessage m_message;
    QThread *m_thread = nullptr;
    std::atomic<bool> m_sent{false};
    std::atomic<bool> m_loginAccepted{false};
    std::atomic<Step> m_step{Checking};
    bool m_finished = false;
};
