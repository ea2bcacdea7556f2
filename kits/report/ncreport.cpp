/*
 * Turns a report template and its rows into pages and delivers them as recorded pictures, a print
 * job or a PDF file. The three run methods all start with prepare, which clears the old error,
 * parses the template and then reads the data it names; after that they lay out and draw with a
 * renderer made for that run. Printer and PDF share paintPages, while the preview records one
 * picture per page, which paintPage later scales into a rectangle. An error stays readable until
 * the next run begins.
 */
#include "ncreport.h"
#include "regularfile.h"

#include "dialogrunner.h"
#include "ncreportdata.h"
#include "ncreportdefinition.h"
#include "ncreportrenderer.h"
#include "ovxoutputfile.h"
#include "ovxprintsupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

// Template and rows of a single run. NCReport keeps neither, so the next run reads both afresh and
// sees changes in the file or the database.
class NCReport::Run
{
public:
    NCReportDefinition definition;
    NCReportData data;
};

namespace {
// Draws every page onto the device; false when the painter could not begin or end, or a page
// could not be added.
bool paintPages(QPagedPaintDevice *device, NCReportRenderer &renderer)
{
    const int pages = renderer.layout(device);
    QPainter painter;
    if (!painter.begin(device))
        return false;
    for (int i = 0; i < pages; ++i) {
        // Beginning the painter already opens the first page, so a report of 3 pages asks for a
        // new page only twice.
        if (i > 0 && !device->newPage()) {
            painter.end();
            return false;
        }
        renderer.drawPage(painter, i);
    }
    return painter.end();
}
} // namespace

void NCReportOutput::paintPage(QPainter &painter, int index, const QRectF &target) const
{
    if (index < 0 || index >= m_pages.size())
        return;
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.translate(target.topLeft());
    const double dotsPerMm = m_resolution / 25.4;
    // The recorded page is measured in dots: A4 is 210 mm wide, at 96 dpi about 794 dots, so a
    // target 397 wide gives a factor of 0.5. Width and height are scaled separately, so a target
    // of other proportions stretches the page.
    painter.scale(target.width() / (m_pageSize.width() * dotsPerMm), target.height() / (m_pageSize.height() * dotsPerMm));
    painter.drawPicture(QPointF(0, 0), m_pages.at(index));
    painter.restore();
}

NCReport::NCReport(QObject *parent)
    : QObject(parent)
{
}

NCReport::~NCReport() = default;

void NCReport::setReportFile(const QString &path)
{
    m_file = path;
    m_useSource = false;
}

void NCReport::setReportSource(const QByteArray &xml)
{
    m_source = xml;
    m_useSource = true;
}

void NCReport::setCurrentLanguage(const QString &language)
{
    // "en_US" becomes "en", the form in which the template's lower-case language codes are looked
    // up.
    m_language = language.left(2).toLower();
}

void NCReport::setPrintResolution(int dpi)
{
    m_resolution = qBound(72, dpi, 1200);
}

void NCReport::setError(const QString &message, int line)
{
    m_error = message;
    m_errorLine = line;
}

bool NCReport::prepare(std::unique_ptr<Run> &run)
{
    m_error.clear();
    m_errorLine = 0;
    QByteArray xml;
    QString name = tr("Neue Berichtsvorlage");
    if (m_useSource) {
        xml = m_source;
    } else {
        if (m_file.isEmpty()) {
            setError(tr("Es ist keine Berichtsvorlage angegeben."));
            return false;
        }
        QString reason;
        if (!ovx::readRegularFile(m_file, &xml, &reason)) {
            setError(tr("Die Berichtsvorlage %1 konnte nicht geöffnet werden:\n%2")
                         .arg(QDir::toNativeSeparators(m_file), reason));
            return false;
        }
        name = QDir::toNativeSeparators(m_file);
    }
    run.reset(new Run);
    QString message;
    int line = 0;
    if (!run->definition.read(xml, &message, &line)) {
        setError(tr("Die Berichtsvorlage %1 ist fehlerhaft:\n%2").arg(name, message), line);
        return false;
    }
    // The definition must be read first, since it holds the queries. Errors from here on carry no
    // template line, so lastErrorLine() stays 0.
    if (!run->data.read(run->definition, &message)) {
        setError(message);
        return false;
    }
    return true;
}

void NCReport::runReportToPreview()
{
    std::unique_ptr<Run> run;
    if (!prepare(run))
        return;
    auto output = std::make_unique<NCReportOutput>();
    // Never painted on: it only lends its resolution to the layout, which the pictures recorded
    // below share.
    QPicture measure;
    NCReportRenderer renderer(run->definition, run->data, m_language);
    const int pages = renderer.layout(&measure);
    for (int i = 0; i < pages; ++i) {
        QPicture picture;
        QPainter painter(&picture);
        renderer.drawPage(painter, i);
        // Ending the painter completes the recording, so it has to come before the picture is
        // copied into the output.
        painter.end();
        output->m_pages << picture;
        output->m_texts << renderer.pageTexts(i);
    }
    output->m_pageSize = run->definition.pageSizeMillimetres();
    output->m_resolution = measure.logicalDpiX();
    // Replaced only at the very end: after a failed run output() still gives the previous preview,
    // and after a successful one older pointers from output() are dangling.
    m_output = std::move(output);
}

bool NCReport::runReportToPrinter(int copies, bool showDialog, QWidget *parent)
{
    std::unique_ptr<Run> run;
    if (!prepare(run))
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(m_resolution);
    printer.setPageSize(run->definition.pageSize);
    printer.setPageOrientation(run->definition.orientation);
    // The origin becomes the corner of the paper instead of the printable area, as with the zero
    // margins of the PDF writer.
    printer.setFullPage(true);
    printer.setCopyCount(std::max(1, copies));
    printer.setDocName(m_documentName.isEmpty() ? run->definition.name : m_documentName);
    // Printed into a file by the dialog's choice: written beside that name, as any PDF.
    std::unique_ptr<ovx::OutputFile> file;
    if (showDialog) {
        QPrintDialog dialog(&printer, parent);
        // Cancelling leaves the error empty, which is how callers tell it from a failure.
        if (ovx::execDialog(&dialog) != QDialog::Accepted)
            return false;
        const QString chosen = printer.outputFileName();
        QString refusal;
        file = ovx::printToFileOutput(&printer, &refusal);
        if (!refusal.isEmpty()) {
            setError(tr("Die PDF-Datei %1 konnte nicht geschrieben werden:\n%2").arg(QDir::toNativeSeparators(chosen), refusal));
            return false;
        }
    }
    NCReportRenderer renderer(run->definition, run->data, m_language);
    if (!paintPages(&printer, renderer) || printer.printerState() == QPrinter::Error) {
        setError(tr("Der Bericht konnte nicht gedruckt werden."));
        return false;
    }
    // No file object means there is no output file to commit here. Every earlier failure returns
    // before the commit.
    if (file && !file->commit()) {
        setError(tr("Die PDF-Datei %1 konnte nicht geschrieben werden:\n%2")
                     .arg(QDir::toNativeSeparators(file->target()), file->errorString()));
        return false;
    }
    return true;
}

bool NCReport::runReportToPDF(const QString &fileName)
{
    std::unique_ptr<Run> run;
    if (!prepare(run))
        return false;
    ovx::OutputFile file(fileName);
    if (fileName.isEmpty() || !file.open() || !file.device()) {
        setError(tr("Die PDF-Datei %1 konnte nicht geschrieben werden:\n%2")
                     .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    // Declared outside the block so that the writer, which writes to the file's device, is
    // destroyed before the file is committed.
    bool painted = false;
    {
        QPdfWriter writer(file.device());
        writer.setResolution(m_resolution);
        writer.setPageSize(run->definition.pageSize);
        writer.setPageOrientation(run->definition.orientation);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setTitle(run->definition.name);
        NCReportRenderer renderer(run->definition, run->data, m_language);
        painted = paintPages(&writer, renderer);
    }
    if (!painted || !file.commit()) {
        setError(tr("Die PDF-Datei %1 konnte nicht geschrieben werden:\n%2")
                     .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    return true;
}
