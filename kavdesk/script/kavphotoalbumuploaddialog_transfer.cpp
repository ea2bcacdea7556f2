// The transfer of an album: the commands queued on the FTP handler and the dialog's answers to
// its signals, from the connection to the success dialog.
#include "kavphotoalbumuploaddialog.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavdocument.h"
#include "kavphotoalbumstate.h"
#include "kavdocumentimages.h"
#include "kavftphandler.h"

#include <QDebug>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QUrl>

namespace {
const QString MakerServerAddress = QStringLiteral("PhotoAlbumUploadDialog/tarveloServerAddress");
const QString MakerServerFiles = QStringLiteral("PhotoAlbumUploadDialog/tarveloServerFiles");
} // namespace

QString KAVPhotoAlbumUploadDialog::localPageName(int page) const
{
    // Cuts the five characters of ".html" off the main page's path and adds the number, so
    // album.html gives album_1.html for page 1. The main page must therefore end in a suffix of
    // that length.
    return mainPage.left(mainPage.size() - 5) + QStringLiteral("_%1.html").arg(page);
}

QString KAVPhotoAlbumUploadDialog::remotePageNameOf(int page) const
{
    return QStringLiteral("%1_%2.%3").arg(remoteBaseName).arg(page).arg(remoteSuffix);
}

// Walks to the target folder one path part at a time: only the first changeDir is sent here, and
// slot_ftpChangeDirFinished sends the others and then queues the pages. Without a target folder
// the listing and the pages are queued at once.
void KAVPhotoAlbumUploadDialog::beginTransfer()
{
    if (!remoteDir.isEmpty() && remoteDir != QLatin1String(".")) {
        walkingPath = true;
        // Empty parts are skipped, so /a//b/ gives a and b. A path of slashes alone gives no parts
        // and falls through to an upload into the current folder.
        pathParts = remoteDir.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        pathIndex = 0;
        if (!pathParts.isEmpty()) {
            if (!connectionQueued) {
                ftp->connectToServer();
                connectionQueued = true;
            }
            ftp->changeDir(pathParts.first());
            return;
        }
        walkingPath = false;
    }
    cancelled = false;
    // The listing is queued ahead of the puts, because slot_ftpListFinished uses its answer to
    // stop the transfer when a name is already taken by the wrong kind of entry.
    ftp->listForName(remoteHtmlName, !connectionQueued);
    connectionQueued = true;
    queuePages();
}

void KAVPhotoAlbumUploadDialog::queuePages()
{
    const int pageCount = document->photoAlbum().photoAlbumPageCount();
    doneBytes = 0;
    currentBytes = 0;
    // The total is summed before the first put, since slot_ftpProgress divides by it. Page 0 is
    // the main page, so an album of three pages adds mainPage and the pages numbered 1 and 2.
    totalBytes = QFileInfo(mainPage).size();
    for (int page = 1; page < pageCount; ++page)
        totalBytes += QFileInfo(localPageName(page)).size();
    for (const QString &path : document->images().photoAlbumImageNames())
        totalBytes += QFileInfo(path).size();

    // On the maker's server the record of this installation's files starts again; each file
    // that arrives joins it (slot_ftpPutFinished), so that a later upload deletes just those.
    if (rbtTarveloServer_->isChecked())
        QSettings().setValue(MakerServerFiles, QStringList());
    // Must start empty: slot_ftpPutFinished takes the names from the front, one for each finished
    // put, so a leftover name would shift all later ones.
    putNames.clear();

    localPage = mainPage;
    remotePageName = remoteHtmlName;
    bool queued = uploadFile();
    for (int page = 1; queued && page < pageCount; ++page) {
        localPage = localPageName(page);
        remotePageName = remotePageNameOf(page);
        queued = uploadFile();
    }
    // One page that cannot be queued ends the whole transfer, not just that page.
    if (!queued) {
        ftp->abortAndClose();
        return;
    }
    // The photos are not queued yet. The answer to this change decides in
    // slot_ftpChangeDirFinished whether they follow at once or the folder has to be made first.
    ftp->changeDir(remoteImageDir);
}

bool KAVPhotoAlbumUploadDialog::uploadFile()
{
    qDebug() << "uploadFile";
    if (localPage.isEmpty()) {
        ovx::critical(this, tr("Fehler"), tr("Quelldatei ist leer.\nFotoalbum konnte nicht erstellt werden."),
                      ovx::BoxButton::Ok);
        return false;
    }
    if (!ftp->putFile(localPage, remotePageName))
        return false;
    // Noted only after the handler has taken the put, so that the list and the queue stay in step.
    putNames << remotePageName;
    return true;
}

// Runs once the server has changed into the photo folder, hence the bare file names in the puts.
// The names noted keep the folder in front, as in img/a.jpg for a.jpg in img, which is how the
// removal steps later find the photos.
void KAVPhotoAlbumUploadDialog::uploadImages()
{
    qDebug() << "uploadImages";
    for (const QString &path : document->images().photoAlbumImageNames()) {
        if (!ftp->putFile(path, QFileInfo(path).fileName()))
            return;
        putNames << remoteImageDir + QLatin1Char('/') + QFileInfo(path).fileName();
    }
}

void KAVPhotoAlbumUploadDialog::clearRemoteFolder(const QString &path, int step)
{
    // A folder that holds none of this installation's files is not even listed (it may not
    // exist).
    const QString prefix = step == 2 ? remoteImageDir + QLatin1Char('/') : QString();
    // With the photo folder img, step 2 counts img/a.jpg. Step 1 has an empty prefix and counts
    // index.html but not img/a.jpg, because a slash is left in the name.
    bool any = false;
    for (const QString &name : qAsConst(ownFiles))
        any = any || (name.startsWith(prefix) && !name.midRef(prefix.size()).contains(QLatin1Char('/')));
    if (!any) {
        // Set before the call, since nextRemoveStep reads it to choose between the photo folder
        // and the upload.
        removeStep = step;
        nextRemoveStep();
        return;
    }
    removeStep = step;
    // Removal and upload share slot_ftpListFinished; this flag tells it which of the two the next
    // answer belongs to.
    listingForRemoval = true;
    removeDir = path;
    ftp->listDir(path);
}

// Leads from the user folder to its photo folder and from there to the upload. It is called when a
// folder has nothing to delete or when the last delete in it has been answered.
void KAVPhotoAlbumUploadDialog::nextRemoveStep()
{
    if (removeStep == 1)
        clearRemoteFolder(userImageDirPath, 2);
    else
        beginTransfer();
}

void KAVPhotoAlbumUploadDialog::showCancelled(bool cancel)
{
    if (!cancel)
        return;
    progressBar_->reset();
    setStatus(tr("Hochladen abgebrochen."));
    // slot_ftpDone reads this mark and, when the queue ends without an error, reports the break
    // instead of showing the success dialog.
    cancelled = true;
}

void KAVPhotoAlbumUploadDialog::slot_ftpConnectStarted(int)
{
    setStatus(tr("Verbinden..."));
}

void KAVPhotoAlbumUploadDialog::slot_ftpLoginStarted(int)
{
    setStatus(tr("Anmelden..."));
}

void KAVPhotoAlbumUploadDialog::slot_ftpListStarted(int)
{
    setStatus(tr("Verbunden"));
}

void KAVPhotoAlbumUploadDialog::slot_ftpPutStarted(int)
{
    setStatus(tr("Hochladen: ") + QStringLiteral("0%"));
}

void KAVPhotoAlbumUploadDialog::slot_ftpConnectFinished(bool error)
{
    setStatus(error ? tr("Verbinden fehlgeschlagen.") : QString());
}

void KAVPhotoAlbumUploadDialog::slot_ftpLoginFinished(bool error)
{
    setStatus(error ? tr("Anmelden fehlgeschlagen.") : QString());
    // A password the server refused never replaces the kept one.
    if (!error && keepAfterLogin)
        keepOwnPassword(passwordToKeep);
    // Cleared whatever the outcome, so the typed password does not linger in the dialog and a
    // later login cannot store it by accident.
    keepAfterLogin = false;
    passwordToKeep.clear();
}

void KAVPhotoAlbumUploadDialog::slot_ftpListFinished(bool error, const QList<OvxFtpEntry> &dirList)
{
    if (error) {
        setStatus(tr("Dateizugriff fehlgeschlagen."));
        // Dropped on failure too, or the next upload's listing would be taken for one to delete
        // from.
        listingForRemoval = false;
        return;
    }
    if (listingForRemoval) {
        // Only what an earlier upload of this installation put there goes; sub-folders and
        // anything else stay.
        const QString prefix = removeStep == 2 ? remoteImageDir + QLatin1Char('/') : QString();
        QStringList names;
        for (const OvxFtpEntry &entry : dirList) {
            if (!entry.isDir && ownFiles.contains(prefix + entry.name))
                names << entry.name;
        }
        listingForRemoval = false;
        // The count is fixed before any delete is sent, because slot_ftpRemoveFileFinished
        // compares with it. With three names the third answer leads on; with none no answer would
        // come, so the next step is taken here.
        filesToRemove = names.size();
        filesRemoved = 0;
        if (names.isEmpty()) {
            nextRemoveStep();
            return;
        }
        for (const QString &name : qAsConst(names))
            ftp->removeFile(removeDir + QLatin1Char('/') + name);
        return;
    }

    setStatus(QString());
    bool pageSeen = false;
    bool pageIsDir = false;
    bool imageDirSeen = false;
    bool imageDirIsFile = false;
    // A page that exists as a file and a photo folder that exists as a folder are no obstacle.
    // Only the reverse, a folder under the page's name or a file under the photo folder's, counts
    // as a clash.
    for (const OvxFtpEntry &entry : dirList) {
        if (!pageSeen && entry.name == remoteHtmlName) {
            pageSeen = true;
            pageIsDir = entry.isDir;
        }
        if (!imageDirSeen && entry.name == remoteImageDir) {
            imageDirSeen = true;
            imageDirIsFile = !entry.isDir;
        }
        if (pageSeen && imageDirSeen)
            break;
    }
    QString clash;
    if (pageIsDir)
        clash = tr("Hochladen nicht möglich, da ein Verzeichnis mit dem Namen %1 existiert!").arg(remoteHtmlName);
    else if (imageDirIsFile)
        clash = tr("Hochladen nicht möglich, da eine Datei mit dem Namen %1 existiert!").arg(remoteImageDir);
    if (clash.isEmpty())
        return;
    ovx::warning(this, tr("Fehler"), clash, ovx::BoxButton::Ok);
    ftp->abortAndClose();
    showCancelled(true);
}

void KAVPhotoAlbumUploadDialog::slot_ftpPutFinished(bool error)
{
    if (error) {
        // The failed file's name leaves the list as well, otherwise the next arrival would be
        // recorded under it.
        if (!putNames.isEmpty())
            putNames.removeFirst();
        setStatus(tr("Hochladen fehlgeschlagen."));
        return;
    }
    // currentBytes holds the full size of the file just sent, as slot_ftpProgress last reported
    // it, and now moves into the finished part.
    doneBytes += currentBytes;
    currentBytes = 0;
    const QString arrived = putNames.isEmpty() ? QString() : putNames.takeFirst();
    if (rbtTarveloServer_->isChecked() && !arrived.isEmpty()) {
        // Written after each arrival rather than at the end, so a transfer that breaks off half
        // way still leaves a record of what reached the server.
        QSettings settings;
        QStringList files = settings.value(MakerServerFiles).toStringList();
        if (!files.contains(arrived))
            settings.setValue(MakerServerFiles, files << arrived);
    }
    setStatus(QString());
}

// Serves two phases told apart by walkingPath: the steps along the target path before the pages,
// and the change into the photo folder after them.
void KAVPhotoAlbumUploadDialog::slot_ftpChangeDirFinished(bool error)
{
    if (!walkingPath) {
        // A failed change is taken to mean that the folder is missing. Once it is made,
        // slot_ftpMakeDirFinished repeats the change, and its success leads to uploadImages.
        if (error)
            ftp->makeDir(remoteImageDir);
        else
            uploadImages();
        return;
    }
    if (!error) {
        // For the path a/b the index goes from 0 to 1 and b is entered; at 2 the walk is over and
        // the upload starts.
        ++pathIndex;
        if (pathIndex < pathParts.size()) {
            ftp->changeDir(pathParts.at(pathIndex));
            return;
        }
        // Must be off before queuePages, whose last command changes into the photo folder: the
        // answer to that belongs to the branch above.
        walkingPath = false;
        pathParts.clear();
        pathIndex = 0;
        cancelled = false;
        ftp->listForName(remoteHtmlName, false);
        queuePages();
        return;
    }
    // Asked once per upload. After a yes the flag goes off and deeper missing folders are made
    // without a question, until backToIdle turns it on again.
    if (askCreateFolders) {
        const ovx::BoxButton answer = ovx::question(
            this, tr("Warnung"),
            tr("Der Pfad \n %1 \nexistiert nicht auf dem Server!\nSollen die nötigen Ordner angelegt werden?")
                .arg(remoteDir),
            ovx::BoxButton::Yes | ovx::BoxButton::No, ovx::BoxButton::None);
        if (answer != ovx::BoxButton::Yes) {
            ftp->abortAndClose();
            showCancelled(true);
            return;
        }
    }
    askCreateFolders = false;
    ftp->makeDir(pathParts.at(pathIndex));
}

void KAVPhotoAlbumUploadDialog::slot_ftpMakeDirFinished(bool error)
{
    if (!error) {
        // Enters the folder just made. pathIndex still points at it and moves on only when this
        // change succeeds.
        ftp->changeDir(walkingPath ? pathParts.at(pathIndex) : remoteImageDir);
        return;
    }
    if (walkingPath) {
        pathParts.clear();
        pathIndex = 0;
        walkingPath = false;
    }
    showCancelled(true);
}

// A failed delete counts like a successful one, since otherwise filesRemoved would never reach
// filesToRemove and the upload would not begin.
void KAVPhotoAlbumUploadDialog::slot_ftpRemoveFileFinished(bool error)
{
    Q_UNUSED(error)
    ++filesRemoved;
    qDebug() << "files removed:" << filesRemoved;
    if (filesRemoved == filesToRemove) {
        filesRemoved = 0;
        filesToRemove = 0;
        nextRemoveStep();
    }
}

void KAVPhotoAlbumUploadDialog::slot_ftpError(const QString &text)
{
    if (closing)
        return;
    ovx::critical(this, tr("FTP-Fehler"), text, ovx::BoxButton::Ok);
}

void KAVPhotoAlbumUploadDialog::slot_ftpProgress(qint64 done, qint64 total)
{
    currentBytes = total;
    // With 1000 bytes in all, 400 from finished files and 100 of the current one, this gives 50.
    // Empty files alone make a total of zero, which must not be divided by.
    const qint64 percent = totalBytes > 0 ? (doneBytes + done) * 100 / totalBytes : 0;
    progressBar_->setValue(int(percent));
    progressBar_->repaint();
    setStatus(tr("Hochladen:  %1").arg(percent, 2) + QStringLiteral("%"));
}

// Readies the dialog for another try after a failed or cancelled upload; a successful one closes
// it instead.
void KAVPhotoAlbumUploadDialog::backToIdle()
{
    cancelled = false;
    walkingPath = false;
    askCreateFolders = true;
    pathParts.clear();
    pathIndex = 0;
    remotePageName.clear();
    remoteHtmlName.clear();
    remoteDir.clear();
    host.clear();
    upload_->setEnabled(true);
}

// An error is looked at before the cancelled mark, so a transfer with both is reported as failed.
// Both cases keep the dialog open.
void KAVPhotoAlbumUploadDialog::slot_ftpDone(bool error)
{
    // The user has cancelled and the dialog is closing: nothing more is told.
    if (closing)
        return;
    if (error) {
        setStatus(tr("Hochladen fehlgeschlagen."));
        ovx::critical(this, tr("Fotoalbum hochladen"), tr("Hochladen fehlgeschlagen."), ovx::BoxButton::Ok);
        backToIdle();
        return;
    }
    if (cancelled) {
        ovx::critical(this, tr("Fotoalbum hochladen"), tr("Hochladen abgebrochen."), ovx::BoxButton::Ok);
        backToIdle();
        return;
    }
    setStatus(tr("Hochladen beendet."));
    QString address;
    if (rbtTarveloServer_->isChecked()) {
        bool created = false;
        const QString folder = userFolder(created);
        // Without a folder name there is no address to show, so the dialog closes without the
        // success dialog.
        if (folder.isEmpty()) {
            accept();
            return;
        }
        QString base = QSettings().value(MakerServerAddress).toString().trimmed();
        // Trailing slashes go because the path added below begins with one.
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        address = base + QStringLiteral("/ostrand/fotos/%1/index.html").arg(folder);
    } else {
        // The web server of the album's host, without the FTP port.
        QUrl web(host);
        web.setScheme(QStringLiteral("http"));
        web.setPort(-1);
        // Any user name or password in the host's address is dropped, as the result is shown to
        // the user.
        web.setUserInfo(QString());
        // The folder "." stands for the login folder, so the page is /index.html there and
        // /a/index.html for the folder a.
        web.setPath(remoteDir == QLatin1String(".") ? QLatin1Char('/') + remoteHtmlName
                                                    : QLatin1Char('/') + remoteDir + QLatin1Char('/') + remoteHtmlName);
        address = web.toString();
    }
    KAVPhotoAlbumUploadSuccessDialog success(this, address);
    ovx::execDialog(&success);
    accept();
}
