#pragma once
// Builders for small fixture files made by code.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace ovxtest {

// Writes bytes to a file, creating its folder; false on failure.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Creates an SQLite file and runs the statements on it (each one statement, no trailing
// semicolon needed); false and a warning on failure.
bool createSqliteFile(const QString &path, const QStringList &statements);
// Runs statements on an existing SQLite file.
bool execSql(const QString &path, const QStringList &statements);
// Runs one query and returns the first column of every row.
QStringList queryColumn(const QString &path, const QString &sql);

// PRAGMA quick_check of an SQLite file on its own read-only connection, the rows joined.
QString quickCheck(const QString &path);
// Names of the files in the folder, sorted, without SQLite journals.
QStringList filesIn(const QString &folder);
// Overwrites the b-tree header of the table's root page; the file's header and other tables
// stay readable.
bool damageTable(const QString &path, const QString &table);

// Bytes this process has handed to write calls so far (wchar of /proc/self/io); -1 where the
// system does not count them.
qint64 bytesWritten();

// A white picture whose top-left quarter is red, so that a turn shows where that corner went.
QImage markedPicture(int width, int height);
// A picture of one colour as JPEG bytes, at the writer's default quality.
QByteArray solidJpeg(int width, int height, Qt::GlobalColor colour);

// The JPEG with an EXIF block right after its start marker, as cameras write it: IFD 0 with the
// Orientation (0 leaves it out) and, for a non-empty text, the EXIF directory with
// DateTimeOriginal ("yyyy:MM:dd hh:mm:ss").
QByteArray jpegWithExif(const QByteArray &jpeg, int orientation, const QString &dateTimeOriginal = QString(),
                        bool bigEndian = false);

// PDFs read back through poppler: the number of pages and the page size ("595.276 x 841.89 pts
// (A4)") by pdfinfo (-1 and empty when unreadable); the text of the whole PDF, or of one page
// (from 1), by pdftotext in reading order.
int pdfPages(const QString &path);
QString pdfPageSize(const QString &path);
QString pdfText(const QString &path, int page = 0);
// One page (from 1) of a PDF drawn in colour by pdftoppm at that resolution (dots per inch); a
// null picture when it did not render.
QImage pdfPageImage(const QString &path, int page, int resolution);

// One word of a PDF page as pdftotext -bbox sees it: its text and its box in points from the
// top left of the sheet.
struct PdfWord {
    QString text;
    QRectF box;
};
struct PdfPage {
    QSizeF size;
    QList<PdfWord> words;
};
// The pages of a PDF with their visible words in reading order (empty when unreadable).
QList<PdfPage> pdfWords(const QString &path);
// The part of a sheet of that size (points) between its left and right margins (millimetres),
// with a point to spare on either side.
QRectF pdfTextArea(const QSizeF &sheet, int leftMm, int rightMm);
// The words of the PDF that stand outside its sheets between the left and right margins.
QStringList wordsOutside(const QString &pdf, int leftMm, int rightMm);
// The words of the PDF's pages from the first (from 1), run together without blanks.
QString runTogether(const QString &pdf, int fromPage = 1);
// A file name of about that many letters without a place where a line may break.
QString longFileName(int letters);
// The horizontal resolution (pixels per inch) of every picture of a PDF, by pdfimages -list.
QList<int> pdfImageResolutions(const QString &path);
// The pictures of a PDF in order by pdfimages -list: size, colour space and encoding.
struct PdfImage {
    QSize size;
    QString colour;
    QString encoding;
};
QList<PdfImage> pdfImages(const QString &path);
// The targets of a PDF's link annotations read with qpdf (/URI of a URI action, /F of a launch or
// a go-to-file action, /JS of a script), in the order the uncompressed file holds them; a link
// without such a target counts as "N link annotations". Empty, with the failure, when qpdf fails.
QStringList pdfLinkTargets(const QString &path, QString *failure);
// The addresses of a printed link as a table of cases (columns "href" and "kept"): every printout
// keeps a link to a web page or a mail address (http, https, mailto) and prints any other (a
// script, a file, a program; "" for an anchor without a target) as its text alone.
void addPrintedLinkRows();
// Empty when the PDF keeps its one printed link (kept) or has none; otherwise what it has.
QString printedLinksAgainstRule(const QString &path, bool kept);
// The streams of the PDF's JPEG pictures in order, by pdfimages -j.
QList<QByteArray> pdfJpegStreams(const QString &path);
// What a JPEG shows: its decoded size and a digest of its decoded pixels ("" when it does not
// decode). A JPEG recoded without loss shows the same.
QString pictureOf(const QByteArray &jpeg);
QStringList picturesOf(const QList<QByteArray> &jpegs);
// Where JPEG streams of a PDF are not the stored JPEGs in the same order, each the same picture
// in at most as many bytes; empty when they are.
QString jpegsNotAsStored(const QList<QByteArray> &streams, const QList<QByteArray> &stored);
// What is wrong with the photos of a PDF printed from the pictures of the table "image" of db
// (in id order): the first `passed` must be in it as stored (jpegsNotAsStored), each further
// one reduced to about 300 dpi of an A4 page (1000 to 2200 pixels wide), and qpdf must accept
// the file. Empty when all holds.
QString photosNotAsStored(const QString &pdf, const QSqlDatabase &db, int passed);

// An HTML file's text as Python's html.parser reads it: the character data of the body in
// order, entities resolved, each <br> and the end of each block element as a line break;
// empty and a warning when python3 fails.
QString htmlText(const QString &path);
// A CSV file's records as Python's csv module reads them (the separator given, the file read
// with newline=''), in the encoding given ("cp1252", "utf-8-sig"); an empty list and a warning
// when the module refuses the file.
QList<QStringList> csvRecords(const QString &path, const QString &separator = QStringLiteral(";"),
                              const QString &encoding = QStringLiteral("cp1252"));

// The rows of a query on a database file as Python's sqlite3 reads them, opened read-only: each
// row its values joined by "|", NULL as "NULL"; empty and a warning when python3 fails.
QStringList sqliteRows(const QString &path, const QString &sql);

// Reads the process's output until a line equal to line (trimmed) comes; false when the
// process ends or 30 s pass first.
bool waitForLine(QProcess &process, const QByteArray &line);

} // namespace ovxtest
