#pragma once
// Hands the master-data and settings dialogs to the plan and photo lists and to the texts of
// markers and photos, and reads the stored company output format, so that company texts use it
// from the start; returns the service of the main window's commands (status table, picture
// sizes, project data, company list and format, logos, marker-text format, company imports).
// Called once by main before the main window is built.
class WOXMasterDataService;

WOXMasterDataService *woxWireMasterData();
