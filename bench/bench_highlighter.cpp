// Times the spell-check highlighting of a 50,000-word German text of which 10 % of the words
// are unknown to the dictionary: the word finder alone, and a text field's document laid out
// in paragraphs of 50 words and as one long paragraph. Each is compared with the plain lookup
// of every word: the text split at spaces and each word given to Hunspell once.
// Usage: bench_highlighter [dictionary base, default <build>/Dictionaries/kav_DE]
#include "kavspellchecker.h"
#include "kavspellcheckerhighlighter.h"
#include "kavspellcheckertextedit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextDocument>
#include <cstdio>

namespace {

constexpr int WordCount = 50000;
constexpr int WordsPerParagraph = 50;

QString makeText(bool paragraphs)
{
    const QStringList known = {"Die", "Baustelle", "wurde", "heute", "von", "der", "Bauleitung", "geprüft,",
                               "und", "das", "Dach", "ist", "fertig.", "Größe", "über", "Maß", "Wand", "Beton",
                               "geliefert", "am", "Montag", "3,5", "Meter", "Fenster"};
    QRandomGenerator random(42);
    QString text;
    for (int i = 0; i < WordCount; ++i) {
        if (i > 0)
            text += (paragraphs && i % WordsPerParagraph == 0) ? QLatin1Char('\n') : QLatin1Char(' ');
        if (i % 10 == 9) {
            QString unknown = QStringLiteral("Qx");
            for (int k = 0; k < 6; ++k)
                unknown += QChar('a' + int(random.bounded(26)));
            text += unknown;
        } else {
            text += known.at(int(random.bounded(known.size())));
        }
    }
    return text;
}

double millisecondsOf(const std::function<void()> &run, int repeats)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        run();
    return double(timer.nsecsElapsed()) / 1e6 / repeats;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(OVX_BUILD_DIR "/Dictionaries/kav_DE");
    spellChecker = new KAVSpellChecker(QString());
    if (!spellChecker->init(base)) {
        std::fprintf(stderr, "cannot load the dictionary %s\n", qPrintable(base));
        return 1;
    }
    spellChecker->setActive(true);

    const QString paragraphs = makeText(true);
    const QString oneBlock = makeText(false);
    int rejected = 0;
    const double finder = millisecondsOf([&] { rejected = spelling::rejectedWords(oneBlock, *spellChecker).size(); }, 3);
    std::printf("words: %d, rejected: %d\n", WordCount, rejected);
    int plainRejected = 0;
    const double plain = millisecondsOf(
        [&] {
            plainRejected = 0;
            for (const QString &word : oneBlock.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                plainRejected += spellChecker->spell(word) ? 0 : 1;
        },
        3);
    std::printf("baseline, every word looked up once:       %8.1f ms (%d rejected)\n", plain, plainRejected);
    std::printf("word finder and lookups, one string:       %8.1f ms, %.2f x the baseline\n", finder, finder / plain);

    for (const QString *text : {&paragraphs, &oneBlock}) {
        KAVSpellCheckerTextEdit field;
        field.resize(800, 600);
        field.setPlainText(*text);
        const double ms = millisecondsOf([&] { field.slot_rehighlight(); }, 3);
        std::printf("rehighlight of the field, %-15s %8.1f ms, %.2f x the baseline\n",
                    text == &paragraphs ? "1000 paragraphs:" : "one paragraph:", ms, ms / plain);
    }
    delete spellChecker;
    spellChecker = nullptr;
    return 0;
}
