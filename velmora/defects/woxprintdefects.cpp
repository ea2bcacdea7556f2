// The defect list printout: construction, the three output routes and the two passes over all
// pages.
#include "woxprintdefects.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "opener.h"
#include "ovxerrorboxes.h"
#include "ovxfonts.h"
#include "ovxhelpers.h"
#include "ovxoutputfile.h"
#include "ovxprintsupport.h"
#include "woxconfig.h"
#include "ovxfiledialogs.h"
#include "woxprinttexts.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtooltips.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

namespace {
// Only the family is exchanged; size, weight and the other attributes of the configured font stay.
QFont installedFont(QFont font)
{
    font.setFamily(ovx::installedFontFamily(font.family()));
    return font;
}
} // namespace

// Null without a project; the dialogs then open without a parent window.
QWidget *WOXPrintDefects::window() const
{
    return m_project ? m_project->mainWindow() : nullptr;
}

WOXPrintDefects::WOXPrintDefects(WOXProject *project, QObject *parent)
    : QObject(parent)
    , m_project(project)
{
    other_alignment_left = true;
    WOXPrintTexts *texts = WOXPrintTexts::instance();
    m_listTitle = texts->text(16);
    // title is the heading of the page being painted. renderPages switches it between the list and
    // the two annexes, so it does not keep this value during a job.
    title = m_listTitle;
    m_ellipsis = texts->text(2);
    const WOXConfig *config = WOXConfig::instance();
    body_font = installedFont(config->bodyFont());
    m_bodyBoldFont = installedFont(config->bodyBoldFont());
    headings_font = installedFont(config->headingFont());
    header_font = installedFont(config->headerFont());
    footer_font = installedFont(config->footerFont());
    small_footer_font = installedFont(config->smallFooterFont());
    QSettings settings;
    logos_under_header = settings.value(QStringLiteral("Logo/printLogosUnderHeader"), true).toBool();
    logo_print_height_mm = ovx::storedLogoPrintHeight();
    initPageInfo();
}

// A job given up in the file or print dialog leaves its printer behind, and waitForPrinter deletes
// it here.
WOXPrintDefects::~WOXPrintDefects()
{
    if (m_printer)
        waitForPrinter();
}

// Checks the project and the three models before it touches a member, so a refused job leaves the
// previous data as it was.
bool WOXPrintDefects::prepareJob(ovx::PrintOutput output, const QVector<DefectPrintRecord> &records,
                                 WOXDefectListLayout layout, bool photosInList, bool photosAsAnnex, bool plansAsAnnex)
{
    if (!m_project || !m_project->models().defectModel() || !m_project->models().statusModel() || !m_project->models().planInfoModel())
        return false;
    m_defectModel = m_project->models().defectModel();
    m_statusModel = m_project->models().statusModel();
    m_planModel = m_project->models().planInfoModel();
    m_records = records;
    m_listLayout = layout;
    m_photosInList = photosInList;
    m_photosAsAnnex = photosAsAnnex;
    m_plansAsAnnex = plansAsAnnex;
    m_output = output;
    return true;
}

// Takes the job data, then lets the chosen route set up its printer. For a file or paper the
// painting is started directly; in the preview the dialog requests it. A cancelled dialog ends the
// job before anything is painted.
void WOXPrintDefects::print(ovx::PrintOutput output, const QVector<DefectPrintRecord> &records,
                            WOXDefectListLayout layout, bool photosInList, bool photosAsAnnex, bool plansAsAnnex)
{
    if (!prepareJob(output, records, layout, photosInList, photosAsAnnex, plansAsAnnex))
        return;
    switch (output) {
    case ovx::PrintOutput::PdfFile:
        // The order is fixed: savePdf sets up the printer that createPrinter made, and
        // sl_PrintPreview paints on it and has it deleted through waitForPrinter. m_printer must
        // not be used after that call.
        if (createPrinter() && savePdf(true))
            sl_PrintPreview(m_printer);
        break;
    case ovx::PrintOutput::Printer:
        if (createPrinter() && showPrintDialog())
            sl_PrintPreview(m_printer);
        break;
    case ovx::PrintOutput::Preview:
        showPrintPreview();
        break;
    }
}

bool WOXPrintDefects::createPrinter()
{
    // Removes the printer of a job that was cancelled before painting; deleting a null pointer
    // does nothing.
    delete m_printer;
    m_printer = new QPrinter(QPrinter::PrinterResolution);
    m_printer->setColorMode(QPrinter::Color);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    return true;
}

// Call this after format, resolution and page size are set, because the content size is taken in
// device pixels. A content width of 170 mm at 600 dpi, for example, is about 4016 pixels. An
// invalid printer leaves margins and sizes as they are.
void WOXPrintDefects::applyPageMargins()
{
    if (!m_printer || !m_printer->isValid())
        return;
    const WOXConfig *config = WOXConfig::instance();
    QPageLayout layout = m_printer->pageLayout();
    // setMargins reads its numbers in the unit of the layout, so millimetres must be set first.
    layout.setUnits(QPageLayout::Millimeter);
    layout.setMargins(QMarginsF(config->leftMargin(), config->topMargin(), config->rightMargin(),
                                config->bottomMargin()));
    m_printer->setPageLayout(layout);
    const QRectF page = m_printer->pageRect(QPrinter::DevicePixel);
    content_width = int(page.width());
    m_pageHeight = int(page.height());
}

// Finds the target path, by dialog or directly from the proposed name, and prepares the printer
// for it. It returns false without touching the printer when no path results, and writes no file
// itself.
bool WOXPrintDefects::savePdf(bool ask)
{
    if (m_output != ovx::PrintOutput::PdfFile || !m_printer)
        return false;
    WOXSqlTableModel *projectModel = m_project ? m_project->models().projectModel() : nullptr;
    const QString projectName =
        projectModel && projectModel->rowCount() > 0
            ? projectModel->fieldData(0, QStringLiteral("projectname")).toString()
            : QString();
    const QString defaultName = ovx::projectOutputName(projectName, tr(" Mängelliste.pdf"));
    const QString projectFile = m_project ? m_project->filepath() : QString();
    const QString startFolder = ovx::pdfDefaultFolder(projectFile.isEmpty() ? QString()
                                                                             : QFileInfo(projectFile).absolutePath());
    // A folder remembered for project PDFs wins; the folder derived from the project file is only
    // the fallback of the setting.
    m_pdfFolder = QSettings().value(ovx::folderPurposeKey(ovx::FolderPurpose::ProjectPdf), startFolder).toString();
    // The remembered value can itself be empty. absolutePath() then resolves the default name, a
    // relative one against the current directory.
    if (m_pdfFolder.isEmpty())
        m_pdfFolder = QFileInfo(defaultName).absolutePath();
    const QString proposed = ovx::joinFolderAndFileName(m_pdfFolder, defaultName);
    QString chosen;
    if (ask) {
        const QString caption = tr("Speichern als PDF-Dokument");
        const QString filter = tr("Pdf files (*.pdf)");
        chosen = ovx::choosePdfPath(
            [&](const QString &start) {
                // The file dialog shows the normal cursor.
                restoreCursor();
                const QString path =
                    ovx::chooseSaveFile(window(), caption, start, filter, ovx::FolderPurpose::ProjectPdf);
                ovx::letWindowsDraw();
                setWaitCursor();
                return path;
            },
            proposed, window());
        m_openPdfAfterWriting = true;
    } else {
        // Without the dialog the proposed path is used as it is. A target that is not accepted is
        // cleared and ends like a cancelled dialog.
        chosen = ovx::withPdfSuffix(proposed);
        m_openPdfAfterWriting = false;
        if (!ovx::acceptPdfTarget(window(), chosen))
            chosen.clear();
    }
    if (chosen.isEmpty())
        return false;
    m_pdfFolder = QFileInfo(chosen).absolutePath();
    m_pdfPath = chosen;
    // The file is painted beside the chosen name (sl_PrintPreview), which it takes when complete.
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    // Must precede applyPageMargins, which derives the pixel size of the content from the
    // resolution.
    m_printer->setResolution(600);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    applyPageMargins();
    return true;
}

bool WOXPrintDefects::showPrintDialog()
{
    if (m_output != ovx::PrintOutput::Printer || !m_printer)
        return false;
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    // The dialog changes m_printer itself, so the margins are applied only afterwards, when
    // printer, paper and resolution are settled.
    QPrintDialog dialog(m_printer, nullptr);
    if (ovx::execDialog(&dialog) != QDialog::Accepted)
        return false;
    // Printed into a file by the dialog's choice: painted beside that name as a PDF file is.
    m_pdfPath = m_printer->outputFormat() == QPrinter::PdfFormat ? m_printer->outputFileName() : QString();
    applyPageMargins();
    return true;
}

// Blocks until the dialog is closed. Each paintRequested in the meantime runs sl_PrintPreview on
// the same printer, which therefore has to live until the dialog is gone and is deleted here.
bool WOXPrintDefects::showPrintPreview()
{
    if (m_output != ovx::PrintOutput::Preview)
        return false;
    delete m_printer;
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    // The default printer comes first, then the first one available, then a QPrinter without a
    // named device. Their resolutions differ, which the painting allows for because it takes the
    // resolution from the printer.
    if (!defaultPrinter.isNull())
        m_printer = new QPrinter(defaultPrinter, QPrinter::HighResolution);
    else if (!printers.isEmpty())
        m_printer = new QPrinter(printers.first(), QPrinter::ScreenResolution);
    else
        m_printer = new QPrinter(QPrinter::HighResolution);
    m_previewDialog = new QPrintPreviewDialog(m_printer, window(),
                                              Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                                                  | Qt::WindowCloseButtonHint);
    m_previewDialog->setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-druckvorschau.ico")));
    connect(m_previewDialog, &QPrintPreviewDialog::paintRequested, this, &WOXPrintDefects::sl_PrintPreview);
    applyPageMargins();
    if (!helpToolTipsActive()) {
        if (QToolBar *toolBar = m_previewDialog->findChild<QToolBar *>()) {
            for (QToolButton *button : toolBar->findChildren<QToolButton *>())
                button->setToolTip(QString());
        }
    }
    // The height is 80 % of the screen's available height, the width follows from it but is at
    // least 660. With 1000 pixels available the dialog is 723 by 800; with 900 the height is 720
    // and the computed 651 is raised to 660.
    const int height = int(0.8 * availableScreenSize().height());
    m_previewDialog->resize(qMax(660, int(0.90417 * height)), height);
    ovx::execDialog(m_previewDialog);
    // The dialog goes before its printer, so that nothing can repaint on a deleted printer.
    delete m_previewDialog;
    m_previewDialog = nullptr;
    delete m_printer;
    m_printer = nullptr;
    return true;
}

// Ends a file or paper job: waits, deletes the printer and opens a finished PDF if that was asked
// for. In the preview it returns after the wait and keeps the printer, which the dialog still
// paints on.
void WOXPrintDefects::waitForPrinter()
{
    if (!m_printer)
        return;
    ovx::waitForPrinter(m_printer, 30000);
    if (m_output != ovx::PrintOutput::Printer && m_output != ovx::PrintOutput::PdfFile)
        return;
    delete m_printer;
    m_printer = nullptr;
    // The printer is gone, so the file is complete.
    if (m_output == ovx::PrintOutput::PdfFile && m_openPdfAfterWriting && !m_pdfPath.isEmpty())
        ovx::Opener::instance()->openFile(m_pdfPath);
}

// Paints the complete job on the given printer, called directly for file and paper and as the slot
// of the preview, there once per repaint. Every early exit has to restore the wait cursor set at
// the start, and those after the painting has been prepared also go through waitForPrinter.
void WOXPrintDefects::sl_PrintPreview(QPrinter *printer)
{
    setWaitCursor();
    m_printer = printer;
    const int resolution = printer ? printer->resolution() : 72;
    // The size is read again because page format or orientation can be changed in the preview
    // after applyPageMargins has run.
    if (printer && printer->isValid()) {
        const QRectF page = printer->pageRect(QPrinter::DevicePixel);
        content_width = int(page.width());
        m_pageHeight = int(page.height());
    }
    if (!m_defectModel || !m_statusModel || !m_planModel || !printer) {
        restoreCursor();
        return;
    }
    // A PDF file (chosen, or the print dialog's file) is painted beside its name with
    // placeholders for the stored JPEGs and then written under that name with the JPEGs in their
    // places; the painted file is never kept.
    const bool pdf = (m_output == ovx::PrintOutput::PdfFile || m_output == ovx::PrintOutput::Printer)
                     && printer->outputFormat() == QPrinter::PdfFormat && !m_pdfPath.isEmpty();
    auto cannotWrite = [this, pdf](const QString &reason) {
        // Nothing can be written (a PDF in a folder without write permission, something other
        // than a regular file at the name): say so, with the reason where there is one, and open
        // nothing.
        restoreCursor();
        if (pdf) {
            if (reason.isEmpty())
                ovx::critical(window(), tr("Dateifehler"),
                              tr("Die Datei\n%1\nkann nicht geschrieben werden.").arg(QDir::toNativeSeparators(m_pdfPath)));
            else
                ovx::showFileWriteError(window(), m_pdfPath, reason);
            // With the path empty, the following waitForPrinter finds nothing to open.
            m_pdfPath.clear();
        }
    };
    ovx::OutputFile painted(m_pdfPath);
    if (pdf) {
        if (!painted.open()) {
            cannotWrite(painted.errorString());
            waitForPrinter();
            return;
        }
        // The name must be set before the painter begins, as the printer opens its output then.
        // Setting the PDF format explicitly keeps it independent of the suffix of the temporary
        // name.
        printer->setOutputFileName(painted.temporaryPath());
        printer->setOutputFormat(QPrinter::PdfFormat);
        m_jpegs.reset(new OvxPdfJpegs(OvxPdfJpegs::fromImageTable(m_project->connection())));
    }
    QPainter painter;
    if (!painter.begin(printer)) {
        m_jpegs.reset();
        cannotWrite(QString());
        waitForPrinter();
        return;
    }
    // Lets renderPages ask for a new page without knowing the printer; it works with a painter, a
    // size and a resolution alone.
    struct PrinterFeed : WOXPageFeed {
        explicit PrinterFeed(QPrinter *printer) : printer(printer) {}
        void newPage() override { printer->newPage(); }
        QPrinter *printer;
    } feed(printer);
    renderPages(painter, QSize(content_width, m_pageHeight), resolution, feed);
    // The painted PDF is complete only after end(), so the rewriting has to wait for it.
    const bool paintedOk = painter.end();
    if (pdf) {
        // Moving the pointer out leaves m_jpegs null for the next job and frees the object at the
        // end of this block, also when the rewriting fails.
        const std::unique_ptr<OvxPdfJpegs> jpegs = std::move(m_jpegs);
        QString error;
        if (!paintedOk || !jpegs->rewrite(painted.temporaryPath(), m_pdfPath, &error)) {
            qWarning("WOXPrintDefects: %s", qPrintable(error));
            cannotWrite(QString());
        }
    }
    // Comes after the rewriting, because this call may open the file under its final name.
    waitForPrinter();
    restoreCursor();
}

// Runs through all pages twice: first dry to get page_count, then painting, so the total is known
// on the very first page. Three list pages, two photo pages and one plan page give 6 before
// anything is painted. The feed must live until the return, as m_pageFeed points to it.
void WOXPrintDefects::renderPages(QPainter &painter, const QSize &pageSize, int resolution, WOXPageFeed &feed)
{
    m_pageFeed = &feed;
    // What an earlier run measured or read is dropped, since the page size and resolution can
    // differ now, as between two preview repaints.
    m_measuredLines.clear();
    m_photoRows.clear();
    m_photoRowsRead = false;
    content_width = pageSize.width();
    m_pageHeight = pageSize.height();
    initResolutionSizes(resolution);
    if (m_photosAsAnnex)
        collectAnnexPhotos(m_records);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen = painter.pen();
    pen.setColor(Qt::black);
    pen.setWidth(2);
    painter.setPen(pen);
    m_labels[15] = measured(painter, m_ellipsis);
    computePageLayout(painter);
    painter.setFont(body_font);
    if (m_lineH == 0) {
        const QRect xy = measured(painter, QStringLiteral("Xy"));
        m_lineH = xy.height();
        m_halfLineH = int(0.5 * m_lineH);
        m_xyWidth = xy.width();
        m_hx = int(0.5 * m_xyWidth);
    }
    measureLabels(painter, m_listLayout);

    WOXPrintTexts *texts = WOXPrintTexts::instance();
    const int n = m_records.size();
    // One list page in either layout. index, section and the pending photos carry the position
    // from page to page through the references; the compact layout has no use for section. The
    // result tells whether another list page follows.
    auto listPage = [&](int &index, int &section, bool dryRun, bool &photosPending, QVector<ListPhoto> &pending) {
        if (m_listLayout == WOXDefectListLayout::Compact)
            return paintCompactList(painter, m_records, index, dryRun, photosPending, pending);
        return paintDetailedList(painter, m_records, index, section, dryRun, photosPending, pending);
    };

    page_count = 0;
    page_number = 0;
    int index = 0;
    int section = 0;
    bool photosPending = false;
    QVector<ListPhoto> pendingPhotos;
    title = texts->text(16);
    // The loop ends as soon as index reaches n, so a record with photos still to come must keep
    // index below n, or their page would be missing.
    while (index < n) {
        ++page_count;
        listPage(index, section, true, photosPending, pendingPhotos);
    }
    if (m_photosAsAnnex) {
        title = texts->text(17);
        page_count += paintPhotoAnnex(painter, true);
    }
    const QList<int> plans = planInfoIdsOfDefects(m_records);
    if (m_plansAsAnnex && !plans.isEmpty()) {
        title = texts->text(18);
        page_count += paintPlanAnnex(painter, plans, true);
    }

    // The painting pass starts from the same state as the dry one; otherwise the pages would break
    // elsewhere and the total would be wrong.
    index = 0;
    section = 0;
    photosPending = false;
    pendingPhotos.clear();
    title = texts->text(16);
    // The counted total is a second limit, which stops the loop even if the painting pass advanced
    // more slowly than the dry one.
    while (page_number < page_count && index < n) {
        ++page_number;
        paintHeaderTexts(painter, logos_under_header ? 0 : logo_height);
        paintLogo(painter, logo1, logo1_align);
        paintLogo(painter, logo2, logo2_align);
        paintTitle(painter);
        const bool more = listPage(index, section, false, photosPending, pendingPhotos);
        paintPageFooter(painter);
        paintPageNumberLine(painter);
        // No break follows the last list page, because startPage makes the one before an annex
        // page. A break here as well would leave an empty sheet.
        if (more)
            m_pageFeed->newPage();
    }
    if (m_photosAsAnnex) {
        title = texts->text(17);
        paintPhotoAnnex(painter, false);
    }
    if (m_plansAsAnnex && !plans.isEmpty()) {
        title = texts->text(18);
        paintPlanAnnex(painter, plans, false);
    }
    m_photoRows.clear();
    m_photoRowsRead = false;
}

// Continues the numbering of the list: after three list pages page_number is 3, so the sheet is
// changed and the annex page becomes 4. Without list pages it is 0, and the annex begins on the
// first sheet.
void WOXPrintDefects::startPage(QPainter &painter)
{
    // Every annex page begins on a sheet of its own; the very first sheet needs no break.
    if (page_number > 0)
        m_pageFeed->newPage();
    paintHeaderTexts(painter, logos_under_header ? 0 : logo_height);
    paintLogo(painter, logo1, logo1_align);
    paintLogo(painter, logo2, logo2_align);
    paintTitle(painter);
    ++page_number;
}
