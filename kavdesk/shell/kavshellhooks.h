#pragma once
// Where the shell meets subsystems that are wired in from outside: the document store's
// lifecycle, the cloud synchronisation and the spell checker. main fills the hooks before it
// builds the main window; an empty hook means the subsystem is not there, and the commands
// that need it stay disabled.
#include <functional>

class KAVCloudSync;
class KAVDocument;
class KAVDocumentLifecycle;

struct KAVShellHooks {
    // An adapter over the window's document (owned by the window).
    std::function<KAVDocumentLifecycle *(KAVDocument *document)> documentLifecycle;
    // The synchronisation (owned by the window); without it nothing is synchronised.
    std::function<KAVCloudSync *()> cloudSync;
    // Before the update check: the word-list folder, the spell checker and its dialog position.
    std::function<void()> setUpSpellChecker;
    // After the main window is shown: the warning about a missing or failed dictionary.
    std::function<void()> reportSpellCheckerProblems;
    // A spell checker exists and is switched on.
    std::function<bool()> spellCheckerActive;
};

KAVShellHooks &kavShellHooks();
