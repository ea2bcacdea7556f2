/*
 * Hands the document classes the functions they call back into the shell, and enters the shell's
 * document and spelling services in the shared service table. Spelling runs in two steps: setUp()
 * keeps its outcome, which reportProblems() shows later.
 */
#include "kavwiring.h"

#include "completerlists.h"
#include "kavdatawidgetmapper.h"
#include "kavdocumentadapter.h"
#include "kavdocument.h"
#include "kavdocumentbackups.h"
#include "kavmainwindow.h"
#include "kavrichtextedit.h"
#include "kavsettingsexchange.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavservices.h"
#include "kavspellchecker.h"
#include "kavspellcheckerstartup.h"

namespace {
// Carries the outcome from setUp() to reportProblems(), so call them in that order.
SpellCheckerStartup spellStartup;
} // namespace

KAVDocumentLifecycle *KAVDesktopDocuments::createLifecycle(KAVDocument *document)
{
    // The adapter's window is the document's parent; the cast gives null for a parent of another
    // class.
    return new KAVDocumentAdapter(document, qobject_cast<KAVMainWindow *>(document->parent()));
}

void KAVDesktopSpelling::setUp()
{
    spellStartup = setupSpellChecker(SpellCheckerProfile::kavdesk(), m_programDir);
}

void KAVDesktopSpelling::reportProblems()
{
    reportSpellCheckerStartup(spellStartup);
}

bool KAVDesktopSpelling::isActive() const
{
    return spellChecker && spellChecker->isActive();
}

void kavWireSubsystems(const QString &programDir)
{
    KAVDocument::setCompleterListWriter(writeDefaultCompleterList);
    KAVDocumentBackups::setSettingsFileWriter(writeSettingsExchangeFile);
    KAVDataWidgetMapper::setRichTextEditorLookup([](QWidget *widget) -> QTextEdit * {
        auto *rich = qobject_cast<KAVRichTextEdit *>(widget);
        return rich ? rich->editor() : nullptr;
    });

    // Static, because the service table keeps plain pointers to them after this function returns.
    static KAVDesktopDocuments documents;
    static KAVDesktopSpelling spelling(programDir);
    KAVServices &services = kavServices();
    services.documents = &documents;
    services.spelling = &spelling;
}
