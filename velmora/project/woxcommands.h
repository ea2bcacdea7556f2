#pragma once
// Main-window commands served by libraries above the project library (master data, settings,
// plans, defects, imports). A library's wiring registers its commands before the window is
// built; the window enables those actions and runs the command when one is triggered.
#include <QString>
#include <functional>

class WOXMainWindow;

using WOXCommand = std::function<void(WOXMainWindow *window)>;

// Registers the command of an action's object name; an empty command removes it.
void woxSetCommand(const QString &actionName, const WOXCommand &command);
// The command of an action, empty when none is registered.
WOXCommand woxCommand(const QString &actionName);
