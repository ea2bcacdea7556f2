/*
 * Lets the user place, move, turn, scale, recolour and exchange the markers and marker texts on a
 * plan. The constructor builds the form, hands scene and project data to the view and, where the
 * defect needs them, creates a marker and a text whose rows go into the project's table models at
 * once. Later commands only alter the scene items and set change flags on them. OK copies the
 * flagged values into the rows, found by the id each item carries, and submits them if asked to;
 * every way of cancelling reverts both models instead. Scene, view and models are shared state, so
 * an item's id and flags must stay in step with its row.
 */
#include "woxplaneditor.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "ovxfonts.h"
#include "woxgraphicsviewzoom.h"
#include "woxmarkeritem.h"
#include "woxmarkerpaths.h"
#include "woxmarkertextitem.h"
#include "woxplangraphicsscene.h"
#include "woxplangraphicsview.h"
#include "woxproject.h"
#include "woxrecords.h"
#include "woxsqltablemodel.h"
#include "woxtooltips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFrame>
#include <QGraphicsPathItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
const QString IconFolder = QStringLiteral(":/WOXMainWindow/Resources/");

// Looks the text up in the context WOXPlanEditorClass, while tr() in this class uses
// WOXPlanEditor. As the text arrives here as a variable, callers wrap the literal in
// QT_TRANSLATE_NOOP so that it is still found for translation.
QString formText(const char *text)
{
    return QCoreApplication::translate("WOXPlanEditorClass", text);
}

QPushButton *toolButton(QWidget *parent, const char *name, const QString &icon, const char *tip)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(IconFolder + icon));
    button->setIconSize(QSize(24, 24));
    // The exchange button passes null and so gets no tooltip at this point.
    if (tip)
        button->setToolTip(formText(tip));
    return button;
}

QFrame *line(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFixedWidth(63);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// Shared by the turn, scale and colour commands, which put their own title above it. The exchange
// command has a separate text, because there only markers count as a selection.
QString noSelectionText()
{
    return WOXPlanEditor::tr("Sie haben kein Objekt ausgewählt.\nSie wählen ein Objekt aus, indem Sie es "
                             "anklicken.\nSie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste "
                             "anklicken.\n");
}

// Writes a field of the row with that id; true when it was written.
bool setById(WOXSqlTableModel *model, int id, const QString &field, const QVariant &value)
{
    // An id without a row gives a negative row and the function returns false without touching the
    // model.
    const int row = model->rowOfId(id);
    return row >= 0 && model->setFieldData(row, field, value);
}
} // namespace

// The order matters: buildForm() creates m_view and buildMarkerPalette() creates m_palette, which
// are used further down without a check. The view needs its pixmap, scene, project and ids, and
// the scene its scales, before placeNewMarkerAndText() creates items from them.
WOXPlanEditor::WOXPlanEditor(WOXPlanGraphicsScene *scene, WOXProject *project, int planInfoId, QPixmap planPixmap,
                             int defectId, bool submitOnOk, bool forceNewMarker, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_scene(scene),
      m_project(project),
      m_planInfoId(planInfoId),
      m_defectId(defectId),
      m_submitOnOk(submitOnOk)
{
    buildForm();
    buildMarkerPalette();
    warnAboutMissingFonts();
    setEnabled(true);

    m_view->setPlanPixmap(planPixmap);
    m_view->setScene(m_scene);
    m_view->setPlanScene(m_scene);
    m_view->resetTransform();
    m_view->setEditable(1);
    m_view->setProject(m_project);
    m_view->setPlanInfoId(m_planInfoId);
    m_view->setCurrentDefectId(m_defectId);
    m_view->installEventFilter(this);
    new WOXGraphicsViewZoom(m_view);
    m_view->setDragMode(QGraphicsView::NoDrag);

    // Sizes follow the plan's height, with 600 pixels as the unit, so that markers and texts take
    // up the same share of a small and a large plan. A plan 1200 high gives a marker scale of
    // 0.18, a text scale of 2 and a text offset of 20.
    const double h = planPixmap.height();
    m_scene->setMarkerScale(h / 600.0 * 0.09);
    m_scene->setTextScale(h / 600.0);
    m_scene->setTextOffset(h / 600.0 * 10.0);
    m_scene->setMarkerLineWidth(9);

    placeNewMarkerAndText(forceNewMarker);
    // Connected only after the first placement. From here on a marker that is let go has its text
    // checked against the plan's edges.
    connect(m_scene, &WOXPlanGraphicsScene::markerLetGo, this, &WOXPlanEditor::keepTextOnPlan);
    m_view->setItemsEditable(true);
    // Comes after the placement, because the rows appended there already hold the positions of the
    // new items.
    m_view->clearMovedFlags();
    // fitPlan() fits this rectangle into the view, so it has to cover the items just placed as
    // well as the plan.
    m_scene->setSceneRect(m_scene->itemsBoundingRect());
    updateHelpToolTips();
}

void WOXPlanEditor::buildForm()
{
    setObjectName(QStringLiteral("WOXPlanEditorClass"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("WOXPlanEditorClass", "Plan bearbeiten")));
    setWindowIcon(QIcon(IconFolder + QStringLiteral("icon-planeditor.ico")));
    setMinimumSize(800, 710);
    setSizeGripEnabled(true);

    auto *grid = new QGridLayout(this);
    auto *dock = new QDockWidget(this);
    dock->setObjectName(QStringLiteral("dockWidget"));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // An empty widget as title bar hides the dock's own title. Together with NoDockWidgetFeatures
    // the dock is just a fixed column in the grid that can't be closed, moved or floated.
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setMinimumSize(30, 250);
    auto *contents = new QWidget(dock);
    contents->setObjectName(QStringLiteral("dockWidgetContents"));
    contents->setMaximumWidth(120);
    auto *tools = new QVBoxLayout(contents);
    // Connects the button and returns it, so that creating, connecting and adding a tool fit into
    // one expression. The slots must be members without arguments.
    const auto command = [this](QPushButton *button, void (WOXPlanEditor::*slot)()) {
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    tools->addWidget(command(toolButton(contents, "pbRotateLeft", QStringLiteral("icon-planeditor-rotate-left.ico"),
                                QT_TRANSLATE_NOOP("WOXPlanEditorClass", "Selektierte Objekte nach links drehen")), &WOXPlanEditor::rotateLeft));
    tools->addWidget(command(toolButton(contents, "pbRotateRight", QStringLiteral("icon-planeditor-rotate-right.ico"),
                                QT_TRANSLATE_NOOP("WOXPlanEditorClass", "Selektierte Objekte nach rechts drehen")), &WOXPlanEditor::rotateRight));
    tools->addWidget(line(contents, "line"));
    tools->addWidget(command(toolButton(contents, "pbUpscale", QStringLiteral("icon-planeditor-upscale.ico"),
                                QT_TRANSLATE_NOOP("WOXPlanEditorClass", "Selektierte Objekte vergrößern")), &WOXPlanEditor::enlargeSelection));
    tools->addWidget(command(toolButton(contents, "pbDownscale", QStringLiteral("icon-planeditor-downscale.ico"),
                                QT_TRANSLATE_NOOP("WOXPlanEditorClass", "Selektierte Objekte verkleinern")), &WOXPlanEditor::reduceSelection));
    tools->addWidget(line(contents, "line_2"));
    tools->addWidget(command(toolButton(contents, "pbColor", QStringLiteral("icon-planeditor-color.ico"),
                                QT_TRANSLATE_NOOP("WOXPlanEditorClass", "Farbe ändern")), &WOXPlanEditor::chooseSelectionColour));
    tools->addWidget(line(contents, "line_3"));
    tools->addWidget(
        command(toolButton(contents, "pbExchangeMarker", QStringLiteral("icon-marker.png"), nullptr), &WOXPlanEditor::showMarkerPalette));
    tools->addWidget(line(contents, "line_4"));
    tools->addStretch();
    dock->setWidget(contents);
    grid->addWidget(dock, 0, 0);

    m_view = new WOXPlanGraphicsView(this);
    m_view->setObjectName(QStringLiteral("gvPlanEditor"));
    grid->addWidget(m_view, 0, 1);

    auto *bottom = new QHBoxLayout;
    auto *zoomInfo = new QPushButton(this);
    // showZoomInfo() finds the button by this name, and updateHelpToolTips() finds most of the
    // others by theirs. Renaming a widget here means changing the name there too.
    zoomInfo->setObjectName(QStringLiteral("pbZoomInfo"));
    zoomInfo->setFlat(true);
    zoomInfo->setFixedSize(16, 16);
    zoomInfo->setIcon(QIcon(IconFolder + QStringLiteral("icon-zoom.png")));
    zoomInfo->setAutoDefault(false);
    bottom->addWidget(zoomInfo);
    auto *fit = new QPushButton(formText(QT_TRANSLATE_NOOP("WOXPlanEditorClass", "An Fenstergröße anpassen")), this);
    fit->setObjectName(QStringLiteral("pbShowTotalPlan"));
    fit->setFixedHeight(24);
    fit->setAutoDefault(false);
    bottom->addWidget(fit);
    bottom->addStretch();
    auto *ok = new QPushButton(QIcon(IconFolder + QStringLiteral("icon-allgemein-ok.png")), formText(QT_TRANSLATE_NOOP("WOXPlanEditorClass", "OK")), this);
    ok->setObjectName(QStringLiteral("pbOk"));
    auto *cancel = new QPushButton(QIcon(IconFolder + QStringLiteral("icon-allgemein-cancel.png")),
                                   formText(QT_TRANSLATE_NOOP("WOXPlanEditorClass", "Abbrechen")), this);
    cancel->setObjectName(QStringLiteral("pbCancel"));
    cancel->setAutoDefault(false);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    grid->addLayout(bottom, 1, 0, 1, 2);
    // Only the view's column takes up extra width; the tool column keeps its size.
    grid->setColumnStretch(1, 1);
    connect(zoomInfo, &QPushButton::clicked, this, &WOXPlanEditor::showZoomInfo);
    connect(fit, &QPushButton::clicked, this, &WOXPlanEditor::fitPlanToWindow);
    connect(ok, &QPushButton::clicked, this, &WOXPlanEditor::writeChangesAndAccept);
    connect(cancel, &QPushButton::clicked, this, &WOXPlanEditor::reject);
}

void WOXPlanEditor::buildMarkerPalette()
{
    // A frameless tool window rather than a widget in the layout, so it can lie over the view and
    // needs global coordinates when it is moved. The dialog owns it as its parent.
    m_palette = new QWidget(this, Qt::Tool | Qt::FramelessWindowHint);
    m_palette->setObjectName(QStringLiteral("markerPalette"));
    auto *grid = new QGridLayout(m_palette);
    grid->setSpacing(0);
    grid->setContentsMargins(1, 1, 1, 1);
    auto *frame = new QFrame(m_palette);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    auto *row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // Position in the array is the marker kind minus one: kind 3 is connected through handlers[2].
    // A further kind needs an entry here and a higher loop limit below.
    void (WOXPlanEditor::*const handlers[])() = {&WOXPlanEditor::slotMarker1Clicked, &WOXPlanEditor::slotMarker2Clicked,
                                              &WOXPlanEditor::slotMarker3Clicked, &WOXPlanEditor::slotMarker4Clicked};
    for (int kind = 1; kind <= 4; ++kind) {
        auto *button = new QPushButton(frame);
        button->setObjectName(QStringLiteral("pbMarker%1").arg(kind));
        button->setFlat(true);
        button->setMinimumSize(28, 28);
        button->setIconSize(QSize(24, 24));
        button->setIcon(markerIcon(kind));
        button->setAutoDefault(false);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, handlers[kind - 1]);
        m_paletteButtons << button;
    }
    grid->addWidget(frame, 0, 0);
    m_palette->hide();
}

// Runs in the constructor, so the message comes before the editor itself is shown. The missing
// families are collected into one message, one per line, and the editor opens all the same.
void WOXPlanEditor::warnAboutMissingFonts()
{
    const QStringList missing = ovx::missingFontFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Wingdings"), QStringLiteral("Lucida Sans Unicode")});
    if (missing.isEmpty())
        return;
    QString text = tr("Folgende Schriften sind auf Ihrem System nicht installiert:");
    for (const QString &family : missing)
        text += QLatin1Char('\n') + family;
    text += tr("\nSie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu "
               "können.");
    ovx::warning(this, tr("Fehlende Schriften im Fotoeditor"), text);
}

// Creates a marker if one is forced or the defect has none, then a text if one is forced or the
// defect has none. With a marker already there but no text, the text is attached to the position
// of the first existing marker. Both get their rows at once, which is why cancelling has to revert
// the models.
void WOXPlanEditor::placeNewMarkerAndText(bool forceNewMarker)
{
    WOXMarkerItem *newMarker = nullptr;
    const QList<int> markerIds = m_project->records().markerIdsOfDefect(m_defectId);
    if (forceNewMarker || markerIds.isEmpty()) {
        const int kind = m_project->records().standardMarkerType();
        m_scene->setMarkerColor(QColor(m_project->records().standardMarkerColor()));
        newMarker = m_view->createNewMarker(kind, m_defectId);
        newMarker->setScale(m_scene->markerScale());
        newMarker->setFlag(QGraphicsItem::ItemIsSelectable, true);
        newMarker->setFlag(QGraphicsItem::ItemIsMovable, true);
        const QPointF p = newMarker->locatingPoint();
        // Scaling and turning happen about the locating point, so the spot the marker points at
        // stays put while its size or angle changes.
        newMarker->setTransformOriginPoint(p);
        m_view->highlightMarker(newMarker);
        const QRectF plan(QPointF(0, 0), m_view->planPixmap().size());
        // Puts the locating point, not the item's origin, at the centre of the plan. On a plan of
        // 800 by 600 with a locating point of (50, 100) the position becomes (350, 200), and the
        // point lies at (400, 300).
        newMarker->setPos(plan.left() + plan.width() / 2 - p.x(), plan.top() + plan.height() / 2 - p.y());
        newMarker->setSelected(true);
        // Set only after setPos(), because Qt reports position changes to the item once this flag
        // is on. The initial placement thus isn't reported as a move.
        newMarker->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        appendMarkerRow(newMarker, p);
    }

    // A forced marker gets a text of its own even if the defect already has others.
    if (!forceNewMarker && !m_project->records().markerTextIdsOfDefect(m_defectId).isEmpty())
        return;
    WOXMarkerItem *marker = newMarker;
    if (!marker) {
        if (markerIds.isEmpty())
            return;
        // The id comes from the records, but the marker may have no item in this scene; then no
        // text is created either.
        marker = m_scene->markerItemById(markerIds.first());
        if (!marker)
            return;
    }
    WOXMarkerTextItem *text = m_view->createDefaultMarkerText(m_defectId, m_scene);
    if (!text)
        return;
    // The scale has to be set before the placement, which measures the text as drawn, and the
    // placement before the row is appended, which stores the position.
    text->setScale(m_scene->textScale());
    placeTextBelowMarker(text, marker);
    text->editable = 1;
    appendMarkerTextRow(text);
    m_view->highlightMarkerText(text);
    text->setSelected(true);
    text->setFlag(QGraphicsItem::ItemIsSelectable, true);
    text->setFlag(QGraphicsItem::ItemIsMovable, true);
    text->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

// Tries below the marker first, then above, then beside it. On a plan 600 high with a gap of 10, a
// text 30 high and a marker drawn from 560 to 590, the text would end at 630 below, so it goes
// above, to 560 - 10 - 30 = 520. Scale and marker position must be final before the call, as both
// rectangles are taken in scene coordinates.
void WOXPlanEditor::placeTextBelowMarker(WOXMarkerTextItem *text, const WOXMarkerItem *marker) const
{
    // The marker as drawn: scaled and turned about its locating point, not about its position.
    const QRectF drawn = marker->sceneBoundingRect();
    const QSizeF size = text->sceneBoundingRect().size();
    const QRectF plan(QPointF(0, 0), m_view->planPixmap().size());
    const double gap = m_scene->textOffset();
    QPointF at(drawn.left(), drawn.bottom() + gap);
    // Without room below the plan's edge the text stands above the marker, without room there
    // either beside it: right of it, or left where the right edge is too near.
    if (at.y() + size.height() > plan.bottom()) {
        at.setY(drawn.top() - gap - size.height());
        if (at.y() < plan.top()) {
            // Reached only when the marker leaves too little room both above and below. The text
            // then starts level with the marker's upper edge.
            at.setY(drawn.top());
            const bool right = drawn.right() + gap + size.width() <= plan.right();
            at.setX(right ? drawn.right() + gap : drawn.left() - gap - size.width());
        }
    }
    // The last limit keeps the text within the plan's edges, even if that makes it overlap the
    // marker.
    text->setPos(qBound(plan.left(), at.x(), plan.right() - size.width()),
                 qBound(plan.top(), at.y(), plan.bottom() - size.height()));
}

// Called when a marker is let go. A text that still lies wholly on the plan stays where it is; one
// that sticks out is placed anew around the marker.
void WOXPlanEditor::keepTextOnPlan(WOXMarkerItem *marker)
{
    WOXMarkerTextItem *text = marker->textItem;
    const QRectF plan(QPointF(0, 0), m_view->planPixmap().size());
    if (!text || plan.contains(text->sceneBoundingRect()))
        return;
    placeTextBelowMarker(text, marker);
    // setPos() alone would not get the new position saved, since writeChangesAndAccept() writes
    // only flagged values.
    text->moved = true;
}

// Stores the marker as it stands now, so position, scale and turn must be set beforehand. Returns
// the id of the new row, or -1 if none was appended, in which case the marker keeps the id it had.
int WOXPlanEditor::appendMarkerRow(WOXMarkerItem *marker, const QPointF &locatingPoint)
{
    WOXMarkerRecord record;
    record.type = marker->kind;
    record.pos_x = marker->pos().x();
    record.pos_y = marker->pos().y();
    record.scale_factor = marker->scale();
    record.rotation_angle = marker->rotation();
    record.color1 = m_scene->markerColor().name();
    record.color2 = QStringLiteral("#000000");
    if (marker->outerItem) {
        record.linewidth = marker->outerItem->pen().widthF();
        if (marker->highlighted && marker->kind == 1)
            record.linewidth /= 1.5;
    } else {
        record.linewidth = 1;
    }
    record.transform_point_x = locatingPoint.x();
    record.transform_point_y = locatingPoint.y();
    record.plan_info_id = m_planInfoId;
    record.defect_id = m_defectId;
    const int row = m_project->records().appendMarker(record);
    if (row < 0)
        return -1;
    // The id is read back from the appended row and kept on the item, since it is the only link by
    // which OK finds the row again.
    marker->markerId = m_project->models().markerModel()->fieldData(row, QStringLiteral("id")).toInt();
    return marker->markerId;
}

// The counterpart of appendMarkerRow() for texts, with the same result and the same need for a
// finished item. The text is stored as HTML, so formatting within the document is kept; colour,
// font and properties also go into fields of their own.
int WOXPlanEditor::appendMarkerTextRow(WOXMarkerTextItem *text)
{
    WOXMarkerTextRecord record;
    record.pos_x = text->pos().x();
    record.pos_y = text->pos().y();
    record.scale_factor = text->scale();
    record.rotation_angle = text->rotation();
    record.text = text->document()->toHtml();
    record.color = text->textColor().name();
    record.text_properties = text->textProperties();
    record.font_family = text->fontFamily;
    record.font_size = text->fontSize;
    record.plan_info_id = m_planInfoId;
    record.defect_id = m_defectId;
    const int row = m_project->records().appendMarkerText(record);
    if (row < 0)
        return -1;
    text->markerTextId = m_project->models().markerTextModel()->fieldData(row, QStringLiteral("id")).toInt();
    return text->markerTextId;
}

void WOXPlanEditor::grabGestures(const QList<Qt::GestureType> &gestures)
{
    m_view->grabGestures(gestures);
}

// True if the view reports a modification or at least one marker or text in the scene has a change
// of its own. Other scene items, which are neither, don't count. reject() uses the answer to
// decide whether to ask.
bool WOXPlanEditor::hasChanges() const
{
    if (m_view->isModified())
        return true;
    for (QGraphicsItem *item : m_scene->items()) {
        if (item->type() == WOXMarkerItem::Type) {
            if (static_cast<WOXMarkerItem *>(item)->hasChanges())
                return true;
        } else if (auto *text = dynamic_cast<WOXMarkerTextItem *>(item)) {
            if (text->hasChanges())
                return true;
        }
    }
    return false;
}

// Only fields whose flag is set are written, so untouched values in the rows remain as they are. A
// new command that alters an item must therefore set the matching flag, or its effect is lost on
// OK.
void WOXPlanEditor::writeChangesAndAccept()
{
    m_view->resetInteraction();
    WOXSqlTableModel *markers = m_project->models().markerModel();
    // Without a marker model nothing is written and the editor stays open.
    if (!markers)
        return;
    WOXSqlTableModel *texts = m_project->models().markerTextModel();
    bool written = false;
    // Items whose id has no row are passed over, because setById() finds nothing to write to.
    const auto write = [&written](WOXSqlTableModel *model, int id, const char *field, const QVariant &value) {
        if (setById(model, id, QString::fromLatin1(field), value))
            written = true;
    };
    for (QGraphicsItem *item : m_scene->items()) {
        if (item->type() == WOXMarkerItem::Type) {
            auto *m = static_cast<WOXMarkerItem *>(item);
            const int id = m->markerId;
            if (m->kindChanged)
                write(markers, id, "type", m->kind);
            if (m->moved) {
                write(markers, id, "pos_x", m->pos().x());
                write(markers, id, "pos_y", m->pos().y());
            }
            if (m->scaled)
                write(markers, id, "scale_factor", m->scale());
            if (m->rotated)
                write(markers, id, "rotation_angle", m->rotation());
            if (m->colorChanged)
                write(markers, id, "color1", m->outerItem ? m->fillColor.name() : QString());
            // A highlighted marker's pen isn't stored as it is: its width is divided by 3 for kind
            // 4 and by 1.5 for kinds 1 and 3. Pens of 27 and 13.5 are thus both stored as 9.
            // Without an outer item the width is stored as 0.
            if (m->lineWidthChanged) {
                double width = 0;
                if (m->outerItem) {
                    width = m->outerItem->pen().widthF();
                    if (m->highlighted && m->kind == 4)
                        width /= 3;
                    else if (m->highlighted && (m->kind == 1 || m->kind == 3))
                        width /= 1.5;
                }
                write(markers, id, "linewidth", width);
            }
            // The origin belongs to the position: both are needed to work out where the locating
            // point lies on the plan.
            if (m->originChanged) {
                write(markers, id, "transform_point_x", m->transformOriginPoint().x());
                write(markers, id, "transform_point_y", m->transformOriginPoint().y());
            }
        } else if (auto *t = dynamic_cast<WOXMarkerTextItem *>(item)) {
            if (!texts)
                continue;
            const int id = t->markerTextId;
            if (t->moved) {
                write(texts, id, "pos_x", t->pos().x());
                write(texts, id, "pos_y", t->pos().y());
            }
            if (t->scaled)
                write(texts, id, "scale_factor", t->scale());
            if (t->rotated)
                write(texts, id, "rotation_angle", t->rotation());
            if (t->documentChanged)
                write(texts, id, "text", t->document()->toHtml());
            if (t->colorChanged)
                write(texts, id, "color", t->textColor().name());
            if (t->fontFamilyChanged)
                write(texts, id, "font_family", t->fontFamily);
            if (t->fontSizeChanged)
                write(texts, id, "font_size", t->fontSize);
            if (t->boldChanged || t->italicChanged || t->underlineChanged)
                write(texts, id, "text_properties", t->textProperties());
        }
    }
    // The rows reach the working copy with the submit (here or the opener's), which marks the
    // project: also removed rows and new markers accepted unmoved.
    if (m_submitOnOk) {
        markers->submitChanges(true);
        if (texts)
            texts->submitChanges(true);
    }
    hidePalette();
    accept();
}

void WOXPlanEditor::reject()
{
    // Cancel, the close button and Escape all leave the same way: asked when something changed,
    // and the rows appended or changed since the editor opened are reverted.
    m_view->resetInteraction();
    hidePalette();
    // Every answer other than OK leaves the editor open with all changes intact. Without changes
    // the question is skipped, but the revert below still runs and removes the rows appended at
    // opening.
    if (hasChanges()
        && ovx::question(this, tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?"),
                         ovx::BoxButton::Ok | ovx::BoxButton::Abort, ovx::BoxButton::None)
               != ovx::BoxButton::Ok)
        return;
    // revertAll() drops all pending changes of a model, not just those of this defect.
    if (WOXSqlTableModel *markers = m_project->models().markerModel())
        markers->revertAll();
    if (WOXSqlTableModel *texts = m_project->models().markerTextModel())
        texts->revertAll();
    QDialog::reject();
}

void WOXPlanEditor::closeEvent(QCloseEvent *event)
{
    // The base handling rejects, which asks; the event is ignored when the editor stays open.
    QDialog::closeEvent(event);
}

void WOXPlanEditor::keyPressEvent(QKeyEvent *event)
{
    QDialog::keyPressEvent(event);
}

// Common body of the turn and scale commands. A rotation of 0 and a scale of 1 mean no change, and
// then the matching flag stays as it is. The rotation is in degrees, clockwise when positive, and
// adds to the present angle; the scale multiplies the present one, so repeated clicks build up.
void WOXPlanEditor::transformSelection(const QString &title, double rotation, double scale)
{
    hidePalette();
    m_view->resetInteraction();
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty()) {
        ovx::information(this, title, noSelectionText());
        return;
    }
    for (QGraphicsItem *item : selected) {
        const bool isMarker = item->type() == WOXMarkerItem::Type;
        auto *text = isMarker ? nullptr : dynamic_cast<WOXMarkerTextItem *>(item);
        if (!isMarker && !text)
            continue;
        if (rotation != 0)
            item->setRotation(item->rotation() + rotation);
        if (scale != 1)
            item->setScale(item->scale() * scale);
        // Markers and texts each have flags of their own, so the references pick the one to set.
        // The check above guarantees that text isn't null when the item is no marker.
        bool &rotated = isMarker ? static_cast<WOXMarkerItem *>(item)->rotated : text->rotated;
        bool &scaled = isMarker ? static_cast<WOXMarkerItem *>(item)->scaled : text->scaled;
        if (rotation != 0)
            rotated = true;
        if (scale != 1)
            scaled = true;
    }
    // Turned or enlarged items can reach beyond the former rectangle, which the next fit would
    // otherwise cut off.
    m_scene->setSceneRect(m_scene->itemsBoundingRect());
}

void WOXPlanEditor::rotateLeft()
{
    transformSelection(tr("Objekte drehen"), -15, 1);
}

void WOXPlanEditor::rotateRight()
{
    transformSelection(tr("Objekte drehen"), 15, 1);
}

void WOXPlanEditor::enlargeSelection()
{
    transformSelection(tr("Objekt vergrößern"), 0, 1.1);
}

void WOXPlanEditor::reduceSelection()
{
    // Close to 1 / 1.1, so that reducing undoes enlarging: a scale of 0.18 goes to 0.198 and back
    // to about 0.18.
    transformSelection(tr("Objekt verkleinern"), 0, 0.9091);
}

void WOXPlanEditor::chooseSelectionColour()
{
    hidePalette();
    m_view->resetInteraction();
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty()) {
        ovx::information(this, tr("Objektfarbe wählen"), noSelectionText());
        return;
    }
    const QColor colour = ovx::chooseColor(this, m_scene->markerColor(), tr("Objektfarbe wählen"));
    // A cancelled colour dialog gives an invalid colour; items and preset stay as they were.
    if (!colour.isValid())
        return;
    // The choice also becomes the scene's marker colour, which is the preset the next time the
    // colour dialog opens.
    m_scene->setMarkerColor(colour);
    for (QGraphicsItem *item : selected) {
        if (item->type() == WOXMarkerItem::Type) {
            auto *marker = static_cast<WOXMarkerItem *>(item);
            if (marker->outerItem)
                marker->outerItem->setBrush(QBrush(colour, Qt::SolidPattern));
            // fillColor is the value that OK stores, while the brush only changes the drawing.
            // Both have to be set together.
            marker->fillColor = colour;
            marker->colorChanged = true;
        } else if (auto *text = dynamic_cast<WOXMarkerTextItem *>(item)) {
            text->setTextColor(colour);
            text->colorChanged = true;
        }
    }
}

// Works as a switch: a click while the palette is open just closes it.
void WOXPlanEditor::showMarkerPalette()
{
    if (hidePalette())
        return;
    auto *button = findChild<QPushButton *>(QStringLiteral("pbExchangeMarker"));
    // The palette appears 8 pixels to the right of the button and 7 below its upper edge. The
    // point is worked out in dialog coordinates and turned into global ones for the move.
    const QPoint inDialog = button->mapTo(this, QPoint(0, 0)) + QPoint(button->width() + 8, 7);
    m_palette->setMinimumSize(120, 30);
    m_palette->show();
    m_palette->setEnabled(true);
    m_palette->move(mapToGlobal(inDialog));
}

// Tells whether the palette was open, which showMarkerPalette() needs for its switching. The other
// commands call it first and ignore the result.
bool WOXPlanEditor::hidePalette()
{
    if (!m_palette->isVisible())
        return false;
    m_palette->hide();
    return true;
}

void WOXPlanEditor::slotMarker1Clicked()
{
    hidePalette();
    exchangeSelectedMarkers(1);
}

void WOXPlanEditor::slotMarker2Clicked()
{
    hidePalette();
    exchangeSelectedMarkers(2);
}

void WOXPlanEditor::slotMarker3Clicked()
{
    hidePalette();
    exchangeSelectedMarkers(3);
}

void WOXPlanEditor::slotMarker4Clicked()
{
    hidePalette();
    exchangeSelectedMarkers(4);
}

void WOXPlanEditor::exchangeSelectedMarkers(int kind)
{
    // The markers are gathered before the first exchange, because exchangeMarker() deletes items
    // and selects new ones. Selected texts are left out.
    QList<WOXMarkerItem *> markers;
    for (QGraphicsItem *item : m_scene->selectedItems())
        if (item->type() == WOXMarkerItem::Type)
            markers << static_cast<WOXMarkerItem *>(item);
    if (markers.isEmpty()) {
        ovx::information(this, tr("Marker austauschen"),
                         tr("Sie haben keinen Marker ausgewählt.\nSie wählen einen Marker aus, indem Sie ihn "
                            "anklicken.\nSie wählen mehrere Marker aus, indem Sie sie bei gedrückter Strg-Taste "
                            "anklicken.\n"));
        return;
    }
    if (markers.size() > 1
        && ovx::question(this, tr("Marker austauschen"),
                         tr("Sie haben mehrere Marker ausgewählt.\nSollen diese Marker wirklich alle ausgetauscht "
                            "werden? "),
                         ovx::BoxButton::Ok | ovx::BoxButton::Abort, ovx::BoxButton::None)
               != ovx::BoxButton::Ok)
        return;
    for (WOXMarkerItem *marker : markers)
        exchangeMarker(marker, kind);
    m_scene->setSceneRect(m_scene->itemsBoundingRect());
}

// Replaces the item by a new one of the other kind that takes over id, text, colour, scale, angle
// and place. The marker passed in is deleted, so callers must not use it after a result of true.
// The same kind returns false and changes nothing.
bool WOXPlanEditor::exchangeMarker(WOXMarkerItem *marker, int kind)
{
    if (kind == marker->kind)
        return false;
    // Everything the new item needs is read here, since the old one is gone before its successor
    // is created.
    const int defectId = marker->defectId;
    const int markerId = marker->markerId;
    const QPointF origin = marker->transformOriginPoint();
    const QPointF position = marker->pos();
    const double scale = marker->scale();
    const double rotation = marker->rotation();

    // Drawn red as the current defect's marker, it keeps its own colour.
    const QColor colour = marker->outerItem ? marker->fillColor : m_scene->markerColor();
    // The text that moved with the marker moves with the new one.
    const QPointer<WOXMarkerTextItem> text = marker->textItem;
    // removeItem() hands ownership back to the caller, which is why the delete follows.
    m_scene->removeItem(marker);
    delete marker;

    WOXMarkerItem *exchanged = m_view->createNewMarker(kind, defectId);
    const QPointF p = exchanged->locatingPoint();
    // Kinds can have different locating points, so the position is shifted to keep the marked
    // spot. With an old origin of (50, 100) at (350, 200) and a new point of (20, 40), the
    // position becomes (380, 260); both mark (400, 300).
    exchanged->setPos(origin + position - p);
    exchanged->setTransformOriginPoint(p);
    exchanged->setScale(scale);
    exchanged->setRotation(rotation);
    if (QGraphicsPathItem *outer = exchanged->outerItem) {
        outer->setBrush(QBrush(colour, Qt::SolidPattern));
        // Kind 2 is drawn without an outline, kinds 3 and 4 get the outline in the marker's colour
        // with its width kept, and kind 1 keeps the pen it was created with.
        if (kind == 2) {
            outer->setPen(QPen(QBrush(colour), 0, Qt::NoPen));
        } else if (kind == 3 || kind == 4) {
            QPen pen = outer->pen();
            pen.setBrush(QBrush(colour));
            outer->setPen(pen);
        }
    }
    exchanged->fillColor = colour;
    // With the old id the new item stands for the same row, so OK updates that row and no second
    // one is appended.
    exchanged->markerId = markerId;
    exchanged->textItem = text;
    // All flags are set because the new item shares nothing with the row but the id; OK then
    // writes each marker field that depends on a flag.
    exchanged->kindChanged = exchanged->moved = exchanged->scaled = exchanged->rotated = true;
    exchanged->colorChanged = exchanged->lineWidthChanged = exchanged->originChanged = true;
    exchanged->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    // Highlighting comes after brush and pen are set, so the colouring above can't overwrite it.
    if (defectId == m_view->currentDefectId())
        m_view->highlightMarker(exchanged);
    exchanged->setSelected(true);
    return true;
}

// fitInView() replaces the view's scaling, so the zoom factor is set back to 1.0 along with it and
// later zooming counts from the fitted plan.
void WOXPlanEditor::fitPlan()
{
    m_view->fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
    m_view->setZoomFactor(1.0);
}

void WOXPlanEditor::fitPlanToWindow()
{
    hidePalette();
    fitPlan();
}

// Each change of size fits the plan anew, which also gives up a zoom the user had chosen.
void WOXPlanEditor::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitPlan();
}

// The fit is repeated here, as the view gets its real size only when the dialog is laid out for
// showing.
void WOXPlanEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitPlan();
}

void WOXPlanEditor::showZoomInfo()
{
    hidePalette();
    auto *button = findChild<QPushButton *>(QStringLiteral("pbZoomInfo"));
    QToolTip::showText(button->mapToGlobal(QPoint(0, 0)), WOXTooltips::instance()->text(40));
}

void WOXPlanEditor::slotTextDocumentChanged(QTextDocument *document)
{
    m_scene->setPendingDocument(document);
}

void WOXPlanEditor::updateHelpToolTips()
{
    const bool on = helpToolTipsActive();
    // Pairs of object name and number of the help text. A name without a widget is skipped
    // silently. The palette is handled separately through its pointer, and number 76 is used again
    // in eventFilter().
    const std::pair<const char *, int> tips[] = {{"gvPlanEditor", 76},    {"pbColor", 77},      {"pbRotateRight", 78},
                                                 {"pbRotateLeft", 79},    {"pbUpscale", 80},    {"pbDownscale", 81},
                                                 {"pbExchangeMarker", 82}, {"pbShowTotalPlan", 84}, {"pbOk", 85},
                                                 {"pbCancel", 86}};
    for (const auto &tip : tips)
        if (QWidget *widget = findChild<QWidget *>(QString::fromLatin1(tip.first)))
            widget->setToolTip(on ? WOXTooltips::instance()->text(tip.second) : QString());
    m_palette->setToolTip(on ? WOXTooltips::instance()->text(83) : QString());
}

// Shows the view's help text once per visit of the mouse: the first tooltip event displays it,
// further ones hide it, and leaving the view allows it again. Returning true keeps both kinds of
// event from the view's own handling; all others pass through.
bool WOXPlanEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::Leave) {
        m_helpTipShown = false;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        if (m_helpTipShown || !helpToolTipsActive()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), WOXTooltips::instance()->text(76));
            m_helpTipShown = true;
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
