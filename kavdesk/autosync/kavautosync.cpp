// KAVAutoSync: the host, and the automatic and the manual synchronisation lists as the settings
// store them.
#include "kavautosync.h"
#include "ovxstorednumber.h"

#include "kavautosynchost.h"
#include "kavautosynchelpers.h"
#include "ovxdocfiles.h"
#include "userport.h"

#include <QFileInfo>
#include <QSettings>

using kavautosync::native;

KAVAutoSync::KAVAutoSync(KAVAutoSyncHost &host)
    : KAVExchangeSync(&host)
    , m_port(&host.userPort())
{
    // Both lists are filled directly from the settings, without telling the host about a change.
    loadSyncList();
    loadManualSyncList();
}

KAVAutoSync::KAVAutoSync(ovx::UserPort &port)
    : KAVExchangeSync(nullptr)
    , m_port(&port)
{
    loadSyncList();
    loadManualSyncList();
}

ovx::UserPort &KAVAutoSync::port() const
{
    // The host is asked on each call, so its current port goes before the pointer stored at
    // construction.
    return host() ? host()->userPort() : *m_port;
}

QString KAVAutoSync::absolute(const QString &path) const
{
    // A relative path is resolved against the current directory, and an empty one stays empty.
    // Symbolic links are not followed, so two links to one diary count as two paths.
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

void KAVAutoSync::syncStateChanged(bool synchronised)
{
    if (host())
        host()->syncStateChanged(synchronised);
}

// ---- the lists

QStringList KAVAutoSync::syncFiles() const
{
    QStringList paths;
    paths.reserve(m_syncFileEntries.size());
    for (const SyncFileEntry &entry : m_syncFileEntries)
        paths << entry.filePath;
    return paths;
}

bool KAVAutoSync::isSyncFile(const QString &path) const
{
    // Compared as plain text, so the lists must hold absolute paths; addSyncFile and
    // switchToManualSync store them that way.
    const QString wanted = absolute(path);
    for (const SyncFileEntry &entry : m_syncFileEntries)
        if (entry.filePath == wanted)
            return true;
    return false;
}

bool KAVAutoSync::isManualSyncFile(const QString &path) const
{
    return m_manualSyncFilePaths.contains(absolute(path));
}

QString KAVAutoSync::syncFileContaining(const QString &text) const
{
    // The text may match anywhere in the path, folders included. An empty text matches the first
    // entry.
    for (const SyncFileEntry &entry : m_syncFileEntries)
        if (entry.filePath.contains(text))
            return entry.filePath;
    return QString();
}

QDateTime KAVAutoSync::lastSyncTime(const QString &path) const
{
    const QString wanted = absolute(path);
    QDateTime time;
    for (const SyncFileEntry &entry : m_syncFileEntries)
        if (entry.filePath == wanted) {
            // Fractions of a second are cut off, so 12:00:05.730 becomes 12:00:05. The result
            // stays invalid for an unlisted path or one without a stored time.
            if (entry.lastSync.isValid())
                time = QDateTime::fromSecsSinceEpoch(entry.lastSync.toSecsSinceEpoch());
            break;
        }
    return time;
}

void KAVAutoSync::loadSyncList()
{
    // Cleared first, so that loading again replaces the list and does not double it.
    m_syncFileEntries.clear();
    QSettings settings;
    settings.beginGroup(QStringLiteral("syncFileList"));
    const int size = ovx::beginReadStoredArray(settings, QStringLiteral("syncFiles"));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        m_syncFileEntries.append({settings.value(QStringLiteral("filePath")).toString(),
                                  settings.value(QStringLiteral("lastSync")).toDateTime()});
    }
    settings.endArray();
    settings.endGroup();
}

void KAVAutoSync::loadManualSyncList()
{
    m_manualSyncFilePaths.clear();
    QSettings settings;
    settings.beginGroup(QStringLiteral("manualSynch"));
    const int size = ovx::beginReadStoredArray(settings, QStringLiteral("syncFiles"));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        m_manualSyncFilePaths.append(settings.value(QStringLiteral("filePath")).toString());
    }
    settings.endArray();
    settings.endGroup();
}

void KAVAutoSync::saveSyncList()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("syncFileList"));
    // An empty key removes the whole current group. Without this, a list shrunk from three entries
    // to two would leave the third behind in the settings.
    settings.remove(QString());
    settings.beginWriteArray(QStringLiteral("syncFiles"), m_syncFileEntries.size());
    for (int i = 0; i < m_syncFileEntries.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("filePath"), m_syncFileEntries.at(i).filePath);
        settings.setValue(QStringLiteral("lastSync"), m_syncFileEntries.at(i).lastSync);
    }
    settings.endArray();
    settings.endGroup();
}

void KAVAutoSync::saveManualSyncList()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("manualSynch"));
    // Only the array is removed here, so other entries of this group survive, unlike in
    // saveSyncList.
    settings.remove(QStringLiteral("syncFiles"));
    settings.beginWriteArray(QStringLiteral("syncFiles"), m_manualSyncFilePaths.size());
    for (int i = 0; i < m_manualSyncFilePaths.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("filePath"), m_manualSyncFilePaths.at(i));
    }
    settings.endArray();
    settings.endGroup();
}

void KAVAutoSync::addSyncFile(const QString &path, const QDateTime &lastSync)
{
    const SyncFileEntry entry{absolute(path), lastSync};
    // Equality covers path and time, so this takes out only an entry with the same time.
    m_syncFileEntries.removeAll(entry);
    m_syncFileEntries.prepend(entry);
    // Saved before the host is called. A size of 1 below means the first diary was added or the
    // only one was added again.
    saveSyncList();
    // The word lists in the cloud follow the first and the last synchronised diary.
    if (m_syncFileEntries.size() == 1 && host())
        host()->createCloudCompleterFile();
    // Also tells the host that the lists changed, which is why this method does not do so itself.
    removeManualSyncFile(entry.filePath);
}

void KAVAutoSync::removeSyncFile(const QString &path)
{
    const QString wanted = absolute(path);
    // Runs backwards so that a removal does not shift entries still to be visited. Paths are
    // compared without the time, so each entry of this path goes.
    for (int i = m_syncFileEntries.size() - 1; i >= 0; --i)
        if (m_syncFileEntries.at(i).filePath == wanted)
            m_syncFileEntries.removeAt(i);
    saveSyncList();
    if (m_syncFileEntries.isEmpty() && host())
        host()->removeCloudCompleterFile();
    if (host())
        host()->syncListsChanged();
}

void KAVAutoSync::removeManualSyncFile(const QString &path)
{
    // The list is saved and the host told even when the path was not listed.
    m_manualSyncFilePaths.removeAll(absolute(path));
    saveManualSyncList();
    if (host())
        host()->syncListsChanged();
}

void KAVAutoSync::removeMissingManualSyncFiles()
{
    bool removed = false;
    // The index advances only when an entry stays, because removeAt moves the next one into its
    // place.
    for (int i = 0; i < m_manualSyncFilePaths.size();) {
        if (QFileInfo::exists(m_manualSyncFilePaths.at(i))) {
            ++i;
            continue;
        }
        m_manualSyncFilePaths.removeAt(i);
        removed = true;
    }
    if (host())
        host()->syncListsChanged();
    if (removed)
        saveManualSyncList();
}

bool KAVAutoSync::updateLastSync(const QString &path)
{
    const QString wanted = absolute(path);
    // The time is read once, so all entries of the path get the same value.
    const QDateTime time = OvxDocFiles::modifiedSeconds(wanted);
    bool changed = false;
    for (SyncFileEntry &entry : m_syncFileEntries)
        if (entry.filePath == wanted) {
            entry.lastSync = time;
            changed = true;
        }
    if (changed)
        saveSyncList();
    return changed;
}

bool KAVAutoSync::switchToManualSync(const QString &path)
{
    const QString wanted = absolute(path);
    // A path already on the manual list needs no question and no saving.
    if (m_manualSyncFilePaths.contains(wanted))
        return true;
    if (isSyncFile(wanted)) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Question;
        request.title = QCoreApplication::translate("KAVAutoSync", "manuelle Synchronisation");
        request.text =
            QCoreApplication::translate(
                "KAVAutoSync",
                "Für die Datei\n%1\nist die automatische Synchronisation eingeschaltet.\n\nWenn Sie die Datei "
                "manuell synchronisieren, wird die automatische Synchronisation ausgeschaltet. Sie können nach der "
                "manuellen Synchronisation die Datei wieder zur automatische Synchronisation anmelden.\n\n"
                "Automatische Synchronisation jetzt ausschalten und die Datei manuell synchronisieren?")
                .arg(native(wanted));
        request.buttons = ovx::BoxButtons(ovx::BoxButton::Yes) | ovx::BoxButton::No;
        // Any answer but Yes, closing the box included, leaves both lists as they are.
        if (port().ask(request).button != ovx::BoxButton::Yes)
            return false;
        // Without a host the automatic synchronisation cannot be stopped, so even a Yes ends in
        // false. The path joins the manual list only after the stop has succeeded.
        if (!host() || !host()->stopCloudSync(false))
            return false;
        syncStateChanged(false);
    }
    // Tested again because the question and the host's code ran in between and may have changed
    // the list; a path must not be listed twice.
    if (!m_manualSyncFilePaths.contains(wanted))
        m_manualSyncFilePaths.append(wanted);
    saveManualSyncList();
    if (host())
        host()->syncListsChanged();
    return true;
}
