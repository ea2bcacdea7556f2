#pragma once
// Hands the dictation dialogs to the shell: the recorder and the player of the report editor's
// dictation button, and the dictation manager of the file menu. Called once by main before the
// main window is built.
void kavWireDictation();
