// What a reader finds in the PDF of a daily report: every word of its stored texts, once per
// occurrence, inside the page and at the size it is printed in; over a table of generated texts
// and page widths, and for the layouts that used to lose or misplace text.
#include "covxconfig.h"
#include "covxprintoutreport.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "reportfixture.h"
#include "recordedboxes.h"

#include <QScopeGuard>


using namespace printtest;

namespace {
// Makes rich text as the progress field stores it, one paragraph for each line of the text. The
// style's 11 pt differs from the 9 pt of the default body font, so text printed at its stored size
// instead of the configured one shows up when the word boxes are measured. The text is escaped so
// that a character such as "<" stays text and does not become markup.
QString html(const QString &text)
{
    QString result = QStringLiteral("<html><body style=\" font-family:'Sans'; font-size:11pt;\">");
    for (const QString &paragraph : text.split(QLatin1Char('\n')))
        result += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
    return result + QStringLiteral("</body></html>");
}

// A report with generated texts in every kind of section; the sources with their sizes.
QList<PrintedSource> fillGenerated(PrintDiary &diary, qint64 id, TextMaker &make, double body)
{
    // Attendee comments and construction measures are expected two points below the body, 7 pt for
    // a body of 9 pt. The firm names in the same rows are expected at the body size.
    const double small = body - 2;
    QList<PrintedSource> sources;
    // Firms named in the sections below; counted once per row that names them.
    QList<qint64> companies;
    QStringList names;
    // Names and ids are appended together, so one index means the same firm in both lists. All
    // calls of make.text() draw from one seeded generator: adding, removing or reordering a call
    // changes the texts after it for a given seed.
    for (int i = 0; i < 4; ++i) {
        names << make.text(1, 3, false);
        companies << diary.insert("company", {{"category", 2}, {"company", names.last()}, {"pos", i + 1}});
    }
    // Rows beyond the fourth firm start again at the first: row 4 gives 4 % 4 = 0. An inserted row
    // and its source must use the same argument for company() and companyName(), or the source
    // expects a name that the row does not hold.
    auto company = [&](int row) { return companies.at(row % companies.size()); };
    auto companyName = [&](int row) { return names.at(row % names.size()); };
    const QString weather = make.text(2, 6, false);
    // The report row exists already, so its own fields are set by an update; the sections below
    // are rows of other tables that point to it with entry_id.
    diary.diary.exec("UPDATE entry SET env_weather1=? WHERE id=?", {weather, id});
    sources << PrintedSource{weather, body};
    const QString progress = make.text(40, 160);
    diary.diary.exec("UPDATE entry SET progress=? WHERE id=?", {html(progress), id});
    sources << PrintedSource{progress, body};
    for (int row = 0; row < 4; ++row) {
        const QString comment = make.text(1, 25);
        diary.insert("entry_attendee", {{"entry_id", id}, {"company_id", company(row)}, {"comment", comment},
                                        {"pos", row + 1}});
        sources << PrintedSource{comment, small} << PrintedSource{companyName(row), body};
    }
    // Adding the type shifts the firms between the two sections: type 3 begins with the fourth
    // firm (3 % 4 = 3), type 4 with the first (4 % 4 = 0). Five rows on four firms name one firm
    // twice, and the name then goes into the sources twice as well, because words are compared
    // with their number of occurrences.
    for (int type : {3, 4}) {
        for (int row = 0; row < 5; ++row) {
            const QString description = make.text(1, 60);
            diary.insert("entry_progress", {{"entry_id", id}, {"type", type}, {"description", description},
                                            {"company_id", company(row + type)}, {"date", "2024-04-02"},
                                            {"pos", row + 1}});
            sources << PrintedSource{description, body} << PrintedSource{companyName(row + type), body};
        }
    }
    // The same scheme for the tasks: type 1 begins with the second firm and type 2 with the third.
    for (int type : {1, 2}) {
        for (int row = 0; row < 3; ++row) {
            const QString description = make.text(3, 40);
            diary.insert("entry_task", {{"entry_id", id}, {"type", type}, {"description", description},
                                        {"company_id", company(row + type)}, {"pos", row + 1}});
            sources << PrintedSource{description, body} << PrintedSource{companyName(row + type), body};
        }
    }
    // Each pass adds one row to six sections. Dates, times and the operating time are left out of
    // the sources, which hold only words from the text maker; its syllables occur in no fixed
    // text, so captions cannot be mistaken for them.
    for (int row = 0; row < 3; ++row) {
        const QString description = make.text(3, 40);
        diary.insert("entry_concern", {{"entry_id", id}, {"description", description}, {"company_id", company(row)},
                                       {"pos", row + 1}});
        sources << PrintedSource{description, body} << PrintedSource{companyName(row), body};
        const QString note = make.text(2, 30);
        diary.insert("entry_telephone_notice", {{"entry_id", id}, {"description", note}, {"time", "10:15"},
                                                {"company_id", company(row + 1)}, {"pos", row + 1}});
        sources << PrintedSource{note, body} << PrintedSource{companyName(row + 1), body};
        const QString material = make.text(2, 30);
        diary.insert("entry_constructionmaterial", {{"entry_id", id}, {"material", material}, {"pos", row + 1}});
        sources << PrintedSource{material, body};
        const QString document = make.text(1, 8, false);
        const QString remark = make.text(1, 20);
        diary.insert("entry_scheduleddelivery", {{"entry_id", id}, {"document", document}, {"comment", remark},
                                                 {"deliverydate", "2024-03-14"}, {"pos", row + 1}});
        sources << PrintedSource{document, body} << PrintedSource{remark, body};
        // The one text of this loop expected in the small size; the firm beside it stays at the
        // body size.
        const QString measure = make.text(2, 20);
        diary.insert("entry_constructionmeasure", {{"entry_id", id}, {"description", measure},
                                                   {"company_id", company(row + 2)}, {"pos", row + 1}});
        sources << PrintedSource{measure, small} << PrintedSource{companyName(row + 2), body};
        const QString equipment = make.text(1, 2, false);
        const QString equipmentNote = make.text(1, 12);
        diary.insert("entry_equipment", {{"entry_id", id}, {"equipment", equipment}, {"comment", equipmentNote},
                                         {"operating_time", 60}, {"pos", row + 1}});
        sources << PrintedSource{equipment, body} << PrintedSource{equipmentNote, body};
    }
    return sources;
}
} // namespace

// The slots fill a PrintDiary, give its connection and the report ids to COvxPrintoutReport, print
// to a PDF in a fresh directory and judge that file by its words, boxes, pictures or ink. Nothing
// is taken from the printout object itself, so a fault counts only if it shows in the PDF.
// Positions are in points from the top of the sheet; limits such as 80 and 780 keep the report
// head and the footer out of a comparison. Slots that set no margins rely on the defaults of 15 mm
// left and right.
class TestPrintedText : public PrintTestCase
{
    Q_OBJECT
private slots:
    void everyWordOnceInsideThePage_data()
    {
        // Each row has its own seed, so it tests other texts as well as another width. The margins
        // decide how much room the columns get: 10 and 10 take 20 mm from the sheet, 30 and 30
        // take 60 mm, the latter together with a large font.
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("leftMm");
        QTest::addColumn<int>("rightMm");
        QTest::addColumn<int>("points");
        QTest::newRow("narrow margins") << 11u << 10 << 10 << 9;
        QTest::newRow("default margins") << 12u << 15 << 15 << 9;
        QTest::newRow("wide left margin") << 13u << 35 << 12 << 9;
        QTest::newRow("wide right margin") << 14u << 12 << 40 << 9;
        QTest::newRow("small font") << 15u << 20 << 20 << 8;
        QTest::newRow("large font") << 16u << 15 << 25 << 11;
        QTest::newRow("large font, wide margins") << 17u << 30 << 30 << 11;
        QTest::newRow("odd widths") << 18u << 17 << 23 << 10;
    }

    void everyWordOnceInsideThePage()
    {
        QFETCH(quint32, seed);
        QFETCH(int, leftMm);
        QFETCH(int, rightMm);
        QFETCH(int, points);
        COvxConfig *config = COvxConfig::instance();
        // The printout is given no margins or fonts, so they have to be in the shared
        // configuration before it is made. The body font goes through set_body_font() because that
        // also carries the small footer's family along.
        config->left_margin = leftMm;
        config->right_margin = rightMm;
        QFont body = config->body_font;
        body.setPointSize(points);
        config->set_body_font(body);
        PrintDiary diary;
        // One maker serves all three reports, so their texts differ. The sources of the three are
        // collected in one list because they are printed into one PDF and the words are counted
        // over the whole file.
        TextMaker make(seed);
        QList<PrintedSource> sources;
        QList<int> ids;
        for (int r = 0; r < 3; ++r) {
            const qint64 id = addReport(diary, QStringLiteral("00%1").arg(r + 1));
            ids << int(id);
            sources << fillGenerated(diary, id, make, points);
        }
        const QString path = ovxtest::freshDir() + QStringLiteral("/generated.pdf");
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), ids);
        printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        const QString faults = checkPrintedWords(path, sources, leftMm, rightMm);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // A file name wider than its column in a two-column section: the column takes the room the
    // other column can spare, and a name wider than both wraps between its letters; it stays
    // inside the page either way.
    // The head's inspection times: a span as stored, one time alone, and no time for a span
    // that ends where it begins (a new report's from and to both hold its creation time).
    void inspectionTimesInTheHead_data()
    {
        // The third column holds what must follow the date. An empty value means that no time may
        // stand there, not that the line has to be empty.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("printed"); // after the date; empty: nothing
        QTest::newRow("span") << "07:30" << "16:00" << "07:30-16:00";
        QTest::newRow("end only") << "" << "16:00" << "16:00";
        QTest::newRow("start and end alike") << "22:38" << "22:38" << "";
    }
    void inspectionTimesInTheHead()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, printed);
        PrintDiary diary;
        const qint64 id = addReport(diary, "001", {{"inspection_time_from", from}, {"inspection_time_to", to}});
        const QString path = ovxtest::freshDir() + QStringLiteral("/zeiten.pdf");
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
        printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        const QString text = pdfText(path);
        // This is the inspection date 2024-03-15 that addReport() sets by default, in its German
        // form. It is 10 characters long, so the text from date + 10 to the end of the line is
        // what is printed after it: "07:30-16:00" for the stored span.
        const int date = text.indexOf(QStringLiteral("15.03.2024"));
        QVERIFY2(date >= 0, qPrintable(text));
        const QString line = text.mid(date + 10).section(QLatin1Char('\n'), 0, 0).trimmed();
        // The line is not compared as a whole, since it may hold more of the head. With nothing
        // expected, the absence of a colon shows that no clock time follows; otherwise the line
        // has to begin with the expected time.
        QVERIFY2(printed.isEmpty() ? !line.contains(QLatin1Char(':')) : line.startsWith(printed), qPrintable(line));
        // Only the row with equal times stores 22:38; for that row the time must not turn up
        // elsewhere on the page either.
        QVERIFY(!text.contains(QStringLiteral("22:38")));
    }

    // The weather's measurement time: printed when set; nothing when the report never had one
    // or still holds its creation time there, as in its inspection times.
    void measurementTimeAfterTheWeather_data()
    {
        QTest::addColumn<QString>("measured");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("printed"); // after the weather; empty: nothing
        QTest::newRow("set") << "10:15" << "07:30" << "16:00" << " um 10:15 Uhr";
        // A measurement time equal to the start alone is still printed. The next row has the same
        // value in all three fields, which marks it as the creation time, and expects nothing.
        QTest::newRow("set at the start of the inspection") << "07:30" << "07:30" << "16:00" << " um 07:30 Uhr";
        QTest::newRow("creation time of a new report") << "04:39:12.345" << "04:39:12.345" << "04:39:12.345" << "";
        QTest::newRow("none") << "" << "07:30" << "16:00" << "";
    }
    void measurementTimeAfterTheWeather()
    {
        QFETCH(QString, measured);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, printed);
        PrintDiary diary;
        const qint64 id = addReport(diary, "001", {{"env_time", measured}, {"env_weather1", "sonnig"},
                                                   {"env_temperature", "12"}, {"inspection_time_from", from},
                                                   {"inspection_time_to", to}});
        const QString path = ovxtest::freshDir() + QStringLiteral("/wetter.pdf");
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
        printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        const QString text = pdfText(path);
        // Weather and temperature are always set by this slot, so this text marks the place
        // whether or not a time follows.
        const int weather = text.indexOf(QStringLiteral("sonnig, Temperatur: 12°C"));
        QVERIFY2(weather >= 0, qPrintable(text));
        const QString line = text.mid(weather).section(QLatin1Char('\n'), 0, 0).trimmed();
        // Compared as a whole line, so any addition after the temperature fails, also a wrong or
        // half-empty time phrase. The expected time begins with a blank that lies inside the line
        // and is therefore not lost by trimming.
        QCOMPARE(line, QStringLiteral("sonnig, Temperatur: 12°C") + printed);
        QVERIFY(!text.contains(QStringLiteral("04:39")));
    }

    // A new report made by the program, its weather typed and the start of the inspection
    // changed, its measurement time never touched: the printout names no time after the weather
    // (it read "Tiempo: soleado a las 15:02"), in German as in Spanish.
    void newReportPrintsNoUnsetMeasurementTime_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QString();
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << QStringLiteral("kav_es");
    }
    void newReportPrintsNoUnsetMeasurementTime()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // A failing QVERIFY returns from the slot at once; the guard removes the translators on
        // that way out too, so the Spanish catalogue does not reach the next test.
        const auto german = qScopeGuard([] { ovxtest::removeTranslators(); });
        PrintDiary diary;
        // The report is made through the document's models, as the program does it, and not with
        // addReport(), whose fixed times would hide the case. The master models have to be set up
        // before the report model is asked for and a row appended.
        diary.doc->models().setupMasterModels();
        KAVAllEntryTableModel *reports = diary.doc->models().modelEntryAll();
        const int row = diary.doc->models().appendEntry();
        QVERIFY(row >= 0);
        QVERIFY(reports->setValueAt(row, QStringLiteral("env_weather1"), QStringLiteral("soleado")));
        // With the start moved to 6:00 the report's from and to no longer match, so the time after
        // the weather has to stay away without the help of that match.
        QVERIFY(reports->setValueAt(row, QStringLiteral("inspection_time_from"), QTime(6, 0)));
        // The printout gets only the connection and an id, so the edits have to be in the database
        // before it runs.
        QVERIFY(reports->submitAllFetched());
        const int id = reports->valueAt(row, QStringLiteral("id"), Qt::EditRole).toInt();
        const QString path = ovxtest::freshDir() + QStringLiteral("/nuevo.pdf");
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), {id});
        printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        const QString text = pdfText(path);
        const int weather = text.indexOf(QStringLiteral("soleado"));
        QVERIFY2(weather >= 0, qPrintable(text));
        // The weather must be the whole rest of its line, in both languages; a phrase for the time
        // would follow on the same line.
        QCOMPARE(text.mid(weather).section(QLatin1Char('\n'), 0, 0).trimmed(), QStringLiteral("soleado"));
    }

    void longWordsStayInsideTwoColumns_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<bool>("whole");
        // A name of 58 letters has to stay in one piece, because its column can take room from the
        // other; one of 260 letters fits no column and may be broken.
        QTest::newRow("wider than half the table") << 58 << true;
        QTest::newRow("wider than the table") << 260 << false;
    }
    void longWordsStayInsideTwoColumns()
    {
        QFETCH(int, letters);
        QFETCH(bool, whole);
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        const qint64 firm = diary.insert("company", {{"category", 2}, {"company", "Hochbau GmbH"}, {"pos", 1}});
        const QString name = longFileName(letters);
        // The name stands in two sections, once at the end of a text and once at the start, which
        // is why it is counted twice below.
        diary.insert("entry_progress", {{"entry_id", id}, {"type", 3}, {"description", "Abgenommen nach " + name},
                                        {"company_id", firm}, {"pos", 1}});
        diary.insert("entry_concern", {{"entry_id", id}, {"description", name + " fehlt"}, {"company_id", firm},
                                       {"pos", 1}});
        const QString path = ovxtest::freshDir() + QStringLiteral("/abnahme.pdf");
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
        printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        const QStringList outside = wordsOutside(path, 15, 15);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
        // This reading finds a name even where it is broken over lines, so it proves for both rows
        // that no letter was lost. In the plain text only an unbroken name is found, which is
        // asked of the shorter one alone.
        QCOMPARE(runTogether(path).count(name), 2);
        if (whole)
            QCOMPARE(pdfText(path).count(name), 2);
    }

    // Photo titles with a word wider than the caption's box are broken inside the box.
    void longWordsStayInsidePhotoCaptions_data()
    {
        // The rows choose different arrangements of one to four photos on a page, and with them
        // different widths of the caption boxes.
        QTest::addColumn<QStringList>("orientations");
        QTest::newRow("landscape") << QStringList{"L"};
        QTest::newRow("portrait") << QStringList{"P"};
        QTest::newRow("landscape and two portraits") << QStringList{"L", "P", "P"};
        QTest::newRow("four portraits") << QStringList{"P", "P", "P", "P"};
    }
    void longWordsStayInsidePhotoCaptions()
    {
        QFETCH(QStringList, orientations);
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        // One word of 90 letters without a blank, used as the caption of all photos, so breaking
        // between words cannot help.
        const QString name = longFileName(90);
        for (int i = 0; i < orientations.size(); ++i) {
            const bool portrait = orientations.at(i) == QLatin1String("P");
            const qint64 image = diary.insertImage(portrait ? 300 : 400, portrait ? 400 : 300);
            diary.insert("entry_photo", {{"entry_id", id}, {"pos", i + 1}, {"type", 1}, {"photo_image_id", image},
                                         {"caption", name}, {"date", "2024-03-15"}});
        }
        const QString path = ovxtest::freshDir() + QStringLiteral("/fotos.pdf");
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
        printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        // One page for the report and one for the photos: up to four photos have to share a page
        // even with captions of several lines.
        QCOMPARE(pdfPages(path), 2);
        const QStringList outside = wordsOutside(path, 15, 15);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
        // Counted on the photo page alone; each photo must show its caption once and in full.
        QCOMPARE(runTogether(path, 2).count(name), orientations.size());
    }

    // Photo pages after the first of a section have no title: their photos start a line below
    // the report head, as text does, and do not touch it.
    void photosKeepTheirDistanceFromTheReportHead_data()
    {
        // The rows hold enough photos to need at least two photo pages, since only those after the
        // first are examined.
        QTest::addColumn<QString>("orientations");
        QTest::newRow("portraits") << "PPPPPPP";
        QTest::newRow("landscapes") << "LLLLL";
        QTest::newRow("portrait and landscape") << "PPPPPLPL";
    }
    void photosKeepTheirDistanceFromTheReportHead()
    {
        QFETCH(QString, orientations);
        PrintDiary diary;
        const qint64 id = addReport(diary, "012-AB (Nachtrag)");
        int pos = 0;
        for (const QChar kind : orientations) {
            const bool portrait = kind == QLatin1Char('P');
            // Black instead of the default colour, so that the upper edge of a photo is found as
            // ink without doubt.
            const qint64 image = diary.insertImage(portrait ? 300 : 400, portrait ? 400 : 300, Qt::black);
            diary.insert("entry_photo", {{"entry_id", id}, {"pos", ++pos}, {"type", 2}, {"photo_image_id", image},
                                         {"date", "2024-03-15"}});
        }
        const QString path = ovxtest::freshDir() + QStringLiteral("/fotos.pdf");
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
        printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        const QList<ovxtest::PdfPage> pages = ovxtest::pdfWords(path);
        QVERIFY(pages.size() >= 3);
        // The body's line height: the report head's page text is in the body size.
        for (int p = 2; p < pages.size(); ++p) {
            QRectF head, page;
            // For the head the last word beginning with "Baubericht" counts, for the page text the
            // first "Seite".
            for (const ovxtest::PdfWord &word : pages.at(p).words) {
                if (word.text.startsWith(QLatin1String("Baubericht")))
                    head = word.box;
                if (word.text == QLatin1String("Seite") && page.isNull())
                    page = word.box;
            }
            QVERIFY(!head.isNull() && !page.isNull());
            // Searches down from just below the head, two points in from its left edge: a head
            // ending at 60.4 starts the search at 61 + 1 = 62. The drawing counts pages from 1,
            // the list from 0, hence p + 1.
            const int photoTop = firstInkBelow(path, p + 1, qCeil(head.bottom()) + 1, qRound(head.left()) + 2);
            QVERIFY(photoTop > 0);
            // The height of the word "Seite" serves as one line of the body, so the distance
            // follows the font and is no fixed number.
            QVERIFY2(photoTop - head.bottom() >= page.height(),
                     qPrintable(QStringLiteral("page %1: %2 below the head").arg(p + 1).arg(photoTop - head.bottom())));
        }
    }

    // A rich-text field whose first paragraph is longer than a page starts beside its caption
    // where the report stands and goes on page after page: no empty page, no page with the
    // caption alone, every word once.
    void longParagraphsWasteNoPage_data()
    {
        QTest::addColumn<int>("attendees");
        QTest::addColumn<int>("words");
        // The attendees push the start of the field down the first page. The last row has more
        // words, so that the field still runs over several pages when it starts near the bottom.
        QTest::newRow("near the top") << 0 << 1500;
        QTest::newRow("in the middle") << 12 << 1500;
        QTest::newRow("near the bottom") << 28 << 2500;
    }
    void longParagraphsWasteNoPage()
    {
        QFETCH(int, attendees);
        QFETCH(int, words);
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        for (int i = 0; i < attendees; ++i)
            diary.insert("entry_attendee", {{"entry_id", id}, {"comment", QStringLiteral("Teilnehmer %1").arg(i)},
                                            {"pos", i + 1}});
        TextMaker make(51);
        // Equal limits give an exact number of words, and without paragraph breaks they form a
        // single paragraph. The line break added further down makes the second text a paragraph of
        // its own.
        const QString paragraph = make.text(words, words, false);
        const QString second = make.text(30, 30, false);
        diary.diary.exec("UPDATE entry SET progress=? WHERE id=?", {html(paragraph + QLatin1Char('\n') + second), id});
        const QString path = ovxtest::freshDir() + QStringLiteral("/absatz.pdf");
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
        printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        // Every page holds text of the field, down to the last lines of its body.
        const QList<ovxtest::PdfPage> pages = ovxtest::pdfWords(path);
        double captionBottom = 0;
        for (int p = 0; p < pages.size(); ++p) {
            double lowest = 0;
            int lines = 0;
            double lastTop = -1;
            for (const ovxtest::PdfWord &word : pages.at(p).words) {
                if (word.text == QLatin1String("Leistungsstand:")) {
                    // The caption may stand on the first page only; moved to the next page
                    // together with the paragraph, it fails here.
                    QCOMPARE(p, 0);
                    captionBottom = word.box.bottom();
                }
                // Leaves out words that are not from the long paragraph and those in the footer
                // zone. Punctuation is stripped first, since it may be attached to a word in the
                // PDF.
                if (!paragraph.contains(comparable(word.text)) || word.box.top() > 780)
                    continue;
                lowest = qMax(lowest, word.box.bottom());
                // Words whose tops differ by no more than one point belong to one line: tops of
                // 100.0, 100.3 and 111.2 count as two lines.
                if (qAbs(word.box.top() - lastTop) > 1) {
                    ++lines;
                    lastTop = word.box.top();
                }
            }
            // Catches an empty page and one that holds little more than the caption.
            QVERIFY2(lines >= 2, qPrintable(QStringLiteral("page %1 holds %2 lines of the field").arg(p + 1).arg(lines)));
            // The text has to reach the foot of each page but the last, where it may end anywhere.
            if (p < pages.size() - 1)
                QVERIFY2(lowest > 740, qPrintable(QStringLiteral("page %1 ends at %2").arg(p + 1).arg(lowest)));
        }
        // The check of the caption's page runs only when the caption is found, so its presence is
        // checked apart from it.
        QVERIFY(captionBottom > 0);
        // Joined by a blank, both paragraphs form one source: the comparison counts words and does
        // not look at paragraphs.
        const QString faults = checkPrintedWords(path, {PrintedSource{paragraph + QLatin1Char(' ') + second, 9}}, 15, 15);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // Photos go into the PDF with at most 300 dots per inch of their printed size; smaller ones
    // as they are stored.
    void photosAtMost300Dpi_data()
    {
        QTest::addColumn<QString>("orientations");
        QTest::newRow("one landscape") << "L";
        QTest::newRow("landscape and portrait") << "LP";
        QTest::newRow("four portraits") << "PPPP";
        QTest::newRow("landscape and two portraits") << "LPP";
    }
    void photosAtMost300Dpi()
    {
        QFETCH(QString, orientations);
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        int pos = 0;
        for (const QChar kind : orientations) {
            const bool portrait = kind == QLatin1Char('P');
            // At 300 dpi 3200 by 2400 pixels would take about 27 by 20 cm, more than an A4 sheet
            // has between margins of 15 mm in either orientation. These photos therefore always
            // have to be reduced.
            const qint64 image = diary.insertImage(portrait ? 2400 : 3200, portrait ? 3200 : 2400);
            diary.insert("entry_photo", {{"entry_id", id}, {"pos", ++pos}, {"type", 1}, {"photo_image_id", image},
                                         {"date", "2024-03-15"}});
        }
        // The counterexample, in a section of its own: 200 by 150 pixels are too few for 300 dpi
        // at the printed size and must not be enlarged.
        const qint64 small = diary.insertImage(200, 150);
        diary.insert("entry_photo", {{"entry_id", id}, {"pos", ++pos}, {"type", 2}, {"photo_image_id", small},
                                     {"date", "2024-03-15"}});
        const QString path = ovxtest::freshDir() + QStringLiteral("/fotos.pdf");
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
        printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        const QList<int> resolutions = ovxtest::pdfImageResolutions(path);
        QCOMPARE(resolutions.size(), orientations.size() + 1);
        // The lower limit shows that the photos are not reduced further than needed; the upper one
        // leaves a point for rounding.
        for (int i = 0; i < orientations.size(); ++i)
            QVERIFY2(resolutions.at(i) >= 290 && resolutions.at(i) <= 301, qPrintable(QString::number(resolutions.at(i))));
        // Relies on the small photo being listed last. Below 100 dpi its 200 pixels cover more
        // than two inches, so the stored pixels were used as they are.
        QVERIFY(resolutions.last() < 100);
    }

    // A three-column section that had to be reduced to 6 pt leaves nothing behind: the rich
    // text of the next report, and of the next printout, prints at the body size.
    void noFontSizeLeaksIntoTheNextReport()
    {
        PrintDiary diary;
        // Has to exist before the first printout, since it collects the titles of the message
        // boxes that the printouts raise; the last check of the slot reads them.
        ovxtest::RecordedBoxes recorded;
        const qint64 firm = diary.insert("company", {{"category", 2}, {"company", "x"}, {"pos", 1}});
        // A rich text before the defects, as the first section that measures the body font.
        const qint64 first = addReport(diary, "001", {{"progress", html(QStringLiteral("Beton eingebracht"))}});
        // The row whose size is forced down. Its description and its firm's name are placeholders
        // that defectHeight() replaces.
        const qint64 defect = diary.insert("entry_progress", {{"entry_id", first}, {"type", 4}, {"description", "x"},
                                                              {"company_id", firm}, {"date", "2024-04-02"}, {"pos", 1}});
        const qint64 second = addReport(diary, "002");
        TextMaker make(21);
        const QString progress = make.text(500, 500);
        diary.diary.exec("UPDATE entry SET progress=? WHERE id=?", {html(progress), second});

        // The size a defect of two words of n letters prints in, as the height of its box.
        auto defectHeight = [&](int n, double *reference) {
            // The same unbroken word goes into the firm and the description, so two columns of the
            // row need more room at once. Both are written to the database and the report is
            // printed anew for each length.
            const QString word = QStringLiteral("W").repeated(n);
            diary.diary.exec("UPDATE company SET company=? WHERE id=?", {word, firm});
            diary.diary.exec("UPDATE entry_progress SET description=? WHERE id=?", {word, defect});
            const QString path = ovxtest::freshDir() + QStringLiteral("/mangel.pdf");
            COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(first)});
            printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
            // Stays 0 when the word is not found in one piece on the first page; the search below
            // then treats that length as too long.
            double height = 0;
            for (const ovxtest::PdfWord &found : ovxtest::pdfWords(path).value(0).words) {
                if (found.text == word)
                    height = found.box.height();
                // The report head's page text, in the caption font at the body size.
                if (found.text == QLatin1String("Seite") && found.box.top() < 100)
                    *reference = found.box.height();
            }
            return height;
        };
        // The shortest words that fit only at 6 pt.
        double body = 0;
        // The height a word has at 6 pt, worked out from the head's "Seite" at 9 pt in a printout
        // with a harmless three-letter defect. Plain two thirds would not do, because text stands
        // at whole pixels: at 150 dpi 9 pt are 18.75 pixels and 6 pt are 12.5.
        const double six = expectedHeight(6, 9, [&] {
            double reference = 0;
            defectHeight(3, &reference);
            return reference;
        }());
        int low = 10, high = 60;
        // Halves the range until the two lengths are neighbours, which takes at most six printouts
        // instead of up to fifty. Words of length low still print larger than 6 pt, those of
        // length high do not. If 35 letters print larger, low becomes 35 and 47 is tried next. The
        // 4 % is well below the step from 6 to 7 pt, about 17 %.
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            if (defectHeight(middle, &body) > six * 1.04)
                low = middle;
            else
                high = middle;
        }
        // Prints the found length once more, because the loop also ends at a high that was never
        // tried or whose word was broken. The call leaves firm and defect at this length in the
        // database, which the printouts below need for their first report to be reduced.
        const double reduced = defectHeight(high, &body);
        QVERIFY2(qAbs(reduced - six) < 0.04 * six, qPrintable(QStringLiteral("%1 %2 %3").arg(high).arg(reduced).arg(six)));

        // The first run shows whether the size leaks from one report into the next, the second
        // whether it leaks from one printout into the next.
        for (int run = 0; run < 2; ++run) {
            const QString path = ovxtest::freshDir() + QStringLiteral("/zwei.pdf");
            COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(first), int(second)});
            printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
            const QList<ovxtest::PdfPage> pages = ovxtest::pdfWords(path);
            QVERIFY(pages.size() >= 3);
            QStringList faults;
            int found = 0;
            // The first page belongs to the report with the reduced defect; the rich text of the
            // second report is looked for from the next page on.
            for (int p = 1; p < pages.size(); ++p) {
                for (const ovxtest::PdfWord &word : pages.at(p).words) {
                    // Passes over words that are not from the rich text and over the head and
                    // footer zones, which have sizes of their own.
                    if (!progress.contains(comparable(word.text)) || word.box.top() < 80 || word.box.top() > 780)
                        continue;
                    ++found;
                    // Here body is the height of the head's "Seite" in points, filled in by
                    // defectHeight(), and not the font size.
                    if (qAbs(word.box.height() - body) > 0.04 * body)
                        faults << QStringLiteral("%1 is %2 high, not %3").arg(word.text).arg(word.box.height()).arg(body);
                }
            }
            // Most of the 500 words have to be found, otherwise an empty list of faults would
            // prove nothing.
            QVERIFY(found > 400);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(QLatin1Char('\n'))));
        }
        // The warning shows that the printouts really went through the reduction and did not
        // merely print small text.
        QVERIFY(recorded.titles().contains(QStringLiteral("Warnung")));
    }
};

OVX_TEST_CLASS(TestPrintedText)
#include "tst_printedtext.moc"
