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

// The languages the programs ship a catalogue for: the row name, the code of the language setting,
// the locale and the catalogue's suffix ("kav_" or "wox_" before it).
struct CatalogueLanguage {
    const char *name;
    int code;
    QLocale locale;
    QString suffix;
};
inline QList<CatalogueLanguage> catalogueLanguages()
{
    return {{"German", 42, QLocale(QLocale::German, QLocale::Germany), QStringLiteral("de")},
            {"British English", 31, QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("en")},
            {"American English", 51, QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("usa")},
            {"Spanish", 111, QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("es")}};
}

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
