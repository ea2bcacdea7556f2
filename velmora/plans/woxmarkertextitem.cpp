/*
 * Draws a marker text on a plan and lets the user edit it in the text format dialog. Painting
 * fills the background and then draws glyph runs kept from the last layout, or falls back to the
 * document's own drawing when the paint device, the transform or the formatting rules that out. A
 * change of the document's contents marks the kept runs stale, and the next paint gathers them
 * anew. While the dialog is open its signals write format values and change flags straight into
 * the item, so cancelling restores a snapshot, whereas accepting takes over the document waiting
 * in the scene. A text left blank on acceptance is removed together with its table row.
 */
#include "woxmarkertextitem.h"

#include "ovxdatatextedit.h"
#include "woxmarkeritem.h"
#include "woxplangraphicsscene.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtexteditorport.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QGlyphRun>
#include <QGraphicsScene>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QThread>

#include <cmath>

void setDocumentForeground(QTextDocument *document, const QColor &colour)
{
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(QBrush(colour, Qt::SolidPattern));
    // Merging touches the foreground property alone, so the font, weight and other formatting of
    // each stretch of text survive.
    cursor.mergeCharFormat(format);
}

namespace {
// The largest glyph, in device pixels, the raster engine draws from its glyph cache; larger ones it
// fills as outlines made from the font for each text it draws.
qreal largestCachedGlyph()
{
    // Read once per process, so a later change of the environment variable has no effect. An
    // unset, unreadable or zero value comes back as 0 and gives the limit of 64.
    static const qreal size = [] {
        const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return set ? qreal(set) : 64.0;
    }();
    return size;
}

// The outlines of the glyphs of a font at its size, each made from the font once for every text
// using it.
QHash<quint32, QPainterPath> &glyphOutlines(const QRawFont &font)
{
    // Shared by the marker texts without a lock, which is why paintOutlines turns away threads
    // other than the application's.
    static QHash<QRawFont, QHash<quint32, QPainterPath>> outlines;
    // With 65 fonts held, asking for another one empties the whole table first; a font already
    // held does not. References handed out earlier are invalid after that, so a result must not be
    // kept across a later call.
    if (outlines.size() > 64 && !outlines.contains(font))
        outlines.clear();
    return outlines[font];
}

// The glyphs of the run as one path, placed as the layout places them from the origin: the path
// the raster engine fills for glyphs too large for its glyph cache.
QPainterPath runOutline(const QGlyphRun &run, const QPointF &origin)
{
    QPainterPath path;
    // The default odd-even rule would leave holes where glyphs, or contours within one glyph,
    // overlap.
    path.setFillRule(Qt::WindingFill);
    const QRawFont font = run.rawFont();
    QHash<quint32, QPainterPath> &ofFont = glyphOutlines(font);
    const QVector<quint32> glyphs = run.glyphIndexes();
    const QVector<QPointF> positions = run.positions();
    for (int i = 0; i < glyphs.size(); ++i) {
        auto found = ofFont.constFind(glyphs.at(i));
        if (found == ofFont.constEnd())
            found = ofFont.insert(glyphs.at(i), font.pathForGlyph(glyphs.at(i)));
        // The kept outline stays at its own origin, and each use adds a translated copy to the
        // path.
        path.addPath(found->translated(origin + positions.at(i)));
    }
    return path;
}
} // namespace

WOXMarkerTextItem::WOXMarkerTextItem(WOXProject *project) : QGraphicsTextItem(), project(project)
{
    ovx::useTextDocumentForData(this);
}

QColor WOXMarkerTextItem::defaultBackgroundColor()
{
    // Eight hex digits are read with alpha first: b4 is an alpha of 180 out of 255, so the plan
    // shows through the fill.
    return QColor(QStringLiteral("#b470b69e"));
}

int WOXMarkerTextItem::textProperties() const
{
    // Bold and underlined without italic gives 1 + 4 = 5, which setTextProperties turns back into
    // the same three values.
    return (bold ? 1 : 0) + (italic ? 2 : 0) + (underline ? 4 : 0);
}

void WOXMarkerTextItem::setTextProperties(int properties)
{
    // Bits beyond the lowest three are ignored, and the change flags are left alone, so values set
    // this way do not count as an edit.
    bold = properties & 1;
    italic = properties & 2;
    underline = properties & 4;
}

bool WOXMarkerTextItem::hasChanges() const
{
    return documentChanged || moved || scaled || rotated || colorChanged || fontFamilyChanged || fontSizeChanged
           || boldChanged || italicChanged || underlineChanged;
}

void WOXMarkerTextItem::setTextColor(const QColor &colour)
{
    // Unlike slotTextColor, this recolours the document itself and does not raise colorChanged.
    setDocumentForeground(document(), colour);
    m_textColor = colour;
}

void WOXMarkerTextItem::fitWidth()
{
    // Measured unwrapped, so that a text edited to a shorter or longer one is fitted anew.
    setTextWidth(-1);
    // The limit is compared with the bounding rectangle, document margin included: a text 150 wide
    // keeps its natural width, one 320 wide is wrapped at 200.
    if (boundingRect().width() > 200)
        setTextWidth(200);
}

// This slot and the five format slots after it record a value and raise its flag, but leave the
// shown document alone. The visible result arrives with the document that editInTextEditor takes
// over on acceptance.
void WOXMarkerTextItem::slotTextFontFamily(const QString &family)
{
    fontFamily = family;
    fontFamilyChanged = true;
}

void WOXMarkerTextItem::slotTextFontSize(int size)
{
    fontSize = size;
    fontSizeChanged = true;
}

void WOXMarkerTextItem::slotTextColor(QColor *colour)
{
    // A null colour keeps the previous value but still counts as a change.
    if (colour)
        m_textColor = *colour;
    colorChanged = true;
}

void WOXMarkerTextItem::slotTextBold(bool on)
{
    bold = on;
    boldChanged = true;
}

void WOXMarkerTextItem::slotTextItalic(bool on)
{
    italic = on;
    italicChanged = true;
}

void WOXMarkerTextItem::slotTextUnderline(bool on)
{
    underline = on;
    underlineChanged = true;
}

void WOXMarkerTextItem::slotTextDocumentChanged(QTextDocument *document)
{
    // The document is only parked in the scene, so that a cancelled dialog can clear it again
    // without the item having shown it.
    if (planScene)
        planScene->setPendingDocument(document);
    documentChanged = true;
}

void WOXMarkerTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->save();
    if (isSelected()) {
        // Width 0 makes the pen cosmetic, so the dashes stay one pixel wide at every zoom.
        painter->setPen(QPen(Qt::red, 0, Qt::DashLine));
        painter->setBrush(backgroundColor);
        painter->drawPath(shape());
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(backgroundColor);
        painter->drawRect(boundingRect());
    }
    painter->restore();
    if (paintOutlines(painter, option))
        return;
    // The copy drops the selected state, so that being selected does not make the base class draw
    // a second frame over the red outline.
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~QStyle::State_Selected;
    QGraphicsTextItem::paint(painter, &plain, widget);
}

bool WOXMarkerTextItem::paintOutlines(QPainter *painter, const QStyleOptionGraphicsItem *option)
{
    // Printers, PDF and pictures get the text as text; an edited text shows its cursor. The kept
    // glyph outlines are the main thread's.
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster
        || (option->state & QStyle::State_HasFocus) || hasFocus()
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    // Transform types are ordered from none through translation, scaling and rotation to shear and
    // projection, so sheared and perspective views are left to the document's drawing.
    const QTransform device = painter->deviceTransform();
    if (device.type() > QTransform::TxRotate)
        return false;
    QTextDocument *shown = document();
    // Edits of the text clear m_outlinesBuilt through the signal; another document, default font,
    // wrap width or default colour is found by comparing. The document is held in a QPointer,
    // which turns null on deletion, so a new document at the same address is not mistaken for the
    // old one.
    if (!m_outlinesBuilt || m_outlineDocument != shown || m_outlineFont != shown->defaultFont()
        || m_outlineWidth != shown->textWidth() || m_outlineColour != defaultTextColor())
        buildOutlines();
    if (!m_outlinesUsable)
        return false;
    // The determinant is the factor by which the transform scales areas, so squares are compared
    // with squares, which also holds under rotation. At zoom 3 the factor is 9: a 20 pixel font
    // gives 400 * 9 = 3600, below 64 * 64 = 4096, and uses the glyph cache, while a 22 pixel font
    // gives 484 * 9 = 4356 and is filled as a path.
    const qreal area = std::abs(device.determinant());
    const qreal largest = largestCachedGlyph();
    const auto outlined = [area, largest](const Outline &outline) {
        return outline.pixelSize * outline.pixelSize * area >= largest * largest;
    };
    // Glyphs without smoothing, below the glyph cache's limit, are left to the document's drawing.
    for (const Outline &outline : qAsConst(m_outlines))
        if (!outline.smooth && !outlined(outline))
            return false;

    // The checks that can return false all come before this point. A return of false after drawing
    // has begun would make paint draw the text a second time.
    painter->save();
    painter->setClipRect(option->exposedRect, Qt::IntersectClip);
    const bool textSmooth = painter->testRenderHint(QPainter::TextAntialiasing);
    // Each run starts again from this transform, because the cached branch translates the painter
    // and the shifts would otherwise add up.
    const QTransform world = painter->worldTransform();
    for (const Outline &outline : qAsConst(m_outlines)) {
        if (outlined(outline)) {
            painter->setWorldTransform(world);
            // Filling a path obeys the general antialiasing hint and not the one for text, so the
            // text hint is carried over here; a font that forbids smoothing keeps its hard edges.
            painter->setRenderHint(QPainter::Antialiasing, textSmooth && outline.smooth);
            painter->fillPath(runOutline(outline.run, outline.origin), outline.brush);
        } else {
            // Translated as the raster engine translates for a text item, to the same bits.
            painter->setWorldTransform(world);
            painter->translate(outline.origin);
            // Glyph runs take their colour from the pen, whereas the path above is filled with the
            // brush directly.
            painter->setPen(QPen(outline.brush, 0));
            painter->drawGlyphRun(QPointF(), outline.run);
        }
    }
    painter->restore();
    return true;
}

void WOXMarkerTextItem::buildOutlines()
{
    QTextDocument *shown = document();
    m_outlines.clear();
    // Set before the checks below, so that a text found unsuitable is not examined again on each
    // paint but only after something about it has changed.
    m_outlinesBuilt = true;
    m_outlinesUsable = false;
    m_outlineFont = shown->defaultFont();
    m_outlineWidth = shown->textWidth();
    m_outlineColour = defaultTextColor();
    if (m_outlineDocument != shown) {
        // On the first build there is no connection yet, and disconnecting an empty one does
        // nothing. Later this stops a replaced document from marking the runs of its successor
        // stale.
        disconnect(m_outlineWatch);
        m_outlineDocument = shown;
        m_outlineWatch = connect(shown, &QTextDocument::contentsChanged, this, [this] { m_outlinesBuilt = false; });
    }
    // Only plain runs of solid colour: frames, lists, backgrounds, objects and lines under, over or
    // through the text are left to the document's own drawing.
    if (!shown->rootFrame()->childFrames().isEmpty())
        return;
    for (QTextBlock block = shown->begin(); block.isValid(); block = block.next()) {
        // Called for its side effect: the layout works lazily, and asking for the rectangle makes
        // it lay out the block before the lines are read.
        shown->documentLayout()->blockBoundingRect(block);
        const QTextLayout *layout = block.layout();
        if (!layout || block.textList() || block.blockFormat().hasProperty(QTextFormat::BackgroundBrush))
            return;
        // Line and glyph positions count from the block's layout, and this offset carries them
        // into item coordinates.
        const QPointF at = layout->position();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat() || format.objectType() != QTextFormat::NoObject
                || format.hasProperty(QTextFormat::BackgroundBrush) || format.hasProperty(QTextFormat::TextOutline))
                return;
            // A fragment without a colour of its own takes the default text colour, which is why
            // that colour is among the values paintOutlines compares.
            const QBrush brush = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground()
                                                                                  : QBrush(m_outlineColour);
            if (brush.style() != Qt::SolidPattern)
                return;
            // Resolving fills what the fragment's font leaves unset from the default font, so the
            // default's style strategy counts where the fragment sets none.
            const bool smooth = !(format.font().resolve(m_outlineFont).styleStrategy() & QFont::NoAntialias);
            // Run by run of the lines as the layout draws them, each from its own origin, so that
            // every glyph lands on the very pixel the layout's own drawing puts it.
            const int from = fragment.position() - block.position();
            const int to = from + fragment.length();
            for (int index = 0; index < layout->lineCount(); ++index) {
                const QTextLine line = layout->lineAt(index);
                // The overlap of fragment and line, both counted from the start of the block: a
                // fragment from 10 to 25 over lines from 0 to 18 and 18 to 40 gives the pieces 10
                // to 18 and 18 to 25.
                const int start = qMax(from, line.textStart());
                const int end = qMin(to, line.textStart() + line.textLength());
                if (start >= end)
                    continue;
                // One piece can give several runs, for instance when a fallback font supplies some
                // of its characters.
                for (const QGlyphRun &run : line.glyphRuns(start, end - start)) {
                    // Runs gathered so far stay in the list, but m_outlinesUsable is still false,
                    // so they are not drawn.
                    if (run.underline() || run.overline() || run.strikeOut())
                        return;
                    const QRawFont font = run.rawFont();
                    const QVector<quint32> glyphs = run.glyphIndexes();
                    const QVector<QPointF> positions = run.positions();
                    // runOutline looks up a position for each glyph by index, so both lists must
                    // be equally long.
                    if (positions.size() != glyphs.size())
                        return;
                    if (glyphs.isEmpty())
                        continue;
                    Outline outline;
                    // Positions are kept relative to the first glyph: with the block at 0, glyphs
                    // at x 10, 18 and 25 give the origin 10 and the positions 0, 8 and 15.
                    outline.origin = positions.first() + at;
                    QVector<QPointF> placed;
                    placed.reserve(positions.size());
                    for (const QPointF &position : positions)
                        placed.append(position - positions.first());
                    outline.run = run;
                    outline.run.setPositions(placed);
                    outline.brush = brush;
                    outline.pixelSize = font.pixelSize();
                    outline.smooth = smooth;
                    m_outlines.append(outline);
                }
            }
        }
    }
    // An empty text yields no runs and is left to the document's drawing.
    m_outlinesUsable = !m_outlines.isEmpty();
}

void WOXMarkerTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (editable != 1 || !hasWoxTextEditor()) {
        QGraphicsTextItem::mouseDoubleClickEvent(event);
        return;
    }
    editInTextEditor();
}

void WOXMarkerTextItem::editInTextEditor()
{
    std::unique_ptr<WOXTextEditorSession> editor = createWoxTextEditor(m_textColor, OvxTextEditorPurpose::EditText, nullptr);
    if (!editor)
        return;
    if (!document()->isEmpty())
        editor->setText(toPlainText());

    // The slots write into the item while the dialog is still open, so what they can change is
    // saved first. The flags are saved too, so that one raised by an earlier edit stays raised
    // after a cancel.
    struct Kept {
        bool bold, italic, underline;
        QColor colour;
        QString family;
        int size;
        bool documentChanged, colorChanged, fontFamilyChanged, fontSizeChanged, boldChanged, italicChanged,
            underlineChanged;
    } const kept{bold,           italic,           underline,         m_textColor,       fontFamily,
                 fontSize,       documentChanged,  colorChanged,      fontFamilyChanged, fontSizeChanged,
                 boldChanged,    italicChanged,    underlineChanged};

    // The values are handed over before the signals are connected, so that priming the dialog
    // raises no change flags.
    editor->setBold(bold);
    editor->setItalic(italic);
    editor->setUnderline(underline);
    editor->setTextColor(m_textColor);
    editor->setFontFamily(fontFamily);
    editor->setFontSize(fontSize);
    connect(editor.get(), &WOXTextEditorSession::textDocumentChanged, this,
            &WOXMarkerTextItem::slotTextDocumentChanged);
    connect(editor.get(), &WOXTextEditorSession::textBold, this, &WOXMarkerTextItem::slotTextBold);
    connect(editor.get(), &WOXTextEditorSession::textItalic, this, &WOXMarkerTextItem::slotTextItalic);
    connect(editor.get(), &WOXTextEditorSession::textUnderline, this, &WOXMarkerTextItem::slotTextUnderline);
    connect(editor.get(), &WOXTextEditorSession::colorChanged, this, &WOXMarkerTextItem::slotTextColor);
    connect(editor.get(), &WOXTextEditorSession::fontFamilyChanged, this, &WOXMarkerTextItem::slotTextFontFamily);
    connect(editor.get(), &WOXTextEditorSession::fontSizeChanged, this, &WOXMarkerTextItem::slotTextFontSize);
    if (planScene)
        planScene->clearPendingDocument();

    const int result = editor->exec();
    // Ending the session ends its connections, so no later signal can overwrite the values
    // restored below.
    editor.reset();
    if (result != QDialog::Accepted) {
        bold = kept.bold;
        italic = kept.italic;
        underline = kept.underline;
        m_textColor = kept.colour;
        fontFamily = kept.family;
        fontSize = kept.size;
        documentChanged = kept.documentChanged;
        colorChanged = kept.colorChanged;
        fontFamilyChanged = kept.fontFamilyChanged;
        fontSizeChanged = kept.fontSizeChanged;
        boldChanged = kept.boldChanged;
        italicChanged = kept.italicChanged;
        underlineChanged = kept.underlineChanged;
        if (planScene)
            planScene->clearPendingDocument();
        return;
    }

    if (QTextDocument *edited = planScene ? planScene->takePendingDocument() : nullptr) {
        // The item's own first document goes with the text control; one taken over earlier is
        // the item's.
        QTextDocument *previous = document();
        // Asked before setDocument, since that call can delete the document it replaces. A
        // document whose parent is this item came from an earlier edit and has to be deleted here.
        const bool ownsPrevious = previous && previous->parent() == this;
        edited->setParent(this);
        setDocument(edited);
        if (ownsPrevious)
            previous->deleteLater();
        documentChanged = true;
    }
    fitWidth();
    // A text of nothing but spaces and line breaks counts as emptied.
    if (!toPlainText().trimmed().isEmpty())
        return;

    // An emptied text goes, with its row.
    WOXSqlTableModel *texts = project ? project->models().markerTextModel() : nullptr;
    if (texts) {
        const int row = texts->rowOfId(markerTextId);
        if (row >= 0)
            texts->removeRow(row);
    }
    documentChanged = true;
    if (QGraphicsScene *owner = scene()) {
        owner->removeItem(this);
        owner->setSceneRect(owner->itemsBoundingRect());
    }
    // Removing an item from its scene hands ownership to the caller, so the item has to delete
    // itself. The deletion is deferred because its own double click handler is still running.
    deleteLater();
}

void WOXMarkerTextItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    woxDragAlone(this, event);
    QGraphicsTextItem::mouseMoveEvent(event);
}

QVariant WOXMarkerTextItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Qt reports this change only to items with the ItemSendsGeometryChanges flag, and a position
    // set by code counts just like a drag.
    if (change == ItemPositionHasChanged)
        moved = true;
    return QGraphicsTextItem::itemChange(change, value);
}
