#pragma once
// Hands the report editor's widgets to the shell: the report form as the main window's central
// report editor, the report list and the calendar for its docks, the cell editors of the grids
// and the time recording; registers KAVReportEditorProvider. Called once by main before the main window is built.
#include "kavreporteditorservice.h"

// The report editor's side of the shell's report-editor service.
class KAVReportEditorProvider : public KAVReportEditorService
{
public:
    KAVEntryListView *createEntryList(QWidget *parent) override;
    KAVEntryDateView *createEntryDate(QWidget *parent) override;
    KAVReportEditorPort *placeReportEditor(KAVMainWindow *window) override;
    bool runTimeRecording(QWidget *parent, KAVDocument *document, int workforceId, int entryId, bool readOnly,
                          KAVTimeRecordingResult *result) override;
    void startVelmora(QWidget *parent, KAVDocument *document) override;
};

void kavWireReportEditor();
