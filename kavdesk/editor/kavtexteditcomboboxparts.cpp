// The two parts of KAVTextEditComboBox: the text part and the drop-down list.
#include "autotextsupport.h"
#include "kavmainwindow.h"
#include "kavtexteditcombobox.h"
#include "ovxwindowstate.h"

#include <QCompleter>
#include <QFocusEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace {
constexpr int OpenButtonWidth = 16;
constexpr int OpenButtonHeight = 14;
} // namespace

KAVTextEditComboBoxTextEdit::KAVTextEditComboBoxTextEdit(KAVTextEditComboBox *combo)
    : KAVSpellCheckerTextEdit(combo)
    , m_combo(combo)
    , m_openButton(autotext::createButton(this))
{
    m_openButton->setObjectName(QStringLiteral("tbOpenBox"));
    m_openButton->setMinimumSize(OpenButtonWidth, OpenButtonHeight);
    m_openButton->setToolTip(tr("Mängel-Auswahlliste öffnen"));
    m_openButton->setStyleSheet(QStringLiteral(
        "QToolButton {margin: 1px;border-color: #0c457e;border-style: outset;border-radius: 3px;border-width: "
        "1px;color: black;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffff6a, stop: 1 "
        "#b4b4b4);}QToolButton:hover!pressed {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#fbfd67, stop: 1 #fff7be);}"));
    connect(this, &QTextEdit::cursorPositionChanged, this, &KAVTextEditComboBoxTextEdit::slot_checkCursorPosition);
    // The main window's spell-checking switch redraws every field.
    if (auto *window = qobject_cast<KAVMainWindow *>(ovxMainWindow()))
        connect(window, &KAVMainWindow::rehighlightAllSpellCheckerWidgets, this,
                &KAVTextEditComboBoxTextEdit::slot_rehighlight);
}

void KAVTextEditComboBoxTextEdit::setCompleter(QCompleter *completer)
{
    // Otherwise the old completer could still insert its choice. A null completer leaves the field
    // without completion, and keyPressEvent() then uses the base handler alone.
    if (m_completer)
        disconnect(m_completer, nullptr, this, nullptr);
    m_completer = completer;
    if (!completer)
        return;
    autotext::attachCompleter(completer, this, &KAVTextEditComboBoxTextEdit::slot_insertCompletion);
}

void KAVTextEditComboBoxTextEdit::slot_insertCompletion(const QString &completion)
{
    if (m_completer)
        autotext::replaceParagraphStart(this, completion);
}

void KAVTextEditComboBoxTextEdit::placeOpenButton(int scrollGap)
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // In a field 200 wide with a frame of 1, x is 200 - 16 - 1 = 183 and y is 2; a scroll gap of
    // 19 makes x 164.
    m_openButton->move(width() - OpenButtonWidth - frame - scrollGap, frame + 1);
}

int KAVTextEditComboBoxTextEdit::scrollBarWidth(int gap) const
{
    return verticalScrollBar()->isVisible() ? verticalScrollBar()->width() + gap : 0;
}

void KAVTextEditComboBoxTextEdit::slot_checkCursorPosition()
{
    // Text set by the combo can move the cursor too; it must not bring back the button that
    // focusOutEvent() hid.
    if (!hasFocus())
        return;
    placeOpenButton(scrollBarWidth(0));
    // cursorRect() counts from the viewport, the button from the field, so the cursor is shifted
    // before the two are compared. The button gives way while the cursor is beneath it.
    const QRect cursor = cursorRect().translated(viewport()->pos());
    m_openButton->setVisible(!cursor.intersects(m_openButton->geometry()));
}

void KAVTextEditComboBoxTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (!m_completer) {
        KAVSpellCheckerTextEdit::keyPressEvent(event);
        return;
    }
    // The base handler is protected, so the helper gets it wrapped in a lambda.
    autotext::textEditKeyPress(m_completer, this, event,
                               [this, event] { KAVSpellCheckerTextEdit::keyPressEvent(event); });
}

void KAVTextEditComboBoxTextEdit::focusInEvent(QFocusEvent *event)
{
    KAVSpellCheckerTextEdit::focusInEvent(event);
    // The completion popup takes and gives back the focus while the user types.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    placeOpenButton(scrollBarWidth(2));
    m_openButton->show();
    // The starting text for the comparison in focusOutEvent(). Taken anew on a return from the
    // popup, it would lose what was typed before: after "Ri" and a popup, "Ri" would count as
    // unchanged.
    m_textAtFocusIn = toPlainText();
}

void KAVTextEditComboBoxTextEdit::focusOutEvent(QFocusEvent *event)
{
    KAVSpellCheckerTextEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    m_openButton->hide();
    const QString text = toPlainText();
    // Compared with the text at focus-in, an edit that was taken back reports nothing. The signal
    // leads to slot_checkModifiedText() in the combo, which looks for a stock text that reads the
    // same.
    if (text != m_textAtFocusIn)
        emit textModifiedByUser(text);
}

void KAVTextEditComboBoxTextEdit::resizeEvent(QResizeEvent *event)
{
    KAVSpellCheckerTextEdit::resizeEvent(event);
    m_openButton->resize(OpenButtonWidth, OpenButtonHeight);
    placeOpenButton(scrollBarWidth(2));
}

void KAVTextEditComboBoxTextEdit::showEvent(QShowEvent *event)
{
    KAVSpellCheckerTextEdit::showEvent(event);
    m_combo->textPartShown();
    // The completer works on the list of texts as it is at this show; an item added later is
    // offered from the next show on.
    setCompleter(new QCompleter(m_combo->texts(), this));
}

void KAVTextEditComboBoxTextEdit::hideEvent(QHideEvent *event)
{
    KAVSpellCheckerTextEdit::hideEvent(event);
    m_combo->textPartHidden();
}

KAVTextEditComboBoxListView::KAVTextEditComboBoxListView(KAVTextEditComboBox *combo)
    : QListView(combo)
    , m_combo(combo)
{
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QListView::item:hover{background-color: rgb(51,153,255); color: white};"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One row at most, to match the combo's single current id.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
}

void KAVTextEditComboBoxListView::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    m_combo->listShown();
}

void KAVTextEditComboBoxListView::hideEvent(QHideEvent *event)
{
    QListView::hideEvent(event);
    // Reached after a pick, after Escape and also when the window is hidden with the list open, so
    // none of those places has to restore the window's size itself.
    m_combo->listHidden();
}
