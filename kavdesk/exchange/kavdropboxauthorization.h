#pragma once
// The one-time authorisation of the program at Dropbox: the authorise page in the user's
// browser, the code the user types in, and its exchange for a token. The code is asked of a
// KAVDropboxAuthorizer (the desktop's code dialog, widgets/kavdropboxauthorizationdialog.h);
// the wait for Dropbox's reply is a progress with Cancel through a user port.
#include <QObject>
#include <QString>

class KAVDropboxClient;

namespace ovx {
class UserPort;
}

// Asks the user for the code Dropbox showed on the authorise page, which the browser has been
// given just before.
class KAVDropboxAuthorizer
{
public:
    virtual ~KAVDropboxAuthorizer();
    // The code typed (trimmed, never empty); empty when the user cancelled.
    virtual QString askCode() = 0;
};

// How an authorisation ended. Refused: the token request was answered with HTTP 401; Failed: any
// other error of the token request (its code and text are the client's).
enum class KAVDropboxAuthorizationResult { Authorized, Cancelled, Refused, Failed };

class KAVDropboxAuthorization : public QObject
{
    Q_OBJECT
public:
    // Neither is owned; both outlive the authorisation.
    KAVDropboxAuthorization(KAVDropboxAuthorizer &authorizer, ovx::UserPort &port, QObject *parent = nullptr)
        : QObject(parent)
        , m_authorizer(authorizer)
        , m_port(port)
    {
    }
    // Cancelled when the user cancelled the code or the wait for the reply.
    KAVDropboxAuthorizationResult authorize(KAVDropboxClient *dropbox);
    // False when the user cancelled the code or the wait for the reply.
    bool authorizeInBrowser(KAVDropboxClient *dropbox);

private:
    KAVDropboxAuthorizer &m_authorizer;
    ovx::UserPort &m_port;
};
