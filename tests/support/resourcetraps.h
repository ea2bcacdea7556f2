#pragma once
// Paths that a text from outside may name, and what the process did with them: a private
// picture (watched with inotify: any open of it counts), a FIFO (an open for reading would wait
// for a writer for good; a watcher thread finds such a reader, counts it and lets it go on with
// an empty read) and the endless device /dev/zero (reading it takes the memory: the process's
// peak resident size is compared). The HTML texts name them in every way a rich text can: a
// picture, a file: URL, a name relative to the working folder (the traps' folder while the
// object lives), a table background, a style's background picture and a linked style sheet.
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace ovxtest {

class ResourceTraps
{
public:
    enum Trap { PrivatePicture, Fifo, Device };

    ResourceTraps();
    ~ResourceTraps();
    ResourceTraps(const ResourceTraps &) = delete;
    ResourceTraps &operator=(const ResourceTraps &) = delete;

    // The int column "trap" with a row for each trap, for a test's _data function.
    static void addRows();

    bool isValid() const { return m_valid; }
    QString path(Trap trap) const;
    // A report text (whole HTML document) that names the trap in every way, around the words
    // "Vorher" and "Nachher".
    QString html(Trap trap) const;
    // A name that holds a picture tag naming the trap, as short as it goes (the picture and the
    // FIFO by their names in the working folder): before + <img src="name"> + after.
    QString tagNaming(Trap trap, const QString &before = QString(), const QString &after = QString()) const;
    // A file with this content whose path holds the trap's name in a picture tag, as a file the
    // user chose may: "<folder>/<before><img src=name><after>" (the separators of the device's
    // path make folders). Empty when it could not be written.
    QString fileNaming(Trap trap, const QString &before, const QString &after, const QByteArray &content) const;
    // Empty when nothing was opened or read since the object was made (or since reset());
    // otherwise what was, in words.
    QString opened();
    void reset();

private:
    QString shortName(Trap trap) const;
    void watchFifo();

    QTemporaryDir m_dir;
    QString m_previousFolder;
    int m_inotify = -1;
    qint64 m_peakBefore = 0;
    std::atomic<int> m_fifoReaders{0};
    std::atomic<bool> m_stop{false};
    std::thread m_fifoWatcher;
    bool m_valid = false;
};

} // namespace ovxtest
