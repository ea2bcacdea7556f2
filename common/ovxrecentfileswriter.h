#pragma once
// Writes a main window's recent-files list into the settings without making the window wait:
// writing the settings flushes their lock file to the disk, and that flush waits behind the
// flush of a working copy an open has just started. While such a flush runs the list waits and
// is tried again every 100 ms; a list still waiting is written at the latest by writePending()
// or when the writer goes.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class OvxRecentFilesWriter : public QObject
{
    Q_OBJECT
public:
    // key: the settings key of the list; flushRunning: whether a flush of the working copy is
    // under way.
    OvxRecentFilesWriter(const QString &key, std::function<bool()> flushRunning, QObject *parent = nullptr);
    ~OvxRecentFilesWriter() override;

    // Writes the list now, or once no flush runs (a later list replaces one still waiting).
    void write(const QStringList &list);
    // Writes a list still waiting, flush or not.
    void writePending();
    bool isPending() const { return m_retry.isActive(); }
    // Replaces the flush query (tests report a flush as running through it).
    void setFlushQuery(std::function<bool()> flushRunning) { m_flushRunning = std::move(flushRunning); }

private:
    void tryWrite();

    QString m_key;
    std::function<bool()> m_flushRunning;
    QStringList m_list;
    QTimer m_retry;
};
