#pragma once
// The report kit's preview window: the pages of a preview run, one at a time, with paging and
// zoom; with its report it also prints and saves that report as a PDF file.
#include "ncreport.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QScrollArea;
class NCReportPageView;

class NCReportPreviewWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit NCReportPreviewWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~NCReportPreviewWindow() override;

    // Shows the pages of the output (copied: a later run of the report does not change them).
    void setOutput(const NCReportOutput *output);
    // The report that printing and saving run again; without one both are disabled.
    void setReport(NCReport *report);

    int currentPage() const { return m_page; }
    int pageCount() const { return m_output.pageCount(); }
    double zoom() const { return m_zoom; }
    const NCReportOutput &shownOutput() const { return m_output; }

    QAction *printAction = nullptr;
    QAction *pdfAction = nullptr;
    QAction *firstAction = nullptr;
    QAction *previousAction = nullptr;
    QAction *nextAction = nullptr;
    QAction *lastAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *closeAction = nullptr;

public slots:
    void showPage(int index);
    void print();
    void saveAsPdf();

private:
    void updateActions();

    NCReportOutput m_output;
    QPointer<NCReport> m_report;
    int m_page = 0;
    double m_zoom = 1.0;
    QScrollArea *m_scroll = nullptr;
    NCReportPageView *m_view = nullptr;
    QLabel *m_pageLabel = nullptr;
};
