#pragma once
// Real key and mouse steps through a program's main window, given as text and run one by one
// from the event loop, so that a step that opens a modal dialog lets the following steps work in
// it. A widget is found by its object name, in the modal dialog first, then in the window;
// "<outer>/<inner>" names the inner widget inside the outer one where several share a name.
//   "click:<name>"                  a mouse click into the widget (the text of a text field, a
//                                   line edit inside a composed field)
//   "dblclick:<name>"               a double click there
//   "key:<keys>"                    a key on the widget with the focus ("Ctrl+Tab", "Down",
//                                   "Alt" alone)
//   "type:<text>"                   the text typed there
//   "cell:<view>:<row>:<column>"    a click on a cell of an item view; the column by number or by
//                                   the field name of its table model
//   "dblcell:<view>:<row>:<column>" a double click there
//   "row:<view>:<text>"             a click on the first cell that starts with the text
//   "tab:<tab widget>:<n>"          a click on a tab
//   "tip:<name>:<tool tip>"         a click on the button of that tool tip inside the widget
//   "text:<button text>"            a click on the button of that text in the modal dialog
//   "button:<Ok|Cancel>"            a click on that standard button of the modal dialog's
//                                   button box (whatever the language of its text)
//   "action:<name>"                 a click on the command's tool-bar button (its trigger where
//                                   it has none)
//   "answer:<Ok|Yes|No|Cancel|n>"   the answer to the next message box (n: custom button n)
//   "wheel:<name>:<steps>"          turns of the mouse wheel over the widget
// Steps a program's tests add themselves come to the extra step (verb, argument) first.
#include "recordinguserport.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;

namespace ovxtest {

class KeySteps : public QObject
{
public:
    KeySteps(QWidget *window, RecordingUserPort &boxes, const QStringList &steps);

    // The command of an action name; without it "action:" steps fail.
    void setActionLookup(std::function<QAction *(const QString &name)> lookup) { m_actions = std::move(lookup); }
    // True when the step was one of the program's own (and ran).
    void setExtraStep(std::function<bool(const QString &verb, const QString &argument)> step)
    {
        m_extra = std::move(step);
    }

    void start();
    bool isDone() const { return m_done; }
    // The first step that could not be run; empty when all ran.
    QString failure() const { return m_failure; }

private:
    void next();
    bool run(const QString &step);
    QWidget *widget(const QString &name) const;
    bool clickCell(const QStringList &parts, bool twice);

    QPointer<QWidget> m_window;
    RecordingUserPort &m_boxes;
    QStringList m_steps;
    int m_index = 0;
    bool m_done = false;
    QString m_failure;
    std::function<QAction *(const QString &)> m_actions;
    std::function<bool(const QString &, const QString &)> m_extra;
};

} // namespace ovxtest
