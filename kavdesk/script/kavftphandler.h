#pragma once
// One FTP connection of the photo-album upload: queues the commands the upload needs, turns the
// client's notifications into one signal per command kind with the texts the user is shown,
// ends the connection after a fatal failure and deletes an uploaded local HTML page.
#include "ovxftp.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>

class QFile;

class KAVFtpHandler : public QObject
{
    Q_OBJECT
public:
    explicit KAVFtpHandler(QObject *parent);
    ~KAVFtpHandler() override;

    void connectToServer();
    int changeDir(const QString &folder);
    int makeDir(const QString &folder);
    int removeFile(const QString &file);
    void listForName(const QString &name, bool connectFirst);
    int listDir(const QString &folder);
    bool putFile(const QString &source, const QString &target);
    void abortAndClose();

    // Set by the upload dialog. host may be a bare name or an address with scheme and port.
    QString host;
    QString user;
    QString password;
    QString nameToCheck;
    // Plain FTP only on the user's explicit choice; certificates trusted besides the system's.
    OvxFtp::Security security = OvxFtp::RequireTls;
    QList<QSslCertificate> caCertificates;

    const QList<OvxFtpEntry> &entries() const { return dirList; }
    bool isConnected() const { return !ftp.isNull(); }

signals:
    void ftpConnectStarted(int id);
    void ftpLoginStarted(int id);
    void ftpListStarted(int id);
    void ftpPutStarted(int id);
    void ftpConnectFinished(bool error);
    void ftpLoginFinished(bool error);
    void ftpListFinished(bool error, const QList<OvxFtpEntry> &entries);
    void ftpChangeDirFinished(bool error);
    void ftpMakeDirFinished(bool error);
    void ftpRemoveFileFinished(bool error);
    void ftpPutFinished(bool error);
    void ftpError(const QString &text);
    void ftpDone(bool error);
    void ftpProgress(qint64 done, qint64 total);

private slots:
    void slot_commandStarted(int commandId);
    void slot_commandFinished(int commandId, bool error);
    void slot_updateDataTransferProgress(qint64 readBytes, qint64 totalBytes);
    void slot_done(bool error);
    void slot_addToDirList(const OvxFtpEntry &info);

private:
    QString hostName() const;
    void releasePut(int commandId);

    QPointer<OvxFtp> ftp;
    QList<OvxFtpEntry> dirList;
    QString changeDirName;
    QString makeDirName;
    QString removeFileName;
    QMap<int, QFile *> putFiles;
};
