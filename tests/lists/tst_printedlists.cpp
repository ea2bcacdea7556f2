// What a reader finds in the PDFs of the list printouts: every word of the stored texts once,
// inside the page and at its size; day headings with their first rows; one footer a page; the
// company list's lines apart and clear of its rules; the defect annex's captions whole.
#include "covxconfig.h"
#include "covxmangelprintout.h"
#include "covxcompanylistprintout.h"
#include "covxprintoutequipment.h"
#include "covxprintouttimerecording.h"
#include "fixtures.h"
#include "kavdocument.h"
#include "listfixture.h"
#include "ovxtest.h"

#include <QBitArray>
#include <QDate>
#include <QFontMetrics>

using namespace listtest;
using namespace printtest;

namespace {
// The ink of the footer text "Fuss Mitte" on every page of the PDF.
QList<double> footerInk(const QString &pdf)
{
    // The result has one value per page in page order, so its size is also the page count. A page
    // without the word gives 0.0, which oneFooterAPage takes as a missing footer.
    QList<double> ink;
    const QList<ovxtest::PdfPage> pages = ovxtest::pdfWords(pdf);
    for (int p = 0; p < pages.size(); ++p) {
        QRectF box;
        for (const ovxtest::PdfWord &word : pages.at(p).words) {
            // The box grows by 1 on each side so that ink at the edge of the glyphs is measured
            // too. If the word stood on the page several times, the last one would win.
            if (word.text == QLatin1String("Mitte"))
                box = word.box.adjusted(-1, -1, 1, 1);
        }
        // pages counts from 0 while inkIn is given page numbers from 1, hence p + 1. The box is
        // still null when the word was not found.
        ink << (box.isNull() ? 0.0 : inkIn(pdf, p + 1, box));
    }
    return ink;
}

// Workforce rows of a report: a firm of the name with a comment, and time-recording lines.
void addWorkforce(ListDiary &diary, qint64 entry, const QString &firmName, const QString &comment, int lines,
                  const QString &personType = QStringLiteral("Maurer"))
{
    // The ids are built from the outside in: the firm first, then the workforce row that refers to
    // it, then the lines that refer to the workforce row and to the report.
    const qint64 firm = diary.firm(firmName);
    const qint64 workforce =
        diary.insert("entry_workforce", {{"entry_id", entry}, {"company_id", firm}, {"comment", comment}, {"pos", 1}});
    // Each line is a row of its own with the same person type, so a caller that checks the printed
    // words must expect personType once per line. With lines = 2 the rows get pos 1 and 2.
    for (int i = 0; i < lines; ++i)
        diary.insert("entry_time_recording", {{"workforce_id", workforce}, {"entry_id", entry}, {"person_count", 2},
                                              {"person_type", personType}, {"time_from", "07:00"},
                                              {"time_to", "16:00"}, {"breaks", 30}, {"hours", 8.0}, {"pos", i + 1}});
}
} // namespace

// Each test fills its own ListDiary, prints it to a PDF in a fresh directory and judges what is
// read back from that PDF. The company list is also drawn on a recording device, because its rules
// are compared with the ascent of the text. Tests that loop over findings also check how many
// there were, so that an empty result cannot pass.
class TestPrintedLists : public PrintTestCase
{
    Q_OBJECT
private slots:
    // Equipment and time recording draw their cells with the daily report's layout: every
    // word of generated texts comes out once, inside the page, at its size.
    void everyWordOnceInsideThePage_data()
    {
        // The column types must match the streamed values exactly, hence the u suffix on the
        // seeds. The margins add up to 30, 50 and 47 mm, so the second and third rows leave a text
        // area 20 and 17 mm narrower than the first and force other line breaks.
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("leftMm");
        QTest::addColumn<int>("rightMm");
        QTest::newRow("default margins") << 31u << 15 << 15;
        QTest::newRow("wide left margin") << 32u << 40 << 10;
        QTest::newRow("wide right margin") << 33u << 12 << 35;
    }
    void everyWordOnceInsideThePage()
    {
        QFETCH(quint32, seed);
        QFETCH(int, leftMm);
        QFETCH(int, rightMm);
        // The margins go into the shared configuration before the printouts are constructed. The
        // same two numbers go to checkPrintedWords below as the limits of the page, so both must
        // come from the same data row.
        COvxConfig::instance()->left_margin = leftMm;
        COvxConfig::instance()->right_margin = rightMm;
        // The configured size is the yardstick for the cells. The workforce comment is expected
        // two points smaller, see body - 2 below.
        const double body = COvxConfig::instance()->body_font.pointSizeF();
        ListDiary diary;
        TextMaker make(seed);
        QList<PrintedSource> equipment, workforce;
        // Keeps the id of the first report, which both printouts are constructed with; 0 means
        // that no report has been stored yet.
        qint64 first = 0;
        for (int r = 0; r < 4; ++r) {
            const qint64 entry = diary.report(QDate(2024, 3, 11 + r).toString(Qt::ISODate));
            first = first ? first : entry;
            for (int row = 0; row < 4; ++row) {
                const QString firm = make.text(1, 3, false);
                const QString name = make.text(1, 2, false);
                const QString note = make.text(1, 40);
                const QString reasons = make.text(1, 12);
                diary.insert("entry_equipment", {{"entry_id", entry}, {"equipment", name},
                                                 {"company_id", diary.firm(firm)}, {"comment", note},
                                                 {"downtime_reasons", reasons}, {"operating_time", 60 + row},
                                                 {"pos", row + 1}});
                // Each text goes into the expected list exactly as it was stored. Four reports
                // with four rows of four texts give 64 sources; a text added to the insert above
                // has to be added here as well.
                equipment << PrintedSource{firm, body} << PrintedSource{name, body} << PrintedSource{note, body}
                          << PrintedSource{reasons, body};
                const QString crew = make.text(1, 3, false);
                const QString comment = make.text(1, 30);
                const QString type = make.word(3);
                // 1 + row % 2 gives 1, 2, 1, 2 lines for the four rows. The loop below uses the
                // same expression for the expected person types, so the two must change together.
                addWorkforce(diary, entry, crew, comment, 1 + row % 2, type);
                workforce << PrintedSource{crew, body} << PrintedSource{comment, body - 2};
                for (int line = 0; line < 1 + row % 2; ++line)
                    workforce << PrintedSource{type, body};
            }
        }
        // The opener has to exist before the first print and stay alive through both;
        // annexPhotosGoInAsStored shows that it collects the path of the printed PDF.
        RecordingOpener opener;
        const QString equipmentPdf = ovxtest::freshDir("out") + "/geraete.pdf";
        {
            // The answer holds the path from which the PDF is read afterwards, so it must be in
            // place while print runs. The block ends it before the second printout gets an answer
            // of its own.
            PdfAnswer answer(equipmentPdf);
            COvxPrintoutEquipment printout(nullptr, diary.doc->connection(), int(first), {});
            // With 0 here, against 1 in oneFooterAPage, no firm list is asked for. The expected
            // words hold each firm once per row, so firm names listed again would break the count.
            int companyList = 0;
            QVERIFY(printout.print(ovx::PrintOutput::PdfFile, flags(false, false, false), ascending(), false, {}, {}, {}, companyList,
                                   "geraete.pdf", diary.diary.dir()));
        }
        // An empty string means that no fault was found; otherwise the text itself becomes the
        // failure message.
        QString faults = checkPrintedWords(equipmentPdf, equipment, leftMm, rightMm);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        const QString timesPdf = ovxtest::freshDir("times") + "/stunden.pdf";
        {
            PdfAnswer answer(timesPdf);
            COvxPrintoutTimeRecording printout(nullptr, diary.doc->connection(), int(first), {});
            QVERIFY(printout.print(true, flags(false, false, false), ascending(), false, {}, {}, {}, 0, "stunden.pdf",
                                   diary.diary.dir()));
        }
        faults = checkPrintedWords(timesPdf, workforce, leftMm, rightMm);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // A day's heading never stands alone at the bottom of a page: its first row comes with it.
    void dayHeadingKeepsItsFirstRow()
    {
        ListDiary diary;
        TextMaker make(41);
        qint64 first = 0;
        // The days run from 01.01.2024 to 09.02.2024 without a gap, so a date can be turned back
        // into its index d.
        const int days = 40;
        for (int d = 0; d < days; ++d) {
            const qint64 entry = diary.report(QDate(2024, 1, 1).addDays(d).toString(Qt::ISODate));
            first = first ? first : entry;
            // The index is padded to three digits, so day 7 has the crew "Trupp007", a single word
            // that no other day shares. The comment limit runs from 4 to 40 in steps of 6 and the
            // lines from 1 to 3. As 7 and 3 have no common factor, the pair repeats only after 21
            // days, and the page breaks meet blocks of many heights.
            addWorkforce(diary, entry, QStringLiteral("Trupp%1").arg(d, 3, 10, QLatin1Char('0')),
                         make.text(2, 4 + d % 7 * 6), 1 + d % 3);
        }
        RecordingOpener opener;
        const QString path = ovxtest::freshDir("out") + "/stunden.pdf";
        PdfAnswer answer(path);
        COvxPrintoutTimeRecording printout(nullptr, diary.doc->connection(), int(first), {});
        QVERIFY(printout.print(true, flags(false, false, false), ascending(), false, {}, {}, {}, 0, "stunden.pdf",
                               diary.diary.dir()));
        const QList<ovxtest::PdfPage> pages = ovxtest::pdfWords(path);
        // Three pages mean at least two page breaks; on a single page a heading could not be
        // parted from its row.
        QVERIFY(pages.size() >= 3);
        int headings = 0;
        for (int p = 0; p < pages.size(); ++p) {
            for (const ovxtest::PdfWord &word : pages.at(p).words) {
                // "Baustellenbesetzung am Montag, 01.01.2024:": the day's date ends the heading.
                const QDate date = QDate::fromString(word.text, QStringLiteral("dd.MM.yyyy:"));
                // The colon belongs to the format, so a date without it is not taken for a
                // heading, and neither is any other word.
                if (!date.isValid())
                    continue;
                ++headings;
                // The date leads back to the crew name: 10.01.2024 is 9 days after the start and
                // gives "Trupp009".
                const QString crew = QStringLiteral("Trupp%1").arg(QDate(2024, 1, 1).daysTo(date), 3, 10, QLatin1Char('0'));
                bool below = false;
                // The search stays on the heading's own page and asks for a row that starts below
                // the heading. A crew name on the next page does not count, which is the very case
                // to be caught.
                for (const ovxtest::PdfWord &row : pages.at(p).words)
                    below = below || (row.text == crew && row.box.top() > word.box.bottom());
                QVERIFY2(below, qPrintable(QStringLiteral("%1 on page %2 without its row").arg(word.text).arg(p + 1)));
            }
        }
        // Without this count the loop would also pass if no heading had been recognised, for
        // example after a change of the date format.
        QCOMPARE(headings, days);
    }

    // Every page of the equipment and the time-recording lists carries its footer once, also
    // the last table page before the firm list.
    void oneFooterAPage()
    {
        // 30 reports with three machines and three time-recording lines each give 90 rows per
        // list, enough for the three pages asked for below.
        ListDiary diary;
        qint64 first = 0;
        for (int d = 0; d < 30; ++d) {
            const qint64 entry = diary.report(QDate(2024, 1, 1).addDays(d).toString(Qt::ISODate));
            first = first ? first : entry;
            for (int row = 0; row < 3; ++row) {
                diary.insert("entry_equipment", {{"entry_id", entry}, {"equipment", QStringLiteral("Kran %1").arg(row)},
                                                 {"company_id", diary.firm(QStringLiteral("Kran AG %1").arg(row))},
                                                 {"entry_time", "07:00"}, {"exit_time", "16:30"},
                                                 {"operating_time", 540}, {"downtime", 30}, {"pos", row + 1}});
            }
            addWorkforce(diary, entry, QStringLiteral("Hochbau GmbH"), QStringLiteral("Schalung"), 3);
        }
        RecordingOpener opener;
        const QString equipment = ovxtest::freshDir("out") + "/geraete.pdf";
        {
            PdfAnswer answer(equipment);
            COvxPrintoutEquipment printout(nullptr, diary.doc->connection(), int(first), {});
            // 1 asks for the firm list after the table, so the change from the last table page to
            // the list is part of the print. The time-recording print below gets the same value as
            // a literal.
            int companyList = 1;
            QVERIFY(printout.print(ovx::PrintOutput::PdfFile, flags(false, false, false), ascending(), false, {}, {}, {}, companyList,
                                   "geraete.pdf", diary.diary.dir()));
        }
        const QString times = ovxtest::freshDir("times") + "/stunden.pdf";
        {
            PdfAnswer answer(times);
            COvxPrintoutTimeRecording printout(nullptr, diary.doc->connection(), int(first), {});
            QVERIFY(printout.print(true, flags(false, false, false), ascending(), false, {}, {}, {}, 1, "stunden.pdf",
                                   diary.diary.dir()));
        }
        // A footer drawn twice at its place prints darker; pdftotext would show it once.
        for (const QString &path : {equipment, times}) {
            // The first page is the reference for the others, with a tolerance of 2 percent. A
            // page without a footer has ink 0 and fails the first condition, also when it is the
            // first page itself.
            const QList<double> ink = footerInk(path);
            QVERIFY(ink.size() >= 3);
            for (int p = 0; p < ink.size(); ++p)
                QVERIFY2(ink.at(p) > 0 && qAbs(ink.at(p) - ink.first()) < 0.02 * ink.first(),
                         qPrintable(QStringLiteral("%1, page %2: %3 against %4")
                                        .arg(path)
                                        .arg(p + 1)
                                        .arg(ink.at(p))
                                        .arg(ink.first())));
        }
    }

    // The company list's four labels stand on four lines of their own, also on a page whose
    // records have no street and no town, and the rule under each band clears the first line.
    void companyListLinesApart()
    {
        // The three records leave out street and town but fill all four numbers and addresses that
        // have a label, so each label is due three times.
        ListDiary diary;
        for (int i = 0; i < 3; ++i)
            diary.insert("company", {{"category", 1}, {"type", "Bauleitung"}, {"lastname", QString("Maier %1").arg(i)},
                                     {"telephone", "0711 1234"}, {"telefax", "0711 1235"}, {"mobile", "0170 1"},
                                     {"email", "m@example.org"}, {"pos", i}});
        RecordingOpener opener;
        const QString path = ovxtest::freshDir("out") + "/firmen.pdf";
        {
            PdfAnswer answer(path);
            COvxPrintFirmList list(nullptr, diary.doc->connection());
            list.print(false, true, "firmen.pdf", diary.diary.dir());
        }
        const QStringList labels{"Telefon:", "Telefax:", "Handy:", "E-mail:"};
        QList<ovxtest::PdfWord> found;
        // value(0) gives an empty page if the PDF has none, so the count below fails instead of an
        // index out of range.
        for (const ovxtest::PdfWord &word : ovxtest::pdfWords(path).value(0).words) {
            if (labels.contains(word.text))
                found << word;
        }
        // Three records with four labels each. The count also protects the loop below from passing
        // on too few words.
        QCOMPARE(found.size(), 12);
        // The order in which the words come out of the PDF is not relied on; sorting by the top
        // edge gives the order a reader sees.
        std::sort(found.begin(), found.end(),
                  [](const ovxtest::PdfWord &a, const ovxtest::PdfWord &b) { return a.box.top() < b.box.top(); });
        for (int i = 0; i < found.size(); ++i) {
            // After sorting, the labels must repeat in groups of four: index 5 is 5 % 4 = 1, the
            // "Telefax:" of the second record.
            QCOMPARE(found.at(i).text, labels.at(i % 4));
            // The first label has no predecessor. The others are compared with the label above
            // them, also from one record to the next; 0.5 allows for rounding in the boxes.
            if (i > 0)
                QVERIFY2(found.at(i).box.top() >= found.at(i - 1).box.bottom() - 0.5,
                         qPrintable(found.at(i).text + QStringLiteral(" overlaps the line above")));
        }

        // The rules under the bands, on a recording device: each above the ascent of the line
        // that follows it.
        COvxPrintFirmList list(nullptr, diary.doc->connection());
        RecordingDevice device;
        // The device reads the page number through this pointer, so the list must outlive the
        // device's use. The list is therefore declared first.
        device.page = &list.page_number;
        QPainter painter(&device);
        // render is called directly here, so the test sets the page geometry itself. page_bottom
        // is the last row that still belongs to the body: 200 + 1400 - 1 = 1599.
        list.left_margin = 67;
        list.content_width = 1106;
        list.content_top = 200;
        list.body_height = 1400;
        list.page_bottom = list.content_top + list.body_height - 1;
        list.render(painter, false);
        // The metrics are taken for the recording device, since the same font has another height
        // in pixels on a device of another resolution.
        const int ascent = QFontMetrics(list.normalFont, &device).ascent();
        int rules = 0;
        for (const QLineF &line : device.lines) {
            // Keeps the horizontal lines that are at least half as wide as the content, here 553
            // units; other strokes are not rules under a band.
            if (line.y1() != line.y2() || line.length() < list.content_width / 2)
                continue;
            ++rules;
            // The first detail line is the one with the phone label; its text item stands on
            // its baseline.
            double baseline = -1;
            // Finds the nearest phone label below the rule, that is the smallest baseline greater
            // than the rule's y. -1 stands for none found and fails the check that follows.
            for (const RecordingDevice::Text &text : device.texts) {
                if (text.text.startsWith(QLatin1String("Telefon:")) && text.rect.top() > line.y1()
                    && (baseline < 0 || text.rect.top() < baseline))
                    baseline = text.rect.top();
            }
            QVERIFY(baseline > 0);
            // The ascent is taken off the baseline to get the top of the line. With a rule at 300
            // and an ascent of 20, the baseline has to be greater than 321.
            QVERIFY2(line.y1() + 1 < baseline - ascent,
                     qPrintable(QStringLiteral("rule at %1, line from %2").arg(line.y1()).arg(baseline - ascent)));
        }
        // One rule per record; the count also fails if the filter above skipped them all.
        QCOMPARE(rules, 3);
    }

    // The annex holds each stored JPEG as stored, recoded without loss; one of camera size is
    // reduced to about 300 dpi of its place.
    void annexPhotosGoInAsStored()
    {
        ListDiary diary;
        RecordingOpener opener;
        const qint64 firm = diary.firm("Hochbau GmbH", "Rohbau");
        const qint64 entry = diary.report("2024-03-15");
        const qint64 id = diary.defect(entry, "Riss", {{"company_id", firm}, {"image_cnt", 3}});
        // One landscape, one portrait and one camera-sized photo; their number has to agree with
        // image_cnt above.
        for (const QSize &size : {QSize(400, 300), QSize(300, 400), QSize(4000, 3000)})
            diary.photo(entry, id, size.width(), size.height(), {});
        const QString path = ovxtest::freshDir("out") + "/liste.pdf";
        PdfAnswer answer(path);
        {
            COvxMangelPrintout printout(nullptr, diary.doc->connection(), int(entry));
            // The rows are read first, then the album is filled, then the table is printed with
            // its annex. The four shares add up to 1, the full width of the table.
            QVERIFY(printout.read_data(flags(false, false, false), false, {}, {}, {}, true));
            printout.fillImageAlbum(flags(false, false, false), false, {}, {}, {}, true, true);
            printout.printFourColumnTable(true, "liste.pdf", .28, .28, .2, .24, diary.diary.dir());
        }
        // The comparison with a list of one path also fails if the PDF was opened twice or not at
        // all.
        QCOMPARE(opener.opened, QStringList(path));
        const QString wrong = ovxtest::photosNotAsStored(path, diary.doc->connection(), 2);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The defect list's annex: a photo title with a word wider than its caption box stays
    // inside the page and whole.
    void annexCaptionsStayInside()
    {
        ListDiary diary;
        RecordingOpener opener;
        const qint64 firm = diary.firm("Hochbau GmbH", "Rohbau");
        const qint64 entry = diary.report("2024-03-15");
        // The name has no place to wrap at, so a caption can hold it only by breaking inside the
        // word.
        const QString name = longFileName(90);
        const qint64 id = diary.defect(entry, "Riss", {{"company_id", firm}, {"image_cnt", 4}});
        // One landscape and three portrait photos share the same caption, so the long word is
        // tested in places of both shapes.
        for (const QSize &size : {QSize(400, 300), QSize(300, 400), QSize(300, 400), QSize(300, 400)})
            diary.photo(entry, id, size.width(), size.height(), {{"caption", name}});
        const QString path = ovxtest::freshDir("out") + "/liste.pdf";
        PdfAnswer answer(path);
        {
            COvxMangelPrintout printout(nullptr, diary.doc->connection(), int(entry));
            QVERIFY(printout.read_data(flags(false, false, false), false, {}, {}, {}, true));
            printout.fillImageAlbum(flags(false, false, false), false, {}, {}, {}, true, true);
            printout.printFourColumnTable(true, "liste.pdf", .28, .28, .2, .24, diary.diary.dir());
        }
        // At least one page of table and one of annex; without the annex there would be no
        // captions to check.
        QVERIFY(pdfPages(path) >= 2);
        const QStringList outside = wordsOutside(path, 15, 15);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
        // The name is due once per photo. A piece cut off or lost where the word is broken would
        // leave fewer than four whole names.
        QCOMPARE(runTogether(path, 2).count(name), 4);
    }
};

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included below
// it; otherwise its meta-object code would be missing at link time.
OVX_TEST_CLASS(TestPrintedLists)
#include "tst_printedlists.moc"
