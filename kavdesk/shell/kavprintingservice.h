#pragma once
// The daily report printout as the shell uses it: the font and margin dialogs of the print
// configuration, the print-preview dock, the output of reports and the editor of the printout
// texts. Implemented by the printout (kavprintoutwiring.h).
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class KAVDocument;

// Where the report printout goes: a temporary PDF in the PDF viewer, a PDF file chosen in a
// save dialog, the print preview.
enum class KAVReportOutput { Viewer, PdfFile, Preview };

// The folder the project logo's file dialog starts in and remembers.
class KAVLogoFolder
{
public:
    virtual ~KAVLogoFolder();
    virtual QString folder() const = 0;
    virtual void setFolder(const QString &folder) = 0;
};

// The content of the print-preview dock.
class KAVPrintPreviewView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Shows the picture files as pages, in this order.
    virtual void setPages(const QStringList &files) = 0;
};

class KAVPrintingService
{
public:
    virtual ~KAVPrintingService();
    // The font and the margin dialog of the print configuration, run modally.
    virtual void runFontsDialog(QWidget *parent) = 0;
    virtual void runMarginsDialog(QWidget *parent) = 0;
    // The content of the print-preview dock, built with the dock as parent.
    virtual KAVPrintPreviewView *createPreview(QWidget *parent) = 0;
    // The reports of the document (entry ids, printed in this order) to the output; the save
    // dialog of a PDF file proposes the file name in the folder.
    virtual void printReports(QWidget *parent, KAVDocument *document, const QList<int> &entryIds,
                              KAVReportOutput output, const QString &fileName, const QString &folder) = 0;
    // The editor of the printout texts, run modally.
    virtual void runPrintTexts(QWidget *parent) = 0;
    // The print configuration's logo folder.
    virtual KAVLogoFolder &logoFolder() = 0;
};
