#pragma once
// Every subsystem of kavdesk registered in kavServices(), in the order the program starts them:
// what main does before it builds the main window, and what a bench or test does that builds
// the window whole.
#include <QString>

void kavWireProgram(const QString &programDir);
