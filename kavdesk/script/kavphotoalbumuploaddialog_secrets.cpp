// The passwords of the album upload. Until the keyring is wired in, none is kept: the maker's
// server has no password and the own server's is typed for every upload.
#include "kavphotoalbumuploaddialog.h"

bool KAVPhotoAlbumUploadDialog::passwordsCanBeKept()
{
    return false;
}

QString KAVPhotoAlbumUploadDialog::makerServerPassword()
{
    return QString();
}

QString KAVPhotoAlbumUploadDialog::keptOwnPassword()
{
    return QString();
}

void KAVPhotoAlbumUploadDialog::keepOwnPassword(const QString &)
{
}
