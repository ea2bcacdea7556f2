#pragma once
// Hands the report editor's widgets to the shell: the report form as the main window's central
// report editor, the report list and the calendar for its docks, the cell editors of the grids
// and the time recording. Called once by main before the main window is built.
void kavWireReportEditor();
