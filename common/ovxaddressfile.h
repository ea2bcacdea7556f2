#pragma once
// Address files for the import into company lists (kavdesk and Velmora): delimited text in a
// chosen code page, read whole, its line ends made uniform and split into records of fields
// with a chosen separator and double quotes around fields ("" inside quotes is one quote).
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class OvxAddressFile
{
public:
    // The origins the import offers: "Windows" (Windows-1252) and "Apple" (UTF-8).
    enum Origin { WindowsOrigin = 0, AppleOrigin = 1 };
    static QByteArray codecName(int origin);

    enum ReadResult { Unreadable, Text, NotText, UnknownEncoding };
    // The whole file decoded with the codec (a byte-order mark of UTF-8, -16 or -32 wins) and
    // its line ends normalised. NotText (and an empty text) for a file that holds NUL
    // characters: a spreadsheet archive or another binary file; UnknownEncoding for text bytes
    // that are neither UTF-8 nor defined in Windows-1252.
    // A file that is no regular file (a FIFO, a device) is Unreadable without being read;
    // *reason then says why.
    static ReadResult read(const QString &path, const QByteArray &codecName, QString &text, QString *reason = nullptr);
    // read() with the origin the file's bytes propose: "Apple" (UTF-8) for a file that is valid
    // UTF-8 and holds characters beyond ASCII, else "Windows"; origin gets it.
    static ReadResult readProposed(const QString &path, QString &text, Origin &origin, QString *reason = nullptr);
    static Origin proposedOrigin(const QByteArray &bytes);
    // read() as a yes or no: false when the file cannot be read or is not text.
    static bool readText(const QString &path, const QByteArray &codecName, QString &text);
    // CR LF becomes LF; a text without any LF has its CRs (old Mac line ends) made LFs; a lone
    // CR in a text with LFs stays; the text ends with one LF.
    static QString normalizeLineEnds(const QString &text);
    static void normalizeInPlace(QString &text);

    struct Records {
        QList<QStringList> records;
        // The largest number of fields of a record; 0 without records.
        int columnCount = 0;
        // The line (from 1) where a quote opens that is never closed; 0 when every quote
        // closes. The records end before that record.
        int unclosedQuoteLine = 0;
    };
    // Splits a normalised text. Outside quotes LF ends the record and the separator the field;
    // a double quote opens quotes anywhere in a field; inside quotes a doubled quote is a quote,
    // a single one closes them and separators and LFs are part of the field. A text of nothing
    // but blanks and line ends (an empty file) has no records.
    static Records splitRecords(const QString &text, QChar separator);

    // Whether a record is a line of column names rather than an address: at least two of its
    // fields (its only field, when it has one) name an address field as exporters of address
    // books and spreadsheets title their columns ("Vorname", "Firma", "PLZ", "E-Mail", ...).
    static bool isHeaderRecord(const QStringList &record);

    // The field of a record at a column; empty when the record has fewer fields.
    static QString field(const QStringList &record, int column);
    // The text cut to at most maxLength UTF-16 units, keeping its beginning; a surrogate pair
    // is never split (the whole character goes). cut tells whether anything was removed.
    static QString truncated(const QString &text, int maxLength, bool *cut = nullptr);

private:
    static ReadResult decode(const QByteArray &bytes, const QByteArray &codecName, QString &text);
};
