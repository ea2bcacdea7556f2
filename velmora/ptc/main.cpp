// ptc, Velmora's PDF plan converter: renders the first page of a PDF as a JPEG picture.
//   ptc <pdf> <output base> -jpeg [-scale-to <pixels>]
// writes <output base>-1.jpg (or -01.jpg, -001.jpg for documents of 10 or 100 pages and more)
// through poppler's pdftoppm, started by its absolute path. Exit code 0 when the picture was
// written, 1 for a bad command line, 2 when the page could not be rendered.
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <cstdio>

#ifndef PTC_PDFTOPPM
#define PTC_PDFTOPPM "/usr/bin/pdftoppm"
#endif

namespace {
int usage()
{
    std::fprintf(stderr, "usage: ptc <pdf> <output base> -jpeg [-scale-to <pixels>]\n");
    return 1;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3 || args.at(2) != QLatin1String("-jpeg"))
        return usage();
    const QString pdf = args.at(0);
    const QString base = args.at(1);
    QStringList converterArgs{QStringLiteral("-jpeg"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                              QStringLiteral("1")};
    if (args.size() >= 5 && args.at(3) == QLatin1String("-scale-to")) {
        bool ok = false;
        const int pixels = args.at(4).toInt(&ok);
        if (!ok || pixels <= 0)
            return usage();
        converterArgs << QStringLiteral("-scale-to") << QString::number(pixels);
    } else if (args.size() != 3) {
        return usage();
    }
    if (!QFileInfo(pdf).isFile() || base.isEmpty())
        return usage();
    // "--" keeps names that begin with a dash from being read as options.
    converterArgs << QStringLiteral("--") << pdf << base;
    QProcess converter;
    converter.setProcessChannelMode(QProcess::ForwardedChannels);
    converter.start(QStringLiteral(PTC_PDFTOPPM), converterArgs);
    if (!converter.waitForStarted() || !converter.waitForFinished(-1))
        return 2;
    return converter.exitStatus() == QProcess::NormalExit && converter.exitCode() == 0 ? 0 : 2;
}
