/*
 * Finds the user's and the computer's name, environment variables first and the system's own
 * record after.
 */
#include "identity.h"

#include <QSysInfo>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

namespace ovx {

QString userName()
{
    QString name = qEnvironmentVariable("USERNAME");
    if (name.isEmpty())
        name = qEnvironmentVariable("USER");
    // An unset and an empty variable count alike; without a passwd entry the name stays empty.
    if (name.isEmpty()) {
        if (const passwd *pw = getpwuid(geteuid()))
            name = QString::fromLocal8Bit(pw->pw_name);
    }
    return name;
}

QString computerName()
{
    QString name = qEnvironmentVariable("COMPUTERNAME");
    if (name.isEmpty())
        name = QSysInfo::machineHostName();
    return name;
}

} // namespace ovx
