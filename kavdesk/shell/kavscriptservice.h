#pragma once
// The layout scripts as the shell and the photo manager use them: the preview of a search hit,
// the Pocket PC exchange, the photo album and its upload. Implemented by the scripts
// (kavscriptwiring.h).
#include <QList>
#include <QString>
#include <QStringList>

class KAVDocument;
class KAVMainWindow;
class QWidget;

// The Pocket PC exchange scripts: the import of reports, the export of one report.
enum class KAVPocketPcOperation { ImportReports, ExportReport };

class KAVScriptService
{
public:
    virtual ~KAVScriptService();
    // The report as preview pages (picture files, in page order) with the hits of a search text
    // marked; script errors are shown over the window.
    virtual QStringList previewSearchHit(KAVMainWindow *window, KAVDocument *document, int entryId,
                                         const QString &text, bool caseSensitive, bool wholeWord) = 0;
    // The Pocket PC exchange script on the open diary (the export of the report entryId);
    // script errors are shown over the window.
    virtual void runPocketPcScript(KAVMainWindow *window, KAVDocument *document, KAVPocketPcOperation operation,
                                   int entryId) = 0;
    // The photo-album dialog "Fotoalbum öffnen" on the open diary, run modally.
    virtual void runPhotoAlbum(QWidget *parent, KAVDocument *document) = 0;
    // The upload dialog "Fotoalbum hochladen" for the photos of the reports (ids), run modally.
    virtual void runPhotoAlbumUpload(QWidget *parent, KAVDocument *document, const QList<int> &entryIds) = 0;
    // The photo manager's invitation to the maker's free album storage: offered only while the
    // storage is there; the upload runs "Fotoalbum hochladen" of the parent's main window.
    virtual bool offersAlbumUpload() const = 0;
    virtual void uploadPhotoAlbum(QWidget *parent, KAVDocument *document) = 0;
};
