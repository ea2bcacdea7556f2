#pragma once
// Process-wide values that main sets at start and the rest of the program reads: the display
// scale and the one main window (the parent of dialogs and message boxes).
class KAVMainWindow;

// Horizontal logical DPI divided by 96; 1.0 until main sets it.
float kavDisplayScale();
void kavSetDisplayScale(float scale);

KAVMainWindow *kavMainWindow();
void kavSetMainWindow(KAVMainWindow *window);
