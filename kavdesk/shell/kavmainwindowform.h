#pragma once
// The main window's form: every action, menu and submenu in order, the tool bar, the status
// bar and the central widget, with object names, German source texts, tool tips and icons.
// Built in code from tables; texts are translated in the context "KAVMainWindowClass".
#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;
class QWidget;

class KAVMainWindowForm
{
public:
    // Creates the actions, the central widget, the menu bar with its menus, the tool bar and
    // the status bar, fills menus and tool bar, then sets the texts. Slots are connected by
    // name afterwards by the window.
    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);

    QAction *action(const QString &objectName) const { return m_actions.value(objectName); }
    QMenu *menu(const QString &objectName) const { return m_menus.value(objectName); }
    QList<QAction *> actions() const { return m_actions.values(); }

    QWidget *centralWidget = nullptr;
    QWidget *widgetBackground = nullptr;
    QWidget *widgetEntry = nullptr;
    QMenuBar *menuBar = nullptr;
    QToolBar *mainToolBar = nullptr;
    QStatusBar *statusBar = nullptr;

private:
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
};
