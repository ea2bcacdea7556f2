#include "ovxprintsupport.h"

#include "asker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QThread>

namespace ovx {

namespace {
PdfFileAsker &pdfAsker()
{
    static PdfFileAsker asker;
    return asker;
}
} // namespace

QString askPdfFileName(QWidget *parent, const QString &caption, const QString &startPath, const QString &filter)
{
    if (pdfAsker())
        return pdfAsker()(parent, caption, startPath, filter);
    return QFileDialog::getSaveFileName(parent, caption, startPath, filter);
}

void setPdfFileAsker(PdfFileAsker asker)
{
    pdfAsker() = std::move(asker);
}

QString pdfDefaultFolder(const QString &callerFolder)
{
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
    if (QFileInfo(path).suffix().toLower() == QLatin1String("pdf"))
        return path;
    return path + QStringLiteral(".pdf");
}

bool clearPdfTarget(const QString &path)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    QFile file(path);
    if (!file.remove())
        return false;
    return !QFileInfo::exists(path);
}

void showPdfFileError(QWidget *parent, const QString &path, const char *translationContext)
{
    critical(parent, QCoreApplication::translate(translationContext, "Dateifehler"),
             QCoreApplication::translate(translationContext,
                                         "Die Datei\n%1\nexistiert bereits und kann nicht überschrieben werden.\n"
                                         "Überprüfen Sie\n- ob die Datei bereits geöffnet ist\n- Ihre Schreibrechte "
                                         "für die Datei.")
                 .arg(QDir::toNativeSeparators(path)),
             QMessageBox::Ok);
}

QString choosePdfPath(const std::function<QString(const QString &)> &ask, const QString &start,
                      QWidget *errorParent, const char *translationContext)
{
    QString proposed = start;
    while (true) {
        QString path = ask(proposed);
        if (path.isEmpty())
            return QString();
        path = withPdfSuffix(path);
        if (clearPdfTarget(path))
            return path;
        showPdfFileError(errorParent, path, translationContext);
        proposed = path;
    }
}

void waitForPrinter(QPrinter *printer, int timeoutMs)
{
    if (!printer)
        return;
    QElapsedTimer timer;
    timer.start();
    while (printer->printerState() == QPrinter::Active && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
}

QRect singleLineBounds(QPainter &painter, const QString &text)
{
    return painter.boundingRect(QRect(), SingleLineFlags, text);
}

void drawClippedText(QPainter &painter, const QRect &rect, const QString &text, int flags)
{
    const int halfX = singleLineBounds(painter, QStringLiteral("X")).width() / 2;
    painter.setClipRect(rect.adjusted(0, 0, halfX, 0), Qt::ReplaceClip);
    painter.drawText(rect, flags, text);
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
    return image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace ovx
