#pragma once
// The base of every hand-drawn printout of kavdesk: the output device (printer, PDF file or
// preview page images), the margins from COvxConfig, the page frame of the project row (logos,
// headline texts, title, footer texts, page line; laid out by the frame shared with Velmora),
// page changes, the end of output and the small text and image helpers the printouts share. A
// derived printout draws its body between content_top and page_bottom; coordinates are device
// pixels from the top left of the printable area.
#include "covxtextblock.h"
#include "ovxprintoutput.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSqlDatabase>
#include <QStringList>

#include <memory>

class OvxPdfJpegs;

namespace ovx {
class OutputFile;
}

class QDate;
class QPainter;
class QPrinter;
class QWidget;

class COvxPrintout : public QObject, public OvxPageFrame
{
    Q_OBJECT
public:
    // The remembered folder (settings group PDFExport) a PDF file's save dialog starts in.
    enum class PdfFolder { CompanyList, List, Report };
    // Reads the diary on db (the document's connection), which must stay open while it prints.
    COvxPrintout(QObject *parent, const QSqlDatabase &db, const QString &title);
    ~COvxPrintout() override;

    QSqlDatabase database() const { return diary_db; }

    // Parent of the printouts' message boxes (the main window); none until the program sets it.
    static void setMessageParent(QWidget *parent);
    static QWidget *messageParent();

    void set_output_mode(ovx::PrintOutput output);
    bool create_printer();
    bool setup_output(const QString &filePath, bool ask);
    bool choose_pdf_file(const QString &filePath, bool ask, PdfFolder folder, const QString &defaultFolder);
    bool begin_output(ovx::PrintOutput output, const QString &filePath, bool ask);
    void compute_margins();
    void prepare_page_layout(QPainter &painter);
    // The list printouts' start: antialiased, a black pen two wide, then the page layout.
    void prepareListPage(QPainter &painter);

    QSize page_size() const;
    void draw_page_header(QPainter &painter);
    void draw_page_footer(QPainter &painter);
    void new_page(QPainter &painter);
    bool save_preview_page();
    // Ends the output: the printer goes, a PDF takes its name when complete is set (else it is
    // dropped and an old file of the name stays), and it or the preview is shown as chosen.
    void finish_output(bool complete = true);
    void clip_to_page(QPainter &painter);
    void read_page_info();
    void read_image(int imageId, QImage &target);

    QStringList split_text_to_width(QPainter &painter, int width, const QString &text);
    // The five caption parts in three lines, a colon or only a space after the title.
    static QString compose_photo_caption(const COvxTextBlockList &parts, bool colonAfterTitle);
    static QString compose_photo_caption_compact(const COvxTextBlockList &parts);
    static QString join_lines(const COvxTextBlockList &lines);

    // The page frame, once per output after the painter is open.
    void layout_page_frame(QPainter &painter);
    void draw_page_line(QPainter &painter);

    // The page line's centre text: text 40 with the page number and count.
    QString page_line_text() const;

    QPrinter *printer = nullptr;
    ovx::PrintOutput output_mode = ovx::PrintOutput::Printer;
    bool display_empty = false;
    bool signature_line = false;
    QString pdf_directory;
    QString pdf_file;
    QRect paper_rect;
    QImage preview_page;
    QStringList preview_files;
    bool open_pdf_when_done = true;
    // While a PDF is written: the stored JPEGs drawn as placeholders, which take their places
    // when the output ends.
    std::unique_ptr<OvxPdfJpegs> pdf_jpegs;

private:
    // PDF output on the printer for a chosen path, written beside it until complete; false
    // (and the user told) when no file can be made there.
    bool set_pdf_target(const QString &path);

    QSqlDatabase diary_db;

    std::unique_ptr<ovx::OutputFile> pdf_output;
};
