#pragma once
// The report object of our report kit: loads an XML report template (ncreportdefinition.h),
// reads its data sources through connections the program has open, and runs the report into
// a preview output, onto a printer or into a PDF file. Every run first clears the error state;
// a failed run leaves hasError() and a message for the user in lastErrorMsg().
#include <QObject>
#include <QPicture>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <memory>

class QWidget;

// The pages of a preview run, recorded as pictures of one resolution.
class NCReportOutput
{
public:
    int pageCount() const { return m_pages.size(); }
    QSizeF pageSizeMillimetres() const { return m_pageSize; }
    // Dots per inch of the recorded pages.
    double resolution() const { return m_resolution; }
    const QPicture &page(int index) const { return m_pages.at(index); }
    // Every text of a page, for tests and searches.
    QStringList pageTexts(int index) const { return m_texts.value(index); }
    // Draws a page scaled into the rectangle (white paper, then the page).
    void paintPage(QPainter &painter, int index, const QRectF &target) const;

private:
    friend class NCReport;
    QVector<QPicture> m_pages;
    QVector<QStringList> m_texts;
    QSizeF m_pageSize;
    double m_resolution = 72;
};

class NCReport : public QObject
{
    Q_OBJECT
public:
    explicit NCReport(QObject *parent = nullptr);
    ~NCReport() override;

    // The template file of the next runs.
    void setReportFile(const QString &path);
    QString reportFile() const { return m_file; }
    // A template given as text (the template editor's); it takes the file's place until the
    // next setReportFile.
    void setReportSource(const QByteArray &xml);
    // Two-letter language code of the template texts ("de", "en", "es").
    void setCurrentLanguage(const QString &language);
    QString currentLanguage() const { return m_language; }
    // Dots per inch of printer and PDF output.
    void setPrintResolution(int dpi);
    // The document's name for the printer (and its proposed output file); without one the
    // template's name.
    void setDocumentName(const QString &name) { m_documentName = name; }

    // Runs the whole report into the preview output.
    void runReportToPreview();
    // Prints copies on a printer chosen in the print dialog (when shown); false when it was
    // cancelled or failed (hasError tells which).
    bool runReportToPrinter(int copies, bool showDialog, QWidget *parent);
    // Writes the whole report as a PDF file; an old file is replaced only by a complete one.
    bool runReportToPDF(const QString &fileName);

    bool hasError() const { return !m_error.isEmpty(); }
    QString lastErrorMsg() const { return m_error; }
    // The template line the last error names; 0 for none.
    int lastErrorLine() const { return m_errorLine; }
    // The output of the last preview run; null before one.
    NCReportOutput *output() const { return m_output.get(); }

private:
    class Run;
    // Loads the template and reads its data; false with the error set.
    bool prepare(std::unique_ptr<Run> &run);
    void setError(const QString &message, int line = 0);

    QString m_file;
    QByteArray m_source;
    bool m_useSource = false;
    QString m_language = QStringLiteral("de");
    QString m_documentName;
    int m_resolution = 300;
    QString m_error;
    int m_errorLine = 0;
    std::unique_ptr<NCReportOutput> m_output;
};
