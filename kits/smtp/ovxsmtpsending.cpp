/*
 * Runs one mail through an SmtpClient on a worker thread: check, connect, log in, send, then quit,
 * or close after a failure. Each step starts only if the one before succeeded, and is stored and
 * signalled as it begins. A second start() does nothing, and cancel() goes straight to the client,
 * ending the step under way.
 */
#include "ovxsmtpsending.h"

#include <QThread>

SmtpSending::SmtpSending(SmtpClient *client, const MimeMessage &message, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_message(message)
{
    qRegisterMetaType<SmtpSending::Step>("SmtpSending::Step");
}

SmtpSending::~SmtpSending()
{
    if (m_thread) {
        m_client->cancel();
        // run() uses this object, so it must have returned before the members go.
        m_thread->wait();
        delete m_thread;
    }
}

void SmtpSending::start()
{
    if (m_thread)
        return;
    m_thread = QThread::create([this] { run(); });
    connect(m_thread, &QThread::finished, this, [this] {
        m_finished = true;
        emit finished();
    });
    m_thread->start();
}

void SmtpSending::cancel()
{
    m_client->cancel();
}

// On the sending thread: the socket is made, used and closed here.
void SmtpSending::run()
{
    const auto begin = [this](Step step) {
        m_step.store(step);
        emit stepStarted(step);
    };
    begin(Checking);
    bool ok = m_client->checkMessage(m_message);
    if (ok) {
        begin(Connecting);
        ok = m_client->connectToHost();
    }
    if (ok) {
        begin(LoggingIn);
        ok = m_client->login();
        m_loginAccepted.store(ok);
    }
    if (ok) {
        begin(Sending);
        ok = m_client->sendMail(m_message);
        m_sent.store(ok);
    }
    if (ok)
        m_client->quit();
    else
        m_client->close();
    // After a failure m_step keeps the step that failed: a refused login leaves LoggingIn.
    if (ok || m_client->wasCancelled())
        m_step.store(Done);
}
