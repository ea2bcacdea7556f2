#pragma once
// What the hand-drawn printouts of both programs share around their pages: choosing and
// clearing the PDF target, waiting for the printer to finish before the file is opened, and
// the small text and image measures of the page frames (single-line boxes, clipping to the
// page, pictures scaled into a box).
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace ovx {

class OutputFile;

// The save dialog of a PDF, through the file-dialog seam: the chosen path, empty when cancelled.
QString askPdfFileName(QWidget *parent, const QString &caption, const QString &startPath, const QString &filter);

// The folder a PDF is proposed in: the caller's folder, else the documents folder, else (when
// that is empty or missing) the home folder.
QString pdfDefaultFolder(const QString &callerFolder);
// The folder, a separator unless it ends with one, and the file name; native separators.
QString joinFolderAndFileName(const QString &folder, const QString &fileName);
// ".pdf" appended unless the suffix is "pdf" in any case.
QString withPdfSuffix(const QString &path);
// The critical box for a PDF that exists and cannot be replaced.
void showPdfFileError(QWidget *parent, const QString &path);
// Whether a PDF may be written at the path. When not, one box over parent has said why: what
// stands at the name instead of a regular file (ovx::outputFileRefusal), or an old file that
// cannot be replaced (showPdfFileError).
bool acceptPdfTarget(QWidget *parent, const QString &path);

// The height of the logos on the page in millimetres, "Logo/LogoPrintHeight" within the range
// the logo dialog offers (0 to 99), 25 when missing or outside.
int storedLogoPrintHeight();

// Asks for a PDF path (through ask, starting at the path) until one is chosen that a new file
// may take: ".pdf" is appended unless the suffix is "pdf" in any case, and a name refused by
// acceptPdfTarget (its box shown) is proposed again. The old file stays until the new one is
// complete. Empty when cancelled.
QString choosePdfPath(const std::function<QString(const QString &start)> &ask, const QString &start,
                      QWidget *errorParent);

// When the print dialog has set the printer to print into a file (PDF output with a file name):
// an open OutputFile at that name, the printer's output moved to its temporary file, which the
// caller commits once the printer is done. Null otherwise; *error then says why where the name
// was refused (something other than a regular file stands there) and stays empty for a printer
// that prints on paper.
std::unique_ptr<OutputFile> printToFileOutput(QPrinter *printer, QString *error);

// Processes events while the printer is active, at most timeoutMs milliseconds.
void waitForPrinter(QPrinter *printer, int timeoutMs = 30000);

// Single-line flags (AlignLeft | AlignBottom | TextSingleLine) and the box of a text laid out
// with them from a null rectangle: its natural width and height in the painter's font.
constexpr int SingleLineFlags = 0x141;
QRect singleLineBounds(QPainter &painter, const QString &text);
// Draws the text into the rectangle with the flags, clipped to the rectangle widened on the
// right by half the width of "X" (the clip replaces any earlier one).
void drawClippedText(QPainter &painter, const QRect &rect, const QString &text, int flags);
// Draws a text as painter.boundingRect measured it in a layout rectangle with the flags: laid
// out again in that rectangle (the measuring width at the place, the measured height), so that
// it breaks into the same lines, and clipped to the rectangle united with the measured box,
// widened on the right by half the width of "X"; no line that was measured is cut.
void drawMeasuredText(QPainter &painter, const QRect &layout, const QRect &measured, const QString &text, int flags);
// The box of a text laid out in the width with the flags (left 0, top 0). When the flags wrap at
// word ends and one word is wider than the width, the text wraps anywhere instead: the flags
// get Qt::TextWrapAnywhere, so that no word runs past the width.
QRect fittedTextBounds(QPainter &painter, int width, const QString &text, int &flags);
// The text broken into lines no wider than the width at its blanks; a word wider than the width
// is broken between its characters.
QStringList splitToWidth(QPainter &painter, int width, const QString &text);
// Height of "Xy" on one line in the painter's current font.
int lineHeight(QPainter &painter);
// Replaces the painter's clip by the page (0, 0, size).
void clipToPage(QPainter &painter, const QSize &pageSize);
// The picture scaled smoothly to the largest size within width x height that keeps its aspect
// ratio; small pictures are enlarged. A null picture stays null.
QImage scaledToFit(const QImage &image, int width, int height);

} // namespace ovx
