#pragma once
// The report output of the main window: PDF, preview and print of the current report, of a
// report of the report list and of reports chosen in the report chooser, the two dialogs of the
// print configuration, and the photo album of the layout scripts.
#include "kavwindowcommands.h"

#include <QList>
#include <QStringList>

enum class KAVReportOutput;
enum class KAVReportChoice;
enum class KAVReportChooserPurpose;

class KAVOutputCommands : public KAVWindowCommands
{
    Q_OBJECT

public:
    explicit KAVOutputCommands(KAVMainWindow *window);

    // Commands of the daily report printout: enabled while it is wired in.
    static QStringList printoutCommands();
    // The commands whose subsystem is there.
    QStringList commands() const;

    // What the report chooser answered.
    struct ReportSelection {
        enum class Result { Cancelled, Chosen, NoneMatched };
        Result result = Result::Cancelled;
        // Chosen: the reports' ids in the order of their numbers.
        QList<int> entryIds;
        // "PDF speichern" was chosen; pdfFileName is the proposed name.
        bool pdf = false;
        QString pdfFileName;
    };
    // The report chooser for an output, starting at initialChoice (None: the current report).
    ReportSelection selectReportsForOutput(KAVReportChoice initialChoice, const QString &infoText,
                                           KAVReportChooserPurpose purpose);

    // The report shown in the editor (after its edits are submitted) as PDF, in the preview or
    // in the viewer; a warning without one.
    void pdfCurrentReport();
    void previewCurrentReport();
    void printCurrentReport();
    // The reports chosen in the report chooser, printed or as one PDF.
    void printReports();
    void runFontsDialog();
    void runMarginsDialog();
    // The report list's pie commands for the report in a row of the report model.
    void printListReport(int row);
    void pdfListReport(int row);
    // "Fotoalbum öffnen" on the open diary.
    void showPhotoAlbum();
    // "Fotoalbum hochladen": the reports whose photos make the album (the only report without
    // asking, else the chooser), refused when they hold no photo, then the upload dialog.
    void uploadPhotoAlbum();

private:
    // One report of the report model's row to the printout in a mode; the PDF is proposed as
    // "<project> - Bericht <number>.pdf" in the diary's folder.
    void printReportRow(int row, KAVReportOutput output);
    void outputCurrentReport(KAVReportOutput output);
};
