#pragma once
// The main window's door to the photo management: its five photo managers, which follow the
// report editor, and the photo export command. Made by the photo service; the
// window owns it and deletes it before its document.
class KAVPhotoManagers
{
public:
    virtual ~KAVPhotoManagers();
    // The report whose photos the managers show; 0 for none.
    virtual int shownEntryId() const = 0;
    // "Bilder exportieren".
    virtual void exportImages() = 0;
};
