#pragma once
// Hands the master-data dialogs to the shell: the project data dialog that the main window keeps
// and the logo dialog it runs. Called once by main before the main window is built.
void kavWireMasterData();
