#pragma once
// The user-input-modified flag (unsaved user changes), set by the editing widgets and read by
// the document's save. The window values are in ovxwindowstate.h.

bool userInputModified();
void setUserInputModified(bool modified);
