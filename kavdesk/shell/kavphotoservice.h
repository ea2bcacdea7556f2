#pragma once
// The photo management as the shell and the report form use it: the window's photo managers,
// the photo manager of a category, the sketch editor and the sketch size. Implemented by the
// photo management (kavphotoswiring.h).
#include <QPixmap>
#include <QString>

class KAVDocument;
class KAVMainWindow;
class KAVPhotoManagers;
class QWidget;

// The photo categories of a report; the numbers are those stored in the diary's photo rows.
enum class KAVPhotoCategory { Progress = 1, Defects = 2, Obstructions = 3, Measures = 4, Materials = 5 };

class KAVPhotoService
{
public:
    virtual ~KAVPhotoService();
    // The window's photo managers and photo export, owned by the window.
    virtual KAVPhotoManagers *createPhotoManagers(KAVMainWindow *window) = 0;
    // The photo manager of a photo category for a report, run modally under a title.
    virtual void runPhotoManager(QWidget *parent, KAVDocument *document, KAVPhotoCategory category, int entryId,
                                 const QString &title) = 0;
    // The sketch editor on a new white picture for a photo group (1 to 3) of a report, run
    // modally; on OK it stores the drawing as a new picture with a photo row of the group. The
    // new picture's id, -1 when cancelled or nothing was stored.
    virtual int runSketchEditor(QWidget *parent, KAVDocument *document, int entryId, const QPixmap &pixmap,
                                int group) = 0;
    // The size of new sketches, run modally (menu "Einstellungen").
    virtual void runSketchSizeDialog(QWidget *parent) = 0;
};
