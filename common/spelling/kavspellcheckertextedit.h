#pragma once
// Multi-line text field with spell checking: rejected words are underlined, the context menu
// offers suggestions and "Zum Wörterbuch hinzufügen", and a whole-text check steps through the
// rejected words with the spell-check dialog.
#include "ovxdatatextedit.h"
#include "spellcheckfield.h"

class KAVSpellCheckerTextEdit : public OvxDataTextEdit
{
    Q_OBJECT
public:
    explicit KAVSpellCheckerTextEdit(QWidget *parent = nullptr);

    KAVSpellCheckerHighlighter *highlighter() const { return m_spell.highlighter(); }
    // The menu the context-menu event runs at pos (viewport coordinates); the caller owns it.
    QMenu *createSpellContextMenu(const QPoint &pos);

public slots:
    void slot_rehighlight();
    // Runs the spell checker's dialog over the field's text.
    void slot_checkSpelling();

protected slots:
    void slot_replaceWordBySuggestion();
    void slot_add2Dictionary();

protected:
    void enterEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    SpellCheckField m_spell;
};
