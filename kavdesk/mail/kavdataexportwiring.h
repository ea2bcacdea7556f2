#pragma once
// Hands the shell the CSV export of the report categories, the report templates and the mail dialog. Called once by main before the main
// window is built.
void kavWireDataExport();
