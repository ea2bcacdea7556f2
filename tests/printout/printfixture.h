#pragma once
// Ground of the printout tests: a diary with a project row, the German locale and language,
// an opener that records what would be opened, a save dialog that answers a path, and the
// PDFs read back through poppler (pdfinfo, pdftotext).
#include "diaryfixture.h"
#include "fixtures.h"
#include "recordingopener.h"

#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QStringList>
#include <QVariantMap>

namespace printtest {

using ovxtest::RecordingOpener;

// Answers every PDF save dialog with the path (empty: cancelled) and records the start paths.
class PdfAnswer
{
public:
    explicit PdfAnswer(const QString &path);
    ~PdfAnswer();
    QStringList startPaths;
    QString answer;
};

// A diary whose project row holds the headlines and footers; open as the document.
class PrintDiary
{
public:
    explicit PrintDiary(const QVariantMap &kav = QVariantMap());
    qint64 insert(const QString &table, const QVariantMap &values) { return diary.insert(table, values); }
    // A JPEG of that size and colour as an image row; its id.
    qint64 insertImage(int width, int height, Qt::GlobalColor colour = Qt::darkCyan);
    ovxtest::DiaryFixture diary;
    KAVDocument *doc = nullptr;
};

// Number of pages, page size and text of a PDF (poppler).
using ovxtest::pdfPages;
using ovxtest::pdfPageSize;
using ovxtest::pdfText;

// Words made of syllables that no fixed text of the printouts contains, some with a comma or a
// full stop, a few compounds; texts of them with line breaks between some paragraphs.
class TextMaker
{
public:
    explicit TextMaker(quint32 seed);
    QString word(int maxSyllables = 4);
    QString text(int minWords, int maxWords, bool paragraphs = true);

private:
    QRandomGenerator m_random;
};

// A word as the comparisons take it: without the punctuation a printout may put around it.
QString comparable(const QString &word);

// A stored text with the point size it is printed in.
struct PrintedSource {
    QString text;
    double points;
};

// Box height in a 150 dpi PDF of a word at that size, from the box of a word at the reference
// size (text stands at whole device pixels).
double expectedHeight(double points, double referencePoints, double referenceHeight);

// Compares the words of the sources with the words of the PDF: each as often as the sources
// hold it at its size, inside the sheet between the margins. The sizes are measured against
// the footer text "Fuss" in the configured footer font. Empty when all is well, else the first
// faults.
QString checkPrintedWords(const QString &pdf, const QList<PrintedSource> &sources, int leftMm, int rightMm);
using ovxtest::runTogether;
using ovxtest::wordsOutside;
// The first row (in points from the top of the sheet) at or below fromY where the page, drawn
// in grey at 72 dpi, is darker than light grey at x; -1 when there is none.
int firstInkBelow(const QString &pdf, int page, int fromY, int x);
// The ink in a box of a page (points from the top left of the sheet), drawn in grey at 300 dpi:
// the sum of every pixel's darkness (0 white, 1 black). Text drawn twice at one place shows as
// more ink, as it does on paper. -1 when the page cannot be drawn.
double inkIn(const QString &pdf, int page, const QRectF &box);
using ovxtest::longFileName;

// Fresh settings, German interface language and locale, fonts by their default settings.
class PrintTestCase : public QObject
{
    Q_OBJECT
protected slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace printtest
