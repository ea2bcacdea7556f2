#pragma once
// What the document asks of the main window: a small interface that the window implements and
// sets on the document (KAVDocument::setShell); tests set their own. While none is set, the
// document makes no such calls (a question then counts as answered no).
#include <QString>

class KAVDocumentShell
{
public:
    virtual ~KAVDocumentShell();
    // The report whose defect photos the main window's defect-photo manager shows; 0 for none.
    virtual int defectPhotoEntryId() const;
    // True when the absolute form of the path is on the list of diaries under automatic
    // synchronisation; false by default.
    virtual bool isSyncFile(const QString &path) const;
    // Takes the path off the list of recent files; nothing by default.
    virtual void removeRecentFile(const QString &path);
    // Whether the main window's database clean-up ("Datenbank bereinigen") is there; saving
    // offers it only then. False by default.
    virtual bool canCompactDatabase() const;
    // The main window's database clean-up, followed by a save when asked; nothing by default.
    virtual void compactDatabase(bool saveAfterwards);
};
