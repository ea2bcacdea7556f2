#pragma once
// Accelerator clashes of a window as the user meets them: the items seen together (a dialog's
// buttons, boxes, labels with a buddy and tabs, one page of each stack at a time; the titles of
// a menu bar; the entries of one menu) and, among them, two that underline the same letter.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBox>
#include <QWidget>

#include <functional>

namespace ovxtest {

// The letter a text underlines ("&&" is a plain "&"), lower case; a null QChar for none.
inline QChar acceleratorOf(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return QChar();
}

// "where: "a" and "b" share Alt+x" for every two texts of the list with the same letter.
inline QStringList clashesAmong(const QString &where, const QStringList &texts)
{
    QStringList found;
    QHash<QChar, QString> seen;
    for (const QString &text : texts) {
        const QChar key = acceleratorOf(text);
        if (key.isNull())
            continue;
        if (seen.contains(key))
            found << QStringLiteral("%1: \"%2\" and \"%3\" share Alt+%4").arg(where, seen.value(key), text, key);
        else
            seen.insert(key, text);
    }
    return found;
}

// The clashes among the entries of each menu, those the menu holds and those of its submenus.
inline QStringList menuClashes(const QString &where, QMenu *menu)
{
    QStringList texts;
    QStringList found;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        texts << action->text();
        if (action->menu() && action->menu() != menu)
            found << menuClashes(where + QStringLiteral(" > ") + QString(action->text()).remove(QLatin1Char('&')),
                                 action->menu());
    }
    return clashesAmong(where + QStringLiteral(" > ") + QString(menu->title()).remove(QLatin1Char('&')), texts) +
           found;
}

// The texts with an accelerator of a window's widgets that would show with it.
inline QStringList visibleAcceleratorTexts(QWidget *root)
{
    QStringList texts;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(root) || widget->window() != root)
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            texts << box->title();
        else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            texts << label->text();
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
    }
    return texts;
}

// Every clash of a window: its widgets with each page of each stack (tab pages, stacked pages,
// tool-box pages) in turn, its menu bar's titles and every menu it holds.
inline QStringList acceleratorClashes(const QString &where, QWidget *root)
{
    QStringList found = clashesAmong(where, visibleAcceleratorTexts(root));
    const auto eachPage = [&](QWidget *stack, int count, const std::function<void(int)> &show) {
        for (int i = 0; i < count; ++i) {
            show(i);
            found << clashesAmong(where, visibleAcceleratorTexts(root));
        }
        Q_UNUSED(stack)
    };
    for (QStackedWidget *stack : root->findChildren<QStackedWidget *>()) {
        const int current = stack->currentIndex();
        eachPage(stack, stack->count(), [stack](int i) { stack->setCurrentIndex(i); });
        stack->setCurrentIndex(current);
    }
    for (QToolBox *box : root->findChildren<QToolBox *>()) {
        const int current = box->currentIndex();
        eachPage(box, box->count(), [box](int i) { box->setCurrentIndex(i); });
        box->setCurrentIndex(current);
    }
    QList<QMenu *> menus = root->findChildren<QMenu *>();
    if (auto *window = qobject_cast<QMainWindow *>(root); window && window->menuWidget()) {
        if (auto *bar = qobject_cast<QMenuBar *>(window->menuWidget())) {
            QStringList titles;
            for (QAction *action : bar->actions()) {
                if (!action->isVisible())
                    continue;
                titles << action->text();
                if (action->menu() && !menus.contains(action->menu()))
                    menus << action->menu();
            }
            found << clashesAmong(where + QStringLiteral(" menu bar"), titles);
        }
    }
    for (QMenu *menu : menus)
        if (!qobject_cast<QMenu *>(menu->parent()))
            found << menuClashes(where, menu);
    found.removeDuplicates();
    return found;
}

} // namespace ovxtest
