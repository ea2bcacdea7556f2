// Times the layout engine on a 50,000-character paragraph with search hits marked: laying it
// out into A4 pages and drawing them as preview pictures, against the baseline of Qt's own
// text layout (QTextDocument at the same width, drawn into pictures of the same height).
// Usage: bench_scriptprint [characters, default 50000] [search text, default "Beton"]
#include "printflow.h"
#include "printmanager.h"
#include "printoutput.h"
#include "printqtbackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPicture>
#include <QRandomGenerator>
#include <QTextDocument>
#include <cstdio>
#include <memory>

using namespace print;

namespace {
constexpr int AreaWidth = 17000;
constexpr int AreaHeight = 25000;

QString makeText(int characters)
{
    const QStringList words = {"Die", "Decke", "wurde", "mit", "Beton", "C25/30", "betoniert,", "die", "Wand",
                               "im", "Erdgeschoss", "geschalt", "und", "der", "Estrich", "verlegt."};
    QRandomGenerator random(7);
    QString text;
    while (text.size() < characters)
        text += words.at(int(random.bounded(words.size()))) + QLatin1Char(' ');
    text.truncate(characters);
    return text;
}

// Lays the text out and draws every page as a picture; the number of pages.
int engineRun(const QString &text, const QString &needle)
{
    auto picture = std::make_unique<QPicture>();
    adapter::PrintQTAdapter adapter(picture.get());
    PrintManager manager(&adapter);
    manager.createFont("f", "Arial", helper::Scale(UNIT_LOMETRIC, 37), false, false);
    manager.createColor("black", Qt::black);
    manager.createColor("yellow", Qt::yellow);
    manager.setFlowHighlightColor("yellow");
    manager.setHighlightText(needle);
    manager.createLayout("L", "L", QString(), "a")
        ->createElement("a", QString(), helper::Position(UNIT_HIMETRIC, 2000, 2000, 2000 + AreaWidth, 2000 + AreaHeight));
    manager.createOutputLayout("L")->addItem(new output::flow::FlowTextItem("f", "black", text, ALIGN_LEFT));
    manager.prepare();
    const int pages = manager.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            auto next = std::make_unique<QPicture>();
            adapter.setDevice(next.get());
            picture = std::move(next);
        }
        manager.renderPage(i);
    }
    return pages;
}

// Qt's own layout of the same text at the same width and font size, drawn page by page.
int baselineRun(const QString &text)
{
    QTextDocument document;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(int(370 * 0.88));
    document.setDefaultFont(font);
    document.setPlainText(text);
    document.setTextWidth(AreaWidth);
    const int pages = int(document.size().height() / AreaHeight) + 1;
    for (int i = 0; i < pages; ++i) {
        QPicture picture;
        QPainter painter(&picture);
        painter.translate(0, -i * AreaHeight);
        document.drawContents(&painter, QRectF(0, i * AreaHeight, AreaWidth, AreaHeight));
    }
    return pages;
}

template <typename Run> double milliseconds(Run run, int *result)
{
    QElapsedTimer timer;
    timer.start();
    *result = run();
    return double(timer.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int characters = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;
    const QString needle = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Beton");
    const QString text = makeText(characters);
    const int hits = output::flow::FlowTextItem::findHits(text, needle, false, false).size();
    int pages = 0;
    int basePages = 0;
    engineRun(text.left(2000), needle); // warm up the font caches
    const double engine = milliseconds([&] { return engineRun(text, needle); }, &pages);
    const double plain = milliseconds([&] { return engineRun(text, QString()); }, &pages);
    const double baseline = milliseconds([&] { return baselineRun(text); }, &basePages);
    std::printf("paragraph of %d characters, %d hits of \"%s\"\n", characters, hits, qPrintable(needle));
    std::printf("layout engine, hits marked:   %8.1f ms, %d pages\n", engine, pages);
    std::printf("layout engine, no highlight:  %8.1f ms\n", plain);
    std::printf("QTextDocument baseline:       %8.1f ms, %d pages\n", baseline, basePages);
    std::printf("ratio engine / baseline:      %8.2f\n", engine / baseline);
    return 0;
}
