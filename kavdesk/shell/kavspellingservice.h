#pragma once
// The spell checker as the program's start and the main window use it. Implemented by the shell
// over the spelling library (kavwiring.cpp).
class KAVSpellingService
{
public:
    virtual ~KAVSpellingService();
    // Before the update check: the word-list folder, the spell checker and its dialog position.
    virtual void setUp() = 0;
    // After the main window is shown: the warning about a missing or failed dictionary.
    virtual void reportProblems() = 0;
    // A spell checker exists and is switched on.
    virtual bool isActive() const = 0;
};
