// The print configuration: its defaults and stored values, and its two dialogs, of which only
// OK stores.
#include "covxconfig.h"
#include "covxconfigdialog.h"
#include "ovxtest.h"
#include "printfixture.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

// The first three slots build a COvxConfig of their own, which reads the settings while it is
// constructed; the slots that press OK compare with COvxConfig::instance(), the object the dialogs
// write to. Numbers such as 9 pt or 15 mm that no slot has set are the defaults.
class TestPrintConfig : public printtest::PrintTestCase
{
    Q_OBJECT
private slots:
    void emptySettingsGiveTheDefaults()
    {
        // The constructor has to find no stored key at all, so whatever the set-up left is removed
        // first.
        ovxtest::clearSettings();
        COvxConfig config;
        QCOMPARE(config.header_font.family(), QStringLiteral("Arial"));
        QCOMPARE(config.header_font.pointSize(), 10);
        QVERIFY(config.header_font.bold());
        QCOMPARE(config.headings_font.pointSize(), 17);
        QVERIFY(config.headings_font.bold());
        QCOMPARE(config.body_font.pointSize(), 9);
        QVERIFY(!config.body_font.bold());
        QCOMPARE(config.footer_font.pointSize(), 7);
        QCOMPARE(config.small_footer_font.pointSize(), 5);
        QCOMPARE((QList<int>{config.left_margin, config.right_margin, config.top_margin, config.bottom_margin}),
                 (QList<int>{15, 15, 10, 10}));
        QCOMPARE(config.pdf_directory, QCoreApplication::applicationDirPath());
        QCOMPARE(config.logo_directory, QCoreApplication::applicationDirPath());
    }

    void storedValuesAreRead()
    {
        ovxtest::clearSettings();
        {
            // The block ends the QSettings object, which writes its values out, before COvxConfig
            // reads them.
            QSettings settings;
            settings.setValue("Printout/Normaltext", QFont("Liberation Serif", 11).toString());
            settings.setValue("Printout/Left Margin", 22);
            settings.setValue("Printout/PDF directory", "/tmp/pdfs");
            settings.setValue("Logo/logo directory", "/tmp/logos");
        }
        COvxConfig config;
        QCOMPARE(config.body_font.family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(config.body_font.pointSize(), 11);
        QCOMPARE(config.left_margin, 22);
        // No right margin was stored: a missing key falls back to its own default of 15 while the
        // left one is read as 22.
        QCOMPARE(config.right_margin, 15);
        QCOMPARE(config.pdf_directory, QStringLiteral("/tmp/pdfs"));
        QCOMPARE(config.logo_directory, QStringLiteral("/tmp/logos"));
    }

    // The small footer takes over the family of the body font but not its size: a body of 12 pt
    // leaves it at 5 pt.
    void bodyFontCarriesTheSmallFooterAlong()
    {
        COvxConfig config;
        config.set_body_font(QFont("Liberation Serif", 12));
        QCOMPARE(config.body_font.pointSize(), 12);
        QCOMPARE(config.small_footer_font.family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(config.small_footer_font.pointSize(), 5);
    }

    void fontDialogStoresOnlyOnOk()
    {
        // Takes the place of the font dialog and reports OK. The body font gets 12 pt and any
        // other 8 pt, so a size tells which button it came from.
        COvxConfigDialog::setFontChooser([](const QFont &, QWidget *, const QString &title, bool *ok) {
            *ok = true;
            return QFont("Liberation Serif", title == QLatin1String("Normaltext") ? 12 : 8);
        });
        COvxConfig *config = COvxConfig::instance();
        {
            COvxConfigDialog dialog;
            dialog.findChild<QPushButton *>("fontButton2")->click();
            QCOMPARE(dialog.sample(2)->font().pointSize(), 12);
            // The sample already shows 12 pt here, yet the configuration must still hold 9 pt
            // afterwards: the dialog works on its own fonts until OK.
            dialog.findChild<QPushButton *>("cancelButton")->click();
        }
        QCOMPARE(config->body_font.pointSize(), 9);
        {
            COvxConfigDialog dialog;
            // Both fonts are changed, the defaults take both back, and only the body font is
            // changed again. After OK the body must have 12 pt and the header 10 pt, not the 8 pt
            // picked before the defaults.
            dialog.findChild<QPushButton *>("fontButton2")->click();
            dialog.findChild<QPushButton *>("fontButton0")->click();
            dialog.findChild<QPushButton *>("defaultsButton")->click();
            QCOMPARE(dialog.sample(2)->font().pointSize(), 9);
            dialog.findChild<QPushButton *>("fontButton2")->click();
            dialog.findChild<QPushButton *>("okButton")->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // The chooser belongs to the class and not to one dialog, so it would still answer in
        // later tests.
        COvxConfigDialog::setFontChooser({});
        QCOMPARE(config->body_font.pointSize(), 12);
        QCOMPARE(config->header_font.pointSize(), 10);
        QCOMPARE(config->small_footer_font.pointSize(), 5);
        QFont stored;
        // The settings hold the font as the text of QFont::toString(), which fromString() reads
        // back.
        stored.fromString(QSettings().value("Printout/Normaltext").toString());
        QCOMPARE(stored.pointSize(), 12);
    }

    void samplesKeepNoSelection()
    {
        COvxConfigDialog dialog;
        dialog.sample(0)->selectAll();
        QVERIFY(!dialog.sample(0)->hasSelectedText());
        QCOMPARE(dialog.sample(0)->focusPolicy(), Qt::NoFocus);
    }

    void marginDialog()
    {
        COvxConfig *config = COvxConfig::instance();
        // Set in the shared object only, not in the settings, and before the dialog is made: the
        // dialog takes its starting values from that object.
        config->left_margin = 30;
        COvxPrintoutSettings dialog;
        QCOMPARE(dialog.marginBox(0)->value(), 30);
        QCOMPARE(dialog.marginBox(0)->maximum(), 70);
        QCOMPARE(dialog.marginBox(0)->minimum(), 0);
        dialog.marginBox(3)->setValue(80);
        // The box limits 80 to its maximum of 70.
        QCOMPARE(dialog.marginBox(3)->value(), 70);
        dialog.findChild<QPushButton *>("defaultsButton")->click();
        QCOMPARE(dialog.marginBox(0)->value(), 15);
        QCOMPARE(dialog.marginBox(3)->value(), 10);
        // The defaults button changes the boxes alone; the configuration keeps 30 until OK.
        QCOMPARE(config->left_margin, 30);
        dialog.marginBox(1)->setValue(5);
        dialog.findChild<QPushButton *>("okButton")->click();
        // Boxes 0 to 3 are left, right, top and bottom: 15, 10 and 10 come from the defaults, 5
        // was entered after them.
        QCOMPARE((QList<int>{config->left_margin, config->right_margin, config->top_margin, config->bottom_margin}),
                 (QList<int>{15, 5, 10, 10}));
        QCOMPARE(QSettings().value("Printout/Right Margin").toInt(), 5);
    }
};

OVX_TEST_CLASS(TestPrintConfig)
#include "tst_config.moc"
