#pragma once
// The formatted-text field of the report form: a slim tool bar (bold, italic, underline,
// strike-out, text colour, yellow marker, format painter, four list styles, indentation) above
// a spell-checked autotext edit. The widget stores nothing; mappers bind editor() by its html.
#include "kavcompleter.h"
#include "ovxfonts.h"

#include <QColor>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextListFormat>
#include <QWidget>
#include <memory>

class KAVSpellCheckerCompleterTextEdit;
class QTextList;
namespace Ui {
class KAVRichTextEditClass;
}

class KAVRichTextEdit : public QWidget
{
    Q_OBJECT
public:
    // The base font size of the report texts: the HTML they are stored as names it.
    static constexpr double BaseFontPointSize = ovx::RichTextBasePointSize;

    explicit KAVRichTextEdit(QWidget *parent = nullptr);
    ~KAVRichTextEdit() override;

    // Hands the list to the inner edit (which then owns it) and keeps it for the focus-loss
    // correction.
    void setCompleter(KAVCompleter *completer);
    KAVCompleter *completer() const { return m_completer; }
    // The colour the marker button applies next: yellow, or white on marked text.
    QColor markingColor() const { return m_markingColor; }
    // The format the painter applies at the next mouse release; empty when none is pending.
    QTextCharFormat pickedUpFormat() const { return m_pickedUpFormat; }

public slots:
    KAVSpellCheckerCompleterTextEdit *editor() const;
    void slot_rehighlight();
    bool eventFilter(QObject *watched, QEvent *event) override;

protected slots:
    void setTextBold();
    void setTextItalic();
    void setTextUnderlined();
    void setTextStrikeOut();
    void setForegroundColor();
    void slotMarkText();
    void setListBullet(bool checked);
    void setListNum(bool checked);
    void setListAbc(bool checked);
    void setListSquare(bool checked);
    void slotCopyFormat();
    void copyTextFormat();
    void slotCursorPositionChanged();
    void slotSelectionChanged();
    void slotIncreaseIndent();
    void slotDecreaseIndent();

private:
    // Drops the text the list learned when the focus went to the tool bar.
    void undoLearnedEntry();
    // Merges the format into the selection and the typing format, then returns the focus.
    void mergeFormat(const QTextCharFormat &format);
    // Sets the foreground (or, with background, the background) on every character of the
    // selection but paragraph breaks and embedded objects; without a selection on the typing
    // format.
    void applyBrush(const QColor &colour, bool background);
    void markText(const QColor &colour);
    void applyListStyle(bool checked, QTextListFormat::Style style);
    void setListButton(bool checked, QTextListFormat::Style style);
    void changeIndent(int delta);
    void showFormat(const QTextCharFormat &format);
    void showList();

    std::unique_ptr<Ui::KAVRichTextEditClass> ui;
    QTextCharFormat m_pickedUpFormat;
    QColor m_markingColor = Qt::yellow;
    QPointer<QTextList> m_rememberedList;
    QPointer<KAVCompleter> m_completer;
    int m_entryCountAtFocusLoss = 0;
};
