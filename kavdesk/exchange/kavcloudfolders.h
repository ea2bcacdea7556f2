#pragma once
// The local folders of the cloud desktop clients (Dropbox, Google Drive) and the app folder
// inside them through which diaries are synchronised: read from the clients' own configuration
// files, checked, created where that is ours to do, and handed out as the cloud folder. It tells
// and asks through a user port; the Dropbox authorisation asks its code of an authorizer.
#include <QObject>
#include <QString>
#include <QStringList>

class KAVDropboxAuthorizer;

namespace ovx {
class UserPort;
}

// One Google Drive account of the computer.
class KAVGoogleDriveAccountInfo : public QObject
{
    Q_OBJECT
public:
    explicit KAVGoogleDriveAccountInfo(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    QString email() const { return m_email; }
    QString accountFolder() const { return m_accountFolder; }
    QString localSyncRoot() const { return m_localSyncRoot; }
    void setEmail(const QString &email) { m_email = email; }
    void setAccountFolder(const QString &folder) { m_accountFolder = folder; }
    void setLocalSyncRoot(const QString &root) { m_localSyncRoot = root; }

private:
    QString m_email;
    QString m_accountFolder;
    QString m_localSyncRoot;
};

// Standard Base64 into a zero-terminated buffer of capacity bytes: characters outside the
// alphabet are skipped, "=" ends the text, nothing is written beyond the capacity. Returns the
// number of bytes decoded.
int base64Decode(const char *encoded, char *output, int capacity);

class KAVCloudFolders : public QObject
{
    Q_OBJECT
public:
    enum Cloud { NoCloud = 0, Dropbox = 1, GoogleDrive = 2 };
    // Where a cloud's synchronisation folder stands.
    enum class AppFolder {
        Found,
        NoCloud,                    // no cloud chosen
        NoClientConfiguration,      // the client's configuration is missing
        ConfigurationUnusable,      // unreadable, or it names no existing folder
        DropboxAppFolderMissing,    // not there and not brought by an authorisation
        DriveAppFolderNotCreatable, // Google Drive's app folder could not be made
    };
    // Where a client keeps its root folder.
    enum class RootFolder {
        Found,
        NoConfiguration, // no client configuration
        Unusable,        // unreadable, or not an existing folder
    };

    // The active cloud is read from the settings; port (not owned) carries every message,
    // question and progress.
    explicit KAVCloudFolders(ovx::UserPort &port, QObject *parent = nullptr);

    ovx::UserPort &userPort() const { return m_port; }
    // Asks the code of the Dropbox authorisation (not owned); without one the authorisation
    // ends as if the user had cancelled it.
    void setAuthorizer(KAVDropboxAuthorizer *authorizer) { m_authorizer = authorizer; }

    // The choice of the user (settings group syncCloud).
    void load();
    int activeCloud() const { return m_activeCloud; }
    QString activeDriveAccountFolder() const { return m_driveAccountFolder; }
    QString activeDriveAccountEmail() const { return m_driveAccountEmail; }
    // Stores the choice; for any other cloud than Google Drive the account settings go.
    void storeActiveCloud(int cloud, const QString &driveFolder = QString(), const QString &driveEmail = QString());
    // Takes Dropbox when no cloud is chosen while documents are synchronised.
    void defaultToDropbox();

    // The synchronisation folder of the active cloud ("/" separators), or empty after a message
    // (none when silent).
    QString cloudFolder(bool silent);
    // Found sets folder ("/" separators); otherwise folder is empty.
    AppFolder ensureAppFolder(int cloud, QString &folder, bool silent);

    bool dropboxHostDbPath(QString &path) const;
    // Unusable with *reason set when no regular file stands at the name of the client's file.
    RootFolder dropboxRootFolder(QString &root, QString *reason = nullptr) const;
    static QString dropboxAppFolder(const QString &root);
    // NoConfiguration: no account chosen or no sync_config.db.
    RootFolder driveRootFolder(QString &root, bool silent);
    static QString appFolderOf(const QString &root);
    // Authorises the program at Dropbox, then waits for the client to bring the app folder.
    bool authorizeDropbox(const QString &root);

    // The folders searched for the Dropbox client's host.db and info.json, in order.
    static QStringList dropboxConfigFolders();
    // The folder of the Google Drive client's accounts ("user_*" folders).
    static QString driveAccountsFolder();
    // Reads e-mail and sync root of an account folder; false when it is incomplete or unreadable.
    // error receives the database's message when the database failed.
    static bool readDriveAccount(const QString &accountFolder, QString *email, QString *root, QString *error = nullptr);
    // The sync root in a stored local_sync_root_path value: from the drive letter on, or a
    // POSIX path; empty when it is neither.
    static QString syncRootOfValue(const QString &value);
    // The cloud client's root folder ("/" separators) that holds an app folder of either name;
    // the folder itself when it ends in neither.
    static QString cloudRoot(const QString &appFolder);
    // Whether filePath lies in folder or below it, decided on canonical paths at a separator.
    static bool isInsideFolder(const QString &filePath, const QString &folder);

    void driveFolderMissingMessage();

    // The wait for the app folder after the authorisation: tries and the pause between them.
    void setAppFolderPolls(int tries, int intervalMs)
    {
        m_pollTries = tries;
        m_pollInterval = intervalMs;
    }

private:
    void dropboxMissingMessage();
    // The question before the authorisation when the Dropbox app folder is missing.
    bool askToReconnect(const QString &root);
    ovx::UserPort &m_port;
    KAVDropboxAuthorizer *m_authorizer = nullptr;
    int m_activeCloud = 0;
    QString m_driveAccountFolder;
    QString m_driveAccountEmail;
    int m_pollTries = 7;
    int m_pollInterval = 3000;
};
