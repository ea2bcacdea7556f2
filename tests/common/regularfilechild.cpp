// The child of the tests of files named by the data: reads the file at path as the program's
// reader of that kind reads it and says what came of it.
//   regularfilechild <kind> <path>   kind: bytes, address, picture, exif, template, scaled
// Prints "read" or "refused: <reason>" and ends with 0; a reader that blocks never prints.
// scaled reads the picture within 5000 x 5000 and prints "read WxH #rrggbb" with the colour of
// the middle pixel.
#include "ncreport.h"
#include "ovxaddressfile.h"
#include "ovxexif.h"
#include "ovxpicture.h"
#include "regularfile.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString kind = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    QString reason;
    bool read = false;
    if (kind == QLatin1String("bytes")) {
        QByteArray bytes;
        read = ovx::readRegularFile(path, &bytes, &reason);
    } else if (kind == QLatin1String("address")) {
        QString text;
        OvxAddressFile::Origin origin;
        read = OvxAddressFile::readProposed(path, text, origin, &reason) != OvxAddressFile::Unreadable;
    } else if (kind == QLatin1String("picture")) {
        // As the programs read a picture named by the data: opened only as a regular file,
        // then read within its bounds.
        const std::unique_ptr<QFile> file = ovx::openRegularFile(path, &reason);
        read = file && !OvxPicture::readBounded(*file, 4096, &reason).isNull();
    } else if (kind == QLatin1String("scaled")) {
        const std::unique_ptr<QFile> file = ovx::openRegularFile(path, &reason);
        const QImage picture = file ? OvxPicture::readBounded(*file, 5000, &reason) : QImage();
        if (!picture.isNull()) {
            std::printf("read %dx%d %s\n", picture.width(), picture.height(),
                        qPrintable(picture.pixelColor(picture.width() / 2, picture.height() / 2).name()));
            return 0;
        }
    } else if (kind == QLatin1String("exif")) {
        // Without a capture date of its own the photo takes the file's date: that it returns
        // is what counts.
        OvxExif::captureDateOfFile(path);
        read = true;
    } else if (kind == QLatin1String("template")) {
        NCReport report;
        report.setReportFile(path);
        read = report.runReportToPDF(QDir::temp().filePath(QStringLiteral("regularfilechild.pdf")));
        reason = report.lastErrorMsg();
    } else {
        return 2;
    }
    std::printf("%s\n", read ? "read" : qPrintable(QStringLiteral("refused: ") + reason));
    std::fflush(stdout);
    return 0;
}
