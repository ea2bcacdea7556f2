#pragma once
// Hands the master-data dialogs to the shell: the project data dialog that the main window keeps,
// the logo dialog, the address imports and the text export of the company lists. Called once
// by main before the main window is built.
void kavWireMasterData();
