#pragma once
// Hands the dictation dialogs to the shell: the recorder and the player of the report editor's
// dictation button, and the dictation manager of the file menu. Called once by main before the
// main window is built.
#include "kavdictationservice.h"

// The dictation's side of the shell's dictation service.
class KAVDictationProvider : public KAVDictationService
{
public:
    bool recordDictation(QWidget *parent, KAVDocument *document, int row) override;
    bool playDictation(QWidget *parent, KAVDocument *document, const QModelIndex &audioIndex,
                       const QModelIndex &progressIndex, const QString &caption) override;
    void runDictationManager(KAVMainWindow *window, KAVDocument *document, int currentRow) override;
};

// Registers KAVDictationProvider.
void kavWireDictation();
