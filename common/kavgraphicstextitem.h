#pragma once
// A text of the photo editor: typed text, the user's own symbol or a glyph symbol. A double
// click on typed text opens the program's text editor on it; symbols are not edited. The item
// owns the document it shows.
#include <QColor>
#include <QGraphicsTextItem>

class KAVImageEditorGraphicsScene;

class KAVGraphicsTextItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    explicit KAVGraphicsTextItem(QGraphicsItem *parent = nullptr);

    void setEditorScene(KAVImageEditorGraphicsScene *scene) { m_editorScene = scene; }
    KAVImageEditorGraphicsScene *editorScene() const { return m_editorScene; }
    // Shows the document and takes it over; the document shown before goes when the item owned it.
    void adoptDocument(QTextDocument *document);

    void setTextColor(const QColor &colour) { m_textColour = colour; }
    QColor textColor() const { return m_textColour; }
    void setFontFamily(const QString &family) { m_fontFamily = family; }
    QString fontFamily() const { return m_fontFamily; }
    void setFontSize(int size) { m_fontSize = size; }
    int fontSize() const { return m_fontSize; }
    void setBold(bool bold) { m_bold = bold; }
    bool isBold() const { return m_bold; }
    void setItalic(bool italic) { m_italic = italic; }
    bool isItalic() const { return m_italic; }
    void setUnderline(bool underline) { m_underline = underline; }
    bool isUnderline() const { return m_underline; }
    // Glyph symbols and own symbols ignore double clicks.
    void setSymbol(bool symbol) { m_symbol = symbol; }
    bool isSymbol() const { return m_symbol; }

public slots:
    void slotTextFontFamily(const QString &family);
    void slotTextFontSize(int size);
    void slotTextColor(QColor *colour);
    void slotTextBold(bool bold);
    void slotTextItalic(bool italic);
    void slotTextUnderline(bool underline);
    // The edited text waits in the editor scene until the dialog is confirmed.
    void slotTextDocumentChanged(QTextDocument *document);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    KAVImageEditorGraphicsScene *m_editorScene = nullptr;
    QColor m_textColour;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    QString m_fontFamily;
    int m_fontSize = 0;
    bool m_symbol = false;
};
