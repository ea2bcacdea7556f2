#pragma once
// Hands the shell the CSV export of the report categories and the report templates. Called once by main before the main
// window is built.
void kavWireDataExport();
