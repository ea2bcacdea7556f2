/*
 * Makes input for tests (files, SQLite databases, pictures, JPEGs with EXIF data) and reads back
 * what was produced. Databases are opened through withDb or python3, and PDFs are taken apart by
 * command-line programs (the poppler tools and qpdf) whose output is parsed here, so these
 * programs must be on the search path. Small readers feed the larger checks: pdfWords serves
 * wordsOutside and runTogether, while pdfJpegStreams, pdfImages and pictureOf serve
 * photosNotAsStored. Failures come back as values, not as test failures: an empty result, -1 or
 * false, whereas the checks that return a text give an empty one when all is well.
 */
#include "fixtures.h"

#include "ovxtest.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <QtEndian>

namespace ovxtest {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // QFile does not create missing folders; without this the open below would fail for a new
    // subfolder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty file both give an empty array; a test that must tell
// them apart has to check that the file exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace {
// Runs fn on a connection of its own and returns fn's answer, or false with a warning when the
// database does not open. The SQLite driver creates a missing file, so a wrong file name in an
// existing folder shows up as an empty database, not as a failed open.
template <typename Fn> bool withDb(const QString &path, Fn fn)
{
    // addDatabase replaces a connection of the same name, so a unique name keeps nested calls and
    // the program's own connections apart.
    const QString name = QStringLiteral("fixture-") + QUuid::createUuid().toString();
    bool ok = false;
    {
        // The handle lives in an inner block because removeDatabase may run only after every
        // QSqlDatabase and query on the connection is gone; otherwise Qt warns that the connection
        // is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            ok = fn(db);
            db.close();
        } else {
            qWarning("fixture: cannot open %s: %s", qPrintable(path), qPrintable(db.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
} // namespace

// Runs the statements in order and stops at the first that fails. No transaction is opened here,
// so what ran before the failure stays in the file. Each entry has to be a single statement, as
// the SQLite driver refuses several in one call.
bool execSql(const QString &path, const QStringList &statements)
{
    return withDb(path, [&](QSqlDatabase &db) {
        for (const QString &s : statements) {
            // Splitting a script at its semicolons leaves blank entries like these, for instance
            // after the last one.
            if (s.trimmed().isEmpty())
                continue;
            QSqlQuery q(db);
            if (!q.exec(s)) {
                qWarning("fixture SQL failed: %s: %s", qPrintable(s), qPrintable(q.lastError().text()));
                return false;
            }
        }
        return true;
    });
}

bool createSqliteFile(const QString &path, const QStringList &statements)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Starts from nothing: tables left by an earlier run would make a CREATE TABLE fail.
    QFile::remove(path);
    return execSql(path, statements);
}

// Gives the first column of each row as text. NULL becomes an empty text, and a failed query gives
// an empty list with a warning, just as a query without rows does but for the warning.
QStringList queryColumn(const QString &path, const QString &sql)
{
    QStringList out;
    withDb(path, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            qWarning("fixture query failed: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
            return false;
        }
        while (q.next())
            out << q.value(0).toString();
        return true;
    });
    return out;
}

// A sound database answers with the single row "ok". Several problem rows are run together, and an
// empty text means that the check itself could not run.
QString quickCheck(const QString &path)
{
    return queryColumn(path, QStringLiteral("PRAGMA quick_check")).join(QString());
}

QStringList filesIn(const QString &folder)
{
    QStringList names;
    // Hidden files are listed too, so temporary files with a leading dot show up. SQLite's
    // rollback journals are left out because they come and go with transactions.
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (!name.endsWith(QLatin1String("-journal")))
            names << name;
    return names;
}

bool damageTable(const QString &path, const QString &table)
{
    const QStringList roots = queryColumn(
        path, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(table));
    // An unknown table gives no row, and value(0) then yields an empty text that converts to 0.
    // The test below refuses that, and page 1 as well, which holds the schema.
    const int root = roots.value(0).toInt();
    QFile file(path);
    if (root < 2 || !file.open(QIODevice::ReadWrite))
        return false;
    // SQLite numbers its pages from 1, so root page 3 starts at 2 * 4096 = 8192 and the write
    // begins at 8292. This holds for databases with pages of 4096 bytes; with another size it
    // would hit a different place.
    file.seek(qint64(root - 1) * 4096 + 100);
    return file.write(QByteArray(200, '\xff')) == 200;
}

// The kernel counts the bytes this process has handed to write calls, on all its threads and
// whether or not they reached the disk. The count only grows, so a test takes the difference of
// two calls; -1 means it could not be read.
qint64 bytesWritten()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

QImage markedPicture(int width, int height)
{
    // Only the upper left quarter is red, so turning or mirroring the picture moves the mark to
    // another corner. At 40 by 20 pixels the red part is 20 by 10.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    return image;
}

// A width or height of zero makes a null image, which cannot be saved, so the result is then
// empty.
QByteArray solidJpeg(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Builds a small TIFF block and inserts it as an APP1 segment. Orientation 0 leaves out that tag
// and an empty date leaves out the EXIF directory, so files with either, both or neither can be
// made. The jpeg passed in must begin with its two-byte start marker.
QByteArray jpegWithExif(const QByteArray &jpeg, int orientation, const QString &dateTimeOriginal, bool bigEndian)
{
    QByteArray tiff;
    // Every number inside the TIFF block goes through put16 or put32, so that all follow the byte
    // order announced at its start.
    const auto put16 = [&](quint16 v) {
        char b[2];
        bigEndian ? qToBigEndian(v, b) : qToLittleEndian(v, b);
        tiff.append(b, 2);
    };
    const auto put32 = [&](quint32 v) {
        char b[4];
        bigEndian ? qToBigEndian(v, b) : qToLittleEndian(v, b);
        tiff.append(b, 4);
    };
    const bool dated = !dateTimeOriginal.isEmpty();
    const quint16 entries = quint16((orientation ? 1 : 0) + (dated ? 1 : 0));
    // Offsets count from the start of the TIFF block: 8 bytes of header, 2 for the entry count, 12
    // per entry and 4 for the link to the next directory. With both entries this is 8 + 2 + 24 + 4
    // = 38, and the date text follows at 38 + 2 + 12 + 4 = 56. With the date alone the values are
    // 26 and 44.
    const quint32 exifIfd = 8 + 2 + 12 * entries + 4;
    const quint32 dateOffset = exifIfd + 2 + 12 + 4;
    tiff.append(bigEndian ? "MM" : "II");
    put16(42);
    put32(8);
    put16(entries);
    // TIFF wants the entries of a directory in ascending order of their tags, so 0x0112 has to
    // come before 0x8769.
    if (orientation) {
        put16(0x0112); // Orientation, SHORT
        put16(3);
        put32(1);
        // A SHORT sits at the front of the four-byte value field, and the zero after it fills the
        // rest. Writing it with put32 would put it in the wrong half when the order is big-endian.
        put16(quint16(orientation));
        put16(0);
    }
    if (dated) {
        put16(0x8769); // the EXIF directory, LONG offset
        put16(4);
        put32(1);
        put32(exifIfd);
    }
    // No further directory follows. These four bytes are counted in exifIfd, so they are written
    // with or without a date.
    put32(0);
    if (dated) {
        // An EXIF date has 19 characters and a closing NUL. Shorter texts are padded and longer
        // ones cut, so the size is 20 whatever the test passes.
        const QByteArray text = dateTimeOriginal.toLatin1().left(19).leftJustified(19, ' ') + QByteArray(1, '\0');
        put16(1);
        put16(0x9003); // DateTimeOriginal, ASCII
        put16(2);
        put32(quint32(text.size()));
        // Twenty bytes do not fit the four-byte value field, so it holds the offset at which the
        // text is appended below.
        put32(dateOffset);
        put32(0);
        tiff.append(text);
    }
    // The length is given because the literal contains NUL bytes, at which the text would
    // otherwise end.
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // The length counts its own two bytes but not the marker, and JPEG stores it big-endian
    // whatever order the TIFF block has. With the orientation alone the TIFF block has 26 bytes,
    // the payload 32, and the length is 34.
    const quint16 length = quint16(payload.size() + 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    // The segment goes directly behind the start marker, where readers look for EXIF data.
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

// Waits up to about 30 seconds for a line that equals the given one once trimmed. Lines read
// before it are consumed and lost to the caller; those after it stay in the process's buffer.
bool waitForLine(QProcess &process, const QByteArray &line)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        while (process.canReadLine()) {
            if (process.readLine().trimmed() == line)
                return true;
        }
        // The short wait lets the loop look at its timer again. A process that has ended and
        // delivers nothing more cannot send the line, so waiting stops early.
        if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

namespace {
// A program that does not start or takes over a minute gives a null text. The exit code is not
// looked at, so callers see a rejected PDF as missing output.
QString runPoppler(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfoLine(const QString &path, const QString &key)
{
    for (const QString &line : runPoppler(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n'))) {
        // The key includes its colon and the padding is trimmed: "Pages:     3" gives "3".
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed();
    }
    return QString();
}
} // namespace

int pdfPages(const QString &path)
{
    const QString pages = pdfInfoLine(path, QStringLiteral("Pages:"));
    // Keeps an unreadable PDF (-1) apart from a page count.
    return pages.isEmpty() ? -1 : pages.toInt();
}

QString pdfPageSize(const QString &path)
{
    return pdfInfoLine(path, QStringLiteral("Page size:"));
}

QString pdfText(const QString &path, int page)
{
    QStringList arguments;
    // Pages count from 1; 0 or less takes the whole document.
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << path << QStringLiteral("-");
    return runPoppler(QStringLiteral("pdftotext"), arguments);
}

QImage pdfPageImage(const QString &path, int page, int resolution)
{
    // Not run through runPoppler, which would decode the binary picture as UTF-8 and spoil it.
    // Without an output name pdftoppm writes the page to standard output. The resolution is in
    // pixels per inch, so 72 gives about one pixel per point.
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                   QStringLiteral("-r"), QString::number(resolution), path});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QImage();
    // A binary PPM on standard output.
    return QImage::fromData(process.readAllStandardOutput(), "PPM");
}

namespace {
// Runs a python3 snippet over the file; its standard output as UTF-8, a null text on failure.
QString runPython(const char *script, const QStringList &arguments)
{
    QProcess process;
    // With -c the script's own arguments start at sys.argv[1]. The scripts write UTF-8 bytes to
    // sys.stdout.buffer, so the locale of the test run does not change the result.
    process.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("python3: %s", process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

// Text inside head, style and script is dropped by a depth counter, so a style within the head
// does not end the skipping early. Line breaks and the ends of blocks and cells become newlines,
// and character references are decoded: "<p>a<br>b</p>" gives "a", "b" on two lines.
QString htmlText(const QString &path)
{
    static const char *const script = R"(
import html.parser, sys
class Reader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.out, self.skip = [], 0
    def handle_starttag(self, tag, attrs):
        if tag in ('head', 'style', 'script'): self.skip += 1
        if tag == 'br': self.out.append('\n')
    def handle_endtag(self, tag):
        if tag in ('head', 'style', 'script'): self.skip -= 1
        if tag in ('p', 'div', 'h1', 'td', 'tr', 'li'): self.out.append('\n')
    def handle_data(self, data):
        if not self.skip: self.out.append(data)
reader = Reader()
reader.feed(open(sys.argv[1], encoding='utf-8').read())
reader.close()
sys.stdout.buffer.write(''.join(reader.out).encode('utf-8'))
)";
    return runPython(script, {path});
}

// Reads through Python's sqlite3 in read-only mode, so the file is neither changed nor created.
// Columns are joined by "|" and NULL is spelled out: 1, NULL and 'a' give "1|NULL|a". A line break
// within a value splits its row in two, and a row consisting of a single empty text is skipped.
QStringList sqliteRows(const QString &path, const QString &sql)
{
    static const char *const script = R"(
import pathlib, sqlite3, sys
db = sqlite3.connect(pathlib.Path(sys.argv[1]).resolve().as_uri() + '?mode=ro', uri=True)
for row in db.execute(sys.argv[2]):
    sys.stdout.buffer.write(('|'.join('NULL' if v is None else str(v) for v in row) + '\n').encode('utf-8'))
)";
    return runPython(script, {path, sql}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The separator must be one character and the encoding a name Python knows. Opening with
// newline='' leaves line breaks within quoted fields to the csv reader.
QList<QStringList> csvRecords(const QString &path, const QString &separator, const QString &encoding)
{
    // One record a line, its fields as JSON strings, so that no character of a field is lost.
    static const char *const script = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding=sys.argv[3]) as f:
    for record in csv.reader(f, delimiter=sys.argv[2]):
        sys.stdout.buffer.write((json.dumps(record) + '\n').encode('utf-8'))
)";
    const QString out = runPython(script, {path, separator, encoding});
    QList<QStringList> records;
    // JSON escapes line breaks, so splitting at newlines cannot cut a field. A blank line in the
    // file arrives as "[]" and stays as a record without fields.
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList fields;
        for (const QJsonValue &field : QJsonDocument::fromJson(line.toUtf8()).array())
            fields << field.toString();
        records << fields;
    }
    return records;
}

// Reads the page and word elements that pdftotext writes with -bbox, one to a line. Sizes and
// boxes are in points, measured from the upper left corner of the page.
QList<PdfPage> pdfWords(const QString &path)
{
    static const QRegularExpression pagePattern(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression wordPattern(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PdfPage> pages;
    const QString html = runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    for (const QString &line : html.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch page = pagePattern.match(line);
        if (page.hasMatch()) {
            pages.append({QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble()), {}});
            continue;
        }
        const QRegularExpressionMatch word = wordPattern.match(line);
        // A word belongs to the page opened last, so the order of the lines matters.
        if (word.hasMatch() && !pages.isEmpty()) {
            QString text = word.captured(5);
            text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
            pages.last().words.append(
                {text, QRectF(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                              QPointF(word.captured(3).toDouble(), word.captured(4).toDouble()))});
        }
    }
    return pages;
}

QRectF pdfTextArea(const QSizeF &sheet, int leftMm, int rightMm)
{
    // A point is 1/72 inch. A margin of 20 mm is 56.69 points, and with one point of tolerance the
    // area starts at 55.69; on a sheet 595.28 wide with the same right margin it ends at 539.59.
    // The full height counts as inside, so top and bottom margins are not checked.
    const double mm = 72.0 / 25.4;
    return QRectF(QPointF(leftMm * mm - 1, 0), QPointF(sheet.width() - rightMm * mm + 1, sheet.height()));
}

QStringList wordsOutside(const QString &pdf, int leftMm, int rightMm)
{
    QStringList outside;
    const QList<ovxtest::PdfPage> pages = ovxtest::pdfWords(pdf);
    for (int p = 0; p < pages.size(); ++p) {
        const QRectF inside = pdfTextArea(pages.at(p).size, leftMm, rightMm);
        for (const ovxtest::PdfWord &word : pages.at(p).words) {
            // The whole box has to lie inside, so a word that crosses the margin is reported too.
            // The list is also empty when no words could be read.
            if (!inside.contains(word.box))
                outside << QStringLiteral("%1 (page %2, %3 to %4)")
                               .arg(word.text)
                               .arg(p + 1)
                               .arg(word.box.left())
                               .arg(word.box.right());
        }
    }
    return outside;
}

// Joins the words without blanks, so a search does not depend on where lines or pages break.
// fromPage counts from 1 and must not be less.
QString runTogether(const QString &pdf, int fromPage)
{
    QString text;
    const QList<ovxtest::PdfPage> pages = ovxtest::pdfWords(pdf);
    for (int p = fromPage - 1; p < pages.size(); ++p) {
        for (const ovxtest::PdfWord &word : pages.at(p).words)
            text += word.text;
    }
    return text;
}

QString longFileName(int letters)
{
    QString name = QStringLiteral("Werkplan.Schalung.Decke.über.EG");
    // The four letters kept free are for ".pdf". Whole parts are added, so the name may come out a
    // little longer than asked: for 50 it grows from 31 to 39 to 47 and ends at 51. Using the
    // current length as the number makes each part different.
    while (name.size() < letters - 4)
        name += QStringLiteral(".Achse") + QString::number(name.size());
    return name + QStringLiteral(".pdf");
}

QList<int> pdfImageResolutions(const QString &path)
{
    QList<int> resolutions;
    const QStringList lines =
        runPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(QLatin1Char('\n'));
    // Two header lines, then one line a picture; x-ppi is the thirteenth column.
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines.at(i).simplified().split(QLatin1Char(' '));
        // Skips the empty text after the last newline, which has too few columns.
        if (columns.size() >= 13)
            resolutions << columns.at(12).toInt();
    }
    return resolutions;
}

QList<PdfImage> pdfImages(const QString &path)
{
    QList<PdfImage> images;
    const QStringList lines =
        runPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(QLatin1Char('\n'));
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList c = lines.at(i).simplified().split(QLatin1Char(' '));
        // Counted from 0, columns 3 and 4 are width and height, 5 is the colour space and 8 the
        // encoding.
        if (c.size() >= 9)
            images << PdfImage{QSize(c.at(3).toInt(), c.at(4).toInt()), c.at(5), c.at(8)};
    }
    return images;
}

QStringList pdfLinkTargets(const QString &path, QString *failure)
{
    const QString qdf = freshDir() + QStringLiteral("/links.qdf");
    QProcess qpdf;
    // PDF objects are usually compressed; this form writes them out plainly, so that the links can
    // be found by searching the text.
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), path, qdf});
    if (!qpdf.waitForFinished(60000) || qpdf.exitCode() != 0) {
        *failure = QStringLiteral("qpdf failed: ") + QString::fromLocal8Bit(qpdf.readAllStandardError());
        return {};
    }
    // Latin-1 maps each byte to one character, so binary parts of the file do not disturb the
    // search.
    const QString text = QString::fromLatin1(readFile(qdf));
    QStringList targets;
    // Takes the text in parentheses and steps over escaped characters, so "\)" does not end a
    // target. Targets are returned with their escapes still in place.
    static const QRegularExpression target(QStringLiteral("/(URI|F|JS)\\s*\\(((?:[^)\\\\]|\\\\.)*)\\)"));
    for (auto it = target.globalMatch(text); it.hasNext();)
        targets << it.next().captured(2);
    const int annotations = text.count(QStringLiteral("/Subtype /Link"));
    // An annotation whose target has a form the pattern does not match would go unnoticed. The
    // extra entry makes it visible: one annotation and no target give "1 link annotations".
    if (annotations != targets.size())
        targets << QStringLiteral("%1 link annotations").arg(annotations);
    return targets;
}

// Returns an empty text when the links fit the expectation, otherwise qpdf's failure or the number
// and targets of the links.
QString printedLinksAgainstRule(const QString &path, bool kept)
{
    QString failure;
    const QStringList targets = pdfLinkTargets(path, &failure);
    if (!failure.isEmpty())
        return failure;
    if (kept ? targets.size() == 1 : targets.isEmpty())
        return QString();
    return QStringLiteral("%1 links: %2").arg(targets.size()).arg(targets.join(QLatin1Char('|')));
}

// To be called from a test's _data function. The rows expect http, https and mailto to stay links
// in small or capital letters, and other schemes, plain paths and an empty target to be dropped.
void addPrintedLinkRows()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("kept");
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("JavaScript in capitals") << "JaVaScRiPt:alert(1)" << false;
    QTest::newRow("javascript after a blank") << " javascript:alert(1)" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("absolute path") << "/usr/bin/xterm" << false;
    QTest::newRow("relative path") << "programm.exe" << false;
    QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << false;
    QTest::newRow("smb") << "smb://server/freigabe" << false;
    QTest::newRow("ftp") << "ftp://example.com/plan.pdf" << false;
    QTest::newRow("anchor without a target") << "" << false;
    QTest::newRow("http") << "http://example.com/plan" << true;
    QTest::newRow("https in capitals") << "HTTPS://example.com/plan" << true;
    QTest::newRow("mailto") << "mailto:bauleitung@example.com" << true;
}

QList<QByteArray> pdfJpegStreams(const QString &path)
{
    const QString folder = freshDir();
    // With -j, pictures held as JPEG are written out with their stored data and others in another
    // format, which the *.jpg filter leaves out. The numbered names keep the order in which
    // pdfimages finds them.
    runPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-j"), path, folder + QStringLiteral("/p")});
    QList<QByteArray> streams;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        streams << readFile(folder + QLatin1Char('/') + name);
    return streams;
}

// Identifies a picture by its size and a digest of its decoded pixels, so two JPEGs that differ
// only in their metadata compare equal. Data that cannot be decoded gives a null text.
QString pictureOf(const QByteArray &jpeg)
{
    QImage image;
    if (!image.loadFromData(jpeg, "JPEG"))
        return QString();
    // A grey JPEG may be decoded with one byte per pixel; the loop below relies on four.
    image = image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (int y = 0; y < image.height(); ++y)
        digest.addData(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return QStringLiteral("%1x%2 %3")
        .arg(image.width())
        .arg(image.height())
        .arg(QString::fromLatin1(digest.result().toHex()));
}

QStringList picturesOf(const QList<QByteArray> &jpegs)
{
    QStringList pictures;
    // An unreadable JPEG still adds an entry, so positions match those of the input.
    for (const QByteArray &jpeg : jpegs)
        pictures << pictureOf(jpeg);
    return pictures;
}

QString jpegsNotAsStored(const QList<QByteArray> &streams, const QList<QByteArray> &stored)
{
    if (streams.size() != stored.size())
        return QStringLiteral("%1 JPEGs, %2 stored").arg(streams.size()).arg(stored.size());
    for (int i = 0; i < stored.size(); ++i) {
        const QString picture = pictureOf(stored.at(i));
        // Without the check for an empty text, two JPEGs that cannot be decoded would count as the
        // same picture.
        if (picture.isEmpty() || pictureOf(streams.at(i)) != picture)
            return QStringLiteral("JPEG %1 shows another picture than the stored one").arg(i + 1);
        // A stream may be smaller than the stored file, since metadata can be dropped, but not
        // larger.
        if (streams.at(i).size() > stored.at(i).size())
            return QStringLiteral("JPEG %1 has %2 bytes, the stored one %3")
                .arg(i + 1)
                .arg(streams.at(i).size())
                .arg(stored.at(i).size());
    }
    return QString();
}

// Expects the first passed photos, in order of their id, to be in the PDF with unchanged pixels
// and the remaining ones to be scaled down. The PDF must show the photos in that same order.
QString photosNotAsStored(const QString &pdf, const QSqlDatabase &db, int passed)
{
    QList<QByteArray> stored;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT image FROM image ORDER BY id")))
        return query.lastError().text();
    while (query.next())
        stored << query.value(0).toByteArray();
    const QList<QByteArray> streams = pdfJpegStreams(pdf);
    const QList<PdfImage> images = pdfImages(pdf);
    // Both counts have to match before the indexes below are used. A picture that is not a JPEG
    // raises the second count alone.
    if (streams.size() != stored.size() || images.size() != stored.size())
        return QStringLiteral("%1 JPEGs and %2 pictures in the PDF, %3 stored")
            .arg(streams.size())
            .arg(images.size())
            .arg(stored.size());
    const QString wrong = jpegsNotAsStored(streams.mid(0, passed), stored.mid(0, passed));
    if (!wrong.isEmpty())
        return wrong;
    for (int i = passed; i < stored.size(); ++i) {
        const int width = images.at(i).size.width();
        // Both bounds are excluded: 1001 to 2199 pixels pass, 1000 and 2200 do not.
        if (width <= 1000 || width >= 2200)
            return QStringLiteral("photo %1 not reduced to print size (%2 pixels wide)").arg(i + 1).arg(width);
    }
    // execute returns a negative number when qpdf cannot be started or crashes, so that counts as
    // a rejection too.
    if (QProcess::execute(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}) != 0)
        return QStringLiteral("qpdf rejects the PDF");
    return QString();
}

} // namespace ovxtest
