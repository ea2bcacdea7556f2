#pragma once
// The small dialog of both programs in which the user types a text and gives the whole text
// one family, size, colour and bold/italic/underline: the text and symbol items of the photo
// editor, marker texts of Velmora's plans, and the format of Velmora's default marker texts,
// kept in the settings. Every change is signalled for a live preview; OK scales the
// size by the opener's font scale.
#include "ovxtexteditorpurpose.h"

#include <QColor>
#include <QDialog>

class QTextCharFormat;
class QTextDocument;
namespace Ui {
class OvxPlainTextEditorClass;
}

// What the programs do differently.
struct OvxTextEditorOptions {
    // Cancel asks before discarding changes for every purpose; otherwise only when editing an
    // existing text or the marker text defaults.
    bool askOnCancelInEveryMode = true;
    // OK on an existing text with the whole text deleted asks whether the item goes; otherwise
    // such an OK rejects.
    bool askWhenTextDeleted = false;
};

class OvxTextEditor : public QDialog
{
    Q_OBJECT
public:
    using Options = OvxTextEditorOptions;

    OvxTextEditor(const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent = nullptr,
                  Options options = Options());
    ~OvxTextEditor() override;

    // The stored defaults of new marker texts, within what the editor offers: a point size of
    // its size list (1 to 72, else 8), the bold, italic and underline bits (0 to 7, else 0).
    static int storedMarkerTextSize();
    static int storedMarkerTextProperties();

    void setText(const QString &text);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setTextColor(const QColor &colour);
    // Windows family names are mapped to the installed families that stand in for them.
    void setFontFamily(const QString &family);
    void setFontSize(int size);
    void setContextValue(double fontScale);
    void setFontScale(double fontScale) { setContextValue(fontScale); }

    // Set by every change made through the dialog's own controls; openers clear it after their
    // own set-up.
    bool modified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    OvxTextEditorPurpose purpose() const { return m_purpose; }
    QTextDocument *document() const;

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
    // The form's widget of that object name (the programs set their icons and help texts).
    QWidget *formWidget(const char *objectName) const;

private slots:
    void takeText();
    void cancelAfterAsking();
    void chooseColour();
    void restoreDefaults();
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
    void loadMarkerTextDefaults();
    void storeMarkerTextDefaults();

    Ui::OvxPlainTextEditorClass *ui;
    QColor m_colour;
    bool m_modified = false;
    OvxTextEditorPurpose m_purpose;
    Options m_options;
    double m_fontScale = 1.0;
    QString m_initialText;
    // The family as named (a Windows name stays one), for the stored defaults.
    QString m_family;
};
