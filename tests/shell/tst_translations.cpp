// The program started in each language: the translators and the locale as the start installs
// them, then the main window's menus and the calendar in that language.
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavshellhooks.h"
#include "kavsqltablemodel.h"
#include "kavstartup.h"
#include "kavtipswidget.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "realwindow.h"

#include <QAbstractButton>
#include <QSettings>
#include <QSplashScreen>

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

    // Counts take their plural form in every language, German included, and the German user
    // reads German where the source text is not (the PDF filter).
    void pluralsAndGermanTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("two");
        QTest::addColumn<QString>("pdfFilter");
        QTest::newRow("German") << 42 << "1 Bild wurde exportiert." << "2 Bilder wurden exportiert."
                                << "PDF-Dateien (*.pdf)";
        QTest::newRow("user-made German") << 53 << "1 Bild wurde exportiert." << "2 Bilder wurden exportiert."
                                          << "PDF-Dateien (*.pdf)";
        QTest::newRow("British English") << 31 << "1 picture has been exported." << "2 pictures have been exported."
                                         << "PDF files (*.pdf)";
        QTest::newRow("Spanish") << 111 << "Se ha exportado 1 imagen." << "Se han exportado 2 imágenes."
                                 << "Archivos PDF (*.pdf)";
    }
    void pluralsAndGermanTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, one);
        QFETCH(QString, two);
        QFETCH(QString, pdfFilter);
        QSettings().setValue(QStringLiteral("language"), code);
        kavApplyLanguage(kavLanguage(kavReadLanguageSetting()), ovxtest::buildDir() + QStringLiteral("/bin"));
        const char *exported = "%n Bilder wurden exportiert.";
        QCOMPARE(QCoreApplication::translate("KAVImageManagerWidget", exported, nullptr, 1), one);
        QCOMPARE(QCoreApplication::translate("KAVImageManagerWidget", exported, nullptr, 2), two);
        QCOMPARE(QCoreApplication::translate("COvxPrintout", "Pdf files (*.pdf)"), pdfFilter);
    }

    // One product name in one run: the splash, the window title and the footer of a new diary
    // name the product of the language; the spell-check command says what it does; the check
    // boxes of the tips and the welcome page are not cut.
    void oneLanguageThroughout_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("spellCommand");
        QTest::newRow("German") << 42 << "Ostrand" << "Rechtschreibprüfung aus";
        QTest::newRow("British English") << 31 << "Ostrel" << "Turn spell check off";
        QTest::newRow("American English") << 51 << "Ostrel" << "Turn spell check off";
        QTest::newRow("Spanish") << 111 << "Ostrano" << "Desactivar la corrección ortográfica";
    }
    void oneLanguageThroughout()
    {
        QFETCH(int, code);
        QFETCH(QString, product);
        QFETCH(QString, spellCommand);
        QSettings().setValue(QStringLiteral("language"), code);
        kavApplyLanguage(kavLanguage(kavReadLanguageSetting()), ovxtest::buildDir() + QStringLiteral("/bin"));
        QSplashScreen splash(QPixmap(KavConst::SplashResource));
        kavShowSplash(splash);
        const auto namesOnly = [&product](const QString &text) {
            for (const char *name : {"Ostrand", "Ostrel", "Ostrano"})
                if (text.contains(QLatin1String(name)) != (product == QLatin1String(name)))
                    return false;
            return true;
        };
        QVERIFY2(namesOnly(splash.message()), qPrintable(splash.message()));
        splash.close();

        shelltest::RealWindow window([](KAVShellHooks &hooks) { hooks.spellCheckerActive = [] { return true; }; });
        QVERIFY(window->document()->isValid());
        QVERIFY2(namesOnly(window->windowTitle()), qPrintable(window->windowTitle()));
        QCOMPARE(window->document()->modelKav()->valueById(1, QStringLiteral("footer_center"), Qt::EditRole).toString(),
                 product);
        QCOMPARE(window->form().action(QStringLiteral("actionStartSpellChecking"))->text(), spellCommand);

        const QList<KAVTipsWidget *> tips = window->findChildren<KAVTipsWidget *>();
        QCOMPARE(tips.size(), 2);
        for (KAVTipsWidget *dialog : tips) {
            dialog->show();
            QCoreApplication::processEvents();
            for (QAbstractButton *box : dialog->findChildren<QAbstractButton *>()) {
                QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
            }
            dialog->hide();
        }
    }
};

OVX_TEST_CLASS(TestTranslatedMenus)
#include "tst_translations.moc"
