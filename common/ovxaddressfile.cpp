/*
 * Turns the bytes of a file into records of fields in two steps that the caller runs in order.
 * read() and readProposed() load the whole file and pass it to decode(), which picks the codec,
 * rejects binary data and unknown encodings and makes the line ends uniform. splitRecords() then
 * cuts that text at a separator and relies on the final LF that the first step guarantees. No
 * state is kept between calls, and after a read the caller's text is empty unless the result is
 * Text.
 */
#include "ovxaddressfile.h"
#include "regularfile.h"

#include <QFile>
#include <QTextCodec>

namespace {
const QChar LineFeed = QLatin1Char('\n');
const QChar CarriageReturn = QLatin1Char('\r');
const QChar Quote = QLatin1Char('"');
constexpr ushort ByteOrderMark = 0xfeff;

// Windows-1252's characters for the bytes 0x80 to 0x9F; the five it leaves undefined stand for
// the control characters of their code. The other bytes are ISO 8859-1.
const ushort Windows1252High[32] = {0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
                                    0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008d, 0x017d, 0x008f,
                                    0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                    0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};

// A table instead of the general converter: address books run to megabytes.
QString fromWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        // char may be signed, and without the step through uchar a byte like 0xe4 would widen to
        // 0xffe4. A byte such as 0x85 takes entry 5 of the table, 0x2026.
        const uchar c = uchar(byte);
        *out++ = QChar(c >= 0x80 && c < 0xa0 ? Windows1252High[c - 0x80] : ushort(c));
    }
    return text;
}

bool isUtf8(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    // A sequence cut off by the end of the bytes, such as a lone 0xc3, counts as remaining and not
    // as invalid, so both must be 0. Empty input passes.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// Text bytes without a byte-order mark are UTF-8 or Windows-1252; bytes that are neither
// (invalid UTF-8 holding one of the five bytes Windows-1252 leaves undefined) are in an
// encoding the import does not know.
bool isTextInBothCodePages(const QByteArray &bytes)
{
    for (const char byte : bytes) {
        const uchar c = uchar(byte);
        // The first such byte decides for the whole file, since isUtf8() looks at all the bytes.
        // In UTF-8 these values are ordinary trailing bytes: 0xc3 0x81 is a valid pair and passes.
        if (c == 0x81 || c == 0x8d || c == 0x8f || c == 0x90 || c == 0x9d)
            return isUtf8(bytes);
    }
    return true;
}

bool isAscii(const QByteArray &bytes)
{
    for (const char byte : bytes) {
        if (uchar(byte) >= 0x80)
            return false;
    }
    return true;
}

enum class Loaded { Ok, Unreadable };

Loaded loadBytes(const QString &path, QByteArray &bytes, QString *reason)
{
    return ovx::readRegularFile(path, &bytes, reason) ? Loaded::Ok : Loaded::Unreadable;
}

// Tabs count as space, so a file of nothing but tabs and line ends is blank even when the tab is
// the separator.
bool isBlank(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}
} // namespace

QByteArray OvxAddressFile::codecName(int origin)
{
    return origin == AppleOrigin ? QByteArrayLiteral("UTF-8") : QByteArrayLiteral("windows-1252");
}

bool OvxAddressFile::readText(const QString &path, const QByteArray &codecName, QString &text)
{
    return read(path, codecName, text) == Text;
}

// Pure ASCII reads the same in both code pages and stays with Windows, an empty file included.
OvxAddressFile::Origin OvxAddressFile::proposedOrigin(const QByteArray &bytes)
{
    return !isAscii(bytes) && isUtf8(bytes) ? AppleOrigin : WindowsOrigin;
}

OvxAddressFile::ReadResult OvxAddressFile::readProposed(const QString &path, QString &text, Origin &origin,
                                                       QString *reason)
{
    text.clear();
    origin = WindowsOrigin;
    QByteArray bytes;
    if (loadBytes(path, bytes, reason) != Loaded::Ok)
        return Unreadable;
    origin = proposedOrigin(bytes);
    return decode(bytes, codecName(origin), text);
}

OvxAddressFile::ReadResult OvxAddressFile::read(const QString &path, const QByteArray &codecName, QString &text,
                                                QString *reason)
{
    text.clear();
    QByteArray bytes;
    if (loadBytes(path, bytes, reason) != Loaded::Ok)
        return Unreadable;
    return decode(bytes, codecName, text);
}

OvxAddressFile::ReadResult OvxAddressFile::decode(const QByteArray &bytes, const QByteArray &codecName, QString &text)
{
    QTextCodec *chosen = QTextCodec::codecForName(codecName);
    if (!chosen)
        chosen = QTextCodec::codecForName("windows-1252");
    // Without a byte-order mark this gives back chosen, so a different codec below means that a
    // mark overruled the choice.
    QTextCodec *codec = QTextCodec::codecForUtfText(bytes, chosen);
    QString decoded = codec == chosen && codec->mibEnum() == 2252 ? fromWindows1252(bytes) : codec->toUnicode(bytes);
    if (!decoded.isEmpty() && decoded.at(0).unicode() == ByteOrderMark)
        decoded.remove(0, 1);
    // Tested on the decoded text, not on the bytes: UTF-16 stores each ASCII character with a zero
    // byte, yet has no NUL once decoded. Coming before the encoding test, this reports binary data
    // as NotText even when it also holds undefined bytes.
    if (decoded.contains(QChar(0)))
        return NotText;
    // In UTF-16 or UTF-32 these byte values say nothing about a code page, so a text whose mark
    // overruled the choice skips the test.
    if (codec == chosen && !isTextInBothCodePages(bytes))
        return UnknownEncoding;
    normalizeInPlace(decoded);
    text = decoded;
    return Text;
}

QString OvxAddressFile::normalizeLineEnds(const QString &text)
{
    QString normal = text;
    normalizeInPlace(normal);
    return normal;
}

// In a text with an LF, "a CR LF b CR c" becomes "a LF b CR c LF": the CR before the LF goes, the
// lone one stays and the end is completed. An empty text becomes a single LF.
void OvxAddressFile::normalizeInPlace(QString &text)
{
    // One pass over the text's own buffer, which only shrinks: CR LF gives LF; without any LF
    // (old Mac files) every CR is one.
    const bool lineFeeds = text.contains(LineFeed);
    const int length = text.size();
    // data() detaches the buffer, so other copies of the string keep their content. Each character
    // read writes at most one, so out never overtakes in.
    QChar *out = text.data();
    const QChar *in = out;
    const QChar *end = in + length;
    for (; in < end; ++in) {
        if (*in != CarriageReturn)
            *out++ = *in;
        else if (in + 1 == end || in[1] != LineFeed)
            *out++ = lineFeeds ? CarriageReturn : LineFeed;
    }
    const int kept = int(out - text.constData());
    text.truncate(kept);
    if (kept == 0 || text.at(kept - 1) != LineFeed)
        text.append(LineFeed);
}

// The text must end with LF, because a record is stored only when its LF is reached. An empty line
// between others gives a record with one empty field.
OvxAddressFile::Records OvxAddressFile::splitRecords(const QString &text, QChar separator)
{
    Records result;
    if (isBlank(text))
        return result;
    // A field is taken from the text in one piece; only a field with quotes is put together
    // from its parts.
    const QChar *data = text.constData();
    const int length = text.size();
    result.records.reserve(text.count(LineFeed));
    QStringList record;
    QString parts;
    bool hasParts = false;
    bool quoted = false;
    int start = 0;
    int line = 1;
    int quoteLine = 0;
    const auto field = [&](int end) {
        if (!hasParts)
            return QString(data + start, end - start);
        parts.append(data + start, end - start);
        const QString whole(parts.constData(), parts.size());
        parts.resize(0);
        hasParts = false;
        return whole;
    };
    for (int i = 0; i < length; ++i) {
        const QChar c = data[i];
        if (!quoted) {
            // LF and separator are tested before the quote, so a double quote chosen as the
            // separator splits fields and never opens quotes.
            if (c == LineFeed) {
                record << field(i);
                start = i + 1;
                result.columnCount = qMax(result.columnCount, record.size());
                result.records << record;
                record.clear();
                record.reserve(result.columnCount);
                ++line;
            } else if (c == separator) {
                record << field(i);
                start = i + 1;
            } else if (c == Quote) {
                parts.append(data + start, i - start);
                hasParts = true;
                quoted = true;
                // Line ends inside quotes are counted too, so this is a line of the text and not
                // the number of a record.
                quoteLine = line;
                start = i + 1;
            }
            continue;
        }
        if (c == Quote) {
            // A doubled quote keeps one; a single one closes the quotes.
            const bool doubled = i + 1 < length && data[i + 1] == Quote;
            // For a doubled quote the first one is copied with the text before it and the second
            // is skipped. The field "a""b" adds a" at the doubled quote and b at the closing one,
            // which gives a"b.
            parts.append(data + start, i - start + (doubled ? 1 : 0));
            if (doubled)
                ++i;
            else
                quoted = false;
            start = i + 1;
        } else if (c == LineFeed) {
            ++line;
        }
    }
    // Only a quote that never closes leaves an unfinished record.
    if (quoted)
        result.unclosedQuoteLine = quoteLine;
    return result;
}

bool OvxAddressFile::isHeaderRecord(const QStringList &record)
{
    static const QStringList names{
        // German
        QStringLiteral("typ"), QStringLiteral("gewerk"), QStringLiteral("anrede"), QStringLiteral("titel"),
        QStringLiteral("vorname"), QStringLiteral("nachname"), QStringLiteral("name"), QStringLiteral("firma"),
        QStringLiteral("straße"), QStringLiteral("strasse"), QStringLiteral("plz"), QStringLiteral("postleitzahl"),
        QStringLiteral("ort"), QStringLiteral("stadt"), QStringLiteral("telefon"), QStringLiteral("fax"),
        QStringLiteral("telefax"), QStringLiteral("handy"), QStringLiteral("mobil"), QStringLiteral("mobiltelefon"),
        QStringLiteral("e-mail"), QStringLiteral("email"), QStringLiteral("e-mail-adresse"), QStringLiteral("position"),
        // English
        QStringLiteral("type"), QStringLiteral("title"), QStringLiteral("first name"), QStringLiteral("last name"),
        QStringLiteral("company"), QStringLiteral("street"), QStringLiteral("zip"), QStringLiteral("postcode"),
        QStringLiteral("postal code"), QStringLiteral("city"), QStringLiteral("phone"), QStringLiteral("telephone"),
        QStringLiteral("mobile"), QStringLiteral("e-mail address"),
        // Spanish
        QStringLiteral("tipo"), QStringLiteral("nombre"), QStringLiteral("apellido"), QStringLiteral("apellidos"),
        QStringLiteral("empresa"), QStringLiteral("calle"), QStringLiteral("ciudad"), QStringLiteral("teléfono"),
        QStringLiteral("móvil"), QStringLiteral("correo electrónico")};
    int named = 0;
    for (const QString &field : record) {
        if (names.contains(field.trimmed().toLower()))
            ++named;
    }
    // A record of one field needs one name, a longer one needs two: "Name, Berlin" finds one and
    // is no header, "Name, Firma" is. An empty record would meet the first condition with 0 >= 0,
    // so named > 0 rules it out.
    return named >= qMin(2, record.size()) && named > 0;
}

QString OvxAddressFile::field(const QStringList &record, int column)
{
    if (column < 0 || column >= record.size())
        return QStringLiteral("");
    return record.at(column);
}

QString OvxAddressFile::truncated(const QString &text, int maxLength, bool *cut)
{
    if (cut)
        *cut = text.size() > maxLength;
    if (text.size() <= maxLength)
        return text;
    int end = qMax(0, maxLength);
    // A limit of 3 on "ab" followed by a surrogate pair would keep only the pair's first half, so
    // end drops to 2 and "ab" is left.
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}
