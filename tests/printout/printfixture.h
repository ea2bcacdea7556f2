#pragma once
// Ground of the printout tests: a diary with a project row, the German locale and language,
// an opener that records what would be opened, a save dialog that answers a path, and the
// PDFs read back through poppler (pdfinfo, pdftotext).
#include "diaryfixture.h"
#include "fixtures.h"
#include "recordingopener.h"

#include <QObject>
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
