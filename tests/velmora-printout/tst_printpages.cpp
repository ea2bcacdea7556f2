// The pages of the defect list printout drawn on a recording paint device at 600 dpi: the
// compact and the detailed list with their page breaks, the photo annex with its grouping and
// captions, the plan annex, and the progress every page loop makes on an empty page.
#include "defectprintfixture.h"
#include "ovxphotopages.h"
#include "ovxtest.h"
#include "woxprintdefects.h"
#include "woxprinttexts.h"
#include "woxproject.h"
#include "woxrecords.h"
#include "woxsqltablemodel.h"

#include <QPainter>
#include <QSqlQuery>

// Prints defects through WOXPrintDefects and checks the recorded texts, frames and pictures page
// by page. Each rendering test puts defects, photos and plans into the project of its own Window,
// fetches them as records through recordsOf and hands them to render; the resulting Rendering has
// pages and pageCount, which many tests require to be equal. Page breaks are provoked in two
// passes: a first rendering is measured, then pageHeightFor turns a measured position into the
// page height of a second one. The expected texts are German, so every class calls startGerman
// before and resetServices after each test. The declaration itself lets a layout be a column of
// test data.
Q_DECLARE_METATYPE(WOXDefectListLayout)

using namespace woxdefecttest;
using namespace woxprinttest;

namespace {
// At 600 dpi this is about 180 by 277 millimetres, less than the full sheet of 210 by 297.
// pageHeightFor takes it as the height the printout was last laid out for, so it has to match the
// size render uses when none is given.
const QSize A4(4251, 6543);

// The records of the given defects, in that order.
QVector<DefectPrintRecord> recordsOf(WOXProject *project, const QList<int> &ids)
{
    QVector<DefectPrintRecord> result;
    const QVector<DefectPrintRecord> all = allRecords(project);
    // The outer loop runs over the ids, so the result follows the caller's order and not that of
    // allRecords. An id without a record is skipped silently, and an id given twice yields its
    // record twice.
    for (int id : ids) {
        for (const DefectPrintRecord &record : all) {
            // Column 0 of a record is the defect's id, the same number addDefect returns.
            if (record.value(0).toInt() == id)
                result << record;
        }
    }
    return result;
}

// The page height at which the list area of the printout ends at listBottom.
int pageHeightFor(WOXPrintDefects &printout, int listBottom)
{
    // The space below the list area, A4.height() minus listBottom(), is taken as fixed and added
    // to the wanted bottom. With a list bottom of 6300 the space is 243, so a list that should end
    // at 2000 needs a page of 2243. The printout must have been rendered at A4 height before the
    // call, otherwise listBottom() belongs to another page.
    return A4.height() - printout.listBottom() + listBottom;
}

// Changes stored rows directly, to bring about states the fixture's add functions don't produce,
// such as picture bytes that can't be decoded. The result tells whether the statement ran; an
// update that matches no row still returns true, so the condition has to be right.
bool runSql(const QString &statement, const QVariantMap &values)
{
    // The second argument keeps Qt from opening the connection here: the statement runs on the
    // project's own named connection, which must already be open.
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    query.prepare(statement);
    // The keys are the placeholders with their colon, such as ":bytes". An empty map binds
    // nothing, which suits statements without placeholders.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
    return query.exec();
}

// Keeps the order of drawing, which the callers rely on when they pick frames by index. Pages
// count from 1.
QList<Drawn> rectsOn(const Rendering &rendering, int page)
{
    QList<Drawn> result;
    for (const Drawn &entry : rendering.drawn) {
        if (entry.kind == Drawn::Rect && entry.page == page)
            result << entry;
    }
    return result;
}
} // namespace

// Covers the compact list: its page test, the shortening of descriptions, labels and value
// positions, and the thumbnail rows below a block. Positions are compared with what the printout
// itself reports through labelRect, px, py and lineHeight, so the tests follow a change of font or
// measure without new numbers.
class TestCompactList : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls init and cleanup around every test function and every data row, so no row
    // inherits the language or services of the one before.
    void init() { startGerman(); }
    void cleanup() { resetServices(); }

    void noRecordLeftPaintsNothing()
    {
        Window w;
        const int id = addDefect(w.project(), {{"number", "0001"}});
        WOXPrintDefects printout(w.project(), nullptr);
        render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Compact);
        RecordingDevice device;
        QPainter painter(&device);
        // Index 1 is one past the only record, which has index 0, so there is nothing left to
        // paint. The call must then return false and leave the device without a single entry.
        int index = 1;
        bool pending = false;
        QVector<WOXPrintDefects::ListPhoto> photos;
        QVERIFY(!printout.paintCompactList(painter, recordsOf(w.project(), {id}), index, false, pending, photos));
        painter.end();
        QVERIFY(device.drawn().isEmpty());
    }

    // The page test asks for three lines with their insets although a block without photos is
    // two insets lower: a block that would fit goes to the next page all the same.
    void pageTestCountsThreeFullLines_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("pageOfSecond");
        // The second list area ends at secondTop + 3 * hB + extra * py. The page test needs 3 *
        // (hB + 2 * py), which is 3 * hB + 6 * py, so an extra of 6 is exactly enough. With 5 it
        // is one py short, although the block itself takes only 3 * hB + 4 * py, and the block
        // moves to page 2.
        QTest::newRow("room for the test") << 6 << 1;
        QTest::newRow("room for the block only") << 5 << 2;
    }
    void pageTestCountsThreeFullLines()
    {
        QFETCH(int, extra);
        QFETCH(int, pageOfSecond);
        Window w;
        const int first = addDefect(w.project(), {{"number", "0001"}, {"creation_date", QDate(2024, 1, 1)}});
        const int second = addDefect(w.project(), {{"number", "0002"}, {"creation_date", QDate(2024, 1, 2)}});
        const QVector<DefectPrintRecord> records = recordsOf(w.project(), {first, second});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering tall = render(printout, records, WOXDefectListLayout::Compact);
        QCOMPARE(tall.pages, 1);
        // The top of the second block: its frame's top.
        const QList<Drawn> frames = rectsOn(tall, 1);
        // A block without photos draws six frames, so two blocks give twelve and index 6 is the
        // first frame of the second block. If a block gains or loses a frame, both this count and
        // that index have to change.
        QCOMPARE(frames.size(), 12);
        const int secondTop = int(frames.at(6).rect.top());
        const int hB = printout.labelRect(1).height();
        // Secures the premise of the data rows: the block must really be lower than the space the
        // page test asks for. If py were 0 the two heights would be equal and the rows could not
        // tell them apart.
        QVERIFY(3 * hB + 4 * printout.py() < 3 * (hB + 2 * printout.py()));
        const int bottom = secondTop + 3 * hB + extra * printout.py();
        // The three flags after the layout are the photos in the list, the photo annex and the
        // plan annex. All are off here, so the pages come from the list alone.
        const Rendering cut = render(printout, records, WOXDefectListLayout::Compact, false, false, false,
                                     QSize(A4.width(), pageHeightFor(printout, bottom)));
        // The second block is the last thing printed, so the page it stands on is also the number
        // of pages.
        QCOMPARE(cut.pages, pageOfSecond);
        QCOMPARE(cut.pageCount, pageOfSecond);
        QVERIFY(cut.hasText(QStringLiteral("Mangel 0002"), pageOfSecond));
    }

    void descriptionWholeOrShortened()
    {
        Window w;
        const int shortId = addDefect(w.project(), {{"number", "0001"}, {"description", "Zeile eins\nZeile zwei"},
                                                    {"creation_date", QDate(2024, 1, 1)}});
        // Twelve repeats make 564 characters, far more than fits beside the title on one line. The
        // second line of the description comes after all of them, so it must be gone once the text
        // is shortened.
        const QString words = QStringLiteral("Wasserschaden an der Decke mit Schimmelbildung ").repeated(12);
        const int longId = addDefect(w.project(), {{"number", "0002"}, {"description", words + "\nZweite Zeile"},
                                                   {"creation_date", QDate(2024, 1, 2)}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {shortId, longId}), WOXDefectListLayout::Compact);
        // Line breaks of a description that fits show as blanks.
        QVERIFY2(r.texts().contains(QStringLiteral("Zeile eins Zeile zwei")), qPrintable(r.texts().join('|')));
        const Drawn shortened = r.text(QStringLiteral("Wasserschaden"));
        QVERIFY(shortened.text.endsWith(QStringLiteral(" ...")));
        QVERIFY(!shortened.text.contains(QStringLiteral("Zweite")));
        const int titleWidth = printout.labelRect(0).width();
        // The description begins where the title's box ends: labelRect(0) is the title. Its width
        // has to stay within what the title leaves of the page, which the next check verifies.
        QCOMPARE(int(shortened.rect.left()), printout.px() + titleWidth);
        QVERIFY(shortened.rect.width() <= printout.pageWidth() - titleWidth);
    }

    void emptyValuesShowPlaceholders()
    {
        Window w;
        // Status 0 stands for no status. It has to be set explicitly, since a defect added without
        // a status prints as "Offen", as valuePositions shows.
        const int id = addDefect(w.project(), {{"number", "0001"}, {"status_id", 0}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Compact);
        QCOMPARE(r.texts().count(QStringLiteral(" - ")), 5); // company, room, status, priority, deadline
        QVERIFY(r.texts().contains(QStringLiteral("Frist: ")));
        // Without extension dates the label stays "Frist: ", even though the correction date is
        // empty too.
        QVERIFY(!r.hasText(QStringLiteral("1. Nachfrist")));
    }

    void deadlineLabelByKind_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::newRow("correction date") << "correction_date" << "Frist: ";
        QTest::newRow("first extension") << "deadline_1" << "1. Nachfrist: ";
        QTest::newRow("second extension") << "deadline_2" << "2. Nachfrist: ";
    }
    // The column name from the data row goes straight into addDefect, so each row fills exactly
    // one of the three date fields and leaves the others empty. The label must then name the field
    // that is filled.
    void deadlineLabelByKind()
    {
        QFETCH(QString, field);
        QFETCH(QString, label);
        Window w;
        const int id = addDefect(w.project(), {{"number", "0001"}, {field, QDate(2024, 7, 31)}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Compact);
        const Drawn labelText = r.text(label);
        QVERIFY(labelText.kind == Drawn::Text);
        // The date follows its label directly and is never shortened.
        const Drawn date = r.text(QStringLiteral("31.07.2024"));
        QVERIFY(date.kind == Drawn::Text);
        // One pixel of difference is allowed, because the positions are whole pixels in places
        // while text widths may be fractions.
        QVERIFY(qAbs(date.rect.left() - (labelText.rect.left() + labelText.rect.width())) <= 1);
    }

    void valuePositions()
    {
        Window w;
        const int company = addCompany(w.project(), QStringLiteral("Dach GmbH"));
        const int id = addDefect(w.project(), {{"number", "0001"}, {"company_id", company}, {"roomname", "Flur"},
                                               {"priority", "hoch"}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Compact);
        const int px = printout.px();
        // Company and status values stand px right of their labels, the others at the label's edge.
        QCOMPARE(int(r.text(QStringLiteral("Dach GmbH")).rect.left()), px + printout.labelRect(1).width() + px);
        // With a px of 20 and a label 300 wide, the status value stands at 20 + 300 + 20 = 340.
        // Label 1 is the company, 2 the room, 3 the status and 4 the priority.
        QCOMPARE(int(r.text(QStringLiteral("Offen")).rect.left()), px + printout.labelRect(3).width() + px);
        // The edge is computed as left plus width because QRect::right() returns one pixel less
        // than that.
        QCOMPARE(int(r.text(QStringLiteral("Flur")).rect.left()),
                 printout.labelRect(2).left() + printout.labelRect(2).width());
        QCOMPARE(int(r.text(QStringLiteral("hoch")).rect.left()),
                 printout.labelRect(4).left() + printout.labelRect(4).width());
        // The frames of a line tile the page width.
        const QList<Drawn> frames = rectsOn(r, 1);
        QCOMPARE(frames.size(), 6);
        // Each frame must begin exactly where its left neighbour ends, with neither gap nor
        // overlap. Frames 1 and 2 form one line, frames 3 to 5 the next.
        QCOMPARE(frames.at(1).rect.left() + frames.at(1).rect.width(), frames.at(2).rect.left());
        QCOMPARE(frames.at(3).rect.left() + frames.at(3).rect.width(), frames.at(4).rect.left());
        QCOMPARE(frames.at(4).rect.left() + frames.at(4).rect.width(), frames.at(5).rect.left());
    }

    // The thumbnail rows of one defect may be split between pages, unlike its text block. The test
    // checks both where the rows go on and where the following defect starts below them.
    void photoRowsContinueOnTheNextPage()
    {
        Window w;
        const int many = addDefect(w.project(), {{"number", "0001"}, {"creation_date", QDate(2024, 1, 1)}});
        // At 960 pixels each, no more than four thumbnails fit side by side on a width of 4251, so
        // 30 photos need at least eight rows. At 4:3 a row is 720 pixels high, which makes 5760
        // pixels before gaps, page heading and the block itself.
        for (int i = 0; i < 30; ++i)
            addPhoto(w.project(), many, 400, 300);
        const int next = addDefect(w.project(), {{"number", "0002"}, {"creation_date", QDate(2024, 1, 2)}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {many, next}), WOXDefectListLayout::Compact, true);
        QCOMPARE(r.pages, 2);
        QCOMPARE(r.pageCount, 2);
        QCOMPARE(r.pictures().size(), 30);
        // Page 2 goes on with the rows at the list top without repeating the block, then the
        // next defect a line below the last row.
        QVERIFY(!r.hasText(QStringLiteral("Mangel 0001"), 2));
        const QList<Drawn> second = r.pictures(2);
        // The extremes below mean something only if there is a picture: with an empty list top
        // would stay at INT_MAX and bottom at 0.
        QVERIFY(!second.isEmpty());
        int top = INT_MAX;
        int bottom = 0;
        for (const Drawn &picture : second) {
            top = qMin(top, int(picture.rect.top()));
            bottom = qMax(bottom, int(picture.rect.top() + picture.rect.height()));
        }
        QCOMPARE(top, printout.listTop());
        // The block of the first defect is not repeated on page 2, so the first frame there
        // belongs to the next defect.
        const Drawn frame = rectsOn(r, 2).first();
        QCOMPARE(int(frame.rect.top()), bottom + printout.lineHeight());
        // Thumbnails stand in the photo box of 1.6 inches: 960 pixels at 600 dpi.
        QCOMPARE(int(r.pictures().first().rect.width()), 960);
    }

    // The thumbnails under a defect are laid out by their stored sizes, or by their picture's
    // header where none is stored; one that cannot be decoded keeps its place. Either way the
    // pages counted are the pages drawn.
    void thumbnailsLaidOutByTheirSizes_data()
    {
        QTest::addColumn<QString>("change");
        // The number of pictures expected to be drawn. It differs between the rows while the page
        // count does not: thumbnails that can't be decoded draw nothing but still take up their
        // rows.
        QTest::addColumn<int>("drawn");
        QTest::newRow("stored sizes") << QString() << 30;
        QTest::newRow("no stored size") << QStringLiteral("UPDATE image SET thumbnail_width = 0, thumbnail_height = 0")
                                        << 30;
        QTest::newRow("undecodable") << QStringLiteral("UPDATE image SET thumbnail = :bytes") << 0;
    }

    // All three rows expect the same two pages and differ only in the pictures drawn. If the
    // layout took its sizes from the decoded pictures, the undecodable row would lose its
    // thumbnail rows and the second defect would move up to page 1.
    void thumbnailsLaidOutByTheirSizes()
    {
        QFETCH(QString, change);
        QFETCH(int, drawn);
        Window w;
        const int many = addDefect(w.project(), {{"number", "0001"}, {"creation_date", QDate(2024, 1, 1)}});
        for (int i = 0; i < 30; ++i)
            addPhoto(w.project(), many, 400, 300);
        const int next = addDefect(w.project(), {{"number", "0002"}, {"creation_date", QDate(2024, 1, 2)}});
        // The first row has an empty statement and leaves the stored thumbnails alone. Only the
        // statement with the placeholder gets a value; the other one runs with an empty map.
        if (!change.isEmpty())
            QVERIFY(runSql(change, change.contains(QLatin1String(":bytes"))
                                       ? QVariantMap{{":bytes", QByteArray("kein Bild")}}
                                       : QVariantMap()));
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {many, next}), WOXDefectListLayout::Compact, true);
        QCOMPARE(r.pages, 2);
        QCOMPARE(r.pageCount, 2);
        QCOMPARE(r.pictures().size(), drawn);
        QVERIFY(r.hasText(QStringLiteral("Mangel 0002"), 2));
    }

    void blockMovesWithItsFirstPhotoRow()
    {
        Window w;
        QList<int> ids;
        // Forty blocks push the one with the photo well down the printout. The page it lands on is
        // not fixed here: the test only asks that title and photo be on the same one.
        for (int i = 0; i < 40; ++i)
            ids << addDefect(w.project(), {{"number", QString::number(1000 + i)},
                                           {"creation_date", QDate(2024, 1, 1).addDays(i)}});
        // The date keeps this defect last in time as well as in the list of ids: the forty before
        // it end on 9 February 2024.
        const int withPhotos = addDefect(w.project(), {{"number", "2000"}, {"creation_date", QDate(2024, 3, 1)}});
        addPhoto(w.project(), withPhotos, 300, 400);
        ids << withPhotos;
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), ids), WOXDefectListLayout::Compact, true);
        const int page = r.text(QStringLiteral("Mangel 2000")).page;
        QCOMPARE(r.pictures().size(), 1);
        // Title and photo share their page.
        QCOMPARE(r.pictures().first().page, page);
        QCOMPARE(r.pageCount, r.pages);
    }

    // Mend: a list area lower than one block still takes one block (the detailed list one section)
    // a page.
    void everyPageMakesProgress_data()
    {
        QTest::addColumn<WOXDefectListLayout>("layout");
        QTest::addColumn<bool>("photos");
        QTest::newRow("compact") << WOXDefectListLayout::Compact << false;
        QTest::newRow("compact with photos") << WOXDefectListLayout::Compact << true;
        QTest::newRow("detailed") << WOXDefectListLayout::Detailed << false;
        QTest::newRow("detailed with photos") << WOXDefectListLayout::Detailed << true;
    }
    // Guards against page loops that never end. If a block that doesn't fit were always moved to
    // the next page, a list area lower than the block would produce empty pages for ever.
    void everyPageMakesProgress()
    {
        QFETCH(WOXDefectListLayout, layout);
        QFETCH(bool, photos);
        Window w;
        QList<int> ids;
        for (int i = 0; i < 3; ++i) {
            ids << addDefect(w.project(), {{"number", QString::number(1000 + i)},
                                           {"creation_date", QDate(2024, 1, 1).addDays(i)}});
            addPhoto(w.project(), ids.last(), 400, 300);
        }
        WOXPrintDefects printout(w.project(), nullptr);
        // The rendering at normal height comes first because pageHeightFor needs a printout laid
        // out for that height. It also shows that the three defects fit on one page, so the pages
        // below come from the low list area alone.
        const Rendering tall = render(printout, recordsOf(w.project(), ids), layout);
        QCOMPARE(tall.pages, 1);
        // Leaves a list area 20 pixels high, which is lower than a block, a section or a thumbnail
        // row.
        const int tiny = pageHeightFor(printout, printout.listTop() + 20);
        const Rendering r = render(printout, recordsOf(w.project(), ids), layout, photos, false, false,
                                   QSize(A4.width(), tiny));
        QCOMPARE(r.pages, r.pageCount);
        QCOMPARE(r.pictures().size(), photos ? 3 : 0);
        if (layout == WOXDefectListLayout::Compact) {
            // Three blocks take three pages. With photos every block is followed by a page for its
            // single thumbnail row, which makes six.
            QCOMPARE(r.pageCount, photos ? 6 : 3);
            return;
        }
        // One section a page: the title page of every defect, then one page for each further
        // section it prints.
        int previous = 0;
        for (int i = 0; i < 3; ++i) {
            const int page = r.text(QStringLiteral("Mangel %1").arg(1000 + i)).page;
            // The first title may stand on page 1. Each later one must leave at least one page in
            // between for the further sections of the defect before it: after a title on page 1
            // the next can't come before page 3.
            QVERIFY(page > previous + (i > 0 ? 1 : 0));
            previous = page;
        }
        // A lower bound, since the exact number of sections is left open: at least four pages per
        // defect without photos and five with them, so 12 or 15 in all.
        QVERIFY(r.pageCount >= 3 * (photos ? 5 : 4));
    }
};

// Covers the detailed list, in which a defect is printed as a run of sections. A page break may
// fall between sections, but a title must not be parted from what follows it, and the tests check
// this by the order of the texts on each page.
class TestDetailedList : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }
    void cleanup() { resetServices(); }

    void blockContinuesWithTheSectionThatDidNotFit()
    {
        Window w;
        // Fifteen repeats make the text run over several lines, so that the instruction needs
        // clearly more than the two lines left for it below.
        const QString words = QStringLiteral("Die Fuge ist offen und muss neu verfüllt werden. ").repeated(15);
        const int id = addDefect(w.project(), {{"number", "0007"}, {"description", words},
                                               {"correction_instruction", words}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering tall = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Detailed);
        QCOMPARE(tall.pages, 1);
        // The description's frame is the first; the instruction needs more than is left below it.
        const QRectF description = rectsOn(tall, 1).first().rect;
        // QRectF::bottom() is top plus height, so the list area ends exactly two line heights
        // below the description's frame.
        const int bottom = int(description.bottom()) + 2 * printout.lineHeight();
        const Rendering cut = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Detailed, false, false, false,
                                     QSize(A4.width(), pageHeightFor(printout, bottom)));
        // Only a minimum is asked for, as the sections after the instruction may need further
        // pages at this reduced height.
        QVERIFY(cut.pages >= 2);
        QCOMPARE(cut.pageCount, cut.pages);
        QVERIFY(cut.hasText(QStringLiteral("Mangel 0007"), 1));
        QVERIFY(!cut.hasText(QStringLiteral("Beseitigungsanweisung: "), 1));
        // The next page goes on with the instruction, without the title.
        const QStringList second = cut.texts(2);
        QVERIFY(!cut.hasText(QStringLiteral("Mangel 0007"), 2));
        // The text right after the page heading must be the label of the instruction. value()
        // returns an empty string past the end of the list, so a missing text fails the comparison
        // instead of reading out of range.
        QCOMPARE(second.value(second.indexOf(QStringLiteral("Mängelliste")) + 1),
                 QStringLiteral("Beseitigungsanweisung: "));
    }

    // A block whose title and description would stand alone at the foot of a page, its
    // correction instruction on the next, starts on the next page as a whole.
    void headingNeverAloneAtTheFootOfAPage()
    {
        Window w;
        const int first = addDefect(w.project(), {{"number", "0001"}, {"description", "Riss"},
                                                  {"creation_date", QDate(2024, 1, 1)}});
        const int second = addDefect(w.project(), {{"number", "0002"}, {"description", "Fleck"},
                                                   {"correction_instruction", "Neu streichen"},
                                                   {"creation_date", QDate(2024, 1, 2)}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering tall = render(printout, recordsOf(w.project(), {first, second}), WOXDefectListLayout::Detailed);
        QCOMPARE(tall.pages, 1);
        // The list ends just above the baseline of the second block's instruction label.
        qreal instruction = 0;
        // The loop doesn't stop at the first match. Entries are in drawing order, so what remains
        // is the label of the last block, the second defect, which is the one to be pushed off the
        // page.
        for (const Drawn &entry : tall.drawn)
            if (entry.kind == Drawn::Text && entry.text == QStringLiteral("Beseitigungsanweisung: "))
                instruction = entry.rect.top();
        // Without a match the position would stay 0 and the page height below would be
        // meaningless.
        QVERIFY(instruction > 0);
        const Rendering cut = render(printout, recordsOf(w.project(), {first, second}), WOXDefectListLayout::Detailed, false, false, false,
                                     QSize(A4.width(), pageHeightFor(printout, int(instruction) - 1)));
        // The title and description of the second defect would still fit on page 1, but its
        // instruction label is one pixel too low. The whole block therefore moves, which gives two
        // pages.
        QCOMPARE(cut.pages, 2);
        QCOMPARE(cut.pageCount, cut.pages);
        QVERIFY(cut.hasText(QStringLiteral("Mangel 0001"), 1));
        QVERIFY(!cut.hasText(QStringLiteral("Mangel 0002"), 1));
        const QStringList next = cut.texts(2);
        const int title = next.indexOf(QStringLiteral("Mangel 0002"));
        QVERIFY(title >= 0);
        // Four consecutive texts show that the block was started afresh on page 2, from its title
        // to the label that did not fit before, with nothing left behind or printed twice.
        QCOMPARE(next.mid(title, 4), (QStringList{"Mangel 0002", "Beschreibung: ", "Fleck", "Beseitigungsanweisung: "}));
    }

    void titleMovesWithItsDescription()
    {
        Window w;
        QList<int> ids;
        const QString words = QStringLiteral("Putzriss über der Tür, Länge etwa ein Meter. ").repeated(12);
        // The numbers run from 100 to 111, so every title begins with "Mangel 1", which the search
        // below depends on. Numbers with another first digit would not be counted.
        for (int i = 0; i < 12; ++i)
            ids << addDefect(w.project(), {{"number", QString::number(100 + i)}, {"description", words},
                                           {"creation_date", QDate(2024, 1, 1).addDays(i)}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), ids), WOXDefectListLayout::Detailed);
        // With a single page no break would occur and the checks below would prove nothing.
        QVERIFY(r.pages > 1);
        QCOMPARE(r.pageCount, r.pages);
        // A title never stays alone at the bottom of a page: on every page the text after a
        // title is its description's label.
        int titles = 0;
        for (int page = 1; page <= r.pages; ++page) {
            const QStringList texts = r.texts(page);
            for (int i = 0; i < texts.size(); ++i) {
                if (texts.at(i).startsWith(QStringLiteral("Mangel 1"))) {
                    ++titles;
                    // For a title that is the last text of its page, value(i + 1) is an empty
                    // string and the comparison fails, which is exactly the case the test is
                    // after.
                    QCOMPARE(texts.value(i + 1), QStringLiteral("Beschreibung: "));
                }
            }
        }
        // Twelve titles over all pages: none lost at a break and none repeated on the following
        // page.
        QCOMPARE(titles, ids.size());
    }

    // Measures the distance from the first to the second line of both texts. They have the same
    // shape, so the difference between the two distances shows how each treats its first line
    // break.
    void lineBreakAfterTheFirstLine()
    {
        Window w;
        const int id = addDefect(w.project(), {{"number", "0001"}, {"description", "Erste Zeile\nZweite Zeile"},
                                               {"correction_instruction", "Erster Schritt\nZweiter Schritt"}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Detailed);
        const double descriptionStep = r.text("Zweite").rect.top() - r.text("Erste").rect.top();
        const double instructionStep = r.text("Zweiter").rect.top() - r.text("Erster").rect.top();
        // The description drops the line break after its first line; the instruction keeps it
        // and its remainder begins with an empty line.
        const int line = printout.lineHeight();
        // The instruction's second line must stand one line height further down than the
        // description's. If the description's step is 100 and a line is 100 high, the
        // instruction's step must be 200, give or take two pixels of rounding.
        QVERIFY2(qAbs(instructionStep - descriptionStep - line) <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(descriptionStep).arg(instructionStep)));
    }

    // The four combinations of name and index. The placeholder appears only if both are empty, and
    // the word "Index" goes with an index whether or not a name stands before it.
    void planText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("neither") << "" << "" << " - ";
        QTest::newRow("index only") << "" << "C" << "Index C";
        QTest::newRow("name only") << "Keller" << "" << "Keller";
        QTest::newRow("both") << "Keller" << "C" << "Keller Index C";
    }
    void planText()
    {
        QFETCH(QString, name);
        QFETCH(QString, index);
        QFETCH(QString, text);
        Window w;
        // addPlan returns the id a defect refers to in plan_info_id. It is not the id in the plan
        // table, for which unreadablePlanIsNotCounted calls planOf.
        const int plan = addPlan(w.project(), name, index);
        const int id = addDefect(w.project(), {{"number", "0001"}, {"plan_info_id", plan}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Detailed);
        const QStringList texts = r.texts();
        // Label and value are drawn as separate texts, the value directly after its label, so the
        // entry behind "Plan: " is the one to compare.
        QCOMPARE(texts.value(texts.indexOf(QStringLiteral("Plan: ")) + 1), text);
    }

    void emptyFieldsAndStoredDates()
    {
        Window w;
        // The creation date and the second extension are filled on purpose. They are checked
        // further down and are therefore not among the twelve placeholders counted.
        const int id = addDefect(w.project(), {{"number", "0001"}, {"status_id", 0},
                                               {"creation_date", QDate(2024, 1, 5)},
                                               {"deadline_2", QDate(2024, 9, 30)}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Detailed);
        const QStringList texts = r.texts();
        // Description, instruction, company, type, status, author, plan, room, room-book
        // number, priority, correction date and first extension.
        QCOMPARE(texts.count(QStringLiteral(" - ")), 12);
        // Stored dates in the program language's form with the whole year.
        QCOMPARE(texts.value(texts.indexOf(QStringLiteral("Erfasst am: ")) + 1), QStringLiteral("05.01.2024"));
        QCOMPARE(texts.value(texts.indexOf(QStringLiteral("2. Nachfrist: ")) + 1), QStringLiteral("30.09.2024"));
        // The title is two points larger than the labels.
        QVERIFY(r.text(QStringLiteral("Mangel 0001")).font.pointSizeF()
                > r.text(QStringLiteral("Beschreibung: ")).font.pointSizeF() + 1.5);
    }

    // Mend: a description longer than a whole page is cut at the list bottom instead of being
    // moved on for ever.
    void descriptionLongerThanAPage()
    {
        Window w;
        // Some 58,500 characters, more than a page can hold at this size of type.
        const QString words = QStringLiteral("Sehr lange Beschreibung eines Mangels. ").repeated(1500);
        const int id = addDefect(w.project(), {{"number", "0001"}, {"description", words}});
        const int next = addDefect(w.project(), {{"number", "0002"}, {"creation_date", QDate(2030, 1, 1)}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {id, next}), WOXDefectListLayout::Detailed);
        QCOMPARE(r.pageCount, r.pages);
        // The bound shows that the remainder of the description is dropped and not continued:
        // spread over pages, the text and the next defect would need more.
        QVERIFY(r.pages <= 3);
        const QRectF frame = rectsOn(r, 1).first().rect;
        // The frame may pass the list bottom by its inset and line, 2 * py() + pw(), but no
        // further. Without the cut it would run on below the page.
        QVERIFY(frame.bottom() <= printout.listBottom() + 2 * printout.py() + printout.pw());
        QVERIFY(r.hasText(QStringLiteral("Mangel 0002")));
    }
};

// Covers the photo annex: how photos are grouped into pages, how they are numbered and captioned,
// and how tall portraits are cropped. groupPhotoPages, crop_image and the caption functions are
// also called directly, so a failure there can be told from one in the drawing.
class TestPhotoAnnex : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }
    void cleanup() { resetServices(); }

    void grouping_data()
    {
        QTest::addColumn<QString>("orientations");
        // One code per annex page, P for portrait and L for landscape: 1 is L, 2 LL, 3 LP, 4 LLL,
        // 5 LPP, 10 P, 11 PP, 12 PL, 13 PPP, 14 PPL and 15 PPPP. Photos are taken in their order
        // and never rearranged to fill a page better: LPL becomes LP and L, codes 3 and 1, though
        // PLL starts with 12.
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("five portraits") << "PPPPP" << QList<int>{15, 10};
        QTest::newRow("portrait, landscape, landscape") << "PLL" << QList<int>{12, 1};
        QTest::newRow("landscape, portrait, landscape") << "LPL" << QList<int>{3, 1};
        QTest::newRow("landscape, landscape, portrait, portrait") << "LLPP" << QList<int>{2, 11};
        QTest::newRow("portrait, portrait, portrait, landscape") << "PPPL" << QList<int>{13, 1};
        QTest::newRow("landscape, portrait, portrait") << "LPP" << QList<int>{5};
        QTest::newRow("portrait, portrait, landscape") << "PPL" << QList<int>{14};
        QTest::newRow("four landscapes") << "LLLL" << QList<int>{4, 1};
        QTest::newRow("squares are landscapes") << "SS" << QList<int>{2};
    }
    void grouping()
    {
        QFETCH(QString, orientations);
        QFETCH(QList<int>, codes);
        Window w;
        const int id = addDefect(w.project(), {{"number", "0001"}});
        QList<OvxPhotoIdent> photos;
        for (const QChar kind : orientations) {
            // S stands for a square picture, 300 by 300, which has to be grouped like a landscape.
            const QSize size = kind == 'L' ? QSize(400, 300) : kind == 'P' ? QSize(300, 400) : QSize(300, 300);
            addPhoto(w.project(), id, size.width(), size.height());
            // Only the width and height are filled in, the two members before them stay 0, so the
            // grouping here can depend on nothing but the sizes and the order.
            photos << OvxPhotoIdent{0, 0, size.width(), size.height()};
        }
        QCOMPARE(ovx::groupPhotoPages(photos, nullptr), codes);
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Compact, false, true);
        // One page for the list and one for each code: five portraits give 15 and 10, hence three
        // pages.
        QCOMPARE(r.pageCount, 1 + codes.size());
        QCOMPARE(r.pages, r.pageCount);
        QCOMPARE(r.pictures().size(), orientations.size());
        QVERIFY(r.hasText(QStringLiteral("Mängelliste - Anhang Fotos"), 2));
    }

    void photoNumbersInEveryRendering()
    {
        Window w;
        const int id = addDefect(w.project(), {{"number", "0042"}});
        for (int i = 0; i < 3; ++i)
            addPhoto(w.project(), id, 400, 300, QStringLiteral("Titel %1").arg(i + 1));
        const int other = addDefect(w.project(), {{"number", "0043"}, {"creation_date", QDate(2030, 1, 1)}});
        addPhoto(w.project(), other, 400, 300);
        WOXPrintDefects printout(w.project(), nullptr);
        // The same printout is rendered twice. The photo numbers must start again at 1 the second
        // time, so no counter may be carried over from the first run.
        for (int rendering = 0; rendering < 2; ++rendering) {
            const Rendering r = render(printout, recordsOf(w.project(), {id, other}), WOXDefectListLayout::Compact, false, true);
            const QString texts = r.texts().join('\n');
            // Numbers and totals are kept per defect: the single photo of 0043 is "1 von 1" even
            // though three photos of 0042 come before it.
            for (const char *caption : {"Foto 1 von 3 zu Mangel 0042:", "Foto 2 von 3 zu Mangel 0042:",
                                        "Foto 3 von 3 zu Mangel 0042:", "Foto 1 von 1 zu Mangel 0043:"})
                QVERIFY2(texts.contains(QLatin1String(caption)), caption);
            QVERIFY(texts.contains(QStringLiteral("Fototitel: Titel 2")));
            QVERIFY(texts.contains(QStringLiteral("Datum: Freitag, 17.05.2024")));
        }
    }

    // Replaces the bytes of one photo but leaves its stored size as it is. The grouping works with
    // the stored size, so the page keeps its layout for two portraits although only one can be
    // drawn.
    void unreadablePhotoKeepsItsPlace()
    {
        Window w;
        const int id = addDefect(w.project(), {{"number", "0001"}});
        const int broken = addPhoto(w.project(), id, 300, 400);
        addPhoto(w.project(), id, 300, 400);
        // addPhoto returns the id in photo_info, while the picture lies in the image table, hence
        // the subselect through image_id.
        QVERIFY(runSql(QStringLiteral("UPDATE image SET image = :bytes WHERE id = (SELECT image_id FROM "
                                      "photo_info WHERE id = :id)"),
                       {{":bytes", QByteArray("kein Bild")}, {":id", broken}}));
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Compact, false, true);
        // Grouped as two portraits on one page; only the readable one is drawn, numbered 1.
        QCOMPARE(r.pageCount, 2);
        QCOMPARE(r.pictures(2).size(), 1);
        QVERIFY(r.texts(2).join('\n').contains(QStringLiteral("Foto 1 von 2 zu Mangel 0001:")));
        QVERIFY(!r.texts(2).join('\n').contains(QStringLiteral("Foto 2 von 2")));
        // The readable one keeps the right-hand place of the pair.
        QVERIFY(r.pictures(2).first().rect.left() > printout.pageWidth() / 2);
    }

    void cropToPortrait_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("cut");
        // The height is cut to four thirds of the width: 900 * 4 / 3 = 1200 here and 600 * 4 / 3 =
        // 800 in the next row. The width stays as it is.
        QTest::newRow("9:16") << QSize(900, 1600) << QSize(900, 1200);
        QTest::newRow("2:3") << QSize(600, 900) << QSize(600, 800);
        QTest::newRow("3:4") << QSize(600, 800) << QSize(600, 800);
        // 402 / 300 is 1.34, slightly more than four thirds, and is still left whole. Cropping
        // must set in above this ratio and not at 4:3 itself.
        QTest::newRow("1.34") << QSize(300, 402) << QSize(300, 402);
        QTest::newRow("landscape") << QSize(1600, 900) << QSize(1600, 900);
    }
    void cropToPortrait()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, cut);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // A mark in the middle row shows which band was kept.
        picture.setPixel(size.width() / 2, size.height() / 2, qRgb(255, 0, 0));
        const QImage result = OvxPageFrame::crop_image(picture);
        QCOMPARE(result.size(), cut);
        // The same amount goes at the top and at the bottom. For 900 by 1600 that is (1600 - 1200)
        // / 2 = 200, so the mark at row 800 has to turn up at row 600 of the result. For pictures
        // left whole the offset is 0.
        const int top = (size.height() - cut.height()) / 2;
        QCOMPARE(result.pixel(cut.width() / 2, size.height() / 2 - top), qRgb(255, 0, 0));
    }

    // A 9:16 portrait may take a higher box than an ordinary one. The two photos belong to
    // different defects and yet share an annex page, so the grouping does not begin anew with each
    // defect.
    void tallPortraitBoxOfLayoutTen()
    {
        Window w;
        const int tall = addDefect(w.project(), {{"number", "0001"}});
        addPhoto(w.project(), tall, 450, 800);
        const int normal = addDefect(w.project(), {{"number", "0002"}, {"creation_date", QDate(2030, 1, 1)}});
        addPhoto(w.project(), normal, 450, 600);
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {tall, normal}), WOXDefectListLayout::Compact, false, true);
        // Pages: the list, then the 9:16 portrait beside the 3:4 one (layout 11).
        QCOMPARE(r.pageCount, 2);
        const QList<Drawn> pair = r.pictures(2);
        QCOMPARE(pair.size(), 2);
        // The tall portrait comes first, as its defect does. At equal widths the heights are to
        // each other as 16/9 to 1.34, about 1.327. If the tall one were cropped like the other,
        // the ratio would be close to 1.
        const double ratio = pair.at(0).rect.height() / pair.at(1).rect.height();
        QVERIFY2(qAbs(ratio - (16.0 / 9.0) / 1.34) < 0.02, qPrintable(QString::number(ratio)));
    }

    // The five parts are heading, comment, photo title, date and company. The comment follows the
    // heading on its line, the company follows the date after a comma, and empty parts leave
    // neither a gap nor a comma. The "$" marks the first line after the comment. A list of four
    // parts is simply joined line by line; there empty lines in the middle stay and those at the
    // end are dropped.
    void captionsOfLongTextsAndEmptyCompanies()
    {
        QCOMPARE(WOXPrintDefects::composePhotoCaption({"Foto 1 von 1 zu Mangel 7:", "", "", "Datum: heute", ""}),
                 QStringLiteral("Foto 1 von 1 zu Mangel 7:\n$Datum: heute"));
        QCOMPARE(WOXPrintDefects::composePhotoCaption({"T:", "Kommentar", "Fototitel: X", "Datum: d", "Firma: F"}),
                 QStringLiteral("T: Kommentar\n$Fototitel: X\nDatum: d, Firma: F"));
        QCOMPARE(WOXPrintDefects::composePhotoCaption({"a", "", "c", "d"}), QStringLiteral("a\n\nc\nd"));
        QCOMPARE(WOXPrintDefects::joinCaptionLines({"a", "", "c", "", ""}), QStringLiteral("a\n\nc"));
    }

    void longCaptionEndsInUsw()
    {
        Window w;
        const int company = addCompany(w.project(), QStringLiteral("Fliesen Meier"), QStringLiteral("Fliesen"));
        const int id = addDefect(w.project(), {{"number", "0001"}, {"company_id", company}});
        const QString comment =
            QStringLiteral("Die Fliesen sind gesprungen und lose, der Untergrund ist feucht. ").repeated(8);
        // Three portraits share one annex page, which leaves each caption little room. Only the
        // first photo has the long comment, so the other two captions show that theirs are
        // unaffected.
        for (int i = 0; i < 3; ++i)
            addPhoto(w.project(), id, 300, 400, QStringLiteral("Bad"), i == 0 ? comment : QString());
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Compact, false, true);
        QCOMPARE(r.pageCount, 2);
        const QStringList texts = r.texts(2);
        // The comment block is cut with "usw..."; title, date and company stay whole.
        bool cut = false;
        // Once a match is found the flag stays set, so it is enough that one text on the page ends
        // this way.
        for (const QString &text : texts)
            cut = cut || text.endsWith(QStringLiteral("usw..."));
        QVERIFY2(cut, qPrintable(texts.join('|')));
        // One match for each of the three photos: the cut in the first caption must not swallow
        // the lines that follow its comment.
        QCOMPARE(texts.filter(QStringLiteral("Fototitel: Bad")).size(), 3);
        QCOMPARE(texts.filter(QStringLiteral("Firma: Fliesen Meier")).size(), 3);
    }
};

// Covers the plan annex, which prints each plan used by the given defects once, on a page of its
// own. The tests check which plans are printed and in what order, and how plan, markers and info
// line share the page.
class TestPlanAnnex : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }
    void cleanup() { resetServices(); }

    void plansInTheOrderOfFirstUse()
    {
        Window w;
        const int seven = addPlan(w.project(), QStringLiteral("Sieben"), QString(), 400, 300);
        const int three = addPlan(w.project(), QStringLiteral("Drei"), QString(), 400, 300);
        QList<int> ids;
        // A plan id of 0 means that the defect has no plan. The first defect uses plan three, so
        // an annex that followed the order of creation would begin with it.
        for (int plan : {three, seven, three, 0, seven})
            ids << addDefect(w.project(), {{"number", QString::number(ids.size() + 1)}, {"plan_info_id", plan}});
        // Printed in the order seven, three, seven, none, three.
        const QVector<DefectPrintRecord> records = recordsOf(w.project(), {ids[1], ids[0], ids[4], ids[3], ids[2]});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, records, WOXDefectListLayout::Compact, false, false, true);
        QCOMPARE(printout.planInfoIdsOfDefects(records), QList<int>({seven, three}));
        // The list and two plans. The defect without a plan adds no page, nor do the second uses
        // of seven and three.
        QCOMPARE(r.pageCount, 3);
        QCOMPARE(r.pages, 3);
        QCOMPARE(r.texts(2).value(r.texts(2).indexOf(QStringLiteral("Plan: ")) + 1), QStringLiteral("Sieben"));
        QCOMPARE(r.texts(3).value(r.texts(3).indexOf(QStringLiteral("Plan: ")) + 1), QStringLiteral("Drei"));
        QVERIFY(r.hasText(QStringLiteral("Mängelliste - Anhang Pläne"), 3));
    }

    // Mend: a plan whose picture cannot be read is neither started nor counted.
    void unreadablePlanIsNotCounted()
    {
        Window w;
        const int broken = addPlan(w.project(), QStringLiteral("Kaputt"));
        const int fine = addPlan(w.project(), QStringLiteral("Gut"));
        // The picture is in the plan table, so planOf has to turn the id a defect carries into the
        // id of that row.
        QVERIFY(runSql(QStringLiteral("UPDATE plan SET plan = :bytes WHERE id = :id"),
                       {{":bytes", QByteArray("kein Plan")}, {":id", planOf(w.project(), broken)}}));
        const int a = addDefect(w.project(), {{"number", "1"}, {"plan_info_id", broken}});
        const int b = addDefect(w.project(), {{"number", "2"}, {"plan_info_id", fine}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {a, b}), WOXDefectListLayout::Compact, false, false, true);
        QCOMPARE(r.pageCount, 2);
        QCOMPARE(r.pages, 2);
        // The total in the page line must leave the broken plan out as well. If it were counted
        // before its picture is read, this line would say 2/3.
        QVERIFY(r.hasText(QStringLiteral("Seite 2/2"), 2));
        QVERIFY(!r.hasText(QStringLiteral("Kaputt")));
    }

    // A plan of 200 by 900 is limited by the height of the page. Even with all 6543 pixels it
    // would be no wider than 6543 * 200 / 900 = 1454, less than half the page, so the centring can
    // be seen clearly.
    void tallPlanIsCentred()
    {
        Window w;
        const int plan = addPlan(w.project(), QStringLiteral("Turm"), QStringLiteral("A"), 200, 900);
        const int id = addDefect(w.project(), {{"number", "1"}, {"plan_info_id", plan}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Compact, false, false, true);
        const QRectF drawn = r.pictures(2).first().rect;
        QVERIFY(drawn.width() < printout.pageWidth() / 2);
        // Both side margins must be equal: a plan 1400 wide on a page of 4000 would start at 1300.
        // Two pixels are allowed for rounding.
        QVERIFY(qAbs(drawn.left() - (printout.pageWidth() - drawn.width()) / 2) <= 2);
        QCOMPARE(int(drawn.top()), printout.listTop());
        // The info line is wider than the plan: centred on the page, below the plan.
        const Drawn label = r.text(QStringLiteral("Plan: "), 2);
        QVERIFY(label.rect.left() > 0);
        QVERIFY(label.rect.top() > drawn.bottom());
    }

    // The plan fills the whole width, so the info line starts at the left edge with it and has no
    // more than the page width to share among name, index and date. Name and index are both made
    // too long, so both must end in dots.
    void widePlanWithTheNarrowInfoLine()
    {
        Window w;
        const QString name = QStringLiteral("Gesamtansicht des Erdgeschosses mit allen Achsen und Räumen").repeated(2);
        // Nearly square: a landscape plan that would not print much larger turned stays upright.
        const int plan = addPlan(w.project(), name, QStringLiteral("Index mit langem Text ").repeated(4), 1000, 900);
        const int id = addDefect(w.project(), {{"number", "1"}, {"plan_info_id", plan}});
        WOXPrintDefects printout(w.project(), nullptr);
        const Rendering r = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Compact, false, false, true);
        const QRectF drawn = r.pictures(2).first().rect;
        QCOMPARE(int(drawn.left()), 0);
        QVERIFY(qAbs(drawn.width() - printout.pageWidth()) <= 1);
        QCOMPARE(int(r.text(QStringLiteral("Plan: "), 2).rect.left()), 0);
        const QStringList texts = r.texts(2);
        QVERIFY(texts.value(texts.indexOf(QStringLiteral("Plan: ")) + 1).endsWith(QStringLiteral(" ...")));
        QVERIFY(texts.value(texts.indexOf(QStringLiteral("Index: ")) + 1).endsWith(QStringLiteral(" ...")));
        // The date is never shortened, and comes in the program language's form.
        QCOMPARE(texts.value(texts.indexOf(QStringLiteral("Datum: ")) + 1), QStringLiteral("01.03.2024"));
    }

    void markersOutsideThePlanEnlargeTheDrawing()
    {
        Window w;
        const int plan = addPlan(w.project(), QStringLiteral("EG"), QString(), 2000, 1000);
        const int id = addDefect(w.project(), {{"number", "1"}, {"plan_info_id", plan}});
        WOXPrintDefects printout(w.project(), nullptr);
        // The width of the plan without any marker serves as the measure for the second rendering,
        // so the test needs no fixed pixel number.
        const double alone = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Compact, false, false, true)
                                 .pictures(2)
                                 .first()
                                 .rect.width();
        // A marker of the printed defect, far right of the plan.
        WOXMarkerRecord marker;
        marker.plan_info_id = plan;
        marker.defect_id = id;
        // The plan is 2000 wide, so this lies one whole plan width beyond its right edge, while
        // 500 is half its height. The drawing grows to the right only.
        marker.pos_x = 4000;
        marker.pos_y = 500;
        marker.color1 = QStringLiteral("yellow");
        w.project()->records().appendMarker(marker);
        // Submitted before the next rendering, so that the marker is no longer just a pending
        // change in the model when the annex is printed.
        w.project()->models().markerModel()->submitChanges(false);
        const Rendering r = render(printout, recordsOf(w.project(), {id}), WOXDefectListLayout::Compact, false, false, true);
        // The drawing now has to span at least 4000 units where 2000 were enough, so on the same
        // page the plan shrinks to about half its former width. The limit of 0.6 leaves room for
        // the size of the marker itself.
        QVERIFY(r.pictures(2).first().rect.width() < alone * 0.6);
        QVERIFY(!r.drawn.isEmpty());
    }
};

// Each class with tests has its own line here. The moc file included after them is needed because
// the Q_OBJECT classes are declared in this source file and not in a header; QTest finds the
// private slots through the meta-objects it defines.
OVX_TEST_CLASS(TestCompactList)
OVX_TEST_CLASS(TestDetailedList)
OVX_TEST_CLASS(TestPhotoAnnex)
OVX_TEST_CLASS(TestPlanAnnex)
#include "tst_printpages.moc"
