/*
 * Turns text steps into Qt mouse, key and wheel events sent from the event loop. start queues
 * next, which takes one step, queues its own successor and then lets run carry the step out; run
 * splits off the verb, finds the widget by name and sends the event. Progress is kept in m_index,
 * so calls nested inside a modal dialog carry on from the same place. A failed step does not stop
 * the later ones: the first failure is kept and the end is reported once the list is used up.
 */
#include "keysteps.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

namespace ovxtest {

namespace {

// Where a click into a field lands: the text area of a text field, a line edit inside a
// composed field (a time, a date, an editable choice).
QWidget *clickTarget(QWidget *widget)
{
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget))
        return widget;
    // A scroll area takes its mouse events on the viewport. Tested before the child searches, so
    // that an item view with an open cell editor gets the click itself and not its editor.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        return area->viewport();
    if (auto *text = widget->findChild<QTextEdit *>())
        return text->viewport();
    if (auto *line = widget->findChild<QLineEdit *>())
        return line;
    return widget;
}

// Where a typed key goes: the popup's focus, else the focus widget of the application.
QWidget *keyTarget()
{
    // An open popup comes first because the application's focus widget can still be the one
    // beneath it. The result may be null when no window is active, so callers check it.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

bool pressKeys(const QString &text)
{
    QWidget *target = keyTarget();
    if (!target)
        return false;
    if (text == QLatin1String("Alt")) {
        QTest::keyClick(target, Qt::Key_Alt, Qt::AltModifier);
        return true;
    }
    const QKeySequence sequence(text);
    if (sequence.isEmpty())
        return false;
    // One int holds key and modifiers, and a sequence of several chords sends just its first.
    // "Ctrl+Tab" is 0x05000001: the modifier mask leaves 0x04000000 (Ctrl), the rest is 0x01000001
    // (Tab).
    const int combined = sequence[0];
    QTest::keyClick(target, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    return true;
}

// The column of a view by number, or by the field name of the table model beneath its proxies.
int columnOf(QAbstractItemView *view, const QString &column)
{
    // A number counts columns of the view's own model and is not mapped through proxies. Its range
    // is not tested here; clickCell rejects the invalid index that a wrong one gives.
    bool number = false;
    const int index = column.toInt(&number);
    if (number)
        return index;
    QAbstractItemModel *model = view->model();
    QList<QAbstractProxyModel *> proxies;
    while (auto *proxy = qobject_cast<QAbstractProxyModel *>(model)) {
        // Prepended, so that the list runs from the proxy next to the table up to the view's own,
        // the order in which the column must be mapped.
        proxies.prepend(proxy);
        model = proxy->sourceModel();
    }
    auto *table = qobject_cast<QSqlTableModel *>(model);
    if (!table)
        return -1;
    int found = table->fieldIndex(column);
    for (QAbstractProxyModel *proxy : proxies) {
        if (found < 0)
            break;
        // Proxies map indexes, not bare columns, so a cell of row 0 carries the column. Field 2
        // becomes 1 behind a proxy that leaves out column 0; an invalid mapping gives -1 and ends
        // the loop.
        found = proxy->mapFromSource(proxy->sourceModel()->index(0, found)).column();
    }
    return found;
}

void clickAt(QWidget *target, const QPoint &at, bool twice)
{
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
}

} // namespace

KeySteps::KeySteps(QWidget *window, RecordingUserPort &boxes, const QStringList &steps)
    : m_window(window)
    , m_boxes(boxes)
    , m_steps(steps)
{
}

void KeySteps::start()
{
    // Nothing runs before the event loop does, so the caller can start the steps and then enter
    // the loop. With this as context, the timer is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this] { next(); });
}

void KeySteps::next()
{
    if (m_index >= m_steps.size()) {
        // Work still showing its progress goes on: the steps end when it ends.
        if (qobject_cast<QProgressDialog *>(QApplication::activeModalWidget())) {
            // m_index stays past the end, so the next call comes back to this test. It must
            // precede the QDialog test: a progress dialog is a QDialog too and would be rejected
            // as left open.
            QTimer::singleShot(20, this, [this] { next(); });
            return;
        }
        // A dialog the steps left open would keep its caller waiting for good: closed, a failure.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            // An earlier failed step is kept, as it may be why the dialog is still open.
            if (m_failure.isEmpty())
                m_failure = QStringLiteral("left open: ") + QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
        m_done = true;
        return;
    }
    // The index moves on before the step runs: if step 0 opens a modal dialog, next is called
    // again inside that dialog's loop while this call still waits, and must get step 1.
    const QString step = m_steps.at(m_index++);
    // Scheduled first: a step that runs a modal dialog returns only when the dialog closes.
    QTimer::singleShot(20, this, [this] { next(); });
    // m_failure is read after run returns, since steps nested in a dialog may have failed
    // meanwhile; theirs then stays.
    if (!run(step) && m_failure.isEmpty())
        m_failure = QStringLiteral("step failed: ") + step;
}

QWidget *KeySteps::widget(const QString &name) const
{
    // "<outer>/<inner>": the inner widget inside the outer one (one of several of that name).
    if (const int slash = name.indexOf(QLatin1Char('/')); slash > 0) {
        // Split at the first slash; the rest is one object name, so "a/b/c" looks for a widget
        // named "b/c" inside "a".
        QWidget *outer = widget(name.left(slash));
        return outer ? outer->findChild<QWidget *>(name.mid(slash + 1)) : nullptr;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (modal->objectName() == name)
            return modal;
        if (auto *found = modal->findChild<QWidget *>(name))
            return found;
    }
    // Null once the window is deleted. The search covers the window's descendants, not the window
    // itself.
    return m_window ? m_window->findChild<QWidget *>(name) : nullptr;
}

bool KeySteps::clickCell(const QStringList &parts, bool twice)
{
    auto *view = qobject_cast<QAbstractItemView *>(widget(parts.value(1)));
    if (!view || !view->model())
        return false;
    const QModelIndex index = view->model()->index(parts.value(2).toInt(), columnOf(view, parts.value(3)));
    if (!index.isValid())
        return false;
    // Scrolled first, because visualRect is in viewport coordinates and a cell out of view would
    // lie outside the area that can be clicked.
    view->scrollTo(index);
    clickAt(view->viewport(), view->visualRect(index).center(), twice);
    return true;
}

bool KeySteps::run(const QString &step)
{
    const QStringList parts = step.split(QLatin1Char(':'));
    const QString verb = parts.first();
    // Everything after the first colon, so text may hold colons itself: "type:10:30" types
    // "10:30", though parts has three entries.
    const QString argument = step.mid(verb.size() + 1);
    // Asked first, so a program can also replace a built-in verb; false passes the step on to the
    // verbs below.
    if (m_extra && m_extra(verb, argument))
        return true;
    if (verb == QLatin1String("click") || verb == QLatin1String("dblclick")) {
        QWidget *found = widget(argument);
        if (!found)
            return false;
        QWidget *target = clickTarget(found);
        // Buttons are hit in the middle, other widgets 8 pixels from the left, or halfway if
        // narrower than 16: a field of 200 by 24 is hit at (8, 12).
        const QPoint at = qobject_cast<QAbstractButton *>(target)
                              ? target->rect().center()
                              : QPoint(qMin(8, target->width() / 2), target->height() / 2);
        clickAt(target, at, verb == QLatin1String("dblclick"));
        return true;
    }
    if (verb == QLatin1String("key"))
        return pressKeys(argument);
    if (verb == QLatin1String("type")) {
        QWidget *target = keyTarget();
        if (!target)
            return false;
        // The target is fixed before typing, so all the characters go to it even if the focus
        // moves on.
        QTest::keyClicks(target, argument);
        return true;
    }
    if (verb == QLatin1String("cell") || verb == QLatin1String("dblcell"))
        return clickCell(parts, verb == QLatin1String("dblcell"));
    if (verb == QLatin1String("row")) {
        auto *view = qobject_cast<QAbstractItemView *>(widget(parts.value(1)));
        // Cut from the argument, not taken from parts, to keep colons in the text:
        // "row:list:10:30" looks for "10:30".
        const QString text = argument.mid(parts.value(1).size() + 1);
        QAbstractItemModel *model = view ? view->model() : nullptr;
        for (int row = 0; model && row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                // Hidden cells have no valid rectangle and are passed over. Case counts in the
                // comparison, and the search goes row by row through the top level of the model.
                if (view->visualRect(cell).isValid() && cell.data().toString().startsWith(text)) {
                    clickAt(view->viewport(), view->visualRect(cell).center(), false);
                    return true;
                }
            }
        }
        return false;
    }
    if (verb == QLatin1String("tab")) {
        auto *tabs = qobject_cast<QTabWidget *>(widget(parts.value(1)));
        QTabBar *bar = tabs ? tabs->tabBar() : nullptr;
        if (!bar)
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(parts.value(2).toInt()).center());
        return true;
    }
    if (verb == QLatin1String("tip")) {
        QWidget *owner = widget(parts.value(1));
        const QString tip = argument.mid(parts.value(1).size() + 1);
        for (QAbstractButton *button : owner ? owner->findChildren<QAbstractButton *>() : QList<QAbstractButton *>()) {
            // A disabled button is skipped, so that an enabled one with the same tool tip can
            // still be found.
            if (button->toolTip() == tip && button->isEnabled()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        return false;
    }
    if (verb == QLatin1String("text")) {
        QWidget *modal = QApplication::activeModalWidget();
        for (QAbstractButton *button : modal ? modal->findChildren<QAbstractButton *>() : QList<QAbstractButton *>()) {
            // The mnemonic mark is taken from a copy of the text, so "text:Save" finds a button
            // labelled "&Save".
            if (button->isVisible() && button->text().remove(QLatin1Char('&')) == argument) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        return false;
    }
    if (verb == QLatin1String("button")) {
        QWidget *modal = QApplication::activeModalWidget();
        auto *box = modal ? modal->findChild<QDialogButtonBox *>() : nullptr;
        QPushButton *button = nullptr;
        // Any argument but "Ok" means Cancel; the result is null when the box lacks that button.
        if (box)
            button = box->button(argument == QLatin1String("Ok") ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        if (!button || !button->isVisible())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    if (verb == QLatin1String("action")) {
        QAction *action = m_actions ? m_actions(argument) : nullptr;
        if (!action || !m_window)
            return false;
        for (QToolBar *bar : m_window->findChildren<QToolBar *>()) {
            // Null for a bar without the action. A hidden button is passed over too, and with no
            // visible one left the action is triggered directly.
            if (QWidget *button = bar->widgetForAction(action); button && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        action->trigger();
        return true;
    }
    // Belongs before the step that brings up the message box, as it sets the answer in advance. A
    // number picks a custom button; a word other than Ok, Yes or No counts as Cancel.
    if (verb == QLatin1String("answer")) {
        bool number = false;
        const int custom = argument.toInt(&number);
        if (number)
            m_boxes.answerCustom(custom);
        else if (argument == QLatin1String("Ok"))
            m_boxes.answer(ovx::BoxButton::Ok);
        else if (argument == QLatin1String("Yes"))
            m_boxes.answer(ovx::BoxButton::Yes);
        else if (argument == QLatin1String("No"))
            m_boxes.answer(ovx::BoxButton::No);
        else
            m_boxes.answer(ovx::BoxButton::Cancel);
        return true;
    }
    if (verb == QLatin1String("wheel")) {
        QWidget *found = widget(parts.value(1));
        QWidget *target = found ? clickTarget(found) : nullptr;
        if (!target)
            return false;
        const QPoint at = target->rect().center();
        const int steps = parts.value(2).toInt();
        // One wheel notch is 120 in Qt's eighths of a degree, positive away from the user:
        // "wheel:list:-3" sends -360, which scrolls down.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        return true;
    }
    // An unknown verb ends here, and next records it as a failed step.
    return false;
}

} // namespace ovxtest
