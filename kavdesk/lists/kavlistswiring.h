#pragma once
// Connects the list printouts to the shell: the list dialog of the main window's list commands
// and of the report form's list buttons, the company list and the empty report form. Called
// once by main before the main window is built.
void kavWireLists();
