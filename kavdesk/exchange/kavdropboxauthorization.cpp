/*
 * Opens the Dropbox authorise page in the browser, asks the user for the code shown there and
 * exchanges it for a token. The link must be made first, because making it creates the verifier
 * that the token request later sends with the code. Cancelling is checked before the client's
 * error code is looked at.
 */
#include "kavdropboxauthorization.h"

#include "ovxsqlerror.h"

#include "opener.h"
#include "kavdropboxclient.h"

#include <QDebug>

KAVDropboxAuthorizer::~KAVDropboxAuthorizer() = default;

KAVDropboxAuthorizationResult KAVDropboxAuthorization::authorize(KAVDropboxClient *dropbox)
{
    if (!authorizeInBrowser(dropbox))
        return KAVDropboxAuthorizationResult::Cancelled;
    switch (dropbox->error()) {
    case 0:
        return KAVDropboxAuthorizationResult::Authorized;
    case 12:
        return KAVDropboxAuthorizationResult::Refused;
    default:
        qCDebug(ovxDiagnostics) << "Error: " << dropbox->error() << " - " << dropbox->errorString();
        return KAVDropboxAuthorizationResult::Failed;
    }
}

bool KAVDropboxAuthorization::authorizeInBrowser(KAVDropboxClient *dropbox)
{
    ovx::Opener::instance()->openUrl(dropbox->authorizeLink());
    const QString code = m_authorizer.askCode();
    if (code.isEmpty())
        return false;
    dropbox->requestAccessToken(code, &m_port);
    return !dropbox->waitCancelled();
}
