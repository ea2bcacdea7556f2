#pragma once
// The dialogs a row of a report's grid opens, shared by the report form and the enlarged grid:
// the time recording of a workforce row and the photo manager of the report's defect photos.
// A finished report is changed through neither.
class KAVDocument;
class QWidget;

// Whether the report with that id is finished (column locked of its row).
bool kavIsReportLocked(KAVDocument *document, int entryId);

// Runs the time recording of the workforce row (read-only for a finished report). When it was
// confirmed for a report that is not finished, writes person count, man hours (empty unless
// every row gave valid hours) and person types into the row, without submitting, and returns
// true. Without the time-recording dialog nothing happens.
bool kavRunTimeRecording(QWidget *parent, KAVDocument *document, int workforceId, int entryId);

// Runs the photo manager of the report's defect photos under "Bilder Mängel"; nothing for a
// finished report or without the photo management.
void kavRunDefectPhotos(QWidget *parent, KAVDocument *document, int entryId);
