// Velmora started in each language: the translators and the locale as its start installs them,
// then the main window's menus, Qt's own buttons of its questions, and the calendar and the
// dates in that language.
#include "accelerators.h"
#include "filechooser.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "windowfixture.h"
#include "woxsqltablemodel.h"
#include "woxfilterdialog.h"
#include "woxprintmodeselectdialog.h"
#include "woxstartup.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QStringList GermanMenus = {"Datei", "Drucken", "Datenimport", "Bearbeiten", "Stammdaten", "Einstellungen",
                                 "Hilfe"};
} // namespace

class TestVelmoraTranslatedMenus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Velmora's own texts are translated in resources/translations/wox.tsv; without it the
        // build has no Velmora translations to test.
        if (!QFileInfo::exists(ovxtest::sourceDir() + QStringLiteral("/resources/translations/wox.tsv")))
            QSKIP("Velmora's dictionary resources/translations/wox.tsv is not there yet");
    }
    void cleanup() { ovxtest::removeTranslators(); }

    void menusInTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("menus"); // the first two and the last
        QTest::addColumn<QString>("december");
        QTest::addColumn<QStringList>("buttons"); // Qt's Save and Cancel
        QTest::addColumn<QString>("date");        // 18 December 2026
        QTest::addColumn<QString>("early");       // 2 May 2024, as the diary program shows it
        const QStringList english{"File", "Print", "Help"};
        QTest::newRow("German") << 42 << QStringList{"Datei", "Drucken", "Hilfe"} << "Dezember"
                                << QStringList{"Speichern", "Abbrechen"} << "18.12.2026" << "02.05.2024";
        QTest::newRow("British English") << 31 << english << "December" << QStringList{"Save", "Cancel"}
                                         << "18/12/2026" << "02/05/2024";
        QTest::newRow("American English") << 51 << english << "December" << QStringList{"Save", "Cancel"}
                                          << "12/18/2026" << "05/02/2024";
        QTest::newRow("Spanish") << 111 << QStringList{"Archivo", "Imprimir", "Ayuda"} << "diciembre"
                                 << QStringList{"Guardar", "Cancelar"} << "18/12/2026" << "02/05/2024";
        // The user-made Spanish keeps the Spanish texts and the Spanish locale.
        QTest::newRow("user-made Spanish") << 54 << QStringList{"Archivo", "Imprimir", "Ayuda"} << "diciembre"
                                           << QStringList{"Guardar", "Cancelar"} << "18/12/2026" << "02/05/2024";
        // A code of no language of the table is British English throughout, as in the diary
        // program; it never mixes German texts with the buttons and dates of another language.
        QTest::newRow("unknown code") << 7 << english << "December" << QStringList{"Save", "Cancel"}
                                      << "18/12/2026" << "02/05/2024";
    }
    void menusInTheLanguage()
    {
        QFETCH(int, code);
        QFETCH(QStringList, menus);
        QFETCH(QString, december);
        QFETCH(QStringList, buttons);
        QFETCH(QString, date);
        QFETCH(QString, early);
        QSettings().setValue(QStringLiteral("Language"), code);
        woxApplyLanguage(woxLanguage(woxReadLanguageSetting()), ovxtest::buildDir() + QStringLiteral("/bin"));
        Window w;
        const QStringList titles = ovxtest::menuTitles(w.window.get());
        QCOMPARE(titles.size(), GermanMenus.size());
        QCOMPARE((QStringList{titles.first(), titles.at(1), titles.last()}), menus);
        // Every menu is translated, or every menu is German.
        const bool german = menus.first() == GermanMenus.first();
        for (int i = 0; i < titles.size(); ++i)
            QVERIFY2((titles.at(i) == GermanMenus.at(i)) == german, qPrintable(titles.at(i)));
        QCOMPARE(QLocale().monthName(12), december);

        // The question before a changed project is closed, as the user sees it.
        w->project()->changes().mark();
        {
            ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, buttons.last()}});
            QCOMPARE(w->closeProject(true), false);
            QCOMPARE(boxes.buttons.size(), 1);
            for (const QString &button : buttons)
                QVERIFY2(boxes.buttons.first().contains(button), qPrintable(boxes.buttons.first().join('|')));
        }
        w->project()->changes().clear();
        QCOMPARE(WOXSqlTableModel::shortDateText(QDate(2026, 12, 18)), date);
        QCOMPARE(WOXSqlTableModel::parseShortDate(date), QDate(2026, 12, 18));
        QCOMPARE(WOXSqlTableModel::shortDateText(QDate(2024, 5, 2)), early);
        // Typed without the leading zeros, or with two digits of the year, it reads as well.
        QCOMPARE(WOXSqlTableModel::parseShortDate(early), QDate(2024, 5, 2));
        QCOMPARE(WOXSqlTableModel::parseShortDate(QString(early).remove(QLatin1Char('0')).replace("224", "24")),
                 QDate(2024, 5, 2));
    }

    // The main window's menus and the dialogs it builds in code, in each language: no two items
    // seen together share an accelerator.
    void noAcceleratorClash_data()
    {
        QTest::addColumn<int>("code");
        for (const ovxtest::CatalogueLanguage &language : ovxtest::catalogueLanguages())
            QTest::newRow(language.name) << language.code;
    }
    void noAcceleratorClash()
    {
        QFETCH(int, code);
        QSettings().setValue(QStringLiteral("Language"), code);
        woxApplyLanguage(woxLanguage(woxReadLanguageSetting()), ovxtest::buildDir() + QStringLiteral("/bin"));
        Window w;
        QStringList clashes = ovxtest::acceleratorClashes(QStringLiteral("main window"), w.window.get());
        WOXPrintModeSelectDialog printMode(w->project(), w->defectHost(), w.window.get());
        clashes << ovxtest::acceleratorClashes(printMode.windowTitle(), &printMode);
        for (WOXDefectListLayout layout : {WOXDefectListLayout::Detailed, WOXDefectListLayout::Compact}) {
            WOXFilterDialog filter(w->project(), w->defectHost(), layout, w.window.get());
            clashes << ovxtest::acceleratorClashes(filter.windowTitle(), &filter);
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    // The project's file dialogs name the file kind in the language.
    void projectFilterInTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("filter");
        QTest::newRow("German") << 42 << "Fendrix Projekt (*.fxp)";
        QTest::newRow("British English") << 31 << "Fendrix project (*.fxp)";
        QTest::newRow("Spanish") << 111 << "Proyecto de Fendrix (*.fxp)";
    }
    void projectFilterInTheLanguage()
    {
        QFETCH(int, code);
        QFETCH(QString, filter);
        QSettings().setValue(QStringLiteral("Language"), code);
        woxApplyLanguage(woxLanguage(woxReadLanguageSetting()), ovxtest::buildDir() + QStringLiteral("/bin"));
        Window w;
        QStringList filters;
        ovx::setFileChooser([&filters](const ovx::FileChoice &choice) {
            filters << choice.filter;
            return QString();
        });
        w->commands().actionOpenFile->trigger();
        w->commands().actionFileSaveAs->trigger();
        QCOMPARE(filters, (QStringList{filter, filter}));
    }
};

OVX_TEST_CLASS(TestVelmoraTranslatedMenus)
#include "tst_translations.moc"
