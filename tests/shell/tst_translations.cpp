// The program started in each language: the translators and the locale as the start installs
// them, then the main window's menus and the calendar in that language.
#include "accelerators.h"
#include "actionnamed.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "fakeservices.h"
#include "kavsqltablemodel.h"
#include "kavstartup.h"
#include "fixtures.h"
#include "kavoutputselectdialog.h"
#include "kavtipswidget.h"
#include "languagefixture.h"
#include "ovxdates.h"
#include "ovxpageframe.h"
#include "ovxprintsupport.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "realwindow.h"
#include "recordedboxes.h"

#include <QAbstractButton>
#include <QDir>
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
        QTest::addColumn<QString>("date");
        const QStringList german = {"Datei", "Drucken", "Synchronisation", "Stammdaten", "Baubericht",
                                    "Einstellungen", "Ansicht", "Hilfe"};
        const QStringList british = {"File", "Print", "Synchronisation", "Master data", "Site report",
                                     "Settings", "View", "Help"};
        QStringList american = british;
        american[2] = "Synchronization";
        const QStringList spanish = {"Archivo", "Imprimir", "Sincronización", "Datos maestros", "Informe de obra",
                                     "Configuración", "Ver", "Ayuda"};
        // One form of a date per language, in both programs: 2 May 2024.
        QTest::newRow("German") << 42 << german << "Dezember" << "02.05.2024";
        QTest::newRow("British English") << 31 << british << "December" << "02/05/2024";
        QTest::newRow("American English") << 51 << american << "December" << "05/02/2024";
        QTest::newRow("Spanish") << 111 << spanish << "diciembre" << "02/05/2024";
        // The user-made variants fall back to the shipped translation of their language.
        QTest::newRow("user-made Spanish") << 54 << spanish << "diciembre" << "02/05/2024";
        QTest::newRow("user-made English") << 55 << british << "December" << "02/05/2024";
        QTest::newRow("user-made German") << 53 << german << "Dezember" << "02.05.2024";
        // A code outside the table is stored as British English.
        QTest::newRow("unknown code") << 7 << british << "December" << "02/05/2024";
    }
    void menusInTheLanguage()
    {
        QFETCH(int, code);
        QFETCH(QStringList, menus);
        QFETCH(QString, december);
        QFETCH(QString, date);
        QSettings().setValue(QStringLiteral("language"), code);
        kavApplyLanguage(kavLanguage(kavReadLanguageSetting()), ovxtest::buildDir() + QStringLiteral("/bin"));
        shelltest::RealWindow window;
        QCOMPARE(ovxtest::menuTitles(window.window.get()), menus);
        QCOMPARE(QLocale().monthName(12), december);
        // As shown on screen and in printouts, and as the report form's date field writes it.
        QCOMPARE(ovx::shortDateText(QDate(2024, 5, 2)), date);
        QCOMPARE(OvxPageFrame::format_date(QDate(2024, 5, 2)), date);
        QCOMPARE(QDate(2024, 5, 2).toString(QCoreApplication::translate(
                     "KAVDateEdit", "dd.MM.yyyy", "Lang-Format zum Generieren eines Datum-Strings")),
                 date);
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

        ovxtest::FakeSpelling spelling;
        spelling.active = true;
        shelltest::RealWindow window;
        QVERIFY(window->document()->isValid());
        QVERIFY2(namesOnly(window->windowTitle()), qPrintable(window->windowTitle()));
        QCOMPARE(window->document()->models().modelKav()->valueById(1, QStringLiteral("footer_center"), Qt::EditRole).toString(),
                 product);
        QCOMPARE(window->form().actionStartSpellChecking->text(), spellCommand);

        // No other language's product name in the synchronisation help of the menu, nor in the
        // message about a file that is no diary.
        const auto noOtherNames = [&product](const QString &text) {
            const QStringList german{"Ostrand", "Rarovoriv"};
            for (const char *name : {"Ostrand", "Rarovoriv", "Ostrel", "Ostrano"}) {
                const QString own = german.contains(QLatin1String(name)) ? QStringLiteral("Ostrand") : QString(name);
                if (own != product && text.contains(QLatin1String(name)))
                    return false;
            }
            return true;
        };
        for (const char *name : {"actionCloudSyncShortHelpMobile", "actionCloudSyncShortHelpNotebook"}) {
            const QString text = ovxtest::actionNamed(window->form().actions(), name)->text();
            QVERIFY2(noOtherNames(text), qPrintable(text));
        }
        const QString notADiary = ovxtest::freshDir() + QStringLiteral("/Notiz.qk2");
        QVERIFY(ovxtest::writeFile(notADiary, "Keine Datenbank"));
        {
            ovxtest::RecordedBoxes recorded;
            window->openDocument(notADiary, false, true);
            QVERIFY(!recorded.texts().isEmpty());
            const QString told = recorded.texts().join('\n');
            QVERIFY2(told.contains(QStringLiteral("Notiz.qk2")) && noOtherNames(told) && told.contains(product),
                     qPrintable(told));
        }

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

    // The main window's menus and the output choice it opens, in each language: no two items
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
        QSettings().setValue(QStringLiteral("language"), code);
        kavApplyLanguage(kavLanguage(kavReadLanguageSetting()), ovxtest::buildDir() + QStringLiteral("/bin"));
        shelltest::RealWindow window;
        QStringList clashes = ovxtest::acceleratorClashes(QStringLiteral("main window"), window.window.get());
        KAVOutputSelectDialog output(QIcon(), true, window.window.get());
        clashes << ovxtest::acceleratorClashes(output.windowTitle(), &output);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    // A PDF that exists and cannot be replaced is told in the language, as the user reads it.
    void unreplaceablePdfInTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::newRow("German") << 42 << "Dateifehler" << "Die Datei " << " konnte nicht geschrieben werden.\n";
        QTest::newRow("British English") << 31 << "File error" << "The file " << " could not be written.\n";
        QTest::newRow("Spanish") << 111 << "Error de archivo" << "No se ha podido escribir el archivo " << ".\n";
    }
    void unreplaceablePdfInTheLanguage()
    {
        QFETCH(int, code);
        QFETCH(QString, title);
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        QSettings().setValue(QStringLiteral("language"), code);
        kavApplyLanguage(kavLanguage(kavReadLanguageSetting()), ovxtest::buildDir() + QStringLiteral("/bin"));
        // A folder in place of the file: no PDF can replace it.
        const QString taken = ovxtest::freshDir() + QStringLiteral("/Bericht.pdf");
        QVERIFY(QDir().mkpath(taken));
        int asked = 0;
        ovxtest::RealBoxes boxes({});
        const QString chosen = ovx::choosePdfPath(
            [&](const QString &) { return ++asked == 1 ? taken : QString(); }, taken, nullptr);
        QVERIFY(chosen.isEmpty());
        QCOMPARE(boxes.titles, QStringList{title});
        QVERIFY2(boxes.texts.first().startsWith(opening + QDir::toNativeSeparators(taken) + closing),
                 qPrintable(boxes.texts.first()));
        QVERIFY2(!boxes.texts.first().contains(QStringLiteral("existiert")) || code == 42, qPrintable(boxes.texts.first()));
    }
};

OVX_TEST_CLASS(TestTranslatedMenus)
#include "tst_translations.moc"
