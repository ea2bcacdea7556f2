// The CSV writers through the files they write, the export dialog with its stored choices, and
// "Tabellen exportieren" of the main window.
#include "csvfixture.h"
#include "dialogrunner.h"
#include "filechooser.h"
#include "filedialoglisting.h"
#include "fixtures.h"
#include "kavcsvexportdialog.h"
#include "kavdataexportwiring.h"
#include "kavdateedit.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kaveditorwiring.h"
#include "kavmainwindow.h"
#include "kavsqltablemodel.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "plantedname.h"
#include "realboxes.h"
#include "recordedboxes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QSqlQuery>
#include <QTimer>

using namespace csvtest;

namespace {
// The lines of a written file without their line ends; each line must end with ";\r\n".
QList<QStringList> csvLines(const QString &path)
{
    // The bytes are read as Latin-1, so each byte gives one character, and ü or ° match the texts
    // in the tests. The split knows nothing of quotes: a cell holding ";" or CR LF would fall
    // apart, so tests with such cells compare bytes or use ovxtest::csvRecords(). The line "a;b;"
    // loses its last character and gives the two fields a and b.
    const QString text = QString::fromLatin1(ovxtest::readFile(path));
    QList<QStringList> lines;
    for (QString line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (!line.endsWith(QLatin1Char(';')))
            return {{QStringLiteral("line without a final separator: ") + line}};
        line.chop(1);
        lines << line.split(QLatin1Char(';'));
    }
    return lines;
}

// One column of the data lines (the header left out).
QStringList column(const QString &path, int index)
{
    QStringList values;
    const QList<QStringList> lines = csvLines(path);
    // Starting at 1 skips the header. value() gives an empty string where a line is too short, so
    // that shows as a differing value and not as an index out of range.
    for (int i = 1; i < lines.size(); ++i)
        values << lines.at(i).value(index);
    return values;
}

QByteArray windows1252(const char *utf8)
{
    // Latin-1 and Windows-1252 differ only in the bytes 0x80 to 0x9F, so toLatin1() gives the
    // right bytes for text such as Süd (ü is 0xFC). Text with € or – needs its bytes written out,
    // as the code page tests do, because Latin-1 has no place for them.
    return QString::fromUtf8(utf8).toLatin1();
}
} // namespace

// Calls the export function and the cell helpers directly, without the export dialog. QtTest runs
// a test once for each row of its _data function, with init() before and cleanup() after each run,
// so settings, locale and choosers don't carry over from one row to the next. The category number
// passed to kavRunCsvExport() picks the table, and the report id counts only when filter bit 0 is
// set.
class TestCsvWriters : public CsvTestCase
{
    Q_OBJECT
private slots:
    void quoting_data()
    {
        // Two rules meet here. A cell with a quote, the separator, CR or LF is put in quotes with
        // its own quotes doubled: a;"b" becomes "a;""b""". A cell that a spreadsheet would take
        // for a formula also gets a leading apostrophe and is quoted for that reason alone, so
        // =1+1 becomes "'=1+1".
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("field");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("plain") << "Riss im Putz" << "Riss im Putz";
        QTest::newRow("blanks at the ends") << "  a  " << "  a  ";
        QTest::newRow("one quote") << "a\"b" << "\"a\"\"b\"";
        QTest::newRow("two quotes") << "\"\"" << "\"\"\"\"\"\"";
        QTest::newRow("quote and separator") << "a;\"b\"" << "\"a;\"\"b\"\"\"";
        QTest::newRow("line feed") << "a\nb" << "\"a\nb\"";
        QTest::newRow("carriage return alone") << "a\rb" << "\"a\rb\"";
        QTest::newRow("separator") << "a;b" << "\"a;b\"";
        QTest::newRow("comma") << "a,b" << "a,b";
        QTest::newRow("formula") << "=1+1" << "\"'=1+1\"";
        QTest::newRow("formula with quotes") << "=\"a\"" << "\"'=\"\"a\"\"\"";
        // A leading minus or plus doesn't make a formula if the rest reads as a number, a phone
        // number or a duration; these cells stay as they are. A lone "-" has no digits and is
        // treated as a formula.
        QTest::newRow("negative number") << "-2" << "-2";
        QTest::newRow("phone number") << "+49 (30) 1234-5" << "+49 (30) 1234-5";
        QTest::newRow("negative duration") << "-0:05" << "-0:05";
        QTest::newRow("sign without digits") << "-" << "\"'-\"";
    }
    void quoting()
    {
        QFETCH(QString, cell);
        QFETCH(QString, field);
        QCOMPARE(KAVCDataExport::csvField(cell, QStringLiteral(";")), field);
    }

    // Cells that end a record, split a field or start a formula, read back by Python's csv
    // module: the row stays one record and each cell reads as the text that was typed.
    void cellsReadBackAsTyped_data()
    {
        // typed is what goes into the database and read is what a CSV reader must give back. They
        // differ only for the cells treated as formulas, which come back with the apostrophe in
        // front: +A1*2 reads as '+A1*2. For a minus, what follows it decides: -2,5 stays a number,
        // while - Fugen nacharbeiten gets the apostrophe.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::newRow("carriage return alone") << "Riss\rim Putz" << "Riss\rim Putz";
        QTest::newRow("line feed") << "Zeile 1\nZeile 2" << "Zeile 1\nZeile 2";
        QTest::newRow("CR LF") << "Zeile 1\r\nZeile 2" << "Zeile 1\r\nZeile 2";
        QTest::newRow("quotes") << "Dach \"Nord\" und \"Süd\"" << "Dach \"Nord\" und \"Süd\"";
        QTest::newRow("separators") << "a;b;;c" << "a;b;;c";
        QTest::newRow("equals sign") << "=HYPERLINK(\"http://example.com\";\"x\")"
                                     << "'=HYPERLINK(\"http://example.com\";\"x\")";
        QTest::newRow("plus") << "+A1*2" << "'+A1*2";
        QTest::newRow("minus") << "-A1+cmd|' /C calc'!A0" << "'-A1+cmd|' /C calc'!A0";
        QTest::newRow("at sign") << "@SUMME(A1:A9)" << "'@SUMME(A1:A9)";
        QTest::newRow("minus and words") << "- Fugen nacharbeiten" << "'- Fugen nacharbeiten";
        QTest::newRow("negative number") << "-2" << "-2";
        QTest::newRow("decimal number") << "-2,5" << "-2,5";
        QTest::newRow("phone number") << "+49 30 1234" << "+49 30 1234";
    }
    void cellsReadBackAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        const qint64 firm = d.company("Hochbau GmbH", "Rohbau");
        // The typed text stands in two neighbouring cells in the middle of the line, so a wrongly
        // closed quote would shift the fields behind it. The second defect follows it in the file;
        // its description must still be found at index 2 of the next record, which fails if a line
        // break ended or swallowed a record.
        d.row("entry_progress", {{"entry_id", r1}, {"type", 4}, {"description", typed}, {"roomname", typed},
                                 {"roombook_number", "R 1"}, {"company_id", firm}});
        d.row("entry_progress", {{"entry_id", r1}, {"type", 4}, {"description", "danach"}, {"company_id", firm}});
        const QString path = ovxtest::freshDir("out") + "/maengel.csv";
        SaveAnswer save(path);
        ovxtest::RecordedBoxes recorded;
        // Category 2 writes the entry_progress rows of type 4. Both rows have a company, as rows
        // without one are left out unless filter bit 1 is set.
        QVERIFY(kavRunCsvExport(2, nullptr, d.doc->connection(), int(r1), allReports()));
        const QList<QStringList> records = ovxtest::csvRecords(path);
        QCOMPARE(records.size(), 3);
        // Each line ends with ";", so Python reads one more, empty field.
        QCOMPARE(records.at(1), QStringList({"001", "14.05.2024", read, read, "R 1", "Hochbau GmbH (Rohbau)", "",
                                            "0", ""}));
        QCOMPARE(records.at(2).value(2), QString("danach"));
    }

    // Thousands of rows with line breaks of every kind come back as exactly as many records.
    void thirtyThousandRowsReadBackAsWritten()
    {
        CsvDiary d;
        const qint64 firm = d.company("Hochbau GmbH", "Rohbau");
        const int reports = 1000;
        // The last rows use different breaks: 30005 % 5 is 0 and picks the lone CR, 30008 % 5 is 3
        // and picks the CR between quotes. Both are looked for by name at the end.
        const int defects = 30008;
        const QStringList breaks{"\r", "\n", "\r\n", "\"\r\"", ";"};
        // One transaction holds all the inserts; without it the database would commit each of the
        // 31008 rows by itself, which takes far longer.
        QVERIFY(d.diary.exec("BEGIN"));
        QList<qint64> ids;
        for (int i = 1; i <= reports; ++i)
            ids << d.report(QString::number(i).rightJustified(4, '0'), QDate(2020, 1, 1).addDays(i).toString(Qt::ISODate));
        // ids.at(i % reports) spreads the defects over the reports, about 30 each, and number 1000
        // wraps round to the first one. Each tenth defect gets a null company id, which makes 3000
        // rows without a company; the export takes these only because filter bit 1 is set below.
        // Without that bit the file would hold 27008 rows.
        for (int i = 1; i <= defects; ++i)
            d.row("entry_progress", {{"entry_id", ids.at(i % reports)},
                                     {"type", 4},
                                     {"description", QString("Mangel %1%2Ende").arg(i).arg(breaks.at(i % breaks.size()))},
                                     {"company_id", i % 10 == 0 ? QVariant(QVariant::LongLong) : QVariant(firm)}});
        QVERIFY(d.diary.exec("COMMIT"));
        const QString path = ovxtest::freshDir("out") + "/maengel.csv";
        SaveAnswer save(path);
        ovxtest::RecordedBoxes recorded;
        KAVCDataExport::Options options = allReports();
        options.filter.setBit(1, true);
        QVERIFY(kavRunCsvExport(2, nullptr, d.doc->connection(), 1, options));
        QCOMPARE(recorded.texts(), QStringList{"Es wurden 30008 Datensätze exportiert."});
        const QList<QStringList> records = ovxtest::csvRecords(path);
        QCOMPARE(records.size(), 1 + defects);
        QSet<QString> descriptions;
        for (int i = 1; i < records.size(); ++i) {
            // Eight cells and the empty one behind the final separator; another count means that a
            // break or a quote has split or joined cells.
            QCOMPARE(records.at(i).size(), 9);
            descriptions.insert(records.at(i).at(2));
        }
        QCOMPARE(descriptions.size(), defects);
        QVERIFY(descriptions.contains("Mangel 30005\rEnde"));
        QVERIFY(descriptions.contains("Mangel 30008\"\r\"Ende"));
    }

    void timeCells_data()
    {
        // 00:00 stands for no time given, so midnight gives an empty cell just as an empty or
        // unreadable value does. A valid time is cut to hours and minutes: 07:30:15 gives 07:30.
        // An hour such as 25 makes the whole value invalid.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("cell");
        QTest::newRow("midnight") << "00:00" << "";
        QTest::newRow("midnight with seconds") << "00:00:00" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("seconds dropped") << "07:30:15" << "07:30";
        QTest::newRow("minutes") << "16:05" << "16:05";
        QTest::newRow("no time") << "abc" << "";
        QTest::newRow("hour out of range") << "25:00" << "";
    }
    void timeCells()
    {
        QFETCH(QString, stored);
        QFETCH(QString, cell);
        QCOMPARE(KAVCDataExport::timeCell(stored), cell);
    }

    // Header, quoting, ";" after every cell, CR LF, Windows-1252 and the count message.
    void acceptancesExactBytes()
    {
        // Category 0 takes the entry_progress rows of type 3. Four of the five rows below qualify;
        // the type 4 row must be missing from the file and from the count.
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        const qint64 r2 = d.report("002", "2024-05-15");
        const qint64 firm = d.company("Hochbau GmbH", "Rohbau");
        d.row("entry_progress", {{"entry_id", r1}, {"type", 3}, {"description", "Abnahme Keller"}, {"company_id", firm}});
        d.row("entry_progress",
              {{"entry_id", r1}, {"type", 3}, {"description", "Dach \"Nord\"; Süd"}, {"company_id", firm}});
        d.row("entry_progress",
              {{"entry_id", r2}, {"type", 3}, {"description", "Zeile 1\nZeile 2"}, {"company_id", firm}});
        // The blanks at both ends are gone in the expected file although csvField() keeps them, so
        // the trimming happens outside that function. This row has no company and is exported
        // because of filter bit 1.
        d.row("entry_progress", {{"entry_id", r2}, {"type", 3}, {"description", "  ohne Firma  "}});
        d.row("entry_progress", {{"entry_id", r2}, {"type", 4}, {"description", "ein Mangel"}, {"company_id", firm}});

        const QString path = ovxtest::freshDir("out") + "/abnahmen.csv";
        SaveAnswer save(path);
        ovxtest::RecordedBoxes recorded;
        KAVCDataExport::Options options = allReports();
        options.filter.setBit(1, true);
        QVERIFY(kavRunCsvExport(0, nullptr, d.doc->connection(), int(r1), options));

        // Rows of one report date are ordered by company, and no company sorts before a name; that
        // is why ohne Firma, stored after Zeile 1, stands ahead of it. The line feed inside the
        // quoted cell stays a bare LF, while the records end in CR LF.
        const QByteArray expected = windows1252("Baubericht;Erfassungsdatum;Beschreibung;Firma;\r\n"
                                                "001;14.05.2024;Abnahme Keller;Hochbau GmbH (Rohbau);\r\n"
                                                "001;14.05.2024;\"Dach \"\"Nord\"\"; Süd\";Hochbau GmbH (Rohbau);\r\n"
                                                "002;15.05.2024;ohne Firma;;\r\n"
                                                "002;15.05.2024;\"Zeile 1\nZeile 2\";Hochbau GmbH (Rohbau);\r\n");
        QCOMPARE(ovxtest::readFile(path), expected);
        QCOMPARE(recorded.texts(), QStringList{"Es wurden 4 Datensätze exportiert."});
        QCOMPARE(recorded.titles(), QStringList{"Datenexport der Tabelle 'Abnahmen'"});
        QCOMPARE(save.starts.size(), 1);
        QVERIFY2(save.starts.first().endsWith("/Halle 3 - Export.csv"), qPrintable(save.starts.first()));
    }

    void equipmentTimesAndDurations()
    {
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        const qint64 firm = d.company("Hochbau GmbH", "Rohbau");
        // Times and durations follow different rules. The times obey the rule of timeCells(), so
        // 07:30:15 becomes 07:30 and 00:00 an empty cell. The durations are minutes written as
        // hours and minutes: 75 is 1 * 60 + 15 and gives 1:15, and 0 gives 0:00 rather than an
        // empty cell.
        d.row("entry_equipment", {{"entry_id", r1},
                                  {"equipment", "Bagger"},
                                  {"operating_zone", "Zone A"},
                                  {"company_id", firm},
                                  {"entry_time", "07:30:15"},
                                  {"exit_time", "00:00"},
                                  {"operating_time", 75},
                                  {"downtime", 0},
                                  {"downtime_reasons", "Regen"},
                                  {"comment", "Notiz"}});
        // A negative duration keeps its sign even when the hours are zero: -5 gives -0:05. The
        // null downtime counts as 0 and gives 0:00, while the missing times stay empty.
        d.row("entry_equipment", {{"entry_id", r1},
                                  {"equipment", "Kran"},
                                  {"company_id", firm},
                                  {"operating_time", -5},
                                  {"downtime", QVariant(QVariant::Int)}});
        const QString path = ovxtest::freshDir("out") + "/geraete.csv";
        SaveAnswer save(path);
        ovxtest::RecordedBoxes recorded;
        QVERIFY(kavRunCsvExport(12, nullptr, d.doc->connection(), int(r1), allReports()));
        const QList<QStringList> lines = csvLines(path);
        // The expected text has no final ";" because csvLines() has removed it. value() returns an
        // empty list if the file has too few lines, so a short file shows as a mismatch.
        QCOMPARE(lines.value(0), QString("Baubericht;Erfassungsdatum;Gerät;Einsatzbereich;Firma;Zugang;Abgang;Einsatzzeit;"
                                         "Stillstand;Stillstandsgründe;Notiz")
                                     .split(';'));
        QCOMPARE(lines.value(1), QString("001;14.05.2024;Bagger;Zone A;Hochbau GmbH (Rohbau);07:30;;1:15;0:00;Regen;Notiz")
                                     .split(';'));
        QCOMPARE(lines.value(2),
                 QString("001;14.05.2024;Kran;;Hochbau GmbH (Rohbau);;;-0:05;0:00;;").split(';'));
        QCOMPARE(lines.size(), 3);
    }

    void materialQuantities()
    {
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        const qint64 firm = d.company("Betonwerk", QString());
        // Quantities are written in the German locale set by init(): a whole number has no
        // decimals, so 12 stays 12, and 12.5 gets two, with a comma: 12,50. A null quantity gives
        // an empty cell. The temperature behaves otherwise: where it is not stored, the cell reads
        // 0.
        d.row("entry_constructionmaterial",
              {{"entry_id", r1}, {"material", "Beton"}, {"quantity", 12}, {"unit", "m³"}, {"company_id", firm},
               {"material_temperature", 5}});
        d.row("entry_constructionmaterial",
              {{"entry_id", r1}, {"material", "Kies"}, {"quantity", 12.5}, {"company_id", firm}});
        d.row("entry_constructionmaterial",
              {{"entry_id", r1}, {"material", "Sand"}, {"quantity", QVariant(QVariant::Double)}, {"company_id", firm}});
        const QString path = ovxtest::freshDir("out") + "/baustoffe.csv";
        SaveAnswer save(path);
        ovxtest::RecordedBoxes recorded;
        QVERIFY(kavRunCsvExport(10, nullptr, d.doc->connection(), int(r1), allReports()));
        QCOMPARE(column(path, 2), QStringList({"Beton", "Kies", "Sand"}));
        QCOMPARE(column(path, 3), QStringList({"12", "12,50", ""}));
        QCOMPARE(column(path, 7), QStringList({"5", "0", "0"}));
        QCOMPARE(csvLines(path).value(0).value(7), QString("°C"));
    }

    void deficiencyCells()
    {
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        // With a last name the company cell starts with it: last name, comma, company, and the
        // type in brackets give Maier, Putz AG (Putzer).
        const qint64 firm = d.company("Putz AG", "Putzer", 2, "Maier");
        d.row("entry_progress", {{"entry_id", r1},
                                 {"type", 4},
                                 {"description", "Riss"},
                                 {"roomname", "Küche"},
                                 {"roombook_number", "R 1.02"},
                                 {"company_id", firm},
                                 {"date", "2024-06-30"},
                                 {"image_cnt", 3}});
        // No room, a null date and a null image count: room name, room number and date become
        // empty cells, but the count is written as 0. The empty cells still get their separators,
        // so each column keeps its index.
        d.row("entry_progress", {{"entry_id", r1},
                                 {"type", 4},
                                 {"description", "Fleck"},
                                 {"company_id", firm},
                                 {"date", QVariant(QVariant::String)},
                                 {"image_cnt", QVariant(QVariant::Int)}});
        const QString path = ovxtest::freshDir("out") + "/maengel.csv";
        SaveAnswer save(path);
        ovxtest::RecordedBoxes recorded;
        QVERIFY(kavRunCsvExport(2, nullptr, d.doc->connection(), int(r1), allReports()));
        const QList<QStringList> lines = csvLines(path);
        QCOMPARE(lines.value(0), QString("Baubericht;Erfassungsdatum;Beschreibung;Raumname;Raumbuch-Nr.;Firma;"
                                         "Beseitigung;Bilderanzahl")
                                     .split(';'));
        QCOMPARE(lines.value(1), QString("001;14.05.2024;Riss;Küche;R 1.02;Maier, Putz AG (Putzer);30.06.2024;3")
                                     .split(';'));
        QCOMPARE(lines.value(2), QString("001;14.05.2024;Fleck;;;Maier, Putz AG (Putzer);;0").split(';'));
    }

    // The six rules: date, second date (rows without one last) and company, each both ways.
    void sortRules_data()
    {
        // Several of these orders are decided by ties. By date ascending, d2 and d5 share January
        // 1 and Alpha comes before Gamma; d3 and d1 share January 2 and Alpha comes before beta.
        // The company orders put beta between Alpha and Gamma, so case is ignored: compared by
        // character code, beta would come last.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("date ascending") << 0 << true << QStringList{"d2", "d5", "d3", "d1", "d4"};
        // Only the date turns round; within January 2 the companies still ascend, hence d3 before
        // d1.
        QTest::newRow("date descending, companies ascending") << 0 << false << QStringList{"d4", "d3", "d1", "d2", "d5"};
        // d5 and d1 share March 1 and follow their report dates, January 1 before January 2. d2
        // and d4 have no second date and stand last in either direction.
        QTest::newRow("second date ascending, none last") << 1 << true << QStringList{"d3", "d5", "d1", "d2", "d4"};
        // Here the report dates descend as well: d1 of January 2 comes before d5 of January 1, and
        // among the rows without a second date d4 of January 3 comes before d2.
        QTest::newRow("second date descending, none last") << 1 << false << QStringList{"d1", "d5", "d3", "d4", "d2"};
        QTest::newRow("company ascending") << 2 << true << QStringList{"d2", "d3", "d1", "d5", "d4"};
        // Gamma, beta, Alpha, but inside one company the dates ascend: d5 of January 1 stands
        // before d4 of January 3.
        QTest::newRow("company descending, dates ascending") << 2 << false << QStringList{"d5", "d4", "d1", "d2", "d3"};
        QTest::newRow("another mode keeps the order read") << 7 << true << QStringList{"d1", "d2", "d3", "d4", "d5"};
    }
    void sortRules()
    {
        QFETCH(int, mode);
        QFETCH(bool, ascending);
        QFETCH(QStringList, order);
        CsvDiary d;
        const qint64 jan1 = d.report("001", "2024-01-01");
        const qint64 jan2 = d.report("002", "2024-01-02");
        const qint64 jan3 = d.report("003", "2024-01-03");
        const qint64 alpha = d.company("Alpha");
        const qint64 beta = d.company("beta");
        const qint64 gamma = d.company("Gamma");
        const QList<QVariantList> rows{{"d1", jan2, "2024-03-01", beta},
                                       {"d2", jan1, QVariant(QVariant::String), alpha},
                                       {"d3", jan2, "2024-02-01", alpha},
                                       {"d4", jan3, QVariant(QVariant::String), gamma},
                                       {"d5", jan1, "2024-03-01", gamma}};
        for (const QVariantList &row : rows)
            d.row("entry_progress", {{"entry_id", row[1]},
                                     {"type", 4},
                                     {"description", row[0]},
                                     {"date", row[2]},
                                     {"company_id", row[3]}});
        const QString path = ovxtest::freshDir("out") + "/maengel.csv";
        SaveAnswer save(path);
        ovxtest::RecordedBoxes recorded;
        KAVCDataExport::Options options = allReports();
        options.sortMode = mode;
        // Flag 0 goes with the date mode and is cleared for the other modes; flag 1 is the
        // direction. allReports() has set both, so each must be written here, false included.
        options.sortFlags.setBit(0, mode == 0);
        options.sortFlags.setBit(1, ascending);
        QVERIFY(kavRunCsvExport(2, nullptr, d.doc->connection(), int(jan1), options));
        QCOMPARE(column(path, 2), order);
    }

    void filters_data()
    {
        // The three characters of bits set the filter flags 0 to 2: only the current report, rows
        // without a company too, only the chosen companies. 110 with r2 thus gives the rows of
        // report 002 including the one without a company.
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("firms");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows");
        const QDate none;
        QTest::newRow("all reports") << "000" << "r1" << QStringList() << none << none << QStringList{"a", "b", "c"};
        QTest::newRow("current report") << "100" << "r2" << QStringList() << none << none << QStringList{"b"};
        QTest::newRow("current report, rows without firm too")
            << "110" << "r2" << QStringList() << none << none << QStringList{"d", "b"};
        // Row e refers to company 999, which doesn't exist, and is treated like d, which has none.
        // Under each report date these rows come first: d before b on May 20, e before c on June
        // 1.
        QTest::newRow("rows without firm or with a deleted one too")
            << "010" << "r1" << QStringList() << none << none << QStringList{"a", "d", "b", "e", "c"};
        QTest::newRow("one firm") << "001" << "r1" << QStringList{"alpha"} << none << none << QStringList{"a", "c"};
        // Alpha alone would give a and c. Flag 1 adds d and e, and b drops out because its company
        // Beta wasn't chosen.
        QTest::newRow("one firm and rows without")
            << "011" << "r1" << QStringList{"alpha"} << none << none << QStringList{"a", "d", "e", "c"};
        // An empty choice of companies leaves the company filter without effect; it doesn't empty
        // the result.
        QTest::newRow("firm filter without firms") << "001" << "r1" << QStringList() << none << none
                                                   << QStringList{"a", "b", "c"};
        // The ends are taken in either order. From May 31 to May 15 is read as May 15 to May 31
        // and holds only the report of May 20.
        QTest::newRow("date range backwards") << "000" << "r1" << QStringList() << QDate(2024, 5, 31)
                                              << QDate(2024, 5, 15) << QStringList{"b"};
        QTest::newRow("date range including its ends") << "000" << "r1" << QStringList() << QDate(2024, 5, 14)
                                                       << QDate(2024, 5, 20) << QStringList{"a", "b"};
    }
    void filters()
    {
        QFETCH(QString, bits);
        QFETCH(QString, report);
        QFETCH(QStringList, firms);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        CsvDiary d;
        const QMap<QString, qint64> reports{{"r1", d.report("001", "2024-05-14")},
                                            {"r2", d.report("002", "2024-05-20")},
                                            {"r3", d.report("003", "2024-06-01")}};
        const QMap<QString, qint64> companies{{"alpha", d.company("Alpha")}, {"beta", d.company("Beta")}};
        d.row("entry_progress", {{"entry_id", reports["r1"]}, {"type", 1}, {"description", "a"},
                                 {"company_id", companies["alpha"]}});
        d.row("entry_progress", {{"entry_id", reports["r2"]}, {"type", 1}, {"description", "b"},
                                 {"company_id", companies["beta"]}});
        d.row("entry_progress", {{"entry_id", reports["r3"]}, {"type", 1}, {"description", "c"},
                                 {"company_id", companies["alpha"]}});
        d.row("entry_progress", {{"entry_id", reports["r2"]}, {"type", 1}, {"description", "d"}});
        d.row("entry_progress", {{"entry_id", reports["r3"]}, {"type", 1}, {"description", "e"}, {"company_id", 999}});
        // Category 3 takes the type 1 rows. This type 2 row is like row b in report and company,
        // so only its type can keep it out.
        d.row("entry_progress", {{"entry_id", reports["r2"]}, {"type", 2}, {"description", "obstruction"},
                                 {"company_id", companies["beta"]}});

        const QString path = ovxtest::freshDir("out") + "/verzuege.csv";
        SaveAnswer save(path);
        ovxtest::RecordedBoxes recorded;
        KAVCDataExport::Options options = allReports();
        for (int i = 0; i < 3; ++i)
            options.filter.setBit(i, bits.at(i) == QLatin1Char('1'));
        for (const QString &firm : firms)
            options.companyIds << int(companies[firm]);
        options.dateFilter = from.isValid();
        options.fromDate = from;
        options.toDate = to;
        QVERIFY(kavRunCsvExport(3, nullptr, d.doc->connection(), int(reports[report]), options));
        QCOMPARE(column(path, 2), rows);
    }

    void nothingSelectedOpensNoDialogAndWritesNoFile()
    {
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        // Category 6 passes over this row: its type is 2, the type category 7 writes in
        // everyCategoryHasItsHeader(), and it has no company.
        d.row("entry_task", {{"entry_id", r1}, {"type", 2}, {"description", "Zusatz"}});
        const QString dir = ovxtest::freshDir("out");
        SaveAnswer save(dir + "/weisungen.csv");
        ovxtest::RecordedBoxes recorded;
        // An empty selection counts as success: the result is true, the user gets a message, and
        // the save dialog isn't reached because the rows are read before a name is asked for.
        QVERIFY(kavRunCsvExport(6, nullptr, d.doc->connection(), int(r1), allReports()));
        QCOMPARE(recorded.texts(), QStringList{"Die Auswahl enthält keine Datensätze."});
        QCOMPARE(recorded.titles(), QStringList{"Datenexport der Tabelle 'Weisungen'"});
        QVERIFY(save.starts.isEmpty());
        QCOMPARE(ovxtest::filesIn(dir), QStringList());
    }

    void cancelledSaveWritesNothing()
    {
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        d.row("entry_concern", {{"entry_id", r1}, {"description", "Bedenken"}, {"company_id", d.company("Alpha")}});
        // The braces matter: with round brackets this line would declare a function that returns a
        // SaveAnswer, and no chooser would be set.
        SaveAnswer save{QString()};
        ovxtest::RecordedBoxes recorded;
        // Cancelling is no failure either: the result is true, the dialog was asked once, and
        // there is no message.
        QVERIFY(kavRunCsvExport(9, nullptr, d.doc->connection(), int(r1), allReports()));
        QCOMPARE(save.starts.size(), 1);
        QVERIFY(recorded.asked.isEmpty());
    }

    // The save dialog offers the CSV files by their suffix in every language: a name that
    // merely ends in "csv" is not among them.
    void saveDialogOffersCsvFiles_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("filter");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "kav_de" << "Export-Dateien";
        QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "kav_en"
                                         << "Export files";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es" << "Archivos de exportación";
    }
    void saveDialogOffersCsvFiles()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, filter);
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        d.row("entry_concern", {{"entry_id", r1}, {"description", "Bedenken"}, {"company_id", d.company("Alpha")}});
        // Only the first name has the suffix. Notizencsv ends in the same letters without a dot,
        // and Bedenken.csv.txt has .csv inside the name, so a pattern such as *csv or *.csv* would
        // list one of them as well.
        const QString folder = ovxtest::folderOfFiles({"Bedenken.csv", "Notizencsv", "Bedenken.csv.txt", "Liste.txt"});
        ovxtest::RecordedBoxes recorded;
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        bool done = false;
        // There is no SaveAnswer here: with no chooser set, the real file dialog opens, and
        // watchFileDialog() notes what it lists while the lambda runs the export. done carries the
        // export's result out of the lambda.
        const ovxtest::FileDialogSight sight = ovxtest::watchFileDialog(
            folder, 1, [&] { done = kavRunCsvExport(9, nullptr, d.doc->connection(), int(r1), allReports()); });
        // The translators come off before the checks, since a failing check returns from the test
        // at once and would leave the language installed for the tests after it.
        ovxtest::removeTranslators();
        QVERIFY(done);
        QCOMPARE(sight.dialogs, 1);
        QVERIFY2(sight.filter.startsWith(filter), qPrintable(sight.filter));
        QCOMPARE(sight.listed, QStringList{"Bedenken.csv"});
        QVERIFY(recorded.asked.isEmpty());
    }

    // ".csv" is appended when missing; a file of that name is replaced as a whole, but only once
    // the user said so.
    void suffixAppendedAndOldFileReplacedWhenConfirmed()
    {
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        d.row("entry_concern", {{"entry_id", r1}, {"description", "Bedenken"}, {"company_id", d.company("Alpha")}});
        const QString dir = ovxtest::freshDir("out");
        // The old file is far longer than the new one, so bytes left over from it would show in
        // the comparison below.
        QVERIFY(ovxtest::writeFile(dir + "/bedenken.csv", QByteArray(10000, 'x')));
        // The name is given without a suffix while the file on disk has it. The question must
        // therefore name bedenken.csv, which shows that the suffix is added before the test for an
        // existing file.
        SaveAnswer save(dir + "/bedenken");
        const QString question = "Die Datei\n" + QDir::toNativeSeparators(dir + "/bedenken.csv") + "\nexistiert bereits.\n";
        {
            ovxtest::RecordedBoxes recorded;
            // Answer 1 keeps the file and answer 0 replaces it. The inner block ends the first
            // recorder before the second starts, so each holds just the boxes of its own exports.
            recorded.answerCustom(1);
            QVERIFY(kavRunCsvExport(9, nullptr, d.doc->connection(), int(r1), allReports()));
            QCOMPARE(recorded.texts(), QStringList{question});
            QCOMPARE(ovxtest::readFile(dir + "/bedenken.csv"), QByteArray(10000, 'x'));
        }
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0);
        QVERIFY(kavRunCsvExport(9, nullptr, d.doc->connection(), int(r1), allReports()));
        QCOMPARE(recorded.texts(), QStringList({question, "Es wurden 1 Datensätze exportiert."}));
        QCOMPARE(ovxtest::filesIn(dir), QStringList{"bedenken.csv"});
        QCOMPARE(ovxtest::readFile(dir + "/bedenken.csv"),
                 QByteArray("Baubericht;Erfassungsdatum;Beschreibung;Firma;\r\n001;14.05.2024;Bedenken;Alpha;\r\n"));

        // The suffix is recognised in capitals too: nothing is appended, and the new file stands
        // beside the old one under the name as typed. This step relies on a file system that tells
        // capitals from small letters.
        save.answer = dir + "/Bedenken.CSV";
        QVERIFY(kavRunCsvExport(9, nullptr, d.doc->connection(), int(r1), allReports()));
        QCOMPARE(ovxtest::filesIn(dir), QStringList({"Bedenken.CSV", "bedenken.csv"}));
    }

    // A name typed without its suffix in the real save dialog, where that name with ".csv"
    // exists: the user is asked before the file is replaced, and "No" keeps it.
    void typedNameWithoutSuffixAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }
    void typedNameWithoutSuffixAsksBeforeReplacing()
    {
        QFETCH(bool, replace);
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        d.row("entry_concern", {{"entry_id", r1}, {"description", "Bedenken"}, {"company_id", d.company("Alpha")}});
        const QString dir = ovxtest::freshDir("out");
        QVERIFY(ovxtest::writeFile(dir + "/defects.csv", "alt"));
        // The real dialog is wanted here, so no chooser may be set, and the stored path makes it
        // open in dir. The typed name defects has no folder of its own and so belongs to that
        // folder.
        QSettings().setValue("fileDialogPaths/importExportPath", dir);
        ovx::setFileChooser({});

        // The save dialog: the name typed and Return pressed; when it comes back after the
        // question, it is closed by Escape.
        int seen = 0;
        QTimer typist;
        // The export blocks in the modal dialog until it closes, so the keys have to come from a
        // timer that runs inside the dialog's own event loop.
        QObject::connect(&typist, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // While the question box is in front, the active modal widget isn't a QFileDialog and
            // the cast gives null. The timer then does nothing, and the box is left to RealBoxes.
            if (!dialog || !dialog->isVisible())
                return;
            auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
            if (!name)
                return;
            // seen counts the times the typist acted. The first time it types the name; a second
            // time comes only if the dialog is still open after the question, which is the case
            // after No. So it ends at 1 when the file is replaced and at 2 when it is kept.
            if (seen++ == 0) {
                name->selectAll();
                QTest::keyClicks(name, "defects");
                QTest::keyClick(name, Qt::Key_Return);
            } else {
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        typist.start(20);
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, replace ? "&Yes" : "&No"}});
        QVERIFY(kavRunCsvExport(9, nullptr, d.doc->connection(), int(r1), allReports()));
        typist.stop();
        // This is the question of Qt's own file dialog, in English as this test installs no
        // translation. It names defects.csv, so the suffix was added before the dialog looked for
        // an existing file.
        QCOMPARE(boxes.texts.value(0), QString("defects.csv already exists.\nDo you want to replace it?"));
        QCOMPARE(ovxtest::filesIn(dir), QStringList{"defects.csv"});
        if (replace) {
            QCOMPARE(seen, 1);
            QCOMPARE(boxes.texts.value(1), QString("Es wurden 1 Datensätze exportiert."));
            QCOMPARE(ovxtest::csvRecords(dir + "/defects.csv").value(1).value(2), QString("Bedenken"));
        } else {
            QCOMPARE(seen, 2);
            QCOMPARE(boxes.texts.size(), 1);
            QCOMPARE(ovxtest::readFile(dir + "/defects.csv"), QByteArray("alt"));
        }
    }

    // A file that cannot be written is reported; no count message, the result false.
    void unwritableFileIsReported()
    {
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        d.row("entry_concern", {{"entry_id", r1}, {"description", "Bedenken"}, {"company_id", d.company("Alpha")}});
        const QString dir = ovxtest::freshDir("out");
        // A folder with something in it stands at the chosen name, so it can be neither opened for
        // writing nor replaced by a file.
        QVERIFY(QDir(dir).mkpath("schon da.csv/inhalt"));
        SaveAnswer save(dir + "/schon da.csv");
        ovxtest::RecordedBoxes recorded;
        QVERIFY(!kavRunCsvExport(9, nullptr, d.doc->connection(), int(r1), allReports()));
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        QVERIFY2(recorded.texts().value(0).startsWith("Die Datei " + QDir::toNativeSeparators(dir + "/schon da.csv")
                                                   + " konnte nicht geschrieben werden."),
                 qPrintable(recorded.texts().value(0)));
        // The folder and its content are still there, and the listing, which includes hidden
        // entries, shows that no temporary file stays behind.
        QVERIFY(QFileInfo(dir + "/schon da.csv/inhalt").isDir());
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"schon da.csv"});
    }

    // A chosen name where a link (to a file of the user's own, or to nothing), a folder or a
    // FIFO stands: one box names the file and what stands there, no count message; nothing is
    // written through it, in the folder or outside it.
    void nonRegularFileAtTheNameIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ovxtest::plantedKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void nonRegularFileAtTheNameIsRefused()
    {
        QFETCH(QString, kind);
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        d.row("entry_concern", {{"entry_id", r1}, {"description", "Bedenken"}, {"company_id", d.company("Alpha")}});
        const QString dir = ovxtest::freshDir("out");
        const QString target = dir + "/bedenken.csv";
        // The victim file lies in another folder, so a write that followed a link would change
        // something outside dir; stillPlanted() is asked about both places.
        const QString victim = ovxtest::freshDir("own") + "/liste.csv";
        QVERIFY(ovxtest::plant(kind, target, victim));
        SaveAnswer save(target);
        ovxtest::RecordedBoxes recorded;
        QVERIFY(!kavRunCsvExport(9, nullptr, d.doc->connection(), int(r1), allReports()));
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        QVERIFY2(recorded.texts().value(0).startsWith("Die Datei " + QDir::toNativeSeparators(target)
                                                      + " konnte nicht geschrieben werden.\n"),
                 qPrintable(recorded.texts().value(0)));
        QVERIFY2(recorded.texts().value(0).contains(ovxtest::refusalWords(kind)), qPrintable(recorded.texts().value(0)));
        QVERIFY(ovxtest::stillPlanted(kind, target, victim));
        QCOMPARE(ovxtest::namesIn(dir),
                 QStringList{"bedenken.csv"});
    }

    void charactersOutsideTheCodePage_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("messages");
        // The stored text Łódź € holds two characters the code page lacks, Ł and ź, and the
        // question lists these alone. ó and € exist in Windows-1252 as 0xF3 and 0x80, so when
        // replacing is chosen, the cell becomes ?, 0xF3, d, ?, a blank and 0x80.
        const QString question =
            "Die Daten enthalten Zeichen, die der Windows-Zeichensatz der CSV-Datei nicht darstellen kann:\nŁ ź\n\n"
            "Soll die Datei im Format UTF-8 gespeichert werden, das alle Zeichen darstellt, oder sollen diese "
            "Zeichen durch \"?\" ersetzt werden?";
        // The literals are cut after some escapes because a hexadecimal escape takes in all hex
        // digits that follow: \xBF directly before Baubericht would also take the B and the a, and
        // \xB3 before d would take the d. Adjacent pieces are joined again into one string.
        QTest::newRow("UTF-8 with a byte-order mark")
            << 0 << QByteArray("\xEF\xBB\xBF" "Baubericht;Erfassungsdatum;Beschreibung;Firma;\r\n"
                               "001;14.05.2024;\xC5\x81\xC3\xB3" "d\xC5\xBA " "\xE2\x82\xAC;;\r\n")
            << QStringList{question, "Es wurden 1 Datensätze exportiert."};
        QTest::newRow("replaced")
            << 1 << QByteArray("Baubericht;Erfassungsdatum;Beschreibung;Firma;\r\n001;14.05.2024;?\xF3" "d? \x80;;\r\n")
            << QStringList{question, "Es wurden 1 Datensätze exportiert."};
        // Cancelling ends the export after the question: no file and no count message. The empty
        // content stands for the missing file in the check below.
        QTest::newRow("cancelled") << 2 << QByteArray() << QStringList{question};
    }
    void charactersOutsideTheCodePage()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, messages);
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        d.row("entry_concern", {{"entry_id", r1}, {"description", "Łódź €"}});
        const QString dir = ovxtest::freshDir("out");
        SaveAnswer save(dir + "/bedenken.csv");
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(answer);
        KAVCDataExport::Options options = allReports();
        // The row has no company, so without flag 1 there would be nothing to export and no
        // question.
        options.filter.setBit(1, true);
        QVERIFY(kavRunCsvExport(9, nullptr, d.doc->connection(), int(r1), options));
        QCOMPARE(recorded.texts(), messages);
        if (content.isEmpty())
            QCOMPARE(ovxtest::filesIn(dir), QStringList());
        else
            QCOMPARE(ovxtest::readFile(dir + "/bedenken.csv"), content);
    }

    // A character of Windows-1252 outside Latin-1 ("€", "–") in a row read after plain ones,
    // and one that needs UTF-8 after that: every row stays whole and in its sorted place.
    void codePageCharactersAfterPlainRows_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("content");
        const QByteArray header = "Baubericht;Erfassungsdatum;Beschreibung;Firma;\r\n";
        // -1 means that no question is expected. € is 0x80 and – is 0x96 in Windows-1252, so this
        // text fits the code page although it doesn't fit Latin-1.
        QTest::newRow("Windows-1252")
            << QString("Fuge") << -1
            << header + "002;10.05.2024;Kosten 5 \x80 \x96 netto;;\r\n003;12.05.2024;Fuge;;\r\n"
                        "001;14.05.2024;Riss \xE4u\xDF" "en;;\r\n";
        // One unsuitable character in the last row stored changes the encoding of the whole file:
        // the other rows must appear in UTF-8 too, with € as E2 82 AC and ä as C3 A4, behind a
        // single byte-order mark.
        QTest::newRow("then UTF-8")
            << QString("Fuge Łódź") << 0
            << QByteArray("\xEF\xBB\xBF") + header
                   + "002;10.05.2024;Kosten 5 \xE2\x82\xAC \xE2\x80\x93 netto;;\r\n003;12.05.2024;Fuge "
                     "\xC5\x81\xC3\xB3" "d\xC5\xBA;;\r\n001;14.05.2024;Riss \xC3\xA4u\xC3\x9F" "en;;\r\n";
    }
    void codePageCharactersAfterPlainRows()
    {
        QFETCH(QString, last);
        QFETCH(int, answer);
        QFETCH(QByteArray, content);
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        const qint64 r2 = d.report("002", "2024-05-10");
        const qint64 r3 = d.report("003", "2024-05-12");
        // Stored as 001, 002, 003 but dated May 14, 10 and 12, so the sorted file reads 002, 003,
        // 001. A row mixed up while the encoding changes would end up in the wrong place.
        d.row("entry_concern", {{"entry_id", r1}, {"description", "Riss äußen"}});
        d.row("entry_concern", {{"entry_id", r2}, {"description", "Kosten 5 € – netto"}});
        d.row("entry_concern", {{"entry_id", r3}, {"description", last}});
        const QString path = ovxtest::freshDir("out") + "/bedenken.csv";
        SaveAnswer save(path);
        ovxtest::RecordedBoxes recorded;
        if (answer >= 0)
            recorded.answerCustom(answer);
        KAVCDataExport::Options options = allReports();
        options.filter.setBit(1, true);
        options.sortMode = 0;
        options.sortFlags.setBit(1, true);
        QVERIFY(kavRunCsvExport(9, nullptr, d.doc->connection(), int(r1), options));
        // One box is the count message; a second one is the question about the encoding.
        QCOMPARE(recorded.asked.size(), answer >= 0 ? 2 : 1);
        QCOMPARE(ovxtest::readFile(path), content);
    }

    void failedQueryIsReported()
    {
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        // With the table renamed the query fails in the database, whose own message, no such
        // table, must stand behind the program's text.
        QVERIFY(d.diary.exec("ALTER TABLE entry_concern RENAME TO concern_old"));
        SaveAnswer save(ovxtest::freshDir("out") + "/bedenken.csv");
        ovxtest::RecordedBoxes recorded;
        // A failed read gives false, unlike an empty selection, and the user isn't asked for a
        // file name first.
        QVERIFY(!kavRunCsvExport(9, nullptr, d.doc->connection(), int(r1), allReports()));
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Critical);
        QVERIFY2(recorded.texts().first().startsWith("Die Daten für den Export konnten nicht gelesen werden.\n\nno such table"),
                 qPrintable(recorded.texts().first()));
        QVERIFY(save.starts.isEmpty());
    }

    // Every category has its writer and its own header.
    void everyCategoryHasItsHeader_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("header");
        // The headers here stand without the final ";". Those of categories 2, 9 and 12 are
        // compared in full by other tests of this class.
        QTest::newRow("0") << 0 << "Baubericht;Erfassungsdatum;Beschreibung;Firma";
        QTest::newRow("1") << 1 << "Baubericht;Erfassungsdatum;Anwesende Person;Kommentar";
        QTest::newRow("4") << 4 << "Baubericht;Erfassungsdatum;Beschreibung;Firma;Beseitigung";
        QTest::newRow("5") << 5 << "Baubericht;Erfassungsdatum;Beschreibung;Von (Uhrzeit);Bis (Uhrzeit);Firma;Ort;Notiz";
        QTest::newRow("7") << 7 << "Baubericht;Erfassungsdatum;Beschreibung;Firma";
        QTest::newRow("8") << 8 << "Baubericht;Erfassungsdatum;Beschreibung;Firma;Uhrzeit";
        QTest::newRow("11") << 11 << "Baubericht;Erfassungsdatum;Nummer;Index;Datum;Eingegangen bei;Kommentar;Dokument";
    }
    void everyCategoryHasItsHeader()
    {
        QFETCH(int, category);
        QFETCH(QString, header);
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        // The person has no company name but a last name and a type. The same id goes into each
        // row below, so the rows pass the export without filter flag 1.
        const qint64 person = d.company(QString(), "Bauleiter", 1, "Maier");
        // Table and particular cells for each category. entry_progress serves more than one
        // category and is told apart by type: 3 for category 0, and 2 for category 4.
        const QMap<int, QPair<QString, QVariantMap>> rows{
            {0, {"entry_progress", {{"type", 3}, {"description", "x"}}}},
            {1, {"entry_attendee", {{"comment", "x"}}}},
            {4, {"entry_progress", {{"type", 2}, {"description", "x"}}}},
            {5, {"entry_constructionmeasure", {{"description", "x"}, {"timefrom", "08:00"}, {"timeto", "09:15"}}}},
            {7, {"entry_task", {{"type", 2}, {"description", "x"}}}},
            {8, {"entry_telephone_notice", {{"description", "x"}, {"time", "10:45:00"}}}},
            {11, {"entry_scheduleddelivery", {{"deliverynumber", "x"}, {"deliverydate", "2024-05-01"}}}}};
        QVariantMap values = rows[category].second;
        values.insert("entry_id", r1);
        values.insert("company_id", person);
        d.row(rows[category].first, values);
        const QString path = ovxtest::freshDir("out") + "/kategorie.csv";
        SaveAnswer save(path);
        ovxtest::RecordedBoxes recorded;
        QVERIFY(kavRunCsvExport(category, nullptr, d.doc->connection(), int(r1), allReports()));
        const QList<QStringList> lines = csvLines(path);
        QCOMPARE(lines.value(0).join(';'), header);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.value(1).value(0), QString("001"));
        if (category == 5)
            QCOMPARE(lines.value(1).mid(3, 2), QStringList({"08:00", "09:15"}));
        if (category == 8)
            QCOMPARE(lines.value(1).value(4), QString("10:45"));
        if (category == 11)
            QCOMPARE(lines.value(1).value(4), QString("01.05.2024"));
        // The categories run from 0 to 12; 13 has no writer and gives false.
        QVERIFY(!kavRunCsvExport(13, nullptr, d.doc->connection(), int(r1), allReports()));
    }
};

// Works on the dialog's widgets directly: what they show, what they refuse, and which choices go
// into the settings and come back. The dialogs are opened with show() and not run modally, so a
// test can set a widget, click and look at the result in plain sequence.
class TestCsvExportDialog : public CsvTestCase
{
    Q_OBJECT
private slots:
    void firstOpeningShowsTheDefaults()
    {
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        d.company("Alpha", "Rohbau");
        d.company("Beta");
        d.company(QString(), "Elektro");
        d.company(QString(), QString());
        d.company("Person", QString(), 1, "Maier");
        // -1 asks for the category used last. init() has cleared the settings, so nothing is
        // stored and the dialog starts with category 0.
        KAVCDataExportDialog dialog(nullptr, int(r1), -1, d.doc);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Tabellen exportieren"));
        QCOMPARE(dialog.category(), 0);
        QCOMPARE(dialog.tableChoice->count(), 13);
        QCOMPARE(dialog.tableChoice->currentText(), QString("Abnahmen"));
        QCOMPARE(dialog.tableChoice->itemText(12), QString("Geräte und Maschinen"));
        QVERIFY(dialog.currentReportRadio->isChecked());
        QVERIFY(!dialog.companyFilterBox->isChecked());
        QVERIFY(!dialog.noCompanyBox->isChecked());
        QVERIFY(!dialog.dateFilterBox->isChecked());
        QVERIFY(!dialog.fromDateEdit->isEnabled());
        QCOMPARE(dialog.fromDateEdit->date(), QDate::currentDate());
        QVERIFY(dialog.firstKeyRadio->isChecked());
        QCOMPARE(dialog.firstKeyRadio->text(), QString("Nach Datum"));
        QVERIFY(dialog.secondKeyRadio->isHidden());
        QVERIFY(dialog.ascendingRadio->isChecked());
        QVERIFY(!dialog.companyList->isEnabled());
        QVERIFY(!dialog.checkAllButton->isEnabled());
        QCOMPARE(dialog.companyListKind(), 2);
        QStringList items;
        for (int i = 0; i < dialog.companyList->count(); ++i) {
            items << dialog.companyList->item(i)->text();
            QCOMPARE(dialog.companyList->item(i)->checkState(), Qt::Unchecked);
        }
        // Elektro has no name and is listed by its type. The company with neither name nor type is
        // left out, and so is the person, who was stored with category 1.
        QCOMPARE(items, QStringList({"Alpha (Rohbau)", "Beta", "Elektro"}));

        dialog.companyFilterBox->setChecked(true);
        QVERIFY(dialog.companyList->isEnabled());
        QVERIFY(dialog.reverseButton->isEnabled());
        dialog.reverseButton->click();
        QCOMPARE(dialog.companyList->item(1)->checkState(), Qt::Checked);
        dialog.uncheckAllButton->click();
        QCOMPARE(dialog.companyList->item(2)->checkState(), Qt::Unchecked);
        dialog.checkAllButton->click();
        QCOMPARE(dialog.companyList->item(0)->checkState(), Qt::Checked);
        dialog.dateFilterBox->setChecked(true);
        QVERIFY(dialog.toDateEdit->isEnabled());
    }

    void sortKeysFollowTheCategory_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Categories 2, 3 and 4 have a second date and with it a second sort key, whose label
        // depends on the category. An empty second text in this table means that the second radio
        // button must be hidden.
        QTest::newRow("Mängel") << 2 << "Nach Erfassungsdatum" << "Nach Beseitigungsdatum";
        QTest::newRow("Verzüge") << 3 << "Nach Erfassungsdatum" << "Nach Aufarbeitungsdatum";
        QTest::newRow("Behinderungen") << 4 << "Nach Erfassungsdatum" << "Nach Beseitigungsdatum";
        QTest::newRow("Weisungen") << 6 << "Nach Datum" << "";
    }
    void sortKeysFollowTheCategory()
    {
        QFETCH(int, category);
        QFETCH(QString, first);
        QFETCH(QString, second);
        CsvDiary d;
        KAVCDataExportDialog dialog(nullptr, int(d.report("001", "2024-05-14")), 0, d.doc);
        dialog.show();
        dialog.tableChoice->setCurrentIndex(category);
        QCOMPARE(dialog.category(), category);
        QCOMPARE(dialog.firstKeyRadio->text(), first);
        QCOMPARE(dialog.secondKeyRadio->isHidden(), second.isEmpty());
        if (!second.isEmpty()) {
            QCOMPARE(dialog.secondKeyRadio->text(), second);
            // The second key chosen, then a category without one: the first key takes its place.
            dialog.secondKeyRadio->setChecked(true);
            dialog.tableChoice->setCurrentIndex(0);
            QVERIFY(dialog.firstKeyRadio->isChecked());
        }
    }

    // Each list kind keeps its own checked ids; a kind that stays keeps the list as it is.
    void companySelectionsPerListKind()
    {
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        const qint64 alpha = d.company("Alpha");
        const qint64 beta = d.company("Beta");
        const qint64 maier = d.company(QString(), "Bauleiter", 1, "Maier");
        const qint64 huber = d.company("Huber", "Architekt", 1);
        // Two of the three lists have stored choices before the dialog opens; the list of
        // companies has none. The x is not an id and must be passed over, so that Beta alone is
        // checked in the combined list later.
        QSettings().setValue("DataExportDialog/SelectedPersons", QStringList{QString::number(huber)});
        QSettings().setValue("DataExportDialog/SelectedPersonsAndCompanies", QStringList{QString::number(beta), "x"});
        KAVCDataExportDialog dialog(nullptr, int(r1), 0, d.doc);
        dialog.show();
        QCOMPARE(dialog.companyList->count(), 2);
        dialog.companyList->item(0)->setCheckState(Qt::Checked);

        // Changing to a table with another list kind stores the checked ids of the old list at
        // once, without an export, and then fills the list anew.
        dialog.tableChoice->setCurrentIndex(1);
        QCOMPARE(QSettings().value("DataExportDialog/SelectedCompanies").toStringList(),
                 QStringList{QString::number(alpha)});
        QCOMPARE(dialog.companyListKind(), 1);
        QCOMPARE(dialog.companyList->count(), 2);
        QCOMPARE(dialog.companyList->item(0)->text(), QString("Bauleiter"));
        // For a person without a company name the item shows just the type, so the id in
        // Qt::UserRole is what ties the line to the stored person.
        QCOMPARE(dialog.companyList->item(0)->data(Qt::UserRole).toLongLong(), maier);
        QCOMPARE(dialog.companyList->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(dialog.companyList->item(1)->text(), QString("Huber (Architekt)"));
        QCOMPARE(dialog.companyList->item(1)->checkState(), Qt::Checked);

        dialog.tableChoice->setCurrentIndex(2);
        QCOMPARE(QSettings().value("DataExportDialog/SelectedPersons").toStringList(),
                 QStringList{QString::number(huber)});
        QCOMPARE(dialog.companyList->item(0)->checkState(), Qt::Checked);
        QCOMPARE(dialog.companyList->item(1)->checkState(), Qt::Unchecked);

        // Mängel to Weisungen: the same kind; neither refilled nor changed.
        QListWidgetItem *first = dialog.companyList->item(0);
        dialog.companyList->item(1)->setCheckState(Qt::Checked);
        dialog.tableChoice->setCurrentIndex(6);
        // The same item pointer shows that the list was kept and not filled anew.
        QCOMPARE(dialog.companyList->item(0), first);
        QCOMPARE(dialog.companyList->item(1)->checkState(), Qt::Checked);

        // Kind 3 lists persons and companies together, two of each, and has its own stored choice.
        // The checks on Alpha and Beta in the companies list don't reach it: Beta is checked here
        // because of the setting made at the start.
        dialog.tableChoice->setCurrentIndex(8);
        QCOMPARE(dialog.companyListKind(), 3);
        QCOMPARE(dialog.companyList->count(), 4);
        QStringList checked;
        for (int i = 0; i < dialog.companyList->count(); ++i)
            if (dialog.companyList->item(i)->checkState() == Qt::Checked)
                checked << dialog.companyList->item(i)->text();
        QCOMPARE(checked, QStringList{"Beta"});
        dialog.tableChoice->setCurrentIndex(11);
        QCOMPARE(dialog.companyListKind(), 3);
        QCOMPARE(dialog.companyList->count(), 4);
    }

    void noCompanyChosenRefusesTheExport()
    {
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        d.company("Alpha");
        KAVCDataExportDialog dialog(nullptr, int(r1), 3, d.doc);
        dialog.show();
        // The filter is on with nothing checked. The writer itself takes an empty choice as no
        // filter and would export every company's rows, as filters() shows, so the dialog has to
        // stop the export before that.
        dialog.companyFilterBox->setChecked(true);
        SaveAnswer save(ovxtest::freshDir("out") + "/x.csv");
        ovxtest::RecordedBoxes recorded;
        dialog.exportButton->click();
        QCOMPARE(recorded.texts(), QStringList{"Sie haben keine Firma gewählt!"});
        QCOMPARE(recorded.titles(), QStringList{"Tabellen exportieren"});
        QVERIFY(save.starts.isEmpty());
        // A refused export stores nothing: no key of the dialog is in the settings.
        QVERIFY(QSettings().allKeys().filter("DataExportDialog").isEmpty());
    }

    // "Daten exportieren" on a large selection: the progress box with Cancel shows while the rows
    // are read; Cancel, while the rows with a company or those without one are read, opens no
    // save dialog, shows no box and leaves no file, and the dialog exports the same selection
    // completely afterwards. An empty selection opens no save dialog.
    void readingShowsProgressAndCancelLeavesNoFile_data()
    {
        // cancelAt is also the number of times the progress box is expected to show. 3000 rows
        // with a company are cancelled at the first showing; 300 are read through, and the second
        // showing, for the 3000 rows without one, gets the Cancel. With 0 the box must not show at
        // all.
        QTest::addColumn<int>("withCompany");
        QTest::addColumn<int>("withoutCompany");
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("cancelled among the rows with a company") << 3000 << 0 << 1 << QStringList();
        QTest::newRow("cancelled among the rows without one") << 300 << 3000 << 2 << QStringList();
        QTest::newRow("empty selection") << 0 << 0 << 0
                                         << QStringList{"Die Auswahl enthält keine Datensätze."};
    }
    void readingShowsProgressAndCancelLeavesNoFile()
    {
        QFETCH(int, withCompany);
        QFETCH(int, withoutCompany);
        QFETCH(int, cancelAt);
        QFETCH(QStringList, boxes);
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        const qint64 r2 = d.report("002", "2024-05-20");
        const qint64 firm = d.company("Alpha");
        QVERIFY(d.diary.exec("BEGIN"));
        // The defects alternate between the two reports, so the exported order differs from the
        // stored one. The first withCompany rows get the company, the rest a null id.
        for (int i = 0; i < withCompany + withoutCompany; ++i)
            d.row("entry_progress", {{"entry_id", i % 2 ? r1 : r2},
                                     {"type", 4},
                                     {"description", QString("Mangel %1").arg(i)},
                                     {"company_id", i < withCompany ? QVariant(firm) : QVariant(QVariant::LongLong)}});
        QVERIFY(d.diary.exec("COMMIT"));
        // The box shows as soon as the reading starts, and Cancel comes at its first look at the events.
        struct Delay {
            explicit Delay(bool atOnce) { KAVCDataExport::progressDelay = atOnce ? 0 : 400; }
            // The delay is a static member that outlives the test. The destructor puts 400 back
            // even when a failing check leaves the function early.
            ~Delay() { KAVCDataExport::progressDelay = 400; }
        } delay(cancelAt > 0);
        KAVCDataExportDialog dialog(nullptr, int(r1), 2, d.doc);
        dialog.projectName = "Halle 3";
        dialog.show();
        dialog.allReportsRadio->setChecked(true);
        dialog.noCompanyBox->setChecked(true);
        const QString dir = ovxtest::freshDir("out");
        SaveAnswer save(dir + "/maengel.csv");
        ovxtest::RecordedBoxes recorded;
        struct CancelWhenShown : QObject {
            QStringList labels;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                auto *progress = qobject_cast<QProgressDialog *>(watched);
                if (progress && event->type() == QEvent::Show) {
                    labels << progress->windowTitle() + ": " + progress->labelText();
                    // The Show event arrives while the box is still being shown, so the click is
                    // put off to the next turn of the event loop. The box is the timer's context
                    // object: if it is destroyed first, the click is dropped.
                    QTimer::singleShot(0, progress, [progress] {
                        QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
                    });
                }
                return false;
            }
        } cancel;
        qApp->installEventFilter(&cancel);
        QTest::mouseClick(dialog.exportButton, Qt::LeftButton);
        // Taken off right after the click, or the second export below would be cancelled as well.
        qApp->removeEventFilter(&cancel);
        QCOMPARE(cancel.labels,
                 QVector<QString>(cancelAt, "Datenexport der Tabelle 'Mängel': Die Daten werden gelesen...").toList());
        QCOMPARE(recorded.texts(), boxes);
        QVERIFY(save.starts.isEmpty());
        QCOMPARE(ovxtest::filesIn(dir), QStringList());
        QVERIFY(dialog.isVisible());
        if (cancelAt == 0)
            return;

        // Without Cancel the same click writes every row.
        QTest::mouseClick(dialog.exportButton, Qt::LeftButton);
        QCOMPARE(save.starts.size(), 1);
        QCOMPARE(ovxtest::filesIn(dir), QStringList{"maengel.csv"});
        const QList<QStringList> records = ovxtest::csvRecords(dir + "/maengel.csv");
        QCOMPARE(records.size(), 1 + withCompany + withoutCompany);
        QStringList written;
        for (int i = 1; i < records.size(); ++i)
            written << records.at(i).value(0) + "|" + records.at(i).value(2);
        // Both lists are sorted because the file follows the chosen order and the query names
        // none. Equal sorted lists mean that each row was written exactly once, under its own
        // report number.
        written.sort();
        QStringList stored;
        QSqlQuery query(d.doc->connection());
        QVERIFY(query.exec("SELECT entry.number, entry_progress.description FROM entry_progress JOIN entry ON "
                           "entry.id = entry_progress.entry_id WHERE entry_progress.type = 4"));
        while (query.next())
            stored << query.value(0).toString() + "|" + query.value(1).toString();
        stored.sort();
        QCOMPARE(written, stored);
        // A single box over both runs: the cancelled one added none.
        QCOMPARE(recorded.texts(), QStringList{QString("Es wurden %1 Datensätze exportiert.").arg(records.size() - 1)});
    }

    // An export through the dialog: the proposed name, the file, and every choice stored and
    // shown again at the next opening.
    void exportStoresTheChoices()
    {
        CsvDiary d;
        const qint64 r1 = d.report("001", "2024-05-14");
        const qint64 r2 = d.report("002", "2024-05-20");
        const qint64 alpha = d.company("Alpha");
        d.company("Beta");
        d.row("entry_progress", {{"entry_id", r1}, {"type", 1}, {"description", "früh"}, {"company_id", alpha}});
        d.row("entry_progress", {{"entry_id", r2}, {"type", 1}, {"description", "spät"}, {"company_id", alpha},
                                 {"date", "2024-07-01"}});
        d.row("entry_progress", {{"entry_id", r2}, {"type", 1}, {"description", "ohne"}});
        const QString dir = ovxtest::freshDir("out");
        SaveAnswer save(dir + "/verzuege.csv");
        ovxtest::RecordedBoxes recorded;
        {
            // The first dialog lives in its own block and is gone before the second one is opened,
            // so what the second shows has to come from the settings.
            KAVCDataExportDialog dialog(nullptr, int(r1), -1, d.doc);
            dialog.projectName = "Halle 3";
            dialog.show();
            dialog.tableChoice->setCurrentIndex(3);
            QCOMPARE(dialog.proposedFileName(), QString("Halle 3 - Verzüge.csv"));
            dialog.allReportsRadio->setChecked(true);
            dialog.companyFilterBox->setChecked(true);
            dialog.companyList->item(0)->setCheckState(Qt::Checked);
            dialog.noCompanyBox->setChecked(true);
            dialog.secondKeyRadio->setChecked(true);
            dialog.descendingRadio->setChecked(true);
            dialog.dateFilterBox->setChecked(true);
            // The range covers both reports, of May 14 and May 20, and so takes no row out.
            dialog.fromDateEdit->setDate(QDate(2024, 5, 1));
            dialog.toDateEdit->setDate(QDate(2024, 5, 31));
            dialog.exportButton->click();
            QVERIFY(dialog.isVisible());
        }
        QCOMPARE(save.starts.size(), 1);
        QVERIFY2(save.starts.first().endsWith("/Halle 3 - Verzüge.csv"), qPrintable(save.starts.first()));
        // The second date first; the rows without one by their report date, newest first.
        QCOMPARE(column(dir + "/verzuege.csv", 2), QStringList({"spät", "ohne", "früh"}));
        QCOMPARE(recorded.texts(), QStringList{"Es wurden 3 Datensätze exportiert."});

        QSettings settings;
        QCOMPARE(settings.value("DataExportDialog/selectedTable").toInt(), 3);
        QCOMPARE(settings.value("DataExportDialog/CurrentReport").toBool(), false);
        // 1 is the second date, the same number that sortMode uses in sortRules().
        QCOMPARE(settings.value("DataExportDialog/SortCriteria").toInt(), 1);
        QCOMPARE(settings.value("DataExportDialog/SelectedCompanies").toStringList(),
                 QStringList{QString::number(alpha)});
        QVERIFY(!settings.contains("DataExportDialog/SortByDate"));

        KAVCDataExportDialog again(nullptr, int(r1), -1, d.doc);
        again.show();
        QCOMPARE(again.category(), 3);
        QVERIFY(again.allReportsRadio->isChecked());
        QVERIFY(again.companyFilterBox->isChecked());
        QVERIFY(again.companyList->isEnabled());
        QCOMPARE(again.companyList->item(0)->checkState(), Qt::Checked);
        QVERIFY(again.noCompanyBox->isChecked());
        QVERIFY(again.secondKeyRadio->isChecked());
        QVERIFY(again.descendingRadio->isChecked());
        QVERIFY(again.dateFilterBox->isChecked());
        QVERIFY(again.fromDateEdit->isEnabled());
        QCOMPARE(again.fromDateEdit->date(), QDate(2024, 5, 1));
        QCOMPARE(again.toDateEdit->date(), QDate(2024, 5, 31));
    }
};

// Triggers the action of a real main window and catches the dialog it opens in a dialog runner, so
// nothing modal is run.
class TestCsvExportCommand : public CsvTestCase
{
    Q_OBJECT
private slots:
    void tablesExportOpensTheDialog()
    {
        kavWireReportEditor();
        kavWireDataExport();
        KAVMainWindow window;
        QAction *action = window.form().actionDataExport;
        QVERIFY(action->isEnabled());
        QStringList shown;
        // This runner takes the place of the rejecting one from init(). It notes the class name
        // and, for the export dialog, the project name it was given, and answers Rejected without
        // running the dialog; cleanup() clears it.
        ovx::setDialogRunner([&](QDialog *dialog) {
            shown << QString::fromLatin1(dialog->metaObject()->className());
            if (auto *exportDialog = qobject_cast<KAVCDataExportDialog *>(dialog))
                shown << exportDialog->projectName;
            return int(QDialog::Rejected);
        });
        // Without an open diary nothing opens.
        window.closeDocument(false);
        action->trigger();
        QVERIFY(shown.isEmpty());

        QVERIFY(window.document()->create());
        // The name is changed in the table behind the model's back, so the model must select()
        // again before the action is triggered; otherwise it would still hold the name read
        // earlier.
        QSqlQuery(window.document()->connection()).exec("UPDATE kav SET name = 'Halle 3' WHERE id = 1");
        window.document()->models().modelKav()->select();
        action->trigger();
        QCOMPARE(shown, QStringList({"KAVCDataExportDialog", "Halle 3"}));
    }
};

// The classes are defined in this source file and carry Q_OBJECT, so the output of moc has to be
// included here, after them; otherwise their meta-object code would be missing at link time.
OVX_TEST_CLASS(TestCsvWriters)
OVX_TEST_CLASS(TestCsvExportDialog)
OVX_TEST_CLASS(TestCsvExportCommand)
#include "tst_csvexport.moc"
