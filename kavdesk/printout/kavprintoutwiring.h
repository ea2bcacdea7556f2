#pragma once
// Connects the daily report printout to the shell: the print configuration dialogs, the
// print-preview dock and the output of reports. Called once by main before the main window
// is built.
void kavWirePrintout();
