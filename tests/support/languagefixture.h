#pragma once
// For the tests that start a program in a language: the titles of a main window's menus, and
// the translators and default locale put back afterwards.
#include "ovxtest.h"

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

// The program in a language without starting it: the locale made the default and the catalogue
// ("kav_es", "wox_en", ...) of the build's translations installed; false when it did not load.
// removeTranslators puts German back.
inline bool useLanguage(const QLocale &locale, const QString &catalogue)
{
    QLocale::setDefault(locale);
    if (catalogue.isEmpty())
        return true;
    auto *translator = new QTranslator(qApp);
    if (!translator->load(catalogue, ovxtest::buildDir() + QStringLiteral("/Translations"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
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
