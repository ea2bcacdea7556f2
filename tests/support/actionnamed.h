#pragma once
// The action of a given object name among a window's commands, for tests whose tables list
// commands by the names the user's documentation uses; null when there is none.
#include <QAction>
#include <QList>
#include <QString>

namespace ovxtest {

inline QAction *actionNamed(const QList<QAction *> &actions, const QString &objectName)
{
    for (QAction *action : actions)
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

inline QAction *actionNamed(const QList<QAction *> &actions, const char *objectName)
{
    return actionNamed(actions, QString::fromLatin1(objectName));
}

} // namespace ovxtest
