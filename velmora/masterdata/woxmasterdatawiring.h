#pragma once
// Hands the master-data and settings dialogs to the main window's commands (status table,
// picture sizes, project data, company list and format, logos, company imports). Called once
// by main before the main window is built.
void woxWireMasterData();
