/*
 * Finds the local folder through which the automatic synchronisation exchanges its files, for
 * Dropbox or Google Drive. The chosen cloud is held in the settings and mirrored in members.
 * cloudFolder asks ensureAppFolder, which first works out the client's root folder from the
 * client's own configuration files and then the app folder below it. A missing Drive app folder is
 * created here, while a missing Dropbox one needs a new authorisation and a wait for the desktop
 * client. The silent flag is passed down this path and suppresses boxes and the browser.
 */
#include "kavcloudfolders.h"

#include "kavdropboxauthorization.h"
#include "ovxstorednumber.h"
#include "opener.h"
#include "kavdropboxclient.h"
#include "ovxdocfiles.h"
#include "userport.h"
#include "regularfile.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>

namespace {
const char AutoSyncIcon[] = ":/KAVMainWindow/Resources/3 Synch/01-synchronisieren-auto.ico";
const char DropboxIcon[] = ":/KAVMainWindow/Resources/3 Synch/03-synchronisieren-dropbox-ein.ico";
const char DropboxSite[] = "www.dropbox.com";
const char DriveDownloadPage[] = "https://www.google.com/drive/download/";
// Names the connection used to read the Drive client's database, so that the program's default
// connection is left alone. readDriveAccount removes it again after use.
const char DriveConnection[] = "GOOGLE_DRIVE";
// The app folder inside a Dropbox root, in the order tried; Google Drive's is the first.
const char *const AppFolderNames[] = {"Apps/Tarvelo", "Aplicaciones/Tarvelo"};

// When button texts are given, the standard buttons are switched off and the reply's customButton
// is the position in that list; the callers compare it with 0 for their first button.
ovx::Reply box(ovx::UserPort &port, ovx::BoxIcon icon, const QString &title, const QString &text,
                const char *windowIcon, const QStringList &buttons = QStringList(),
                const QList<ovx::BoxRole> &roles = {})
{
    ovx::Message message;
    message.icon = icon;
    message.title = title;
    message.text = text;
    message.windowIcon = QString::fromLatin1(windowIcon);
    if (!buttons.isEmpty()) {
        message.buttons = ovx::BoxButton::None;
        message.customButtons = buttons;
        message.customRoles = roles;
    }
    return port.ask(message);
}

// Gives -1 for anything outside the alphabet, since 0 is already the value of 'A'.
int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}
} // namespace

// Decodes up to the first '=' or the end of the text and returns the number of bytes without the
// closing zero. The output needs room for that zero, so at most capacity - 1 bytes are written and
// longer input is cut off. Example: "L2E=" has the values 11, 54 and 4; the first two give 758,
// shifted right by 4 that is 47, '/'; with the third the next eight bits are 97, 'a'. The two bits
// left over are dropped.
int base64Decode(const char *encoded, char *output, int capacity)
{
    // Without any room not even the closing zero may be written.
    if (capacity <= 0)
        return 0;
    int written = 0;
    quint32 group = 0;
    int bits = 0;
    for (const char *p = encoded; *p && *p != '='; ++p) {
        // Characters outside the alphabet are skipped, so a carriage return left at the end of a
        // line does no harm.
        const int value = base64Value(*p);
        if (value < 0)
            continue;
        // Old bits run out at the top of the unsigned value. That loses nothing, because at most
        // the lowest 12 bits are still waiting to be written.
        group = (group << 6) | quint32(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            if (written >= capacity - 1)
                break;
            output[written++] = char((group >> bits) & 0xff);
        }
    }
    output[written] = '\0';
    return written;
}

KAVCloudFolders::KAVCloudFolders(ovx::UserPort &port, QObject *parent)
    : QObject(parent)
    , m_port(port)
{
    load();
}

void KAVCloudFolders::load()
{
    QSettings settings;
    // The bounds and the fallback are handed over with the key, so that a stored number outside
    // the known clouds is not taken for a choice.
    m_activeCloud = ovx::storedNumber(settings, QStringLiteral("syncCloud/activeCloud"), {NoCloud, GoogleDrive}, NoCloud);
    m_driveAccountFolder.clear();
    m_driveAccountEmail.clear();
    // The account belongs to Drive alone; for another cloud both members stay empty, which
    // driveRootFolder treats as no configuration.
    if (m_activeCloud == GoogleDrive) {
        m_driveAccountFolder = settings.value(QStringLiteral("syncCloud/activeDriveAccountFolder")).toString();
        m_driveAccountEmail = settings.value(QStringLiteral("syncCloud/activeDriveAccountEmail")).toString();
    }
}

// Changes the settings and the members together, so that a later load gives the same state.
// Leaving Google Drive also removes the stored account, which therefore has to be given again when
// the user returns to it.
void KAVCloudFolders::storeActiveCloud(int cloud, const QString &driveFolder, const QString &driveEmail)
{
    QSettings settings;
    settings.setValue(QStringLiteral("syncCloud/activeCloud"), cloud);
    m_activeCloud = cloud;
    if (cloud == GoogleDrive) {
        settings.setValue(QStringLiteral("syncCloud/activeDriveAccountFolder"), driveFolder);
        settings.setValue(QStringLiteral("syncCloud/activeDriveAccountEmail"), driveEmail);
        m_driveAccountFolder = driveFolder;
        m_driveAccountEmail = driveEmail;
    } else {
        settings.remove(QStringLiteral("syncCloud/activeDriveAccountFolder"));
        settings.remove(QStringLiteral("syncCloud/activeDriveAccountEmail"));
        m_driveAccountFolder.clear();
        m_driveAccountEmail.clear();
    }
}

void KAVCloudFolders::defaultToDropbox()
{
    // A cloud already chosen is never replaced by the default.
    if (m_activeCloud != NoCloud)
        return;
    m_activeCloud = Dropbox;
    QSettings().setValue(QStringLiteral("syncCloud/activeCloud"), m_activeCloud);
}

// Returns an existing folder with forward slashes, or an empty string for any obstacle. With
// silent set, no box is shown, which suits calls the user did not start.
QString KAVCloudFolders::cloudFolder(bool silent)
{
    if (m_activeCloud == NoCloud) {
        if (!silent)
            box(userPort(), ovx::BoxIcon::Warning, tr("Automatische Synchronisation"),
                tr("Sie haben noch keine Cloud für die automatische Synchronisation ausgewählt.\nSie wählen eine Cloud "
                   "aus, indem Sie im Hauptfenster-Menü auf 'Synchronisation->Automatisch->Cloud auswählen' klicken.\n"),
                AutoSyncIcon);
        return QString();
    }
    QString folder;
    // ensureAppFolder has its own messages for failures, so none is added here. The folder is
    // tested as well as the result because a Dropbox folder can vanish between the end of the
    // authorisation and the last look for it.
    if (ensureAppFolder(m_activeCloud, folder, silent) != AppFolder::Found || folder.isEmpty())
        return QString();
    if (QFileInfo(folder).isDir())
        return folder;
    if (!silent)
        box(userPort(), ovx::BoxIcon::Warning, tr("Automatische Synchronisation"),
            tr("Der Cloud-Ordner %1 exisitert nicht.\nAutomatische Synchronisation ist nicht möglich.\n").arg(folder),
            AutoSyncIcon);
    return QString();
}

// Leaves the folder empty unless the app folder was found. The two results for the client's
// configuration are kept apart: NoClientConfiguration when none was found, ConfigurationUnusable
// when one exists but yields no usable root. Callers should check the folder for being empty even
// after Found.
KAVCloudFolders::AppFolder KAVCloudFolders::ensureAppFolder(int cloud, QString &folder, bool silent)
{
    folder.clear();
    switch (cloud) {
    case NoCloud:
        return AppFolder::NoCloud;
    case Dropbox: {
        QString root;
        QString reason;
        const RootFolder found = dropboxRootFolder(root, &reason);
        if (found != RootFolder::Found) {
            if (!silent) {
                if (found == RootFolder::NoConfiguration)
                    dropboxMissingMessage();
                else
                    box(userPort(), ovx::BoxIcon::Warning, tr("Dropbox Fehler"),
                        tr("Ihr Dropbox-Ordner konnte nicht ermiittelt werden.\nInstallieren Sie die Dropbox-Software "
                           "erneut. Falls der Fehler dadurch nicht behoben wird, wenden Sie sich an den Support.")
                            + (reason.isEmpty() ? QString() : QStringLiteral("\n\n") + reason),
                        DropboxIcon);
            }
            return found == RootFolder::NoConfiguration ? AppFolder::NoClientConfiguration
                                                     : AppFolder::ConfigurationUnusable;
        }
        folder = dropboxAppFolder(root);
        if (folder.isEmpty()) {
            // The authorisation opens the browser: only when the user asks for it, never in
            // silent mode (a folder missing for a moment, as while the client starts, is no
            // reason to connect again).
            if (silent || !askToReconnect(root) || !authorizeDropbox(root))
                return AppFolder::DropboxAppFolderMissing;
            // Looks again instead of taking the folder from authorizeDropbox, which only reports
            // whether it appeared.
            folder = dropboxAppFolder(root);
        }
        break;
    }
    case GoogleDrive: {
        QString root;
        const RootFolder found = driveRootFolder(root, silent);
        if (found != RootFolder::Found)
            return found == RootFolder::NoConfiguration ? AppFolder::NoClientConfiguration
                                                     : AppFolder::ConfigurationUnusable;
        folder = appFolderOf(root);
        if (folder.isEmpty()) {
            if (!silent)
                box(userPort(), ovx::BoxIcon::Warning, tr("Google Drive Fehler"),
                    tr("Der Google Drive Unterordner %1 konnte nicht angelegt werden. Überprüfen Sie Ihre Schreibrechte "
                       "auf den Ordner %2.\nDie automatische Synchronisation ist nicht möglich.")
                        .arg(QStringLiteral("Apps/Tarvelo"), root),
                    AutoSyncIcon);
            return AppFolder::DriveAppFolderNotCreatable;
        }
        break;
    }
    default:
        return AppFolder::NoCloud;
    }
    // dropboxAppFolder returns native separators; here both clouds are brought to the forward
    // slashes Qt works with.
    folder = QDir::fromNativeSeparators(folder);
    return AppFolder::Found;
}

// The order of the folders matters: the first one holding a configuration file decides. Without a
// settings value only ".dropbox" in the home folder is searched.
QStringList KAVCloudFolders::dropboxConfigFolders()
{
    return QSettings()
        .value(QStringLiteral("syncCloud/dropboxConfigFolders"), QStringList{QDir::homePath() + QStringLiteral("/.dropbox")})
        .toStringList();
}

// A value in the settings takes the place of the default folder below the user's home.
QString KAVCloudFolders::driveAccountsFolder()
{
    return QSettings()
        .value(QStringLiteral("syncCloud/driveAccountsFolder"), QDir::homePath() + QStringLiteral("/AppData/Local/Google/Drive"))
        .toString();
}

namespace {
// The largest configuration file of a cloud client read; theirs hold a few lines.
constexpr qint64 MostClientFileBytes = 1024 * 1024;

// Something, whatever it is, stands at the name.
bool standsAt(const QString &path)
{
    // exists() follows a link and is false when its target is gone. The second test catches such a
    // link, so that it is reported as an unreadable configuration and not as a client that isn't
    // installed.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The client's file read whole; false with *reason ("Die Datei … ist keine gewöhnliche Datei …")
// when no regular file within the bound stands there.
bool readClientFile(const QString &path, QByteArray *bytes, QString *reason)
{
    QString why;
    if (ovx::readRegularFile(path, bytes, &why, ovx::FollowLinks::Yes, MostClientFileBytes))
        return true;
    if (reason)
        *reason = KAVCloudFolders::tr("Die Datei %1 %2").arg(QDir::toNativeSeparators(path), why);
    return false;
}
} // namespace

// Takes the first folder in which something stands at the name, without judging whether it can be
// read. The path is left untouched when nothing is found.
bool KAVCloudFolders::dropboxHostDbPath(QString &path) const
{
    for (const QString &base : dropboxConfigFolders()) {
        const QString candidate = base + QStringLiteral("/host.db");
        if (standsAt(candidate)) {
            path = candidate;
            return true;
        }
    }
    return false;
}

// Tries host.db in all configuration folders first, and info.json only when there is none. Once a
// file has been found, its content decides: a damaged or outdated host.db gives Unusable and does
// not fall through to info.json. A root is Found only when it is an existing folder. The reason is
// filled only when a file could not be read.
KAVCloudFolders::RootFolder KAVCloudFolders::dropboxRootFolder(QString &root, QString *reason) const
{
    root.clear();
    QString hostDb;
    if (dropboxHostDbPath(hostDb)) {
        QByteArray bytes;
        if (!readClientFile(hostDb, &bytes, reason))
            return RootFolder::Unusable;
        // The root in Base64 on the second line.
        const int firstEnd = bytes.indexOf('\n');
        // Without a second line there is no root to decode, and the next search would start behind
        // the data.
        if (firstEnd < 0 || firstEnd + 1 >= bytes.size())
            return RootFolder::Unusable;
        const int secondEnd = bytes.indexOf('\n', firstEnd + 1);
        // The last line may lack its line end; the length -1 then takes everything up to the end.
        // For "0\nL2E=\n" the ends are at 1 and 6, so 6 - 1 - 1 = 4 characters are taken, "L2E=".
        const QByteArray line = bytes.mid(firstEnd + 1, secondEnd < 0 ? -1 : secondEnd - firstEnd - 1);
        // Holds a path of up to 4095 bytes and its closing zero. fromUtf8 reads the raw pointer
        // below and stops at that zero, so the unused rest of the buffer does not get into the
        // path.
        QByteArray decoded(4096, '\0');
        base64Decode(line.constData(), decoded.data(), decoded.size());
        root = QString::fromUtf8(decoded.constData());
        return !root.isEmpty() && QFileInfo(root).isDir() ? RootFolder::Found : RootFolder::Unusable;
    }
    // Current clients keep the folders of the personal and the business account in info.json.
    for (const QString &base : dropboxConfigFolders()) {
        const QString path = base + QStringLiteral("/info.json");
        if (!standsAt(path))
            continue;
        QByteArray bytes;
        if (!readClientFile(path, &bytes, reason))
            return RootFolder::Unusable;
        // Text that is not valid JSON, or not an object, gives an empty object here. The root then
        // stays empty and the result is Unusable.
        const QJsonObject accounts = QJsonDocument::fromJson(bytes).object();
        // The personal account comes first; the business one is used only when the personal one
        // has no path. A missing key gives an empty string on the way, so no separate test is
        // needed.
        for (const char *kind : {"personal", "business"}) {
            root = accounts.value(QLatin1String(kind)).toObject().value(QStringLiteral("path")).toString();
            if (!root.isEmpty())
                break;
        }
        return !root.isEmpty() && QFileInfo(root).isDir() ? RootFolder::Found : RootFolder::Unusable;
    }
    return RootFolder::NoConfiguration;
}

// Returns the first of the known app folders that exists, with native separators, or an empty
// string. Nothing is created, because the folder is brought down by the Dropbox client.
QString KAVCloudFolders::dropboxAppFolder(const QString &root)
{
    for (const char *name : AppFolderNames) {
        const QString candidate = QDir::toNativeSeparators(root + QLatin1Char('/') + QLatin1String(name));
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return QString();
}

QString KAVCloudFolders::syncRootOfValue(const QString &value)
{
    // The client on a POSIX system stores a plain absolute path, which may hold a ":" itself.
    if (value.startsWith(QLatin1Char('/')))
        return value;
    // Keeps the drive letter before the colon and drops what precedes it: in "\\?\C:\Daten" the
    // colon is at 5, so the text from 4 on is "C:\Daten". A colon in first place has no letter
    // before it and gives an empty result, as does a value without one.
    const int colon = value.indexOf(QLatin1Char(':'));
    if (colon > 0)
        return value.mid(colon - 1);
    return QString();
}

// Compares the folder the file is in, so the file itself need not exist. The folder counts as
// inside itself, and subfolders at any depth count too.
bool KAVCloudFolders::isInsideFolder(const QString &filePath, const QString &folder)
{
    // Resolves links, so that two spellings of one folder compare equal. canonicalFilePath is
    // empty for a path that doesn't exist; the cleaned absolute path then stands in for it.
    const auto canonical = [](const QString &path) {
        const QFileInfo info(path);
        const QString resolved = info.canonicalFilePath();
        return resolved.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : resolved;
    };
    const QString fileFolder = canonical(QFileInfo(filePath).absolutePath());
    QString base = canonical(folder);
    if (fileFolder == base)
        return true;
    // The closing slash makes the prefix end at a folder boundary: without it "/data/Cloud2" would
    // count as inside "/data/Cloud". A file system root already ends with one.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return fileFolder.startsWith(base);
}

// The reverse of adding an app folder name to a root: "/data/Box/Apps/Tarvelo" gives "/data/Box".
// A path that ends with neither name comes back whole, with forward slashes.
QString KAVCloudFolders::cloudRoot(const QString &appFolder)
{
    const QString folder = QDir::fromNativeSeparators(appFolder);
    for (const char *name : AppFolderNames) {
        const QString tail = QLatin1Char('/') + QLatin1String(name);
        if (folder.endsWith(tail))
            return folder.left(folder.size() - tail.size());
    }
    return folder;
}

// Returns true only when both the e-mail and the sync root were found. The three outputs are
// optional. After false, the error tells the cases apart: a text for a refused or unreadable file,
// emptied when the file was read but an entry is missing, and unchanged when no file stands there
// at all.
bool KAVCloudFolders::readDriveAccount(const QString &accountFolder, QString *email, QString *root, QString *error)
{
    const QString dbPath = accountFolder + QStringLiteral("/sync_config.db");
    if (!standsAt(dbPath))
        return false;
    // SQLite opens the name after this check: a FIFO would hold the open, a device give no end.
    {
        QString reason;
        if (!ovx::openRegularFile(dbPath, &reason)) {
            if (error)
                *error = tr("Die Datei %1 %2").arg(QDir::toNativeSeparators(dbPath), reason);
            return false;
        }
    }
    if (const QString refusal = OvxDocFiles::databaseRefusal(dbPath); !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    bool complete = false;
    {
        // The connection handle and the query end with this block, before removeDatabase is
        // called; Qt requires that no handle is still in use then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(DriveConnection));
        db.setDatabaseName(dbPath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            if (error)
                *error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            QString mail;
            QString value;
            // An entry that is missing is no error: ok stays true and the string stays empty. Only
            // a query that can't run, for instance because the table is absent, leads to the error
            // text.
            bool ok = query.exec(QStringLiteral("SELECT  data_value from data WHERE entry_key = 'user_email';"));
            if (ok && query.next())
                mail = query.value(0).toString();
            if (ok)
                ok = query.exec(QStringLiteral("SELECT  data_value from data WHERE entry_key = 'local_sync_root_path';"));
            if (ok && query.next())
                value = query.value(0).toString();
            if (!ok) {
                // Takes the connection's message where there is one and otherwise the query's.
                if (error)
                    *error = db.lastError().text().trimmed().isEmpty() ? query.lastError().text() : db.lastError().text();
            } else {
                if (email)
                    *email = mail;
                if (root)
                    *root = syncRootOfValue(value);
                complete = !mail.isEmpty() && !syncRootOfValue(value).isEmpty();
                if (error)
                    error->clear();
            }
            // Releases the statement first, so that it does not keep the database busy when it is
            // closed.
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QLatin1String(DriveConnection));
    return complete;
}

KAVCloudFolders::RootFolder KAVCloudFolders::driveRootFolder(QString &root, bool silent)
{
    root.clear();
    // No account chosen is reported by the result alone, without a box, whatever silent says.
    if (m_driveAccountFolder.isEmpty())
        return RootFolder::NoConfiguration;
    if (!standsAt(m_driveAccountFolder + QStringLiteral("/sync_config.db"))) {
        if (!silent)
            driveFolderMissingMessage();
        return RootFolder::NoConfiguration;
    }
    QString email;
    // A marker that readDriveAccount empties after a successful read. If the file disappears
    // between the check above and the read, the marker stays and the result is Unusable.
    QString error = QStringLiteral("?");
    // The return value is left aside on purpose of the tests below: the root alone is needed here,
    // so an account without a stored e-mail still works.
    readDriveAccount(m_driveAccountFolder, &email, &root, &error);
    if (!error.isEmpty()) {
        root.clear();
        if (!silent)
            box(userPort(), ovx::BoxIcon::Warning, tr("Datenbankfehler"), error, "");
        return RootFolder::Unusable;
    }
    if (root.isEmpty()) {
        if (!silent)
            driveFolderMissingMessage();
        return RootFolder::Unusable;
    }
    return RootFolder::Found;
}

QString KAVCloudFolders::appFolderOf(const QString &root)
{
    const QString candidate = QDir::fromNativeSeparators(root) + QStringLiteral("/Apps/Tarvelo");
    if (QFileInfo(candidate).isDir())
        return candidate;
    // mkpath creates all missing parents. Without this test a root that is gone would be made anew
    // as an ordinary folder that no client synchronises.
    if (!QFileInfo(root).isDir())
        return QString();
    QDir().mkpath(candidate);
    // Judges by what stands there afterwards, so a folder created by someone else in the meantime
    // counts as well.
    return QFileInfo(candidate).isDir() ? candidate : QString();
}

// Runs the authorisation in the browser and then waits until the desktop client has created the
// app folder below the root. True means the folder was seen, not merely that access was granted.
// Without an authoriser it fails at once and without a message.
bool KAVCloudFolders::authorizeDropbox(const QString &root)
{
    if (!m_authorizer)
        return false;
    KAVDropboxClient *dropbox = KAVDropboxClient::fromSettings(this);
    KAVDropboxAuthorization authorization(*m_authorizer, userPort());
    const KAVDropboxAuthorizationResult result = authorization.authorize(dropbox);
    // Code and text are taken before the client is given up for deletion, so the message for a
    // failure does not depend on it.
    const int code = dropbox->error();
    const QString text = dropbox->errorString();
    dropbox->deleteLater();
    switch (result) {
    case KAVDropboxAuthorizationResult::Authorized:
        break;
    // The user's own cancelling needs no message, unlike a refusal or an error.
    case KAVDropboxAuthorizationResult::Cancelled:
        return false;
    case KAVDropboxAuthorizationResult::Refused:
        box(userPort(), ovx::BoxIcon::Critical, tr("Dropbox Autorisierungsfehler"),
            tr("Die Dropbox-Autorisierung der Tarvelo-Software wurde nicht durchgeführt.\nDer Vorgang wird abgebrochen."),
            "");
        return false;
    case KAVDropboxAuthorizationResult::Failed:
        box(userPort(), ovx::BoxIcon::Critical, tr("Dropbox Autorisierungsfehler"),
            tr("Die Dropbox-Autorisierung der Tarvelo-Software wurde mit folgendem Fehler abgebrochen: \n\nFehler: %1 - %2")
                .arg(code)
                .arg(text),
            "");
        return false;
    }

    // The desktop client brings the app folder down after a while: look for it on a timer, with
    // Cancel, while the window keeps drawing.
    QString found = dropboxAppFolder(root);
    if (found.isEmpty()) {
        ovx::ProgressRequest request;
        request.title = tr("Dropbox Autorisierung");
        request.label = tr("Warte auf den Dropbox-Unterordner ...");
        request.cancelText = tr("Abbrechen");
        // One step for each look at the folder, so the wait lasts at most m_pollTries times
        // m_pollInterval: 10 tries at 500 ms, for example, would end after about 5 seconds.
        request.maximum = m_pollTries;
        request.applicationModal = true;
        // The dialog must not close or reset itself on reaching the maximum; the end of the wait
        // is decided by the handler below.
        request.autoClose = false;
        request.autoReset = false;
        QEventLoop loop;
        const std::unique_ptr<ovx::Progress> progress = userPort().startProgress(request);
        QTimer timer;
        int tries = 0;
        // The lambda refers to local variables, which is sound because loop.exec() keeps this
        // method on the stack until the wait is over. The loop ends on success, on the last try or
        // on Cancel.
        connect(&timer, &QTimer::timeout, &loop, [&] {
            ++tries;
            progress->setValue(tries);
            found = dropboxAppFolder(root);
            if (!found.isEmpty() || tries >= m_pollTries)
                loop.quit();
        });
        progress->setCanceledHandler([&loop] { loop.quit(); });
        progress->show();
        timer.start(m_pollInterval);
        loop.exec();
        timer.stop();
        // Cancel counts even if the folder turned up at the same moment, and it ends without the
        // message below, which is meant for a wait that ran out.
        if (progress->wasCanceled())
            return false;
    }
    if (!found.isEmpty())
        return true;
    box(userPort(), ovx::BoxIcon::Warning, tr("Dropbox Autorisierung"),
        tr("Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,\nda der Dropbox-Unterordner für den "
           "Austausch der Tarvelo-Dateien noch nicht\nin Ihrem Dropbox Ordner existiert.\n\nWiederholen Sie den "
           "Vorgang, sobald die Dropbox-Software Ihren Dropbox-Ordner aktualisiert hat."),
        "");
    return false;
}

bool KAVCloudFolders::askToReconnect(const QString &root)
{
    // Shows only the first app folder name, although dropboxAppFolder has looked for both.
    const QString expected = QDir::toNativeSeparators(root + QLatin1Char('/') + QLatin1String(AppFolderNames[0]));
    return box(userPort(), ovx::BoxIcon::Question, tr("Automatische Synchronisation"),
               tr("Der Cloud-Ordner %1 fehlt: neu verbinden?\nZum Verbinden wird Ihr Internet-Browser mit der "
                  "Dropbox-Autorisierung geöffnet.\nFehlt der Ordner nur kurz (etwa während die Dropbox-Software "
                  "startet), wählen Sie \"Abbrechen\" und versuchen Sie es später erneut.")
                   .arg(expected),
               DropboxIcon, {tr("Neu verbinden"), tr("Abbrechen")}, {ovx::BoxRole::Accept, ovx::BoxRole::Reject})
               .customButton
           == 0;
}

// Shown only outside silent mode, when no configuration of the Dropbox client was found. The site
// name serves both as text in the message and, with the scheme put before it, as the address
// opened.
void KAVCloudFolders::dropboxMissingMessage()
{
    const ovx::Reply answer =
        box(userPort(), ovx::BoxIcon::Warning, tr("Dropbox Fehler"),
            tr("Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!\nUm über Dropbox synchronisieren zu können, "
               "müssen Sie sich auf ")
                + QLatin1String(DropboxSite) + tr(" registrieren und die Dropbox-Software installieren.\n"),
            DropboxIcon, {tr("Dropbox Software herunterladen"), tr("Abbrechen")},
            {ovx::BoxRole::Accept, ovx::BoxRole::Reject});
    if (answer.customButton == 0)
        ovx::Opener::instance()->openUrl(QUrl(QStringLiteral("https://") + QLatin1String(DropboxSite)));
}

// Used by driveRootFolder both when the account's database is missing and when it names no sync
// root. The download page opens only for the first button.
void KAVCloudFolders::driveFolderMissingMessage()
{
    const ovx::Reply answer =
        box(userPort(), ovx::BoxIcon::Warning, tr("Google Drive Fehler"),
            tr("Der Google Drive Ordner auf Ihrem System konnte nicht ermittelt werden.\nUm über Google Drive "
               "synchronisieren zu können, müssen Sie sich ein Google Drive Konto erstellen und die Google Drive "
               "Software 'Backup and Sync' auf Ihrem Computer installieren."),
            AutoSyncIcon, {tr("Google Drive Software herunterladen"), tr("Abbrechen")},
            {ovx::BoxRole::Yes, ovx::BoxRole::No});
    if (answer.customButton == 0)
        ovx::Opener::instance()->openUrl(QUrl(QLatin1String(DriveDownloadPage)));
}
