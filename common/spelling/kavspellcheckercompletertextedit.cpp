/*
 * Adds spell checking and an overlay button to the autocompleting edit. Spelling work goes to
 * m_spell: it builds the context menu, the slots here are wired to its entries, and each slot
 * hands the choice back to it. No layout places the button, so resizing and cursor moves recompute
 * its corner position. With the Velmora profile the button is never created, so its pointer stays
 * null and m_largeEditorEnabled stays false.
 */
#include "kavspellcheckercompletertextedit.h"

#include "dialogrunner.h"
#include "kavcompleter.h"
#include "kavrichtextedit.h"
#include "kavrichtexteditdialog.h"
#include "ovxwindowstate.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace {
constexpr int LanguageWithoutCheckEntry = 36;
constexpr int LargeEditorButtonSize = 16;
} // namespace

KAVSpellCheckerCompleterTextEdit::KAVSpellCheckerCompleterTextEdit(QWidget *parent)
    : KAVSpellCheckerCompleterTextEdit(SpellFieldProfile::kavdesk(), parent)
{
}

KAVSpellCheckerCompleterTextEdit::KAVSpellCheckerCompleterTextEdit(const SpellFieldProfile &profile, QWidget *parent)
    : KAVCompleterTextEdit(parent)
    , m_spell(this, profile)
{
    if (profile.velmora)
        return;
    m_largeEditorButton = new QPushButton(this);
    m_largeEditorButton->setObjectName(QStringLiteral("largeEditorButton"));
    m_largeEditorButton->setFixedSize(LargeEditorButtonSize, LargeEditorButtonSize);
    m_largeEditorButton->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-tableview-zoom1.png")));
    m_largeEditorButton->setIconSize(QSize(10, 10));
    m_largeEditorButton->setCursor(Qt::ArrowCursor);
    m_largeEditorButton->setToolTip(tr("Editor vergrößern"));
    m_largeEditorButton->hide();
    connect(m_largeEditorButton, &QPushButton::clicked, this,
            &KAVSpellCheckerCompleterTextEdit::openLargeEditor);
    connect(this, &QTextEdit::cursorPositionChanged, this,
            &KAVSpellCheckerCompleterTextEdit::checkCursorPosition4LargeEditorButton);
}

QMenu *KAVSpellCheckerCompleterTextEdit::createSpellContextMenu(const QPoint &pos)
{
    // Language 36 passes false here. The two single entries may come back null, so each is tested
    // before it is connected.
    const SpellContextMenu menu = m_spell.createContextMenu(pos, m_spell.language() != LanguageWithoutCheckEntry);
    for (QAction *action : menu.suggestions)
        connect(action, &QAction::triggered, this, &KAVSpellCheckerCompleterTextEdit::slot_replaceWordBySuggestion);
    if (menu.addToDictionary)
        connect(menu.addToDictionary, &QAction::triggered, this, &KAVSpellCheckerCompleterTextEdit::slot_add2Dictionary);
    if (menu.checkSpelling)
        connect(menu.checkSpelling, &QAction::triggered, this, &KAVSpellCheckerCompleterTextEdit::slot_checkSpelling);
    return menu.menu;
}

void KAVSpellCheckerCompleterTextEdit::setLargeEditorButtonEnabled(bool enabled)
{
    if (!m_largeEditorButton)
        return;
    // Reached only when the button exists, so a true flag implies a non-null pointer;
    // checkCursorPosition4LargeEditorButton and resizeEvent use the button on the strength of the
    // flag alone.
    m_largeEditorEnabled = enabled;
    m_largeEditorButton->setVisible(enabled);
}

// In a 300 x 100 field with frame width 1, one frame and no visible scroll bar, x = 300 - 16 - 1 =
// 283 and y = 100 - 16 + 1 - 1 = 84; a visible bar 17 wide with a gap of 2 moves x to 264.
QPoint KAVSpellCheckerCompleterTextEdit::largeEditorButtonPos(int frames, int scrollGap) const
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * frames;
    const int scroll = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() + scrollGap : 0;
    return {width() - LargeEditorButtonSize - frame - scroll, height() - LargeEditorButtonSize + 1 - frame};
}

void KAVSpellCheckerCompleterTextEdit::placeLargeEditorButton()
{
    if (m_largeEditorButton)
        m_largeEditorButton->move(largeEditorButtonPos(1, 2));
}

void KAVSpellCheckerCompleterTextEdit::showAutoTextCaption()
{
    QToolButton *button = autotextButton();
    button->setText(QStringLiteral("AutoText"));
    QFont font = QApplication::font();
    font.setPointSize(7);
    button->setFont(font);
    button->setFixedSize(51, 17);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void KAVSpellCheckerCompleterTextEdit::slot_rehighlight()
{
    m_spell.rehighlight();
}

void KAVSpellCheckerCompleterTextEdit::slot_replaceWordBySuggestion()
{
    // sender() is the chosen menu action, whose data holds the replacement text; called directly
    // instead of by a signal, the slot does nothing.
    if (auto *action = qobject_cast<QAction *>(sender()))
        m_spell.replaceWordBySuggestion(action->data().toString());
}

void KAVSpellCheckerCompleterTextEdit::slot_add2Dictionary()
{
    m_spell.addToDictionary();
}

void KAVSpellCheckerCompleterTextEdit::slot_checkSpelling()
{
    m_spell.checkSpelling();
}

void KAVSpellCheckerCompleterTextEdit::openLargeEditor()
{
    // Tested at click time because both can lapse while the field lives: the guarded model pointer
    // becomes null when the model is deleted, the persistent index invalid when its row is
    // removed.
    if (!m_largeEditorButton || !m_model || !m_modelIndex.isValid())
        return;
    KAVRichTextEditDialog dialog(m_model, m_columnName, m_modelIndex, m_titleKind, ovxMainWindow());
    KAVRichTextEdit *richText = dialog.richTextEdit();
    if (richText && completer()) {
        const KAVCompleter *own = completer();
        richText->setCompleter(new KAVCompleter(own->regIdx(), own->tableName(), own->tableId(), own->columnName(),
                                                own->columnId(), richText->editor()));
    }
    ovx::execDialog(&dialog);
}

void KAVSpellCheckerCompleterTextEdit::checkCursorPosition4LargeEditorButton()
{
    if (!hasFocus() || !m_largeEditorEnabled)
        return;
    // The move comes before the overlap test, which reads the button's geometry. cursorRect()
    // counts from the viewport and that geometry from the widget, so the cursor rectangle is
    // shifted before the two are compared.
    m_largeEditorButton->move(largeEditorButtonPos(3, 0));
    const QRect cursor = cursorRect().translated(viewport()->pos());
    m_largeEditorButton->setVisible(!cursor.intersects(m_largeEditorButton->geometry()));
}

void KAVSpellCheckerCompleterTextEdit::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased();
    KAVCompleterTextEdit::mouseReleaseEvent(event);
}

void KAVSpellCheckerCompleterTextEdit::enterEvent(QEvent *event)
{
    // The highlighter by itself reruns on text changes only, so a word accepted through another
    // field could stay underlined here until this refresh.
    m_spell.rehighlight();
    KAVCompleterTextEdit::enterEvent(event);
}

void KAVSpellCheckerCompleterTextEdit::resizeEvent(QResizeEvent *event)
{
    // The base class goes first because its new layout can show or hide the scroll bar that the
    // button position depends on.
    KAVCompleterTextEdit::resizeEvent(event);
    if (m_largeEditorEnabled)
        m_largeEditorButton->move(largeEditorButtonPos(3, 2));
}

void KAVSpellCheckerCompleterTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    const QPointer<QMenu> menu = createSpellContextMenu(event->pos());
    // The field may be destroyed while the menu runs, so no member may be used after exec returns.
    menu->exec(event->globalPos());
    delete menu.data(); // gone already when a chosen entry ended with the field destroyed
}

WOXSpellCheckerCompleterTextEdit::WOXSpellCheckerCompleterTextEdit(QWidget *parent)
    : KAVSpellCheckerCompleterTextEdit(SpellFieldProfile::velmoraProfile(), parent)
{
}
