/*
 * Connects a line edit with its word list and the autotext button. setCompleterInfo has to come
 * before createCompleter, which builds the list from those names and keeps it only when it is
 * enabled. After that, typing and the button both set the prefix and open the popup, and a chosen
 * popup text comes back through insertCompletion. The button follows the focus and is shown only
 * for an enabled list.
 */
#include "kavcompleterlineedit.h"

#include "autotextsupport.h"
#include "completerlists.h"
#include "kavcompleter.h"

#include <QKeyEvent>
#include <QToolButton>
#include <limits>

KAVCompleterLineEdit::KAVCompleterLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_toolButton(autotext::createButton(this))
{
    connect(m_toolButton, &QToolButton::clicked, this, &KAVCompleterLineEdit::showCompletions);
    m_toolButton->show();
    m_toolButton->hide();
    setStyleSheet(QStringLiteral(":focus { padding-right: %1; }").arg(m_toolButton->width()));
}

KAVCompleterLineEdit::~KAVCompleterLineEdit()
{
    // Deleted here so that the list's last write runs while the field is still whole, and not
    // later with the children in the base class destructor.
    delete m_completer.data();
}

void KAVCompleterLineEdit::setCompleterInfo(int regIdx, const QString &tableGroup, int tableNumber,
                                            const QString &columnGroup, int columnNumber)
{
    m_regIdx = regIdx;
    m_tableGroup = tableGroup;
    m_tableNumber = tableNumber;
    m_columnGroup = columnGroup;
    m_columnNumber = columnNumber;
}

void KAVCompleterLineEdit::createCompleter()
{
    // -1 means that no list has been named for this field.
    if (m_regIdx == -1)
        return;
    auto *completer = new KAVCompleter(m_regIdx, m_tableGroup, m_tableNumber, m_columnGroup, m_columnNumber, this);
    if (completer->isEnabled()) {
        setCompleter(completer);
    } else {
        delete completer;
        setCompleter(nullptr);
    }
}

void KAVCompleterLineEdit::setCompleter(KAVCompleter *completer)
{
    // Without this check, passing the current list again would delete it and then keep using it.
    if (completer == m_completer)
        return;
    delete m_completer.data();
    m_completer = completer;
    if (!completer) {
        m_toolButton->hide();
        return;
    }
    m_toolButton->setIcon(QIcon(completer->profile().buttonIcon));
    // The list is attached by setWidget, not by QLineEdit::setCompleter, so keyPressEvent of this
    // class has to update the prefix and open the popup.
    completer->setWidget(this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    connect(completer, QOverload<const QString &>::of(&QCompleter::activated), this,
            &KAVCompleterLineEdit::insertCompletion);
}

void KAVCompleterLineEdit::updateCompleterModel(bool enabled)
{
    if (hasFocus())
        m_toolButton->setVisible(enabled);
}

void KAVCompleterLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (!m_completer || !m_completer->isEnabled()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (autotext::leftToPopup(m_completer, event, true)) {
        event->ignore();
        return;
    }
    const bool shortcut = autotext::isShortcut(event);
    // The base class goes first so that text() below already contains the typed character; the
    // shortcut itself must not reach the text.
    if (!shortcut)
        QLineEdit::keyPressEvent(event);
    // Keys such as Shift alone or Ctrl+Left produce no text and must not open the popup.
    if ((event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) && event->text().isEmpty())
        return;
    if (autotext::updatePrefix(m_completer, event, text(), shortcut, std::numeric_limits<int>::max()))
        m_completer->complete();
}

void KAVCompleterLineEdit::showCompletions()
{
    if (!m_completer)
        return;
    if (m_completer->entryCount() == 0) {
        autotext::showEmptyListHint(m_completer->profile());
        return;
    }
    // The prefix is set before a row is selected, because setting it filters the list anew.
    m_completer->setCompletionPrefix(text());
    autotext::selectFirstRow(m_completer);
    m_completer->complete();
}

void KAVCompleterLineEdit::insertCompletion(const QString &completion_in)
{
    // The popup text may be cut or have its line feeds replaced, so the full entry is looked up;
    // it replaces the whole field text.
    setText(m_completer ? m_completer->fullEntry(completion_in) : completion_in);
}

void KAVCompleterLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_completer && m_completer->isEnabled())
        m_toolButton->show();
}

void KAVCompleterLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_toolButton->hide();
}

void KAVCompleterLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // A field of 200 x 24 gets its button at x = 185, y = 1, sized 14 x 22.
    m_toolButton->setGeometry(width() - 14 - 1, 1, 14, height() - 2);
}
