/*
 * Gives the shared settings keys, exchange file tokens and display constants their values, so that
 * the program's parts link to one definition. The header has to be included here: a const at
 * namespace scope is otherwise private to its source file, and the extern declarations would find
 * nothing to link to. The objects are set up in the order written, but in no fixed order against
 * other source files, so a static object elsewhere must not read them in its own initialiser.
 */
#include "kavconstants.h"

namespace KavKeys {
// The part before the slash is the settings group. A value is found by the exact text, so a
// changed key no longer reaches what was saved under the old one.
const QString NumberOfBackups = QStringLiteral("file/NumberOfBackups");
const QString FileSize = QStringLiteral("file/FileSize");
const QString ImageSize = QStringLiteral("foto/imagesize");
const QString ReopenFilename = QStringLiteral("file/reopenFilename");
const QString AudioExportPath = QStringLiteral("fileDialogPaths/audioExportPath");
const QString ImageExportPath = QStringLiteral("fileDialogPaths/imageExportPath");
const QString EntryUid = QStringLiteral("entry/UID");
// The spelling "colums" is part of the stored key, here and in the defects and time recording keys
// below.
const QString ImageManagerColumns = QStringLiteral("image_manager/colums");
const QString ImageManagerRows = QStringLiteral("image_manager/rows");
const QString ImageManagerColumnsDefects = QStringLiteral("image_manager/columsDfcy");
const QString ImageManagerRowsDefects = QStringLiteral("image_manager/rowsDfcy");
const QString SketchWidth = QStringLiteral("sketch/width");
const QString SketchHeight = QStringLiteral("sketch/height");
const QString TimeRecordingColumns = QStringLiteral("TimeRecordingWidget/colums");
const QString TimeRecordingRows = QStringLiteral("TimeRecordingWidget/rows");
const QString TimeRecordingWidth = QStringLiteral("TimeRecordingWidget/width");
const QString TimeRecordingHeight = QStringLiteral("TimeRecordingWidget/height");
const QString Company1ColumnWidths = QStringLiteral("Geometries/ProjectData/Company1ColumnWidths");
const QString Company2ColumnWidths = QStringLiteral("Geometries/ProjectData/Company2ColumnWidths");
const QString MailServer = QStringLiteral("MailServer/Server");
const QString MailPort = QStringLiteral("MailServer/Port");
const QString MailConnectionType = QStringLiteral("MailServer/ConnectionType");
const QString MailUserName = QStringLiteral("MailServer/UserName");
const QString MailPassword = QStringLiteral("MailServer/Password");
const QString MailSavePassword = QStringLiteral("MailServer/SavePassword");
const QString MailSenderName = QStringLiteral("MailServer/SenderName");
const QString MailAddress = QStringLiteral("MailServer/MailAddress");
const QString MailAttachDocuments = QStringLiteral("MailDialog/AttachDocuments");
const QString MailListDocumentNames = QStringLiteral("MailDialog/ListDocumentNames");
const QString MailSendViaSmtpClient = QStringLiteral("MailDialog/SendMailViaSmtpClient");
const QString PhotoAlbumHost = QStringLiteral("PhotoAlbumUploadDialog/Host");
const QString PhotoAlbumUserId = QStringLiteral("PhotoAlbumUploadDialog/User-ID");
const QString PhotoAlbumFilename = QStringLiteral("PhotoAlbumUploadDialog/Filename");
const QString PhotoAlbumLayout = QStringLiteral("PhotoAlbumUploadDialog/Layout");
// A separate entry from Layout; the range 0 to 3 in the header belongs to this one.
const QString PhotoAlbumLayoutIndex = QStringLiteral("PhotoAlbumUploadDialog/Layout-Index");
const QString PhotoAlbumLip = QStringLiteral("PhotoAlbumUploadDialog/LIP");
const QString PhotoAlbumRemember = QStringLiteral("PhotoAlbumUploadDialog/remember");
const QString PhotoAlbumServerSelection = QStringLiteral("PhotoAlbumUploadDialog/serverSelection");
const QString PhotoAlbumTarveloServerUserFolder = QStringLiteral("PhotoAlbumUploadDialog/tarveloServerUserFolder");
const QString CompanyOutputFormats = QStringLiteral("CompanyOutputFormats");
// The names from here on hold no group and are not full keys by themselves; they belong inside
// CompanyOutputFormats.
const QString Format1Field1 = QStringLiteral("format1Field1");
const QString Format1Field2 = QStringLiteral("format1Field2");
const QString Format1Field3 = QStringLiteral("format1Field3");
// Format 1 has bracket flags for positions 2 and 3, format 2 for positions 3 and 4; the positions
// before those have no flag to store.
const QString Format1Field2InBrackets = QStringLiteral("format1Field2InBrackets");
const QString Format1Field3InBrackets = QStringLiteral("format1Field3InBrackets");
const QString Format2Field1 = QStringLiteral("format2Field1");
const QString Format2Field2 = QStringLiteral("format2Field2");
const QString Format2Field3 = QStringLiteral("format2Field3");
const QString Format2Field4 = QStringLiteral("format2Field4");
const QString Format2Field3InBrackets = QStringLiteral("format2Field3InBrackets");
const QString Format2Field4InBrackets = QStringLiteral("format2Field4InBrackets");
} // namespace KavKeys

namespace KavTokens {
const QString Language = QStringLiteral("$KAV$Language");
// KavKeys has a constant of the same name with another text, as it does for ImageSize, so the
// namespace must be written out where both are in use.
const QString NumberOfBackups = QStringLiteral("$KAV$NumberOfBackups");
const QString FileSize4Warning = QStringLiteral("$KAV$FileSize4Warning");
const QString ImageSize = QStringLiteral("$KAV$ImageSize");
const QString SketchSize = QStringLiteral("$KAV$SketchSize");
const QString TipSetting = QStringLiteral("$KAV$TipSetting");
const QString PrintSettings = QStringLiteral("$KAV$PrintSettings");
// From here to ExportCompanylistSettings the text has TOK_ after the second dollar sign, so a
// token cannot be derived from its constant's name.
const QString PrintoutTableSettings = QStringLiteral("$KAV$TOK_PrintoutTableSettings");
const QString PhotoalbumUploadSettings = QStringLiteral("$KAV$TOK_PhotoalbumUploadSettings");
const QString SelectedCompanies = QStringLiteral("$KAV$TOK_SelectedCompanies");
const QString Company1Columnwidths = QStringLiteral("$KAV$TOK_Company1Columnwidths");
const QString Company2Columnwidths = QStringLiteral("$KAV$TOK_Company2Columnwidths");
const QString CompanyFormatSettings = QStringLiteral("$KAV$TOK_CompanyFormatSettings");
const QString ExportCompanylistSettings = QStringLiteral("$KAV$TOK_ExportCompanylistSettings");
// This text is also the beginning of UserTextsEnd, so a test for the prefix alone would take the
// end token for a start; the same holds for CompleterTexts.
const QString UserTexts = QStringLiteral("$KAV$UserTexts");
const QString UserTextsEnd = QStringLiteral("$KAV$UserTextsEnd");
const QString CompleterTexts = QStringLiteral("$KAV$CompleterTexts");
const QString CompleterTextsEnd = QStringLiteral("$KAV$CompleterTextsEnd");
const QString GroupEnd = QStringLiteral("$KAV$GroupEnd");
const QString StringEnd = QStringLiteral("$KAV$StringEnd");
} // namespace KavTokens

namespace KavConst {
// Without an AM/PM part Qt writes hh as 00 to 23, so five past nine in the evening becomes
// "21:05". The three formats are equal but separate, so one output can change alone.
const QString PrintTimeFormat = QStringLiteral("hh:mm");
const QString ListTimeFormat = QStringLiteral("hh:mm");
const QString TableTimeFormat = QStringLiteral("hh:mm");
// X reaches capital height and y goes below the baseline, so the sample covers both extents.
const QString LineHeightSample = QStringLiteral("Xy");
// The leading ":/" makes Qt read the picture from the compiled-in resources, not from disk.
const QString SplashResource = QStringLiteral(":/KAVMainWindow/Resources/splash.jpg");
// Passwords are filed in the keyring under this name; with another value the saved ones would not
// be found.
const QString SecretService = QStringLiteral("Ostrand");
// Names the same column as PosField in kavcompanysort.cpp; a renamed column needs all of these
// changed together.
const QString PosColumn = QStringLiteral("pos");
const QString TableViewPosColumn = QStringLiteral("pos");
// Matches no column name of table company, so it cannot be mistaken for a real field.
const QString EmptyField = QStringLiteral("empty");
const QColor CompanyListBackground = QColor(235, 235, 235);
} // namespace KavConst
