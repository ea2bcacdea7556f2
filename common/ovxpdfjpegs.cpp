/*
 * Puts stored JPEG data into a PDF without decoding it to pixels and compressing it again. While
 * the pages are painted, storedPicture hands out tiny placeholder images and records in m_entries
 * which picture each stands for. Once the PDF is written, rewrite finds the placeholders by the
 * nonce, fetches the pictures and writes a second PDF with the JPEGs in their place and a new
 * cross-reference table. Both phases need the same object, since nonce and entries live in it.
 * inspect decides which JPEGs qualify and is applied again after fetching and after recoding.
 */
#include "ovxpdfjpegs.h"
#include "regularfile.h"

#include "ovxoutputfile.h"
#include "ovxpicture.h"

#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>

#include <jpeglib.h>

namespace {
// A placeholder is a one-bit image one row high whose bits hold the nonce of the job and the
// placeholder's index; the painter writes such images losslessly.
constexpr int PlaceholderBytes = 12;
// 96 pixels of one bit fill exactly the 12 bytes: 8 for the nonce and 4 for the index. It is also
// a whole number of 32-bit words, so the QImage row has no padding.
constexpr int PlaceholderWidth = PlaceholderBytes * 8;
// The part of an object read to recognise a placeholder; larger objects are copied unread.
constexpr qint64 PlaceholderObjectLimit = 4096;
// One mebibyte, the bound on how much copyRange reads at once and the size at which the new
// cross-reference table is flushed.
constexpr qint64 CopyChunk = 1 << 20;

int be16(const uchar *p)
{
    return (p[0] << 8) | p[1];
}

// The EXIF orientation of an APP1 segment: 1 when there is no such tag, 0 when the segment
// cannot be read.
int exifOrientation(const uchar *segment, int length)
{
    // Other data also travels in APP1 segments; without the Exif signature it says nothing about
    // orientation and counts as upright.
    if (length < 6 || std::memcmp(segment, "Exif\0\0", 6) != 0)
        return 1;
    const uchar *tiff = segment + 6;
    const int size = length - 6;
    // The TIFF header takes 8 bytes: byte order, the number 42 and the offset of the first
    // directory.
    if (size < 8)
        return 0;
    bool little;
    if (tiff[0] == 'I' && tiff[1] == 'I')
        little = true;
    else if (tiff[0] == 'M' && tiff[1] == 'M')
        little = false;
    else
        return 0;
    auto u16 = [&](int at) { return little ? qFromLittleEndian<quint16>(tiff + at) : qFromBigEndian<quint16>(tiff + at); };
    auto u32 = [&](int at) { return little ? qFromLittleEndian<quint32>(tiff + at) : qFromBigEndian<quint32>(tiff + at); };
    if (u16(2) != 42)
        return 0;
    // Offsets count from the start of the TIFF header, not of the segment.
    const quint32 ifd = u32(4);
    // Compared unsigned, so a huge offset cannot turn negative; after this test the casts to int
    // keep the value and the entry count can be read.
    if (ifd > quint32(size - 2))
        return 0;
    const int entries = u16(int(ifd));
    // Ensures that the whole directory lies in the segment, so the loop reads entries without
    // further checks. An offset of 8 with 2 entries needs 8 + 2 + 24 = 34 bytes.
    if (qint64(ifd) + 2 + qint64(entries) * 12 > size)
        return 0;
    for (int i = 0; i < entries; ++i) {
        const int entry = int(ifd) + 2 + 12 * i;
        if (u16(entry) != 0x0112)
            continue;
        // SHORT, one value, held in the entry itself.
        if (u16(entry + 2) != 3 || u32(entry + 4) != 1)
            return 0;
        return u16(entry + 8);
    }
    return 1;
}

// libjpeg reports errors by calling back; the recoding leaves through a jump, and counts warnings.
struct JpegErrors {
    // Must stay the first member: libjpeg knows just this part, and leaveRecoding casts its
    // address back to the whole structure.
    jpeg_error_mgr manager;
    std::jmp_buf leave;
};

// libjpeg requires that its error handler does not return; the jump lands at the setjmp in
// recodeCoefficients, which frees both structures.
[[noreturn]] void leaveRecoding(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors *>(info->err)->leave, 1);
}

void countWarning(j_common_ptr info, int level)
{
    // Negative levels are warnings about damaged data; the others are trace messages and are
    // dropped. Nothing is printed.
    if (level < 0)
        ++info->err->num_warnings;
}

// Output into a buffer of fixed size: a recoding that does not fit is no smaller, and ends.
struct FixedDestination {
    // First member for the same reason as in JpegErrors: the callbacks cast info->dest back to
    // this structure.
    jpeg_destination_mgr manager;
    JOCTET *data;
    size_t capacity;
    size_t used;
};

void startDestination(j_compress_ptr info)
{
    auto *destination = reinterpret_cast<FixedDestination *>(info->dest);
    destination->manager.next_output_byte = destination->data;
    destination->manager.free_in_buffer = destination->capacity;
}

// libjpeg calls this when the buffer is full. Jumping out gives up the recoding, so no value is
// returned.
boolean destinationFull(j_compress_ptr info)
{
    leaveRecoding(reinterpret_cast<j_common_ptr>(info));
}

void endDestination(j_compress_ptr info)
{
    auto *destination = reinterpret_cast<FixedDestination *>(info->dest);
    // What is left of the capacity tells the length written. libjpeg calls this from
    // jpeg_finish_compress, so used holds 0 until then.
    destination->used = destination->capacity - destination->manager.free_in_buffer;
}

// Recodes the coefficients of the JPEG in data into output, which it may fill up to capacity;
// the length written, 0 when the JPEG did not read cleanly or the recoding did not fit. No
// object with a destructor lives in this frame: libjpeg's errors jump back into it.
size_t recodeCoefficients(const uchar *data, size_t length, uchar *output, size_t capacity)
{
    jpeg_decompress_struct in;
    jpeg_compress_struct out;
    JpegErrors errors;
    FixedDestination destination;
    // The zeroed structures let the clean-up after a jump run even if an error strikes before both
    // are created: libjpeg's destroy functions skip a structure without a memory manager.
    std::memset(&in, 0, sizeof in);
    std::memset(&out, 0, sizeof out);
    std::memset(&destination, 0, sizeof destination);
    in.err = out.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveRecoding;
    errors.manager.emit_message = countWarning;
    destination.manager.init_destination = startDestination;
    destination.manager.empty_output_buffer = destinationFull;
    destination.manager.term_destination = endDestination;
    destination.data = output;
    destination.capacity = capacity;
    // Reached a second time, with a value other than 0, when a callback or the warning test below
    // jumps.
    if (setjmp(errors.leave)) {
        jpeg_destroy_compress(&out);
        jpeg_destroy_decompress(&in);
        return 0;
    }
    jpeg_create_decompress(&in);
    jpeg_create_compress(&out);
    jpeg_mem_src(&in, data, static_cast<unsigned long>(length));
    // Markers are kept only if this is requested before the header is read. They are written out
    // again below, so comments and application data survive the recoding.
    jpeg_save_markers(&in, JPEG_COM, 0xFFFF);
    for (int marker = JPEG_APP0; marker <= JPEG_APP0 + 15; ++marker)
        jpeg_save_markers(&in, marker, 0xFFFF);
    jpeg_read_header(&in, TRUE);
    // Reads the quantised coefficients without turning them into pixels, so the recoding changes
    // the entropy coding and loses no picture quality.
    jvirt_barray_ptr *coefficients = jpeg_read_coefficients(&in);
    // Starting the output resets the count of warnings: damaged input ends here.
    if (errors.manager.num_warnings != 0)
        std::longjmp(errors.leave, 1);
    jpeg_copy_critical_parameters(&in, &out);
    // Builds Huffman tables for this picture instead of using the standard ones, which is where
    // the saving comes from.
    out.optimize_coding = TRUE;
    out.write_JFIF_header = in.saw_JFIF_marker;
    // An Adobe marker in the output would make the second inspect in compactCoding refuse the
    // result.
    out.write_Adobe_marker = FALSE;
    out.dest = &destination.manager;
    jpeg_write_coefficients(&out, coefficients);
    // Markers can be written only between the start of the output and its end. A second JFIF
    // header is avoided by skipping the saved one when libjpeg writes its own.
    for (jpeg_saved_marker_ptr marker = in.marker_list; marker; marker = marker->next) {
        // The JFIF header is written anew, with the density it had.
        const bool jfif = marker->marker == JPEG_APP0 && marker->data_length >= 5
                          && std::memcmp(marker->data, "JFIF\0", 5) == 0;
        if (!(jfif && out.write_JFIF_header))
            jpeg_write_marker(&out, marker->marker, marker->data, marker->data_length);
    }
    // The output is finished first, because the coefficients it still reads belong to the memory
    // of the input structure.
    jpeg_finish_compress(&out);
    jpeg_finish_decompress(&in);
    const bool clean = errors.manager.num_warnings == 0;
    jpeg_destroy_compress(&out);
    jpeg_destroy_decompress(&in);
    return clean ? destination.used : 0;
}

// Whether a thumbnail is its photo made smaller: the photo scaled into it fills it to the pixel.
bool sameShape(const QSize &thumbnail, const QSize &photo)
{
    // A photo of 4000 by 3000 scaled into a thumbnail of 160 by 120 fills it. Into a square one of
    // 120 it gives 120 by 90, so that thumbnail is a crop and not the whole photo. One pixel of
    // difference allows for rounding.
    const QSize fitted = photo.scaled(thumbnail, Qt::KeepAspectRatio);
    return qAbs(fitted.width() - thumbnail.width()) <= 1 && qAbs(fitted.height() - thumbnail.height()) <= 1;
}

bool writeAll(QFileDevice &out, const QByteArray &bytes)
{
    // A partial write counts as a failure, just like an error.
    return out.write(bytes) == bytes.size();
}

bool copyRange(QFile &in, qint64 from, qint64 length, QFileDevice &out)
{
    if (!in.seek(from))
        return false;
    while (length > 0) {
        const QByteArray chunk = in.read(qMin(length, CopyChunk));
        // An empty read means an error or the end of the file before the range was complete;
        // without this test the loop would not end. Shorter chunks are fine, as the rest is read
        // in the next turn.
        if (chunk.isEmpty() || !writeAll(out, chunk))
            return false;
        length -= chunk.size();
    }
    return true;
}

// The text of an integer after the key in a dictionary, or -1.
qint64 numberAfter(const QByteArray &text, const QByteArray &key)
{
    // Uses the first occurrence of the key: "/Width 96" gives 96. Where no digit follows the
    // blanks the conversion fails and the result is -1.
    const int at = text.indexOf(key);
    if (at < 0)
        return -1;
    int i = at + key.size();
    while (i < text.size() && (text.at(i) == ' ' || text.at(i) == '\n' || text.at(i) == '\r'))
        ++i;
    int end = i;
    while (end < text.size() && text.at(end) >= '0' && text.at(end) <= '9')
        ++end;
    bool ok = false;
    const qint64 value = text.mid(i, end - i).toLongLong(&ok);
    return ok ? value : -1;
}
} // namespace

// Walks the segments up to the first scan and accepts pictures that a PDF reader shows correctly
// from the raw bytes: 8 bits, baseline or progressive, grey or YCbCr, upright. Compressed data is
// not examined. info may be null and is written only on success.
bool OvxPdfJpegs::inspect(const QByteArray &bytes, JpegInfo *info)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const int n = bytes.size();
    // Start and end markers must be the very first and last bytes, so a file cut short or followed
    // by other data is refused.
    if (n < 4 || data[0] != 0xFF || data[1] != 0xD8 || data[n - 2] != 0xFF || data[n - 1] != 0xD9)
        return false;
    JpegInfo found;
    int pos = 2;
    while (pos + 4 <= n) {
        if (data[pos] != 0xFF)
            return false;
        // Fill bytes before a marker.
        while (pos + 1 < n && data[pos + 1] == 0xFF)
            ++pos;
        // Skipping fill bytes moved the position, so the room for marker and length is tested
        // again.
        if (pos + 4 > n)
            return false;
        const int marker = data[pos + 1];
        const int length = be16(data + pos + 2);
        // The length counts its own two bytes but not the marker, hence the minimum of 2 and the
        // step of 2 + length to the next segment.
        if (length < 2 || pos + 2 + length > n)
            return false;
        const uchar *segment = data + pos + 4;
        const int size = length - 2;
        switch (marker) {
        case 0xC0: // baseline
        case 0xC2: // progressive
        {
            // A second frame header is refused as well as one too short for its fixed fields.
            if (!found.size.isEmpty() || size < 6)
                return false;
            const int components = segment[5];
            // The fixed fields are precision, height, width and component count, 6 bytes, followed
            // by 3 bytes per component; three components need 15.
            if (segment[0] != 8 || size < 6 + 3 * components)
                return false;
            if (components == 3) {
                // Components 1, 2, 3 are read as YCbCr by every reader.
                for (int c = 0; c < 3; ++c) {
                    if (segment[6 + 3 * c] != c + 1)
                        return false;
                }
            } else if (components != 1) {
                return false;
            }
            // The height is stored before the width. A height of 0, which JPEG permits when the
            // line count follows later, is refused below.
            found.size = QSize(be16(segment + 3), be16(segment + 1));
            found.components = components;
            if (found.size.isEmpty())
                return false;
            break;
        }
        // The remaining frame types. 0xC4 lies in the same range but carries Huffman tables, so it
        // passes through the default branch.
        case 0xC1: case 0xC3: case 0xC5: case 0xC6: case 0xC7:
        case 0xC9: case 0xCA: case 0xCB: case 0xCD: case 0xCE: case 0xCF:
            return false;
        // An Adobe marker can declare another colour transform, in which case the three components
        // would not be plain YCbCr.
        case 0xEE:
            if (size >= 5 && std::memcmp(segment, "Adobe", 5) == 0)
                return false;
            break;
        // A PDF reader ignores the EXIF orientation, so a picture that relies on it would appear
        // turned.
        case 0xE1:
            if (exifOrientation(segment, size) != 1)
                return false;
            break;
        // Entropy-coded data follows the scan header, so the walk by lengths ends here. The frame
        // header must have come before it.
        case 0xDA:
            if (found.size.isEmpty())
                return false;
            if (info)
                *info = found;
            return true;
        // These markers have no length field; the bytes after them would be misread as one.
        case 0x01: case 0xD0: case 0xD1: case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6: case 0xD7:
        case 0xD8: case 0xD9:
            return false;
        default:
            break;
        }
        pos += 2 + length;
    }
    return false;
}

// Returns the input itself whenever the recoding fails or saves nothing. It works on its argument
// alone, which lets rewrite run it on other threads.
QByteArray OvxPdfJpegs::compactCoding(const QByteArray &jpeg)
{
    JpegInfo before;
    if (!inspect(jpeg, &before))
        return jpeg;
    // As large as the original, so a recoding that would grow beyond it stops at the full buffer.
    QByteArray recoded(jpeg.size(), Qt::Uninitialized);
    const size_t length = recodeCoefficients(reinterpret_cast<const uchar *>(jpeg.constData()), size_t(jpeg.size()),
                                             reinterpret_cast<uchar *>(recoded.data()), size_t(recoded.size()));
    if (length == 0 || length >= size_t(jpeg.size()))
        return jpeg;
    recoded.truncate(int(length));
    JpegInfo after;
    // The dictionary in rewrite is written from the size and component count recorded earlier, so
    // the recoded picture must still have them.
    if (!inspect(recoded, &after) || after.size != before.size || after.components != before.components)
        return jpeg;
    return recoded;
}

// The returned function shares ownership of two prepared statements and reuses them for each
// picture. A Qt database connection belongs to one thread, so it has to be called on the thread
// that uses db.
OvxPdfJpegs::Fetch OvxPdfJpegs::fromImageTable(QSqlDatabase db)
{
    auto thumbnails = std::make_shared<QSqlQuery>(db);
    auto pictures = std::make_shared<QSqlQuery>(db);
    thumbnails->prepare(QStringLiteral("SELECT thumbnail FROM image WHERE id=:id"));
    pictures->prepare(QStringLiteral("SELECT image FROM image WHERE id=:id"));
    return [thumbnails, pictures](int imageId, bool thumbnail) {
        QSqlQuery &query = thumbnail ? *thumbnails : *pictures;
        query.bindValue(QStringLiteral(":id"), imageId);
        // An error or a missing row gives empty bytes, which inspect refuses.
        const QByteArray bytes = query.exec() && query.next() ? query.value(0).toByteArray() : QByteArray();
        // Releases the result, so the statement holds no open cursor between pictures.
        query.finish();
        return bytes;
    };
}

// The random nonce distinguishes the placeholders of this job from a real picture that happens to
// be 96 by 1 in one bit.
OvxPdfJpegs::OvxPdfJpegs(Fetch fetch)
    : m_fetch(std::move(fetch))
    , m_nonce(QRandomGenerator::global()->generate64())
{
}

QImage OvxPdfJpegs::placeholder(int imageId, bool thumbnail, const JpegInfo &info)
{
    QImage image(PlaceholderWidth, 1, QImage::Format_Mono);
    image.setColorCount(2);
    image.setColor(0, qRgb(0, 0, 0));
    image.setColor(1, qRgb(255, 255, 255));
    uchar *bits = image.scanLine(0);
    // Big-endian on every machine, matching how placeholderIndex reads it back.
    qToBigEndian<quint64>(m_nonce, bits);
    // The index is the position the entry is about to get, so it is taken before the append: the
    // third placeholder carries 2.
    qToBigEndian<quint32>(quint32(m_entries.size()), bits + 8);
    m_entries.append({imageId, thumbnail, info});
    return image;
}

// Supplies the picture to paint and the size to lay it out with. A qualifying JPEG gives a
// placeholder but reports its real size, not 96 by 1; others are decoded to fit the box. Without
// drawing the picture is null and no entry is recorded, so a measuring pass adds no placeholders.
// On false, picture and size are untouched.
bool OvxPdfJpegs::storedPicture(OvxPdfJpegs *jpegs, const QByteArray &bytes, int imageId, bool thumbnail,
                                const QString &contentType, bool drawn, const QSize &box, QImage *picture,
                                QSize *size)
{
    JpegInfo jpeg;
    if (jpegs && imageId > 0 && contentType == QLatin1String("image/jpeg") && inspect(bytes, &jpeg)) {
        *picture = drawn ? jpegs->placeholder(imageId, thumbnail, jpeg) : QImage();
        *size = jpeg.size;
        return true;
    }
    // A picture that does not decode, or would be decoded beyond the bound, is left out of the
    // layout too. Only its header is read for its size; it is decoded at the box it fills.
    const QSize stored = OvxPicture::storedSize(bytes);
    if (!stored.isValid() || stored.isEmpty())
        return false;
    // An empty box means full size. Very flat pictures keep at least one pixel: 5000 by 2 in a box
    // of 100 by 100 would be 100 by 0 and becomes 100 by 1.
    const QSize fitted = box.isEmpty() ? stored : stored.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QImage decoded = OvxPicture::decodeAt(bytes, fitted);
    if (decoded.isNull())
        return false;
    *size = stored;
    // Decoding happens even when nothing is drawn, so that measuring and drawing leave out the
    // same pictures.
    if (!drawn)
        *picture = QImage();
    else if (box.isEmpty() || decoded.size() == fitted)
        *picture = decoded;
    else
        *picture = decoded.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return true;
}

// Recognises a placeholder in the text of a PDF object by its dictionary, then by the nonce in its
// data, and returns its index in m_entries or -1.
int OvxPdfJpegs::placeholderIndex(const QByteArray &object) const
{
    const int dictEnd = object.indexOf(">>");
    if (dictEnd < 0)
        return -1;
    const QByteArray dict = object.left(dictEnd);
    if (!dict.contains("/Subtype /Image") || numberAfter(dict, "/Width") != PlaceholderWidth
        || numberAfter(dict, "/Height") != 1 || numberAfter(dict, "/BitsPerComponent") != 1)
        return -1;
    int start = object.indexOf("stream", dictEnd);
    const int end = object.lastIndexOf("endstream");
    if (start < 0 || end < start)
        return -1;
    // Skips the word "stream" and the line end after it, which may be CR LF or LF alone.
    start += 6;
    if (object.mid(start, 2) == "\r\n")
        start += 2;
    else if (object.mid(start, 1) == "\n")
        start += 1;
    // The painter ends the data with a line feed; a carriage return before it may be data.
    int stop = end;
    if (stop > start && object.at(stop - 1) == '\n')
        --stop;
    QByteArray data = object.mid(start, stop - start);
    if (dict.contains("/FlateDecode")) {
        // qUncompress expects the unpacked length as four big-endian bytes before the zlib data; a
        // PDF stream has none, so it is put in front.
        QByteArray sized(4, '\0');
        qToBigEndian<quint32>(PlaceholderBytes, reinterpret_cast<uchar *>(sized.data()));
        data = qUncompress(sized + data);
    } else if (dict.contains("/Filter")) {
        return -1;
    }
    if (data.size() != PlaceholderBytes)
        return -1;
    const auto *bits = reinterpret_cast<const uchar *>(data.constData());
    // A reader that takes 1 as black gets the bits inverted.
    uchar plain[PlaceholderBytes];
    // The first byte decides: if the nonce begins with 3C and the data with C3, the bits are
    // inverted and turned back. Data that is neither ends up failing the comparison with the
    // nonce.
    for (int i = 0; i < PlaceholderBytes; ++i)
        plain[i] = bits[0] == uchar(m_nonce >> 56) ? bits[i] : uchar(~bits[i]);
    if (qFromBigEndian<quint64>(plain) != m_nonce)
        return -1;
    const quint32 index = qFromBigEndian<quint32>(plain + 8);
    return index < quint32(m_entries.size()) ? int(index) : -1;
}

// Reads the cross-reference table, identifies the placeholders, then writes the objects in file
// order with their numbers unchanged, so references between them still hold. It needs a classic
// table rather than a cross-reference stream. The target is committed after the last write has
// succeeded; on failure the result is false, with the reason in error if given.
bool OvxPdfJpegs::rewrite(const QString &source, const QString &target, QString *error) const
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    QString reason;
    const std::unique_ptr<QFile> opened = ovx::openRegularFile(source, &reason);
    if (!opened)
        return fail(reason);
    QFile &in = *opened;
    const qint64 fileSize = in.size();
    // The cross-reference table: where startxref at the end points.
    const qint64 tailStart = qMax<qint64>(0, fileSize - 1024);
    in.seek(tailStart);
    const QByteArray tail = in.read(fileSize - tailStart);
    const int startxref = tail.lastIndexOf("startxref");
    const qint64 xrefOffset = startxref < 0 ? -1 : numberAfter(tail.mid(startxref), "startxref");
    if (xrefOffset <= 0 || xrefOffset >= fileSize || !in.seek(xrefOffset))
        return fail(QStringLiteral("no cross-reference table"));
    const QByteArray table = in.read(fileSize - xrefOffset);
    const int trailerAt = table.indexOf("trailer");
    const int trailerEnd = table.lastIndexOf("startxref");
    if (!table.startsWith("xref") || trailerAt < 0 || trailerEnd < trailerAt)
        return fail(QStringLiteral("no cross-reference table"));
    struct Object {
        qint64 offset;
        int number;
    };
    QVector<Object> objects;
    int size = 0;
    {
        const QList<QByteArray> lines = table.left(trailerAt).split('\n');
        int number = 0;
        int remaining = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
            if (fields.size() == 1 && fields.at(0).isEmpty())
                continue;
            if (remaining == 0) {
                bool ok1 = false, ok2 = false;
                if (fields.size() != 2)
                    return fail(QStringLiteral("damaged cross-reference table"));
                number = fields.at(0).toInt(&ok1);
                remaining = fields.at(1).toInt(&ok2);
                if (!ok1 || !ok2 || number < 0 || remaining < 0)
                    return fail(QStringLiteral("damaged cross-reference table"));
                // One more than the highest number announced, so each object number is a valid
                // index into offsets below.
                size = qMax(size, number + remaining);
                continue;
            }
            if (fields.size() != 3)
                return fail(QStringLiteral("damaged cross-reference table"));
            if (fields.at(2) == "n") {
                // The painter writes every object in generation 0.
                bool ok = false;
                const qint64 offset = fields.at(0).toLongLong(&ok);
                if (!ok || fields.at(1).toInt() != 0 || offset <= 0 || offset >= xrefOffset)
                    return fail(QStringLiteral("damaged cross-reference table"));
                objects.append({offset, number});
            }
            ++number;
            --remaining;
        }
    }
    if (objects.isEmpty())
        return fail(QStringLiteral("no objects"));
    // The table gives no lengths. In file order an object reaches to the start of the next, and
    // the last one to the table: offsets 15 and 200 with the table at 260 give lengths of 185 and
    // 60.
    std::sort(objects.begin(), objects.end(), [](const Object &a, const Object &b) { return a.offset < b.offset; });

    // Which placeholder each object is, and the object of each stored photo that goes in as it is.
    const auto objectLength = [&](int i) {
        return (i + 1 < objects.size() ? objects.at(i + 1).offset : xrefOffset) - objects.at(i).offset;
    };
    QVector<int> placeholderOf(objects.size(), -1);
    struct PhotoObject {
        int number;
        QSize size;
    };
    QHash<int, PhotoObject> photoObjects;
    QVector<bool> used(m_entries.size(), false);
    for (int i = 0; i < objects.size(); ++i) {
        const qint64 length = objectLength(i);
        if (length > PlaceholderObjectLimit || !in.seek(objects.at(i).offset))
            continue;
        const int index = placeholderIndex(in.read(length));
        if (index < 0)
            continue;
        // One placeholder image must correspond to one object; a repeat means that the file is not
        // what the painter was expected to write.
        if (used.at(index))
            return fail(QStringLiteral("placeholder %1 twice").arg(index));
        used[index] = true;
        placeholderOf[i] = index;
        if (!m_entries.at(index).thumbnail)
            photoObjects.insert(m_entries.at(index).imageId, {objects.at(i).number, m_entries.at(index).info.size});
    }

    // A thumbnail of a photo the PDF holds as it is shows that photo: the bytes go in once.
    const auto shownPhoto = [&](const Entry &entry) {
        // Full photos get no match here and are stored themselves; a thumbnail matches only if the
        // photo is in this PDF and has its shape.
        const auto photo = entry.thumbnail ? photoObjects.constFind(entry.imageId) : photoObjects.constEnd();
        return photo != photoObjects.constEnd() && sameShape(entry.info.size, photo->size) ? photo
                                                                                            : photoObjects.constEnd();
    };
    // The stored JPEGs in the order they are written, recoded on other threads a few ahead of the
    // writing, so that memory stays bounded whatever their number.
    QVector<int> storedOrder;
    // Must select the same objects in the same order as the writing loop, which takes results from
    // the front of the queue without checking whose they are.
    for (int i = 0; i < objects.size(); ++i) {
        if (placeholderOf.at(i) >= 0 && shownPhoto(m_entries.at(placeholderOf.at(i))) == photoObjects.constEnd())
            storedOrder.append(i);
    }
    std::deque<QFuture<QByteArray>> coding;
    int fetched = 0;
    // idealThreadCount can return -1, hence the lower bound. With 8 threads up to 16 pictures are
    // held at a time.
    const size_t ahead = size_t(2 * qMax(1, QThread::idealThreadCount()));
    const auto codeAhead = [&](QString *changed) {
        while (coding.size() < ahead && fetched < storedOrder.size()) {
            const Entry &entry = m_entries.at(placeholderOf.at(storedOrder.at(fetched++)));
            // Fetching stays on the calling thread because of the database; just the recoding is
            // handed to others.
            const QByteArray stored = m_fetch(entry.imageId, entry.thumbnail);
            JpegInfo info;
            // The row may have changed since the page was painted. Layout and dictionary rely on
            // the recorded size and components, so a difference ends the rewriting.
            if (!inspect(stored, &info) || info.size != entry.info.size || info.components != entry.info.components) {
                *changed = QStringLiteral("picture %1 changed").arg(entry.imageId);
                return false;
            }
            coding.push_back(QtConcurrent::run(&OvxPdfJpegs::compactCoding, stored));
        }
        return true;
    };

    ovx::OutputFile file(target);
    if (!file.open() || !file.device())
        return fail(file.errorString());
    QFileDevice &out = *file.device();
    // -1 marks a number without an object, which becomes a free entry in the new table.
    QVector<qint64> offsets(size, -1);
    bool ok = copyRange(in, 0, objects.first().offset, out);
    for (int i = 0; ok && i < objects.size(); ++i) {
        const Object &object = objects.at(i);
        const qint64 length = objectLength(i);
        // Replaced objects have other lengths, so the new position is noted for each object before
        // it is written.
        offsets[object.number] = out.pos();
        ok = in.seek(object.offset);
        const QByteArray head = ok ? in.read(qMin(length, PlaceholderObjectLimit)) : QByteArray();
        // Also catches a failed seek, since the head is then empty.
        if (!head.startsWith(QByteArray::number(object.number) + " 0 obj"))
            return fail(QStringLiteral("object %1 is not where the table says").arg(object.number));
        const int index = placeholderOf.at(i);
        if (index < 0) {
            // Objects up to 4096 bytes are complete in the head, and the copy that follows has
            // length 0.
            ok = writeAll(out, head) && copyRange(in, object.offset + head.size(), length - head.size(), out);
            continue;
        }
        const Entry &entry = m_entries.at(index);
        const auto photo = shownPhoto(entry);
        if (photo != photoObjects.constEnd()) {
            // The object becomes a form that draws the photo's object. Its box is the unit square,
            // the space an image is drawn in, so the page content that invokes this number works
            // unchanged.
            const QByteArray content = "/Im0 Do";
            ok = writeAll(out, QByteArray::number(object.number) + " 0 obj\n<<\n/Type /XObject\n/Subtype /Form\n"
                                   "/BBox [0 0 1 1]\n/Resources << /XObject << /Im0 "
                                   + QByteArray::number(photo->number) + " 0 R >> >>\n/Length "
                                   + QByteArray::number(content.size()) + "\n>>\nstream\n" + content
                                   + "\nendstream\nendobj\n");
            continue;
        }
        QString changed;
        // Refills the queue before its front is taken. This object is either queued already or the
        // next to be fetched, so the queue is not empty afterwards; result then waits for its
        // recoding.
        if (!codeAhead(&changed))
            return fail(changed);
        const QByteArray jpeg = coding.front().result();
        coding.pop_front();
        const JpegInfo &info = entry.info;
        // DeviceRGB also fits YCbCr data, because the DCT filter converts three components by
        // default. The length covers the JPEG alone, not the line feed before "endstream".
        const QByteArray dict = QByteArray::number(object.number) + " 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Width "
                                + QByteArray::number(info.size.width()) + "\n/Height "
                                + QByteArray::number(info.size.height()) + "\n/BitsPerComponent 8\n/ColorSpace "
                                + (info.components == 1 ? "/DeviceGray" : "/DeviceRGB") + "\n/Length "
                                + QByteArray::number(jpeg.size()) + "\n/Filter /DCTDecode\n>>\nstream\n";
        ok = writeAll(out, dict) && writeAll(out, jpeg) && writeAll(out, "\nendstream\nendobj\n");
    }
    if (!ok)
        return fail(out.error() != QFileDevice::NoError ? out.errorString() : in.errorString());
    const qint64 newXref = out.pos();
    QByteArray xref = "xref\n0 " + QByteArray::number(size) + "\n";
    ok = writeAll(out, xref);
    // The table in pieces, so that a large one is never held twice.
    xref.clear();
    for (int number = 0; ok && number < size; ++number) {
        // Entries must be exactly 20 bytes including the line end, hence the blank before the line
        // feed. Offset 1234 becomes "0000001234 00000 n ".
        if (offsets.at(number) < 0)
            xref += "0000000000 65535 f \n";
        else
            xref += QByteArray::number(offsets.at(number)).rightJustified(10, '0') + " 00000 n \n";
        if (xref.size() >= CopyChunk || number + 1 == size) {
            ok = writeAll(out, xref);
            xref.clear();
        }
    }
    // The old trailer is copied as it is, since the object numbers it refers to are kept; the
    // start of the table is the part that changes.
    ok = ok && writeAll(out, table.mid(trailerAt, trailerEnd - trailerAt))
         && writeAll(out, "startxref\n" + QByteArray::number(newXref) + "\n%%EOF\n");
    if (!ok)
        return fail(out.errorString());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
