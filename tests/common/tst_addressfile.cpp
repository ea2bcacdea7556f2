// Address files: decoding with a byte-order mark or the chosen origin, uniform line ends,
// splitting into records and fields with quotes, and cutting texts to a column's length.
#include "ovxaddressfile.h"
#include "fixtures.h"
#include "ovxtest.h"

// Qt Test fills each data table from the function of the same name ending in _data and then runs
// the test once per row, so a new case is a new row. The columns are fetched by name, and a
// renamed column has to be renamed in its QFETCH too.
class TestAddressFile : public QObject
{
    Q_OBJECT
private slots:
    // bytes: the file; fields: every record's fields joined by "|", records joined by "/".
    void files_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("columns");
        // The line, counted from 1, on which a quote opens that is never closed; 0 when all quotes
        // are closed.
        QTest::addColumn<int>("unclosedLine");
        const int windows = OvxAddressFile::WindowsOrigin;
        const int apple = OvxAddressFile::AppleOrigin;
        QTest::newRow("plain, CR LF") << QByteArray("a;b;c\r\nd;e\r\n") << windows << ";" << "a|b|c/d|e" << 3 << 0;
        QTest::newRow("no final line break") << QByteArray("a;b\nc;d") << windows << ";" << "a|b/c|d" << 2 << 0;
        // Inside quotes two quote characters stand for one. Of the three at the end, the first two
        // give the quote after Nord and the third closes the field.
        QTest::newRow("quoted separator and doubled quote")
            << QByteArray("Meier;\"Bau, Hoch\";\"Firma \"\"Nord\"\"\"\n") << windows << ";"
            << "Meier|Bau, Hoch|Firma \"Nord\"" << 3 << 0;
        // A line feed between quotes belongs to the field, so three lines of the file make two
        // records.
        QTest::newRow("quoted line feed") << QByteArray("a,\"zwei\nZeilen\",c\nd,e,f\n") << windows << ","
                                          << "a|zwei\nZeilen|c/d|e|f" << 3 << 0;
        // Quotes also work in the middle of a field: the comma between them does not split, and
        // the quotes themselves vanish, so ab"c,d"ef becomes abc,def.
        QTest::newRow("quote inside a field") << QByteArray("ab\"c,d\"ef,g\n") << windows << "," << "abc,def|g" << 2
                                              << 0;
        // Without any line feed in the file, a CR ends the record; the next row has line feeds,
        // and there a CR stays part of the field.
        QTest::newRow("CR only") << QByteArray("a\tb\rc\td\r") << windows << "\t" << "a|b/c|d" << 2 << 0;
        QTest::newRow("lone CR in a LF file") << QByteArray("a\rb;c\n") << windows << ";" << "a\rb|c" << 2 << 0;
        // A blank line between records is kept as an empty record, which shows as the two slashes
        // in a row.
        QTest::newRow("empty line") << QByteArray("a;b\n\nc;d\n") << windows << ";" << "a|b//c|d" << 2 << 0;
        QTest::newRow("empty fields") << QByteArray(";;x\n") << windows << ";" << "||x" << 3 << 0;
        // An empty file, or one of blank lines, holds no address, not one empty one.
        QTest::newRow("empty file") << QByteArray() << windows << ";" << "" << 0 << 0;
        // A single record with one empty field would join to the same empty text; the column count
        // of 0 tells the two apart.
        QTest::newRow("blank lines") << QByteArray(" \r\n\r\n") << windows << ";" << "" << 0 << 0;
        // The mark wins over the chosen origin: read as Windows-1252, the bytes c3 bc would give
        // two characters instead of ü.
        QTest::newRow("UTF-8 BOM read as Windows") << QByteArray("\xef\xbb\xbf" "M\xc3\xbcller;K\xc3\xb6ln\n") << windows
                                                   << ";" << QString::fromUtf8("Müller|Köln") << 2 << 0;
        // The length is given because the text holds NUL bytes, at which a plain literal would
        // end: 2 bytes of mark and 4 characters of 2 bytes make 10.
        QTest::newRow("UTF-16 BOM") << QByteArray("\xff\xfe" "a\0;\0\xfc\0\n\0", 10) << apple << ";"
                                    << QString::fromUtf8("a|ü") << 2 << 0;
        // The literal is parted after \xdf because the e that follows would otherwise be taken as
        // another hex digit.
        QTest::newRow("Windows-1252 umlauts and euro") << QByteArray("M\xfcller;Stra\xdf" "e;\x80 5\n") << windows
                                                       << ";" << QString::fromUtf8("Müller|Straße|€ 5") << 3 << 0;
        QTest::newRow("UTF-8 as Apple") << QByteArray("M\xc3\xbcller\n") << apple << ";" << QString::fromUtf8("Müller")
                                        << 1 << 0;
        // The record with the open quote and everything after it are dropped; only the records
        // before it remain, and the line reported is where the quote opens, not the end of the
        // file.
        QTest::newRow("unclosed quote") << QByteArray("a;b\nc;\"d\ne;f\n") << windows << ";" << "a|b" << 2 << 2;
        // A quote chosen as separator only separates and no longer quotes.
        QTest::newRow("quote as separator") << QByteArray("a\"b\"c\n") << windows << "\"" << "a|b|c" << 3 << 0;
        // The column count is that of the widest record, here 4 out of 1, 4 and 2; shorter records
        // are not padded.
        QTest::newRow("ragged records") << QByteArray("a\nb;c;d;e\nf;g\n") << windows << ";" << "a/b|c|d|e/f|g" << 4
                                        << 0;
    }
    // Goes the whole way from bytes on disk through decoding to records, so a failing row may be
    // due to readText or to splitRecords.
    void files()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, origin);
        QFETCH(QString, separator);
        QFETCH(QString, fields);
        QFETCH(int, columns);
        QFETCH(int, unclosedLine);
        const QString path = ovxtest::freshDir("addresses") + "/adressen.csv";
        QVERIFY(ovxtest::writeFile(path, bytes));
        QString text;
        QVERIFY(OvxAddressFile::readText(path, OvxAddressFile::codecName(origin), text));
        const OvxAddressFile::Records split = OvxAddressFile::splitRecords(text, separator.at(0));
        QStringList records;
        for (const QStringList &record : split.records)
            records << record.join('|');
        QCOMPARE(records.join('/'), fields);
        QCOMPARE(split.columnCount, columns);
        QCOMPARE(split.unclosedQuoteLine, unclosedLine);
    }

    // Text in either code page, or with a byte-order mark, is read; a file with NUL bytes is no
    // text, one with bytes that are neither UTF-8 nor Windows-1252 in an unknown encoding.
    void textOrNot_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("origin");
        QTest::addColumn<int>("result");
        const int windows = OvxAddressFile::WindowsOrigin;
        const int apple = OvxAddressFile::AppleOrigin;
        const int text = OvxAddressFile::Text;
        const int notText = OvxAddressFile::NotText;
        QTest::newRow("Windows-1252") << QByteArray("M\xfcller;\x80\n") << windows << text;
        // 0xfc followed by a letter is not valid UTF-8, yet the file still counts as text under
        // the Apple origin.
        QTest::newRow("Windows-1252 read as Apple") << QByteArray("M\xfcller;\x80\n") << apple << text;
        QTest::newRow("UTF-8") << QByteArray("M\xc3\xbcller\n") << windows << text;
        // The NUL bytes of UTF-16 do not make the file binary when the mark announces them.
        QTest::newRow("UTF-16 with its mark") << QByteArray("\xff\xfe" "a\0\n\0", 6) << windows << text;
        QTest::newRow("NUL byte") << QByteArray("PK\x03\x04\0\0a;b\n", 10) << windows << notText;
        // 0x81 has no character in Windows-1252, and in UTF-8 it cannot begin one, so neither
        // decoding works.
        QTest::newRow("undefined in Windows-1252, invalid UTF-8")
            << QByteArray("a;\x81\xff\n") << apple << int(OvxAddressFile::UnknownEncoding);
        // Here 0x81 is the second byte of a valid UTF-8 character, so the file is text although
        // the chosen origin has no character for it.
        QTest::newRow("undefined in Windows-1252, valid UTF-8") << QByteArray("\xc3\x81rea\n") << windows << text;
    }
    void textOrNot()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, origin);
        QFETCH(int, result);
        const QString path = ovxtest::freshDir("addresses") + "/adressen.csv";
        QVERIFY(ovxtest::writeFile(path, bytes));
        // Starts filled, so that a failed read that leaves the old text in place is noticed below.
        QString text = "old";
        QCOMPARE(int(OvxAddressFile::read(path, OvxAddressFile::codecName(origin), text)), result);
        QCOMPARE(text.isEmpty(), result != OvxAddressFile::Text);
    }

    void headerRecords_data()
    {
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<bool>("header");
        QTest::newRow("address book") << QStringList{"Anrede", "Vorname", "Nachname", "Firma"} << true;
        // Column names are recognised whatever their case and the blanks around them.
        QTest::newRow("spreadsheet, other case") << QStringList{"FIRMA", " plz ", "Ort", "Telefon"} << true;
        QTest::newRow("English") << QStringList{"Company", "First Name", "Phone"} << true;
        QTest::newRow("one column") << QStringList{"Firma"} << true;
        QTest::newRow("an address") << QStringList{"Herr", "Karl", "Berg", "Bau AG"} << false;
        // The same word that makes a header when it stands alone is not enough beside two fields
        // that are no column names.
        QTest::newRow("one name only") << QStringList{"Firma", "Berg", "Bau AG"} << false;
    }
    void headerRecords()
    {
        QFETCH(QStringList, record);
        QFETCH(bool, header);
        QCOMPARE(OvxAddressFile::isHeaderRecord(record), header);
    }

    // A file that cannot be opened gives false and also empties the text passed in.
    void missingFileFails()
    {
        QString text = "old";
        QVERIFY(!OvxAddressFile::readText(ovxtest::freshDir() + "/none.csv", "UTF-8", text));
        QVERIFY(text.isEmpty());
    }

    // An index past the end or below zero gives an empty text, so callers can ask a short record
    // for any column up to the widest one.
    void fieldOfARaggedRecord()
    {
        const QStringList record{"a", "b"};
        QCOMPARE(OvxAddressFile::field(record, 1), QString("b"));
        QCOMPARE(OvxAddressFile::field(record, 2), QString(""));
        QCOMPARE(OvxAddressFile::field(record, -1), QString(""));
    }

    void truncated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << "12345" << 16 << "12345" << false;
        QTest::newRow("exact") << "1234567890123456" << 16 << "1234567890123456" << false;
        QTest::newRow("postcode of 20") << "12345678901234567890" << 16 << "1234567890123456" << true;
        // U+1F3D7 (building construction) takes two units; a cut between them takes it whole.
        QTest::newRow("surrogate pair at the end") << QString("abc") + QString::fromUcs4(U"\U0001F3D7") + "x" << 4
                                                   << "abc" << true;
        // The pair fills units 3 and 4 exactly and stays; the text still counts as cut because the
        // x is lost.
        QTest::newRow("surrogate pair kept") << QString("ab") + QString::fromUcs4(U"\U0001F3D7") + "x" << 4
                                             << QString("ab") + QString::fromUcs4(U"\U0001F3D7") << true;
    }
    void truncated()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, result);
        QFETCH(bool, cut);
        // Starts as the opposite of what is expected, so a call that never sets the flag fails.
        bool wasCut = !cut;
        QCOMPARE(OvxAddressFile::truncated(text, length, &wasCut), result);
        QCOMPARE(wasCut, cut);
    }
};

OVX_TEST_CLASS(TestAddressFile)
#include "tst_addressfile.moc"
