/*
 * Writes PNG files by hand from one repeated row, and runs a program as a child to see how much
 * memory it took. writeLargePng and largePngBytes differ only in the device they hand to writePng,
 * which frames the header, an optional palette and the compressed rows as chunks. The picture is
 * never held whole: one row and one output buffer serve any height. runMeasured forks, gathers the
 * output over a pipe until it ends, and only then waits for the child and its usage figures.
 */
#include "largepictures.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <vector>

namespace ovxtest {

namespace {
void appendBigEndian(QByteArray &bytes, quint32 value)
{
    // PNG numbers have their highest byte first: a width of 258 becomes 00 00 01 02.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
}

// One row of the picture with its filter byte (none).
QByteArray pngRow(int width, PngCoding coding)
{
    QByteArray row(1, '\0');
    for (int x = 0; x < width; ++x) {
        const bool odd = x % 2 == 1;
        switch (coding) {
        case PngCoding::Plain:
            row.append("\x30\x80\xc0", 3);
            break;
        case PngCoding::Grey:
            row.append(char(odd ? 0xc0 : 0x40));
            break;
        case PngCoding::OneBit:
            // One byte holds eight columns, so it is added at columns 0, 8, 16 and so on; a width
            // of 10 gives two bytes, the last one padded.
            if (x % 8 == 0)
                row.append(char(0xaa));
            break;
        case PngCoding::Palette:
            row.append(char(odd ? 1 : 0));
            break;
        case PngCoding::Grey16:
            // The lengths are given because the samples contain zero bytes, at which a plain C
            // string would end.
            row.append(odd ? QByteArray("\xc0\x00", 2) : QByteArray("\x40\x00", 2));
            break;
        case PngCoding::Colour16:
            row.append(odd ? QByteArray("\x40\x00\xa0\x00\xe0\x00", 6) : QByteArray("\x20\x00\x60\x00\xa0\x00", 6));
            break;
        }
    }
    return row;
}

bool writePng(QIODevice &device, int width, int height, PngCoding coding)
{
    const auto chunk = [&device](const char *type, const QByteArray &data) {
        QByteArray bytes;
        // The length counts the data alone, while the checksum below covers the type and the data.
        appendBigEndian(bytes, quint32(data.size()));
        const QByteArray body = QByteArray(type) + data;
        bytes.append(body);
        appendBigEndian(bytes, quint32(crc32(0L, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))));
        return device.write(bytes) == bytes.size();
    };
    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(height));
    const int depth = coding == PngCoding::OneBit ? 1 : coding == PngCoding::Grey16 || coding == PngCoding::Colour16 ? 16 : 8;
    const int colourType = coding == PngCoding::Palette                                  ? 3
                           : coding == PngCoding::Plain || coding == PngCoding::Colour16 ? 2
                                                                                          : 0;
    header.append(char(depth)).append(char(colourType)).append(QByteArray(3, '\0'));
    if (device.write("\x89PNG\r\n\x1a\n", 8) != 8 || !chunk("IHDR", header))
        return false;
    if (coding == PngCoding::Palette && !chunk("PLTE", QByteArray("\x20\x60\xa0\x40\xa0\xe0", 6)))
        return false;
    QByteArray row = pngRow(width, coding);
    z_stream stream{};
    // Runs of one byte are packed as runs; the rest as repeats of the row's own pattern.
    const bool runs = coding == PngCoding::OneBit;
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15, 9, runs ? Z_RLE : Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    QByteArray out(1 << 20, '\0');
    bool ok = true;
    // One round more than there are rows: the last brings no input and only tells deflate to
    // finish the stream.
    for (int y = 0; y <= height && ok; ++y) {
        const bool last = y == height;
        stream.next_in = reinterpret_cast<Bytef *>(last ? nullptr : row.data());
        stream.avail_in = last ? 0 : uInt(row.size());
        // A full output buffer means that deflate may hold more, so it is called again until it
        // leaves room; what each call made becomes an IDAT chunk of its own.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            const int made = out.size() - int(stream.avail_out);
            if (made > 0)
                ok = ok && chunk("IDAT", out.left(made));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return ok && chunk("IEND", QByteArray());
}
} // namespace

bool writeLargePng(const QString &path, int width, int height, PngCoding coding)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && writePng(file, width, height, coding);
}

QByteArray largePngBytes(int width, int height, PngCoding coding)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !writePng(buffer, width, height, coding))
        return QByteArray();
    return bytes;
}

MeasuredRun runMeasured(const QString &program, const QStringList &arguments, rlim_t addressSpace)
{
    MeasuredRun run;
    QList<QByteArray> strings{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        strings << QFile::encodeName(argument);
    // The pointers lead into strings, which must not change or go away before execv has used them.
    std::vector<char *> argv;
    for (QByteArray &string : strings)
        argv.push_back(string.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], 1);
        ::dup2(pipeEnds[1], 2);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
#ifndef __SANITIZE_ADDRESS__
        const struct rlimit limit{addressSpace, addressSpace};
        ::setrlimit(RLIMIT_AS, &limit);
#else
        (void)addressSpace;
#endif
        ::execv(argv.front(), argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    if (pid < 0) {
        ::close(pipeEnds[0]);
        return run;
    }
    // The child's output until it ends (it closes the pipe then); one that runs on is ended.
    QElapsedTimer clock;
    clock.start();
    char buffer[4096];
    // Reading ends with 0 bytes once no write end is open, which is why the parent closed its own
    // copy above.
    for (;;) {
        struct pollfd ready{pipeEnds[0], POLLIN, 0};
        // The wait is cut to a second so that a silent child is still held against the clock.
        if (::poll(&ready, 1, 1000) > 0) {
            const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            run.output.append(buffer, int(got));
        } else if (clock.elapsed() > 400000) {
            ::kill(pid, SIGKILL);
            break;
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    struct rusage usage{};
    if (::wait4(pid, &status, 0, &usage) == pid) {
        // A child killed by SIGKILL (9) gives 137, one whose execv failed 127; when wait4 fails,
        // the -1 stays.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        run.peakKilobytes = usage.ru_maxrss;
    }
    return run;
}

} // namespace ovxtest
