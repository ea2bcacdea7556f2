#include "woxmarkertextitem.h"

#include "woxmarkeritem.h"
#include "woxplangraphicsscene.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtexteditorport.h"

#include <QDialog>
#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>

void setDocumentForeground(QTextDocument *document, const QColor &colour)
{
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(QBrush(colour, Qt::SolidPattern));
    cursor.mergeCharFormat(format);
}

WOXMarkerTextItem::WOXMarkerTextItem(WOXProject *project) : QGraphicsTextItem(), project(project) {}

QColor WOXMarkerTextItem::defaultBackgroundColor()
{
    return QColor(QStringLiteral("#b470b69e"));
}

int WOXMarkerTextItem::textProperties() const
{
    return (bold ? 1 : 0) + (italic ? 2 : 0) + (underline ? 4 : 0);
}

void WOXMarkerTextItem::setTextProperties(int properties)
{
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
    setDocumentForeground(document(), colour);
    m_textColor = colour;
}

void WOXMarkerTextItem::fitWidth()
{
    // Measured unwrapped, so that a text edited to a shorter or longer one is fitted anew.
    setTextWidth(-1);
    if (boundingRect().width() > 200)
        setTextWidth(200);
}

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
    if (planScene)
        planScene->setPendingDocument(document);
    documentChanged = true;
}

void WOXMarkerTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->save();
    if (isSelected()) {
        painter->setPen(QPen(Qt::red, 0, Qt::DashLine));
        painter->setBrush(backgroundColor);
        painter->drawPath(shape());
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(backgroundColor);
        painter->drawRect(boundingRect());
    }
    painter->restore();
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~QStyle::State_Selected;
    QGraphicsTextItem::paint(painter, &plain, widget);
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
    std::unique_ptr<WOXTextEditorSession> editor = createWoxTextEditor(m_textColor, 2, nullptr);
    if (!editor)
        return;
    if (!document()->isEmpty())
        editor->setText(toPlainText());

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
        const bool ownsPrevious = previous && previous->parent() == this;
        edited->setParent(this);
        setDocument(edited);
        if (ownsPrevious)
            previous->deleteLater();
        documentChanged = true;
    }
    fitWidth();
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
    deleteLater();
}

void WOXMarkerTextItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    woxDragAlone(this, event);
    QGraphicsTextItem::mouseMoveEvent(event);
}

QVariant WOXMarkerTextItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionHasChanged)
        moved = true;
    return QGraphicsTextItem::itemChange(change, value);
}
