#pragma once
// The Dropbox HTTP API as far as the program uses it: the OAuth 2 authorisation-code flow with
// PKCE (no client secret), the authorise page for the browser and the code-for-token request.
// Waits for a reply run a local event loop under a progress with Cancel (through a user port)
// and a time limit; TLS always verifies the peer and a redirect never leaves https.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;

namespace ovx {
class UserPort;
}

class KAVDropboxClient : public QObject
{
    Q_OBJECT
public:
    // Error codes of the last operation.
    enum Error {
        NoError = 0,
        CommunicationError = 1,
        UnknownAuthMethod = 3,
        ResponseToUnknownRequest = 4,
        APIError = 5,
        UnknownQueryMethod = 6,
        BadInput = 7,
        BadOAuthRequest = 8,
        WrongHttpMethod = 9,
        MaxRequestsExceeded = 10,
        UserOverQuota = 11,
        TokenExpired = 12
    };

    // webHost serves the authorise page, apiHost the token endpoint (host or host:port).
    KAVDropboxClient(const QString &appKey, const QString &webHost, const QString &apiHost, QObject *parent = nullptr);
    ~KAVDropboxClient() override;

    // The client as the settings configure it (syncCloud/dropboxAppKey, dropboxWebHost,
    // dropboxApiHost).
    static KAVDropboxClient *fromSettings(QObject *parent);

    QString appKey() const { return m_appKey; }
    int error() const { return m_errorState; }
    QString errorString() const { return m_errorText; }
    // The user cancelled the last wait.
    bool waitCancelled() const { return m_cancelled; }
    // The access token of the last successful token request (kept in memory only).
    QString token() const { return m_token; }

    // The authorise page with a fresh PKCE challenge; the code shown there belongs to it.
    QUrl authorizeLink();
    // Exchanges the code for a token. With a wait port it waits for the reply, its progress shown
    // through the port (not kept); without one it returns at once. Returns the request number.
    int requestAccessToken(const QString &code, ovx::UserPort *waitPort);
    // PKCE verifier of the current authorisation (43 to 128 URL-safe characters).
    QString codeVerifier() const { return m_verifier; }
    // URL-safe random text of length characters from the system's random source.
    static QString nonce(int length);

    // Time limit of a request.
    void setTimeout(int ms) { m_timeoutMs = ms; }

signals:
    void errorOccurred(int errorcode);
    void tokenExpired();
    void fileNotFound();
    void operationFinished(int requestnr);
    void accessTokenFinished(const QString &token);

private slots:
    void networkReplyFinished(QNetworkReply *rply);

private:
    struct Request {
        QByteArray method;
        bool blocking = false;
        int redirects = 0;
    };
    int sendRequest(const QUrl &url, const QByteArray &method, const QByteArray &body, const Request &request,
                     int number = 0);
    void requestFinished(int nr, QNetworkReply *rply);
    void setError(int code, const QString &text);
    // Waits for the reply with its progress shown through port.
    void startEventLoop(int nr, ovx::UserPort &port);
    void stopWaiting(int nr);

    QNetworkAccessManager *m_manager;
    QString m_appKey;
    QString m_webHost;
    QString m_apiHost;
    QString m_verifier;
    QString m_token;
    int m_errorState = 0;
    QString m_errorText;
    bool m_cancelled = false;
    int m_lastRequest = 0;
    int m_timeoutMs = 60000;
    QHash<QNetworkReply *, int> m_replies;
    QHash<int, Request> m_requests;
    QEventLoop *m_loop = nullptr;
    int m_waitingFor = 0;
};
