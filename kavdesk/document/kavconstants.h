#pragma once
// Texts that several parts of kavdesk share: settings keys, the section tokens of the settings
// exchange file, formats, resource paths and column names.
#include <QColor>
#include <QString>

#include "kavresources.h"
#include "ovxstorednumber.h"

namespace KavKeys {
extern const QString NumberOfBackups;        // "file/NumberOfBackups"
extern const QString FileSize;               // "file/FileSize"
extern const QString ImageSize;              // "foto/imagesize"
extern const QString ReopenFilename;         // "file/reopenFilename"
extern const QString AudioExportPath;        // "fileDialogPaths/audioExportPath"
extern const QString ImageExportPath;        // "fileDialogPaths/imageExportPath"
extern const QString EntryUid;               // "entry/UID"
extern const QString ImageManagerColumns;
extern const QString ImageManagerRows;
extern const QString ImageManagerColumnsDefects;
extern const QString ImageManagerRowsDefects;
extern const QString SketchWidth;
extern const QString SketchHeight;
extern const QString TimeRecordingColumns;
extern const QString TimeRecordingRows;
extern const QString TimeRecordingWidth;
extern const QString TimeRecordingHeight;
extern const QString Company1ColumnWidths;
extern const QString Company2ColumnWidths;
extern const QString MailServer;
extern const QString MailPort;
extern const QString MailConnectionType;
extern const QString MailUserName;
extern const QString MailPassword;
extern const QString MailSavePassword;
extern const QString MailSenderName;
extern const QString MailAddress;
extern const QString MailAttachDocuments;
extern const QString MailListDocumentNames;
extern const QString MailSendViaSmtpClient;
extern const QString PhotoAlbumHost;
extern const QString PhotoAlbumUserId;
extern const QString PhotoAlbumFilename;
extern const QString PhotoAlbumLayout;
extern const QString PhotoAlbumLayoutIndex;
extern const QString PhotoAlbumLip;
extern const QString PhotoAlbumRemember;
extern const QString PhotoAlbumServerSelection;
extern const QString PhotoAlbumTarveloServerUserFolder;
extern const QString CompanyOutputFormats;   // group
extern const QString Format1Field1;
extern const QString Format1Field2;
extern const QString Format1Field3;
extern const QString Format1Field2InBrackets;
extern const QString Format1Field3InBrackets;
extern const QString Format2Field1;
extern const QString Format2Field2;
extern const QString Format2Field3;
extern const QString Format2Field4;
extern const QString Format2Field3InBrackets;
extern const QString Format2Field4InBrackets;
} // namespace KavKeys

// Section tokens of the settings exchange file.
namespace KavTokens {
extern const QString Language;
extern const QString NumberOfBackups;
extern const QString FileSize4Warning;
extern const QString ImageSize;
extern const QString SketchSize;
extern const QString TipSetting;
extern const QString PrintSettings;
extern const QString PrintoutTableSettings;
extern const QString PhotoalbumUploadSettings;
extern const QString SelectedCompanies;
extern const QString Company1Columnwidths;
extern const QString Company2Columnwidths;
extern const QString CompanyFormatSettings;
extern const QString ExportCompanylistSettings;
extern const QString UserTexts;
extern const QString UserTextsEnd;
extern const QString CompleterTexts;
extern const QString CompleterTextsEnd;
extern const QString GroupEnd;
extern const QString StringEnd;
} // namespace KavTokens

namespace KavConst {
extern const QString PrintTimeFormat;        // "hh:mm", daily report printout
extern const QString ListTimeFormat;         // "hh:mm", list printouts
extern const QString TableTimeFormat;        // "hh:mm", table printout
extern const QString LineHeightSample;       // "Xy"
extern const QString SplashResource;         // ":/KAVMainWindow/Resources/splash.jpg"
extern const QString SecretService;          // "Ostrand", the program's passwords in the system keyring
extern const QString PixelUnit;              // " Pixel"
extern const QString PosColumn;              // "pos", company list printout
extern const QString TableViewPosColumn;     // "pos", project data and table view
extern const QString EmptyField;             // "empty", no column in the company field map
extern const QColor CompanyListBackground;   // light grey 235, 235, 235
constexpr int DefaultImageSize = 1000;       // "foto/imagesize" default
constexpr int DefaultSketchWidth = 800;      // "sketch/width" default
constexpr int DefaultSketchHeight = 600;     // "sketch/height" default
// Edges of a new sketch: big enough to draw on, small enough to keep the picture's memory
// (four bytes a pixel, painted twice on OK) sane.
constexpr int MinSketchEdge = 100;
constexpr int MaxSketchEdge = 5000;
// The ranges the settings dialogs offer; a stored value outside is not used (ovxstorednumber.h).
constexpr ovx::NumberRange BackupsRange{0, 25};          // "file/NumberOfBackups"
constexpr ovx::NumberRange FileSizeRange{0, 2000};       // "file/FileSize", megabytes
constexpr ovx::NumberRange ImageSizeRange{300, 5000};    // "foto/imagesize", pixels
constexpr ovx::NumberRange SketchEdgeRange{MinSketchEdge, MaxSketchEdge}; // "sketch/width", "sketch/height"
constexpr ovx::NumberRange MarginRange{0, 70};           // "Printout/... Margin", millimetres
constexpr ovx::NumberRange LastShownTipRange{-1, 9999};  // "tips/lastShownTip", -1 before the first
constexpr ovx::NumberRange PhotoAlbumLayoutRange{0, 3};  // "PhotoAlbumUploadDialog/Layout-Index"
constexpr int DefaultFileSize = 100;                     // "file/FileSize" default
} // namespace KavConst
