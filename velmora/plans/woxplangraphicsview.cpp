/*
 * Shows one plan's markers and marker texts, built from the rows of the project's models, and
 * handles fitting, pinch zoom, panning and the Delete key. loadMarkers has to run before
 * loadMarkerTexts, which ties a text to its marker and finds only markers already in the scene.
 * Building reads m_editable, m_currentDefectId and the scene's settings once, so these have to be
 * set first. m_zoomFactor follows the scaling since the last fit and sets the speed of panning.
 * Deleting removes model rows as well as items and sets m_modified.
 */
#include "woxplangraphicsview.h"

#include "windowport.h"
#include "ovxhelpers.h"
#include "woxmarkeritem.h"
#include "woxmarkerlabel.h"
#include "woxmarkerpaths.h"
#include "woxmarkertextitem.h"
#include "ovxtexteditor.h"
#include "woxplangraphicsscene.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

#include <QGestureEvent>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QHash>
#include <QKeyEvent>
#include <QPanGesture>
#include <QPinchGesture>
#include <QScrollBar>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>

namespace {
const QString IdField = QStringLiteral("id");
const QString PlanInfoIdField = QStringLiteral("plan_info_id");
const QString DefectIdField = QStringLiteral("defect_id");

QColor colourOfName(const QVariant &value)
{
    return QColor(value.toString());
}

// Turns on the notifications that make a position change reach itemChange.
void notifyPositionChanges(QGraphicsItem *item)
{
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

// Scale, rotation, transform origin and position of a marker or text row.
void placeFromRow(QGraphicsItem *item, WOXSqlTableModel *model, int row)
{
    item->setScale(model->fieldData(row, QStringLiteral("scale_factor")).toDouble());
    item->setRotation(model->fieldData(row, QStringLiteral("rotation_angle")).toDouble());
    item->setTransformOriginPoint(model->fieldData(row, QStringLiteral("transform_point_x")).toDouble(),
                                  model->fieldData(row, QStringLiteral("transform_point_y")).toDouble());
    // Switched on before setPos, so that the stored position itself already passes through
    // itemChange.
    notifyPositionChanges(item);
    item->setPos(model->fieldData(row, QStringLiteral("pos_x")).toDouble(),
                 model->fieldData(row, QStringLiteral("pos_y")).toDouble());
}

// The marker row, of a defect's marker rows, whose marker takes the defect's text along: only a
// defect with exactly one marker row has one; -1 else.
int carryingMarkerId(const QList<int> &markerIds)
{
    // The id 7 alone gives 7; the ids 7 and 9, or an empty list, give -1.
    return markerIds.size() == 1 ? markerIds.first() : -1;
}

// The ids of the marker rows of every defect, in model order.
QHash<int, QList<int>> markerIdsByDefect(WOXSqlTableModel *markers)
{
    // Counts the model's rows whichever plan they belong to: a defect with one marker on this plan
    // and one on another has two ids here, so neither marker takes its text along.
    QHash<int, QList<int>> ids;
    if (!markers)
        return ids;
    // An SQL model may hold only its first rows until more are fetched. With rows left out, a
    // defect with two markers could pass for one with a single marker.
    fetchAllRows(markers);
    const int idColumn = markers->fieldIndex(IdField);
    const int defectColumn = markers->fieldIndex(DefectIdField);
    for (int row = 0; row < markers->rowCount(); ++row)
        ids[markers->index(row, defectColumn).data(Qt::EditRole).toInt()]
            << markers->index(row, idColumn).data(Qt::EditRole).toInt();
    return ids;
}
} // namespace

WOXPlanGraphicsView::WOXPlanGraphicsView(QWidget *parent) : QGraphicsView(parent)
{
    setMouseTracking(true);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_StaticContents);
    // Touches land on the viewport, a widget of its own inside the view, so the attributes are
    // needed there too.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->setAttribute(Qt::WA_StaticContents);
}

void WOXPlanGraphicsView::addToScene(QGraphicsItem *item)
{
    if (m_planScene)
        m_planScene->addItem(item);
}

// Builds and adds the marker but leaves it without its stored position, scale and rotation, which
// loadMarkers sets afterwards with placeFromRow. Gives null when the project, the model or the row
// is absent.
WOXMarkerItem *WOXPlanGraphicsView::createMarkerItem(int markerId)
{
    WOXSqlTableModel *markers = m_project ? m_project->models().markerModel() : nullptr;
    if (!markers)
        return nullptr;
    const int row = markers->rowOfId(markerId);
    if (row < 0)
        return nullptr;
    const int kind = markers->fieldData(row, QStringLiteral("type")).toInt();
    const QColor fill = colourOfName(markers->fieldData(row, QStringLiteral("color1")));
    const QColor outline = colourOfName(markers->fieldData(row, QStringLiteral("color2")));
    const int defectId = markers->fieldData(row, DefectIdField).toInt();
    const double lineWidth = m_planScene ? m_planScene->markerLineWidth() : 5.0;

    auto *marker = new WOXMarkerItem(defectId, kind);
    QGraphicsPathItem *crosshair = nullptr;
    // Kind 4 alone has a crosshair. Its line comes from the scene's width and not from the row: a
    // width of 5.0 gives 2.5.
    if (kind == 4) {
        crosshair = new WOXMarkerPartItem(markerCrosshairPath(kind));
        crosshair->setBrush(QBrush(Qt::black, Qt::SolidPattern));
        crosshair->setPen(markerPen(QBrush(Qt::black), lineWidth * 0.5, Qt::SolidLine));
    }
    auto *outer = new WOXMarkerPartItem(markerOuterPath(kind));
    outer->setBrush(QBrush(fill, Qt::SolidPattern));
    // Kinds 2 and 4 have no outline, which is why highlightMarker reddens the fill of one and the
    // crosshair of the other.
    if (kind == 2 || kind == 4)
        outer->setPen(markerPen(QBrush(outline), 0, Qt::NoPen));
    else
        outer->setPen(markerPen(QBrush(outline), markers->fieldData(row, QStringLiteral("linewidth")).toDouble(),
                                Qt::SolidLine));
    auto *inner = new WOXMarkerPartItem(markerInnerPath(kind));
    inner->setPen(Qt::NoPen);
    // The inner part shows the defect's status, which is not kept in the marker row;
    // updateMarkerColors paints it again after a change.
    inner->setBrush(QBrush(QColor(m_project->models().statusColorOfDefect(defectId)), Qt::SolidPattern));

    marker->addParts(outer, inner, crosshair);
    // Kept apart from the brush, because highlighting a marker of kind 2 paints its outer part
    // red.
    marker->fillColor = fill;
    if (m_editable == 1) {
        marker->setFlag(QGraphicsItem::ItemIsSelectable, true);
        marker->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    marker->markerId = markerId;
    addToScene(marker);
    // Has to follow the pens and brushes above, since highlightMarker alters the ones it finds: an
    // outline of 4 becomes a red one of 6.
    if (defectId == m_currentDefectId)
        highlightMarker(marker);
    return marker;
}

// Affects later calls of loadMarkers and loadMarkerTexts, which ask isShown for the defect of each
// row on the plan. Items already in the scene stay.
void WOXPlanGraphicsView::showOnlyDefects(const QSet<int> &defectIds)
{
    m_onlyListedDefects = true;
    m_shownDefects = defectIds;
}

// Adds to whatever the scene holds, so a second call without emptying it first would put a second
// item there for the same row.
void WOXPlanGraphicsView::loadMarkers()
{
    WOXSqlTableModel *markers = m_project ? m_project->models().markerModel() : nullptr;
    if (!markers)
        return;
    fetchAllRows(markers);
    const int planColumn = markers->fieldIndex(PlanInfoIdField);
    const int idColumn = markers->fieldIndex(IdField);
    const int defectColumn = markers->fieldIndex(DefectIdField);
    for (int row = 0; row < markers->rowCount(); ++row) {
        if (markers->index(row, planColumn).data(Qt::EditRole).toInt() != m_planInfoId
            || !isShown(markers->index(row, defectColumn).data(Qt::EditRole).toInt()))
            continue;
        WOXMarkerItem *marker = createMarkerItem(markers->index(row, idColumn).data(Qt::EditRole).toInt());
        if (marker)
            placeFromRow(marker, markers, row);
    }
}

// Leaves markerTextId, planScene and the editing flags to the caller, as loadMarkerTexts shows.
// Without markerTextId the Delete key could not find the row that belongs to the text.
WOXMarkerTextItem *WOXPlanGraphicsView::createMarkerTextItem(int markerTextId)
{
    WOXSqlTableModel *texts = m_project ? m_project->models().markerTextModel() : nullptr;
    if (!texts)
        return nullptr;
    const int row = texts->rowOfId(markerTextId);
    if (row < 0)
        return nullptr;
    auto *text = new WOXMarkerTextItem(m_project);
    text->defectId = texts->fieldData(row, DefectIdField).toInt();
    text->setHtml(texts->fieldData(row, QStringLiteral("text")).toString());
    placeFromRow(text, texts, row);
    // The stored colour wins over colours inside the HTML.
    text->setTextColor(colourOfName(texts->fieldData(row, QStringLiteral("color"))));
    text->backgroundColor = WOXMarkerTextItem::defaultBackgroundColor();
    text->fontFamily = texts->fieldData(row, QStringLiteral("font_family")).toString();
    text->fontSize = texts->fieldData(row, QStringLiteral("font_size")).toInt();
    text->setTextProperties(texts->fieldData(row, QStringLiteral("text_properties")).toInt());
    addToScene(text);
    // Comes after setTextColor, which would otherwise lay the stored colour over the red.
    if (text->defectId == m_currentDefectId)
        highlightMarkerText(text);
    return text;
}

void WOXPlanGraphicsView::loadMarkerTexts()
{
    WOXSqlTableModel *texts = m_project ? m_project->models().markerTextModel() : nullptr;
    if (!texts)
        return;
    fetchAllRows(texts);
    const QHash<int, QList<int>> markerIds = markerIdsByDefect(m_project->models().markerModel());
    // Looked up once for every text: a search of the scene's items for each took time growing
    // with the square of the markers.
    const QHash<int, WOXMarkerItem *> markers =
        m_planScene ? m_planScene->markerItemsById() : QHash<int, WOXMarkerItem *>();
    const int planColumn = texts->fieldIndex(PlanInfoIdField);
    const int idColumn = texts->fieldIndex(IdField);
    const int defectColumn = texts->fieldIndex(DefectIdField);
    for (int row = 0; row < texts->rowCount(); ++row) {
        if (texts->index(row, planColumn).data(Qt::EditRole).toInt() != m_planInfoId
            || !isShown(texts->index(row, defectColumn).data(Qt::EditRole).toInt()))
            continue;
        const int id = texts->index(row, idColumn).data(Qt::EditRole).toInt();
        WOXMarkerTextItem *text = createMarkerTextItem(id);
        if (!text)
            continue;
        text->markerTextId = id;
        text->planScene = m_planScene;
        text->setTextInteractionFlags(Qt::NoTextInteraction);
        if (m_editable == 1) {
            text->setFlag(QGraphicsItem::ItemIsSelectable, true);
            text->setFlag(QGraphicsItem::ItemIsMovable, true);
            text->editable = 1;
        } else {
            text->editable = 0;
        }
        // Waits until HTML, font and text properties are set, as the width needed depends on them.
        text->fitWidth();
        const int carrier = carryingMarkerId(markerIds.value(text->defectId));
        // value() gives null when the carrying marker is not in the scene, for example because its
        // row belongs to another plan; the text then stands alone. If a defect has several texts
        // here, the last one in model order is the one taken along.
        if (WOXMarkerItem *marker = carrier == -1 ? nullptr : markers.value(carrier))
            marker->textItem = text;
    }
}

// Builds a marker from the scene's settings instead of a row. It sets no markerId, so the caller
// has to assign one once a row exists; until then no lookup by row id can find it.
WOXMarkerItem *WOXPlanGraphicsView::createNewMarker(int kind, int defectId)
{
    const QColor fill = m_planScene ? m_planScene->markerColor() : QColor(Qt::yellow);
    const double lineWidth = m_planScene ? m_planScene->markerLineWidth() : 5.0;
    const QColor status(m_project ? m_project->models().statusColorOfDefect(defectId) : QString());
    WOXMarkerItem *marker = WOXMarkerItem::buildNew(defectId, kind, fill, status, lineWidth, lineWidth * 0.5);
    if (m_editable == 1) {
        marker->setFlag(QGraphicsItem::ItemIsSelectable, true);
        marker->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    addToScene(marker);
    return marker;
}

QString WOXPlanGraphicsView::defaultMarkerLabel(const QString &number, const QString &plainDescription)
{
    return woxDefaultMarkerLabel(number, plainDescription);
}

// Builds a text from the defect's number and description and the user's stored text settings.
// Expects scene to be the view's own scene: the item is added to m_planScene, while its marker is
// looked for in scene.
WOXMarkerTextItem *WOXPlanGraphicsView::createDefaultMarkerText(int defectId, WOXPlanGraphicsScene *scene)
{
    WOXSqlTableModel *defects = m_project ? m_project->models().defectModel() : nullptr;
    if (!defects)
        return nullptr;
    const int row = defects->rowOfId(defectId);
    if (row < 0)
        return nullptr;
    const QString label = woxDefectMarkerLabel(defects->fieldData(row, QStringLiteral("number")).toString(),
                                               defects->fieldData(row, QStringLiteral("description")).toString());

    auto *text = new WOXMarkerTextItem(m_project);
    text->defectId = defectId;
    text->planScene = scene;
    const QSettings settings;
    text->fontFamily = settings.value(QStringLiteral("MarkerText/StandardMarkerTextFontFamily"), QStringLiteral("Arial"))
                           .toString();
    text->fontSize = OvxTextEditor::storedMarkerTextSize();
    const QColor colour(
        settings.value(QStringLiteral("MarkerText/StandardMarkerTextColor"), QStringLiteral("#000000")).toString());
    text->setTextProperties(OvxTextEditor::storedMarkerTextProperties());
    text->backgroundColor = WOXMarkerTextItem::defaultBackgroundColor();

    // The HTML is made from the font fields and properties, so those have to be filled before
    // this; the colour follows because it is applied to the finished content.
    text->setHtml(woxMarkerTextHtml(label, text->fontFamily, text->fontSize, text->textProperties()));
    text->setTextColor(colour);

    text->setTextInteractionFlags(Qt::NoTextInteraction);
    if (m_editable == 1) {
        text->setFlag(QGraphicsItem::ItemIsSelectable, true);
        text->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    addToScene(text);
    text->fitWidth();
    const int carrier = carryingMarkerId(m_project->records().markerIdsOfDefect(defectId));
    // Finds the marker by its row id, so a new marker needs its markerId before this call if it is
    // to take the text along.
    if (WOXMarkerItem *marker = scene && carrier != -1 ? scene->markerItemById(carrier) : nullptr)
        marker->textItem = text;
    return text;
}

// Marks the defect being worked on in red, on whichever part its kind makes visible. The
// highlighted flag lets repeated calls renew the colour without widening the line again.
void WOXPlanGraphicsView::highlightMarker(WOXMarkerItem *marker)
{
    if (!marker)
        return;
    if (marker->kind == 4) {
        if (QGraphicsPathItem *crosshair = marker->crosshairItem) {
            QPen pen = crosshair->pen();
            pen.setColor(Qt::red);
            // Without this check a crosshair of 2.5 would grow to 7.5 on the first call and to
            // 22.5 on the second.
            if (!marker->highlighted)
                pen.setWidthF(pen.widthF() * 3);
            crosshair->setPen(pen);
        }
    } else if (marker->kind == 2) {
        if (marker->outerItem)
            marker->outerItem->setBrush(QBrush(Qt::red, Qt::SolidPattern));
    } else if (QGraphicsPathItem *outer = marker->outerItem) {
        QPen pen = outer->pen();
        pen.setColor(Qt::red);
        if (!marker->highlighted)
            pen.setWidthF(pen.widthF() * 1.5);
        outer->setPen(pen);
    }
    marker->highlighted = true;
}

void WOXPlanGraphicsView::highlightMarkerText(WOXMarkerTextItem *text)
{
    if (!text)
        return;
    setDocumentForeground(text->document(), Qt::red);
    text->highlighted = true;
}

// Switches the items present now and leaves m_editable as it is, so items created later still
// follow m_editable.
void WOXPlanGraphicsView::setItemsEditable(bool editable)
{
    if (!m_planScene)
        return;
    for (QGraphicsItem *item : m_planScene->items()) {
        // items() also lists the parts inside a marker. A movable part could be dragged out of its
        // marker, and the plan picture has to stay in place.
        if (item->type() == QGraphicsPixmapItem::Type || item->parentItem())
            continue;
        item->setFlag(QGraphicsItem::ItemIsSelectable, editable);
        item->setFlag(QGraphicsItem::ItemIsMovable, editable);
        if (auto *text = dynamic_cast<WOXMarkerTextItem *>(item))
            text->editable = editable ? 1 : 0;
    }
}

// Repaints the inner parts alone, so a red highlight on the outline, fill or crosshair survives.
void WOXPlanGraphicsView::updateMarkerColors()
{
    if (!m_planScene || !m_project)
        return;
    for (QGraphicsItem *item : m_planScene->items()) {
        if (item->type() != WOXMarkerItem::Type)
            continue;
        auto *marker = static_cast<WOXMarkerItem *>(item);
        if (marker->innerItem)
            marker->innerItem->setBrush(
                QBrush(QColor(m_project->models().statusColorOfDefect(marker->defectId)), Qt::SolidPattern));
    }
}

// Leaves m_modified untouched, so a deletion stays recorded after this call.
void WOXPlanGraphicsView::clearMovedFlags()
{
    if (!m_planScene)
        return;
    for (QGraphicsItem *item : m_planScene->items()) {
        if (item->type() == WOXMarkerItem::Type)
            static_cast<WOXMarkerItem *>(item)->moved = false;
        else if (auto *text = dynamic_cast<WOXMarkerTextItem *>(item))
            text->moved = false;
    }
}

void WOXPlanGraphicsView::resetInteraction()
{
    // Drops the pending document without applying it to a text.
    if (m_planScene)
        m_planScene->clearPendingDocument();
    restoreCursor();
}

void WOXPlanGraphicsView::grabGestures(const QList<Qt::GestureType> &gestures)
{
    for (Qt::GestureType gesture : gestures)
        grabGesture(gesture);
}

void WOXPlanGraphicsView::fitPlan()
{
    if (scene())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
    // fitInView replaces the view's scaling, so the factor starts again at 1.0, meaning the whole
    // plan is visible. An old value would make panning too fast or too slow.
    m_zoomFactor = 1.0;
}

bool WOXPlanGraphicsView::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture) {
        gestureEvent(static_cast<QGestureEvent *>(event));
        return true;
    }
    return QGraphicsView::event(event);
}

bool WOXPlanGraphicsView::viewportEvent(QEvent *event)
{
    // Caught before the base class, which would pass the gesture on to the scene and its items.
    // Gestures that reach the view itself take the same path through event().
    if (event->type() == QEvent::Gesture) {
        gestureEvent(static_cast<QGestureEvent *>(event));
        return true;
    }
    return QGraphicsView::viewportEvent(event);
}

void WOXPlanGraphicsView::gestureEvent(QGestureEvent *event)
{
    if (auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture))) {
        const qreal total = pinch->totalScaleFactor();
        // Small changes of finger distance while panning do not zoom: a total of 1.2 falls through
        // to the pan below, a total of 1.6 zooms.
        if (total < 0.66 || total > 1.5) {
            // The total counts from the start of the gesture, this factor from its last step.
            // Scaling by the total at each step would multiply the zoom over and over.
            const qreal factor = pinch->scaleFactor();
            scale(factor, factor);
            m_zoomFactor *= factor;
            // Leaves here so that one event does not zoom and scroll at once.
            return;
        }
    }
    if (auto *pan = static_cast<QPanGesture *>(event->gesture(Qt::PanGesture))) {
        const QPointF delta = pan->delta();
        // Scrolling speeds up with the zoom. A movement of 10 gives 10 / 0.9, cut to 11, at zoom
        // 1.0, and 10 / 0.45, cut to 22, at zoom 2.0. Subtracting it makes the plan follow the
        // fingers.
        const double k = (1.0 / m_zoomFactor) * 0.9;
        verticalScrollBar()->setValue(verticalScrollBar()->value() - int(delta.y() / k));
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - int(delta.x() / k));
    }
}

void WOXPlanGraphicsView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Delete) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    // On a read-only plan the key is used up here, so it reaches neither the scene nor the parent
    // widget.
    if (m_editable != 1) {
        event->accept();
        return;
    }
    const QList<QGraphicsItem *> selected = m_planScene ? m_planScene->selectedItems() : QList<QGraphicsItem *>();
    if (!selected.isEmpty()) {
        const ovx::BoxButton answer =
            ovx::question(this, tr("Marker/Texte löschen"), tr("Sollen die selektierten Elemente wirklich gelöscht werden?"),
                          ovx::BoxButton::Ok | ovx::BoxButton::Abort, ovx::BoxButton::None);
        WOXSqlTableModel *markers = m_project ? m_project->models().markerModel() : nullptr;
        if (answer != ovx::BoxButton::Ok || !markers) {
            event->accept();
            return;
        }
        WOXSqlTableModel *texts = m_project->models().markerTextModel();
        // Rows go first, while the items still hold their row ids. The row number is looked up
        // anew for each item because an earlier removal may have shifted it; an item without a row
        // just leaves the scene.
        for (QGraphicsItem *item : selected) {
            if (item->type() == WOXMarkerItem::Type) {
                const int row = markers->rowOfId(static_cast<WOXMarkerItem *>(item)->markerId);
                if (row >= 0)
                    markers->removeRow(row);
            } else if (auto *text = dynamic_cast<WOXMarkerTextItem *>(item)) {
                const int row = texts ? texts->rowOfId(text->markerTextId) : -1;
                if (row >= 0)
                    texts->removeRow(row);
            }
        }
        for (QGraphicsItem *item : selected) {
            // removeItem gives ownership back to the caller, so the item has to be deleted here. A
            // text is a QObject that may still have events waiting and is deleted later; a marker
            // goes at once, together with its child parts.
            m_planScene->removeItem(item);
            if (auto *text = dynamic_cast<WOXMarkerTextItem *>(item))
                text->deleteLater();
            else
                delete item;
        }
        // The deleted items can no longer report a change themselves, so the view remembers it for
        // them.
        m_modified = true;
        // Fits the scene to what is left, and with it the area that later fits show.
        m_planScene->setSceneRect(m_planScene->itemsBoundingRect());
    }
    // Also reached with nothing selected, so that the scene can give the key to the item with
    // focus, such as a text being edited.
    QGraphicsView::keyPressEvent(event);
}

void WOXPlanGraphicsView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    if (m_planScene) {
        // The viewport has its real size only once shown, so the fit is made here. It is repeated
        // at each showing and discards an earlier zoom.
        fitInView(m_planScene->sceneRect(), Qt::KeepAspectRatio);
        m_zoomFactor = 1.0;
    }
}
