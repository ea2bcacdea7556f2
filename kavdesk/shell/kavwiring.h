#pragma once
#include <QString>
// Connects the shell and the document store to the subsystems they reach through hooks.
// Called once by main before the main window is built.
void kavWireSubsystems(const QString &programDir);
