#pragma once
// Hands the photo management to the shell and the report editor: the main window's photo
// managers and photo export, the defect photos of a report, the sketch editor of the report
// form, the photo editor of a stored photo and the sketch-size dialog. Called once by main
// before the main window is built.
#include "kavphotoservice.h"

#include <QPixmap>

class KAVDocument;
class QWidget;

// The photo management's side of the shell's photo service.
class KAVPhotoProvider : public KAVPhotoService
{
public:
    KAVPhotoManagers *createPhotoManagers(KAVMainWindow *window) override;
    // The defect photos of a report, opened from its defect grid.
    void runPhotoManager(QWidget *parent, KAVDocument *document, KAVPhotoCategory category, int entryId,
                         const QString &title) override;
    int runSketchEditor(QWidget *parent, KAVDocument *document, int entryId, const QPixmap &pixmap,
                        int group) override;
    void runSketchSizeDialog(QWidget *parent) override;
};

// Registers KAVPhotoProvider.
void kavWirePhotos();

// The photo editor on a stored photo, run modally; true when it stored the drawing.
bool kavEditPhoto(QWidget *parent, KAVDocument *document, int imageId, const QPixmap &picture);
// The sketch editor on a white picture for photo category 1 to 3 of a report, run modally; the
// new picture's id, -1 when cancelled or nothing was drawn.
int kavDrawSketch(QWidget *parent, KAVDocument *document, int entryId, const QPixmap &picture, int category);
