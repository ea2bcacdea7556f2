#pragma once
// Photos written out as image files: the names that tell diary, report, author, category and
// photo, made safe for every file system; the start folder of the export dialogs; and the main
// window's export of the photos of chosen reports and categories.
#include <QString>

class KAVDocument;
class QWidget;

// The category word of a photo type (1 to 5) for file names; empty for other types.
QString kavPhotoCategoryWord(int type);
// The report number cut after its leading digits and at most one more character that is not
// a blank ("012a" stays, "012 b" gives "012"); empty when it does not begin with a digit.
QString kavExportReportNumber(const QString &number);
// The file name of an exported photo without folder and extension, e.g.
// "Schule_Bericht_007-MK_Mängel_0042" for Schule.qk2, report 007 by MK, category 2, photo 42.
QString kavPhotoExportFileName(const QString &diaryPath, const QString &number, const QString &userId, int photoId,
                               int type);
// The path folder/name+extension, or empty when it would not lie inside the folder.
QString kavExportTarget(const QString &folder, const QString &name, const QString &extension);
// ".png", ".jpg", ".tif" or ".bmp" for the format codes 1 to 4; ".png" for any other code.
QString kavImageFormatExtension(int format);
// The start folder of a photo export dialog: the remembered export folder, else the folder
// given, else the remembered current folder, else home (native separators).
QString kavImageExportStartFolder(const QString &folder);

// Writes the stored picture into the file at path for an export; when it is not written (the
// name refused, a write failure), one critical box over window titled "Bilder Export" names the
// file and says why. True when written.
bool kavWriteExportedPicture(QWidget *window, KAVDocument *document, int imageId, const QString &path);

// "Bilder exportieren": the photos of the reports and categories chosen in the export dialog
// into a folder, with a progress dialog that can stop between two photos.
void kavExportImages(QWidget *window, KAVDocument *document);
