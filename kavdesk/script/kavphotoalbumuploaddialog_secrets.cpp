// The passwords of the album upload, kept in the system keyring only.
#include "kavphotoalbumuploaddialog.h"

#include "windowport.h"
#include "kavconstants.h"
#include "ovxsecretstore.h"

#include <QCheckBox>

namespace {
// Both names are the keys under which entries sit in the keyring, so a changed name would leave a
// password already kept under the old one unfound.
const QString OwnServerKey = QStringLiteral("PhotoAlbumUploadDialog/password");
const QString MakerServerKey = QStringLiteral("PhotoAlbumUploadDialog/tarveloServerPassword");
} // namespace

// Any result but Ok comes back as an empty string, so the caller cannot tell a missing entry from
// a keyring that failed.
QString KAVPhotoAlbumUploadDialog::makerServerPassword()
{
    OvxSecretStore store(KavConst::SecretService);
    QString password;
    return store.read(MakerServerKey, &password) == OvxSecretStore::Ok ? password : QString();
}

QString KAVPhotoAlbumUploadDialog::keptOwnPassword()
{
    OvxSecretStore store(KavConst::SecretService);
    QString password;
    return store.read(OwnServerKey, &password) == OvxSecretStore::Ok ? password : QString();
}

void KAVPhotoAlbumUploadDialog::keepOwnPassword(const QString &password)
{
    OvxSecretStore store(KavConst::SecretService);
    if (rememberPassword_->isChecked()) {
        if (store.store(OwnServerKey, password) != OvxSecretStore::Ok)
            ovx::warning(this, tr("Passwort speichern"), store.userMessage(), ovx::BoxButton::Ok);
    } else if (passwordWasKept) {
        store.remove(OwnServerKey);
    }
    // The box's present state now counts as the kept one, so unticking it for a later upload in
    // this dialog removes the entry.
    passwordWasKept = rememberPassword_->isChecked();
}
