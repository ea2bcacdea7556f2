/*
 * Connects a multi-line edit to its SpellCheckField. A context-menu event builds a menu through
 * m_spell, and the chosen entry comes back through a slot that passes it to m_spell again, which
 * does the actual work on the text.
 */
#include "kavspellcheckertextedit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

KAVSpellCheckerTextEdit::KAVSpellCheckerTextEdit(QWidget *parent)
    : OvxDataTextEdit(parent)
    , m_spell(this, SpellFieldProfile::kavdesk())
{
}

QMenu *KAVSpellCheckerTextEdit::createSpellContextMenu(const QPoint &pos)
{
    // The second argument is fixed here, whereas KAVSpellCheckerCompleterTextEdit passes false for
    // one language.
    const SpellContextMenu menu = m_spell.createContextMenu(pos, true);
    for (QAction *action : menu.suggestions)
        connect(action, &QAction::triggered, this, &KAVSpellCheckerTextEdit::slot_replaceWordBySuggestion);
    if (menu.addToDictionary)
        connect(menu.addToDictionary, &QAction::triggered, this, &KAVSpellCheckerTextEdit::slot_add2Dictionary);
    if (menu.checkSpelling)
        connect(menu.checkSpelling, &QAction::triggered, this, &KAVSpellCheckerTextEdit::slot_checkSpelling);
    return menu.menu;
}

void KAVSpellCheckerTextEdit::slot_rehighlight()
{
    m_spell.rehighlight();
}

void KAVSpellCheckerTextEdit::slot_replaceWordBySuggestion()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        m_spell.replaceWordBySuggestion(action->data().toString());
}

void KAVSpellCheckerTextEdit::slot_add2Dictionary()
{
    m_spell.addToDictionary();
}

void KAVSpellCheckerTextEdit::slot_checkSpelling()
{
    m_spell.checkSpelling();
}

void KAVSpellCheckerTextEdit::enterEvent(QEvent *event)
{
    // Entering with the pointer renews the underlines, which catches words accepted elsewhere
    // since this text last changed.
    m_spell.rehighlight();
    QTextEdit::enterEvent(event);
}

void KAVSpellCheckerTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    const QPointer<QMenu> menu = createSpellContextMenu(event->pos());
    // A chosen entry can end with this field destroyed, so nothing after exec may touch a member.
    menu->exec(event->globalPos());
    delete menu.data(); // gone already when a chosen entry ended with the field destroyed
}
