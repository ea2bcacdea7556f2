// Files that the data names are read only when a regular file stands at the name: a FIFO, a
// device (/dev/zero) or a folder there is refused with its reason, by every reader of such
// files, in a child process that must end by itself instead of blocking for good.
#include "fixtures.h"
#include "ovxtest.h"
#include "processgroup.h"
#include "regularfile.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
// Puts something of the kind at path: "FIFO", "device" (a node of /dev/zero, else a link to
// it), "folder", "link to a FIFO" or "regular" (with the content given).
bool place(const QString &what, const QString &path, const QByteArray &content)
{
    const QByteArray name = QFile::encodeName(path);
    if (what == QLatin1String("FIFO"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (what == QLatin1String("device"))
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 5)) == 0
               || QFile::link(QStringLiteral("/dev/zero"), path);
    if (what == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (what == QLatin1String("link to a FIFO")) {
        const QString fifo = path + QStringLiteral(".fifo");
        return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 && QFile::link(fifo, path);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A small JPEG of 4 x 3 pixels.
QByteArray smallJpeg()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return buffer.data();
}
} // namespace

class TestRegularFiles : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void readers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("said");
        const struct {
            const char *kind;
            const char *name;
        } kinds[] = {{"bytes", "x_00004.pdf"}, {"address", "adressen.csv"}, {"picture", "foto.jpg"},
                     {"exif", "foto.jpg"}, {"template", "bericht.xml"}};
        for (const auto &k : kinds) {
            for (const auto &what : {std::make_pair("FIFO", "FIFO"), std::make_pair("device", "Gerät"),
                                     std::make_pair("folder", "Ordner"), std::make_pair("link to a FIFO", "FIFO")}) {
                // The date of a photo falls back to the file's date without a word.
                // A picture is refused with the opener's reason, as every other reader.
                const QString said = QLatin1String(k.kind) == QLatin1String("exif")
                                         ? QStringLiteral("read")
                                         : QStringLiteral("refused: ") + QString::fromUtf8(what.second);
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(k.kind), QLatin1String(what.first))))
                    << QString::fromLatin1(k.kind) << QString::fromLatin1(k.name) << QString::fromLatin1(what.first)
                    << said;
            }
        }
        QTest::newRow("bytes, regular") << "bytes" << "x_00004.pdf" << "regular" << "read";
        QTest::newRow("address, regular") << "address" << "adressen.csv" << "regular" << "read";
        QTest::newRow("picture, regular") << "picture" << "foto.jpg" << "regular" << "read";
    }
    void readers()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, what);
        QFETCH(QString, said);
        const QString path = ovxtest::freshDir() + QLatin1Char('/') + name;
        QVERIFY(place(what, path, kind == QLatin1String("picture") ? smallJpeg() : QByteArray("Name;Ort\nMaurer;Bonn\n")));

        ovxtest::GroupProcess child;
        child.start(ovxtest::buildDir() + QStringLiteral("/tests/regularfilechild"), {kind, path});
        QVERIFY(child.waitForStarted());
        child.noteGroup();
        const bool ended = child.waitForFinished(20000);
        const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        child.endGroup();
        QVERIFY2(ended, qPrintable(QStringLiteral("the reader did not return: ") + out));
        QCOMPARE(child.exitCode(), 0);
        // "read", or "refused: " with the reason, which names what stands there.
        if (said == QLatin1String("read"))
            QCOMPARE(out, said);
        else
            QVERIFY2(out.startsWith(QLatin1String("refused: ")) && out.contains(said.mid(9)), qPrintable(out));
    }

    // A link at the name is not followed where links are refused; a regular file is read
    // from the start, and one beyond the size given is refused before it is read.
    void linksAndSizes()
    {
        const QString folder = ovxtest::freshDir();
        const QString target = folder + QStringLiteral("/ziel.txt");
        QVERIFY(place(QStringLiteral("regular"), target, "Inhalt"));
        QVERIFY(QFile::link(target, folder + QStringLiteral("/link.txt")));
        QString reason;
        QVERIFY(!ovx::openRegularFile(folder + QStringLiteral("/link.txt"), &reason, ovx::FollowLinks::No));
        QVERIFY2(reason.contains(QStringLiteral("symbolische Verknüpfung")), qPrintable(reason));
        const std::unique_ptr<QFile> followed = ovx::openRegularFile(folder + QStringLiteral("/link.txt"));
        QVERIFY(followed);
        QCOMPARE(followed->readAll(), QByteArray("Inhalt"));
        QByteArray bytes("vorher");
        QVERIFY(!ovx::readRegularFile(target, &bytes, &reason, ovx::FollowLinks::No, 5));
        QCOMPARE(bytes, QByteArray("vorher"));
        QVERIFY(ovx::readRegularFile(target, &bytes, &reason, ovx::FollowLinks::No, 6));
        QCOMPARE(bytes, QByteArray("Inhalt"));
        QVERIFY(!ovx::openRegularFile(folder + QStringLiteral("/fehlt.txt"), &reason));
        QCOMPARE(reason, QStringLiteral("existiert nicht."));
    }
};

OVX_TEST_CLASS(TestRegularFiles)
#include "tst_regularfile.moc"
