#pragma once
// The base of every hand-drawn printout of kavdesk: the output device (printer, PDF file or
// preview page images), the margins from COvxConfig, the page frame of the project row (logos,
// headline texts, title, footer texts, page line), page changes, the end of output and the
// small text and image helpers the printouts share. A derived printout draws its body between
// content_top and page_bottom; coordinates are device pixels from the top left of the
// printable area.
#include "covxtextblock.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QStringList>

class QDate;
class QPainter;
class QPrinter;
class QWidget;

class COvxPrintout : public QObject
{
    Q_OBJECT
public:
    // Output modes.
    enum { PrinterMode = 0, PdfMode = 1, PreviewMode = 2 };
    // Remembered PDF folders (settings group PDFExport) by kind.
    enum { CompanyListPdf = 1, ListPdf = 2, ReportPdf = 3 };
    // Flag sets of the layouts.
    static constexpr int SingleLineFlags = 0x141;   // AlignLeft | AlignBottom | TextSingleLine
    static constexpr int WrappedCellFlags = 0x1421; // TextWordWrap | TextExpandTabs | AlignTop | AlignLeft

    COvxPrintout(QObject *parent, const QString &title);
    ~COvxPrintout() override;

    // Parent of the printouts' message boxes (the main window); none until the program sets it.
    static void setMessageParent(QWidget *parent);
    static QWidget *messageParent();

    void set_output_mode(int mode);
    bool create_printer();
    bool setup_output(const QString &filePath, bool ask);
    bool choose_pdf_file(const QString &filePath, bool ask, int kind, const QString &defaultFolder);
    bool begin_output(int mode, const QString &filePath, bool ask);
    void compute_margins();
    void prepare_page_layout(QPainter &painter);

    QSize page_size() const;
    void draw_page_header(QPainter &painter);
    void draw_page_footer(QPainter &painter);
    void new_page(QPainter &painter);
    bool save_preview_page();
    void finish_output();
    void clip_to_page(QPainter &painter);
    void read_page_info();
    void read_image(int imageId, QImage &target);

    void draw_cell_text(QPainter &painter, const QRect &rect, const QString &text, int flags);
    void draw_single_line_text(QPainter &painter, const QRect &rect, const QString &text);
    QRect text_rect(QPainter &painter, const QRect &rect, const QString &text, int flags);
    QRect single_line_text_rect(QPainter &painter, const QString &text);
    QStringList split_text_to_width(QPainter &painter, int width, const QString &text);
    static QString compose_photo_caption(const COvxTextBlockList &parts, int mode);
    static QString compose_photo_caption_compact(const COvxTextBlockList &parts);
    static QString join_lines(const COvxTextBlockList &lines);
    static QImage crop_image(const QImage &image);
    static QImage scale_image(int width, int height, const QImage &image);
    static QString format_date(const QDate &date);
    static QString format_date_with_weekday(const QString &isoDate);

    // Line height of a font: the single-line box of "Xy".
    int line_height(QPainter &painter, const QFont &font);
    // The page frame, once per output after the painter is open.
    void layout_page_frame(QPainter &painter);
    int layout_headline_cells(QPainter &painter);
    void draw_headline_cells(QPainter &painter);
    void draw_logo(QPainter &painter, const QImage &logo, int align);
    void draw_title(QPainter &painter);
    void draw_footer_texts(QPainter &painter);
    void draw_page_line(QPainter &painter);

    // The page line's centre text: text 40 with the page number and count.
    QString page_line_text() const;

    QPrinter *printer = nullptr;
    QString title;
    QImage logo1;
    QImage logo2;
    COvxHeadlineCell headline_cells[3];
    QString footer_texts[3];
    QFont body_font;
    QFont headings_font;
    QFont header_font;
    QFont footer_font;
    QFont small_footer_font;
    int page_count = 0;
    int page_number = 0;
    int logo1_align = 0;
    int logo2_align = 0;
    int content_width = 0;
    int body_height = 0;
    int header_text_height = 0;
    int logo_height = 0;
    int logo_print_height = 0;
    int title_height = 0;
    int title_gap = 0;
    int footer_text_height = 0;
    int page_line_height = 0;
    int content_top = 0;
    int page_bottom = 0;
    int output_mode = PrinterMode;
    bool display_empty = false;
    bool signature_line = false;
    QString pdf_directory;
    QString pdf_file;
    QRect paper_rect;
    QImage preview_page;
    QStringList preview_files;
    int left_margin = 0;
    int right_margin = 0;
    int top_margin = 0;
    int bottom_margin = 0;
    bool open_pdf_when_done = true;
    bool logos_under_header = true;
    int logo_print_height_mm = 25;

private:
    // PDF output on the printer for a chosen path (suffix added, old file removed).
    void set_pdf_target(const QString &path);
};
