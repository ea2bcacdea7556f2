#pragma once
// The main window's five photo managers, one per photo category, following the report editor's
// current report and the document; the report form's photo buttons run them. Also the window's
// photo export command.
#include "kavphotomanagers.h"

#include <QList>

class KAVImageManagerWidget;
class KAVMainWindow;

class KAVMainWindowPhotos : public KAVPhotoManagers
{
public:
    explicit KAVMainWindowPhotos(KAVMainWindow *window);
    ~KAVMainWindowPhotos() override;

    int shownEntryId() const override;
    void exportImages() override;

    KAVImageManagerWidget *manager(int category) const { return m_managers.value(category - 1); }
    // The report form's request: row -1 shows the drag hint, another row is selected; then the
    // manager of the category runs modally.
    void displayPhotos(int category, int row);

private:
    KAVMainWindow *m_window;
    QList<KAVImageManagerWidget *> m_managers;
};
