/*
 * Decides where a PDF goes, leads a printer's file output through a temporary file, and measures,
 * breaks and draws text on a QPainter. choosePdfPath asks, completes the suffix and has
 * acceptPdfTarget check the name, round after round. After a print dialog, printToFileOutput comes
 * before the painting and waitForPrinter after it; then the caller commits the file. The text
 * functions measure in the painter's current font, and the drawing ones leave their clip set on
 * the painter.
 */
#include "ovxprintsupport.h"

#include "windowport.h"
#include "filechooser.h"
#include "ovxerrorboxes.h"
#include "ovxoutputfile.h"
#include "ovxstorednumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

namespace ovx {

QString askPdfFileName(QWidget *parent, const QString &caption, const QString &startPath, const QString &filter)
{
    return getSaveFileName(parent, caption, startPath, filter);
}

QString pdfDefaultFolder(const QString &callerFolder)
{
    // The caller's folder is taken without a look at the disk; only the documents folder is
    // checked.
    if (!callerFolder.isEmpty())
        return callerFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        return QDir::homePath();
    return documents;
}

QString joinFolderAndFileName(const QString &folder, const QString &fileName)
{
    QString path = folder;
    if (!fileName.isEmpty()) {
        if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QDir::separator()))
            path += QLatin1Char('/');
        path += fileName;
    }
    return QDir::toNativeSeparators(path);
}

QString withPdfSuffix(const QString &path)
{
    // The suffix is what follows the last dot: "plan.v2" becomes "plan.v2.pdf", while "PLAN.PDF"
    // stays.
    if (QFileInfo(path).suffix().toLower() == QLatin1String("pdf"))
        return path;
    return path + QStringLiteral(".pdf");
}

void showPdfFileError(QWidget *parent, const QString &path)
{
    critical(parent, QCoreApplication::translate("OvxPrintSupport", "Dateifehler"),
             QCoreApplication::translate("OvxPrintSupport",
                                         "Die Datei\n%1\nexistiert bereits und kann nicht überschrieben werden.\n"
                                         "Überprüfen Sie\n- ob die Datei bereits geöffnet ist\n- Ihre Schreibrechte "
                                         "für die Datei.")
                 .arg(QDir::toNativeSeparators(path)),
             ovx::BoxButton::Ok);
}

bool acceptPdfTarget(QWidget *parent, const QString &path)
{
    // This check comes first because the box of the second one speaks of an existing file that
    // cannot be overwritten, the wrong words where something other than a regular file stands.
    const QString refusal = outputFileRefusal(path);
    if (!refusal.isEmpty()) {
        showFileWriteError(parent, path, refusal);
        return false;
    }
    if (!isReplaceableFile(path)) {
        showPdfFileError(parent, path);
        return false;
    }
    return true;
}

QString choosePdfPath(const std::function<QString(const QString &)> &ask, const QString &start,
                      QWidget *errorParent)
{
    QString proposed = start;
    while (true) {
        QString path = ask(proposed);
        if (path.isEmpty())
            return QString();
        path = withPdfSuffix(path);
        if (acceptPdfTarget(errorParent, path))
            return path;
        // The next round starts from the name with its suffix, which is the one that was refused.
        proposed = path;
    }
}

std::unique_ptr<OutputFile> printToFileOutput(QPrinter *printer, QString *error)
{
    // error must not be null. Clearing it first lets an empty text beside a null result mean that
    // there is no file output to redirect.
    error->clear();
    if (!printer || printer->outputFormat() != QPrinter::PdfFormat || printer->outputFileName().isEmpty())
        return nullptr;
    auto output = std::make_unique<OutputFile>(printer->outputFileName());
    if (!output->open()) {
        *error = output->errorString();
        return nullptr;
    }
    // From here on the printer no longer holds the chosen name, only the OutputFile was given it,
    // so the caller keeps that object until the printer is done.
    printer->setOutputFileName(output->temporaryPath());
    return output;
}

void waitForPrinter(QPrinter *printer, int timeoutMs)
{
    if (!printer)
        return;
    QElapsedTimer timer;
    timer.start();
    // A return at the time limit looks like any other, so it does not prove that the printer has
    // finished.
    while (printer->printerState() == QPrinter::Active && timer.elapsed() < timeoutMs) {
        letWindowsDraw();
        QThread::msleep(5);
    }
}

QRect singleLineBounds(QPainter &painter, const QString &text)
{
    return painter.boundingRect(QRect(), SingleLineFlags, text);
}

void drawClippedText(QPainter &painter, const QRect &rect, const QString &text, int flags)
{
    // With an "X" 11 pixels wide, a rectangle of width 100 gets a clip of width 105 (11 / 2 = 5).
    const int halfX = singleLineBounds(painter, QStringLiteral("X")).width() / 2;
    painter.setClipRect(rect.adjusted(0, 0, halfX, 0), Qt::ReplaceClip);
    painter.drawText(rect, flags, text);
}

void drawMeasuredText(QPainter &painter, const QRect &layout, const QRect &measured, const QString &text, int flags)
{
    const int halfX = singleLineBounds(painter, QStringLiteral("X")).width() / 2;
    painter.setClipRect(layout.united(measured).adjusted(0, 0, halfX, 0), Qt::ReplaceClip);
    // Without clipping of its own the text is laid out in full, line for line as measured.
    painter.drawText(layout, flags | Qt::TextDontClip, text);
}

QRect fittedTextBounds(QPainter &painter, int width, const QString &text, int &flags)
{
    const QRect layout(0, 0, qMax(1, width), 0);
    QRect bounds = painter.boundingRect(layout, flags, text);
    if ((flags & Qt::TextWordWrap) && !(flags & Qt::TextWrapAnywhere) && bounds.width() > layout.width()) {
        // The caller's flags change too: the text must be drawn with them, or its lines break
        // differently from the box measured here.
        flags |= Qt::TextWrapAnywhere;
        bounds = painter.boundingRect(layout, flags, text);
    }
    return bounds;
}

QStringList splitToWidth(QPainter &painter, int width, const QString &text)
{
    auto wide = [&](const QString &piece) { return singleLineBounds(painter, piece).width() > width; };
    QStringList lines;
    QString current;
    // Blanks in a row give empty words, which keeps them inside a line; a blank at the start of a
    // line is dropped. An empty text gives no lines.
    for (const QString &word : text.split(QLatin1Char(' '))) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (!wide(candidate)) {
            current = candidate;
            continue;
        }
        if (!current.isEmpty())
            lines.append(current);
        current = word;
        // A word that no line holds is cut into pieces that fit, at least one character each.
        while (current.size() > 1 && wide(current)) {
            // Halves the range between a length that fits (or is 1) and one that is too wide. With
            // 8 characters of which 5 fit, the middles are 4 (fits), 6 (too wide) and 5 (fits): 5
            // are cut off, and the other 3 stay in current, where the next word may join them.
            int fits = 1;
            int over = current.size();
            while (over - fits > 1) {
                const int middle = (fits + over) / 2;
                if (wide(current.left(middle)))
                    over = middle;
                else
                    fits = middle;
            }
            lines.append(current.left(fits));
            current = current.mid(fits);
        }
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

int lineHeight(QPainter &painter)
{
    return singleLineBounds(painter, QStringLiteral("Xy")).height();
}

void clipToPage(QPainter &painter, const QSize &pageSize)
{
    painter.setClipRect(QRect(QPoint(0, 0), pageSize), Qt::ReplaceClip);
}

QImage scaledToFit(const QImage &image, int width, int height)
{
    if (image.isNull() || width <= 0 || height <= 0)
        return QImage();
    // A picture of 400 x 300 in a box of 100 x 100 comes out as 100 x 75.
    return image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int storedLogoPrintHeight()
{
    return storedNumber(QStringLiteral("Logo/LogoPrintHeight"), {0, 99}, 25);
}

} // namespace ovx
