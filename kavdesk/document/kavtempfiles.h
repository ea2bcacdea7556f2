#pragma once
// Temporary files of the document: new ones in the process's private temporary folder, those
// kept until the document goes, and files handed to it that the next save or close deletes.
#include <QByteArray>
#include <QString>
#include <QStringList>

class KAVTempFiles
{
public:
    KAVTempFiles() = default;
    // Deletes the kept and the handed files.
    ~KAVTempFiles();
    KAVTempFiles(const KAVTempFiles &) = delete;
    KAVTempFiles &operator=(const KAVTempFiles &) = delete;

    // A new, empty file named from "ovx_temp.", the milliseconds since system start, a random
    // number and the suffix (none for a null suffix), created exclusively in the process's
    // private temporary folder. Empty only when that folder cannot be used.
    static QString create(const QString &suffix = QString());
    // create, kept to be deleted when the document goes.
    QString createKept(const QString &suffix = QString());
    // A temporary file handed to the document, deleted by the next save or close.
    void removeLater(const QString &path);
    // Deletes the handed files (a save; they stay named for the close) ...
    void removeHanded();
    // ... and forgets them (a close, a new or opened diary).
    void forgetHanded() { m_handed.clear(); }
    // 0 after reading the whole file; -1 for an empty path, an unreadable file or one that is
    // no regular file (a FIFO, a device: ovx::readRegularFile), *reason then says why.
    static int read(const QString &path, QByteArray &data, QString *reason = nullptr);

private:
    QStringList m_kept;
    QStringList m_handed;
};
