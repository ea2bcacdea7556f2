#pragma once
// What the two spell-checking text edits share: the word under the context menu, the menu
// with suggestions, replacing a word, adding it to the user word list and the whole-text check
// with the spell-check dialog. Works on the QTextEdit it is given; the edit owns it.
#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QString>

class KAVSpellCheckerHighlighter;
class QAction;
class QMenu;
class QTextCursor;
class QTextEdit;

// The settings and dialog that differ between kavdesk and Velmora.
struct SpellFieldProfile {
    QString languageKey;
    bool velmora = false;

    static SpellFieldProfile kavdesk();
    static SpellFieldProfile velmoraProfile();
};

// The menu a context-menu event shows; the field connects the actions to its own slots.
struct SpellContextMenu {
    QMenu *menu = nullptr;
    QList<QAction *> suggestions;      // the suggestion's text is the action's data
    QAction *addToDictionary = nullptr;
    QAction *checkSpelling = nullptr;
};

class SpellCheckField
{
    Q_DECLARE_TR_FUNCTIONS(KAVSpellCheckerTextEdit)
public:
    SpellCheckField(QTextEdit *field, const SpellFieldProfile &profile);
    Q_DISABLE_COPY(SpellCheckField)

    KAVSpellCheckerHighlighter *highlighter() const { return m_highlighter; }
    void rehighlight();

    // Stores the position (viewport coordinates) and builds the menu for it: suggestions for a
    // rejected word under it, else the standard menu, with "Rechtschreibung prüfen" when
    // checkEntry is set. The menu is a child of the field; the caller runs and deletes it.
    SpellContextMenu createContextMenu(const QPoint &pos, bool checkEntry);
    // The language setting the completer field reads for its menu.
    int language() const;

    // The word under the last context-menu position: anchor at its start, position at its end.
    QTextCursor wordUnderContextMenu() const;
    // Replaces that word; the caret keeps its place relative to the text around it.
    void replaceWordBySuggestion(const QString &suggestion);
    // Adds that word to the user word list and redraws the marks.
    void addToDictionary();

    // Steps through the rejected words with the spell-check dialog, then tells how it ended.
    // Nothing while the engine is missing or a check of this field is already running. Stops
    // quietly when the field is destroyed while the dialog is open.
    void checkSpelling();

private:
    QTextEdit *m_field;
    SpellFieldProfile m_profile;
    KAVSpellCheckerHighlighter *m_highlighter;
    QPoint m_contextMenuPos;
    bool m_checking = false;
};
