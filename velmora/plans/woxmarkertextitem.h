#pragma once
// One marker text on a plan: a small rich-text label of a defect with its background, the
// format values the text format dialog is primed with and the change flags the plan editor
// writes from. A double click edits it in the text format dialog while it is editable.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QGraphicsTextItem>
#include <QPointer>
#include <QVector>

class QTextDocument;
class WOXPlanGraphicsScene;
class WOXProject;

class WOXMarkerTextItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    explicit WOXMarkerTextItem(WOXProject *project);

    // The fill behind every text built from a row or as a default text.
    static QColor defaultBackgroundColor();
    // Text properties: bold 1 + italic 2 + underline 4.
    int textProperties() const;
    void setTextProperties(int properties);
    // True when any change flag is set.
    bool hasChanges() const;

    QColor textColor() const { return m_textColor; }
    QString textFontFamily() const { return fontFamily; }
    int textFontSize() const { return fontSize; }
    bool textBold() const { return bold; }
    bool textItalic() const { return italic; }
    bool textUnderline() const { return underline; }
    // Merges a solid foreground of that colour into the whole text and keeps the colour.
    void setTextColor(const QColor &colour);
    // No wrapping, or a text width of 200 when the text is wider than that.
    void fitWidth();

    int editable = 0;
    QPointer<WOXPlanGraphicsScene> planScene;
    WOXProject *project;
    int defectId = -1;
    int markerTextId = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString fontFamily;
    int fontSize = -1;
    QColor backgroundColor = Qt::transparent;
    bool highlighted = false;
    bool documentChanged = false;
    bool moved = false;
    bool scaled = false;
    bool rotated = false;
    bool colorChanged = false;
    bool fontFamilyChanged = false;
    bool fontSizeChanged = false;
    bool boldChanged = false;
    bool italicChanged = false;
    bool underlineChanged = false;

public slots:
    void slotTextFontFamily(const QString &family);
    void slotTextFontSize(int size);
    void slotTextColor(QColor *colour);
    void slotTextBold(bool on);
    void slotTextItalic(bool on);
    void slotTextUnderline(bool on);
    void slotTextDocumentChanged(QTextDocument *document);

protected:
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    // One run of glyphs of one font and colour, laid out in item coordinates. Glyphs too large for
    // the glyph cache are filled as one path made, as it is drawn, from the outlines every text
    // shares: a path of every glyph kept with each of thousands of texts took most of a plan's
    // memory.
    struct Outline {
        // The glyphs placed from the origin, where the layout draws the run from.
        QGlyphRun run;
        QPointF origin;
        QBrush brush;
        qreal pixelSize = 0;
        bool smooth = true;
    };

    void editInTextEditor();
    // Draws the kept runs of glyphs as laid out, without laying out, shaping and formatting the
    // document on every paint; glyphs too large for the raster engine's glyph cache, which it would
    // make anew from the font each time, from their kept outlines. False when it does not apply.
    bool paintOutlines(QPainter *painter, const QStyleOptionGraphicsItem *option);
    void buildOutlines();

    QColor m_textColor;
    QVector<Outline> m_outlines;
    bool m_outlinesBuilt = false;
    bool m_outlinesUsable = false;
    QPointer<QTextDocument> m_outlineDocument;
    QFont m_outlineFont;
    qreal m_outlineWidth = -1;
    QColor m_outlineColour;
    QMetaObject::Connection m_outlineWatch;
};

// Merges a solid foreground of that colour into every character of the document.
void setDocumentForeground(QTextDocument *document, const QColor &colour);
