#include "ovxaddressfile.h"

#include <QFile>
#include <QTextCodec>

namespace {
const QChar LineFeed = QLatin1Char('\n');
const QChar CarriageReturn = QLatin1Char('\r');
const QChar Quote = QLatin1Char('"');
constexpr ushort ByteOrderMark = 0xfeff;
} // namespace

QByteArray OvxAddressFile::codecName(int origin)
{
    return origin == AppleOrigin ? QByteArrayLiteral("UTF-8") : QByteArrayLiteral("windows-1252");
}

bool OvxAddressFile::readText(const QString &path, const QByteArray &codecName, QString &text)
{
    text.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    QTextCodec *chosen = QTextCodec::codecForName(codecName);
    if (!chosen)
        chosen = QTextCodec::codecForName("windows-1252");
    QTextCodec *codec = QTextCodec::codecForUtfText(bytes, chosen);
    QString decoded = codec->toUnicode(bytes);
    if (!decoded.isEmpty() && decoded.at(0).unicode() == ByteOrderMark)
        decoded.remove(0, 1);
    text = normalizeLineEnds(decoded);
    return true;
}

QString OvxAddressFile::normalizeLineEnds(const QString &text)
{
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!normal.contains(LineFeed))
        normal.replace(CarriageReturn, LineFeed);
    if (!normal.endsWith(LineFeed))
        normal += LineFeed;
    return normal;
}

OvxAddressFile::Records OvxAddressFile::splitRecords(const QString &text, QChar separator)
{
    Records result;
    QStringList record;
    QString field;
    bool quoted = false;
    int line = 1;
    int quoteLine = 0;
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (!quoted) {
            if (c == LineFeed) {
                record << (field.isNull() ? QStringLiteral("") : field);
                result.columnCount = qMax(result.columnCount, record.size());
                result.records << record;
                record.clear();
                field = QString();
                ++line;
            } else if (c == separator) {
                record << (field.isNull() ? QStringLiteral("") : field);
                field = QString();
            } else if (c == Quote) {
                quoted = true;
                quoteLine = line;
                if (field.isNull())
                    field = QStringLiteral("");
            } else {
                field += c;
            }
            continue;
        }
        if (c == Quote) {
            if (i + 1 < length && text.at(i + 1) == Quote) {
                field += Quote;
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        if (c == LineFeed)
            ++line;
        field += c;
    }
    // Only a quote that never closes leaves an unfinished record.
    if (quoted)
        result.unclosedQuoteLine = quoteLine;
    return result;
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
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}
