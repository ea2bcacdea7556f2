#pragma once
// The page frame that the hand-drawn printouts of both programs put around their pages: two
// logos and three headline texts at the top, the title below them, three footer texts and the
// page line at the bottom; laid out once per output from the fonts, the page size and the
// resolution. Also the small text and picture helpers of those printouts (clipped text,
// single-line boxes, photo captions, the 3:4 cut of tall portraits, dates). Coordinates are
// device pixels from the top left of the printable area; the margins move the frame inside it.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

class QDate;
class QPainter;
class QSqlDatabase;

// One of the three headline texts of the page header with its measured box, the width it was
// laid out in and the flags it was laid out with.
struct OvxHeadlineCell {
    QString text;
    int width = 0;
    int height = 0;
    int x = 0;
    int layoutWidth = 0;
    int flags = 0x1421;
};

class OvxPageFrame
{
public:
    // Flag sets of the layouts.
    static constexpr int SingleLineFlags = 0x141;   // AlignLeft | AlignBottom | TextSingleLine
    static constexpr int WrappedCellFlags = 0x1421; // TextWordWrap | TextExpandTabs | AlignTop | AlignLeft

    // Line height of a font: the single-line box of "Xy".
    int line_height(QPainter &painter, const QFont &font);
    // The frame for a page of that size at that resolution (dots per inch): headline boxes,
    // scaled logos, the heights of the bands, content_top, body_height and page_bottom.
    void layout_frame(QPainter &painter, const QSize &pageSize, int resolution);
    int layout_headline_cells(QPainter &painter);
    void draw_headline_cells(QPainter &painter);
    // The headline texts with their tops at y.
    void draw_headline_cells(QPainter &painter, int y);
    void draw_logo(QPainter &painter, const QImage &logo, int align);
    void draw_title(QPainter &painter);
    void draw_footer_texts(QPainter &painter);
    // The page line: the left text cut at the centre text, the centre text in the middle and,
    // when not empty, the right text ending at the right margin.
    void draw_page_line_texts(QPainter &painter, const QString &left, const QString &centre, const QString &right);
    // The pattern with every "${page.cur}" and "${page.count}" replaced by the page counters.
    QString with_page_numbers(QString pattern) const;

    // The frame texts and logo alignments of a project row; the two logo ids.
    void take_frame_row(const QSqlRecord &row, int *logo1Id, int *logo2Id);
    // Logo 2 with the alignment of logo 1 moves one place on (3 wraps to 1).
    void separate_logo_alignments();
    // The picture of a row of table image (a null picture when there is none or it does not
    // decode); the statement's error for the caller to report.
    static QSqlError read_image(const QSqlDatabase &db, int imageId, QImage &target);

    void draw_cell_text(QPainter &painter, const QRect &rect, const QString &text, int flags);
    // Draws a text that text_rect measured in (0, 0, width, 0) with the flags, its layout
    // moved to the point: the same lines, none of them cut.
    void draw_measured_text(QPainter &painter, const QPoint &at, int width, const QRect &measured, const QString &text,
                            int flags);
    void draw_single_line_text(QPainter &painter, const QRect &rect, const QString &text);
    QRect text_rect(QPainter &painter, const QRect &rect, const QString &text, int flags);
    QRect single_line_text_rect(QPainter &painter, const QString &text);

    // The caption parts joined by line breaks and trimmed.
    static QString join_caption_lines(const QStringList &parts);
    // Title (with ":" after it when asked), a blank and part 2; a line break and the "$" marker
    // that opens the block always shown; part 3 on a line of its own; part 4 with ", " and
    // part 5. Fewer than five parts are joined as lines.
    static QString compose_caption(const QStringList &parts, bool colonAfterTitle);
    // A portrait higher than 1.34 times its width, cut to 3:4 around its middle.
    static QImage crop_image(const QImage &image);
    static QImage scale_image(int width, int height, const QImage &image);
    // The date as both programs show it (ovx::shortDateText): "dd/MM/yyyy" (Spanish), "dd.MM.yyyy" (German).
    static QString format_date(const QDate &date);
    // The long weekday name, ", " and format_date; a null text for an empty or invalid ISO date.
    static QString format_date_with_weekday(const QString &isoDate);

    QString title;
    QImage logo1;
    QImage logo2;
    OvxHeadlineCell headline_cells[3];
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
    // An alignment other than 1 to 3 puts the logo at the left; when false such a logo is not
    // drawn.
    bool other_alignment_left = false;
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
    // Height of the printable area the frame was laid out for.
    int frame_height = 0;
    int left_margin = 0;
    int right_margin = 0;
    int top_margin = 0;
    int bottom_margin = 0;
    bool logos_under_header = true;
    int logo_print_height_mm = 25;
};
