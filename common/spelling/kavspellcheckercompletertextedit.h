#pragma once
// The spell-checked autotext field: the autotext edit with the spell checking of
// KAVSpellCheckerTextEdit, a mouse-release signal for the format painter and, in kavdesk, a
// small "Editor vergrößern" button that opens the enlarged editor for the model cell it shows.
// Cell editor of the long text columns and inner edit of KAVRichTextEdit.
#include "kavcompletertextedit.h"
#include "spellcheckfield.h"

#include <QModelIndex>
#include <QPointer>
#include <QSqlTableModel>

class QPushButton;

class KAVSpellCheckerCompleterTextEdit : public KAVCompleterTextEdit
{
    Q_OBJECT
public:
    explicit KAVSpellCheckerCompleterTextEdit(QWidget *parent = nullptr);

    KAVSpellCheckerHighlighter *highlighter() const { return m_spell.highlighter(); }
    // The menu the context-menu event runs at pos (viewport coordinates); the caller owns it.
    QMenu *createSpellContextMenu(const QPoint &pos);

    // Shows or hides the large-editor button (kavdesk only).
    void setLargeEditorButtonEnabled(bool enabled);
    bool largeEditorButtonEnabled() const { return m_largeEditorEnabled; }
    QPushButton *largeEditorButton() const { return m_largeEditorButton; }
    // Moves the button to the bottom-right corner.
    void placeLargeEditorButton();
    // Gives the autotext button the compact captioned look of the formatted-text field.
    void showAutoTextCaption();

    void setTableName(const QString &name) { m_tableName = name; }
    QString tableName() const { return m_tableName; }
    void setColumnName(const QString &name) { m_columnName = name; }
    QString columnName() const { return m_columnName; }
    // The cell, its model and the title kind the enlarged editor gets.
    void setModelIndex(const QModelIndex &index) { m_modelIndex = index; }
    QModelIndex modelIndex() const { return m_modelIndex; }
    void setModel(QSqlTableModel *model) { m_model = model; }
    QSqlTableModel *model() const { return m_model; }
    void setTitleKind(int kind) { m_titleKind = kind; }
    int titleKind() const { return m_titleKind; }

signals:
    void openEditor(const QModelIndex &index);
    void mouseReleased();

public slots:
    void slot_rehighlight();
    // Runs the spell checker's dialog over the field's text.
    void slot_checkSpelling();

protected slots:
    void slot_replaceWordBySuggestion();
    void slot_add2Dictionary();
    void openLargeEditor();
    void checkCursorPosition4LargeEditorButton();

protected:
    // Velmora's field: its own settings keys and dialog, no large-editor button.
    KAVSpellCheckerCompleterTextEdit(const SpellFieldProfile &profile, QWidget *parent);

    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Top-left corner for the button: frames times the frame width in from the edges, and the
    // scroll bar's width (plus scrollGap) when it is visible.
    QPoint largeEditorButtonPos(int frames, int scrollGap) const;

    SpellCheckField m_spell;
    QString m_tableName;
    QString m_columnName;
    QPersistentModelIndex m_modelIndex;
    QPushButton *m_largeEditorButton = nullptr;
    bool m_largeEditorEnabled = false;
    QPointer<QSqlTableModel> m_model;
    int m_titleKind = -1;
};

class WOXSpellCheckerCompleterTextEdit : public KAVSpellCheckerCompleterTextEdit
{
    Q_OBJECT
public:
    explicit WOXSpellCheckerCompleterTextEdit(QWidget *parent = nullptr);
};
