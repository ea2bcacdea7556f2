/*
 * Keeps a process-wide table from action name to command. Setting a name again replaces its
 * command, and looking up an unknown name gives an empty function.
 */
#include "woxcommands.h"

#include <QHash>

namespace {
QHash<QString, WOXCommand> &commands()
{
    static QHash<QString, WOXCommand> registered;
    return registered;
}
} // namespace

void woxSetCommand(const QString &actionName, const WOXCommand &command)
{
    if (command)
        commands().insert(actionName, command);
    else
        commands().remove(actionName);
}

WOXCommand woxCommand(const QString &actionName)
{
    return commands().value(actionName);
}
