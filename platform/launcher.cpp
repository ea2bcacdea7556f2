/*
 * Hands out the replaceable launcher through which programs are started, with a QProcess one as
 * default.
 */
#include "launcher.h"

#include <QProcess>

namespace ovx {

namespace {
Launcher *g_launcher = nullptr;
}

Launcher::~Launcher() = default;

Launcher *Launcher::instance()
{
    // Built once, on the first call, and kept until exit.
    static ProcessLauncher fallback;
    return g_launcher ? g_launcher : &fallback;
}

void Launcher::setInstance(Launcher *launcher)
{
    g_launcher = launcher;
}

bool ProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace ovx
