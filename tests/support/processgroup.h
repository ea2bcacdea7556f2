#pragma once
// A child program in a process group of its own, so that a test can end it together with
// every process it started in turn (an update check, a restarted program).
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace ovxtest {

class GroupProcess : public QProcess
{
public:
    using QProcess::QProcess;
    ~GroupProcess() override { endGroup(); }

    // Ends the child and all of its group; true when no process of the group is left.
    bool endGroup()
    {
        if (m_group > 0)
            ::kill(-m_group, SIGKILL);
        if (state() != QProcess::NotRunning)
            waitForFinished(10000);
        const bool gone = groupGone(10000);
        m_group = 0;
        return gone;
    }
    // Whether any process of the child's group is still there (the child reaped or not).
    bool groupAlive() const { return m_group > 0 && (::kill(-m_group, 0) == 0 || errno != ESRCH); }
    qint64 group() const { return m_group; }
    // Remembers the group once the child runs (its process id names it).
    void noteGroup() { m_group = processId(); }

protected:
    void setupChildProcess() override { ::setpgid(0, 0); }

private:
    bool groupGone(int milliseconds) const
    {
        QElapsedTimer waited;
        waited.start();
        while (m_group > 0 && waited.elapsed() < milliseconds) {
            if (::kill(-m_group, 0) != 0 && errno == ESRCH)
                return true;
            QThread::msleep(20);
        }
        return m_group <= 0;
    }
    qint64 m_group = 0;
};

} // namespace ovxtest
