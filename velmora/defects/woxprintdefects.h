#pragma once
// The defect list printout of Velmora: the filtered defects as compact or detailed list pages,
// then the photos of the printed defects and the plans they lie on as annexes; to the printer,
// a print preview or a PDF file. Painted with a QPainter on the printer in two passes, one that
// counts the pages for "${page.count}" and one that paints them; the page frame is the one
// kavdesk's printouts use (OvxPageFrame). All sizes are device pixels of the printer, from the
// top left of the printable area.
#include "ovxpageframe.h"
#include "ovxphotopages.h"
#include "ovxpdfjpegs.h"
#include "ovxpicture.h"
#include "woxdefecthost.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QVector>

#include <memory>
#include <optional>

class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;
class WOXProject;
class WOXSqlTableModel;

// Where a rendering starts its next sheet: the printer, or a test's recording device.
class WOXPageFeed
{
public:
    virtual ~WOXPageFeed() = default;
    virtual void newPage() = 0;
};

class WOXPrintDefects : public QObject, public OvxPageFrame
{
    Q_OBJECT
public:
    // The sections of a defect in the detailed list.
    enum Section { TitleSection, InstructionSection, CompanyLine, StatusLine, LocationLine, DeadlineLine };
    // A thumbnail under a defect in the list: its size lays out the rows in both passes, the
    // picture (decoded for painting only) is drawn into it.
    struct ListPhoto {
        QSize size;
        QImage picture;
    };

    WOXPrintDefects(WOXProject *project, QObject *parent);
    ~WOXPrintDefects() override;

    // One print job: the records in print order (DefectPrintRecord) as the list of that layout to
    // the output.
    void print(ovx::PrintOutput output, const QVector<DefectPrintRecord> &records, WOXDefectListLayout layout,
               bool photosInList, bool photosAsAnnex, bool plansAsAnnex);
    // Takes the project's models and what is to be printed, without output; false (and nothing
    // taken) when the project lacks the defect, status or plan model.
    bool prepareJob(ovx::PrintOutput output, const QVector<DefectPrintRecord> &records, WOXDefectListLayout layout,
                    bool photosInList, bool photosAsAnnex, bool plansAsAnnex);

    // Output routes.
    bool createPrinter();
    void applyPageMargins();
    bool savePdf(bool ask = true);
    bool showPrintDialog();
    bool showPrintPreview();
    QString pdfFilePath() const { return m_pdfPath; }
    bool opensPdfAfterWriting() const { return m_openPdfAfterWriting; }
    // The end of a job: waits while the printer is active, deletes it in printer and PDF mode and
    // opens a PDF written after a file dialog.
    void waitForPrinter();

    // Both passes on an open painter: a page of that size (device pixels) at that resolution;
    // the feed starts the next sheet. The page count of the last rendering is pageCount().
    void renderPages(QPainter &painter, const QSize &pageSize, int resolution, WOXPageFeed &feed);
    int pageCount() const { return page_count; }

    // Frame and page measures (set at the start of every rendering).
    void initPageInfo();
    void initResolutionSizes(int resolution);
    void computePageLayout(QPainter &painter);
    void measureLabels(QPainter &painter, WOXDefectListLayout layout);
    void paintHeaderTexts(QPainter &painter, int y);
    void paintTitle(QPainter &painter);
    void paintLogo(QPainter &painter, const QImage &logo, int alignment);
    void paintPageFooter(QPainter &painter);
    void paintPageNumberLine(QPainter &painter);
    void clipToPage(QPainter &painter);
    static QImage scaledToFit(int width, int height, const QImage &image);
    static QString dateWithDayName(const QString &isoDate);
    void readImage(int imageId, QImage &image);

    // Text operations in the painter's current font.
    void drawTextInRect(QPainter &painter, const QRect &rect, const QString &text, int flags = SingleLineFlags);
    void drawSingleLine(QPainter &painter, const QRect &rect, const QString &text);
    QStringList wrapTextToWidth(QPainter &painter, int width, const QString &text);
    QString elideFirstLine(QPainter &painter, int width, const QString &text);

    // List pages: fill the list area of one page from record index on; true when the page is
    // full and something remains.
    bool paintCompactList(QPainter &painter, const QVector<DefectPrintRecord> &defects, int &index, bool dryRun,
                          bool &photosPending, QVector<ListPhoto> &pendingPhotos);
    bool paintDetailedList(QPainter &painter, const QVector<DefectPrintRecord> &defects, int &index, int &section,
                           bool dryRun, bool &photosPending, QVector<ListPhoto> &pendingPhotos);
    // Rows of thumbnails from y down as far as the list area reaches; painted photos leave the
    // vector. A row at the list top is taken even when it is too high, so every page takes one.
    void paintPhotoRows(QPainter &painter, int &y, bool dryRun, QVector<ListPhoto> &pendingPhotos);
    // The thumbnails of a defect with their sizes; decoded only with decode (counting the pages
    // needs the sizes alone).
    QVector<ListPhoto> getThumbnailsOfDefect(int defectId, bool decode);
    // Whether the first row of the thumbnails fits with its top at y (true for none).
    bool thumbnailsFit(int y, const QVector<ListPhoto> &photos);
    // The distinct plan_info ids above 0 of the records' defects, in the order of first use.
    QList<int> planInfoIdsOfDefects(const QVector<DefectPrintRecord> &records);

    // Photo annex.
    void collectAnnexPhotos(const QVector<DefectPrintRecord> &records);
    void addPhotoInfo2Album(int defectId, int recordIndex);
    int paintPhotoAnnex(QPainter &painter, bool counting);
    // The photo and its caption parts; its stored picture put into the slot (a stand-in for the
    // layout, decoded once placed).
    bool getImage(int photoId, ovx::PhotoSlot &slot, QStringList &parts);
    static QString composePhotoCaption(const QStringList &parts);
    static QString joinCaptionLines(const QStringList &parts);
    void paintCaption(QPainter &painter, const QRect &rect, const QString &text);
    void paintStackedCaption(QPainter &painter, const QRect &rect, const QString &text);
    const QMap<int, QList<OvxPhotoIdent>> &annexPhotos() const { return m_annexPhotos; }

    // Plan annex: one page per plan with its markers and the line of name, index and date.
    int paintPlanAnnex(QPainter &painter, QList<int> planInfoIds, bool dryRun);

    // Measures a rendering computed (device pixels).
    int pageWidth() const { return content_width; }
    int listTop() const { return content_top; }
    int listBottom() const { return page_bottom; }
    int lineHeight() const { return m_lineH; }
    QRect labelRect(int index) const { return m_labels[index]; }
    int px() const { return m_px; }
    int py() const { return m_py; }
    int pw() const { return m_pw; }
    QPrinter *printer() const { return m_printer; }
    QPrintPreviewDialog *previewDialog() const { return m_previewDialog; }

public slots:
    void sl_PrintPreview(QPrinter *printer);

private:
    // The window of the project's host: the parent of the file chooser, the boxes and the preview.
    QWidget *window() const;
    QString fieldText(WOXSqlTableModel *model, int id, const char *field) const;
    QString statusText(int defectId) const;
    QString planText(int defectId) const;
    QRect measured(QPainter &painter, const QString &text) const;
    // The size of a thumbnail scaled into the photo box.
    QSize thumbnailSize(const QSize &thumbnail) const;
    void outlineCell(QPainter &painter, const QRect &frame);
    void paintCell(QPainter &painter, const QRect &labelBox, const QString &label, const QRect &frame,
                   const QRect &valueBox, const QString &value);
    QRect fittedValue(QPainter &painter, QString &value, int available, int x, int y);
    bool paintDetailedSection(QPainter &painter, const DefectPrintRecord &record, int id, int section, int &y,
                              bool dryRun, bool force);
    void paintPhotoPage(QPainter &painter, int code, const QList<OvxPhotoIdent> &photos);
    // A photo of a defect with the stored sizes of its picture and thumbnail.
    struct PhotoRow {
        int id = 0;
        int imageId = 0;
        int pos = 0;
        QSize picture;
        QSize thumbnail;
    };
    // The photos of the defect in the order of their rows; all defects' photos are read in one
    // query per rendering, not in a scan of the photo table per defect.
    const QVector<PhotoRow> &photoRowsOf(int defectId);
    void startPage(QPainter &painter);
    void advancePhotoNumber(int defectId);

    WOXProject *m_project = nullptr;
    QPrinter *m_printer = nullptr;
    WOXSqlTableModel *m_defectModel = nullptr;
    WOXSqlTableModel *m_statusModel = nullptr;
    WOXSqlTableModel *m_planModel = nullptr;
    QPrintPreviewDialog *m_previewDialog = nullptr;
    QVector<DefectPrintRecord> m_records;
    WOXDefectListLayout m_listLayout = WOXDefectListLayout::Detailed;
    bool m_photosInList = false;
    bool m_photosAsAnnex = false;
    bool m_plansAsAnnex = false;
    QMap<int, QList<OvxPhotoIdent>> m_annexPhotos;
    // The memory of the pictures of a photo page, taken again by the next page's.
    OvxPicture::DecodeBuffers m_photoBuffers{4};
    // The memory of the plan before, taken again by the next plan's picture.
    OvxPicture::DecodeBuffers m_planBuffers{1};
    QHash<int, QVector<PhotoRow>> m_photoRows;
    bool m_photoRowsRead = false;
    // While a PDF is painted: the stored JPEGs drawn as placeholders.
    std::unique_ptr<OvxPdfJpegs> m_jpegs;
    // Bounds of single lines by font and text: the same labels and words are measured on every
    // defect. Valid for the painter of one run of renderPages.
    mutable QHash<QPair<QFont, QString>, QRect> m_measuredLines;
    // None until a job is prepared.
    std::optional<ovx::PrintOutput> m_output;
    QString m_pdfFolder;
    QString m_pdfPath;
    QString m_listTitle;
    bool m_openPdfAfterWriting = true;
    QString m_ellipsis;
    // The logos as read; every rendering scales them anew for its page.
    QImage m_logo1Source;
    QImage m_logo2Source;
    QFont m_bodyBoldFont;
    WOXPageFeed *m_pageFeed = nullptr;
    int m_resolution = 0;
    int m_pageHeight = 0;
    int m_lineH = 0;
    int m_halfLineH = 0;
    int m_xyWidth = 0;
    int m_hx = 0;
    double m_thumbBoxHeight = 1.6;
    double m_thumbBoxWidth = 1.6;
    int m_D = 0;
    int m_px = 0;
    int m_py = 0;
    int m_pw = 1;
    QRect m_labels[16];
    int m_lastPhotoDefect = 0;
    int m_photoNumber = 0;
};
