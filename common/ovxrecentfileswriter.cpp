/*
 * Keeps the newest list and writes it at once or from a timer. The running timer is the mark of a
 * waiting list, so each write stops it first.
 */
#include "ovxrecentfileswriter.h"

#include <QSettings>

OvxRecentFilesWriter::OvxRecentFilesWriter(const QString &key, std::function<bool()> flushRunning,
                                           QObject *parent)
    : QObject(parent)
    , m_key(key)
    , m_flushRunning(std::move(flushRunning))
{
    m_retry.setInterval(100);
    connect(&m_retry, &QTimer::timeout, this, &OvxRecentFilesWriter::tryWrite);
}

OvxRecentFilesWriter::~OvxRecentFilesWriter()
{
    writePending();
}

void OvxRecentFilesWriter::write(const QStringList &list)
{
    m_list = list;
    tryWrite();
}

void OvxRecentFilesWriter::tryWrite()
{
    if (m_flushRunning && m_flushRunning()) {
        // A running timer is not started again: lists coming faster than every 100 ms would
        // otherwise keep pushing the retry back.
        if (!m_retry.isActive())
            m_retry.start();
        return;
    }
    m_retry.stop();
    QSettings().setValue(m_key, m_list);
}

void OvxRecentFilesWriter::writePending()
{
    if (!m_retry.isActive())
        return;
    m_retry.stop();
    QSettings().setValue(m_key, m_list);
}
