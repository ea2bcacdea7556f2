#pragma once
// "Fotoalbum hochladen": publishes the photos of chosen reports as an HTML album on an FTP
// server, the user's own or the maker's album server when the settings configure one. The
// layout script writes the pages and photo files; the dialog queues them on its FTP handler and
// follows the transfer in a progress bar and a status line.
#include "kavftphandler.h"
#include "ovxftp.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class KAVDocument;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

class KAVPhotoAlbumUploadDialog : public QDialog
{
    Q_OBJECT
public:
    KAVPhotoAlbumUploadDialog(QWidget *parent, KAVDocument *document, const QList<int> &entryIds);
    ~KAVPhotoAlbumUploadDialog() override;

    void loadSettings();
    void saveSettings();
    // The installation's folder on the maker's server, made and stored when there is none (or
    // only a guessable one from before); created tells whether this call made it.
    QString userFolder(bool &created);
    // A new folder name: 32 hexadecimal digits from the system's random source.
    static QString newUserFolderName();
    int countAlbumPhotos();

    // The maker's album server, as the settings configure it: FTP host, user, the web address
    // the albums are seen under, and the password in the keyring. Offered only when the host
    // and the web address are set.
    static bool makerServerConfigured();

    KAVFtpHandler *ftpHandler() const { return ftp; }
    QString statusText() const;

    // The form, for the main window's tests.
    QComboBox *fotoLayout_ = nullptr;
    QLabel *lblPhotoCnt = nullptr;
    QSpinBox *spinBoxPhotosPerPage = nullptr;
    QRadioButton *rbtTarveloServer_ = nullptr;
    QRadioButton *rbtCustomServer_ = nullptr;
    QFrame *frame = nullptr;
    QLineEdit *host_ = nullptr;
    QLineEdit *userID_ = nullptr;
    QLineEdit *password_ = nullptr;
    QLineEdit *filename_ = nullptr;
    QCheckBox *rememberPassword_ = nullptr;
    QCheckBox *plainFtp_ = nullptr;
    QProgressBar *progressBar_ = nullptr;
    QLabel *lblProgressBar_ = nullptr;
    QPushButton *upload_ = nullptr;
    QPushButton *closeDialog_ = nullptr;

signals:
    // Every new text of the status line.
    void statusChanged(const QString &text);

private slots:
    void upload_clicked();
    void closeDialog_clicked();
    void fotoLayoutSelection(int itemID);
    void server_toggled(bool checked);

public slots:
    void slot_ftpConnectStarted(int id);
    void slot_ftpLoginStarted(int id);
    void slot_ftpListStarted(int id);
    void slot_ftpPutStarted(int id);
    void slot_ftpConnectFinished(bool error);
    void slot_ftpLoginFinished(bool error);
    void slot_ftpListFinished(bool error, const QList<OvxFtpEntry> &dirList);
    void slot_ftpPutFinished(bool error);
    void slot_ftpChangeDirFinished(bool error);
    void slot_ftpMakeDirFinished(bool error);
    void slot_ftpRemoveFileFinished(bool error);
    void slot_ftpError(const QString &text);
    void slot_ftpDone(bool error);
    void slot_ftpProgress(qint64 done, qint64 total);
    void slot_photosPerPageChanged(int newValue);
    void scriptErrorOccurred(const QString &file, int linenumber, const QString &message);

private:
    void setupUi();
    void initDialog();
    void setStatus(const QString &text);
    QString resolvedLayoutScript(int index) const;
    // Passwords live in the keyring only: the maker's server's, and the own server's while the
    // user asks to keep it.
    QString makerServerPassword();
    QString keptOwnPassword();
    void keepOwnPassword(const QString &password);

    void beginTransfer();
    void queuePages();
    bool uploadFile();
    void uploadImages();
    void clearRemoteFolder(const QString &path, int step);
    void nextRemoveStep();
    void showCancelled(bool cancel);
    void backToIdle();
    QString localPageName(int page) const;
    QString remotePageNameOf(int page) const;

    KAVDocument *document;
    QList<int> entryIds;
    QPointer<KAVFtpHandler> ftp;
    QString layoutScript;
    int photoCount = 0;

    bool cancelled = false;
    bool closing = false;
    bool walkingPath = false;
    QStringList pathParts;
    int pathIndex = 0;
    QString remoteDir;
    QString remoteHtmlName;
    QString remoteBaseName;
    QString remoteSuffix;
    QString remotePageName;
    QString remoteImageDir;
    QString localPage;
    QString mainPage;
    bool askCreateFolders = true;
    qint64 totalBytes = 0;
    qint64 doneBytes = 0;
    qint64 currentBytes = 0;
    QString host;
    bool listingForRemoval = false;
    QString removeDir;
    int filesToRemove = 0;
    int filesRemoved = 0;
    QString userDirPath;
    QString userImageDirPath;
    int removeStep = 0;
    bool connectionQueued = false;
    // Names under the user folder that an earlier upload put there.
    QSet<QString> ownFiles;
    // Names of the queued puts relative to the target folder, in queue order.
    QStringList putNames;
    // "Passwort speichern" was set when the dialog opened (a kept password may be in the keyring).
    bool passwordWasKept = false;
    // The own server's password typed for this upload, kept (or its kept one removed) only
    // once the server accepted the login.
    QString passwordToKeep;
    bool keepAfterLogin = false;
};

// The end of a successful upload: the album's address, with the offer to open it.
class KAVPhotoAlbumUploadSuccessDialog : public QDialog
{
    Q_OBJECT
public:
    KAVPhotoAlbumUploadSuccessDialog(QWidget *parent, const QString &address);
    QString address() const;

private slots:
    void startBrowser_clicked();

private:
    QPushButton *startBrowser_ = nullptr;
    QPushButton *close_ = nullptr;
    QLineEdit *url_ = nullptr;
};
