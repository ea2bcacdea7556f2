#pragma once
// For the tests that start a program in a language: the titles of a main window's menus, and
// the translators and default locale put back afterwards.
#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QTranslator>

namespace ovxtest {

inline QStringList menuTitles(QMainWindow *window)
{
    QStringList titles;
    for (QAction *action : window->menuBar()->actions())
        if (action->menu())
            titles << action->text();
    return titles;
}

inline void removeTranslators()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

} // namespace ovxtest
