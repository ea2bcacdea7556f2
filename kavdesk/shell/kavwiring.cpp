#include "kavwiring.h"

#include "completerlists.h"
#include "kavdatawidgetmapper.h"
#include "kavdocumentadapter.h"
#include "kavdocument.h"
#include "kavmainwindow.h"
#include "kavrichtextedit.h"
#include "kavsettingsexchange.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavshellhooks.h"
#include "kavspellchecker.h"
#include "kavspellcheckerstartup.h"

void kavWireSubsystems(const QString &programDir)
{
    KAVDocument::setCompleterListWriter(writeDefaultCompleterList);
    KAVDocument::setSettingsFileWriter(writeSettingsExchangeFile);
    KAVDataWidgetMapper::setRichTextEditorLookup([](QWidget *widget) -> QTextEdit * {
        auto *rich = qobject_cast<KAVRichTextEdit *>(widget);
        return rich ? rich->editor() : nullptr;
    });

    KAVShellHooks &hooks = kavShellHooks();
    hooks.documentLifecycle = [](KAVDocument *document) -> KAVDocumentLifecycle * {
        return new KAVDocumentAdapter(document, qobject_cast<KAVMainWindow *>(document->parent()));
    };
    static SpellCheckerStartup spellStartup;
    hooks.setUpSpellChecker = [programDir] {
        spellStartup = setupSpellChecker(SpellCheckerProfile::kavdesk(), programDir);
    };
    hooks.reportSpellCheckerProblems = [] { reportSpellCheckerStartup(spellStartup); };
    hooks.spellCheckerActive = [] { return spellChecker && spellChecker->isActive(); };
}
