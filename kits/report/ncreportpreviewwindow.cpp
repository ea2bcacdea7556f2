/*
 * Shows a copied report output one page at a time in a scroll area, and runs the report itself
 * again to print or save it. Paging, zooming and a new output all end in showPage, which clamps
 * the index, hands page and zoom to the page view and refreshes the toolbar. The view reads the
 * pages through a reference to the window's m_output, so a new output becomes visible only once
 * showPage has run. Printing and saving work on m_report instead and do not touch the pages shown.
 */
#include "ncreportpreviewwindow.h"

#include "windowport.h"
#include "filechooser.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>

// One page of the output at the window's zoom, on a grey desk.
class NCReportPageView : public QWidget
{
public:
    NCReportPageView(const NCReportOutput &output, QWidget *parent)
        : QWidget(parent)
        , m_output(output)
    {
    }
    // Hides QWidget::show() by name; the view appears as the scroll area's child. The scroll area
    // does not resize its widget, so the size set here decides the scroll range. The explicit
    // update repaints when only the page changes and the size stays the same.
    void show(int page, double zoom)
    {
        m_page = page;
        m_zoom = zoom;
        resize(sizeHint());
        update();
    }
    QSize sizeHint() const override
    {
        // The horizontal resolution serves both directions, which keeps the page's proportions. At
        // 96 dpi and zoom 1 a millimetre is about 3.78 dots, so a page 210 mm wide gives 793 dots
        // plus two borders of 12, 817 in all.
        const double dotsPerMm = logicalDpiX() / 25.4 * m_zoom;
        const QSizeF page = m_output.pageSizeMillimetres() * dotsPerMm;
        return QSize(int(page.width()) + 2 * Border, int(page.height()) + 2 * Border);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().dark());
        // Without pages m_page still is 0, so this check leaves just the desk painted.
        if (m_page < 0 || m_page >= m_output.pageCount())
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QRectF paper(Border, Border, width() - 2 * Border, height() - 2 * Border);
        m_output.paintPage(painter, m_page, paper);
        // The frame comes after the page so that the page's own painting cannot cover it.
        painter.setPen(Qt::black);
        painter.drawRect(paper);
    }

private:
    static constexpr int Border = 12;
    const NCReportOutput &m_output;
    int m_page = 0;
    double m_zoom = 1.0;
};

NCReportPreviewWindow::NCReportPreviewWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    setWindowTitle(tr("Vorschau"));
    m_view = new NCReportPageView(m_output, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    setCentralWidget(m_scroll);

    QToolBar *bar = addToolBar(tr("Vorschau"));
    bar->setObjectName(QStringLiteral("previewToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle *s = style();
    // The style's icon is the fallback where the icon theme has none of that name.
    printAction = bar->addAction(QIcon::fromTheme(QStringLiteral("document-print"), s->standardIcon(QStyle::SP_FileIcon)), tr("Drucken..."), this,
                                 &NCReportPreviewWindow::print);
    pdfAction = bar->addAction(QIcon::fromTheme(QStringLiteral("document-save-as"), s->standardIcon(QStyle::SP_DialogSaveButton)), tr("Als PDF speichern..."), this,
                               &NCReportPreviewWindow::saveAsPdf);
    bar->addSeparator();
    firstAction = bar->addAction(s->standardIcon(QStyle::SP_MediaSkipBackward), tr("Erste Seite"), this,
                                 [this] { showPage(0); });
    previousAction = bar->addAction(s->standardIcon(QStyle::SP_MediaSeekBackward), tr("Vorherige Seite"), this,
                                    [this] { showPage(m_page - 1); });
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setContentsMargins(6, 0, 6, 0);
    bar->addWidget(m_pageLabel);
    nextAction = bar->addAction(s->standardIcon(QStyle::SP_MediaSeekForward), tr("Nächste Seite"), this,
                                [this] { showPage(m_page + 1); });
    // Without pages this passes -1, which showPage turns into 0.
    lastAction = bar->addAction(s->standardIcon(QStyle::SP_MediaSkipForward), tr("Letzte Seite"), this,
                                [this] { showPage(m_output.pageCount() - 1); });
    bar->addSeparator();
    zoomInAction = bar->addAction(tr("Vergrößern"), this, [this] {
        // From 1.0 the seventh step would reach 4.77 and stops at 4.0. Zooming out from there goes
        // 3.2, 2.56 and so on, so the steps then no longer meet 1.0 exactly.
        m_zoom = std::min(4.0, m_zoom * 1.25);
        showPage(m_page);
    });
    zoomOutAction = bar->addAction(tr("Verkleinern"), this, [this] {
        m_zoom = std::max(0.25, m_zoom / 1.25);
        showPage(m_page);
    });
    bar->addSeparator();
    closeAction = bar->addAction(s->standardIcon(QStyle::SP_DialogCloseButton), tr("Schließen"), this,
                                 &QWidget::close);
    zoomInAction->setShortcut(QKeySequence::ZoomIn);
    zoomOutAction->setShortcut(QKeySequence::ZoomOut);
    nextAction->setShortcut(QKeySequence::MoveToNextPage);
    previousAction->setShortcut(QKeySequence::MoveToPreviousPage);
    resize(900, 1000);
    // Needs all actions and the page label to exist. With no pages and no report yet, paging,
    // printing and saving start disabled.
    updateActions();
}

NCReportPreviewWindow::~NCReportPreviewWindow() = default;

void NCReportPreviewWindow::setOutput(const NCReportOutput *output)
{
    // A null output empties the window; the zoom is kept either way.
    m_output = output ? *output : NCReportOutput();
    showPage(0);
}

void NCReportPreviewWindow::setReport(NCReport *report)
{
    m_report = report;
    updateActions();
}

void NCReportPreviewWindow::showPage(int index)
{
    // The upper bound is kept at 0 or more for an empty output. With 5 pages, index 7 becomes 4
    // and -1 becomes 0, so callers may pass neighbours unchecked.
    m_page = qBound(0, index, std::max(0, m_output.pageCount() - 1));
    m_view->show(m_page, m_zoom);
    updateActions();
}

void NCReportPreviewWindow::updateActions()
{
    const int pages = m_output.pageCount();
    m_pageLabel->setText(pages ? tr("Seite %1 von %2").arg(m_page + 1).arg(pages) : QString());
    firstAction->setEnabled(m_page > 0);
    previousAction->setEnabled(m_page > 0);
    nextAction->setEnabled(m_page + 1 < pages);
    lastAction->setEnabled(m_page + 1 < pages);
    printAction->setEnabled(m_report);
    pdfAction->setEnabled(m_report);
}

void NCReportPreviewWindow::print()
{
    // m_report is a QPointer and turns null when the report is deleted. Nothing refreshes the
    // actions at that moment, so the slot checks again.
    if (!m_report)
        return;
    // A false result without an error set ends silently; saveAsPdf reports every false result.
    if (!m_report->runReportToPrinter(1, true, this) && m_report->hasError())
        ovx::critical(this, tr("Fehler beim Drucken"), m_report->lastErrorMsg());
}

void NCReportPreviewWindow::saveAsPdf()
{
    if (!m_report)
        return;
    QString path = ovx::getSaveFileName(this, tr("Als PDF speichern"), QString(), tr("PDF-Dateien (*.pdf)"));
    if (path.isEmpty())
        return;
    // "list" becomes "list.pdf" and "list.txt" becomes "list.txt.pdf", while "list.PDF" stays as
    // it is.
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    if (!m_report->runReportToPDF(path))
        ovx::critical(this, tr("Fehler beim Speichern"), m_report->lastErrorMsg());
}
