#pragma once
// A blocking HTTP/1.0 client over POSIX sockets that fetches the update server's version list.
// It does not interpret the reply.
#include <QByteArray>

namespace vercheck {

// Error codes of http_get.
enum HttpError { HttpNoSocket = -1, HttpNoAddress = -2, HttpNoConnection = -3, HttpSendFailed = -4 };

// A reply is read up to this many bytes; the rest is dropped.
constexpr int ReplyLimit = 64 * 1024;

// Time to wait for data in milliseconds, 0 for no limit (the start value); returns the previous.
int set_receive_timeout(int milliseconds);
// Port of the update server: 80. Changed only by tests that run their own server; returns the
// previous port.
quint16 set_server_port(quint16 port);

// "GET <path> HTTP/1.0\r\nHost: <host>\r\n\r\n", cut at 1999 bytes; the host at 1023.
QByteArray request_text(const QByteArray &host, const QByteArray &path);

// Splits "host/path" at the first "/" (no "/" requests "/") and calls http_get.
int http_get_url(const QByteArray &hostAndPath, QByteArray *reply);
// Sends the request to `host` (a dotted IPv4 address when it begins with a digit, else a name)
// and reads the reply until the server closes. Returns the reply's byte count, 0 when nothing
// arrived in time (reply then null), or an HttpError (reply left unchanged).
int http_get(const QByteArray &host, const QByteArray &path, QByteArray *reply);
// Reads from a connected socket until the peer closes, the limit is reached or no data comes
// within the receive timeout. Returns the byte count; 0 and a null reply when no data came.
int receive_reply(int socket, QByteArray *reply);

} // namespace vercheck
