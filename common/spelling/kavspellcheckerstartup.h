#pragma once
// Start-up of spell checking, shared by kavdesk and Velmora: picks the dictionary pair by the
// language setting, creates the process-wide engine, resets the spell-check dialog's position,
// and later reports a missing or failed set-up once.
#include <QString>

// The settings keys and file names that differ between the two programs.
struct SpellCheckerProfile {
    QString languageKey;
    QString activeKey;
    QString dialogXKey;
    QString dialogYKey;
    QString userWordListPrefix;
    bool forVelmora = false;

    static SpellCheckerProfile kavdesk();
    static SpellCheckerProfile velmora();

    // "DE", "EN", "ES" or "USA" for a language code; codes outside the program's table give "EN".
    QString dictionaryLanguage(int languageCode) const;
};

// What the start-up found; reportSpellCheckerStartup tells the user about it.
struct SpellCheckerStartup {
    enum Outcome { Ready, DicMissing, AffMissing, AllocationFailed, InitFailed };
    Outcome outcome = Ready;
    QString dictionaryBase;      // absolute, without extension
    QString userWordListPath;    // empty when the data folder is unknown
    QString missingFile;         // the missing dictionary file for DicMissing / AffMissing

    // The warning for the outcome; empty for Ready.
    QString warningText() const;
};

// Creates the word-list folder "Dictionaries" in the writable data location, then the engine
// (stored in spellChecker) when both dictionary files exist, sets its active flag from the
// settings and writes the dialog position 200/0. programDir defaults to the executable's folder.
SpellCheckerStartup setupSpellChecker(const SpellCheckerProfile &profile, const QString &programDir = QString());

// Shows at most one warning for a start-up that did not end Ready; call it once the main window
// is shown.
void reportSpellCheckerStartup(const SpellCheckerStartup &startup);
