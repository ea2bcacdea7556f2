// The program started in each language: the translators and the locale as the start installs
// them, then the main window's menus and the calendar in that language.
#include "kavstartup.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "realwindow.h"

#include <QSettings>

class TestTranslatedMenus : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ovxtest::removeTranslators(); }

    void menusInTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("december");
        const QStringList german = {"Datei", "Drucken", "Synchronisation", "Stammdaten", "Baubericht",
                                    "Einstellungen", "Ansicht", "Hilfe"};
        const QStringList british = {"File", "Print", "Synchronisation", "Master data", "Site report",
                                     "Settings", "View", "Help"};
        QStringList american = british;
        american[2] = "Synchronization";
        const QStringList spanish = {"Archivo", "Imprimir", "Sincronización", "Datos maestros", "Informe de obra",
                                     "Configuración", "Ver", "Ayuda"};
        QTest::newRow("German") << 42 << german << "Dezember";
        QTest::newRow("British English") << 31 << british << "December";
        QTest::newRow("American English") << 51 << american << "December";
        QTest::newRow("Spanish") << 111 << spanish << "diciembre";
        // The user-made variants fall back to the shipped translation of their language.
        QTest::newRow("user-made Spanish") << 54 << spanish << "diciembre";
        QTest::newRow("user-made English") << 55 << british << "December";
        QTest::newRow("user-made German") << 53 << german << "Dezember";
        // A code outside the table is stored as British English.
        QTest::newRow("unknown code") << 7 << british << "December";
    }
    void menusInTheLanguage()
    {
        QFETCH(int, code);
        QFETCH(QStringList, menus);
        QFETCH(QString, december);
        QSettings().setValue(QStringLiteral("language"), code);
        kavApplyLanguage(kavLanguage(kavReadLanguageSetting()), ovxtest::buildDir() + QStringLiteral("/bin"));
        shelltest::RealWindow window;
        QCOMPARE(ovxtest::menuTitles(window.window.get()), menus);
        QCOMPARE(QLocale().monthName(12), december);
    }

    // Qt's own texts come in the same language.
    void qtTextsInTheLanguage()
    {
        QSettings().setValue(QStringLiteral("language"), 111);
        kavApplyLanguage(kavLanguage(kavReadLanguageSetting()), ovxtest::buildDir() + QStringLiteral("/bin"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        QCOMPARE(QLocale().toString(QDate(2026, 12, 13), QStringLiteral("dd MMMM")), QStringLiteral("13 diciembre"));
    }
};

OVX_TEST_CLASS(TestTranslatedMenus)
#include "tst_translations.moc"
