// The engine as scripts drive it (the global print), the Qt backend's drawing on a real
// device, and the print runner's page files, PDF files and refusals.
#include "diaryfixture.h"
#include "filechooser.h"
#include "fixtures.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavscriptenv.h"
#include "ovxtest.h"
#include "printmanager.h"
#include "printoutput.h"
#include "printqtbackend.h"
#include "printscriptenv.h"
#include "recordingbackend.h"
#include "recordingopener.h"
#include "scriptfolder.h"

#include <QPainter>
#include <QPicture>
#include <QScriptEngine>
#include <QSignalSpy>

using namespace print;

namespace {
// A script run on a manager over the recording backend.
struct ScriptRun {
    // The order of these members matters: the manager is built with the adapter's address, so the
    // adapter must come first. Destruction runs the other way, so the engine, whose scripts reach
    // the manager through the global, goes before the manager, and the manager before the adapter.
    RecordingAdapter adapter;
    PrintManager manager{&adapter};
    QScriptEngine engine;
    ScriptRun() { scriptenv::installPrintGlobal(&engine, &manager); }
    // An uncaught script exception is only logged as a warning and the test carries on, so a
    // broken script shows up later as a failed comparison. The warning in the test log then names
    // the cause.
    QScriptValue eval(const QString &code)
    {
        const QScriptValue value = engine.evaluate(code);
        if (engine.hasUncaughtException())
            qWarning() << engine.uncaughtException().toString();
        return value;
    }
    void render()
    {
        // The page count is read after prepare, once the script's output has been prepared for
        // drawing. Rendering goes from page 0 upwards, so the recorder holds the texts in page
        // order.
        manager.prepare();
        for (int i = 0; i < manager.pageCount(); ++i)
            manager.renderPage(i);
    }
};

// This is put in front of a test's own script or written to print-common.js. What follows relies
// on its globals m and F, on the font f and on the colour black. The font height of 37 tenths of a
// millimetre is 3.7 mm, which the area heights in the runner tests depend on.
const char *const Setup = "var m = print.manager; var F = print.flags;\n"
                          "m.createFont('f', 'Arial', [F.UNIT_LOMETRIC, 37], false, false);\n"
                          "m.createColor('black', [0, 0, 0]);\n";

// The page as a picture played on an A4 image of 210 x 297 pixels (one pixel a millimetre).
QImage played(QPicture picture)
{
    QImage image(210, 297, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The window makes 100 logical units one pixel, matching the hundredths of a millimetre in
    // which the backend draws. A point at 10 mm is drawn at 1000 and lands on pixel 10, so the
    // tests can use millimetres as pixel coordinates.
    painter.setWindow(0, 0, 21000, 29700);
    picture.play(&painter);
    return image;
}
} // namespace

class TestPrintBindings : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function, so no test sees settings that an earlier one
    // left behind.
    void init() { ovxtest::clearSettings(); }

    void flagsAndColours()
    {
        ScriptRun run;
        QCOMPARE(run.eval("print.flags.UNIT_MILLIMETRE").toInt32(), 3);
        QCOMPARE(run.eval("print.flags.POSITION_RIGHT").toInt32(), 2);
        QCOMPARE(run.eval("print.flags.FITTING_MANUAL + print.flags.VALIGN_BOTTOM").toInt32(), 3);
        // A colour array may have the wrong length: missing parts count as 0 and a fourth is
        // ignored. So [255] gives 255, 0, 0 and [1, 2, 3, 4] gives 1, 2, 3.
        run.eval("print.manager.createColor('r', [255]); print.manager.createColor('g', [1, 2, 3, 4]);");
        QCOMPARE(run.manager.color("r")->colour(), QColor(255, 0, 0));
        QCOMPARE(run.manager.color("g")->colour(), QColor(1, 2, 3));
    }

    // Six arguments substitute variables, a seventh false does not; a position of four
    // numbers is a zero rectangle.
    void pageTexts()
    {
        ScriptRun run;
        run.eval(QString(Setup) + "var p = m.createOutputPage('');\n"
                                  "p.createText([F.UNIT_MILLIMETRE, 10, 10, 100, 20], 'f', 'black', 0, 0, 'S. ${page.cur}');\n"
                                  "p.createText([F.UNIT_MILLIMETRE, 10, 30, 100, 40], 'f', 'black', 0, 0, 'S. ${page.cur}', false);\n"
                                  "p.createText([F.UNIT_MILLIMETRE, 10, 50, 100], 'f', 'black', 0, 0, 'vier');\n");
        run.render();
        // Page numbers in texts count from 1, although renderPage counts from 0: the page rendered
        // as index 0 prints "S. 1".
        QCOMPARE(run.adapter.recorder.texts(), (QStringList{"S. 1", "S. ${page.cur}", "vier"}));
        const QVector<RecordedDrawing> texts = run.adapter.recorder.ofKind(RecordedDrawing::Text);
        // The four numbers after the unit are left, top, right and bottom, not a width and a
        // height. So 10, 10, 100, 20 in millimetres becomes the corners 1000, 1000 and 10000, 2000
        // in hundredths.
        QCOMPARE(texts.at(0).rect, QRect(QPoint(1000, 1000), QPoint(10000, 2000)));
        // The unit and three coordinates leave the bottom edge missing. The three given values are
        // not kept, the whole rectangle becomes zero, and the text is still drawn.
        QCOMPARE(texts.at(2).rect, QRect(QPoint(0, 0), QPoint(0, 0)));
    }

    // A table made by a script takes columns, rows and texts; a text for a column that the
    // row does not have is dropped.
    void tables()
    {
        ScriptRun run;
        // The area runs from 10 to 170 mm, so the table is 160 mm wide and each half column 80 mm.
        // Only columns 0 and 1 exist, which leaves the text for column 5 and the inner table for
        // column 7 without a cell.
        run.eval(QString(Setup) + "m.createLayout('L', 'L', '', 'a').createElement('a', '', [F.UNIT_MILLIMETRE, 10, 10, 170, 280]);\n"
                                  "var o = m.createOutputLayout('L');\n"
                                  "var t = o.createTable(F.POSITION_LEFT, [F.UNIT_PERCENT, 100]);\n"
                                  "t.addColumn([F.UNIT_PERCENT, 50]); t.addColumn([F.UNIT_PERCENT, 50]);\n"
                                  "t.setCellSpacing([F.UNIT_MILLIMETRE, 1, 1, 1, 1]);\n"
                                  "t.addRow(); t.createText(0, 'f', 'black', 'links'); t.createTextRightAligned(1, 'f', 'black', 'rechts');\n"
                                  "t.createText(5, 'f', 'black', 'weg');\n"
                                  "var inner = t.createTable(7, F.POSITION_LEFT, [F.UNIT_PERCENT, 100]); inner.addColumn([F.UNIT_PERCENT, 100]);\n");
        run.render();
        QCOMPARE(run.adapter.recorder.texts(), (QStringList{"links", "rechts"}));
        const QVector<RecordedDrawing> texts = run.adapter.recorder.ofKind(RecordedDrawing::Text);
        // Cells narrowed by the spacing of 1 mm on each side and 1 mm above.
        QCOMPARE(texts.at(0).rect.left(), 1100);
        QCOMPARE(texts.at(0).rect.top(), 1100);
        // The second column starts at 10 + 80 = 90 mm, and the left spacing of 1 mm moves its text
        // to 91 mm, which is 9100.
        QCOMPARE(texts.at(1).rect.left(), 9100);
    }
};
OVX_TEST_CLASS(TestPrintBindings)

class TestPrintQtBackend : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // Full brightness becomes the background of black text; other colours are the text's.
    void colourRule()
    {
        QPicture picture;
        {
            // The inner block destroys the manager and then the adapter before the picture is
            // played. A QPicture is complete only once painting on it has ended, so playing it
            // inside the block could miss drawing.
            adapter::PrintQTAdapter adapter(&picture);
            PrintManager manager(&adapter);
            manager.createFont("f", "Arial", helper::Scale(UNIT_MILLIMETRE, 8), true, false);
            manager.createColor("yellow", QColor(255, 255, 0));
            // At 254 this is one step below full brightness, so the two colours test the rule
            // right at its limit: 255 turns into a background, 254 stays the colour of the
            // letters.
            manager.createColor("olive", QColor(254, 254, 0));
            elements::Page *page = manager.createOutputPage(QString());
            page->createText(helper::Position(UNIT_MILLIMETRE, 10, 10, 100, 30), "f", "yellow", ALIGN_LEFT, VALIGN_TOP,
                             "MMMM", false, true);
            page->createText(helper::Position(UNIT_MILLIMETRE, 10, 50, 100, 70), "f", "olive", ALIGN_LEFT, VALIGN_TOP,
                             "MMMM", false, true);
            // Both ends share the height of 100 mm, so the line is horizontal and its thickness
            // spreads to both sides of that height. The checks therefore look just above and just
            // below it, at rows 99 and 101.
            page->createLine(helper::Position(UNIT_MILLIMETRE, 10, 100, 200, 100), "olive", helper::Scale(UNIT_MILLIMETRE, 3));
            manager.prepare();
            manager.renderPage(0);
        }
        const QImage image = played(picture);
        // The yellow box's far corner is yellow; inside the letters it is black.
        QCOMPARE(QColor(image.pixel(95, 25)), QColor(255, 255, 0));
        bool black = false;
        // The scan covers the area where the letters start, because the exact place of a stroke
        // depends on the installed font. Pure yellow has a grey value of 215, far above the limit
        // of 60, so only a dark stroke can pass.
        for (int x = 10; x < 40 && !black; ++x)
            for (int y = 10; y < 20 && !black; ++y)
                black = qGray(image.pixel(x, y)) < 60;
        QVERIFY(black);
        // No background behind the second text; its letters are olive.
        QCOMPARE(QColor(image.pixel(95, 65)), QColor(Qt::white));
        // The 3 mm line covers three rows of pixels.
        QCOMPARE(QColor(image.pixel(100, 99)), QColor(254, 254, 0));
        QCOMPARE(QColor(image.pixel(100, 101)), QColor(254, 254, 0));
    }

    // Fonts are heights in hundredths of a millimetre, shrunk by 0.88; lines fit by real widths.
    void fontsAndFitting()
    {
        QPicture picture;
        adapter::PrintQTAdapter adapter(&picture);
        PrintManager manager(&adapter);
        // 70 tenths of a millimetre are 700 hundredths, and 700 x 0.88 = 616, the lower bound for
        // the font height at the end of this test.
        manager.createFont("f1", "Arial", helper::Scale(UNIT_LOMETRIC, 70), true, false);
        QVERIFY(manager.prepare());
        // The cast is unchecked and relies on this adapter's backend being a PrintQTBackend. It is
        // fetched after prepare, and the next check makes sure there is a painter to measure with.
        auto *drawing = static_cast<backend::PrintQTBackend *>(adapter.backend());
        QCOMPARE(drawing->painter() != nullptr, true);
        unsigned int count = 0;
        // The width is a hundredth of a millimetre, so nothing really fits. Blanks are still all
        // taken, and of a word at least one character is, so a caller that breaks text into lines
        // by this count moves on with each line.
        QVERIFY(drawing->fitText(&manager, "f1", "   ", helper::Scale(UNIT_HIMETRIC, 1), count));
        QCOMPARE(count, 3u);
        QVERIFY(drawing->fitText(&manager, "f1", "abcdefgh", helper::Scale(UNIT_HIMETRIC, 1), count));
        QCOMPARE(count, 1u);
        helper::Scale width;
        QVERIFY(drawing->textWidth(&manager, "f1", "Wort ", width));
        // The room is twice the width of "Wort " plus 10 units of slack for rounding. Two words
        // with their blanks fit, which makes 5 + 5 = 10 characters, and the third word is left for
        // the next line.
        QVERIFY(drawing->fitText(&manager, "f1", "Wort Wort Wort", helper::Scale(UNIT_HIMETRIC, width.value * 2 + 10), count));
        QCOMPARE(count, 10u);
        // An unknown font name makes the call return false, so the count must not be used then.
        QVERIFY(!drawing->fitText(&manager, "nix", "Wort", helper::Scale(UNIT_HIMETRIC, 1000), count));
        helper::Scale height;
        QVERIFY(drawing->fontHeight(&manager, "f1", height));
        // The upper bound is loose because the real height comes from the metrics of whichever
        // font the system supplies for Arial.
        QVERIFY(height.value >= 616 && height.value < 900);
    }

    // A width the backend keeps for a text is its font's: the same font registered again under
    // the name at twice the size measures the text anew.
    void widthsFollowTheFont()
    {
        QPicture picture;
        adapter::PrintQTAdapter adapter(&picture);
        PrintManager manager(&adapter);
        manager.createFont("f", "Arial", helper::Scale(UNIT_LOMETRIC, 40), false, false);
        QVERIFY(manager.prepare());
        auto *drawing = static_cast<backend::PrintQTBackend *>(adapter.backend());
        helper::Scale small;
        helper::Scale again;
        helper::Scale large;
        QVERIFY(drawing->textWidth(&manager, "f", "Beton", small));
        QVERIFY(drawing->textWidth(&manager, "f", "Beton", again));
        QCOMPARE(again.value, small.value);
        // The font is registered directly on the backend, under the same name but at 80 instead of
        // 40, after the width of "Beton" has already been measured twice.
        QVERIFY(drawing->registerFont(&manager, helper::Font("f", "Arial", helper::Scale(UNIT_LOMETRIC, 80), false, false)));
        QVERIFY(drawing->textWidth(&manager, "f", "Beton", large));
        // Glyph widths need not scale exactly, so one and a half times is enough. If the first
        // width was 1000, the new one must exceed 1500, while a width kept from the old font would
        // still be 1000.
        QVERIFY(large.value > small.value * 3 / 2);
    }
};
OVX_TEST_CLASS(TestPrintQtBackend)

class TestPrintRunner : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void pictureFilesPerPage_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("files");
        // A script that creates no output at all still yields one page file, not an empty list.
        QTest::newRow("no output") << QString() << 1;
        // The area set up in the test is 5 mm high and a line of the 3.7 mm font fills most of it,
        // so each line needs its own page. The last line break adds no fourth page. The doubled
        // backslash leaves the escape for the script engine to resolve.
        QTest::newRow("three pages")
            << "var o = m.createOutputLayout('L'); o.createText('f', 'black', '1\\n2\\n3\\n');" << 3;
    }
    void pictureFilesPerPage()
    {
        QFETCH(QString, script);
        QFETCH(int, files);
        ScriptFolder scripts;
        QVERIFY(scripts.write("common.js", ""));
        // The entries script uses m, F, the font and the layout defined here, so both must run in
        // one engine, with this file first. createFonts is not defined by these scripts and has to
        // be available before this one runs.
        QVERIFY(scripts.write("print-common.js",
                              QString(Setup) + "createFonts();\nm.createLayout('L', 'L', '', 'a')"
                                               ".createElement('a', '', [F.UNIT_MILLIMETRE, 10, 10, 170, 15]);\n"));
        QVERIFY(scripts.write("print-entries.js", script));
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        QVERIFY(doc);
        KAVScriptEnv env;
        QSignalSpy errors(&env, &KAVScriptEnv::scriptErrorOccurred);
        QStringList pages;
        QVERIFY(env.runPrintScript(KAVScriptEnv::PrintOutput::Pictures, 0, doc, {1}, QString(), &pages, "2", false, false));
        QCOMPARE(errors.count(), 0);
        QCOMPARE(pages.size(), files);
        for (const QString &page : pages) {
            // Each reported path must be a file that QPicture can load again, not merely a name
            // with the right ending.
            QVERIFY(page.endsWith(".pic"));
            QPicture picture;
            QVERIFY(picture.load(page));
        }
    }

    // An empty PDF name and a cancelled choice run nothing, not even the font script.
    void cancelledOutputRunsNothing()
    {
        ScriptFolder scripts;
        QVERIFY(scripts.writeReporting("common.js"));
        ovxtest::DiaryFixture diary;
        // The row is inserted before the document is opened. Its name comes back below as the
        // proposed file name, Haus.pdf.
        diary.insert("kav", {{"id", 1}, {"name", "Haus"}});
        KAVDocument *doc = diary.open();
        QVERIFY(doc);
        doc->models().setupMasterModels();
        // An earlier run may have left this generated file behind. Without removing it, the last
        // check could not tell whether this test had created it.
        QFile::remove(KAVScriptEnv::generatedScriptsFolder() + "/fontcreate.js");
        ovx::FileChoice seen;
        // The chooser keeps the choice it is offered and returns an empty name, which stands for a
        // cancelled dialog.
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            seen = choice;
            return QString();
        });
        ovxtest::RecordingOpener opener;
        KAVScriptEnv env;
        QSignalSpy errors(&env, &KAVScriptEnv::scriptErrorOccurred);
        QVERIFY(!env.runPrintScript(KAVScriptEnv::PrintOutput::PdfFile, 0, doc, {1}, QString(), nullptr, QString(), false, false));
        // No entry 99 is inserted here, yet the file choice is still offered, because the proposed
        // name comes from the diary and not from the entries to be printed.
        QVERIFY(!env.runPrintScript(KAVScriptEnv::PrintOutput::ChosenPdfFile, 0, doc, {99}, QString(), nullptr, QString(), false, false));
        // The chooser refers to local variables of this test, so it must be taken out before they
        // go out of scope.
        ovx::setFileChooser({});
        QCOMPARE(seen.caption, QString("PDF erzeugen"));
        QCOMPARE(QFileInfo(seen.start).fileName(), QString("Haus.pdf"));
        QCOMPARE(errors.count(), 0);
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(!QFile::exists(KAVScriptEnv::generatedScriptsFolder() + "/fontcreate.js"));
    }

    // Mode 1 writes the PDF; the problem of content that fits nowhere is reported with the
    // file of the kind.
    void pdfAndLayoutProblems()
    {
        ScriptFolder scripts;
        QVERIFY(scripts.write("common.js", ""));
        QVERIFY(scripts.write("print-common.js", QString(Setup) + "createFonts();\n"));
        // The layout area is only 1 mm high, so the 3.7 mm font fits on no page however many are
        // added. The form text sits on a page of its own with a fixed position and does not depend
        // on that area.
        QVERIFY(scripts.write("print-emptyform.js",
                              "m.createLayout('L', 'L', '', 'a').createElement('a', '', [F.UNIT_MILLIMETRE, 10, 10, 170, 11]);\n"
                              "var p = m.createOutputPage(''); p.createText([F.UNIT_MILLIMETRE, 10, 10, 190, 30], 'f2', 'black', 0, 0, 'Formular');\n"
                              "m.createOutputLayout('L').createText('f', 'black', 'passt nie');\n"));
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        QVERIFY(doc);
        const QString pdf = ovxtest::freshDir() + "/form.pdf";
        KAVScriptEnv env;
        QSignalSpy spy(&env, &KAVScriptEnv::scriptErrorOccurred);
        // Kind 2 runs print-emptyform.js, where kind 0 above ran print-entries.js, and it needs no
        // entries. The call returns true despite the layout problem, which is reported only
        // through the signal.
        QVERIFY(env.runPrintScript(KAVScriptEnv::PrintOutput::PdfFile, 2, doc, {}, pdf, nullptr, QString(), false, false));
        // The single page is the one the script created itself; the text that fits nowhere adds
        // none.
        QCOMPARE(ovxtest::pdfPages(pdf), 1);
        QVERIFY(ovxtest::pdfText(pdf).contains("Formular"));
        QCOMPARE(spy.count(), 1);
        // The signal's first argument is the full path of the script and its third the message.
        QCOMPARE(spy.at(0).at(0).toString(), scripts.path("print-emptyform.js"));
        QVERIFY(spy.at(0).at(2).toString().contains("passt in keinen Bereich"));
    }
};
OVX_TEST_CLASS(TestPrintRunner)

#include "tst_printscript.moc"
