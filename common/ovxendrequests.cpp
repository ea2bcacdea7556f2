#include "ovxendrequests.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Read end and write end; -1 while no object watches.
int g_pipe[2] = {-1, -1};

extern "C" void onEndSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request; the byte is not needed then.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}
} // namespace

OvxEndRequests::OvxEndRequests(QObject *parent)
    : QObject(parent)
{
    if (g_pipe[0] != -1 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &OvxEndRequests::readPending);
    setHandler(onEndSignal);
}

OvxEndRequests::~OvxEndRequests()
{
    if (!m_notifier)
        return;
    setHandler(SIG_DFL);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void OvxEndRequests::readPending()
{
    char bytes[16];
    bool received = false;
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0)
        received = true;
    if (received)
        endWhenNoModalWindow(0);
}

void OvxEndRequests::endWhenNoModalWindow(int tries)
{
    // A window that will not close (or keeps opening others) does not hold the end for long.
    QWindow *modal = QGuiApplication::modalWindow();
    if (modal && tries < 100) {
        modal->close();
        QTimer::singleShot(10, this, [this, tries] { endWhenNoModalWindow(tries + 1); });
        return;
    }
    emit requested();
}
