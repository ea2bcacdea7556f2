// The print runner: the print scripts fill a layout manager over a printer, a PDF file or one
// picture per page, then the pages are laid out and put out.
#include "kavscriptenv.h"

#include "dialogrunner.h"
#include "kavdocument.h"
#include "kavtempfiles.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "ovxfiledialogs.h"
#include "kavallentrytablemodel.h"
#include "kavsqltablemodel.h"
#include "opener.h"
#include "ovxoutputfile.h"
#include "ovxerrorboxes.h"
#include "ovxprintsupport.h"
#include "printmanager.h"
#include "printqtbackend.h"
#include "printscriptenv.h"

#include <QDir>
#include <QFileInfo>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QScriptEngine>

#include <memory>

namespace {

// The fourth file of a print run by kind; none for another kind.
QString kindScript(int kind)
{
    // For an unknown kind runPrintScript() skips the fourth file but still lays out and puts out
    // whatever pages there are.
    switch (kind) {
    case 0:
    case 1: return QStringLiteral("print-entries.js");
    case 2: return QStringLiteral("print-emptyform.js");
    case 3: return QStringLiteral("print-companylist.js");
    default: return QString();
    }
}

// The name a chosen PDF is proposed under.
QString proposedPdfName(int kind, KAVDocument *document, const QList<int> &entryIds)
{
    KAVSqlTableModel *project = document ? document->models().modelKav() : nullptr;
    const QString projectName = project ? project->valueById(1, QStringLiteral("name"), Qt::EditRole).toString() : QString();
    KAVAllEntryTableModel *reports = document ? document->models().modelEntryAll() : nullptr;
    if ((kind == 0 || kind == 1) && !entryIds.isEmpty() && reports) {
        // Only the first report names the file: for the ids 12 and 15 it is the number shown for
        // 12. An id without a row falls through to the plain project name below.
        const int row = reports->rowById(entryIds.first());
        if (row >= 0)
            return ovx::projectFileName(KAVScriptEnv::tr("%1 - Bericht %2.pdf"), projectName,
                                        {document->numbers().entryNumberShown(row)});
    }
    if (kind == 2)
        return ovx::projectFileName(KAVScriptEnv::tr("%1 - Formular.pdf"), projectName);
    // Without a project name the diary's file gives the name.
    const QString diary = document ? QFileInfo(document->filepath()).completeBaseName() : QString();
    // completeBaseName drops only the last suffix, so "tower.v2.kav" gives "tower.v2".
    return ovx::projectFileName(KAVScriptEnv::tr("%1.pdf"), projectName, {}, diary);
}

// Saves a finished page picture as a temporary file of the document and lists it.
void savePicture(QPicture &picture, KAVDocument *document, QStringList *pictureFiles)
{
    // Without a temporary file the page is left out, and the list then holds fewer entries than
    // there are pages.
    const QString path = document->tempFiles().createKept(QStringLiteral("pic"));
    if (path.isEmpty())
        return;
    picture.save(path);
    if (pictureFiles)
        pictureFiles->append(path);
}
} // namespace

bool KAVScriptEnv::runPrintScript(PrintOutput output, int kind, KAVDocument *document, QList<int> entryIds, QString pdfPath,
                                  QStringList *pictureFiles, QString highlightText, bool caseSensitive,
                                  bool wholeWord)
{
    // savePicture() uses the document without testing it; the other outputs also work with a null
    // document.
    if (output == PrintOutput::Pictures && !document)
        return false;
    // Exactly one of the two is set, and the code below tells picture output from printer output
    // by testing them. They are declared out here because the adapter in the inner block paints on
    // them.
    std::unique_ptr<QPicture> picture;
    std::unique_ptr<QPrinter> printer;
    if (output == PrintOutput::Pictures) {
        picture = std::make_unique<QPicture>();
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Full page puts the origin at the corner of the paper instead of the printable area. This
        // and the page format are set before the print dialog, where the user can still change
        // them.
        printer->setFullPage(true);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Portrait);
    }
    if (output == PrintOutput::ChosenPdfFile)
        pdfPath = ovx::chooseSaveFile(nullptr, tr("PDF erzeugen"), proposedPdfName(kind, document, entryIds),
                                      tr("PDF (*.pdf)"), ovx::FolderPurpose::None);
    // A PDF is written beside its name and takes it when complete.
    std::unique_ptr<ovx::OutputFile> pdf;
    if (output == PrintOutput::PdfFile || output == PrintOutput::ChosenPdfFile) {
        // Covers an empty path from the caller as well as a file dialog that gave none.
        if (pdfPath.isEmpty())
            return false;
        pdf = std::make_unique<ovx::OutputFile>(pdfPath);
        if (!pdf->open()) {
            ovx::showFileWriteError(nullptr, pdfPath, pdf->errorString());
            return false;
        }
        printer->setOutputFileName(pdf->temporaryPath());
        printer->setOutputFormat(QPrinter::PdfFormat);
    }
    if (output == PrintOutput::Printer) {
        printer->setOutputFormat(QPrinter::NativeFormat);
        QPrintDialog dialog(printer.get());
        if (ovx::execDialog(&dialog) != QDialog::Accepted)
            return false;
        // Printed into a file by the dialog's choice: written beside that name, as any PDF.
        pdfPath = printer->outputFileName();
        // pdfPath keeps the name the dialog gave, for the error messages here and after the
        // commit. Where no output object comes back, the commit at the end is skipped.
        QString refusal;
        pdf = ovx::printToFileOutput(printer.get(), &refusal);
        if (!refusal.isEmpty()) {
            ovx::showFileWriteError(nullptr, pdfPath, refusal);
            return false;
        }
    }

    QStringList problems;
    {
        // At the end of these blocks manager, adapter and engine go in that order, each before
        // what it points to, and all before the last picture is saved and the printer is released.
        QScriptEngine engine;
        // installCommon() is not used here: print scripts get tr, shortDate, document, print and
        // task, but neither "gui" nor "io".
        installTr(&engine);
        if (document)
            document->registerScriptDocument(&engine);
        QPaintDevice *device = picture ? static_cast<QPaintDevice *>(picture.get()) : printer.get();
        print::adapter::PrintQTAdapter adapter(device);
        {
            print::PrintManager manager(&adapter);
            print::scriptenv::installPrintGlobal(&engine, &manager);
            setTaskObject(&engine, entryIds, -1);
            // The test is for null, not for empty: an empty but non-null text is still handed on.
            if (!highlightText.isNull())
                manager.setHighlightText(highlightText);
            manager.caseSensitive = caseSensitive;
            manager.wholeWord = wholeWord;
            // Must come before fontcreate.js is loaded below, as it writes that file. A changed
            // fonts.txt thus takes effect at the next print run.
            writeFontScript();
            runScript(&engine, QStringLiteral("common.js"));
            runScript(&engine, QStringLiteral("fontcreate.js"), generatedScriptsFolder());
            runScript(&engine, QStringLiteral("print-common.js"));
            const QString script = kindScript(kind);
            if (!script.isEmpty())
                runScript(&engine, script);
            // Layout starts only after all scripts have run, and the page count is read after it.
            manager.prepare();
            const int pages = manager.pageCount();
            for (int i = 0; i < pages; ++i) {
                // The device already stands on its first page, so a change is needed only between
                // pages. With three pages, i = 1 saves the picture of page 0 and i = 2 that of
                // page 1; page 2 is saved after the loop's block.
                if (i > 0) {
                    if (picture) {
                        auto next = std::make_unique<QPicture>();
                        // The adapter is moved to the new picture first, so that the old one is no
                        // longer painted on when it is saved and no longer referred to when the
                        // assignment below destroys it.
                        adapter.setDevice(next.get());
                        savePicture(*picture, document, pictureFiles);
                        picture = std::move(next);
                    } else {
                        printer->newPage();
                    }
                }
                manager.renderPage(i);
            }
            // Fetched after rendering, so that problems noted while drawing pages are included.
            // They have no script line, hence the 0 in the signal.
            problems = manager.problems();
            for (const QString &problem : qAsConst(problems))
                emit scriptErrorOccurred(QDir::cleanPath(scriptsFolder() + QLatin1Char('/') + script), 0, problem);
        }
    }
    // Stores the last page. With no pages at all the loop never ran, and the still empty first
    // picture is saved here, which gives the one file the caller can count on.
    if (picture)
        savePicture(*picture, document, pictureFiles);
    // The state has to be read before the reset destroys the printer. The reset in turn must
    // precede commit(), so that the printer has finished with the file before it takes its final
    // name.
    const bool printed = !printer || printer->printerState() != QPrinter::Error;
    printer.reset();
    // After a printer error commit() is not called, so the unfinished output does not take the
    // chosen name.
    if (pdf && (!printed || !pdf->commit())) {
        ovx::showFileWriteError(nullptr, pdfPath, printed ? pdf->errorString() : QString());
        return false;
    }
    // Opened only after the commit, since the new PDF does not stand under this name before.
    if (output == PrintOutput::ChosenPdfFile)
        ovx::Opener::instance()->openFile(pdfPath);
    // Script errors and layout problems do not make the result false; they are reported through
    // the signal.
    return true;
}
