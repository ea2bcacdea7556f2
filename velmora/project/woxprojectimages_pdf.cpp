// A PDF plan: its first page rendered as a JPEG by the converter bin/ptc/ptc, then stored like
// any plan picture. The converter runs as a separate process while a progress dialog offers to
// cancel; the copy of the PDF and the page pictures live in the process's private temporary
// folder and are removed whatever the outcome.
#include "woxprojectimages.h"

#include "woxproject.h"

#include "windowport.h"
#include "durablefile.h"
#include "ovxhelpers.h"
#include "ovxpicture.h"
#include "regularfile.h"
#include "woxconfig.h"
#include "woxkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTimer>

namespace {
QString &converterOverride()
{
    static QString path;
    return path;
}

// Removes the PDF copy and every page picture made from it.
void removeConverterFiles(const QString &pdfCopy, const QString &base)
{
    QFile::remove(pdfCopy);
    const QFileInfo info(base);
    const QString prefix = info.fileName() + QLatin1Char('-');
    for (const QString &name : QDir(info.absolutePath()).entryList({prefix + QStringLiteral("*.jpg")}, QDir::Files))
        QFile::remove(info.absolutePath() + QLatin1Char('/') + name);
}

// The first page's picture: base with "-1.jpg", its number as wide as the converter makes it
// for the document's page count ("-01.jpg", "-001.jpg", "-00001.jpg"); empty when none.
QString firstPagePicture(const QString &base)
{
    const QFileInfo info(base);
    const QString prefix = info.fileName() + QLatin1Char('-');
    const QDir folder(info.absolutePath());
    for (const QString &name : folder.entryList({prefix + QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        const QStringRef number = name.midRef(prefix.size(), name.size() - prefix.size() - 4);
        bool digits = !number.isEmpty();
        for (const QChar c : number)
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digits && number.toInt() == 1)
            return folder.filePath(name);
    }
    return QString();
}
// Whether the picture holds a single colour only (or cannot be read), read at no more than the
// size the plan is stored at.
bool isBlankPicture(const QString &path, int edge)
{
    const std::unique_ptr<QFile> file = ovx::openRegularFile(path);
    if (!file)
        return true;
    const QImage image = OvxPicture::readBounded(*file, edge).convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    // JPEG noise around a plain colour stays within a few steps.
    const auto near = [first](QRgb pixel) {
        return qAbs(qRed(pixel) - qRed(first)) <= 8 && qAbs(qGreen(pixel) - qGreen(first)) <= 8
               && qAbs(qBlue(pixel) - qBlue(first)) <= 8;
    };
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (!near(line[x]))
                return false;
    }
    return true;
}

// The number of pages of a PDF as poppler's pdfinfo reads it; 0 when it cannot tell.
int pdfPageCount(const QString &pdfPath)
{
    QProcess info;
    info.start(QStringLiteral("/usr/bin/pdfinfo"), {pdfPath});
    if (!info.waitForFinished(30000)) {
        info.kill();
        info.waitForFinished(5000);
        return 0;
    }
    if (info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0)
        return 0;
    const QList<QByteArray> lines = info.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines)
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return 0;
}
} // namespace

QString WOXProjectImages::converterPath()
{
    if (!converterOverride().isEmpty())
        return converterOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ptc/ptc");
}

void WOXProjectImages::setConverterPath(const QString &path)
{
    converterOverride() = path;
}

int WOXProjectImages::importPdfPlan(const QString &pdfPath, int maxSize, bool scale, bool replace, int planId)
{
    // Told, asked and shown through the project's port, over its window.
    ovx::UserPort &port = m_project.userPort();
    QWidget *window = mainWindow();
    setWaitCursor();
    const QString suffix = QFileInfo(pdfPath).suffix();
    const QString pdfCopy = WOXProject::tempFileName(suffix);
    QString reason;
    if (pdfCopy.isEmpty() || !ovx::copyFileContent(pdfPath, pdfCopy, false, &reason)) {
        if (!pdfCopy.isEmpty())
            QFile::remove(pdfCopy);
        restoreCursor();
        // The system's reason on a line of its own.
        QString text = tr("Die PDF-Datei %1 konnte nicht in den Temp-Ordner kopiert werden.").arg(pdfPath);
        if (!reason.isEmpty())
            text += QStringLiteral("\n\n") + reason;
        ovx::critical(port, tr("Dateifehler"), text);
        return -1;
    }
    const QString base = pdfCopy.left(pdfCopy.size() - (suffix.isEmpty() ? 0 : suffix.size() + 1));
    QStringList args{pdfCopy, base, QStringLiteral("-jpeg")};
    if (scale)
        args << QStringLiteral("-scale-to")
             << QString::number(WOXConfig::storedPlanSize());

    QProcess converter;
    converter.start(converterPath(), args);
    if (!converter.waitForStarted(5000)) {
        removeConverterFiles(pdfCopy, base);
        restoreCursor();
        ovx::critical(port, tr("PDF-Fehler"),
                      tr("Die PDF-Konvertierung konnte nicht gestartet werden.\nDie PDF-Datei %1 wurde nicht "
                         "importiert.")
                          .arg(pdfPath));
        return -1;
    }
    restoreCursor();

    ovx::ProgressRequest shown;
    shown.window = window;
    shown.title = tr("PDF-Import");
    shown.label = tr("Die PDF-Datei wird konvertiert...");
    shown.cancelText = tr("Abbrechen");
    shown.maximum = 0;
    std::unique_ptr<ovx::Progress> progress = port.startProgress(shown);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&converter, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    progress->setCanceledHandler([&loop] { loop.quit(); });
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    limit.start(conversionTimeLimit());
    progress->show();
    if (converter.state() != QProcess::NotRunning)
        loop.exec();
    const bool canceled = progress->wasCanceled();
    progress.reset();
    if (converter.state() != QProcess::NotRunning) {
        converter.kill();
        converter.waitForFinished(5000);
    }
    if (canceled && !timedOut) {
        removeConverterFiles(pdfCopy, base);
        return -1;
    }
    const QString page = timedOut ? QString() : firstPagePicture(base);
    if (page.isEmpty()) {
        removeConverterFiles(pdfCopy, base);
        // What the converter said about the file goes into the box's scrollable details.
        ovx::Message request;
        request.icon = ovx::BoxIcon::Critical;
        request.window = window;
        request.title = tr("PDF-Fehler");
        request.text = timedOut ? tr("Die Umwandlung der PDF-Datei %1 hat zu lange gedauert und wurde abgebrochen.\n"
                                     "Der Plan wurde nicht importiert.")
                                      .arg(pdfPath)
                                : tr("Die PDF-Datei %1 konnte nicht gelesen werden: sie ist beschädigt oder keine "
                                     "PDF-Datei.\nDer Plan wurde nicht importiert.")
                                      .arg(pdfPath);
        if (!timedOut)
            request.detailedText = QString::fromLocal8Bit(converter.readAllStandardError()).trimmed();
        port.ask(request);
        return -1;
    }
    // A damaged page renders as one plain colour with exit code 0; what the converter said
    // about it (a line for every fault it met) goes into the box's scrollable details.
    if (isBlankPicture(page, maxSize >= 1 ? maxSize : WOXConfig::storedPlanSize())) {
        removeConverterFiles(pdfCopy, base);
        ovx::Message request;
        request.icon = ovx::BoxIcon::Critical;
        request.window = window;
        request.title = tr("PDF-Fehler");
        request.text = tr("Die erste Seite der PDF-Datei %1 ist leer oder beschädigt.\nDie PDF-Datei wurde nicht "
                          "importiert.")
                           .arg(pdfPath);
        request.detailedText = QString::fromLocal8Bit(converter.readAllStandardError()).trimmed();
        port.ask(request);
        return -1;
    }
    setWaitCursor();
    QString storeFailure;
    const int stored = storePlan(page, maxSize, replace, planId, &storeFailure);
    removeConverterFiles(pdfCopy, base);
    restoreCursor();
    // A page the store could not take at the converter's full size gets a second try at the
    // configured plan size.
    if (stored == -1 && !scale)
        return importPdfPlan(pdfPath, maxSize, true, replace, planId);
    if (stored == -1) {
        ovx::critical(port, tr("PDF-Fehler"),
                      tr("Die erste Seite der PDF-Datei %1 konnte nicht als Plan gespeichert werden.").arg(pdfPath)
                          + QStringLiteral("\n\n") + storeFailure + QStringLiteral("\n\n")
                          + tr("Der Plan wurde nicht importiert."));
        return -1;
    }
    // Only the first page becomes the plan; the user learns so when there were more.
    const int pages = pdfPageCount(pdfPath);
    if (pages > 1)
        ovx::information(port, tr("PDF-Import"),
                         tr("Die PDF-Datei %1 hat %2 Seiten. Als Plan wurde die erste Seite übernommen.")
                             .arg(pdfPath)
                             .arg(pages));
    return stored;
}

int &WOXProjectImages::conversionTimeLimitRef()
{
    static int milliseconds = 1000 * 1000;
    return milliseconds;
}
