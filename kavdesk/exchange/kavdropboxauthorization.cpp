#include "kavdropboxauthorization.h"

#include "opener.h"
#include "qdropbox.h"

#include <QDebug>

KAVDropboxAuthorizer::~KAVDropboxAuthorizer() = default;

int KAVDropboxAuthorization::authorize(QDropbox *dropbox)
{
    if (!authorizeInBrowser(dropbox))
        return 1;
    switch (dropbox->error()) {
    case 0:
        return 0;
    case 12:
        return 3;
    default:
        qDebug() << "Error: " << dropbox->error() << " - " << dropbox->errorString();
        return 4;
    }
}

bool KAVDropboxAuthorization::authorizeInBrowser(QDropbox *dropbox)
{
    ovx::Opener::instance()->openUrl(dropbox->authorizeLink());
    const QString code = m_authorizer.askCode();
    if (code.isEmpty())
        return false;
    dropbox->setWaitPort(&m_port);
    dropbox->requestAccessToken(code, true);
    return !dropbox->waitCancelled();
}
