/*
 * Drives one FTP client at a time for the album upload. connectToServer() creates the client from
 * the public fields and queues connect and login; the other calls add commands behind them and
 * return without waiting for the result. Results come back through slot_commandStarted() and
 * slot_commandFinished(), which ask the client for its current command and emit the matching
 * signal. The ftp pointer is the shared state: abortAndClose() sets it to null, and the methods
 * test it before they use the client. Files handed to a put stay in putFiles under their command
 * id until that command finishes.
 */
#include "kavftphandler.h"

#include "regularfile.h"

#include <QDebug>
#include <QFile>
#include <QUrl>

KAVFtpHandler::KAVFtpHandler(QObject *parent)
    : QObject(parent)
{
}

KAVFtpHandler::~KAVFtpHandler()
{
    // The client goes first, because a put still under way has been given one of the files deleted
    // next.
    delete ftp.data();
    // Frees the files whose put did not finish. Only the QFile objects go; the files on disk stay.
    qDeleteAll(putFiles);
}

namespace {
// The server address as a URL: "ftp://name", "name" and "name:port" alike.
QUrl serverUrl(const QString &host)
{
    const QString text = host.trimmed();
    return QUrl(text.contains(QLatin1String("://")) ? text : QStringLiteral("ftp://") + text);
}
} // namespace

QString KAVFtpHandler::hostName() const
{
    const QUrl url = serverUrl(host);
    // Text that gives no host is returned unchanged, so the error messages built from this name
    // still show what was entered.
    return url.host().isEmpty() ? host : url.host();
}

// Host, user, password, security and certificates must be set before this call, since they are
// read here and not again for this connection. Success or failure of the two queued commands is
// reported later by ftpConnectFinished and ftpLoginFinished.
void KAVFtpHandler::connectToServer()
{
    ftp = new OvxFtp(this);
    // Both settings have to be in place before connectToHost() starts the connection they apply
    // to.
    ftp->setSecurity(security);
    ftp->addCaCertificates(caCertificates);
    connect(ftp, &OvxFtp::commandStarted, this, &KAVFtpHandler::slot_commandStarted);
    connect(ftp, &OvxFtp::commandFinished, this, &KAVFtpHandler::slot_commandFinished);
    connect(ftp, &OvxFtp::dataTransferProgress, this, &KAVFtpHandler::slot_updateDataTransferProgress);
    connect(ftp, &OvxFtp::done, this, &KAVFtpHandler::slot_done);
    connect(ftp, &OvxFtp::listInfo, this, &KAVFtpHandler::slot_addToDirList);
    // Port 21 is used when the address names none: "server" gives 21, "server:2121" gives 2121.
    ftp->connectToHost(hostName(), quint16(serverUrl(host).port(21)));
    ftp->login(user, password);
}

// Returns the client's command id, or 0 without a connection, in which case no signal will follow.
// The folder is kept for the log line in slot_commandFinished().
int KAVFtpHandler::changeDir(const QString &folder)
{
    changeDirName = folder;
    return ftp ? ftp->cd(folder) : 0;
}

// Works like changeDir(); the name is kept because the error text of a failed command quotes it.
int KAVFtpHandler::makeDir(const QString &folder)
{
    makeDirName = folder;
    return ftp ? ftp->mkdir(folder) : 0;
}

int KAVFtpHandler::removeFile(const QString &file)
{
    removeFileName = file;
    return ftp ? ftp->remove(file) : 0;
}

// The name is stored for whoever handles the listing; this class does not compare it with the
// entries. With connectFirst the connect and login are queued ahead of the list command, without
// it an existing connection is needed or nothing is listed.
void KAVFtpHandler::listForName(const QString &name, bool connectFirst)
{
    dirList.clear();
    nameToCheck = name;
    if (connectFirst)
        connectToServer();
    if (ftp)
        ftp->list(QString());
}

int KAVFtpHandler::listDir(const QString &folder)
{
    // Emptied before the command is queued, so that entries of an earlier listing do not mix with
    // the ones slot_addToDirList() collects for this one.
    dirList.clear();
    return ftp ? ftp->list(folder) : 0;
}

// True means that the upload is queued, not that it succeeded; that comes with ftpPutFinished. On
// false the user's text has gone out through ftpError and the whole connection is closed, together
// with whatever was still queued on it.
bool KAVFtpHandler::putFile(const QString &source, const QString &target)
{
    QString text;
    if (source.isEmpty()) {
        text = tr("Quelldatei ist leer.\nFotoalbum konnte nicht erstellt werden.");
    } else if (target.isEmpty()) {
        text = tr("Ziel-Dateiname ist leer.\nFotoalbum konnte nicht erstellt werden.");
    } else {
        // Only a regular file is sent; the client opens it by its name.
        auto *file = new QFile(source);
        if (ovx::openRegularFile(source) && ftp) {
            // The file must outlive this call because the client works on it later. The command id
            // is the key by which releasePut() finds it again.
            putFiles.insert(ftp->put(file, target, OvxFtp::Binary), file);
            return true;
        }
        delete file;
        text = tr("Temporäre HTML-Datei konnte nicht geöffnet werden.\nFotoalbum konnte nicht erstellt werden.");
    }
    emit ftpError(text);
    abortAndClose();
    return false;
}

// May be called repeatedly and without a connection; then it just empties the list. Files in
// putFiles are left alone, since the client exists until the event loop deletes it.
void KAVFtpHandler::abortAndClose()
{
    if (ftp) {
        qDebug() << "abort and close connection";
        // Cut before abort(), so that what the client reports while aborting does not reach these
        // slots. The done signal stays connected, which lets slot_done() still announce the end.
        disconnect(ftp, &OvxFtp::commandStarted, this, &KAVFtpHandler::slot_commandStarted);
        disconnect(ftp, &OvxFtp::commandFinished, this, &KAVFtpHandler::slot_commandFinished);
        disconnect(ftp, &OvxFtp::dataTransferProgress, this, &KAVFtpHandler::slot_updateDataTransferProgress);
        disconnect(ftp, &OvxFtp::listInfo, this, &KAVFtpHandler::slot_addToDirList);
        ftp->abort();
        // This can run inside a slot called by the client itself, so deleting it at once would
        // destroy the sender in the middle of its signal.
        ftp->deleteLater();
        // From here on isConnected() is false and further commands return 0, although the client
        // object still exists for a moment.
        ftp = nullptr;
    }
    dirList.clear();
}

// Reached both when the client has worked off its commands and after an abort, where ftp may
// already be null. That is why the client is taken from sender().
void KAVFtpHandler::slot_done(bool error)
{
    OvxFtp *client = qobject_cast<OvxFtp *>(sender());
    if (ftp)
        abortAndClose();
    // Sent after the connection is closed, so a receiver sees isConnected() as false and can
    // connect again.
    emit ftpDone(error);
    // The client lives on until its deferred deletion; without this it could report done a second
    // time.
    if (client)
        disconnect(client, &OvxFtp::done, this, &KAVFtpHandler::slot_done);
}

void KAVFtpHandler::slot_addToDirList(const OvxFtpEntry &info)
{
    dirList.append(info);
}

void KAVFtpHandler::slot_updateDataTransferProgress(qint64 readBytes, qint64 totalBytes)
{
    emit ftpProgress(readBytes, totalBytes);
}

void KAVFtpHandler::slot_commandStarted(int commandId)
{
    // A late notification can arrive after abortAndClose() has cleared the pointer.
    if (!ftp)
        return;
    switch (ftp->currentCommand()) {
    case OvxFtp::ConnectToHost:
        qDebug() << "Connect started";
        emit ftpConnectStarted(commandId);
        break;
    case OvxFtp::Login:
        qDebug() << "Login  started";
        emit ftpLoginStarted(commandId);
        break;
    case OvxFtp::List:
        qDebug() << "List  started";
        emit ftpListStarted(commandId);
        break;
    // Cd, Remove and Mkdir are just logged; they have finished signals but no started ones.
    case OvxFtp::Cd:
        qDebug() << "QFtp::Cd: started";
        break;
    case OvxFtp::Put:
        qDebug() << "Upload started";
        emit ftpPutStarted(commandId);
        break;
    case OvxFtp::Remove:
        qDebug() << "QFtp::Remove started";
        break;
    case OvxFtp::Mkdir:
        qDebug() << "QFtp::Mkdir started";
        break;
    default:
        break;
    }
}

void KAVFtpHandler::releasePut(int commandId)
{
    // take() removes the entry as it returns it, so a file is deleted once; an id that is not in
    // the map gives null.
    QFile *file = putFiles.take(commandId);
    if (!file)
        return;
    if (file->exists()) {
        file->close();
        const QString name = file->fileName();
        // The ending of the local name decides: "index.html" is deleted from disk, "foto1.jpg"
        // stays. This also happens after a failed put, because slot_commandFinished() calls this
        // in both cases.
        if (name.endsWith(QLatin1String("html")) || name.endsWith(QLatin1String("htm")))
            file->remove();
    }
    delete file;
}

// On a fatal error the order is the same in the branches: ftpError with the text, then the
// finished signal with true, then abortAndClose(). The text needs the client's errorString(), so
// it must be built while the client is still there.
void KAVFtpHandler::slot_commandFinished(int commandId, bool error)
{
    if (!ftp)
        return;
    const QString server = hostName();
    switch (ftp->currentCommand()) {
    case OvxFtp::ConnectToHost:
        qDebug() << "Connect finished.";
        if (error) {
            qDebug() << "Verbinden mit dem FTP-server fehlgeschlagen.\nFTP-Fehler:\n" << ftp->errorString();
            emit ftpError(tr("Verbinden mit dem FTP server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n").arg(server)
                          + ftp->errorString());
            emit ftpConnectFinished(true);
            abortAndClose();
        } else {
            qDebug() << "Connect OK";
            emit ftpConnectFinished(false);
        }
        break;
    case OvxFtp::Login:
        qDebug() << "Login finished.";
        if (error) {
            qDebug() << "login error: " << ftp->error();
            emit ftpError(tr("Login bei dem FTP server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n").arg(server)
                          + ftp->errorString());
            emit ftpLoginFinished(true);
            abortAndClose();
        } else {
            qDebug() << "login OK";
            emit ftpLoginFinished(false);
        }
        break;
    case OvxFtp::List:
        qDebug() << "List finished.";
        if (error) {
            qDebug() << "list error: " << ftp->error();
            emit ftpError(tr("Zugriff auf die Dateiliste des Server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n").arg(server)
                          + ftp->errorString());
            // Has to come before abortAndClose(), which empties dirList.
            emit ftpListFinished(true, dirList);
            abortAndClose();
        } else {
            qDebug() << "list OK";
            emit ftpListFinished(false, dirList);
        }
        break;
    case OvxFtp::Cd:
        if (error) {
            qDebug() << "cd error: " << ftp->error();
            // A failed change of folder is no fatal error here: no ftpError is sent and the
            // connection is not closed, so the receiver can decide what follows.
            emit ftpChangeDirFinished(true);
        } else {
            qDebug() << "cd ok für Ordner: " << changeDirName;
            changeDirName.clear();
            emit ftpChangeDirFinished(false);
        }
        break;
    case OvxFtp::Mkdir:
        if (error) {
            qDebug() << "Mkdir error: " << ftp->error();
            emit ftpError(tr("Ordner %1 konnte auf dem Server nicht angelegt werden.\nFTP-Fehler:\n").arg(makeDirName)
                          + ftp->errorString());
            emit ftpMakeDirFinished(true);
            abortAndClose();
        } else {
            qDebug() << "Mkdir ok: Ordner " << makeDirName;
            makeDirName.clear();
            emit ftpMakeDirFinished(false);
        }
        break;
    case OvxFtp::Remove:
        if (error) {
            qDebug() << "Remove error: " << ftp->error();
            emit ftpError(tr("Datei %1 konnte auf dem Server nicht gelöscht werden.\nFTP-Fehler:\n").arg(removeFileName)
                          + ftp->errorString());
            emit ftpRemoveFileFinished(true);
            abortAndClose();
        } else {
            qDebug() << "Remove ok: Datei " << removeFileName;
            removeFileName.clear();
            emit ftpRemoveFileFinished(false);
        }
        break;
    case OvxFtp::Put:
        qDebug() << "Upload beendet.";
        if (error) {
            qDebug() << "Uploading config file failed: " << ftp->error();
            qDebug() << "Uploading config file failed: " << ftp->errorString();
            emit ftpError(tr("Hochladen der Datei fehlgeschlagen.\nFTP-Fehler:\n") + ftp->errorString());
            // Unlike connect, login or mkdir, a failed put does not close the connection here.
            emit ftpPutFinished(true);
        } else {
            qDebug() << "Upload OK.";
            emit ftpPutFinished(false);
        }
        // Runs after the signal, so the local page still exists while receivers handle it. It
        // needs only the command id and therefore works even if a receiver has closed the
        // connection.
        releasePut(commandId);
        break;
    default:
        break;
    }
}
