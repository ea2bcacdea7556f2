/*
 * Performs the client side of the OAuth code flow with PKCE at Dropbox: it builds the authorise
 * link and later trades the user's code for an access token. authorizeLink() must come before
 * requestAccessToken() on the same object, as it creates the verifier the token request sends. One
 * table leads from an open reply to its request number, another from the number to the request's
 * data, which stays through redirects until the request is finished. A caller that passes a port
 * is held in a local event loop until then; others learn the outcome from the signals.
 */
#include "kavdropboxclient.h"

#include "userport.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSettings>
#include <QUrlQuery>

#ifndef KAVDESK_DROPBOX_APP_KEY
// A build can define its own value; the setting syncCloud/dropboxAppKey overrides it at run time.
#define KAVDESK_DROPBOX_APP_KEY "tarvelo0ostrand"
#endif

namespace {
// The count travels in the Request from hop to hop; once it has reached 5, the next redirect ends
// in an error.
constexpr int MaxRedirects = 5;

// PKCE demands this form: "-" and "_" for "+" and "/", and no trailing "=". A SHA-256 hash of 32
// bytes gives 43 characters.
QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}
} // namespace

KAVDropboxClient::KAVDropboxClient(const QString &appKey, const QString &webHost, const QString &apiHost, QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_appKey(appKey)
    , m_webHost(webHost.trimmed())
    , m_apiHost(apiHost.trimmed())
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &KAVDropboxClient::networkReplyFinished);
}

// abort() emits finished() during the call, so the disconnection must come first; otherwise
// networkReplyFinished() would change m_replies and emit signals while the object is being
// destroyed.
KAVDropboxClient::~KAVDropboxClient()
{
    // Replies still open end without reaching this object.
    m_manager->disconnect(this);
    const QList<QNetworkReply *> replies = m_replies.keys();
    for (QNetworkReply *reply : replies)
        reply->abort();
}

KAVDropboxClient *KAVDropboxClient::fromSettings(QObject *parent)
{
    QSettings settings;
    return new KAVDropboxClient(
        settings.value(QStringLiteral("syncCloud/dropboxAppKey"), QStringLiteral(KAVDESK_DROPBOX_APP_KEY)).toString(),
        settings.value(QStringLiteral("syncCloud/dropboxWebHost"), QStringLiteral("www.dropbox.com")).toString(),
        settings.value(QStringLiteral("syncCloud/dropboxApiHost"), QStringLiteral("api.dropboxapi.com")).toString(),
        parent);
}

// The alphabet holds the 66 characters PKCE allows in a verifier. sizeof counts the terminating
// zero, hence the minus 1, and bounded() excludes its limit, so the index runs from 0 to 65. The
// system generator is fit for cryptographic use, which a verifier needs.
QString KAVDropboxClient::nonce(int length)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    QString text;
    text.reserve(length);
    QRandomGenerator *random = QRandomGenerator::system();
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(alphabet[random->bounded(int(sizeof(alphabet) - 1))]);
    return text;
}

QUrl KAVDropboxClient::authorizeLink()
{
    // PKCE allows 43 to 128 characters. Each call replaces the verifier, so a code obtained
    // through an earlier link no longer matches. Only the hash goes through the browser; the
    // verifier itself is sent with the token request.
    m_verifier = nonce(64);
    const QByteArray challenge = base64Url(QCryptographicHash::hash(m_verifier.toLatin1(), QCryptographicHash::Sha256));
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(m_webHost);
    url.setPath(QStringLiteral("/oauth2/authorize"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), m_appKey);
    query.addQueryItem(QStringLiteral("code_challenge"), QString::fromLatin1(challenge));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    url.setQuery(query);
    return url;
}

// Returns the request's number, or -1 if nothing was sent. With a port it returns after the
// request has finished or was cancelled, without one at once; the number says nothing about
// success.
int KAVDropboxClient::requestAccessToken(const QString &code, ovx::UserPort *waitPort)
{
    const bool blocking = waitPort != nullptr;
    setError(NoError, QString());
    // Reset here so that an earlier cancellation is not taken for one of this request.
    m_cancelled = false;
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(m_apiHost);
    url.setPath(QStringLiteral("/oauth2/token"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
    query.addQueryItem(QStringLiteral("code"), code);
    query.addQueryItem(QStringLiteral("client_id"), m_appKey);
    query.addQueryItem(QStringLiteral("code_verifier"), m_verifier);
    // Percent-encode what the form encoding would take for a separator.
    QByteArray body = query.query(QUrl::FullyEncoded).toUtf8();
    // QUrlQuery leaves "+" as it is, and a form decoder reads it as a space: "a+b" would arrive as
    // "a b".
    body.replace('+', "%2B");
    Request request;
    request.method = "POST";
    request.blocking = blocking;
    const int nr = sendRequest(url, request.method, body, request);
    if (nr > 0 && blocking)
        startEventLoop(nr, *waitPort);
    return nr;
}

// A number above 0 is kept, so that a redirected request goes on under the number its caller
// knows; otherwise the next free one is taken. An unknown method returns -1 and enters nothing in
// the tables.
int KAVDropboxClient::sendRequest(const QUrl &url, const QByteArray &method, const QByteArray &body, const Request &request,
                          int number)
{
    QNetworkRequest networkRequest(url);
    // Qt's default TLS configuration: the peer is verified, the protocols are the safe ones.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    networkRequest.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = nullptr;
    if (method == "GET") {
        reply = m_manager->get(networkRequest);
    } else if (method == "POST") {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 QStringLiteral("application/x-www-form-urlencoded"));
        reply = m_manager->post(networkRequest, body);
    } else {
        setError(UnknownQueryMethod, QStringLiteral("The provided query method is unknown."));
        emit errorOccurred(m_errorState);
        return -1;
    }
    const int nr = number > 0 ? number : ++m_lastRequest;
    m_replies.insert(reply, nr);
    m_requests.insert(nr, request);
    return nr;
}

void KAVDropboxClient::networkReplyFinished(QNetworkReply *rply)
{
    const auto it = m_replies.find(rply);
    if (it == m_replies.end()) {
        rply->deleteLater();
        setError(ResponseToUnknownRequest, QStringLiteral("Received a response to an unknown request"));
        emit errorOccurred(m_errorState);
        return;
    }
    const int nr = it.value();
    // Removed before requestFinished() runs, because a redirect inserts a new reply there, which
    // could invalidate the iterator.
    m_replies.erase(it);
    requestFinished(nr, rply);
    rply->deleteLater();
}

// The HTTP status is tested before the reply's own error, since Qt reports statuses from 400 up as
// network errors too and the more specific code would be lost. A reply aborted before any status
// arrived has status 0 and ends as CommunicationError.
void KAVDropboxClient::requestFinished(int nr, QNetworkReply *rply)
{
    const QByteArray body = rply->readAll();
    const int status = rply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    Request request = m_requests.value(nr);
    bool finished = true;
    static const QHash<int, int> statusErrors{{400, BadInput},           {403, BadOAuthRequest}, {405, WrongHttpMethod},
                                              {503, MaxRequestsExceeded}, {507, UserOverQuota}};
    if (statusErrors.contains(status)) {
        setError(statusErrors.value(status), QString());
        emit errorOccurred(m_errorState);
    } else if (status == 401) {
        setError(TokenExpired, QString());
        emit tokenExpired();
    } else if (status == 404) {
        emit fileNotFound();
    } else if (rply->error() != QNetworkReply::NoError) {
        setError(CommunicationError, QStringLiteral("%1 - %2").arg(int(rply->error())).arg(rply->errorString()));
        emit errorOccurred(m_errorState);
    } else if (status == 307 || status == 308) {
        // The redirect asks for the same request with its body elsewhere: the code and verifier
        // go to no address but the token endpoint's.
        setError(APIError, QStringLiteral("The Dropbox API redirected the token request (HTTP %1 to %2); it is not "
                                          "sent again.")
                               .arg(status)
                               .arg(QString::fromUtf8(rply->rawHeader("Location"))));
        emit errorOccurred(m_errorState);
    } else if (status == 301 || status == 302 || status == 303) {
        // Location may be relative; it is resolved against the address that sent this reply, which
        // after a redirect is no longer the first one.
        const QUrl target = rply->url().resolved(
            QUrl(QString::fromUtf8(rply->rawHeader("Location")), QUrl::StrictMode));
        if (!target.isValid() || target.scheme() != QLatin1String("https")) {
            setError(CommunicationError, QStringLiteral("%1 - %2")
                                             .arg(int(QNetworkReply::InsecureRedirectError))
                                             .arg(QStringLiteral("Redirect to a less safe address refused")));
            emit errorOccurred(m_errorState);
        } else if (request.redirects >= MaxRedirects) {
            setError(CommunicationError, QStringLiteral("%1 - %2")
                                             .arg(int(QNetworkReply::TooManyRedirectsError))
                                             .arg(QStringLiteral("Too many redirects")));
            emit errorOccurred(m_errorState);
        } else {
            // Sent again under the same number, without the body of a POST.
            ++request.redirects;
            // If sending succeeds, the request stays unfinished: its number remains in the table
            // and a waiting caller keeps waiting for the new reply.
            finished = sendRequest(target, request.method, QByteArray(), request, nr) < 0;
        }
    } else {
        // A body that is not JSON gives an empty object and so an empty token, caught by the same
        // test as a missing field.
        m_token = QJsonDocument::fromJson(body).object().value(QStringLiteral("access_token")).toString();
        if (m_token.isEmpty()) {
            setError(APIError, QStringLiteral("The Dropbox API did not respond as expected (HTTP %1 without an "
                                              "access token).")
                                   .arg(status));
            emit errorOccurred(m_errorState);
        } else {
            setError(NoError, QString());
            emit accessTokenFinished(m_token);
        }
    }
    if (!finished)
        return;
    // The request must leave the table before the wait ends and operationFinished is emitted,
    // because startEventLoop() takes a number still in the table for one that is pending.
    m_requests.remove(nr);
    stopWaiting(nr);
    emit operationFinished(nr);
}

void KAVDropboxClient::setError(int code, const QString &text)
{
    m_errorState = code;
    m_errorText = text;
}

void KAVDropboxClient::startEventLoop(int nr, ovx::UserPort &port)
{
    if (!m_requests.contains(nr))
        return;
    if (!m_loop)
        m_loop = new QEventLoop(this);
    // Set before the progress appears. Should the reply come while it does, quit() has no effect
    // on a loop not yet running, so the table is checked once more before exec().
    m_waitingFor = nr;
    ovx::ProgressRequest request;
    request.title = tr("Dropbox Autorisierung");
    request.label = tr("Warte auf die Antwort von Dropbox ...");
    request.cancelText = tr("Abbrechen");
    request.maximum = 0;
    request.applicationModal = true;
    request.autoClose = false;
    request.autoReset = false;
    const std::unique_ptr<ovx::Progress> progress = port.startProgress(request);
    progress->setCanceledHandler([this, nr] {
        // Set before abort(), which runs through requestFinished() and stopWaiting() within the
        // call; whoever reacts to those signals already sees the cancellation. Looking the reply
        // up by number finds the current one even after a redirect.
        m_cancelled = true;
        // abort() finishes the reply at once, which changes the table.
        const QList<QNetworkReply *> replies = m_replies.keys(nr);
        for (QNetworkReply *reply : replies)
            reply->abort();
    });
    progress->show();
    // A reply that came while the progress appeared needs no wait.
    if (!m_requests.contains(nr)) {
        m_waitingFor = 0;
        return;
    }
    m_loop->exec();
    m_waitingFor = 0;
}

// Other requests may finish during the wait; only the awaited number ends the loop.
void KAVDropboxClient::stopWaiting(int nr)
{
    if (m_loop && m_waitingFor == nr)
        m_loop->quit();
}
