#pragma once
// The word lists of the report fields shared through the cloud folder: Completer.xml there holds
// the lists of all languages; this computer writes its lists into it, merges it into its lists,
// creates and removes it, and remembers the file's time after each of these
// (syncCompleter/lastSyncCompleter).
#include <QCoreApplication>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QVector>

class QFileInfo;

namespace ovx {
class UserPort;
}

class KAVCompleterSync
{
    Q_DECLARE_TR_FUNCTIONS(KAVCompleterSync)
public:
    // The messages go through the port (not owned; it outlives the sync).
    explicit KAVCompleterSync(ovx::UserPort &port)
        : m_port(port)
    {
    }

    // Language numbers with the group names of the cloud file, in the order of every pass.
    static const QVector<QPair<int, QString>> &languages();
    // Completer.xml in folder (native separators).
    static QString cloudFilePath(const QString &folder);
    // The cloud file's time when this computer last wrote or merged it; invalid when absent.
    static QDateTime lastSyncTime();
    static void storeLastSyncTime(const QDateTime &time);

    // Replaces the cloud file by the local lists (written outside the folder, then moved in)
    // and stores its time. False for an empty folder or after a message about a failed write.
    bool writeCloudFile(const QString &folder);
    // Writes the cloud file when the folder has none yet; false when nothing was written.
    bool createCloudFile(const QString &folder);
    // Deletes the cloud file and forgets the stored time; false when it could not be deleted.
    bool removeCloudFile(const QString &folder);
    // Adds the texts of the cloud file behind the local ones, takes its column settings and the
    // languages this computer has not used, and stores the file's time. A damaged file is told
    // to the user and changes nothing: false.
    bool mergeCloudFile(const QString &folder);
    // Brings the local lists and the cloud file in line: writes a missing file, merges a file
    // this computer never merged, merges a newer file and writes back what changed here.
    // False for an empty folder (without a message) or when a step failed.
    bool synchronise(const QString &folder);
    // Whether a merge of this object changed the local lists.
    bool listsChanged() const { return m_listsChanged; }

private:
    void failure(const QString &text);
    ovx::UserPort &m_port;
    bool m_listsChanged = false;
};
