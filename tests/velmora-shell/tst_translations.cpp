// Velmora started in each language: the translators and the locale as its start installs them,
// then the main window's menus and the calendar in that language.
#include "languagefixture.h"
#include "ovxtest.h"
#include "windowfixture.h"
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
        QTest::newRow("German") << 42 << QStringList{"Datei", "Drucken", "Hilfe"} << "Dezember";
        QTest::newRow("British English") << 31 << QStringList{"File", "Print", "Help"} << "December";
        QTest::newRow("American English") << 51 << QStringList{"File", "Print", "Help"} << "December";
        QTest::newRow("Spanish") << 111 << QStringList{"Archivo", "Imprimir", "Ayuda"} << "diciembre";
        // The user-made Spanish keeps the Spanish texts; its locale is language 54 of its own,
        // so the calendar is not Spanish.
        QTest::newRow("user-made Spanish") << 54 << QStringList{"Archivo", "Imprimir", "Ayuda"} << QString();
        // A code of a language without translation keeps the German texts.
        QTest::newRow("unknown code") << 7 << QStringList{"Datei", "Drucken", "Hilfe"} << QString();
    }
    void menusInTheLanguage()
    {
        QFETCH(int, code);
        QFETCH(QStringList, menus);
        QFETCH(QString, december);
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
        if (!december.isEmpty())
            QCOMPARE(QLocale().monthName(12), december);
    }
};

OVX_TEST_CLASS(TestVelmoraTranslatedMenus)
#include "tst_translations.moc"
