#pragma once
// Hands the report editor's widgets to the shell: the report form as the main window's central
// report editor, the report list and the calendar for its docks. Called once by main before the
// main window is built.
void kavWireReportEditor();
