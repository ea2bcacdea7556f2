// The program's own scripts of the Scripts folder: a report as preview pages with the hits
// marked and as a PDF, the empty form and the company list, the photo albums (viewed and for
// the upload, with pages and the 100-photo limit), and the Pocket PC exchange of a report.
#include "diaryfixture.h"
#include "filechooser.h"
#include "fixtures.h"
#include "kavdocument.h"
#include "kavphotoalbumstate.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavscriptenv.h"
#include "kavallentrytablemodel.h"
#include "kavsqltablemodel.h"
#include "ovxdates.h"
#include "ovxtest.h"
#include "recordingopener.h"
#include "scriptdiary.h"
#include "recordedboxes.h"
#include "languagefixture.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPixmap>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextDocument>

namespace {
// The picture played on a white A4 image of 420 x 594 pixels.
QImage pageImage(const QString &file)
{
    // QPicture holds recorded painter commands rather than pixels, so a preview page has to be
    // played on an image before its colours can be counted.
    QPicture picture;
    picture.load(file);
    QImage image(420, 594, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Maps the page's 21000 x 29700 units onto the 420 x 594 pixels, 50 units a pixel both ways,
    // so the page fills the image undistorted.
    painter.setWindow(0, 0, 21000, 29700);
    picture.play(&painter);
    return image;
}

// The preview pictures played page by page into a PDF, as printed.
bool picturesToPdf(const QStringList &files, const QString &pdf)
{
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Without margins the painter covers the whole sheet, so the window set for each page maps
    // onto the full A4 page as it does in pageImage().
    writer.setPageMargins(QMarginsF());
    // A picture plays scaled by the resolutions of the device and its own.
    writer.setResolution(QPicture().logicalDpiX());
    QPainter painter(&writer);
    for (int i = 0; i < files.size(); ++i) {
        // A QPdfWriter starts with its first page open. Calling newPage() before the first picture
        // as well would put an empty page in front.
        if (i > 0)
            writer.newPage();
        QPicture picture;
        if (!picture.load(files.at(i)))
            return false;
        // Set before each picture, so every page is played with the same mapping.
        painter.setWindow(0, 0, 21000, 29700);
        picture.play(&painter);
    }
    // Ending the painter finishes the PDF, so the caller can read the file as soon as this returns
    // true. A picture that does not load has already ended the function with false.
    return painter.end();
}

// Counts exact matches only: a pixel at the edge of a marking that is blended with its neighbour's
// colour does not count. The tests therefore ask for a minimum, for zero, or for the same count as
// another rendering of the same page.
int pixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == colour;
    return count;
}

} // namespace

// Each test builds its own diary and script environment, runs a script through KAVScriptEnv and
// judges it by what comes out: pixels of the preview, the text of the PDF, the HTML and picture
// files, or the recorded message boxes. Script errors arrive as signals, so most tests check a
// signal spy besides the result of the run.
class TestLayoutScripts : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row, so no setting left by one
    // run changes the next one's output.
    void init() { ovxtest::clearSettings(); }

    // A search hit's preview: the report's pages with the hits on yellow, saved as a PNG.
    void previewPagesMarkTheHits()
    {
        ScriptDiary d;
        QVERIFY(d.doc);
        KAVScriptEnv env;
        // The spy records only what is emitted after its construction, so it has to stand before
        // the run.
        QSignalSpy errors(&env, &KAVScriptEnv::scriptErrorOccurred);
        QStringList pages;
        // Kind 0 is the report, and {1} holds the id of the report to print. The file path stays
        // empty because the output goes into the list of picture files. "Beton" is the search text
        // to mark.
        QVERIFY(env.runPrintScript(KAVScriptEnv::PrintOutput::Pictures, 0, d.doc, {1}, QString(), &pages, "Beton", false, false));
        // The message asks isEmpty() again because first() must not be called on an empty list,
        // and QVERIFY2 may evaluate its message even when the check passes.
        QVERIFY2(errors.isEmpty(), errors.isEmpty() ? "" : qPrintable(errors.first().at(2).toString()));
        QVERIFY(!pages.isEmpty());
        const QImage marked = pageImage(pages.first());
        const QString png = ovxtest::freshDir("preview") + "/page1.png";
        QVERIFY(marked.save(png));
        // The page has 420 x 594 = 249480 pixels. More than 100 of pure yellow is an area larger
        // than 10 x 10 pixels, which a stray dot would not reach.
        QVERIFY(pixelsOf(marked, QColor(255, 255, 0)) > 100);

        QStringList plainPages;
        // The counter-check: the same report without a search text must show no yellow at all,
        // which proves that the yellow above comes from the marking and not from the page's own
        // layout.
        QVERIFY(env.runPrintScript(KAVScriptEnv::PrintOutput::Pictures, 0, d.doc, {1}, QString(), &plainPages, QString(), false, false));
        QCOMPARE(pixelsOf(pageImage(plainPages.first()), QColor(255, 255, 0)), 0);
    }

    // The preview marks what the search finds: case folded across Unicode.
    void previewMarksHitsOfAnyCase()
    {
        ScriptDiary d;
        QVERIFY(d.doc);
        QVERIFY(d.doc->models().modelEntryAll()->setValueById(1, "special_incidents", "Kran ausgefallen, Übergabe verschoben",
                                                      Qt::EditRole));
        // The changed text is submitted before the script runs, so the search words can be found
        // in the printed report.
        QVERIFY(d.doc->models().modelEntryAll()->submitAllFetched());
        KAVScriptEnv env;
        // Gives the yellow pixels of the first page, or -1 when the run fails or yields no page.
        // No real count is negative, so a failed run cannot pass for a page without hits.
        auto marked = [&](const QString &text) {
            QStringList pages;
            if (!env.runPrintScript(KAVScriptEnv::PrintOutput::Pictures, 0, d.doc, {1}, QString(), &pages, text, false, false) || pages.isEmpty())
                return -1;
            return pixelsOf(pageImage(pages.first()), QColor(255, 255, 0));
        };
        const int exact = marked("Übergabe");
        // This check has to come before the comparisons: if nothing were marked at all, three
        // counts of 0 would be equal and the test would pass.
        QVERIFY2(exact > 50, qPrintable(QString::number(exact)));
        // The page is the same in each run and only the case of the search text differs, so the
        // same words are marked and the counts must match to the pixel.
        QCOMPARE(marked("übergabe"), exact);
        QCOMPARE(marked("ÜBERGABE"), exact);
    }

    // What the user typed reaches the preview and the albums as typed: markup characters of a
    // plain text are text, and only a report text's rich text is read as rich text.
    void typedTextsReachPreviewAndAlbum()
    {
        // Each text has a piece that would be lost or change the page if taken as markup:
        // "</script>" would end a script element, "<NYM-J 3x1,5>" looks like a tag, and
        // "<b>fett</b>" would turn bold and lose its tags. The comment also has a line break and
        // two spaces in a row, which HTML normally folds into one space.
        const QString project = "Halle 3 </script>";
        const QString caption = "Kabel <NYM-J 3x1,5> fehlt";
        const QString comment = "Abstand a<b und c>d, <b>fett</b>\nzweite  Zeile";
        const QString report = "Abstand a<b und c>d\nKabel <NYM-J 3x1,5> fehlt";
        ScriptDiary d(1);
        QVERIFY(d.doc);
        // Written as the editors write them: the report text as its editor's rich text.
        QTextDocument typed;
        // Going through setPlainText() and toHtml() escapes the characters, so the stored report
        // text is rich text in which "a<b" stands as "a&lt;b".
        typed.setPlainText(report);
        QVERIFY(d.doc->models().modelKav()->setValueById(1, "name", project, Qt::EditRole));
        QVERIFY(d.doc->models().modelKav()->submitAllFetched());
        QVERIFY(d.doc->models().modelEntryAll()->setValueById(1, "progress", typed.toHtml(), Qt::EditRole));
        QVERIFY(d.doc->models().modelEntryAll()->submitAllFetched());
        // Written straight to the table with bound values, so the characters need no quoting in
        // the SQL. Without a WHERE clause it changes every photo, which here is the single one the
        // diary was made with.
        QVERIFY(d.diary.exec("UPDATE entry_photo SET caption = ?, comment = ?", {caption, comment}));

        KAVScriptEnv env;
        QSignalSpy errors(&env, &KAVScriptEnv::scriptErrorOccurred);
        QStringList pages;
        QVERIFY(env.runPrintScript(KAVScriptEnv::PrintOutput::Pictures, 0, d.doc, {1}, QString(), &pages, QString(), false, false));
        const QString pdf = ovxtest::freshDir("preview") + "/vorschau.pdf";
        QVERIFY(picturesToPdf(pages, pdf));
        const QString printed = ovxtest::pdfText(pdf);
        // Of the comment only the first line is looked for in the printed page, with "<b>fett</b>"
        // visible as typed. The report text must appear with both its lines.
        for (const QString &expected : {project, caption, QString("Abstand a<b und c>d, <b>fett</b>"), report})
            QVERIFY2(printed.contains(expected), qPrintable(expected + " not in:\n" + printed));

        // Takes the place of the real opener for as long as it lives, so the album's page is noted
        // in its list instead of being shown. It must exist before the script runs.
        ovxtest::RecordingOpener opener;
        QVERIFY(env.runPhotoAlbumScript(d.doc, 1));
        QCOMPARE(opener.opened.size(), 1);
        const QString album = ovxtest::htmlText(opener.opened.first());
        // Unlike in the printed preview, the whole comment is expected here, with its line break
        // and its two spaces.
        for (const QString &expected : {project, caption, comment})
            QVERIFY2(album.contains(expected), qPrintable(expected + " not in:\n" + album));
        d.doc->photoAlbum().setPhotoAlbumDir("fotos_images");
        QVERIFY(env.runNamedScript(d.doc, "photoalbum-tab.upload.js", QString()).isNull());
        // The upload script opens no page, so the file it wrote is taken from the album's state.
        const QString uploaded = ovxtest::htmlText(d.doc->photoAlbum().lastScriptTempFile());
        for (const QString &expected : {project, caption, comment})
            QVERIFY2(uploaded.contains(expected), qPrintable(expected + " not in:\n" + uploaded));
        // One spy spans all three runs, so this covers the preview, the viewed album and the
        // upload album.
        QVERIFY2(errors.isEmpty(), errors.isEmpty() ? "" : qPrintable(errors.first().at(2).toString()));
    }

    // The report as a PDF holds its texts, its rows with companies and its photo captions.
    void reportPdf()
    {
        ScriptDiary d;
        QVERIFY(d.doc);
        KAVScriptEnv env;
        QSignalSpy errors(&env, &KAVScriptEnv::scriptErrorOccurred);
        const QString pdf = ovxtest::freshDir() + "/bericht.pdf";
        QVERIFY(env.runPrintScript(KAVScriptEnv::PrintOutput::PdfFile, 0, d.doc, {1}, pdf, nullptr, QString(), false, false));
        QVERIFY(errors.isEmpty());
        // simplified() turns every run of white space into one space, so a line wrapped in the PDF
        // does not break a search for several words.
        const QString text = ovxtest::pdfText(pdf).simplified();
        for (const char *expected : {"Haus Sonnenhang", "Bautagesbericht Nr. 0001", "Die Decke wurde betoniert",
                                     "Kran ausgefallen", "Verzüge", "Lieferung Beton verspätet", "Rohbau, Beton AG",
                                     "Maurer", "Foto 1", "Seite 1 von"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // The date as the program shows it in its language.
        QVERIFY2(text.contains(ovx::shortDateText(QDate(2024, 3, 5))), qPrintable(text));
    }

    void emptyFormAndCompanyList_data()
    {
        // The number goes to runPrintScript() as the kind of printout: 2 is the empty form and 3
        // the company list, beside 0 for the report.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("empty form") << 2 << QStringList{"Bautagesbericht Nr.", "Bautenstand", "Unterschrift"};
        QTest::newRow("company list") << 3 << QStringList{"Firmenliste", "Gewerke und Firmen", "Beton AG", "0711 123"};
    }
    void emptyFormAndCompanyList()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, texts);
        ScriptDiary d;
        QVERIFY(d.doc);
        KAVScriptEnv env;
        QSignalSpy errors(&env, &KAVScriptEnv::scriptErrorOccurred);
        const QString pdf = ovxtest::freshDir() + "/liste.pdf";
        // The list of report ids is empty, as neither printout shows a particular report.
        QVERIFY(env.runPrintScript(KAVScriptEnv::PrintOutput::PdfFile, kind, d.doc, {}, pdf, nullptr, QString(), false, false));
        QVERIFY(errors.isEmpty());
        const QString text = ovxtest::pdfText(pdf);
        for (const QString &expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected));
    }

    // The printouts the scripts lay out speak the user's language: headings, labels, the page
    // line and the category titles, with no German left.
    void printoutsInTheUsersLanguage_data()
    {
        // Each row sets the locale and the catalogue of translations together. Texts of the form
        // and the list end in "Page 1 of 1", so they also hold these printouts to a single page,
        // while the report's "Page 1 of" leaves its length open.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("texts");
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        const QLocale spanish(QLocale::Spanish, QLocale::Spain);
        QTest::newRow("report, English") << english << "kav_en" << 0
                                         << QStringList{"Daily site report no. 0001", "Special incidents", "Delays",
                                                        "Site staffing", "Photos of construction progress",
                                                        "Page 1 of"};
        QTest::newRow("empty form, English") << english << "kav_en" << 2
                                             << QStringList{"Daily site report no.", "Inspection from / to",
                                                            "Attendees / site staffing", "Signature", "Page 1 of 1"};
        QTest::newRow("company list, English") << english << "kav_en" << 3
                                               << QStringList{"Company list", "Trades and companies", "Trade / role",
                                                              "Phone / mobile", "Page 1 of 1"};
        QTest::newRow("report, Spanish") << spanish << "kav_es" << 0
                                         << QStringList{"Parte diario de obra n.º 0001", "Incidencias especiales",
                                                        "Retrasos", "Personal en obra", "Página 1 de"};
        QTest::newRow("empty form, Spanish") << spanish << "kav_es" << 2
                                             << QStringList{"Parte diario de obra n.º", "Inspección desde / hasta",
                                                            "Firma", "Página 1 de 1"};
        QTest::newRow("company list, Spanish") << spanish << "kav_es" << 3
                                               << QStringList{"Lista de empresas", "Gremios y empresas",
                                                              "Teléfono / móvil", "Página 1 de 1"};
    }
    void printoutsInTheUsersLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(int, kind);
        QFETCH(QStringList, texts);
        // The language is set before the diary and the script environment are created, so both
        // start in it.
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // A failing QVERIFY or QCOMPARE returns from the function at once. The guard removes the
        // translators on that way out too; otherwise the tests that expect German texts would run
        // translated.
        const auto german = qScopeGuard([] { ovxtest::removeTranslators(); });
        ScriptDiary d;
        QVERIFY(d.doc);
        KAVScriptEnv env;
        QSignalSpy errors(&env, &KAVScriptEnv::scriptErrorOccurred);
        const QString pdf = ovxtest::freshDir() + "/ausgabe.pdf";
        QVERIFY(env.runPrintScript(KAVScriptEnv::PrintOutput::PdfFile, kind, d.doc, {1}, pdf, nullptr, QString(), false, false));
        QVERIFY2(errors.isEmpty(), errors.isEmpty() ? "" : qPrintable(errors.first().at(2).toString()));
        const QString text = ovxtest::pdfText(pdf).simplified();
        for (const QString &expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + " not in: " + text));
        // The expected texts alone would not notice a single label left untranslated. Only fixed
        // labels are searched for, because the diary's own contents are German and stay so in
        // every language.
        for (const char *german : {"Seite", "Bautagesbericht", "Unterschrift", "Firmenliste", "Gewerke", "Verzüge",
                                   "Anwesende", "Baubesetzung", "Fotos Bautenstand"})
            QVERIFY2(!text.contains(QString::fromUtf8(german)), german);
    }

    // The weather line names the time of the reading only when the user set one: not for
    // midnight (the time fields' empty time), nor while an older report still holds its creation
    // time in the reading time and both inspection times.
    void weatherReadingTime_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("expected"); // the label of the weather's cell
        // The reading differs from both inspection times and is not midnight, so it counts as set
        // and is shown in hours and minutes.
        QTest::newRow("set") << "07:15:00" << "06:00:00" << "16:00:00" << "Wetter (07:15)";
        QTest::newRow("never set, new report") << "00:00:00" << "06:00:00" << "15:02:00" << "Wetter";
        // Ten seconds past midnight still counts as empty: the seconds do not make it a set time.
        QTest::newRow("left empty") << "00:00:10" << "06:00:00" << "15:02:00" << "Wetter";
        // All three times are 15:02:37, the mark of a report whose reading was never entered, so
        // the label stays without a time.
        QTest::newRow("older report, never set") << "15:02:37" << "15:02:37" << "15:02:37" << "Wetter";
        // As soon as one inspection time differs from the reading, the three no longer agree and
        // 15:02 is shown, without its seconds.
        QTest::newRow("older report, start changed") << "15:02:37" << "06:00:00" << "15:02:37" << "Wetter (15:02)";
    }
    void weatherReadingTime()
    {
        QFETCH(QString, reading);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, expected);
        ScriptDiary d(0);
        QVERIFY(d.doc);
        KAVAllEntryTableModel *reports = d.doc->models().modelEntryAll();
        // The first pair spells out its type so that the compiler can deduce the list's element
        // type; the bare braces after it then convert to it. The weather "sonnig" is set along
        // with the times so that the weather line has something to print.
        for (const auto &[field, value] : {std::pair<const char *, QVariant>{"env_time", QTime::fromString(reading)},
                                          {"inspection_time_from", QTime::fromString(from)},
                                          {"inspection_time_to", QTime::fromString(to)},
                                          {"env_weather1", QString("sonnig")}})
            QVERIFY(reports->setValueById(1, field, value, Qt::EditRole));
        QVERIFY(reports->submitAllFetched());
        KAVScriptEnv env;
        const QString pdf = ovxtest::freshDir() + "/bericht.pdf";
        QVERIFY(env.runPrintScript(KAVScriptEnv::PrintOutput::PdfFile, 0, d.doc, {1}, pdf, nullptr, QString(), false, false));
        const QString text = ovxtest::pdfText(pdf).simplified();
        QVERIFY2(text.contains(QStringLiteral("sonnig")), qPrintable(text));
        // The text has single spaces only after simplified(), which the split into words below
        // relies on. From "Wetter (07:15) sonnig" it takes "Wetter (07:15)".
        const int label = text.indexOf(QStringLiteral("Wetter"));
        QVERIFY2(label >= 0, qPrintable(text));
        // The label and the word after it ("Wetter (07:15)", or the label and the next cell).
        const QString shown = text.mid(label).section(QLatin1Char(' '), 0, 1);
        // Without a time, the second word belongs to whatever cell comes next, so the exact text
        // cannot be compared. It is enough that no bracket follows the label.
        if (expected.contains(QLatin1Char('(')))
            QCOMPARE(shown, expected);
        else
            QVERIFY2(!shown.contains(QLatin1Char('(')), qPrintable(shown));
    }

    // The upload album: five photos, two a page, give three pages beside each other that link
    // the photo folder, and the picture and thumbnail files for the upload.
    void uploadAlbumPages()
    {
        ScriptDiary d(5);
        QVERIFY(d.doc);
        d.doc->photoAlbum().setPhotoAlbumEntryIds({1});
        // Five photos at two a page fill the pages with 2, 2 and 1 photos, which gives the three
        // pages checked below.
        d.doc->photoAlbum().setPhotoAlbumPhotosPerPage(2);
        d.doc->photoAlbum().setPhotoAlbumFileName("fotos");
        d.doc->photoAlbum().setPhotoAlbumFileSuffix("html");
        d.doc->photoAlbum().setPhotoAlbumDir("fotos_images");
        // Catches message boxes, so that the run does not wait for a user, and lets the end of the
        // test check that none was shown.
        ovxtest::RecordedBoxes recorded;
        KAVScriptEnv env;
        QSignalSpy errors(&env, &KAVScriptEnv::scriptErrorOccurred);
        QVERIFY(env.runNamedScript(d.doc, "photoalbum-tab.upload.js", QString()).isNull());
        QVERIFY2(errors.isEmpty(), errors.isEmpty() ? "" : qPrintable(errors.first().at(2).toString()));
        QCOMPARE(d.doc->photoAlbum().photoAlbumPageCount(), 3);
        const QString main = d.doc->photoAlbum().lastScriptTempFile();
        QVERIFY(main.endsWith(".html"));
        // Cuts the five characters of ".html". The first page has no number and the following ones
        // add "_1" and "_2" to this base. The links inside the pages use the album's file name
        // instead, as in "fotos_1.html", since that is the name they have after the upload.
        const QString base = main.left(main.size() - 5);
        const QString first = QString::fromUtf8(ovxtest::readFile(main));
        // The first page must hold the photos at index 0 and 1 and not the one at index 2, which
        // shows that the split falls after two photos.
        QVERIFY(first.contains("fotos_images/image-" + QString::number(d.imageIds.at(0)) + ".jpg"));
        QVERIFY(first.contains("fotos_images/image-" + QString::number(d.imageIds.at(1)) + "-thumbnail.jpg"));
        QVERIFY(first.contains("href=\"fotos_1.html\""));
        QVERIFY(!first.contains(QString("image-%1.jpg").arg(d.imageIds.at(2))));
        // The last page holds the fifth photo alone and links back to the page before it.
        const QString last = QString::fromUtf8(ovxtest::readFile(base + "_2.html"));
        QVERIFY(last.contains(QString("image-%1.jpg").arg(d.imageIds.at(4))));
        QVERIFY(last.contains("href=\"fotos_1.html\""));
        QVERIFY(QFile::exists(base + "_1.html"));
        QStringList names;
        for (const QString &path : d.doc->images().photoAlbumImageNames()) {
            QVERIFY(QFile::exists(path));
            names << QFileInfo(path).fileName();
        }
        // Five photos with a picture and a thumbnail each make ten files.
        QCOMPARE(names.size(), 10);
        QVERIFY(names.contains(QString("image-%1.jpg").arg(d.imageIds.at(3))));
        QVERIFY(recorded.asked.isEmpty());
    }

    // On the maker's server an album holds 100 photos; the user is told.
    void makerServerLimit()
    {
        ScriptDiary d(101);
        QVERIFY(d.doc);
        d.doc->photoAlbum().setPhotoAlbumEntryIds({1});
        // With room for 101 photos on one page, only the limit of 100 can leave a photo out, not
        // the division into pages.
        d.doc->photoAlbum().setPhotoAlbumPhotosPerPage(101);
        d.doc->photoAlbum().setUpload2TarveloServer(true);
        d.doc->photoAlbum().setMaxTarveloServerImageCount(100);
        d.doc->photoAlbum().setPhotoAlbumDir("index_images");
        ovxtest::RecordedBoxes recorded;
        KAVScriptEnv env;
        // Reaching the limit is no failure of the script: the result is null as after a full run,
        // and the user learns of it from the message box alone.
        QVERIFY(env.runNamedScript(d.doc, "photoalbum.upload.js", QString()).isNull());
        int pictures = 0;
        // Adds 1 for each picture and 0 for each thumbnail, so the photos are counted once.
        for (const QString &path : d.doc->images().photoAlbumImageNames())
            pictures += !path.endsWith("-thumbnail.jpg");
        QCOMPARE(pictures, 100);
        QCOMPARE(recorded.asked.size(), 1);
        // The message has to name the number of photos chosen, 101, and not just the number that
        // was kept.
        QVERIFY(recorded.asked.first().text.contains("101"));
    }

    // Viewing an album writes it and opens its page; every report's photos when none is chosen.
    void viewedAlbumOpens_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("table") << 0;
        QTest::newRow("column") << 1;
        QTest::newRow("comments") << 2;
    }
    void viewedAlbumOpens()
    {
        QFETCH(int, layout);
        ScriptDiary d(3);
        QVERIFY(d.doc);
        ovxtest::RecordingOpener opener;
        KAVScriptEnv env;
        QSignalSpy errors(&env, &KAVScriptEnv::scriptErrorOccurred);
        // No report ids are set on the album's state beforehand, which is the case of no report
        // being chosen.
        QVERIFY(env.runPhotoAlbumScript(d.doc, layout));
        QVERIFY(errors.isEmpty());
        QCOMPARE(opener.opened.size(), 1);
        const QString html = QString::fromUtf8(ovxtest::readFile(opener.opened.first()));
        for (int id : d.imageIds)
            QVERIFY(html.contains(QString("image-%1").arg(id)));
        // The table and the column put the caption after a line break; the layout with comments
        // must not have it in that form. The comment itself is checked for all three.
        QCOMPARE(html.contains("<br>Foto 2"), layout != 2);
        QVERIFY(html.contains("Kommentar"));
    }
};
OVX_TEST_CLASS(TestLayoutScripts)

class TestPocketPcExchange : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // A report exported and imported again comes back as a new report with its texts, rows,
    // companies and the workforce's time recording.
    void reportRoundTrip()
    {
        ScriptDiary d(0);
        QVERIFY(d.doc);
        const QString file = ovxtest::freshDir("ppc") + "/bericht.ppc";
        // Answers both the export's and the import's question with the same path, so the import
        // reads what the export has just written. The function refers to the local variable, so it
        // is taken out again before the test ends.
        ovx::setFileChooser([&](const ovx::FileChoice &) { return file; });
        ovxtest::RecordedBoxes recorded;
        KAVScriptEnv env;
        QSignalSpy errors(&env, &KAVScriptEnv::scriptErrorOccurred);
        // The second argument tells the direction, 2 for the export and 0 for the import. The
        // export names report 1; the import passes -1, as its report does not exist yet.
        QVERIFY(env.runImportExportScript(1, 2, d.doc, 1));
        QVERIFY2(errors.isEmpty(), errors.isEmpty() ? "" : qPrintable(errors.first().at(2).toString()));
        QVERIFY(QFile::exists(file));
        QVERIFY(env.runImportExportScript(1, 0, d.doc, -1));
        ovx::setFileChooser({});
        QVERIFY2(errors.isEmpty(), errors.isEmpty() ? "" : qPrintable(errors.first().at(2).toString()));
        // The order counts as well: the export's message first, then the import's, and no other
        // box between them.
        QCOMPARE(recorded.texts(), (QStringList{"Der Bautagesbericht wurde exportiert.", "Der Bautagesbericht wurde importiert."}));
        // The diary starts with report 1, so the highest id belongs to the imported one. An id
        // above 1 shows that a new report was added and the old one not overwritten.
        const int newId = d.diary.scalar("SELECT MAX(id) FROM entry").toInt();
        QVERIFY(newId > 1);
        QCOMPARE(d.diary.scalar("SELECT special_incidents FROM entry WHERE id = ?", {newId}).toString(),
                 QString("Kran ausgefallen"));
        // The row must point to company 50 again, so its link to the company came through the file
        // as well as its text.
        QCOMPARE(d.diary.scalar("SELECT company_id FROM entry_progress WHERE entry_id = ? AND type = 1", {newId}).toInt(), 50);
        QCOMPARE(d.diary.scalar("SELECT person_count FROM entry_workforce WHERE entry_id = ?", {newId}).toInt(), 4);
        QCOMPARE(d.diary.scalar("SELECT person_type FROM entry_time_recording WHERE entry_id = ?", {newId}).toString(),
                 QString("Maurer"));
    }

    // A file of another kind is refused with a message and changes nothing.
    void foreignFileIsRefused()
    {
        ScriptDiary d(0);
        QVERIFY(d.doc);
        const QString file = ovxtest::freshDir("ppc") + "/fremd.ppc";
        // The file is well-formed JSON whose format name is a different one, so this tests the
        // refusal of a foreign format and not of unreadable data.
        QVERIFY(ovxtest::writeFile(file, "{\"format\": \"anders\"}"));
        ovx::setFileChooser([&](const ovx::FileChoice &) { return file; });
        ovxtest::RecordedBoxes recorded;
        KAVScriptEnv env;
        // The run itself still returns true: a refused file is reported by the critical box
        // checked below, not by the result.
        QVERIFY(env.runImportExportScript(1, 0, d.doc, -1));
        ovx::setFileChooser({});
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Critical);
        // The one report the diary was made with is still the only one, so nothing was added
        // before the refusal.
        QCOMPARE(d.diary.scalar("SELECT COUNT(*) FROM entry").toInt(), 1);
    }
};
OVX_TEST_CLASS(TestPocketPcExchange)

#include "tst_layoutscripts.moc"
