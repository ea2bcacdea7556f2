// MIME building of the SMTP kit: encoded headers, multipart/mixed, base64 bodies.
#include "ovxsmtp.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QUuid>

namespace {

// Why an attachment's file could not be read, naming the file.
QString unreadable(const QFile &file)
{
    // A free function has no tr(), so the translation context is named explicitly.
    return QCoreApplication::translate("SmtpClient", "Die Datei %1 konnte nicht gelesen werden: %2")
        .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
}

// Control characters count as not plain, so a text with a line break gets encoded instead of
// splitting a header. An empty text is plain.
bool isPlainAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// RFC 2047 encoded words, each under 76 characters, split between characters.
QByteArray encodedWords(const QString &text)
{
    QByteArray out;
    QByteArray chunk;
    auto flush = [&]() {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is converted as one unit, since its halves have no valid UTF-8 of their
        // own.
        int n = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray bytes = text.mid(i, n).toUtf8();
        // 45 bytes give 60 base64 characters, and the 12 around them make 72. With 23 two-byte
        // letters, the first word takes 22 (44 bytes), as one more would make 46. The folds
        // between words vanish when a reader joins adjacent encoded words.
        if (chunk.size() + bytes.size() > 45)
            flush();
        chunk += bytes;
        i += n - 1;
    }
    flush();
    return out;
}

// A header value that may hold any text: printable ASCII as it is, anything else encoded.
QByteArray headerText(const QString &text)
{
    if (isPlainAscii(text))
        return text.toLatin1();
    return encodedWords(text);
}

// Base64 in lines of 76 characters.
QByteArray base64Lines(const QByteArray &bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QByteArray out;
    // Two bytes per full line and two for a last partial one: 100 bytes encode to 136 characters
    // in two lines, 140 with their line ends.
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (int i = 0; i < encoded.size(); i += 76) {
        out += encoded.mid(i, 76);
        out += "\r\n";
    }
    return out;
}

// A file name parameter: quoted ASCII, or the RFC 2231 form for anything else.
QByteArray fileNameParameter(const QByteArray &key, const QString &name)
{
    if (isPlainAscii(name)) {
        QByteArray quoted = name.toLatin1();
        // Backslashes go first; otherwise those added before the quotes would be doubled too.
        quoted.replace('\\', "\\\\").replace('"', "\\\"");
        return key + "=\"" + quoted + '"';
    }
    // "Übersicht.pdf" becomes %C3%9Cbersicht.pdf after the charset prefix.
    return key + "*=UTF-8''" + name.toUtf8().toPercentEncoding();
}

} // namespace

QByteArray EmailAddress::toHeader() const
{
    const QByteArray address = '<' + m_address.toLatin1() + '>';
    if (m_name.isEmpty())
        return address;
    if (isPlainAscii(m_name)) {
        QByteArray quoted = m_name.toLatin1();
        // The name is quoted so that a comma in it does not split the address list. Encoded words
        // must stand outside quotes, hence the separate form below.
        quoted.replace('\\', "\\\\").replace('"', "\\\"");
        return '"' + quoted + "\" " + address;
    }
    return encodedWords(m_name) + ' ' + address;
}

QByteArray MimePart::toByteArray() const
{
    // m_headers ends with a line break, so the one added here makes the blank line before the
    // body. An empty body still gets a line end, so the next boundary starts on its own line.
    return m_headers + "\r\n" + (m_body.isEmpty() ? QByteArray("\r\n") : m_body);
}

MimeText::MimeText(const QString &text)
{
    m_headers = "Content-Type: text/plain; charset=utf-8\r\n"
                "Content-Transfer-Encoding: base64\r\n";
    // Encoded whatever the text holds, which keeps lines short and umlauts intact on the way.
    m_body = base64Lines(text.toUtf8());
}

MimeAttachment::MimeAttachment(const QByteArray &bytes, const QString &fileName)
{
    build(bytes, fileName);
}

MimeAttachment::MimeAttachment(QFile *file)
{
    const QString name = QFileInfo(file->fileName()).fileName();
    // A file that was already open is read from its start and left open; one opened here is closed
    // again.
    const bool wasOpen = file->isOpen();
    if (!wasOpen && !file->open(QIODevice::ReadOnly)) {
        m_valid = false;
        m_errorString = unreadable(*file);
        // The part is still built, with headers and an empty body; only m_valid and the message
        // tell of the failure.
        build(QByteArray(), name);
        return;
    }
    if (wasOpen)
        file->seek(0);
    const QByteArray bytes = file->readAll();
    // readAll reports no failure itself. The error is fetched before close, which can reset it,
    // and the bytes read so far still go into the part.
    if (file->error() != QFileDevice::NoError) {
        m_valid = false;
        m_errorString = unreadable(*file);
    }
    if (!wasOpen)
        file->close();
    build(bytes, name);
}

void MimeAttachment::build(const QByteArray &bytes, const QString &fileName)
{
    // A name is a name only: no line breaks may reach the headers.
    QString name = fileName;
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_fileName = name;
    // Judged by the extension alone, so it works for bytes that have no file; an unknown one gives
    // application/octet-stream.
    const QString type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();
    m_headers = "Content-Type: " + type.toLatin1() + "; " + fileNameParameter("name", name) + "\r\n"
                "Content-Disposition: attachment; " + fileNameParameter("filename", name) + "\r\n"
                "Content-Transfer-Encoding: base64\r\n";
    m_body = base64Lines(bytes);
}

void MimeMessage::addRecipient(const EmailAddress &recipient, RecipientType type)
{
    switch (type) {
    case To:
        m_to << recipient;
        break;
    case Cc:
        m_cc << recipient;
        break;
    case Bcc:
        m_bcc << recipient;
        break;
    }
}

QList<EmailAddress> MimeMessage::recipients(RecipientType type) const
{
    switch (type) {
    case To:
        return m_to;
    case Cc:
        return m_cc;
    case Bcc:
        return m_bcc;
    }
    return {};
}

// Bcc recipients are left out of the headers on purpose of the format: they can be had only
// through recipients(). Each call makes a new date, message id and boundary, so two results
// differ.
QByteArray MimeMessage::toByteArray() const
{
    auto list = [](const QList<EmailAddress> &addresses) {
        QByteArray out;
        for (const EmailAddress &a : addresses) {
            // Each further address goes on a folded line of its own, which keeps long lists from
            // making one long line.
            if (!out.isEmpty())
                out += ",\r\n ";
            out += a.toHeader();
        }
        return out;
    };
    QByteArray out;
    out += "From: " + m_sender.toHeader() + "\r\n";
    if (!m_to.isEmpty())
        out += "To: " + list(m_to) + "\r\n";
    if (!m_cc.isEmpty())
        out += "Cc: " + list(m_cc) + "\r\n";
    out += "Subject: " + headerText(m_subject) + "\r\n";
    // The C locale gives the English day and month names the mail format demands, whatever the
    // user's language.
    out += "Date: " + QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1();
    const int offset = QDateTime::currentDateTime().offsetFromUtc() / 60;
    // The sign is written apart from the absolute values: 330 minutes give +0530 and -210 give
    // -0330.
    out += QString::asprintf("%c%02d%02d", offset < 0 ? '-' : '+', qAbs(offset) / 60, qAbs(offset) % 60).toLatin1() + "\r\n";
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    // Without an @ the domain is empty and the id falls back to localhost, as it does for a
    // non-ASCII domain.
    const QString domain = m_sender.address().section(QLatin1Char('@'), 1);
    out += "Message-ID: <" + id + '@' + (isPlainAscii(domain) && !domain.isEmpty() ? domain.toLatin1() : QByteArray("localhost")) + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    // Base64 has no underscore, so no line of an encoded body can match the boundary.
    const QByteArray boundary = "=_ovx_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    out += "Content-Type: multipart/mixed;\r\n boundary=\"" + boundary + "\"\r\n\r\n";
    for (const MimePart &part : m_parts) {
        out += "--" + boundary + "\r\n";
        out += part.toByteArray();
    }
    // The two trailing hyphens mark the end of the last part; without them the message counts as
    // cut off.
    out += "--" + boundary + "--\r\n";
    return out;
}
