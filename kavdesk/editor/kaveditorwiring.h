#pragma once
// Hands the report editor's widgets to the shell: the report list and the calendar for the
// main window's docks. Called once by main before the main window is built.
void kavWireReportEditor();
