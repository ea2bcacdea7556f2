#pragma once
// Starts other programs detached, by absolute path with an argument list (never through a shell
// or a search path). Tests replace the launcher and record the starts.
#include <QString>
#include <QStringList>

namespace ovx {

class Launcher
{
public:
    virtual ~Launcher();
    // Starts the program without waiting for it; false when it could not be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;

    // The process-wide launcher; the QProcess one unless replaced.
    static Launcher *instance();
    // Replaces the launcher (not owned); nullptr restores the default.
    static void setInstance(Launcher *launcher);
};

class ProcessLauncher : public Launcher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
};

} // namespace ovx
