// The plan display: marker shapes, building markers and texts from their rows, highlighting,
// default texts and the Delete key.
#include "largepictures.h"
#include "ovxtest.h"
#include "planfixture.h"
#include "recordedboxes.h"
#include "woxmarkeritem.h"
#include "woxmarkerlabel.h"
#include "woxmarkerpaths.h"
#include "woxmarkertextitem.h"
#include "woxplangraphicsscene.h"
#include "woxplangraphicsview.h"
#include "woxsqltablemodel.h"

#include "woxtexteditorport.h"

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QGraphicsPathItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsPixmapItem>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextLayout>
#include <QGestureEvent>
#include <QPanGesture>
#include <QPinchGesture>
#include <QScrollBar>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <functional>

using plantest::PlanProject;

namespace {
// The child shapes of a marker are in scene.items() too; qgraphicsitem_cast skips them because it
// goes by the item's Type value. The list comes in stacking order, not in the order of the rows,
// so a test with several markers has to find its marker by markerId.
QList<WOXMarkerItem *> markersOf(QGraphicsScene &scene)
{
    QList<WOXMarkerItem *> markers;
    for (QGraphicsItem *item : scene.items())
        if (auto *marker = qgraphicsitem_cast<WOXMarkerItem *>(item))
            markers << marker;
    return markers;
}

// Here the C++ class decides through dynamic_cast, so the search does not depend on which value
// the text item's type() returns.
QList<WOXMarkerTextItem *> textsOf(QGraphicsScene &scene)
{
    QList<WOXMarkerTextItem *> texts;
    for (QGraphicsItem *item : scene.items())
        if (auto *text = dynamic_cast<WOXMarkerTextItem *>(item))
            texts << text;
    return texts;
}

// The colour of the first character of a text.
QColor firstCharColour(WOXMarkerTextItem *text)
{
    QTextCursor cursor(text->document());
    // charFormat() describes the character before the cursor. At position 0 there is none, so the
    // cursor first steps over one character.
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat().foreground().color();
}

// A view over a scene showing one plan of the project, with its items loaded.
struct Display {
    // Scene, project, editable state, plan and current defect are all set before the two load
    // calls, because the items are built from them. The line width of 9 is set before loading as
    // well; the tests count on it, for example as 9 * 1.5 = 13.5 for a highlighted outline.
    Display(WOXProject *project, int planInfoId, int currentDefectId = -1, int editable = 0)
    {
        view.setScene(&scene);
        view.setPlanScene(&scene);
        view.setProject(project);
        view.setEditable(editable);
        view.setPlanInfoId(planInfoId);
        view.setCurrentDefectId(currentDefectId);
        scene.setMarkerLineWidth(9);
        view.loadMarkers();
        view.loadMarkerTexts();
    }
    // The scene is declared before the view, so it is destroyed after it. QGraphicsView does not
    // own its scene, and the view must not be left with a dead one while it is taken down.
    WOXPlanGraphicsScene scene;
    WOXPlanGraphicsView view;
};
// The text format dialog as a test answers it: during exec it sends what the user would have
// changed and ends with the result.
class ScriptedTextEditor : public WOXTextEditorSession
{
public:
    // The script belongs to the test and outlives the dialog. The first four fields tell the
    // dialog what to do; runs and the primed fields are written by it and read by the test once
    // the dialog is gone.
    struct Script {
        QString text;        // the document the dialog sends; null: none
        QColor colour;       // a colour chosen; invalid: none
        bool bold = false;   // bold switched on
        int result = QDialog::Accepted;
        int runs = 0;
        QString primedText;
        QString primedFamily;
        int primedSize = 0;
    };
    explicit ScriptedTextEditor(Script *script) : m_script(script) {}
    void setText(const QString &text) override { m_script->primedText = text; }
    // The setters with empty bodies drop what the caller primes; only the text, the font family
    // and the size are recorded for the test.
    void setBold(bool) override {}
    void setItalic(bool) override {}
    void setUnderline(bool) override {}
    void setTextColor(const QColor &) override {}
    void setFontFamily(const QString &family) override { m_script->primedFamily = family; }
    void setContextValue(double) override {}
    void setFontSize(int size) override { m_script->primedSize = size; }
    // The signals go out before the result is returned, so the receiver learns of each change
    // before it knows whether the user accepts. A cancelled dialog therefore sends the same
    // changes as an accepted one.
    int exec() override
    {
        ++m_script->runs;
        if (m_script->bold)
            emit textBold(true);
        if (m_script->colour.isValid()) {
            // The signals carry pointers to locals of this function. They are valid only while the
            // signal is delivered, so a receiver that wants to keep the colour or the document has
            // to copy it.
            QColor colour = m_script->colour;
            emit colorChanged(&colour);
        }
        // The test is for null, not for empty: a script text of blanks or of no characters is
        // still sent as a document, which is how a user empties a text.
        if (!m_script->text.isNull()) {
            QTextDocument document;
            document.setPlainText(m_script->text);
            emit textDocumentChanged(&document);
        }
        return m_script->result;
    }

private:
    Script *m_script;
};

// The event goes straight to the item, past the view's mouse handling and the search for the item
// under the mouse. The position is therefore filled in twice, once in scene and once in item
// coordinates.
void doubleClick(QGraphicsScene &scene, QGraphicsItem *item)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
    event.setButton(Qt::LeftButton);
    event.setScenePos(item->sceneBoundingRect().center());
    event.setPos(item->boundingRect().center());
    scene.sendEvent(item, &event);
}
// The scene's part in source drawn at that scale into a white image: through the scene, or with
// plain (given the painter and the view's transform) instead.
QImage scenePicture(QGraphicsScene &scene, const QRectF &source, qreal scale,
                    const std::function<void(QPainter &, const QTransform &)> &plain = {})
{
    const QRectF target(QPointF(), source.size() * scale);
    // toSize() rounds to the nearest pixel, so a target 100.4 wide would give 100 and lose its
    // last part. The extra pixel in each direction keeps it: the image becomes 101 wide.
    QImage image(target.size().toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (!plain) {
        scene.render(&painter, target, source, Qt::IgnoreAspectRatio);
        return image;
    }
    // This branch sets up the same clip and the same mapping as QGraphicsScene::render does for
    // target and source, so that a difference between the two pictures can only come from how the
    // content is drawn.
    painter.setClipRect(target, Qt::IntersectClip);
    // QTransform applies the call made last first: a point is moved by the source's corner and
    // then scaled. With a source starting at x 120 and a scale of 2, scene x 130 lands at pixel
    // (130 - 120) * 2 = 20.
    plain(painter, QTransform()
                       .scale(target.width() / source.width(), target.height() / source.height())
                       .translate(-source.left(), -source.top()));
    return image;
}

// The scene's part under a text drawn at that scale into an image; plain: the text drawn as the
// document draws itself, over its background, instead of through the item.
QImage textPicture(QGraphicsScene &scene, WOXMarkerTextItem *text, qreal scale, bool plain)
{
    const QRectF source = text->sceneBoundingRect();
    if (!plain)
        return scenePicture(scene, source, scale);
    return scenePicture(scene, source, scale, [text](QPainter &painter, const QTransform &view) {
        // Points go from the item to the scene and from there to the image, so the item's
        // transform stands on the left. It also carries the item's rotation.
        painter.setWorldTransform(text->sceneTransform() * view);
        // Without NoPen the rectangle would get an outline that reaches beyond the background.
        painter.setPen(Qt::NoPen);
        painter.setBrush(text->backgroundColor);
        painter.drawRect(text->boundingRect());
        text->document()->drawContents(&painter, text->boundingRect());
    });
}

// The scene's part under a marker drawn at that scale into an image; plain: the marker's parts
// drawn as shapes instead of through the items. The picture starts a whole number of pixels before
// the marker's origin, to which the view places the parts' pictures.
QImage markerPicture(QGraphicsScene &scene, WOXMarkerItem *marker, qreal scale, bool plain)
{
    const QRectF bounds = marker->sceneBoundingRect();
    const QPointF origin = marker->sceneTransform().map(QPointF());
    // The distance from origin to edge is turned into pixels, widened by 2 and rounded up, then
    // turned back. With the origin at x 300, the left edge at 228 and a scale of 0.35, 72 * 0.35 +
    // 2 = 27.2 becomes 28 pixels, the picture starts at 300 - 28 / 0.35 = 220, and the origin
    // falls exactly on pixel 28.
    const QPointF topLeft(origin.x() - std::ceil((origin.x() - bounds.left()) * scale + 2) / scale,
                          origin.y() - std::ceil((origin.y() - bounds.top()) * scale + 2) / scale);
    // The margin is meant in pixels, so it is divided by the scale to give scene units: 2 pixels
    // are 20 units at a scale of 0.1.
    const QRectF source(topLeft, bounds.bottomRight() + QPointF(2, 2) / scale);
    if (!plain)
        return scenePicture(scene, source, scale);
    return scenePicture(scene, source, scale, [marker](QPainter &painter, const QTransform &view) {
        // childItems() returns the parts in stacking order, so drawing them one after the other
        // covers them as the scene does. The cast is unchecked and holds only while each child of
        // a marker is a path item.
        for (QGraphicsItem *child : marker->childItems()) {
            auto *part = static_cast<QGraphicsPathItem *>(child);
            painter.setWorldTransform(part->sceneTransform() * view);
            painter.setPen(part->pen());
            painter.setBrush(part->brush());
            painter.drawPath(part->path());
        }
    });
}

// Pixels of two images of one size whose colours differ by more than the tolerance in a channel.
int differingPixels(const QImage &one, const QImage &other, int tolerance)
{
    // Both images must have the same size and a 32-bit format: the loop takes its bounds from the
    // first image alone and reads both as QRgb. Callers compare the sizes first. A difference
    // equal to the tolerance still counts as the same, so at 3 a channel of 100 matches 103 but
    // not 104.
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(one.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(other.constScanLine(y));
        for (int x = 0; x < one.width(); ++x)
            if (qAbs(qRed(a[x]) - qRed(b[x])) > tolerance || qAbs(qGreen(a[x]) - qGreen(b[x])) > tolerance
                || qAbs(qBlue(a[x]) - qBlue(b[x])) > tolerance || qAbs(qAlpha(a[x]) - qAlpha(b[x])) > tolerance)
                ++differing;
    }
    return differing;
}
} // namespace

// Checks the marker shapes without a view or a project: first the free functions that give the
// paths and the locating point for a kind number from 1 to 4, then the item put together from
// them. The coordinates are those of the shapes' own design space, whose bottom is at 512; the
// item's place and scale on a plan come later.
class TestMarkerShapes : public QObject
{
    Q_OBJECT
private slots:
    void paths_data()
    {
        // A null rectangle means that paths() does not check that boundary, and a hole with a
        // negative x means that the shape has none to check.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRectF>("outer");
        QTest::addColumn<QRectF>("inner");
        QTest::addColumn<QPointF>("filled");   // a point of the outer shape
        QTest::addColumn<QPointF>("hole");     // a point inside the outline that the shape leaves open
        // The pin's outer rectangle is left out here; pinAndFlagOutlines checks its bottom and,
        // with a tolerance, its width.
        QTest::newRow("pin") << 1 << QRectF() << QRectF(58, 63, 204, 204) << QPointF(160, 500) << QPointF(-1, -1);
        QTest::newRow("needle") << 2 << QRectF(240, 256, 32, 256) << QRectF(128, 0, 256, 256) << QPointF(256, 400)
                                << QPointF(-1, -1);
        QTest::newRow("flag") << 3 << QRectF(64, 0, 32, 512) << QRectF() << QPointF(80, 300) << QPointF(-1, -1);
        // The target's outer shape spans 48 to 464 and its inner one 114 to 398. The filled point
        // at x 80 lies in the band between the two edges, and the centre at 256 has to stay open
        // in both shapes.
        QTest::newRow("target") << 4 << QRectF(48, 48, 416, 416) << QRectF(114, 114, 284, 284) << QPointF(80, 256)
                                << QPointF(256, 256);
    }
    void paths()
    {
        QFETCH(int, kind);
        QFETCH(QRectF, outer);
        QFETCH(QRectF, inner);
        QFETCH(QPointF, filled);
        QFETCH(QPointF, hole);
        const QPainterPath outerPath = markerOuterPath(kind);
        QVERIFY(!outerPath.isEmpty());
        QVERIFY(!markerInnerPath(kind).isEmpty());
        if (!outer.isNull())
            QCOMPARE(outerPath.boundingRect(), outer);
        if (!inner.isNull())
            QCOMPARE(markerInnerPath(kind).boundingRect(), inner);
        QVERIFY(outerPath.contains(filled));
        if (hole.x() >= 0) {
            QVERIFY(!outerPath.contains(hole));
            QVERIFY(!markerInnerPath(kind).contains(hole));
        }
        // Only the target, kind 4, has a crosshair, so for the other three kinds the path has to
        // be empty.
        QCOMPARE(markerCrosshairPath(kind).isEmpty(), kind != 4);
    }

    void pinAndFlagOutlines()
    {
        // The pin's tip and the flag pole's foot reach the bottom of the design space.
        QCOMPARE(markerOuterPath(1).boundingRect().bottom(), 512.0);
        // The width is compared with a tolerance, not exactly as the other bounds are.
        QVERIFY(qAbs(markerOuterPath(1).boundingRect().width() - 320) < 1);
        QVERIFY(markerInnerPath(3).contains(QPointF(200, 150)));
        QCOMPARE(markerCrosshairPath(4).boundingRect(), QRectF(50, 50, 412, 412));
    }

    void otherKindsAreEmpty()
    {
        // 0 and 5 lie just outside the known kinds 1 to 4, and -1 stands for the negative numbers.
        // Each of the three functions has to answer with an empty path.
        for (int kind : {0, 5, -1}) {
            QVERIFY(markerOuterPath(kind).isEmpty());
            QVERIFY(markerInnerPath(kind).isEmpty());
            QVERIFY(markerCrosshairPath(kind).isEmpty());
        }
    }

    void locatingPoints_data()
    {
        // The rectangle tested runs from x 10 to 110 and from y 20 to 220. Pin and needle point
        // with the middle of their bottom edge (60, 220), the target with its centre (60, 120).
        // The flag points with its pole's foot at x 26, which is 16 from the left edge, half of
        // the 32 that the pole is wide. An unknown kind gives the origin.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("point");
        QTest::newRow("pin") << 1 << QPointF(60, 220);
        QTest::newRow("needle") << 2 << QPointF(60, 220);
        QTest::newRow("flag") << 3 << QPointF(26, 220);
        QTest::newRow("target") << 4 << QPointF(60, 120);
        QTest::newRow("other") << 7 << QPointF(0, 0);
    }
    void locatingPoints()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, point);
        QCOMPARE(markerLocatingPoint(kind, QRectF(10, 20, 100, 200)), point);
    }

    void markerItem()
    {
        // The item has no parent and no scene, so the scoped pointer has to delete it; its child
        // shapes go with it. Until a row belongs to it, its markerId is -1.
        QScopedPointer<WOXMarkerItem> marker(WOXMarkerItem::buildNew(7, 4, Qt::yellow, Qt::green, 9, 4.5));
        // The number is checked both as type() returns it and as the class constant.
        // qgraphicsitem_cast compares the two, so the searches for markers in a scene fail as soon
        // as they differ.
        QCOMPARE(marker->type(), 65537);
        QCOMPARE(int(WOXMarkerItem::Type), QGraphicsItem::UserType + 1);
        QGraphicsItem *item = marker.data();
        QCOMPARE(qgraphicsitem_cast<WOXMarkerItem *>(item), marker.data());
        QCOMPARE(marker->defectId, 7);
        QCOMPARE(marker->markerId, -1);
        QVERIFY(!marker->hasChanges());
        // Stacking: outer shape, status area, crosshair on top; a flag's pennant under the pole.
        QCOMPARE(marker->childItems(), QList<QGraphicsItem *>({marker->outerItem, marker->innerItem,
                                                               marker->crosshairItem}));
        QCOMPARE(marker->innerItem->brush().color(), QColor(Qt::green));
        QCOMPARE(marker->crosshairItem->pen().widthF(), 4.5);
        QScopedPointer<WOXMarkerItem> flag(WOXMarkerItem::buildNew(7, 3, Qt::yellow, Qt::green, 9, 4.5));
        // A flag has just two children, since there is no crosshair, and their order is the
        // reverse of the other kinds.
        QCOMPARE(flag->childItems(), QList<QGraphicsItem *>({flag->innerItem, flag->outerItem}));
        QScopedPointer<WOXMarkerItem> pin(WOXMarkerItem::buildNew(7, 1, Qt::yellow, Qt::green, 9, 4.5));
        QCOMPARE(pin->outerItem->pen().widthF(), 9.0);
        QCOMPARE(pin->outerItem->pen().capStyle(), Qt::SquareCap);
        QCOMPARE(pin->outerItem->pen().joinStyle(), Qt::BevelJoin);
        // The pin's bounding rectangle holds half its outline; the tip is its bottom centre.
        const QPointF tip = pin->locatingPoint();
        // The outline is 9 wide and half of it lies outside the path, so the bottom edge is below
        // 512 by about 4.5. The check leaves room up to 521 because cap and join can add to it.
        QVERIFY(tip.y() > 512 && tip.y() < 512 + 9);
        QVERIFY(qAbs(tip.x() - 160) < 1);
    }
};

// The most memory a marker with its text may take on a shown plan, in kB: its items, rows and
// document take about 30.
constexpr double MarkerKilobytes = 48;

// Checks the view together with the project's table models: a test adds rows to a fresh
// PlanProject, lets a Display build the items and then compares items, models and stored rows. The
// PlanProject is declared before the Display that uses it and so outlives it. Changes reach the
// models first and the database only on submitting, which is why several tests look at both.
class TestPlanView : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so settings written by one
    // test do not reach the next.
    void init() { ovxtest::clearSettings(); }

    // A plan of 3,000 markers, each with its text, shown and painted as the window shows it,
    // against one of 300 in the same child: each further marker with its text takes a few
    // kilobytes (its items, its rows and its document), not a copy of its text's glyph outlines.
    void eachMarkerTakesLittleMemory()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("The address sanitizer's allocator takes several times the program's own memory per allocation");
#endif
        // The peak counts only if the child ended with 0 and reported all its markers and texts as
        // painted; otherwise the result is -1. A child that fails early would use little memory
        // and could pass for a good one.
        const auto peakOf = [](int markers) {
            const ovxtest::MeasuredRun run = ovxtest::runMeasured(ovxtest::buildDir() + QStringLiteral("/tests/planchild"),
                                                                  {QString::number(markers)},
                                                                  ovxtest::PictureChildAddressSpace);
            const QString painted = QStringLiteral("painted %1 markers, %1 texts").arg(markers);
            return QString::fromUtf8(run.output).contains(painted) && run.exitCode == 0 ? run.peakKilobytes : -1L;
        };
        const long few = peakOf(300);
        const long many = peakOf(3000);
        QVERIFY(few > 0 && many > 0);
        // The difference takes out what the program needs without any markers. What remains
        // belongs to the 3000 - 300 = 2700 further markers, so at 48 kB each the growth has to
        // stay below 129,600 kB.
        const double perMarker = double(many - few) / 2700;
        QVERIFY2(perMarker < MarkerKilobytes,
                 qPrintable(QStringLiteral("%1 kB at 300 markers, %2 kB at 3000: %3 kB per marker")
                                .arg(few)
                                .arg(many)
                                .arg(perMarker, 0, 'f', 1)));
    }

    void loadsTheRowsOfItsPlan()
    {
        PlanProject p;
        const int plan = p.addPlan(1200, 600);
        // The same defect also has a marker and a text on this second plan. Both must stay out of
        // the scene, which shows that the rows are chosen by plan and not by defect alone.
        const int other = p.addPlan(800, 600, "OG");
        const int defect = p.addDefect("Riss", plan, 2);
        const int marker = p.addMarker(defect, plan, 1, QPointF(100, 50), 0.18, "#00ff00");
        p.addMarker(defect, other, 2, QPointF(1, 1));
        const int text = p.addMarkerText(defect, plan, "<p style=\"color:#ff0000\">Riss</p>", QPointF(120, 90),
                                         "#0000ff", 5);
        p.addMarkerText(defect, other, "Anderer Plan", QPointF(0, 0));
        Display d(&p.project, plan);

        const QList<WOXMarkerItem *> markers = markersOf(d.scene);
        QCOMPARE(markers.size(), 1);
        WOXMarkerItem *m = markers.first();
        QCOMPARE(m->markerId, marker);
        QCOMPARE(m->defectId, defect);
        QCOMPARE(m->pos(), QPointF(100, 50));
        QCOMPARE(m->scale(), 0.18);
        // The origin is the pin's tip in the design space, so scaling the marker by 0.18 leaves
        // the tip in its place.
        QCOMPARE(m->transformOriginPoint(), QPointF(160, 512));
        QCOMPARE(m->outerItem->brush().color(), QColor("#00ff00"));
        QCOMPARE(m->outerItem->pen().widthF(), 9.0);
        // QColor::name() gives lower-case digits, so the model's colour is lowered before the
        // comparison.
        QCOMPARE(m->innerItem->brush().color().name(), p->models().statusColorOfDefect(defect).toLower());
        QVERIFY(!m->highlighted);
        QVERIFY(!(m->flags() & QGraphicsItem::ItemIsMovable));

        const QList<WOXMarkerTextItem *> texts = textsOf(d.scene);
        QCOMPARE(texts.size(), 1);
        WOXMarkerTextItem *t = texts.first();
        QCOMPARE(t->markerTextId, text);
        QCOMPARE(t->pos(), QPointF(120, 90));
        // The stored colour wins over the colour inside the HTML.
        QCOMPARE(firstCharColour(t), QColor("#0000ff"));
        QCOMPARE(t->textColor(), QColor("#0000ff"));
        QCOMPARE(t->backgroundColor, QColor("#b470b69e"));
        // The properties are bits: 1 is bold, 2 italic and 4 underlined. The row's value 5 = 1 + 4
        // gives bold and underlined but not italic.
        QVERIFY(t->bold && !t->italic && t->underline);
        QCOMPARE(t->editable, 0);
        // The defect has markers on two plans: its text moves with neither.
        QVERIFY(!m->textItem);
    }

    void highlightsTheCurrentDefect_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("pin") << 1;
        QTest::newRow("needle") << 2;
        QTest::newRow("flag") << 3;
        QTest::newRow("target") << 4;
    }
    void highlightsTheCurrentDefect()
    {
        QFETCH(int, kind);
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        p.addMarker(defect, plan, kind, QPointF(0, 0));
        p.addMarkerText(defect, plan, "Riss", QPointF(0, 0));
        Display d(&p.project, plan, defect);
        WOXMarkerItem *m = markersOf(d.scene).value(0);
        QVERIFY(m && m->highlighted);
        // A target shows its highlight in the crosshair, the other kinds in the outer shape, so
        // the pen to measure depends on the kind.
        const auto widthOf = [m] { return m->kind == 4 ? m->crosshairItem->pen().widthF() : m->outerItem->pen().widthF(); };
        const double first = widthOf();
        switch (kind) {
        case 1:
        case 3:
            QCOMPARE(m->outerItem->pen().color(), QColor(Qt::red));
            // The outline grows by half: 9 * 1.5 = 13.5.
            QCOMPARE(first, 9 * 1.5);
            break;
        // A needle is marked by its fill alone. Its pen has no expected width here, but it must
        // still not change on the second call below.
        case 2:
            QCOMPARE(m->outerItem->brush().color(), QColor(Qt::red));
            break;
        case 4:
            QCOMPARE(m->crosshairItem->pen().color(), QColor(Qt::red));
            // The crosshair's normal pen is half the line width, 4.5, and highlighting makes it
            // three times as wide: 13.5, the same as a highlighted pin outline.
            QCOMPARE(first, 9 * 0.5 * 3);
            break;
        }
        // A second call colours again but widens no further.
        d.view.highlightMarker(m);
        QCOMPARE(widthOf(), first);
        WOXMarkerTextItem *t = textsOf(d.scene).value(0);
        QVERIFY(t->highlighted);
        // The highlight also covers the colour of the text's characters, not just the item's flag.
        QCOMPARE(firstCharColour(t), QColor(Qt::red));
    }

    void linksTextsOnlyToASingleMarker()
    {
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int single = p.addDefect("Eins", plan);
        // This defect has two markers on the same plan, so its text could belong to either and is
        // linked to neither. loadsTheRowsOfItsPlan covers the case where the second marker is on
        // another plan.
        const int twice = p.addDefect("Zwei", plan);
        const int singleMarker = p.addMarker(single, plan, 1, QPointF(10, 10));
        p.addMarker(twice, plan, 1, QPointF(20, 20));
        p.addMarker(twice, plan, 1, QPointF(30, 30));
        p.addMarkerText(single, plan, "Eins", QPointF(0, 0));
        p.addMarkerText(twice, plan, "Zwei", QPointF(0, 0));
        Display d(&p.project, plan, -1, 1);
        for (WOXMarkerItem *m : markersOf(d.scene)) {
            if (m->markerId == singleMarker) {
                QVERIFY(m->textItem);
                QCOMPARE(m->textItem->defectId, single);
            } else {
                QVERIFY(!m->textItem);
            }
        }
    }

    void textsLookTheSameAtEveryScale_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("properties");
        QTest::addColumn<qreal>("rotation");
        // The scale as a part of the one at which a glyph grows past the glyph cache's limit.
        QTest::addColumn<qreal>("ofLimit");
        const QString oneLine = QStringLiteral("12: Riss");
        const QString wrapped = QStringLiteral("34: Riss in der Wand neben der Tür, bis zur Decke hinauf");
        QTest::newRow("small") << oneLine << 0 << 0.0 << 0.2;
        // This row and the next lie 2 percent on either side of the limit, at about 62.7 and 65.3
        // pixels, to catch a jump where the way of drawing may change.
        QTest::newRow("below the limit") << oneLine << 0 << 0.0 << 0.98;
        QTest::newRow("past the limit") << oneLine << 0 << 0.0 << 1.02;
        QTest::newRow("large") << oneLine << 0 << 0.0 << 3.0;
        QTest::newRow("large, wrapped") << wrapped << 0 << 0.0 << 1.5;
        QTest::newRow("large, bold") << oneLine << 1 << 0.0 << 2.0;
        QTest::newRow("large, italic") << oneLine << 2 << 0.0 << 2.0;
        QTest::newRow("large, underlined") << oneLine << 4 << 0.0 << 2.0;
        QTest::newRow("large, turned") << oneLine << 0 << 30.0 << 2.0;
        QTest::newRow("small, turned") << oneLine << 0 << 30.0 << 0.5;
        QTest::newRow("small, wrapped") << wrapped << 0 << 0.0 << 0.6;
        QTest::newRow("small, bold") << oneLine << 1 << 0.0 << 0.5;
        QTest::newRow("small, italic") << oneLine << 2 << 0.0 << 0.5;
        QTest::newRow("small, underlined") << oneLine << 4 << 0.0 << 0.5;
        QTest::newRow("between scales") << oneLine << 0 << 0.0 << 0.37;
        QTest::newRow("between scales, wrapped") << wrapped << 0 << 0.0 << 0.43;
        QTest::newRow("between scales, italic") << wrapped << 2 << 0.0 << 0.71;
        QTest::newRow("between scales, turned") << wrapped << 0 << 15.0 << 0.61;
    }

    void textsLookTheSameAtEveryScale()
    {
        QFETCH(QString, label);
        QFETCH(int, properties);
        QFETCH(qreal, rotation);
        QFETCH(qreal, ofLimit);
        PlanProject p;
        const int plan = p.addPlan(1200, 600);
        const int defect = p.addDefect("Riss", plan, 2);
        p.addMarkerText(defect, plan, woxMarkerTextHtml(label, QStringLiteral("Arial"), 8, properties),
                        QPointF(120, 90), "#203080", properties);
        Display d(&p.project, plan);
        WOXMarkerTextItem *t = textsOf(d.scene).value(0);
        QVERIFY(t);
        // The rotation is set before the picture is taken; the scale worked out below does not
        // change with it.
        t->setRotation(rotation);
        QList<QGlyphRun> runs;
        for (QTextBlock block = t->document()->begin(); block.isValid() && runs.isEmpty(); block = block.next()) {
            // The document is laid out lazily, and without a layout there are no glyph runs.
            // Asking for the block's rectangle makes the layout happen.
            t->document()->documentLayout()->blockBoundingRect(block);
            runs = block.begin().fragment().glyphRuns();
        }
        QVERIFY(!runs.isEmpty());
        // The root of the determinant is the factor by which the transform stretches lengths, and
        // a rotation leaves it alone. An item scaled by 0.5 has a determinant of 0.25 and so a
        // factor of 0.5.
        const qreal glyphPixels = runs.first().rawFont().pixelSize() * std::sqrt(qAbs(t->sceneTransform().determinant()));
        // The limit is a glyph of 64 pixels, and the scale is chosen so that the glyph comes out
        // at ofLimit times that. A glyph of 16 pixels with ofLimit 1.5 gives 1.5 * 64 / 16 = 6 and
        // is drawn at 96 pixels.
        const qreal scale = ofLimit * 64 / glyphPixels;

        const QImage through = textPicture(d.scene, t, scale, false);
        const QImage plain = textPicture(d.scene, t, scale, true);
        QCOMPARE(through.size(), plain.size());
        // The text is drawn at all.
        QImage blank(plain.size(), plain.format());
        blank.fill(Qt::white);
        QVERIFY(differingPixels(plain, blank, 0) > 0);
        // Up to 3 of 255 steps in a channel pass as rounding; beyond that not a single pixel may
        // differ.
        const int differing = differingPixels(through, plain, 3);
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 of %2 pixels differ")
                                                .arg(differing)
                                                .arg(plain.width() * plain.height())));
    }

    void markersLookTheSameAtEveryScale_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qreal>("rotation");
        // The view's scales one after the other, each compared.
        QTest::addColumn<QString>("scales");
        QTest::newRow("pin") << 1 << 0.0 << "0.1 0.35 0.8";
        QTest::newRow("needle") << 2 << 0.0 << "0.1 0.35 0.8";
        QTest::newRow("flag") << 3 << 0.0 << "0.1 0.35 0.8";
        QTest::newRow("target") << 4 << 0.0 << "0.1 0.35 0.8";
        QTest::newRow("pin, turned") << 1 << 30.0 << "0.2 0.6";
        // The scales grow by about 15 percent a step and then return to two that were used before,
        // so anything an item keeps from an earlier scale has to fit again or be replaced.
        QTest::newRow("target, zoomed in and out") << 4 << 0.0 << "0.3 0.345 0.397 0.456 0.525 0.3 0.456";
    }
    void markersLookTheSameAtEveryScale()
    {
        QFETCH(int, kind);
        QFETCH(qreal, rotation);
        QFETCH(QString, scales);
        PlanProject p;
        const int plan = p.addPlan(1200, 600);
        const int defect = p.addDefect("Riss", plan, 2);
        p.addMarker(defect, plan, kind, QPointF(300, 200), 0.45, "#ffff00");
        Display d(&p.project, plan);
        WOXMarkerItem *m = markersOf(d.scene).value(0);
        QVERIFY(m);
        m->setRotation(rotation);
        QImage blank;
        // All scales run on the same item in the same scene, in the order given. A new Display for
        // each step would hide a picture left over from the step before.
        for (const QString &step : scales.split(QLatin1Char(' '))) {
            const qreal scale = step.toDouble();
            const QImage through = markerPicture(d.scene, m, scale, false);
            // The plain picture draws the paths directly and does not call the items' own
            // painting, so taking it does not disturb what the next step finds.
            const QImage plain = markerPicture(d.scene, m, scale, true);
            QCOMPARE(through.size(), plain.size());
            blank = QImage(plain.size(), plain.format());
            blank.fill(Qt::white);
            QVERIFY(differingPixels(plain, blank, 0) > 0);
            const int differing = differingPixels(through, plain, 3);
            QVERIFY2(differing == 0, qPrintable(QStringLiteral("at %1: %2 of %3 pixels differ")
                                                    .arg(step)
                                                    .arg(differing)
                                                    .arg(plain.width() * plain.height())));
        }
    }

    void defaultLabel_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("label");
        // Exactly 100 characters: the longest description that is kept whole. The differing last
        // letter would show the loss of a single character.
        const QString hundred = QString(99, 'a') + QLatin1Char('b');
        // 90 + 1 + 10 = 101 characters, one too many. The cut goes back to the space at 90, so the
        // whole second word is dropped and not just its last letter.
        QString spaced = QString(90, 'x') + QLatin1Char(' ') + QString(10, 'y');
        QTest::newRow("number and text") << "0007" << "Riss" << "0007: Riss";
        QTest::newRow("number only") << "0007" << "" << "Mangel 0007";
        QTest::newRow("text only") << "" << "Riss in der Wand" << "Riss in der Wand";
        QTest::newRow("exactly 100") << "" << hundred << hundred;
        QTest::newRow("101, space at 90") << "" << spaced << QString(90, 'x') + "...";
        // A line break is a place to cut just as a space is: of the 111 characters the 50 before
        // it remain.
        QTest::newRow("line break") << "" << QString(50, 'x') + "\n" + QString(60, 'y') << QString(50, 'x') + "...";
        // Without any place to cut, the first 100 characters are taken. The dots come on top, so
        // the label is 103 long.
        QTest::newRow("one long word") << "" << QString(150, 'z') << QString(100, 'z') + "...";
    }
    void defaultLabel()
    {
        QFETCH(QString, number);
        QFETCH(QString, description);
        QFETCH(QString, label);
        QCOMPARE(WOXPlanGraphicsView::defaultMarkerLabel(number, description), label);
    }

    void defaultTextTakesTheStandardFormat()
    {
        QSettings settings;
        settings.setValue("MarkerText/StandardMarkerTextFontFamily", "DejaVu Sans");
        settings.setValue("MarkerText/StandardMarkerTextFontSize", 12);
        settings.setValue("MarkerText/StandardMarkerTextColor", "#123456");
        // 3 = 1 + 2 asks for bold and italic without underline.
        settings.setValue("MarkerText/StandardMarkerTextProperties", 3);
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        // The description is HTML, while the label expected below holds only its plain text,
        // without the bold part's format.
        const int defect = p.addDefect("<html><body><p><b>Riss</b> im Putz</p></body></html>", plan);
        const int marker = p.addMarker(defect, plan, 1, QPointF(10, 10));
        Display d(&p.project, plan, -1, 1);
        WOXMarkerTextItem *t = d.view.createDefaultMarkerText(defect, &d.scene);
        QVERIFY(t);
        // The number is read back from the model, so the test does not depend on how the project
        // numbers its defects.
        const QString number = p->models().defectModel()->fieldData(p->models().defectModel()->rowOfId(defect), "number").toString();
        QCOMPARE(t->toPlainText(), number + ": Riss im Putz");
        QCOMPARE(t->fontFamily, QStringLiteral("DejaVu Sans"));
        QCOMPARE(t->fontSize, 12);
        QVERIFY(t->bold && t->italic && !t->underline);
        QCOMPARE(t->textColor(), QColor("#123456"));
        QCOMPARE(firstCharColour(t), QColor("#123456"));
        QTextCursor cursor(t->document());
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(cursor.charFormat().fontPointSize(), 12.0);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(t->backgroundColor, QColor("#b470b69e"));
        QCOMPARE(t->planScene.data(), &d.scene);
        // The defect has a single marker, so the new text is linked to it right away, as it is for
        // loaded texts.
        QCOMPARE(d.scene.markerItemById(marker)->textItem.data(), t);
        QVERIFY(t->flags() & QGraphicsItem::ItemIsMovable);
        // A defect id without a row gives a null pointer, which callers have to expect.
        QVERIFY(!d.view.createDefaultMarkerText(9999, &d.scene));
    }

    void textWidthIsCappedAt200()
    {
        WOXMarkerTextItem text(nullptr);
        text.setPlainText("kurz");
        text.fitWidth();
        // A width of -1 is Qt's value for no fixed width: the short text takes the room it needs
        // and is not stretched to 200.
        QCOMPARE(text.textWidth(), -1.0);
        text.setPlainText(QString(40, 'W') + " " + QString(40, 'W'));
        text.fitWidth();
        QCOMPARE(text.textWidth(), 200.0);
        // Fitted anew after the text became short again.
        text.setPlainText("kurz");
        // Measured while still wrapped at 200, the short text would keep that width. fitWidth
        // therefore has to start from the text's natural width on each call.
        text.fitWidth();
        QCOMPARE(text.textWidth(), -1.0);
    }

    void deleteKey_data()
    {
        // asked and deleted are separate columns because an aborted question is asked but deletes
        // nothing, whereas without a selection or the right to edit the question must not even
        // appear.
        QTest::addColumn<int>("editable");
        QTest::addColumn<bool>("select");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("ok") << 1 << true << int(ovx::BoxButton::Ok) << true << true;
        QTest::newRow("abort") << 1 << true << int(ovx::BoxButton::Abort) << true << false;
        QTest::newRow("nothing selected") << 1 << false << int(ovx::BoxButton::Ok) << false << false;
        QTest::newRow("not editable") << 0 << true << int(ovx::BoxButton::Ok) << false << false;
    }
    void deleteKey()
    {
        QFETCH(int, editable);
        QFETCH(bool, select);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, deleted);
        ovxtest::RecordedBoxes recorded;
        // The answer is set before the key is pressed, as the question is asked and answered while
        // the key event is being handled.
        recorded.answer(ovx::BoxButton(answer));
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        const int marker = p.addMarker(defect, plan, 1, QPointF(10, 10));
        const int text = p.addMarkerText(defect, plan, "Riss", QPointF(0, 0));
        Display d(&p.project, plan, -1, 1);
        // The items are loaded as editable in each row, and only then does the view get the row's
        // value. The row without editing thus tests a view that already shows its items.
        d.view.setEditable(editable);
        if (select)
            for (QGraphicsItem *item : d.scene.items())
                if (item->flags() & QGraphicsItem::ItemIsSelectable)
                    item->setSelected(true);
        QTest::keyClick(&d.view, Qt::Key_Delete);
        QCOMPARE(recorded.asked.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(recorded.titles(), QStringList{"Marker/Texte löschen"});
        QCOMPARE(markersOf(d.scene).isEmpty(), deleted);
        QCOMPARE(textsOf(d.scene).isEmpty(), deleted);
        // The items leave the scene at once, but the rows are only marked in the models: the view
        // and the marker model report changes while the database still holds both rows.
        QCOMPARE(d.view.isModified(), deleted);
        QCOMPARE(p->models().markerModel()->isDirty(), deleted);
        // Nothing is written before the owner submits.
        QCOMPARE(p.stored("marker", marker, "id").toInt(), marker);
        QCOMPARE(p.stored("marker_text", text, "id").toInt(), text);
        if (deleted) {
            // Markers and their texts are in separate models, so both have to be submitted before
            // both rows are gone from the database.
            QVERIFY(p->models().markerModel()->submitChanges(false));
            QVERIFY(p->models().markerTextModel()->submitChanges(false));
            QVERIFY(p.stored("marker", marker, "id").isNull());
            QVERIFY(p.stored("marker_text", text, "id").isNull());
        }
    }

    void statusColoursFollowTheDefect()
    {
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan, 1);
        p.addMarker(defect, plan, 1, QPointF(10, 10));
        Display d(&p.project, plan);
        WOXMarkerItem *m = markersOf(d.scene).value(0);
        const QColor before = m->innerItem->brush().color();
        WOXSqlTableModel *defects = p->models().defectModel();
        // The status is changed in the model only, without submitting, so the colour has to follow
        // the unsaved value. The marker is recoloured in place: m stays the same item throughout.
        defects->setFieldData(defects->rowOfId(defect), "status_id", 5);
        d.view.updateMarkerColors();
        QCOMPARE(m->innerItem->brush().color().name(), p->models().statusColorOfDefect(defect).toLower());
        QVERIFY(m->innerItem->brush().color() != before);
        // For this status id the test expects the fixed colour #859FAF, where for the others it
        // takes the colour from the models.
        defects->setFieldData(defects->rowOfId(defect), "status_id", 77);
        d.view.updateMarkerColors();
        QCOMPARE(m->innerItem->brush().color(), QColor("#859FAF"));
    }

    void editingATextByDoubleClick_data()
    {
        QTest::addColumn<int>("editable");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("kept");
        QTest::newRow("accepted") << 1 << int(QDialog::Accepted) << "Neuer Text" << 1 << "Neuer Text" << true;
        QTest::newRow("cancelled") << 1 << int(QDialog::Rejected) << "Neuer Text" << 1 << "Riss" << true;
        // A text of nothing but blanks counts as empty, and accepting it removes the item, so the
        // column for the shown text is not used in this row.
        QTest::newRow("emptied") << 1 << int(QDialog::Accepted) << "  " << 1 << "" << false;
        QTest::newRow("not editable") << 0 << int(QDialog::Accepted) << "Neuer Text" << 0 << "Riss" << true;
    }
    void editingATextByDoubleClick()
    {
        QFETCH(int, editable);
        QFETCH(int, result);
        QFETCH(QString, text);
        QFETCH(int, runs);
        QFETCH(QString, shown);
        QFETCH(bool, kept);
        ScriptedTextEditor::Script script;
        script.text = text;
        script.result = result;
        // Bold and colour are sent in each run of the dialog, so the cancelled row also proves
        // that changes already reported are dropped again.
        script.bold = true;
        script.colour = QColor("#00aa00");
        setWoxTextEditorFactory([&script](const QColor &, OvxTextEditorPurpose purpose, QWidget *) {
            // Only a request to edit a text gets the scripted dialog; for any other purpose the
            // factory returns null.
            return purpose == OvxTextEditorPurpose::EditText ? std::make_unique<ScriptedTextEditor>(&script) : nullptr;
        });
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        const int id = p.addMarkerText(defect, plan, "Riss", QPointF(5, 5), "#000000", 4);
        Display d(&p.project, plan, -1, editable);
        WOXMarkerTextItem *t = textsOf(d.scene).value(0);
        QVERIFY(t);
        doubleClick(d.scene, t);
        // Objects handed to deleteLater() are deleted only when such events are delivered, and no
        // event loop runs here, so they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The factory refers to the local script, so it is taken out here, before the comparisons
        // below can leave the function.
        setWoxTextEditorFactory({});
        QCOMPARE(script.runs, runs);
        QCOMPARE(textsOf(d.scene).size(), kept ? 1 : 0);
        // Even for the emptied text the row is still found in the model: its removal is pending,
        // which the dirty flag shows. An accepted new text does not touch the model yet; it is
        // held in the item and its change flags.
        QCOMPARE(p->models().markerTextModel()->rowOfId(id) >= 0, true);
        QCOMPARE(p->models().markerTextModel()->isDirty(), !kept);
        QVERIFY(!d.scene.pendingDocument());
        // The item has been removed from the scene in this case, so t must not be used any more.
        if (!kept)
            return;
        QCOMPARE(t->toPlainText(), shown);
        if (runs == 0)
            return;
        QCOMPARE(script.primedText, QStringLiteral("Riss"));
        QCOMPARE(script.primedFamily, QStringLiteral("Arial"));
        QCOMPARE(script.primedSize, 8);
        const bool accepted = result == QDialog::Accepted;
        QCOMPARE(t->documentChanged, accepted);
        QCOMPARE(t->boldChanged, accepted);
        QCOMPARE(t->bold, accepted);
        // The row's value 4 is underline alone. The script does not change it, so it has to
        // survive both accepting and cancelling.
        QVERIFY(t->underline);
        QCOMPARE(t->colorChanged, accepted);
        QCOMPARE(t->textColor(), accepted ? QColor("#00aa00") : QColor("#000000"));
    }

    void gestures()
    {
        WOXPlanGraphicsScene scene;
        // The scene is much larger than the view of 300 by 300, so the scroll bars have room to
        // move. Starting at 500 keeps the pan away from the end of the range.
        scene.setSceneRect(0, 0, 4000, 4000);
        WOXPlanGraphicsView view;
        view.setScene(&scene);
        view.resize(300, 300);
        view.grabGestures({Qt::PanGesture, Qt::PinchGesture});
        // total is the factor since the fingers went down, current the one since the last event.
        // The pan moves by the difference of its two offsets, which is delta as the last one is
        // zero. The gestures live on the stack, which is enough because sendEvent returns only
        // after the event has been handled.
        const auto send = [&view](qreal total, qreal current, const QPointF &delta) {
            QPinchGesture pinch;
            pinch.setTotalScaleFactor(total);
            pinch.setScaleFactor(current);
            QPanGesture pan;
            pan.setLastOffset(QPointF(0, 0));
            pan.setOffset(delta);
            QGestureEvent event({&pinch, &pan});
            QCoreApplication::sendEvent(&view, &event);
        };
        // A small pinch does not zoom; the pan of the same event scrolls.
        view.horizontalScrollBar()->setValue(500);
        send(1.2, 1.2, QPointF(90, 0));
        QCOMPARE(view.zoomFactor(), 1.0);
        QCOMPARE(view.transform().m11(), 1.0);
        // A pan to the right pulls the content along, so the bar goes back: from 500 to 400.
        QCOMPARE(view.horizontalScrollBar()->value(), 400);
        // The total of 2.0 is large enough to start zooming, but the view grows only by the
        // current step: 1.0 * 1.25 = 1.25, not 2.0. Applying the total at each event would
        // multiply the earlier steps in again.
        send(2.0, 1.25, QPointF(90, 0));
        QCOMPARE(view.zoomFactor(), 1.25);
        QCOMPARE(view.transform().m11(), 1.25);
    }

    void rowsWithoutProjectOrIdBuildNothing()
    {
        WOXPlanGraphicsScene scene;
        WOXPlanGraphicsView view;
        view.setPlanScene(&scene);
        // Without a project there are no rows to read, so each way of building an item returns
        // null and loading leaves the scene empty.
        QVERIFY(!view.createMarkerItem(1));
        QVERIFY(!view.createMarkerTextItem(1));
        QVERIFY(!view.createDefaultMarkerText(1, &scene));
        view.loadMarkers();
        QVERIFY(scene.items().isEmpty());
        PlanProject p;
        view.setProject(&p.project);
        // With a project set, an id that has no row must give null in the same way.
        QVERIFY(!view.createMarkerItem(424242));
        QVERIFY(!view.createMarkerTextItem(424242));
    }
};

OVX_TEST_CLASS(TestMarkerShapes)
OVX_TEST_CLASS(TestPlanView)
#include "tst_planview.moc"
