#pragma once
// Multi-line text field with a learning word list: typing filters a popup of earlier texts,
// choosing one replaces the paragraph's text before the cursor, and losing the focus hands the
// whole text to the list (updateCompleter). Base of the spell-checked autotext field.
#include "ovxdatatextedit.h"

#include <QPointer>

class KAVCompleter;
class QToolButton;

class KAVCompleterTextEdit : public OvxDataTextEdit
{
    Q_OBJECT
public:
    explicit KAVCompleterTextEdit(QWidget *parent = nullptr);
    ~KAVCompleterTextEdit() override;

    // Takes the list (the previous one is only disconnected); nullptr removes it.
    void setCompleter(KAVCompleter *completer);
    KAVCompleter *completer() const { return m_completer; }
    // While the field has the focus, shows or hides the autotext button; switches the list.
    void updateCompleterModel(bool enabled);
    void setAutotextButtonVisible(bool visible) { updateCompleterModel(visible); }

    QToolButton *autotextButton() const { return m_toolButton; }

signals:
    void updateCompleter(const QString &text);

public slots:
    void checkCursorPosition();
    void insertCompletion(const QString &completion);
    void showCompletions();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool listSwitchedOn() const;

    QPointer<KAVCompleter> m_completer;
    QToolButton *m_toolButton = nullptr;
};

// Velmora's multi-line field with a learning word list is the same field.
using WOXCompleterTextEdit = KAVCompleterTextEdit;
