// Times the layout engine on a 50,000-character paragraph with search hits marked: laying it
// out into A4 pages and drawing them as preview pictures, against the baseline of Qt's own
// text layout (QTextDocument at the same width, built with the text inserted run by run with
// the hits' format, drawn into pictures of the same height). Three rounds, the two taking turns to go first; the medians compared.
// Usage: bench_scriptprint [characters, default 50000] [search text, default "Beton"]
#include "printflow.h"
#include "printmanager.h"
#include "printoutput.h"
#include "printqtbackend.h"
#include "benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPicture>
#include <QRandomGenerator>
#include <QTextCursor>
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

// Qt's own layout of the same text at the same width and font size, the same hits marked,
// drawn page by page. The document is built as a program builds one: the text inserted run by
// run, each with its format (plain or marked).
int baselineRun(const QString &text, const QString &needle)
{
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(int(370 * 0.88));
    document.setDefaultFont(font);
    const QTextCharFormat plain;
    QTextCharFormat marked;
    marked.setBackground(Qt::yellow);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    int at = 0;
    if (!needle.isEmpty()) {
        for (const output::flow::Interval &hit : output::flow::FlowTextItem::findHits(text, needle, false, false)) {
            if (hit.first > at)
                cursor.insertText(text.mid(at, hit.first - at), plain);
            cursor.insertText(text.mid(hit.first, hit.second + 1 - hit.first), marked);
            at = hit.second + 1;
        }
    }
    cursor.insertText(text.mid(at), plain);
    cursor.endEditBlock();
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
    baselineRun(text.left(2000), needle);
    constexpr int Rounds = 3;
    QList<double> engines;
    QList<double> plains;
    QList<double> baselines;
    for (int round = 0; round < Rounds; ++round) {
        const auto engine = [&] {
            engines << milliseconds([&] { return engineRun(text, needle); }, &pages);
            plains << milliseconds([&] { return engineRun(text, QString()); }, &pages);
        };
        const auto baseline = [&] { baselines << milliseconds([&] { return baselineRun(text, needle); }, &basePages); };
        if (round % 2 == 0) {
            engine();
            baseline();
        } else {
            baseline();
            engine();
        }
        std::printf("round %d (%s first): engine %.1f ms, no highlight %.1f ms, baseline %.1f ms\n", round + 1,
                    round % 2 == 0 ? "engine" : "baseline", engines.last(), plains.last(), baselines.last());
    }
    const double engine = bench::median(engines);
    const double baseline = bench::median(baselines);
    std::printf("paragraph of %d characters, %d hits of \"%s\"\n", characters, hits, qPrintable(needle));
    std::printf("layout engine, hits marked:   %8.1f ms, %d pages (median)\n", engine, pages);
    std::printf("layout engine, no highlight:  %8.1f ms (median)\n", bench::median(plains));
    std::printf("QTextDocument, hits marked:   %8.1f ms, %d pages (median)\n", baseline, basePages);
    constexpr double Goal = 2;
    std::printf("ratio engine / baseline:      %8.2f (%sgoal %.0f)\n", engine / baseline,
                engine <= Goal * baseline ? "" : "MISSED ", Goal);
    return 0;
}
