// The printout texts, the three output routes (PDF file, printer, preview) and the page frame
// of the defect list printout, checked through the PDFs it writes and the preview it fills.
#include "defectprintfixture.h"
#include "actionnamed.h"
#include "dialogrunner.h"
#include "fixtures.h"
#include "languagefixture.h"
#include "ovxfolderpurpose.h"
#include "ovxtest.h"
#include "recordingopener.h"
#include "recordedboxes.h"
#include "filechooser.h"
#include "woxfilterdialog.h"
#include "woxkeys.h"
#include "woxprintdefects.h"
#include "woxprintmodeselectdialog.h"
#include "woxprinttexts.h"
#include "woxproject.h"
#include "woxrecords.h"
#include "woxsqltablemodel.h"
#include "woxtooltips.h"

#include <QCheckBox>
#include <QDir>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QMenuBar>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QSqlQuery>
#include <QToolBar>
#include <QToolButton>

// Fills fresh projects with defects, plans, markers and photos, runs the defect list printout on
// them and reads the result back: words and their positions, page counts, pictures and links. Most
// tests take the same path: create a Window, add records, install answers for the file or dialog
// requests, let WOXPrintDefects print, then inspect the PDF or the recorded calls. The answers are
// installed globally, so they must be in place before the print call, and cleanup() resets the
// services after a test. One class looks at the text table, one calls the printout object
// directly, and one starts from the window's commands.
Q_DECLARE_METATYPE(WOXDefectListLayout)

using namespace woxdefecttest;
using namespace woxprinttest;

namespace {
// Answers the PDF save dialog with the paths in turn (then cancels) and records where it started.
struct SaveAnswers {
    // The paths are handed out in the order given. With {a, b} the first request gets a, the
    // second b and a third an empty string, which the caller takes as a cancelled dialog.
    explicit SaveAnswers(const QStringList &paths)
        : answers(paths)
    {
        // The installed function holds this, so the object has to stay alive and at the same
        // address for as long as the chooser is in place. Declare it as a local before the print
        // call.
        ovx::setFileChooser([this](const ovx::FileChoice &choice) {
            // Only requests to save are recorded, but a request of another kind would still use up
            // an answer in the line below.
            if (choice.kind == ovx::FileChoice::SaveFile)
                starts << choice.start;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    // Takes the function out again before the two lists it uses are destroyed.
    ~SaveAnswers() { ovx::setFileChooser({}); }
    QStringList answers;
    QStringList starts;
};

// Numbers start at 1001 while descriptions count from 1, so the second defect is number 1002 with
// the text "Riss im Putz 2". Tests search for these values, so a change of either start breaks
// them. The creation dates go up by a day per defect.
void addDefects(WOXProject *project, int count)
{
    for (int i = 0; i < count; ++i)
        addDefect(project, {{"number", QString::number(1001 + i)},
                            {"description", QStringLiteral("Riss im Putz %1").arg(i + 1)},
                            {"roomname", QStringLiteral("Raum %1").arg(i % 7)},
                            {"creation_date", QDate(2024, 1, 1).addDays(i)}});
}

// A project with long texts, photos of both orientations and two plans with markers.
void addMixedDefects(WOXProject *project)
{
    const int company = addCompany(project, QStringLiteral("Maler Schmidt GmbH"), QStringLiteral("Maler"));
    const int ground = addPlan(project, QStringLiteral("Erdgeschoss"), QStringLiteral("B"), 600, 400);
    const int roof = addPlan(project, QStringLiteral("Dach"), QString(), 300, 700);
    // Used for some descriptions and some correction instructions, so that entries of very
    // different height meet the page breaks.
    const QString longText = QStringLiteral("Der Anstrich blättert an mehreren Stellen ab und muss vollständig "
                                            "erneuert werden. ")
                                 .repeated(6);
    // The plan, text, firm and photo choices use different divisors, so their combinations vary
    // from defect to defect. Defect 0 has the ground floor plan, both long texts, no firm and no
    // photo. Defect 5 has no plan, a short description, a long correction instruction, the firm
    // and five photos.
    for (int i = 0; i < 24; ++i) {
        // Remainder 0 gives the ground floor, 1 the roof and 2 no plan, which is written as id 0.
        const int plan = i % 3 == 0 ? ground : i % 3 == 1 ? roof : 0;
        const int id = addDefect(project, {{"number", QString::number(2001 + i)},
                                           {"description", i % 4 == 0 ? longText : QStringLiteral("Kurz %1").arg(i)},
                                           {"correction_instruction", i % 5 == 0 ? longText : QString()},
                                           {"company_id", i % 2 ? company : 0},
                                           {"plan_info_id", plan},
                                           {"plan_id", plan ? planOf(project, plan) : 0},
                                           {"deadline_1", QDate(2024, 6, 1).addDays(i)},
                                           {"creation_date", QDate(2024, 1, 1).addDays(i)}});
        // A marker needs a plan to stand on, so a third of the defects gets none.
        if (plan)
            addMarker(project, id, plan);
        // Gives 0 to 5 photos per defect, 60 over the 24 defects. A photo is upright (300 x 400)
        // where i + k is divisible by 3 and landscape otherwise, so both shapes occur within one
        // defect.
        for (int k = 0; k < i % 6; ++k)
            addPhoto(project, id, (i + k) % 3 ? 400 : 300, (i + k) % 3 ? 300 : 400);
    }
}

// Renders all records of the project through the fixture's render() instead of the print() routes,
// so no file dialog has to be answered. countingPassEqualsPaintedPages() uses it for the page
// count of the bare list.
int renderedPages(WOXProject *project, WOXDefectListLayout layout, bool photosInList, bool photosAsAnnex, bool plansAsAnnex)
{
    WOXPrintDefects printout(project, nullptr);
    return render(printout, allRecords(project), layout, photosInList, photosAsAnnex, plansAsAnnex).pageCount;
}

// A click on the box's tick, as the user gives it.
void clickBox(QCheckBox *box)
{
    // A click without a position goes to the middle of the widget. In a check box stretched wider
    // than its label that point lies outside the area that reacts, so the click is aimed near the
    // left edge, where the tick is.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

// The pixels of the picture within a few steps of the colour in each channel.
int pixelsOfColour(const QImage &picture, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // The comparison yields 0 or 1 and is added to the count. With blue (0, 0, 255) a
            // pixel (30, 20, 230) counts and (60, 60, 255) does not. The margin lets slightly
            // blended pixels in, yet keeps blue and magenta apart, as their red differs by 255.
            count += qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                     && qAbs(pixel.blue() - colour.blue()) < 40;
        }
    }
    return count;
}

// Two firms' defects on one plan, each with a marker in its firm's colour and a text with its
// number and description: 0001 and 0004 of Alpha (blue), 0002 and 0003 of Beta (magenta).
void addTwoFirmsOnOnePlan(WOXProject *project)
{
    const int alpha = addCompany(project, QStringLiteral("Alpha Elektro GmbH"), QStringLiteral("Elektro"));
    const int beta = addCompany(project, QStringLiteral("Beta Sanitär"), QStringLiteral("Sanitär"));
    const int plan = addPlan(project, QStringLiteral("Erdgeschoss"), QStringLiteral("A"), 1200, 800);
    // The four points lie in the four quarters of the 1200 x 800 plan, so that the markers and
    // texts of the two firms stand well apart.
    const struct {
        const char *number;
        const char *description;
        int company;
        QPointF at;
    } defects[] = {{"0001", "Kabel lose", alpha, {150, 100}},
                   {"0002", "WC laeuft", beta, {750, 100}},
                   {"0003", "Tuer klemmt", beta, {150, 450}},
                   {"0004", "Lampe fehlt", alpha, {750, 450}}};
    for (const auto &defect : defects) {
        const int id = addDefect(project, {{"number", defect.number},
                                           {"description", defect.description},
                                           {"company_id", defect.company},
                                           {"plan_info_id", plan},
                                           {"plan_id", planOf(project, plan)}});
        // The marker is tied to both the plan and the defect. The defect's id is what lets an
        // annex limited to one firm tell its markers from the others on the same plan.
        WOXMarkerRecord marker;
        marker.type = 1;
        marker.pos_x = defect.at.x();
        marker.pos_y = defect.at.y();
        marker.scale_factor = 0.3;
        // Only this colour differs between the firms. The second colour and the texts are black,
        // so counting blue and magenta pixels on the drawn page counts marker pixels alone.
        marker.color1 = defect.company == alpha ? QStringLiteral("#0000ff") : QStringLiteral("#ff00ff");
        marker.color2 = QStringLiteral("#000000");
        marker.linewidth = 9;
        marker.plan_info_id = plan;
        marker.defect_id = id;
        project->records().appendMarker(marker);
        // The text is a record of its own with the same two ids, so a printout limited to one firm
        // has to leave out both the marker and the text of the other firm's defects.
        WOXMarkerTextRecord text;
        text.pos_x = defect.at.x();
        // Places the text below its marker. The lower pair comes to y = 620, still inside the
        // plan's height of 800.
        text.pos_y = defect.at.y() + 170;
        text.scale_factor = 1.5;
        text.text = QStringLiteral("%1: %2").arg(QLatin1String(defect.number), QLatin1String(defect.description));
        text.color = QStringLiteral("#000000");
        text.font_family = QStringLiteral("Liberation Sans");
        text.font_size = 10;
        text.plan_info_id = plan;
        text.defect_id = id;
        project->records().appendMarkerText(text);
    }
    // Markers and marker texts live in two models, so each is submitted, once, after the loop has
    // appended its four records.
    QVERIFY(project->models().markerModel()->submitChanges(false));
    QVERIFY(project->models().markerTextModel()->submitChanges(false));
}
} // namespace

// Pins single entries of the print text table by their number, because a caller asks for a text by
// number and a shifted entry would put a wrong label into the printout.
class TestPrintTexts : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test and each data row, so the texts are looked up in
    // German whatever ran before.
    void init() { startGerman(); }

    void texts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // The table holds the page line with its placeholders unfilled, and that raw form is
        // compared. The PDF tests look for the finished line, such as "Seite 1/3".
        QTest::newRow("page") << 1 << "Seite ${page.cur}/${page.count}";
        QTest::newRow("ellipsis") << 2 << " ...";
        QTest::newRow("placeholder") << 3 << " - ";
        QTest::newRow("photo title") << 12 << "Foto %1 von %2 zu Mangel %3:";
        // Numbers 5 and 15 carry the same German words but are separate entries, so both are
        // checked.
        QTest::newRow("company of the lists") << 5 << "Firma: ";
        QTest::newRow("company of the annex") << 15 << "Firma: ";
        QTest::newRow("list title") << 16 << "Mängelliste";
        QTest::newRow("photo annex") << 17 << "Mängelliste - Anhang Fotos";
        QTest::newRow("plan annex") << 18 << "Mängelliste - Anhang Pläne";
        QTest::newRow("plan index") << 27 << "Index ";
        QTest::newRow("description") << 28 << "Beschreibung: ";
    }
    void texts()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(WOXPrintTexts::instance()->text(number), text);
    }
    void oneInstanceOfTwentyNineTexts()
    {
        // Two calls must return the same pointer. The checks after it mark the range: 0 and 28 are
        // the first and last numbers with a text, and 29, the first one past the end, gives an
        // empty text.
        QCOMPARE(WOXPrintTexts::instance(), WOXPrintTexts::instance());
        QVERIFY(!WOXPrintTexts::instance()->text(0).isEmpty());
        QVERIFY(!WOXPrintTexts::instance()->text(28).isEmpty());
        QVERIFY(WOXPrintTexts::instance()->text(29).isEmpty());
    }
};

// Calls WOXPrintDefects directly with chosen records, layout and options, without the window's
// commands in between. The PDF tests measure the written file, while the preview test looks into
// the dialog as it is being shown.
class TestPrintOutput : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }
    // Runs after a failed test too, so a dialog runner or chooser left behind by an early return
    // cannot answer the next test. The help tips are switched on again because previewRoute()
    // turns them off in one row.
    void cleanup()
    {
        resetServices();
        setHelpToolTipsActive(true);
    }

    // The photo annex in the PDF: pictures at most 300 dots per inch of their printed size, and
    // photo titles with a word wider than the caption box broken inside the page.
    void photoAnnexInThePdf()
    {
        Window w;
        QSettings().setValue(WoxKeys::ImageSize, 4000);
        const int id = addDefect(w.project(), {{"number", "0001"}});
        const QString name = ovxtest::longFileName(90);
        // Two landscape and six upright pictures. Even across the full 180 mm between the margins,
        // 2400 pixels come to about 339 dots per inch, so each picture has to be reduced to keep
        // to 300.
        for (const QSize &size : {QSize(3200, 2400), QSize(2400, 3200), QSize(2400, 3200), QSize(3200, 2400),
                                  QSize(2400, 3200), QSize(2400, 3200), QSize(2400, 3200), QSize(2400, 3200)})
            addPhoto(w.project(), id, size.width(), size.height(), name);
        const QString path = ovxtest::freshDir() + QStringLiteral("/liste.pdf");
        SaveAnswers save({path});
        ovxtest::RecordingOpener opener;
        {
            // The inner block ends the printout object before the file is read back. Tests that
            // need its page count copy the number out first.
            WOXPrintDefects printout(w.project(), nullptr);
            // The three flags are, in this order, photos in the list, photos as annex and plans as
            // annex.
            printout.print(ovx::PrintOutput::PdfFile, allRecords(w.project()), WOXDefectListLayout::Compact, false,
                           true, false);
        }
        const QList<int> resolutions = pdfImageResolutions(path);
        QCOMPARE(resolutions.size(), 8);
        // The upper bound leaves one dot per inch for rounding the pixel size. The lower bound
        // fails a picture that was reduced much further than the limit asks for.
        for (int ppi : resolutions)
            QVERIFY2(ppi >= 250 && ppi <= 301, qPrintable(QString::number(ppi)));
        const QStringList outside = ovxtest::wordsOutside(path, 15, 15);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
        // The name is wider than its box and gets broken, so it is searched for in the text with
        // the gaps taken out. It must turn up once for each of the eight photos.
        QCOMPARE(ovxtest::runTogether(path, 2).count(name), 8);
    }

    void pdfWithItsDefaultNameA4AndMargins()
    {
        Window w;
        setProjectRow(w.project(), {{"projectname", "Neubau Halle 3"}, {"headline_left", "Bauherr Muster"},
                                    {"headline_right", "Projekt 4711"}, {"footer_center", "Fuss Mitte"},
                                    {"logo_image_id", addImage(w.project(), 400, 100)}, {"logo_align", 1}});
        // Enough defects for more than one page, so that the first and the last page can be told
        // apart by their page line.
        addDefects(w.project(), 40);
        const QString folder = ovxtest::freshDir();
        const QString path = folder + QStringLiteral("/liste.pdf");
        SaveAnswers save({path});
        ovxtest::RecordingOpener opener;
        int pageCount = 0;
        {
            WOXPrintDefects printout(w.project(), nullptr);
            printout.print(ovx::PrintOutput::PdfFile, allRecords(w.project()), WOXDefectListLayout::Compact, false,
                           false, false);
            pageCount = printout.pageCount();
        }
        // One request only: the first answer was accepted and the dialog did not come back.
        QCOMPARE(save.starts.size(), 1);
        // Only the end is compared, because the folder in front depends on the settings. The name
        // is made of the project's name and the title of the list.
        QVERIFY2(save.starts.first().endsWith(QStringLiteral("/Neubau Halle 3 - Mängelliste.pdf")),
                 qPrintable(save.starts.first()));
        QCOMPARE(opener.opened, QStringList(path));
        QVERIFY(pageCount > 1);
        QCOMPARE(ovxtest::pdfPages(path), pageCount);
        QVERIFY(ovxtest::pdfPageSize(path).endsWith(QStringLiteral("(A4)")));
        // Margins 15 mm left and right, 10 mm top and bottom (in points: 42.52 and 28.35).
        const QRectF left = pdfWordBox(path, 1, QStringLiteral("Bauherr"));
        const QRectF right = pdfWordBox(path, 1, QStringLiteral("4711"));
        const QRectF pageLine = pdfWordBox(path, 1, QStringLiteral("Seite"));
        // A point is 1/72 inch, so 15 mm are 42.52 points. The tolerances of 1.5 and 2 points,
        // roughly 0.5 and 0.7 mm, leave room for the space between a letter's shape and the edge
        // of its box.
        QVERIFY2(qAbs(left.left() - 42.52) < 1.5, qPrintable(QString::number(left.left())));
        QVERIFY2(qAbs(left.top() - 28.35) < 2, qPrintable(QString::number(left.top())));
        // A4 is 595.28 x 841.89 points. The last word of the right headline must therefore end
        // near 552.76, and the page line below must end near 813.54.
        QVERIFY2(qAbs(right.right() - (595.28 - 42.52)) < 1.5, qPrintable(QString::number(right.right())));
        QVERIFY2(qAbs(pageLine.bottom() - (841.89 - 28.35)) < 2, qPrintable(QString::number(pageLine.bottom())));
        // The logo is drawn pixel for pixel at 600 dpi.
        QVERIFY(pdfImageResolutions(path).contains(600));
        const QString first = ovxtest::pdfText(path, 1);
        QVERIFY(first.contains(QStringLiteral("Bauherr Muster")));
        QVERIFY(first.contains(QStringLiteral("Mängelliste")));
        QVERIFY(first.contains(QStringLiteral("Fuss Mitte")));
        QVERIFY(first.contains(QStringLiteral("Seite 1/%1").arg(pageCount)));
        // The same number fills both places, so with three pages the last one must read "Seite
        // 3/3".
        QVERIFY(ovxtest::pdfText(path, pageCount).contains(QStringLiteral("Seite %1/%1").arg(pageCount)));
        // The folder is remembered for the next PDF.
        QCOMPARE(QSettings().value("FileDialogPaths/PDFPath").toString(), folder);
    }

    // The marker texts on the plan annex keep the printouts' one link rule: web pages and mail
    // addresses stay links of the PDF, every other link (a script, a file, a program) is its text
    // alone; read back from the PDF's link annotations.
    void markerTextLinksOnThePlanAnnex_data() { ovxtest::addPrintedLinkRows(); }
    void markerTextLinksOnThePlanAnnex()
    {
        // An empty href stands for an anchor without a target, and kept tells whether the link
        // must survive as a link in the PDF.
        QFETCH(QString, href);
        QFETCH(bool, kept);
        Window w;
        const int plan = addPlan(w.project(), QStringLiteral("Erdgeschoss"), QStringLiteral("A"), 1200, 800);
        const int id = addDefect(w.project(), {{"number", "0001"}, {"description", "Kabel lose"},
                                               {"plan_info_id", plan}, {"plan_id", planOf(w.project(), plan)}});
        // The defect gets a marker as well as a text, both tied to the same plan and defect, so
        // that the annex has a page to show the text on.
        WOXMarkerRecord marker;
        marker.type = 1;
        marker.pos_x = 300;
        marker.pos_y = 200;
        marker.scale_factor = 0.3;
        marker.color1 = QStringLiteral("#0000ff");
        marker.color2 = QStringLiteral("#000000");
        marker.linewidth = 9;
        marker.plan_info_id = plan;
        marker.defect_id = id;
        w.project()->records().appendMarker(marker);
        WOXMarkerTextRecord text;
        text.pos_x = 300;
        text.pos_y = 400;
        text.scale_factor = 1.5;
        // The address is escaped because it goes into an attribute: a quote or an ampersand in it
        // would otherwise change the markup that is being tested. Without an address the anchor
        // only carries a name.
        const QString anchor = href.isEmpty() ? QStringLiteral("<a name=\"stelle\">") : QStringLiteral("<a href=\"%1\">").arg(href.toHtmlEscaped());
        // The link sits in the middle of a sentence, so the check at the end can tell that the
        // words before it, inside it and after it were all printed.
        text.text = QStringLiteral("<html><body><p>Siehe %1Verweistext</a> dort</p></body></html>").arg(anchor);
        text.color = QStringLiteral("#000000");
        text.font_family = QStringLiteral("Liberation Sans");
        text.font_size = 10;
        text.plan_info_id = plan;
        text.defect_id = id;
        w.project()->records().appendMarkerText(text);
        QVERIFY(w.project()->models().markerModel()->submitChanges(false));
        QVERIFY(w.project()->models().markerTextModel()->submitChanges(false));
        const QString path = ovxtest::freshDir() + QStringLiteral("/liste.pdf");
        SaveAnswers save({path});
        ovxtest::RecordingOpener opener;
        {
            WOXPrintDefects printout(w.project(), nullptr);
            printout.print(ovx::PrintOutput::PdfFile, allRecords(w.project()), WOXDefectListLayout::Detailed, false,
                           false, true);
        }
        // One page of the list and one of the plan annex. The checks below rely on the annex being
        // page 2.
        QCOMPARE(ovxtest::pdfPages(path), 2);
        // The helper returns a description of what breaks the rule and an empty string when the
        // links are as expected, so its result also serves as the failure message.
        const QString broken = ovxtest::printedLinksAgainstRule(path, kept);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        // The marker text is printed on the annex page either way.
        const QString annex = ovxtest::runTogether(path, 2);
        QVERIFY2(annex.contains(QLatin1String("SieheVerweistextdort")), qPrintable(annex));
    }

    // Mend: a landscape plan lies turned on its annex page and fills the page's height, about
    // 1.3 times as large as across the page's width; its top lies along the page's left edge,
    // and the info line stays under it.
    void landscapePlanIsTurnedOnItsAnnexPage()
    {
        Window w;
        // A green A3 landscape plan scanned at 150 dpi whose top left quarter is red.
        QImage picture(2480, 1755, QImage::Format_RGB32);
        picture.fill(QColor(0, 160, 0));
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the picture is saved. The red part is half of 2480 wide and half of 1755 high, rounded
        // down.
        QPainter(&picture).fillRect(0, 0, 1240, 877, QColor(255, 0, 0));
        const QString file = ovxtest::freshDir() + QStringLiteral("/a3.png");
        QVERIFY(picture.save(file));
        const int planId = w.project()->images().storePlan(file, -1, false, -1);
        // Two ids are in play: planId belongs to the stored drawing, while the plan info gets its
        // own. appendPlanInfo() returns a row of the model, so the id is read from that row, and
        // the defect below refers to both.
        const int row = w.project()->records().appendPlanInfo(planId, QStringLiteral("Erdgeschoss"), QStringLiteral("A"),
                                                    QDate(2024, 3, 1));
        const int plan = w.project()->models().planInfoModel()->fieldData(row, QStringLiteral("id")).toInt();
        QVERIFY(w.project()->models().planInfoModel()->submitChanges(false));
        addDefect(w.project(), {{"number", "0001"}, {"plan_info_id", plan}, {"plan_id", planId}});
        const QString path = ovxtest::freshDir() + QStringLiteral("/liste.pdf");
        SaveAnswers save({path});
        ovxtest::RecordingOpener opener;
        {
            WOXPrintDefects printout(w.project(), nullptr);
            printout.print(ovx::PrintOutput::PdfFile, allRecords(w.project()), WOXDefectListLayout::Compact, false,
                           false, true);
        }
        QCOMPARE(ovxtest::pdfPages(path), 2);
        // At 50 dots per inch an A4 page is only about 413 x 585 pixels, which keeps the pixel
        // loop short. One pixel is then about half a millimetre, hence the tolerances of one or
        // two pixels below.
        const int dpi = 50;
        const QImage page = ovxtest::pdfPageImage(path, 2, dpi);
        QVERIFY(!page.isNull());
        QRect plan2d;
        QRect red;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor pixel = page.pixelColor(x, y);
                // The thresholds sit well inside the two pure colours, so white paper, black text
                // and strongly blended edge pixels belong to neither.
                const bool isRed = pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
                const bool isGreen = pixel.red() < 60 && pixel.green() > 120 && pixel.blue() < 60;
                // Joining one-pixel rectangles grows the smallest box around the matching pixels.
                // The empty rectangle at the start adds nothing to the union.
                if (isRed)
                    red |= QRect(x, y, 1, 1);
                // The red corner is part of the plan, so both colours count towards the plan's
                // box.
                if (isRed || isGreen)
                    plan2d |= QRect(x, y, 1, 1);
            }
        }
        // Upright the plan would be 180 mm wide, the width between the page's margins.
        const double uprightLength = 180 / 25.4 * dpi;
        QVERIFY2(plan2d.height() > plan2d.width(), "the plan lies turned");
        // 180 mm are about 354 pixels here, so the long side must reach at least 461 pixels, about
        // 234 mm. That is only possible along the page's height.
        QVERIFY2(plan2d.height() >= 1.3 * uprightLength, qPrintable(QString::number(plan2d.height() / uprightLength)));
        QVERIFY(plan2d.width() <= uprightLength + 2);
        // The long side now runs down the page, so height by width has to give the picture's 2480
        // / 1755, about 1.413. A stretched drawing would miss it.
        QVERIFY2(qAbs(double(plan2d.height()) / plan2d.width() - 2480.0 / 1755) < 0.03, "in its own proportions");
        // The plan's top left corner at the bottom left of the drawing.
        QVERIFY(qAbs(red.left() - plan2d.left()) <= 1 && qAbs(red.bottom() - plan2d.bottom()) <= 1);
        // The red part must still be half as long as the plan in both directions. Together with
        // the corner check this rules out a turn the other way and a mirrored plan.
        QVERIFY(qAbs(red.width() - plan2d.width() / 2) <= 2 && qAbs(red.height() - plan2d.height() / 2) <= 2);
        // The info line under the plan, and the page's bottom line under both.
        const QRectF info = pdfWordBox(path, 2, QStringLiteral("Plan:"));
        QVERIFY(!info.isNull());
        // Word boxes are in points and the plan's box is in pixels, so the value is converted
        // first: 720 points are 500 pixels at this resolution.
        QVERIFY2(info.top() * dpi / 72 > plan2d.bottom(), qPrintable(QString::number(info.top())));
        // Both boxes come from the PDF in points, so they are compared as they are.
        QVERIFY(pdfWordBox(path, 2, QStringLiteral("Seite")).top() > info.bottom());
    }

    // A German printout in German throughout: the dates of the list, the photo annex and the
    // plan annex in the German form with the whole year; a room-book number of blanks prints
    // " - " like every other empty field.
    void datesAndEmptyFieldsInTheProgramLanguage()
    {
        Window w;
        const int plan = addPlan(w.project(), QStringLiteral("Erdgeschoss"), QStringLiteral("B"), 600, 400);
        // Two blanks as room-book number and no room at all: the first must print like the second.
        // The dates are picked so that day and month cannot be swapped unnoticed, as there is no
        // month 18 or 15.
        const int id = addDefect(w.project(), {{"number", "0001"}, {"description", "Riss"},
                                               {"roombook_number", "  "}, {"plan_info_id", plan},
                                               {"plan_id", planOf(w.project(), plan)},
                                               {"creation_date", QDate(2026, 12, 18)},
                                               {"correction_date", QDate(2027, 1, 15)}});
        addMarker(w.project(), id, plan);
        // 1 November 2026 is a Sunday, so the caption must show the German name of the weekday in
        // front of the date.
        addPhoto(w.project(), id, 400, 300, QStringLiteral("Ansicht"), QString(), QDate(2026, 11, 1));
        const QString path = ovxtest::freshDir() + QStringLiteral("/liste.pdf");
        SaveAnswers save({path});
        ovxtest::RecordingOpener opener;
        {
            WOXPrintDefects printout(w.project(), nullptr);
            printout.print(ovx::PrintOutput::PdfFile, allRecords(w.project()), WOXDefectListLayout::Detailed, false,
                           true, true);
        }
        // Runs of blanks and line breaks become one blank, so a phrase of several words is found
        // however the text was split when it was read back.
        const QString text = ovxtest::pdfText(path).simplified();
        // The first three dates are set above: creation, correction and photo. The fourth is not
        // set in this test and comes with the fixture's records.
        for (const QString &shown : {QStringLiteral("18.12.2026"), QStringLiteral("15.01.2027"),
                                     QStringLiteral("Datum: Sonntag, 01.11.2026"), QStringLiteral("01.03.2024")})
            QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" in ") + text));
        // Traces of other date forms: a year followed by a dash as in ISO dates, and English names
        // of months and of the weekday.
        for (const QString &foreign : {QStringLiteral("2026-"), QStringLiteral("Dec"), QStringLiteral("Nov"),
                                       QStringLiteral("Sunday")})
            QVERIFY2(!text.contains(foreign), qPrintable(foreign + QStringLiteral(" in ") + text));
        // The value that stands right of a label on its line.
        const QList<ovxtest::PdfPage> pages = ovxtest::pdfWords(path);
        QVERIFY(!pages.isEmpty());
        // Looks on the first page only and takes the first word equal to the label, so the label
        // has to be a single word. The result is empty if the label is not found or nothing stands
        // to its right.
        const auto valueOf = [&pages](const QString &label) {
            const QList<ovxtest::PdfWord> &words = pages.first().words;
            for (const ovxtest::PdfWord &word : words) {
                if (word.text != label)
                    continue;
                const ovxtest::PdfWord *next = nullptr;
                // Words whose tops differ by less than one point count as being on the same line.
                // Of those to the right of the label, the one with the smallest left edge wins, so
                // a second column further right is not taken.
                for (const ovxtest::PdfWord &other : words)
                    if (qAbs(other.box.top() - word.box.top()) < 1 && other.box.left() > word.box.right()
                        && (!next || other.box.left() < next->box.left()))
                        next = &other;
                return next ? next->text : QString();
            }
            return QString();
        };
        // The blanks around the dash in " - " are not part of the word, so the value read back is
        // the dash alone.
        QCOMPARE(valueOf(QStringLiteral("Raumbuch-Nr:")), QStringLiteral("-"));
        // A label such as "Erfasst am:" is split at its blank, so its last part is looked up. The
        // first one on the page belongs to the creation date.
        QCOMPARE(valueOf(QStringLiteral("am:")), QStringLiteral("18.12.2026"));
        QCOMPARE(valueOf(QStringLiteral("Raum:")), QStringLiteral("-"));
    }

    // Both layouts are run bare, with photos in the list and with annexes, because each of these
    // adds its own page breaks that the counting and the painting must make in the same places.
    void countingPassEqualsPaintedPages_data()
    {
        // A test column of this type needs the Q_DECLARE_METATYPE at the top, since the value is
        // stored in a QVariant.
        QTest::addColumn<WOXDefectListLayout>("layout");
        QTest::addColumn<bool>("photosInList");
        QTest::addColumn<bool>("photosAsAnnex");
        QTest::addColumn<bool>("plansAsAnnex");
        QTest::newRow("compact") << WOXDefectListLayout::Compact << false << false << false;
        QTest::newRow("detailed") << WOXDefectListLayout::Detailed << false << false << false;
        QTest::newRow("compact, photos in the list") << WOXDefectListLayout::Compact << true << false << false;
        QTest::newRow("detailed, photos in the list") << WOXDefectListLayout::Detailed << true << false << false;
        QTest::newRow("compact with both annexes") << WOXDefectListLayout::Compact << false << true << true;
        QTest::newRow("detailed with everything") << WOXDefectListLayout::Detailed << true << true << true;
    }
    void countingPassEqualsPaintedPages()
    {
        QFETCH(WOXDefectListLayout, layout);
        QFETCH(bool, photosInList);
        QFETCH(bool, photosAsAnnex);
        QFETCH(bool, plansAsAnnex);
        Window w;
        addMixedDefects(w.project());
        const QString path = ovxtest::freshDir() + QStringLiteral("/liste.pdf");
        SaveAnswers save({path});
        ovxtest::RecordingOpener opener;
        int pageCount = 0;
        {
            WOXPrintDefects printout(w.project(), nullptr);
            printout.print(ovx::PrintOutput::PdfFile, allRecords(w.project()), layout, photosInList,
                           photosAsAnnex, plansAsAnnex);
            pageCount = printout.pageCount();
        }
        // With a single page a wrong total could pass unnoticed, so the data has to fill several.
        QVERIFY(pageCount > 1);
        QCOMPARE(ovxtest::pdfPages(path), pageCount);
        // Each page carries its own number and the total. Page 1 can show the total only if the
        // pages were counted before it was painted, so a count that differs from the painting
        // shows up here.
        for (int page = 1; page <= pageCount; ++page)
            QVERIFY2(ovxtest::pdfText(path, page).contains(QStringLiteral("Seite %1/%2").arg(page).arg(pageCount)),
                     qPrintable(QString::number(page)));
        // The photo annex is searched for in the whole document, because plan pages may follow it.
        // The plan annex comes last, so its title must be on the final page.
        if (photosAsAnnex)
            QVERIFY(ovxtest::pdfText(path).contains(QStringLiteral("Mängelliste - Anhang Fotos")));
        if (plansAsAnnex)
            QVERIFY(ovxtest::pdfText(path, pageCount).contains(QStringLiteral("Mängelliste - Anhang Pläne")));
        // More options never give fewer pages.
        QVERIFY(pageCount >= renderedPages(w.project(), layout, false, false, false));
    }

    // A name that ends in .pdf in whatever case is kept as typed. Otherwise .pdf is added at the
    // end, so "liste.txt" becomes "liste.txt.pdf" and does not lose its own suffix.
    void chosenNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "liste" << "liste.pdf";
        QTest::newRow("capitals") << "liste.PDF" << "liste.PDF";
        QTest::newRow("other suffix") << "liste.txt" << "liste.txt.pdf";
    }
    void chosenNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Window w;
        addDefects(w.project(), 2);
        const QString folder = ovxtest::freshDir();
        SaveAnswers save({folder + QLatin1Char('/') + typed});
        ovxtest::RecordingOpener opener;
        WOXPrintDefects(w.project(), nullptr)
            .print(ovx::PrintOutput::PdfFile, allRecords(w.project()), WOXDefectListLayout::Compact, false, false, false);
        // The file handed over for opening must be the one with the completed name, not the name
        // as typed.
        QCOMPARE(opener.opened, QStringList(folder + QLatin1Char('/') + written));
        QCOMPARE(ovxtest::pdfPages(opener.opened.value(0)), 1);
    }
    void existingPdfIsReplacedWithoutAQuestion()
    {
        Window w;
        addDefects(w.project(), 2);
        const QString path = ovxtest::freshDir() + QStringLiteral("/liste.pdf");
        // The old content is no PDF, so reading one page from the file afterwards proves that it
        // was replaced.
        QVERIFY(ovxtest::writeFile(path, "old"));
        SaveAnswers save({path});
        ovxtest::RecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        WOXPrintDefects(w.project(), nullptr)
            .print(ovx::PrintOutput::PdfFile, allRecords(w.project()), WOXDefectListLayout::Detailed, false, false, false);
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(ovxtest::pdfPages(path), 1);
    }
    void fileThatCannotBeReplacedIsAskedForAgain()
    {
        Window w;
        addDefects(w.project(), 2);
        const QString folder = ovxtest::freshDir();
        // A folder of that name cannot be removed like a file.
        QVERIFY(QDir(folder).mkpath(QStringLiteral("busy.pdf/inside")));
        const QString second = folder + QStringLiteral("/frei.pdf");
        // The first answer leads to a file that cannot be written and the second to a free name,
        // so the printout has to ask twice to finish.
        SaveAnswers save({folder + QStringLiteral("/busy.pdf"), second});
        ovxtest::RecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        WOXPrintDefects(w.project(), nullptr)
            .print(ovx::PrintOutput::PdfFile, allRecords(w.project()), WOXDefectListLayout::Compact, false, false, false);
        // Exactly one message, and its text names the refused path in the form the platform uses
        // for paths.
        QCOMPARE(recorded.titles(), QStringList(QStringLiteral("Dateifehler")));
        QVERIFY(recorded.texts().first().startsWith(QStringLiteral("Die Datei ") + QDir::toNativeSeparators(folder)));
        // The dialog came back with the refused path proposed.
        QCOMPARE(save.starts.size(), 2);
        QCOMPARE(save.starts.at(1), folder + QStringLiteral("/busy.pdf"));
        QCOMPARE(opener.opened, QStringList(second));
        // The refused attempt must leave the folder of that name in place.
        QVERIFY(QFileInfo(folder + QStringLiteral("/busy.pdf")).isDir());
    }
    void cancelledFileDialogPrintsNothing()
    {
        Window w;
        addDefects(w.project(), 2);
        // With no answers the first request already gets an empty path, which stands for a
        // cancelled dialog.
        SaveAnswers save({});
        ovxtest::RecordingOpener opener;
        WOXPrintDefects printout(w.project(), nullptr);
        printout.print(ovx::PrintOutput::PdfFile, allRecords(w.project()), WOXDefectListLayout::Compact, false, false, false);
        // Unlike a file that cannot be replaced, a cancelled dialog is not shown again.
        QCOMPARE(save.starts.size(), 1);
        QVERIFY(opener.opened.isEmpty());
        // The count stays at 0, so nothing was laid out for a printout that was not wanted.
        QCOMPARE(printout.pageCount(), 0);
    }

    void printerRoute_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void printerRoute()
    {
        QFETCH(bool, accept);
        Window w;
        addDefects(w.project(), 3);
        const QString path = ovxtest::freshDir() + QStringLiteral("/drucker.pdf");
        int dialogs = 0;
        // The runner takes the place of showing a dialog, and its return value is what the caller
        // gets as the dialog's result. A dialog of another type is rejected, so the test goes on
        // and the count of print dialogs gives it away.
        ovx::setDialogRunner([&](QDialog *dialog) {
            auto *print = qobject_cast<QPrintDialog *>(dialog);
            if (!print)
                return int(QDialog::Rejected);
            ++dialogs;
            // The "printer" of the test is a file.
            print->printer()->setOutputFileName(path);
            // The output file is set in both rows, so in the cancelled row only the result of the
            // dialog keeps the file from being written.
            return int(accept ? QDialog::Accepted : QDialog::Rejected);
        });
        ovxtest::RecordingOpener opener;
        WOXPrintDefects(w.project(), nullptr)
            .print(ovx::PrintOutput::Printer, allRecords(w.project()), WOXDefectListLayout::Detailed, false, false, false);
        QCOMPARE(dialogs, 1);
        // The folder is new, so the file can only come from this printout: it must be there after
        // accepting and must not be there after cancelling.
        QCOMPARE(QFileInfo::exists(path), accept);
        if (accept)
            QVERIFY(ovxtest::pdfText(path).contains(QStringLiteral("Mangel 1002")));
        // No file of a printer is ever opened.
        QVERIFY(opener.opened.isEmpty());
    }

    void previewRoute_data()
    {
        QTest::addColumn<bool>("help");
        QTest::newRow("help on") << true;
        QTest::newRow("help off") << false;
    }
    void previewRoute()
    {
        QFETCH(bool, help);
        Window w;
        addMixedDefects(w.project());
        setHelpToolTipsActive(help);
        // No real count is -1, so a preview that never opened fails the checks after print().
        int previewPages = -1;
        int repaintedPages = -1;
        QSize size;
        bool tipsEmpty = true;
        // Lives to the end of the test, because its page count, printer and dialog are looked at
        // after print() has returned.
        WOXPrintDefects printout(w.project(), nullptr);
        ovx::setDialogRunner([&](QDialog *dialog) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(dialog);
            if (!preview)
                return int(QDialog::Rejected);
            size = preview->size();
            // The flag stays true only while no button has a tip, so a single tip turns it false.
            for (QToolButton *button : preview->findChild<QToolBar *>()->findChildren<QToolButton *>())
                tipsEmpty = tipsEmpty && button->toolTip().isEmpty();
            auto *widget = preview->findChild<QPrintPreviewWidget *>();
            // updatePreview() has the pages painted before it returns, so the page count can be
            // read right after it.
            widget->updatePreview();
            previewPages = widget->pageCount();
            // A repaint (as after a page set-up) runs both passes again.
            widget->updatePreview();
            repaintedPages = widget->pageCount();
            return int(QDialog::Accepted);
        });
        printout.print(ovx::PrintOutput::Preview, allRecords(w.project()), WOXDefectListLayout::Compact, true, true, true);
        QVERIFY(previewPages > 2);
        // The preview must hold as many pages as the printout reports, and painting again must not
        // add the new pages to the old count.
        QCOMPARE(previewPages, printout.pageCount());
        QCOMPARE(repaintedPages, previewPages);
        QVERIFY(size.width() >= 660);
        // With help on at least one button has to have a tip, and with help off none may have one.
        QCOMPARE(tipsEmpty, !help);
        // Printer and dialog belong to a single run: once print() has returned, the object must
        // give null for both.
        QVERIFY(!printout.printer());
        QVERIFY(!printout.previewDialog());
    }
    // The project is full and all options are on, but no records are passed. Neither the list nor
    // the annexes may then produce a page or draw anything, so the annexes follow the passed
    // records and not the project's contents.
    void emptyListHasNoListPages()
    {
        Window w;
        addMixedDefects(w.project());
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering rendering = render(printout, {}, WOXDefectListLayout::Compact, true, true, true);
        QCOMPARE(rendering.pageCount, 0);
        QVERIFY(rendering.drawn.isEmpty());
    }
};

// The printout reached from the main window's print commands.
class TestPrintCommands : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }
    // Takes away the dialog runner and file chooser that the tests install without removing them.
    void cleanup() { resetServices(); }

    // The toolbar's list buttons open the printout dialog; its PDF button proposes the project's
    // name made safe for a file name, " - " and the list's name with one blank between them,
    // and the PDF is written where proposed.
    void proposedPdfNameFromTheToolbar_data()
    {
        // The columns are the command, the language with its catalogue, the project's name and the
        // file name expected from them.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("proposed");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        // A character that cannot stand in a file name is replaced by an underscore, one for one,
        // so "Haus 3/4" becomes "Haus 3_4".
        QTest::newRow("compact, slash") << "actionPrintDefectListShort" << german << QString() << "Haus 3/4"
                                        << "Haus 3_4 - Mängelliste.pdf";
        QTest::newRow("detailed, slash and colon") << "actionPrintDefectListLong" << german << QString()
                                                   << "Bau: Nord/Süd" << "Bau_ Nord_Süd - Mängelliste.pdf";
        QTest::newRow("English") << "actionPrintDefectListShort" << british << "wox_en" << "Haus am See"
                                 << "Haus am See - Defect list.pdf";
        // A name too long for a file name is shortened until the whole name takes 255 bytes
        // (" - Mängelliste.pdf" takes 19); a blank one is left out with its " - ".
        const QString longName = QStringLiteral("Erweiterung Schulzentrum Nord Bauabschnitt ").repeated(8).left(305);
        // In UTF-8 the ä takes two bytes, so the 18 characters of the ending are 19 bytes and 255
        // - 19 = 236 remain. The project's name has only one-byte characters, so 236 bytes are its
        // first 236 characters.
        QTest::newRow("305 characters") << "actionPrintDefectListShort" << german << QString() << longName
                                        << longName.left(236) + " - Mängelliste.pdf";
        QTest::newRow("three blanks") << "actionPrintDefectListLong" << german << QString() << "   "
                                      << "Mängelliste.pdf";
    }
    void proposedPdfNameFromTheToolbar()
    {
        QFETCH(QString, action);
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, project);
        QFETCH(QString, proposed);
        Window w;
        setProjectRow(w.project(), {{"projectname", project}});
        addDefects(w.project(), 3);
        const QString folder = ovxtest::freshDir();
        // Sets the remembered folder for project PDFs beforehand, so the whole proposed path is
        // known and can be compared, not just its end.
        QSettings().setValue(ovx::folderPurposeKey(ovx::FolderPurpose::ProjectPdf), folder);
        QStringList starts;
        // Answers with the proposal itself, as a user does who accepts it unchanged, so the
        // proposed name is also tried out as a real file name.
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            starts << choice.start;
            return choice.start;
        });
        ovxtest::RecordingOpener opener;
        ovx::setDialogRunner([&](QDialog *dialog) {
            auto *filter = qobject_cast<WOXFilterDialog *>(dialog);
            if (!filter)
                return int(QDialog::Rejected);
            QTest::mouseClick(filter->findChild<QPushButton *>(QStringLiteral("pbPDF")), Qt::LeftButton);
            // The click has already closed the dialog with its result, which is passed on as if
            // the dialog had been run normally.
            return filter->result();
        });
        // The window was built in German and the language changes only now, so the English row
        // also shows that the list's name follows a later change.
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        auto *toolBar = w.window.findChild<QToolBar *>(QStringLiteral("mainToolBar"));
        QVERIFY(toolBar);
        auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(ovxtest::actionNamed(w.window.actionsInOrder(), action)));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // Taken off before the comparisons, because a failing QCOMPARE leaves the function at once
        // and the catalogue would stay active for the next test.
        ovxtest::removeTranslators();
        QCOMPARE(starts, QStringList{folder + "/" + proposed});
        // The folder was new, so this also shows that no second file was left beside the PDF.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{proposed});
        QCOMPARE(opener.opened, QStringList{folder + "/" + proposed});
        QVERIFY(ovxtest::pdfText(folder + "/" + proposed).contains(QStringLiteral("Riss im Putz 3")));
    }

    void listAsPdfFromTheMenu_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("detailed");
        QTest::newRow("compact") << "actionPrintDefectListShort" << false;
        QTest::newRow("detailed") << "actionPrintDefectListLong" << true;
    }
    void listAsPdfFromTheMenu()
    {
        QFETCH(QString, action);
        QFETCH(bool, detailed);
        Window w;
        setProjectRow(w.project(), {{"projectname", "Schule Nord"}});
        addDefects(w.project(), 5);
        // The only defect with a photo, so the photo annex and the image table hold the picture of
        // this one defect.
        const int stained = addDefect(w.project(), {{"number", "2001"}, {"description", "Fleck an der Decke"}});
        addPhoto(w.project(), stained, 400, 300, QStringLiteral("Decke"));
        const QString path = ovxtest::freshDir() + QStringLiteral("/menu.pdf");
        SaveAnswers save({path});
        ovxtest::RecordingOpener opener;
        int filterResult = -1;
        ovx::setDialogRunner([&](QDialog *dialog) {
            auto *filter = qobject_cast<WOXFilterDialog *>(dialog);
            if (!filter)
                return int(QDialog::Rejected);
            filter->findChild<QCheckBox *>(QStringLiteral("cbPrintPhotosAsAnnex"))->setChecked(true);
            filter->findChild<QPushButton *>(QStringLiteral("pbPDF"))->click();
            // Kept for the check after the run, when the dialog may no longer exist.
            filterResult = filter->result();
            return filterResult;
        });
        QVERIFY(ovxtest::actionNamed(w.window.actionsInOrder(), action)->isEnabled());
        ovxtest::actionNamed(w.window.actionsInOrder(), action)->trigger();
        QCOMPARE(filterResult, int(QDialog::Accepted));
        QVERIFY(save.starts.value(0).endsWith(QStringLiteral("/Schule Nord - Mängelliste.pdf")));
        QCOMPARE(opener.opened, QStringList(path));
        const QString text = ovxtest::pdfText(path);
        QVERIFY(text.contains(QStringLiteral("Riss im Putz 5")));
        // These two labels belong to the detailed layout only, so they tell whether the command
        // chose the right one.
        QCOMPARE(text.contains(QStringLiteral("Beschreibung:")), detailed);
        QCOMPARE(text.contains(QStringLiteral("Erfasst am:")), detailed);
        // The photo's stored JPEGs are in the PDF as stored, recoded without loss.
        QSqlQuery stored(w.project()->connection());
        QVERIFY(stored.exec(QStringLiteral("SELECT image, thumbnail FROM image")));
        QVERIFY(stored.next());
        // The order must match the columns of the query: index 0 is the image and 1 the thumbnail,
        // because the size check below reads the column with the index found here.
        const QStringList pictures = ovxtest::picturesOf({stored.value(0).toByteArray(), stored.value(1).toByteArray()});
        const QList<QByteArray> streams = ovxtest::pdfJpegStreams(path);
        QVERIFY(!streams.isEmpty());
        for (const QByteArray &stream : streams) {
            // The picture is compared, not the bytes: a recoded stream has other bytes but must
            // show the same picture as one of the two stored ones.
            const int index = pictures.indexOf(ovxtest::pictureOf(stream));
            QVERIFY2(index >= 0, "a stored picture");
            // Recoding has to pay off, so a stream as large as the stored one fails.
            QVERIFY(stream.size() < stored.value(index).toByteArray().size());
        }
    }

    // Mend: a list printed for one firm shows on its plan annex only that firm's markers and
    // texts, in the compact and in the detailed list.
    void planAnnexOfOneFirmShowsOnlyItsDefects_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("compact") << "actionPrintDefectListShort";
        QTest::newRow("detailed") << "actionPrintDefectListLong";
    }
    void planAnnexOfOneFirmShowsOnlyItsDefects()
    {
        QFETCH(QString, action);
        Window w;
        addTwoFirmsOnOnePlan(w.project());
        const QString path = ovxtest::freshDir() + QStringLiteral("/alpha.pdf");
        SaveAnswers save({path});
        ovxtest::RecordingOpener opener;
        ovx::setDialogRunner([&](QDialog *dialog) {
            auto *filter = qobject_cast<WOXFilterDialog *>(dialog);
            if (!filter)
                return int(QDialog::Rejected);
            // The boxes are clicked at a position inside them, which needs a dialog that is laid
            // out and on screen. If it does not appear, the dialog is rejected and the check for
            // the opened file fails.
            filter->show();
            if (!QTest::qWaitForWindowExposed(filter))
                return int(QDialog::Rejected);
            // "Nach Firma" with Alpha alone, plans as annex.
            clickBox(filter->findChild<QCheckBox *>(QStringLiteral("cbCompany")));
            // Read after the click on cbCompany, so that the list offers firms to choose from.
            // Setting the check state in the model has the effect of ticking the row.
            QAbstractItemModel *firms = filter->findChild<QListView *>(QStringLiteral("lvSelectionList"))->model();
            for (int row = 0; row < firms->rowCount(); ++row)
                if (firms->index(row, 0).data().toString().startsWith(QStringLiteral("Alpha")))
                    firms->setData(firms->index(row, 0), Qt::Checked, Qt::CheckStateRole);
            auto *plans = filter->findChild<QCheckBox *>(QStringLiteral("cbPrintPlansAsAnnex"));
            // A click toggles the box, so it is given only when the box is off. Otherwise it would
            // switch the annex off.
            if (!plans->isChecked())
                clickBox(plans);
            QTest::mouseClick(filter->findChild<QPushButton *>(QStringLiteral("pbPDF")), Qt::LeftButton);
            return filter->result();
        });
        ovxtest::actionNamed(w.window.actionsInOrder(), action)->trigger();
        QCOMPARE(opener.opened, QStringList(path));
        // The plan annex ends the document, so the number of pages is also the number of its page.
        const int annex = ovxtest::pdfPages(path);
        const QString text = ovxtest::pdfText(path, annex);
        QVERIFY2(text.contains(QStringLiteral("Mängelliste - Anhang Pläne")), qPrintable(text));
        // The marker texts are written as number, colon and description, so finding them in this
        // form shows that they come from the plan and not from the list.
        QVERIFY2(text.contains(QStringLiteral("0001: Kabel lose")) && text.contains(QStringLiteral("0004: Lampe fehlt")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("WC laeuft")) && !text.contains(QStringLiteral("Tuer klemmt")),
                 qPrintable(text));
        // Checked over the whole PDF, so the other firm's defect must be absent from the list as
        // well as from the annex.
        QVERIFY(!ovxtest::pdfText(path).contains(QStringLiteral("0002")));
        // The list names the firm as the screen does.
        QVERIFY2(ovxtest::pdfText(path, 1).contains(QStringLiteral("Firma: Alpha Elektro GmbH (Elektro)")),
                 qPrintable(ovxtest::pdfText(path, 1)));
        // The page as drawn: Alpha's blue markers, none of Beta's magenta ones.
        const QImage page = ovxtest::pdfPageImage(path, annex, 50);
        QVERIFY(!page.isNull());
        // At this resolution a marker is only a few pixels in size, so a small minimum is enough
        // to prove that blue was drawn. For magenta not one pixel is allowed.
        QVERIFY2(pixelsOfColour(page, QColor(0, 0, 255)) > 20, "Alpha's markers are drawn");
        QCOMPARE(pixelsOfColour(page, QColor(255, 0, 255)), 0);
    }

    void previewOfTheStoredFilterFromTheMenu()
    {
        Window w;
        addDefects(w.project(), 30);
        int pages = 0;
        QStringList seen;
        // Two dialogs come up one after the other: the choice between short and long list, then
        // the preview. The runner answers each by its type and notes the class names in order.
        ovx::setDialogRunner([&](QDialog *dialog) {
            seen << QString::fromLatin1(dialog->metaObject()->className());
            if (auto *preview = qobject_cast<QPrintPreviewDialog *>(dialog)) {
                auto *widget = preview->findChild<QPrintPreviewWidget *>();
                widget->updatePreview();
                pages = widget->pageCount();
                return int(QDialog::Accepted);
            }
            if (qobject_cast<WOXPrintModeSelectDialog *>(dialog)) {
                // The long list is chosen by its button, so the dialog's own result decides
                // whether the preview follows.
                dialog->findChild<QPushButton *>(QStringLiteral("pbPrintModeLong"))->click();
                return dialog->result();
            }
            return int(QDialog::Rejected);
        });
        QVERIFY(w.window.commands().actionPrintPreview->isEnabled());
        w.window.commands().actionPrintPreview->trigger();
        // Fixes both the order and the number of dialogs. No filter dialog may come up on this
        // way.
        QCOMPARE(seen, QStringList({"WOXPrintModeSelectDialog", "QPrintPreviewDialog"}));
        QVERIFY(pages > 1);
    }

    // The three print commands stand enabled in the print menu and the tool bar of the window,
    // and the tool bar's buttons open their dialogs.
    void menuAndToolBarButtons_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("compact") << "actionPrintDefectListShort" << "WOXFilterDialog";
        QTest::newRow("detailed") << "actionPrintDefectListLong" << "WOXFilterDialog";
        QTest::newRow("preview") << "actionPrintPreview" << "WOXPrintModeSelectDialog";
    }
    void menuAndToolBarButtons()
    {
        QFETCH(QString, action);
        QFETCH(QString, dialog);
        Window w;
        w.window.show();
        // A command has to be in both places as the same QAction, since contains() compares
        // pointers.
        auto *menu = w.window.menuBar()->findChild<QMenu *>(QStringLiteral("menuPrint"));
        auto *toolBar = w.window.findChild<QToolBar *>(QStringLiteral("mainToolBar"));
        QVERIFY(menu && toolBar);
        QAction *command = ovxtest::actionNamed(w.window.actionsInOrder(), action);
        QVERIFY(menu->actions().contains(command));
        QVERIFY(toolBar->actions().contains(command));
        QVERIFY(command->isEnabled());
        QStringList seen;
        QStringList buttons;
        // Notes the type and the enabled buttons while the dialog exists and then rejects it, so
        // nothing is printed and no further dialog should follow.
        ovx::setDialogRunner([&](QDialog *d) {
            seen << QString::fromLatin1(d->metaObject()->className());
            for (QPushButton *button : d->findChildren<QPushButton *>())
                if (button->isEnabled())
                    buttons << button->objectName();
            return int(QDialog::Rejected);
        });
        auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(command));
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // Exactly one dialog of the expected class, so a command wired to the wrong dialog or
        // opening two of them fails.
        QCOMPARE(seen, QStringList(dialog));
        // Their print buttons are enabled.
        const QStringList prints = action == QLatin1String("actionPrintPreview")
                                       ? QStringList{"pbPrintModeShort", "pbPrintModeLong"}
                                       : QStringList{"pbPrint", "pbPrintPreview", "pbPDF"};
        // The button's name is given as the failure message, so the log shows which one was not
        // enabled.
        for (const QString &name : prints)
            QVERIFY2(buttons.contains(name), qPrintable(name));
    }
};

// The classes with Q_OBJECT are defined in this .cpp file, so the generated moc code is included
// at its end, after their definitions.
OVX_TEST_CLASS(TestPrintCommands)
OVX_TEST_CLASS(TestPrintTexts)
OVX_TEST_CLASS(TestPrintOutput)
#include "tst_printoutput.moc"
