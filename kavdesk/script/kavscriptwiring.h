#pragma once
// Connects the layout scripts to the shell: the preview of a search hit and the photo album.
// Called once by main before the main window is built.
void kavWireScripts();
