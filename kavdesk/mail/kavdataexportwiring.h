#pragma once
// Hands the shell the CSV export of the report categories. Called once by main before the main
// window is built.
void kavWireDataExport();
