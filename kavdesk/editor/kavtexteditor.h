#pragma once
// The small dialog in which the user types the text of a text item or symbol of the image
// editor. One family, size, colour and bold/italic/underline apply to the whole text; every
// change is signalled for a live preview, and OK scales the size by the editor's font scale.
#include <QColor>
#include <QDialog>

class QTextCharFormat;
class QTextDocument;
namespace Ui {
class KAVPlainTextEditorClass;
}

class KAVTextEditor : public QDialog
{
    Q_OBJECT
public:
    // Mode 1 new text ("Text eingeben"), 2 existing text ("Text bearbeiten"), 3 new symbol
    // ("Symbol erstellen").
    KAVTextEditor(const QColor &colour, int mode, QWidget *parent = nullptr);
    ~KAVTextEditor() override;

    void setText(const QString &text);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setTextColor(const QColor &colour);
    // Windows family names are mapped to the installed families that stand in for them.
    void setFontFamily(const QString &family);
    void setFontSize(int size);
    void setContextValue(double fontScale);

signals:
    void textDocumentChanged(QTextDocument *document);
    void textBold(bool bold);
    void textItalic(bool italic);
    void textUnderline(bool underline);
    void colorChanged(QColor *colour);
    void fontFamilyChanged(const QString &family);
    void fontSizeChanged(int size);

protected:
    void closeEvent(QCloseEvent *event) override;
    // The colour dialog; an invalid colour means cancelled.
    virtual QColor chooseTextColor(const QColor &initial);

private slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();
    void on_pushButtonTextColor_clicked();
    void slotTextBold(bool checked);
    void slotTextItalic(bool checked);
    void slotTextUnderline(bool checked);
    void slotTextFontFamily(const QString &family);
    void slotTextSize(const QString &size);
    void slotTextChanged();

private:
    void syncControlsWithFont(const QFont &font);
    // Merges the format into the whole text and into the typing format.
    void mergeFormatOnWholeText(const QTextCharFormat &format);
    void applyColour(const QColor &colour);
    // Applies the format to the whole text, the typing format and the edit's font.
    void applyFormat(const QTextCharFormat &format);
    bool changed() const;

    Ui::KAVPlainTextEditorClass *ui;
    QColor m_colour;
    bool m_modified = false;
    int m_mode;
    double m_fontScale = 1.0;
    QString m_initialText;
};
