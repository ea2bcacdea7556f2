#pragma once
// Hands the master-data and settings dialogs to the main window's commands (status table,
// picture sizes, project data, company list and format, logos, marker-text format, company
// imports) and reads the stored company output format, so that company texts use it from the
// start. Called once by main before the main window is built.
void woxWireMasterData();
