#pragma once
// Where the shell meets subsystems that are wired in from outside: the document store's
// lifecycle, the cloud synchronisation, the spell checker, the report editor with its report
// list and calendar, and the dialogs the report form and its grids open. main fills the hooks before it
// builds the main window; an empty hook means the subsystem is not there, and the commands
// that need it stay disabled.
#include <QList>
#include <QModelIndex>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class KAVCloudSync;
class KAVDocument;
class KAVDocumentLifecycle;
class KAVMainWindow;
class KAVPhotoManagers;
class KAVReportEditorPort;
class QDialog;
class QWidget;

// The photo categories of a report; the numbers are those stored in the diary's photo rows.
enum class KAVPhotoCategory { Progress = 1, Defects = 2, Obstructions = 3, Measures = 4, Materials = 5 };

// The list printouts; the numbers are the list dialog's kinds, whose choices the settings keep.
enum class KAVListKind {
    Defects = 0,
    Obstructions = 1,
    Delays = 2,
    Directives = 3,
    AuxiliaryServices = 4,
    Materials = 5,
    Measures = 6,
    Deliveries = 7,
    TimeRecording = 8,
    Equipment = 9
};

// Where the report printout goes: a temporary PDF in the PDF viewer, a PDF file chosen in a
// save dialog, the print preview.
enum class KAVReportOutput { Viewer, PdfFile, Preview };

// The Pocket PC exchange scripts: the import of reports, the export of one report.
enum class KAVPocketPcOperation { ImportReports, ExportReport };

// What the time-recording dialog of a workforce row gives back when it was confirmed.
struct KAVTimeRecordingResult {
    int personCount = 0;
    // At least one row of the time recording has hours.
    bool hasValidTotal = false;
    double totalHours = 0.0;
    QString personType;
};

struct KAVShellHooks {
    // An adapter over the window's document (owned by the window).
    std::function<KAVDocumentLifecycle *(KAVDocument *document)> documentLifecycle;
    // The synchronisation (owned by the window); without it nothing is synchronised.
    std::function<KAVCloudSync *()> cloudSync;
    // Before the update check: the word-list folder, the spell checker and its dialog position.
    std::function<void()> setUpSpellChecker;
    // After the main window is shown: the warning about a missing or failed dictionary.
    std::function<void()> reportSpellCheckerProblems;
    // A spell checker exists and is switched on.
    std::function<bool()> spellCheckerActive;

    // The contents of the report-list and report-calendar docks, built with the dock as parent.
    // The window connects them by their signals' and slots' names; without them the docks
    // stay empty.
    std::function<QWidget *(QWidget *parent)> createEntryListWidget;
    std::function<QWidget *(QWidget *parent)> createEntryDateWidget;
    // The report editor's commands on the report shown (not owned; lives as long as the
    // window). Without it the report commands of the list and the calendar stay disabled.
    std::function<KAVReportEditorPort *(KAVMainWindow *window)> reportEditor;
    // The time-recording dialog of a workforce row, run modally; true when it was confirmed,
    // with its results. A finished report's rows are shown read-only and its results are not
    // written anywhere.
    std::function<bool(QWidget *parent, KAVDocument *document, int workforceId, int entryId, bool readOnly,
                       KAVTimeRecordingResult *result)>
        runTimeRecording;
    // The photo manager of a photo category for a report, run modally under a title.
    std::function<void(QWidget *parent, KAVDocument *document, KAVPhotoCategory category, int entryId,
                       const QString &title)>
        runPhotoManager;

    // The dialogs of the subsystems the report form calls; without one its buttons stay
    // disabled.
    // The list printout dialog of a list kind starting from a report, run modally; the project
    // name begins the proposed file name.
    std::function<void(QWidget *parent, KAVDocument *document, int entryId, KAVListKind listKind,
                       const QString &projectName)>
        runListPrintout;
    // The sketch editor on a new white picture for a photo group (1 to 3) of a report, run
    // modally; on OK it stores the drawing as a new picture with a photo row of the group. The
    // new picture's id, -1 when cancelled or nothing was stored.
    std::function<int(QWidget *parent, KAVDocument *document, int entryId, const QPixmap &pixmap, int group)>
        runSketchEditor;
    // The size of new sketches, run modally (menu "Einstellungen").
    std::function<void(QWidget *parent)> runSketchSizeDialog;
    // The window's photo managers and photo export (owned by the window); without them the
    // photo buttons of the report form and "Bilder exportieren" stay disabled.
    std::function<KAVPhotoManagers *(KAVMainWindow *window)> photoManagers;
    // The photo-album upload ("Fotoalbum hochladen"); without it the photo manager does not
    // invite to it.
    std::function<void(QWidget *parent, KAVDocument *document)> uploadPhotoAlbum;
    // The recorder of a dictation for the progress text of the report in that row of the model
    // of all reports; true when a dictation was attached.
    std::function<bool(QWidget *parent, KAVDocument *document, int row)> recordDictation;
    // The player of the report's dictation (the cells of progress_audio_id and progress of its
    // row, under the caption), run modally; false when the player could not start.
    std::function<bool(QWidget *parent, KAVDocument *document, const QModelIndex &audioIndex,
                       const QModelIndex &progressIndex, const QString &caption)>
        playDictation;
    // The dictation manager "Diktate verwalten" over the open diary, starting from the report in
    // that row of the model of all reports (-1: none), run modally.
    std::function<void(KAVMainWindow *window, KAVDocument *document, int currentRow)> runDictationManager;
    // The defect-tracking program for the diary's linked defect project.
    std::function<void(QWidget *parent, KAVDocument *document)> startVelmora;

    // The master-data dialogs. The project data dialog is built once with the window as parent
    // and follows the window's document; the window selects its page through the invokable
    // showTab(int) (0 project data, 1 company lists, 2 output formats) and runs it with exec.
    std::function<QDialog *(KAVMainWindow *window)> createProjectData;
    // The mail dialog, built once with the window as parent; the window connects the
    // document's documentOpened and documentClosed to its slots of those names, sets the report
    // through the invokable setEntryId(int) and runs it with exec.
    std::function<QDialog *(KAVMainWindow *window)> createMailDialog;
    // The dialog of the two project logos, run modally on the open diary.
    std::function<void(QWidget *parent)> runProjectLogos;
    // The address imports into the company lists (from another diary, from an address file),
    // each asking for its file; true when addresses were imported and written.
    std::function<bool(QWidget *parent, KAVDocument *document)> importCompaniesFromDiary;
    std::function<bool(QWidget *parent, KAVDocument *document)> importAddressFile;
    // The text export of the company lists, run modally without a parent.
    std::function<void(KAVDocument *document)> exportCompanyList;
    // The company lists for the mobile device, written into a file the user chooses; true
    // when written.
    std::function<bool(QWidget *parent, KAVDocument *document)> exportCompanyListToMobile;
    // The editor of the printout texts, run modally.
    std::function<void(QWidget *parent)> runPrintTexts;

    // The daily report printout: the font and the margin dialog of the print configuration,
    // run modally; the contents of the print-preview dock; the output of reports (entry ids,
    // printed in this order); the save dialog of a PDF file proposes the file name in the folder.
    std::function<void(QWidget *parent)> runPrintFontsDialog;
    std::function<void(QWidget *parent)> runPrintMarginsDialog;
    std::function<QWidget *(QWidget *parent)> createPrintPreviewWidget;
    std::function<void(QWidget *parent, const QList<int> &entryIds, KAVReportOutput output, const QString &fileName,
                       const QString &folder)>
        printReports;
    // The company list (persons and firms, as one list or two separated by a page break) to
    // the printer or into a PDF file proposed under the name in the folder.
    std::function<void(QWidget *parent, bool separateLists, bool pdf, const QString &pdfName, const QString &folder)>
        printCompanyList;
    // The empty report form on the printer.
    std::function<void(QWidget *parent)> printEmptyForm;

    // The CSV export of the report categories ("Tabellen exportieren") starting from a report,
    // run modally; the project name begins the proposed file name.
    std::function<void(QWidget *parent, KAVDocument *document, int entryId, const QString &projectName)>
        runDataExport;
    // The report templates: the project data sheet on the printer or in a PDF file after the
    // output choice, the sheet in a preview window, a template of the user's choice on the
    // printer, and the template editor.
    std::function<void(QWidget *window, const QString &projectName, const QString &diaryFolder)>
        printProjectDataSheet;
    std::function<void(QWidget *window)> previewProjectDataSheet;
    std::function<void(QWidget *window)> printOwnReport;
    std::function<void(QWidget *window)> openReportDesigner;
    // The layout scripts: the report as preview pages (picture files, in page order) with the
    // hits of a search text marked, script errors shown over the window; and the photo-album
    // dialog "Fotoalbum öffnen" on the open diary, run modally.
    std::function<QStringList(KAVMainWindow *window, KAVDocument *document, int entryId, const QString &text,
                              bool caseSensitive, bool wholeWord)>
        previewSearchHit;
    std::function<void(QWidget *parent, KAVDocument *document)> runPhotoAlbum;
    // The upload dialog "Fotoalbum hochladen" for the photos of the reports (ids), run modally.
    std::function<void(QWidget *parent, KAVDocument *document, const QList<int> &entryIds)> runPhotoAlbumUpload;
    // The Pocket PC exchange scripts on the open diary (the export of the report entryId),
    // script errors shown over the window.
    std::function<void(KAVMainWindow *window, KAVDocument *document, KAVPocketPcOperation operation, int entryId)>
        runPocketPcScript;
};

KAVShellHooks &kavShellHooks();
