/*
 * Joins the tool bar to the inner edit and keeps the two in step. Button clicks run the formatting
 * slots, while cursor and selection changes run back through showFormat and showList, which set
 * the buttons to match the text. An event filter notes the list's entry count just before the edit
 * loses the focus, so that undoLearnedEntry can later tell whether that focus loss taught the list
 * a new text.
 */
#include "kavrichtextedit.h"

#include "kavcompleter.h"
#include "kavspellcheckercompletertextedit.h"
#include "ui_kavrichtextedit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QTextList>

namespace {
const QString IconMarkOn = QStringLiteral(":/KAVMainWindow/Resources/RichTextEditor/RichTextEditor-markieren.ico");
const QString IconMarkOff = QStringLiteral(":/KAVMainWindow/Resources/RichTextEditor/RichTextEditor-markieren-aus.ico");
constexpr int IndentWidth = 20;
constexpr int BoldThreshold = 57;
} // namespace

KAVRichTextEdit::KAVRichTextEdit(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::KAVRichTextEditClass)
{
    ui->setupUi(this);
    KAVSpellCheckerCompleterTextEdit *edit = ui->textedit;
    // The stored HTML names this size; the platform's default font would name another.
    QFont font = edit->font();
    font.setPointSizeF(BaseFontPointSize);
    edit->setFont(font);

    edit->showAutoTextCaption();
    // The filter on the bar sees presses on its free area only. A press on a button goes to the
    // button, which is why the formatting slots call undoLearnedEntry themselves.
    ui->toolbar->installEventFilter(this);
    edit->installEventFilter(this);
    // A tab is as wide as twelve spaces of the edit's font, so this has to follow setFont.
    edit->setTabStopDistance(QFontMetricsF(edit->font()).horizontalAdvance(QString(12, QLatin1Char(' '))));
    ui->toolbar->setStyleSheet(QStringLiteral("QWidget{background-color:white;}"));

    connect(edit, &QTextEdit::cursorPositionChanged, this, &KAVRichTextEdit::slotCursorPositionChanged);
    connect(edit, &QTextEdit::selectionChanged, this, &KAVRichTextEdit::slotSelectionChanged);
    connect(edit, &KAVSpellCheckerCompleterTextEdit::mouseReleased, this, &KAVRichTextEdit::copyTextFormat);
    // The buttons are connected by clicked, which setChecked does not emit. showFormat and
    // showList can therefore set them without changing the text.
    connect(ui->btnBold, &QToolButton::clicked, this, &KAVRichTextEdit::setTextBold);
    connect(ui->btnItalic, &QToolButton::clicked, this, &KAVRichTextEdit::setTextItalic);
    connect(ui->btnUnderline, &QToolButton::clicked, this, &KAVRichTextEdit::setTextUnderlined);
    connect(ui->btnStrikeOut, &QToolButton::clicked, this, &KAVRichTextEdit::setTextStrikeOut);
    connect(ui->btnForegroundColor, &QPushButton::clicked, this, &KAVRichTextEdit::setForegroundColor);
    connect(ui->btnMarker, &QPushButton::clicked, this, &KAVRichTextEdit::slotMarkText);
    connect(ui->btnCopyFormat, &QPushButton::clicked, this, &KAVRichTextEdit::slotCopyFormat);
    connect(ui->btnListBullet, &QToolButton::clicked, this, &KAVRichTextEdit::setListBullet);
    connect(ui->btnListSquare, &QToolButton::clicked, this, &KAVRichTextEdit::setListSquare);
    connect(ui->btnListNum, &QToolButton::clicked, this, &KAVRichTextEdit::setListNum);
    connect(ui->btnListAbc, &QToolButton::clicked, this, &KAVRichTextEdit::setListAbc);
    connect(ui->btnDecreaseIndent, &QPushButton::clicked, this, &KAVRichTextEdit::slotDecreaseIndent);
    connect(ui->btnIncreaseIndent, &QPushButton::clicked, this, &KAVRichTextEdit::slotIncreaseIndent);

    // One indent step is 20 pixels, so a paragraph with indent 3 starts 60 pixels in.
    edit->document()->setIndentWidth(IndentWidth);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
KAVRichTextEdit::~KAVRichTextEdit() = default;

KAVSpellCheckerCompleterTextEdit *KAVRichTextEdit::editor() const
{
    return ui->textedit;
}

void KAVRichTextEdit::setCompleter(KAVCompleter *completer)
{
    ui->textedit->setCompleter(completer);
    m_completer = completer;
}

void KAVRichTextEdit::slot_rehighlight()
{
    ui->textedit->slot_rehighlight();
}

bool KAVRichTextEdit::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the focus loss before the edit hands its text to the list.
    if (watched == ui->textedit && event->type() == QEvent::FocusOut && m_completer)
        m_entryCountAtFocusLoss = m_completer->entryCount();
    else if (watched == ui->toolbar && event->type() == QEvent::MouseButtonPress)
        undoLearnedEntry();
    // The base filter lets the event through, so the edit and the bar still handle what was only
    // observed here.
    return QWidget::eventFilter(watched, event);
}

void KAVRichTextEdit::undoLearnedEntry()
{
    // Exactly one more entry than at the focus loss means that the text was learned, and it is
    // expected in row 0. With 7 entries noted and 8 now, row 0 goes; a second call finds 7 again
    // and removes nothing, so the filter and a slot may both call this.
    if (m_completer && m_completer->entryCount() == m_entryCountAtFocusLoss + 1)
        m_completer->removeEntry(0);
}

void KAVRichTextEdit::slotCursorPositionChanged()
{
    const QTextCursor cursor = ui->textedit->textCursor();
    // While text is selected, slotSelectionChanged sets the buttons instead.
    if (cursor.hasSelection())
        return;
    showFormat(cursor.charFormat());
    showList();
}

void KAVRichTextEdit::slotSelectionChanged()
{
    const QTextCursor selection = ui->textedit->textCursor();
    if (!selection.hasSelection())
        return;
    QTextCursor probe(ui->textedit->document());
    // charFormat() describes the character before the position, hence the + 1. For a selection
    // drawn from 4 to 9 the probe stands at 5 and reads character 4, the first one selected.
    probe.setPosition(qMin(selection.anchor() + 1, selection.position()));
    showFormat(probe.charFormat());
    showList();
}

void KAVRichTextEdit::showFormat(const QTextCharFormat &format)
{
    ui->btnItalic->setChecked(format.fontItalic());
    ui->btnBold->setChecked(format.fontWeight() > BoldThreshold);
    ui->btnUnderline->setChecked(format.fontUnderline());
    ui->btnStrikeOut->setChecked(format.fontStrikeOut());
    // The brush style is asked too, because a format without a background still returns a colour.
    // Only pure yellow counts as marked; text whose marking was set to white is offered yellow
    // again.
    const bool marked = format.background().style() != Qt::NoBrush && format.background().color() == Qt::yellow;
    ui->btnMarker->setIcon(QIcon(marked ? IconMarkOff : IconMarkOn));
    m_markingColor = marked ? QColor(Qt::white) : QColor(Qt::yellow);
}

void KAVRichTextEdit::showList()
{
    QTextList *list = ui->textedit->textCursor().currentList();
    // The buttons stay as they are while the cursor moves within one list or into another of the
    // same style. Outside lists the remembered pointer is null, as it is after the remembered list
    // was deleted, and then the buttons are set anew.
    if (m_rememberedList && (m_rememberedList == list || (list && m_rememberedList->format().style() == list->format().style())))
        return;
    m_rememberedList = list;
    // The undefined style equals none of the four below, so all four buttons go off outside a
    // list.
    const QTextListFormat::Style style = list ? list->format().style() : QTextListFormat::ListStyleUndefined;
    ui->btnListBullet->setChecked(style == QTextListFormat::ListDisc);
    ui->btnListSquare->setChecked(style == QTextListFormat::ListSquare);
    ui->btnListNum->setChecked(style == QTextListFormat::ListDecimal);
    ui->btnListAbc->setChecked(style == QTextListFormat::ListLowerAlpha);
}
