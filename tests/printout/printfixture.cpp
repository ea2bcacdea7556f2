/*
 * Gives the printing tests a diary with known head and foot lines, seeded random text, an answer
 * in place of the file chooser, and checks of the finished PDF. The checks compare the printed
 * words with the stored ones by position, height and number, or draw a page and look for ink.
 * PrintTestCase sets settings, locale and configuration afresh before each test and removes the
 * hooks after it. The parts lean on each other: the word Fuss from the default footers gives the
 * scale for all heights.
 */
#include "printfixture.h"

#include "covxconfig.h"
#include "dialogrunner.h"
#include "filechooser.h"
#include "kavresources.h"
#include "ovxprintsupport.h"
#include "ovxtest.h"

#include <QDialog>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

namespace printtest {

// The chooser keeps a pointer to this object, so the object must stay in its place until the
// destructor takes the chooser out again. The path is read at each call, so a changed answer
// counts from the next one.
PdfAnswer::PdfAnswer(const QString &path)
    : answer(path)
{
    ovx::setFileChooser([this](const ovx::FileChoice &choice) {
        startPaths << choice.start;
        return answer;
    });
}

PdfAnswer::~PdfAnswer()
{
    ovx::setFileChooser({});
}

PrintDiary::PrintDiary(const QVariantMap &kav)
{
    QVariantMap row{{"id", 1},
                    {"name", "Neubau Halle 3"},
                    {"logo_align", 0},
                    {"headline_left", "Bauherr Muster"},
                    {"headline_center", "Bautagebuch"},
                    {"headline_right", "Projekt 4711"},
                    {"footer_left", "Fuss links"},
                    {"footer_center", "Fuss Mitte"},
                    {"footer_right", "Fuss rechts"},
                    {"createdate", "2024-01-01"},
                    {"display_empty_categories", 0}};
    // Given values replace defaults of the same name. checkPrintedWords needs the word Fuss on the
    // first page, so a test using it has to keep at least one such footer.
    for (auto it = kav.constBegin(); it != kav.constEnd(); ++it)
        row.insert(it.key(), it.value());
    diary.insert(QStringLiteral("kav"), row);
    doc = diary.open();
}

qint64 PrintDiary::insertImage(int width, int height, Qt::GlobalColor colour)
{
    const QByteArray bytes = ovxtest::solidJpeg(width, height, colour);
    return diary.insert(QStringLiteral("image"), {{"image", bytes},
                                                 {"image_ct", "image/jpeg"},
                                                 {"image_width", width},
                                                 {"image_height", height},
                                                 {"thumbnail", bytes},
                                                 {"thumbnail_ct", "image/jpeg"},
                                                 {"thumbnail_width", width},
                                                 {"thumbnail_height", height}});
}

// One generator serves all draws, so the text depends on the seed and on the order of the calls;
// an additional draw in word shifts the ones after it.
TextMaker::TextMaker(quint32 seed)
    : m_random(seed)
{
}

QString TextMaker::word(int maxSyllables)
{
    static const char *const syllables[] = {"ka", "lo", "mü", "ter", "sa", "vin", "dra", "ßel", "pu", "rix", "ne", "gol",
                                            "bä", "fen", "tu", "wor", "zi", "hal", "mo", "qua", "ö", "eck", "ru", "nör"};
    const int count = 1 + m_random.bounded(maxSyllables);
    QString w;
    for (int i = 0; i < count; ++i)
        w += QString::fromUtf8(syllables[m_random.bounded(int(sizeof syllables / sizeof *syllables))]);
    if (m_random.bounded(4) == 0)
        w[0] = w.at(0).toUpper();
    if (m_random.bounded(12) == 0)
        w += QString::number(m_random.bounded(100));
    const int mark = m_random.bounded(10);
    if (mark == 0)
        w += QLatin1Char(',');
    else if (mark == 1)
        w += QLatin1Char('.');
    return w;
}

QString TextMaker::text(int minWords, int maxWords, bool paragraphs)
{
    // Both ends are included: 5 and 8 give 5 + bounded(4), thus 5 to 8 words. maxWords must not be
    // below minWords.
    const int count = minWords + m_random.bounded(maxWords - minWords + 1);
    QString t;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            t += paragraphs && m_random.bounded(15) == 0 ? QLatin1Char('\n') : QLatin1Char(' ');
        t += m_random.bounded(25) == 0 ? word(3) + word(2) : word();
    }
    return t;
}

// Takes punctuation off the ends alone, so marks inside a word stay. "(Halle)," becomes "Halle",
// and a word of nothing but marks becomes empty.
QString comparable(const QString &word)
{
    QString w = word;
    while (!w.isEmpty() && QStringLiteral(".,:;)").contains(w.at(w.size() - 1)))
        w.chop(1);
    while (!w.isEmpty() && w.at(0) == QLatin1Char('('))
        w.remove(0, 1);
    return w;
}

// Sizes are rounded to whole pixels at 150 dpi before they are compared: 10 pt become 21 pixels
// and 12 pt 25, so the heights stand as 25 to 21, or 1.19, and not as 1.2.
double expectedHeight(double points, double referencePoints, double referenceHeight)
{
    const auto pixels = [](double pt) { return double(qRound(pt * 150.0 / 72.0)); };
    return referenceHeight * pixels(points) / pixels(referencePoints);
}

// Returns an empty text if all is printed as stored, otherwise up to twelve faults, one a line.
// Words absent from the sources are passed over, but a source word that also stands in a header or
// footer is counted there too, so the sources have to avoid those.
QString checkPrintedWords(const QString &pdf, const QList<PrintedSource> &sources, int leftMm, int rightMm)
{
    // Occurrences by word and size; the sizes each word is stored in.
    QMap<QPair<QString, double>, int> expected;
    QMap<QString, QList<double>> sizes;
    for (const PrintedSource &source : sources) {
        for (const QString &w : source.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            const QString c = comparable(w);
            if (c.isEmpty())
                continue;
            ++expected[{c, source.points}];
            if (!sizes.value(c).contains(source.points))
                sizes[c] << source.points;
        }
    }
    const QList<ovxtest::PdfPage> pages = ovxtest::pdfWords(pdf);
    if (pages.isEmpty())
        return QStringLiteral("no pages");
    double reference = 0;
    for (const ovxtest::PdfWord &word : pages.first().words) {
        if (word.text == QLatin1String("Fuss") && reference == 0)
            reference = word.box.height();
    }
    if (reference == 0)
        return QStringLiteral("no footer on the first page");
    const double footerPoints = COvxConfig::instance()->footer_font.pointSizeF();
    QMap<QPair<QString, double>, int> found;
    QStringList faults;
    for (int p = 0; p < pages.size(); ++p) {
        const ovxtest::PdfPage &page = pages.at(p);
        const QRectF inside = ovxtest::pdfTextArea(page.size, leftMm, rightMm);
        for (const ovxtest::PdfWord &word : page.words) {
            const QString c = comparable(word.text);
            if (!sizes.contains(c))
                continue;
            if (!inside.contains(word.box))
                faults << QStringLiteral("%1 outside the page on page %2").arg(word.text).arg(p + 1);
            double size = -1;
            // The last size within 6 percent wins, so the sizes stored for one word must lie
            // further apart. 10 pt and 12 pt are 21 and 25 pixels and stay distinct; 10 pt and
            // 10.5 pt are 21 and 22, and a word 21 high would fit both.
            for (double candidate : sizes.value(c)) {
                const double height = expectedHeight(candidate, footerPoints, reference);
                if (qAbs(word.box.height() - height) < 0.06 * height)
                    size = candidate;
            }
            if (size < 0) {
                faults << QStringLiteral("%1 on page %2 is %3 high").arg(word.text).arg(p + 1).arg(word.box.height());
                continue;
            }
            ++found[{c, size}];
        }
    }
    // Found words are keyed by sizes stored for them, so each has its entry in expected, and this
    // loop catches surplus copies as well as missing ones.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        if (found.value(it.key()) != it.value())
            faults << QStringLiteral("%1 at %2 pt printed %3 times, stored %4 times")
                          .arg(it.key().first)
                          .arg(it.key().second)
                          .arg(found.value(it.key()))
                          .arg(it.value());
    }
    return faults.mid(0, 12).join(QLatin1Char('\n'));
}

namespace {
// A page drawn in grey by pdftoppm at the resolution, or the part of it in the box (pixels):
// its width, height and one byte a pixel.
QByteArray greyPage(const QString &pdf, int page, int resolution, const QRect &crop, int *width, int *height)
{
    QStringList arguments{QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(resolution),
                          QStringLiteral("-f"),    QString::number(page), QStringLiteral("-l"),
                          QString::number(page)};
    if (!crop.isNull())
        arguments << QStringLiteral("-x") << QString::number(crop.x()) << QStringLiteral("-y")
                  << QString::number(crop.y()) << QStringLiteral("-W") << QString::number(crop.width())
                  << QStringLiteral("-H") << QString::number(crop.height());
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), arguments << pdf);
    if (!process.waitForFinished(60000))
        return QByteArray();
    // A binary PGM: "P5", width, height, maximum, one blank, then one byte a pixel.
    const QByteArray pgm = process.readAllStandardOutput();
    QList<QByteArray> fields;
    int at = 0;
    // Ends with at on the blank after the maximum: for the fields P5, 595, 842 and 255 with one
    // blank after each, that is 14, and the pixels begin at 15. No further blanks may be skipped,
    // as a pixel can have the value of one.
    while (fields.size() < 4 && at < pgm.size()) {
        while (at < pgm.size() && QChar(pgm.at(at)).isSpace())
            ++at;
        const int start = at;
        while (at < pgm.size() && !QChar(pgm.at(at)).isSpace())
            ++at;
        fields << pgm.mid(start, at - start);
    }
    if (fields.size() < 4 || fields.first() != "P5")
        return QByteArray();
    *width = fields.at(1).toInt();
    *height = fields.at(2).toInt();
    return pgm.mid(at + 1, *width * *height);
}
} // namespace

// At 72 dpi a pixel is a point, so fromY, x and the result are points from the top left corner.
// Grey below 200 counts as ink. Without ink, or if the page could not be drawn and its size stays
// 0, the result is -1.
int firstInkBelow(const QString &pdf, int page, int fromY, int x)
{
    int width = 0, height = 0;
    const QByteArray pixels = greyPage(pdf, page, 72, QRect(), &width, &height);
    for (int y = qMax(0, fromY); y < height && x < width; ++y) {
        const int index = y * width + x;
        if (index < pixels.size() && quint8(pixels.at(index)) < 200)
            return y;
    }
    return -1;
}

// The box is in points and grows outwards to whole pixels at 300 dpi. The sum counts a black pixel
// as 1 and a white one as 0, so grey 55 adds 200 / 255 = 0.78; -1 means that nothing was drawn.
double inkIn(const QString &pdf, int page, const QRectF &box)
{
    const double scale = 300.0 / 72.0;
    const QRect crop = QRectF(box.topLeft() * scale, box.bottomRight() * scale).toAlignedRect();
    int width = 0, height = 0;
    const QByteArray pixels = greyPage(pdf, page, 300, crop, &width, &height);
    if (pixels.isEmpty())
        return -1;
    double ink = 0;
    for (const char pixel : pixels)
        ink += (255 - quint8(pixel)) / 255.0;
    return ink;
}

void PrintTestCase::initTestCase()
{
    kavInitResources();
}

// The configuration is one object for the whole process, so each test starts from its defaults.
// The order matters: the language is set after the settings are cleared, and margins and folder
// after set_defaults, so that neither step undoes them.
void PrintTestCase::init()
{
    ovxtest::clearSettings();
    QSettings().setValue(QStringLiteral("language"), 42);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    COvxConfig *config = COvxConfig::instance();
    config->set_defaults();
    config->left_margin = config->right_margin = 15;
    config->top_margin = config->bottom_margin = 10;
    config->pdf_directory = ovxtest::freshDir(QStringLiteral("pdf"));
    // No modal dialog runs for real; a test that expects one installs its own runner.
    ovx::setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
}

void PrintTestCase::cleanup()
{
    // Takes out what a test may have left installed, since a function that refers to the test's
    // own variables must not be called once they are gone.
    ovx::setFileChooser({});
    ovx::setDialogRunner({});
    QLocale::setDefault(QLocale::c());
}

} // namespace printtest
