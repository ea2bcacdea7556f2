/*
 * Fetches one reply over a plain blocking TCP connection. http_get_url splits its argument and
 * hands over to http_get, which opens a socket, resolves the host, connects, sends request_text
 * and leaves the reading to receive_reply. A failed step before the reading returns its own
 * negative code, and later steps are not tried. The receive timeout and the port are process-wide,
 * so they are set before the call.
 */
#include "vchttp.h"

#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vercheck {

namespace {
int g_receiveTimeout = 0;
quint16 g_serverPort = 80;

constexpr int RequestLimit = 1999;
constexpr int HostLimit = 1023;
constexpr int ChunkSize = 4096;

// True when data (or the peer's close) is waiting within the receive timeout.
bool wait_readable(int socket)
{
    pollfd p{};
    p.fd = socket;
    p.events = POLLIN;
    int r;
    do {
        // poll takes a timeout of 0 as "return at once", not as "no limit", so receive_reply skips
        // this function when no limit is set.
        r = ::poll(&p, 1, g_receiveTimeout);
    } while (r < 0 && errno == EINTR);
    return r > 0;
}

// Closes the descriptor on every return path of http_get. Copying is deleted because two copies
// would close the same descriptor twice.
class SocketCloser
{
public:
    explicit SocketCloser(int fd) : m_fd(fd) {}
    ~SocketCloser() { ::close(m_fd); }
    SocketCloser(const SocketCloser &) = delete;
    SocketCloser &operator=(const SocketCloser &) = delete;

private:
    int m_fd;
};

bool resolve(const QByteArray &host, in_addr *address)
{
    if (!host.isEmpty() && std::isdigit(static_cast<unsigned char>(host.at(0)))) {
        // Taken as a dotted address and never looked up by name.
        address->s_addr = ::inet_addr(host.constData());
        return true;
    }
    addrinfo hints{};
    // IPv4 only: this is what makes the cast of the result to sockaddr_in valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.constData(), nullptr, &hints, &found) != 0 || !found)
        return false;
    *address = reinterpret_cast<const sockaddr_in *>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return true;
}
} // namespace

int set_receive_timeout(int milliseconds)
{
    const int previous = g_receiveTimeout;
    g_receiveTimeout = milliseconds;
    return previous;
}

quint16 set_server_port(quint16 port)
{
    const quint16 previous = g_serverPort;
    g_serverPort = port;
    return previous;
}

QByteArray request_text(const QByteArray &host, const QByteArray &path)
{
    const QByteArray text = "GET " + path + " HTTP/1.0\r\nHost: " + host.left(HostLimit) + "\r\n\r\n";
    return text.left(RequestLimit);
}

int http_get_url(const QByteArray &hostAndPath, QByteArray *reply)
{
    // "host/a/b" gives the host "host" and the path "/a/b": the slash stays with the path.
    const int slash = hostAndPath.indexOf('/');
    if (slash < 0)
        return http_get(hostAndPath, QByteArrayLiteral("/"), reply);
    return http_get(hostAndPath.left(slash), hostAndPath.mid(slash), reply);
}

int http_get(const QByteArray &host, const QByteArray &path, QByteArray *reply)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return HttpNoSocket;
    SocketCloser closer(fd);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(g_serverPort);
    const QByteArray hostPart = host.left(HostLimit);
    if (!resolve(hostPart, &address.sin_addr))
        return HttpNoAddress;
    int r;
    do {
        r = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    } while (r < 0 && errno == EINTR);
    if (r != 0)
        return HttpNoConnection;

    const QByteArray request = request_text(hostPart, path);
    // Without MSG_NOSIGNAL, sending on a connection the server has closed would raise SIGPIPE,
    // which by default ends the process.
    if (::send(fd, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL) < 0)
        return HttpSendFailed;
    return receive_reply(fd, reply);
}

int receive_reply(int socket, QByteArray *reply)
{
    QByteArray buffer;
    char chunk[ChunkSize];
    while (buffer.size() < ReplyLimit) {
        // Every wait is bounded, so a server that stalls after some data cannot hold the check.
        if (g_receiveTimeout != 0 && !wait_readable(socket))
            break;
        // With 65000 bytes buffered, qMin asks for 536 instead of 4096, so the reply never exceeds
        // ReplyLimit.
        const ssize_t n = ::recv(socket, chunk, static_cast<size_t>(qMin(ChunkSize, ReplyLimit - buffer.size())), 0);
        if (n < 0 && errno == EINTR)
            continue;
        // A close and an error end the loop alike; bytes that came before are still returned as
        // the reply.
        if (n <= 0)
            break;
        buffer.append(chunk, static_cast<int>(n));
    }
    if (buffer.isEmpty()) {
        *reply = QByteArray();
        return 0;
    }
    *reply = buffer;
    return buffer.size();
}

} // namespace vercheck
