/*
 * Reads and encodes photo files on the global thread pool while the caller collects them in file
 * order. The constructor starts a limited number of reads; each next() waits for its slot, moves
 * the photo out and starts one more read, which bounds the photos held at once. Reader and workers
 * meet in State, which is shared so that a worker may outlive the reader. The two counters are not
 * locked, so next() must be called from one thread at a time.
 */
#include "kavphotoreader.h"
#include "regularfile.h"

#include "ovxexif.h"

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>
#include <vector>

// files and edge are set before the first worker starts and stay unchanged. photos has one slot
// per file, null until the file is read and again after it was handed out; mutex guards the slots
// and stopped.
struct KAVPhotoReader::State {
    QStringList files;
    int edge = 0;
    std::mutex mutex;
    std::condition_variable ready;
    std::vector<std::unique_ptr<Photo>> photos;
    bool stopped = false;
};

namespace {
// Files read ahead at most: enough to keep every core busy, few enough to bound the memory.
int readAhead()
{
    // With 8 threads this gives 16 files, with a single one 2.
    return qMax(2, QThread::idealThreadCount() * 2);
}
} // namespace

KAVPhotoReader::KAVPhotoReader(const QStringList &files, int edge)
    : m_state(std::make_shared<State>())
{
    m_state->files = files;
    m_state->edge = edge;
    m_state->photos.resize(size_t(files.size()));
    m_next = 0;
    m_scheduled = 0;
    for (int i = 0; i < readAhead(); ++i)
        schedule();
}

KAVPhotoReader::~KAVPhotoReader()
{
    // Does not wait for the workers: those that have not begun see the flag and return, the others
    // store their photo in the shared state.
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->stopped = true;
}

void KAVPhotoReader::schedule()
{
    if (m_scheduled >= m_state->files.size())
        return;
    const int index = m_scheduled++;
    // The task holds its own reference to the state and never touches the reader, which may be
    // gone by then.
    std::shared_ptr<State> state = m_state;
    QThreadPool::globalInstance()->start([state, index] {
        QString path;
        {
            // Locked only for the flag and the path; holding the lock during the read would make
            // the workers take turns.
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->stopped)
                return;
            path = state->files.at(index);
        }
        auto photo = std::make_unique<Photo>(read(path, state->edge));
        std::lock_guard<std::mutex> lock(state->mutex);
        state->photos[size_t(index)] = std::move(photo);
        state->ready.notify_all();
    });
}

bool KAVPhotoReader::next(Photo *photo)
{
    if (m_next >= m_state->files.size())
        return false;
    const size_t index = size_t(m_next);
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        // Workers finish in any order and each wakes the waiter, so the condition looks at this
        // one slot.
        m_state->ready.wait(lock, [this, index] { return bool(m_state->photos[index]); });
        *photo = std::move(*m_state->photos[index]);
        m_state->photos[index].reset();
    }
    ++m_next;
    schedule();
    return true;
}

QDate KAVPhotoReader::captureDate(const QByteArray &bytes, const QString &path)
{
    return OvxExif::captureDate(bytes, path);
}

KAVPhotoReader::Photo KAVPhotoReader::read(const QString &path, int edge)
{
    Photo photo;
    photo.path = path;
    // Only a regular file is read: a FIFO, device or folder is refused with why.
    QByteArray bytes;
    if (!ovx::readRegularFile(path, &bytes, &photo.reason))
        return photo;
    photo.date = captureDate(bytes, path);
    // Asked separately because the date above may come from the file's last change and does not
    // tell its source.
    photo.dateTaken = OvxExif::dateTimeOriginal(bytes).date().isValid();
    const QImage picture = OvxPicture::readPhoto(bytes, edge, &photo.reason);
    photo.ok = !picture.isNull() && photo.picture.encode(picture);
    // The picture was decoded but not encoded, a case for which readPhoto has left no reason.
    if (!picture.isNull() && !photo.ok)
        photo.reason = QCoreApplication::translate("KAVPhotoReader", "Das Bild ließ sich nicht als JPEG speichern.");
    photo.truncated = OvxPicture::isTruncatedJpeg(bytes);
    return photo;
}
