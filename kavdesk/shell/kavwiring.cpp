#include "kavwiring.h"

#include "completerlists.h"
#include "kavdocument.h"
#include "kavshellhooks.h"
#include "kavspellchecker.h"
#include "kavspellcheckerstartup.h"

void kavWireSubsystems(const QString &programDir)
{
    KAVDocument::setCompleterListWriter(writeDefaultCompleterList);

    KAVShellHooks &hooks = kavShellHooks();
    static SpellCheckerStartup spellStartup;
    hooks.setUpSpellChecker = [programDir] {
        spellStartup = setupSpellChecker(SpellCheckerProfile::kavdesk(), programDir);
    };
    hooks.reportSpellCheckerProblems = [] { reportSpellCheckerStartup(spellStartup); };
    hooks.spellCheckerActive = [] { return spellChecker && spellChecker->isActive(); };
}
