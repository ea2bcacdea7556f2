#pragma once
// The process-wide user-input-modified flag: true while the open diary holds changes the user
// has not saved. Editors set it when they change data; the main window reads and clears it when
// it decides whether to ask to save. GUI thread only.

bool userInputModified();
void setUserInputModified(bool modified);
