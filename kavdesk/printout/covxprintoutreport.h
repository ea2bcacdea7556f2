#pragma once
// The daily report printout: prints the reports of report_ids, each on new sheets with its own
// page numbering, in a counting pass and a drawing pass that take the same layout decisions.
// Readers (covxprintoutreport_readers.cpp, _photos.cpp) turn a report's rows into text
// blocks; the layout (_layout.cpp, _tables.cpp, _richtext.cpp, _photos.cpp) puts them beside
// their captions page after page; the print run (_run.cpp) takes the sections in their order.
#include "covxprintout.h"
#include "kavprintingservice.h"
#include "ovxphotopages.h"
#include "ovxpicture.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QSet>
#include <QVector>

#include <functional>

class QTextDocument;

// One photo of a report as the printout groups it: entry_photo id, category and stored size.
using COvxPhotoIdent = OvxPhotoIdent;
using COvxPhotoIdentMap = QMap<int, QList<COvxPhotoIdent>>;

class COvxPrintoutReport : public COvxPrintout
{
    Q_OBJECT
public:
    COvxPrintoutReport(QObject *parent, const QSqlDatabase &db, const QList<int> &reportIds);

    bool prepare_output(ovx::PrintOutput output, const QString &defaultFolder, const QString &filePath, bool ask,
                        PdfFolder remembered);
    static bool is_table_empty(const COvxSectionColumn &column);
    static QString format_removal_deadline(const QString &isoDate);
    static QString format_recovery_deadline(const QString &isoDate);
    static QString format_time(const QString &isoTime);
    // A time of a column that may be empty (NULL): hh:mm, midnight included; empty for NULL,
    // an empty text or no time.
    static QString format_stored_time(const QVariant &value);

    // Print run.
    void print(ovx::PrintOutput output, const QString &filePath, bool ask, const QString &defaultFolder);
    // The print run for the shell's choice of output (a PDF file with the question where).
    void print(KAVReportOutput output, const QString &filePath, const QString &defaultFolder);
    bool render_report(QPainter &painter);
    // The metrics of the body font, measured once per run.
    void measure_metrics(QPainter &painter);

    // Layout primitives.
    QRect draw_text_blocks(QPainter &painter, const QFont &font, int width, const COvxTextBlockList &blocks,
                           int flags);
    QRect measure_text_blocks(QPainter &painter, const QFont &font, int width, const COvxTextBlockList &blocks);
    QRect measure_text_blocks_in_rect(QPainter &painter, const QFont &font, const QRect &rect,
                                      const COvxTextBlockList &blocks);
    int draw_text_blocks_paged(QPainter &painter, const QFont &font, const QPoint &position, int width,
                               const COvxTextBlockList &blocks, int breakLine, int flags, bool measureInBaseFont);
    bool starts_with_orphan(QPainter &painter, const QFont &font, const QPoint &position, int width,
                            const COvxTextBlockList &cell);
    int widow_break_line(QPainter &painter, const QFont &font, const QPoint &position, int width,
                         const COvxTextBlockList &cell);
    bool draw_one_column_section(QPainter &painter, const COvxTextBlockList &caption,
                                 const COvxSectionColumn &column);
    // The caption of a section at (left_margin, cursor_y) in the caption column, laid out as
    // measure_text_blocks measures it: a word wider than the column runs on into the gap.
    void draw_caption(QPainter &painter, const COvxTextBlockList &caption);
    // The report's page break (footer, next page, header, report head); list printouts break
    // to a list page instead.
    virtual void break_page(QPainter &painter);
    void draw_report_head(QPainter &painter, int y);
    void draw_separator_line(QPainter &painter);
    int draw_photo_section_title(QPainter &painter, const QString &text);
    void draw_photo_caption(QPainter &painter, const QRect &box, const QString &text);
    void draw_photo_caption_with_tail(QPainter &painter, const QRect &box, const QString &text);

    // Section tables.
    bool drawTwoColumnSection(QPainter &painter, const COvxTextBlockList &caption, const COvxSectionColumn &a,
                                 const COvxSectionColumn &b, int type);
    // How a three-column section was fitted to its columns: at the body font, at a smaller
    // one, or (not even at 6 pt) at the body font with its words broken anywhere.
    enum class SectionFit { NotPrinted, Fits, SmallerFont, WrappedAnywhere };
    // Sections that did not fit at the body font are told once the run is done
    // (tellFitNotices), not while it draws.
    SectionFit drawThreeColumnSection(QPainter &painter, const QString &caption, const QString &hint,
                                         const COvxSectionColumn &a, const COvxSectionColumn &b,
                                         const COvxSectionColumn &c, double shareA, double shareB, double shareC);
    // One box, with the window as parent, for the sections of the run that did not fit.
    void tellFitNotices();
    // A table of three columns; one or two of them empty make it a narrower section.
    enum class TableResult { Printed, NotPrinted, TooNarrow };
    TableResult drawThreeColumnTable(QPainter &painter, const COvxTextBlockList &caption,
                                        const COvxSectionColumn &a, const COvxSectionColumn &b,
                                        const COvxSectionColumn &c, double shareA, double shareB, double shareC);
    // The widths of columns sharing total by their shares (parts of the whole), none narrower
    // than its minimum: a column below its minimum gets it and the others share the rest, in
    // column order, until all fit; empty when the minimums do not fit into total.
    static QVector<int> fitColumnWidths(int total, const QVector<double> &shares, const QVector<int> &minimums);
    bool drawEquipmentTable(QPainter &painter, const COvxTextBlockList &caption, const COvxSectionColumn &a,
                              const COvxSectionColumn &b, const COvxSectionColumn &c);
    bool drawWorkforceTable(QPainter &painter, const COvxTextBlockList &caption, const QList<COvxSectionColumn> &columns);

    // One row of a table: the cells of its columns with their x and width.
    struct RowColumn {
        int x = 0;
        int width = 0;
        COvxTextBlockList cell;
    };
    bool firstLinesOverflow(QPainter &painter, const QFont &font, const QList<RowColumn> &row);
    bool rowStartsWithOrphan(QPainter &painter, const QFont &font, const QList<RowColumn> &row);
    int rowWidowBreakLine(QPainter &painter, const QFont &font, const QList<RowColumn> &row);
    // A part of a cell as the row walk places it: its column, text, measured rectangle and
    // flags (empty for an empty line), its top, its height and its count of lines.
    struct RowPart {
        int column;
        const QString &text;
        QRect rect;
        int flags;
        int y;
        int height;
        int lines;
    };
    // Walks the row from cursor_y block by block, each cell's parts down the page; a part that
    // does not fit below the first lines of a page, or that place() refuses, breaks the page
    // (breakPage(), then on from cursor_y). The y below the row.
    int walkTableRow(QPainter &painter, const QFont &font, const QList<RowColumn> &row,
                       const std::function<bool(const RowPart &)> &place, const std::function<void()> &breakPage);
    // Draws the row from cursor_y with page breaks (separators at the given x); the y below it.
    int drawTableRow(QPainter &painter, const QFont &font, const QList<RowColumn> &row, int breakLine,
                       const QList<int> &separators);

    // Rich-text sections.
    QString restyle_rich_text(const QString &html);
    bool rich_text_fits(QPainter &painter, const COvxSectionColumn &column);
    bool draw_rich_text_section(QPainter &painter, const COvxTextBlockList &caption, const COvxSectionColumn &column);

    // Readers of the table sections.
    void get_attendee(int entryId, COvxSectionColumn &persons, COvxSectionColumn &comments);
    void get_acceptance(int entryId, COvxSectionColumn &companies, COvxSectionColumn &descriptions);
    void get_defects(int entryId, COvxSectionColumn &companies, COvxSectionColumn &descriptions,
                     COvxSectionColumn &deadlines);
    void get_advantage(int entryId, COvxSectionColumn &companies, COvxSectionColumn &descriptions,
                       COvxSectionColumn &deadlines);
    void get_invalidities(int entryId, COvxSectionColumn &companies, COvxSectionColumn &descriptions,
                          COvxSectionColumn &deadlines);
    void get_tasks(int entryId, int type, COvxSectionColumn &companies, COvxSectionColumn &descriptions);
    void get_concerns(int entryId, COvxSectionColumn &companies, COvxSectionColumn &descriptions);
    void get_telephone_notice(int entryId, COvxSectionColumn &companies, COvxSectionColumn &descriptions,
                              COvxSectionColumn &times);
    void get_documents(int entryId, COvxSectionColumn &documents, COvxSectionColumn &dates,
                       COvxSectionColumn &recipients);
    QString get_photo_reference(const COvxPhotoIdentMap &photos, int category);

    // Readers of the text, head and resource sections.
    void get_progress(int entryId, COvxSectionColumn &column);
    void get_incidents(int entryId, COvxSectionColumn &column);
    void get_interventions(int entryId, COvxSectionColumn &column);
    void get_tests(int entryId, COvxSectionColumn &column);
    void get_notice(int entryId, COvxSectionColumn &column);
    void get_sample(int entryId, COvxSectionColumn &column);
    bool get_printStatus4Notice(int entryId);
    bool get_printStatus4TelephoneNotice(int entryId);
    void get_weather(int entryId, COvxSectionColumn &column);
    void get_materials(int entryId, COvxSectionColumn &column);
    void get_measures(int entryId, COvxSectionColumn &companies, COvxSectionColumn &times);
    QString get_report_number();
    QString get_inspection_datime();
    QString head_page_text() const;
    void get_equipment(int entryId, COvxSectionColumn &a, COvxSectionColumn &b, COvxSectionColumn &c,
                       int &operatingMinutes, int &downtimeMinutes);
    int get_workforce(int entryId, QList<COvxSectionColumn> &columns, double &totalHours);

    // Photo sections.
    void get_photo_idents(int entryId, COvxPhotoIdentMap maps[5]);
    // One photo with its caption parts, its stored picture put into the slot (a stand-in for
    // the layout, decoded once placed); the defect list's annex reads its photos its own way.
    virtual bool get_photo(int photoId, ovx::PhotoSlot &slot, COvxTextBlockList &parts);
    virtual bool getDfcyImage(int photoId, ovx::PhotoSlot &slot, COvxTextBlockList &parts);
    void print_photo_section(QPainter &painter, COvxPhotoIdentMap photos, const QString &caption);
    // The layout codes of a category's photos, page by page, and the photos of each page.
    static QList<int> group_photo_pages(const QList<COvxPhotoIdent> &photos, QList<QList<COvxPhotoIdent>> *pages);
    void draw_photo_page_landscape(QPainter &painter, int code, const QList<COvxPhotoIdent> &photos, int category,
                                   int captionHeight);
    void draw_photo_page_portrait(QPainter &painter, int code, const QList<COvxPhotoIdent> &photos, int category,
                                  int captionHeight);
    // One photo page of either kind: the photos read, laid out by the shared photo pages and
    // drawn with their captions.
    void draw_photo_page(QPainter &painter, int code, const QList<COvxPhotoIdent> &photos, int category,
                         int captionHeight);

    // The caption text of a photo slot and whether its tail after "$" is always shown.
    void photo_slot_caption(QPainter &painter, int code, int slot, int category, const COvxTextBlockList &parts,
                            QString &text, bool &withTail);

    // The layout state that a trial walk changes (it draws nothing while it lives); restored
    // when it ends.
    class LayoutSnapshot
    {
    public:
        explicit LayoutSnapshot(COvxPrintoutReport &report);
        ~LayoutSnapshot();

    private:
        COvxPrintoutReport &m_report;
        int m_cursor, m_page, m_head, m_top, m_bottom;
        bool m_broken, m_drawing, m_printed;
    };

protected:
    // The layout state of a run, shared with the list printouts, which lay out their pages with it.
    int current_report_id = -1;
    int gap = 0;
    int half_gap = 0;
    int line_spacing = 0;
    int half_spacing = 0;
    int caption_width = 0;
    QFont caption_font;
    QFont small_font;
    int head_height = 0;
    bool drawing = false;
    int cursor_y = 0;
    bool page_broken = false;
    // The memory of the pictures of a photo page, taken again by the next page's.
    OvxPicture::DecodeBuffers photo_buffers{4};
    // The three-column section being printed cannot be fitted even at 6 pt: its text wraps
    // anywhere.
    bool wrap_anywhere = false;
    // The compact captions of defect photos: a colon after the title.
    bool defect_caption_colon = true;

private:
    // Where the columns of a table and its lines lie.
    struct TableGeometry {
        QList<int> xs;
        QList<int> widths;
        int lineFrom = 0;
        int lineWidth = 0;
    };
    // The rows of a table with their page breaks, orphan and widow checks, as the two- and
    // three-column sections share them.
    bool drawTableRows(QPainter &painter, const COvxTextBlockList &caption,
                         const QList<const COvxSectionColumn *> &columns, const TableGeometry &geometry);
    // Draws a table's caption, on a new page if it does not fit there; the y below the
    // caption and its line spacing.
    int captionStart(QPainter &painter, const COvxTextBlockList &caption);
    // Reads one photo row (with or without its company) and its picture; parts in the order
    // of the photo kind.
    bool read_photo(int photoId, bool defect, ovx::PhotoSlot &slot, COvxTextBlockList &parts);

    QList<int> report_ids;
    bool section_printed = false;
    int separator_top = 0;
    int separator_bottom = 0;
    // Photos of the report being rendered, by category 1 to 5 (index 0 to 4).
    QSet<int> photo_ids[5];
    // Cell texts whose words are wider than their column wrap anywhere (off for captions).
    bool fit_words = true;

    struct FitNotice {
        SectionFit fit;
        QString caption;
    };
    QList<FitNotice> m_fitNotices;

    // The parts of a text block list as the layout walks them: each block's text split at "\n".
    QStringList parts_of(const QString &text) const { return text.split(QLatin1Char('\n')); }
    // The box of a part laid out in the width with the flags (left 0, top 0); a word wider than
    // the width makes the part wrap anywhere (the flags say so), measured and drawn alike.
    QRect part_rect(QPainter &painter, int width, const QString &part, int &flags);
    // A part that is taller than the room of a fresh page, broken into its lines.
    QStringList split_tall_part(QPainter &painter, int width, const QString &part, int flags);
    int fresh_page_room() const;
};

// Opens a written PDF in the desktop's viewer after the event loop ran, then deletes itself.
class PDFReaderTimer : public QObject
{
    Q_OBJECT
public:
    explicit PDFReaderTimer(const QString &path);

public slots:
    void sl_openPDF();

private:
    QString m_path;
};
