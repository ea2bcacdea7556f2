// The printout base: output set-up per mode, the page frame of the project row in a real PDF,
// the file error, preview pages, and the text and image helpers.
#include "covxconfig.h"
#include "covxprintout.h"
#include "covxprintpreview.h"
#include "dialogrunner.h"
#include "filechooser.h"
#include "kavdocument.h"
#include "ovxtest.h"
#include "plantedname.h"
#include "printfixture.h"
#include "ovxprintsupport.h"
#include "privatetemp.h"
#include "recordedboxes.h"

#include <QDate>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QSettings>

using namespace printtest;

namespace {
// A printout of n pages, each with the page frame and one body line.
class TrivialPrintout : public COvxPrintout
{
public:
    // The default title is one of the words pdfWithPageFrame looks for in the finished PDF, so a
    // change here breaks that check.
    explicit TrivialPrintout(const QSqlDatabase &db, const QString &title = QStringLiteral("Probedruck"))
        : COvxPrintout(nullptr, db, title)
    {
    }
    // Takes the base through the order of a real print run: begin_output, a painter on the right
    // device, the page layout, header, body line and footer per page, then finish_output. It
    // returns false when begin_output does, before a painter exists. The count must be at least 1,
    // because the loop ends on equality with page_number.
    bool run(ovx::PrintOutput mode, const QString &path, bool ask, int pages = 1)
    {
        if (!begin_output(mode, path, ask))
            return false;
        // The printer supplies the measures in preview mode too, although the painting then goes
        // to preview_page. They are kept in members so that a test can compare them after the run.
        resolution = printer->resolution();
        const QRectF page = printer->pageRect(QPrinter::DevicePixel);
        const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
        // Half the difference between paper and page width is the unprintable strip on one side,
        // and resolution * 0.03937... is the number of pixels per millimetre. At 150 dpi that is
        // about 5.9, so a difference of 59 pixels gives about 5 mm.
        halfBorderMm = (paper.width() - page.width()) * 0.5 / (resolution * 0.03937007874015748);
        QPainter painter;
        if (mode == ovx::PrintOutput::Preview)
            painter.begin(&preview_page);
        else
            painter.begin(printer);
        // Needs the active painter to measure fonts and must precede the drawing, since
        // left_margin, content_top and content_width used below come from the layout.
        prepare_page_layout(painter);
        // Set before the first page is drawn, because page 1 already prints the total, as in
        // "Seite 1/1".
        page_count = pages;
        // The exit sits in the middle of the loop so that new_page runs between pages and not
        // after the last one. With two pages it is called once; a condition at the end would add
        // an empty third page.
        for (page_number = 1;; ++page_number) {
            draw_page_header(painter);
            // Set again on every page, so the body line does not depend on the font the header
            // drawing leaves behind.
            painter.setFont(body_font);
            draw_single_line_text(painter, QRect(left_margin, content_top, content_width, 100),
                                  QStringLiteral("Inhalt %1").arg(page_number));
            draw_page_footer(painter);
            if (page_number == pages)
                break;
            new_page(painter);
        }
        // The painter has to let go of its device before finish_output deals with the file or the
        // preview page; a PDF is complete only once painting on it has ended.
        painter.end();
        finish_output();
        return true;
    }
    // Dots per inch of the printer; stays 0 when begin_output fails.
    int resolution = 0;
    double halfBorderMm = 0;
};

} // namespace

// Most tests print through TrivialPrintout::run and look at the result from outside, as PDF text,
// recorded boxes or preview files. Where a single step matters, the test calls the base's methods
// itself and has to keep their order.
class TestPrintoutBase : public PrintTestCase
{
    Q_OBJECT
private slots:
    void pdfWithPageFrame()
    {
        PrintDiary diary;
        RecordingOpener opener;
        // The name has no suffix on purpose: the base must add ".pdf", which the comparison of
        // pdf_file checks.
        const QString path = ovxtest::freshDir() + QStringLiteral("/probe");
        TrivialPrintout printout(diary.doc->connection());
        QVERIFY(printout.run(ovx::PrintOutput::PdfFile, path, false));
        QCOMPARE(printout.resolution, 150);
        QCOMPARE(printout.pdf_file, path + QStringLiteral(".pdf"));
        QCOMPARE(pdfPages(path + ".pdf"), 1);
        QVERIFY(pdfPageSize(path + ".pdf").contains(QStringLiteral("A4")));
        const QString text = pdfText(path + ".pdf");
        // The list mixes sources: the title from the constructor, "Inhalt 1" from the body line of
        // run, "Seite 1/1" from page_number and page_count, and the rest from the project row of
        // the test diary.
        for (const char *expected : {"Bauherr Muster", "Bautagebuch", "Projekt 4711", "Probedruck", "Inhalt 1",
                                     "Fuss links", "Fuss Mitte", "Fuss rechts", "Seite 1/1"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // The page line of the base shows no signature text.
        QVERIFY(!text.contains(QStringLiteral("Unterschrift Bauleitung")));
        // Written without a dialog: not opened.
        QVERIFY(opener.opened.isEmpty());
        // 15 mm from the paper's edge at 150 dpi.
        QCOMPARE(printout.left_margin, int((15 - printout.halfBorderMm) * 150 * 0.03937007874015748));
    }

    // The path through the dialog: the suggestion only fills the start path, the answer decides
    // the file, and the finished file is handed to the opener.
    void chosenPdfIsOpenedWhenComplete()
    {
        PrintDiary diary;
        RecordingOpener opener;
        const QString dir = ovxtest::freshDir();
        // The upper-case suffix checks that a name already ending in ".PDF" is kept as it is and
        // gets no second suffix.
        PdfAnswer answer(dir + QStringLiteral("/Bericht.PDF"));
        TrivialPrintout printout(diary.doc->connection());
        QVERIFY(printout.run(ovx::PrintOutput::PdfFile, QStringLiteral("Vorschlag.pdf"), true, 2));
        QCOMPARE(answer.startPaths.size(), 1);
        QVERIFY(answer.startPaths.first().endsWith(QStringLiteral("Vorschlag.pdf")));
        QCOMPARE(opener.opened, QStringList{dir + QStringLiteral("/Bericht.PDF")});
        QCOMPARE(pdfPages(dir + "/Bericht.PDF"), 2);
        // Page 2 is read because its line proves both the running number and the total.
        QVERIFY(pdfText(dir + "/Bericht.PDF", 2).contains(QStringLiteral("Seite 2/2")));
    }

    void cancelledDialogPrintsNothing()
    {
        PrintDiary diary;
        // An empty answer stands for a cancelled dialog. The braces are needed: with round
        // brackets the line would declare a function instead of an object.
        PdfAnswer answer{QString()};
        TrivialPrintout printout(diary.doc->connection());
        QVERIFY(!printout.run(ovx::PrintOutput::PdfFile, QStringLiteral("x.pdf"), true));
    }

    // A PDF written at a name where a link (to a file of the user's own, or to nothing), a
    // folder or a FIFO stands: one box names the file and what stands there; nothing is written
    // through it, in the folder or outside it.
    void nonRegularTargetIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        // One row per kind, so a kind added to plantedKinds is tested here without further
        // changes.
        for (const QString &kind : ovxtest::plantedKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    // The file is written without a dialog, so there is no second choice and run has to fail. The
    // box, the planted object and the folder's contents are then checked in turn.
    void nonRegularTargetIsRefused()
    {
        QFETCH(QString, kind);
        PrintDiary diary;
        ovxtest::RecordedBoxes recorded;
        RecordingOpener opener;
        const QString dir = ovxtest::freshDir();
        const QString target = dir + QStringLiteral("/Bericht.pdf");
        // The link's destination lies in a folder of its own, so that something written through
        // the link would show up outside the target folder.
        const QString victim = ovxtest::freshDir() + QStringLiteral("/eigen.pdf");
        QVERIFY(ovxtest::plant(kind, target, victim));
        TrivialPrintout printout(diary.doc->connection());
        QVERIFY(!printout.run(ovx::PrintOutput::PdfFile, target, false));
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        QVERIFY2(recorded.texts().first().startsWith(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.\n")
                                                         .arg(QDir::toNativeSeparators(target))),
                 qPrintable(recorded.texts().first()));
        QVERIFY2(recorded.texts().first().contains(ovxtest::refusalWords(kind)), qPrintable(recorded.texts().first()));
        QVERIFY(ovxtest::stillPlanted(kind, target, victim));
        // The whole folder listing is compared, so a temporary file left beside the target would
        // fail the test as well.
        QCOMPARE(ovxtest::namesIn(dir),
                 QStringList{"Bericht.pdf"});
        QVERIFY(opener.opened.isEmpty());
    }

    // Calls choose_pdf_file directly: after a target that cannot be written it must show the error
    // once and ask again, instead of giving up.
    void lockedTargetAsksAgainWithTheDialog()
    {
        PrintDiary diary;
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        // A folder with another one inside it takes the file's name. It can neither be written as
        // a file nor removed like an empty folder.
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/locked.pdf/inside")));
        int asked = 0;
        // The first answer is the blocked name and later ones the free name, so the counter also
        // shows whether the dialog came a second time.
        ovx::setFileChooser([&](const ovx::FileChoice &) {
            ++asked;
            return asked == 1 ? dir + QStringLiteral("/locked.pdf") : dir + QStringLiteral("/frei.pdf");
        });
        TrivialPrintout printout(diary.doc->connection());
        // Mode and printer are set by hand here, in this order, because begin_output is not used.
        printout.set_output_mode(ovx::PrintOutput::PdfFile);
        QVERIFY(printout.create_printer());
        QVERIFY(printout.choose_pdf_file(QStringLiteral("a.pdf"), true, COvxPrintout::PdfFolder::Report, dir));
        QCOMPARE(asked, 2);
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        QCOMPARE(printout.pdf_file, dir + QStringLiteral("/frei.pdf"));
        // The folder of the accepted file is remembered in the settings for report PDFs.
        QCOMPARE(QSettings().value("PDFExport/stdEntryPDFDir").toString(), dir);
    }

    // The replaced dialog runner does its checks while the preview is open, because the page files
    // exist only until the dialog has done with them. What it collects is compared after the
    // printout is gone.
    void previewPagesAndTheirDialog()
    {
        PrintDiary diary;
        QStringList texts;
        // Declared outside the inner block so that the names outlive the printout, whose end is
        // part of what is tested.
        QStringList files;
        {
            TrivialPrintout printout(diary.doc->connection());
            ovx::setDialogRunner([&](QDialog *dialog) {
                auto *preview = qobject_cast<COvxPrintPreview *>(dialog);
                files = printout.preview_files;
                for (const QString &file : files) {
                    // Reads just the picture's size. QVERIFY cannot be used in a lambda that
                    // returns int, so a page that is too narrow ends the runner early; texts then
                    // stays empty and the comparison below fails.
                    QImageReader reader(file);
                    if (reader.size().width() < 1024)
                        return int(QDialog::Rejected);
                }
                preview->show();
                texts << preview->pageText();
                // Two steps forward from page 1 of 2 wrap round to page 1, and one step back from
                // there wraps to page 2.
                preview->next();
                texts << preview->pageText();
                preview->next();
                texts << preview->pageText();
                preview->previous();
                texts << preview->pageText();
                return int(QDialog::Accepted);
            });
            QVERIFY(printout.run(ovx::PrintOutput::Preview, QString(), false, 2));
            QCOMPARE(printout.resolution, 150);
        }
        QCOMPARE(files.size(), 2);
        QCOMPARE(QFileInfo(files.at(0)).fileName(), QStringLiteral("picture_0001.jpeg"));
        QCOMPARE(QFileInfo(files.at(1)).fileName(), QStringLiteral("picture_0002.jpeg"));
        QCOMPARE(QFileInfo(files.at(0)).absolutePath(), ovx::privateTempDir());
        QCOMPARE(texts, (QStringList{"Seite 1/2", "Seite 2/2", "Seite 1/2", "Seite 2/2"}));
        // The dialog removed its pages.
        for (const QString &file : files)
            QVERIFY(!QFileInfo::exists(file));
    }

    void logosTakeTheirPlaces_data()
    {
        // The places are 1 left, 2 centre, 3 right and 0 none. The first two columns are stored in
        // the diary; "moved" is the place expected for the second logo.
        QTest::addColumn<int>("align1");
        QTest::addColumn<int>("align2");
        QTest::addColumn<int>("moved");
        // When both logos want the same place, the second moves on by one: 1 to 2, 2 to 3, and 3
        // round to 1. The first stays put, and two zeros are not a clash.
        QTest::newRow("left twice") << 1 << 1 << 2;
        QTest::newRow("centre twice") << 2 << 2 << 3;
        QTest::newRow("right twice wraps") << 3 << 3 << 1;
        QTest::newRow("apart") << 1 << 3 << 3;
        QTest::newRow("none") << 0 << 0 << 0;
    }
    // No output is set up here: constructing the printout is enough to read the logos and settle
    // their places.
    void logosTakeTheirPlaces()
    {
        QFETCH(int, align1);
        QFETCH(int, align2);
        QFETCH(int, moved);
        PrintDiary diary;
        const qint64 logo = diary.insertImage(200, 100);
        QVERIFY(diary.diary.exec("UPDATE kav SET logo_image_id=?, logo_align=?, logo2_image_id=?, logo2_align=?",
                                 {logo, align1, logo, align2}));
        TrivialPrintout printout(diary.doc->connection());
        QCOMPARE(printout.logo1_align, align1);
        QCOMPARE(printout.logo2_align, moved);
        // The logo still has its stored size at this point; frameLayout shows that it fits the
        // print height after prepare_page_layout.
        QCOMPARE(printout.logo1.size(), QSize(200, 100));
    }

    // Goes through the steps of run by hand and stops after the layout, so that the computed frame
    // can be compared without drawing a page.
    void frameLayout()
    {
        PrintDiary diary;
        const qint64 logo = diary.insertImage(100, 100);
        QVERIFY(diary.diary.exec("UPDATE kav SET logo_image_id=?, logo_align=1", {logo}));
        TrivialPrintout printout(diary.doc->connection());
        printout.set_output_mode(ovx::PrintOutput::Preview);
        QVERIFY(printout.create_printer());
        // Must come before the painter, which is opened on preview_page.
        QVERIFY(printout.setup_output(QString(), false));
        QPainter painter(&printout.preview_page);
        printout.prepare_page_layout(painter);
        // The logo fills the print height of 25 mm.
        QCOMPARE(printout.logo1.height(), printout.logo_print_height);
        // 25 mm at 150 dpi are 147.6 pixels, cut to 147.
        QCOMPARE(printout.logo_print_height, int(25 * 150 * 0.03937007874015748));
        QVERIFY(printout.header_text_height > 0);
        QCOMPARE(printout.logo_height, printout.logo_print_height);
        const int titleLine = printout.line_height(painter, printout.headings_font);
        QCOMPARE(printout.title_height, titleLine);
        // A quarter inch (37.5 pixels), two title lines, the header text and the logo are added
        // before the cut to int. With a title line of 20, a text of 60 and a logo of 147 the sum
        // 284.5 becomes 284.
        const int headerBlock = int(150 * 0.25 + 2 * titleLine + printout.header_text_height + printout.logo_height);
        // The edges are inclusive, hence the minus one here and in page_bottom: a block of height
        // h starting at y ends at y + h - 1.
        QCOMPARE(printout.content_top, printout.top_margin + headerBlock - 1);
        QCOMPARE(printout.page_bottom, printout.content_top + printout.body_height - 1);
        painter.end();
        printout.finish_output();
    }

    void helpers()
    {
        // An upright picture is cut to 4:3, so 300 x 500 becomes 300 x 400. An excess of two
        // pixels is let through, and a landscape picture is not cut at all.
        QCOMPARE(COvxPrintout::crop_image(QImage(300, 402, QImage::Format_RGB32)).size(), QSize(300, 402));
        QCOMPARE(COvxPrintout::crop_image(QImage(300, 500, QImage::Format_RGB32)).size(), QSize(300, 400));
        QCOMPARE(COvxPrintout::crop_image(QImage(500, 300, QImage::Format_RGB32)).size(), QSize(500, 300));
        // The smaller of the two factors counts: 400/100 = 4 against 400/50 = 8, so the picture
        // grows fourfold and keeps its proportions.
        QCOMPARE(COvxPrintout::scale_image(400, 400, QImage(100, 50, QImage::Format_RGB32)).size(), QSize(400, 200));
        // Empty input and a day that does not exist both give a null string rather than a
        // half-formatted date.
        QVERIFY(COvxPrintout::format_date_with_weekday(QString()).isNull());
        QVERIFY(COvxPrintout::format_date_with_weekday(QStringLiteral("2015-02-30")).isNull());
        QCOMPARE(COvxPrintout::format_date_with_weekday(QStringLiteral("2015-02-28")),
                 QStringLiteral("Samstag, 28.02.2015"));
        // Four blocks are simply joined line by line, and the empty one keeps its empty line.
        COvxTextBlockList four{COvxTextBlock("a"), COvxTextBlock("b"), COvxTextBlock(""), COvxTextBlock("d")};
        QCOMPARE(COvxPrintout::compose_photo_caption(four, true), QStringLiteral("a\nb\n\nd"));
        // With five blocks the first two share a line after a colon, the third gets a "$" in
        // front, and the last two are joined by a comma.
        COvxTextBlockList five{COvxTextBlock("Bild 1 von 2 von Mängel"), COvxTextBlock("Riss"),
                               COvxTextBlock("Fototitel: Wand"), COvxTextBlock("Datum: x"), COvxTextBlock("Firma: F")};
        QCOMPARE(COvxPrintout::compose_photo_caption(five, true),
                 QStringLiteral("Bild 1 von 2 von Mängel: Riss\n$Fototitel: Wand\nDatum: x, Firma: F"));
        // The compact form pairs the blocks in order, 1 with 2 and 3 with 4, and leaves the fifth
        // on its own line without the "$".
        QCOMPARE(COvxPrintout::compose_photo_caption_compact(five),
                 QStringLiteral("Bild 1 von 2 von Mängel, Riss\nFototitel: Wand, Datum: x\nFirma: F"));
        QCOMPARE(COvxPrintout::join_lines({}), QString());
    }

    void splitTextToWidth()
    {
        QImage image(200, 200, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setFont(QFont(QStringLiteral("Liberation Sans"), 10));
        PrintDiary diary;
        TrivialPrintout printout(diary.doc->connection());
        // The width is measured from the text itself, so "Wort Wort" fills the first line exactly,
        // whatever the font's metrics are.
        const int width = printout.single_line_text_rect(painter, QStringLiteral("Wort Wort")).width();
        const QString text = QStringLiteral("Wort Wort Überlangeswortohneende Wort");
        const QStringList lines = printout.split_text_to_width(painter, width, text);
        // The word wider than the width is broken between its characters; no line is wider.
        QCOMPARE(lines.first(), QStringLiteral("Wort Wort"));
        QVERIFY(lines.size() >= 4);
        // A line break may swallow blanks, so both sides are compared without them; what remains
        // must show no lost or doubled character.
        QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
        for (const QString &line : lines)
            QVERIFY2(printout.single_line_text_rect(painter, line).width() <= width, qPrintable(line));
        // Two blanks inside a line that needs no break are kept and not merged into one.
        const QStringList blanks = printout.split_text_to_width(painter, width, QStringLiteral("a  b"));
        QCOMPARE(blanks, QStringList{"a  b"});
    }
};

OVX_TEST_CLASS(TestPrintoutBase)
#include "tst_printout.moc"
