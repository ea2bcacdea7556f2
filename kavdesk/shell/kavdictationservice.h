#pragma once
// The dictation dialogs as the report form and the window use them: the recorder and the player
// of a report's dictation and the dictation manager. Implemented by the dictation
// (kavdictationwiring.h).
#include <QString>

class KAVDocument;
class KAVMainWindow;
class QModelIndex;
class QWidget;

class KAVDictationService
{
public:
    virtual ~KAVDictationService();
    // The recorder of a dictation for the progress text of the report in that row of the model
    // of all reports; true when a dictation was attached.
    virtual bool recordDictation(QWidget *parent, KAVDocument *document, int row) = 0;
    // The player of the report's dictation (the cells of progress_audio_id and progress of its
    // row, under the caption), run modally; false when the player could not start.
    virtual bool playDictation(QWidget *parent, KAVDocument *document, const QModelIndex &audioIndex,
                               const QModelIndex &progressIndex, const QString &caption) = 0;
    // The dictation manager "Diktate verwalten" over the open diary, starting from the report in
    // that row of the model of all reports (-1: none), run modally.
    virtual void runDictationManager(KAVMainWindow *window, KAVDocument *document, int currentRow) = 0;
};
