// Output set-up of the printouts: the printer, the PDF target, the preview pages, the margins
// and the end of output.
#include "covxprintout.h"

#include "windowport.h"
#include "covxconfig.h"
#include "covxprintpreview.h"
#include "dialogrunner.h"
#include "kavhelpers.h"
#include "opener.h"
#include "ovxfonts.h"
#include "ovxhelpers.h"
#include "ovxoutputfile.h"
#include "ovxerrorboxes.h"
#include "ovxpdfjpegs.h"
#include "ovxprintsupport.h"
#include "privatetemp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// The factor is 1/25.4, inches per millimetre, so multiplying a resolution in dots per inch by it
// gives dots per millimetre: 300 dpi gives about 11.81.
constexpr double MmPerInch = 0.03937007874015748;
// Shared by all printouts and not owned; the widget must outlive its use here or be replaced
// through setMessageParent().
QWidget *g_messageParent = nullptr;

// Exchanges just the family for the one ovx::installedFontFamily() names; size, weight and style
// stay as configured.
QFont installedFont(QFont font)
{
    font.setFamily(ovx::installedFontFamily(font.family()));
    return font;
}

// The keys are the storage format of the remembered folders. An empty result makes
// choose_pdf_file() neither read nor store a folder.
QString pdfFolderKey(COvxPrintout::PdfFolder folder)
{
    switch (folder) {
    case COvxPrintout::PdfFolder::CompanyList:
        return QStringLiteral("PDFExport/stdCompanyListPDFDir");
    case COvxPrintout::PdfFolder::List:
        return QStringLiteral("PDFExport/stdDeficiencyListPDFDir");
    case COvxPrintout::PdfFolder::Report:
        return QStringLiteral("PDFExport/stdEntryPDFDir");
    }
    return QString();
}
} // namespace

COvxPrintout::COvxPrintout(QObject *parent, const QSqlDatabase &db, const QString &titleText)
    : QObject(parent)
    , diary_db(db)
{
    title = titleText;
    const COvxConfig *config = COvxConfig::instance();
    // The fonts are copied once, so a later change in the configuration does not reach this
    // printout. The margins are not copied here but read in compute_margins().
    body_font = installedFont(config->body_font);
    headings_font = installedFont(config->headings_font);
    header_font = installedFont(config->header_font);
    footer_font = installedFont(config->footer_font);
    small_footer_font = installedFont(config->small_footer_font);
    pdf_directory = config->pdf_directory;
    QSettings settings;
    logos_under_header = settings.value(QStringLiteral("Logo/printLogosUnderHeader"), true).toBool();
    logo_print_height_mm = ovx::storedLogoPrintHeight();
    read_page_info();
}

COvxPrintout::~COvxPrintout()
{
    COvxConfig *config = COvxConfig::instance();
    // Hands the folder of the last PDF back to the shared configuration so that the next printout
    // starts there. With several printouts alive, the one destroyed last decides.
    config->pdf_directory = pdf_directory;
    config->save();
    // An output left unfinished keeps no part of a PDF.
    if (printer)
        finish_output(false);
}

void COvxPrintout::setMessageParent(QWidget *parent)
{
    g_messageParent = parent;
}

QWidget *COvxPrintout::messageParent()
{
    return g_messageParent;
}

void COvxPrintout::set_output_mode(ovx::PrintOutput output)
{
    output_mode = output;
}

bool COvxPrintout::create_printer()
{
    // Replaces a printer left from an earlier output. A painter still open on the old one must be
    // ended before this call.
    delete printer;
    printer = new QPrinter(QPrinter::PrinterResolution);
    printer->setColorMode(QPrinter::Color);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return true;
}

// The mode comes first because setup_output() branches on it. On false, for example after a
// cancelled dialog, the printer still exists until finish_output(), the next create_printer() or
// the destructor removes it.
bool COvxPrintout::begin_output(ovx::PrintOutput output, const QString &filePath, bool ask)
{
    set_output_mode(output);
    return create_printer() && setup_output(filePath, ask);
}

// Needs an existing printer; both callers check that. The folder is remembered even if the file
// cannot be opened.
bool COvxPrintout::set_pdf_target(const QString &path)
{
    pdf_directory = QFileInfo(path).absolutePath();
    pdf_file = path;
    pdf_output = std::make_unique<ovx::OutputFile>(path);
    if (!pdf_output->open()) {
        ovx::showFileWriteError(messageParent(), path, pdf_output->errorString());
        pdf_output.reset();
        pdf_file.clear();
        return false;
    }
    printer->setOutputFormat(QPrinter::PdfFormat);
    // The printer paints into the temporary file, while pdf_file holds the chosen name.
    // finish_output() brings the two together.
    printer->setOutputFileName(pdf_output->temporaryPath());
    pdf_jpegs.reset(new OvxPdfJpegs(OvxPdfJpegs::fromImageTable(database())));
    printer->setResolution(150);
    printer->setPageSize(QPageSize(QPageSize::A4));
    // Must follow the resolution and page size, since the margins are computed in pixels from
    // both.
    compute_margins();
    return true;
}

// Prepares the existing printer for output_mode and returns false when the user cancels, no path
// is given or the target is refused. Nothing may be painted after a false result.
bool COvxPrintout::setup_output(const QString &filePath, bool ask)
{
    if (!printer)
        return false;
    switch (output_mode) {
    case ovx::PrintOutput::Printer: {
        printer->setResolution(300);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setOutputFormat(QPrinter::NativeFormat);
        QPrintDialog dialog(printer, nullptr);
        if (ovx::execDialog(&dialog) != QDialog::Accepted)
            return false;
        // Printed into a file by the dialog's choice: written beside that name, as any PDF.
        const QString chosen = printer->outputFileName();
        QString refusal;
        // Three outcomes: a refusal text ends the set-up, an output object means printing into a
        // file under the chosen name, and neither means a real printer.
        pdf_output = ovx::printToFileOutput(printer, &refusal);
        if (!refusal.isEmpty()) {
            ovx::showFileWriteError(messageParent(), chosen, refusal);
            return false;
        }
        if (pdf_output)
            pdf_file = chosen;
        // Computed after the dialog because the user can change paper and printer there, and with
        // them the page rectangle.
        compute_margins();
        return true;
    }
    case ovx::PrintOutput::PdfFile: {
        // The proposal takes its folder from filePath, or from pdf_directory when no path is
        // given, and its file name from filePath.
        const QString folder = filePath.isEmpty() ? pdf_directory : QFileInfo(filePath).absolutePath();
        const QString start = ovx::joinFolderAndFileName(folder.isEmpty() ? pdf_directory : folder,
                                                         QFileInfo(filePath).fileName());
        QString path;
        // Asking also decides the end: a file the user named in the dialog is opened when done,
        // one written to a given path is not.
        if (ask) {
            path = ovx::askPdfFileName(nullptr, tr("Speichern als PDF-Dokument"), start, tr("Pdf files (*.pdf)"));
            open_pdf_when_done = true;
        } else {
            path = filePath.isEmpty() ? QString() : QFileInfo(filePath).absoluteFilePath();
            open_pdf_when_done = false;
        }
        if (path.isEmpty())
            return false;
        // The suffix is added before the target is checked, so the check sees the name that will
        // really be written.
        path = ovx::withPdfSuffix(path);
        if (!ovx::acceptPdfTarget(messageParent(), path))
            return false;
        return set_pdf_target(path);
    }
    case ovx::PrintOutput::Preview: {
        printer->setResolution(150);
        // The full paper size is kept because the page image covers just the printable area;
        // save_preview_page() needs the difference to add the border.
        paper_rect = printer->paperRect(QPrinter::DevicePixel).toRect();
        preview_files.clear();
        preview_page = QImage(printer->pageRect(QPrinter::DevicePixel).toRect().size(), QImage::Format_RGB32);
        // 39.37 is inches per metre, so 150 dpi becomes int(5905.5) = 5905 dots per metre. With
        // this the image reports the printer's resolution, and fonts given in points come out at
        // matching pixel sizes.
        const int dotsPerMeterX = int(printer->logicalDpiX() * 39.37007874015748);
        const int dotsPerMeterY = int(printer->logicalDpiY() * 39.37007874015748);
        preview_page.setDotsPerMeterX(dotsPerMeterX);
        preview_page.setDotsPerMeterY(dotsPerMeterY);
        preview_page.fill(Qt::white);
        compute_margins();
        return true;
    }
    default:
        return false;
    }
}

// Like the PDF branch of setup_output(), but with a remembered folder for each kind of printout.
// It does not set output_mode, so the mode must already be PdfFile if finish_output() is to open
// the file.
bool COvxPrintout::choose_pdf_file(const QString &filePath, bool ask, PdfFolder remembered, const QString &defaultFolder)
{
    if (!printer)
        return false;
    const QString fallback = ovx::pdfDefaultFolder(defaultFolder);
    const QString key = pdfFolderKey(remembered);
    // The stored folder wins, then the default folder. If the result is empty, or the kind has no
    // key, the folder of filePath is used.
    QString folder = key.isEmpty() ? QString() : QSettings().value(key, fallback).toString();
    if (folder.isEmpty())
        folder = QFileInfo(filePath).absolutePath();
    const QString start = ovx::joinFolderAndFileName(folder, QFileInfo(filePath).fileName());
    QString path;
    if (ask) {
        const QString caption = tr("Speichern als PDF-Dokument");
        const QString filter = tr("Pdf files (*.pdf)");
        path = ovx::choosePdfPath(
            [&](const QString &proposed) { return ovx::askPdfFileName(nullptr, caption, proposed, filter); }, start,
            messageParent());
        open_pdf_when_done = true;
        if (path.isEmpty())
            return false;
        // Stored once the user has confirmed a name, before the file is opened, so the folder is
        // remembered even if writing there fails.
        if (!key.isEmpty())
            QSettings().setValue(key, QFileInfo(path).absolutePath());
    } else {
        open_pdf_when_done = false;
        if (filePath.isEmpty())
            return false;
        path = ovx::withPdfSuffix(QFileInfo(filePath).absoluteFilePath());
        if (!ovx::acceptPdfTarget(messageParent(), path))
            return false;
    }
    return set_pdf_target(path);
}

// Turns the configured millimetres, which count from the paper edge, into pixels from the edge of
// the printable area. Call it again after each change of resolution, paper or printer.
void COvxPrintout::compute_margins()
{
    if (!printer)
        return;
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    const double unprintableWidth = qMax(0.0, paper.width() - page.width());
    const double unprintableHeight = qMax(0.0, paper.height() - page.height());
    const double dotsPerMmX = printer->logicalDpiX() * MmPerInch;
    const double dotsPerMmY = printer->logicalDpiY() * MmPerInch;
    // The unprintable strip is taken as equal on both sides. At 300 dpi with paper 100 pixels
    // wider than the page, halfX is 50 / 11.81 = 4.23 mm; a 15 mm margin leaves 10.77 mm, which is
    // 127 pixels. A margin smaller than the strip becomes 0.
    const double halfX = unprintableWidth * 0.5 / dotsPerMmX;
    const double halfY = unprintableHeight * 0.5 / dotsPerMmY;
    const COvxConfig *config = COvxConfig::instance();
    const double left = qMax(0.0, config->left_margin - halfX);
    const double right = qMax(0.0, config->right_margin - halfX);
    const double top = qMax(0.0, config->top_margin - halfY);
    const double bottom = qMax(0.0, config->bottom_margin - halfY);
    left_margin = int(left * dotsPerMmX);
    right_margin = int(right * dotsPerMmX);
    top_margin = int(top * dotsPerMmY);
    bottom_margin = int(bottom * dotsPerMmY);
    logo_print_height = int(logo_print_height_mm * dotsPerMmY);
}

void COvxPrintout::prepare_page_layout(QPainter &painter)
{
    // finish_output() makes the matching restoreCursor() call, so an output that starts here has
    // to end there.
    setWaitCursor();
    layout_page_frame(painter);
}

void COvxPrintout::prepareListPage(QPainter &painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPen pen = painter.pen();
    pen.setColor(Qt::black);
    pen.setWidth(2);
    painter.setPen(pen);
    prepare_page_layout(painter);
}

// Size of the printable area in pixels, or an invalid size when there is no printer. In preview
// mode it comes from the page image.
QSize COvxPrintout::page_size() const
{
    if (output_mode == ovx::PrintOutput::Preview)
        return preview_page.size();
    if (!printer)
        return QSize();
    return printer->pageRect(QPrinter::DevicePixel).toRect().size();
}

// In preview mode the painter stays on the same image, which is stored and then cleared to white
// for the next page. Drawing must be finished for the old page before the call.
void COvxPrintout::new_page(QPainter &)
{
    if (output_mode == ovx::PrintOutput::Preview) {
        save_preview_page();
        preview_page.fill(Qt::white);
    } else if (printer) {
        printer->newPage();
    }
}

bool COvxPrintout::save_preview_page()
{
    const QString folder = ovx::privateTempDir();
    if (folder.isEmpty() || preview_page.isNull())
        return false;
    // The name comes from page_number at the time of the call: page 3 gives picture_0003.jpeg. The
    // number must differ from page to page, or a later page replaces the file of an earlier one.
    const QString path =
        QDir::toNativeSeparators(folder + QLatin1Char('/') + QString::asprintf("picture_%04d.jpeg", page_number));
    // Scales to 1024 pixels wide and adds the unprintable border at the same factor. With paper of
    // 1240 and a page of 1200 pixels the factor is 0.853, padX is int(34.1) = 34, the sheet is
    // 1058 wide and the page starts at x = 17.
    const QImage scaled = preview_page.scaledToWidth(1024, Qt::SmoothTransformation);
    const double factor = double(scaled.width()) / preview_page.width();
    const int padX = paper_rect.width() > preview_page.width()
                         ? int((paper_rect.width() - preview_page.width()) * factor)
                         : 0;
    const int padY = paper_rect.height() > preview_page.height()
                         ? int((paper_rect.height() - preview_page.height()) * factor)
                         : 0;
    QImage sheet(scaled.width() + padX, scaled.height() + padY, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(scaled.dotsPerMeterX());
    sheet.setDotsPerMeterY(scaled.dotsPerMeterY());
    sheet.fill(Qt::white);
    {
        // The inner block ends the painter before the sheet is saved.
        QPainter painter(&sheet);
        painter.drawImage(padX >> 1, padY >> 1, scaled);
    }
    QFile::remove(path);
    // Only a page that was really written enters preview_files, which finish_output() compares
    // with page_count.
    if (!sheet.save(path))
        return false;
    preview_files.append(path);
    return true;
}

// Without a printer this does nothing, so a second call has no effect. Painters on the printer
// must be ended first. The complete flag concerns file output; it does not change how a preview is
// shown.
void COvxPrintout::finish_output(bool complete)
{
    if (!printer)
        return;
    ovx::waitForPrinter(printer, 30000);
    // The state has to be read before the printer is deleted.
    const bool failed = printer->printerState() == QPrinter::Error;
    delete printer;
    printer = nullptr;
    restoreCursor();
    if (pdf_output) {
        // The printer is gone, so the painted file is complete. Unless the printer failed or was
        // never painted on, it takes the chosen name now, or the stored JPEGs go into it in one
        // copy written under that name.
        const std::unique_ptr<ovx::OutputFile> output = std::move(pdf_output);
        // Both objects move into locals, so the members are empty for the next output whichever
        // branch runs.
        const std::unique_ptr<OvxPdfJpegs> jpegs = std::move(pdf_jpegs);
        QString error;
        // An emptied pdf_file also tells the code below that there is nothing to open.
        if (!complete || failed || QFileInfo(output->temporaryPath()).size() == 0) {
            output->discard();
            pdf_file.clear();
        } else if (jpegs && jpegs->placeholders() > 0) {
            // Recoding the photos of a long list takes seconds.
            setWaitCursor();
            // Reads the temporary file and writes the final name itself, so the temporary file is
            // discarded afterwards and not committed.
            const bool written = jpegs->rewrite(output->temporaryPath(), pdf_file, &error);
            restoreCursor();
            if (!written) {
                qWarning("COvxPrintout: %s", qPrintable(error));
                ovx::critical(messageParent(), tr("Dateifehler"),
                              tr("Die Datei\n%1\nkann nicht geschrieben werden.").arg(QDir::toNativeSeparators(pdf_file)));
                pdf_file.clear();
            }
            output->discard();
        } else if (!output->commit()) {
            ovx::showFileWriteError(messageParent(), pdf_file, output->errorString());
            pdf_file.clear();
        }
    }
    if (output_mode == ovx::PrintOutput::PdfFile) {
        // Output that the print dialog sent to a file runs in Printer mode and is therefore not
        // opened here.
        if (open_pdf_when_done && !pdf_file.isEmpty() && QFileInfo(pdf_file).size() > 0)
            ovx::Opener::instance()->openFile(pdf_file);
    } else if (output_mode == ovx::PrintOutput::Preview) {
        // new_page() stores a page when the next one begins, so the last page is still missing.
        // With three pages, two are stored by then, 2 < 3, and the third is saved here.
        if (preview_files.size() < page_count)
            save_preview_page();
        COvxPrintPreview preview(QApplication::activeWindow(), preview_files);
        ovx::execDialog(&preview);
        preview_files.clear();
    }
}

void COvxPrintout::clip_to_page(QPainter &painter)
{
    ovx::clipToPage(painter, page_size());
}

void COvxPrintout::read_page_info()
{
    QSqlQuery query(database());
    // Only the first row of kav is used. With an empty table the frame values and display_empty
    // stay as they were.
    if (query.exec(QStringLiteral("SELECT * FROM kav")) && query.next()) {
        int logoId = 0;
        int logo2Id = 0;
        take_frame_row(query.record(), &logoId, &logo2Id);
        display_empty = query.value(QStringLiteral("display_empty_categories")).toBool();
        // An id of 0 means that no logo is chosen, and the image is left unset.
        if (logoId != 0)
            read_image(logoId, logo1);
        if (logo2Id != 0)
            read_image(logo2Id, logo2);
        separate_logo_alignments();
    }
    // Reached after success as well; lastError() then holds no valid error.
    reportSqlError(ovx::printDataNotRead(), query.lastError());
}

// Adds the error report to the base class function of the same name; the qualified call is needed,
// as an unqualified one would look up this class's own version first.
void COvxPrintout::read_image(int imageId, QImage &target)
{
    reportSqlError(ovx::printDataNotRead(), OvxPageFrame::read_image(database(), imageId, target));
}
